// Path flattening and tessellation: curves into polylines, winding fixed per
// sub-path, corner geometry, fill polygons with an antialiasing fringe and
// stroke strips with caps and joins. Antialiasing is geometric: the fringe
// vertices carry a coverage coordinate that the shader turns into alpha.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>

#include "nanovg_math.h"
#include "ob/draw/nanovg_internal.h"

namespace {

using nanovg_math::normalize;
using nanovg_math::pt_equals;
using nanovg_math::vset;

// Turns recorded commands into vertices in two stages that share the path cache. Flattening fills
// the cache with points, sub-paths and bounds, fixes the winding and stores at each point the unit
// direction to the next. An expansion then classifies the corners, reserves room for the worst
// case and writes triangles for the sub-paths one after another into one buffer. Fill and stroke
// can each expand the same flattened points, but they reuse that buffer, so the vertices of one
// last only until the other runs. The helpers that write vertices return the advanced write
// position and do not check for space.
nanovg_path_t* last_path(nanovg_context_t* ctx) {
  if (ctx->cache->npaths > 0) return &ctx->cache->paths[ctx->cache->npaths - 1];
  return nullptr;
}

// A sub-path owns a run of the shared point array that starts at the current end, so its points
// must be added before the next sub-path begins.
void add_path(nanovg_context_t* ctx) {
  nanovg_path_cache_t* c = ctx->cache;
  if (c->npaths + 1 > c->cpaths) {
    int cpaths = c->npaths + 1 + c->cpaths / 2;
    auto* paths =
        static_cast<nanovg_path_t*>(std::realloc(c->paths, sizeof(nanovg_path_t) * (size_t)cpaths));
    if (paths == nullptr) return;
    c->paths = paths;
    c->cpaths = cpaths;
  }
  nanovg_path_t* path = &c->paths[c->npaths];
  std::memset(path, 0, sizeof(*path));
  path->first = c->npoints;
  path->winding = NANOVGWINDING_CounterClockwise;
  c->npaths++;
}

// The pointer goes stale when add_point reallocates the array.
nanovg_point_t* last_point(nanovg_context_t* ctx) {
  if (ctx->cache->npoints > 0) return &ctx->cache->points[ctx->cache->npoints - 1];
  return nullptr;
}

void add_point(nanovg_context_t* ctx, float x, float y, int flags) {
  nanovg_path_t* path = last_path(ctx);
  // A line or curve before the first move has no sub-path and is dropped.
  if (path == nullptr) return;
  nanovg_path_cache_t* c = ctx->cache;
  if (path->count > 0 && c->npoints > 0) {
    nanovg_point_t* pt = last_point(ctx);
    // Points closer than the tolerance merge, as a segment without length has no direction. The
    // flags are combined so that a corner is not lost to a smooth point in the same place. The
    // test is skipped for the first point of a sub-path, which may sit where the last one ended.
    if (pt_equals(pt->x, pt->y, x, y, ctx->dist_tol)) {
      pt->flags |= (unsigned char)flags;
      return;
    }
  }
  if (c->npoints + 1 > c->cpoints) {
    int cpoints = c->npoints + 1 + c->cpoints / 2;
    auto* points = static_cast<nanovg_point_t*>(
        std::realloc(c->points, sizeof(nanovg_point_t) * (size_t)cpoints));
    if (points == nullptr) return;
    c->points = points;
    c->cpoints = cpoints;
  }
  nanovg_point_t* pt = &c->points[c->npoints];
  std::memset(pt, 0, sizeof(*pt));
  pt->x = x;
  pt->y = y;
  pt->flags = (unsigned char)flags;
  c->npoints++;
  path->count++;
}

void close_path(nanovg_context_t* ctx) {
  nanovg_path_t* path = last_path(ctx);
  if (path != nullptr) path->closed = 1;
}

void path_winding(nanovg_context_t* ctx, int winding) {
  nanovg_path_t* path = last_path(ctx);
  if (path != nullptr) path->winding = winding;
}

// Sums a fan of triangles from the first point; the result is positive for counter-clockwise on
// screen, where y grows downwards. (0, 0), (0, 10), (10, 10) gives (10 * 10 - 0 * 10) / 2 = 50.
// Fewer than three points give 0.
float poly_area(const nanovg_point_t* pts, int npts) {
  float area = 0;
  for (int i = 2; i < npts; i++) {
    const nanovg_point_t* a = &pts[0];
    const nanovg_point_t* b = &pts[i - 1];
    const nanovg_point_t* c = &pts[i];
    float abx = b->x - a->x, aby = b->y - a->y;
    float acx = c->x - a->x, acy = c->y - a->y;
    area += acx * aby - abx * acy;
  }
  return area * 0.5f;
}

// Swaps whole points, so flags travel with them, but a stored direction would then point the wrong
// way; directions are computed after this.
void poly_reverse(nanovg_point_t* pts, int npts) {
  int i = 0, j = npts - 1;
  while (i < j) {
    nanovg_point_t tmp = pts[i];
    pts[i] = pts[j];
    pts[j] = tmp;
    i++;
    j--;
  }
}

// Halves the curve until each piece is nearly flat, then adds just the end of that piece. The
// start must therefore already be in the path.
void tesselate_bezier(nanovg_context_t* ctx, float x1, float y1, float x2, float y2, float x3,
                      float y3, float x4, float y4, int level, int type) {
  if (level > 10) return;
  // A curve shrunk to a point (a corner of radius 0) is that point: the
  // flatness test below never passes for it, and it would be split down to
  // the last level, two thousand calls for nothing.
  if (x1 == x4 && y1 == y4 && x2 == x4 && y2 == y4 && x3 == x4 && y3 == y4) {
    add_point(ctx, x4, y4, type);
    return;
  }
  float x12 = (x1 + x2) * 0.5f, y12 = (y1 + y2) * 0.5f;
  float x23 = (x2 + x3) * 0.5f, y23 = (y2 + y3) * 0.5f;
  float x34 = (x3 + x4) * 0.5f, y34 = (y3 + y4) * 0.5f;
  float x123 = (x12 + x23) * 0.5f, y123 = (y12 + y23) * 0.5f;

  float dx = x4 - x1;
  float dy = y4 - y1;
  // Each value is a control point's distance from the chord times the chord's length. Comparing
  // squares avoids a root: with a chord of 10 and both controls 0.2 away, d2 = d3 = 2 and 16 is
  // tested against 100 * tess_tol.
  float d2 = std::fabs(((x2 - x4) * dy - (y2 - y4) * dx));
  float d3 = std::fabs(((x3 - x4) * dy - (y3 - y4) * dx));
  if ((d2 + d3) * (d2 + d3) < ctx->tess_tol * (dx * dx + dy * dy)) {
    add_point(ctx, x4, y4, type);
    return;
  }
  float x234 = (x23 + x34) * 0.5f, y234 = (y23 + y34) * 0.5f;
  float x1234 = (x123 + x234) * 0.5f, y1234 = (y123 + y234) * 0.5f;
  // The first half goes first to keep the points in order. Its end gets no corner flag, so joins
  // treat points inside a curve as smooth; the caller's flag reaches the curve's last point alone.
  tesselate_bezier(ctx, x1, y1, x12, y12, x123, y123, x1234, y1234, level + 1, 0);
  tesselate_bezier(ctx, x1234, y1234, x234, y234, x34, y34, x4, y4, level + 1, type);
}

// Works out for each point how far its two offset edges meet from it and which kind of join it
// needs. w is the offset distance and decides what counts as too tight. Must run before vertices
// are counted, since nbevel enters the count.
void calculate_joins(nanovg_context_t* ctx, float w, int line_join, float miter_limit) {
  nanovg_path_cache_t* cache = ctx->cache;
  float iw = 0.0f;
  if (w > 0.0f) iw = 1.0f / w;
  for (int i = 0; i < cache->npaths; i++) {
    nanovg_path_t* path = &cache->paths[i];
    nanovg_point_t* pts = &cache->points[path->first];
    // Starting with the last point as predecessor of the first wraps the path round; the ends of
    // open strokes get values too, but caps are drawn there instead.
    nanovg_point_t* p0 = &pts[path->count - 1];
    nanovg_point_t* p1 = &pts[0];
    int nleft = 0;
    path->nbevel = 0;
    for (int j = 0; j < path->count; j++) {
      float dlx0 = p0->dy, dly0 = -p0->dx;
      float dlx1 = p1->dy, dly1 = -p1->dx;
      // Averages the two edge normals, then divides by the squared length, so that moving a point
      // by dm * w puts it at distance w from both edges. At a right angle the normals (1, 0) and
      // (0, 1) average to (0.5, 0.5), dmr2 is 0.5, the scale 2 and the result (1, 1).
      p1->dmx = (dlx0 + dlx1) * 0.5f;
      p1->dmy = (dly0 + dly1) * 0.5f;
      float dmr2 = p1->dmx * p1->dmx + p1->dmy * p1->dmy;
      if (dmr2 > 0.000001f) {
        float scale = 1.0f / dmr2;
        // A hairpin turn has an average near 0, and without this cap its tip would shoot far out.
        if (scale > 600.0f) scale = 600.0f;
        p1->dmx *= scale;
        p1->dmy *= scale;
      }
      // The points may carry flags from an earlier expansion with another width or join; just the
      // corner mark from flattening survives.
      p1->flags = (p1->flags & NANOVGPT_Corner) ? NANOVGPT_Corner : 0;
      // Positive when the path turns left, as in going down the screen and then towards its right.
      float cross = p1->dx * p0->dy - p0->dx * p1->dy;
      if (cross > 0.0f) {
        nleft++;
        p1->flags |= NANOVGPT_Left;
      }
      // Finds corners whose inner offset point would overshoot the shorter neighbouring segment.
      // At a right angle with w = 10 and a segment of 12, limit is 1.2 and 0.5 * 1.44 = 0.72 is
      // below 1, so the inside is bevelled; with a segment of 20 it is 0.5 * 4 = 2 and the point
      // fits.
      float limit = std::max(1.01f, std::min(p0->len, p1->len) * iw);
      if ((dmr2 * limit * limit) < 1.0f) p1->flags |= NANOVGPT_InnerBevel;
      if (p1->flags & NANOVGPT_Corner) {
        // The same test for the outside: a right angle under a limit of 2.4 gives 0.5 * 5.76 =
        // 2.88 and keeps its sharp tip, while sharper turns are cut off.
        if ((dmr2 * miter_limit * miter_limit) < 1.0f || line_join == NANOVGJOIN_Bevel ||
            line_join == NANOVGJOIN_Round) {
          p1->flags |= NANOVGPT_Bevel;
        }
      }
      if ((p1->flags & (NANOVGPT_Bevel | NANOVGPT_InnerBevel)) != 0) path->nbevel++;
      p0 = p1++;
    }
    // Asks for a left turn at each point; a point on a straight run has a cross product of 0 and
    // makes the path count as not convex.
    path->convex = (nleft == path->count) ? 1 : 0;
  }
}

// Gives the two offset points on one side of p1. With bevel they follow the normals of the
// incoming and outgoing edge; without it both are the shared miter point. A negative w selects the
// right side.
void choose_bevel(int bevel, const nanovg_point_t* p0, const nanovg_point_t* p1, float w,
                  float* x0, float* y0, float* x1, float* y1) {
  if (bevel) {
    *x0 = p1->x + p0->dy * w;
    *y0 = p1->y - p0->dx * w;
    *x1 = p1->x + p1->dy * w;
    *y1 = p1->y - p1->dx * w;
  } else {
    *x0 = p1->x + p1->dmx * w;
    *y0 = p1->y + p1->dmy * w;
    *x1 = p1->x + p1->dmx * w;
    *y1 = p1->y + p1->dmy * w;
  }
}

// Rounds the outer side of a corner with a fan from its centre, written as a strip that alternates
// between centre and rim. It writes at most ncap + 2 pairs, the figure nanovg_expand_stroke
// reserves.
nanovg_vertex_t* round_join(nanovg_vertex_t* dst, const nanovg_point_t* p0,
                            const nanovg_point_t* p1, float lw, float rw, float lu, float ru,
                            int ncap) {
  float dlx0 = p0->dy, dly0 = -p0->dx;
  float dlx1 = p1->dy, dly1 = -p1->dx;
  if (p1->flags & NANOVGPT_Left) {
    float lx0, ly0, lx1, ly1;
    choose_bevel(p1->flags & NANOVGPT_InnerBevel, p0, p1, lw, &lx0, &ly0, &lx1, &ly1);
    float a0 = std::atan2(-dly0, -dlx0);
    float a1 = std::atan2(-dly1, -dlx1);
    // atan2 wraps at half a turn; this makes the sweep run downwards from a0, round the outside of
    // the corner and not through its inside.
    if (a1 > a0) a1 -= NANOVG_TWO_PI;
    vset(dst, lx0, ly0, lu, 1); dst++;
    vset(dst, p1->x - dlx0 * rw, p1->y - dly0 * rw, ru, 1); dst++;
    // The rim gets a share of ncap according to its part of a half circle: 60 degrees with ncap 8
    // gives ceil(2.67) = 3. At least 2 are needed because u divides by n - 1, and std::clamp needs
    // ncap to be 2 or more, which nanovg_curve_divs ensures.
    int n = std::clamp((int)std::ceil(((a0 - a1) / NANOVG_PI) * (float)ncap), 2, ncap);
    for (int i = 0; i < n; i++) {
      float u = (float)i / (float)(n - 1);
      float a = a0 + u * (a1 - a0);
      float rx = p1->x + std::cos(a) * rw;
      float ry = p1->y + std::sin(a) * rw;
      // The centre has u = 0.5, the top of the coverage ramp, so the fan fades towards the rim
      // alone.
      vset(dst, p1->x, p1->y, 0.5f, 1); dst++;
      vset(dst, rx, ry, ru, 1); dst++;
    }
    vset(dst, lx1, ly1, lu, 1); dst++;
    vset(dst, p1->x - dlx1 * rw, p1->y - dly1 * rw, ru, 1); dst++;
  } else {
    float rx0, ry0, rx1, ry1;
    choose_bevel(p1->flags & NANOVGPT_InnerBevel, p0, p1, -rw, &rx0, &ry0, &rx1, &ry1);
    float a0 = std::atan2(dly0, dlx0);
    float a1 = std::atan2(dly1, dlx1);
    // A right turn has its outer side on the left, so the sweep must run upwards from a0 here.
    if (a1 < a0) a1 += NANOVG_TWO_PI;
    vset(dst, p1->x + dlx0 * rw, p1->y + dly0 * rw, lu, 1); dst++;
    vset(dst, rx0, ry0, ru, 1); dst++;
    int n = std::clamp((int)std::ceil(((a1 - a0) / NANOVG_PI) * (float)ncap), 2, ncap);
    for (int i = 0; i < n; i++) {
      float u = (float)i / (float)(n - 1);
      float a = a0 + u * (a1 - a0);
      float lx = p1->x + std::cos(a) * lw;
      float ly = p1->y + std::sin(a) * lw;
      vset(dst, lx, ly, lu, 1); dst++;
      vset(dst, p1->x, p1->y, 0.5f, 1); dst++;
    }
    vset(dst, p1->x + dlx1 * rw, p1->y + dly1 * rw, lu, 1); dst++;
    vset(dst, rx1, ry1, ru, 1); dst++;
  }
  return dst;
}

// Writes the vertices for a corner that a plain miter pair cannot cover. The longest case takes
// ten vertices, which is where nbevel * 5 * 2 in the size estimates comes from.
nanovg_vertex_t* bevel_join(nanovg_vertex_t* dst, const nanovg_point_t* p0,
                            const nanovg_point_t* p1, float lw, float rw, float lu, float ru) {
  float dlx0 = p0->dy, dly0 = -p0->dx;
  float dlx1 = p1->dy, dly1 = -p1->dx;
  if (p1->flags & NANOVGPT_Left) {
    float lx0, ly0, lx1, ly1;
    choose_bevel(p1->flags & NANOVGPT_InnerBevel, p0, p1, lw, &lx0, &ly0, &lx1, &ly1);
    vset(dst, lx0, ly0, lu, 1); dst++;
    vset(dst, p1->x - dlx0 * rw, p1->y - dly0 * rw, ru, 1); dst++;
    if (p1->flags & NANOVGPT_Bevel) {
      vset(dst, lx0, ly0, lu, 1); dst++;
      vset(dst, p1->x - dlx0 * rw, p1->y - dly0 * rw, ru, 1); dst++;
      vset(dst, lx1, ly1, lu, 1); dst++;
      vset(dst, p1->x - dlx1 * rw, p1->y - dly1 * rw, ru, 1); dst++;
    } else {
      // Here just the inside is bevelled, so the outside keeps its miter tip. The tip is written
      // twice to make triangles of no area, which lets the strip go back to the centre and on to
      // the next edge.
      float rx0 = p1->x - p1->dmx * rw;
      float ry0 = p1->y - p1->dmy * rw;
      vset(dst, p1->x, p1->y, 0.5f, 1); dst++;
      vset(dst, p1->x - dlx0 * rw, p1->y - dly0 * rw, ru, 1); dst++;
      vset(dst, rx0, ry0, ru, 1); dst++;
      vset(dst, rx0, ry0, ru, 1); dst++;
      vset(dst, p1->x, p1->y, 0.5f, 1); dst++;
      vset(dst, p1->x - dlx1 * rw, p1->y - dly1 * rw, ru, 1); dst++;
    }
    vset(dst, lx1, ly1, lu, 1); dst++;
    vset(dst, p1->x - dlx1 * rw, p1->y - dly1 * rw, ru, 1); dst++;
  } else {
    float rx0, ry0, rx1, ry1;
    choose_bevel(p1->flags & NANOVGPT_InnerBevel, p0, p1, -rw, &rx0, &ry0, &rx1, &ry1);
    vset(dst, p1->x + dlx0 * lw, p1->y + dly0 * lw, lu, 1); dst++;
    vset(dst, rx0, ry0, ru, 1); dst++;
    if (p1->flags & NANOVGPT_Bevel) {
      vset(dst, p1->x + dlx0 * lw, p1->y + dly0 * lw, lu, 1); dst++;
      vset(dst, rx0, ry0, ru, 1); dst++;
      vset(dst, p1->x + dlx1 * lw, p1->y + dly1 * lw, lu, 1); dst++;
      vset(dst, rx1, ry1, ru, 1); dst++;
    } else {
      // The mirrored case: the tip lies on the left, and the repeated vertex serves the same end.
      float lx0 = p1->x + p1->dmx * lw;
      float ly0 = p1->y + p1->dmy * lw;
      vset(dst, p1->x + dlx0 * lw, p1->y + dly0 * lw, lu, 1); dst++;
      vset(dst, p1->x, p1->y, 0.5f, 1); dst++;
      vset(dst, lx0, ly0, lu, 1); dst++;
      vset(dst, lx0, ly0, lu, 1); dst++;
      vset(dst, p1->x + dlx1 * lw, p1->y + dly1 * lw, lu, 1); dst++;
      vset(dst, p1->x, p1->y, 0.5f, 1); dst++;
    }
    vset(dst, p1->x + dlx1 * lw, p1->y + dly1 * lw, lu, 1); dst++;
    vset(dst, rx1, ry1, ru, 1); dst++;
  }
  return dst;
}

// The first pair has v = 0 and the second v = 1, and the shader multiplies coverage by v, so the
// end fades over aa. d moves the end outwards. A butt cap passes -aa / 2, which for aa = 1 puts
// full coverage 0.5 inside the end point and zero 0.5 outside it.
nanovg_vertex_t* butt_cap_start(nanovg_vertex_t* dst, const nanovg_point_t* p, float dx, float dy,
                                float w, float d, float aa, float u0, float u1) {
  float px = p->x - dx * d;
  float py = p->y - dy * d;
  float dlx = dy, dly = -dx;
  vset(dst, px + dlx * w - dx * aa, py + dly * w - dy * aa, u0, 0); dst++;
  vset(dst, px - dlx * w - dx * aa, py - dly * w - dy * aa, u1, 0); dst++;
  vset(dst, px + dlx * w, py + dly * w, u0, 1); dst++;
  vset(dst, px - dlx * w, py - dly * w, u1, 1); dst++;
  return dst;
}

// The mirror of butt_cap_start: full coverage comes first, because the strip arrives from the body
// of the line.
nanovg_vertex_t* butt_cap_end(nanovg_vertex_t* dst, const nanovg_point_t* p, float dx, float dy,
                              float w, float d, float aa, float u0, float u1) {
  float px = p->x + dx * d;
  float py = p->y + dy * d;
  float dlx = dy, dly = -dx;
  vset(dst, px + dlx * w, py + dly * w, u0, 1); dst++;
  vset(dst, px - dlx * w, py - dly * w, u1, 1); dst++;
  vset(dst, px + dlx * w + dx * aa, py + dly * w + dy * aa, u0, 0); dst++;
  vset(dst, px - dlx * w + dx * aa, py - dly * w + dy * aa, u1, 0); dst++;
  return dst;
}

// Sweeps a half circle behind the point from the right side to the left, pairing rim and centre,
// then ends on the left and right pair that the body continues from. With 2 * ncap + 2 vertices
// per cap, two caps match the estimate. ncap must be at least 2, as the angle divides by ncap - 1.
nanovg_vertex_t* round_cap_start(nanovg_vertex_t* dst, const nanovg_point_t* p, float dx,
                                 float dy, float w, int ncap, float u0, float u1) {
  float px = p->x;
  float py = p->y;
  float dlx = dy, dly = -dx;
  for (int i = 0; i < ncap; i++) {
    float a = (float)i / (float)(ncap - 1) * NANOVG_PI;
    float ax = std::cos(a) * w, ay = std::sin(a) * w;
    vset(dst, px - dlx * ax - dx * ay, py - dly * ax - dy * ay, u0, 1); dst++;
    vset(dst, px, py, 0.5f, 1); dst++;
  }
  vset(dst, px + dlx * w, py + dly * w, u0, 1); dst++;
  vset(dst, px - dlx * w, py - dly * w, u1, 1); dst++;
  return dst;
}

nanovg_vertex_t* round_cap_end(nanovg_vertex_t* dst, const nanovg_point_t* p, float dx, float dy,
                               float w, int ncap, float u0, float u1) {
  float px = p->x;
  float py = p->y;
  float dlx = dy, dly = -dx;
  vset(dst, px + dlx * w, py + dly * w, u0, 1); dst++;
  vset(dst, px - dlx * w, py - dly * w, u1, 1); dst++;
  // Runs in the opposite order to the start cap, since the strip already stands on the last pair
  // of the body.
  for (int i = 0; i < ncap; i++) {
    float a = (float)i / (float)(ncap - 1) * NANOVG_PI;
    float ax = std::cos(a) * w, ay = std::sin(a) * w;
    vset(dst, px, py, 0.5f, 1); dst++;
    vset(dst, px - dlx * ax + dx * ay, py - dly * ax + dy * ay, u0, 1); dst++;
  }
  return dst;
}

// After a failed expansion nothing of the path is drawn.
void clear_path_vertices(nanovg_path_cache_t* cache) {
  for (int i = 0; i < cache->npaths; i++) {
    cache->paths[i].fill = nullptr;
    cache->paths[i].nfill = 0;
    cache->paths[i].stroke = nullptr;
    cache->paths[i].nstroke = 0;
  }
}

}  // namespace

