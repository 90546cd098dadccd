// Canon CR3 previews: a bounded walk of the ISO base media box tree.
#include "ob/image/image_cr3.h"

#include <cstring>

#include "ob/core/core_assert.h"
#include "ob/core/core_log.h"
#include "ob/image/image.h"

namespace {

// Canon's preview box and the Canon metadata box; both hold child boxes.
const uint8_t kPreviewUuid[16] = {0xea, 0xf4, 0x2b, 0x5e, 0x1c, 0x98, 0x4b, 0x88,
                                  0xb9, 0xfb, 0xb7, 0xdc, 0x40, 0x6e, 0x4d, 0x16};
const uint8_t kCanonUuid[16] = {0x85, 0xc0, 0xb6, 0x87, 0x82, 0x0f, 0x11, 0xe0,
                                0x81, 0x11, 0xf4, 0xce, 0x46, 0x2b, 0x6a, 0x48};

// Compares exactly four bytes; the type is read raw from the file and has no terminating NUL.
bool is_type(const cr3box_t& box, const char* type) { return std::memcmp(box.type, type, 4) == 0; }

// Boxes whose content is walked as child boxes. Any other box, including a uuid box with an
// unlisted identifier, is stepped over by its size, so its payload is never taken for boxes.
bool is_container(const cr3box_t& box) {
  static const char* const kContainers[] = {"moov", "trak", "mdia", "minf", "dinf", "stbl"};
  for (const char* type : kContainers) {
    if (is_type(box, type)) return true;
  }
  if (is_type(box, "uuid")) {
    return std::memcmp(box.uuid, kPreviewUuid, 16) == 0 || std::memcmp(box.uuid, kCanonUuid, 16) == 0;
  }
  return false;
}

}  // namespace

// Looks only at the type of the first box, which follows its 32-bit size. True does not promise
// that the boxes can be parsed.
bool cr3_is_bmff(const uint8_t* bytes, uint64_t count) {
  return bytes != nullptr && count >= 8 && std::memcmp(bytes + 4, "ftyp", 4) == 0;
}

void cr3_init(cr3_t& obj) {
  // clear keeps the capacity, so a parser reused for many files need not allocate each time;
  // cr3_free swaps with empty vectors to give the memory back.
  obj.boxes.clear();
  obj.traks.clear();
  obj.current_trak = -1;
}

void cr3_free(cr3_t& obj) {
  std::vector<cr3box_t>().swap(obj.boxes);
  std::vector<cr3extent_t>().swap(obj.traks);
  obj.current_trak = -1;
}

// The bounds check under all the readers: pos moves only when the whole read fits.
bool cr3_read_bytes(const uint8_t* bytes, uint64_t end, uint64_t& pos, void* out, uint64_t count) {
  if (!OB_ASSERT(pos <= end)) return false;
  // Subtracting cannot wrap because pos <= end, whereas pos + count could for a huge count.
  if (count > end - pos) return false;
  std::memcpy(out, bytes + pos, count);
  pos += count;
  return true;
}

bool cr3_read_u16(const uint8_t* bytes, uint64_t end, uint64_t& pos, uint16_t& out) {
  uint8_t b[2];
  if (!cr3_read_bytes(bytes, end, pos, b, 2)) return false;
  out = static_cast<uint16_t>((b[0] << 8) | b[1]);
  return true;
}

bool cr3_read_u32(const uint8_t* bytes, uint64_t end, uint64_t& pos, uint32_t& out) {
  uint8_t b[4];
  if (!cr3_read_bytes(bytes, end, pos, b, 4)) return false;
  // Big-endian. Each byte is widened to unsigned first, as a top byte of 0x80 or more would not
  // fit a signed int after the shift.
  out = (uint32_t(b[0]) << 24) | (uint32_t(b[1]) << 16) | (uint32_t(b[2]) << 8) | uint32_t(b[3]);
  return true;
}

bool cr3_read_u64(const uint8_t* bytes, uint64_t end, uint64_t& pos, uint64_t& out) {
  uint32_t high = 0, low = 0;
  // Reads through a copy, so that a value cut after its first half leaves pos where it was.
  uint64_t p = pos;
  if (!cr3_read_u32(bytes, end, p, high) || !cr3_read_u32(bytes, end, p, low)) return false;
  out = (uint64_t(high) << 32) | low;
  pos = p;
  return true;
}

