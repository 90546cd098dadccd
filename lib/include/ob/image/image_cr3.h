#pragma once
// Canon CR3 previews.
//
// A CR3 file is an ISO base media file: nested boxes of a size and a
// four-character type. When LibRaw cannot give a file's thumbnail, the decoder
// chain walks the box tree here, collects the picture ranges of the tracks and
// of Canon's preview box, and decodes the first range that holds a JPEG.
//
// The walk trusts nothing in the file: every box must fit inside its parent
// (sizes compared as `size > end - start`, so no sum can wrap), a box smaller
// than its own header ends the walk, nesting stops at CR3_MAX_DEPTH and a
// picture range is used only when it lies inside the data.
#include <cstdint>
#include <vector>

#include "ob/core/core_pixels.h"
#include "ob/core/core_resource_types.h"
#include "ob/image/image_jpeg.h"

constexpr uint32_t CR3_MAX_DEPTH = 16;

struct cr3box_t {
  uint64_t size = 0;  // the whole box
  char type[5] = {};
  uint8_t uuid[16] = {};  // "uuid" boxes only
  uint32_t depth = 0;     // 0 for top-level boxes
};

// A picture range {offset, size} as the file gives it (not yet checked).
struct cr3extent_t {
  uint64_t offset = 0;
  uint64_t size = 0;
};

struct cr3_t {
  std::vector<cr3box_t> boxes;     // in the order their headers were read
  std::vector<cr3extent_t> traks;  // one per "trak" and one per "PRVW", in file order
  int64_t current_trak = -1;       // index into traks of the trak being walked
};

// ISO base media files ("ftyp" as the first box type). The decoder chain gives
// them to the CR3 decoder and never to LibRaw, whose CR3 parser can loop for
// ever on a damaged file.
bool cr3_is_bmff(const uint8_t* bytes, uint64_t count);

void cr3_init(cr3_t& obj);
void cr3_free(cr3_t& obj);

// Walks the whole file; true when at least one box was read and the first is
// "ftyp".
bool cr3_parse(cr3_t& obj, const uint8_t* bytes, uint64_t count);
// Reads one box starting at pos and, for containers, its children; the box
// must end at or before `end`. On success pos is the box's end.
bool cr3_parse_box(cr3_t& obj, const uint8_t* bytes, uint64_t end, uint64_t& pos, uint32_t depth);
// Parses, then finds the first range inside the data whose bytes start a JPEG.
bool cr3_find_jpeg(cr3_t& obj, const uint8_t* bytes, uint64_t count, uint64_t* offset, uint64_t* size);

// Big-endian reads that fail without consuming when fewer than the needed
// bytes remain before `end`.
bool cr3_read_u16(const uint8_t* bytes, uint64_t end, uint64_t& pos, uint16_t& out);
bool cr3_read_u32(const uint8_t* bytes, uint64_t end, uint64_t& pos, uint32_t& out);
bool cr3_read_u64(const uint8_t* bytes, uint64_t end, uint64_t& pos, uint64_t& out);
bool cr3_read_bytes(const uint8_t* bytes, uint64_t end, uint64_t& pos, void* out, uint64_t count);

// The CR3 decoder of a thread: its own JPEG codec and the box parser.
struct cr3decoder_t {
  jpegcodec_t jpeg;
  cr3_t parser;
};

// The first embedded JPEG, decoded (or only its header read); format Raw.
bool cr3_decode(cr3decoder_t& obj, const uint8_t* bytes, uint64_t count, image_t& image, pixels_t& pixels);
bool cr3_info(cr3decoder_t& obj, const uint8_t* bytes, uint64_t count, ImageFormat* format,
              pixelformat_t* pixelformat);
