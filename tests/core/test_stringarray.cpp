// String arrays: packed texts and element references (also after the buffer
// grows or leaves a caller's bytes), the sorted flag, splitting and the
// multistring round trip.
#include "ob/core/core_stringarray.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "ob/core/core_context.h"
#include "ob_test/context_fixture.h"
#include "ob_test/log_capture.h"

namespace {

// Copies each element by pointer and length through stringarray_get, so the comparison sees what
// the element references point at, not just the packed buffer. An empty element becomes an empty
// std::string and still counts as an entry.
std::vector<std::string> items(const stringarray_t& a) {
  std::vector<std::string> out;
  for (uint64_t i = 0; i < stringarray_size(a); ++i) {
    const string_t& s = stringarray_get(a, i);
    out.emplace_back(string_cstr(s), string_length(s));
  }
  return out;
}

// Gives the start of each text within chars, listed in element order. Together with packed() it
// shows that elements and texts can be ordered differently.
std::vector<uint64_t> offsets(const stringarray_t& a) {
  const uint64_t* data = array_data(a.offsets);
  return std::vector<uint64_t>(data, data + array_size(a.offsets));
}

// The explicit size keeps the NUL after each text; building from the pointer alone would stop at
// the first one.
std::string packed(const stringarray_t& a) { return std::string(stringarray_chars(a), stringarray_chars_size(a)); }

// The strict comparison also demands room for the terminator: a text of length 5 at the start of
// the block needs a count of at least 6. It gives no useful answer for an empty element, which
// points at a shared constant instead of the block.
bool lies_inside(const string_t& s, const void* bytes, uint64_t count) {
  const char* begin = static_cast<const char*>(bytes);
  return s.cstr >= begin && s.cstr + s.length < begin + count;
}

string_t view(const std::string& text) {
  string_t s;
  string_init_n(s, text.c_str(), text.size());
  return s;
}

// Shares one array and one log capture between the tests. The array lives strictly inside the base
// fixture's attached period, so SetUp and TearDown mirror each other.
class StringarrayTest : public ob_test::ContextFixture {
 protected:
  void SetUp() override {
    ContextFixture::SetUp();
    stringarray_init(a_);
  }
  void TearDown() override {
    // Must come before the base TearDown, whose detach reports memory that is still held.
    stringarray_free(a_);
    ContextFixture::TearDown();
  }
  void append_all(std::initializer_list<const char*> texts) {
    // The temporary std::string made from t lives until the end of the full expression, so its
    // bytes are valid during the append. A failed ASSERT here leaves only this helper, not the
    // calling test.
    for (const char* t : texts) ASSERT_TRUE(stringarray_append(a_, view(t)));
  }

