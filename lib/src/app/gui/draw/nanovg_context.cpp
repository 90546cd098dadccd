// Drawing context: creation, frames, the state stack, transforms, scissor,
// composite operations, colours, paints and images.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>

#include "nanovg_math.h"
#include "ob/draw/nanovg_internal.h"

namespace {

using nanovg_math::clampf;


// The tolerances and the fringe are kept in frame units, so they shrink as the pixel ratio grows.
// At ratio 2 the fringe is 0.5 units, which is one device pixel, and tess_tol is 0.125. The ratio
// must not be zero, because it is the divisor here and again in nanovg_set_fringe_width.
void set_device_pixel_ratio(nanovg_context_t* ctx, float ratio) {
  ctx->tess_tol = 0.25f / ratio;
  ctx->dist_tol = 0.01f / ratio;
  ctx->fringe_width = 1.0f / ratio;
  ctx->device_px_ratio = ratio;
}

// Maps an operation to one pair of factors used for both colour and alpha. The factors assume
// premultiplied colours: half-opaque red becomes (0.5, 0, 0, 0.5), and source-over on white gives
// (1, 0.5, 0.5, 1). An operation outside the list falls through to copy, which replaces the
// target.
nanovg_composite_state_t composite_state(int op) {
  int sfactor, dfactor;
  switch (op) {
    case NANOVGCOMPOSITE_SourceOver: sfactor = NANOVGBLEND_One; dfactor = NANOVGBLEND_OneMinusSrcAlpha; break;
    case NANOVGCOMPOSITE_SourceIn: sfactor = NANOVGBLEND_DstAlpha; dfactor = NANOVGBLEND_Zero; break;
    case NANOVGCOMPOSITE_SourceOut: sfactor = NANOVGBLEND_OneMinusDstAlpha; dfactor = NANOVGBLEND_Zero; break;
    case NANOVGCOMPOSITE_Atop: sfactor = NANOVGBLEND_DstAlpha; dfactor = NANOVGBLEND_OneMinusSrcAlpha; break;
    case NANOVGCOMPOSITE_DestinationOver: sfactor = NANOVGBLEND_OneMinusDstAlpha; dfactor = NANOVGBLEND_One; break;
    case NANOVGCOMPOSITE_DestinationIn: sfactor = NANOVGBLEND_Zero; dfactor = NANOVGBLEND_SrcAlpha; break;
    case NANOVGCOMPOSITE_DestinationOut: sfactor = NANOVGBLEND_Zero; dfactor = NANOVGBLEND_OneMinusSrcAlpha; break;
    case NANOVGCOMPOSITE_DestinationAtop: sfactor = NANOVGBLEND_OneMinusDstAlpha; dfactor = NANOVGBLEND_SrcAlpha; break;
    case NANOVGCOMPOSITE_Lighter: sfactor = NANOVGBLEND_One; dfactor = NANOVGBLEND_One; break;
    case NANOVGCOMPOSITE_Xor: sfactor = NANOVGBLEND_OneMinusDstAlpha; dfactor = NANOVGBLEND_OneMinusSrcAlpha; break;
    default: sfactor = NANOVGBLEND_One; dfactor = NANOVGBLEND_Zero; break;  // copy
  }
  return nanovg_composite_state_t{sfactor, dfactor, sfactor, dfactor};
}

// A plain colour is a gradient whose two ends are equal; the OpenGL back end recognises a solid
// paint by comparing them byte for byte. The memset also drops an image or highlight left from an
// earlier paint.
void set_paint_color(nanovg_paint_t* p, nanovg_color_t color) {
  std::memset(p, 0, sizeof(*p));
  nanovg_transform_identity(p->xform);
  p->radius = 0.0f;
  p->feather = 1.0f;
  p->inner_color = color;
  p->outer_color = color;
}

// Gives one channel of an HSL colour, with h in turns. It wraps once only, which is enough for a
// hue in 0..1 shifted by a third. With m1 = 0 and m2 = 1, h = 1/12 lies on the rising slope and
// gives 0.5.
float hue(float h, float m1, float m2) {
  if (h < 0) h += 1;
  if (h > 1) h -= 1;
  if (h < 1.0f / 6.0f) return m1 + (m2 - m1) * h * 6.0f;
  if (h < 3.0f / 6.0f) return m2;
  if (h < 4.0f / 6.0f) return m1 + (m2 - m1) * (2.0f / 3.0f - h) * 6.0f;
  return m1;
}

}  // namespace

