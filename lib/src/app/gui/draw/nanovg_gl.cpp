// OpenGL back ends of the drawing library. Both variants share this code; a
// template over Qt's version function table picks the few differences (shader
// header, vertex array objects, the alpha texture format, mipmaps).
//
// A frame is recorded as calls with their vertices and uniform records; the
// flush uploads all vertices once and draws the calls with one program, using
// the stencil buffer for general fills. With batching on (the default) calls
// that share texture, blend and uniforms go out as one indexed triangle list,
// reordered only where no drawn item overlaps another (nanovg_batch.h); off,
// every call is drawn by itself in recording order with fans and strips.
#include "ob/draw/nanovg_gl.h"

#include <QMetaObject>
#include <QOpenGLContext>
#include <QOpenGLFunctions_2_0>
#include <QOpenGLFunctions_3_2_Core>
#include <QOpenGLVersionFunctionsFactory>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "ob/draw/nanovg_batch.h"
#include "ob/draw/nanovg_internal.h"
#include "ob/draw/nanovg_retain.h"

#ifndef GL_GENERATE_MIPMAP
// The legacy parameter name is absent from some OpenGL headers, and the 2.0 variant needs it to
// build mipmaps.
#define GL_GENERATE_MIPMAP 0x8191
#endif
#ifndef GL_LUMINANCE
// Luminance was dropped from core profiles, so headers may lack it; only the 2.0 variant uses it.
#define GL_LUMINANCE 0x1909
#endif

namespace {

// The function tables are shared by all drawing contexts of the process. The matching load
// function must fill one before a context of that variant is created, or render_create returns 0.
QOpenGLFunctions_2_0* g_gl2 = nullptr;
QOpenGLFunctions_3_2_Core* g_gl3 = nullptr;

// Indexes into the loc array of a program; LOC_Count gives that array its length.
enum nanovg_gl_uniform_loc_e { LOC_ViewSize, LOC_Tex, LOC_Frag, LOC_Count };

// A zeroed call has type None, which matches no drawing branch.
enum nanovg_gl_call_type_e {
  NANOVGGLCALL_None = 0,
  NANOVGGLCALL_Fill = 1,
  NANOVGGLCALL_ConvexFill = 2,
  NANOVGGLCALL_Stroke = 3,
  NANOVGGLCALL_Triangles = 4,
};

// These values do double duty: they are compiled into the programs as PAINT_TYPE and stored in the
// uniform record, where use_program turns them into a program index. A new type also needs a
// larger PROGRAM_COUNT.
enum nanovg_gl_shader_type_e {
  SHADER_FillGrad = 0,
  SHADER_FillImg = 1,
  SHADER_Simple = 2,
  SHADER_Img = 3,
  SHADER_Solid = 4,
};

// Twelve vec4 make 48 floats or 192 bytes. The number is repeated in the shader headers of Variant
// and must be changed together with them.
constexpr int UNIFORMARRAY_SIZE = 12;
// One program per paint type, each with and without the scissor.
constexpr int PROGRAM_COUNT = 10;
// This is the stride between records, so the second record of a two-record call starts 196 bytes
// after the first. It stays a multiple of 4 to keep the floats aligned.
constexpr int UNIFORM_RECORD_SIZE = 196;  // the 192-byte record and 4 spare bytes

// A name of 0 means not created, which delete_shader skips.
struct nanovg_gl_shader_t {
  GLuint prog;
  GLuint frag;
  GLuint vert;
  GLint loc[LOC_Count];
};

// An id of 0 marks a free slot. The records sit in an array that may move when it grows, so
// pointers to them must not be kept across alloc_texture.
struct nanovg_gl_texture_t {
  int id;
  GLuint tex;
  int width, height;
  int type;
  int flags;
  unsigned int generation;  // counts updates: kept regions that show it are drawn again
};

struct nanovg_gl_blend_t {
  GLenum src_rgb;
  GLenum dst_rgb;
  GLenum src_alpha;
  GLenum dst_alpha;
};

// Offsets into paths and verts count elements, while uniform_offset counts bytes. Offsets are used
// instead of pointers because the arrays move as the frame grows.
struct nanovg_gl_call_t {
  int type;
  int image;
  int path_offset;
  int path_count;
  // For a stencil fill this is the cover quad, drawn as a strip; for a triangles call it is the
  // list itself.
  int triangle_offset;
  int triangle_count;
  int uniform_offset;
  nanovg_gl_blend_t blend_func;
  int vert_offset;  // every vertex of the call, in one run
  int vert_count;
  float bounds[4];  // of those vertices, for batching
  float clip[4];    // the bounds cut to the scissor: what the call can touch
  int region;       // the kept region it belongs to, -1 for none
};

// A kept region of the frame being recorded: its calls and rectangle.
struct nanovg_gl_region_t {
  int layer;
  float rect[4];  // frame units
  // The calls run from first_call up to but not including end_call. An empty region has both equal
  // and is still cleared and copied.
  int first_call;
  int end_call;
};

// A kept layer: its picture (colour texture and stencil, shared by the
// contexts of a share group) and what the picture holds.
struct nanovg_gl_layer_t {
  int id;
  unsigned int last_flush;  // the flush that last drew it
  GLuint texture;
  GLuint stencil;
  nanovg_retain_layer_t retain;
};

// One draw of a batched frame: the call whose uniforms, texture and blend it
// uses, and up to three index ranges (fans, fringes and cover quads of stencil
// fills; one range for everything else).
struct nanovg_gl_batch_draw_t {
  // An index into gl->calls; the batch's members share its key, so one of them can stand for all.
  int call;
  // Positions in the index list, counted in indices; draw_list turns them into bytes.
  int first[3];
  int count[3];
  int vert_first;  // the batch's vertices, one run of the batched vertex store
  int vert_last;
};

// Ranges of gl->verts: the fill part is drawn as a fan, the stroke part as a strip. A count of 0
// means the path lacks that part.
struct nanovg_gl_path_t {
  int fill_offset;
  int fill_count;
  int stroke_offset;
  int stroke_count;
};

// The record is uploaded as a plain array of vec4, so field order and size are a contract with the
// shader. All fields are floats, the type numbers included.
struct nanovg_gl_frag_uniforms_t {
  float scissor_mat[12];  // matrices are three vec4 columns
  float paint_mat[12];
  nanovg_color_t inner_col;
  nanovg_color_t outer_col;
  float scissor_ext[2];
  float scissor_scale[2];
  float extent[2];
  float radius;
  float feather;
  float stroke_mult;
  float stroke_thr;
  float tex_type;
  float type;
  float pulse;
  float highlight;
  // Fills the last vec4: the fields before it take 46 floats, and these two bring the total to 48.
  float unused[2];
};
// Catches a field added or removed without adjusting the array size the shaders are compiled with.
static_assert(sizeof(nanovg_gl_frag_uniforms_t) == UNIFORMARRAY_SIZE * 16);

// Vertex array objects are not shared between the contexts of a share group:
// each context that flushes a frame gets its own.
struct nanovg_gl_vao_t {
  // Used only as a key to compare with the current context. The destroyed connection removes the
  // entry before the address can be used again.
  QOpenGLContext* context;
  GLuint vao;
  QMetaObject::Connection destroyed;
};

// The back end's whole state, reached through user_ptr. It is allocated zeroed, so arrays start as
// null with capacity 0 and realloc serves as the first allocation. Members starting with c are
// capacities, those starting with n are counts in use; capacities outlive the frame.
struct nanovg_gl_context_t {
  // Indexed by paint type times two, plus one for the variant without scissor.
  nanovg_gl_shader_t shaders[PROGRAM_COUNT];
  int program;  // the one in use during a flush, -1 before the first
  nanovg_gl_texture_t* textures;
  float view[4];
  int ntextures;
  int ctextures;
  // The last id handed out. A reused slot gets a new id, so a handle to a deleted image finds
  // nothing instead of the slot's new owner.
  int texture_id;
  GLuint vert_buf;
  nanovg_gl_vao_t* vaos;  // 3.2 variant only
  int nvaos;
  int frag_size;
  int flags;
  nanovg_gl_call_t* calls;
  int ccalls;
  int ncalls;
  nanovg_gl_path_t* paths;
  int cpaths;
  int npaths;
  nanovg_vertex_t* verts;
  int cverts;
  int nverts;
  unsigned char* uniforms;
  // Counted in records, not bytes; alloc_frag_uniforms multiplies by frag_size.
  int cuniforms;
  int nuniforms;
  // State cache: only changes reach OpenGL.
  GLuint bound_texture;
  // These mirror OpenGL's state only between the reset at the start of draw_calls and its end;
  // other code may change the state in between flushes.
  GLuint stencil_mask;
  GLenum stencil_func;
  GLint stencil_func_ref;
  GLuint stencil_func_mask;
  nanovg_gl_blend_t blend_func;
  int dummy_tex;
  // Batching: on/off, the index buffer, and scratch kept across frames.
  int batching;
  GLuint index_buf;
  nanovg_batch_plan_t plan;
  nanovg_batch_item_t* items;
  int citems;
  GLuint* indices;
  int cindices;
  int nindices;
  nanovg_vertex_t* bverts;  // the frame's vertices, batch after batch
  int cbverts;
  int nbverts;
  int* deltas;  // per call: where its vertices moved in bverts
  int cdeltas;
  nanovg_gl_batch_draw_t* draws;
  int cdraws;
  // What the last flush sent, and what the current one has sent so far.
  int last_draw_calls;
  int last_vertices;
  int flush_draw_calls;
  int flush_vertices;
  // Kept regions of the frame, the open one, and the layers.
  nanovg_gl_region_t* regions;
  int cregions;
  int nregions;
  // The index of the region new calls belong to, -1 for none; 0 would be the first region.
  int open_region;
  nanovg_retain_region_t* retain_regions;
  int cretain_regions;
  nanovg_gl_call_t* subset;  // the calls of one pass of a frame with regions
  int csubset;
  int* outside;  // calls outside any region, while checking a frame
  int coutside;
  nanovg_gl_layer_t* layers;
  int nlayers;
  int clayers;
  // Counts flushes to measure how long a layer has been idle. Being unsigned, differences stay
  // right when it wraps.
  unsigned int flushes;
  nanovg_gl_region_stats_t region_stats;
};

int maxi(int a, int b) { return a > b ? a : b; }

template <typename F>
struct Variant;

// The 2.0 variant has neither vertex array objects nor core framebuffer objects, so code under gl3
// is compiled out for it.
template <>
struct Variant<QOpenGLFunctions_2_0> {
  static constexpr bool gl3 = false;
  static QOpenGLFunctions_2_0* gl() { return g_gl2; }
  static constexpr const char* header = "#define NANOVG_GL2 1\n#define UNIFORMARRAY_SIZE 12\n\n";
  // A luminance texture returns its single channel in red, green and blue.
  static constexpr GLenum alpha_format = GL_LUMINANCE;
};

template <>
struct Variant<QOpenGLFunctions_3_2_Core> {
  static constexpr bool gl3 = true;
  static QOpenGLFunctions_3_2_Core* gl() { return g_gl3; }
  // The version line has to come before other shader text. 150 is the shading language of OpenGL
  // 3.2.
  static constexpr const char* header =
      "#version 150 core\n#define NANOVG_GL3 1\n#define UNIFORMARRAY_SIZE 12\n\n";
  // Core profiles have no luminance format, so a single channel is stored as red.
  static constexpr GLenum alpha_format = GL_RED;
};

// All functions are static and take the context as their first argument, as void* where they serve
// as callbacks, so that their addresses fit the plain function pointers of nanovg_params_t.
template <typename F>
struct Backend {
  using V = Variant<F>;

  static void check_error(nanovg_gl_context_t* gl, const char* str) {
    // Asking for errors can stall the driver, so it is done only with the debug flag. One call
    // reports one error.
    if ((gl->flags & NANOVGCREATE_Debug) == 0) return;
    GLenum err = V::gl()->glGetError();
    if (err != GL_NO_ERROR) std::printf("Error %08x after %s\n", err, str);
  }

  // Skips the call when the texture is already bound. Code that binds a texture directly must also
  // set bound_texture, or a later bind is wrongly skipped.
  static void bind_texture(nanovg_gl_context_t* gl, GLuint tex) {
    if (gl->bound_texture != tex) {
      gl->bound_texture = tex;
      V::gl()->glBindTexture(GL_TEXTURE_2D, tex);
    }
  }

  static void stencil_mask(nanovg_gl_context_t* gl, GLuint mask) {
    if (gl->stencil_mask != mask) {
      gl->stencil_mask = mask;
      V::gl()->glStencilMask(mask);
    }
  }

  // OpenGL sets the three values together, so a change in one sends them all.
  static void stencil_func(nanovg_gl_context_t* gl, GLenum func, GLint ref, GLuint mask) {
    if (gl->stencil_func != func || gl->stencil_func_ref != ref || gl->stencil_func_mask != mask) {
      gl->stencil_func = func;
      gl->stencil_func_ref = ref;
      gl->stencil_func_mask = mask;
      V::gl()->glStencilFunc(func, ref, mask);
    }
  }

