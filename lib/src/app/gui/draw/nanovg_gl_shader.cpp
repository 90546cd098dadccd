// The two shader sources of the OpenGL back ends. Macros select the parts:
// NANOVG_GL2 / NANOVG_GL3, UNIFORMARRAY_SIZE, EDGE_AA, STENCIL_STROKES, SCISSORING,
// and the program's one paint: PAINT_TYPE 0 gradient, 1 image, 2 stencil only,
// 3 textured triangles (text), 4 one colour, NO_SCISSOR for calls without a scissor. A
// rasteriser in software runs every fragment through the whole program, so
// each program holds only what its paint needs.
#include "ob/draw/nanovg_gl.h"

// Supplies GLSL text that needs its selecting macros defined in text placed ahead of it. The
// vertex stage passes position and texture coordinate on unchanged, so the fragment stage can
// apply its scissor and paint matrices in the same space as the vertices. The fragment stage then
// computes one colour for its paint and, where the paint calls for it, scales that by coverage and
// scissor. viewSize holds an offset in xy and a size in zw: with offset 0 and width 800, x = 200
// lands at 2 * 200 / 800 - 1 = -0.5. The y term is subtracted from 1, so y = 0 is the top edge.
const char* const nanovg_gl_vertex_shader_source = R"(
#ifdef NANOVG_GL3
	uniform vec4 viewSize;
	in vec2 vertex;
	in vec2 tcoord;
	out vec2 ftcoord;
	out vec2 fpos;
#else
	uniform vec4 viewSize;
	attribute vec2 vertex;
	attribute vec2 tcoord;
	varying vec2 ftcoord;
	varying vec2 fpos;
#endif
void main(void) {
	ftcoord = tcoord;
	fpos = vertex;
	gl_Position = vec4(2.0 * (viewSize.x + vertex.x) / viewSize.z - 1.0,
	                   1.0 - 2.0 * (viewSize.y + vertex.y) / viewSize.w, 0, 1);
}
)";

// The uniform block and the frag array lay out the same slots, so uploads must keep this order: a
// mat3 takes three vec4 slots, one per column, which puts paintMat at 3 to 5 and innerCol at 6.
// The last field is frag[11].y, so UNIFORMARRAY_SIZE must be at least 12. texType and type are
// ints in the block but floats in the array. texType 1 multiplies by alpha because output is
// premultiplied; clipHighlight runs before that, on plain channels. feather is a divisor and must
// not be 0: with feather 10, a point on the outline gives (0 + 5) / 10 = 0.5, an even mix.
const char* const nanovg_gl_fragment_shader_source = R"(
#ifdef GL_ES
#if defined(GL_FRAGMENT_PRECISION_HIGH) || defined(NANOVG_GL3)
 precision highp float;
#else
 precision mediump float;
#endif
#endif
#ifdef NANOVG_GL3
#ifdef USE_UNIFORMBUFFER
	layout(std140) uniform frag {
		mat3 scissorMat;
		mat3 paintMat;
		vec4 innerCol;
		vec4 outerCol;
		vec2 scissorExt;
		vec2 scissorScale;
		vec2 extent;
		float radius;
		float feather;
		float strokeMult;
		float strokeThr;
		int texType;
		int type;
		float pulse;
		float highlight;
	};
#else
	uniform vec4 frag[UNIFORMARRAY_SIZE];
#endif
	uniform sampler2D tex;
	in vec2 ftcoord;
	in vec2 fpos;
	out vec4 outColor;
#else
	uniform vec4 frag[UNIFORMARRAY_SIZE];
	uniform sampler2D tex;
	varying vec2 ftcoord;
	varying vec2 fpos;
