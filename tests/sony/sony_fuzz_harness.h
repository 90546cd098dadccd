#pragma once
// One fuzz case of the Sony parsers, shared by the seeded fuzz test and the
// libFuzzer target: a Sony Alpha and a UMC-R10C session without a transport
// (every command fails at once) whose property tables hold the drivers'
// codes, fed one bulk property dataset or one live-view block.
//
// Input: the first byte chooses the parser (bits 0-1: 0 Alpha dataset, 1 UMC
// dataset, 2 Alpha live-view block, 3 UMC live-view block; bit 2: Alpha
// protocol version 300 instead of 200); the rest is the payload.
//
// Invariants beyond "no crash": no entry is applied for fewer than 9 payload
// bytes (the smallest descriptor), and a delivered picture is never larger
// than the block.
#include <cstdint>
#include <cstring>
#include <vector>

#include "ob/core/core_vocab.h"
#include "ob/mtp/mtp_generic.h"
#include "ob/mtp/mtp_sony.h"
#include "ob/mtp/mtp_sony_umc.h"

namespace sony_fuzz {

inline void add_code(array_t<uint16_t>& list, uint16_t code) {
  if (!array_contains(list, code)) array_push(list, code);
}

inline void make_device(mtpdevice_t& dev, bool umc) {
  mtpdevice_init(dev);
  dev.vendor = CAMERAVENDOR_Sony;
  dev.protocol = umc ? MTPPROTOCOL_SonyUMC : MTPPROTOCOL_SonyAlpha;
  dev.sensor_width = 6000;
  dev.sensor_height = 4000;
  const std::initializer_list<uint16_t> alpha_ops = {0x9201, 0x9202, 0x9205, 0x9207, 0x9209};
  const std::initializer_list<uint16_t> umc_ops = {0x96FE, 0x96FD, 0x96F8, 0x96FA, 0x96F6};
  for (uint16_t op : umc ? umc_ops : alpha_ops) add_code(dev.deviceinfo.supported_operations, op);
  const std::initializer_list<uint16_t> alpha_props = {0x5001, 0x5003, 0x5004, 0x5005, 0x5007, 0x500A, 0x500E, 0x5010,
                                                       0x5013, 0xD203, 0xD20D, 0xD20F, 0xD213, 0xD215, 0xD218, 0xD21E,
                                                       0xD222, 0xD239, 0xD23A, 0xD253, 0xD254, 0xD25C, 0xD25D};
  const std::initializer_list<uint16_t> umc_props = {0xD6B0, 0xD6B1, 0xD6B7, 0xD6B8, 0xD6B9, 0xD6BF, 0xD6C3, 0xD6C5,
                                                     0xD6C6, 0xD6CB, 0xD6CC, 0xD6CD, 0xD6CF, 0xD6E2, 0xD6E7, 0xD6EA,
                                                     0xD6EC, 0xD6F0, 0xD6F1, 0xD6F2};
  for (uint16_t code : umc ? umc_props : alpha_props) add_code(dev.deviceinfo.supported_properties, code);
  if (umc) mtpumc_init(dev);
  else mtpsony_init(dev);
  for (uint64_t i = 0; i < array_size(dev.deviceinfo.supported_properties); ++i) {
    const uint16_t code = *array_at(dev.deviceinfo.supported_properties, i);
    if (mtpdevice_find_property(dev, code) != nullptr) continue;
    auto* desc = new mtpdevicepropdesc_t;
    mtpdevicepropdesc_init(*desc);
    mtpdevicepropdesc_set_code(*desc, dev.protocol, code);
    array_insert_sorted(dev.properties, mtpdevice_property_t{code, desc});
  }
  dev.connected = true;
  dev.camera.liveview.sensor_width = 6000;
  dev.camera.liveview.sensor_height = 4000;
}

inline void free_device(mtpdevice_t& dev) {
  array_clear(dev.completed_tasks);
  array_clear(dev.pending_downloads);
  mtpdevice_free(dev);
}

// Runs one case on the Alpha or UMC session; returns a broken invariant or null.
inline const char* run_case(mtpdevice_t& alpha, mtpdevice_t& umc, const uint8_t* data, size_t size) {
  if (size == 0) return nullptr;
  const uint8_t selector = data[0];
  const uint8_t* payload = data + 1;
  const uint64_t n = size - 1;
  // The payload alone in a block of exactly its size, so AddressSanitizer
  // sees any read past it.
  std::vector<uint8_t> block(sizeof(mtpheader_t) + n);
  const mtpheader_t header = {uint32_t(block.size()), MTPCONTAINERTYPE_Data, 0x9209, 1};
  std::memcpy(block.data(), &header, sizeof(header));
  if (n != 0) std::memcpy(block.data() + sizeof(header), payload, n);
  mtpbuffer_t buffer;
  mtpbuffer_init(buffer);
  buffer_set_reference(buffer.buffer, block.data(), block.size());
  const char* broken = nullptr;
  switch (selector & 3) {
    case 0: {
      alpha.sony.protocol_version = (selector & 4) != 0 ? 300 : 200;
      const uint32_t applied = mtpsony_apply_properties(alpha, buffer);
      if (uint64_t(applied) * 9 > n) broken = "more Alpha entries applied than the payload holds";
      break;
    }
    case 1: {
      const uint32_t applied = mtpumc_apply_properties(umc, buffer);
      if (uint64_t(applied) * 9 > n) broken = "more UMC entries applied than the payload holds";
      break;
    }
    case 2:
      alpha.camera.liveview.is_enabled = true;
      if (mtpsony_parse_liveview_frame(alpha, n != 0 ? block.data() + sizeof(header) : nullptr, n) &&
          buffer_num_bytes(alpha.camera.liveview_image) > n)
        broken = "Alpha live-view picture larger than its block";
      break;
    default:
      if (mtpumc_parse_liveview_frame(umc, n != 0 ? block.data() + sizeof(header) : nullptr, n) &&
          buffer_num_bytes(umc.camera.liveview_image) > n)
        broken = "UMC live-view picture larger than its block";
      break;
  }
  mtpbuffer_free(buffer);
  return broken;
}

}  // namespace sony_fuzz