  // draw_calls sets the cached factors to an invalid value, so the first call of a pass always
  // sends its own.
  static void blend_func_separate(nanovg_gl_context_t* gl, const nanovg_gl_blend_t* blend) {
    if (gl->blend_func.src_rgb != blend->src_rgb || gl->blend_func.dst_rgb != blend->dst_rgb ||
        gl->blend_func.src_alpha != blend->src_alpha || gl->blend_func.dst_alpha != blend->dst_alpha) {
      gl->blend_func = *blend;
      V::gl()->glBlendFuncSeparate(blend->src_rgb, blend->dst_rgb, blend->src_alpha, blend->dst_alpha);
    }
  }

  // Deleted slots are used again before the array grows. Capacity goes from 0 to 4, then to 5 + 2
  // = 7. Growing may move all records and makes earlier record pointers invalid.
  static nanovg_gl_texture_t* alloc_texture(nanovg_gl_context_t* gl) {
    nanovg_gl_texture_t* tex = nullptr;
    for (int i = 0; i < gl->ntextures; i++) {
      if (gl->textures[i].id == 0) {
        tex = &gl->textures[i];
        break;
      }
    }
    if (tex == nullptr) {
      if (gl->ntextures + 1 > gl->ctextures) {
        int ctextures = maxi(gl->ntextures + 1, 4) + gl->ctextures / 2;
        auto* textures = static_cast<nanovg_gl_texture_t*>(
            std::realloc(gl->textures, sizeof(nanovg_gl_texture_t) * (size_t)ctextures));
        if (textures == nullptr) return nullptr;
        gl->textures = textures;
        gl->ctextures = ctextures;
      }
      tex = &gl->textures[gl->ntextures++];
    }
    // Clears what a previous owner left, including its update count, before the new id is given.
    std::memset(tex, 0, sizeof(*tex));
    tex->id = ++gl->texture_id;
    return tex;
  }

  static nanovg_gl_texture_t* find_texture(nanovg_gl_context_t* gl, int id) {
    // Free slots also have id 0, so without this test the handle for no image would match one of
    // them.
    if (id == 0) return nullptr;
    for (int i = 0; i < gl->ntextures; i++) {
      if (gl->textures[i].id == id) return &gl->textures[i];
    }
    return nullptr;
  }

  static int delete_texture(void* uptr, int id) {
    auto* gl = static_cast<nanovg_gl_context_t*>(uptr);
    nanovg_gl_texture_t* tex = find_texture(gl, id);
    if (tex == nullptr) return 0;
    // With the NoDelete flag the OpenGL texture belongs to someone else: the record goes, the
    // texture stays.
    if (tex->tex != 0 && (tex->flags & NANOVGIMAGE_NoDelete) == 0)
      V::gl()->glDeleteTextures(1, &tex->tex);
    std::memset(tex, 0, sizeof(*tex));
    return 1;
  }

  static void dump_shader_error(GLuint shader, const char* name, const char* type) {
    GLchar str[512 + 1];
    // Stays 0 if OpenGL reports no length, which makes the text below empty. The extra byte of the
    // buffer holds the terminator.
    GLsizei len = 0;
    V::gl()->glGetShaderInfoLog(shader, 512, &len, str);
    if (len > 512) len = 512;
    str[len] = '\0';
    std::printf("Shader %s/%s error:\n%s\n", name, type, str);
  }

  static void dump_program_error(GLuint prog, const char* name) {
    GLchar str[512 + 1];
    GLsizei len = 0;
    V::gl()->glGetProgramInfoLog(prog, 512, &len, str);
    if (len > 512) len = 512;
    str[len] = '\0';
    std::printf("Program %s error:\n%s\n", name, str);
  }

  static int create_shader(nanovg_gl_shader_t* shader, const char* name, const char* header,
                           const char* opts, const char* vshader, const char* fshader) {
    F* f = V::gl();
    GLint status;
    // OpenGL joins the three strings of a stage: header, options, source. The two stages share the
    // first two, and only the last is swapped.
    const char* str[3] = {header, opts != nullptr ? opts : "", nullptr};
    std::memset(shader, 0, sizeof(*shader));

    GLuint prog = f->glCreateProgram();
    GLuint vert = f->glCreateShader(GL_VERTEX_SHADER);
    GLuint frag = f->glCreateShader(GL_FRAGMENT_SHADER);
    str[2] = vshader;
    f->glShaderSource(vert, 3, str, nullptr);
    str[2] = fshader;
    f->glShaderSource(frag, 3, str, nullptr);

    f->glCompileShader(vert);
    f->glGetShaderiv(vert, GL_COMPILE_STATUS, &status);
    // A failure at compile or link deletes all three objects and leaves the record zeroed, so
    // delete_shader later has nothing to do for it.
    if (status != GL_TRUE) {
      dump_shader_error(vert, name, "vert");
      f->glDeleteShader(vert);
      f->glDeleteShader(frag);
      f->glDeleteProgram(prog);
      return 0;
    }
    f->glCompileShader(frag);
    f->glGetShaderiv(frag, GL_COMPILE_STATUS, &status);
    if (status != GL_TRUE) {
      dump_shader_error(frag, name, "frag");
      f->glDeleteShader(vert);
      f->glDeleteShader(frag);
      f->glDeleteProgram(prog);
      return 0;
    }

    f->glAttachShader(prog, vert);
    f->glAttachShader(prog, frag);
    // Locations take effect at link time, so they must be bound before it. draw_calls relies on 0
    // for the position and 1 for the texture coordinate.
    f->glBindAttribLocation(prog, 0, "vertex");
    f->glBindAttribLocation(prog, 1, "tcoord");
    f->glLinkProgram(prog);
    f->glGetProgramiv(prog, GL_LINK_STATUS, &status);
    if (status != GL_TRUE) {
      dump_program_error(prog, name);
      f->glDeleteShader(vert);
      f->glDeleteShader(frag);
      f->glDeleteProgram(prog);
      return 0;
    }
    shader->prog = prog;
    shader->vert = vert;
    shader->frag = frag;
    return 1;
  }

  static void delete_shader(nanovg_gl_shader_t* shader) {
    F* f = V::gl();
    if (shader->prog != 0) f->glDeleteProgram(shader->prog);
    if (shader->vert != 0) f->glDeleteShader(shader->vert);
    if (shader->frag != 0) f->glDeleteShader(shader->frag);
  }

  static int render_create(void* uptr) {
    auto* gl = static_cast<nanovg_gl_context_t*>(uptr);
    F* f = V::gl();
    // The table is null when the load function was not called or failed. Returning 0 makes
    // nanovg_create_context clean up and return null.
    if (f == nullptr) return 0;
    check_error(gl, "init");

    char opts[256];
    opts[0] = '\0';
    // These options are common to all programs and are put in front of the per-program ones below.
    if (gl->flags & NANOVGCREATE_Scissoring) std::strncat(opts, "#define SCISSORING 1\n", 255);
    if (gl->flags & NANOVGCREATE_Antialias) {
      if (gl->flags & NANOVGCREATE_StencilStrokes)
        std::strncat(opts, "#define EDGE_AA 1\n#define STENCIL_STROKES 1\n", 255 - std::strlen(opts));
      else
        std::strncat(opts, "#define EDGE_AA 1\n", 255 - std::strlen(opts));
    }
    // Index 7, for example, is paint type 3 without the scissor: i / 2 gives the type, and the odd
    // indexes get NO_SCISSOR. use_program computes the same index in reverse.
    for (int i = 0; i < PROGRAM_COUNT; i++) {
      char program_opts[384];
      std::snprintf(program_opts, sizeof(program_opts), "%s#define PAINT_TYPE %d\n%s", opts, i / 2,
                    (i & 1) != 0 ? "#define NO_SCISSOR 1\n" : "");
      nanovg_gl_shader_t* shader = &gl->shaders[i];
      // Programs built so far are left in gl->shaders; render_delete removes them when the failed
      // context is deleted.
      if (create_shader(shader, "shader", V::header, program_opts, nanovg_gl_vertex_shader_source,
                        nanovg_gl_fragment_shader_source) == 0)
        return 0;
      check_error(gl, "uniform locations");
      shader->loc[LOC_ViewSize] = f->glGetUniformLocation(shader->prog, "viewSize");
      shader->loc[LOC_Tex] = f->glGetUniformLocation(shader->prog, "tex");
      shader->loc[LOC_Frag] = f->glGetUniformLocation(shader->prog, "frag");
    }

    if constexpr (V::gl3) {
      if (context_vao(gl) == 0) return 0;
    }
    f->glGenBuffers(1, &gl->vert_buf);
    f->glGenBuffers(1, &gl->index_buf);
    // Must be set before a record is allocated, since it is the stride of the uniform store.
    gl->frag_size = UNIFORM_RECORD_SIZE;

    // Draws without an image still bind a texture.
    gl->dummy_tex = create_texture(gl, NANOVGTEXTURE_Alpha, 1, 1, 0, nullptr);

    check_error(gl, "create done");
    // Waits until OpenGL has carried out the set-up commands before the context is used.
    f->glFinish();
    return 1;
  }

  // The vertex array object of the current context, made on first use there.
  static GLuint context_vao(nanovg_gl_context_t* gl) {
    // Runs at each flush, because the same drawing context may be flushed with different current
    // contexts. The vertex and index buffers, in contrast, are shared by the group and exist once.
    QOpenGLContext* current = QOpenGLContext::currentContext();
    for (int i = 0; i < gl->nvaos; i++) {
      if (gl->vaos[i].context == current) return gl->vaos[i].vao;
    }
    // realloc would copy bytes, but an entry holds a Qt connection object with its own move and
    // destructor. The entries are therefore moved one by one into new memory.
    auto* vaos = static_cast<nanovg_gl_vao_t*>(std::malloc(sizeof(nanovg_gl_vao_t) * (size_t)(gl->nvaos + 1)));
    if (vaos == nullptr) return 0;
    for (int i = 0; i < gl->nvaos; i++) {
      new (&vaos[i]) nanovg_gl_vao_t(std::move(gl->vaos[i]));
      gl->vaos[i].~nanovg_gl_vao_t();
    }
    std::free(gl->vaos);
    gl->vaos = vaos;
    // Only the list entry exists at this point; the object's name is written into it by the next
    // call.
    nanovg_gl_vao_t* entry = new (&gl->vaos[gl->nvaos++]) nanovg_gl_vao_t{current, 0, {}};
    V::gl()->glGenVertexArrays(1, &entry->vao);
    if (current != nullptr) {
      // The object dies with its context; forget it so that a later context at
      // the same address gets a new one.
      entry->destroyed = QObject::connect(current, &QOpenGLContext::aboutToBeDestroyed,
                                          [gl, current] { forget_vao(gl, current); });
    }
    return entry->vao;
  }

  // Only drops the entry: the OpenGL object disappears with its context. The last entry fills the
  // gap, so the order of the list changes; with three entries, forgetting the first puts the third
  // in its place.
  static void forget_vao(nanovg_gl_context_t* gl, QOpenGLContext* context) {
    for (int i = 0; i < gl->nvaos; i++) {
      if (gl->vaos[i].context != context) continue;
      QObject::disconnect(gl->vaos[i].destroyed);
      gl->vaos[i] = std::move(gl->vaos[gl->nvaos - 1]);
      gl->vaos[gl->nvaos - 1].~nanovg_gl_vao_t();
      gl->nvaos--;
      return;
    }
  }

  // Returns the new image's id, or 0 when there is no room for a record. Null data only reserves
  // storage, which is how the glyph atlas texture starts.
  static int create_texture(void* uptr, int type, int w, int h, int image_flags,
                            const unsigned char* data) {
    auto* gl = static_cast<nanovg_gl_context_t*>(uptr);
    F* f = V::gl();
    nanovg_gl_texture_t* tex = alloc_texture(gl);
    if (tex == nullptr) return 0;

    f->glGenTextures(1, &tex->tex);
    tex->width = w;
    tex->height = h;
    tex->type = type;
    tex->flags = image_flags;
    bind_texture(gl, tex->tex);

    // Rows of one-byte pixels can have a length that is not a multiple of 4. With the default
    // alignment OpenGL would expect padding after them and read the image skewed.
    f->glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    f->glPixelStorei(GL_UNPACK_ROW_LENGTH, tex->width);
    f->glPixelStorei(GL_UNPACK_SKIP_PIXELS, 0);
    f->glPixelStorei(GL_UNPACK_SKIP_ROWS, 0);

    // Version 2.0 builds mipmaps as part of the upload, so the parameter has to be set before
    // glTexImage2D. The 3.2 variant builds them afterwards with a call.
    if constexpr (!V::gl3) {
      if (image_flags & NANOVGIMAGE_GenerateMipmaps) f->glTexParameteri(GL_TEXTURE_2D, GL_GENERATE_MIPMAP, 1);
    }

    if (type == NANOVGTEXTURE_Rgba)
      f->glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, w, h, 0, GL_RGBA, GL_UNSIGNED_BYTE, data);
    else
      f->glTexImage2D(GL_TEXTURE_2D, 0, V::alpha_format, w, h, 0, V::alpha_format, GL_UNSIGNED_BYTE, data);

