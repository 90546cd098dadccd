#pragma once
// OpenGL back ends of the drawing library: an OpenGL 2.0 variant and an OpenGL
// 3.2 core-profile variant with one design. OpenGL is reached through Qt's
// version function tables; load the table with the target context current
// before creating the drawing context.
#include "ob/draw/nanovg.h"

enum nanovg_create_flags_e {
  NANOVGCREATE_Antialias = 1,       // fringes built by the library, used by the shader
  NANOVGCREATE_StencilStrokes = 2,  // overlapping parts of one stroke blended once
  NANOVGCREATE_Debug = 4,           // check for OpenGL errors after each stage
  NANOVGCREATE_Scissoring = 8,      // compile the scissor test into the shader
};

// Fetch the version function table of the current context; 0 when the context
// does not provide that version.
int nanovg_gl_load_functions_gl2();
int nanovg_gl_load_functions_gl3();

nanovg_context_t* nanovg_create_gl2(int flags);
nanovg_context_t* nanovg_create_gl3(int flags);
void nanovg_delete_gl2(nanovg_context_t* ctx);
void nanovg_delete_gl3(nanovg_context_t* ctx);

// An RGBA image over an existing texture (kept with NANOVGIMAGE_NoDelete). Kept
// regions (nanovg_begin_region) do not see changes made to that texture
// directly: draw such an image outside them.
int nanovg_gl_create_image_from_handle(nanovg_context_t* ctx, unsigned int texture, int w, int h,
                                       int image_flags);
// The GL texture name of an image, 0 for an unknown image.
unsigned int nanovg_gl_image_handle(nanovg_context_t* ctx, int image);

// Batching (on when created): calls that share texture, blend and uniforms are
// drawn together as one triangle list, in an order that differs from the
// recording only between calls that do not overlap, so the pixels are the same
// either way. Off, every call is drawn by itself in recording order.
void nanovg_gl_set_batching(nanovg_context_t* ctx, int on);
int nanovg_gl_batching(nanovg_context_t* ctx);

// Kept regions (nanovg_begin_region) of the last flush: how many were copied
// from their layer, how many drawn again, and whether the frame was drawn
// whole instead (it broke the regions' rules, or the target cannot take them:
// a multisampled one, the OpenGL 2 variant).
struct nanovg_gl_region_stats_t {
  int kept;
  int drawn;
  int whole;
};
void nanovg_gl_region_stats(nanovg_context_t* ctx, nanovg_gl_region_stats_t* out);

// The shader sources shared by both variants.
extern const char* const nanovg_gl_vertex_shader_source;
extern const char* const nanovg_gl_fragment_shader_source;
