#pragma once
// The display's immediate-mode vector renderer.
//
// A caller opens a frame, builds paths under the current transform, fills or
// strokes them with a colour, gradient or image paint, draws text and closes the
// frame. Every fill, stroke and text run becomes antialiased triangle data that
// goes to a back end through the table of operations in nanovg_params_t (the
// OpenGL back ends are in nanovg_gl.h).
//
// Transforms are 6 floats [a, b, c, d, e, f] mapping (x, y) to
// (a*x + c*y + e, b*x + d*y + f). Colours are straight (not premultiplied) floats.
// Image handles are ints, 0 meaning none. GUI thread only.

// --- enumerations -------------------------------------------------------------

enum nanovg_winding_e {
  NANOVGWINDING_CounterClockwise = 1,  // solid shape
  NANOVGWINDING_Clockwise = 2,         // hole
};

// Caps and joins share one numbering.
enum nanovg_line_cap_e {
  NANOVGCAP_Butt = 0,
  NANOVGCAP_Round = 1,
  NANOVGJOIN_Round = 1,
  NANOVGCAP_Square = 2,
  NANOVGJOIN_Bevel = 3,
  NANOVGJOIN_Miter = 4,
};

enum nanovg_align_e {
  NANOVGALIGN_Left = 1,
  NANOVGALIGN_Center = 2,
  NANOVGALIGN_Right = 4,
  NANOVGALIGN_Top = 8,
  NANOVGALIGN_Middle = 16,
  NANOVGALIGN_Bottom = 32,
  NANOVGALIGN_Baseline = 64,
};

enum nanovg_blend_factor_e {
  NANOVGBLEND_Zero = 1,
  NANOVGBLEND_One = 2,
  NANOVGBLEND_SrcColor = 4,
  NANOVGBLEND_OneMinusSrcColor = 8,
  NANOVGBLEND_DstColor = 16,
  NANOVGBLEND_OneMinusDstColor = 32,
  NANOVGBLEND_SrcAlpha = 64,
  NANOVGBLEND_OneMinusSrcAlpha = 128,
  NANOVGBLEND_DstAlpha = 256,
  NANOVGBLEND_OneMinusDstAlpha = 512,
  NANOVGBLEND_SrcAlphaSaturate = 1024,
};

enum nanovg_composite_e {
  NANOVGCOMPOSITE_SourceOver = 0,
  NANOVGCOMPOSITE_SourceIn = 1,
  NANOVGCOMPOSITE_SourceOut = 2,
  NANOVGCOMPOSITE_Atop = 3,
  NANOVGCOMPOSITE_DestinationOver = 4,
  NANOVGCOMPOSITE_DestinationIn = 5,
  NANOVGCOMPOSITE_DestinationOut = 6,
  NANOVGCOMPOSITE_DestinationAtop = 7,
  NANOVGCOMPOSITE_Lighter = 8,
  NANOVGCOMPOSITE_Copy = 9,
  NANOVGCOMPOSITE_Xor = 10,
};

enum nanovg_image_flags_e {
  NANOVGIMAGE_GenerateMipmaps = 1,
  NANOVGIMAGE_RepeatX = 2,
  NANOVGIMAGE_RepeatY = 4,
  NANOVGIMAGE_FlipY = 8,
  NANOVGIMAGE_Premultiplied = 16,
  NANOVGIMAGE_Nearest = 32,
  NANOVGIMAGE_NoDelete = 65536,  // the back end never deletes the underlying texture
};

enum nanovg_texture_e {
  NANOVGTEXTURE_Alpha = 1,  // one byte per pixel
  NANOVGTEXTURE_Rgba = 2,   // four bytes per pixel, red first
};

enum nanovg_command_e {
  NANOVGCMD_MoveTo = 0,
  NANOVGCMD_LineTo = 1,
  NANOVGCMD_BezierTo = 2,
  NANOVGCMD_Close = 3,
  NANOVGCMD_Winding = 4,
};

// --- records --------------------------------------------------------------------

struct nanovg_color_t {
  float r, g, b, a;
};

struct nanovg_paint_t {
  float xform[6];
  float extent[2];
  float radius;
  float feather;
  nanovg_color_t inner_color;
  nanovg_color_t outer_color;
  int image;
  float pulse;    // colour-clipping pulse, written from the state at draw time
  int highlight;  // colour-clipping flag, written from the state at draw time
};

struct nanovg_composite_state_t {
  int src_rgb;
  int dst_rgb;
  int src_alpha;
  int dst_alpha;
};

// The frame whose origin is the scissor rectangle's centre, already combined with
// the user transform; extent (-1, -1) means no scissor.
struct nanovg_scissor_t {
  float xform[6];
  float extent[2];
};

struct nanovg_vertex_t {
  float x, y, u, v;
};

