// Canon live view and movies: the output switch values by body, frames (the
// picture decodes, areas from the records or the model's size, records of size
// 0), zoom, position, focus steps, depth of field and the movie switch.
#include <gtest/gtest.h>

#include "canon_fixture.h"
#include "mtp/mtp_test_util.h"
#include "ob/image/image_jpeg.h"

using namespace canon_test;
using ob_test::CanonBytes;

namespace {

// Produces a real picture for tests that decode a frame. The checks are EXPECT because ASSERT
// cannot be used in a function that returns a value.
std::vector<uint8_t> encode_jpeg(uint32_t w, uint32_t h) {
  jpegcodec_t codec;
  EXPECT_TRUE(jpegcodec_init(codec));
  pixels_t px;
  pixels_init(px);
  EXPECT_TRUE(pixels_alloc(px, w, h, PIXELFORMAT_RGB, ORIENTATION_None));
  uint8_t* p = nullptr;
  EXPECT_TRUE(buffer_lock(px.buffer, uint64_t(w) * h * 3, &p));
  for (uint64_t i = 0; i < uint64_t(w) * h * 3; ++i) p[i] = uint8_t(i * 7);
  buffer_unlock(px.buffer, uint64_t(w) * h * 3);
  buffer_t out;
  buffer_init(out);
  EXPECT_TRUE(jpeg_encode(codec, IMAGEFORMAT_JPEG, px, out));
  // The bytes are copied into the vector before the encoder's buffer is freed, so the result
  // outlives it.
  std::vector<uint8_t> bytes(out.data, out.data + out.num_bytes);
  buffer_free(out);
  pixels_free(px);
  jpegcodec_free(codec);
  return bytes;
}

class CanonLiveviewTest : public CanonFixture {
 protected:
  // A failed ASSERT in this helper ends the helper only; the calling test goes on.
  void enable() {
    ASSERT_TRUE(mtpdevice_enable_liveview(dev, true));
    poll();  // the camera's echo of the output switch
  }
  // Returns the payloads of property writes in the order they were sent, leaving out other
  // operations. Take the trace size just before the action under test, or earlier writes will show
  // up in the result.
  std::vector<std::vector<uint8_t>> writes_since(size_t from) {
    std::vector<std::vector<uint8_t>> out;
    for (size_t i = from; i < cam->trace.size(); ++i)
      if (cam->trace[i].op == MTPCANON_OP_SetDevicePropValueEx) out.push_back(cam->trace[i].data);
    return out;
  }
  // Hands an answer straight to the frame parser with no request to the camera, so a test can use
  // record combinations and sizes of its own choosing.
  void parse(const CanonBytes& answer) {
    mtp_test::Container c(answer);
    mtpcanon_parse_viewfinder(dev, c.buf, 0);
  }
};

TEST_F(CanonLiveviewTest, OutputSwitchValuesDependOnTheBody) {
  // Both bodies start with the switch at 1, yet only the second counts that as live view being on.
  // The same split decides the value that turns it off: 1 for the first body, 0 for the second.
  struct Case {
    const char* model;
    uint32_t initial;
    bool initially_on;
    uint32_t off_value;
  } cases[] = {{"Canon EOS R5", 1, false, 1}, {"Canon EOS 5D Mark IV", 1, true, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.model);
    canon = ob_test::CanonCamera();
    canon.model = c.model;
    canon.props[MTPCANON_PROP_EVFOutputDevice].value = c.initial;
    canon.props[MTPCANON_PROP_EVFOutputDevice].allowed = {0, 1, 2};
    // The camera must be rebuilt after its model and properties change and before the device
    // connects. The device is also made anew, so nothing learnt from the previous body remains.
    rebuild();
    mtpdevice_free(dev);
    mtpdevice_init(dev);
    connect_canon();
    mtpcanon_liveview_status(dev);
    EXPECT_EQ(dev.camera.liveview.is_enabled, c.initially_on);
    size_t from = cam->trace.size();
    if (!c.initially_on) {
      ASSERT_TRUE(mtpdevice_enable_liveview(dev, true));
      // Each payload is three 32-bit words: its own length of 12 bytes, the property and the
      // value. The comparison is ordered, so the autofocus system has to be written before the
      // output switch.
      EXPECT_EQ(writes_since(from), (std::vector<std::vector<uint8_t>>{
                                        words({12, MTPCANON_PROP_LvAfSystem, 1}),
                                        words({12, MTPCANON_PROP_EVFOutputDevice, 2})}));
      poll();
    }
    from = cam->trace.size();
    ASSERT_TRUE(mtpdevice_enable_liveview(dev, false));
    EXPECT_EQ(writes_since(from),
              (std::vector<std::vector<uint8_t>>{words({12, MTPCANON_PROP_EVFOutputDevice, c.off_value})}));
    EXPECT_FALSE(dev.camera.liveview.is_enabled);
    array_clear(dev.completed_tasks);
  }
}

TEST_F(CanonLiveviewTest, FramePictureDecodesWithItsSize) {
  canon.frame_jpeg = encode_jpeg(64, 48);
  canon.frame_records = {ob_test::canon_record(14, words({64, 48})), ob_test::canon_record(4, words({1}))};
  canon.frame_terminator = true;
  connect_canon();
  enable();
  // Clearing the flags first means the image flag checked below can only come from this download.
  mtpdevice_clear_changes(dev);
  mtpcanon_liveview_download(dev);
  EXPECT_EQ(of(MTPCANON_OP_GetViewFinderData).back().params, std::vector<uint32_t>{0x100000});
  EXPECT_EQ(dev.camera.liveview.num_frames, 1);
  EXPECT_NE(dev.changes & CAMERAUPDATEFLAG_LiveviewImage, 0u);
  const buffer_t& frame = dev.camera.liveview_image;
  // The stored frame holds the picture alone: equal lengths show that neither the record header
  // nor the records after it were kept.
  ASSERT_EQ(frame.num_bytes, canon.frame_jpeg.size());
  jpegcodec_t codec;
  ASSERT_TRUE(jpegcodec_init(codec));
  image_t image;
  image_init(image);
  pixels_t pixels;
  pixels_init(pixels);
  EXPECT_TRUE(jpeg_decode(codec, frame.data, frame.num_bytes, image, pixels));
  EXPECT_EQ(pixelformat_width(pixels.format), 64u);
  EXPECT_EQ(pixels.format.height, 48u);
  pixels_free(pixels);
  image_free(image);
  jpegcodec_free(codec);
  // The size comes from record 14, and the value 1 in record 4 means not zoomed.
  EXPECT_EQ(dev.camera.liveview.sensor_width, 64u);
  EXPECT_EQ(dev.camera.liveview.sensor_height, 48u);
  EXPECT_FALSE(dev.camera.liveview.zoom_enabled);
}

TEST_F(CanonLiveviewTest, ZoomAreaDefaultsToAFifthOfTheModelSize) {
  connect_canon();
  // The answer below has no record 14, so the size has to come from these two fields. A fifth of
  // 960 by 640 is 192 by 128, which puts the corner opposite (100, 60) at (292, 188).
  dev.sensor_width = 960;
  dev.sensor_height = 640;
  parse(ob_test::canon_record(5, words({100, 60})));
  const auto& lv = dev.camera.liveview;
  EXPECT_EQ(lv.sensor_width, 960u);
  EXPECT_EQ(lv.sensor_height, 640u);
  EXPECT_EQ(lv.af_region.left_top.x, 100.0f);
  EXPECT_EQ(lv.af_region.left_top.y, 60.0f);
  EXPECT_EQ(lv.af_region.right_bottom.x, 292.0f);
  EXPECT_EQ(lv.af_region.right_bottom.y, 188.0f);
  EXPECT_EQ(lv.sensor_region.right_bottom.x, 960.0f);  // not zoomed: the whole picture
  EXPECT_EQ(dev.canon.zoom_x, 100);
  EXPECT_EQ(dev.canon.zoom_y, 60);
  // Zoomed, with a rectangle record: the visible area is that rectangle.
  CanonBytes zoomed = ob_test::canon_record(4, words({5}));
  // Record 13 holds left, top, width and height, so the bottom edge is 16 + 50 = 66. Since record
  // 4 says 5, the rectangle becomes the visible area; unzoomed, it sets the focus area instead.
  ob_test::canon_append(zoomed, ob_test::canon_record(13, words({8, 16, 100, 50})));
  parse(zoomed);
  EXPECT_TRUE(lv.zoom_enabled);
  EXPECT_EQ(lv.sensor_region.left_top.x, 8.0f);
  EXPECT_EQ(lv.sensor_region.right_bottom.y, 66.0f);
}

// A record of size 0 (or below its header) moves the walk by 8 bytes, as event
// records do: the walk ends, and the records after it are still read.
TEST_F(CanonLiveviewTest, RecordsOfSizeZeroDoNotStallTheWalk) {
  connect_canon();
  CanonBytes answer;
  ob_test::canon_append(answer, ob_test::canon_record_sized(0, 99, {}));
  ob_test::canon_append(answer, ob_test::canon_record_sized(3, 99, {}));
  ob_test::canon_append(answer, ob_test::canon_record(14, words({320, 200})));
  // The declared 5000 bytes run past the end, yet the rectangle is still read from what is left.
  // Its corner is 1 + 30 = 31 and 2 + 40 = 42.
  ob_test::canon_append(answer, ob_test::canon_record_sized(5000, 13, words({1, 2, 30, 40})));
  parse(answer);
  EXPECT_EQ(dev.camera.liveview.sensor_width, 320u);
  EXPECT_EQ(dev.camera.liveview.af_region.right_bottom.x, 31.0f);
  EXPECT_EQ(dev.camera.liveview.af_region.right_bottom.y, 42.0f);
}

TEST_F(CanonLiveviewTest, FocusRecordEndsAPendingAutofocus) {
  // With no focus found by the camera itself, the request stays pending and only a focus record
  // can end it. A second word of 0 leaves it waiting; 1 completes the task with result 1.
  canon.doaf_finds_focus = false;
  connect_canon();
  ASSERT_TRUE(mtpdevice_autofocus(dev, 31));
  parse(ob_test::canon_record(8, words({0, 0})));
  EXPECT_TRUE(dev.camera.autofocus.is_pending);
  parse(ob_test::canon_record(8, words({0, 1})));
  EXPECT_FALSE(dev.camera.autofocus.is_pending);
  ASSERT_FALSE(array_is_empty(dev.completed_tasks));
  EXPECT_EQ(array_at(dev.completed_tasks, 0)->result, 1);
}

TEST_F(CanonLiveviewTest, ZoomPositionFocusAndDepthOfField) {
  connect_canon();
  EXPECT_FALSE(mtpcanon_liveview_zoom(dev, true));  // live view off
  enable();
  // A nonzero camera status refuses the zoom even with live view on. The unchanged trace size
  // shows that the refusal comes before anything is sent.
  dev.canon.camera_status = 1;
  size_t from = cam->trace.size();
  EXPECT_FALSE(mtpcanon_liveview_zoom(dev, true));
  EXPECT_EQ(cam->trace.size(), from);
  dev.canon.camera_status = 0;
  ASSERT_TRUE(mtpcanon_liveview_zoom(dev, true));
  EXPECT_EQ(cam->trace.back().params, std::vector<uint32_t>{5});
  ASSERT_TRUE(mtpcanon_liveview_zoom(dev, false));
  EXPECT_EQ(cam->trace.back().params, std::vector<uint32_t>{1});

  dev.canon.zoom_x = 10;
  dev.canon.zoom_y = 20;
  // The move is added to the last known position and held at zero: 10 - 30 would be -20, so 0 is
  // sent, while 20 + 5 gives 25. Without that limit the unsigned parameter would wrap to a huge
  // number.
  ASSERT_TRUE(mtpcanon_liveview_position(dev, -30, 5));
  EXPECT_EQ(cam->trace.back().op, MTPCANON_OP_ZoomPosition);
  EXPECT_EQ(cam->trace.back().params, (std::vector<uint32_t>{0, 25}));

  // The step constant is the index here, so the table must keep the order of the constants from
  // Near1 to Far3. Far steps are the near values with the top bit of 16 set: 0x0002 becomes
  // 0x8002.
  const uint32_t steps[] = {0x0001, 0x0002, 0x0003, 0x8001, 0x8002, 0x8003};
  for (uint8_t s = CAMERAFOCUSSTEP_Near1; s <= CAMERAFOCUSSTEP_Far3; ++s) {
    ASSERT_TRUE(mtpcanon_liveview_focus(dev, s));
    EXPECT_EQ(cam->trace.back().op, MTPCANON_OP_DriveLens);
    EXPECT_EQ(cam->trace.back().params, std::vector<uint32_t>{steps[s]});
  }

  from = cam->trace.size();
  ASSERT_TRUE(mtpcanon_liveview_dof(dev, true));
  EXPECT_EQ(writes_since(from), std::vector<std::vector<uint8_t>>{words({12, MTPCANON_PROP_DepthOfFieldPreview, 1})});
  EXPECT_TRUE(dev.camera.liveview.dof_enabled);
}

TEST_F(CanonLiveviewTest, MovieRecordsToTheCardAndGivesTheDestinationBack) {
  canon.props[MTPCANON_PROP_EVFRecordStatus].value = 3;  // movie mode, ready
  rebuild();
  connect_canon();
  ASSERT_FALSE(dev.camera.liveview.is_enabled);
  ASSERT_TRUE(dev.camera.video.is_supported);
  const size_t from = cam->trace.size();
  ASSERT_TRUE(mtpdevice_video(dev, true, 41));
  // The order matters: the destination moves to the card first, live view is then switched on
  // because it was off, and recording starts last with status 4.
  EXPECT_EQ(writes_since(from), (std::vector<std::vector<uint8_t>>{
                                    words({12, MTPCANON_PROP_CaptureDestination, 2}),
                                    words({12, MTPCANON_PROP_LvAfSystem, 1}),
                                    words({12, MTPCANON_PROP_EVFOutputDevice, 2}),
                                    words({12, MTPCANON_PROP_EVFRecordStatus, 4})}));
  EXPECT_TRUE(dev.camera.video.is_enabled);
  EXPECT_TRUE(dev.camera.liveview.is_enabled);
  EXPECT_TRUE(dev.canon.video_storage_override);
  // The poll brings in the camera's echo and the update rebuilds the camera properties from it;
  // the writable flag is read only after both.
  poll();
  mtpdevice_update(dev);
  EXPECT_FALSE(prop(CAMERAPROPERTYTYPE_Storage).writable);  // held at Card while recording
  mtpcanon_video_status(dev);
  EXPECT_TRUE(dev.camera.video.is_enabled);

  mtpdevice_clear_changes(dev);
  // Stopping sends no destination write, so the value stays at Card and only the hold on it ends.
  // The changed description version marks the property for rebuilding although its value is the
  // same, which is how it becomes writable again.
  const uint64_t version = prop_desc(MTPCANON_PROP_CaptureDestination)->desc_version.counter.load();
  const size_t stop = cam->trace.size();
  ASSERT_TRUE(mtpdevice_video(dev, false, 0));
  EXPECT_EQ(writes_since(stop),
            (std::vector<std::vector<uint8_t>>{words({12, MTPCANON_PROP_EVFRecordStatus, 0})}));
  EXPECT_FALSE(dev.camera.video.is_enabled);
  EXPECT_FALSE(dev.canon.video_storage_override);
  EXPECT_NE(prop_desc(MTPCANON_PROP_CaptureDestination)->desc_version.counter.load(), version);
  poll();
  mtpdevice_update(dev);
  EXPECT_TRUE(prop(CAMERAPROPERTYTYPE_Storage).writable);
  EXPECT_EQ(session_test::str(prop(CAMERAPROPERTYTYPE_Storage).value), "Card");
}

TEST_F(CanonLiveviewTest, VideoStateFollowsTheRecordStatus) {
  connect_canon();
  struct Case {
    uint32_t status, mode;
    bool available, recording;
  } cases[] = {{0, 0, false, false}, {3, 0, true, false}, {4, 0, true, true}, {0, 2, true, false}};
  for (const Case& c : cases) {
    canon.set(MTPCANON_PROP_EVFRecordStatus, c.status);
    canon.set(MTPCANON_PROP_EVFMode, c.mode);
    // The status call works from values the device already holds, so the new ones must arrive
    // through a poll first.
    poll();
    mtpcanon_video_status(dev);
    EXPECT_EQ(dev.camera.video.is_supported, c.available) << c.status << "/" << c.mode;
    EXPECT_EQ(dev.camera.video.is_enabled, c.recording) << c.status << "/" << c.mode;
  }
}

}  // namespace

namespace {

// A frame that is not ready yet is normal during live view: neither counted nor
// logged as a failure. Other failures still are.
TEST_F(CanonLiveviewTest, FrameNotReadyIsNeitherCountedNorLogged) {
  connect_canon();
  enable();
  // Read after live view is on, so errors counted during connection or start do not affect the
  // comparison. Response 0xA102 leaves the count alone, while 0x2019, the standard busy answer,
  // adds one minor error and no fatal one.
  const int32_t minor = dev.minor_errors;
  cam->fail(MTPCANON_OP_GetViewFinderData, ob_test::PtpFault{ob_test::PtpFault::Response, 0xA102, 0, 0, 1});
  mtpcanon_liveview_download(dev);
  EXPECT_EQ(dev.minor_errors, minor);
  cam->fail(MTPCANON_OP_GetViewFinderData, ob_test::PtpFault{ob_test::PtpFault::Response, 0x2019, 0, 0, 1});
  mtpcanon_liveview_download(dev);
  EXPECT_EQ(dev.minor_errors, minor + 1);
  EXPECT_EQ(dev.fatal_errors, 0);
}

}  // namespace
