// Photo files: hashes against FarmHash golden values, unique paths, saving with
// the fallback folder, renaming, and names from outside input that try to
// leave the download folder.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <barrier>
#include <cstdio>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "ob/core/core_context.h"
#include "ob/core/core_file.h"
#include "ob/core/core_log.h"
#include "ob/image/image_photofile.h"
#include "ob_test/context_fixture.h"
#include "ob_test/log_capture.h"
#include "ob_test/temp_home.h"

namespace {

std::string str(const string_t& s) { return std::string(string_cstr(s), string_length(s)); }

class PhotoFile : public ob_test::ContextFixture {
 protected:
  void SetUp() override {
    ContextFixture::SetUp();
    home_ = std::make_unique<ob_test::TempHome>();
    root_ = home_->tmp() + "/photos";
    fallback_ = home_->tmp() + "/fallback";
    mkdir(home_->tmp().c_str(), 0700);
    mkdir(root_.c_str(), 0700);
  }
  void TearDown() override {
    home_.reset();
    ContextFixture::TearDown();
  }

  void touch(const std::string& path, const std::string& content = "old") {
    String p;
    string_set_std(p, path);
    ASSERT_TRUE(file_save(p, content.data(), content.size(), FILEFLAG_Write | FILEFLAG_CreateFolder));
  }
  static std::string read(const std::string& path) {
    String p;
    string_set_std(p, path);
    buffer_t b;
    buffer_init(b);
    std::string out = "<missing>";
    if (file_load(p, b, nullptr))
      out.assign(reinterpret_cast<const char*>(buffer_data(b)), buffer_num_bytes(b));
    buffer_free(b);
    return out;
  }

  // Saves "data" under the name; returns the relative name ("" on failure).
  std::string save(const std::string& name, bool unique = true, const std::string& ext = ".JPG",
                   std::string* full_out = nullptr) {
    String download, fallback, n, e, rel, full;
    string_set_std(download, root_);
    string_set_std(fallback, fallback_);
    string_set_std(n, name);
    string_set_std(e, ext);
    buffer_t b;
    buffer_init(b);
    buffer_append(b, "data", 4);
    const bool ok = photo_save(download, fallback, n, e, unique, rel, full, b);
    buffer_free(b);
    if (full_out != nullptr) *full_out = str(full);
    EXPECT_EQ(ok, !string_is_empty(full));
    return str(rel);
  }