// The top of the stack is the current state. At least one state must have been pushed, since with
// nstates at 0 this would point before the array. The pointer goes stale in meaning after a save
// or restore.
nanovg_state_t* nanovg_get_state(nanovg_context_t* ctx) { return &ctx->states[ctx->nstates - 1]; }

// Averages the lengths of the pairs (t[0], t[2]) and (t[1], t[3]). A pure rotation gives 1, and a
// scale of 2 by 4 gives 3.
float nanovg_average_scale(const float* t) {
  float sx = std::sqrt(t[0] * t[0] + t[2] * t[2]);
  float sy = std::sqrt(t[1] * t[1] + t[3] * t[3]);
  return (sx + sy) * 0.5f;
}

// --- context and frames ------------------------------------------------------------

nanovg_context_t* nanovg_create_context(const nanovg_params_t* params) {
  // Zeroed memory lets the error path hand a half-built context to nanovg_delete_context, which
  // skips what is still null or 0.
  auto* ctx = static_cast<nanovg_context_t*>(std::calloc(1, sizeof(nanovg_context_t)));
  if (ctx == nullptr) return nullptr;
  // From here on the context holds the back end's callbacks, so a later failure also runs
  // render_delete and releases user_ptr.
  ctx->params = *params;
  for (int& image : ctx->font_images) image = 0;

  ctx->commands = static_cast<float*>(std::malloc(sizeof(float) * NANOVG_INIT_COMMANDS_SIZE));
  if (ctx->commands == nullptr) goto error;
  ctx->ncommands = 0;
  ctx->ccommands = NANOVG_INIT_COMMANDS_SIZE;

  ctx->cache = nanovg_path_cache_create();
  if (ctx->cache == nullptr) goto error;

  // The first save raises nstates from 0 to 1 without copying anything; the reset then fills that
  // state. Reversed, the reset would write before the start of the stack.
  nanovg_save(ctx);
  nanovg_reset(ctx);
  set_device_pixel_ratio(ctx, 1.0f);

  if (ctx->params.render_create(ctx->params.user_ptr) == 0) goto error;

  {
    // The braces end the scope of fp before the error label: C++ does not allow a goto to jump
    // past an initialised variable that is still in scope there.
    fontatlas_params_t fp{};
    fp.width = NANOVG_INIT_FONTIMAGE_SIZE;
    fp.height = NANOVG_INIT_FONTIMAGE_SIZE;
    fp.flags = FONTATLAS_ZeroTopLeft;
    ctx->fs = fontatlas_create(&fp);
    if (ctx->fs == nullptr) goto error;
  }

  // The texture starts without pixels, at the same size as the glyph atlas created above, so that
  // atlas positions and texture positions agree.
  ctx->font_images[0] = ctx->params.render_create_texture(
      ctx->params.user_ptr, NANOVGTEXTURE_Alpha, NANOVG_INIT_FONTIMAGE_SIZE,
      NANOVG_INIT_FONTIMAGE_SIZE, 0, nullptr);
  if (ctx->font_images[0] == 0) goto error;
  ctx->font_image_idx = 0;
  return ctx;

error:
  nanovg_delete_context(ctx);
  return nullptr;
}

const nanovg_params_t* nanovg_internal_params(nanovg_context_t* ctx) { return &ctx->params; }

// Accepts null and contexts that were only partly created. The order matters: font images are
// deleted through the back end, so render_delete, which may free user_ptr, has to come after them.
void nanovg_delete_context(nanovg_context_t* ctx) {
  if (ctx == nullptr) return;
  std::free(ctx->commands);
  if (ctx->cache != nullptr) nanovg_path_cache_free(ctx->cache);
  if (ctx->fs != nullptr) fontatlas_delete(ctx->fs);
  for (int& image : ctx->font_images) {
    if (image != 0) {
      nanovg_delete_image(ctx, image);
      image = 0;
    }
  }
  if (ctx->params.render_delete != nullptr) ctx->params.render_delete(ctx->params.user_ptr);
  std::free(ctx);
}

void nanovg_begin_frame(nanovg_context_t* ctx, float width, float height, float ratio) {
  nanovg_begin_frame_at(ctx, 0.0f, 0.0f, width, height, ratio);
}

