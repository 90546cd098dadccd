// Typed arrays and ranges: the sorted-array rules, bisection, growth, copy-on-write
// of the element buffer, and the reported errors.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "ob/core/core_context.h"
#include "ob/core/core_memory.h"
#include "ob_test/context_fixture.h"
#include "ob_test/log_capture.h"
#include "ob/core/core_string.h"
#include "ob/core/inline/core_array.h"
#include "ob/core/inline/core_range.h"

// Huge requests must come back as null here, not abort the sanitizer run.
extern "C" const char* __asan_default_options() { return "allocator_may_return_null=1"; }

// A record kept sorted by its key only; the payload tells equal keys apart.
struct keyed_t {
  int key;
  char payload;
};
// Looks at the key only, so records with different payloads count as equal. Comparing instead of
// subtracting avoids overflow for keys far apart. It stands beside keyed_t in the global namespace
// so that argument-dependent lookup from the array templates can find it.
int array_compare(const keyed_t& a, const keyed_t& b) { return a.key < b.key ? -1 : (a.key > b.key ? 1 : 0); }

namespace {

// The attached context provides the memory that arrays allocate from, and the log capture collects
// assertions, so a test can check a reported misuse and carry on.
class ArrayTest : public ob_test::ContextFixture {
 protected:
  template <class T>
  static array_t<T> make(std::initializer_list<T> values, bool sorted) {
    array_t<T> a;
    array_init(a);
    for (const T& v : values) EXPECT_TRUE(array_push(a, v));
    // Set last and by hand, since each push clears the flag. The values are not checked against
    // it: a caller that passes true has to list them in order.
    a.is_sorted = sorted;
    return a;
  }
  template <class T>
  static std::vector<T> items(const array_t<T>& a) {
    return std::vector<T>(array_begin(a), array_end(a));
  }