  stringarray_t a_;
  ob_test::LogCapture log_;
};

TEST_F(StringarrayTest, InitIsEmptyWithGrowingTaggedBuffers) {
  EXPECT_TRUE(stringarray_is_empty(a_));
  EXPECT_FALSE(stringarray_has_items(a_));
  EXPECT_EQ(a_.chars.tag, memory_tag("s[]"));
  EXPECT_EQ(a_.chars.flags, uint32_t(BUFFERFLAG_Grow));
  EXPECT_EQ(a_.array.buffer.tag, memory_tag("s[]"));
  EXPECT_EQ(a_.offsets.buffer.tag, memory_tag("s[]"));
  // An array without elements counts as sorted; appends then keep or drop the flag.
  EXPECT_TRUE(a_.array.is_sorted);
}

TEST_F(StringarrayTest, InsertKeepsTextsInAddedOrderAndElementsInElementOrder) {
  append_all({"b", "a"});
  ASSERT_TRUE(stringarray_insert(a_, "c"_str, 0));
  EXPECT_EQ(items(a_), (std::vector<std::string>{"c", "b", "a"}));
  EXPECT_EQ(packed(a_), std::string("b\0a\0c\0", 6));
  // The texts were added as b, a, c and take two bytes each, so they start at 0, 2 and 4.
  // Inserting c at index 0 moves only its element to the front, which gives 4, 0, 2.
  EXPECT_EQ(offsets(a_), (std::vector<uint64_t>{4, 0, 2}));
  for (uint64_t i = 0; i < 3; ++i) {
    EXPECT_EQ(stringarray_get(a_, i).cstr, stringarray_chars(a_) + offsets(a_)[i]) << i;
  }
}

TEST_F(StringarrayTest, EmptyElementIsTheEmptyConstantButKeepsItsPlace) {
  append_all({"x", "", "y"});
  EXPECT_EQ(items(a_), (std::vector<std::string>{"x", "", "y"}));
  // The element points at the shared empty constant, yet its lone NUL is still stored: x fills
  // bytes 0 and 1, the empty text byte 2, and y bytes 3 and 4.
  EXPECT_EQ(stringarray_get(a_, 1).cstr, string_empty_cstr);
  EXPECT_EQ(packed(a_), std::string("x\0\0y\0", 5));
}

TEST_F(StringarrayTest, ElementsFollowTheTextsWhenTheBufferGrows) {
  std::vector<std::string> expected;
  const uint8_t* first_block = nullptr;
  for (int i = 0; i < 300; ++i) {
    expected.push_back("text-" + std::to_string(i) + std::string(static_cast<size_t>(i % 7), 'x'));
    // Inserting at the front makes element order the reverse of text order. After a move the
    // references can therefore only be right if each is rebuilt from its own offset.
    ASSERT_TRUE(stringarray_insert(a_, view(expected.back()), 0));
    if (first_block == nullptr) first_block = a_.chars.data;
  }
  ASSERT_NE(a_.chars.data, first_block) << "the test must make chars move";
  std::vector<std::string> reversed(expected.rbegin(), expected.rend());
  EXPECT_EQ(items(a_), reversed);
  for (uint64_t i = 0; i < stringarray_size(a_); ++i) {
    ASSERT_TRUE(lies_inside(stringarray_get(a_, i), a_.chars.data, a_.chars.num_bytes)) << i;
  }
}

TEST_F(StringarrayTest, InsertingAnOwnElementSurvivesGrowth) {
  append_all({"seed"});
  // The argument refers to the array's own storage, which may move while the append makes room.
  // The text must still arrive intact.
  for (int i = 0; i < 100; ++i) ASSERT_TRUE(stringarray_append(a_, stringarray_get(a_, stringarray_size(a_) - 1)));
  EXPECT_EQ(items(a_), std::vector<std::string>(101, "seed"));
}

TEST_F(StringarrayTest, SortedFlagAndSortedSearch) {
  append_all({"a", "b", "c"});
  EXPECT_TRUE(a_.array.is_sorted);
  // Equal neighbours do not break the order, so a duplicate leaves the flag set.
  ASSERT_TRUE(stringarray_insert_sorted(a_, "b"_str));
  EXPECT_EQ(items(a_), (std::vector<std::string>{"a", "b", "b", "c"}));
  EXPECT_TRUE(a_.array.is_sorted);

  uint64_t index = 99;
  EXPECT_TRUE(stringarray_find_sorted(a_, "c"_str, &index));
  EXPECT_EQ(index, 3u);
  // A failed search still writes the index: "bb" sorts after both b entries and before c, which is
  // position 3.
  EXPECT_FALSE(stringarray_find_sorted(a_, "bb"_str, &index));
  EXPECT_EQ(index, 3u) << "the insertion point";
  EXPECT_TRUE(stringarray_contains_sorted(a_, "a"_str));
  // Confirms that nothing has been reported so far, so the assertion expected below comes from the
  // search on unsorted data.
  EXPECT_TRUE(log_.asserts().empty());

  ASSERT_TRUE(stringarray_append(a_, "a"_str));
  EXPECT_FALSE(a_.array.is_sorted);
  // The return value is ignored because a sorted search has no dependable answer once "a" follows
  // "c"; only the report counts.
  stringarray_find_sorted(a_, "a"_str, &index);
  EXPECT_TRUE(log_.has_assert("obj.is_sorted"));

  // The array is now a, b, b, c, a. The linear search does not need the flag and returns index 0,
  // not 4.
  EXPECT_TRUE(stringarray_find(a_, "a"_str, &index));
  EXPECT_EQ(index, 0u) << "linear search finds the first";
  EXPECT_TRUE(stringarray_contains(a_, "c"_str));
  EXPECT_FALSE(stringarray_contains(a_, "d"_str));

  stringarray_clear(a_);
  EXPECT_TRUE(a_.array.is_sorted);
  EXPECT_EQ(stringarray_chars_size(a_), 0u);
}

TEST_F(StringarrayTest, BadIndexesAreReported) {
  append_all({"a"});
  // Reading past the end reports an assertion and yields an empty string, so callers still get
  // something they can use.
  EXPECT_EQ(string_length(stringarray_get(a_, 1)), 0u);
  EXPECT_TRUE(log_.has_assert("index < obj.size"));
  // Drops the report from the read above, so that the count of one below belongs to the insert
  // alone.
  log_.clear();
  EXPECT_FALSE(stringarray_insert(a_, "b"_str, 2));
  EXPECT_EQ(log_.asserts().size(), 1u);
  EXPECT_EQ(stringarray_size(a_), 1u);
}

TEST_F(StringarrayTest, CopyEqualAndDiffers) {
  append_all({"one", "", "three"});
  Stringarray b;
  // Gives the target earlier content, which the copy has to replace and not extend.
  ASSERT_TRUE(stringarray_append(b, "old"_str));
  ASSERT_TRUE(stringarray_copy(b, a_));
  EXPECT_EQ(items(b), items(a_));
  EXPECT_TRUE(stringarray_equal(a_, b));
  EXPECT_FALSE(stringarray_differs(a_, b));
  EXPECT_FALSE(lies_inside(stringarray_get(b, 0), a_.chars.data, a_.chars.num_bytes)) << "texts are copied";

  ASSERT_TRUE(stringarray_append(b, "four"_str));
  EXPECT_TRUE(stringarray_differs(a_, b));
  Stringarray c;
  ASSERT_TRUE(stringarray_append(c, "one"_str));
  // Keeps the element count at three, so the difference must be found in the texts and not in the
  // size.
  ASSERT_TRUE(stringarray_append(c, "X"_str));
  ASSERT_TRUE(stringarray_append(c, "three"_str));
  EXPECT_TRUE(stringarray_differs(a_, c));
  // Copying onto itself must not clear the source before it has been read.
  EXPECT_TRUE(stringarray_copy(a_, a_));
  EXPECT_EQ(stringarray_size(a_), 3u);
}

TEST_F(StringarrayTest, SplitTable) {
  struct Case {
    std::string text;
    std::string delimiters;
    std::vector<std::string> tokens;
  };
  // The delimiters form a set of single bytes, not one separator string. Runs of them, and those
  // at either end, produce no empty tokens, and an empty set leaves the text whole.
  const Case cases[] = {
      {",,a,,b,", ",", {"a", "b"}},
      {"", ",", {}},
      {",,,", ",", {}},
      {"abc", ",", {"abc"}},
      {"abc", "", {"abc"}},
      {" a\tbc  d ", " \t", {"a", "bc", "d"}},
      {"k=v;x=y", "=;", {"k", "v", "x", "y"}},
      {"\xc3\xa4,\xe2\x82\xac", ",", {"\xc3\xa4", "\xe2\x82\xac"}},
  };
  for (const Case& c : cases) {
    // The array is reused for each row, and this extra element shows that a split replaces old
    // content.
    ASSERT_TRUE(stringarray_append(a_, "left over"_str));
    ASSERT_TRUE(string_split(a_, view(c.text), view(c.delimiters))) << c.text;
    EXPECT_EQ(items(a_), c.tokens) << "'" << c.text << "' by '" << c.delimiters << "'";
    // A split that yields tokens must leave the flag off, even for tokens that happen to be in
    // order, such as a, b.
    EXPECT_FALSE(a_.array.is_sorted && stringarray_size(a_) > 0);
    for (uint64_t i = 0; i < stringarray_size(a_); ++i) {
      EXPECT_TRUE(lies_inside(stringarray_get(a_, i), a_.chars.data, a_.chars.num_bytes));
    }
  }
  EXPECT_TRUE(log_.asserts().empty());
}

TEST_F(StringarrayTest, SplitOfOwnElement) {
  append_all({"p,q,r"});
  // The text being split belongs to the array that receives the tokens, so it must stay readable
  // while the old content is replaced.
  ASSERT_TRUE(string_split(a_, stringarray_get(a_, 0), ","_str));
  EXPECT_EQ(items(a_), (std::vector<std::string>{"p", "q", "r"}));
}

TEST_F(StringarrayTest, MultistringTable) {
  struct Case {
    std::string bytes;
    std::vector<std::string> elements;
  };
  // Each NUL ends one element, and bytes after the last NUL are dropped: "ab\0cd" yields only
  // "ab", while a single NUL yields one empty element.
  const Case cases[] = {
      {std::string("a\0\0b\0", 5), {"a", "", "b"}},
      {"ab", {}},
      {std::string("ab\0cd", 5), {"ab"}},
      {std::string("\0", 1), {""}},
      {"", {}},
  };
  for (const Case& c : cases) {
    ASSERT_TRUE(stringarray_set_multistring(a_, c.bytes.data(), c.bytes.size()));
    EXPECT_EQ(items(a_), c.elements) << c.bytes.size();
  }
  EXPECT_TRUE(stringarray_set_multistring(a_, nullptr, 0));
  EXPECT_TRUE(stringarray_is_empty(a_));
}

TEST_F(StringarrayTest, MultistringReferencesUntilTheNextInsertCopies) {
  const char bytes[] = "alpha\0\0gamma";  // the literal's own NUL ends gamma
  // sizeof counts the final NUL, giving 13 bytes: six for alpha, one for the empty element and six
  // for gamma. Without that last byte gamma would be dropped.
  ASSERT_TRUE(stringarray_set_multistring(a_, bytes, sizeof(bytes)));
  ASSERT_EQ(items(a_), (std::vector<std::string>{"alpha", "", "gamma"}));
  EXPECT_EQ(stringarray_get(a_, 0).cstr, bytes + 0);
  EXPECT_EQ(stringarray_get(a_, 2).cstr, bytes + 7);

  // The first insert moves the texts into the array's own buffer. Until then the caller's bytes
  // must stay alive and unchanged.
  ASSERT_TRUE(stringarray_append(a_, "delta"_str));
  EXPECT_EQ(items(a_), (std::vector<std::string>{"alpha", "", "gamma", "delta"}));
  // Index 1 is left out because an empty element does not point into chars.
  for (uint64_t i : {0u, 2u, 3u}) {
    EXPECT_FALSE(lies_inside(stringarray_get(a_, i), bytes, sizeof(bytes))) << i;
    EXPECT_TRUE(lies_inside(stringarray_get(a_, i), a_.chars.data, a_.chars.num_bytes)) << i;
  }
}

TEST_F(StringarrayTest, PackedFormRoundTripsInAddedOrder) {
  append_all({"b", "", "a"});
  ASSERT_TRUE(stringarray_insert(a_, "c"_str, 1));
  Stringarray back;
  // Only the order of adding survives: a_ reads b, c, "", a, but its packed bytes hold b, "", a,
  // c. The new array may refer to a_'s buffer, so a_ must not change while it is in use.
  ASSERT_TRUE(stringarray_set_multistring(back, stringarray_chars(a_), stringarray_chars_size(a_)));
  EXPECT_EQ(items(back), (std::vector<std::string>{"b", "", "a", "c"}));
}

TEST_F(StringarrayTest, WrapperCopiesAndMoves) {
  Stringarray a;
  ASSERT_TRUE(stringarray_append(a, "x"_str));
  ASSERT_TRUE(stringarray_append(a, "y"_str));

  Stringarray copy(a);
  EXPECT_EQ(items(copy), items(a));
  EXPECT_NE(stringarray_get(copy, 0).cstr, stringarray_get(a, 0).cstr);

  const char* x = stringarray_get(a, 0).cstr;
  Stringarray moved(std::move(a));
  EXPECT_EQ(stringarray_get(moved, 0).cstr, x) << "a move keeps the elements where they are";
  EXPECT_TRUE(stringarray_is_empty(a));
  // A moved-from array is empty but usable, and filling it again must not disturb the texts that
  // moved away.
  ASSERT_TRUE(stringarray_append(a, "reused"_str));
  EXPECT_EQ(items(moved), (std::vector<std::string>{"x", "y"}));

  copy = moved;
  EXPECT_EQ(items(copy), (std::vector<std::string>{"x", "y"}));
  // Assigning over a filled array has to release its old texts x and y as well as take the new
  // one.
  copy = std::move(a);
  EXPECT_EQ(items(copy), (std::vector<std::string>{"reused"}));
  // Leaks of any of these are caught by the fixture's detach.
}

}  // namespace
