// The options record: defaults and what a reset keeps, the folder history,
// the metadata mappings, and the snapshot handed to the grid and taken back.
#include "ob/core/core_config.h"
#include "ob/grid/grid.h"
#include "ob_test/log_capture.h"
#include "options_testing.h"

using ob::Options;
using ob_test::str;

namespace {

class OptionsTest : public ob_test::OptionsFixture {
 protected:
  // Copies the entries into plain strings, newest first, so a list taken before a push can still
  // be compared with the one after it.
  static std::vector<std::string> history(const Options& o) {
    std::vector<std::string> out;
    for (uint64_t i = 0; i < stringarray_size(o.photoPathHistory); ++i) {
      out.push_back(str(stringarray_get(o.photoPathHistory, i)));
    }
    return out;
  }
  static std::string folder(int i) { return "/photos/" + std::to_string(i); }
  void push(Options& o, const std::string& s) { o.pushPhotoPathHistory(text(s)); }
};

TEST_F(OptionsTest, TheFilesLieInTheApplicationFolderNamedByTheProductId) {
  // No file is loaded here; constructing the options is enough to set the three paths. The product
  // id starts the file names, while the folder carries the display name.
  Options options;
  EXPECT_EQ(str(path_filename(options.optionsFile)), "quillon6_options.json");
  EXPECT_EQ(str(path_filename(options.scriptParametersFile)), "quillon6_scriptparameters.json");
  EXPECT_EQ(str(path_filename(options.databaseFile)), "quillon6_db.sqlite");
  EXPECT_EQ(str(folder_string(path_folder(options.optionsFile))), home_->data() + "/Quillon 6");
}

// Defaults that depend on the machine, and the three texts a reset leaves.
TEST_F(OptionsTest, DefaultsDeriveTheFoldersAndAResetKeepsTheUsersOwnTexts) {
  Options options;
  options.customEditor = "/usr/bin/gimp";
  options.language = "de";
  options.skippedUpdateVersion = "v6.9";
  // The session name and the port are the counterexamples: they are changed along with the three
  // kept texts, and the reset must bring them back to their defaults.
  options.sessionName = "kept?";
  options.networkPort = 1;
  const int64_t stamp = options.changeStamp.counter.load();
  options.setDefaults();
  EXPECT_EQ(options.changeStamp.counter.load(), stamp + 1);

  EXPECT_EQ(str(options.customEditor), "/usr/bin/gimp");
  EXPECT_EQ(str(options.language), "de");
  EXPECT_EQ(str(options.skippedUpdateVersion), "v6.9");
  EXPECT_EQ(str(options.sessionName), "");
  EXPECT_EQ(options.networkPort, 54442);

  const std::string photos = str(folder_string(options.photoPath));
  EXPECT_EQ(photos.substr(photos.size() - 10), "/Quillon 6");
  EXPECT_EQ(str(folder_string(options.fallbackPath)), photos + "/Backup");
  EXPECT_EQ(str(path_string(options.scriptFile)), photos + "/script.py");
  EXPECT_FALSE(options.applicationName.empty());
  // The index goes straight into the shortcuts array, so the name must be one the lookup knows; an
  // unknown name gives -1, as checked below.
  EXPECT_EQ(str(options.shortcuts[ob::options_shortcut_index("cameraShoot"_str)]), "F5");
  EXPECT_EQ(str(options.shortcuts[ob::options_shortcut_index("showOptions"_str)]), "Ctrl+O");
  EXPECT_EQ(str(options.shortcuts[ob::options_shortcut_index("photoView"_str)]), "");
  EXPECT_EQ(ob::options_shortcut_index("nonsense"_str), -1);
  // Index 73 is the last with a name. One past it gives an empty text instead of failing, so a
  // caller can notice the end of the list.
  EXPECT_EQ(str(ob::options_shortcut_name(73)), "showWindowLog");
  EXPECT_EQ(str(ob::options_shortcut_name(74)), "");
}

TEST_F(OptionsTest, TheFolderHistoryKeepsTwentyWithoutDuplicatesOfItsHead) {
  Options options;
  // Pushing from 20 down to 1 leaves folder 1 at the head, so index i holds folder i + 1 and index
  // 5 holds folder 6.
  for (int i = 20; i >= 1; --i) push(options, folder(i));
  ASSERT_EQ(history(options).size(), 20u);
  ASSERT_EQ(history(options)[5], folder(6));

  push(options, folder(6));  // moves to the head, nothing is lost
  std::vector<std::string> h = history(options);
  ASSERT_EQ(h.size(), 20u);
  EXPECT_EQ(h[0], folder(6));
  // Folder 6 left index 5 for the head, so folders 1 to 5 each moved down one place and folder 5
  // is now at index 5. Folder 7 and those behind it stayed where they were.
  EXPECT_EQ(h[5], folder(5));
  EXPECT_EQ(h[6], folder(7));

  // With 21 entries the last one goes. That is folder 20, the first one pushed, which leaves
  // folder 19 at the end.
  push(options, folder(21));  // a new one drops the oldest
  h = history(options);
  EXPECT_EQ(h.size(), 20u);
  EXPECT_EQ(h[0], folder(21));
  EXPECT_EQ(h.back(), folder(19));

  // An empty path is ignored: it neither becomes the head nor pushes anything out.
  push(options, "");
  EXPECT_EQ(history(options), h);
}

// A long history read from the file is trimmed only by the next push.
TEST_F(OptionsTest, ALongLoadedHistoryIsTrimmedByTheNextPush) {
  Options options;
  make(options);
  std::string json = R"({"photoPathHistory": [)";
  for (int i = 0; i < 30; ++i) json += (i ? ", \"" : "\"") + folder(i) + "\"";
  json += "]}";
  ASSERT_TRUE(options.loadText(text(json)));
  EXPECT_EQ(history(options).size(), 30u);
  // Folder 29 moves from the end of the loaded list to the head. Folders 0 to 18 follow it to make
  // twenty, and folders 19 to 28 are dropped.
  push(options, folder(29));
  const std::vector<std::string> h = history(options);
  EXPECT_EQ(h.size(), 20u);
  EXPECT_EQ(h[0], folder(29));
  EXPECT_EQ(h[1], folder(0));

  // A missing key leaves the history as it was, while an empty array, loaded next, clears it.
  ASSERT_TRUE(options.loadText(text(R"({})")));
  EXPECT_EQ(history(options).size(), 20u);
  ASSERT_TRUE(options.loadText(text(R"({"photoPathHistory": []})")));
  EXPECT_TRUE(history(options).empty());
}

TEST_F(OptionsTest, MetadataMappingsAreAddressedByFieldIndex) {
  Options options;
  // Addresses are compared, so the caller gets the option's own field and not a copy. Index 4 is
  // past the last mapping and must give null and exactly one assertion, which the capture counts
  // from just before that call.
  EXPECT_EQ(options.metadataMapping(0), &options.photoMetadataUserCommentMapping);
  EXPECT_EQ(options.metadataMapping(3), &options.photoMetadataArtistMapping);
  ob_test::LogCapture capture;
  EXPECT_EQ(options.metadataMapping(4), nullptr);
  EXPECT_EQ(capture.asserts().size(), 1u);
}

// apply hands the camera-relevant options to the grid and the transport key
// to the configuration registry.
TEST_F(OptionsTest, ApplyPublishesToTheGridAndTheConfigurationKey) {
  Options options;
  make(options);
  grid_t grid;
  options.apply(grid);
  EXPECT_EQ(str(grid.options.metadata_mappings), "UserComment=Barcode");
  EXPECT_EQ(str(grid.options.download_path), str(folder_string(options.photoPath)));
  EXPECT_EQ(str(grid.options.filename_expression), "QNP_[S]");
  EXPECT_EQ(grid.options.transfer_size, 52428800u);
  EXPECT_TRUE(grid.options.auto_connect);

  // A mapping of "None" is left out of the list for the grid, and so is an empty one, as the last
  // step shows. With both fields off, the list is an empty text.
  options.photoMetadataUserCommentMapping = "None";
  options.photoMetadataArtistMapping = "Session";
  options.transportBackend = "USB";
  options.networkMode = 2;
  const int64_t stamp = options.changeStamp.counter.load();
  options.apply(grid);
  EXPECT_EQ(options.changeStamp.counter.load(), stamp + 1);
  EXPECT_EQ(str(grid.options.metadata_mappings), "Artist=Session");
  EXPECT_EQ(grid.options.network_mode, 2);
  Config reader;
  // The reader brings its own default of "ICC", so reading "USB" proves that apply stored the
  // value in the registry.
  reader.init("obcamera.transport_backend"_str, "ICC"_str);
  EXPECT_EQ(str(reader.get()), "USB");

  options.photoMetadataArtistMapping = "";
  options.apply(grid);
  EXPECT_EQ(str(grid.options.metadata_mappings), "");
}

// Options a master distributes are taken over, but not its barcode-format
// restriction; mappings come back from the field list by name.
TEST_F(OptionsTest, AssignFromGridTakesOverTheDistributedOptions) {
  Options options;
  make(options);
  // The local restriction and format differ from the distributed ones on purpose; with equal
  // values the test could not tell whether they had been overwritten.
  options.restrictBarcodeFormat = true;
  options.barcodeFormat = "EAN13";
  options.photoMetadataCopyrightMapping = "stale";
  gridoptions_t distributed;
  distributed.download_path = "/shared/photos/";
  distributed.session_name = "remote";
  // The lower-case "artist" must still find the Artist field, so names in the list are matched
  // without regard to case.
  distributed.metadata_mappings = "artist=Crew;UserComment=Barcode";
  distributed.restrict_barcode_format = false;
  distributed.barcode_formats = "QRCode";
  distributed.network_mode = 2;
  distributed.max_transfers = 9;
  distributed.session_num = 5;
  const int64_t stamp = options.changeStamp.counter.load();
  options.assignFromGrid(distributed);
  EXPECT_EQ(options.changeStamp.counter.load(), stamp + 1);
  // The distributed path ends in a slash, and the folder text comes back without it.
  EXPECT_EQ(str(folder_string(options.photoPath)), "/shared/photos");
  EXPECT_EQ(str(options.sessionName), "remote");
  EXPECT_EQ(str(options.photoMetadataArtistMapping), "Crew");
  EXPECT_EQ(str(options.photoMetadataUserCommentMapping), "Barcode");
  EXPECT_EQ(str(options.photoMetadataCopyrightMapping), "");
  EXPECT_TRUE(options.restrictBarcodeFormat);
  EXPECT_EQ(str(options.barcodeFormat), "EAN13");
  EXPECT_EQ(options.networkMode, 2);
  EXPECT_EQ(options.networkMaxTransfers, 9);
  EXPECT_EQ(options.sessionNum, 5u);
}

}  // namespace
