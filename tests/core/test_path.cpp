// Lexical path rules and the folder_t / path_t records.
#include <gtest/gtest.h>

#include <string>

#include "ob/core/core_path.h"
#include "ob/core/core_string.h"
#include "ob_test/context_fixture.h"

namespace {

using ob_test::ContextFixture;

// Takes the length from the record instead of stopping at the first zero byte, so a wrong length
// shows up as a difference too.
std::string str(const string_t& s) { return std::string(string_cstr(s), size_t(string_length(s))); }

String text(const std::string& s) {
  String out;
  string_set_n(out, s.data(), s.size());
  return out;
}

// --- lexical rules --------------------------------------------------------------

TEST(PathLexical, Normal) {
  // A ".." removes the name before it but leaves the separator, so "a/b/.." gives "a/". When
  // nothing remains the result is ".". At the root a ".." is dropped, while a relative path keeps
  // those it can't resolve: in "a/../.." the first cancels "a" and the second stays.
  const struct {
    const char* in;
    const char* out;
  } cases[] = {
      {"", "."},
      {".", "."},
      {"./", "."},
      {"/", "/"},
      {"//", "/"},
      {"a//b///c", "a/b/c"},
      {"//srv//share/f", "/srv/share/f"},  // no network roots here
      {"a/./b", "a/b"},
      {"a/.", "a/"},
      {"a/b/", "a/b/"},  // a trailing separator stays
      {"a/b/..", "a/"},
      {"a/b/../c", "a/c"},
      {"a/..", "."},
      {"a/../..", ".."},
      {"../", ".."},  // not after a final ".."
      {"../../x/..", "../.."},
      {"/..", "/"},
      {"/../../a", "/a"},
      {"/a/b/../../../c", "/c"},
      {"/Photos/./2024/../a.JPG", "/Photos/a.JPG"},
      {"a\\..\\b", "a\\..\\b"},  // '\' is an ordinary character
  };
  for (const auto& c : cases) EXPECT_EQ(path_lexical_normal(c.in), c.out) << c.in;
}

TEST(PathLexical, JoinParentAndExtension) {
  // One separator is put between the parts unless the base already ends in one. An absolute second
  // part replaces the base, and an empty one still adds the separator, which gives "/a/".
  EXPECT_EQ(path_lexical_join("/a", "b"), "/a/b");
  EXPECT_EQ(path_lexical_join("/a/", "b"), "/a/b");
  EXPECT_EQ(path_lexical_join("", "b"), "b");
  EXPECT_EQ(path_lexical_join("/a", ""), "/a/");
  EXPECT_EQ(path_lexical_join("/a", "/b"), "/b");

  // The parent is what stands before the last separator. For "a/" the part after it is empty, so
  // the parent is "a", not "". The root is its own parent, and a single name has none.
  const struct {
    const char* in;
    const char* parent;
  } parents[] = {{"/a/b", "/a"}, {"/a", "/"}, {"/", "/"}, {"a/", "a"}, {"a", ""}, {".", ""}, {"a/b/c", "a/b"}};
  for (const auto& c : parents) EXPECT_EQ(path_lexical_parent(c.in), c.parent) << c.in;

  // The extension starts at the last dot and includes it. A dot that opens the name doesn't count,
  // so ".profile" has none, but in "..x" the last dot is the second character and gives ".x". The
  // names "." and ".." are exceptions without an extension.
  const struct {
    const char* name;
    const char* extension;
  } extensions[] = {{"a.jpg", ".jpg"}, {"a.b.c", ".c"},   {"a.", "."},    {".profile", ""}, {"..x", ".x"},
                    {"a", ""},         {".", ""},         {"..", ""},     {".a.b", ".b"},   {"a\\b.c", ".c"}};
  for (const auto& c : extensions) EXPECT_EQ(path_lexical_extension(c.name), c.extension) << c.name;
}

// --- folders ------------------------------------------------------------------

class FolderTest : public ContextFixture {
 protected:
  // The context is set up before the record and torn down after it, so the record is initialised
  // and freed while the context exists.
  void SetUp() override {
    ContextFixture::SetUp();
    folder_init(folder);
  }
  void TearDown() override {
    folder_free(folder);
    ContextFixture::TearDown();
  }
  folder_t folder;
};

// Beyond the lexical rules, a folder drops its trailing separator, except at the root, and the
// current directory becomes the empty text: "a/b/.." is first "a/" and then "a", while "./" ends
// as "".
TEST_F(FolderTest, SetFromAnyFolderText) {
  const struct {
    const char* in;
    const char* out;
  } cases[] = {
      {"/Photos", "/Photos"},  {"/Photos/", "/Photos"}, {"/Photos///", "/Photos"}, {"/", "/"},
      {"//", "/"},             {".", ""},               {"", ""},                  {"./", ""},
      {"../..", ".."},         {"a/b/..", "a"},         {"/a/./b/", "/a/b"},       {"rel/dir", "rel/dir"},
      {"C:\\Photos", "C:\\Photos"},
  };
  // One record serves all cases without a clear in between, so each set must replace the old text
  // completely, also when the new text is empty.
  for (const auto& c : cases) {
    folder_set(folder, text(c.in));
    EXPECT_EQ(str(folder_string(folder)), c.out) << c.in;
    EXPECT_EQ(folder_has_text(folder), c.out[0] != 0);
  }
}

// The name is joined to the base and the result normalised, so "/Photos" with ".." becomes
// "/Photos/.." and then "/". Unlike folder_set, this keeps a trailing separator that the name
// brings along: "a/" ends as "/Photos/a/".
TEST_F(FolderTest, Append) {
  const struct {
    const char* base;
    const char* name;
    const char* out;
  } cases[] = {
      {"/Photos", "Backup", "/Photos/Backup"},
      {"/Photos", "", "/Photos/"},  // an empty name leaves a trailing separator
      {"/Photos", "a/", "/Photos/a/"},
      {"/Photos", "a/../b", "/Photos/b"},
      {"/Photos", "..", "/"},
      {"/Photos", "/abs", "/abs"},
      {"/", "x", "/x"},
      {"", "x", "x"},
      {"", "", ""},
      {"", ".", ""},
  };
  for (const auto& c : cases) {
    folder_set(folder, text(c.base));
    folder_append(folder, text(c.name));
    EXPECT_EQ(str(folder_string(folder)), c.out) << c.base << " + " << c.name;
  }
}

TEST_F(FolderTest, SubFoldersCopiesAndComparisons) {
  // The base text is cleaned like any folder text, so its three separators don't reach the result.
  folder_set_sub(folder, "/Photos///"_str, "Backup"_str);
  EXPECT_STREQ(folder_cstr(folder), "/Photos/Backup");

  folder_t other;
  folder_init(other);
  folder_set_sub_folder(other, folder, "2024"_str);
  EXPECT_STREQ(folder_cstr(other), "/Photos/Backup/2024");
  EXPECT_TRUE(folder_neq(folder, other));
  folder_copy(other, folder);
  EXPECT_TRUE(folder_eq(folder, other));
  // Appending to itself as the base.
  folder_set_sub_folder(folder, folder, "x"_str);
  // Output and base are one record here, so the base has to be read before the result overwrites
  // it; otherwise "/Photos/Backup" would be lost.
  EXPECT_STREQ(folder_cstr(folder), "/Photos/Backup/x");
  folder_clear(other);
  EXPECT_FALSE(folder_has_text(other));
  folder_free(other);
}

// --- paths --------------------------------------------------------------------

class PathTest : public ContextFixture {
 protected:
  void SetUp() override {
    ContextFixture::SetUp();
    path_init(path);
  }
  void TearDown() override {
    path_free(path);
    ContextFixture::TearDown();
  }
  // Checks the whole text and every part together, since an edit to one part must keep the others
  // in step. The checks don't stop at the first failure, and the context names the case.
  void expect_parts(const char* full, const char* folder, const char* filename, const char* stem,
                    const char* extension, const std::string& context) {
    EXPECT_EQ(str(path_string(path)), full) << context;
    EXPECT_EQ(str(folder_string(path_folder(path))), folder) << context;
    EXPECT_EQ(str(path_filename(path)), filename) << context;
    EXPECT_EQ(str(path_stem(path)), stem) << context;
    EXPECT_EQ(str(path_extension(path)), extension) << context;
  }
  path_t path;
};

TEST_F(PathTest, SetSplitsEveryPart) {
  const struct {
    const char* in;
    const char* full;
    const char* folder;
    const char* filename;
    const char* stem;
    const char* extension;
  } cases[] = {
      {"/Photos/./2024/../a.JPG", "/Photos/a.JPG", "/Photos", "a.JPG", "a", ".JPG"},
      {"/a.jpg", "/a.jpg", "/", "a.jpg", "a", ".jpg"},
      {"a.jpg", "a.jpg", "", "a.jpg", "a", ".jpg"},  // a bare file name has no folder
      {"/x/.profile", "/x/.profile", "/x", ".profile", ".profile", ""},
      {"/x/archive.tar.gz", "/x/archive.tar.gz", "/x", "archive.tar.gz", "archive.tar", ".gz"},
      {"/x/name.", "/x/name.", "/x", "name.", "name", "."},
      {"/x/README", "/x/README", "/x", "README", "README", ""},
      {"../up/f.txt", "../up/f.txt", "../up", "f.txt", "f", ".txt"},
      {"//srv//share/f", "/srv/share/f", "/srv/share", "f", "f", ""},
      {"/x/a\\b.c", "/x/a\\b.c", "/x", "a\\b.c", "a\\b", ".c"},
      {"/x/s:t.txt", "/x/s:t.txt", "/x", "s:t.txt", "s:t", ".txt"},  // no alternate streams here
  };
  // The text is normalised first and split afterwards: "/Photos/./2024/../a.JPG" becomes
  // "/Photos/a.JPG", so the folder is "/Photos" with no trace of "2024".
  for (const auto& c : cases) {
    path_set(path, text(c.in));
    expect_parts(c.full, c.folder, c.filename, c.stem, c.extension, c.in);
  }
}

// What counts is the text after normalising: "/Photos/.." turns into "/", which has no file name,
// although the input doesn't end in a separator.
TEST_F(PathTest, TextsWithoutFileNameClearTheRecord) {
  for (const char* in : {"", "/", "/Photos/", "/Photos/..", "a/b/"}) {
    // Filling the record first proves that the second set removes the old parts instead of just
    // leaving an empty record empty.
    path_set(path, "/old/file.txt"_str);
    path_set(path, text(in));
    expect_parts("", "", "", "", "", in);
    EXPECT_FALSE(path_has_text(path));
  }
}

TEST_F(PathTest, SetFromPartsAndFormats) {
  path_set_parts(path, "/a/"_str, "b.txt"_str);
  expect_parts("/a/b.txt", "/a", "b.txt", "b", ".txt", "parts");

  // An empty name keeps the record, ending in a separator.
  path_set_parts(path, "/a"_str, ""_str);
  expect_parts("/a/", "/a", "", "", "", "empty name");
  EXPECT_TRUE(path_has_text(path));

  // The split follows the join and the normalising, so "sub" never becomes part of the folder.
  path_set_parts(path, "/a"_str, "sub/../c.d"_str);
  expect_parts("/a/c.d", "/a", "c.d", "c", ".d", "relative name");

  folder_t folder;
  folder_init(folder);
  folder_set(folder, "/data/Quillon 6"_str);
  path_set_in_folder(path, folder, "x_log.txt"_str);
  expect_parts("/data/Quillon 6/x_log.txt", "/data/Quillon 6", "x_log.txt", "x_log", ".txt", "in folder");
  // The format makes the file name only, here "opt_7.json"; the folder is put in front of the
  // result.
  path_format_in_folder(path, folder, "%s_%d.json", "opt", 7);
  expect_parts("/data/Quillon 6/opt_7.json", "/data/Quillon 6", "opt_7.json", "opt_7", ".json", "format in folder");
  folder_free(folder);

  path_format(path, "/f"_str, "%s.%s.tmp", "t", "u");
  expect_parts("/f/t.u.tmp", "/f", "t.u.tmp", "t.u", ".tmp", "format");
  // Here the format covers the whole path, and the split works on the formatted text: 5 becomes
  // "005", which is then the stem.
  path_set_format(path, "/g/%03d.bin", 5);
  expect_parts("/g/005.bin", "/g", "005.bin", "005", ".bin", "set format");
}

TEST_F(PathTest, EditOnePart) {
  const struct {
    const char* extension;
    const char* out;
  } extensions[] = {{"png", "/a/b.png"}, {".png", "/a/b.png"}, {"", "/a/b"}, {"tar.gz", "/a/b.tar.gz"}};
  // A missing dot is added, one already there isn't doubled, and an empty extension removes the
  // dot as well. The path is set anew in each round because the edit changes it.
  for (const auto& c : extensions) {
    path_set(path, "/a/b.jpg"_str);
    path_set_extension(path, text(c.extension));
    EXPECT_EQ(str(path_string(path)), c.out) << c.extension;
    // Cutting the three characters of "/a/" from the expected path leaves the expected file name.
    EXPECT_EQ(str(path_filename(path)), std::string(c.out).substr(3)) << c.extension;
    EXPECT_STREQ(folder_cstr(path_folder(path)), "/a");
  }

  path_set(path, "/a/b.jpg"_str);
  path_set_stem(path, "c"_str);
  expect_parts("/a/c.jpg", "/a", "c.jpg", "c", ".jpg", "stem");

  // A new file name replaces stem and extension together, while the call before it kept the
  // extension.
  path_set_filename(path, "d.txt"_str);
  expect_parts("/a/d.txt", "/a", "d.txt", "d", ".txt", "filename");

  folder_t folder;
  folder_init(folder);
  folder_set(folder, "/z/y/"_str);
  path_set_folder(path, folder);
  expect_parts("/z/y/d.txt", "/z/y", "d.txt", "d", ".txt", "folder");
  // The record's own folder as the argument.
  path_set_folder(path, path_folder(path));
  expect_parts("/z/y/d.txt", "/z/y", "d.txt", "d", ".txt", "own folder");
  folder_free(folder);
}

TEST_F(PathTest, CopyAndCompare) {
  path_t other;
  path_init(other);
  path_set(path, "/a/./b.txt"_str);
  path_set(other, "/a/b.txt"_str);
  // The comparison needs no path logic of its own here: both texts were normalised when they were
  // set.
  EXPECT_TRUE(path_eq(path, other));  // two spellings of one place
  path_set_extension(other, "md"_str);
  EXPECT_TRUE(path_neq(path, other));
  path_copy(other, path);
  EXPECT_TRUE(path_eq(path, other));
  // The copy carries the parts and not just the full text: the stem can be read without another
  // set.
  EXPECT_STREQ(string_cstr(path_stem(other)), "b");
  path_clear(other);
  EXPECT_FALSE(path_has_text(other));
  path_free(other);
}

}  // namespace
