#pragma once
// Font atlas: TrueType fonts registered by name, glyphs rendered on demand by
// FreeType into one 8-bit coverage image filled by a skyline packer, and the
// text iteration, alignment and measurement the drawing context builds on.
//
// Sizes are held in tenths of a pixel as 16-bit ints (isize = size * 10).

enum fontatlas_flags_e {
  FONTATLAS_ZeroTopLeft = 1,
  FONTATLAS_ZeroBottomLeft = 2,
};

enum fontatlas_glyph_bitmap_e {
  FONTATLASGLYPH_Optional = 1,  // measure only: no atlas space
  FONTATLASGLYPH_Required = 2,
};

enum fontatlas_error_e {
  FONTATLASERROR_AtlasFull = 1,
  FONTATLASERROR_ScratchFull = 2,
  FONTATLASERROR_StatesOverflow = 3,
  FONTATLASERROR_StatesUnderflow = 4,
};

enum {
  FONTATLAS_MAX_STATES = 20,
  FONTATLAS_MAX_FALLBACKS = 20,
  FONTATLAS_HASH_LUT_SIZE = 256,
  FONTATLAS_VERTEX_COUNT = 1024,
  FONTATLAS_SCRATCH_BUF_SIZE = 96000,
  FONTATLAS_INIT_GLYPHS = 256,
  FONTATLAS_INIT_FONTS = 4,
  FONTATLAS_INIT_ATLAS_NODES = 256,
};

struct fontatlas_params_t {
  int width, height;
  unsigned char flags;
  void* user_ptr;
  int (*render_create)(void* uptr, int width, int height);
  int (*render_resize)(void* uptr, int width, int height);
  void (*render_update)(void* uptr, int* rect, const unsigned char* data);
  void (*render_draw)(void* uptr, const float* verts, const float* tcoords,
                      const unsigned int* colors, int nverts);
  void (*render_delete)(void* uptr);
};

struct fontatlas_glyph_t {
  unsigned int codepoint;
  int index;  // glyph index in the rendering face (0 = missing glyph)
  int next;   // next glyph in the same lookup bucket, -1 at the end
  short size, blur;
  short x0, y0, x1, y1;  // atlas rectangle, padding included; -1 when no bitmap yet
  short xadv, xoff, yoff;
};

struct fontatlas_font_t {
  void* face;  // FT_Face
  char name[64];
  unsigned char* data;
  int data_size;
  unsigned char free_data;
  float ascender;  // normalised to a font size of 1
  float descender;
  float lineh;
  fontatlas_glyph_t* glyphs;
  int cglyphs;
  int nglyphs;
  int lut[FONTATLAS_HASH_LUT_SIZE];
  int fallbacks[FONTATLAS_MAX_FALLBACKS];
  int nfallbacks;
};

struct fontatlas_state_t {
  int font;
  int align;
  int pixel_snap;
  float size;
  unsigned int color;
  float blur;
  float spacing;
};

struct fontatlas_packer_node_t {
  short x, y, width;
};

struct fontatlas_packer_t {
  int width, height;
  fontatlas_packer_node_t* nodes;
  int nnodes;
  int cnodes;
};

struct fontatlas_quad_t {
  float x0, y0, s0, t0;
  float x1, y1, s1, t1;
};

struct fontatlas_text_iter_t {
  float x, y, nextx, nexty, scale, spacing;
  unsigned int codepoint;
  short isize, iblur;
  fontatlas_font_t* font;
  int prev_glyph_index;
  const char* str;
  const char* next;
  const char* end;
  unsigned int utf8state;
  int bitmap_option;
};

struct fontatlas_t {
  fontatlas_params_t params;
  float itw, ith;
  unsigned char* tex_data;
  int dirty_rect[4];
  fontatlas_font_t** fonts;
  fontatlas_packer_t* atlas;
  int cfonts;
  int nfonts;
  float verts[FONTATLAS_VERTEX_COUNT * 2];
  float tcoords[FONTATLAS_VERTEX_COUNT * 2];
  unsigned int colors[FONTATLAS_VERTEX_COUNT];
  int nverts;
  unsigned char* scratch;
  int nscratch;
  fontatlas_state_t states[FONTATLAS_MAX_STATES];
  int nstates;
  void (*handle_error)(void* uptr, int error, int val);
  void* error_uptr;
};

fontatlas_t* fontatlas_create(const fontatlas_params_t* params);
void fontatlas_delete(fontatlas_t* s);
void fontatlas_set_error_callback(fontatlas_t* s, void (*callback)(void* uptr, int error, int val),
                                  void* uptr);
void fontatlas_get_atlas_size(fontatlas_t* s, int* width, int* height);
int fontatlas_expand_atlas(fontatlas_t* s, int width, int height);
int fontatlas_reset_atlas(fontatlas_t* s, int width, int height);

int fontatlas_add_font(fontatlas_t* s, const char* name, const char* path, int font_index);
int fontatlas_add_font_mem(fontatlas_t* s, const char* name, unsigned char* data, int ndata,
                           int free_data, int font_index);
int fontatlas_find_font(fontatlas_t* s, const char* name);
int fontatlas_add_fallback_font(fontatlas_t* s, int base, int fallback);
void fontatlas_reset_fallback_font(fontatlas_t* s, int base);

void fontatlas_push_state(fontatlas_t* s);
void fontatlas_pop_state(fontatlas_t* s);
void fontatlas_clear_state(fontatlas_t* s);
void fontatlas_set_size(fontatlas_t* s, float size);
void fontatlas_set_color(fontatlas_t* s, unsigned int color);
void fontatlas_set_spacing(fontatlas_t* s, float spacing);
void fontatlas_set_blur(fontatlas_t* s, float blur);
void fontatlas_set_align(fontatlas_t* s, int align);
void fontatlas_set_font(fontatlas_t* s, int font);
void fontatlas_set_pixel_snap(fontatlas_t* s, int on);

// Returns the advance; bounds (min x, min y, max x, max y) may be null.
float fontatlas_text_bounds(fontatlas_t* s, float x, float y, const char* str, const char* end,
                            float* bounds);
void fontatlas_line_bounds(fontatlas_t* s, float y, float* miny, float* maxy);
void fontatlas_vert_metrics(fontatlas_t* s, float* ascender, float* descender, float* lineh);

int fontatlas_text_iter_init(fontatlas_t* s, fontatlas_text_iter_t* iter, float x, float y,
                             const char* str, const char* end, int bitmap_option);
int fontatlas_text_iter_next(fontatlas_t* s, fontatlas_text_iter_t* iter,
                             fontatlas_quad_t* quad);

const unsigned char* fontatlas_get_texture_data(fontatlas_t* s, int* width, int* height);
int fontatlas_validate_texture(fontatlas_t* s, int* dirty);

// The atlas's own drawing path through its callbacks (unused by the drawing context).
float fontatlas_draw_text(fontatlas_t* s, float x, float y, const char* str, const char* end);
void fontatlas_draw_debug(fontatlas_t* s, float x, float y);

// Exposed for the tests: the glyph record of a code point (null for none).
fontatlas_glyph_t* fontatlas_get_glyph(fontatlas_t* s, fontatlas_font_t* font,
                                       unsigned int codepoint, short isize, short iblur,
                                       int bitmap_option);
// Horizontal kerning between two glyph indices in pixels at the given scale.
float fontatlas_kern_advance(fontatlas_font_t* font, int glyph1, int glyph2, float scale);