// Setting nstates to 0 throws away states left by saves without a restore in the last frame. As
// the save then has nothing to copy, the reset must follow before the state is read.
void nanovg_begin_frame_at(nanovg_context_t* ctx, float x, float y, float width, float height,
                           float ratio) {
  ctx->nstates = 0;
  nanovg_save(ctx);
  nanovg_reset(ctx);
  set_device_pixel_ratio(ctx, ratio);
  ctx->params.render_viewport(ctx->params.user_ptr, x, y, width, height, ratio);
  ctx->draw_call_count = 0;
  ctx->fill_tri_count = 0;
  ctx->stroke_tri_count = 0;
  ctx->text_tri_count = 0;
}

void nanovg_cancel_frame(nanovg_context_t* ctx) { ctx->params.render_cancel(ctx->params.user_ptr); }

// The flush comes before any atlas clean-up, because calls recorded earlier in the frame may still
// draw from the smaller textures that are deleted below.
void nanovg_end_frame(nanovg_context_t* ctx) {
  ctx->params.render_flush(ctx->params.user_ptr);
  if (ctx->font_image_idx == 0) return;
  int font_image = ctx->font_images[ctx->font_image_idx];
  if (font_image == 0) return;
  // The glyph atlas moved to a bigger texture this frame: keep that one in
  // slot 0 and drop the smaller ones, which no drawn text refers to any more.
  int iw, ih;
  nanovg_image_size(ctx, font_image, &iw, &ih);
  // Compacts the kept images to the front; j never passes i, so no unread slot is overwritten.
  // With a small A in slot 0 and a big B in slot 1, A is deleted and j stays 0.
  int j = 0;
  for (int i = 0; i < ctx->font_image_idx; i++) {
    if (ctx->font_images[i] == 0) continue;
    int nw, nh;
    nanovg_image_size(ctx, ctx->font_images[i], &nw, &nh);
    if (nw < iw || nh < ih) {
      nanovg_delete_image(ctx, ctx->font_images[i]);
    } else {
      ctx->font_images[j++] = ctx->font_images[i];
    }
  }
  // Slot 0 is moved to the end of the kept images to make room for the current one. If nothing was
  // kept, j is 0 and the slot is copied onto itself, then overwritten on the next line, so a
  // deleted handle does not survive.
  ctx->font_images[j++] = ctx->font_images[0];
  ctx->font_images[0] = font_image;
  ctx->font_image_idx = 0;
  // Slots past the kept ones still hold old handles; 0 marks them free.
  for (int i = j; i < NANOVG_MAX_FONTIMAGES; i++) ctx->font_images[i] = 0;
}

// The first four counts belong to the frame since its begin call. The back end's two numbers stay
// 0 when it has no such callback.
void nanovg_frame_stats(nanovg_context_t* ctx, nanovg_frame_stats_t* out) {
  out->draw_calls = ctx->draw_call_count;
  out->fill_triangles = ctx->fill_tri_count;
  out->stroke_triangles = ctx->stroke_tri_count;
  out->text_triangles = ctx->text_tri_count;
  out->backend_draw_calls = 0;
  out->backend_vertices = 0;
  if (ctx->params.render_frame_stats != nullptr)
    ctx->params.render_frame_stats(ctx->params.user_ptr, &out->backend_draw_calls, &out->backend_vertices);
}

void nanovg_begin_region(nanovg_context_t* ctx, int layer, float x0, float y0, float x1, float y1) {
  // Layer 0 means no region, so calls after this are recorded as ordinary ones. A back end without
  // region support ignores regions altogether.
  if (ctx->params.render_region == nullptr || layer == 0) return;
  const float rect[4] = {x0, y0, x1, y1};
  ctx->params.render_region(ctx->params.user_ptr, layer, rect);
}

void nanovg_end_region(nanovg_context_t* ctx) {
  // A null rectangle tells the back end to close the open region.
  if (ctx->params.render_region != nullptr) ctx->params.render_region(ctx->params.user_ptr, 0, nullptr);
}

void nanovg_set_fringe_width(nanovg_context_t* ctx, float width) {
  // The width is given in device pixels, limited to 0..10, and stored in frame units: 2 at ratio 2
  // is stored as 1. The next frame's begin sets it back to one pixel.
  ctx->fringe_width = clampf(width, 0.0f, 10.0f) / ctx->device_px_ratio;
}

// --- state ----------------------------------------------------------------------------

void nanovg_save(nanovg_context_t* ctx) {
  // A save on a full stack is ignored rather than writing past the array.
  if (ctx->nstates >= NANOVG_MAX_STATES) return;
  if (ctx->nstates > 0) ctx->states[ctx->nstates] = ctx->states[ctx->nstates - 1];
  ctx->nstates++;
}