nanovg_path_cache_t* nanovg_path_cache_create() {
  // Zeroed memory matters: if one of the three allocations fails, nanovg_path_cache_free can still
  // be called on the partly built cache.
  auto* c = static_cast<nanovg_path_cache_t*>(std::calloc(1, sizeof(nanovg_path_cache_t)));
  if (c == nullptr) return nullptr;
  c->points =
      static_cast<nanovg_point_t*>(std::malloc(sizeof(nanovg_point_t) * NANOVG_INIT_POINTS_SIZE));
  c->paths = static_cast<nanovg_path_t*>(std::malloc(sizeof(nanovg_path_t) * NANOVG_INIT_PATHS_SIZE));
  c->verts =
      static_cast<nanovg_vertex_t*>(std::malloc(sizeof(nanovg_vertex_t) * NANOVG_INIT_VERTS_SIZE));
  if (c->points == nullptr || c->paths == nullptr || c->verts == nullptr) {
    nanovg_path_cache_free(c);
    return nullptr;
  }
  c->cpoints = NANOVG_INIT_POINTS_SIZE;
  c->cpaths = NANOVG_INIT_PATHS_SIZE;
  c->cverts = NANOVG_INIT_VERTS_SIZE;
  return c;
}

void nanovg_path_cache_free(nanovg_path_cache_t* c) {
  if (c == nullptr) return;
  std::free(c->points);
  std::free(c->paths);
  std::free(c->verts);
  std::free(c);
}