  std::unique_ptr<ob_test::TempHome> home_;
  std::string root_, fallback_;
};

// FarmHash Hash32 values of the portable variant, as an implementation of
// FarmHash other than the linked library computes them.
TEST_F(PhotoFile, HashMatchesFarmHashValues) {
  struct Case {
    std::string bytes;
    const char* hash;
  } cases[] = {
      {"", "DC56D17A"},
      {"abc", "2F635EC7"},
      {"hello world, this is a longer buffer", "39137D8D"},
      {"photo4", "0F50C1D7"},  // leading zero kept
  };
  for (const Case& c : cases) {
    buffer_t b;
    buffer_init(b);
    if (!c.bytes.empty()) buffer_append(b, c.bytes.data(), c.bytes.size());
    String hash, path;
    EXPECT_TRUE(photo_hash_buffer(hash, path, b));
    EXPECT_EQ(str(hash), c.hash) << c.bytes;
    buffer_free(b);
    // The same through a file.
    touch(root_ + "/h.bin", c.bytes);
    string_set_std(path, root_ + "/h.bin");
    string_clear(hash);
    EXPECT_TRUE(photo_hash_file(hash, path));
    EXPECT_EQ(str(hash), c.hash) << c.bytes;
  }
  ob_test::LogCapture log;
  String hash, missing;
  string_set_std(missing, root_ + "/none.bin");
  EXPECT_FALSE(photo_hash_file(hash, missing));
  EXPECT_EQ(log.count_containing("failed to compute hash for photo"), 1u);
}

TEST_F(PhotoFile, UniquePathRules) {
  touch(root_ + "/IMG_1.JPG");
  touch(root_ + "/IMG_1_1.JPG");
  EXPECT_EQ(save("IMG_1"), "IMG_1_2.JPG");
  EXPECT_EQ(read(root_ + "/IMG_1.JPG"), "old");
  EXPECT_EQ(save("IMG_1", false), "IMG_1.JPG");  // not unique: overwritten
  EXPECT_EQ(read(root_ + "/IMG_1.JPG"), "data");
  EXPECT_EQ(save("IMG_2.CR3"), "IMG_2.JPG");     // the extension is replaced
  EXPECT_EQ(save("IMG_3.CR3", true, ""), "IMG_3.CR3");  // kept without one
  EXPECT_EQ(save(".hidden"), ".hidden.JPG");     // a leading dot is no extension
}

TEST_F(PhotoFile, SubFoldersAreCreated) {
  std::string full;
  EXPECT_EQ(save("a/b/IMG_1", true, ".JPG", &full), "a/b/IMG_1.JPG");
  EXPECT_EQ(full, root_ + "/a/b/IMG_1.JPG");
  EXPECT_EQ(read(full), "data");
}

TEST_F(PhotoFile, HostileNamesStayInsideTheFolder) {
  struct Case {
    std::string name;
    std::string relative;  // as saved
    bool refused;          // logged and saved under the safe name
  } cases[] = {
      {"../../x", "x.JPG", false},
      {"a/../../../b", "a/b.JPG", false},
      {"..\\..\\win", "win.JPG", false},
      {"//c///d//", "c/d.JPG", false},
      {"/etc/passwd", "etc/passwd.JPG", false},
      {"./.", "QNP_unnamed.JPG", true},
      {"/", "QNP_unnamed.JPG", true},
      {"", "QNP_unnamed.JPG", true},
      {"..", "QNP_unnamed.JPG", true},
      {std::string("a\x01" "b", 3), "a_b.JPG", false},
      {"\xff\xfe", "__.JPG", false},  // string_t turns these into U+FFFD, which is valid
  };
  for (const Case& c : cases) {
    ob_test::LogCapture log;
    std::string full;
    const std::string rel = save(c.name, true, ".JPG", &full);
    if (c.name == "\xff\xfe") {
      EXPECT_FALSE(rel.empty());
    } else if (c.refused) {
      EXPECT_EQ(rel.rfind("QNP_unnamed", 0), 0u) << c.name;  // "_1", "_2": earlier cases saved it too
    } else {
      EXPECT_EQ(rel, c.relative) << c.name;
    }
    EXPECT_EQ(full, root_ + "/" + rel) << c.name;
    EXPECT_EQ(read(full), "data") << c.name;  // never lost
    EXPECT_EQ(log.count_containing("photo name refused") > 0, c.refused) << c.name;
  }
  // Nothing was written outside the download folder.
  EXPECT_FALSE(access((home_->tmp() + "/x.JPG").c_str(), F_OK) == 0);
  EXPECT_FALSE(access((home_->tmp() + "/b.JPG").c_str(), F_OK) == 0);
}

// Links inside the download folder are followed before anything is written:
// one that leads outside refuses the name (the photo lands under the safe name
// in the folder itself), one that stays inside is fine.
TEST_F(PhotoFile, LinksLeadingOutsideTheFolderAreRefused) {
  const std::string outside = home_->tmp() + "/outside";
  mkdir(outside.c_str(), 0700);
  mkdir((root_ + "/real").c_str(), 0700);
  mkdir((root_ + "/deep").c_str(), 0700);
  touch(outside + "/victim.JPG", "victim");
  ASSERT_EQ(symlink(outside.c_str(), (root_ + "/out").c_str()), 0);
  ASSERT_EQ(symlink("../../outside", (root_ + "/deep/up").c_str()), 0);  // relative link
  ASSERT_EQ(symlink((root_ + "/real").c_str(), (root_ + "/in").c_str()), 0);
  ASSERT_EQ(symlink((outside + "/victim.JPG").c_str(), (root_ + "/leaf.JPG").c_str()), 0);
  struct Case {
    std::string name;
    bool unique;
    std::string relative;  // "" when refused (saved under the safe name)
  } cases[] = {
      {"out/x", true, ""},
      {"deep/up/sub/y", true, ""},  // and no folder "sub" is made outside
      {"in/z", true, "in/z.JPG"},
      {"leaf", false, ""},          // overwriting would write through the link
      {"leaf", true, "leaf_1.JPG"}, // an existing name is skipped anyway
      {"deep/w", true, "deep/w.JPG"},
  };
  for (const Case& c : cases) {
    ob_test::LogCapture log;
    std::string full;
    const std::string rel = save(c.name, c.unique, ".JPG", &full);
    if (c.relative.empty()) {
      EXPECT_EQ(rel.rfind("QNP_unnamed", 0), 0u) << c.name;
      EXPECT_EQ(log.count_containing("refused photo path outside its folder"), 1u) << c.name;
      EXPECT_EQ(log.count_containing("photo name refused"), 1u) << c.name;
    } else {
      EXPECT_EQ(rel, c.relative) << c.name;
    }
    EXPECT_EQ(full, root_ + "/" + rel) << c.name;
    EXPECT_EQ(read(full), "data") << c.name;  // never lost
  }
  EXPECT_EQ(read(outside + "/victim.JPG"), "victim");
  EXPECT_EQ(read(root_ + "/real/z.JPG"), "data");
  EXPECT_FALSE(access((outside + "/x.JPG").c_str(), F_OK) == 0);
  EXPECT_FALSE(access((outside + "/sub").c_str(), F_OK) == 0);

  // Renaming through a link out of the folder is refused; the photo stays.
  std::string full;
  save("keep", true, ".JPG", &full);
  String folder, name, ext, current, rel, target;
  string_set_std(folder, root_);
  string_set_cstr(name, "out/moved");
  string_set_cstr(ext, ".JPG");
  string_set_std(current, full);
  EXPECT_FALSE(photo_rename(folder, name, ext, true, current, rel, target));
  EXPECT_EQ(read(full), "data");
  EXPECT_FALSE(access((outside + "/moved.JPG").c_str(), F_OK) == 0);
}

TEST_F(PhotoFile, DownloadFolderThatIsALinkStillWorks) {
  const std::string real = home_->tmp() + "/real_downloads";
  mkdir(real.c_str(), 0700);
  rmdir(root_.c_str());
  ASSERT_EQ(symlink(real.c_str(), root_.c_str()), 0);
  EXPECT_EQ(save("sub/IMG_1"), "sub/IMG_1.JPG");
  EXPECT_EQ(read(real + "/sub/IMG_1.JPG"), "data");
}

TEST_F(PhotoFile, OverlongNamesAreRefusedNotLost) {
  std::string fits, too_long;
  for (int i = 0; i < 5; ++i) fits += (i ? "/" : "") + std::string(150, char('a' + i));
  for (int i = 0; i < 10; ++i) too_long += (i ? "/" : "") + std::string(150, char('a' + i));
  EXPECT_EQ(save(fits), fits + ".JPG");
  ob_test::LogCapture log;
  std::string full;
  EXPECT_EQ(save(too_long, true, ".JPG", &full), "QNP_unnamed.JPG");
  EXPECT_EQ(read(full), "data");
  EXPECT_EQ(log.count_containing("refused photo name of 1513 bytes"), 1u);
}

// The longest names a camera or a naming rule can give: a full-length
// component with the longest extension accepted, also once a unique suffix is
// added, still fits in one file name together with the temporary suffix of
// the atomic save; the photo is saved in the download folder and never lost.
TEST_F(PhotoFile, LongestNamesFitWithTheTemporarySuffix) {
  struct Case {
    std::string name;
    std::string ext;
  } cases[] = {
      {std::string(200, 'n'), ".abcdefghijklmn"},                // 200 + 15
      {std::string(200, 'n'), "." + std::string(31, 'e')},      // the longest extension
      {"sub/" + std::string(200, 'm'), "." + std::string(31, 'e')},
      {std::string(198, 'u') + "\xc3\xa9", "." + std::string(31, 'e')},  // cut before a character
      {std::string(200, 'k'), ""},                               // no extension given
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name.substr(0, 8) + "... " + c.ext);
    for (int copy = 0; copy < 3; ++copy) {  // the second and third get "_1", "_2"
      ob_test::LogCapture log;
      std::string full;
      const std::string rel = save(c.name, true, c.ext, &full);
      ASSERT_FALSE(rel.empty());
      EXPECT_EQ(full, root_ + "/" + rel);
      EXPECT_EQ(read(full), "data");
      const std::string file = rel.substr(rel.find_last_of('/') + 1);
      EXPECT_LE(file.size() + std::string(".01234567-89ab-cdef-0123-456789abcdef.tmp").size(), 255u) << file;
      EXPECT_EQ(file.substr(file.size() - c.ext.size()), c.ext) << "the extension is kept";
      EXPECT_EQ(file.find("QNP_unnamed"), std::string::npos);
      EXPECT_EQ(log.count_containing("fallback"), 0u);
    }
  }
}

