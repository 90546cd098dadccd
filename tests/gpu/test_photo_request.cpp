// A GPU photo asking for levels: one request per photo at a time, none for a
// photo without a file, levels that failed not asked again, a request that
// never went out not leaving the photo blank, and the level asked for a
// rectangle.
#include <gtest/gtest.h>

#include <vector>

#include "ob/gui/gpu_geometry.h"
#include "ob/gui/gpu_photo.h"
#include "ob/gui/gpu_tracker.h"
#include "ob_test/context_fixture.h"

namespace {

// A tracker that is never attached: asking and admission need no node.
class GpuPhotoRequest : public ob_test::ContextFixture {
 protected:
  void SetUp() override {
    ob_test::ContextFixture::SetUp();
    ob::gputracker_construct(tracker);
  }
  void TearDown() override {
    tracker.photos_pending.clear();  // the photos live on the test's stack
    ob::gputracker_destroy(tracker);
    ob_test::ContextFixture::TearDown();
  }
  ob::gputracker_t tracker;
};

ob::gpuphoto_t image_photo(int64_t id) {
  ob::gpuphoto_t p;
  p.photoId = id;
  p.is_image = true;
  p.path = String("/shots/IMG.JPG");
  return p;
}

TEST_F(GpuPhotoRequest, OneRequestGathersAFrameAndBlocksFurtherAsking) {
  ob::gpuphoto_t photo = image_photo(7);

  // Level 0 and level 4 in one frame: one queue entry, both bits.
  ob::gpuphoto_request(tracker, photo, 1u << 0);
  ob::gpuphoto_request(tracker, photo, 1u << 4);
  ob::gpuphoto_request(tracker, photo, ob::GPUPHOTO_Histogram);
  ASSERT_EQ(tracker.photos_pending.size(), 1u);
  EXPECT_EQ(photo.pending, (1u << 0) | (1u << 4) | ob::GPUPHOTO_Histogram);
  ob::gpuphoto_request_sent(photo);
  tracker.photos_pending.clear();

  // While it is on its way, asking for level 2 records nothing.
  ob::gpuphoto_request(tracker, photo, 1u << 2);
  EXPECT_EQ(photo.pending, 0u);
  EXPECT_TRUE(tracker.photos_pending.empty());

  // Level 4 did not come: it is missing for good, the others arrived (the
  // texture and histogram stand-ins make the record say so).
  photo.textures[0].image = 1;
  float* values = nullptr;
  ASSERT_TRUE(histogram_lock(photo.histogram, &values));
  EXPECT_TRUE(ob::gpuphoto_take_delivered(photo, (1u << 0) | ob::GPUPHOTO_Histogram));
  EXPECT_EQ(photo.loaded, (1u << 0) | ob::GPUPHOTO_Histogram);
  EXPECT_EQ(photo.unavailable, 1u << 4);
  EXPECT_EQ(photo.in_flight, 0u);
  ob::gpuphoto_request(tracker, photo, 1u << 4);
  ob::gpuphoto_request(tracker, photo, 1u << 0);
  EXPECT_TRUE(tracker.photos_pending.empty()) << "missing or loaded levels are not asked again";

  // A later frame asks for level 2; its delivery is no first load.
  ob::gpuphoto_request(tracker, photo, 1u << 2);
  EXPECT_EQ(photo.pending, 1u << 2);
  ob::gpuphoto_request_sent(photo);
  photo.textures[2].image = 2;
  EXPECT_FALSE(ob::gpuphoto_take_delivered(photo, 1u << 2));
  histogram_free(photo.histogram);
}

TEST_F(GpuPhotoRequest, FailedDecodeMarksEverythingAskedMissing) {
  ob::gpuphoto_t photo = image_photo(3);
  ob::gpuphoto_request(tracker, photo, (1u << 1) | (1u << 3));
  ob::gpuphoto_request_sent(photo);
  EXPECT_FALSE(ob::gpuphoto_take_delivered(photo, 0));
  EXPECT_EQ(photo.unavailable, (1u << 1) | (1u << 3));
  EXPECT_EQ(photo.loaded, 0u);
}

TEST_F(GpuPhotoRequest, VideosNeverAskButImageFilesDo) {
  ob::gpuphoto_t video;
  video.photoId = 9;
  video.is_image = false;
  ob::gpuphoto_request(tracker, video, 1u << 0);
  EXPECT_EQ(video.pending, 0u);
  EXPECT_TRUE(tracker.photos_pending.empty());

  // A photo whose file is not here (still on its camera) has nothing to read.
  ob::gpuphoto_t onCamera = image_photo(10);
  onCamera.path = String();
  ob::gpuphoto_request(tracker, onCamera, 1u << 0);
  EXPECT_EQ(onCamera.pending, 0u);
  EXPECT_TRUE(tracker.photos_pending.empty());

  ob::gpuphoto_t file;  // an image file that is no database photo
  ob::gpuphoto_set_file(file, String("/overlays/frame.png"));
  ob::gpuphoto_request(tracker, file, 1u << 0);
  EXPECT_EQ(file.pending, 1u << 0);
  EXPECT_EQ(tracker.photos_pending.size(), 1u);
}

TEST_F(GpuPhotoRequest, ARequestThatNeverWentOutLetsThePhotoAskAgain) {
  // Both ways a request can be lost: dropped before it was built (no task),
  // and dropped after it was built but could not be sent.
  for (bool built : {false, true}) {
    ob::gpuphoto_t photo = image_photo(5);
    ob::gpuphoto_request(tracker, photo, 1u << 3);
    if (built) ob::gpuphoto_request_sent(photo);
    ob::gpuphoto_request_dropped(photo);
    tracker.photos_pending.clear();  // the frame's queue is emptied either way

    ob::gpuphoto_request(tracker, photo, 1u << 3);
    EXPECT_EQ(tracker.photos_pending.size(), 1u) << (built ? "built" : "not built");
    EXPECT_EQ(photo.pending, 1u << 3);
    EXPECT_EQ(photo.unavailable, 0u);
  }
}

}  // namespace

