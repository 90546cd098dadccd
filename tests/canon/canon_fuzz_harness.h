#pragma once
// One fuzz case of the Canon record parsers, shared by the seeded fuzz test and
// the libFuzzer target: a Canon device session without a transport (every
// command fails at once, as with a camera that stopped answering) whose
// property table holds the Canon codes, fed one GetEvent answer or one
// viewfinder answer.
//
// Input: the first byte chooses the parser (bit 0: viewfinder) and the state
// the records meet (bit 1 opening, bit 2 a capture pending, bit 3 an autofocus
// pending, bits 4-5 the capture destination); the rest is the payload.
//
// Objects the records announce are discarded as during an Identify capture:
// the session's own object and capture-group logic has its own fuzz test, and
// a file of another kind arriving between the files of a two-file capture
// trips its capture-group check (reported separately).
//
// Invariants beyond "no crash": deferred lists, objects and queued events grow
// by at most one per 8 payload bytes, and a frame picture is never larger than
// the payload.
#include <cstdint>
#include <cstring>
#include <vector>

#include "ob/core/core_vocab.h"
#include "ob/mtp/mtp_canon.h"
#include "ob/mtp/mtp_generic.h"

namespace canon_fuzz {

inline void add_code(array_t<uint16_t>& list, uint16_t code) {
  if (!array_contains(list, code)) array_push(list, code);
}

// A session as identification leaves it for a Canon body.
inline void make_device(mtpdevice_t& dev) {
  mtpdevice_init(dev);
  dev.vendor = CAMERAVENDOR_Canon;
  dev.protocol = MTPPROTOCOL_Canon;
  dev.sensor_width = 960;
  dev.sensor_height = 640;
  for (uint16_t op : {0x9107, 0x9110, 0x9116, 0x9117, 0x9118, 0x9127, 0x9128, 0x9129, 0x9153, 0x9154, 0x9155,
                      0x9158, 0x9159, 0x9160})
    add_code(dev.deviceinfo.supported_operations, op);
  for (uint16_t code : {0xD101, 0xD102, 0xD103, 0xD104, 0xD105, 0xD106, 0xD107, 0xD108, 0xD109, 0xD111, 0xD112,
                        0xD11C, 0xD120, 0xD121, 0xD17C, 0xD1A0, 0xD1AF, 0xD1B0, 0xD1B1, 0xD1B2, 0xD1B8, 0xD1BA,
                        0xD1BF, 0xD1D3, 0x5001})
    add_code(dev.deviceinfo.supported_properties, code);
  mtpcanon_init(dev);
  for (uint64_t i = 0; i < array_size(dev.deviceinfo.supported_properties); ++i) {
    const uint16_t code = *array_at(dev.deviceinfo.supported_properties, i);
    auto* desc = new mtpdevicepropdesc_t;
    mtpdevicepropdesc_init(*desc);
    mtpdevicepropdesc_set_code(*desc, dev.protocol, code);
    array_insert_sorted(dev.properties, mtpdevice_property_t{code, desc});
  }
  dev.connected = true;
}

inline void free_device(mtpdevice_t& dev) {
  array_clear(dev.completed_tasks);
  array_clear(dev.pending_downloads);
  for (uint64_t i = 0; i < array_size(dev.objects_list); ++i) (*array_at(dev.objects_list, i))->is_acknowledged = true;
  mtpdevice_free(dev);
}

// Runs one case; returns a text naming a broken invariant, or null.
inline const char* run_case(mtpdevice_t& dev, const uint8_t* data, size_t size) {
  if (size == 0) return nullptr;
  const uint8_t selector = data[0];
  const uint8_t* payload = data + 1;
  const uint64_t n = size - 1;
  std::vector<uint8_t> block(sizeof(mtpheader_t) + n);
  const mtpheader_t header = {uint32_t(block.size()), MTPCONTAINERTYPE_Data, 0x9116, 1};
  std::memcpy(block.data(), &header, sizeof(header));
  if (n != 0) std::memcpy(block.data() + sizeof(header), payload, n);
  mtpbuffer_t buffer;
  mtpbuffer_init(buffer);
  buffer_set_reference(buffer.buffer, block.data(), block.size());

  mtpcanon_t& c = dev.canon;
  c.opening = (selector & 2) != 0;
  dev.camera.capture.is_pending = (selector & 4) != 0;
  dev.camera.autofocus.is_pending = (selector & 8) != 0;
  c.capture_destination = uint8_t((selector >> 4) & 3);
  dev.identify_pending = true;
  buffer_clear(dev.camera.liveview_image);
  const uint64_t objects = array_size(dev.objects_list);
  const uint64_t events = array_size(dev.event_queue);
  const char* broken = nullptr;
  if ((selector & 1) == 0) {
    mtpcanon_parse_events(dev, buffer);
    const uint64_t records = n / 8 + 1;
    if (array_size(c.pending_objects) + array_size(c.pending_transfers) > records)
      broken = "deferred lists grew beyond the record count";
    if (array_size(dev.objects_list) - objects > records) broken = "objects grew beyond the record count";
    if (array_size(dev.event_queue) - events > records) broken = "events grew beyond the record count";
  } else {
    mtpcanon_parse_viewfinder(dev, buffer, 0);
    if (dev.camera.liveview_image.num_bytes > n) broken = "frame picture larger than the answer";
  }
  mtpbuffer_free(buffer);
  mtpcanon_state_clear_pending(c);
  array_clear(dev.event_queue);
  dev.camera.capture.is_pending = dev.camera.autofocus.is_pending = false;
  return broken;
}

}  // namespace canon_fuzz