#endif
#ifndef USE_UNIFORMBUFFER
	#define scissorMat mat3(frag[0].xyz, frag[1].xyz, frag[2].xyz)
	#define paintMat mat3(frag[3].xyz, frag[4].xyz, frag[5].xyz)
	#define innerCol frag[6]
	#define outerCol frag[7]
	#define scissorExt frag[8].xy
	#define scissorScale frag[8].zw
	#define extent frag[9].xy
	#define radius frag[9].z
	#define feather frag[9].w
	#define strokeMult frag[10].x
	#define strokeThr frag[10].y
	#define texType int(frag[10].z)
	#define type int(frag[10].w)
	#define pulse frag[11].x
	#define highlight frag[11].y
#endif

float sdroundrect(vec2 pt, vec2 ext, float rad) {
	vec2 ext2 = ext - vec2(rad, rad);
	vec2 d = abs(pt) - ext2;
	return min(max(d.x, d.y), 0.0) + length(max(d, 0.0)) - rad;
}

// One-pixel soft edge around the scissor rectangle.
float scissorMask(vec2 p) {
	vec2 sc = (abs((scissorMat * vec3(p, 1.0)).xy) - scissorExt);
	sc = vec2(0.5, 0.5) - sc * scissorScale;
	return clamp(sc.x, 0.0, 1.0) * clamp(sc.y, 0.0, 1.0);
}
#ifdef EDGE_AA
// Coverage across a stroke or fringe: a clipped pyramid whose slope is one pixel.
float strokeMask() {
	return min(1.0, (1.0 - abs(ftcoord.x * 2.0 - 1.0)) * strokeMult) * min(1.0, ftcoord.y);
}
#endif

// Colour clipping: a sample with any channel within 0.02 of 0 or 1 moves, all
// three channels together, towards its inverse by the pulse.
vec4 clipHighlight(vec4 c) {
	if (highlight != 0.0) {
		vec3 d = abs(c.rgb - vec3(0.5));
		if (max(d.r, max(d.g, d.b)) >= 0.48) c.rgb = mix(c.rgb, vec3(1.0) - c.rgb, pulse);
	}
	return c;
}

void main(void) {
	vec4 result;
#if defined(SCISSORING) && !defined(NO_SCISSOR)
	float scissor = scissorMask(fpos);
#else
	float scissor = 1.0;
#endif
#ifdef EDGE_AA
	float strokeAlpha = strokeMask();
#ifdef STENCIL_STROKES
	if (strokeAlpha < strokeThr) discard;
#endif
#else
	float strokeAlpha = 1.0;
#endif
#if PAINT_TYPE == 0
	{
		// Gradient.
		vec2 pt = (paintMat * vec3(fpos, 1.0)).xy;
		float d = clamp((sdroundrect(pt, extent, radius) + feather * 0.5) / feather, 0.0, 1.0);
		vec4 color = mix(innerCol, outerCol, d);
		color *= strokeAlpha * scissor;
		result = color;
	}
#elif PAINT_TYPE == 1
	{
		// Image.
		vec2 pt = (paintMat * vec3(fpos, 1.0)).xy / extent;
#ifdef NANOVG_GL3
		vec4 color = texture(tex, pt);
#else
		vec4 color = texture2D(tex, pt);
#endif
		color = clipHighlight(color);
		if (texType == 1) color = vec4(color.xyz * color.w, color.w);
		if (texType == 2) color = vec4(color.x);
		color *= innerCol;
		color *= strokeAlpha * scissor;
		result = color;
	}
#elif PAINT_TYPE == 2
	// Stencil fill.
	result = vec4(1, 1, 1, 1);
#elif PAINT_TYPE == 4
	// One colour: a gradient whose two colours are the same.
	result = innerCol * (strokeAlpha * scissor);
#else
	{
		// Textured triangles.
#ifdef NANOVG_GL3
		vec4 color = texture(tex, ftcoord);
#else
		vec4 color = texture2D(tex, ftcoord);
#endif
		color = clipHighlight(color);
		if (texType == 1) color = vec4(color.xyz * color.w, color.w);
		if (texType == 2) color = vec4(color.x);
		color *= scissor;
		result = color * innerCol;
	}
#endif
#ifdef NANOVG_GL3
	outColor = result;
#else
	gl_FragColor = result;
#endif
}
)";
