#include "ob/gui/gpu_gpu.h"

#include <QOpenGLContext>
#include <QOpenGLFunctions>
#include <string>

#include "ob/core/core_assert.h"
#include "ob/core/core_config.h"
#include "ob/core/core_folder.h"
#include "ob/core/core_log.h"
#include "ob/draw/nanovg.h"
#include "ob/gui/gpu_photo.h"
#include "ob/gui/gpu_texture.h"

namespace ob {

namespace {

constexpr uint32_t kFallbackMaxTextureSize = 1024;
constexpr int kGlMaxTextureSize = 0x0D33;
constexpr const char* kSystemFontFolder = "/usr/share/fonts/truetype/dejavu";

std::string& font_folder_override() {
  static std::string folder;
  return folder;
}

// Loads the first of the font folders that has the file and hands its bytes to
// the drawing context (which keeps referring to them: they stay in `file`).
int32_t load_font(nanovg_context_t* ctx, filedata_t& file, const char* name, const char* fileName) {
  std::string folders[2];
  if (!font_folder_override().empty()) {
    folders[0] = font_folder_override();
  } else {
    folder_t exe;
    folder_init(exe);
    folder_set_known(exe, PATHTYPE_AppResource);
    folders[0] = folder_cstr(exe);
    folder_free(exe);
    folders[1] = kSystemFontFolder;
  }
  for (const std::string& folder : folders) {
    if (folder.empty()) continue;
    String path(path_lexical_join(folder, fileName).c_str());
    filedata_clear(file);
    if (!filedata_load(file, path)) continue;
    const buffer_t& bytes = filedata_buffer(file);
    return nanovg_create_font_mem(ctx, name, const_cast<unsigned char*>(buffer_data(bytes)),
                                  static_cast<int>(buffer_num_bytes(bytes)), 0);
  }
  filedata_clear(file);
  return -1;
}

// Japanese, Korean and Chinese texts (the translated tile and header texts)
// take the glyphs DejaVu lacks from Noto CJK (fonts-noto-cjk), when installed.
constexpr const char* kCjkFontPath = "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc";

// The fallback font's bytes, which the drawing context keeps referring to
// while it lives: one process has one drawing context.
filedata_t& cjk_font_file() {
  static filedata_t file = [] {
    filedata_t f;
    filedata_init(f);
    return f;
  }();
  return file;
}

void add_cjk_fallback(nanovg_context_t* ctx, int32_t sans, int32_t mono) {
  int32_t cjk = nanovg_find_font(ctx, "cjk");
  if (cjk < 0) {
    filedata_t& file = cjk_font_file();
    filedata_clear(file);
    if (!filedata_load(file, String(kCjkFontPath))) return;
    const buffer_t& bytes = filedata_buffer(file);
    cjk = nanovg_create_font_mem(ctx, "cjk", const_cast<unsigned char*>(buffer_data(bytes)),
                                 static_cast<int>(buffer_num_bytes(bytes)), 0);
    if (cjk < 0) return;
    for (int32_t base : {sans, mono}) {
      if (base >= 0) nanovg_add_fallback_font_id(ctx, base, cjk);
    }
  }
}

uint32_t driver_max_texture_size() {
  QOpenGLContext* gl = QOpenGLContext::currentContext();
  if (gl == nullptr || gl->functions() == nullptr) return kFallbackMaxTextureSize;
  int value = 0;
  gl->functions()->glGetIntegerv(kGlMaxTextureSize, &value);
  return value > 0 ? static_cast<uint32_t>(value) : kFallbackMaxTextureSize;
}

}  // namespace

void gpu_set_font_folder(const char* folder) { font_folder_override() = folder != nullptr ? folder : ""; }

void gpu_init(gpu_t& obj) {
  obj.ref_count = 0;
  obj.max_texture_size = 0;
  obj.is_active = false;
  gputracker_construct(obj.tracker);
  obj.nanovg_ctx = nullptr;
  obj.font_sans = -1;
  obj.font_mono = -1;
  filedata_init(obj.font_sans_file);
  filedata_init(obj.font_mono_file);
  obj.destroyed = false;
}

void gpu_attach(gpu_t& obj, nanovg_context_t* ctx) {
  if (obj.ref_count++ > 0) return;
  obj.nanovg_ctx = ctx;
  obj.max_texture_size = driver_max_texture_size();
  // The image pipeline scales display levels to this, so decoded levels never
  // exceed what the GPU holds.
  String text;
  string_printf(text, "%u", obj.max_texture_size);
  Config setting;
  if (setting.init(CONFIGKEY_MaxTextureSize)) setting.set(text);
  setting.reset();
  gputracker_init(obj.tracker, ctx);
  obj.tracker.max_texture_size = obj.max_texture_size;
  gpu_load_fonts(obj);
  log_printf(LOGLEVEL_Info, LOGCATEGORY_Graphics, "renderer: QtOpenGL (max texture size %u)", obj.max_texture_size);
}

uint32_t gpu_max_texture_size(const gpu_t& obj) {
  OB_ASSERT(obj.ref_count > 0);
  return obj.max_texture_size;
}

void gpu_begin_frame(gpu_t& obj) {
  OB_ASSERT(!obj.is_active);
  obj.is_active = true;
}

void gpu_update(gpu_t& obj) {
  gputracker_send_requests(obj.tracker);
  gputracker_purge(obj.tracker);
}

void gpu_end_frame(gpu_t& obj) {
  OB_ASSERT(obj.is_active);
  obj.is_active = false;
}

void gpu_release_view(gpu_t& obj, gpuview_t& view) {
  gpuview_release_photos(view);
  gpuview_release_textures(view);
  gpu_release(obj);
}

void gpu_release(gpu_t& obj) {
  OB_ASSERT(obj.ref_count > 0);
  if (--obj.ref_count > 0) return;
  gputracker_reset(obj.tracker);
  obj.max_texture_size = 0;
  obj.nanovg_ctx = nullptr;
  obj.font_sans = -1;
  obj.font_mono = -1;
}

void gpu_load_fonts(gpu_t& obj) {
  // The drawing context outlives detach and re-attach: after the first time
  // both names are found and no file is read again.
  obj.font_sans = nanovg_find_font(obj.nanovg_ctx, "sans");
  obj.font_mono = nanovg_find_font(obj.nanovg_ctx, "mono");
  if (obj.font_sans < 0) obj.font_sans = load_font(obj.nanovg_ctx, obj.font_sans_file, "sans", "DejaVuSans.ttf");
  if (obj.font_mono < 0) obj.font_mono = load_font(obj.nanovg_ctx, obj.font_mono_file, "mono", "DejaVuSansMono.ttf");
  add_cjk_fallback(obj.nanovg_ctx, obj.font_sans, obj.font_mono);
}

void gpu_destroy(gpu_t& obj) {
  if (obj.destroyed) return;
  obj.destroyed = true;
  OB_ASSERT(obj.ref_count == 0);
  OB_ASSERT(!obj.is_active);
  OB_ASSERT(obj.nanovg_ctx == nullptr);
  gputracker_destroy(obj.tracker);
  filedata_free(obj.font_sans_file);
  filedata_free(obj.font_mono_file);
  // Ready for another drawing context in the same process (the tests make several).
  filedata_free(cjk_font_file());
  filedata_init(cjk_font_file());
}

}  // namespace ob