// When the name cannot be saved in either folder (a file stands where its
// sub-folder should be), the photo is saved once more under the safe name.
TEST_F(PhotoFile, UnsavableNameIsSavedUnderTheSafeName) {
  mkdir(fallback_.c_str(), 0700);
  touch(root_ + "/x");
  touch(fallback_ + "/x");
  ob_test::LogCapture log;
  std::string full;
  const std::string rel = save("x/IMG_1", true, ".JPG", &full);
  EXPECT_EQ(rel, "QNP_unnamed.JPG");
  EXPECT_EQ(full, root_ + "/QNP_unnamed.JPG");
  EXPECT_EQ(read(full), "data");
  EXPECT_EQ(read(root_ + "/x"), "old");
  EXPECT_EQ(log.count_containing("saving photo under the safe name"), 1u);
  EXPECT_EQ(log.count_containing("failed to save photo"), 0u);
}

TEST_F(PhotoFile, InvalidUtf8AndLongComponentsAreCleaned) {
  // Sanitising directly: string_t would already replace invalid bytes.
  String name, out;
  string_set_reference(name, "ok/\xc0\xaf/x\xed\xa0\x80y", 11);
  ASSERT_TRUE(photo_name_sanitize(name, out));
  EXPECT_EQ(str(out), "ok/__/x___y");  // overlong "/" and a surrogate are bytes, not separators
  std::string longname(300, 'z');
  longname += "\xc3\xa9";
  string_set_std(name, "d/" + std::string(199, 'e') + "\xc3\xa9");
  ASSERT_TRUE(photo_name_sanitize(name, out));
  EXPECT_EQ(str(out), "d/" + std::string(199, 'e'));  // cut before a character, not inside it
  const std::string rel = save(longname);
  EXPECT_EQ(rel, std::string(PHOTOFILE_MaxComponent, 'z') + ".JPG");
}

