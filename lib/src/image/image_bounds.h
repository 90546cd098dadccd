#pragma once
// What a file's bytes can describe (private to the image library). A decoder
// takes the memory of the picture its header declares before it reads the
// data, and a few hundred bytes can declare hundreds of megapixels: each
// format's own coding gives a least number of bits for so many pixels, and a
// picture its bytes cannot hold is refused before any decoder sees it. The
// memory a decode takes (the decoder's picture in the form it makes, its
// tiles or strips and our copy) and the time it spends (passes over the
// picture, segments read) are bounded by the same bytes.
#include <cstdint>
#include <vector>

// Pictures of at most this many pixels are let through in the formats whose
// coding can describe any size in a few bytes (arithmetic-coded JPEG, lossless
// or animated WebP, run-length BMP, TIFF compressions other than none,
// PackBits, LZW, Deflate and JPEG): their memory stays small.
constexpr uint64_t IMAGEBOUNDS_UNCOUNTED_PIXELS = uint64_t(1) << 22;

// Memory a fallback decode may always take, whatever its bytes: small
// pictures of flat colour stay readable.
constexpr uint64_t IMAGEBOUNDS_FREE_BYTES = uint64_t(64) << 20;

// A TIFF tile or strip may be larger than its whole picture only up to this
// many pixels (a small picture written in the usual 256 x 256 tiles).
constexpr uint64_t IMAGEBOUNDS_FREE_TILE_PIXELS = uint64_t(1) << 20;

// A progressive JPEG's scans may pass over its 8x8 blocks this many times in
// all (a scan of some components passes over their blocks once): encoders
// write some 10 to 20 passes; each costs the whole picture's time.
constexpr uint64_t IMAGEBOUNDS_JPEG_PASSES = 64;

// What a byte of a JPEG's Huffman-coded data may stand for in the memory of
// its decode: a block of a sequential frame takes at least two bits (its DC
// difference and its end of block), so a byte codes four blocks, 256 samples,
// 1024 bytes of RGBA. A decode past IMAGEBOUNDS_FREE_BYTES holds at most so
// much for each byte of its scans: our picture at the size decoded, and the
// coefficients of the whole frame a progressive decode keeps (128 bytes a
// block, which a DC-only scan codes in one bit).
constexpr uint64_t IMAGEBOUNDS_JPEG_BYTES_PER_BYTE = 1024;

// The blocks a progressive JPEG's scans pass over, all told, for each byte of
// their data: a real file's ten-odd scans, at some bits a block for their DC
// values and its refinement, pass over each block about twenty times for a
// byte; scans of runs of empty blocks cost no bytes but still a pass each.
// Pictures of up to IMAGEBOUNDS_FREE_PASSES block passes are let through.
constexpr uint64_t IMAGEBOUNDS_JPEG_PASSES_PER_BYTE = 64;
constexpr uint64_t IMAGEBOUNDS_FREE_PASSES = uint64_t(1) << 22;

// Marker segments a JPEG may have (metadata split in 64 KB pieces: an ICC
// profile takes at most 255); each costs a decoder's bookkeeping.
constexpr uint64_t IMAGEBOUNDS_JPEG_SEGMENTS = 4096;

// What the bounds say of a file.
enum ImageBound {
  IMAGEBOUND_Holds,
  IMAGEBOUND_Short,      // fewer bytes than its coding needs for the picture
  IMAGEBOUND_Expands,    // decodes to more memory than its bytes can hold
  IMAGEBOUND_LargeTile,  // a TIFF tile or strip larger than its picture
  IMAGEBOUND_Capped,     // a coding that bounds no size, past IMAGEBOUNDS_UNCOUNTED_PIXELS
  IMAGEBOUND_Scans,      // a JPEG whose scans pass over its blocks too often
  IMAGEBOUND_Segments,   // a JPEG of too many marker segments
  IMAGEBOUND_ScanBlocks,  // a JPEG whose scans pass over more blocks than their bytes can code
  IMAGEBOUND_Unreadable, // a TIFF field that sizes the picture in a type or count libtiff does not read
};

// Why a file was refused, for a log line after "picture of WxH pixels".
const char* imagebounds_reason(ImageBound bound);

// Whether a JPEG's data can hold its frame, read in one walk over its markers
// before any library reads them: a Huffman-coded frame takes at least one bit
// for every 8x8 block of every component (its DC value), and half of that is
// asked for; the scans' passes and the segments are counted. Short for a file
// without a frame.
// Given `walk`, it gets what the walk found for the bounds of the decode.
struct jpegwalk_t {
  uint64_t coded = 0;        // bytes of entropy-coded data in all scans
  uint64_t units = 0;        // blocks of the frame's components
  uint32_t components = 0;
  bool progressive = false;  // a decode keeps the coefficients of the whole frame
};
ImageBound imagebounds_jpeg(const uint8_t* bytes, uint64_t count, jpegwalk_t* walk = nullptr);

// Whether a JPEG decode holding `memory` bytes at once (the picture at the
// size decoded, a progressive frame's coefficients) fits the `coded` bytes of
// its scans: Holds or Expands.
ImageBound imagebounds_jpeg_memory(uint64_t coded, uint64_t memory);

// Whether a JPEG, PNG, TIFF, BMP, WebP or PNM file's bytes can hold the
// picture of width x height its header declares (imageheader_size), and the
// memory OpenCV's decode of it takes: its picture in the form it makes, a
// TIFF's tile or strip, and the 8-bit copy the fallback keeps (none for an
// 8-bit PNG, which OpenCV decodes into our pixels).
ImageBound imagebounds_fits(const uint8_t* bytes, uint64_t count, uint32_t width, uint32_t height);

// The picture OpenCV's codec makes of a PNG: its channels (1, 3 or 4: a
// palette becomes three, four with tRNS, grey with alpha four) and bytes a
// sample (1, or 2 for 16-bit samples). False for another format.
bool imagebounds_png_form(const uint8_t* bytes, uint64_t count, uint32_t* channels, uint32_t* depth);

// A PNG cut down to the chunks its pixels need (IHDR, PLTE, tRNS, IDAT and
// IEND): the others, among them compressed texts and profiles that inflate to
// any size, never reach the decoder. False when a chunk runs past the end, a
// critical chunk is unknown, or IHDR does not come first.
bool imagebounds_png_pixels_only(const uint8_t* bytes, uint64_t count, std::vector<uint8_t>& out);
