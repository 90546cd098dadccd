// Textures over the recording back end: made, refilled under the same handle,
// remade when the format changes, converted to RGBA, purged by age unless a
// view draws them.
#include <gtest/gtest.h>

#include <cstring>

#include "ob/core/core_datetime.h"
#include "ob/gui/gpu_photo.h"
#include "ob/gui/gpu_texture.h"
#include "ob_test/context_fixture.h"
#include "ob_test/draw_recorder.h"
#include "ob_test/log_capture.h"

namespace {

// Uploads small in-memory pictures to a recording context and inspects both the texture's own
// fields and what the recorder saw. Picture allocates an image, fills every byte of it, row
// padding included, with one value, and frees it when it goes out of scope. The fixture's single
// texture passes through upload, release and purge, while views hold counted uses that keep it
// from being purged.
struct Picture {
  image_t image;
  Picture(uint32_t w, uint32_t h, PixelFormat f, uint8_t fill) {
    image_init(image);
    EXPECT_TRUE(pixels_alloc(image.pixels, w, h, f, ORIENTATION_None));
    uint32_t stride = 0;
    uint8_t* out = nullptr;
    EXPECT_TRUE(pixels_lock(image.pixels, nullptr, &stride, &out));
    std::memset(out, fill, static_cast<size_t>(stride) * h);
    pixels_unlock(image.pixels);
  }
  ~Picture() { image_free(image); }
};

// Gives each test one empty texture and its own recording context.
class TextureTest : public ob_test::ContextFixture {
 protected:
  void SetUp() override {
    ob_test::ContextFixture::SetUp();
    ASSERT_NE(rc.ctx, nullptr);
    ob::gputexture_init(tex);
  }
  void TearDown() override {
    // The texture is destroyed while rc.ctx still exists: rc is a member and outlives TearDown.
    ob::gputexture_destroy(tex, rc.ctx);
    ob_test::ContextFixture::TearDown();
  }
  ob_test::RecordingContext rc;
  ob::gputexture_t tex;
};

TEST_F(TextureTest, SameFormatRefillsOtherFormatRemakes) {
  Picture a(640, 480, PIXELFORMAT_RGBA, 10), b(640, 480, PIXELFORMAT_RGBA, 20), c(1024, 768, PIXELFORMAT_RGBA, 30);
  ASSERT_TRUE(ob::gputexture_upload(tex, rc.ctx, a.image));
  const int first = tex.image;
  ASSERT_NE(first, 0);
  EXPECT_EQ(tex.num_bytes, 640u * 480u * 4u);
  EXPECT_EQ(tex.last_used, 0);  // uploading is not drawing
  // Same size and pixel format: the handle stays and the recorder counts one update, since the
  // first upload created the texture.
  ASSERT_TRUE(ob::gputexture_upload(tex, rc.ctx, b.image));
  EXPECT_EQ(tex.image, first);
  EXPECT_EQ(rc.rec.textures[first].updates, 1);
  EXPECT_EQ(rc.rec.textures[first].data[0], 20);
  // Another size alone counts as another format: a new handle is made and the old one is deleted
  // exactly once.
  ASSERT_TRUE(ob::gputexture_upload(tex, rc.ctx, c.image));
  EXPECT_NE(tex.image, first);
  EXPECT_EQ(rc.rec.deleted_textures, std::vector<int>{first});
  EXPECT_EQ(rc.rec.textures[tex.image].width, 1024);
  EXPECT_EQ(tex.format.width, 1024u);
}

TEST_F(TextureTest, GreyAndRgbPicturesBecomeRgba) {
  struct Case {
    PixelFormat format;
    uint8_t fill;
    unsigned char want[4];
  };
  // Grey is copied into all three colour channels, and the alpha that neither format has becomes
  // 255.
  const Case cases[] = {{PIXELFORMAT_L_8, 77, {77, 77, 77, 255}}, {PIXELFORMAT_RGB, 9, {9, 9, 9, 255}}};
  for (const Case& c : cases) {
    Picture p(3, 2, c.format, c.fill);
    ASSERT_TRUE(ob::gputexture_upload(tex, rc.ctx, p.image));
    const auto& t = rc.rec.textures[tex.image];
    EXPECT_EQ(t.type, NANOVGTEXTURE_Rgba);
    // Pixel 5, at byte 20, is the last of the 3x2 picture, so the conversion must have reached the
    // end of the second row.
    EXPECT_EQ(std::memcmp(t.data.data() + 4 * 5, c.want, 4), 0) << int(c.format);
    // Released so that the next format starts from an empty texture.
    ob::gputexture_release(tex, rc.ctx);
  }
}

TEST_F(TextureTest, FailuresLeaveTheTextureEmpty) {
  ob_test::LogCapture log;
  Picture abgr(4, 4, PIXELFORMAT_ABGR, 1);
  EXPECT_FALSE(ob::gputexture_upload(tex, rc.ctx, abgr.image));
  EXPECT_FALSE(ob::gputexture_is_loaded(tex));
  EXPECT_TRUE(log.has_assert("!\"pixel format without a texture form\""));
  // Now the format is fine and the back end refuses to create the texture; the upload must fail
  // just the same.
  rc.rec.fail_textures = true;
  Picture rgba(4, 4, PIXELFORMAT_RGBA, 1);
  EXPECT_FALSE(ob::gputexture_upload(tex, rc.ctx, rgba.image));
  EXPECT_FALSE(ob::gputexture_is_loaded(tex));
}

TEST_F(TextureTest, PurgeFreesOnlyOldUndrawnTextures) {
  Picture p(8, 8, PIXELFORMAT_RGBA, 1);
  ASSERT_TRUE(ob::gputexture_upload(tex, rc.ctx, p.image));
  const int64_t now = time_now_us();
  // Uploading leaves last_used at 0, so an age is set by hand: 11 seconds ago, one second past the
  // cutoff.
  tex.last_used = now - 11'000'000;
  const int64_t cutoff = now - 10'000'000;
  ob::gpuview_t view;
  ob::gpuview_init(view);
  ob::gpuview_use_texture(view, &tex);
  EXPECT_FALSE(ob::gputexture_purge(tex, rc.ctx, cutoff));  // a view draws it
  EXPECT_TRUE(ob::gputexture_is_loaded(tex));
  // Once the view gives up its use, the same cutoff that was refused above frees the texture.
  ob::gpuview_release_textures(view);
  EXPECT_TRUE(ob::gputexture_purge(tex, rc.ctx, cutoff));
  EXPECT_FALSE(ob::gputexture_is_loaded(tex));
  EXPECT_EQ(tex.format.width, 8u);  // the size is kept
  ob::gpuview_destroy(view);
}

TEST_F(TextureTest, ViewsCountEachUseAndReportOverRelease) {
  ob::gpuview_t view;
  ob::gpuview_init(view);
  ob::gpuphoto_t photo;
  ob::gpuview_use_texture(view, &tex);
  // A second use of the same texture by the same view is counted again, not merged.
  ob::gpuview_use_texture(view, &tex);
  ob::gpuview_use_histogram(view, &photo);
  EXPECT_EQ(tex.view_refcount, 2);
  EXPECT_EQ(photo.histogram_refcount, 1);
  ob_test::LogCapture log;
  ob::gpuview_destroy(view);  // not empty: reported
  // Three uses are outstanding but two asserts are logged, so reports are not made per use.
  EXPECT_EQ(log.asserts().size(), 2u);
  // The count is cleared by hand before TearDown destroys tex.
  tex.view_refcount = 0;
}

}  // namespace