void nanovg_restore(nanovg_context_t* ctx) {
  // The bottom state is kept, so nanovg_get_state has something to return even after too many
  // restores.
  if (ctx->nstates <= 1) return;
  ctx->nstates--;
}

// Overwrites the top state only; states saved below it are untouched. The memset covers the fields
// not set below.
void nanovg_reset(nanovg_context_t* ctx) {
  nanovg_state_t* state = nanovg_get_state(ctx);
  std::memset(state, 0, sizeof(*state));
  set_paint_color(&state->fill, nanovg_rgba(255, 255, 255, 255));
  set_paint_color(&state->stroke, nanovg_rgba(0, 0, 0, 255));
  state->composite_operation = composite_state(NANOVGCOMPOSITE_SourceOver);
  state->shape_anti_alias = 1;
  state->stroke_width = 1.0f;
  state->miter_limit = 10.0f;
  state->line_cap = NANOVGCAP_Butt;
  state->line_join = NANOVGJOIN_Miter;
  state->alpha = 1.0f;
  state->pulse = 0.0f;
  state->highlight = 0;
  nanovg_transform_identity(state->xform);
  // A negative extent means no scissor. Zero would not do, since a zero-sized scissor is a valid
  // one that clips everything away.
  state->scissor.extent[0] = -1.0f;
  state->scissor.extent[1] = -1.0f;
  state->font_size = 16.0f;
  state->letter_spacing = 0.0f;
  state->line_height = 1.0f;
  state->font_blur = 0.0f;
  state->text_align = NANOVGALIGN_Left | NANOVGALIGN_Baseline;
  state->font_id = 0;
}

// These setters change only the top state, so a restore brings the earlier value back. The values
// are stored as given, without range checks.
void nanovg_shape_antialias(nanovg_context_t* ctx, int enabled) { nanovg_get_state(ctx)->shape_anti_alias = enabled; }
void nanovg_stroke_width(nanovg_context_t* ctx, float width) { nanovg_get_state(ctx)->stroke_width = width; }
void nanovg_miter_limit(nanovg_context_t* ctx, float limit) { nanovg_get_state(ctx)->miter_limit = limit; }
void nanovg_line_cap(nanovg_context_t* ctx, int cap) { nanovg_get_state(ctx)->line_cap = cap; }
void nanovg_line_join(nanovg_context_t* ctx, int join) { nanovg_get_state(ctx)->line_join = join; }
void nanovg_global_alpha(nanovg_context_t* ctx, float alpha) { nanovg_get_state(ctx)->alpha = alpha; }
void nanovg_pulse(nanovg_context_t* ctx, float value) { nanovg_get_state(ctx)->pulse = value; }
void nanovg_highlight(nanovg_context_t* ctx, int on) { nanovg_get_state(ctx)->highlight = on; }

// --- transforms ----------------------------------------------------------------------

void nanovg_transform_identity(float* t) {
  // Six floats hold the matrix so that x' = x*t[0] + y*t[2] + t[4] and y' = x*t[1] + y*t[3] +
  // t[5].
  t[0] = 1.0f; t[1] = 0.0f;
  t[2] = 0.0f; t[3] = 1.0f;
  t[4] = 0.0f; t[5] = 0.0f;
}

void nanovg_transform_translate(float* t, float tx, float ty) {
  t[0] = 1.0f; t[1] = 0.0f;
  t[2] = 0.0f; t[3] = 1.0f;
  t[4] = tx; t[5] = ty;
}

void nanovg_transform_scale(float* t, float sx, float sy) {
  t[0] = sx; t[1] = 0.0f;
  t[2] = 0.0f; t[3] = sy;
  t[4] = 0.0f; t[5] = 0.0f;
}

// A positive angle turns the x axis towards the y axis: at a quarter turn (1, 0) goes to (0, 1).
// With y pointing down that is clockwise on screen.
void nanovg_transform_rotate(float* t, float a) {
  float cs = std::cos(a), sn = std::sin(a);
  t[0] = cs; t[1] = sn;
  t[2] = -sn; t[3] = cs;
  t[4] = 0.0f; t[5] = 0.0f;
}

// Shifts x in proportion to y: with an angle of pi/4 the point (0, 10) moves to (10, 10). The
// tangent grows without limit near a quarter turn.
void nanovg_transform_skew_x(float* t, float a) {
  t[0] = 1.0f; t[1] = 0.0f;
  t[2] = std::tan(a); t[3] = 1.0f;
  t[4] = 0.0f; t[5] = 0.0f;
}

