#pragma once
// The one shared GPU state of the windowed application (gpu_t): the drawing
// context every display panel draws through while any widget is attached, the
// driver's largest texture edge, the two fonts, the frame flag and the texture
// cache. Owned by GUIApplication (gpu_init in its constructor, gpu_destroy at
// quit); widgets attach on their first frame and release when their OpenGL
// context goes. GUI thread only. Broken call order is an assertion report and
// the operation goes on.
#include <cstdint>

#include "ob/core/core_file.h"
#include "ob/gui/gpu_tracker.h"

struct nanovg_context_t;

namespace ob {

struct gpuview_t;

struct gpu_t {
  int32_t ref_count = 0;           // attached views
  uint32_t max_texture_size = 0;   // 0 while detached
  bool is_active = false;          // inside a frame
  gputracker_t tracker;
  nanovg_context_t* nanovg_ctx = nullptr;  // borrowed while attached
  int32_t font_sans = -1;
  int32_t font_mono = -1;
  filedata_t font_sans_file;       // bytes the drawing context refers to
  filedata_t font_mono_file;
  bool destroyed = false;          // gpu_destroy ran: a second one does nothing
};

void gpu_init(gpu_t& obj);
// The first attach reads the driver's limit (1024 without a current context),
// publishes it as "obimage.max_texture_size", starts the cache and finds or
// loads the fonts; later ones only count.
void gpu_attach(gpu_t& obj, nanovg_context_t* ctx);
uint32_t gpu_max_texture_size(const gpu_t& obj);
void gpu_begin_frame(gpu_t& obj);
// Sends the frame's decode requests, then frees old textures.
void gpu_update(gpu_t& obj);
void gpu_end_frame(gpu_t& obj);
// Drops every reference the view holds, then gpu_release.
void gpu_release_view(gpu_t& obj, gpuview_t& view);
// The last release empties the cache and forgets the drawing context.
void gpu_release(gpu_t& obj);
void gpu_load_fonts(gpu_t& obj);
// Frees the cache and the font bytes. Runs once: the application's destructor
// quits again, and the bytes must not be freed twice.
void gpu_destroy(gpu_t& obj);

// Where the fonts are looked for first (the folder of the program, where the
// build copies them); tests point it elsewhere. Empty: the program's folder.
void gpu_set_font_folder(const char* folder);

}  // namespace ob
