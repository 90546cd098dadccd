// Path commands, shapes, and the fill and stroke operations up to the hand-over
// to the back end.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "nanovg_math.h"
#include "ob/draw/nanovg_internal.h"

namespace {

using nanovg_math::clampf;
using nanovg_math::normalize;
using nanovg_math::pt_equals;

// Records shapes as a flat array of floats, each command code followed by its coordinates, and
// later turns that array into fills and strokes. The shape functions build a small local batch and
// pass it to nanovg_append_commands, which transforms the points and stores them in the context.
// Fill and stroke flatten the commands into the path cache, expand them to vertices, and hand
// these to the back end with a copy of the paint. Flattening is skipped while the cache holds
// paths, so a fill and a stroke can share one path, and nanovg_begin_path has to come before the
// next one.
float signf(float a) { return a >= 0.0f ? 1.0f : -1.0f; }
// The sign is the reverse of the usual cross product: (1, 0) and (0, 1) give 0 * 0 - 1 * 1 = -1.
float cross(float dx0, float dy0, float dx1, float dy1) { return dx1 * dy0 - dx0 * dy1; }

// Returns the squared distance, so callers compare it with a squared tolerance. Clamping t keeps
// the nearest point between the two ends, and a segment of length 0 leaves t at 0, which measures
// to p. For (3, 4) and the segment (0, 0) to (10, 0), t = 30 / 100 = 0.3, the nearest point is (3,
// 0) and the result is 16.
float dist_pt_seg(float x, float y, float px, float py, float qx, float qy) {
  float pqx = qx - px;
  float pqy = qy - py;
  float dx = x - px;
  float dy = y - py;
  float d = pqx * pqx + pqy * pqy;
  float t = pqx * dx + pqy * dy;
  if (d > 0) t /= d;
  t = clampf(t, 0.0f, 1.0f);
  dx = px + t * pqx - x;
  dy = py + t * pqy - y;
  return dx * dx + dy * dy;
}

// Changes the paint in place, so callers pass a local copy and the paint in the state keeps its
// own alpha.
void multiply_alpha(nanovg_paint_t* paint, float a) {
  paint->inner_color.a *= a;
  paint->outer_color.a *= a;
}

}  // namespace

// --- commands ---------------------------------------------------------------------------

void nanovg_append_commands(nanovg_context_t* ctx, float* vals, int nvals) {
  // Points are transformed now, with the transform in force at this call; changing the transform
  // later does not move what is already recorded.
  nanovg_state_t* state = nanovg_get_state(ctx);
  if (ctx->ncommands + nvals > ctx->ccommands) {
    // Grows to the need plus half the old capacity, so that many small appends seldom reallocate:
    // 250 used, 10 new and a capacity of 256 give 260 + 128 = 388.
    int ccommands = ctx->ncommands + nvals + ctx->ccommands / 2;
    auto* commands =
        static_cast<float*>(std::realloc(ctx->commands, sizeof(float) * (size_t)ccommands));
    // On failure the whole batch is dropped; the old buffer, its capacity and the pen position
    // stay valid.
    if (commands == nullptr) return;
    ctx->commands = commands;
    ctx->ccommands = ccommands;
  }
  // The pen is saved before the loop below overwrites vals, so it stays in the caller's
  // untransformed coordinates. nanovg_quad_to and nanovg_arc_to mix it with their own arguments
  // and need it in that space.
  int first = (int)vals[0];
  if (first != NANOVGCMD_Close && first != NANOVGCMD_Winding) {
    ctx->commandx = vals[nvals - 2];
    ctx->commandy = vals[nvals - 1];
  }
  // The steps of 3, 7, 1 and 2 floats are the command format itself; nanovg_flatten_paths walks
  // the stored array with the same steps, so the two must change together.
  int i = 0;
  while (i < nvals) {
    int cmd = (int)vals[i];
    switch (cmd) {
      case NANOVGCMD_MoveTo:
      case NANOVGCMD_LineTo:
        nanovg_transform_point(&vals[i + 1], &vals[i + 2], state->xform, vals[i + 1], vals[i + 2]);
        i += 3;
        break;
      case NANOVGCMD_BezierTo:
        nanovg_transform_point(&vals[i + 1], &vals[i + 2], state->xform, vals[i + 1], vals[i + 2]);
        nanovg_transform_point(&vals[i + 3], &vals[i + 4], state->xform, vals[i + 3], vals[i + 4]);
        nanovg_transform_point(&vals[i + 5], &vals[i + 6], state->xform, vals[i + 5], vals[i + 6]);
        i += 7;
        break;
      case NANOVGCMD_Close:
        i++;
        break;
      case NANOVGCMD_Winding:
        i += 2;
        break;
      default:
        i++;
    }
  }
  std::memcpy(&ctx->commands[ctx->ncommands], vals, (size_t)nvals * sizeof(float));
  ctx->ncommands += nvals;
}

