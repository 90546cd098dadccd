/*
 * Keeps one picture as a NanoVG image: pixels are converted to RGBA through QImage, uploaded, and
 * deleted again when old or no longer wanted. gputexture_touch stamps the time that
 * gputexture_purge compares with its cutoff, and view_refcount holds off the purge while a view
 * uses the texture. Creating, updating and deleting go through the NanoVG context the caller
 * passes in.
 */
#include "ob/gui/gpu_texture.h"

#include <QImage>

#include "ob/core/core_assert.h"
#include "ob/core/core_datetime.h"
#include "ob/draw/nanovg.h"

namespace ob {

namespace {

QImage::Format qimage_format(PixelFormat format) {
  switch (format) {
    case PIXELFORMAT_RGB_888: return QImage::Format_RGB888;
    case PIXELFORMAT_RGBA_8888: return QImage::Format_RGBA8888;
    case PIXELFORMAT_L_8: return QImage::Format_Grayscale8;
    default:
      OB_ASSERT(!"pixel format without a texture form");
      return QImage::Format_Invalid;
  }
}

}  // namespace

void gputexture_init(gputexture_t& obj) { obj = gputexture_t{}; }

int32_t gputexture_image(const gputexture_t& obj) {
  OB_ASSERT(gputexture_is_loaded(obj));
  return obj.image;
}

gputexture_t& gputexture_touch(gputexture_t& obj) {
  // An upload does not set this time, so a texture that is neither touched nor held by a view
  // falls to the next purge with a later cutoff.
  obj.last_used = time_now_us();
  return obj;
}

bool gputexture_upload(gputexture_t& obj, nanovg_context_t* ctx, const image_t& image) {
  const pixelformat_t& src = image.pixels.format;
  // The update further down passes no size, so a picture of another format needs a new image. If a
  // later step fails, the old one is already gone.
  if (gputexture_is_loaded(obj) && pixelformat_differs(src, obj.format)) gputexture_release(obj, ctx);
  // Also gives QImage its row length; without one it expects rows padded to 4 bytes, while an RGB
  // row 3 pixels wide has 9 bytes here, not 12.
  const uint32_t bpp = pixelformat_bytes(src.format);
  const uint8_t* bytes = pixels_data(image.pixels);
  // Rows are packed: the pixels are wrapped as they are, without copying.
  if (!OB_ASSERT(pixels_stride(image.pixels) == src.width * bpp)) return false;
  QImage::Format qf = qimage_format(src.format);
  if (qf == QImage::Format_Invalid || bytes == nullptr || src.width == 0 || src.height == 0) return false;
  // Only RGB and grey pictures are converted.
  QImage wrapped(bytes, static_cast<int>(src.width), static_cast<int>(src.height),
                 static_cast<qsizetype>(src.width) * bpp, qf);
  if (wrapped.isNull()) return false;
  // RGBA input is still the caller's memory, so image must live until the NanoVG call returns.
  QImage rgba = wrapped.format() == QImage::Format_RGBA8888 ? wrapped : wrapped.convertToFormat(QImage::Format_RGBA8888);
  if (rgba.isNull()) return false;
  if (!gputexture_is_loaded(obj)) {
    int handle = nanovg_create_image_rgba(ctx, rgba.width(), rgba.height(), 0, rgba.constBits());
    if (handle == 0) return false;
    obj.image = handle;
    obj.format = src;
    // Counts the source buffer, not the converted RGBA pixels.
    obj.num_bytes = static_cast<size_t>(buffer_num_bytes(image.pixels.buffer));
  } else {
    nanovg_update_image(ctx, obj.image, rgba.constBits());
  }
  return true;
}

bool gputexture_load_resource(gputexture_t& obj, nanovg_context_t* ctx, uint64_t pin) {
  imageresource handle;
  imageresource_init(handle);
  bool ok = imageresource_bind(handle, pin) && image_is_valid(*imageresource_ptr(handle));
  ok = ok && gputexture_upload(obj, ctx, *imageresource_ptr(handle));
  // Freed on success and failure alike, and only after the upload has read the pixels.
  imageresource_free(handle);
  return ok;
}

bool gputexture_purge(gputexture_t& obj, nanovg_context_t* ctx, int64_t cutoff) {
  // A texture last used exactly at the cutoff stays.
  if (!gputexture_is_loaded(obj) || obj.last_used >= cutoff || obj.view_refcount != 0) return false;
  gputexture_unload(obj, ctx);
  return true;
}

void gputexture_unload(gputexture_t& obj, nanovg_context_t* ctx) {
  OB_ASSERT(obj.view_refcount == 0);
  gputexture_release(obj, ctx);
}

void gputexture_destroy(gputexture_t& obj, nanovg_context_t* ctx) {
  OB_ASSERT(obj.view_refcount == 0);
  gputexture_release(obj, ctx);
}

void gputexture_release(gputexture_t& obj, nanovg_context_t* ctx) {
  // Without a context the handle is only forgotten. Zeroing the fields makes a second release
  // harmless.
  if (gputexture_is_loaded(obj) && ctx != nullptr) nanovg_delete_image(ctx, obj.image);
  obj.image = 0;
  obj.last_used = 0;
  obj.num_bytes = 0;
}

}  // namespace ob