    bool mipmaps = (image_flags & NANOVGIMAGE_GenerateMipmaps) != 0;
    // A mipmap filter is chosen only when mipmaps exist; a texture without them would be
    // incomplete with such a filter and could not be sampled.
    if (image_flags & NANOVGIMAGE_Nearest)
      f->glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, mipmaps ? GL_NEAREST_MIPMAP_NEAREST : GL_NEAREST);
    else
      f->glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, mipmaps ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR);
    f->glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER,
                       (image_flags & NANOVGIMAGE_Nearest) ? GL_NEAREST : GL_LINEAR);
    f->glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S,
                       (image_flags & NANOVGIMAGE_RepeatX) ? GL_REPEAT : GL_CLAMP_TO_EDGE);
    f->glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T,
                       (image_flags & NANOVGIMAGE_RepeatY) ? GL_REPEAT : GL_CLAMP_TO_EDGE);

    // Puts the unpack settings back to OpenGL's defaults, since other users of the context share
    // them.
    f->glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    f->glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
    f->glPixelStorei(GL_UNPACK_SKIP_PIXELS, 0);
    f->glPixelStorei(GL_UNPACK_SKIP_ROWS, 0);

    if constexpr (V::gl3) {
      if (mipmaps) f->glGenerateMipmap(GL_TEXTURE_2D);
    }

    check_error(gl, "create tex");
    if (data != nullptr) f->glFlush();
    // Leaves no texture bound and keeps the cache in step with that.
    bind_texture(gl, 0);
    return tex->id;
  }

  static int update_texture(void* uptr, int image, int x, int y, int w, int h,
                            const unsigned char* data) {
    auto* gl = static_cast<nanovg_gl_context_t*>(uptr);
    F* f = V::gl();
    nanovg_gl_texture_t* tex = find_texture(gl, image);
    if (tex == nullptr) return 0;
    // hash_call includes this number, so a kept region showing the image hashes differently and is
    // drawn again, although its calls are unchanged.
    tex->generation++;
    bind_texture(gl, tex->tex);

    // data points to the whole image, not to the rectangle. With a width of 512, x = 10 and y = 2,
    // reading starts at pixel 2 * 512 + 10 = 1034.
    f->glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    f->glPixelStorei(GL_UNPACK_ROW_LENGTH, tex->width);
    f->glPixelStorei(GL_UNPACK_SKIP_PIXELS, x);
    f->glPixelStorei(GL_UNPACK_SKIP_ROWS, y);

    if (tex->type == NANOVGTEXTURE_Rgba)
      f->glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, w, h, GL_RGBA, GL_UNSIGNED_BYTE, data);
    else
      f->glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, w, h, V::alpha_format, GL_UNSIGNED_BYTE, data);

    f->glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    f->glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
    f->glPixelStorei(GL_UNPACK_SKIP_PIXELS, 0);
    f->glPixelStorei(GL_UNPACK_SKIP_ROWS, 0);
    f->glFlush();
    bind_texture(gl, 0);
    return 1;
  }

  // Leaves w and h untouched for an unknown image and returns 0.
  static int get_texture_size(void* uptr, int image, int* w, int* h) {
    auto* gl = static_cast<nanovg_gl_context_t*>(uptr);
    nanovg_gl_texture_t* tex = find_texture(gl, image);
    if (tex == nullptr) return 0;
    *w = tex->width;
    *h = tex->height;
    return 1;
  }

  // Expands the six floats to a 3 by 3 matrix in columns. The fourth float of each column is
  // padding, because the shader receives vec4 values.
  static void xform_to_mat3x4(float* m3, const float* t) {
    m3[0] = t[0];
    m3[1] = t[1];
    m3[2] = 0.0f;
    m3[3] = 0.0f;
    m3[4] = t[2];
    m3[5] = t[3];
    m3[6] = 0.0f;
    m3[7] = 0.0f;
    m3[8] = t[4];
    m3[9] = t[5];
    m3[10] = 1.0f;
    m3[11] = 0.0f;
  }

  // Matches the blend factors, which expect premultiplied colour: (1, 0.5, 0) at alpha 0.5 becomes
  // (0.5, 0.25, 0).
  static nanovg_color_t premul_color(nanovg_color_t c) {
    c.r *= c.a;
    c.g *= c.a;
    c.b *= c.a;
    return c;
  }

  // Turns a paint and a scissor into the record the shader reads. Both matrices are stored
  // inverted: the shader goes from a frame position back to the paint's or scissor's own space.
  // The record is cleared first so that equal paints give equal bytes.
  static int convert_paint(nanovg_gl_context_t* gl, nanovg_gl_frag_uniforms_t* frag,
                           const nanovg_paint_t* paint, const nanovg_scissor_t* scissor,
                           float width, float fringe, float stroke_thr) {
    float invxform[6];
    std::memset(frag, 0, sizeof(*frag));
    frag->inner_col = premul_color(paint->inner_color);
    frag->outer_col = premul_color(paint->outer_color);

    // No scissor is written as a zero matrix with extents and scales of 1. no_scissor looks for
    // exactly these values, so the two places must agree.
    if (scissor->extent[0] < -0.5f || scissor->extent[1] < -0.5f) {
      std::memset(frag->scissor_mat, 0, sizeof(frag->scissor_mat));
      frag->scissor_ext[0] = 1.0f;
      frag->scissor_ext[1] = 1.0f;
      frag->scissor_scale[0] = 1.0f;
      frag->scissor_scale[1] = 1.0f;
    } else {
      nanovg_transform_inverse(invxform, scissor->xform);
      xform_to_mat3x4(frag->scissor_mat, invxform);
      frag->scissor_ext[0] = scissor->extent[0];
      frag->scissor_ext[1] = scissor->extent[1];
      // Turns distances in the scissor's own units into fringes. A scissor scaled by 2 with a
      // fringe of 0.5 gives 4 per unit, so its soft edge keeps the same width on screen.
      frag->scissor_scale[0] =
          std::sqrt(scissor->xform[0] * scissor->xform[0] + scissor->xform[2] * scissor->xform[2]) / fringe;
      frag->scissor_scale[1] =
          std::sqrt(scissor->xform[1] * scissor->xform[1] + scissor->xform[3] * scissor->xform[3]) / fringe;
    }

    std::memcpy(frag->extent, paint->extent, sizeof(frag->extent));
    // Half the stroke and half the fringe, measured in fringes: width 3 and fringe 1 give 2. Fills
    // pass the fringe as their width and get 1.
    frag->stroke_mult = (width * 0.5f + fringe * 0.5f) / fringe;
    frag->stroke_thr = stroke_thr;

    if (paint->image != 0) {
      nanovg_gl_texture_t* tex = find_texture(gl, paint->image);
      if (tex == nullptr) return 0;
      // Mirrors the pattern about half its height. Read as steps on a local y: subtract half the
      // height, negate, add half the height. For a height of 100, y = 10 becomes 90.
      if ((tex->flags & NANOVGIMAGE_FlipY) != 0) {
        float m1[6], m2[6];
        nanovg_transform_translate(m1, 0.0f, frag->extent[1] * 0.5f);
        nanovg_transform_multiply(m1, paint->xform);
        nanovg_transform_scale(m2, 1.0f, -1.0f);
        nanovg_transform_multiply(m2, m1);
        nanovg_transform_translate(m1, 0.0f, -frag->extent[1] * 0.5f);
        nanovg_transform_multiply(m1, m2);
        nanovg_transform_inverse(invxform, m1);
      } else {
        nanovg_transform_inverse(invxform, paint->xform);
      }
      frag->type = SHADER_FillImg;
      // 0 stands for colour already multiplied by alpha, 1 for plain RGBA, 2 for a single channel.
      if (tex->type == NANOVGTEXTURE_Rgba)
        frag->tex_type = (tex->flags & NANOVGIMAGE_Premultiplied) ? 0.0f : 1.0f;
      else
        frag->tex_type = 2.0f;
    } else {
      // Equal end colours need no gradient arithmetic, so the cheaper solid program is used.
      // Paints made by set_paint_color end up here.
      const bool solid = std::memcmp(&paint->inner_color, &paint->outer_color, sizeof(nanovg_color_t)) == 0;
      frag->type = solid ? SHADER_Solid : SHADER_FillGrad;
      frag->radius = paint->radius;
      frag->feather = paint->feather;
      nanovg_transform_inverse(invxform, paint->xform);
    }
    xform_to_mat3x4(frag->paint_mat, invxform);
    // The pulse only counts where clipping is highlighted; elsewhere it would
    // make calls differ from frame to frame (and from each other) for nothing.
    frag->highlight = paint->highlight != 0 ? 1.0f : 0.0f;
    frag->pulse = paint->highlight != 0 ? paint->pulse : 0.0f;
    return 1;
  }

  static nanovg_gl_frag_uniforms_t* frag_uniform_ptr(nanovg_gl_context_t* gl, int i) {
    // The index is a byte offset as returned by alloc_frag_uniforms. The pointer is valid until
    // the next record is allocated, as that may move the store.
    return reinterpret_cast<nanovg_gl_frag_uniforms_t*>(&gl->uniforms[i]);
  }

  static void set_uniforms(nanovg_gl_context_t* gl, int uniform_offset, int image) {
    F* f = V::gl();
    nanovg_gl_frag_uniforms_t* frag = frag_uniform_ptr(gl, uniform_offset);
    // The program has to be current first, because glUniform writes to the current program.
    const nanovg_gl_shader_t* shader = use_program(gl, frag);
    f->glUniform4fv(shader->loc[LOC_Frag], UNIFORMARRAY_SIZE, reinterpret_cast<float*>(frag));
    nanovg_gl_texture_t* tex = nullptr;
    if (image != 0) tex = find_texture(gl, image);
    // An unknown image or none binds the dummy texture.
    if (tex == nullptr) tex = find_texture(gl, gl->dummy_tex);
    bind_texture(gl, tex != nullptr ? tex->tex : 0);
    check_error(gl, "tex paint tex");
  }

  static bool no_scissor(const nanovg_gl_frag_uniforms_t* frag) {
    // The stencil pass's record is zeroed and has extents of 0, so it does not count as free of a
    // scissor and takes the other program variant.
    for (float m : frag->scissor_mat)
      if (m != 0.0f) return false;
    return frag->scissor_ext[0] == 1.0f && frag->scissor_ext[1] == 1.0f && frag->scissor_scale[0] == 1.0f &&
           frag->scissor_scale[1] == 1.0f;
  }

  // The program for the record's paint, made current with the frame's
  // uniforms when it was not.
  static const nanovg_gl_shader_t* use_program(nanovg_gl_context_t* gl, const nanovg_gl_frag_uniforms_t* frag) {
    // Keeps the index inside the program array whatever number the record holds.
    const int type = std::clamp((int)frag->type, 0, PROGRAM_COUNT / 2 - 1);
    const int index = type * 2 + (no_scissor(frag) ? 1 : 0);
    const nanovg_gl_shader_t* shader = &gl->shaders[index];
    // Uniform values belong to a program, so view and texture unit are sent again at each switch.
    // draw_calls resets gl->program, which makes the first draw of a pass send them too.
    if (gl->program != index) {
      F* f = V::gl();
      gl->program = index;
      f->glUseProgram(shader->prog);
      f->glUniform1i(shader->loc[LOC_Tex], 0);
      f->glUniform4fv(shader->loc[LOC_ViewSize], 1, gl->view);
    }
    return shader;
  }

  // Only remembers the frame's rectangle for the shaders and the planner; OpenGL's own viewport is
  // left to the caller. The pixel ratio is not needed here.
  static void viewport(void* uptr, float x, float y, float width, float height, float) {
    auto* gl = static_cast<nanovg_gl_context_t*>(uptr);
    gl->view[0] = x;
    gl->view[1] = y;
    gl->view[2] = width;
    gl->view[3] = height;
  }

  // Every draw goes through these two, which count what the flush sends.
  static void draw_arrays(nanovg_gl_context_t* gl, GLenum mode, int first, int count) {
    gl->flush_draw_calls++;
    gl->flush_vertices += count;
    V::gl()->glDrawArrays(mode, first, count);
  }

  static void draw_list(nanovg_gl_context_t* gl, const nanovg_gl_batch_draw_t* draw, int pass) {
    int count = draw->count[pass];
    // A batch may have nothing for a pass, such as fringes when the paths carry no strips; an
    // empty draw is neither sent nor counted.
    if (count <= 0) return;
    gl->flush_draw_calls++;
    gl->flush_vertices += count;
    // The vertex range promises OpenGL that indices stay between these two values, which lets the
    // driver fetch only that run. The last argument is a byte offset into the bound index buffer.
    V::gl()->glDrawRangeElements(GL_TRIANGLES, (GLuint)draw->vert_first, (GLuint)draw->vert_last, count,
                                 GL_UNSIGNED_INT, (const GLvoid*)((size_t)draw->first[pass] * sizeof(GLuint)));
  }

  // The passes of a general fill. fans, fringes and cover draw that geometry
  // of one call, or of every call of a batch.
  template <typename Fans, typename Fringes, typename Cover>
  static void fill_passes(nanovg_gl_context_t* gl, const nanovg_gl_call_t* call, Fans fans,
                          Fringes fringes, Cover cover) {
    // Expects a stencil of zero under the shape and leaves it zero again for the next fill. The
    // passes depend on their order: count, then edges, then cover.
    F* f = V::gl();
    // Winding counts into the stencil.
    f->glEnable(GL_STENCIL_TEST);
    stencil_mask(gl, 0xff);
    stencil_func(gl, GL_ALWAYS, 0, 0xff);
    // The fans overlap each other and reach outside the shape, so they must not leave colour.
    f->glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
    set_uniforms(gl, call->uniform_offset, 0);
    check_error(gl, "fill simple");
    // Front faces add one and back faces subtract one, wrapping at the ends so that the order of
    // triangles does not matter. A hole wound against its outline gets 1 - 1 = 0 and stays empty.
    f->glStencilOpSeparate(GL_FRONT, GL_KEEP, GL_KEEP, GL_INCR_WRAP);
    f->glStencilOpSeparate(GL_BACK, GL_KEEP, GL_KEEP, GL_DECR_WRAP);
    // Both faces are needed for the count; with culling on, the subtracting half would be missing.
    f->glDisable(GL_CULL_FACE);
    fans();
    f->glEnable(GL_CULL_FACE);

    f->glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    // The second record carries the real paint; the first one served only the stencil pass.
    set_uniforms(gl, call->uniform_offset + gl->frag_size, call->image);
    check_error(gl, "fill fill");

    if (gl->flags & NANOVGCREATE_Antialias) {
      // Edge pixels are drawn only where the winding is zero, so the fringe does not blend a
      // second time over the inside that the cover pass fills.
      stencil_func(gl, GL_EQUAL, 0x00, 0xff);
      f->glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
      fringes();
    }

    // Cover the bounds where the winding is not zero, clearing the stencil.
    stencil_func(gl, GL_NOTEQUAL, 0x0, 0xff);
    // Zero in all three places clears the stencil under the quad whether or not the test passes.
    f->glStencilOp(GL_ZERO, GL_ZERO, GL_ZERO);
    cover();
    f->glDisable(GL_STENCIL_TEST);
  }

  static void fill(nanovg_gl_context_t* gl, nanovg_gl_call_t* call) {
    nanovg_gl_path_t* paths = &gl->paths[call->path_offset];
    int npaths = call->path_count;
    fill_passes(
        gl, call,
        [&] {
          for (int i = 0; i < npaths; i++)
            draw_arrays(gl, GL_TRIANGLE_FAN, paths[i].fill_offset, paths[i].fill_count);
        },
        [&] {
          for (int i = 0; i < npaths; i++)
            draw_arrays(gl, GL_TRIANGLE_STRIP, paths[i].stroke_offset, paths[i].stroke_count);
        },
        [&] { draw_arrays(gl, GL_TRIANGLE_STRIP, call->triangle_offset, call->triangle_count); });
  }

  // One convex outline can be drawn directly as a fan, so a single record and no stencil are
  // enough. The fringe strips follow with the same uniforms.
  static void convex_fill(nanovg_gl_context_t* gl, nanovg_gl_call_t* call) {
    nanovg_gl_path_t* paths = &gl->paths[call->path_offset];
    set_uniforms(gl, call->uniform_offset, call->image);
    check_error(gl, "convex fill");
    for (int i = 0; i < call->path_count; i++) {
      draw_arrays(gl, GL_TRIANGLE_FAN, paths[i].fill_offset, paths[i].fill_count);
      if (paths[i].stroke_count > 0)
        draw_arrays(gl, GL_TRIANGLE_STRIP, paths[i].stroke_offset, paths[i].stroke_count);
    }
  }

  // The passes of a stroke through the stencil; strips draws the strokes of
  // one call or of a batch.
  template <typename Strips>
  static void stencil_stroke_passes(nanovg_gl_context_t* gl, const nanovg_gl_call_t* call,
                                    Strips strips) {
    // Draws the same strips three times. As with fills, the stencil must be zero before and is
    // zero after.
    F* f = V::gl();
    f->glEnable(GL_STENCIL_TEST);
    stencil_mask(gl, 0xff);
    // The stroke's inside once.
    stencil_func(gl, GL_EQUAL, 0x0, 0xff);
    // The first fragment on a pixel raises the stencil to 1, and later ones then fail the test. A
    // translucent stroke that crosses itself therefore blends only once per pixel.
    f->glStencilOp(GL_KEEP, GL_KEEP, GL_INCR);
    set_uniforms(gl, call->uniform_offset + gl->frag_size, call->image);
    check_error(gl, "stroke fill 0");
    strips();
    // The antialiased edges.
    set_uniforms(gl, call->uniform_offset, call->image);
    // The edges fill in only pixels the first pass left at zero; keeping the stencil lets
    // overlapping edges blend with each other.
    stencil_func(gl, GL_EQUAL, 0x00, 0xff);
    f->glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
    strips();
    // Clear the stencil.
    f->glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
    stencil_func(gl, GL_ALWAYS, 0x0, 0xff);
    f->glStencilOp(GL_ZERO, GL_ZERO, GL_ZERO);
    check_error(gl, "stroke fill 1");
    strips();
    f->glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    f->glDisable(GL_STENCIL_TEST);
  }

  static void stroke(nanovg_gl_context_t* gl, nanovg_gl_call_t* call) {
    nanovg_gl_path_t* paths = &gl->paths[call->path_offset];
    int npaths = call->path_count;
    auto strips = [&] {
      for (int i = 0; i < npaths; i++)
        draw_arrays(gl, GL_TRIANGLE_STRIP, paths[i].stroke_offset, paths[i].stroke_count);
    };
    // Without the flag, strips blend directly in one pass, and places where a stroke overlaps
    // itself are blended twice.
    if (gl->flags & NANOVGCREATE_StencilStrokes) {
      stencil_stroke_passes(gl, call, strips);
    } else {
      set_uniforms(gl, call->uniform_offset, call->image);
      check_error(gl, "stroke fill");
      strips();
    }
  }

  static void triangles(nanovg_gl_context_t* gl, nanovg_gl_call_t* call) {
    set_uniforms(gl, call->uniform_offset, call->image);
    check_error(gl, "triangles fill");
    draw_arrays(gl, GL_TRIANGLES, call->triangle_offset, call->triangle_count);
  }

  // --- batching ----------------------------------------------------------------

  template <typename T>
  static bool reserve(T** data, int* capacity, long long need) {
    // The cap keeps counts well inside an int. The need comes in as long long so that a sum of
    // many calls can be tested before it is narrowed.
    if (need > 0x3fffffff) return false;
    if (need <= *capacity) return true;
    // Grows by half the old capacity on top of the need: from 256 with a need of 300 it becomes
    // 300 + 128 = 428. On failure the old block and its contents stay valid.
    int cap = (int)std::min<long long>(std::max<long long>(need, 256) + *capacity / 2, 0x3fffffff);
    auto* p = static_cast<T*>(std::realloc(*data, sizeof(T) * (size_t)cap));
    if (p == nullptr) return false;
    *data = p;
    *capacity = cap;
    return true;
  }

  // Only simple calls may join the layer of a call they overlap. Stencil calls would mix their
  // counts in the shared stencil, so the planner puts them one layer higher.
  static int batch_kind(const nanovg_gl_context_t* gl, const nanovg_gl_call_t* call) {
    if (call->type == NANOVGGLCALL_Fill) return NANOVGBATCH_Fill;
    if (call->type == NANOVGGLCALL_Stroke && (gl->flags & NANOVGCREATE_StencilStrokes) != 0)
      return NANOVGBATCH_StencilStroke;
    return NANOVGBATCH_Simple;
  }

  // Fans and strips become triangle lists that keep every triangle's winding:
  // odd triangles of a strip swap their first two vertices as OpenGL does.
  static void add_fan(nanovg_gl_context_t* gl, int delta, int first, int count) {
    // delta turns a position in gl->verts into one in gl->bverts. Four vertices give the triangles
    // (0, 1, 2) and (0, 2, 3). Room is not checked here; plan_batches has reserved it.
    first += delta;
    GLuint* out = &gl->indices[gl->nindices];
    for (int k = 1; k + 1 < count; k++) {
      *out++ = (GLuint)first;
      *out++ = (GLuint)(first + k);
      *out++ = (GLuint)(first + k + 1);
    }
    gl->nindices = (int)(out - gl->indices);
  }

  // Four vertices give (0, 1, 2) and (2, 1, 3); without the swap the second would face the other
  // way and be culled.
  static void add_strip(nanovg_gl_context_t* gl, int delta, int first, int count) {
    first += delta;
    GLuint* out = &gl->indices[gl->nindices];
    for (int k = 0; k + 2 < count; k++) {
      int odd = k & 1;
      *out++ = (GLuint)(first + k + odd);
      *out++ = (GLuint)(first + k + 1 - odd);
      *out++ = (GLuint)(first + k + 2);
    }
    gl->nindices = (int)(out - gl->indices);
  }

  static void add_list(nanovg_gl_context_t* gl, int delta, int first, int count) {
    first += delta;
    GLuint* out = &gl->indices[gl->nindices];
    int whole = count - count % 3;  // what GL_TRIANGLES would draw of them
    for (int k = 0; k < whole; k++) *out++ = (GLuint)(first + k);
    gl->nindices = (int)(out - gl->indices);
  }

  // n vertices make n - 2 triangles, so a strip or fan of 4 needs 6 indices; fewer than 3 vertices
  // make none.
  static long long strip_indices(int count) { return count > 2 ? 3ll * (count - 2) : 0; }

  // Counts what a call can add to the index list over all its passes. It must not come out below
  // what the add functions write, since they do not check for room; an incomplete last triangle
  // may make it a little larger.
  static long long call_indices(const nanovg_gl_context_t* gl, const nanovg_gl_call_t* call) {
    long long n = 0;
    for (int i = 0; i < call->path_count; i++) {
      const nanovg_gl_path_t* path = &gl->paths[call->path_offset + i];
      n += strip_indices(path->fill_count) + strip_indices(path->stroke_count);
    }
    return n + (call->type == NANOVGGLCALL_Triangles ? call->triangle_count
                                                     : strip_indices(call->triangle_count));
  }

  // Whether every pixel of the bounds lies so far inside the record's scissor
  // that the shader's scissor factor is exactly 1 there: at least one pixel
  // beyond the half pixel of its soft edge.
  static bool inside_scissor(const nanovg_gl_frag_uniforms_t* frag, const float* bounds) {
    const float* m = frag->scissor_mat;
    bool none = true;
    for (int k = 0; k < 12; k++) none = none && m[k] == 0.0f;
    if (none) return false;  // no scissor to leave out
    // Corners are enough: the scissor is a convex shape, so when all four corners lie inside it,
    // everything between them does too.
    for (int corner = 0; corner < 4; corner++) {
      float x = bounds[(corner & 1) ? 2 : 0], y = bounds[(corner & 2) ? 3 : 1];
      float lx = m[0] * x + m[4] * y + m[8], ly = m[1] * x + m[5] * y + m[9];
      // The distance to the scissor's edge in fringes. With extent 50, a corner at 48.5 and scale
      // 1 it is 1.5, which passes; at 49.5 it is 0.5 and the scissor is kept.
      float mx = (frag->scissor_ext[0] - std::fabs(lx)) * frag->scissor_scale[0];
      float my = (frag->scissor_ext[1] - std::fabs(ly)) * frag->scissor_scale[1];
      if (!(mx >= 1.0f && my >= 1.0f)) return false;  // also for NaN and infinite bounds
    }
    return true;
  }

  // A call wholly inside its scissor draws the same without it; dropping it
  // lets calls of different scissors (one per tile, say) share a batch.
  static void drop_unneeded_scissor(nanovg_gl_context_t* gl, const nanovg_gl_call_t* call, int records) {
    // The last record holds the paint; in a stencil fill the first one has no scissor to look at.
    nanovg_gl_frag_uniforms_t* paint = frag_uniform_ptr(gl, call->uniform_offset + (records - 1) * gl->frag_size);
    if (!inside_scissor(paint, call->bounds)) return;
    for (int r = 0; r < records; r++) {
      nanovg_gl_frag_uniforms_t* frag = frag_uniform_ptr(gl, call->uniform_offset + r * gl->frag_size);
      if (call->type == NANOVGGLCALL_Fill && r == 0) continue;  // the stencil pass has none
      // Writes the same values convert_paint uses for no scissor, which also selects the shorter
      // program. The records are changed in place, so this holds as well if planning fails later
      // and the calls are drawn singly.
      std::memset(frag->scissor_mat, 0, sizeof(frag->scissor_mat));
      frag->scissor_ext[0] = frag->scissor_ext[1] = 1.0f;
      frag->scissor_scale[0] = frag->scissor_scale[1] = 1.0f;
    }
  }

  // Plans the frame's batches and builds their index lists; false when memory
  // ran out, and the frame is then drawn call by call.
  static bool plan_batches(nanovg_gl_context_t* gl) {
    // items runs parallel to calls: the indices the planner returns are valid for both.
    if (!reserve(&gl->items, &gl->citems, gl->ncalls)) return false;
    long long total = 0;
    for (int i = 0; i < gl->ncalls; i++) {
      const nanovg_gl_call_t* call = &gl->calls[i];
      nanovg_batch_item_t* it = &gl->items[i];
      it->kind = batch_kind(gl, call);
      // Must come before planning, which compares the uniform bytes to form the keys.
      drop_unneeded_scissor(gl, call, it->kind == NANOVGBATCH_Simple ? 1 : 2);
      it->image = call->image;
      it->blend[0] = call->blend_func.src_rgb;
      it->blend[1] = call->blend_func.dst_rgb;
      it->blend[2] = call->blend_func.src_alpha;
      it->blend[3] = call->blend_func.dst_alpha;
      it->uniforms = &gl->uniforms[call->uniform_offset];
      int records = it->kind == NANOVGBATCH_Simple ? 1 : 2;
      // Covers the records up to the end of the last one: 192 bytes for one, 196 + 192 = 388 for
      // two.
      it->uniform_bytes = (records - 1) * gl->frag_size + (int)sizeof(nanovg_gl_frag_uniforms_t);
      std::memcpy(it->bounds, call->bounds, sizeof(it->bounds));
      total += call_indices(gl, call);
    }
    if (!nanovg_batch_plan(&gl->plan, gl->items, gl->ncalls, gl->view[2], gl->view[3])) return false;
    // All memory is reserved before the first list is written. When one step fails, calls and
    // vertices are still as recorded and can be drawn one by one.
    if (!reserve(&gl->indices, &gl->cindices, total)) return false;
    if (!reserve(&gl->draws, &gl->cdraws, gl->plan.nbatches)) return false;
    if (!reserve(&gl->bverts, &gl->cbverts, gl->nverts)) return false;
    if (!reserve(&gl->deltas, &gl->cdeltas, gl->ncalls)) return false;

    gl->nindices = 0;
    gl->nbverts = 0;
    for (int b = 0; b < gl->plan.nbatches; b++) {
      // The planner writes one entry more than there are batches, so batch_first[b + 1] is valid
      // for the last batch too.
      const int* members = &gl->plan.order[gl->plan.batch_first[b]];
      int nmembers = gl->plan.batch_first[b + 1] - gl->plan.batch_first[b];
      nanovg_gl_batch_draw_t* draw = &gl->draws[b];
      std::memset(draw, 0, sizeof(*draw));
      draw->call = members[0];
      int kind = gl->items[members[0]].kind;
      // The members' vertices go next to each other, so that every draw reads
      // one short run of vertices.
      draw->vert_first = gl->nbverts;
      for (int m = 0; m < nmembers; m++) {
        const nanovg_gl_call_t* call = &gl->calls[members[m]];
        // A call moved from vertex 100 to vertex 40 gets -60, so its path starting at 103 is found
        // at 43.
        gl->deltas[members[m]] = gl->nbverts - call->vert_offset;
        // Each call is copied once and the runs do not overlap, so room for gl->nverts vertices is
        // enough.
        std::memcpy(&gl->bverts[gl->nbverts], &gl->verts[call->vert_offset],
                    sizeof(nanovg_vertex_t) * (size_t)call->vert_count);
        gl->nbverts += call->vert_count;
      }
      // A batch without vertices would otherwise end before it starts.
      draw->vert_last = std::max(gl->nbverts - 1, draw->vert_first);
      // Pass 0: fans of stencil fills, strokes of stencil strokes, everything
      // of single-pass calls; pass 1: fringes of fills; pass 2: cover quads.
      for (int pass = 0; pass < (kind == NANOVGBATCH_Fill ? 3 : 1); pass++) {
        draw->first[pass] = gl->nindices;
        for (int m = 0; m < nmembers; m++) {
          const nanovg_gl_call_t* call = &gl->calls[members[m]];
          const nanovg_gl_path_t* paths = &gl->paths[call->path_offset];
          int delta = gl->deltas[members[m]];
          if (kind == NANOVGBATCH_Fill && pass == 2) {
            add_strip(gl, delta, call->triangle_offset, call->triangle_count);
            continue;
          }
          if (call->type == NANOVGGLCALL_Triangles) {
            add_list(gl, delta, call->triangle_offset, call->triangle_count);
            continue;
          }
          for (int i = 0; i < call->path_count; i++) {
            // For a stencil fill, pass 0 takes only fans and pass 1 only strips. Convex fills put
            // both into their single pass, and strokes only their strips.
            bool fan = call->type == NANOVGGLCALL_ConvexFill || (kind == NANOVGBATCH_Fill && pass == 0);
            bool fringe = call->type != NANOVGGLCALL_Fill || pass == 1;
            if (fan) add_fan(gl, delta, paths[i].fill_offset, paths[i].fill_count);
            if (fringe) add_strip(gl, delta, paths[i].stroke_offset, paths[i].stroke_count);
          }
        }
        // The members' indices of one pass lie next to each other, which is what lets one draw
        // cover the whole batch.
        draw->count[pass] = gl->nindices - draw->first[pass];
      }
    }
    return true;
  }

  // The batches come in the planner's order, lower layers first. Uniforms, texture and blend are
  // taken from the first member for the whole batch.
  static void draw_batches(nanovg_gl_context_t* gl) {
    for (int b = 0; b < gl->plan.nbatches; b++) {
      const nanovg_gl_batch_draw_t* draw = &gl->draws[b];
      const nanovg_gl_call_t* call = &gl->calls[draw->call];
      blend_func_separate(gl, &call->blend_func);
      switch (gl->items[draw->call].kind) {
        case NANOVGBATCH_Fill:
          fill_passes(
              gl, call, [&] { draw_list(gl, draw, 0); }, [&] { draw_list(gl, draw, 1); },
              [&] { draw_list(gl, draw, 2); });
          break;
        case NANOVGBATCH_StencilStroke:
          stencil_stroke_passes(gl, call, [&] { draw_list(gl, draw, 0); });
          break;
        default:
          set_uniforms(gl, call->uniform_offset, call->image);
          check_error(gl, "batch");
          draw_list(gl, draw, 0);
          break;
      }
    }
  }

  // Empties the recording but keeps the memory, so a steady frame size needs no new allocations.
  // It also ends an ordinary flush.
  static void cancel(void* uptr) {
    auto* gl = static_cast<nanovg_gl_context_t*>(uptr);
    gl->nverts = 0;
    gl->npaths = 0;
    gl->ncalls = 0;
    gl->nuniforms = 0;
    gl->nregions = 0;
    gl->open_region = -1;
  }

  static GLenum convert_blend_factor(int factor) {
    switch (factor) {
      case NANOVGBLEND_Zero: return GL_ZERO;
      case NANOVGBLEND_One: return GL_ONE;
      case NANOVGBLEND_SrcColor: return GL_SRC_COLOR;
      case NANOVGBLEND_OneMinusSrcColor: return GL_ONE_MINUS_SRC_COLOR;
      case NANOVGBLEND_DstColor: return GL_DST_COLOR;
      case NANOVGBLEND_OneMinusDstColor: return GL_ONE_MINUS_DST_COLOR;
      case NANOVGBLEND_SrcAlpha: return GL_SRC_ALPHA;
      case NANOVGBLEND_OneMinusSrcAlpha: return GL_ONE_MINUS_SRC_ALPHA;
      case NANOVGBLEND_DstAlpha: return GL_DST_ALPHA;
      case NANOVGBLEND_OneMinusDstAlpha: return GL_ONE_MINUS_DST_ALPHA;
      case NANOVGBLEND_SrcAlphaSaturate: return GL_SRC_ALPHA_SATURATE;
      // Serves as a marker for an unknown factor; blend_composite replaces it before it can reach
      // OpenGL.
      default: return GL_INVALID_ENUM;
    }
  }

  static nanovg_gl_blend_t blend_composite(nanovg_composite_state_t op) {
    nanovg_gl_blend_t blend;
    blend.src_rgb = convert_blend_factor(op.src_rgb);
    blend.dst_rgb = convert_blend_factor(op.dst_rgb);
    blend.src_alpha = convert_blend_factor(op.src_alpha);
    blend.dst_alpha = convert_blend_factor(op.dst_alpha);
    // One bad factor replaces the whole set with source-over for premultiplied colour, since
    // keeping the others could give a meaningless mix.
    if (blend.src_rgb == GL_INVALID_ENUM || blend.dst_rgb == GL_INVALID_ENUM ||
        blend.src_alpha == GL_INVALID_ENUM || blend.dst_alpha == GL_INVALID_ENUM) {
      blend.src_rgb = GL_ONE;
      blend.dst_rgb = GL_ONE_MINUS_SRC_ALPHA;
      blend.src_alpha = GL_ONE;
      blend.dst_alpha = GL_ONE_MINUS_SRC_ALPHA;
    }
    return blend;
  }

  static void flush(void* uptr) {
    auto* gl = static_cast<nanovg_gl_context_t*>(uptr);
    gl->flush_draw_calls = 0;
    gl->flush_vertices = 0;
    // Advances the flush count that flush_regions stores in the layer it uses, so it has to run
    // first.
    release_layers(gl);
    // A region left open at the end of the frame is closed here; otherwise its range would be
    // empty.
    if (gl->open_region >= 0) gl->regions[gl->open_region].end_call = gl->ncalls;
    gl->region_stats = nanovg_gl_region_stats_t{};
    // When flush_regions declines it has drawn nothing, so drawing all calls the ordinary way does
    // not paint anything twice.
    if (gl->nregions == 0 || !flush_regions(gl)) {
      if (gl->nregions > 0) gl->region_stats.whole = 1;
      draw_calls(gl);
    }
    gl->last_draw_calls = gl->flush_draw_calls;
    gl->last_vertices = gl->flush_vertices;
    cancel(gl);
  }

  // Draws the calls of gl->calls onto the bound framebuffer.
  static void draw_calls(nanovg_gl_context_t* gl) {
    F* f = V::gl();
    if (gl->ncalls > 0) {
      // Planning only touches memory, so a failure here just selects the vertex store and the loop
      // below; no OpenGL state has to be undone.
      bool batched = gl->batching != 0 && gl->index_buf != 0 && plan_batches(gl);
      gl->program = -1;  // set by the first draw
      // Other code may have used the context since the last flush. The state is therefore set
      // outright, and the cache fields below are given the same values.
      f->glEnable(GL_CULL_FACE);
      f->glCullFace(GL_BACK);
      f->glFrontFace(GL_CCW);
      f->glEnable(GL_BLEND);
      f->glDisable(GL_DEPTH_TEST);
      f->glDisable(GL_SCISSOR_TEST);
      f->glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
      f->glStencilMask(0xffffffff);
      f->glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
      f->glStencilFunc(GL_ALWAYS, 0, 0xffffffff);
      f->glActiveTexture(GL_TEXTURE0);
      f->glBindTexture(GL_TEXTURE_2D, 0);
      gl->bound_texture = 0;
      gl->stencil_mask = 0xffffffff;
      gl->stencil_func = GL_ALWAYS;
      gl->stencil_func_ref = 0;
      gl->stencil_func_mask = 0xffffffff;
      // An invalid factor cannot equal a real one, so the first blend of the pass is always sent.
      gl->blend_func.src_rgb = GL_INVALID_ENUM;
      gl->blend_func.src_alpha = GL_INVALID_ENUM;
      gl->blend_func.dst_rgb = GL_INVALID_ENUM;
      gl->blend_func.dst_alpha = GL_INVALID_ENUM;

      // Attribute pointers and the index buffer binding are stored in the vertex array object, so
      // it must be bound before them.
      if constexpr (V::gl3) f->glBindVertexArray(context_vao(gl));
      f->glBindBuffer(GL_ARRAY_BUFFER, gl->vert_buf);
      // Batched indices refer to the reordered copy, path offsets to the recorded vertices;
      // uploading the other store would draw wrong points. Even for a subset of calls the recorded
      // store goes up whole, so that the offsets stay valid.
      if (batched)
        f->glBufferData(GL_ARRAY_BUFFER, (GLsizeiptr)((size_t)gl->nbverts * sizeof(nanovg_vertex_t)),
                        gl->bverts, GL_STREAM_DRAW);
      else
        f->glBufferData(GL_ARRAY_BUFFER, (GLsizeiptr)((size_t)gl->nverts * sizeof(nanovg_vertex_t)),
                        gl->verts, GL_STREAM_DRAW);
      f->glEnableVertexAttribArray(0);
      f->glEnableVertexAttribArray(1);
      // A vertex is two floats of position followed by two of texture coordinate.
      f->glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(nanovg_vertex_t), (const GLvoid*)(size_t)0);
      f->glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(nanovg_vertex_t),
                               (const GLvoid*)(0 + 2 * sizeof(float)));
      if (batched) {
        f->glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, gl->index_buf);
        f->glBufferData(GL_ELEMENT_ARRAY_BUFFER, (GLsizeiptr)((size_t)gl->nindices * sizeof(GLuint)),
                        gl->indices, GL_STREAM_DRAW);
      }


      if (batched) {
        draw_batches(gl);
      } else {
        // Without batches the recording order is kept, so overlaps need no planning.
        for (int i = 0; i < gl->ncalls; i++) {
          nanovg_gl_call_t* call = &gl->calls[i];
          blend_func_separate(gl, &call->blend_func);
          if (call->type == NANOVGGLCALL_Fill)
            fill(gl, call);
          else if (call->type == NANOVGGLCALL_ConvexFill)
            convex_fill(gl, call);
          else if (call->type == NANOVGGLCALL_Stroke)
            stroke(gl, call);
          else if (call->type == NANOVGGLCALL_Triangles)
            triangles(gl, call);
        }
      }

      // Leaves attributes, buffers, program and texture unbound for the next user of the context.
      f->glDisableVertexAttribArray(0);
      f->glDisableVertexAttribArray(1);
      if (batched) f->glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, 0);
      if constexpr (V::gl3) f->glBindVertexArray(0);
      f->glDisable(GL_CULL_FACE);
      f->glBindBuffer(GL_ARRAY_BUFFER, 0);
      f->glUseProgram(0);
      bind_texture(gl, 0);
    }
  }

  // --- kept regions ------------------------------------------------------------

  template <typename T>
  static bool grow(T** data, int* capacity, int need) {
    return reserve(data, capacity, (long long)need);
  }

  static void render_region(void* uptr, int layer, const float* rect) {
    auto* gl = static_cast<nanovg_gl_context_t*>(uptr);
    // Regions do not nest: opening one closes the one before, and a null rectangle only closes.
    if (gl->open_region >= 0) {
      gl->regions[gl->open_region].end_call = gl->ncalls;
      gl->open_region = -1;
    }
    if (rect == nullptr) return;
    if (!grow(&gl->regions, &gl->cregions, gl->nregions + 1)) {
      // Without room to record it the region's calls are drawn as calls
      // outside any region, in their turn: the frame stays right.
      return;
    }
    nanovg_gl_region_t* region = &gl->regions[gl->nregions];
    region->layer = layer;
    std::memcpy(region->rect, rect, sizeof(region->rect));
    // The region starts empty at the next call to be recorded. alloc_call tags calls with the open
    // region, and end_call is set when the region closes.
    region->first_call = gl->ncalls;
    region->end_call = gl->ncalls;
    gl->open_region = gl->nregions++;
  }

  // Makes the layer on first use. Its picture is made separately by layer_storage. The returned
  // pointer is valid until the array grows or release_layers moves entries.
  static nanovg_gl_layer_t* find_layer(nanovg_gl_context_t* gl, int id) {
    for (int i = 0; i < gl->nlayers; i++)
      if (gl->layers[i].id == id) return &gl->layers[i];
    if (!grow(&gl->layers, &gl->clayers, gl->nlayers + 1)) return nullptr;
    nanovg_gl_layer_t* layer = &gl->layers[gl->nlayers++];
    std::memset(layer, 0, sizeof(*layer));
    layer->id = id;
    nanovg_retain_layer_init(&layer->retain);
    return layer;
  }

  static void free_layer_storage(nanovg_gl_layer_t* layer) {
    F* f = V::gl();
    if constexpr (V::gl3) {
      if (layer->stencil != 0) f->glDeleteRenderbuffers(1, &layer->stencil);
    }
    if (layer->texture != 0) f->glDeleteTextures(1, &layer->texture);
    layer->texture = 0;
    layer->stencil = 0;
    // The picture is gone, so what the layer remembers about its contents must go too, or regions
    // would count as kept in an empty texture.
    nanovg_retain_forget(&layer->retain);
  }

  // Layers that no flush drew for a while (their panel hidden or gone) give
  // their pictures back.
  static void release_layers(nanovg_gl_context_t* gl) {
    // Counted in flushes, not time: at 60 frames a second this is about ten seconds.
    constexpr unsigned int kIdleFlushes = 600;
    gl->flushes++;
    for (int i = 0; i < gl->nlayers;) {
      if (gl->flushes - gl->layers[i].last_flush < kIdleFlushes) {
        i++;
        continue;
      }
      free_layer_storage(&gl->layers[i]);
      nanovg_retain_layer_free(&gl->layers[i].retain);
      // The last layer takes the freed place. i stays where it is so that the moved one is checked
      // as well.
      gl->layers[i] = gl->layers[--gl->nlayers];
    }
  }

  // Edges may coincide. Infinite bounds, as nanovg_batch_extend gives for NaN vertices, fail
  // unless the clip cut them down.
  static bool inside(const float* bounds, const float* rect) {
    return bounds[0] >= rect[0] && bounds[1] >= rect[1] && bounds[2] <= rect[2] && bounds[3] <= rect[3];
  }

  static bool overlaps(const float* a, const float* b) {
    // Strict comparisons: rectangles that only share an edge, such as neighbouring tiles, do not
    // overlap.
    return a[0] < b[2] && b[0] < a[2] && a[1] < b[3] && b[1] < a[3];
  }

  // Must agree with the number of records render_fill and render_stroke allocate, as it sets how
  // many bytes are hashed.
  static int uniform_records(const nanovg_gl_context_t* gl, const nanovg_gl_call_t* call) {
    if (call->type == NANOVGGLCALL_Fill) return 2;
    if (call->type == NANOVGGLCALL_Stroke && (gl->flags & NANOVGCREATE_StencilStrokes) != 0) return 2;
    return 1;
  }

  // Everything a call draws with: kind, texture and its updates, blend,
  // uniforms, the shape of its paths and its vertices.
  static unsigned long long hash_call(const nanovg_gl_context_t* gl, const nanovg_gl_call_t* call,
                                      unsigned long long h) {
    const nanovg_gl_texture_t* tex = find_texture(const_cast<nanovg_gl_context_t*>(gl), call->image);
    // The image's update count is part of the hash, since new pixels under the same id change the
    // picture; -1 stands for no image.
    const int head[6] = {call->type, call->image, tex != nullptr ? (int)tex->generation : -1, call->path_count,
                         call->triangle_count, call->vert_count};
    h = nanovg_retain_hash(h, head, sizeof(head));
    h = nanovg_retain_hash(h, &call->blend_func, sizeof(call->blend_func));
    const int records = uniform_records(gl, call);
    h = nanovg_retain_hash(h, &gl->uniforms[call->uniform_offset],
                           (size_t)(records - 1) * (size_t)gl->frag_size + sizeof(nanovg_gl_frag_uniforms_t));
    for (int i = 0; i < call->path_count; i++) {
      const nanovg_gl_path_t* path = &gl->paths[call->path_offset + i];
      // Path offsets are taken from the call's own first vertex, not from the start of the frame's
      // store.
      const int shape[4] = {path->fill_offset - call->vert_offset, path->fill_count,
                            path->stroke_offset - call->vert_offset, path->stroke_count};
      h = nanovg_retain_hash(h, shape, sizeof(shape));
    }
    if (call->vert_count > 0)
      h = nanovg_retain_hash(h, &gl->verts[call->vert_offset], sizeof(nanovg_vertex_t) * (size_t)call->vert_count);
    return h;
  }

  // Whether the frame keeps the regions' rules (see nanovg_begin_region), and
  // each region's device rectangle and hash into gl->retain_regions.
  static bool check_regions(nanovg_gl_context_t* gl, int width, int height, float sx, float sy) {
    if (!grow(&gl->retain_regions, &gl->cretain_regions, gl->nregions)) return false;
    if (!grow(&gl->outside, &gl->coutside, gl->ncalls)) return false;
    // A frame can use one layer only; a region of another one makes the frame be drawn whole.
    const int layer = gl->regions[0].layer;
    int noutside = 0;
    int next = 0;  // the next region to meet in call order
    // Runs one step past the last call so that regions opened after it are checked too.
    for (int i = 0; i <= gl->ncalls; i++) {
      // Regions (empty ones too) start here: nothing outside them drawn
      // before may touch them.
      while (next < gl->nregions && gl->regions[next].first_call == i) {
        const nanovg_gl_region_t* region = &gl->regions[next++];
        if (region->layer != layer) return false;
        // Calls outside regions are drawn after all regions have been copied. One recorded before
        // a region it touches would then end up on top of it instead of below.
        for (int k = 0; k < noutside; k++)
          if (overlaps(gl->calls[gl->outside[k]].clip, region->rect)) return false;
      }
      if (i == gl->ncalls) break;
      const nanovg_gl_call_t* call = &gl->calls[i];
      if (call->region < 0) {
        // The list has room for all calls, reserved above.
        gl->outside[noutside++] = i;
      } else if (!inside(call->clip, gl->regions[call->region].rect)) {
        return false;
      }
    }
    for (int r = 0; r < gl->nregions; r++) {
      const nanovg_gl_region_t* region = &gl->regions[r];
      nanovg_retain_region_t* out = &gl->retain_regions[r];
      // Rounds outwards to whole pixels so that partly covered ones are included: at scale 1.5 the
      // span 10..21 becomes 15..32. Clamping keeps the rectangle inside the picture.
      out->rect[0] = std::clamp((int)std::floor(region->rect[0] * sx), 0, width);
      out->rect[1] = std::clamp((int)std::floor(region->rect[1] * sy), 0, height);
      out->rect[2] = std::clamp((int)std::ceil(region->rect[2] * sx), 0, width);
      out->rect[3] = std::clamp((int)std::ceil(region->rect[3] * sy), 0, height);
      // Starting with the rectangle makes a region that moved or changed size hash differently
      // even when its calls are the same.
      unsigned long long h = nanovg_retain_hash(NANOVG_RETAIN_HASH_START, out->rect, sizeof(out->rect));
      for (int i = region->first_call; i < region->end_call; i++) h = hash_call(gl, &gl->calls[i], h);
      out->hash = h;
      out->dirty = 1;
    }
    // Tests the rounded rectangles, because rounding outwards can make regions meet that did not
    // before.
    return nanovg_retain_overlap(gl->retain_regions, gl->nregions) == 0;
  }

  // The layer's picture at the size, made or remade as needed.
  static bool layer_storage(nanovg_gl_layer_t* layer, int width, int height) {
    // The picture is reused only at the same size, as region rectangles are in its pixels.
    if (layer->texture != 0 && layer->retain.width == width && layer->retain.height == height) return true;
    free_layer_storage(layer);
    if constexpr (V::gl3) {
      F* f = V::gl();
      f->glGenTextures(1, &layer->texture);
      f->glBindTexture(GL_TEXTURE_2D, layer->texture);
      f->glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
      // Nearest filtering needs no mipmaps, so the single level is complete; the picture is copied
      // pixel for pixel anyway.
      f->glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
      f->glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
      f->glBindTexture(GL_TEXTURE_2D, 0);
      f->glGenRenderbuffers(1, &layer->stencil);
      f->glBindRenderbuffer(GL_RENDERBUFFER, layer->stencil);
      // Fills and stencil strokes need eight stencil bits in the layer as well.
      f->glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, width, height);
      f->glBindRenderbuffer(GL_RENDERBUFFER, 0);
    }
    return layer->texture != 0 && layer->stencil != 0;
  }

  // Draws the calls of the dirty regions, or those outside any region, onto
  // the bound framebuffer, batched among themselves.
  static void draw_some(nanovg_gl_context_t* gl, bool in_regions) {
    // The chosen calls are copied in recording order, so overlaps among them are still resolved
    // correctly. Their offsets keep pointing into the untouched path, vertex and uniform stores.
    int n = 0;
    for (int i = 0; i < gl->ncalls; i++) {
      const nanovg_gl_call_t* call = &gl->calls[i];
      const bool wanted = in_regions ? call->region >= 0 && gl->retain_regions[call->region].dirty
                                     : call->region < 0;
      if (wanted) gl->subset[n++] = *call;
    }
    nanovg_gl_call_t* all = gl->calls;
    const int nall = gl->ncalls;
    // draw_calls works on gl->calls, so the subset stands in for it. The real list must be put
    // back, because a frame with regions does this twice and later steps need all calls.
    gl->calls = gl->subset;
    gl->ncalls = n;
    draw_calls(gl);
    gl->calls = all;
    gl->ncalls = nall;
  }

  // A frame with regions: the dirty ones drawn into their layer's picture,
  // every region copied from there, then the rest of the frame. False, with
  // nothing drawn, when the frame must be drawn whole.
  static bool flush_regions(nanovg_gl_context_t* gl) {
    if constexpr (!V::gl3) {
      return false;
    } else {
      F* f = V::gl();
      GLint viewport[4] = {0, 0, 0, 0};
      f->glGetIntegerv(GL_VIEWPORT, viewport);
      GLint samples = 0;
      f->glGetIntegerv(GL_SAMPLE_BUFFERS, &samples);
      // The layer's picture has one sample per pixel and starts at the origin. A multisampled
      // target, a shifted viewport or a shifted view would not match it.
      if (samples != 0 || viewport[0] != 0 || viewport[1] != 0 || viewport[2] <= 0 || viewport[3] <= 0 ||
          gl->view[0] != 0.0f || gl->view[1] != 0.0f || !(gl->view[2] > 0.0f) || !(gl->view[3] > 0.0f))
        return false;
      const int width = viewport[2], height = viewport[3];
      // The factors turn frame units into device pixels: a viewport 1600 wide with a view of 800
      // gives 2.
      if (!check_regions(gl, width, height, (float)width / gl->view[2], (float)height / gl->view[3])) return false;
      if (!grow(&gl->subset, &gl->csubset, gl->ncalls)) return false;
      nanovg_gl_layer_t* layer = find_layer(gl, gl->regions[0].layer);
      if (layer == nullptr) return false;
      // Marks the layer as in use, which restarts its idle count.
      layer->last_flush = gl->flushes;
      if (!layer_storage(layer, width, height)) return false;

      GLint target_draw = 0, target_read = 0;
      // Draw and read targets may differ, and the caller's target need not be framebuffer 0, so
      // both are saved.
      f->glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &target_draw);
      f->glGetIntegerv(GL_READ_FRAMEBUFFER_BINDING, &target_read);
      GLuint fbo = 0;
      // Framebuffer objects are not shared within a share group, unlike the texture and the
      // renderbuffer. One is made for this flush and deleted at its end.
      f->glGenFramebuffers(1, &fbo);
      f->glBindFramebuffer(GL_FRAMEBUFFER, fbo);
      f->glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, layer->texture, 0);
      f->glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, layer->stencil);
      // Without a usable framebuffer the caller's targets are bound again, and the frame is drawn
      // whole.
      if (f->glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        f->glBindFramebuffer(GL_DRAW_FRAMEBUFFER, (GLuint)target_draw);
        f->glBindFramebuffer(GL_READ_FRAMEBUFFER, (GLuint)target_read);
        f->glDeleteFramebuffers(1, &fbo);
        return false;
      }

      // Regions are drawn over the target's clear colour: a new one means
      // nothing kept is right any more.
      float clear[4];
      f->glGetFloatv(GL_COLOR_CLEAR_VALUE, clear);
      const unsigned long long seed = nanovg_retain_hash(NANOVG_RETAIN_HASH_START, clear, sizeof(clear));
      int dirty = nanovg_retain_update(&layer->retain, gl->retain_regions, gl->nregions, width, height, seed);
      // A negative answer counts as every region drawn.
      if (dirty < 0) dirty = gl->nregions;
      gl->region_stats.drawn = dirty;
      gl->region_stats.kept = gl->nregions - dirty;

      if (dirty > 0) {
        GLint clear_stencil = 0;
        f->glGetIntegerv(GL_STENCIL_CLEAR_VALUE, &clear_stencil);
        // Stencil passes expect zero to start with. The caller's own clear value is read first and
        // put back below.
        f->glClearStencil(0);
        // glClear obeys the write masks, so they are opened before it.
        f->glStencilMask(0xffffffff);
        f->glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
        // Limits each clear to one dirty region; the kept ones around it must stay as they are.
        f->glEnable(GL_SCISSOR_TEST);
        for (int r = 0; r < gl->nregions; r++) {
          const nanovg_retain_region_t* region = &gl->retain_regions[r];
          if (!region->dirty) continue;
          // Framebuffer rows count from the bottom.
          f->glScissor(region->rect[0], height - region->rect[3], region->rect[2] - region->rect[0],
                       region->rect[3] - region->rect[1]);
          f->glClear(GL_COLOR_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
        }
        f->glDisable(GL_SCISSOR_TEST);
        f->glClearStencil(clear_stencil);
        // Runs after all clears, while the layer's framebuffer is still bound.
        draw_some(gl, true);
      }

      f->glBindFramebuffer(GL_READ_FRAMEBUFFER, fbo);
      f->glBindFramebuffer(GL_DRAW_FRAMEBUFFER, (GLuint)target_draw);
      // Kept regions are copied too, since the target does not hold last frame's picture reliably.
      for (int r = 0; r < gl->nregions; r++) {
        const int* rect = gl->retain_regions[r].rect;
        if (rect[0] >= rect[2] || rect[1] >= rect[3]) continue;
        // Rows are counted from the bottom: at height 600, a region from row 100 to 200 is copied
        // from 400 to 500. Source and target rectangles are equal, so nothing is scaled.
        f->glBlitFramebuffer(rect[0], height - rect[3], rect[2], height - rect[1], rect[0], height - rect[3],
                             rect[2], height - rect[1], GL_COLOR_BUFFER_BIT, GL_NEAREST);
      }
      f->glBindFramebuffer(GL_READ_FRAMEBUFFER, (GLuint)target_read);
      f->glDeleteFramebuffers(1, &fbo);
      // The remaining calls go on top of the copied regions; check_regions has made sure that none
      // belonged below one.
      draw_some(gl, false);
      return true;
    }
  }

  // Reports the last finished flush, so the numbers do not change while a new frame is being
  // recorded.
  static void frame_stats(void* uptr, int* draw_calls, int* vertices) {
    auto* gl = static_cast<nanovg_gl_context_t*>(uptr);
    *draw_calls = gl->last_draw_calls;
    *vertices = gl->last_vertices;
  }

  static int max_vert_count(const nanovg_path_t* paths, int npaths) {
    int count = 0;
    for (int i = 0; i < npaths; i++) {
      count += paths[i].nfill;
      count += paths[i].nstroke;
    }
    return count;
  }

  // Returns a zeroed call tagged with the open region, or null. The pointer is valid until the
  // next call is taken. Capacity starts at 128 and then grows to 129 + 64 = 193.
  static nanovg_gl_call_t* alloc_call(nanovg_gl_context_t* gl) {
    if (gl->ncalls + 1 > gl->ccalls) {
      int ccalls = maxi(gl->ncalls + 1, 128) + gl->ccalls / 2;
      auto* calls = static_cast<nanovg_gl_call_t*>(
          std::realloc(gl->calls, sizeof(nanovg_gl_call_t) * (size_t)ccalls));
      if (calls == nullptr) return nullptr;
      gl->calls = calls;
      gl->ccalls = ccalls;
    }
    nanovg_gl_call_t* ret = &gl->calls[gl->ncalls++];
    std::memset(ret, 0, sizeof(*ret));
    ret->region = gl->open_region;
    return ret;
  }

  // Returns the index of the first of n new paths, or -1 without memory. The entries are not
  // cleared; the callers do that for each path.
  static int alloc_paths(nanovg_gl_context_t* gl, int n) {
    if (gl->npaths + n > gl->cpaths) {
      int cpaths = maxi(gl->npaths + n, 128) + gl->cpaths / 2;
      auto* paths = static_cast<nanovg_gl_path_t*>(
          std::realloc(gl->paths, sizeof(nanovg_gl_path_t) * (size_t)cpaths));
      if (paths == nullptr) return -1;
      gl->paths = paths;
      gl->cpaths = cpaths;
    }
    int ret = gl->npaths;
    gl->npaths += n;
    return ret;
  }

  // Returns the index of the first of n new vertices, or -1. Their contents are undefined until
  // the caller fills them.
  static int alloc_verts(nanovg_gl_context_t* gl, int n) {
    if (gl->nverts + n > gl->cverts) {
      int cverts = maxi(gl->nverts + n, 4096) + gl->cverts / 2;
      auto* verts = static_cast<nanovg_vertex_t*>(
          std::realloc(gl->verts, sizeof(nanovg_vertex_t) * (size_t)cverts));
      if (verts == nullptr) return -1;
      gl->verts = verts;
      gl->cverts = cverts;
    }
    int ret = gl->nverts;
    gl->nverts += n;
    return ret;
  }

  // Returns a byte offset, not a record number: after three records the next starts at 3 * 196 =
  // 588.
  static int alloc_frag_uniforms(nanovg_gl_context_t* gl, int n) {
    int structSize = gl->frag_size;
    if (gl->nuniforms + n > gl->cuniforms) {
      int cuniforms = maxi(gl->nuniforms + n, 128) + gl->cuniforms / 2;
      auto* uniforms = static_cast<unsigned char*>(
          std::realloc(gl->uniforms, (size_t)structSize * (size_t)cuniforms));
      if (uniforms == nullptr) return -1;
      gl->uniforms = uniforms;
      gl->cuniforms = cuniforms;
    }
    int ret = gl->nuniforms * structSize;
    gl->nuniforms += n;
    // Batching compares records byte for byte, the spare bytes included.
    std::memset(&gl->uniforms[ret], 0, (size_t)structSize * (size_t)n);
    return ret;
  }

  // Where the centres of the pixels a call touches can lie: its bounds, cut to
  // an axis-aligned scissor and the soft edge the shader gives it (half a
  // fringe, at most half a unit).
  static void clip_bounds(nanovg_gl_call_t* call, const nanovg_scissor_t* scissor) {
    std::memcpy(call->clip, call->bounds, sizeof(call->clip));
    if (scissor->extent[0] < -0.5f || scissor->extent[1] < -0.5f) return;
    const float* t = scissor->xform;
    // A rotated scissor is not cut against. The larger bounds are only more cautious: at worst a
    // frame is drawn whole.
    if (t[1] != 0.0f || t[2] != 0.0f) return;
    // A scissor centred at 60 with half extent 50 and no scaling limits the bounds to 9.5..110.5.
    const float hx = scissor->extent[0] * std::fabs(t[0]) + 0.5f, hy = scissor->extent[1] * std::fabs(t[3]) + 0.5f;
    call->clip[0] = std::max(call->clip[0], t[4] - hx);
    call->clip[1] = std::max(call->clip[1], t[5] - hy);
    call->clip[2] = std::min(call->clip[2], t[4] + hx);
    call->clip[3] = std::min(call->clip[3], t[5] + hy);
  }

  static void render_fill(void* uptr, const nanovg_paint_t* paint,
                          nanovg_composite_state_t composite, const nanovg_scissor_t* scissor,
                          float fringe, const float* bounds, const nanovg_path_t* paths,
                          int npaths) {
    auto* gl = static_cast<nanovg_gl_context_t*>(uptr);
    // The call is taken first and given back at the error label if one of the later stores cannot
    // grow.
    nanovg_gl_call_t* call = alloc_call(gl);
    if (call == nullptr) return;

    call->type = NANOVGGLCALL_Fill;
    // The strip of four that covers the bounds in the last stencil pass.
    call->triangle_count = 4;
    call->path_offset = alloc_paths(gl, npaths);
    if (call->path_offset == -1) goto error;
    call->path_count = npaths;
    call->image = paint->image;
    call->blend_func = blend_composite(composite);

    // A lone convex outline cannot overlap itself or have holes, so the stencil passes are not
    // needed.
    if (npaths == 1 && paths[0].convex) {
      call->type = NANOVGGLCALL_ConvexFill;
      call->triangle_count = 0;  // no bounds quad without the stencil
    }

    {
      // Includes the cover quad, so the call's vertices form one unbroken run for batching and
      // hashing.
      int maxverts = max_vert_count(paths, npaths) + call->triangle_count;
      int offset = alloc_verts(gl, maxverts);
      if (offset == -1) goto error;
      int start = offset;

      for (int i = 0; i < npaths; i++) {
        nanovg_gl_path_t* copy = &gl->paths[call->path_offset + i];
        const nanovg_path_t* path = &paths[i];
        // A path without fill or stroke vertices keeps counts of 0 and so draws nothing for that
        // part.
        std::memset(copy, 0, sizeof(nanovg_gl_path_t));
        if (path->nfill > 0) {
          copy->fill_offset = offset;
          copy->fill_count = path->nfill;
          std::memcpy(&gl->verts[offset], path->fill, sizeof(nanovg_vertex_t) * (size_t)path->nfill);
          offset += path->nfill;
        }
        if (path->nstroke > 0) {
          copy->stroke_offset = offset;
          copy->stroke_count = path->nstroke;
          std::memcpy(&gl->verts[offset], path->stroke, sizeof(nanovg_vertex_t) * (size_t)path->nstroke);
          offset += path->nstroke;
        }
      }

      if (call->type == NANOVGGLCALL_Fill) {
        call->triangle_offset = offset;
        nanovg_vertex_t* quad = &gl->verts[call->triangle_offset];
        // The order right-bottom, right-top, left-bottom, left-top makes two triangles of a strip
        // that fill the rectangle.
        quad[0] = nanovg_vertex_t{bounds[2], bounds[3], 0.5f, 1.0f};
        quad[1] = nanovg_vertex_t{bounds[2], bounds[1], 0.5f, 1.0f};
        quad[2] = nanovg_vertex_t{bounds[0], bounds[3], 0.5f, 1.0f};
        quad[3] = nanovg_vertex_t{bounds[0], bounds[1], 0.5f, 1.0f};
      }
      call->vert_offset = start;
      call->vert_count = maxverts;
      nanovg_batch_bounds_init(call->bounds);
      // The quad counts as well, because the cover pass touches the stencil over its whole area.
      nanovg_batch_extend(call->bounds, &gl->verts[start], maxverts);
      clip_bounds(call, scissor);

      if (call->type == NANOVGGLCALL_Fill) {
        // Two records side by side: the first for the stencil pass, with no paint, the second with
        // the real paint. fill_passes finds the second one frag_size further on.
        call->uniform_offset = alloc_frag_uniforms(gl, 2);
        if (call->uniform_offset == -1) goto error;
        nanovg_gl_frag_uniforms_t* frag = frag_uniform_ptr(gl, call->uniform_offset);
        std::memset(frag, 0, sizeof(*frag));
        frag->stroke_thr = -1.0f;
        frag->type = SHADER_Simple;
        // Passing the fringe as width gives a stroke multiplier of 1.
        convert_paint(gl, frag_uniform_ptr(gl, call->uniform_offset + gl->frag_size), paint,
                      scissor, fringe, fringe, -1.0f);
      } else {
        call->uniform_offset = alloc_frag_uniforms(gl, 1);
        if (call->uniform_offset == -1) goto error;
        convert_paint(gl, frag_uniform_ptr(gl, call->uniform_offset), paint, scissor, fringe,
                      fringe, -1.0f);
      }
    }
    return;

  error:
    // The call was taken: give it back so nothing of this fill is drawn.
    if (gl->ncalls > 0) gl->ncalls--;
  }

  static void render_stroke(void* uptr, const nanovg_paint_t* paint,
                            nanovg_composite_state_t composite, const nanovg_scissor_t* scissor,
                            float fringe, float stroke_width, const nanovg_path_t* paths,
                            int npaths) {
    auto* gl = static_cast<nanovg_gl_context_t*>(uptr);
    nanovg_gl_call_t* call = alloc_call(gl);
    if (call == nullptr) return;

    call->type = NANOVGGLCALL_Stroke;
    call->path_offset = alloc_paths(gl, npaths);
    if (call->path_offset == -1) goto error;
    call->path_count = npaths;
    call->image = paint->image;
    call->blend_func = blend_composite(composite);

    {
      // An upper bound, since fill vertices are counted too but not copied; vert_count below holds
      // what was really written.
      int maxverts = max_vert_count(paths, npaths);
      int offset = alloc_verts(gl, maxverts);
      if (offset == -1) goto error;
      int start = offset;
      for (int i = 0; i < npaths; i++) {
        nanovg_gl_path_t* copy = &gl->paths[call->path_offset + i];
        const nanovg_path_t* path = &paths[i];
        std::memset(copy, 0, sizeof(nanovg_gl_path_t));
        if (path->nstroke) {
          copy->stroke_offset = offset;
          copy->stroke_count = path->nstroke;
          std::memcpy(&gl->verts[offset], path->stroke, sizeof(nanovg_vertex_t) * (size_t)path->nstroke);
          offset += path->nstroke;
        }
      }
      call->vert_offset = start;
      // Leaves the unused tail out, so its undefined contents reach neither the bounds nor the
      // hash.
      call->vert_count = offset - start;
      nanovg_batch_bounds_init(call->bounds);
      nanovg_batch_extend(call->bounds, &gl->verts[start], offset - start);
      clip_bounds(call, scissor);
    }

    if (gl->flags & NANOVGCREATE_StencilStrokes) {
      call->uniform_offset = alloc_frag_uniforms(gl, 2);
      if (call->uniform_offset == -1) goto error;
      // The first record is for the antialiased edges, with a threshold of -1.
      // stencil_stroke_passes uses the second one first.
      convert_paint(gl, frag_uniform_ptr(gl, call->uniform_offset), paint, scissor, stroke_width,
                    fringe, -1.0f);
      // The same paint with a threshold just below 1, about 0.998, for the pass that fills the
      // inside.
      convert_paint(gl, frag_uniform_ptr(gl, call->uniform_offset + gl->frag_size), paint, scissor,
                    stroke_width, fringe, 1.0f - 0.5f / 255.0f);
    } else {
      call->uniform_offset = alloc_frag_uniforms(gl, 1);
      if (call->uniform_offset == -1) goto error;
      convert_paint(gl, frag_uniform_ptr(gl, call->uniform_offset), paint, scissor, stroke_width,
                    fringe, -1.0f);
    }
    return;

  error:
    if (gl->ncalls > 0) gl->ncalls--;
  }

  static void render_triangles(void* uptr, const nanovg_paint_t* paint,
                               nanovg_composite_state_t composite,
                               const nanovg_scissor_t* scissor, const nanovg_vertex_t* verts,
                               int nverts, float fringe) {
    auto* gl = static_cast<nanovg_gl_context_t*>(uptr);
    nanovg_gl_call_t* call = alloc_call(gl);
    if (call == nullptr) return;

    call->type = NANOVGGLCALL_Triangles;
    call->image = paint->image;
    call->blend_func = blend_composite(composite);

    // -1 is the failure mark here too, so it is tested before the copy uses the offset.
    call->triangle_offset = alloc_verts(gl, nverts);
    if (call->triangle_offset == -1) goto error;
    call->triangle_count = nverts;
    std::memcpy(&gl->verts[call->triangle_offset], verts, sizeof(nanovg_vertex_t) * (size_t)nverts);
    call->vert_offset = call->triangle_offset;
    call->vert_count = nverts;
    nanovg_batch_bounds_init(call->bounds);
    // Taken from the caller's vertices, which equal the copy just made.
    nanovg_batch_extend(call->bounds, verts, nverts);
    clip_bounds(call, scissor);

    call->uniform_offset = alloc_frag_uniforms(gl, 1);
    if (call->uniform_offset == -1) goto error;
    {
      nanovg_gl_frag_uniforms_t* frag = frag_uniform_ptr(gl, call->uniform_offset);
      convert_paint(gl, frag, paint, scissor, 1.0f, fringe, -1.0f);
      // Must come after convert_paint, which would have set a type for fills. The paint's colours
      // and texture kind stay in the record.
      frag->type = SHADER_Img;
    }
    return;

  error:
    if (gl->ncalls > 0) gl->ncalls--;
  }

  // Also runs for a context whose creation failed halfway, so names of 0 are skipped. The context
  // that made the objects, or one sharing with it, should be current.
  static void render_delete(void* uptr) {
    auto* gl = static_cast<nanovg_gl_context_t*>(uptr);
    if (gl == nullptr) return;
    F* f = V::gl();
    if (f != nullptr) {
      for (nanovg_gl_shader_t& shader : gl->shaders) delete_shader(&shader);
      if constexpr (V::gl3) {
        // Only the current context's object can be deleted here; the others go
        // with their contexts.
        QOpenGLContext* current = QOpenGLContext::currentContext();
        for (int i = 0; i < gl->nvaos; i++) {
          if (gl->vaos[i].context == current && gl->vaos[i].vao != 0)
            f->glDeleteVertexArrays(1, &gl->vaos[i].vao);
        }
      }
      if (gl->vert_buf != 0) f->glDeleteBuffers(1, &gl->vert_buf);
      if (gl->index_buf != 0) f->glDeleteBuffers(1, &gl->index_buf);
      for (int i = 0; i < gl->ntextures; i++) {
        if (gl->textures[i].tex != 0 && (gl->textures[i].flags & NANOVGIMAGE_NoDelete) == 0)
          f->glDeleteTextures(1, &gl->textures[i].tex);
      }
      // Needs the OpenGL functions, hence inside the check; the plain memory of the layers is
      // freed below in either case.
      for (int i = 0; i < gl->nlayers; i++) free_layer_storage(&gl->layers[i]);
    }
    for (int i = 0; i < gl->nlayers; i++) nanovg_retain_layer_free(&gl->layers[i].retain);
    std::free(gl->layers);
    std::free(gl->regions);
    std::free(gl->retain_regions);
    std::free(gl->subset);
    std::free(gl->outside);
    // The connection's handler captures gl. It must be cut before gl is freed, or a context
    // destroyed later would call into freed memory.
    for (int i = 0; i < gl->nvaos; i++) {
      QObject::disconnect(gl->vaos[i].destroyed);
      gl->vaos[i].~nanovg_gl_vao_t();
    }
    std::free(gl->vaos);
    std::free(gl->textures);
    std::free(gl->paths);
    std::free(gl->verts);
    std::free(gl->uniforms);
    std::free(gl->calls);
    nanovg_batch_plan_free(&gl->plan);
    std::free(gl->items);
    std::free(gl->indices);
    std::free(gl->draws);
    std::free(gl->bverts);
    std::free(gl->deltas);
    std::free(gl);
  }

  static nanovg_context_t* create(int flags) {
    // Zeroed memory is relied on throughout: null arrays, counts of 0 and OpenGL names of 0.
    auto* gl = static_cast<nanovg_gl_context_t*>(std::calloc(1, sizeof(nanovg_gl_context_t)));
    if (gl == nullptr) return nullptr;
    nanovg_params_t params;
    std::memset(&params, 0, sizeof(params));
    // The drawing context owns gl from here on and releases it through render_delete.
    params.user_ptr = gl;
    params.edge_antialias = flags & NANOVGCREATE_Antialias ? 1 : 0;
    params.render_create = render_create;
    params.render_create_texture = create_texture;
    params.render_delete_texture = delete_texture;
    params.render_update_texture = update_texture;
    params.render_get_texture_size = get_texture_size;
    params.render_viewport = viewport;
    params.render_flush = flush;
    params.render_cancel = cancel;
    params.render_fill = render_fill;
    params.render_stroke = render_stroke;
    params.render_triangles = render_triangles;
    params.render_delete = render_delete;
    params.render_frame_stats = frame_stats;
    params.render_region = render_region;
    gl->flags = flags;
    gl->batching = 1;
    // Has to be set explicitly, since the zero from calloc would mean the first region is open.
    gl->open_region = -1;
    // On failure the context deletion frees the back end too.
    return nanovg_create_context(&params);
  }
};