// Resets counts but keeps the buffers for reuse. Setting npaths to 0 is what lets
// nanovg_flatten_paths run again.
void nanovg_begin_path(nanovg_context_t* ctx) {
  ctx->ncommands = 0;
  ctx->cache->npoints = 0;
  ctx->cache->npaths = 0;
}

void nanovg_move_to(nanovg_context_t* ctx, float x, float y) {
  float vals[] = {NANOVGCMD_MoveTo, x, y};
  nanovg_append_commands(ctx, vals, 3);
}

void nanovg_line_to(nanovg_context_t* ctx, float x, float y) {
  float vals[] = {NANOVGCMD_LineTo, x, y};
  nanovg_append_commands(ctx, vals, 3);
}

void nanovg_bezier_to(nanovg_context_t* ctx, float c1x, float c1y, float c2x, float c2y,
                      float x, float y) {
  float vals[] = {NANOVGCMD_BezierTo, c1x, c1y, c2x, c2y, x, y};
  nanovg_append_commands(ctx, vals, 7);
}

// Raises the quadratic curve to an equal cubic by placing each control point two thirds of the way
// from an end to cx, cy. From (0, 0) with control (3, 3) and end (6, 0), the cubic controls are
// (2, 2) and (4, 2).
void nanovg_quad_to(nanovg_context_t* ctx, float cx, float cy, float x, float y) {
  float x0 = ctx->commandx;
  float y0 = ctx->commandy;
  const float two_thirds = 0.6666667f;
  float vals[] = {NANOVGCMD_BezierTo,
                  x0 + two_thirds * (cx - x0), y0 + two_thirds * (cy - y0),
                  x + two_thirds * (cx - x),   y + two_thirds * (cy - y),
                  x, y};
  nanovg_append_commands(ctx, vals, 7);
}

void nanovg_arc_to(nanovg_context_t* ctx, float x1, float y1, float x2, float y2, float radius) {
  // The arc starts from the pen, so an empty path has nothing to start from.
  if (ctx->ncommands == 0) return;
  float x0 = ctx->commandx;
  float y0 = ctx->commandy;
  // Coinciding points, three points nearly in line or a tiny radius leave no corner to round, and
  // the angle below would be useless; a straight line to the corner replaces the arc.
  if (pt_equals(x0, y0, x1, y1, ctx->dist_tol) || pt_equals(x1, y1, x2, y2, ctx->dist_tol) ||
      dist_pt_seg(x1, y1, x0, y0, x2, y2) < ctx->dist_tol * ctx->dist_tol ||
      radius < ctx->dist_tol) {
    nanovg_line_to(ctx, x1, y1);
    return;
  }
  // Both vectors point away from the corner, so a is the angle between the legs and d the distance
  // from the corner to where the arc touches them. At a right angle tan(a / 2) is 1 and d equals
  // the radius.
  float dx0 = x0 - x1, dy0 = y0 - y1;
  float dx1 = x2 - x1, dy1 = y2 - y1;
  normalize(&dx0, &dy0);
  normalize(&dx1, &dy1);
  float a = std::acos(dx0 * dx1 + dy0 * dy1);
  float d = radius / std::tan(a / 2.0f);
  // An almost straight corner pushes the touching points very far away, so it is drawn as a line.
  if (d > 10000.0f) {
    nanovg_line_to(ctx, x1, y1);
    return;
  }
  float cx, cy, a0, a1;
  int dir;
  // The centre lies d along the first leg and then one radius to the side where the second leg
  // goes. From (0, 0) round (10, 0) to (10, 10) with radius 5, the cross product is 1 and the
  // centre (5, 5); the arc runs clockwise from -90 degrees to 0, that is from (5, 0) to (10, 5).
  if (cross(dx0, dy0, dx1, dy1) > 0.0f) {
    cx = x1 + dx0 * d + dy0 * radius;
    cy = y1 + dy0 * d + -dx0 * radius;
    a0 = std::atan2(dx0, -dy0);
    a1 = std::atan2(-dx1, dy1);
    dir = NANOVGWINDING_Clockwise;
  } else {
    cx = x1 + dx0 * d + -dy0 * radius;
    cy = y1 + dy0 * d + dx0 * radius;
    a0 = std::atan2(-dx0, dy0);
    a1 = std::atan2(dx1, -dy1);
    dir = NANOVGWINDING_CounterClockwise;
  }
  nanovg_arc(ctx, cx, cy, radius, a0, a1, dir);
}