// Returns the cache's one vertex buffer, still owned by the cache. Vertices of an earlier
// expansion get overwritten, and growing may move the block, so older fill and stroke pointers
// must not be used after this call.
nanovg_vertex_t* nanovg_alloc_temp_verts(nanovg_context_t* ctx, int nverts) {
  nanovg_path_cache_t* c = ctx->cache;
  if (nverts > c->cverts) {
    // Rounds up to a multiple of 256, so 300 vertices reserve 512.
    int cverts = (nverts + 0xff) & ~0xff;
    auto* verts = static_cast<nanovg_vertex_t*>(
        std::realloc(c->verts, sizeof(nanovg_vertex_t) * (size_t)cverts));
    if (verts == nullptr) return nullptr;
    c->verts = verts;
    c->cverts = cverts;
  }
  return c->verts;
}

// Picks the largest angle step whose chord stays within about tol of the circle. With r = 10 and
// tol = 0.25, the step is 2 * acos(10 / 10.25), about 0.443, and a half circle needs ceil(7.1) =
// 8.
int nanovg_curve_divs(float r, float arc, float tol) {
  float da = std::acos(r / (r + tol)) * 2.0f;
  return std::max(2, (int)std::ceil(arc / da));
}

void nanovg_flatten_paths(nanovg_context_t* ctx) {
  nanovg_path_cache_t* cache = ctx->cache;
  // The path was flattened by an earlier fill or stroke; its points are reused until
  // nanovg_begin_path empties the cache.
  if (cache->npaths > 0) return;

  int i = 0;
  while (i < ctx->ncommands) {
    int cmd = (int)ctx->commands[i];
    switch (cmd) {
      case NANOVGCMD_MoveTo: {
        add_path(ctx);
        const float* p = &ctx->commands[i + 1];
        add_point(ctx, p[0], p[1], NANOVGPT_Corner);
        i += 3;
        break;
      }
      case NANOVGCMD_LineTo: {
        const float* p = &ctx->commands[i + 1];
        add_point(ctx, p[0], p[1], NANOVGPT_Corner);
        i += 3;
        break;
      }
      case NANOVGCMD_BezierTo: {
        nanovg_point_t* last = last_point(ctx);
        // A curve needs a starting point; without one it is skipped, yet its seven floats must
        // still be stepped over.
        if (last != nullptr) {
          const float* cp1 = &ctx->commands[i + 1];
          const float* cp2 = &ctx->commands[i + 3];
          const float* p = &ctx->commands[i + 5];
          // The start is passed by value because add_point may move the array that last points
          // into.
          tesselate_bezier(ctx, last->x, last->y, cp1[0], cp1[1], cp2[0], cp2[1], p[0], p[1], 0,
                           NANOVGPT_Corner);
        }
        i += 7;
        break;
      }
      case NANOVGCMD_Close:
        close_path(ctx);
        i++;
        break;
      case NANOVGCMD_Winding:
        path_winding(ctx, (int)ctx->commands[i + 1]);
        i += 2;
        break;
      default:
        i++;
    }
  }

  // Starts inside out, so the first point sets all four sides; with no points the minimum stays
  // above the maximum.
  cache->bounds[0] = cache->bounds[1] = 1e6f;
  cache->bounds[2] = cache->bounds[3] = -1e6f;

  for (int j = 0; j < cache->npaths; j++) {
    nanovg_path_t* path = &cache->paths[j];
    nanovg_point_t* pts = &cache->points[path->first];

    // A last point repeating the first closes the path.
    nanovg_point_t* p0 = &pts[path->count - 1];
    nanovg_point_t* p1 = &pts[0];
    if (path->count > 1 && pt_equals(p0->x, p0->y, p1->x, p1->y, ctx->dist_tol)) {
      // The duplicate is dropped from the count, otherwise the closing segment would have no
      // length and no direction.
      path->count--;
      p0 = &pts[path->count - 1];
      path->closed = 1;
    }

    if (path->count > 2) {
      // Solid shapes and holes are told apart by direction, so the points are put in the order the
      // winding asks for. This has to precede the directions below; p0 and p1 still address the
      // last and first slots afterwards.
      float area = poly_area(pts, path->count);
      if (path->winding == NANOVGWINDING_CounterClockwise && area < 0.0f)
        poly_reverse(pts, path->count);
      if (path->winding == NANOVGWINDING_Clockwise && area > 0.0f) poly_reverse(pts, path->count);
    }

    // Begins with the segment from last to first point, so closed paths have their closing
    // direction. The bounds cover the points themselves and not the width of a stroke or fringe.
    for (int k = 0; k < path->count; k++) {
      p0->dx = p1->x - p0->x;
      p0->dy = p1->y - p0->y;
      p0->len = normalize(&p0->dx, &p0->dy);
      cache->bounds[0] = std::min(cache->bounds[0], p0->x);
      cache->bounds[1] = std::min(cache->bounds[1], p0->y);
      cache->bounds[2] = std::max(cache->bounds[2], p0->x);
      cache->bounds[3] = std::max(cache->bounds[3], p0->y);
      p0 = p1++;
    }
  }
}