using Gl2 = Backend<QOpenGLFunctions_2_0>;
using Gl3 = Backend<QOpenGLFunctions_3_2_Core>;

// Both variants share the texture records, so either can answer these.
nanovg_gl_context_t* gl_of(nanovg_context_t* ctx) {
  // Holds for contexts made by this file, whose user_ptr is always this type.
  return static_cast<nanovg_gl_context_t*>(nanovg_internal_params(ctx)->user_ptr);
}

}  // namespace

// Needs a current context and returns 0 without one, or when that context does not offer the
// version. The table is stored only after it has been initialised.
int nanovg_gl_load_functions_gl2() {
  QOpenGLContext* context = QOpenGLContext::currentContext();
  if (context == nullptr) return 0;
  auto* f = QOpenGLVersionFunctionsFactory::get<QOpenGLFunctions_2_0>(context);
  if (f == nullptr || !f->initializeOpenGLFunctions()) return 0;
  g_gl2 = f;
  return 1;
}

int nanovg_gl_load_functions_gl3() {
  QOpenGLContext* context = QOpenGLContext::currentContext();
  if (context == nullptr) return 0;
  auto* f = QOpenGLVersionFunctionsFactory::get<QOpenGLFunctions_3_2_Core>(context);
  if (f == nullptr || !f->initializeOpenGLFunctions()) return 0;
  g_gl3 = f;
  return 1;
}