void nanovg_close_path(nanovg_context_t* ctx) {
  float vals[] = {NANOVGCMD_Close};
  nanovg_append_commands(ctx, vals, 1);
}

// Flattening applies this to the latest sub-path, so it must follow that sub-path's move.
void nanovg_path_winding(nanovg_context_t* ctx, int dir) {
  float vals[] = {NANOVGCMD_Winding, (float)dir};
  nanovg_append_commands(ctx, vals, 2);
}

void nanovg_arc(nanovg_context_t* ctx, float cx, float cy, float r, float a0, float a1, int dir) {
  // On a path already begun, a line joins the pen to the start of the arc.
  int move = ctx->ncommands > 0 ? NANOVGCMD_LineTo : NANOVGCMD_MoveTo;
  float da = a1 - a0;
  // Brings the sweep to the sign of its direction, positive for clockwise, and limits it to one
  // turn. Clockwise from 0 to -90 degrees becomes +270 degrees.
  if (dir == NANOVGWINDING_Clockwise) {
    if (std::fabs(da) >= NANOVG_TWO_PI) {
      da = NANOVG_TWO_PI;
    } else {
      while (da < 0.0f) da += NANOVG_TWO_PI;
    }
  } else {
    if (std::fabs(da) >= NANOVG_TWO_PI) {
      da = -NANOVG_TWO_PI;
    } else {
      while (da > 0.0f) da -= NANOVG_TWO_PI;
    }
  }
  // About one curve per quarter turn: 270 degrees gives 3, a full circle 4, and a short arc still
  // gets 1.
  int ndivs = std::max(1, std::min((int)(std::fabs(da) / (NANOVG_PI * 0.5f) + 0.5f), 5));
  float hda = (da / (float)ndivs) / 2.0f;
  // Length of a control arm as a fraction of the radius, for a curve spanning twice hda. A quarter
  // turn has hda = 45 degrees and gives about 0.552. The sign flips for counter-clockwise arcs
  // because the tangent then points the other way.
  float kappa = std::fabs(4.0f / 3.0f * (1.0f - std::cos(hda)) / std::sin(hda));
  if (dir == NANOVGWINDING_CounterClockwise) kappa = -kappa;

  float vals[3 + 5 * 7 + 100];
  int nvals = 0;
  float px = 0, py = 0, ptanx = 0, ptany = 0;
  for (int i = 0; i <= ndivs; i++) {
    float a = a0 + da * ((float)i / (float)ndivs);
    float dx = std::cos(a);
    float dy = std::sin(a);
    float x = cx + dx * r;
    float y = cy + dy * r;
    float tanx = -dy * r * kappa;
    float tany = dx * r * kappa;
    if (i == 0) {
      vals[nvals++] = (float)move;
      vals[nvals++] = x;
      vals[nvals++] = y;
    } else {
      // The first control point leaves the previous point along its tangent and the second arrives
      // against this point's tangent, so neighbouring curves join smoothly.
      vals[nvals++] = NANOVGCMD_BezierTo;
      vals[nvals++] = px + ptanx;
      vals[nvals++] = py + ptany;
      vals[nvals++] = x - tanx;
      vals[nvals++] = y - tany;
      vals[nvals++] = x;
      vals[nvals++] = y;
    }
    px = x;
    py = y;
    ptanx = tanx;
    ptany = tany;
  }
  nanovg_append_commands(ctx, vals, nvals);
}