namespace {

TEST_F(GpuPhotoRequest, TextureForRectAsksForTheCoveringLevelAndDrawsTheBestLoaded) {
  ob::gpuphoto_t photo = image_photo(11);
  photo.width = 4000;
  photo.height = 3000;

  // Only level 5 is loaded, level 2 wanted: level 5 draws while 2 is asked.
  photo.textures[5].image = 1;
  photo.loaded = 1u << 5;
  ob::gputexture_t* t = ob::gpuphoto_texture_for_rect(tracker, photo, ob::Rect2(1000, 750), ORIENTATION_None, 16384);
  EXPECT_EQ(t, &photo.textures[5]);
  EXPECT_EQ(photo.pending, 1u << 2);

  // Turned a quarter: the height runs along x, so 1000 wide needs level 1.
  ob::gpuphoto_t turned = image_photo(12);
  turned.width = 4000;
  turned.height = 3000;
  ob::gpuphoto_texture_for_rect(tracker, turned, ob::Rect2(1000, 750), ORIENTATION_Rotate90, 16384);
  EXPECT_EQ(turned.pending, 1u << 1);

  // Size not known yet: level 0 is asked for with the chosen level.
  ob::gpuphoto_t fresh = image_photo(13);
  t = ob::gpuphoto_texture_for_rect(tracker, fresh, ob::Rect2(100, 75), ORIENTATION_None, 16384);
  EXPECT_EQ(fresh.pending, 1u << 0);
  EXPECT_EQ(t, &fresh.textures[0]);

  // An image file always takes level 0, whatever its size.
  ob::gpuphoto_t file;
  ob::gpuphoto_set_file(file, String("/overlays/frame.png"));
  file.width = 4000;
  file.height = 3000;
  t = ob::gpuphoto_texture_for_rect(tracker, file, ob::Rect2(100, 75), ORIENTATION_None, 16384);
  EXPECT_EQ(file.pending, 1u << 0);
  EXPECT_EQ(t, &file.textures[0]);
}

}  // namespace
