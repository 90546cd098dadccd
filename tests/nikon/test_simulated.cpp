// The simulated cameras of the Test transport identify as a Nikon Z 6 II: run
// through the Nikon driver end to end: identification, connect, autofocus and
// a capture ended by the device-ready check and the GetEvent queue, then the
// download of the announced photo into the download folder; the camera
// properties the driver binds, read with their ranges and written; live view
// with its frames, AF-area moves, focus steps and zoom.
#include <filesystem>
#include <fstream>
#include <iterator>

#include "nikon_fixture.h"
#include "ob/cameratransport/cameratransport_context.h"
#include "ob/cameratransport/cameratransport_test.h"
#include "ob/cameratransport/cameratransport_transport.h"
#include "ob/core/core_config.h"
#include "ob/core/core_file.h"
#include "ob/image/image.h"
#include "ob/mtp/mtp_generic.h"

using namespace nikon_test;
namespace fs = std::filesystem;

namespace {

class SimulatedNikon : public session_test::SessionFixture {
 protected:
  void SetUp() override {
    SessionFixture::SetUp();
    transport_init(tr);
    const std::string root = dbPath().substr(0, dbPath().rfind('/'));
    folder = root + "/simulated";
    fs::create_directories(folder);
    photo = ob_test::nikon_tiny_jpeg("simulated photo");
    std::ofstream(folder + "/a.jpg", std::ios::binary)
        .write(reinterpret_cast<const char*>(photo.data()), long(photo.size()));
    set_folder(folder);
  }
  void TearDown() override {
    set_folder("");
    transport_close(tr);
    transport_free(tr);
    array_clear(dev.completed_tasks);
    ob::TransportContext(false).close();
    SessionFixture::TearDown();
  }
  void set_folder(const std::string& path) {
    Config c;
    c.init(CONFIGKEY_TestPhotoPath);
    string_t s;
    string_init_n(s, path.data(), path.size());
    c.set(s);
    string_free(s);
  }
  // Camera-thread passes on the fake clock until the task completes.
  bool run_until_done(uint32_t task, bool* ok) {
    for (int pass = 0; pass < 100; ++pass) {
      transport_update(tr);
      clock->advance_ms(50);
      mtpdevice_update(dev);
      if (task_done(task, ok)) return true;
    }
    return false;
  }
  bool task_done(uint32_t id, bool* ok) const {
    for (uint64_t i = 0; i < array_size(dev.completed_tasks); ++i) {
      const mtpdevice_task_t& t = *array_get(dev.completed_tasks, i);
      if (t.task_id == id) {
        *ok = t.result != 0;
        return true;
      }
    }
    return false;
  }

