#pragma once
// DeviceInfo (the data of GetDeviceInfo 0x1001): what a camera says about
// itself: versions, the supported operations, events, properties and formats,
// and manufacturer, model, version and serial number. The serial number is
// normalised (trimmed, leading zeros stripped) as camera keys expect.
//
// Every distinct DeviceInfo is logged in full once; further cameras of the same
// kind (equal bytes but for the serial number) are logged by serial number only.
// The cache behind this is one per process without a lock: DeviceInfo records
// are initialised, logged and freed on one thread only (the camera thread, where
// device sessions are made and destroyed), which the cache asserts.
//
// Wire layout: standard_version u16, extension_id u32, mtp_version u16,
// extensions STR, functional_mode u16, five u16 arrays (operations, events,
// properties, capture formats, playback formats), manufacturer, model,
// device_version and serial_number STR; bytes after the serial are ignored.
#include <cstdint>

#include "ob/core/core_buffer.h"
#include "ob/core/core_string.h"
#include "ob/core/inline/core_array.h"

struct mtpbuffer_t;

struct mtpdeviceinfo_t {
  uint16_t standard_version = 0;
  uint32_t extension_id = 0;
  uint16_t mtp_version = 0;  // the vendor extension version
  string_t extensions;
  uint16_t functional_mode = 0;
  array_t<uint16_t> supported_operations;
  array_t<uint16_t> supported_events;
  array_t<uint16_t> supported_properties;
  array_t<uint16_t> capture_formats;
  array_t<uint16_t> playback_formats;
  string_t manufacturer;
  string_t model;
  string_t device_version;
  string_t serial_number;
  // Entry i lists the object property codes supported for capture_formats[i];
  // a parse empties it, the device session fills it.
  array_t<array_t<uint16_t>> object_properties;
  buffer_t raw_bytes;          // the whole payload of the last successful parse
  uint64_t serial_begin = 0;   // payload offset of the serial number's count byte
  uint64_t serial_end = 0;     // and of the first byte after it
};

// init joins the log cache, free leaves it.
void mtpdeviceinfo_init(mtpdeviceinfo_t& info);
void mtpdeviceinfo_free(mtpdeviceinfo_t& info);
// Reads the fourteen fields; on the first failure logs the field and returns
// false (the record keeps what was read, raw_bytes the previous dataset).
bool mtpdeviceinfo_parse(mtpdeviceinfo_t& info, const mtpbuffer_t& container, uint64_t& cursor);

bool mtpdeviceinfo_supports_operation(const mtpdeviceinfo_t& info, uint16_t code);
bool mtpdeviceinfo_supports_event(const mtpdeviceinfo_t& info, uint16_t code);
bool mtpdeviceinfo_supports_property(const mtpdeviceinfo_t& info, uint16_t code);
// Whether `property` is listed for the capture format `format`.
bool mtpdeviceinfo_supports_object_property(const mtpdeviceinfo_t& info, uint16_t format,
                                            uint16_t property);

// Corrections by vendor drivers of what a model reports: adds or removes the code
// (logged as "overriding %s to: supported|unsupported" even when nothing changes).
void mtpdeviceinfo_override_operation(mtpdeviceinfo_t& info, uint8_t protocol, uint16_t code,
                                      bool supported);
void mtpdeviceinfo_override_property(mtpdeviceinfo_t& info, uint8_t protocol, uint16_t code,
                                     bool supported);

// Logs the DeviceInfo once per distinct dataset (Info, Camera).
void mtpdeviceinfo_log(const mtpdeviceinfo_t& info, uint8_t protocol);
// Appends the text form, each line indented by `indent` spaces.
void mtpdeviceinfo_print(const mtpdeviceinfo_t& info, uint8_t protocol, string_t& out,
                         int indent);

// The log cache lives from the first live DeviceInfo record to the last.
void mtpdeviceinfo_cache_acquire();
void mtpdeviceinfo_cache_release();
