// Writes the seed corpus of the fuzz targets: a few valid messages of every shape
// the format has, and valid DeviceInfo, DevicePropDesc and ObjectInfo datasets
// behind the selector byte of fuzz_ptp. The files are checked in under
// fuzz/corpus/<target>/; run this after a format change to renew them:
//
//   fuzz_corpus <source>/fuzz/corpus
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "mtp_test_util.h"
#include "ob/core/core_context.h"
#include "ob/core/core_msg.h"
#include "ob/core/core_msgbuilder.h"
#include "ob/mtp/mtp_codes.h"

using mtp_test::Bytes;
using mtp_test::Writer;

namespace {

// The file is closed whatever happened to the write, and a failed close counts as a failed write:
// stdio may hold the bytes back until then, so a full disk can first show up there.
bool write_file(const std::filesystem::path& path, const Bytes& bytes) {
  FILE* f = std::fopen(path.c_str(), "wb");
  if (f == nullptr) return false;
  const bool ok = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
  return std::fclose(f) == 0 && ok;
}

// Closes the outermost container that the caller left open and ends the lock the caller took. The
// bytes are copied out before the unlock, so the seed doesn't depend on the builder, which the
// next seed reuses. A message that can't be ended or isn't valid gives an empty result, which
// write_all reports as a failure.
Bytes finish(msgbuilder_t& b) {
  msg_t* msg = nullptr;
  Bytes out;
  if (msgbuilder_end(b, &msg) && msg_is_valid(msg)) {
    const uint8_t* p = reinterpret_cast<const uint8_t*>(msg);
    out.assign(p, p + msg_num_bytes(msg));
  }
  msgbuilder_unlock(b);
  return out;
}

// Each built seed follows the same order: lock, begin the outer container, add fields, then
// finish(), which does the last end and the unlock. An inner container has to be ended here first,
// or finish() would close that one instead of the outer.
std::vector<std::pair<std::string, Bytes>> message_seeds() {
  std::vector<std::pair<std::string, Bytes>> out;
  msgbuilder_t b;
  msgbuilder_init(b);

  msgbuilder_lock(b);
  msgbuilder_begin(b, GRIDMSG_Shoot, MSGDATATYPE_Object);
  out.push_back({"empty_object", finish(b)});

  msgbuilder_lock(b);
  msgbuilder_begin(b, GRIDMSG_PhotoUpdated, MSGDATATYPE_Object);
  msgbuilder_begin(b, MSGPARAM_PhotoInfo, MSGDATATYPE_Object);
  for (uint16_t i = 0; i < 4; ++i) {
    msgbuilder_add_cstr(b, uint16_t(1079 + i), "IMG_0001.JPG");
    msgbuilder_add_u32(b, uint16_t(1089 + i), i * 1000u);
    msgbuilder_add_bool(b, uint16_t(1092 + i), (i & 1) != 0);
    msgbuilder_add_f32(b, uint16_t(1128 + i), 0.25f * i);
  }
  // Too large for 32 bits, so the upper half of the value is in use as well.
  msgbuilder_add_u64(b, MSGPARAM_PhotoFilesize, 1234567890123ull);
  msgbuilder_add_s64(b, MSGPARAM_CameraDateTimeOffset, -77);
  msgbuilder_end(b, nullptr);
  out.push_back({"scalars", finish(b)});

  msgbuilder_lock(b);
  msgbuilder_begin(b, GRIDMSG_CameraUpdated, MSGDATATYPE_Array);
  for (int e = 0; e < 2; ++e) {
    msgbuilder_begin(b, 0, MSGDATATYPE_Object);
    // Four texts packed end to end, the third one empty. sizeof counts the closing zero too: 9 + 6
    // + 1 + 4 = 20 bytes.
    const char packed[] = "Aperture\0f/2.8\0\0f/4";
    msgbuilder_add_astr_chars(b, MSGPARAM_CameraPropertyRange, packed, sizeof(packed));
    msgbuilder_add_astr_chars(b, MSGPARAM_CameraKeys, nullptr, 0);
    buffer_t raw;
    // The length is given because the data starts with a zero byte; seven bytes also don't fill
    // whole 32-bit words.
    buffer_init_reference(raw, "\x00\x01\x02\x03\x04\x05\x06", 7);
    msgbuilder_add_raw(b, MSGPARAM_CameraLiveviewImage, raw);
    msgbuilder_add_raw(b, MSGPARAM_CameraLiveviewImage, buffer_t{});
    msgbuilder_begin(b, MSGPARAM_CameraInfo, MSGDATATYPE_Object);
    msgbuilder_end(b, nullptr);
    msgbuilder_add_cstr(b, MSGPARAM_CameraName, "");
    msgbuilder_add_s32(b, MSGPARAM_CameraTriggerIndex, -e);
    msgbuilder_end(b, nullptr);
  }
  out.push_back({"array_of_objects", finish(b)});

  msgbuilder_lock(b);
  msgbuilder_begin(b, GRIDMSG_Synchronise, MSGDATATYPE_Object);
  // Each turn adds a number to the innermost container and opens another inside it, so eight
  // levels, objects and arrays in turn, lie below the outer object.
  for (int d = 0; d < 8; ++d) {
    msgbuilder_add_u32(b, 1000, d);
    msgbuilder_begin(b, d % 2 == 0 ? 1001 : 0, d % 2 == 0 ? MSGDATATYPE_Object : MSGDATATYPE_Array);
  }
  msgbuilder_add_cstr(b, 1002, "bottom");
  // Eight ends match the eight begins of the loop; the ninth, for the outer object, is in
  // finish().
  for (int d = 0; d < 8; ++d) msgbuilder_end(b, nullptr);
  out.push_back({"nested", finish(b)});
  msgbuilder_free(b);

  // Made without the builder: a message that is nothing but its header, so its size field is set
  // by hand to match.
  Bytes bare(sizeof(msg_t), 0);
  msg_init(reinterpret_cast<msg_t*>(bare.data()));
  reinterpret_cast<msg_t*>(bare.data())->num_bytes = sizeof(msg_t);
  out.push_back({"header_only", bare});
  return out;
}

// fuzz_ptp's first byte: parser (0 DeviceInfo, 1 DevicePropDesc, 2 ObjectInfo)
// plus 3 times the dialect.
Bytes ptp_input(uint8_t parser, uint8_t protocol, const Bytes& payload) {
  // Parser 2 with dialect 1 gives 5, and 5 % 3 = 2 and 5 / 3 = 1 give both back. This holds while
  // the parser is below 3 and the sum fits a byte.
  Bytes out{uint8_t(parser + 3 * protocol)};
  out.insert(out.end(), payload.begin(), payload.end());
  return out;
}

std::vector<std::pair<std::string, Bytes>> ptp_seeds() {
  std::vector<std::pair<std::string, Bytes>> out;
  {
    Writer w;
    // PTP datasets carry no field names, so the order and width of these writes are the format:
    // moving one shifts the meaning of everything after it.
    w.u16(100).u32(6).u16(100).str("microsoft.com: 1.0; sony.com: 1.0").u16(0);
    w.u16_array({0x1001, 0x1002, 0x1003, 0x1008, 0x1014, 0x1015, 0x1016});
    w.u16_array({0x4002, 0x4006, 0xC201, 0xC203}).u16_array({0x5001, 0x5007, 0xD20D, 0xD21E});
    w.u16_array({0x3801, 0xB101}).u16_array({0x3801, 0xB101, 0x300D});
    w.str("Sony Corporation").str("ILCE-7M3").str("1.10").str("00000000123456");
    out.push_back({"deviceinfo_sony", ptp_input(0, MTPPROTOCOL_SonyAlpha, w.bytes)});
  }
  // After code, type and access come default 32 and current 40, then form 2, an enumeration of
  // four values that holds both.
  out.push_back({"propdesc_u16_enum", ptp_input(1, MTPPROTOCOL_Canon,
      Writer().u16(0xD101).u16(MTPDATATYPE_UINT16).u8(1).u16(32).u16(40).u8(2).u16(4)
          .u16(8).u16(16).u16(32).u16(40).bytes)});
  // Form 1 is a range: minimum, maximum, step. The cast writes -3000 as its two's complement bits,
  // 4294964296.
  out.push_back({"propdesc_s32_range", ptp_input(1, MTPPROTOCOL_Standard,
      Writer().u16(0x5010).u16(MTPDATATYPE_INT32).u8(1).u32(0).u32(3).u8(1)
          .u32(uint32_t(-3000)).u32(3000).u32(3).bytes)});
  out.push_back({"propdesc_str_enum", ptp_input(1, MTPPROTOCOL_Standard,
      Writer().u16(0x501E).u16(MTPDATATYPE_STR).u8(1).str("a").str("b").u8(2)
          .u16(3).str("a").str("b").str("long text").bytes)});
  // Array values bring their own counts: a default of two bytes, a current value of three, then
  // form 0 for no restriction.
  out.push_back({"propdesc_auint8", ptp_input(1, MTPPROTOCOL_Canon,
      Writer().u16(0xD406).u16(MTPDATATYPE_AUINT8).u8(0).u32(2).u8(1).u8(2)
          .u32(3).u8(4).u8(5).u8(6).u8(0).bytes)});
  // The maximum is 2^64 - 1, which no signed 64-bit number can hold.
  out.push_back({"propdesc_u64_range", ptp_input(1, MTPPROTOCOL_Nikon,
      Writer().u16(0x500D).u16(MTPDATATYPE_UINT64).u8(1).u64(1).u64(2).u8(1)
          .u64(1).u64(~0ull).u64(1ull << 40).bytes)});
  {
    Writer w;
    w.u32(0x00010001).u16(0x3801).u16(0).u32(6000000).u16(0x3801).u32(12000).u32(160).u32(120);
    w.u32(6000).u32(4000).u32(24).u32(0).u16(0).u32(0).u32(0);
    // File name, capture date, modification date and keywords; the second date adds tenths and a
    // time zone.
    w.str("DSC01234.JPG").str("20240131T235959").str("20240131T235959.0Z").str("keywords");
    out.push_back({"objectinfo_sony", ptp_input(2, MTPPROTOCOL_SonyAlpha, w.bytes)});
  }
  return out;
}

// Goes on after a failure so that each seed that can't be written is named in one run. An empty
// seed is a failure too, since it means that building it failed.
bool write_all(const std::filesystem::path& folder, const std::vector<std::pair<std::string, Bytes>>& seeds) {
  std::error_code ec;
  std::filesystem::create_directories(folder, ec);
  bool ok = !ec;
  for (const auto& [name, bytes] : seeds) {
    if (bytes.empty() || !write_file(folder / name, bytes)) {
      std::fprintf(stderr, "cannot write %s\n", (folder / name).c_str());
      ok = false;
    }
  }
  return ok;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s <corpus folder>\n", argv[0]);
    return 2;
  }
  context_attach();
  const std::filesystem::path root(argv[1]);
  bool ok = write_all(root / "fuzz_msg", message_seeds());
  // write_all stands left of && so that the second set is written even when the first one failed.
  ok = write_all(root / "fuzz_ptp", ptp_seeds()) && ok;
  context_detach();
  return ok ? 0 : 1;
}