void nanovg_transform_skew_y(float* t, float a) {
  t[0] = 1.0f; t[1] = std::tan(a);
  t[2] = 0.0f; t[3] = 1.0f;
  t[4] = 0.0f; t[5] = 0.0f;
}

// The result applies t first and s second. Moving by 10 and then scaling by 2 gives t[4] = 10 * 2
// = 20. Entries 0, 2 and 4 wait in temporaries because the odd entries still need their old
// values; s must be a different array from t for the same reason.
void nanovg_transform_multiply(float* t, const float* s) {
  float t0 = t[0] * s[0] + t[1] * s[2];
  float t2 = t[2] * s[0] + t[3] * s[2];
  float t4 = t[4] * s[0] + t[5] * s[2] + s[4];
  t[1] = t[0] * s[1] + t[1] * s[3];
  t[3] = t[2] * s[1] + t[3] * s[3];
  t[5] = t[4] * s[1] + t[5] * s[3] + s[5];
  t[0] = t0;
  t[2] = t2;
  t[4] = t4;
}

// The result applies s first and t second. The copy is needed because the multiply overwrites its
// first argument, while the outcome belongs in t.
void nanovg_transform_premultiply(float* t, const float* s) {
  float s2[6];
  std::memcpy(s2, s, sizeof(float) * 6);
  nanovg_transform_multiply(s2, t);
  std::memcpy(t, s2, sizeof(float) * 6);
}

// Returns 0 and the identity when the determinant is within 1e-6 of zero; a uniform scale of
// 0.0005 (determinant 2.5e-7) already counts as singular. The determinant is taken in double to
// limit cancellation. inv and t must be different arrays, since t is read after inv is partly
// written.
int nanovg_transform_inverse(float* inv, const float* t) {
  double det = (double)t[0] * t[3] - (double)t[2] * t[1];
  if (det > -1e-6 && det < 1e-6) {
    nanovg_transform_identity(inv);
    return 0;
  }
  double invdet = 1.0 / det;
  inv[0] = (float)(t[3] * invdet);
  inv[2] = (float)(-t[2] * invdet);
  inv[4] = (float)(((double)t[2] * t[5] - (double)t[3] * t[4]) * invdet);
  inv[1] = (float)(-t[1] * invdet);
  inv[3] = (float)(t[0] * invdet);
  inv[5] = (float)(((double)t[1] * t[4] - (double)t[0] * t[5]) * invdet);
  return 1;
}

// The point comes by value, so dx and dy may point at the caller's own coordinates.
void nanovg_transform_point(float* dx, float* dy, const float* t, float sx, float sy) {
  *dx = sx * t[0] + sy * t[2] + t[4];
  *dy = sx * t[1] + sy * t[3] + t[5];
}

float nanovg_deg_to_rad(float deg) { return deg / 180.0f * NANOVG_PI; }
float nanovg_rad_to_deg(float rad) { return rad / NANOVG_PI * 180.0f; }

// The new step acts on coordinates before the transform already set, as do the other calls of this
// group. After a scale by 2, a translation by 10 therefore moves drawing by 20 frame units.
void nanovg_translate(nanovg_context_t* ctx, float x, float y) {
  float t[6];
  nanovg_transform_translate(t, x, y);
  nanovg_transform_premultiply(nanovg_get_state(ctx)->xform, t);
}

void nanovg_rotate(nanovg_context_t* ctx, float angle) {
  float t[6];
  nanovg_transform_rotate(t, angle);
  nanovg_transform_premultiply(nanovg_get_state(ctx)->xform, t);
}

void nanovg_scale(nanovg_context_t* ctx, float x, float y) {
  float t[6];
  nanovg_transform_scale(t, x, y);
  nanovg_transform_premultiply(nanovg_get_state(ctx)->xform, t);
}

void nanovg_skew_x(nanovg_context_t* ctx, float angle) {
  float t[6];
  nanovg_transform_skew_x(t, angle);
  nanovg_transform_premultiply(nanovg_get_state(ctx)->xform, t);
}

void nanovg_skew_y(nanovg_context_t* ctx, float angle) {
  float t[6];
  nanovg_transform_skew_y(t, angle);
  nanovg_transform_premultiply(nanovg_get_state(ctx)->xform, t);
}