TEST_F(PhotoFile, PathIsUnder) {
  struct Case {
    const char* folder;
    const char* path;
    bool under;
  } cases[] = {
      {"/d", "/d/a.jpg", true},   {"/d/", "/d/a/b.jpg", true}, {"/d", "/d", false},
      {"/d", "/d/", false},       {"/d", "/dx/a.jpg", false},  {"/d", "/d/../a.jpg", false},
      {"/d", "/d/a//b.jpg", false}, {"/d", "/d/./a.jpg", false}, {"", "/a.jpg", false},
  };
  for (const Case& c : cases) {
    String f, p;
    string_set_cstr(f, c.folder);
    string_set_cstr(p, c.path);
    EXPECT_EQ(photo_path_is_under(f, p), c.under) << c.folder << " " << c.path;
  }
}

TEST_F(PhotoFile, FallbackFolderWhenDownloadFolderIsNotUsable) {
  // A file where the download folder should be: nothing can be written below
  // it, even for root.
  rmdir(root_.c_str());
  touch(root_);
  ob_test::LogCapture log;
  std::string full;
  EXPECT_EQ(save("sub/IMG_9", true, ".JPG", &full), "sub/IMG_9.JPG");
  EXPECT_EQ(full, fallback_ + "/sub/IMG_9.JPG");
  EXPECT_EQ(read(full), "data");
  EXPECT_EQ(log.count_containing("saving photo to fallback location"), 1u);
  // Both unusable: failed, logged, outputs empty.
  fallback_ = root_ + "/x";
  EXPECT_EQ(save("IMG_9", true, ".JPG", &full), "");
  EXPECT_EQ(full, "");
  EXPECT_EQ(log.count_containing("failed to save photo"), 1u);
}