// Reads the box at pos, notes any picture extent it describes, walks its children and moves pos to
// its end. On failure pos stays put. For a child, end is the end of its parent, so no box can
// reach outside the one that holds it.
bool cr3_parse_box(cr3_t& obj, const uint8_t* bytes, uint64_t end, uint64_t& pos, uint32_t depth) {
  // The file decides how deep boxes nest, so this bounds the recursion and the stack it uses.
  if (depth > CR3_MAX_DEPTH) {
    log_printf(LOGLEVEL_Warning, LOGCATEGORY_Image, "BMFF boxes nested too deep");
    return false;
  }
  const uint64_t start = pos;
  uint64_t p = pos;
  uint32_t size32 = 0;
  cr3box_t box;
  box.depth = depth;
  if (!cr3_read_u32(bytes, end, p, size32) || !cr3_read_bytes(bytes, end, p, box.type, 4)) return false;
  uint64_t size = size32;
  // Size 0 means up to the end of the enclosing range; size 1 means that a 64-bit size follows the
  // type.
  if (size32 == 0) {
    size = end - start;
  } else if (size32 == 1) {
    if (!cr3_read_u64(bytes, end, p, size)) return false;
  }
  if (is_type(box, "uuid") && !cr3_read_bytes(bytes, end, p, box.uuid, 16)) return false;
  // A box smaller than its own header would make the walk stand still or go back.
  if (size < p - start) return false;
  if (size > end - start) {
    // Quiet for the first box, since files of other formats are tried here too: the first four
    // bytes of a PNG read as a size of 2303741511.
    if (!obj.boxes.empty()) log_printf(LOGLEVEL_Warning, LOGCATEGORY_Image, "BMFF box overflow");
    return false;
  }
  box.size = size;
  const uint64_t box_end = start + size;
  bool is_trak = false;

  if (is_type(box, "uuid")) {
    if (std::memcmp(box.uuid, kPreviewUuid, 16) == 0) {
      // Eight bytes stand between the identifier and the first child box.
      uint32_t skipped = 0;
      if (!cr3_read_u32(bytes, box_end, p, skipped) || !cr3_read_u32(bytes, box_end, p, skipped)) return false;
    }
  } else if (is_type(box, "trak")) {
    // An empty extent, filled in by the stsz and co64 boxes found inside this trak.
    obj.traks.push_back(cr3extent_t{});
    is_trak = true;
  } else if (is_type(box, "stsz")) {
    if (obj.current_trak >= 0) {
      uint32_t flags = 0, sample_size = 0, sample_count = 0;
      if (!cr3_read_u32(bytes, box_end, p, flags) || !cr3_read_u32(bytes, box_end, p, sample_size) ||
          !cr3_read_u32(bytes, box_end, p, sample_count)) {
        return false;
      }
      // Only the common sample size is kept; the count is read but not used.
      obj.traks[obj.current_trak].size = sample_size;
    }
  } else if (is_type(box, "co64")) {
    if (obj.current_trak >= 0) {
      uint32_t flags = 0, entries = 0;
      if (!cr3_read_u32(bytes, box_end, p, flags) || !cr3_read_u32(bytes, box_end, p, entries)) return false;
      if (entries != 0) {
        // The entry width follows from the space left: 12 bytes for 3 entries means 32-bit
        // offsets, 8 bytes for 1 entry means 64-bit. Only the first offset is taken, and other
        // widths leave the extent's offset unchanged.
        const uint64_t width = (box_end - p) / entries;
        if (width == 4) {
          uint32_t offset = 0;
          if (!cr3_read_u32(bytes, box_end, p, offset)) return false;
          obj.traks[obj.current_trak].offset = offset;
        } else if (width == 8) {
          uint64_t offset = 0;
          if (!cr3_read_u64(bytes, box_end, p, offset)) return false;
          obj.traks[obj.current_trak].offset = offset;
        }
      }
    }
  } else if (is_type(box, "PRVW")) {
    uint32_t unknown32 = 0, picture_size = 0;
    uint16_t unknown16 = 0, width = 0, height = 0;
    if (!cr3_read_u32(bytes, box_end, p, unknown32) || !cr3_read_u16(bytes, box_end, p, unknown16) ||
        !cr3_read_u16(bytes, box_end, p, width) || !cr3_read_u16(bytes, box_end, p, height) ||
        !cr3_read_u16(bytes, box_end, p, unknown16) || !cr3_read_u32(bytes, box_end, p, picture_size)) {
      return false;
    }
    // The picture begins right after these 16 bytes of fields. Listing it among the traks lets
    // cr3_find_jpeg treat it like the others, and that is where its size gets checked.
    obj.traks.push_back(cr3extent_t{p, picture_size});
  }

  // Added before its children, so boxes[0] is the first box of the file, as cr3_parse expects.
  obj.boxes.push_back(box);
  const int64_t outer_trak = obj.current_trak;
  // This trak's own extent: a trak nested in it ends by clearing the current one.
  int64_t own_trak = -1;
  if (is_trak && OB_ASSERT(obj.traks.empty() == false)) {
    // An index and not a reference, because traks found deeper down may make the vector
    // reallocate.
    own_trak = static_cast<int64_t>(obj.traks.size()) - 1;
    obj.current_trak = own_trak;
  }

  if (is_container(box)) {
    // A bad child ends the walk of this box only; the caller still goes on after box_end. Each
    // child is at least as long as its header, so p always advances.
    while (p < box_end && cr3_parse_box(obj, bytes, box_end, p, depth + 1)) {
    }
  }

  if (own_trak >= 0) {
    // Size is compared first so that end - extent.size cannot wrap.
    const cr3extent_t& extent = obj.traks[own_trak];
    // Compared with the whole data in cr3_find_jpeg; here it is only reported.
    if (extent.size > end || extent.offset > end - extent.size) {
      log_printf(LOGLEVEL_Warning, LOGCATEGORY_Image, "BMFF trak overflow");
    }
    obj.current_trak = -1;
  } else {
    // For a trak that holds an mdia with another trak inside, the inner one clears the current
    // trak and the end of the mdia sets the outer one again.
    obj.current_trak = outer_trak;
  }
  pos = box_end;
  return true;
}