struct nanovg_path_t;
struct nanovg_context_t;

// The back-end table. Everything passed in is only read during the call.
struct nanovg_params_t {
  void* user_ptr;
  int edge_antialias;
  int (*render_create)(void* uptr);
  int (*render_create_texture)(void* uptr, int type, int w, int h, int image_flags,
                               const unsigned char* data);
  int (*render_delete_texture)(void* uptr, int image);
  int (*render_update_texture)(void* uptr, int image, int x, int y, int w, int h,
                               const unsigned char* data);
  int (*render_get_texture_size)(void* uptr, int image, int* w, int* h);
  void (*render_viewport)(void* uptr, float x, float y, float width, float height,
                          float device_pixel_ratio);
  void (*render_flush)(void* uptr);
  void (*render_cancel)(void* uptr);
  void (*render_fill)(void* uptr, const nanovg_paint_t* paint,
                      nanovg_composite_state_t composite, const nanovg_scissor_t* scissor,
                      float fringe, const float* bounds, const nanovg_path_t* paths,
                      int npaths);
  void (*render_stroke)(void* uptr, const nanovg_paint_t* paint,
                        nanovg_composite_state_t composite, const nanovg_scissor_t* scissor,
                        float fringe, float stroke_width, const nanovg_path_t* paths,
                        int npaths);
  void (*render_triangles)(void* uptr, const nanovg_paint_t* paint,
                           nanovg_composite_state_t composite,
                           const nanovg_scissor_t* scissor, const nanovg_vertex_t* verts,
                           int nverts, float fringe);
  void (*render_delete)(void* uptr);
  // Optional: told every text run drawn with nanovg_text (and so every row of
  // nanovg_text_box), before glyphs are laid out; tests read labels with it.
  void (*render_text)(void* uptr, float x, float y, const char* string, const char* end);
  // Optional: the back end's own figures of its last flush, the draw calls it
  // issued and the vertices those processed.
  void (*render_frame_stats)(void* uptr, int* draw_calls, int* vertices);
  // Optional: kept regions (nanovg_begin_region). rect is the region's
  // rectangle in frame units (x0, y0, x1, y1), null at its end.
  void (*render_region)(void* uptr, int layer, const float* rect);
};

// Figures of the current frame; after nanovg_end_frame, of the frame just drawn.
// draw_calls counts the library's own hand-overs (two per filled path, one per
// stroked path and text run); backend_* are what the back end sent to the GPU at
// its last flush (0 for a back end that does not tell).
struct nanovg_frame_stats_t {
  int draw_calls;
  int fill_triangles;
  int stroke_triangles;
  int text_triangles;
  int backend_draw_calls;
  int backend_vertices;
};

struct nanovg_text_row_t {
  const char* start;  // first byte of the row
  const char* end;    // the byte after the last visible glyph
  const char* next;   // first byte of the next row
  float width;        // logical width
  float min_x;        // horizontal extent of the glyph boxes, relative to the row start
  float max_x;
};

struct nanovg_glyph_position_t {
  const char* str;
  float x;
  float min_x;
  float max_x;
};

// --- context and frames -----------------------------------------------------------

nanovg_context_t* nanovg_create_context(const nanovg_params_t* params);
void nanovg_delete_context(nanovg_context_t* ctx);
const nanovg_params_t* nanovg_internal_params(nanovg_context_t* ctx);
void nanovg_begin_frame(nanovg_context_t* ctx, float width, float height, float ratio);
void nanovg_begin_frame_at(nanovg_context_t* ctx, float x, float y, float width, float height,
                           float ratio);
void nanovg_cancel_frame(nanovg_context_t* ctx);
void nanovg_end_frame(nanovg_context_t* ctx);
void nanovg_frame_stats(nanovg_context_t* ctx, nanovg_frame_stats_t* out);
void nanovg_set_fringe_width(nanovg_context_t* ctx, float width);

// Kept regions. What is drawn between nanovg_begin_region and
// nanovg_end_region belongs to a region of the layer (any id but 0, chosen by
// the caller): a back end that keeps layers draws it into the layer's own
// picture, and on later frames draws a region again only where anything drawn
// in it changed, copying the rest from the layer. The rectangle is in frame
// units, the transform ignored, and must hold every pixel drawn in the region
// (scissors count). Regions are drawn over the target's clear colour, under
// everything else of the frame: they must not overlap each other nor anything
// drawn before them in the frame. A frame that breaks this is drawn whole, as
// without regions; back ends without layers always do that. A layer unused
// for a while is let go, and drawn whole on its next frame.
void nanovg_begin_region(nanovg_context_t* ctx, int layer, float x0, float y0, float x1, float y1);
void nanovg_end_region(nanovg_context_t* ctx);
void nanovg_dump_path_cache(nanovg_context_t* ctx);