TEST_F(PhotoFile, RenameMovesAndRefuses) {
  std::string full;
  save("IMG_1", true, ".JPG", &full);
  touch(root_ + "/new.JPG");
  String folder, name, ext, current, rel, target;
  string_set_std(folder, root_);
  string_set_cstr(name, "../new");
  string_set_cstr(ext, ".JPG");
  string_set_std(current, full);
  ASSERT_TRUE(photo_rename(folder, name, ext, true, current, rel, target));
  EXPECT_EQ(str(rel), "new_1.JPG");
  EXPECT_EQ(read(root_ + "/new_1.JPG"), "data");
  EXPECT_EQ(read(root_ + "/new.JPG"), "old");
  ob_test::LogCapture log;
  string_set_cstr(name, "..");
  string_set_std(current, root_ + "/new_1.JPG");
  EXPECT_FALSE(photo_rename(folder, name, ext, true, current, rel, target));
  EXPECT_TRUE(string_is_empty(rel) && string_is_empty(target));
  EXPECT_EQ(read(root_ + "/new_1.JPG"), "data");
  EXPECT_EQ(log.count_containing("failed to rename photo"), 1u);
}

// Another save (another camera's, another program's on the same folder) takes
// the name this one found free, in the seam between the choice and the final
// rename: here the moment the save opens its temporary file, or the move
// starts. The name is never taken from the file that got it first: the photo
// goes under the next free name, and each file keeps its own bytes.
struct Seam {
  std::string marker, taker;
  bool done = false;
  static void observe(const char* text, size_t length, void* user) {
    auto* self = static_cast<Seam*>(user);
    if (self->done || std::string(text, length).find(self->marker) == std::string::npos) return;
    self->done = true;
    std::FILE* f = std::fopen(self->taker.c_str(), "wb");
    if (f == nullptr) return;
    std::fputs("the other photo", f);
    std::fclose(f);
  }
};

TEST_F(PhotoFile, ANameTakenBetweenTheChoiceAndTheRenameIsNotReplaced) {
  log_set_enabled(LOGLEVEL_Trace, LOGCATEGORY_File, true);
  Seam save_seam{"filesys open (mode wb): " + root_ + "/same.JPG.", root_ + "/same.JPG"};
  log_set_observer(&Seam::observe, &save_seam);
  std::string full;
  const std::string rel = save("same", true, ".JPG", &full);
  log_set_observer(nullptr, nullptr);
  EXPECT_TRUE(save_seam.done);
  EXPECT_EQ(rel, "same_1.JPG");
  EXPECT_EQ(read(root_ + "/same.JPG"), "the other photo");
  EXPECT_EQ(read(root_ + "/same_1.JPG"), "data");

  Seam rename_seam{"filesys rename: " + full + " -> " + root_ + "/hero.JPG", root_ + "/hero.JPG"};
  log_set_observer(&Seam::observe, &rename_seam);
  String folder, name, ext, current, moved_rel, moved_full;
  string_set_std(folder, root_);
  string_set_cstr(name, "hero");
  string_set_cstr(ext, ".JPG");
  string_set_std(current, full);
  const bool renamed = photo_rename(folder, name, ext, true, current, moved_rel, moved_full);
  log_set_observer(nullptr, nullptr);
  log_set_enabled(LOGLEVEL_Trace, LOGCATEGORY_File, false);
  EXPECT_TRUE(rename_seam.done);
  ASSERT_TRUE(renamed);
  EXPECT_EQ(str(moved_rel), "hero_1.JPG");
  EXPECT_EQ(read(root_ + "/hero.JPG"), "the other photo");
  EXPECT_EQ(read(root_ + "/hero_1.JPG"), "data");
  EXPECT_EQ(read(full), "<missing>");
}