bool cr3_parse(cr3_t& obj, const uint8_t* bytes, uint64_t count) {
  cr3_init(obj);
  if (bytes == nullptr || count == 0) return false;
  uint64_t pos = 0;
  if (!cr3_parse_box(obj, bytes, count, pos, 0)) return !obj.boxes.empty() && is_type(obj.boxes[0], "ftyp");
  // A successful parse has added at least one box, so boxes[0] exists.
  if (!is_type(obj.boxes[0], "ftyp")) return false;
  // A damaged or cut box ends the walk but keeps what was found before it, so a truncated file may
  // still yield its preview.
  while (pos < count && cr3_parse_box(obj, bytes, count, pos, 0)) {
  }
  return !obj.boxes.empty();
}

// Takes the first extent, in the order the walk met them, that lies inside the data and starts a
// JPEG; it does not look for the largest. The outputs are written only on success.
bool cr3_find_jpeg(cr3_t& obj, const uint8_t* bytes, uint64_t count, uint64_t* offset, uint64_t* size) {
  if (!cr3_parse(obj, bytes, count)) return false;
  for (const cr3extent_t& extent : obj.traks) {
    // With 100 bytes of data, offset 90 and size 20, only 10 bytes remain and the extent is passed
    // over. Testing the offset first keeps the subtraction from wrapping.
    if (extent.offset > count || extent.size > count - extent.offset) continue;
    if (image_detect_format(bytes + extent.offset, extent.size) == IMAGEFORMAT_JPEG) {
      *offset = extent.offset;
      *size = extent.size;
      return true;
    }
  }
  return false;
}

bool cr3_decode(cr3decoder_t& obj, const uint8_t* bytes, uint64_t count, image_t& image, pixels_t& pixels) {
  uint64_t offset = 0, size = 0;
  if (!cr3_find_jpeg(obj.parser, bytes, count, &offset, &size)) return false;
  if (!OB_ASSERT(offset + size <= count)) return false;
  if (!jpeg_decode(obj.jpeg, bytes + offset, size, image, pixels)) return false;
  // Set after the JPEG step, so the caller sees the kind of the file and not that of the preview
  // inside it.
  image.format = IMAGEFORMAT_Raw;
  return true;
}

// Size and orientation come from the header of the embedded JPEG, the same one cr3_decode would
// decode. The format pointer may be null.
bool cr3_info(cr3decoder_t& obj, const uint8_t* bytes, uint64_t count, ImageFormat* format,
              pixelformat_t* pixelformat) {
  uint64_t offset = 0, size = 0;
  if (!cr3_find_jpeg(obj.parser, bytes, count, &offset, &size)) return false;
  if (!OB_ASSERT(offset + size <= count)) return false;
  if (!jpeg_info(obj.jpeg, bytes + offset, size, format, pixelformat)) return false;
  if (format != nullptr) *format = IMAGEFORMAT_Raw;
  return true;
}
