// Nikon live view and movie recording against the Nikon body of the responder:
// the picture-offset search and its cache, bounds of the block, the
// big-endian header and its areas, the delivered frame, switching live view
// around storage and AF area, zoom, position, focus, preview and movies.
#include "nikon_fixture.h"

#include "ob/core/core_resource_types.h"
#include "ob/image/image.h"

using namespace nikon_test;
using ob_test::PtpFault;

namespace {

// Tests put a block into the responder with block(), let the driver fetch it, and compare frame()
// with the picture they put in.
class NikonLiveview : public NikonFixture {
 protected:
  // A fatal assertion in here only leaves this helper; the calling test runs on, though it is
  // already marked as failed.
  void start(const std::string& model) {
    use_model(model);
    connect();
    ASSERT_TRUE(mtpdevice_enable_liveview(dev, true));
    ASSERT_TRUE(dev.camera.liveview.is_enabled);
  }
  // The block stays in the responder until it is replaced, so repeated downloads get the same
  // bytes. The comment text goes into the JPEG, which lets a test tell one frame from another.
  void block(size_t jpeg_offset, size_t header_offset, const std::string& comment = "frame") {
    uint16_t h[12];
    ob_test::nikon_default_header(h);
    state->liveview_block = ob_test::nikon_liveview_block(ob_test::nikon_tiny_jpeg(comment), jpeg_offset,
                                                          header_offset, h);
  }
  // Copies the bytes, so the result does not depend on what later downloads do to the device's
  // buffer.
  std::vector<uint8_t> frame() const {
    const buffer_t& b = dev.camera.liveview_image;
    return std::vector<uint8_t>(buffer_data(b), buffer_data(b) + buffer_num_bytes(b));
  }
};

// Each case fetches the same block twice: the first fetch meets the model's offset, the second
// whatever the first left behind. With the D850 starting at 384 and a picture at 200, the first
// fetch logs the offset as invalid and searches, and the second uses 200 directly. With the
// picture at 600 both fetches fail, but the offset is reported invalid only once, because it is -1
// by then.
TEST_F(NikonLiveview, OffsetIsCheckedSearchedOnceAndCached) {
  struct Case {
    const char* name;
    const char* model;
    size_t jpeg_offset, header_offset;
    int frames_delivered;  // of two blocks
    size_t searches_found;
    size_t invalid_logged;
    size_t failures_logged;
    // The cached offset after both fetches; -1 stands for none known.
    int32_t offset_after;
  } cases[] = {
      {"model offset right", "D300", 64, 0, 2, 0, 0, 0, 64},
      {"model offset right (128)", "D90", 128, 0, 2, 0, 0, 0, 128},
      {"found by search", "D850", 200, 8, 2, 1, 1, 0, 200},
      {"default offset right", "D850", 384, 8, 2, 0, 0, 0, 384},
      {"picture past the search", "D850", 600, 8, 0, 0, 1, 2, -1},
      {"block shorter than the offset", "D850", 40, 8, 2, 1, 1, 0, 40},
  };
  for (const Case& c : cases) {
    start(c.model);
    block(c.jpeg_offset, c.header_offset, c.name);
    ob_test::LogCapture log;
    mtpnikon_liveview_download(dev);
    mtpnikon_liveview_download(dev);
    // The exact count relies on a device that starts at zero frames for each case, which the reset
    // at the end of the loop provides.
    EXPECT_EQ(dev.camera.liveview.num_frames, c.frames_delivered) << c.name;
    EXPECT_EQ(log.count_containing("] Nikon live view offset found at: "), c.searches_found) << c.name;
    EXPECT_EQ(log.count("3012345] live view offset is invalid"), c.invalid_logged) << c.name;
    EXPECT_EQ(log.count("3012345] failed to get Nikon live view offset"), c.failures_logged) << c.name;
    EXPECT_EQ(dev.nikon.liveview_offset, c.offset_after) << c.name;
    if (c.frames_delivered > 0) {
      EXPECT_EQ(frame(), ob_test::nikon_tiny_jpeg(c.name)) << c.name;
    }
    if (c.searches_found > 0) {
      EXPECT_TRUE(log.has("3012345] Nikon live view offset found at: " + std::to_string(c.jpeg_offset) + " - JPEG"))
          << c.name;
    }
    mtpdevice_clear_changes(dev);
    mtpdevice_disconnect(dev);
    // Freeing and initialising the device drops the frame count and the cached offset, so the next
    // model starts with its own.
    mtpdevice_free(dev);
    mtpdevice_init(dev);
  }
}

TEST_F(NikonLiveview, LayoutChangeIsFoundAgainOnTheNextBlock) {
  start("D850");
  block(200, 8, "a");
  mtpnikon_liveview_download(dev);
  ASSERT_EQ(dev.nikon.liveview_offset, 200);
  // The picture moves from 200 to 300, so the offset cached by the first fetch no longer points at
  // a JPEG. The same fetch must notice this, search again and still deliver the new frame, so no
  // frame is lost.
  block(300, 8, "b");
  mtpnikon_liveview_download(dev);
  EXPECT_EQ(dev.nikon.liveview_offset, 300);
  EXPECT_EQ(frame(), ob_test::nikon_tiny_jpeg("b"));
  EXPECT_EQ(dev.camera.liveview.num_frames, 2);
}

TEST_F(NikonLiveview, SearchSkipsPicturesThatDoNotDecode) {
  start("D850");
  // A JPEG start marker in the padding that leads nowhere, then the picture.
  block(260, 8, "real");
  // Offset 100 lies below the real picture at 260, so the search meets it first, and behind the
  // header, which occupies bytes 8 to 31 and stays intact. The marker alone is not enough: the
  // candidate has to decode, or the search goes on.
  state->liveview_block[100] = 0xFF;
  state->liveview_block[101] = 0xD8;
  ob_test::LogCapture log;
  mtpnikon_liveview_download(dev);
  EXPECT_TRUE(log.has("3012345] skipping Nikon live view offset at: 100 - JPEG"));
  EXPECT_EQ(dev.nikon.liveview_offset, 260);
  EXPECT_EQ(dev.camera.liveview.num_frames, 1);
}

TEST_F(NikonLiveview, EmptyOrFailedBlocksDeliverNothing) {
  start("D850");
  ob_test::LogCapture log;
  state->liveview_block.clear();
  mtpnikon_liveview_download(dev);
  EXPECT_EQ(dev.camera.liveview.num_frames, 0);
  cam->fail(0x9203, PtpFault{PtpFault::Response, 0xA00B, 0, 0, 1});
  mtpnikon_liveview_download(dev);
  EXPECT_TRUE(log.has("3012345] failed to get Nikon live view image"));
  EXPECT_EQ(dev.camera.liveview.num_frames, 0);
  // Busy: no fetch at all.
  const size_t fetches = cam->count(0x9203);
  // The download asks whether the camera is ready before it fetches. One busy answer makes it give
  // up for this round, so the count of 0x9203 stays as it was.
  state->ready_answers = {0x2019};
  mtpnikon_liveview_download(dev);
  EXPECT_EQ(cam->count(0x9203), fetches);
}

// The header takes 24 bytes, so the rows come in pairs around the limit: 8 + 24 = 32 fits in 32
// bytes but not in 31. The row with size 4 and offset 8 begins past the end, where an unsigned
// size minus offset would wrap to a huge number and seem to fit.
TEST_F(NikonLiveview, HeaderReaderStaysInsideTheBlock) {
  struct Case {
    size_t size;
    int32_t offset;
    bool ok;
  } cases[] = {{23, 0, false}, {24, 0, true}, {31, 8, false}, {32, 8, true},
               {8, 8, false},  {4, 8, false}, {64, -1, false}};
  for (const Case& c : cases) {
    // Exactly `size` bytes on the heap, so a read past them is caught by ASan.
    std::unique_ptr<uint8_t[]> bytes(new uint8_t[c.size == 0 ? 1 : c.size]);
    for (size_t i = 0; i < c.size; ++i) bytes[i] = uint8_t(i);
    uint16_t h[12] = {};
    EXPECT_EQ(mtpnikon_read_liveview_header(bytes.get(), c.size, c.offset, h), c.ok) << c.size << " " << c.offset;
  }
  // Word 1 is 1 only if the high byte is read first; read the other way round it would be 256. The
  // bytes not listed are zero.
  const uint8_t be[24] = {0, 0, 0, 1, 0x02, 0x80, 0x01, 0xA8};
  uint16_t h[12];
  ASSERT_TRUE(mtpnikon_read_liveview_header(be, 24, 0, h));
  EXPECT_EQ(h[1], 1);
  EXPECT_EQ(h[2], 640);  // bytes 02 80
  EXPECT_EQ(h[3], 424);
}

// Words 4 and 5 are the size of area A and 6 and 7 its centre; words 8 to 11 give the same for
// area B. In the first row B is 100 by 80 around (300, 200), so it spans 250 to 350 and 160 to
// 240. B takes over A's rectangle only when zoom is on and A is smaller than the picture; the
// third row has zoom on with a full-size A, and B keeps its own.
TEST_F(NikonLiveview, HeaderAreasAndZoom) {
  struct Case {
    uint16_t h[12];
    bool zoomed;
    rect a, b;
  } cases[] = {
      {{0, 0, 640, 424, 640, 424, 320, 212, 100, 80, 300, 200}, false, ob_RECT_MAKE(0, 0, 640, 424),
       ob_RECT_MAKE(250, 160, 350, 240)},
      // Zoomed in (area A smaller than the picture): B shows A.
      {{0, 0, 640, 424, 320, 212, 400, 300, 100, 80, 300, 200}, true, ob_RECT_MAKE(240, 194, 560, 406),
       ob_RECT_MAKE(240, 194, 560, 406)},
      {{0, 0, 640, 424, 640, 424, 320, 212, 100, 80, 300, 200}, true, ob_RECT_MAKE(0, 0, 640, 424),
       ob_RECT_MAKE(250, 160, 350, 240)},
  };
  for (const Case& c : cases) {
    rect a, b;
    mtpnikon_liveview_areas(c.h, c.zoomed, a, b);
    EXPECT_TRUE(rect_eq(a, c.a));
    EXPECT_TRUE(rect_eq(b, c.b));
  }
  start("D850");
  block(384, 8);
  mtpnikon_liveview_download(dev);
  EXPECT_EQ(dev.camera.liveview.sensor_width, 640u);
  EXPECT_EQ(dev.camera.liveview.sensor_height, 424u);
  // The AF region is area B of the block's header, the same rectangle as in the first row above.
  EXPECT_TRUE(rect_eq(dev.camera.liveview.af_region, ob_RECT_MAKE(250, 160, 350, 240)));
  // The raw header is kept on the device as well; word 10 is the x of B's centre, from which
  // position moves start.
  EXPECT_EQ(dev.nikon.header[10], 300);
}

TEST_F(NikonLiveview, DeliveredFrameDecodes) {
  start("D850");
  block(384, 8);
  // No download is called here: the clock is moved on far enough for the update to find a frame
  // due.
  clock->advance_ms(5000);
  mtpdevice_update(dev);  // the session's own frame timer fetches it
  ASSERT_GE(dev.camera.liveview.num_frames, 1);
  image_t img;
  image_init(img);
  ASSERT_TRUE(image_decode(img, dev.camera.liveview_image));
  EXPECT_EQ(img.format, IMAGEFORMAT_JPEG);
  EXPECT_EQ(img.pixels.format.width, 8u);
  image_free(img);
}

// Runs one full on and off cycle for a body that can capture to the card and for one that cannot.
// Only the second has its storage switched from 0 to 1 and locked while live view runs.
TEST_F(NikonLiveview, SwitchingOnAndOffAroundStorageAndAfArea) {
  struct Case {
    const char* name;
    bool media_capture;
    bool locks_storage;
  } cases[] = {{"card capture", true, false}, {"buffer only", false, true}};
  for (const Case& c : cases) {
    ob_test::NikonOptions o;
    o.media_capture = c.media_capture;
    use(o);
    mtpdevice_free(dev);
    mtpdevice_init(dev);
    connect();
    // Storage is put on the card first, so that the switch to 1 in the locking case shows as a
    // change.
    ASSERT_TRUE(mtpdevice_set_camera_property(dev, CAMERAPROPERTYTYPE_Storage, "Card"_str)) << c.name;
    poll();
    ASSERT_EQ(value(0xD10B), 0) << c.name;
    const size_t from = cam->trace.size();
    ob_test::LogCapture log;
    ASSERT_TRUE(mtpdevice_enable_liveview(dev, true)) << c.name;
    EXPECT_EQ(dev.nikon.storage_locked, c.locks_storage) << c.name;
    EXPECT_EQ(value(0xD10B), c.locks_storage ? 1 : 0) << c.name;
    EXPECT_EQ(value(0xD1AC), 3) << c.name;  // XGA for this body
    EXPECT_TRUE(log.has("3012345] Nikon live view size set to: 3")) << c.name;
    EXPECT_EQ(cam->count(0x9201), 1u) << c.name;
    // The writable flag of the storage property is looked at after a poll, here and again once
    // live view has ended.
    poll();
    EXPECT_EQ(prop(CAMERAPROPERTYTYPE_Storage).writable, !c.locks_storage) << c.name;
    // The status check puts the AF area to Normal Area AF and keeps the old one.
    mtpnikon_liveview_status(dev);
    EXPECT_EQ(value(0xD05D), 2) << c.name;
    // The old AF area, 0, is kept for the restore; -1 would mean that nothing is saved.
    EXPECT_EQ(dev.nikon.af_area_saved, 0) << c.name;
    // A second save would replace the kept 0 with the 2 just written, and the camera would be left
    // in the wrong AF area afterwards.
    mtpnikon_liveview_status(dev);  // once only
    EXPECT_EQ(calls(0x1016, 0xD05D).size(), 1u) << c.name;
    ASSERT_TRUE(mtpdevice_enable_liveview(dev, false)) << c.name;
    EXPECT_EQ(value(0xD05D), 0) << c.name;  // restored before live view ends
    EXPECT_EQ(dev.nikon.af_area_saved, -1) << c.name;
    const auto ops = ops_since(from);
    // The search runs from the back and finds the last property write of any kind. A greater
    // reverse iterator lies earlier in the trace, so the check also fails if some other property
    // is written after 0x9202.
    const auto af = std::find(ops.rbegin(), ops.rend(), 0x1016);
    const auto end = std::find(ops.rbegin(), ops.rend(), 0x9202);
    EXPECT_TRUE(af != ops.rend() && end != ops.rend() && af > end) << c.name;  // AF write before EndLiveView
    EXPECT_FALSE(dev.nikon.storage_locked) << c.name;
    EXPECT_FALSE(dev.camera.liveview.is_enabled) << c.name;
    poll();
    EXPECT_TRUE(prop(CAMERAPROPERTYTYPE_Storage).writable) << c.name;
    mtpdevice_clear_changes(dev);
    mtpdevice_disconnect(dev);
  }
}

TEST_F(NikonLiveview, StatusCheckNoticesTheEndAndReleasesStorage) {
  ob_test::NikonOptions o;
  o.media_capture = false;
  use(o);
  connect();
  ASSERT_TRUE(mtpdevice_enable_liveview(dev, true));
  ASSERT_TRUE(dev.nikon.storage_locked);
  // The camera's own state goes to 0 without a call from the driver, so only the status check can
  // find out. It must also drop the storage lock, as a regular switch-off does.
  cam->set_property(0xD1A2, 0, false);  // ended on the camera
  mtpnikon_liveview_status(dev);
  EXPECT_FALSE(dev.camera.liveview.is_enabled);
  EXPECT_FALSE(dev.nikon.storage_locked);
  // Busy: the check is skipped.
  cam->set_property(0xD1A2, 1, false);
  // A single busy answer is queued. The first check is skipped and live view still counts as off,
  // although the camera says 1; the second check gets a ready answer and picks the new state up.
  state->ready_answers = {0x2019};
  mtpnikon_liveview_status(dev);
  EXPECT_FALSE(dev.camera.liveview.is_enabled);
  mtpnikon_liveview_status(dev);
  EXPECT_TRUE(dev.camera.liveview.is_enabled);
}

TEST_F(NikonLiveview, SizeThatTheCameraLacksIsReported) {
  use_model("D850");
  connect();
  // The size wanted for this body is 3, which is now missing from the list. Live view still
  // starts, only with a log line and without a write to 0xD1AC.
  cam->property(0xD1AC)->values = {1, 2};
  ob_test::LogCapture log;
  ASSERT_TRUE(mtpdevice_enable_liveview(dev, true));
  EXPECT_TRUE(log.has("3012345] failed to map Nikon live view size"));
  EXPECT_TRUE(calls(0x1016, 0xD1AC).empty());
}

// Bodies zoom through one of two properties, 0xD1BD for the area variant and 0xD1A3 for the ratio
// variant, and the hook set on the device must match. Where the model's value is not among those
// the camera lists, the area variant takes the middle of the range, (0 + 6) / 2 = 3, and the ratio
// variant the last entry.
TEST_F(NikonLiveview, ZoomPicksTheModelValueOrAFallback) {
  struct Case {
    const char* model;
    bool area;
    int64_t zoomed_value;
  } cases[] = {
      {"D850", true, 6},   // the model's value is listed
      {"Z 6", true, 3},    // 1024 is not: the middle of 0..6
      {"D4", false, 4},    // ratio variant, listed
      {"Z 6", false, 5},   // ratio variant, not listed: the last entry
  };
  for (const Case& c : cases) {
    ob_test::NikonOptions o;
    o.model = c.model;
    o.zoom_area = c.area;
    use(o);
    mtpdevice_free(dev);
    mtpdevice_init(dev);
    connect();
    ASSERT_TRUE(mtpdevice_enable_liveview(dev, true));
    EXPECT_EQ(dev.hooks.liveview_zoom, c.area ? mtpnikon_liveview_zoom_area : mtpnikon_liveview_zoom_ratio);
    const uint16_t code = c.area ? 0xD1BD : 0xD1A3;
    ASSERT_TRUE(mtpdevice_liveview_zoom(dev, true)) << c.model;
    EXPECT_EQ(value(code), c.zoomed_value) << c.model;
    EXPECT_TRUE(dev.camera.liveview.zoom_enabled) << c.model;
    ASSERT_TRUE(mtpdevice_liveview_zoom(dev, true)) << c.model;  // already there: no write
    // Counted before zoom is switched off, since going back to 0 is a write to the same property.
    EXPECT_EQ(calls(0x1016, code).size(), 1u) << c.model;
    ASSERT_TRUE(mtpdevice_liveview_zoom(dev, false)) << c.model;
    EXPECT_EQ(value(code), 0) << c.model;
    EXPECT_FALSE(dev.camera.liveview.zoom_enabled) << c.model;
    mtpdevice_clear_changes(dev);
    mtpdevice_disconnect(dev);
  }
}

TEST_F(NikonLiveview, PositionFocusAndPreview) {
  start("D850");
  block(384, 8);
  // Moves are relative to a centre in the last header received, so a block has to be fetched
  // first.
  mtpnikon_liveview_download(dev);
  // B's centre is (300, 200), so a move by (10, -5) goes to (310, 195). While zoomed, the base is
  // A's centre (320, 212), which gives (330, 207).
  ASSERT_TRUE(mtpdevice_liveview_position(dev, 10, -5));
  EXPECT_EQ(cam->last(0x9205)->params, (std::vector<uint32_t>{310, 195}));  // from area B's centre
  dev.camera.liveview.zoom_enabled = true;
  ASSERT_TRUE(mtpdevice_liveview_position(dev, 10, -5));
  EXPECT_EQ(cam->last(0x9205)->params, (std::vector<uint32_t>{330, 207}));  // from area A's centre
  dev.camera.liveview.zoom_enabled = false;

  // The rows are indexed by the step value, so they must stay in the order Near1 to Far3. The
  // first number is the direction, 1 for near and 2 for far, the second the amount.
  const std::vector<uint32_t> drive[6] = {{1, 20}, {1, 80}, {1, 800}, {2, 20}, {2, 80}, {2, 800}};
  for (uint8_t step = CAMERAFOCUSSTEP_Near1; step <= CAMERAFOCUSSTEP_Far3; ++step) {
    ASSERT_TRUE(mtpdevice_liveview_focus(dev, step));
    EXPECT_EQ(cam->last(0x9204)->params, drive[step]) << int(step);
  }
  ob_test::LogCapture log;
  const size_t drives = cam->count(0x9204);
  // 6 is one past the last step. It has to be refused with a logged assertion and without any
  // drive command to the camera.
  EXPECT_FALSE(mtpnikon_liveview_focus(dev, 6));
  EXPECT_EQ(cam->count(0x9204), drives);
  EXPECT_EQ(log.asserts().size(), 1u);

  ASSERT_TRUE(mtpdevice_liveview_dof(dev, true));
  EXPECT_EQ(value(0xD1A5), 1);
  EXPECT_TRUE(dev.camera.liveview.dof_enabled);
  ASSERT_TRUE(mtpdevice_liveview_dof(dev, true));
  // Asking for a preview that is already on must not write the property again.
  EXPECT_EQ(calls(0x1016, 0xD1A5).size(), 1u);
  ASSERT_TRUE(mtpdevice_liveview_dof(dev, false));
  EXPECT_EQ(value(0xD1A5), 0);
  EXPECT_FALSE(dev.camera.liveview.dof_enabled);
}

// --- movies ---------------------------------------------------------------------------

TEST_F(NikonLiveview, MovieWithLiveViewOffStartsAtTheNextReadyAnswer) {
  use_model("D850");
  connect();
  cam->clear_trace();
  // The call only begins the job: live view is started and the movie stays pending. The outcome
  // arrives later as the result of task 21.
  ASSERT_TRUE(mtpdevice_video(dev, true, 21));
  EXPECT_EQ(cam->count(0x9201), 1u);  // live view first
  EXPECT_EQ(cam->count(0x920A), 0u);
  EXPECT_TRUE(dev.camera.video.is_pending);
  // Notes that live view was switched on for the movie, so stopping the movie ends it too.
  EXPECT_TRUE(dev.nikon.video_liveview);
  // While the camera is busy the start is neither sent nor given up, so no task result may exist
  // after this poll.
  state->ready_default = 0x2019;  // every check of the pass answers busy
  poll();
  EXPECT_EQ(cam->count(0x920A), 0u);
  bool ok = false;
  EXPECT_FALSE(task_result(21, &ok));
  state->ready_default = 0x2001;
  poll();
  EXPECT_EQ(cam->count(0x920A), 1u);
  ASSERT_TRUE(task_result(21, &ok));
  EXPECT_TRUE(ok);
  EXPECT_TRUE(dev.camera.video.is_enabled);
  EXPECT_TRUE(state->recording);
  EXPECT_EQ(value(0xD10B), 0);  // recorded on the card
  EXPECT_TRUE(dev.nikon.storage_locked);
  // Stopping ends the movie and the live view it needed.
  ASSERT_TRUE(mtpdevice_video(dev, false, 0));
  EXPECT_FALSE(state->recording);
  EXPECT_EQ(cam->count(0x9202), 1u);
  EXPECT_FALSE(dev.camera.liveview.is_enabled);
  EXPECT_FALSE(dev.camera.video.is_enabled);
  EXPECT_FALSE(dev.nikon.storage_locked);
}

TEST_F(NikonLiveview, MovieWithLiveViewOnStartsAtOnceAndKeepsLiveView) {
  start("D850");
  cam->clear_trace();
  ASSERT_TRUE(mtpdevice_video(dev, true, 22));
  bool ok = false;
  ASSERT_TRUE(task_result(22, &ok));
  EXPECT_TRUE(ok);
  // With live view already on there is no waiting: the storage write comes first, then the start,
  // all within the call.
  EXPECT_EQ(ops_since(0), (std::vector<uint16_t>{0x1016, 0x920A}));  // card, then the movie
  ASSERT_TRUE(mtpdevice_video(dev, false, 0));
  // Live view was on before the movie, so stopping must leave it running.
  EXPECT_EQ(cam->count(0x9202), 0u);
  EXPECT_TRUE(dev.camera.liveview.is_enabled);
}

TEST_F(NikonLiveview, RefusedMovieFailsAndReleasesStorage) {
  start("D850");
  cam->fail(0x920A, PtpFault{PtpFault::Response, 0xA00B, 0, 0, 1});
  // The call returns true even though the camera refuses; the failure is reported through the
  // task. The flag starts as true so that the false below must come from the result.
  ASSERT_TRUE(mtpdevice_video(dev, true, 23));
  bool ok = true;
  ASSERT_TRUE(task_result(23, &ok));
  EXPECT_FALSE(ok);
  EXPECT_FALSE(dev.camera.video.is_enabled);
  EXPECT_FALSE(dev.nikon.storage_locked);
}

TEST_F(NikonLiveview, MovieStartFailsWithAnErrorAnswerWhileWaiting) {
  use_model("D850");
  connect();
  ASSERT_TRUE(mtpdevice_video(dev, true, 24));
  // An answer that is neither ready nor busy ends the wait: the task fails at this poll and the
  // start command is not sent.
  state->ready_answers = {0xA001};
  poll();
  bool ok = true;
  ASSERT_TRUE(task_result(24, &ok));
  EXPECT_FALSE(ok);
  EXPECT_EQ(cam->count(0x920A), 0u);
}

TEST_F(NikonLiveview, RecordingCountsOnlyWhileLiveViewRuns) {
  start("D850");
  ASSERT_TRUE(mtpdevice_video(dev, true, 25));
  ASSERT_TRUE(dev.camera.video.is_enabled);
  mtpnikon_video_status(dev);
  EXPECT_TRUE(dev.camera.video.is_enabled);
  EXPECT_TRUE(dev.nikon.storage_locked);
  cam->set_property(0xD1A2, 0, false);
  // The order matters: this check first learns that live view has ended, and the video check then
  // drops the recording and the storage lock because of it.
  mtpnikon_liveview_status(dev);
  mtpnikon_video_status(dev);
  EXPECT_FALSE(dev.camera.video.is_enabled);
  EXPECT_FALSE(dev.nikon.storage_locked);
}

}  // namespace