// Eight cameras whose photos all compute the same name, saved at once (their
// transfer threads released together): every photo gets a file of its own
// with its own bytes.
TEST_F(PhotoFile, PhotosSavedAtOnceUnderOneNameEachKeepTheirOwnFile) {
  constexpr int kSavers = 8;
  std::barrier start(kSavers);
  std::vector<std::string> fulls(kSavers), bytes(kSavers);
  std::vector<std::thread> savers;
  for (int i = 0; i < kSavers; ++i) {
    bytes[i] = "photo " + std::to_string(i) + std::string(64 * 1024, char('a' + i));
    savers.emplace_back([&, i] {
      context_attach();
      {
        String download, fallback, n, e, rel, full;
        string_set_std(download, root_);
        string_set_std(fallback, fallback_);
        string_set_cstr(n, "same");
        string_set_cstr(e, ".JPG");
        buffer_t b;
        buffer_init(b);
        buffer_append(b, bytes[i].data(), bytes[i].size());
        start.arrive_and_wait();
        if (photo_save(download, fallback, n, e, true, rel, full, b)) fulls[i] = str(full);
        buffer_free(b);
      }
      context_detach();
    });
  }
  for (std::thread& t : savers) t.join();
  std::set<std::string> distinct;
  for (int i = 0; i < kSavers; ++i) {
    ASSERT_FALSE(fulls[i].empty()) << i;
    distinct.insert(fulls[i]);
    EXPECT_EQ(read(fulls[i]), bytes[i]) << fulls[i];
  }
  EXPECT_EQ(distinct.size(), size_t(kSavers));
}

// A JPEG that was cut or padded on the way is kept, with a warning: bytes
// after its end marker, or no end marker at all (measured length 0).
TEST_F(PhotoFile, DamagedJpegIsSavedWithAWarning) {
  String download, fallback, n, e, rel, full;
  string_set_std(download, root_);
  string_set_cstr(n, "J");
  string_set_cstr(e, ".JPG");
  const std::string whole("\xFF\xD8\xFF\xE0\x00\x04\x00\x00\xFF\xD9", 10);
  struct Case {
    std::string bytes;
    const char* warning;  // null: none
  } cases[] = {
      {whole, nullptr},
      {whole + "xxx", "photo may be corrupted, detected size mismatch: 13 (expected 10)"},
      {whole.substr(0, 8), "photo may be corrupted, detected size mismatch: 8 (expected 0)"},
      {"not a jpeg", nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.bytes.size());
    buffer_t b;
    buffer_init(b);
    buffer_append(b, c.bytes.data(), c.bytes.size());
    ob_test::LogCapture log;
    EXPECT_TRUE(photo_save(download, fallback, n, e, true, rel, full, b));
    EXPECT_EQ(read(str(full)), c.bytes);
    if (c.warning != nullptr) {
      EXPECT_EQ(log.count_containing(c.warning), 1u);
    }
    EXPECT_EQ(log.count_containing("photo may be corrupted"), c.warning != nullptr ? 1u : 0u);
    buffer_free(b);
  }
}

TEST_F(PhotoFile, BatteryText) {
  String t;
  camera_battery_text(t, 0, 50);
  EXPECT_EQ(str(t), "A/C");
  camera_battery_text(t, 1, 85);
  EXPECT_EQ(str(t), "85 %");
  camera_battery_text(t, 1, 100);
  EXPECT_EQ(str(t), "100 %");
  camera_battery_text(t, 2, 0);
  EXPECT_EQ(str(t), "Unknown");
  camera_battery_text(t, 7, 0);
  EXPECT_EQ(str(t), "Unknown");  // unchanged
}

}  // namespace