nanovg_context_t* nanovg_create_gl2(int flags) { return Gl2::create(flags); }
nanovg_context_t* nanovg_create_gl3(int flags) { return Gl3::create(flags); }
void nanovg_delete_gl2(nanovg_context_t* ctx) { nanovg_delete_context(ctx); }
void nanovg_delete_gl3(nanovg_context_t* ctx) { nanovg_delete_context(ctx); }

int nanovg_gl_create_image_from_handle(nanovg_context_t* ctx, unsigned int texture, int w, int h,
                                       int image_flags) {
  // Wraps an existing texture in a record without touching its pixels or filters. Unless the flags
  // contain NoDelete, the image takes ownership and deletes the texture with itself.
  nanovg_gl_context_t* gl = gl_of(ctx);
  nanovg_gl_texture_t* tex = Gl2::alloc_texture(gl);
  if (tex == nullptr) return 0;
  tex->type = NANOVGTEXTURE_Rgba;
  tex->tex = texture;
  tex->flags = image_flags;
  tex->width = w;
  tex->height = h;
  return tex->id;
}

unsigned int nanovg_gl_image_handle(nanovg_context_t* ctx, int image) {
  // Returns 0 both for an unknown image and for a record without a texture.
  nanovg_gl_texture_t* tex = Gl2::find_texture(gl_of(ctx), image);
  return tex != nullptr ? tex->tex : 0;
}

// Describes the last flush: regions drawn, regions kept, and whether the frame had to be drawn
// whole.
void nanovg_gl_region_stats(nanovg_context_t* ctx, nanovg_gl_region_stats_t* out) { *out = gl_of(ctx)->region_stats; }

// Read at flush time, so a change in the middle of a frame applies to the whole of it.
void nanovg_gl_set_batching(nanovg_context_t* ctx, int on) { gl_of(ctx)->batching = on != 0 ? 1 : 0; }

int nanovg_gl_batching(nanovg_context_t* ctx) { return gl_of(ctx)->batching; }
