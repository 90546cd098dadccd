#pragma once
// The drawing context's records: state, path cache and the context itself.
// Back ends and tests read them; display code uses nanovg.h only.
#include "ob/draw/fontatlas.h"
#include "ob/draw/nanovg.h"

enum {
  NANOVG_MAX_STATES = 32,
  NANOVG_MAX_FONTIMAGES = 4,
  NANOVG_MAX_FONTIMAGE_SIZE = 2048,
  NANOVG_INIT_FONTIMAGE_SIZE = 512,
  NANOVG_INIT_COMMANDS_SIZE = 256,
  NANOVG_INIT_POINTS_SIZE = 128,
  NANOVG_INIT_PATHS_SIZE = 16,
  NANOVG_INIT_VERTS_SIZE = 256,
};

// Single-precision constants the shape builders share.
constexpr float NANOVG_PI = 3.1415927f;
constexpr float NANOVG_TWO_PI = 6.2831855f;
constexpr float NANOVG_KAPPA90 = 0.5522848f;
constexpr float NANOVG_ONE_MINUS_KAPPA90 = 0.44771522f;

enum nanovg_point_flags_e {
  NANOVGPT_Corner = 0x01,
  NANOVGPT_Left = 0x02,
  NANOVGPT_Bevel = 0x04,
  NANOVGPT_InnerBevel = 0x08,
};

struct nanovg_state_t {
  nanovg_composite_state_t composite_operation;
  int shape_anti_alias;
  nanovg_paint_t fill;
  nanovg_paint_t stroke;
  float stroke_width;
  float miter_limit;
  int line_join;
  int line_cap;
  float alpha;
  float pulse;
  int highlight;
  float xform[6];
  nanovg_scissor_t scissor;
  float font_size;
  float letter_spacing;
  float line_height;
  float font_blur;
  int text_align;
  int font_id;
};

struct nanovg_point_t {
  float x, y;
  float dx, dy;
  float len;
  float dmx, dmy;
  unsigned char flags;
};

struct nanovg_path_t {
  int first;
  int count;
  unsigned char closed;
  int nbevel;
  nanovg_vertex_t* fill;
  int nfill;
  nanovg_vertex_t* stroke;
  int nstroke;
  int winding;
  int convex;
};

struct nanovg_path_cache_t {
  nanovg_point_t* points;
  int npoints;
  int cpoints;
  nanovg_path_t* paths;
  int npaths;
  int cpaths;
  nanovg_vertex_t* verts;
  int cverts;
  float bounds[4];
};

struct nanovg_context_t {
  nanovg_params_t params;
  float* commands;
  int ccommands;
  int ncommands;
  float commandx, commandy;
  nanovg_state_t states[NANOVG_MAX_STATES];
  int nstates;
  nanovg_path_cache_t* cache;
  float tess_tol;
  float dist_tol;
  float fringe_width;
  float device_px_ratio;
  fontatlas_t* fs;
  int font_images[NANOVG_MAX_FONTIMAGES];
  int font_image_idx;
  int draw_call_count;
  int fill_tri_count;
  int stroke_tri_count;
  int text_tri_count;
};

// The top state.
nanovg_state_t* nanovg_get_state(nanovg_context_t* ctx);
// Appends one batch of commands (points in user space; transformed here).
void nanovg_append_commands(nanovg_context_t* ctx, float* vals, int nvals);
float nanovg_average_scale(const float* t);

// Path cache and tessellation.
nanovg_path_cache_t* nanovg_path_cache_create();
void nanovg_path_cache_free(nanovg_path_cache_t* c);
void nanovg_flatten_paths(nanovg_context_t* ctx);
int nanovg_expand_fill(nanovg_context_t* ctx, float w, int line_join, float miter_limit);
int nanovg_expand_stroke(nanovg_context_t* ctx, float w, float fringe, int line_cap,
                         int line_join, float miter_limit);
nanovg_vertex_t* nanovg_alloc_temp_verts(nanovg_context_t* ctx, int nverts);
// Half-circle divisions for radius r, arc length in radians and tolerance.
int nanovg_curve_divs(float r, float arc, float tol);
