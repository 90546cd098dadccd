// libFuzzer target for the PTP datasets that cameras send.
//
// The first input byte picks the parser (its value modulo 3: DeviceInfo,
// DevicePropDesc, ObjectInfo) and the vendor dialect (the value divided by 3,
// modulo the 7 dialects); the remaining bytes are the payload of one data
// container, in a heap block of exactly header plus payload so that
// AddressSanitizer catches any read past it. A description's property code is
// taken from the payload's first two bytes, as a device session would have
// asked for the code it then finds there.
//
// Invariants checked beyond "no crash": no cursor beyond the payload, the
// DeviceInfo serial range inside it, ranges expanded within their bound, a
// repeated description parse answered from the stored result without reading.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>

#include "fuzz_common.h"
#include "ob/core/core_string.h"
#include "ob/mtp/mtp_buffer.h"
#include "ob/mtp/mtp_codes.h"
#include "ob/mtp/mtp_deviceinfo.h"
#include "ob/mtp/mtp_objectinfo.h"
#include "ob/mtp/mtp_propdesc.h"

namespace {

enum : uint8_t { PARSER_DeviceInfo = 0, PARSER_DevicePropDesc = 1, PARSER_ObjectInfo = 2, PARSER_Count = 3 };
constexpr uint8_t k_protocols = 7;  // MTPPROTOCOL_Standard ... MTPPROTOCOL_SigmaFP

void check_cursor(uint64_t cursor, uint64_t payload) {
  if (cursor > payload) fuzz_fail("cursor moved beyond the payload");
}

void fuzz_device_info(const mtpbuffer_t& container, uint64_t payload, uint8_t protocol) {
  mtpdeviceinfo_t info;
  mtpdeviceinfo_init(info);
  uint64_t cursor = 0;
  if (mtpdeviceinfo_parse(info, container, cursor)) {
    if (info.serial_begin > info.serial_end || info.serial_end > payload) fuzz_fail("serial range outside the payload");
    if (buffer_num_bytes(info.raw_bytes) != payload) fuzz_fail("raw_bytes is not the whole payload");
    string_t text;
    string_init(text);
    mtpdeviceinfo_print(info, protocol, text, 2);
    string_free(text);
  }
  check_cursor(cursor, payload);
  mtpdeviceinfo_free(info);
}

void fuzz_prop_desc(const mtpbuffer_t& container, uint64_t payload, uint8_t protocol) {
  const uint8_t* bytes = mtpbuffer_ptr(container);
  const uint16_t code = payload >= 2 ? uint16_t(bytes[0] | bytes[1] << 8) : 0x5001;
  mtpdevicepropdesc_t desc;
  mtpdevicepropdesc_init(desc);
  mtpdevicepropdesc_set_code(desc, protocol, code);
  uint64_t cursor = 0;
  const bool parsed = mtpdevicepropdesc_parse(desc, container, cursor);
  check_cursor(cursor, payload);
  string_t text;
  string_init(text);
  if (parsed) {
    if (desc.formflag == PROPERTYFORMFLAG_Range && MtpDataType_is_array(desc.dataset.values.type) &&
        mtpvalue_array_size(desc.dataset.values) > MTPDATASET_MAX_RANGE_VALUES) {
      fuzz_fail("a range expanded beyond MTPDATASET_MAX_RANGE_VALUES");
    }
    MtpDevicePropValue_to_string(desc.protocol, desc.code, desc.current_value, text);
    mtpdevicepropdesc_print(desc, text, 2);
  }
  // Polled again with the same bytes: the stored result, nothing read.
  uint64_t again = 0;
  if (mtpdevicepropdesc_parse(desc, container, again) != parsed) fuzz_fail("a repeated parse changed its result");
  if (again != 0) fuzz_fail("a repeated parse read the unchanged bytes");
  // The same bytes as the data of GetDevicePropValue.
  again = 0;
  if (mtpdevicepropdesc_read_value(desc, container, again)) {
    MtpDevicePropValue_to_string(desc.protocol, desc.code, desc.current_value, text);
  }
  check_cursor(again, payload);
  string_free(text);
  mtpdevicepropdesc_free(desc);
}

void fuzz_object_info(const mtpbuffer_t& container, uint64_t payload, uint8_t protocol) {
  mtpobjectinfo_t info;
  mtpobjectinfo_init(info);
  uint64_t cursor = 0;
  if (mtpobjectinfo_parse(info, protocol, 7, container, cursor)) {
    if (string_length(info.filename) > 255) fuzz_fail("a file name longer than 255 bytes");
    string_t text;
    string_init(text);
    mtpobjectinfo_print(info, text, 2);
    string_free(text);
  }
  check_cursor(cursor, payload);
  // The same bytes as the persistent id property.
  cursor = 0;
  mtpobjectinfo_read_persistent_id(info, container, cursor);
  check_cursor(cursor, payload);
  mtpobjectinfo_free(info);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  fuzz_start();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  const uint8_t parser = data[0] % PARSER_Count;
  const uint8_t protocol = uint8_t(data[0] / PARSER_Count % k_protocols);
  const size_t payload = size - 1;

  // A data container ending exactly where the payload ends.
  const size_t total = sizeof(mtpheader_t) + payload;
  std::unique_ptr<uint8_t[]> block(new uint8_t[total]);
  const mtpheader_t header = {uint32_t(total), MTPCONTAINERTYPE_Data, 0x1001, 1};
  memcpy(block.get(), &header, sizeof(header));
  if (payload > 0) memcpy(block.get() + sizeof(header), data + 1, payload);
  mtpbuffer_t container;
  mtpbuffer_init(container);
  buffer_set_reference(container.buffer, block.get(), total);

  switch (parser) {
    case PARSER_DeviceInfo: fuzz_device_info(container, payload, protocol); break;
    case PARSER_DevicePropDesc: fuzz_prop_desc(container, payload, protocol); break;
    default: fuzz_object_info(container, payload, protocol); break;
  }
  mtpbuffer_free(container);
  return 0;
}