// Goes down the left side first, which for positive sizes is counter-clockwise on screen, the
// default winding, so flattening need not reverse it.
void nanovg_rect(nanovg_context_t* ctx, float x, float y, float w, float h) {
  float vals[] = {NANOVGCMD_MoveTo, x,     y,     NANOVGCMD_LineTo, x,     y + h,
                  NANOVGCMD_LineTo, x + w, y + h, NANOVGCMD_LineTo, x + w, y,
                  NANOVGCMD_Close};
  nanovg_append_commands(ctx, vals, (int)(sizeof(vals) / sizeof(vals[0])));
}

void nanovg_rounded_rect(nanovg_context_t* ctx, float x, float y, float w, float h, float r) {
  nanovg_rounded_rect_varying(ctx, x, y, w, h, r, r, r, r);
}

void nanovg_rounded_rect_varying(nanovg_context_t* ctx, float x, float y, float w, float h,
                                 float rad_tl, float rad_tr, float rad_br, float rad_bl) {
  if (rad_tl < 0.1f && rad_tr < 0.1f && rad_br < 0.1f && rad_bl < 0.1f) {
    nanovg_rect(ctx, x, y, w, h);
    return;
  }
  // Radii are capped at half the size per axis, so corners can become elliptical: w = 10, h = 40
  // and radius 8 give 5 across and 8 down. signf keeps corners inside the box when w or h is
  // negative.
  float halfw = std::fabs(w) * 0.5f;
  float halfh = std::fabs(h) * 0.5f;
  float rx_bl = std::min(rad_bl, halfw) * signf(w), ry_bl = std::min(rad_bl, halfh) * signf(h);
  float rx_br = std::min(rad_br, halfw) * signf(w), ry_br = std::min(rad_br, halfh) * signf(h);
  float rx_tr = std::min(rad_tr, halfw) * signf(w), ry_tr = std::min(rad_tr, halfh) * signf(h);
  float rx_tl = std::min(rad_tl, halfw) * signf(w), ry_tl = std::min(rad_tl, halfh) * signf(h);
  // Control points are measured from the corner of the box, hence one minus kappa, where
  // nanovg_ellipse measures from the centre with kappa.
  const float k = NANOVG_ONE_MINUS_KAPPA90;
  float vals[] = {
      NANOVGCMD_MoveTo, x, y + ry_tl,
      NANOVGCMD_LineTo, x, y + h - ry_bl,
      NANOVGCMD_BezierTo, x, y + h - ry_bl * k, x + rx_bl * k, y + h, x + rx_bl, y + h,
      NANOVGCMD_LineTo, x + w - rx_br, y + h,
      NANOVGCMD_BezierTo, x + w - rx_br * k, y + h, x + w, y + h - ry_br * k, x + w, y + h - ry_br,
      NANOVGCMD_LineTo, x + w, y + ry_tr,
      NANOVGCMD_BezierTo, x + w, y + ry_tr * k, x + w - rx_tr * k, y, x + w - rx_tr, y,
      NANOVGCMD_LineTo, x + rx_tl, y,
      NANOVGCMD_BezierTo, x + rx_tl * k, y, x, y + ry_tl * k, x, y + ry_tl,
      NANOVGCMD_Close};
  nanovg_append_commands(ctx, vals, (int)(sizeof(vals) / sizeof(vals[0])));
}

void nanovg_ellipse(nanovg_context_t* ctx, float cx, float cy, float rx, float ry) {
  const float k = NANOVG_KAPPA90;
  float vals[] = {
      NANOVGCMD_MoveTo, cx - rx, cy,
      NANOVGCMD_BezierTo, cx - rx, cy + ry * k, cx - rx * k, cy + ry, cx, cy + ry,
      NANOVGCMD_BezierTo, cx + rx * k, cy + ry, cx + rx, cy + ry * k, cx + rx, cy,
      NANOVGCMD_BezierTo, cx + rx, cy - ry * k, cx + rx * k, cy - ry, cx, cy - ry,
      NANOVGCMD_BezierTo, cx - rx * k, cy - ry, cx - rx, cy - ry * k, cx - rx, cy,
      NANOVGCMD_Close};
  nanovg_append_commands(ctx, vals, (int)(sizeof(vals) / sizeof(vals[0])));
}

void nanovg_circle(nanovg_context_t* ctx, float cx, float cy, float r) {
  nanovg_ellipse(ctx, cx, cy, r, r);
}

// --- fill and stroke ----------------------------------------------------------------------

