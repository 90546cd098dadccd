// The options file: what each kind of key reads from values of the wrong type
// or out of range, the legacy keys, the post-processing after a load, the exact
// text written (golden file), and saves that fail.
#include <sys/resource.h>

#include <cfloat>
#include <cstdio>
#include <csignal>
#include <filesystem>
#include <functional>

#include "ob/core/core_json.h"
#include "ob/core/core_log.h"
#include "ob/grid/grid.h"
#include "ob_test/log_capture.h"
#include "options_testing.h"

namespace fs = std::filesystem;
using ob::Options;
using ob_test::str;

namespace {

// Most tests here follow one path: a record is set up, text or a file is loaded into it, and then
// the record, the captured log or the text written back is checked.
class OptionsFileTest : public ob_test::OptionsFixture {
 protected:
  // Loads the JSON text over the defaults.
  bool loadJson(Options& options, const std::string& json) {
    // Goes before loadText because a key missing from the text leaves the record's value alone;
    // checks on absent keys rely on the state set here.
    make(options);
    // True means the text could be taken as a whole. Values of the wrong type or out of range do
    // not turn it false, so the tests look for those in the record and the log.
    return options.loadText(text(json));
  }
  // The written text, parsed, for looking values up.
  std::string written(Options& options) {
    // An EXPECT and not an ASSERT, since GoogleTest's fatal assertions need a function that
    // returns void. The copy is made by length, so it does not end early at a zero byte.
    String out;
    EXPECT_TRUE(options.toText(out));
    return std::string(out.c_str(), out.size());
  }
};

// One text and the check to run on the record it leaves.
struct ReadCase {
  const char* json;
  std::function<void(const Options&)> check;
};

// Every kind of value, given what the user or an older program may have put
// there: a wrong type keeps the default; a fraction is cut off; a number
// outside its option's range (beyond 32 or 64 bits too) gives the default,
// never its low bits.
TEST_F(OptionsFileTest, ValuesOfTheWrongTypeOrRangeReadAsTheRulesSay) {
  // Numbers just past a power of two show whether a value is cut to 32 bits: 4294967297 is 2^32 +
  // 1, whose low bits are 1, a port in range, yet 54442 is expected. A fraction is cut off before
  // the range is checked: 12.9 gives 12, while -12.9 gives -12, which lies below 0 and so becomes
  // the default 0.
  const ReadCase cases[] = {
      {R"({"autoConnect": "false"})", [](const Options& o) { EXPECT_TRUE(o.autoConnect); }},
      {R"({"autoConnect": 0})", [](const Options& o) { EXPECT_TRUE(o.autoConnect); }},
      {R"({"playPhotoSound": true})", [](const Options& o) { EXPECT_TRUE(o.playPhotoSound); }},
      {R"({"networkPort": "54000"})", [](const Options& o) { EXPECT_EQ(o.networkPort, 54442); }},
      {R"({"networkPort": null})", [](const Options& o) { EXPECT_EQ(o.networkPort, 54442); }},
      {R"({"sessionName": 5})", [](const Options& o) { EXPECT_EQ(str(o.sessionName), ""); }},
      {R"({"uniqueTag": ["x"]})", [](const Options& o) { EXPECT_EQ(str(o.uniqueTag), "CustomTag"); }},
      {R"({"sequenceNum": 12.9})", [](const Options& o) { EXPECT_EQ(o.sequenceNum, 12u); }},
      {R"({"sequenceNum": -1})", [](const Options& o) { EXPECT_EQ(o.sequenceNum, 1u); }},
      {R"({"sequenceNum": -99})", [](const Options& o) { EXPECT_EQ(o.sequenceNum, 1u); }},
      {R"({"triggerInterval": -12.9})", [](const Options& o) { EXPECT_EQ(o.triggerInterval, 0); }},
      {R"({"triggerInterval": 12.9})", [](const Options& o) { EXPECT_EQ(o.triggerInterval, 12); }},
      {R"({"triggerInterval": 30000})", [](const Options& o) { EXPECT_EQ(o.triggerInterval, 30000); }},
      {R"({"networkPort": 4294967296})", [](const Options& o) { EXPECT_EQ(o.networkPort, 54442); }},
      {R"({"networkPort": 4294967297})", [](const Options& o) { EXPECT_EQ(o.networkPort, 54442); }},
      {R"({"triggerInterval": 4294967297})", [](const Options& o) { EXPECT_EQ(o.triggerInterval, 0); }},
      {R"({"nodeTimeout": 4294967295})", [](const Options& o) { EXPECT_EQ(o.nodeTimeout, 20u); }},
      {R"({"lineHistory": 99999999999})", [](const Options& o) { EXPECT_EQ(o.lineHistory, 4000); }},
      // Beyond 64 bits: saturated to the 64-bit range, so out of range.
      {R"({"networkPort": 1e300})", [](const Options& o) { EXPECT_EQ(o.networkPort, 54442); }},
      {R"({"networkPort": -1e300})", [](const Options& o) { EXPECT_EQ(o.networkPort, 54442); }},
      {R"({"sessionNum": 1e19})", [](const Options& o) { EXPECT_EQ(o.sessionNum, 1u); }},
      {R"({"sessionNum": 18446744073709551615})", [](const Options& o) { EXPECT_EQ(o.sessionNum, 1u); }},
      {R"({"sessionNum": 99999999999999999999})", [](const Options& o) { EXPECT_EQ(o.sessionNum, 1u); }},
      {R"({"networkPort": -99999999999999999999})", [](const Options& o) { EXPECT_EQ(o.networkPort, 54442); }},
      {R"({"loupe": [{"centerX": 1e308}]})", [](const Options& o) { EXPECT_EQ(o.loupe[0].centerX, 0.5f); }},
      {R"({"preview": {"gridRows": -2147483648}})", [](const Options& o) { EXPECT_EQ(o.preview.gridRows, 8); }},
      {R"({"networkMode": "master"})", [](const Options& o) { EXPECT_EQ(o.networkMode, 1); }},
      {R"({"networkMode": "Tyrant"})", [](const Options& o) { EXPECT_EQ(o.networkMode, 3); }},
      {R"({"networkMode": 1})", [](const Options& o) { EXPECT_EQ(o.networkMode, 0); }},
      {R"({"networkTransferMode": "jpeg"})", [](const Options& o) { EXPECT_EQ(o.networkTransferMode, 2); }},
      {R"({"filmstrip": {"layoutMode": "grid"}})", [](const Options& o) { EXPECT_EQ(o.filmstrip.layoutMode, 3); }},
      {R"({"filmstrip": {"layoutMode": "Spiral"}})", [](const Options& o) { EXPECT_EQ(o.filmstrip.layoutMode, 4); }},
      // Names held as text are stored as read, unchecked.
      {R"({"defaultStorage": "Tape"})", [](const Options& o) { EXPECT_EQ(str(o.defaultStorage), "Tape"); }},
      {R"({"backgroundColour": {"red": 0.5}})",
       [](const Options& o) {
         // Components are read one by one: red comes from the file, while the absent green and
         // alpha keep the defaults of this colour.
         EXPECT_EQ(o.backgroundColour.red, 0.5f);
         EXPECT_EQ(o.backgroundColour.green, 0.1f);
         EXPECT_EQ(o.backgroundColour.alpha, 1.0f);
       }},
      {R"({"backgroundColour": {"red": "x", "blue": 2}})",
       [](const Options& o) {
         // Both ways to fail lead to the component's default: "x" is no number, and 2 lies above
         // 1. The 2 becomes 0.1 and is not pulled down to 1.
         EXPECT_EQ(o.backgroundColour.red, 0.1f);
         EXPECT_EQ(o.backgroundColour.blue, 0.1f);
       }},
      {R"({"gridColour": "white"})", [](const Options& o) { EXPECT_EQ(o.gridColour.red, 1.0f); }},
      // A float beyond the float range is beyond the component's too.
      {R"({"gridColour": {"green": 1e39, "blue": -1e300, "red": 0.25}})",
       [](const Options& o) {
         // The largest float is about 3.4e38, so 1e39 does not fit. Blue is far below 0 and still
         // gives the default 1, not the nearer end 0. Red shows that two bad neighbours do not
         // spoil a good component.
         EXPECT_EQ(o.gridColour.green, 1.0f);
         EXPECT_EQ(o.gridColour.blue, 1.0f);
         EXPECT_EQ(o.gridColour.red, 0.25f);
       }},
      {R"({"photodbState": "AAEC"})",
       [](const Options& o) {
         // The size is asserted first because the next line reads the byte at index 2, which a
         // shorter buffer would not have.
         ASSERT_EQ(buffer_num_bytes(o.photodbState), 3u);
         EXPECT_EQ(buffer_data(o.photodbState)[2], 2);
       }},
      {R"({"photodbState": "***"})", [](const Options& o) { EXPECT_TRUE(buffer_is_empty(o.photodbState)); }},
      {R"({"scriptFile": "/data/run/job.py"})",
       [](const Options& o) {
         // The one text is split into folder and file name, so both halves are checked; the stem
         // is the name without ".py".
         EXPECT_EQ(str(path_stem(o.scriptFile)), "job");
         EXPECT_EQ(str(folder_string(path_folder(o.scriptFile))), "/data/run");
       }},
      {R"({"photoPath": "/data//photos/"})", [](const Options& o) { EXPECT_EQ(str(folder_string(o.photoPath)), "/data/photos"); }},
      {R"({"networkDistributeOptions": true})", [](const Options& o) { EXPECT_EQ(o.networkMode, 1); }},
      {R"({"networkDistributeOptions": true, "networkMode": "P2P"})", [](const Options& o) { EXPECT_EQ(o.networkMode, 0); }},
      {R"({"addBarcodeToMetadata": true})", [](const Options& o) { EXPECT_TRUE(o.addMetadataToPhotos); }},
      {R"({"addBarcodeToMetadata": true, "addMetadataToPhotos": false})",
       [](const Options& o) { EXPECT_FALSE(o.addMetadataToPhotos); }},
      // The first of two equal keys counts; key names are case-sensitive.
      {R"({"batchNum": 7, "batchNum": 9, "BatchNum": 11})", [](const Options& o) { EXPECT_EQ(o.batchNum, 7u); }},
      {R"({"preview": 3})", [](const Options& o) { EXPECT_EQ(o.preview.gridRows, 8); }},
      {R"({"preview": {"gridRows": 3, "backgroundColour": {"blue": 1}}})",
       [](const Options& o) {
         // A block inside a block is read by the same rules, and gridColumns, which the text
         // leaves out, stays at 8.
         EXPECT_EQ(o.preview.gridRows, 3);
         EXPECT_EQ(o.preview.backgroundColour.blue, 1.0f);
         EXPECT_EQ(o.preview.gridColumns, 8);
       }},
      {R"({"shortcuts": {"cameraShoot": 5, "photoHide": "Ctrl+H"}})",
       [](const Options& o) {
         // Three outcomes in one block: a number keeps the default key, a text replaces it, and an
         // absent name keeps its default. The index is looked up by name, so the check does not
         // depend on the order of the shortcuts.
         EXPECT_EQ(str(o.shortcuts[ob::options_shortcut_index("cameraShoot"_str)]), "F5");
         EXPECT_EQ(str(o.shortcuts[ob::options_shortcut_index("photoHide"_str)]), "Ctrl+H");
         EXPECT_EQ(str(o.shortcuts[ob::options_shortcut_index("showOptions"_str)]), "Ctrl+O");
       }},
      {R"({"liveview": [{"camera": 7, "gridRows": 3}]})",
       [](const Options& o) {
         // List entries fill the record by position. A bad camera does not stop gridRows of the
         // same entry from being read, and entry 1, absent from the text, keeps 8.
         EXPECT_EQ(str(o.liveview[0].camera), "");
         EXPECT_EQ(o.liveview[0].gridRows, 3);
         EXPECT_EQ(o.liveview[1].gridRows, 8);
       }},
      {R"({"loupe": [{"zoom": 50}]})",
       [](const Options& o) {
         // A list shorter than the record's leaves the later entries at their defaults.
         EXPECT_EQ(o.loupe[0].zoom, 50);
         EXPECT_EQ(o.loupe[1].zoom, 100);
       }},
      {R"({"loupe": [{"zoom": 21}, {"zoom": 22}, {"zoom": 23}]})",
       [](const Options& o) {
         // The third entry must not disturb the first two, which keep the values read for their
         // own positions. All three numbers lie within zoom's range of 20 to 400, so no clamping
         // hides a mix-up.
         EXPECT_EQ(o.loupe[0].zoom, 21);
         EXPECT_EQ(o.loupe[1].zoom, 22);
       }},
      {R"({"loupe": {"zoom": 1}})", [](const Options& o) { EXPECT_EQ(o.loupe[0].zoom, 100); }},
      {R"({"photoPathHistory": ["/a", 3, "/c"]})",
       [](const Options& o) {
         // The entry that is no text is dropped and leaves no gap: of three entries two remain,
         // and "/c" moves from index 2 to index 1. The size is asserted first because index 1 is
         // read next.
         ASSERT_EQ(stringarray_size(o.photoPathHistory), 2u);
         EXPECT_EQ(str(stringarray_get(o.photoPathHistory, 1)), "/c");
       }},
      {R"({"resetSequenceNum": true, "sequenceNum": 57, "resetBatchNum": true, "batchNum": 9})",
       [](const Options& o) {
         // 57 and 9 are both in range and would be kept by themselves, so the 1s come from the two
         // reset flags, which win over the numbers in the same file.
         EXPECT_EQ(o.sequenceNum, 1u);
         EXPECT_EQ(o.batchNum, 1u);
       }},
      {R"({"clearTextFields": true, "sessionName": "s", "uniqueTag": "u", "barcode": "b", "noticeID": "n"})",
       [](const Options& o) {
         // Clearing gives empty text and not the default, which for uniqueTag would be
         // "CustomTag". The noticeID is not among the cleared fields and keeps what was read.
         EXPECT_EQ(str(o.sessionName), "");
         EXPECT_EQ(str(o.uniqueTag), "");
         EXPECT_EQ(str(o.barcode), "");
         EXPECT_EQ(str(o.noticeID), "n");
       }},
      {R"({"filenameExpression": ""})", [](const Options& o) { EXPECT_EQ(str(o.filenameExpression), "QNP_[S]"); }},
      {R"({"filenameExpression": 3})", [](const Options& o) { EXPECT_EQ(str(o.filenameExpression), "QNP_[S]"); }},
      {R"([1, 2])", [](const Options& o) { EXPECT_EQ(o.networkPort, 54442); }},
  };
  // A fresh record for each row keeps one case from affecting the next.
  for (const ReadCase& c : cases) {
    // Puts the JSON text into the failure message; without it a failure inside a lambda would not
    // say which input was loaded.
    SCOPED_TRACE(c.json);
    Options options;
    // Holds for the last row too: an array at the top is valid JSON without any named options, so
    // the load succeeds and the defaults stay.
    ASSERT_TRUE(loadJson(options, c.json));
    c.check(options);
  }
}

// A value of the wrong JSON type, for a key of each kind: the record keeps
// the default (what "{}" leaves), and one Warning names the key where it
// stands, so an edit by hand that went wrong is seen.
TEST_F(OptionsFileTest, AValueOfTheWrongTypeKeepsTheDefaultWithOneWarning) {
  // The key is spelled as the Warning spells it: a dot before a name inside a block, and [i] for
  // the place in a list, as in "loupe[1].zoom".
  const struct {
    const char* json;
    const char* key;
  } cases[] = {
      // numbers
      {R"({"networkPort": "54000"})", "networkPort"},
      {R"({"sessionNum": "12"})", "sessionNum"},
      {R"({"triggerInterval": [5]})", "triggerInterval"},
      {R"({"nodeTimeout": true})", "nodeTimeout"},
      {R"({"filmstrip": {"filterBatchNum": "x"}})", "filmstrip.filterBatchNum"},
      {R"({"loupe": [{}, {"zoom": "400"}]})", "loupe[1].zoom"},
      {R"({"gridColour": {"red": null}})", "gridColour.red"},
      // true or false
      {R"({"autoConnect": "true"})", "autoConnect"},
      {R"({"enableAPI": 1})", "enableAPI"},
      {R"({"addBarcodeToMetadata": "yes"})", "addBarcodeToMetadata"},
      {R"({"preview": {"showGrid": {}}})", "preview.showGrid"},
      // text
      {R"({"sessionName": 5})", "sessionName"},
      {R"({"apiServerEndpoint": ["tcp://127.0.0.1:1"]})", "apiServerEndpoint"},
      {R"({"photoPath": 7})", "photoPath"},
      {R"({"photoPath": null})", "photoPath"},
      {R"({"scriptFile": false})", "scriptFile"},
      {R"({"networkMode": 1})", "networkMode"},
      {R"({"photodbState": 5})", "photodbState"},
      {R"({"shortcuts": {"cameraShoot": 5}})", "shortcuts.cameraShoot"},
      {R"({"liveview": [{"camera": 7}]})", "liveview[0].camera"},
      // panel objects and lists
      {R"({"preview": 3})", "preview"},
      {R"({"backgroundColour": "black"})", "backgroundColour"},
      {R"({"loglevels": []})", "loglevels"},
      {R"({"loupe": {"zoom": 1}})", "loupe"},
      {R"({"liveview": [5]})", "liveview[0]"},
      {R"({"photoPathHistory": "/a"})", "photoPathHistory"},
      {R"({"photoPathHistory": [3]})", "photoPathHistory[0]"},
  };
  // The reference is a record that has loaded "{}" and not one merely set up, because a load
  // changes the record itself: it fills in lastVersion. Without this step the texts would differ
  // by that value.
  Options plain;
  ASSERT_TRUE(loadJson(plain, "{}"));
  const std::string defaults = written(plain);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.json);
    // Created anew for each case and before the load, so the counts below cover this load alone.
    ob_test::LogCapture log;
    Options options;
    ASSERT_TRUE(loadJson(options, c.json));
    // Comparing the whole written text also catches a bad value that changes some other option.
    // With EXPECT_TRUE a failure does not print both long texts.
    EXPECT_TRUE(written(options) == defaults);
    // The first count ties the Warning to the right key, the second shows that no other option was
    // complained about. The space after "option" keeps messages about "options" out of the count.
    EXPECT_EQ(log.count_containing(std::string("option ") + c.key + ": "), 1u);
    EXPECT_EQ(log.count_containing("option "), 1u);
  }
}

// Values read out of range or by their legacy rules are written back in their
// own form, and a legacy key is never written.
// Photos are saved below the download folder: one that is empty, of another
// type or relative would be the folder the program was started from.
TEST_F(OptionsFileTest, ADownloadFolderThatIsNoAbsoluteFolderFallsBackToTheDefault) {
  // The expected folder is asked for at run time, not written out here. It is copied into a
  // std::string, so the folder can be freed before the loop.
  folder_t fallback;
  folder_init(fallback);
  ob::options_default_photo_folder(fallback);
  const std::string expected = str(folder_string(fallback));
  folder_free(fallback);
  // The default must itself be absolute, or the comparisons below would accept a relative folder
  // as correct.
  ASSERT_EQ(expected.front(), '/');
  // Nothing, a relative folder, and the current folder spelled out: all three must end at the same
  // default.
  const char* cases[] = {R"({"photoPath": ""})", R"({"photoPath": "photos/today"})", R"({"photoPath": "."})"};
  for (const char* json : cases) {
    Options options;
    ob_test::LogCapture capture;
    ASSERT_TRUE(loadJson(options, json)) << json;
    EXPECT_EQ(str(folder_string(options.photoPath)), expected) << json;
    // The message has to name the folder really used, so that the user can find the photos.
    EXPECT_EQ(capture.count_containing("is not an absolute folder, using: " + expected), 1u) << json;
  }
  // Taken over from the grid the same way.
  Options options;
  make(options);
  // Emptied first, so the folder expected below can come only from assignFromGrid and not from
  // what make left in the record.
  folder_clear(options.photoPath);
  gridoptions_t distributed;
  distributed.download_path = "";
  options.assignFromGrid(distributed);
  EXPECT_EQ(str(folder_string(options.photoPath)), expected);
}

// The fallback and backup folders may be none, but never relative: from the
// file, and from the grid (a SetOptions of the API or the window's field).
TEST_F(OptionsFileTest, ARelativeFallbackOrBackupFolderBecomesNone) {
  // The first two rows pair a relative folder with an absolute one, in both orders, to show that
  // the good folder survives beside the bad one. In the last row both are empty, which is allowed
  // and gives no Warning.
  struct Case {
    const char* json;
    const char* fallback;
    const char* backup;
    size_t warnings;
  } cases[] = {
      {R"({"fallbackPath": "spare", "backupPath": "/srv/backup"})", "", "/srv/backup", 1},
      {R"({"fallbackPath": "/srv/spare", "backupPath": "copies/today"})", "/srv/spare", "", 1},
      {R"({"fallbackPath": "", "backupPath": ""})", "", "", 0},
  };
  for (const Case& c : cases) {
    Options options;
    ob_test::LogCapture capture;
    ASSERT_TRUE(loadJson(options, c.json)) << c.json;
    EXPECT_EQ(str(folder_string(options.fallbackPath)), c.fallback) << c.json;
    EXPECT_EQ(str(folder_string(options.backupPath)), c.backup) << c.json;
    EXPECT_EQ(capture.count_containing("is not an absolute folder, using none"), c.warnings) << c.json;
  }
  Options options;
  make(options);
  gridoptions_t distributed;
  // An absolute download folder leaves the backup folder as the one at fault here.
  distributed.download_path = "/srv/photos";
  distributed.backup_path = "relative";
  options.assignFromGrid(distributed);
  EXPECT_EQ(str(folder_string(options.backupPath)), "");
}

// Each number option's range, at its edges: the ends are kept, one step
// outside gives the default (the loupe's zoom: the nearer end) with one
// Warning naming the key, and the value written back is the one kept.
TEST_F(OptionsFileTest, EveryNumberOptionKeepsItsRange) {
  // One number option with its place in the JSON and its limits. The getter widens to double,
  // which holds the integers and floats used here exactly, so one type serves the whole table and
  // values can be compared with ==.
  struct RangeCase {
    const char* key;  // "a", "a.b" or "a[i].b"
    std::function<double(const Options&)> get;
    // Both limits belong to the range. The fallback is the default that a value outside gives,
    // unless clamp is set.
    double min, max, fallback;
    bool real = false;   // steps of a quarter outside, not of one
    bool clamp = false;  // outside gives the nearer end
  };
  // The key serves twice: json_of builds the input text from it, and the Warning must contain it
  // word for word. A new number option needs a row here to have its edges checked.
  const RangeCase cases[] = {
      {"networkPort", [](const Options& o) { return o.networkPort; }, 0, 65535, 54442},
      {"networkMaxTransfers", [](const Options& o) { return o.networkMaxTransfers; }, 1, 999, 4},
      {"networkTransferSize", [](const Options& o) { return o.networkTransferSize; }, 65536, 999 * 1048576.0,
       50 * 1048576.0},
      // The longest delay a timed release takes.
      {"triggerInterval", [](const Options& o) { return o.triggerInterval; }, 0, 999999, 0},
      {"nodeTimeout", [](const Options& o) { return o.nodeTimeout; }, 5, 300, 20},
      {"sessionNum", [](const Options& o) { return o.sessionNum; }, 0, 99999999, 1},
      {"sequenceNum", [](const Options& o) { return o.sequenceNum; }, 1, 99999999, 1},
      {"batchNum", [](const Options& o) { return o.batchNum; }, 1, 99999999, 1},
      {"defaultLiveviewFPS", [](const Options& o) { return o.defaultLiveviewFPS; }, 0, 100, 20},
      {"defaultVideoFPS", [](const Options& o) { return o.defaultVideoFPS; }, 0, 100, 20},
      {"lineHistory", [](const Options& o) { return o.lineHistory; }, 1, 999999, 4000},
      {"gridRows", [](const Options& o) { return o.gridRows; }, 2, 1000, 10},
      {"gridColumns", [](const Options& o) { return o.gridColumns; }, 2, 1000, 10},
      {"quickLoupeSize", [](const Options& o) { return o.quickLoupeSize; }, 1, 100, 20},
      {"backgroundColour.red", [](const Options& o) { return o.backgroundColour.red; }, 0, 1, 0.1f, true},
      {"gridColour.alpha", [](const Options& o) { return o.gridColour.alpha; }, 0, 1, 1, true},
      {"preview.photoReviewTime", [](const Options& o) { return o.preview.photoReviewTime; }, 0, 99, 4},
      {"preview.liveviewTransparency", [](const Options& o) { return o.preview.liveviewTransparency; }, 0, 100, 100},
      {"preview.liveviewBrightness", [](const Options& o) { return o.preview.liveviewBrightness; }, 10, 400, 100},
      {"preview.gridRows", [](const Options& o) { return o.preview.gridRows; }, 2, 1000, 8},
      {"preview.gridColumns", [](const Options& o) { return o.preview.gridColumns; }, 2, 100, 8},
      {"preview.backgroundColour.green", [](const Options& o) { return o.preview.backgroundColour.green; }, 0, 1, 0,
       true},
      {"dashboard.photoReviewTime", [](const Options& o) { return o.dashboard.photoReviewTime; }, 0, 99, 4},
      {"dashboard.liveviewBrightness", [](const Options& o) { return o.dashboard.liveviewBrightness; }, 10, 400, 100},
      {"filmstrip.gridColumns", [](const Options& o) { return o.filmstrip.gridColumns; }, 1, 16, 8},
      {"filmstrip.filterBatchNum", [](const Options& o) { return o.filmstrip.filterBatchNum; }, -1, 999999, -1},
      {"photodb.filterSessionNum", [](const Options& o) { return o.photodb.filterSessionNum; }, -1, 999999, -1},
      {"loupe[1].centerX", [](const Options& o) { return o.loupe[1].centerX; }, 0, 1, 0.5, true},
      {"loupe[0].centerY", [](const Options& o) { return o.loupe[0].centerY; }, 0, 1, 0.5, true},
      {"loupe[1].zoom", [](const Options& o) { return o.loupe[1].zoom; }, 20, 400, 100, false, true},
      {"liveview[3].brightnessBoost", [](const Options& o) { return o.liveview[3].brightnessBoost; }, 10, 400, 100},
      {"liveview[0].overlayTransparency", [](const Options& o) { return o.liveview[0].overlayTransparency; }, 0, 100,
       50},
      {"liveview[2].gridColumns", [](const Options& o) { return o.liveview[2].gridColumns; }, 2, 1000, 8},
  };
  // {"a": {"b": [{}, {"c": value}]}} from "a.b[1].c".
  const auto json_of = [](const std::string& key, const std::string& value) {
    // Traced for "loupe[1].zoom" and 400: the first part makes open {"loupe": [{}, and close ]};
    // the second adds {"zoom": to open and puts } before close. The result is {"loupe": [{},
    // {"zoom": 400}]}.
    std::string open, close;
    size_t at = 0;
    while (true) {
      const size_t dot = key.find('.', at);
      // The last part has no dot after it; npos as the length then takes the rest of the key.
      std::string part = key.substr(at, dot == std::string::npos ? std::string::npos : dot - at);
      const size_t bracket = part.find('[');
      int index = -1;
      if (bracket != std::string::npos) {
        // stoi stops at the first character that is no digit, so the closing bracket need not be
        // removed. An index of -1 marks a part that is no list.
        index = std::stoi(part.substr(bracket + 1));
        part = part.substr(0, bracket);
      }
      open += "{\"" + part + "\": ";
      // Closing characters go in front of those already there, because the innermost level has to
      // be closed first.
      close = "}" + close;
      if (index >= 0) {
        open += "[";
        // Empty objects take the places before the wanted entry. They are of the right type, so
        // they add no Warning that would upset the counts.
        for (int i = 0; i < index; ++i) open += "{}, ";
        close = "]" + close;
      }
      if (dot == std::string::npos) break;
      at = dot + 1;
    }
    return open + value + close;
  };
  for (const RangeCase& c : cases) {
    // Whole-number options need a full step, since a fraction is cut off before the check:
    // 65535.25 would be read as 65535 and be in range. Colour and centre components see a quarter,
    // such as 1.25 or -0.25, as outside.
    const double step = c.real ? 0.25 : 1;
    // What is put in the file and what the record must hold afterwards. For networkPort 65536
    // gives 54442; for the loupe's zoom 19 gives 20 and 401 gives 400.
    const struct {
      double value, kept;
    } edges[] = {
        {c.min, c.min},
        {c.max, c.max},
        {c.min - step, c.clamp ? c.min : c.fallback},
        {c.max + step, c.clamp ? c.max : c.fallback},
    };
    for (const auto& edge : edges) {
      char number[64];
      // Seventeen significant digits are enough for a double to be read back as the same value, so
      // the text does not move an edge.
      std::snprintf(number, sizeof(number), "%.17g", edge.value);
      const std::string json = json_of(c.key, number);
      ob_test::LogCapture log;
      Options options;
      ASSERT_TRUE(loadJson(options, json)) << json;
      // The record holds these components as float, so the expected value is rounded the same way;
      // a double such as 0.1 would otherwise differ from its float form.
      const double kept = c.real ? static_cast<double>(static_cast<float>(edge.kept)) : edge.kept;
      EXPECT_EQ(c.get(options), kept) << json;
      // Judged by the value given, not by the one kept. For sequenceNum the lowest value and the
      // default are both 1, so 0 and 1 leave the same record and only the Warning tells them
      // apart.
      const bool outside = edge.value < c.min || edge.value > c.max;
      EXPECT_EQ(log.count_containing(std::string("option ") + c.key + ": "), outside ? 1u : 0u) << json;
      // What is written reads back unchanged, without a Warning.
      Options again;
      // Goes through the written text, so a value that was corrected must now be accepted as it
      // stands.
      ASSERT_TRUE(loadJson(again, written(options)));
      EXPECT_EQ(c.get(again), c.get(options)) << json;
      // The same capture covers both loads. A total still at 1, or at 0 for a value in range,
      // means the second load added nothing.
      EXPECT_EQ(log.count_containing("option "), outside ? 1u : 0u) << json;
    }
  }
}

// Options distributed by another node are checked as the file's are.
TEST_F(OptionsFileTest, OptionsFromAnotherNodeKeepTheirRanges) {
  Options options;
  make(options);
  ob_test::LogCapture log;
  // Three of the numbers set here are out of range: node_timeout, default_video_fps and
  // max_transfers. The other three must arrive unchanged.
  gridoptions_t distributed;
  distributed.download_path = "/data/photos";
  distributed.node_timeout = 4294967295u;  // 49 days: no node would ever time out
  distributed.session_num = 7;
  distributed.default_liveview_fps = 0;
  distributed.default_video_fps = 100000;
  distributed.max_transfers = 0;
  distributed.transfer_size = 1048576;
  options.assignFromGrid(distributed);
  EXPECT_EQ(options.nodeTimeout, 20u);
  EXPECT_EQ(options.sessionNum, 7u);
  // Zero is inside 0 to 100, so it is taken as a real setting and not replaced by the default 20.
  EXPECT_EQ(options.defaultLiveviewFPS, 0u);
  EXPECT_EQ(options.defaultVideoFPS, 20u);
  EXPECT_EQ(options.networkMaxTransfers, 4);
  EXPECT_EQ(options.networkTransferSize, 1048576);
  // Checks the full wording once: the value as received, the range and the replacement. The number
  // must appear unsigned, not as -1.
  EXPECT_EQ(log.count_containing("option nodeTimeout: 4294967295 is outside 5 to 300, using 20"), 1u);
  EXPECT_EQ(log.count_containing("option defaultVideoFPS: "), 1u);
  EXPECT_EQ(log.count_containing("option networkMaxTransfers: "), 1u);
  // One for each of the three values out of range; a fourth would mean that a good value was
  // rejected too.
  EXPECT_EQ(log.count_containing("option "), 3u);
}

// Checks the text and not the record: a corrected number appears as corrected, a name that was not
// recognised becomes an empty text, and the setting given by the old key appears under the current
// one.
TEST_F(OptionsFileTest, OddValuesAreWrittenBackInTheirOwnForm) {
  Options options;
  ASSERT_TRUE(loadJson(options, R"({"sequenceNum": -1, "networkMode": "Tyrant", "addBarcodeToMetadata": true,
                                     "filmstrip": {"layoutMode": "Spiral"}})"));
  const std::string text = written(options);
  // The comma is part of the search, so that 1 does not also match a longer number such as 12.
  EXPECT_NE(text.find("\"sequenceNum\": 1,"), std::string::npos);
  EXPECT_NE(text.find("\"networkMode\": \"\","), std::string::npos);
  EXPECT_NE(text.find("\"layoutMode\": \"\","), std::string::npos);
  EXPECT_NE(text.find("\"addMetadataToPhotos\": true,"), std::string::npos);
  EXPECT_EQ(text.find("addBarcodeToMetadata"), std::string::npos);
}

// The switches belong to the logger and not to the record: log_is_enabled is asked without an
// Options. The Error level can be changed from the file, yet it is absent from the text written.
TEST_F(OptionsFileTest, LogLevelsAreReadForSixLevelsAndWrittenForThree) {
  Options options;
  // The switch must be on beforehand, otherwise the check after the load would pass without the
  // file having done anything.
  ASSERT_TRUE(log_is_enabled(LOGLEVEL_Error, LOGCATEGORY_Camera));
  ASSERT_TRUE(loadJson(options, R"({"loglevels": {"Error": {"Camera": false}, "Verbose": {"File": true, "DB": 1}}})"));
  EXPECT_FALSE(log_is_enabled(LOGLEVEL_Error, LOGCATEGORY_Camera));
  // App is not named in the file, so switching off Camera must leave it on.
  EXPECT_TRUE(log_is_enabled(LOGLEVEL_Error, LOGCATEGORY_App));
  EXPECT_TRUE(log_is_enabled(LOGLEVEL_Verbose, LOGCATEGORY_File));
  // The 1 is a number and not true, so it does not switch DB on.
  EXPECT_FALSE(log_is_enabled(LOGLEVEL_Verbose, LOGCATEGORY_DB));

  JsonDocument doc;
  const std::string text = written(options);
  // The local variable hides the fixture's method of the same name, hence the qualified call.
  ASSERT_TRUE(doc.parse(ob_test::OptionsFixture::text(text)));
  const jsonnode_t* levels = json_member(doc.root(), "loglevels"_str);
  std::vector<std::string> names;
  // Passing nullptr asks for the first member, and nullptr coming back ends the walk.
  for (const jsonnode_t* n = json_next(levels, nullptr); n != nullptr; n = json_next(levels, n)) {
    names.push_back(str(json_name(n)));
    // A full set of categories is written for each level, not just those that the file mentioned.
    EXPECT_EQ(n->count, 14u);
  }
  // Comparing the whole list checks the order as well, and that Error is missing although it was
  // loaded.
  EXPECT_EQ(names, (std::vector<std::string>{"Info", "Trace", "Verbose"}));
  EXPECT_TRUE(json_is_true(json_member(json_member(levels, "Verbose"_str), "File"_str)));
}

// The upgrade message names the version that wrote the file, once; a file
// without a version (first start) takes the running one silently.
TEST_F(OptionsFileTest, LastVersionDetectsAnUpgradeAndBecomesTheRunningVersion) {
  {
    ob_test::LogCapture capture;
    Options options;
    ASSERT_TRUE(loadJson(options, R"({"lastVersion": "v6.1"})"));
    EXPECT_EQ(str(options.lastVersion), "v6.8");
    EXPECT_EQ(capture.count("detected upgrade from version: v6.1"), 1u);
  }
  {
    ob_test::LogCapture capture;
    Options options;
    ASSERT_TRUE(loadJson(options, R"({})"));
    EXPECT_EQ(str(options.lastVersion), "v6.8");
    EXPECT_EQ(capture.count_containing("detected upgrade"), 0u);
  }
}

// The canonical file: loading it and saving again writes the same bytes,
// byte-order mark, indentation and key order included.
TEST_F(OptionsFileTest, TheGoldenFileRoundTripsUnchanged) {
  // OB_SOURCE_DIR has to be set and point to the root of the source tree.
  const std::string golden = std::string(std::getenv("OB_SOURCE_DIR")) + "/tests/app/data/quillon6_options.json";
  const std::string bytes = ob_test::read_file(golden);
  ASSERT_GT(bytes.size(), 3u);
  // These three bytes are the UTF-8 byte-order mark.
  ASSERT_EQ(bytes.substr(0, 3), "\xEF\xBB\xBF");
  // The test works on a copy in its own folder, so the save below does not write to the golden
  // file.
  ob_test::write_file(optionsPath(), bytes);

  Options options;
  make(options);
  ASSERT_TRUE(options.load());
  // A few values that differ from the defaults, from the top level and from inside a list, show
  // that the load took them from the file.
  EXPECT_EQ(str(options.sessionName), "student L26");
  EXPECT_EQ(options.networkMode, 1);
  EXPECT_EQ(options.loupe[1].centerX, 0.1f);
  ASSERT_TRUE(options.save());
  // A load sets lastVersion to the running version, so the golden file must carry that same
  // version. A new version, a new key or a changed order therefore needs the golden file changed
  // along with the code.
  EXPECT_EQ(ob_test::read_file(optionsPath()), bytes);
}

// Every key is written, in the fixed order: 112 top-level values and the nine
// nested blocks, the defaults included.
TEST_F(OptionsFileTest, DefaultsAreWrittenWithEveryKey) {
  Options options;
  make(options);
  options.lastVersion = "v6.8";  // as a load leaves it
  JsonDocument doc;
  const std::string text = written(options);
  ASSERT_TRUE(doc.parse(ob_test::OptionsFixture::text(text)));
  // The 112 values and nine blocks together. An added or removed option changes this number and
  // the positions used below.
  EXPECT_EQ(doc.root()->count, 121u);
  std::vector<std::string> names;
  for (const jsonnode_t* n = json_next(doc.root(), nullptr); n != nullptr; n = json_next(doc.root(), n)) {
    names.push_back(str(json_name(n)));
  }
  // The first name and the one at index 110 pin the order of the single values; the nine blocks
  // begin at index 112 and are compared in full.
  EXPECT_EQ(names.front(), "photoPath");
  EXPECT_EQ(names[110], "backgroundColour");
  EXPECT_EQ(std::vector<std::string>(names.begin() + 112, names.end()),
            (std::vector<std::string>{"loglevels", "preview", "dashboard", "filmstrip", "photodb", "loupe",
                                      "liveview", "shortcuts", "photoPathHistory"}));
  EXPECT_EQ(json_member(doc.root(), "shortcuts"_str)->count, 74u);
  EXPECT_EQ(json_size(json_member(doc.root(), "liveview"_str)), 4u);
  // Found at 1, so just one character, the opening brace, comes before the line break. The
  // byte-order mark is therefore not part of toText's output, though the saved file has it.
  EXPECT_EQ(text.find("\n    \"photoPath\": "), 1u);  // four spaces per level
  // The default 0.1 is stored as a float; widened to double it is 0.10000000149011612, and that is
  // what gets written.
  EXPECT_NE(text.find("\"backgroundColour\": {\n        \"red\": 0.10000000149011612,"), std::string::npos);
  EXPECT_NE(text.find("\"uniqueTag\": \"CustomTag\","), std::string::npos);

  // And what was written reads back into the same record.
  Options again;
  make(again);
  // Two values unlike the defaults, one at the top and one inside a list, so the load has to
  // overwrite both. Setting the fields directly applies no range check, which is why zoom can hold
  // 3 here.
  again.networkPort = 1;
  again.loupe[1].zoom = 3;
  ASSERT_TRUE(again.loadText(ob_test::OptionsFixture::text(text)));
  EXPECT_TRUE(written(again) == text);
}

// One record goes through three failed loads in turn: no file, a path that cannot be read as a
// file, and text that breaks off. The values are checked once at the end.
TEST_F(OptionsFileTest, AMissingOrBrokenFileKeepsTheValues) {
  Options options;
  make(options);
  // Not the default 54442, so a load that fell back to the defaults would show as well.
  options.networkPort = 77;
  {
    ob_test::LogCapture capture;
    EXPECT_FALSE(options.load());
    EXPECT_EQ(capture.count_containing("no options file yet"), 1u) << "a first start";
    EXPECT_EQ(capture.count("unable to load options"), 0u) << "a first start is no fault";
  }
  // A folder in the file's place exists but cannot be read as a file, which separates this case
  // from a first start.
  fs::create_directory(optionsPath());
  {
    ob_test::LogCapture capture;
    EXPECT_FALSE(options.load());
    EXPECT_EQ(capture.count("unable to load options"), 1u) << "a file there that cannot be read";
  }
  fs::remove(optionsPath());
  // The port can be read before the text breaks off. The 5 must still not reach the record,
  // because a text that fails to parse is not taken in part.
  ob_test::write_file(optionsPath(), "{\"networkPort\": 5,");
  {
    ob_test::LogCapture capture;
    // Taken before the load, to show that a failed load does not count as a change of the options.
    const int64_t stamp = options.changeStamp.counter.load();
    EXPECT_FALSE(options.load());
    EXPECT_EQ(capture.count("unable to read options"), 1u);
    EXPECT_EQ(options.changeStamp.counter.load(), stamp);
  }
  EXPECT_EQ(options.networkPort, 77);
  // Still empty, so the step that sets the running version after a load was not run either.
  EXPECT_EQ(str(options.lastVersion), "");
}

// The save that follows a damaged file's load writes defaults over it: the
// damaged file stays as one ".bad" copy, the latest one.
TEST_F(OptionsFileTest, ADamagedFileIsKeptBesideBeforeTheSave) {
  Options options;
  make(options);
  const std::string bad = optionsPath() + ".bad";
  // Two different damaged texts, one after the other, so the second round shows that the newer
  // copy replaces the older one.
  for (const std::string damaged : {"{\"networkPort\": 5,", "[1, 2"}) {
    ob_test::write_file(optionsPath(), damaged);
    ob_test::LogCapture capture;
    EXPECT_FALSE(options.load());
    EXPECT_EQ(capture.count("damaged options file kept as: " + bad), 1u);
    ASSERT_TRUE(options.save());
    // Read after the save, since the save is what overwrites the damaged file and must leave the
    // copy as it is.
    EXPECT_EQ(ob_test::read_file(bad), damaged);
  }
  // A file that is simply missing leaves no copy behind.
  fs::remove(bad);
  fs::remove(optionsPath());
  ob_test::LogCapture capture;
  EXPECT_FALSE(options.load());
  EXPECT_FALSE(fs::exists(bad));
  EXPECT_EQ(capture.count_containing("damaged options file"), 0u);
}

// A save that cannot be written (here: beyond the process's file-size limit)
// leaves the previous file as it was, leaves no temporary file, and does not
// count as an options change.
TEST_F(OptionsFileTest, AFailedSaveLeavesTheOldFile) {
  Options options;
  make(options);
  // This save succeeds and provides the previous file that the failed one must leave alone.
  ASSERT_TRUE(options.save());
  const std::string before = ob_test::read_file(optionsPath());

  // Makes the next text much longer than the last, well beyond the 64 bytes to spare under the
  // limit set below.
  for (int i = 0; i < 200; ++i) stringarray_append(options.photoPathHistory, "/a/rather/long/folder/name"_str);
  rlimit saved{};
  ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
  // By default SIGXFSZ ends the process. When it is ignored, a write beyond the limit fails with
  // an error, which is what save has to handle.
  const auto previous_handler = std::signal(SIGXFSZ, SIG_IGN);
  rlimit small = saved;
  // Only the soft limit is lowered, so the process may raise it again afterwards up to the
  // unchanged hard limit.
  small.rlim_cur = before.size() + 64;
  if (setrlimit(RLIMIT_FSIZE, &small) != 0) GTEST_SKIP() << "no file size limit";
  const int64_t stamp = options.changeStamp.counter.load();
  // Declared outside the block so that the result can be checked once the limit has been lifted.
  bool saved_ok = true;
  {
    ob_test::LogCapture capture;
    saved_ok = options.save();
    EXPECT_EQ(capture.count("failed to save options"), 1u);
  }
  // The limit holds for the whole process, so it is lifted before the remaining checks and before
  // later tests write files of their own.
  setrlimit(RLIMIT_FSIZE, &saved);
  std::signal(SIGXFSZ, previous_handler);

  EXPECT_FALSE(saved_ok);
  EXPECT_EQ(options.changeStamp.counter.load(), stamp);
  EXPECT_EQ(ob_test::read_file(optionsPath()), before);
  // Counts the regular files directly in the test's home folder. One is the options file itself; a
  // second would be a temporary file left behind.
  size_t files = 0;
  for (const auto& entry : fs::directory_iterator(home_->path())) files += entry.is_regular_file() ? 1 : 0;
  EXPECT_EQ(files, 1u);
}

// The counterpart to the failed save: the stamp moves by exactly one, and the empty expression is
// replaced in the record as well as in the file, so the two agree afterwards.
TEST_F(OptionsFileTest, ASuccessfulSaveMovesTheStampAndReplacesAnEmptyExpression) {
  Options options;
  make(options);
  // Set directly in the record, so it is the save and not a load that has to put the default in
  // its place.
  options.filenameExpression = "";
  const int64_t stamp = options.changeStamp.counter.load();
  ASSERT_TRUE(options.save());
  EXPECT_EQ(options.changeStamp.counter.load(), stamp + 1);
  EXPECT_EQ(str(options.filenameExpression), "QNP_[S]");
  EXPECT_NE(ob_test::read_file(optionsPath()).find("\"filenameExpression\": \"QNP_[S]\""), std::string::npos);
}

}  // namespace
