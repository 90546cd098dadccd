// The camera context with a real database file: the options it hands to device
// sessions (automatic connect, property defaults), photo numbering and naming,
// metadata mappings, the barcode camera filter; and the camera and options
// parameters of CameraUpdated and SetOptions.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <memory>
#include <string>

#include "db/db_test_util.h"
#include "ob/camera/camera_camera.h"
#include "ob/camera/camera_context.h"
#include "ob/core/core_vocab.h"
#include "ob/mtp/mtp_context.h"
#include "ob/mtp/mtp_device.h"
#include "ob/mtp/mtp_object.h"
#include "ob_test/fake_clock.h"
#include "ob_test/log_capture.h"
#include "ob_test/ptp_responder.h"

using namespace ob;

namespace {

// Copies by pointer and length, not up to a terminator, so a wrong stored length shows up in the
// comparisons too.
std::string str(const string_t& s) { return std::string(string_cstr(s), string_length(s)); }

// Returns what the command wrote to standard output. A pipe that cannot be opened gives an empty
// string, and the exit status is dropped, so a command that fails shows up only as output that
// differs from the expected text.
std::string run(const std::string& command) {
  std::string out;
  FILE* p = popen(command.c_str(), "r");
  if (p == nullptr) return out;
  // fgets takes at most 255 characters a round and keeps the newline, so longer lines arrive in
  // pieces and the appends join them again unchanged.
  std::array<char, 256> buf;
  while (fgets(buf.data(), int(buf.size()), p) != nullptr) out += buf.data();
  pclose(p);
  return out;
}

// Runs each test against its own context state. The CameraContext objects made here are
// short-lived handles: a value set through one temporary is seen through the next, so the state
// outlives them and has to be closed explicitly. Tests change options through apply, and create
// the camera rows that names and groups are looked up in through add_camera.
class CameraContextTest : public ob_test::DbFileFixture {
 protected:
  void SetUp() override {
    // The base fixture goes first because it provides the database file the context works on.
    // TearDown undoes the steps in the opposite order, with the base last.
    DbFileFixture::SetUp();
    msgbuilder_init(builder);
    CameraContext(true);
  }
  void TearDown() override {
    CameraContext(false).close();
    // No test installs session settings itself, yet device sessions pick them up once the context
    // exists. They are shared by the whole process, so they are cleared here to keep one test's
    // settings from reaching the next.
    mtpdevice_set_session_settings(nullptr);
    msgbuilder_free(builder);
    ob::MtpContext(false).close();
    DbFileFixture::TearDown();
  }
  // Sends the options as SetOptions would carry them.
  bool apply(const OptionsInfo& o) {
    // The lock is held until setOptions has read msg, since the message comes from the shared
    // builder. The result is setOptions' own answer, whether anything changed, so a test that
    // asserts it must send at least one new value.
    msgbuilder_lock(builder);
    msg_t* msg = nullptr;
    // The chain stops at the first failing step and then leaves msg null. Passing true to write
    // includes the path options, without which the download and fallback folders would not be
    // sent.
    bool ok = msgbuilder_begin(builder, GRIDMSG_SetOptions, MSGDATATYPE_Object) && o.write(builder, true) &&
              msgbuilder_end(builder, &msg);
    // An ASSERT cannot be used here, because it returns without a value and this function returns
    // bool.
    EXPECT_TRUE(ok);
    const bool changed = CameraContext(true).setOptions(msg);
    msgbuilder_unlock(builder);
    return changed;
  }
  // A camera row with a metadata name, as set-up writes it.
  void add_camera(const char* key, const char* name, const char* group = "") {
    // Each insert needs the id from the one before: model, then camera, then metadata, all in one
    // transaction. Repeated calls use the same make, model and last argument, so cameras such as
    // k1, k2 and k3 differ only by key and metadata.
    SchemaContext schema(true);
    DbTransaction tr = schema.beginTransaction();
    const CameraModelId model = schema.insertCameraModelByName(tr, "Make"_str, "Model"_str);
    const CameraId id = schema.insertOrIgnoreCamera(tr, model, String(key), "1"_str);
    CameraMetadataRecord meta;
    meta.camera_id = id;
    meta.name = name;
    meta.group_name = group;
    schema.upsertCameraMetadata(tr, meta);
    ASSERT_TRUE(tr.commit());
  }
  msgbuilder_t builder;
};

TEST_F(CameraContextTest, SessionsConnectAutomaticallyAndApplyDefaultsRowsSeenBySqlite) {
  OptionsInfo o;
  o.auto_connect = true;
  string_set_cstr(o.default_focus_mode, "MF");
  // Set before the device is set up, because the session takes its batch number from the context
  // while connecting. The check for 5 below depends on this order.
  CameraContext(true).setBatchNum(5);
  ASSERT_TRUE(apply(o));

  ob_test::FakeClock clock;
  ob_test::PtpResponder cam;
  ASSERT_TRUE(cam.open_session());
  mtpdevice_t dev;
  mtpdevice_init(dev);
  ASSERT_TRUE(mtpdevice_setup(dev, cam.cb_execute, cam.cb_read, cam.cb_write, cam.cb_has_activity,
                              cam.cb_next_event, cam.cb_arm_latch, cam.user()));
  EXPECT_EQ(dev.camera.status, CAMERASTATUS_Ready);  // connected by the option
  EXPECT_EQ(dev.camera.batch_num, 5u);
  // The focus-mode default went to the camera.
  const ob_test::PtpTransaction* write = cam.last(0x1016);
  // Stops the test here if no such operation was sent, as the next line dereferences the pointer.
  // In PTP, 0x1016 is SetDevicePropValue and 0x500A is the focus mode property, for which 1 means
  // manual, matching the "MF" default.
  ASSERT_NE(write, nullptr);
  EXPECT_EQ(write->params, std::vector<uint32_t>{0x500A});
  EXPECT_EQ(cam.property(0x500A)->current, 1);
  mtpdevice_disconnect(dev);
  array_clear(dev.completed_tasks);
  mtpdevice_free(dev);

  // The rows as another program sees them.
  const std::string out = run("sqlite3 -separator '|' '" + dbPath() +
                              "' \"SELECT make, model FROM camera_models WHERE make='Generic';"
                              " SELECT uuid, serial_number FROM cameras;"
                              " SELECT name FROM camera_metadata;\"");
  // The camera's uuid itself contains the separator: it is "Generic|PTP Camera|123456", and the
  // second 123456 on that line is the serial number column. The first line is the model row and
  // the last is the metadata name.
  EXPECT_EQ(out, "Generic|PTP Camera\nGeneric|PTP Camera|123456|123456\nPTP Camera\n");
}

// A captured photo is downloaded into the options' download folder under the
// name the file-name expression gives, with the camera's extension once.
TEST_F(CameraContextTest, DownloadsUseTheContextsFolderAndNaming) {
  // Cuts the file name off the database path, so the photo folders are created next to the
  // fixture's own database.
  const std::string root = dbPath().substr(0, dbPath().rfind('/'));
  OptionsInfo o;
  o.auto_connect = true;
  string_set_cstr(o.filename_expression, "shot_[S]");
  o.download_path = (root + "/photos").c_str();
  o.fallback_path = (root + "/fallback").c_str();
  CameraContext(true).setSequenceNum(7);
  ASSERT_TRUE(apply(o));

  ob_test::FakeClock clock;
  ob_test::PtpResponder cam;
  ASSERT_TRUE(cam.open_session());
  mtpdevice_t dev;
  mtpdevice_init(dev);
  ASSERT_TRUE(mtpdevice_setup(dev, cam.cb_execute, cam.cb_read, cam.cb_write, cam.cb_has_activity,
                              cam.cb_next_event, cam.cb_arm_latch, cam.user()));
  // The photo moves on one stage per call: capture triggers it, update turns the camera's report
  // into one pending download, and the download step fetches it and leaves the object in
  // objects_list. The size checks in between also protect the access to element 0.
  ASSERT_TRUE(mtpdevice_capture(dev, "api"_str, 3));
  mtpdevice_update(dev);
  ASSERT_EQ(array_size(dev.pending_downloads), 1u);
  mtpdevice_download_step(dev);
  ASSERT_EQ(array_size(dev.objects_list), 1u);
  // The list holds pointers, so array_at yields a pointer to a pointer. The reference is used only
  // before the device is disconnected and freed.
  const mtpobject_t& object = **array_at(dev.objects_list, 0);
  EXPECT_TRUE(object.is_saved);
  EXPECT_EQ(object.photo.sequence_num, 7u);
  // [S] becomes the sequence number 7 without padding, and the camera's .JPG is appended once:
  // "shot_[S]" gives "shot_7.JPG".
  EXPECT_EQ(str(object.photo.name), "shot_7.JPG");
  EXPECT_EQ(str(object.photo.filename), root + "/photos/shot_7.JPG");
  mtpdevice_disconnect(dev);
  array_clear(dev.completed_tasks);
  mtpdevice_free(dev);
}

// The file a photo's row names, as a Reshoot asks for it: only a saved row's
// own file, and not one that another photo's row (a deleted one aside) names
// as well.
TEST_F(CameraContextTest, PhotoFileIsTheRowsOwnFile) {
  // Each case stores a row for /p/QNP_1.jpg and, when other_file is set, a second photo's row. The
  // fourth and fifth cases differ only in the second row's location, which shows that a deleted
  // row does not count as another owner.
  const struct {
    const char* name;
    PhotoLocation location;
    bool is_saved;
    const char* other_file;  // another photo's row naming this file; none when null
    PhotoLocation other_location;
    bool found;
  } cases[] = {
      {"saved, its own", PHOTOLOCATION_LocalDisk, true, nullptr, PHOTOLOCATION_LocalDisk, true},
      {"not saved", PHOTOLOCATION_Camera, false, nullptr, PHOTOLOCATION_LocalDisk, false},
      {"deleted", PHOTOLOCATION_Deleted, true, nullptr, PHOTOLOCATION_LocalDisk, false},
      {"another row names it too", PHOTOLOCATION_LocalDisk, true, "/p/QNP_1.jpg", PHOTOLOCATION_LocalDisk, false},
      {"a deleted photo's row names it", PHOTOLOCATION_LocalDisk, true, "/p/QNP_1.jpg", PHOTOLOCATION_Deleted, true},
      {"another row names another file", PHOTOLOCATION_LocalDisk, true, "/p/QNP_2.jpg", PHOTOLOCATION_LocalDisk, true},
  };
  // The lookup is reached through the session settings, the way a device session would reach it,
  // and not through the context directly.
  const mtpsessionsettings_t* settings = mtpdevice_session_settings();
  ASSERT_TRUE(settings != nullptr && settings->photo_file != nullptr);
  int n = 0;
  for (const auto& c : cases) {
    PhotoRecord p;
    // Gives every row a distinct uuid. The first case uses endings 0010 for p and, after the
    // increment, 0111 for the other row; the last uses 0015 and 0116, so the two series never
    // meet.
    p.uuid = ("00000000-0000-4000-8000-0000000000" + std::to_string(10 + n++)).c_str();
    p.name = "QNP_1.jpg";
    p.filename = "/p/QNP_1.jpg";
    p.location = c.location;
    p.is_saved = c.is_saved;
    PhotoRecord other;
    other.uuid = ("00000000-0000-4000-8000-0000000001" + std::to_string(10 + n)).c_str();
    other.name = "x.jpg";
    other.filename = c.other_file != nullptr ? c.other_file : "";
    other.location = c.other_location;
    other.is_saved = true;
    {
      // The inner scope ends the transaction and the schema handle before photo_file looks the
      // rows up.
      SchemaContext schema(true);
      DbTransaction tr = schema.beginTransaction();
      ASSERT_TRUE(schema.insertPhoto(tr, p).isValid()) << c.name;
      if (c.other_file != nullptr) ASSERT_TRUE(schema.insertPhoto(tr, other).isValid()) << c.name;
      ASSERT_TRUE(tr.commit()) << c.name;
    }
    // Marker values: when no file is found, both outputs must be left exactly as they were, not
    // cleared.
    String name = "before", filename = "before";
    EXPECT_EQ(settings->photo_file(p.uuid, name, filename), c.found) << c.name;
    EXPECT_EQ(str(filename), c.found ? "/p/QNP_1.jpg" : "before") << c.name;
    EXPECT_EQ(str(name), c.found ? "QNP_1.jpg" : "before") << c.name;
    // The next case's rows start from none naming the file.
    SchemaContext schema(true);
    DbTransaction tr = schema.beginTransaction();
    // Writes the same uuids again, now as deleted, so that they stop counting as owners of the
    // file. Without this, the first case's live row would still name /p/QNP_1.jpg and the later
    // cases that expect a match would fail.
    p.location = other.location = PHOTOLOCATION_Deleted;
    schema.insertPhoto(tr, p);
    if (c.other_file != nullptr) schema.insertPhoto(tr, other);
    ASSERT_TRUE(tr.commit());
  }
}

// Outside values in the expression (here the barcode option) may make
// sub-folders but never lead out of the download folder.
TEST_F(CameraContextTest, DownloadNamesWithSubFoldersStayInsideTheDownloadFolder) {
  const char* old_tz = getenv("TZ");
  // The text is copied because setenv may invalidate the pointer getenv returned. Afterwards
  // old_tz serves only to tell whether the variable was set at all.
  const std::string saved_tz = old_tz != nullptr ? old_tz : "";
  // The expected folder name contains a local date, so the zone is fixed to keep the result the
  // same on every machine. tzset makes the new value take effect.
  setenv("TZ", "UTC", 1);
  tzset();
  const std::string root = dbPath().substr(0, dbPath().rfind('/'));
  OptionsInfo o;
  o.auto_connect = true;
  // [z] is the barcode, [D-] the date with dashes and [S4] the sequence number padded to four
  // digits, so 7 becomes 0007. The slashes between them ask for sub-folders.
  string_set_cstr(o.filename_expression, "[z]/[D-]/shot_[S4]");
  string_set_cstr(o.barcode, "../../x");
  o.download_path = (root + "/photos").c_str();
  o.fallback_path = (root + "/fallback").c_str();
  CameraContext(true).setSequenceNum(7);
  ASSERT_TRUE(apply(o));

  ob_test::FakeClock clock;  // 2026-03-01 12:00 UTC
  ob_test::PtpResponder cam;
  ASSERT_TRUE(cam.open_session());
  mtpdevice_t dev;
  mtpdevice_init(dev);
  ASSERT_TRUE(mtpdevice_setup(dev, cam.cb_execute, cam.cb_read, cam.cb_write, cam.cb_has_activity,
                              cam.cb_next_event, cam.cb_arm_latch, cam.user()));
  ASSERT_TRUE(mtpdevice_capture(dev, "api"_str, 3));
  mtpdevice_update(dev);
  ASSERT_EQ(array_size(dev.pending_downloads), 1u);
  mtpdevice_download_step(dev);
  ASSERT_EQ(array_size(dev.objects_list), 1u);
  const mtpobject_t& object = **array_at(dev.objects_list, 0);
  EXPECT_TRUE(object.is_saved);
  // computed_name keeps the raw expansion, including the leading "../../". Only name, and the
  // filename built from it, have those steps removed, leaving "x/2026-03-01/shot_0007.JPG" below
  // the photos folder.
  EXPECT_EQ(str(object.photo.computed_name), "../../x/2026-03-01/shot_0007.JPG");
  EXPECT_EQ(str(object.photo.name), "x/2026-03-01/shot_0007.JPG");
  EXPECT_EQ(str(object.photo.filename), root + "/photos/x/2026-03-01/shot_0007.JPG");
  // Checks the disk itself, since the record could name a path that was never written. It also
  // proves that the missing sub-folders were created.
  FILE* f = fopen((root + "/photos/x/2026-03-01/shot_0007.JPG").c_str(), "rb");
  EXPECT_NE(f, nullptr);
  if (f != nullptr) fclose(f);
  FILE* outside = fopen((root + "/x").c_str(), "rb");  // one level out of photos
  EXPECT_EQ(outside, nullptr);
  if (outside != nullptr) fclose(outside);
  mtpdevice_disconnect(dev);
  array_clear(dev.completed_tasks);
  mtpdevice_free(dev);
  // A variable that was not set must be removed again, because an empty TZ is not the same as
  // none.
  if (old_tz != nullptr)
    setenv("TZ", saved_tz.c_str(), 1);
  else
    unsetenv("TZ");
  tzset();
}

TEST_F(CameraContextTest, CapturesAreNumberedOnceAndShareTheirNumbers) {
  add_camera("Make|Model|1", "CAM1", "left");
  OptionsInfo o;
  // Expands to the camera's metadata name, its group, the sequence number and the batch number:
  // CAM1, left, 7 and 3.
  string_set_cstr(o.filename_expression, "[c]_[g]_[S]_[B]");
  string_set_cstr(o.session_name, "shoot");
  o.session_num = 4;
  ASSERT_TRUE(apply(o));
  CameraContext ctx(true);
  ctx.setSequenceNum(7);
  ctx.setBatchNum(2);
  camera_t camera;
  camera_init(camera);
  string_set_cstr(camera.key, "Make|Model|1");
  // Deliberately differs from the context's batch number 2, to show that the photo takes the
  // camera's number.
  camera.batch_num = 3;

  PhotoRecord raw, jpeg;
  raw.original_name = "IMG_1.CR3";
  raw.extension = ".CR3";
  jpeg.original_name = "IMG_1.JPG";
  jpeg.extension = ".JPG";
  // A null second argument starts a new capture and uses up a number. Passing raw for the second
  // file makes it share raw's numbers, so two files move the sequence only from 7 to 8.
  ctx.assignPhotoName(camera, nullptr, raw);
  ctx.assignPhotoName(camera, &raw, jpeg);
  EXPECT_EQ(raw.sequence_num, 7u);
  EXPECT_EQ(raw.batch_num, 3u);
  EXPECT_EQ(raw.session_num, 4u);
  EXPECT_EQ(str(raw.session_name), "shoot");
  EXPECT_EQ(jpeg.sequence_num, 7u);
  EXPECT_EQ(jpeg.batch_num, 3u);
  EXPECT_EQ(ctx.nextSequenceNum(), 8u);
  // The context ends one past the batch just used, 3 + 1 = 4, although it started at 2.
  EXPECT_EQ(ctx.batchNum(), 4u);
  EXPECT_EQ(str(raw.computed_name), "CAM1_left_7_3.CR3");
  EXPECT_EQ(str(raw.extension), ".CR3");
  EXPECT_EQ(str(jpeg.computed_name), "CAM1_left_7_3.JPG");
  camera_free(camera);
}

TEST_F(CameraContextTest, BarcodeReadRenamesAndResetsNumbering) {
  add_camera("Make|Model|1", "CAM1");
  OptionsInfo o;
  string_set_cstr(o.filename_expression, "[z]_[S]");
  // Makes a newly read barcode start the numbering again at 1.
  o.reset_sequence_num_on_edit = true;
  ASSERT_TRUE(apply(o));
  CameraContext ctx(true);
  ctx.setSequenceNum(9);
  camera_t camera;
  camera_init(camera);
  string_set_cstr(camera.key, "Make|Model|1");
  PhotoRecord photo;
  photo.extension = ".JPG";
  ctx.assignPhotoName(camera, nullptr, photo);
  // No barcode is known yet, so [z] expands to nothing and only the underscore and the number
  // remain.
  EXPECT_EQ(str(photo.computed_name), "_9.JPG");
  photo.barcode_info = "ABC";
  // Replaces the number already given as well as the name. The photo goes from 9 to 1, the next
  // one will get 2, and the name becomes "ABC_1.JPG". The context also takes ABC over as its
  // current barcode.
  ctx.renamePhotoWithBarcode(camera, photo);
  EXPECT_EQ(photo.sequence_num, 1u);
  EXPECT_EQ(ctx.nextSequenceNum(), 2u);
  EXPECT_EQ(str(photo.computed_name), "ABC_1.JPG");
  String barcode;
  ctx.barcode(barcode);
  EXPECT_EQ(str(barcode), "ABC");
  camera_free(camera);
}

// Metadata texts are not file names: no path cleaning, spaces kept, and the
// mapping keys match ignoring case.
TEST_F(CameraContextTest, MetadataTextsKeepOutsideValuesAsTheyAre) {
  OptionsInfo o;
  string_set_cstr(o.barcode, "../../x y/..");
  // The key is in lower case here and looked up as "Title" below, which tests the match ignoring
  // case.
  string_set_cstr(o.metadata_mappings, "title=barcode");
  ASSERT_TRUE(apply(o));
  CameraContext ctx(true);
  String value, text;
  ctx.metadataMapping("Title"_str, value);
  EXPECT_EQ(str(value), "barcode");
  camera_t camera;
  camera_init(camera);
  PhotoRecord photo;
  ctx.expandMetadata(camera, photo, value, text);
  // The same kind of text loses its leading "../" when it becomes a download name; here it must
  // come through unchanged.
  EXPECT_EQ(str(text), "../../x y/..");
  camera_free(camera);
}

TEST_F(CameraContextTest, MetadataMappingsAndDefaults) {
  OptionsInfo o;
  string_set_cstr(o.barcode, "XYZ");
  // Entries are separated by semicolons, each a key and the name of a value source.
  string_set_cstr(o.metadata_mappings, "Title=barcode;Subject=None");
  string_set_cstr(o.default_focus_mode, "AF");
  ASSERT_TRUE(apply(o));
  CameraContext ctx(true);
  String value, text;
  ctx.metadataMapping("Title"_str, value);
  EXPECT_EQ(str(value), "barcode");
  camera_t camera;
  camera_init(camera);
  PhotoRecord photo;
  ctx.expandMetadata(camera, photo, value, text);
  EXPECT_EQ(str(text), "XYZ");
  ctx.metadataMapping("Subject"_str, value);
  ctx.expandMetadata(camera, photo, value, text);
  // "None" must overwrite the output with an empty text; text still holds "XYZ" from the call
  // before.
  EXPECT_EQ(str(text), "");
  ctx.propertyDefault(CAMERAPROPERTYTYPE_Aperture, text);
  EXPECT_EQ(str(text), "");
  ctx.propertyDefault(CAMERAPROPERTYTYPE_FocusMode, text);
  EXPECT_EQ(str(text), "AF");
  // Index 6 is one past the last of the 6 mappings. The call raises an assertion, caught by this
  // log capture, and still returns an empty name.
  ob_test::LogCapture log;
  EXPECT_EQ(str(CameraContext::metadataMappingName(6)), "");
  EXPECT_TRUE(log.has_assert("false"));
  EXPECT_EQ(str(CameraContext::metadataMappingLabel(2)), "Session Name");
  EXPECT_EQ(CameraContext::metadataMappingCount(), 6u);
  camera_free(camera);
}

TEST_F(CameraContextTest, BarcodeCameraFilterIsAFullCaseSensitiveMatch) {
  add_camera("k1", "CAM12");
  add_camera("k2", "CAM12B");
  add_camera("k3", "cam12");
  OptionsInfo o;
  o.auto_scan_barcode = true;
  o.filter_barcode_scanning = true;
  o.restrict_barcode_format = true;
  string_set_cstr(o.barcode_formats, "QRCode");
  // The whole name has to match. CAM12 does, CAM12B has a letter left over after the digits, and
  // cam12 differs in case.
  string_set_cstr(o.barcode_camera_filter, "CAM[0-9]+");
  ASSERT_TRUE(apply(o));
  CameraContext ctx(true);
  camera_t camera;
  camera_init(camera);
  bool restrict = false;
  String formats;
  struct Case {
    const char* key;
    bool scanned;
  } cases[] = {{"k1", true}, {"k2", false}, {"k3", false}};
  for (const Case& c : cases) {
    // Only the key changes. The name the filter is matched against comes from the metadata row
    // stored under that key.
    string_set_cstr(camera.key, c.key);
    EXPECT_EQ(ctx.barcodeScanSettings(camera, restrict, formats), c.scanned) << c.key;
  }
  // The loop ended on a refused camera, so k1 is asked again before the two outputs are checked.
  string_set_cstr(camera.key, "k1");
  ASSERT_TRUE(ctx.barcodeScanSettings(camera, restrict, formats));
  EXPECT_TRUE(restrict);
  EXPECT_EQ(str(formats), "QRCode");

  // An invalid expression is logged once and excludes every camera.
  ob_test::LogCapture log;
  string_set_cstr(o.barcode_camera_filter, "CAM(");
  ASSERT_TRUE(apply(o));
  // k1 passed under the earlier filter, so this also shows that a failed compile does not leave
  // the old one in force. The second call must be refused as well without logging again, hence the
  // count of 1.
  EXPECT_FALSE(ctx.barcodeScanSettings(camera, restrict, formats));
  EXPECT_FALSE(ctx.barcodeScanSettings(camera, restrict, formats));
  EXPECT_EQ(log.count_containing("failed to compile barcode filter expression: CAM("), 1u);
  camera_free(camera);
}

// The filter is the operator's text matched on the camera thread against
// camera names: nested repetitions must not backtrack (2^60 steps here).
TEST_F(CameraContextTest, BarcodeCameraFilterWithNestedRepetitionsAnswersAtOnce) {
  // With 60 letters and no X, "(C*)*X" cannot match, and a backtracking matcher would try every
  // way of splitting the run before giving up. No time is measured: such a matcher would simply
  // not return. The other two filters show that nested repetitions still match.
  add_camera("k1", std::string(60, 'C').c_str());
  OptionsInfo o;
  o.auto_scan_barcode = true;
  o.filter_barcode_scanning = true;
  camera_t camera;
  camera_init(camera);
  string_set_cstr(camera.key, "k1");
  bool restrict = false;
  String formats;
  struct Case {
    const char* filter;
    bool scanned;
  } cases[] = {{"(C*)*X", false}, {"(C*)*", true}, {"(C+C+)+", true}};
  for (const Case& c : cases) {
    string_set_cstr(o.barcode_camera_filter, c.filter);
    ASSERT_TRUE(apply(o));
    EXPECT_EQ(CameraContext(true).barcodeScanSettings(camera, restrict, formats), c.scanned) << c.filter;
  }
  camera_free(camera);
}

TEST_F(CameraContextTest, CloseForgetsTheCompiledFilter) {
  add_camera("k1", "CAM1");
  OptionsInfo o;
  o.auto_scan_barcode = true;
  o.filter_barcode_scanning = true;
  string_set_cstr(o.barcode_camera_filter, "CAM.*");
  ASSERT_TRUE(apply(o));
  camera_t camera;
  camera_init(camera);
  string_set_cstr(camera.key, "k1");
  bool restrict = false;
  String formats;
  // Makes the context compile and keep the filter, so that there is something for close to forget.
  ASSERT_TRUE(CameraContext(true).barcodeScanSettings(camera, restrict, formats));
  // After close the options start from their defaults: an empty filter text,
  // which has never been compiled, so no camera with a name is scanned. A
  // filter kept from before the close would still let CAM1 through.
  CameraContext(false).close();
  OptionsInfo fresh;
  fresh.auto_scan_barcode = true;
  fresh.filter_barcode_scanning = true;
  // Expected to report a change, because after the close the two scan flags are back at their
  // defaults and differ from these.
  ASSERT_TRUE(apply(fresh));
  EXPECT_FALSE(CameraContext(true).barcodeScanSettings(camera, restrict, formats));
  camera_free(camera);
}

// --- CameraUpdated and SetOptions parameters ------------------------------------------

std::vector<uint16_t> fields(const msgdata_t* node) {
  std::vector<uint16_t> out;
  // Walks the direct children only, in message order. Passing null asks for the first child, and
  // nested objects count as one entry, so comparing the result checks both the set of fields and
  // their order.
  for (const msgdata_t* c = msgdata_next(node, nullptr); c != nullptr; c = msgdata_next(node, c))
    out.push_back(msgdata_field(c));
  return out;
}

TEST_F(CameraContextTest, CameraWriteOfOneValueChange) {
  camera_t camera;
  camera_init(camera);
  string_set_cstr(camera.key, "A|B|1");
  // The range is filled in but not requested, so its absence from the message shows that the flags
  // and masks decide what is written, not what the camera holds.
  stringarray_append(camera.properties[0].range, "2.8"_str);
  string_set_cstr(camera.properties[0].value, "2.8");
  msgbuilder_lock(builder);
  ASSERT_TRUE(msgbuilder_begin(builder, GRIDMSG_CameraUpdated, MSGDATATYPE_Object));
  // Bit 0 of the value mask selects properties[0]; the range mask is empty.
  ASSERT_TRUE(camera_write(camera, builder, CAMERAUPDATEFLAG_PropertyValue, 0x1, 0));
  msg_t* msg = nullptr;
  ASSERT_TRUE(msgbuilder_end(builder, &msg));
  const msgdata_t* root = msg_data(msg);
  EXPECT_EQ(fields(root), (std::vector<uint16_t>{MSGPARAM_CameraSelection, MSGPARAM_CameraKey,
                                                 MSGPARAM_CameraPropertyInfo}));
  const msgdata_t* info = msgdata_find(root, nullptr, MSGPARAM_CameraPropertyInfo);
  ASSERT_NE(info, nullptr);
  const msgdata_t* first = msgdata_next(info, nullptr);
  ASSERT_NE(first, nullptr);
  // Exactly one property was selected, so nothing may follow the first entry.
  EXPECT_EQ(msgdata_next(info, first), nullptr);
  EXPECT_EQ(fields(first), (std::vector<uint16_t>{MSGPARAM_CameraPropertyType, MSGPARAM_CameraPropertyValue,
                                                  MSGPARAM_CameraPropertyIsWriteable}));
  String text;
  EXPECT_TRUE(msgdata_find_str(first, nullptr, MSGPARAM_CameraPropertyType, text));
  EXPECT_EQ(str(text), "Aperture");
  EXPECT_TRUE(msgdata_find_str(root, nullptr, MSGPARAM_CameraSelection, text));
  EXPECT_EQ(str(text), "Single");
  msgbuilder_unlock(builder);
  camera_free(camera);
}

TEST_F(CameraContextTest, CameraWriteGroupsAndRangeAgainstPrecondition) {
  camera_t camera;
  camera_init(camera);
  msgbuilder_lock(builder);
  ASSERT_TRUE(msgbuilder_begin(builder, GRIDMSG_CameraUpdated, MSGDATATYPE_Object));
  // Must exist before the write, since it has to catch the assertion raised there. The range mask
  // 0x4 has a bit the value mask 0x1 lacks, so 0x4 & ~0x1 is not zero, yet the write goes on and
  // succeeds.
  ob_test::LogCapture log;
  // A range bit without its value bit still writes the property with its range.
  ASSERT_TRUE(camera_write(camera, builder,
                           CAMERAUPDATEFLAG_Status | CAMERAUPDATEFLAG_Power | CAMERAUPDATEFLAG_PropertyValue |
                               CAMERAUPDATEFLAG_PropertyRange,
                           0x1, 0x4));
  msg_t* msg = nullptr;
  ASSERT_TRUE(msgbuilder_end(builder, &msg));
  EXPECT_TRUE(log.has_assert("(range_mask & ~value_mask) == 0"));
  const msgdata_t* root = msg_data(msg);
  const std::vector<uint16_t> want = {
      MSGPARAM_CameraSelection, MSGPARAM_CameraKey, MSGPARAM_CameraStatus, MSGPARAM_PhotoBatchNum,
      MSGPARAM_CameraDownloadRate, MSGPARAM_CameraNumPhotosTaken, MSGPARAM_CameraNumPhotosFailed,
      MSGPARAM_CameraNumDownloadsComplete, MSGPARAM_CameraNumDownloadsFailed,
      MSGPARAM_CameraPhotosPerCapture, MSGPARAM_CameraPowersource, MSGPARAM_CameraBatterylevel,
      MSGPARAM_CameraPropertyInfo};
  EXPECT_EQ(fields(root), want);
  const msgdata_t* info = msgdata_find(root, nullptr, MSGPARAM_CameraPropertyInfo);
  // Steps to the second entry. Property 1 is in neither mask, so the entries are property 0, from
  // the value mask, and property 2, from the range mask alone.
  const msgdata_t* iso = msgdata_next(info, msgdata_next(info, nullptr));
  ASSERT_NE(iso, nullptr);
  EXPECT_NE(msgdata_find(iso, nullptr, MSGPARAM_CameraPropertyRange), nullptr);
  String text;
  EXPECT_TRUE(msgdata_find_str(root, nullptr, MSGPARAM_CameraPowersource, text));
  EXPECT_EQ(str(text), "Unknown");
  msgbuilder_unlock(builder);
  camera_free(camera);
}

TEST_F(CameraContextTest, OptionsWriteReadAndTypes) {
  OptionsInfo o;
  for (bool with_paths : {false, true}) {
    msgbuilder_lock(builder);
    ASSERT_TRUE(msgbuilder_begin(builder, GRIDMSG_SetOptions, MSGDATATYPE_Object));
    ASSERT_TRUE(o.write(builder, with_paths));
    msg_t* msg = nullptr;
    ASSERT_TRUE(msgbuilder_end(builder, &msg));
    // Leaving the paths out drops exactly four fields, 31 - 27.
    EXPECT_EQ(fields(msg_data(msg)).size(), with_paths ? 31u : 27u);
    msgbuilder_unlock(builder);
  }
  // Only Barcode, with a new text: changed, and the barcode fields are parsed again.
  msgbuilder_lock(builder);
  ASSERT_TRUE(msgbuilder_begin(builder, GRIDMSG_SetOptions, MSGDATATYPE_Object));
  ASSERT_TRUE(msgbuilder_add_cstr(builder, MSGPARAM_Barcode, "BEGIN:VCARD\nFN:Ann\nEND:VCARD"));
  msg_t* msg = nullptr;
  ASSERT_TRUE(msgbuilder_end(builder, &msg));
  OptionsInfo r;
  // read returns whether a value changed, not whether the message was valid. That is why the same
  // message gives false the second time, and a null one counts as no change.
  EXPECT_TRUE(r.read(msg));
  EXPECT_TRUE(vcard_has_fields(r.barcode_fields));
  EXPECT_FALSE(r.read(msg));  // nothing new the second time
  EXPECT_FALSE(r.read(nullptr));
  msgbuilder_unlock(builder);
  // Looks types up by parameter number alone, without an options object.
  EXPECT_EQ(OptionsInfo::parameterType(1016), 11);
  EXPECT_EQ(OptionsInfo::parameterType(1142), 11);
  EXPECT_EQ(OptionsInfo::parameterType(1119), MSGDATATYPE_Str);
  EXPECT_EQ(OptionsInfo::parameterType(1141), MSGDATATYPE_Bool);
  EXPECT_EQ(OptionsInfo::parameterType(1110), MSGDATATYPE_U32);
}

TEST_F(CameraContextTest, NewCameraRecordAndListener) {
  camera_t camera;
  camera_init(camera);
  EXPECT_EQ(camera.photos_per_capture, 1u);
  EXPECT_EQ(camera.power_source, CAMERAPOWERSOURCE_Unknown);
  EXPECT_EQ(camera.liveview.fps, 20u);
  EXPECT_EQ(camera.liveview.video_fps, 20u);
  EXPECT_EQ(camera.powerzoom.target, -1);
  // The type equals the array index, so a property type can be used directly as an index into
  // properties.
  for (uint32_t i = 0; i < CAMERA_NUM_PROPERTIES; ++i) EXPECT_EQ(camera.properties[i].type, i);
  // The two predicates differ: a camera in the error state still counts as connected, a
  // disconnected one is attached but not connected, and a lost one is no longer attached.
  EXPECT_TRUE(CameraStatus_is_connected(CAMERASTATUS_Error));
  EXPECT_FALSE(CameraStatus_is_connected(CAMERASTATUS_Disconnected));
  EXPECT_TRUE(CameraStatus_is_attached(CAMERASTATUS_Disconnected));
  EXPECT_FALSE(CameraStatus_is_attached(CAMERASTATUS_Lost));
  camera_free(camera);
}

}  // namespace
