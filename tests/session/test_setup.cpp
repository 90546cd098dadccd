// Device session set-up, identification and the PTP transaction wrappers,
// against the PTP responder: what goes over the wire, which rows set-up writes,
// and how failed responses come back.
#include <gtest/gtest.h>

#include "ob/core/core_log.h"
#include "ob/core/core_vocab.h"
#include "ob/db/schema_context.h"
#include "ob/mtp/mtp_detect.h"
#include "ob_test/log_capture.h"
#include "session_fixture.h"

using namespace session_test;
using ob_test::PtpFault;

namespace {

// Runs a real device session, dev, against the fake camera, cam. The order is setup(), which
// identifies the camera and records it in the database, then mtpdevice_connect, then
// mtpdevice_update. Camera texts and faults must be in place before the call that meets them; the
// tests then look at dev's fields and error counters, the captured log, the camera's trace and the
// database rows. Further down, vendor and model detection is checked from a table without any
// camera, and the context's settings are checked on their own.
class SetupTest : public SessionFixture {};

TEST_F(SetupTest, StandardCameraIsIdentifiedAndRecorded) {
  ob_test::LogCapture log;
  ASSERT_TRUE(setup());
  // The transport opened the session; identification is one GetDeviceInfo.
  const std::vector<uint16_t> ops = {0x1002, 0x1001};
  EXPECT_EQ(cam->ops(), ops);
  // Vendor 6 and model 184 stand for no match in the detection tables. Both names are then empty,
  // which is why the log text below has three spaces in a row before the bracket.
  EXPECT_EQ(dev.vendor, 6);
  EXPECT_EQ(dev.model, 184);
  EXPECT_EQ(dev.protocol, MTPPROTOCOL_Standard);
  EXPECT_TRUE(log.has("identified camera as:   (Standard)"));
  EXPECT_EQ(dev.camera.status, CAMERASTATUS_Disconnected);
  // The key joins make, model and serial number with bars. The database lookups below use it to
  // find the camera.
  EXPECT_EQ(str(dev.camera.key), "Generic|PTP Camera|123456");
  EXPECT_EQ(str(dev.camera.serial_number), "123456");
  EXPECT_TRUE(dev.camera.capture.is_supported);
  EXPECT_FALSE(dev.camera.bulb.is_supported);
  EXPECT_NE(dev.hooks.capture, nullptr);
  EXPECT_NE(dev.hooks.download_object, nullptr);  // GetPartialObject is listed
  // The mask makes this a check that all identify bits are set, while other change bits may be set
  // as well.
  EXPECT_EQ(dev.changes & MTPDEVICE_IDENTIFY_CHANGES, MTPDEVICE_IDENTIFY_CHANGES);
  // One property entry per listed code, none read yet.
  EXPECT_EQ(array_size(dev.properties), cam->properties.size());

  ob::SchemaContext schema(true);
  ASSERT_EQ(schema.findAllCameraIds().size(), 1u);
  const ob::CameraRecord row = schema.findCameraByKey(dev.camera.key);
  EXPECT_EQ(str(row.serial_number), "123456");
  // The metadata row is found by the same key text, whereas the model row below is reached through
  // the camera row's id.
  const ob::CameraMetadataRecord meta = schema.findCameraMetadataByCameraUuid(dev.camera.key);
  EXPECT_EQ(str(meta.name), "PTP Camera");
  const ob::CameraModelRecord model = schema.findCameraModelByCameraId(row.id);
  EXPECT_EQ(str(model.make), "Generic");

  // Set-up of the same camera again finds the rows instead of adding any.
  mtpdevice_free(dev);
  // A fresh device remembers nothing, so the match can only come from the stored rows.
  mtpdevice_init(dev);
  ASSERT_TRUE(setup());
  EXPECT_EQ(schema.findAllCameraIds().size(), 1u);
  EXPECT_EQ(schema.findAllCameraMetadataIds().size(), 1u);
}

// Serials that hold nothing the DeviceInfo parse keeps (printable ASCII) once
// trimmed: spaces, control characters, and characters beyond ASCII (each
// byte goes over the wire as one UTF-16 unit, 0x80 and above).
TEST_F(SetupTest, CameraWithoutSerialFailsSetUpAndWritesNoRows) {
  // For example, 0x7F lies just past the printable range of 0x20 to 0x7E, and the last text keeps
  // only its two outer spaces once the three bytes between them are dropped, which trimming then
  // removes.
  const char* serials[] = {"  ", "\t\x01", "\xC3\xA9\xC3\xA9", "\x7F\xFF", " \xE2\x80\x94 "};
  for (const char* serial : serials) {
    cam->personality.serial = serial;
    // Starting each pass from a fresh device means the empty key checked below cannot be confused
    // with the state of an earlier pass.
    mtpdevice_free(dev);
    mtpdevice_init(dev);
    ob_test::LogCapture log;
    EXPECT_FALSE(setup()) << serial;
    EXPECT_EQ(log.count("camera reports no serial number, not set up: Generic PTP Camera"), 1u) << serial;
    EXPECT_TRUE(string_is_empty(dev.camera.key)) << serial;
  }
  ob::SchemaContext schema(true);
  EXPECT_TRUE(schema.findAllCameraIds().empty());
  // The model row must be absent too: set-up has to refuse the camera before its first write, not
  // merely before the camera row. An invalid id is how the lookup reports that nothing was found.
  EXPECT_FALSE(schema.findCameraModelByMakeAndModel("Generic"_str, "PTP Camera"_str).id.isValid());
  EXPECT_TRUE(schema.findAllCameraMetadataIds().empty());
}

// The four bytes above 0x7F are dropped, which leaves a space and "7"; trimming gives the "7" in
// the key.
TEST_F(SetupTest, SerialWithOnePrintableCharacterIsASerial) {
  cam->personality.serial = "\xC3\xA9 7\xC3\xA9";
  ASSERT_TRUE(setup());
  EXPECT_EQ(str(dev.camera.key), "Generic|PTP Camera|7");
}

// Leading zeros are stripped from the serial but one digit stays, so "000" becomes "0" and does
// not count as missing.
TEST_F(SetupTest, SerialOfZerosIsStillASerial) {
  cam->personality.serial = "000";
  ASSERT_TRUE(setup());
  EXPECT_EQ(str(dev.camera.key), "Generic|PTP Camera|0");
}

TEST_F(SetupTest, FailedDeviceInfoFailsSetUpWithOneError) {
  ob_test::LogCapture log;
  cam->fail(0x1001, PtpFault{PtpFault::Response, 0x2019, 0, 0, -1});
  EXPECT_FALSE(setup());
  EXPECT_EQ(log.count_containing("failed to execute PTP read: GetDeviceInfo() - "), 1u);
  EXPECT_EQ(log.count("] failed to query PTP device info"), 1u);
  // Two lines are logged, one by the read and one by set-up, but the failure is counted once, and
  // only as minor.
  EXPECT_EQ(dev.minor_errors, 1);
  EXPECT_EQ(dev.fatal_errors, 0);
}

TEST_F(SetupTest, ErrorResponsesAreCountedLoggedAndReturned) {
  ASSERT_TRUE(setup());
  ob_test::LogCapture log;
  struct Case {
    uint16_t response;
    bool logged;
    int minor, fatal;
  };
  const Case cases[] = {
      {0x2005, true, 1, 0},  // Operation_Not_Supported: minor
      {0x2002, true, 1, 1},  // General_Error: fatal too
      {0x2003, true, 1, 1},  // Session_Not_Open: fatal too
      {0x0001, false, 0, 0}, // the latch pseudo response: not counted, not logged
  };
  for (const Case& c : cases) {
    // The counters add up across calls, so they go back to zero to let each row state its own
    // result.
    dev.minor_errors = dev.fatal_errors = 0;
    log.clear();
    cam->fail(0x100F, PtpFault{PtpFault::Response, c.response, 0, 0, 1});
    EXPECT_FALSE(mtpdevice_execute(dev, 0x100F, mtpparams({0x10001, 0}))) << c.response;
    EXPECT_EQ(dev.minor_errors, c.minor) << c.response;
    EXPECT_EQ(dev.fatal_errors, c.fatal) << c.response;
    // Parameters are printed in hex without a prefix, so 0x10001 appears as 10001. The text before
    // the bracket is the end of the log prefix, the camera's serial number.
    EXPECT_EQ(log.count_containing("123456] failed to execute PTP command: FormatStore(10001,0) - "),
              c.logged ? 1u : 0u);
    // Shows that the response really came from the camera, so the row that expects no count and no
    // log line does not pass merely because nothing was sent.
    EXPECT_EQ(cam->trace.back().response, c.response);
  }
  // General_Error answering InitiateCapture is neither counted nor logged.
  log.clear();
  // The same code 0x2002 raised both counters for FormatStore above, so the exception depends on
  // the operation and not on the response alone.
  cam->fail(0x100E, PtpFault{PtpFault::Response, 0x2002, 0, 0, 1});
  dev.minor_errors = dev.fatal_errors = 0;
  EXPECT_FALSE(mtpdevice_execute(dev, 0x100E, mtpparams({0, 0})));
  EXPECT_EQ(dev.minor_errors + dev.fatal_errors, 0);
  EXPECT_EQ(log.count_containing("failed to execute"), 0u);
}

// The wrapper has to notice the null callback and return false before anything is sent, hence the
// unchanged trace length.
TEST_F(SetupTest, MissingCallbackFailsWithoutTraffic) {
  ASSERT_TRUE(setup());
  dev.write = nullptr;
  const size_t before = cam->trace.size();
  mtpbuffer_t b;
  mtpbuffer_init(b);
  EXPECT_FALSE(mtpdevice_write(dev, b, 0x1016, mtpparams({0x5007})));
  EXPECT_EQ(cam->trace.size(), before);
  mtpbuffer_free(b);
}

TEST_F(SetupTest, CommandTextAndParametersOnTheWire) {
  ASSERT_TRUE(setup());
  String text;
  mtpdevice_command_text(dev, text, 0x1007, mtpparams({0xFFFFFFFF, 0, 0}));
  EXPECT_EQ(str(text), "GetObjectHandles(ffffffff,0,0)");
  mtpbuffer_t& b = ob::MtpContext(true).buffer();
  ASSERT_TRUE(mtpdevice_read(dev, b, 0x1007, mtpparams({0xFFFFFFFF, 0, 0})));
  const std::vector<uint32_t> params = {0xFFFFFFFF, 0, 0};
  // Trailing zero parameters are sent as well: all three values arrive, not just the first.
  EXPECT_EQ(cam->trace.back().params, params);
  // The session keeps the id of the transaction it has just completed, matching the one the camera
  // saw.
  EXPECT_EQ(dev.last_transaction_id, cam->trace.back().transaction_id);
}

TEST_F(SetupTest, ConnectReadsPropertiesCardsAndClock) {
  ASSERT_TRUE(setup());
  // Drops the set-up traffic, so the request checks below speak for connect alone.
  cam->clear_trace();
  ASSERT_TRUE(mtpdevice_connect(dev));
  EXPECT_FALSE(mtpdevice_connect(dev));  // already connected: nothing happens
  EXPECT_EQ(dev.camera.status, CAMERASTATUS_Ready);
  EXPECT_EQ(dev.camera.num_cards, 1u);
  EXPECT_EQ(dev.camera.liveview.sensor_width, 6000u);
  EXPECT_EQ(dev.camera.liveview.sensor_height, 4000u);
  EXPECT_EQ(dev.camera.power_source, CAMERAPOWERSOURCE_Battery);
  EXPECT_EQ(dev.camera.battery_level, 75);
  EXPECT_GE(cam->count(0x1004), 1u);  // GetStorageIDs
  // The lookup gives null when an operation was never requested, so this proves that connect read
  // at least one property description.
  ASSERT_NE(cam->last(0x1014), nullptr);
  mtpdevice_update(dev);
  // The first update refreshes every bound property.
  EXPECT_EQ(str(prop(CAMERAPROPERTYTYPE_Aperture).value), "5.6");
  EXPECT_EQ(str(prop(CAMERAPROPERTYTYPE_ShutterSpeed).value), "1/80");
  EXPECT_EQ(str(prop(CAMERAPROPERTYTYPE_ISO).value), "200");
  EXPECT_EQ(str(prop(CAMERAPROPERTYTYPE_Storage).value), "Disk");
  EXPECT_TRUE(prop(CAMERAPROPERTYTYPE_Aperture).writable);
  EXPECT_TRUE(string_is_empty(prop(CAMERAPROPERTYTYPE_ColourTemperature).value));
  EXPECT_EQ(stringarray_size(prop(CAMERAPROPERTYTYPE_ColourTemperature).range), 0u);
}

TEST_F(SetupTest, CloseAsLostSkipsTheCamera) {
  ASSERT_TRUE(setup());
  ASSERT_TRUE(mtpdevice_connect(dev));
  // Losing the camera clears the connected flag and the power source that connect had read as
  // battery. The status stays at Lost until mtpdevice_close moves it to Disconnected.
  mtpdevice_lost(dev);
  EXPECT_EQ(dev.camera.status, CAMERASTATUS_Lost);
  EXPECT_FALSE(dev.connected);
  EXPECT_EQ(dev.camera.power_source, CAMERAPOWERSOURCE_Unknown);
  mtpdevice_close(dev, false);
  EXPECT_EQ(dev.camera.status, CAMERASTATUS_Disconnected);
}

TEST_F(SetupTest, VendorDialectsUseTheStandardStandIn) {
  // The texts must be changed before setup(), because identification takes them from the
  // DeviceInfo that it reads there.
  cam->personality.manufacturer = "Nikon Corporation";
  cam->personality.model = "Z 6_2";
  ob_test::LogCapture log;
  ASSERT_TRUE(setup());
  EXPECT_EQ(dev.vendor, CAMERAVENDOR_Nikon);
  EXPECT_EQ(dev.model, 134);
  EXPECT_EQ(dev.protocol, MTPPROTOCOL_Nikon);
  EXPECT_TRUE(log.has("identified camera as: Nikon Z 6 II (Nikon)"));
  EXPECT_TRUE(log.asserts().empty());
  // The capture hook has to be filled in under the Nikon protocol too, not just under the standard
  // one.
  EXPECT_NE(dev.hooks.capture, nullptr);
}

// One table row: the two texts as a camera reports them, then the expected results as plain
// numbers. Model numbers run through all vendors in one sequence, for example Canon 58, Fujifilm
// 77 and Nikon 109, so inserting a model ahead of others shifts the values expected here.
struct DetectCase {
  const char* manufacturer;
  const char* model;
  uint8_t vendor;
  uint16_t model_index;
  uint8_t protocol;
};

// The parameter interface is mixed in separately because ContextFixture already brings the gtest
// base class; TestWithParam would add a second one.
class DetectTest : public ob_test::ContextFixture,
                   public ::testing::WithParamInterface<DetectCase> {};

// The steps form a chain: the detected vendor is passed on to model detection, and both results to
// protocol detection. A wrong vendor can therefore make the later checks of the same row fail too,
// so read the first failure first.
TEST_P(DetectTest, VendorModelProtocol) {
  const DetectCase& c = GetParam();
  mtpdeviceinfo_t info;
  mtpdeviceinfo_init(info);
  string_set_cstr(info.manufacturer, c.manufacturer);
  string_set_cstr(info.model, c.model);
  const uint8_t vendor = mtp_detect_vendor(info);
  EXPECT_EQ(vendor, c.vendor);
  const uint16_t model = mtp_detect_model(info, vendor);
  EXPECT_EQ(model, c.model_index);
  EXPECT_EQ(mtp_detect_protocol(info, vendor, model), c.protocol);
  mtpdeviceinfo_free(info);
}

// Several rows guard against a short name winning over a longer one: "Canon EOS R" is 51 while "R5
// C" is 55, "Z 6" is 133 while "Z 6_2" is 134, and "fp" is 182 while "fp L" is 183. UMC-R10C shows
// that the protocol depends on the model as well, giving 5 where the other Sony rows give 4. The
// last row has a known vendor with an unknown model, which yields 184 and protocol 0.
INSTANTIATE_TEST_SUITE_P(
    Table, DetectTest,
    ::testing::Values(DetectCase{"Canon Inc.", "Canon EOS 5D Mark III", 0, 9, 1},
                      DetectCase{"Canon Inc.", "Canon EOS REBEL T7i", 0, 38, 1},
                      DetectCase{"Canon Inc.", "Canon EOS Kiss X10i", 0, 39, 1},
                      DetectCase{"Canon Inc.", "Canon EOS R5 C", 0, 55, 1},
                      DetectCase{"Canon Inc.", "Canon EOS R", 0, 51, 1},
                      DetectCase{"Canon Inc.", "Canon EOS 1D X Mark III", 0, 6, 1},
                      DetectCase{"Canon Inc.", "Canon EOS R6 Mark II", 0, 58, 1},
                      DetectCase{"Nikon Corporation", "Z 6_2", 2, 134, 3},
                      DetectCase{"nikon", "Z 6", 2, 133, 3},
                      DetectCase{"Nikon", "D850", 2, 109, 3},
                      DetectCase{"Sony Corporation", "ILCE-7RM4", 4, 167, 4},
                      DetectCase{"Sony Corporation", "ILCE-6700", 4, 153, 4},
                      DetectCase{"Sony Corporation", "UMC-R10C", 4, 178, 5},
                      DetectCase{"Sony Corporation", "ILCE-7", 4, 156, 4},
                      DetectCase{"FUJIFILM", "X-T4", 1, 77, 2},
                      DetectCase{"FUJIFILM", "GFX100S", 1, 84, 2},
                      DetectCase{"SIGMA", "fp L", 5, 183, 6},
                      DetectCase{"SIGMA", "fp", 5, 182, 6},
                      DetectCase{"RICOH IMAGING", "PENTAX K-1", 6, 184, 0},
                      DetectCase{"Ricoh", "GR III", 3, 184, 0}));

}  // namespace

namespace {

class MtpContextTest : public ob_test::ContextFixture {};

TEST_F(MtpContextTest, SettingsAreReadAgainWhenChanged) {
  ob::MtpContext ctx(true);
  EXPECT_TRUE(ctx.isOpen());
  // Nothing is configured yet, so these are the defaults: no image caching and a texture limit of
  // 8192.
  EXPECT_FALSE(ctx.cacheImages());
  EXPECT_EQ(ctx.maxTextureSize(), 8192u);
  Config cache, size;
  cache.init(CONFIGKEY_CacheImages);
  size.init(CONFIGKEY_MaxTextureSize);
  cache.set("true"_str);
  size.set("4096"_str);
  // The context stays open across the change, so its getters must pick up new settings instead of
  // keeping the values returned above.
  EXPECT_TRUE(ctx.cacheImages());
  EXPECT_EQ(ctx.maxTextureSize(), 4096u);
  cache.set("TRUE"_str);  // exactly "true" only
  EXPECT_FALSE(ctx.cacheImages());
  cache.reset();
  size.reset();
  ctx.close();
  EXPECT_FALSE(ctx.isOpen());
}

}  // namespace
