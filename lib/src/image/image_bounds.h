#pragma once
// What a file's bytes can describe (private to the image library). A decoder
// takes the memory of the picture its header declares before it reads the
// data, and a few hundred bytes can declare hundreds of megapixels: each
// format's own coding gives a least number of bits for so many pixels, and a
// picture its bytes cannot hold is refused before any decoder sees it.
#include <cstdint>
#include <vector>

// Pictures of at most this many pixels are let through in the formats whose
// coding can describe any size in a few bytes (arithmetic-coded JPEG, lossless
// or extended WebP, run-length BMP, TIFF compressions other than none,
// PackBits, LZW, Deflate and JPEG): their memory stays small.
constexpr uint64_t IMAGEBOUNDS_UNCOUNTED_PIXELS = uint64_t(1) << 22;

// Whether a JPEG's entropy-coded data can hold its frame: a Huffman-coded
// frame takes at least one bit for every 8x8 block of every component (its DC
// value), and half of that is asked for. False for a file without a frame.
bool imagebounds_jpeg(const uint8_t* bytes, uint64_t count);

// Whether a JPEG, PNG, TIFF, BMP, WebP or PNM file's bytes can hold the
// picture of width x height its header declares (imageheader_size).
bool imagebounds_fits(const uint8_t* bytes, uint64_t count, uint32_t width, uint32_t height);

// A PNG cut down to the chunks its pixels need (IHDR, PLTE, tRNS, IDAT and
// IEND): the others, among them compressed texts and profiles that inflate to
// any size, never reach the decoder. False when a chunk runs past the end, a
// critical chunk is unknown, or IHDR does not come first.
bool imagebounds_png_pixels_only(const uint8_t* bytes, uint64_t count, std::vector<uint8_t>& out);
