#pragma once
// One camera's live view on the GPU (LiveviewTexture): the newest picture the
// grid holds for the camera, uploaded once per new picture whichever panel
// draws it first, and how many pictures reached the GPU in the last second.
// The texture cache owns them (gputracker_get_liveview); a panel draws with
//   gputexture_t* t = gputracker_get_liveview(gpu.tracker, id)->update(grid, gpu.nanovg_ctx);
// and shows `fps()` beside it. GUI thread only.
#include <cstdint>

#include "ob/core/core_config.h"
#include "ob/core/core_datetime.h"
#include "ob/gui/gpu_texture.h"

class grid_t;
struct nanovg_context_t;

namespace ob {

class LiveviewTexture {
 public:
  static LiveviewTexture* create();
  ~LiveviewTexture();
  LiveviewTexture(const LiveviewTexture&) = delete;
  LiveviewTexture& operator=(const LiveviewTexture&) = delete;

  // Uploads the camera's newest picture when its stamp differs from the one
  // shown, or when the same frame came back decoded larger for a caller that
  // needs more; the texture keeps its last picture when there is none. A
  // caller drawing the picture small asks for at least min_width x min_height
  // device pixels (0 x 0, the default: the frame's full size). A new frame is
  // decoded at least as large as the frame before was asked, so a tile and a
  // pane showing the same camera decode each frame once, at the pane's size.
  // Only new frames count towards the rate.
  gputexture_t* update(grid_t& grid, nanovg_context_t* ctx, uint32_t min_width = 0, uint32_t min_height = 0);
  // The size update() asks the grid for with this ask: the larger of it and
  // the asks of the frame shown.
  void wantedSize(uint32_t min_width, uint32_t min_height, uint32_t& width, uint32_t& height) const;
  int32_t fps() const { return m_fpsValue; }
  // Shows `value` as the rate until the next second's count replaces it (a
  // stream staged without real frames, as the screenshot run does).
  void setFps(int32_t value) {
    m_fpsValue = value;
    m_frameCount = 0;
  }
  // Frees the image while the drawing context is still there.
  void destroy(nanovg_context_t* ctx);

  int64_t cameraId = -1;
  gputexture_t texture;

 private:
  LiveviewTexture();
  // The least size asked; 0 x 0 is the full frame, and `asked` false none yet.
  struct Ask {
    bool asked = false;
    uint32_t width = 0;
    uint32_t height = 0;
  };
  static Ask largest(const Ask& a, const Ask& b);
  Version m_version;
  Ask m_asks;  // the largest ask of the frame shown
  stopwatch_t m_fpsTimer;
  int32_t m_frameCount = 0;
  int32_t m_fpsValue = 0;
};

}  // namespace ob
