/*
 * Builds a table of captureless callbacks that find their recorder through the user pointer and
 * store copies of what the library passes them. Fill, stroke and triangle calls become entries in
 * one list, in call order, while textures live in a map keyed by the id returned at creation.
 * Flush and cancel are only counted, so records pile up across frames until a test clears them.
 * RecordingContext joins a recorder to a context and keeps the recorder alive until that context
 * is deleted.
 */
#pragma once
// A back end for the drawing library that records every operation instead of
// drawing: the tests read what a fill, stroke or text run handed over.
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "ob/draw/nanovg_internal.h"

namespace ob_test {

struct RecordedPath {
  std::vector<nanovg_vertex_t> fill;
  std::vector<nanovg_vertex_t> stroke;
  int winding = 0;
  int convex = 0;
  int closed = 0;
  int count = 0;
};

enum class DrawKind { Fill, Stroke, Triangles };

struct RecordedDraw {
  DrawKind kind;
  nanovg_paint_t paint;
  nanovg_composite_state_t composite;
  nanovg_scissor_t scissor;
  float fringe = 0;
  float stroke_width = 0;
  // Set by fills only; strokes and triangles leave the zeros, just as stroke_width stays 0 for
  // anything but a stroke.
  float bounds[4] = {0, 0, 0, 0};
  std::vector<RecordedPath> paths;
  std::vector<nanovg_vertex_t> verts;  // triangles
};

struct RecordedTexture {
  int type = 0;
  int width = 0;
  int height = 0;
  int flags = 0;
  std::vector<unsigned char> data;
  int updates = 0;
  // Overwritten by each successful update, so earlier rectangles are lost while `updates` keeps
  // the total.
  int last_update[4] = {0, 0, 0, 0};  // x, y, w, h
};

// One text run as the caller handed it over (rows of a text box each count).
struct RecordedText {
  float x = 0;
  float y = 0;
  std::string text;
};

struct DrawRecorder {
  std::vector<RecordedDraw> draws;
  std::vector<RecordedText> texts;
  // Live textures only: deleting one drops its pixels and moves its id to deleted_textures.
  std::map<int, RecordedTexture> textures;
  std::vector<int> deleted_textures;
  int next_id = 0;
  int flushes = 0;
  int cancels = 0;
  int deletes = 0;
  float viewport[5] = {0, 0, 0, 0, 0};
  bool fail_create = false;
  bool fail_textures = false;
  int* deletes_out = nullptr;  // survives the recorder when the context frees it

