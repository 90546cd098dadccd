// Texts of property values, file extensions and the classification of object
// formats.
#include "mtp/mtp_codes_rows.h"
#include "ob/mtp/mtp_codes.h"
#include "ob/mtp/mtp_value.h"

namespace {

struct mtpvaluetext_t {
  uint16_t code;
  uint8_t protocol;
  string_t text;
};

// Both expansions of the table keep its order, so the enumerator of a row is also that row's index
// in k_texts.
enum TextRow : uint16_t {
#define MTP_VALUE_TEXT(block, code, text, value, ...) TEXT_##block##_##code##_##value,
#include "mtp/tables/mtp_table_valuetexts.inc"
#undef MTP_VALUE_TEXT
  NUM_TEXTS
};

constexpr mtpvaluetext_t k_texts[] = {
#define MTP_VALUE_TEXT(block, code, text, ...) {code, MTP_BLOCK_##block, STRING_CONST(text)},
#include "mtp/tables/mtp_table_valuetexts.inc"
#undef MTP_VALUE_TEXT
};
// A row present in only one of the two expansions would shift the later indices, and text_row
// would then lead to the text of another value.
static_assert(sizeof(k_texts) / sizeof(k_texts[0]) == NUM_TEXTS);

// A row adds 1, and 1 more if it names a second value: two rows, one of them with two values, give
// 0 +1 +1 +1 = 3.
constexpr uint32_t k_num_values = 0
#define MTP_VALUE_TEXT(block, code, text, value, ...) +1 __VA_OPT__(+1)
#include "mtp/tables/mtp_table_valuetexts.inc"
#undef MTP_VALUE_TEXT
    ;

// Values are matched as signed 32-bit numbers (their bit pattern in the key).
constexpr uint64_t text_key(uint8_t block, uint16_t code, int32_t value) {
  // The block starts at bit 48, the code fills bits 32 to 47 and the value the low 32 bits. The
  // cast to uint32_t keeps a negative value from spreading its sign over block and code: block 1,
  // code 0x5001, value -1 gives 0x00015001FFFFFFFF.
  return (uint64_t(block) << 48) | (uint64_t(code) << 32) | uint32_t(value);
}

// Values sharing a text are case labels of one row (a row holds at most two).
int text_row(uint64_t key) {
  // Two rows with the same block, code and value would become equal case labels, so the compiler
  // rejects such a table.
  switch (key) {
#define MTP_VALUE_TEXT(block, code, text, value, ...)               \
  case text_key(MTP_BLOCK_##block, code, value):                    \
  __VA_OPT__(case text_key(MTP_BLOCK_##block, code, __VA_ARGS__):) \
    return TEXT_##block##_##code##_##value;
#include "mtp/tables/mtp_table_valuetexts.inc"
#undef MTP_VALUE_TEXT
    default: return -1;
  }
}

constexpr string_t k_empty_array = STRING_CONST("[]");
constexpr string_t k_jpg = STRING_CONST("JPG");
constexpr string_t k_tiff = STRING_CONST("TIFF");
constexpr string_t k_jp2 = STRING_CONST("JP2");
constexpr string_t k_jpx = STRING_CONST("JPX");
constexpr string_t k_crw = STRING_CONST("CRW");
constexpr string_t k_cr2 = STRING_CONST("CR2");
constexpr string_t k_mov = STRING_CONST("MOV");
constexpr string_t k_mov2 = STRING_CONST("MOV2");
constexpr string_t k_cr3 = STRING_CONST("CR3");

}  // namespace

void MtpDevicePropValue_to_string(uint8_t protocol, uint16_t code, const mtpvalue_t& value,
                                  string_t& out) {
  if (value.type == MTPDATATYPE_STR) {
    string_copy(out, value.as.str);
    return;
  }
  if (MtpDataType_is_array(value.type)) {
    string_assign(out, k_empty_array);
    return;
  }
  const int32_t n = mtpvalue_get_int(value);
  // The Standard block goes first; a protocol's own row counts only where Standard has no text for
  // this code and value. With neither, the number itself is printed in decimal.
  int row = text_row(text_key(MTP_BLOCK_Standard, code, n));
  // The protocol serves as block number in the second key, so it has to lie within the range of
  // the vendor blocks.
  if (row < 0 && protocol >= MTP_BLOCK_Canon && protocol < MTP_NUM_BLOCKS)
    row = text_row(text_key(protocol, code, n));
  if (row >= 0)
    string_assign(out, k_texts[row].text);
  else
    string_printf(out, "%d", n);
}

const string_t& MtpObjectFormatCode_to_extension(uint8_t protocol, uint16_t format) {
  switch (format) {
    case 0x3801: return k_jpg;
    case 0x3802:
    case 0x380E: return k_tiff;
    case 0x380F: return k_jp2;
    case 0x3810: return k_jpx;
    default: break;
  }
  // These codes have a meaning only together with the protocol: 0xB103 gives CR2 for Canon, while
  // for another protocol it goes on to the format's general name.
  if (protocol == MTPPROTOCOL_Canon) {
    switch (format) {
      case 0xB101: return k_crw;
      case 0xB103: return k_cr2;
      case 0xB104: return k_mov;
      case 0xB105: return k_mov2;
      case 0xB108: return k_cr3;
      default: break;
    }
  }
  return MtpObjectFormatCode_to_string(protocol, format);
}

bool MtpObjectFormatCode_is_video(uint8_t protocol, uint16_t format) {
  switch (format) {
    case 0x300A:  // AVI
    case 0x300B:  // MPEG
    case 0x300C:  // ASF
    case 0x300D:  // MOV
    case 0xB980:  // undefined video
    case 0xB981:  // WMV
    case 0xB982:  // MP4 container
    case 0xB983:  // MP2
    case 0xB984:  // 3GP container
      return true;
    case 0xB104:
    case 0xB105: return protocol == MTPPROTOCOL_Canon;
    default: return false;
  }
}

uint8_t MtpObjectFormatCode_to_image_format(uint8_t protocol, uint16_t format) {
  switch (format) {
    case 0x3801:  // EXIF/JPEG
    case 0x3808:  // JFIF
    case 0x380F:  // JP2
      return IMAGEFORMAT_JPEG;
    case 0x380B: return IMAGEFORMAT_PNG;
    case 0x3802:  // TIFF/EP
    case 0x380D:  // TIFF
    case 0x380E:  // TIFF/IT
      return IMAGEFORMAT_TIFF;
    // Both vendors use this code for a raw format, so it needs a wider test than the Canon or Sony
    // codes below.
    case 0xB101:
      return protocol == MTPPROTOCOL_Canon || protocol == MTPPROTOCOL_SonyAlpha ? IMAGEFORMAT_Raw
                                                                                : IMAGEFORMAT_Unknown;
    case 0xB103:
    case 0xB108: return protocol == MTPPROTOCOL_Canon ? IMAGEFORMAT_Raw : IMAGEFORMAT_Unknown;
    case 0xB301: return protocol == MTPPROTOCOL_SonyAlpha ? IMAGEFORMAT_Raw : IMAGEFORMAT_Unknown;
    default: return IMAGEFORMAT_Unknown;
  }
}

// Counts rows, so a text shared by two values counts once here and twice in
// mtpcodes_num_value_codes.
uint32_t mtpcodes_num_value_texts() { return NUM_TEXTS; }
uint32_t mtpcodes_num_value_codes() { return k_num_values; }
