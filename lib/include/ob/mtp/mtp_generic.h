#pragma once
// The standard PTP driver: the hooks that drive a camera speaking only ISO
// 15740 PTP, and the defaults every vendor driver starts from. mtpdevice_reset
// installs the six mandatory ones; mtpgeneric_init fills the whole table for a
// standard camera and binds the fifteen camera properties.
#include <cstdint>
#include <cstdio>

#include "ob/core/core_datetime.h"
#include "ob/mtp/mtp_device.h"
#include "ob/mtp/mtp_object.h"

// Fills the hook table of a standard camera (asserts the Standard protocol).
void mtpgeneric_init(mtpdevice_t& device);
// The same table without the protocol check: vendor drivers start from it.
void mtpgeneric_fill_hooks(mtpdevice_t& device);

bool mtpgeneric_read_devicepropdesc(mtpdevice_t& device, mtpdevicepropdesc_t& desc);
bool mtpgeneric_read_devicepropvalue(mtpdevice_t& device, mtpdevicepropdesc_t& desc);
bool mtpgeneric_write_devicepropvalue(mtpdevice_t& device, mtpdevicepropdesc_t& desc,
                                      const mtpvalue_t& value);
void mtpgeneric_poll(mtpdevice_t& device);
// ObjectAdded and CaptureComplete end a pending capture as done; StoreFull, and
// a CaptureComplete before any ObjectAdded, end it as failed.
void mtpgeneric_handle_event(mtpdevice_t& device, uint16_t code, uint32_t param);
// InitiateCapture; on success the capture's bound starts
// (mtpdevice_capture_released).
bool mtpgeneric_capture(mtpdevice_t& device);
// An object of 4 GiB or more reports the size 0xFFFFFFFF: no read path can
// fetch it whole (GetPartialObject's offsets and a data container's length are
// 32-bit), and saving what arrives would count a truncated photo as a
// download. True, with one Error line naming the object, for such an object;
// every read and download hook asks this first.
bool mtpgeneric_refuse_oversized(mtpdevice_t& device, const mtpobject_t& object);
// GetObject into the buffer, bounded by the declared size.
bool mtpgeneric_read_object(mtpdevice_t& device, mtpobject_t& object, mtpbuffer_t& buffer);
// Chunked GetPartialObject into the object's file. Fails after
// MTPGENERIC_MAX_EMPTY_CHUNKS consecutive empty chunks.
bool mtpgeneric_download_object(mtpdevice_t& device, mtpobject_t& object);
constexpr int MTPGENERIC_MAX_EMPTY_CHUNKS = 3;
// Download bookkeeping shared by the drivers: the rate from a stopped timer, and
// the end of a chunked download (stops the timer, completes or discards the file).
void mtpgeneric_report_download_rate(mtpdevice_t& device, stopwatch_t& timer, uint64_t bytes);
bool mtpgeneric_finish_download(mtpdevice_t& device, mtpobject_t& object, FILE*& file, stopwatch_t& timer,
                                uint64_t size, bool ok);
bool mtpgeneric_delete_handle(mtpdevice_t& device, uint32_t handle, bool, bool);
bool mtpgeneric_delete_object(mtpdevice_t& device, mtpobject_t& object);
void mtpgeneric_refresh_battery(mtpdevice_t& device);
bool mtpgeneric_read_clock(mtpdevice_t& device);
// Reads a date-time property as the camera clock offset (camera minus computer).
bool mtpgeneric_read_clock_property(mtpdevice_t& device, uint16_t code);
bool mtpgeneric_write_clock(mtpdevice_t& device, int64_t count, uint8_t unit);
bool mtpgeneric_format_cards(mtpdevice_t& device);
bool mtpgeneric_format_card(mtpdevice_t& device, uint32_t id);
bool mtpgeneric_get_storage_ids(mtpdevice_t& device, array_t<uint32_t>& ids);
void mtpgeneric_compute_str(mtpdevice_t& device, string_t& out, const mtpvalue_t& value,
                            uint16_t code);
bool mtpdevice_record_error(mtpdevice_t& device, uint16_t op, uint16_t response);
bool mtpgeneric_record_zero_read(mtpdevice_t& device, uint16_t op);
void mtpgeneric_read_sensor_size(mtpdevice_t& device);

// Binding hooks.
bool mtpgeneric_refresh_property(mtpdevice_t& device, mtpcameraproperty_t& prop);
bool mtpgeneric_refresh_quality(mtpdevice_t& device, mtpcameraproperty_t& prop);
bool mtpgeneric_refresh_storage(mtpdevice_t& device, mtpcameraproperty_t& prop);
bool mtpgeneric_set_property_index(mtpdevice_t& device, mtpcameraproperty_t& prop, uint64_t i);
bool mtpgeneric_set_quality(mtpdevice_t& device, mtpcameraproperty_t& prop, uint64_t i);
bool mtpgeneric_set_storage(mtpdevice_t& device, mtpcameraproperty_t& prop, uint64_t i);
bool mtpgeneric_increment_property(mtpdevice_t& device, mtpcameraproperty_t& prop, int32_t step);

// The coming whole second plus the offset, returned 20 to 40 ms before it begins.
void mtp_clock_next_second(datetime_t& dt, int64_t count, uint8_t unit);

// Vendor drivers: each fills the hook table for its own dialect (their own
// headers mtp_canon.h, mtp_fujifilm.h, mtp_nikon.h, mtp_sony.h, mtp_sony_umc.h
// and mtp_sigma.h say what they add).
void mtpcanon_init(mtpdevice_t& device);
void mtpfujifilm_init(mtpdevice_t& device);
void mtpnikon_init(mtpdevice_t& device);
void mtpsony_init(mtpdevice_t& device);
void mtpumc_init(mtpdevice_t& device);
void mtpsigma_init(mtpdevice_t& device);