  // The table holds this recorder's address, so the recorder must stay in place for as long as the
  // table is in use.
  nanovg_params_t params(int edge_antialias = 1) {
    nanovg_params_t p;
    // Zeroed first so that a table entry not assigned below is null rather than indeterminate.
    std::memset(&p, 0, sizeof(p));
    p.user_ptr = this;
    p.edge_antialias = edge_antialias;
    // The flag is read when the callback runs, so it must be set before the context is created.
    // RecordingContext creates its context in its constructor, so a test of failed creation needs
    // a DrawRecorder of its own.
    p.render_create = [](void* u) -> int { return self(u)->fail_create ? 0 : 1; };
    p.render_create_texture = [](void* u, int type, int w, int h, int flags,
                                 const unsigned char* data) -> int {
      DrawRecorder* r = self(u);
      if (r->fail_textures) return 0;
      // Ids start at 1 because 0 reports failure, and they are not reused after a deletion.
      int id = ++r->next_id;
      RecordedTexture& t = r->textures[id];
      t.type = type;
      t.width = w;
      t.height = h;
      t.flags = flags;
      // Four bytes a pixel for Rgba, one for any other type: 64 x 32 gives 8192 or 2048 bytes.
      // Without initial data the pixels stay zero.
      size_t bytes = (size_t)w * (size_t)h * (type == NANOVGTEXTURE_Rgba ? 4u : 1u);
      t.data.assign(bytes, 0);
      if (data != nullptr) std::memcpy(t.data.data(), data, bytes);
      return id;
    };
    p.render_delete_texture = [](void* u, int image) -> int {
      DrawRecorder* r = self(u);
      // An unknown or already deleted id erases nothing, so it returns 0 and is not logged.
      if (r->textures.erase(image) == 0) return 0;
      r->deleted_textures.push_back(image);
      return 1;
    };
    p.render_update_texture = [](void* u, int image, int x, int y, int w, int h,
                                 const unsigned char* data) -> int {
      DrawRecorder* r = self(u);
      auto it = r->textures.find(image);
      if (it == r->textures.end()) return 0;
      RecordedTexture& t = it->second;
      int bpp = t.type == NANOVGTEXTURE_Rgba ? 4 : 1;
      // `data` is laid out as the whole texture, not as a packed rectangle, so source and
      // destination share one offset. With width 512 and one byte a pixel, x = 10 and row 3 start
      // at 3 * 512 + 10 = 1546. The rectangle must lie inside the texture, as nothing here clips
      // it.
      for (int row = y; row < y + h; row++) {
        std::memcpy(&t.data[((size_t)row * (size_t)t.width + (size_t)x) * (size_t)bpp],
                    &data[((size_t)row * (size_t)t.width + (size_t)x) * (size_t)bpp],
                    (size_t)w * (size_t)bpp);
      }
      t.updates++;
      t.last_update[0] = x;
      t.last_update[1] = y;
      t.last_update[2] = w;
      t.last_update[3] = h;
      return 1;
    };
    p.render_get_texture_size = [](void* u, int image, int* w, int* h) -> int {
      DrawRecorder* r = self(u);
      auto it = r->textures.find(image);
      if (it == r->textures.end()) return 0;
      *w = it->second.width;
      *h = it->second.height;
      return 1;
    };
    p.render_viewport = [](void* u, float x, float y, float w, float h, float ratio) {
      DrawRecorder* r = self(u);
      r->viewport[0] = x;
      r->viewport[1] = y;
      r->viewport[2] = w;
      r->viewport[3] = h;
      r->viewport[4] = ratio;
    };
    p.render_flush = [](void* u) { self(u)->flushes++; };
    p.render_text = [](void* u, float x, float y, const char* string, const char* end) {
      // `end` is exclusive and bounds the copy, so the run needs no terminating zero.
      self(u)->texts.push_back(RecordedText{x, y, std::string(string, end)});
    };
    p.render_cancel = [](void* u) { self(u)->cancels++; };
    p.render_fill = [](void* u, const nanovg_paint_t* paint, nanovg_composite_state_t composite,
                       const nanovg_scissor_t* scissor, float fringe, const float* bounds,
                       const nanovg_path_t* paths, int npaths) {
      RecordedDraw d = base(DrawKind::Fill, paint, composite, scissor, fringe);
      // The size comes from the destination array, four floats; `bounds` itself is only a pointer.
      std::memcpy(d.bounds, bounds, sizeof(d.bounds));
      copy_paths(d, paths, npaths);
      self(u)->draws.push_back(d);
    };
    p.render_stroke = [](void* u, const nanovg_paint_t* paint, nanovg_composite_state_t composite,
                         const nanovg_scissor_t* scissor, float fringe, float stroke_width,
                         const nanovg_path_t* paths, int npaths) {
      RecordedDraw d = base(DrawKind::Stroke, paint, composite, scissor, fringe);
      d.stroke_width = stroke_width;
      copy_paths(d, paths, npaths);
      self(u)->draws.push_back(d);
    };
    p.render_triangles = [](void* u, const nanovg_paint_t* paint,
                            nanovg_composite_state_t composite, const nanovg_scissor_t* scissor,
                            const nanovg_vertex_t* verts, int nverts, float fringe) {
      RecordedDraw d = base(DrawKind::Triangles, paint, composite, scissor, fringe);
      d.verts.assign(verts, verts + nverts);
      self(u)->draws.push_back(d);
    };
    p.render_delete = [](void* u) {
      DrawRecorder* r = self(u);
      r->deletes++;
      if (r->deletes_out != nullptr) (*r->deletes_out)++;
    };
    return p;
  }

 private:
  static DrawRecorder* self(void* u) { return static_cast<DrawRecorder*>(u); }

  static RecordedDraw base(DrawKind kind, const nanovg_paint_t* paint,
                           nanovg_composite_state_t composite, const nanovg_scissor_t* scissor,
                           float fringe) {
    RecordedDraw d;
    d.kind = kind;
    d.paint = *paint;
    d.composite = composite;
    d.scissor = *scissor;
    d.fringe = fringe;
    return d;
  }

  // Copies the vertices as well as the path fields, since the source paths hold mere pointers to
  // them. A path without fill or stroke vertices gets an empty vector and its pointer is not read.
  static void copy_paths(RecordedDraw& d, const nanovg_path_t* paths, int npaths) {
    for (int i = 0; i < npaths; i++) {
      RecordedPath rp;
      if (paths[i].nfill > 0) rp.fill.assign(paths[i].fill, paths[i].fill + paths[i].nfill);
      if (paths[i].nstroke > 0)
        rp.stroke.assign(paths[i].stroke, paths[i].stroke + paths[i].nstroke);
      rp.winding = paths[i].winding;
      rp.convex = paths[i].convex;
      rp.closed = paths[i].closed;
      rp.count = paths[i].count;
      d.paths.push_back(rp);
    }
  }
};

// A drawing context over a recorder, deleted with the fixture.
struct RecordingContext {
  DrawRecorder rec;
  nanovg_context_t* ctx = nullptr;
  explicit RecordingContext(int edge_antialias = 1) {
    nanovg_params_t p = rec.params(edge_antialias);
    ctx = nanovg_create_context(&p);
  }
  ~RecordingContext() {
    // Runs before `rec` is destroyed, so callbacks made during deletion still reach a live
    // recorder. The pointer is null when creation failed.
    if (ctx != nullptr) nanovg_delete_context(ctx);
  }
  // A copy would delete the same context twice, and its callbacks would still write to the first
  // object's recorder.
  RecordingContext(const RecordingContext&) = delete;
  RecordingContext& operator=(const RecordingContext&) = delete;

  // The command buffer as a vector.
  std::vector<float> commands() const {
    // A snapshot that later drawing does not change; it needs a context that was created
    // successfully.
    return std::vector<float>(ctx->commands, ctx->commands + ctx->ncommands);
  }
};

}  // namespace ob_test