// --- state ------------------------------------------------------------------------

void nanovg_save(nanovg_context_t* ctx);
void nanovg_restore(nanovg_context_t* ctx);
void nanovg_reset(nanovg_context_t* ctx);
void nanovg_shape_antialias(nanovg_context_t* ctx, int enabled);
void nanovg_stroke_width(nanovg_context_t* ctx, float width);
void nanovg_miter_limit(nanovg_context_t* ctx, float limit);
void nanovg_line_cap(nanovg_context_t* ctx, int cap);
void nanovg_line_join(nanovg_context_t* ctx, int join);
void nanovg_global_alpha(nanovg_context_t* ctx, float alpha);
void nanovg_pulse(nanovg_context_t* ctx, float value);
void nanovg_highlight(nanovg_context_t* ctx, int on);

// --- transforms -------------------------------------------------------------------

void nanovg_translate(nanovg_context_t* ctx, float x, float y);
void nanovg_rotate(nanovg_context_t* ctx, float angle);
void nanovg_scale(nanovg_context_t* ctx, float x, float y);
void nanovg_skew_x(nanovg_context_t* ctx, float angle);
void nanovg_skew_y(nanovg_context_t* ctx, float angle);
void nanovg_transform(nanovg_context_t* ctx, float a, float b, float c, float d, float e,
                      float f);
void nanovg_reset_transform(nanovg_context_t* ctx);
void nanovg_current_transform(nanovg_context_t* ctx, float* xform);

void nanovg_transform_identity(float* t);
void nanovg_transform_translate(float* t, float tx, float ty);
void nanovg_transform_scale(float* t, float sx, float sy);
void nanovg_transform_rotate(float* t, float a);
void nanovg_transform_skew_x(float* t, float a);
void nanovg_transform_skew_y(float* t, float a);
// t becomes "t, then s".
void nanovg_transform_multiply(float* t, const float* s);
// t becomes "s, then t".
void nanovg_transform_premultiply(float* t, const float* s);
// Returns 0 (and the identity) for a singular matrix.
int nanovg_transform_inverse(float* inv, const float* t);
void nanovg_transform_point(float* dx, float* dy, const float* t, float sx, float sy);
float nanovg_deg_to_rad(float deg);
float nanovg_rad_to_deg(float rad);

// --- scissor and composite -----------------------------------------------------------

void nanovg_scissor(nanovg_context_t* ctx, float x, float y, float w, float h);
void nanovg_intersect_scissor(nanovg_context_t* ctx, float x, float y, float w, float h);
void nanovg_reset_scissor(nanovg_context_t* ctx);
void nanovg_composite_operation(nanovg_context_t* ctx, int op);
void nanovg_composite_blend_func(nanovg_context_t* ctx, int sfactor, int dfactor);
void nanovg_composite_blend_func_separate(nanovg_context_t* ctx, int src_rgb, int dst_rgb,
                                          int src_alpha, int dst_alpha);

// --- colours ------------------------------------------------------------------------

nanovg_color_t nanovg_rgb(unsigned char r, unsigned char g, unsigned char b);
nanovg_color_t nanovg_rgba(unsigned char r, unsigned char g, unsigned char b, unsigned char a);
nanovg_color_t nanovg_rgbf(float r, float g, float b);
nanovg_color_t nanovg_rgbaf(float r, float g, float b, float a);
nanovg_color_t nanovg_trans_rgba(nanovg_color_t c, unsigned char a);
nanovg_color_t nanovg_trans_rgbaf(nanovg_color_t c, float a);
nanovg_color_t nanovg_lerp_rgba(nanovg_color_t c0, nanovg_color_t c1, float u);
nanovg_color_t nanovg_hsl(float h, float s, float l);
nanovg_color_t nanovg_hsla(float h, float s, float l, unsigned char a);

// --- paints -------------------------------------------------------------------------

nanovg_paint_t nanovg_linear_gradient(nanovg_context_t* ctx, float sx, float sy, float ex,
                                      float ey, nanovg_color_t icol, nanovg_color_t ocol);
nanovg_paint_t nanovg_box_gradient(nanovg_context_t* ctx, float x, float y, float w, float h,
                                   float r, float f, nanovg_color_t icol, nanovg_color_t ocol);
nanovg_paint_t nanovg_radial_gradient(nanovg_context_t* ctx, float cx, float cy, float inr,
                                      float outr, nanovg_color_t icol, nanovg_color_t ocol);
nanovg_paint_t nanovg_image_pattern(nanovg_context_t* ctx, float ox, float oy, float ex,
                                    float ey, float angle, int image, float alpha);
void nanovg_fill_color(nanovg_context_t* ctx, nanovg_color_t color);
void nanovg_stroke_color(nanovg_context_t* ctx, nanovg_color_t color);
void nanovg_fill_paint(nanovg_context_t* ctx, nanovg_paint_t paint);
void nanovg_stroke_paint(nanovg_context_t* ctx, nanovg_paint_t paint);