int nanovg_expand_fill(nanovg_context_t* ctx, float w, int line_join, float miter_limit) {
  nanovg_path_cache_t* cache = ctx->cache;
  float aa = ctx->fringe_width;
  int fringe = w > 0.0f;

  calculate_joins(ctx, w, line_join, miter_limit);

  int cverts = 0;
  for (int i = 0; i < cache->npaths; i++) {
    nanovg_path_t* path = &cache->paths[i];
    // Upper bound for the interior: one vertex per point and one more per bevel. The fringe strip
    // adds pairs; a fringed square without bevels reserves 5 + 10 = 15 and uses 4 + 10.
    cverts += path->count + path->nbevel + 1;
    if (fringe) cverts += (path->count + path->nbevel * 5 + 1) * 2;
  }

  nanovg_vertex_t* verts = nanovg_alloc_temp_verts(ctx, cverts);
  if (verts == nullptr) {
    clear_path_vertices(cache);
    return 0;
  }

  // A single convex path can be filled without the stencil; several paths may cut holes in each
  // other.
  int convex = cache->npaths == 1 && cache->paths[0].convex;

  for (int i = 0; i < cache->npaths; i++) {
    nanovg_path_t* path = &cache->paths[i];
    nanovg_point_t* pts = &cache->points[path->first];
    float woff = 0.5f * aa;

    // Interior, inset by half a fringe.
    nanovg_vertex_t* dst = verts;
    path->fill = dst;
    if (fringe) {
      nanovg_point_t* p0 = &pts[path->count - 1];
      nanovg_point_t* p1 = &pts[0];
      for (int j = 0; j < path->count; ++j) {
        if (p1->flags & NANOVGPT_Bevel) {
          float dlx0 = p0->dy, dly0 = -p0->dx;
          float dlx1 = p1->dy, dly1 = -p1->dx;
          // A left turn has its tip on the outside, so the inset interior needs one point; a right
          // turn has its bevel on the inside and needs two.
          if (p1->flags & NANOVGPT_Left) {
            vset(dst, p1->x + p1->dmx * woff, p1->y + p1->dmy * woff, 0.5f, 1); dst++;
          } else {
            vset(dst, p1->x + dlx0 * woff, p1->y + dly0 * woff, 0.5f, 1); dst++;
            vset(dst, p1->x + dlx1 * woff, p1->y + dly1 * woff, 0.5f, 1); dst++;
          }
        } else {
          vset(dst, p1->x + p1->dmx * woff, p1->y + p1->dmy * woff, 0.5f, 1); dst++;
        }
        p0 = p1++;
      }
    } else {
      for (int j = 0; j < path->count; ++j) {
        vset(dst, pts[j].x, pts[j].y, 0.5f, 1);
        dst++;
      }
    }
    path->nfill = (int)(dst - verts);
    verts = dst;

    if (fringe) {
      // Left is inwards for a counter-clockwise path. With w and aa both 1, the strip reaches 1.5
      // in and 0.5 out, so its middle, where coverage is full, lies on the edge of the inset
      // interior.
      float lw = w + woff;
      float rw = w - woff;
      float lu = 0;
      float ru = 1;
      dst = verts;
      path->stroke = dst;
      // A convex fill is drawn without the stencil, so its fringe only reaches
      // half a fringe inwards to meet the inset interior.
      if (convex) {
        // The strip now starts on the inset edge at u = 0.5, full coverage, and fades outwards
        // only.
        lw = woff;
        lu = 0.5f;
      }
      nanovg_point_t* p0 = &pts[path->count - 1];
      nanovg_point_t* p1 = &pts[0];
      for (int j = 0; j < path->count; ++j) {
        if (p1->flags & (NANOVGPT_Bevel | NANOVGPT_InnerBevel)) {
          dst = bevel_join(dst, p0, p1, lw, rw, lu, ru);
        } else {
          vset(dst, p1->x + (p1->dmx * lw), p1->y + (p1->dmy * lw), lu, 1); dst++;
          vset(dst, p1->x - (p1->dmx * rw), p1->y - (p1->dmy * rw), ru, 1); dst++;
        }
        p0 = p1++;
      }
      // Repeating the first pair closes the ring; verts still marks the start of this strip and
      // may move on only afterwards.
      vset(dst, verts[0].x, verts[0].y, lu, 1); dst++;
      vset(dst, verts[1].x, verts[1].y, ru, 1); dst++;
      path->nstroke = (int)(dst - verts);
      verts = dst;
    } else {
      path->stroke = nullptr;
      path->nstroke = 0;
    }
  }
  return 1;
}

