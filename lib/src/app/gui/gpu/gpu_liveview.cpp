#include "ob/gui/gpu_liveview.h"

#include <algorithm>
#include <new>

#include "ob/grid/grid.h"

namespace ob {

LiveviewTexture::LiveviewTexture() {
  gputexture_init(texture);
  timer_init(m_fpsTimer);
}

LiveviewTexture::~LiveviewTexture() { timer_free(m_fpsTimer); }

LiveviewTexture* LiveviewTexture::create() { return new (std::nothrow) LiveviewTexture(); }

void LiveviewTexture::destroy(nanovg_context_t* ctx) { gputexture_destroy(texture, ctx); }

LiveviewTexture::Ask LiveviewTexture::largest(const Ask& a, const Ask& b) {
  if (!a.asked) return b;
  if (!b.asked) return a;
  const bool full = (a.width == 0 && a.height == 0) || (b.width == 0 && b.height == 0);
  Ask r;
  r.asked = true;
  r.width = full ? 0 : std::max(a.width, b.width);
  r.height = full ? 0 : std::max(a.height, b.height);
  return r;
}

void LiveviewTexture::wantedSize(uint32_t min_width, uint32_t min_height, uint32_t& width, uint32_t& height) const {
  Ask ask;
  ask.asked = true;
  ask.width = min_width;
  ask.height = min_height;
  const Ask want = largest(ask, m_asks);
  width = want.width;
  height = want.height;
}

gputexture_t* LiveviewTexture::update(grid_t& grid, nanovg_context_t* ctx, uint32_t min_width,
                                      uint32_t min_height) {
  Ask ask;
  ask.asked = true;
  ask.width = min_width;
  ask.height = min_height;
  // A frame already decoded this large is handed out as it is; a new one is
  // decoded for the largest recent ask instead of small first and large after.
  const Ask want = largest(ask, m_asks);
  Version received;
  const image_t* picture = grid_liveview_frame(grid, cameraId, received, want.width, want.height);
  if (picture == nullptr) return &texture;
  if (!version_differs(received, m_version)) {
    m_asks = largest(m_asks, ask);
    // The same frame decoded again, larger, for this or another caller.
    if (gputexture_is_loaded(texture) && pixelformat_differs(picture->pixels.format, texture.format))
      gputexture_upload(texture, ctx, *picture);
    return &texture;
  }
  version_assign(m_version, received);
  m_asks = ask;
  // The window opens at the first picture and closes a second later, so the
  // count reads 0 until the second picture and the pictures of the last
  // whole second after that.
  if (m_frameCount > 0 && !timer_update(m_fpsTimer)) {
    m_fpsValue = m_frameCount;
    m_frameCount = 0;
    timer_start(m_fpsTimer, 1, TIMEUNIT_Seconds);
  }
  gputexture_upload(texture, ctx, *picture);
  m_frameCount++;
  return &texture;
}

}  // namespace ob