void nanovg_fill(nanovg_context_t* ctx) {
  nanovg_state_t* state = nanovg_get_state(ctx);
  // A copy, since alpha, pulse and highlight below belong to this one call.
  nanovg_paint_t fill_paint = state->fill;

  nanovg_flatten_paths(ctx);
  float fringe = (ctx->params.edge_antialias && state->shape_anti_alias) ? ctx->fringe_width : 0.0f;
  nanovg_expand_fill(ctx, fringe, NANOVGJOIN_Miter, 2.4f);

  multiply_alpha(&fill_paint, state->alpha);
  fill_paint.pulse = state->pulse;
  fill_paint.highlight = state->highlight;

  // The paths point into the cache's shared vertex buffer, which the next expansion overwrites, so
  // the back end has to consume or copy them before then.
  ctx->params.render_fill(ctx->params.user_ptr, &fill_paint, state->composite_operation,
                          &state->scissor, ctx->fringe_width, ctx->cache->bounds,
                          ctx->cache->paths, ctx->cache->npaths);

  for (int i = 0; i < ctx->cache->npaths; i++) {
    const nanovg_path_t* path = &ctx->cache->paths[i];
    ctx->fill_tri_count += path->nfill - 2;
    ctx->fill_tri_count += path->nstroke - 2;
    ctx->draw_call_count += 2;
  }
}

void nanovg_stroke(nanovg_context_t* ctx) {
  nanovg_state_t* state = nanovg_get_state(ctx);
  // The recorded points are already transformed but the line width is not, so it is scaled here by
  // the average of the transform.
  float scale = nanovg_average_scale(state->xform);
  float stroke_width = clampf(state->stroke_width * scale, 0.0f, 200.0f);
  nanovg_paint_t stroke_paint = state->stroke;

  if (stroke_width < ctx->fringe_width) {
    // Below one fringe, thinner strokes fade instead of shrinking, which keeps
    // hairlines from flickering.
    float alpha = clampf(stroke_width / ctx->fringe_width, 0.0f, 1.0f);
    // With a fringe of 1, a width of 0.5 is drawn 1 wide at 0.5 * 0.5 = 0.25 of its alpha.
    multiply_alpha(&stroke_paint, alpha * alpha);
    stroke_width = ctx->fringe_width;
  }
  multiply_alpha(&stroke_paint, state->alpha);
  stroke_paint.pulse = state->pulse;
  stroke_paint.highlight = state->highlight;

  nanovg_flatten_paths(ctx);
  float fringe = (ctx->params.edge_antialias && state->shape_anti_alias) ? ctx->fringe_width : 0.0f;
  // The expansion works outwards from the centre line, so it takes half the width.
  nanovg_expand_stroke(ctx, stroke_width * 0.5f, fringe, state->line_cap, state->line_join,
                       state->miter_limit);

  ctx->params.render_stroke(ctx->params.user_ptr, &stroke_paint, state->composite_operation,
                            &state->scissor, ctx->fringe_width, stroke_width, ctx->cache->paths,
                            ctx->cache->npaths);

  for (int i = 0; i < ctx->cache->npaths; i++) {
    const nanovg_path_t* path = &ctx->cache->paths[i];
    // A strip of n vertices makes n - 2 triangles.
    ctx->stroke_tri_count += path->nstroke - 2;
    ctx->draw_call_count++;
  }
}

// Shows the result of the latest expansion: after a stroke the fill part is empty, because
// nanovg_expand_stroke clears it.
void nanovg_dump_path_cache(nanovg_context_t* ctx) {
  const nanovg_path_cache_t* cache = ctx->cache;
  std::printf("Dumping %d cached paths\n", cache->npaths);
  for (int i = 0; i < cache->npaths; i++) {
    const nanovg_path_t* path = &cache->paths[i];
    std::printf(" - Path %d\n", i);
    if (path->nfill) {
      std::printf("   - fill: %d\n", path->nfill);
      for (int j = 0; j < path->nfill; j++)
        std::printf("%f\t%f\n", path->fill[j].x, path->fill[j].y);
    }
    if (path->nstroke) {
      std::printf("   - stroke: %d\n", path->nstroke);
      for (int j = 0; j < path->nstroke; j++)
        std::printf("%f\t%f\n", path->stroke[j].x, path->stroke[j].y);
    }
  }
}