// The arguments are in storage order: a and b are the image of the x axis, c and d that of the y
// axis, e and f the translation.
void nanovg_transform(nanovg_context_t* ctx, float a, float b, float c, float d, float e,
                      float f) {
  float t[6] = {a, b, c, d, e, f};
  nanovg_transform_premultiply(nanovg_get_state(ctx)->xform, t);
}

void nanovg_reset_transform(nanovg_context_t* ctx) {
  nanovg_transform_identity(nanovg_get_state(ctx)->xform);
}

void nanovg_current_transform(nanovg_context_t* ctx, float* xform) {
  if (xform == nullptr) return;
  std::memcpy(xform, nanovg_get_state(ctx)->xform, sizeof(float) * 6);
}

// --- scissor and composite --------------------------------------------------------------

void nanovg_scissor(nanovg_context_t* ctx, float x, float y, float w, float h) {
  nanovg_state_t* state = nanovg_get_state(ctx);
  // Negative sizes become 0, as a negative half extent would be read as no scissor at all.
  w = w < 0.0f ? 0.0f : w;
  h = h < 0.0f ? 0.0f : h;
  nanovg_transform_identity(state->scissor.xform);
  // The scissor is kept as a centre and half extents: x = 10 and w = 100 give centre 60 and half
  // extent 50.
  state->scissor.xform[4] = x + w * 0.5f;
  state->scissor.xform[5] = y + h * 0.5f;
  // The transform of this moment is baked in, so later translations or rotations do not move the
  // scissor.
  nanovg_transform_multiply(state->scissor.xform, state->xform);
  state->scissor.extent[0] = w * 0.5f;
  state->scissor.extent[1] = h * 0.5f;
}

void nanovg_intersect_scissor(nanovg_context_t* ctx, float x, float y, float w, float h) {
  nanovg_state_t* state = nanovg_get_state(ctx);
  // Without a scissor there is nothing to cut against, and the new rectangle is used as it is.
  if (state->scissor.extent[0] < 0) {
    nanovg_scissor(ctx, x, y, w, h);
    return;
  }
  // The old scissor in the current user space; a rotated one becomes its
  // axis-aligned bounding box.
  float pxform[6], invxorm[6];
  std::memcpy(pxform, state->scissor.xform, sizeof(float) * 6);
  float ex = state->scissor.extent[0];
  float ey = state->scissor.extent[1];
  nanovg_transform_inverse(invxorm, state->xform);
  nanovg_transform_multiply(pxform, invxorm);
  // Half the size of the box around a rotated rectangle is the sum of the absolute axis
  // projections. Half extents of 50 by 50 turned by 45 degrees give 50 * 0.707 * 2, about 70.7.
  float tex = ex * std::fabs(pxform[0]) + ey * std::fabs(pxform[2]);
  float tey = ex * std::fabs(pxform[1]) + ey * std::fabs(pxform[3]);
  float ax = pxform[4] - tex, ay = pxform[5] - tey, aw = tex * 2, ah = tey * 2;
  float minx = std::max(ax, x);
  float miny = std::max(ay, y);
  float maxx = std::min(ax + aw, x + w);
  float maxy = std::min(ay + ah, y + h);
  // Rectangles that do not meet give size 0, which clips everything instead of switching the
  // scissor off. For 0..100 and 60..160 the result is 60..100.
  nanovg_scissor(ctx, minx, miny, std::max(0.0f, maxx - minx), std::max(0.0f, maxy - miny));
}

void nanovg_reset_scissor(nanovg_context_t* ctx) {
  nanovg_state_t* state = nanovg_get_state(ctx);
  std::memset(state->scissor.xform, 0, sizeof(state->scissor.xform));
  state->scissor.extent[0] = -1.0f;
  state->scissor.extent[1] = -1.0f;
}

// Replaces the factors of the top state and affects later drawing only; fills and strokes already
// recorded keep their own.
void nanovg_composite_operation(nanovg_context_t* ctx, int op) {
  nanovg_get_state(ctx)->composite_operation = composite_state(op);
}

void nanovg_composite_blend_func(nanovg_context_t* ctx, int sfactor, int dfactor) {
  nanovg_composite_blend_func_separate(ctx, sfactor, dfactor, sfactor, dfactor);
}

void nanovg_composite_blend_func_separate(nanovg_context_t* ctx, int src_rgb, int dst_rgb,
                                          int src_alpha, int dst_alpha) {
  // The factors are not checked here; the OpenGL back end turns a set with an unknown factor into
  // source-over.
  nanovg_get_state(ctx)->composite_operation =
      nanovg_composite_state_t{src_rgb, dst_rgb, src_alpha, dst_alpha};
}