// --- images ---------------------------------------------------------------------------

int nanovg_create_image_rgba(nanovg_context_t* ctx, int w, int h, int image_flags,
                             const unsigned char* data);
void nanovg_update_image(nanovg_context_t* ctx, int image, const unsigned char* data);
void nanovg_image_size(nanovg_context_t* ctx, int image, int* w, int* h);
void nanovg_delete_image(nanovg_context_t* ctx, int image);

// --- paths ----------------------------------------------------------------------------

void nanovg_begin_path(nanovg_context_t* ctx);
void nanovg_move_to(nanovg_context_t* ctx, float x, float y);
void nanovg_line_to(nanovg_context_t* ctx, float x, float y);
void nanovg_bezier_to(nanovg_context_t* ctx, float c1x, float c1y, float c2x, float c2y,
                      float x, float y);
void nanovg_quad_to(nanovg_context_t* ctx, float cx, float cy, float x, float y);
void nanovg_arc_to(nanovg_context_t* ctx, float x1, float y1, float x2, float y2,
                   float radius);
void nanovg_close_path(nanovg_context_t* ctx);
void nanovg_path_winding(nanovg_context_t* ctx, int dir);
void nanovg_arc(nanovg_context_t* ctx, float cx, float cy, float r, float a0, float a1,
                int dir);
void nanovg_rect(nanovg_context_t* ctx, float x, float y, float w, float h);
void nanovg_rounded_rect(nanovg_context_t* ctx, float x, float y, float w, float h, float r);
void nanovg_rounded_rect_varying(nanovg_context_t* ctx, float x, float y, float w, float h,
                                 float rad_tl, float rad_tr, float rad_br, float rad_bl);
void nanovg_ellipse(nanovg_context_t* ctx, float cx, float cy, float rx, float ry);
void nanovg_circle(nanovg_context_t* ctx, float cx, float cy, float r);
void nanovg_fill(nanovg_context_t* ctx);
void nanovg_stroke(nanovg_context_t* ctx);

// --- fonts and text -----------------------------------------------------------------------

int nanovg_create_font(nanovg_context_t* ctx, const char* name, const char* path);
int nanovg_create_font_at_index(nanovg_context_t* ctx, const char* name, const char* path,
                                int font_index);
int nanovg_create_font_mem(nanovg_context_t* ctx, const char* name, unsigned char* data,
                           int ndata, int free_data);
int nanovg_create_font_mem_at_index(nanovg_context_t* ctx, const char* name,
                                    unsigned char* data, int ndata, int free_data,
                                    int font_index);
int nanovg_find_font(nanovg_context_t* ctx, const char* name);
int nanovg_add_fallback_font_id(nanovg_context_t* ctx, int base_font, int fallback_font);
int nanovg_add_fallback_font(nanovg_context_t* ctx, const char* base_font,
                             const char* fallback_font);
void nanovg_reset_fallback_fonts_id(nanovg_context_t* ctx, int base_font);
void nanovg_reset_fallback_fonts(nanovg_context_t* ctx, const char* base_font);
void nanovg_font_size(nanovg_context_t* ctx, float size);
void nanovg_font_blur(nanovg_context_t* ctx, float blur);
void nanovg_text_letter_spacing(nanovg_context_t* ctx, float spacing);
void nanovg_text_line_height(nanovg_context_t* ctx, float line_height);
void nanovg_text_align(nanovg_context_t* ctx, int align);
void nanovg_font_face_id(nanovg_context_t* ctx, int font);
void nanovg_font_face(nanovg_context_t* ctx, const char* font);
void nanovg_text_pixel_snap(nanovg_context_t* ctx, int on);
float nanovg_text(nanovg_context_t* ctx, float x, float y, const char* string, const char* end);
void nanovg_text_box(nanovg_context_t* ctx, float x, float y, float break_row_width,
                     const char* string, const char* end);
float nanovg_text_bounds(nanovg_context_t* ctx, float x, float y, const char* string,
                         const char* end, float* bounds);
void nanovg_text_box_bounds(nanovg_context_t* ctx, float x, float y, float break_row_width,
                            const char* string, const char* end, float* bounds);
int nanovg_text_glyph_positions(nanovg_context_t* ctx, float x, float y, const char* string,
                                const char* end, nanovg_glyph_position_t* positions,
                                int max_positions);
void nanovg_text_metrics(nanovg_context_t* ctx, float* ascender, float* descender,
                         float* lineh);
int nanovg_text_break_lines(nanovg_context_t* ctx, const char* string, const char* end,
                            float break_row_width, nanovg_text_row_t* rows, int max_rows);