  transport_t tr;
  std::string folder;
  std::vector<uint8_t> photo;
};

TEST_F(SimulatedNikon, IdentifyConnectCaptureDownload) {
  transportinfo_t info;
  transportinfo_init(info);
  testdriver_make_info(1, info);
  ASSERT_TRUE(transport_open(tr, info, dev));
  transportinfo_free(info);

  // Identified as a Nikon and driven by the Nikon hooks.
  EXPECT_EQ(dev.protocol, MTPPROTOCOL_Nikon);
  EXPECT_EQ(str(mtpnikon_model_name(dev)), "Z 6 II");
  EXPECT_EQ(dev.hooks.poll, mtpnikon_poll);
  EXPECT_EQ(dev.hooks.autofocus, mtpnikon_autofocus);
  EXPECT_EQ(dev.hooks.capture, mtpgeneric_capture);  // neither Nikon capture operation is listed
  EXPECT_EQ(dev.hooks.handle_event, mtpnikon_handle_event);
  EXPECT_EQ(dev.nikon.liveview_size, 3);

  ASSERT_TRUE(mtpdevice_connect(dev));
  mtpdevice_update(dev);
  mtpdevice_clear_changes(dev);
  EXPECT_EQ(dev.camera.num_cards, 1u);

  // Autofocus ends when the camera answers DeviceReady with OK (2 s at first).
  bool ok = false;
  ASSERT_TRUE(mtpdevice_autofocus(dev, 1));
  ASSERT_TRUE(run_until_done(1, &ok));
  EXPECT_TRUE(ok);
  EXPECT_TRUE(dev.camera.autofocus.is_focused);
  mtpdevice_clear_changes(dev);

  // The capture's ObjectAdded and CaptureComplete come from GetEvent once the
  // camera is ready again.
  ASSERT_TRUE(mtpdevice_capture(dev, "test"_str, 2));
  ASSERT_TRUE(run_until_done(2, &ok));
  EXPECT_TRUE(ok);
  ASSERT_EQ(array_size(dev.objects_list), 1u);
  const mtpobject_t& object = **array_get(dev.objects_list, 0);
  EXPECT_EQ(mtpobject_handle(object), 1u);
  EXPECT_FALSE(object.in_memory);
  ASSERT_EQ(array_size(dev.pending_downloads), 1u);

  for (int i = 0; i < 8 && !array_is_empty(dev.pending_downloads); ++i) mtpdevice_download_step(dev);
  EXPECT_TRUE(array_is_empty(dev.pending_downloads));
  EXPECT_EQ(dev.camera.num_downloads_complete, 1);
  std::vector<std::vector<uint8_t>> saved;
  for (const auto& e : fs::directory_iterator(session_test::TestFolders::download())) {
    std::ifstream in(e.path(), std::ios::binary);
    saved.emplace_back((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  }
  ASSERT_EQ(saved.size(), 1u);
  EXPECT_EQ(saved[0], photo);
  mtpdevice_clear_changes(dev);
  mtpdevice_disconnect(dev);
}

TEST_F(SimulatedNikon, PropertiesAreReadWithTheirRangesAndWritten) {
  transportinfo_t info;
  transportinfo_init(info);
  testdriver_make_info(1, info);
  ASSERT_TRUE(transport_open(tr, info, dev));
  transportinfo_free(info);
  ASSERT_TRUE(mtpdevice_connect(dev));
  // Properties are read on the poll, once a second.
  for (int pass = 0; pass < 3; ++pass) {
    clock->advance_ms(1000);
    mtpdevice_update(dev);
  }
  EXPECT_EQ(dev.camera.power_source, CAMERAPOWERSOURCE_AC);
  EXPECT_EQ(dev.camera.battery_level, 100);

  // The Nikon driver binds twelve of the fifteen; a Z body has no mirror,
  // pixel shift or control mode setting over PTP.
  struct Case {
    uint8_t type;
    bool bound;
  } cases[] = {
      {CAMERAPROPERTYTYPE_Aperture, true},       {CAMERAPROPERTYTYPE_ShutterSpeed, true},
      {CAMERAPROPERTYTYPE_ISO, true},            {CAMERAPROPERTYTYPE_Exposure, true},
      {CAMERAPROPERTYTYPE_Quality, true},        {CAMERAPROPERTYTYPE_ProgramMode, true},
      {CAMERAPROPERTYTYPE_MeteringMode, true},   {CAMERAPROPERTYTYPE_FocusMode, true},
      {CAMERAPROPERTYTYPE_DriveMode, true},      {CAMERAPROPERTYTYPE_WhiteBalance, true},
      {CAMERAPROPERTYTYPE_ColourTemperature, true}, {CAMERAPROPERTYTYPE_Storage, true},
      {CAMERAPROPERTYTYPE_MirrorLockup, false},  {CAMERAPROPERTYTYPE_PixelShiftMode, false},
      {CAMERAPROPERTYTYPE_ControlMode, false},
  };
  for (const Case& c : cases) {
    const cameraproperty_t& p = dev.camera.properties[c.type];
    const std::string name = str(CameraPropertyType_to_string(static_cast<CameraPropertyType>(c.type)));
    EXPECT_EQ(stringarray_size(p.range) > 1, c.bound) << name;
    EXPECT_EQ(p.writable, c.bound) << name;
    if (c.bound) {
      EXPECT_TRUE(stringarray_contains(p.range, p.value)) << name << " " << str(p.value);
    }
  }

  // A new value goes to the camera and comes back on the next read.
  for (uint8_t type : {uint8_t(CAMERAPROPERTYTYPE_Aperture), uint8_t(CAMERAPROPERTYTYPE_ColourTemperature),
                       uint8_t(CAMERAPROPERTYTYPE_Quality)}) {
    const cameraproperty_t& p = dev.camera.properties[type];
    const std::string before = str(p.value);
    const String wanted(stringarray_get(p.range, stringarray_size(p.range) - 1));
    ASSERT_NE(str(wanted), before);
    EXPECT_TRUE(mtpdevice_set_camera_property(dev, type, wanted)) << before;
    for (int pass = 0; pass < 3; ++pass) {
      clock->advance_ms(1000);
      mtpdevice_update(dev);
    }
    EXPECT_EQ(str(p.value), str(wanted)) << "was " << before;
  }
  mtpdevice_clear_changes(dev);
  mtpdevice_disconnect(dev);
}

// Live view runs through the Nikon hooks: frames arrive at the driver's rate
// with the header's sensor and AF area, AF moves and focus steps reach the
// camera, zoom narrows the shown area, and ending live view restores the AF
// area mode the driver changed.
TEST_F(SimulatedNikon, LiveViewFramesMovesAndZoom) {
  transportinfo_t info;
  transportinfo_init(info);
  testdriver_make_info(1, info);
  ASSERT_TRUE(transport_open(tr, info, dev));
  transportinfo_free(info);
  EXPECT_EQ(dev.hooks.enable_liveview, mtpnikon_enable_liveview);
  EXPECT_EQ(dev.hooks.liveview_zoom, mtpnikon_liveview_zoom_area);
  EXPECT_EQ(dev.hooks.liveview_position, mtpnikon_liveview_position);
  EXPECT_EQ(dev.hooks.liveview_focus, mtpnikon_liveview_focus);
  ASSERT_TRUE(mtpdevice_connect(dev));
  const auto& lv = dev.camera.liveview;
  EXPECT_TRUE(lv.is_supported);
  EXPECT_TRUE(lv.zoom_supported);
  const testliveview_t& cam = tr.test.liveview;

  ASSERT_TRUE(mtpdevice_enable_liveview(dev, true));
  EXPECT_TRUE(lv.is_enabled);
  EXPECT_EQ(cam.on, 1);
  // Frames at the driver's rate (20 a second by default): one per 50 ms pass.
  for (int pass = 0; pass < 10; ++pass) {
    clock->advance_ms(50);
    mtpdevice_update(dev);
  }
  EXPECT_GE(lv.num_frames, 8);
  EXPECT_LE(lv.num_frames, 11);
  EXPECT_EQ(lv.sensor_width, 6048u);
  EXPECT_EQ(lv.sensor_height, 4024u);
  EXPECT_TRUE(rect_eq(lv.af_region, rect_make(2724, 1812, 3324, 2212)));
  image_t picture;
  image_init(picture);
  ASSERT_TRUE(image_decode(picture, dev.camera.liveview_image));
  EXPECT_EQ(picture.pixels.format.width, 1024u) << "the XGA size the driver sets for a Z 6 II";
  EXPECT_EQ(picture.pixels.format.height, 681u);
  image_free(picture);
  EXPECT_EQ(tr.test.property_index[17], 2) << "AF-area mode: Normal Area AF while in live view";

  // The position hook adds the move to the AF point of the last header.
  ASSERT_TRUE(mtpdevice_liveview_position(dev, 100, -50));
  EXPECT_EQ(cam.af_x, 3124);
  EXPECT_EQ(cam.af_y, 1962);
  ASSERT_TRUE(mtpdevice_liveview_focus(dev, CAMERAFOCUSSTEP_Far3));
  ASSERT_TRUE(mtpdevice_liveview_focus(dev, CAMERAFOCUSSTEP_Near1));
  EXPECT_EQ(cam.focus, 780);

  ASSERT_TRUE(mtpdevice_liveview_zoom(dev, true));
  EXPECT_TRUE(lv.zoom_enabled);
  clock->advance_ms(50);
  mtpdevice_update(dev);
  EXPECT_TRUE(rect_eq(lv.sensor_region, rect_make(3124 - 756, 1962 - 503, 3124 + 756, 1962 + 503)));
  EXPECT_TRUE(rect_eq(lv.af_region, lv.sensor_region));

  ASSERT_TRUE(mtpdevice_enable_liveview(dev, false));
  EXPECT_FALSE(lv.is_enabled);
  EXPECT_EQ(cam.on, 0);
  EXPECT_EQ(tr.test.property_index[17], 0) << "the AF-area mode is given back";
  const int32_t frames = lv.num_frames;
  clock->advance_ms(200);
  mtpdevice_update(dev);
  EXPECT_EQ(lv.num_frames, frames);
  mtpdevice_clear_changes(dev);
  mtpdevice_disconnect(dev);
}

}  // namespace