// --- colours ---------------------------------------------------------------------------------

nanovg_color_t nanovg_rgb(unsigned char r, unsigned char g, unsigned char b) {
  return nanovg_rgba(r, g, b, 255);
}

nanovg_color_t nanovg_rgba(unsigned char r, unsigned char g, unsigned char b, unsigned char a) {
  return nanovg_color_t{r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
}

nanovg_color_t nanovg_rgbf(float r, float g, float b) { return nanovg_rgbaf(r, g, b, 1.0f); }

nanovg_color_t nanovg_rgbaf(float r, float g, float b, float a) {
  return nanovg_color_t{r, g, b, a};
}

// Replaces the alpha instead of multiplying it, and changes only the copy it received.
nanovg_color_t nanovg_trans_rgba(nanovg_color_t c, unsigned char a) {
  c.a = a / 255.0f;
  return c;
}

nanovg_color_t nanovg_trans_rgbaf(nanovg_color_t c, float a) {
  c.a = a;
  return c;
}

nanovg_color_t nanovg_lerp_rgba(nanovg_color_t c0, nanovg_color_t c1, float u) {
  // Clamping keeps the result between the two colours. The mix is done on the values as given,
  // before any premultiplying.
  u = clampf(u, 0.0f, 1.0f);
  float oneminu = 1.0f - u;
  return nanovg_color_t{c0.r * oneminu + c1.r * u, c0.g * oneminu + c1.g * u,
                        c0.b * oneminu + c1.b * u, c0.a * oneminu + c1.a * u};
}

nanovg_color_t nanovg_hsl(float h, float s, float l) { return nanovg_hsla(h, s, l, 255); }

nanovg_color_t nanovg_hsla(float h, float s, float l, unsigned char a) {
  // fmod keeps the sign, so -0.25 stays -0.25 and needs the extra turn to become 0.75.
  h = std::fmod(h, 1.0f);
  if (h < 0.0f) h += 1.0f;
  s = clampf(s, 0.0f, 1.0f);
  l = clampf(l, 0.0f, 1.0f);
  // m1 and m2 are the lowest and highest channel values. Hue 0 with s = 1 and l = 0.5 gives m2 = 1
  // and m1 = 0, and the shifts by a third then yield pure red.
  float m2 = l <= 0.5f ? (l * (1 + s)) : (l + s - l * s);
  float m1 = 2 * l - m2;
  nanovg_color_t col;
  col.r = clampf(hue(h + 1.0f / 3.0f, m1, m2), 0.0f, 1.0f);
  col.g = clampf(hue(h, m1, m2), 0.0f, 1.0f);
  col.b = clampf(hue(h - 1.0f / 3.0f, m1, m2), 0.0f, 1.0f);
  col.a = a / 255.0f;
  return col;
}

// --- paints ------------------------------------------------------------------------------------

nanovg_paint_t nanovg_linear_gradient(nanovg_context_t*, float sx, float sy, float ex, float ey,
                                      nanovg_color_t icol, nanovg_color_t ocol) {
  nanovg_paint_t p;
  std::memset(&p, 0, sizeof(p));
  // The gradient is the soft edge of a huge box. The box centre lies this far behind the start,
  // and its edge falls halfway between start and end.
  const float large = 1e5f;
  float dx = ex - sx, dy = ey - sy;
  float d = std::sqrt(dx * dx + dy * dy);
  // Points that almost coincide have no usable direction; dividing by d would blow up, so the
  // gradient runs along y.
  if (d > 0.0001f) {
    dx /= d;
    dy /= d;
  } else {
    dx = 0;
    dy = 1;
  }
  // The box's own y axis points along the gradient, its x axis across it.
  p.xform[0] = dy;
  p.xform[1] = -dx;
  p.xform[2] = dx;
  p.xform[3] = dy;
  p.xform[4] = sx - dx * large;
  p.xform[5] = sy - dy * large;
  p.extent[0] = large;
  p.extent[1] = large + d * 0.5f;
  p.radius = 0.0f;
  // From (0, 0) to (0, 100) the edge sits at y = 50 and the feather of 100 spreads it over 0..100.
  // At least 1 keeps a ramp when both points are the same.
  p.feather = std::max(1.0f, d);
  p.inner_color = icol;
  p.outer_color = ocol;
  return p;
}

nanovg_paint_t nanovg_radial_gradient(nanovg_context_t*, float cx, float cy, float inr,
                                      float outr, nanovg_color_t icol, nanovg_color_t ocol) {
  nanovg_paint_t p;
  std::memset(&p, 0, sizeof(p));
  // A box whose corner radius equals its half extents is a circle. Radii 20 and 60 give a circle
  // of radius 40 with a feather of 40, so the blend runs from 20 to 60.
  float r = (inr + outr) * 0.5f;
  float f = (outr - inr);
  nanovg_transform_identity(p.xform);
  p.xform[4] = cx;
  p.xform[5] = cy;
  p.extent[0] = r;
  p.extent[1] = r;
  p.radius = r;
  p.feather = std::max(1.0f, f);
  p.inner_color = icol;
  p.outer_color = ocol;
  return p;
}

nanovg_paint_t nanovg_box_gradient(nanovg_context_t*, float x, float y, float w, float h,
                                   float r, float f, nanovg_color_t icol, nanovg_color_t ocol) {
  nanovg_paint_t p;
  std::memset(&p, 0, sizeof(p));
  nanovg_transform_identity(p.xform);
  // Stores centre and half extents, as the scissor does; the feather straddles the edge of this
  // box.
  p.xform[4] = x + w * 0.5f;
  p.xform[5] = y + h * 0.5f;
  p.extent[0] = w * 0.5f;
  p.extent[1] = h * 0.5f;
  p.radius = r;
  p.feather = std::max(1.0f, f);
  p.inner_color = icol;
  p.outer_color = ocol;
  return p;
}

nanovg_paint_t nanovg_image_pattern(nanovg_context_t*, float cx, float cy, float w, float h,
                                    float angle, int image, float alpha) {
  nanovg_paint_t p;
  std::memset(&p, 0, sizeof(p));
  nanovg_transform_rotate(p.xform, angle);
  p.xform[4] = cx;
  p.xform[5] = cy;
  // The extent is the full size here, not half as in the gradients, and the rotation turns about
  // (cx, cy). White in both colours leaves the image untinted apart from alpha.
  p.extent[0] = w;
  p.extent[1] = h;
  p.image = image;
  p.inner_color = p.outer_color = nanovg_rgbaf(1, 1, 1, alpha);
  return p;
}

void nanovg_fill_color(nanovg_context_t* ctx, nanovg_color_t color) {
  set_paint_color(&nanovg_get_state(ctx)->fill, color);
}

void nanovg_stroke_color(nanovg_context_t* ctx, nanovg_color_t color) {
  set_paint_color(&nanovg_get_state(ctx)->stroke, color);
}

void nanovg_fill_paint(nanovg_context_t* ctx, nanovg_paint_t paint) {
  nanovg_state_t* state = nanovg_get_state(ctx);
  state->fill = paint;
  // The paint is fixed to the frame with the transform in force now; transforms set later move
  // shapes but not this paint. The same holds for stroke paints.
  nanovg_transform_multiply(state->fill.xform, state->xform);
}

void nanovg_stroke_paint(nanovg_context_t* ctx, nanovg_paint_t paint) {
  nanovg_state_t* state = nanovg_get_state(ctx);
  state->stroke = paint;
  nanovg_transform_multiply(state->stroke.xform, state->xform);
}

// --- images --------------------------------------------------------------------------------------

int nanovg_create_image_rgba(nanovg_context_t* ctx, int w, int h, int image_flags,
                             const unsigned char* data) {
  return ctx->params.render_create_texture(ctx->params.user_ptr, NANOVGTEXTURE_Rgba, w, h,
                                           image_flags, data);
}

void nanovg_update_image(nanovg_context_t* ctx, int image, const unsigned char* data) {
  // Replaces the whole image, so data has to cover its full width and height. If the size query
  // writes nothing, the size stays 0 by 0.
  int w = 0, h = 0;
  ctx->params.render_get_texture_size(ctx->params.user_ptr, image, &w, &h);
  ctx->params.render_update_texture(ctx->params.user_ptr, image, 0, 0, w, h, data);
}

void nanovg_image_size(nanovg_context_t* ctx, int image, int* w, int* h) {
  ctx->params.render_get_texture_size(ctx->params.user_ptr, image, w, h);
}

void nanovg_delete_image(nanovg_context_t* ctx, int image) {
  ctx->params.render_delete_texture(ctx->params.user_ptr, image);
}