  ob_test::LogCapture log_;
};

TEST_F(ArrayTest, InitIsEmptySortedGrowingBuffer) {
  array_t<int> a;
  array_init(a);
  EXPECT_EQ(array_size(a), 0u);
  EXPECT_TRUE(array_is_empty(a));
  EXPECT_TRUE(a.is_sorted);
  EXPECT_EQ(a.buffer.tag, memory_tag("a[]"));
  EXPECT_EQ(a.buffer.flags, uint32_t(BUFFERFLAG_Grow));
  EXPECT_EQ(a.buffer.memory_flags, 0u);
  // Begin and end agree even before anything is allocated, so a loop over an empty array runs zero
  // times.
  EXPECT_EQ(array_begin(a), array_end(a));
  // Set before the first allocation; the push must not put the default tag back.
  array_set_tag(a, memory_tag("tst"));
  ASSERT_TRUE(array_push(a, 1));
  EXPECT_EQ(a.buffer.tag, memory_tag("tst"));
  array_free(a);
}

TEST_F(ArrayTest, SortedFlagFollowsTheOperations) {
  array_t<int> a;
  array_init(a);
  ASSERT_TRUE(array_push(a, 1));
  EXPECT_FALSE(a.is_sorted) << "a push always clears it, even of the largest element";
  array_clear(a);
  EXPECT_TRUE(a.is_sorted);
  EXPECT_EQ(array_size(a), 0u);

  ASSERT_TRUE(array_push(a, 1));
  ASSERT_TRUE(array_push(a, 2));
  // The one element left is trivially in order, yet the flag stays false: removal does not look at
  // the remaining values.
  ASSERT_TRUE(array_remove(a, 0));
  EXPECT_FALSE(a.is_sorted) << "removal never sets it while elements remain";
  ASSERT_TRUE(array_remove(a, 0));
  EXPECT_TRUE(a.is_sorted) << "an emptied array is sorted again";
  array_free(a);
}

TEST_F(ArrayTest, InsertKeepsSortedOnlyInOrder) {
  struct Case {
    int value;
    uint64_t index;
    bool sorted;
    std::vector<int> expected;
  };
  // The flag survives when the new value fits between its neighbours. 4 at index 2 lies between 3
  // and 5; 6 at index 1 would stand before 3, so the flag is cleared. An equal value may go on
  // either side, as with 3 at 1 and at 2.
  const Case cases[] = {
      {4, 2, true, {1, 3, 4, 5}},  {6, 1, false, {1, 6, 3, 5}}, {0, 0, true, {0, 1, 3, 5}},
      {3, 1, true, {1, 3, 3, 5}},  {3, 2, true, {1, 3, 3, 5}},  {9, 3, true, {1, 3, 5, 9}},
      {2, 3, false, {1, 3, 5, 2}}, {2, 0, false, {2, 1, 3, 5}},
  };
  for (const Case& c : cases) {
    array_t<int> a = make({1, 3, 5}, true);
    ASSERT_TRUE(array_insert(a, c.value, c.index));
    EXPECT_EQ(items(a), c.expected) << c.value << " at " << c.index;
    EXPECT_EQ(a.is_sorted, c.sorted) << c.value << " at " << c.index;
    array_free(a);
  }
  // An unsorted array stays unsorted whatever goes in.
  array_t<int> u = make({1, 3, 5}, false);
  ASSERT_TRUE(array_insert(u, 0, 0));
  EXPECT_FALSE(u.is_sorted);
  array_free(u);
}

TEST_F(ArrayTest, FindSortedGivesTheInsertionPointOnAMiss) {
  struct Case {
    int key;
    bool found;
    uint64_t index;
  };
  const Case cases[] = {{4, false, 2}, {0, false, 0}, {9, false, 3}, {1, true, 0}, {3, true, 1}, {5, true, 2}};
  array_t<int> a = make({1, 3, 5}, true);
  for (const Case& c : cases) {
    // 99 is not a possible result, so the check also shows that a miss writes the index. A miss
    // for 4 in {1, 3, 5} gives 2, where inserting it would keep the order.
    uint64_t index = 99;
    EXPECT_EQ(array_find_sorted(a, c.key, &index), c.found) << c.key;
    EXPECT_EQ(index, c.index) << c.key;
    EXPECT_EQ(array_contains_sorted(a, c.key), c.found) << c.key;
  }
  array_t<int> empty;
  array_init(empty);
  uint64_t index = 99;
  EXPECT_FALSE(array_find_sorted(empty, 7, &index));
  // An empty array gives 0, a valid place to insert at, and raises no assertion.
  EXPECT_EQ(index, 0u);
  EXPECT_TRUE(log_.asserts().empty());
  array_free(a);
}

TEST_F(ArrayTest, InsertSortedGoesBeforeAnEqualElement) {
  array_t<keyed_t> a = make<keyed_t>({{1, 'a'}, {3, 'b'}, {5, 'c'}}, true);
  ASSERT_TRUE(array_insert_sorted(a, keyed_t{3, 'n'}));
  EXPECT_TRUE(a.is_sorted);
  ASSERT_EQ(array_size(a), 4u);
  // The new 3 takes index 1 and pushes the old one to 2. A caller that needs equal keys to stay in
  // order of arrival cannot rely on this insert.
  EXPECT_EQ(array_get(a, 1)->payload, 'n');
  EXPECT_EQ(array_get(a, 2)->payload, 'b');
  array_free(a);
}

// Many sorted inserts against the standard library: order, search results and
// insertion points all agree.
TEST_F(ArrayTest, SortedInsertsAndSearchesMatchAModel) {
  // A fixed seed gives the same sequence in every run, so a failure can be repeated.
  std::mt19937 rng(1234);
  // Only 1001 different values for 2000 inserts, so duplicates are certain to occur.
  std::uniform_int_distribution<int> value(-500, 500);
  array_t<int64_t> a;
  array_init(a);
  std::vector<int64_t> model;
  for (int i = 0; i < 2000; ++i) {
    const int64_t v = value(rng);
    ASSERT_TRUE(array_insert_sorted(a, v));
    // The model inserts after equal values and the array before them. Equal integers cannot be
    // told apart, so the contents still have to match.
    model.insert(std::upper_bound(model.begin(), model.end(), v), v);
  }
  ASSERT_TRUE(a.is_sorted);
  ASSERT_EQ(items(a), model);
  // The keys go 10 beyond each end of the value range, which covers insertion points at the very
  // start and the very end.
  for (int64_t key = -510; key <= 510; ++key) {
    uint64_t index = 0;
    const bool found = array_find_sorted(a, key, &index);
    const bool in_model = std::binary_search(model.begin(), model.end(), key);
    ASSERT_EQ(found, in_model) << key;
    if (found) {
      // With duplicates, the search may land on any equal element, so a hit is checked by value; a
      // miss has exactly one right index.
      ASSERT_EQ(*array_get(a, index), key);
    } else {
      ASSERT_EQ(index, uint64_t(std::lower_bound(model.begin(), model.end(), key) - model.begin())) << key;
    }
  }
  array_free(a);
}

TEST_F(ArrayTest, LinearFindGivesTheFirstEqual) {
  array_t<keyed_t> a = make<keyed_t>({{7, 'a'}, {2, 'b'}, {7, 'c'}}, false);
  uint64_t index = 99;
  EXPECT_TRUE(array_find(a, keyed_t{7, 'x'}, &index));
  // Two records have key 7 and the first wins. The payload 'x' matches neither, which shows that
  // it is not compared.
  EXPECT_EQ(index, 0u);
  EXPECT_TRUE(array_contains(a, keyed_t{2, 'x'}));
  EXPECT_FALSE(array_find(a, keyed_t{3, 'x'}, &index));
  EXPECT_TRUE(log_.asserts().empty()) << "linear search works on unsorted arrays";
  array_free(a);
}

TEST_F(ArrayTest, RemoveRange) {
  for (bool sorted : {true, false}) {
    array_t<int> a = make({0, 1, 2, 3, 4}, sorted);
    // The arguments are a start index and a count: two elements from index 1, the values 1 and 2,
    // go.
    ASSERT_TRUE(array_remove_range(a, 1, 2));
    EXPECT_EQ(items(a), (std::vector<int>{0, 3, 4}));
    EXPECT_EQ(a.is_sorted, sorted);
    EXPECT_EQ(a.buffer.num_bytes, 3 * sizeof(int));
    EXPECT_TRUE(array_remove_range(a, 3, 0)) << "an empty range at the end";
    ASSERT_TRUE(array_remove_range(a, 0, 3));
    // Emptying the array sets the flag in both passes, also where it was false before.
    EXPECT_TRUE(a.is_sorted);
    array_free(a);
  }
}

// Elements move as bytes: string records keep pointing at their own texts.
TEST_F(ArrayTest, StringRecordsMoveWithTheirTexts) {
  const char* texts[] = {"delta", "alpha", "charlie", "bravo", "echo"};
  array_t<string_t> a;
  array_init(a);
  for (const char* t : texts) {
    string_t s;
    string_init(s);
    string_set_cstr(s, t);
    // The record is stored as it is, so the array's copy now refers to the text. That is why `s`
    // is not freed here.
    ASSERT_TRUE(array_insert_sorted(a, s));
  }
  string_t removed = *array_get(a, 0);  // "alpha" leaves; its record is ours to free
  // Removing drops the record without freeing its text, so the copy taken above is still usable
  // and has to be freed separately.
  ASSERT_TRUE(array_remove(a, 0));
  string_t front;
  string_init(front);
  string_set_cstr(front, "aaa");
  // \"aaa\" belongs before \"bravo\", so this insert by index keeps the sorted flag that the
  // search below depends on.
  ASSERT_TRUE(array_insert(a, front, 0));
  const std::vector<std::string> expected = {"aaa", "bravo", "charlie", "delta", "echo"};
  ASSERT_EQ(array_size(a), expected.size());
  for (uint64_t i = 0; i < array_size(a); ++i) EXPECT_EQ(string_cstr(*array_get(a, i)), expected[i]);
  EXPECT_TRUE(a.is_sorted);
  uint64_t index = 0;
  EXPECT_TRUE(array_find_sorted(a, "delta"_str, &index));
  EXPECT_EQ(index, 3u);
  EXPECT_STREQ(string_cstr(removed), "alpha");
  string_free(removed);
  // The texts go first: array_free releases the block that holds the records, and with it the only
  // way to reach them.
  for (string_t& s : array_range(a)) string_free(s);
  array_free(a);
}

TEST_F(ArrayTest, GrowthIsComputedInBytes) {
  array_t<uint64_t> a;
  array_init(a);
  struct Realloc {
    uint64_t push;
    uint64_t capacity;
  };
  std::vector<Realloc> seen;
  for (uint64_t n = 1; n <= 10; ++n) {
    const uint8_t* before = a.buffer.mem;
    ASSERT_TRUE(array_push(a, n));
    // A changed address marks a new block; pushes that fit the current capacity leave it alone.
    if (a.buffer.mem != before) seen.push_back({n, a.buffer.max_bytes});
  }
  ASSERT_EQ(seen.size(), 4u);
  // A block grows to one and a half times the bytes needed, starting at 16. The third element
  // needs 24 bytes and gets 36, the fifth needs 40 and gets 60, the eighth needs 64 and gets 96.
  // 36 is no multiple of the element size: the block holds four elements with 4 bytes to spare.
  const Realloc expected[] = {{1, 16}, {3, 36}, {5, 60}, {8, 96}};
  for (size_t i = 0; i < 4; ++i) {
    EXPECT_EQ(seen[i].push, expected[i].push);
    EXPECT_EQ(seen[i].capacity, expected[i].capacity);
  }
  for (uint64_t n = 1; n <= 10; ++n) EXPECT_EQ(*array_get(a, n - 1), n);
  array_free(a);
}

TEST_F(ArrayTest, PushOfAnElementOfTheSameArray) {
  array_t<keyed_t> a;
  array_init(a);
  ASSERT_TRUE(array_push(a, keyed_t{1, 'x'}));
  // The argument refers to storage that growth replaces, so the element has to be read before the
  // old block is given up.
  for (int i = 0; i < 40; ++i) ASSERT_TRUE(array_push(a, *array_get(a, 0)));  // grows several times
  // Index 40 is the last of 41 elements. Inserting at 0 shifts them all, including the one being
  // inserted.
  ASSERT_TRUE(array_insert(a, *array_get(a, 40), 0));
  for (const keyed_t& k : array_range(a)) EXPECT_EQ(k.payload, 'x');
  array_free(a);
}

TEST_F(ArrayTest, CopyAndEquality) {
  array_t<int> a = make({1, 2, 3}, true);
  array_t<int> b;
  array_init(b);
  // Leaves something in the target, so the copy is shown to replace its contents and not to
  // append.
  ASSERT_TRUE(array_push(b, 42));
  EXPECT_TRUE(array_not_equal(a, b));
  ASSERT_TRUE(array_copy(b, a));
  EXPECT_TRUE(array_equal(a, b));
  EXPECT_FALSE(array_not_equal(a, b));
  EXPECT_TRUE(b.is_sorted) << "the copy takes over the sorted flag";
  EXPECT_NE(b.buffer.mem, a.buffer.mem) << "an element copy, not a shared block";

  *array_at(b, 2) = 4;
  // A write to the copy makes the two differ, and the next line shows the source untouched.
  EXPECT_FALSE(array_equal(a, b));
  EXPECT_EQ(*array_get(a, 2), 3);

  array_t<int> empty;
  array_init(empty);
  // Cleared by hand, so that a true flag afterwards must come from the copied empty array.
  b.is_sorted = false;
  ASSERT_TRUE(array_copy(b, empty));
  EXPECT_TRUE(array_is_empty(b));
  EXPECT_TRUE(b.is_sorted);
  EXPECT_TRUE(array_equal(b, empty));
  array_free(a);
  array_free(b);
}

// The element buffer may be shared by a buffer copy; a reserving operation
// makes it exclusive before elements are written in place.
TEST_F(ArrayTest, SharedElementBufferIsCopiedBeforeWrites) {
  array_t<int> a = make({1, 2, 3}, false);
  array_t<int> b;
  array_init(b);
  ASSERT_TRUE(buffer_copy(b.buffer, a.buffer));
  // The buffer copy shares the block but does not touch the array's own element count, so that is
  // set here.
  b.size = a.size;
  ASSERT_EQ(memory_refcount(a.buffer.mem), 2u);

  int* data = nullptr;
  // Asking for one element must still carry over all three, or separating from the shared block
  // would cut the array short.
  ASSERT_TRUE(array_reserve(b, 1, &data)) << "fewer than the elements held";
  EXPECT_NE(b.buffer.mem, a.buffer.mem);
  EXPECT_EQ(items(b), (std::vector<int>{1, 2, 3})) << "no element lost";
  data[0] = 10;
  ASSERT_TRUE(array_push(b, 4));
  EXPECT_EQ(items(b), (std::vector<int>{10, 2, 3, 4}));
  EXPECT_EQ(items(a), (std::vector<int>{1, 2, 3}));
  // Once b has its own block, a is the only holder of the first one.
  EXPECT_EQ(memory_refcount(a.buffer.mem), 1u);
  array_free(a);
  array_free(b);
}

TEST_F(ArrayTest, ReserveThenResize) {
  array_t<uint16_t> a;
  array_init(a);
  uint16_t* data = nullptr;
  EXPECT_TRUE(array_reserve(a, 0, &data));
  ASSERT_TRUE(array_reserve(a, 5, &data));
  EXPECT_EQ(array_size(a), 0u) << "reserving does not change the size";
  for (uint16_t i = 0; i < 5; ++i) data[i] = uint16_t(100 + i);
  // The elements are written through the reserved pointer before the size changes, so the resize
  // must keep them. It also brings the byte count to 5 * 2 = 10.
  array_resize(a, 5);
  EXPECT_EQ(items(a), (std::vector<uint16_t>{100, 101, 102, 103, 104}));
  EXPECT_EQ(a.buffer.num_bytes, 10u);
  array_free(a);
}

TEST_F(ArrayTest, RangesWriteInPlace) {
  array_t<int> a = make({1, 2, 3}, false);
  for (int& v : array_range(a)) v *= 10;
  int sum = 0;
  const array_t<int>& ca = a;
  for (const int& v : array_range(ca)) sum += v;
  EXPECT_EQ(sum, 60);
  EXPECT_EQ(array_end(a) - array_begin(a), 3);
  array_free(a);
}

TEST_F(ArrayTest, IndexErrorsAreReported) {
  array_t<int> a = make({1, 2, 3}, true);
  // Index 3 is one past the last element: reading there is an error, though inserting there would
  // be allowed.
  EXPECT_EQ(array_get(a, 3), nullptr);
  EXPECT_EQ(array_at(a, 7), nullptr);
  EXPECT_TRUE(log_.has_assert("index < obj.size"));

  // Inserting accepts an index equal to the size, here 3, so 4 is the first one refused.
  EXPECT_FALSE(array_insert(a, 9, 4));
  EXPECT_TRUE(log_.has_assert("index <= obj.size"));

  // Each index here needs its end checked: 2 + 2 and, for the single removal, 3 + 1 both reach 4,
  // beyond the size of 3.
  EXPECT_FALSE(array_remove_range(a, 2, 2));
  EXPECT_FALSE(array_remove(a, 3));
  EXPECT_TRUE(log_.has_assert("(index + size) <= obj.size"));
  EXPECT_EQ(items(a), (std::vector<int>{1, 2, 3})) << "nothing changed";
  array_free(a);
}

TEST_F(ArrayTest, SortedOperationsOnAnUnsortedArrayAreReported) {
  // The values are in order but the flag says otherwise. The checks go by the flag, so a report is
  // raised although the search gives the right answer.
  array_t<int> a = make({1, 3, 5}, false);
  uint64_t index = 0;
  EXPECT_TRUE(array_find_sorted(a, 3, &index)) << "the bisection runs anyway";
  EXPECT_EQ(index, 1u);
  EXPECT_TRUE(log_.has_assert("obj.is_sorted"));
  log_.clear();
  ASSERT_TRUE(array_insert_sorted(a, 4));
  // One report for the whole insert: the search for the insertion point does not add a second.
  EXPECT_EQ(log_.asserts().size(), 1u);
  EXPECT_TRUE(log_.has_assert("obj.is_sorted"));
  EXPECT_FALSE(a.is_sorted);
  array_free(a);
}

TEST_F(ArrayTest, WritesIntoAConstantReferenceAreReported) {
  static const int values[] = {1, 2, 3};
  array_t<int> a;
  array_init(a);
  // The buffer now points straight at the constant values without owning them, and the element
  // count is set separately.
  buffer_set_reference(a.buffer, values, sizeof(values));
  a.size = 3;
  EXPECT_EQ(*array_get(a, 1), 2);
  EXPECT_TRUE(log_.asserts().empty());
  // array_at hands out a writable pointer, so the call alone is reported, even with no write. The
  // constant read through array_get above is not.
  array_at(a, 1);
  EXPECT_TRUE(log_.has_assert("obj.buffer.storage != BUFFERSTORAGE_ConstReference"));
  log_.clear();
  array_begin(a);
  EXPECT_TRUE(log_.has_assert("obj.buffer.storage != BUFFERSTORAGE_ConstReference"));

  // A growing operation copies the referenced elements into an own block.
  log_.clear();
  ASSERT_TRUE(array_push(a, 4));
  *array_at(a, 0) = 0;
  EXPECT_TRUE(log_.asserts().empty());
  EXPECT_EQ(items(a), (std::vector<int>{0, 2, 3, 4}));
  // The write went to the array's own block, not to the referenced values.
  EXPECT_EQ(values[0], 1);

  // Clearing leaves nothing referenced.
  buffer_set_reference(a.buffer, values, sizeof(values));
  array_clear(a);
  array_begin(a);
  EXPECT_TRUE(log_.asserts().empty());
  array_free(a);
}

TEST_F(ArrayTest, FailedGrowthIsLoggedAndKeepsTheElements) {
  array_t<uint64_t> a;
  array_init(a);
  a.buffer.memory_flags = MEMORYFLAG_Quiet;  // only the array's own report
  ASSERT_TRUE(array_push(a, 7));
  const uint8_t* block = a.buffer.mem;

  // Starts as some address that is not null, so the null found later must have been written by the
  // failed call.
  uint64_t* data = reinterpret_cast<uint64_t*>(&a);
  // 2^60 elements of 8 bytes are 2^63 bytes. That still fits in 64 bits, so it is the allocation
  // that fails, unlike the next request, where the multiplication overflows.
  EXPECT_FALSE(array_reserve(a, uint64_t(1) << 60, &data));
  EXPECT_EQ(data, nullptr);
  EXPECT_FALSE(array_reserve(a, UINT64_MAX / 4)) << "element count times size overflows";
  EXPECT_TRUE(log_.has_assert("ok"));
  // One report for each of the two failed requests.
  EXPECT_EQ(log_.count("ARRAY OPERATION FAILED"), 2u);
  // A failed request keeps the old block, so the array stays usable with its one element.
  EXPECT_EQ(a.buffer.mem, block);
  EXPECT_EQ(items(a), (std::vector<uint64_t>{7}));
  array_free(a);
}

}  // namespace