int nanovg_expand_stroke(nanovg_context_t* ctx, float w, float fringe, int line_cap,
                         int line_join, float miter_limit) {
  nanovg_path_cache_t* cache = ctx->cache;
  float aa = fringe;
  float u0 = 0.0f, u1 = 1.0f;
  // w is half the stroke's width, the radius of round caps and joins, taken before the fringe is
  // added.
  int ncap = nanovg_curve_divs(w, NANOVG_PI, ctx->tess_tol);

  // Half the fringe lies outside the true edge, so coverage passes through the middle of its ramp
  // there.
  w += aa * 0.5f;
  // Without a fringe both sides sit at the centre of the coverage ramp.
  if (aa == 0.0f) {
    u0 = 0.5f;
    u1 = 0.5f;
  }

  calculate_joins(ctx, w, line_join, miter_limit);

  int cverts = 0;
  for (int i = 0; i < cache->npaths; i++) {
    nanovg_path_t* path = &cache->paths[i];
    int loop = path->closed == 0 ? 0 : 1;
    // Upper bounds again: a round join takes up to ncap + 2 pairs, another join up to five, and
    // open paths add two caps.
    if (line_join == NANOVGJOIN_Round)
      cverts += (path->count + path->nbevel * (ncap + 2) + 1) * 2;
    else
      cverts += (path->count + path->nbevel * 5 + 1) * 2;
    if (loop == 0) {
      if (line_cap == NANOVGCAP_Round)
        cverts += (ncap * 2 + 2) * 2;
      else
        cverts += (3 + 3) * 2;
    }
  }

  nanovg_vertex_t* verts = nanovg_alloc_temp_verts(ctx, cverts);
  if (verts == nullptr) {
    clear_path_vertices(cache);
    return 0;
  }

  for (int i = 0; i < cache->npaths; i++) {
    nanovg_path_t* path = &cache->paths[i];
    nanovg_point_t* pts = &cache->points[path->first];
    // Fill vertices from an earlier nanovg_fill lived in the buffer now being rewritten, so their
    // pointers are dropped.
    path->fill = nullptr;
    path->nfill = 0;

    int loop = path->closed == 0 ? 0 : 1;
    nanovg_vertex_t* dst = verts;
    path->stroke = dst;

    nanovg_point_t* p0;
    nanovg_point_t* p1;
    // A closed path joins at each point, starting with the wrap from last to first. An open one
    // joins at inner points only and leaves both ends to the caps.
    int s, e;
    if (loop) {
      p0 = &pts[path->count - 1];
      p1 = &pts[0];
      s = 0;
      e = path->count;
    } else {
      p0 = &pts[0];
      p1 = &pts[1];
      s = 1;
      e = path->count - 1;
    }

    if (loop == 0) {
      float dx = p1->x - p0->x;
      float dy = p1->y - p0->y;
      normalize(&dx, &dy);
      if (line_cap == NANOVGCAP_Butt)
        dst = butt_cap_start(dst, p0, dx, dy, w, -aa * 0.5f, aa, u0, u1);
      else if (line_cap == NANOVGCAP_Square)
        dst = butt_cap_start(dst, p0, dx, dy, w, w - aa, aa, u0, u1);
      else if (line_cap == NANOVGCAP_Round)
        dst = round_cap_start(dst, p0, dx, dy, w, ncap, u0, u1);
    }

    for (int j = s; j < e; ++j) {
      if ((p1->flags & (NANOVGPT_Bevel | NANOVGPT_InnerBevel)) != 0) {
        if (line_join == NANOVGJOIN_Round)
          dst = round_join(dst, p0, p1, w, w, u0, u1, ncap);
        else
          dst = bevel_join(dst, p0, p1, w, w, u0, u1);
      } else {
        vset(dst, p1->x + (p1->dmx * w), p1->y + (p1->dmy * w), u0, 1); dst++;
        vset(dst, p1->x - (p1->dmx * w), p1->y - (p1->dmy * w), u1, 1); dst++;
      }
      // When an open path leaves this loop, p0 and p1 are its last two points, from which the end
      // cap takes its direction.
      p0 = p1++;
    }

    if (loop) {
      vset(dst, verts[0].x, verts[0].y, u0, 1); dst++;
      vset(dst, verts[1].x, verts[1].y, u1, 1); dst++;
    } else {
      float dx = p1->x - p0->x;
      float dy = p1->y - p0->y;
      normalize(&dx, &dy);
      if (line_cap == NANOVGCAP_Butt)
        dst = butt_cap_end(dst, p1, dx, dy, w, -aa * 0.5f, aa, u0, u1);
      else if (line_cap == NANOVGCAP_Square)
        dst = butt_cap_end(dst, p1, dx, dy, w, w - aa, aa, u0, u1);
      else if (line_cap == NANOVGCAP_Round)
        dst = round_cap_end(dst, p1, dx, dy, w, ncap, u0, u1);
    }

    path->nstroke = (int)(dst - verts);
    verts = dst;
  }
  return 1;
}
