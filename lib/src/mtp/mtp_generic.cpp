// The standard PTP driver: property descriptions and values, value texts,
// capture, events and polling, objects, cards, battery, sensor size, clock and
// error accounting.
#include "ob/mtp/mtp_generic.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "ob/core/core_assert.h"
#include "ob/core/core_log.h"
#include "ob/core/core_vocab.h"
#include "ob/mtp/mtp_codes.h"
#include "ob/mtp/mtp_context.h"
#include "ob/mtp/mtp_ptpcodes.h"
#include "mtp/mtp_quality.h"

namespace {


// Drives a camera through the standard PTP operations, as a table of hooks that the device layer
// calls. Filling the table looks at the camera's DeviceInfo, so that must be parsed first, and
// hooks for some missing features stay null. Property hooks read descriptors and values, and the
// refresh methods turn those into ranges and current values of camera properties when their
// version numbers move. Capture only starts a photo: the events drained by polling add the objects
// and end the capture. Most requests share the context's scratch buffer, so its content must be
// used up before the next request.
mtpbuffer_t& scratch() { return ob::MtpContext(true).buffer(); }

}  // namespace

// --- shared by the vendor drivers -------------------------------------------------

void mtpgeneric_report_download_rate(mtpdevice_t& device, stopwatch_t& timer, uint64_t bytes) {
  // A megabyte is 2^20 bytes here: 52428800 bytes in 2000000 microseconds is 50 MB in 2 seconds,
  // so 25 MB/s. A time of zero gives a rate of 0 instead of a division by zero.
  const int64_t us = time_from_ticks(timer.elapsed, TIMEUNIT_Microseconds);
  const double mb = double(bytes) / double(1 << 20);
  const double rate = us > 0 ? mb / (double(us) / 1e6) : 0.0;
  device.camera.download_rate = float(rate);
  mtpdevice_log(device, LOGLEVEL_Info, "USB download rate: %.2f mbytes in %.2f ms (%.2f mbytes/sec)", mb,
                double(us) / 1000.0, rate);
}

bool mtpgeneric_finish_download(mtpdevice_t& device, mtpobject_t& object, FILE*& file, stopwatch_t& timer,
                                uint64_t size, bool ok) {
  // Stopped before the file is completed, so the rate covers the transfer and not the work of
  // closing the file.
  timer_stop(timer);
  if (ok) {
    mtpobject_file_complete(object, file, true);
    mtpgeneric_report_download_rate(device, timer, size);
    return true;
  }
  // The name is copied before the failed file is completed, so the log line does not depend on
  // what that call does to the object's filename.
  String path;
  string_assign(path, object.photo.filename);
  mtpobject_file_complete(object, file, false);
  mtpdevice_log(device, LOGLEVEL_Error, "failed to save file: %s", string_cstr(path));
  return false;
}

bool mtpgeneric_read_clock_property(mtpdevice_t& device, uint16_t code) {
  mtpdevicepropdesc_t* desc = mtpdevice_get_property(device, code, true);
  // The stored offset is left as it was when the property is missing or its value does not parse
  // as a date and time.
  if (desc == nullptr) return false;
  datetime_t now, camera;
  datetime_now(now);
  datetime_init(camera);
  if (!mtpvalue_get_datetime(desc->current_value, camera)) return false;
  // Camera clock minus computer clock, the sign of every driver.
  device.camera.datetime_offset = datetime_diff(now, camera, TIMEUNIT_Milliseconds);
  mtpdevice_set_changed(device, CAMERAUPDATEFLAG_DateTime);
  return true;
}

// --- the table ---------------------------------------------------------------------

void mtpgeneric_fill_hooks(mtpdevice_t& device) {
  // Support is read once, here. An override of an operation or property made afterwards does not
  // change which hooks are null.
  const mtpdeviceinfo_t& info = device.deviceinfo;
  mtpdevice_hooks_t& h = device.hooks;
  h.open = nullptr;
  h.connect = nullptr;
  h.disconnect = nullptr;
  h.read_devicepropdesc = mtpgeneric_read_devicepropdesc;
  h.read_devicepropvalue = mtpgeneric_read_devicepropvalue;
  h.write_devicepropvalue = mtpgeneric_write_devicepropvalue;
  h.poll = mtpgeneric_poll;
  h.handle_event = mtpgeneric_handle_event;
  h.capture = mtpgeneric_capture;
  h.read_object = mtpgeneric_read_object;
  // Without partial reads there is no chunked download to a file, and the null tells the caller
  // so. Reading an object into memory through `read_object` is offered either way.
  h.download_object = mtpdeviceinfo_supports_operation(info, MTPOP_GetPartialObject)
                          ? mtpgeneric_download_object
                          : nullptr;
  h.delete_handle = mtpgeneric_delete_handle;
  h.delete_object = mtpgeneric_delete_object;
  h.refresh_battery = mtpdeviceinfo_supports_property(info, MTPPROP_BatteryLevel)
                          ? mtpgeneric_refresh_battery
                          : nullptr;
  // Reading and writing the clock go through one property, so both hooks exist or neither does.
  const bool clock = mtpdeviceinfo_supports_property(info, MTPPROP_DateTime);
  h.read_clock = clock ? mtpgeneric_read_clock : nullptr;
  h.write_clock = clock ? mtpgeneric_write_clock : nullptr;
  h.format_cards = mtpgeneric_format_cards;
  h.get_storage_ids = mtpgeneric_get_storage_ids;
  h.compute_str = mtpgeneric_compute_str;
  h.record_error = mtpdevice_record_error;
  h.record_zero_read = mtpgeneric_record_zero_read;
  // Runs last, so the device's hooks are already in place when each binding gets its standard
  // functions.
  for (mtpcameraproperty_t& b : device.bindings) mtpcameraproperty_bind_standard(b, device);
}

void mtpgeneric_init(mtpdevice_t& device) {
  // Only this entry point insists on the standard protocol. mtpgeneric_fill_hooks has no such
  // check and can serve as a base table for other drivers.
  OB_ASSERT(device.protocol == MTPPROTOCOL_Standard);
  mtpgeneric_fill_hooks(device);
}

// --- property descriptions and values ----------------------------------------------

bool mtpgeneric_read_devicepropdesc(mtpdevice_t& device, mtpdevicepropdesc_t& desc) {
  // The camera is not asked for an operation it does not list, so an unsupported request ends here
  // and causes no error response.
  if (!mtpdeviceinfo_supports_operation(device.deviceinfo, MTPOP_GetDevicePropDesc)) return false;
  mtpbuffer_t& buffer = scratch();
  if (!mtpdevice_read(device, buffer, MTPOP_GetDevicePropDesc, mtpparams({desc.code}))) return false;
  uint64_t cursor = 0;
  if (!mtpdevicepropdesc_parse(desc, buffer, cursor)) return false;
  if (log_is_enabled(LOGLEVEL_Trace, LOGCATEGORY_Camera)) {
    String text("PTP property info:");
    mtpdevicepropdesc_print(desc, text, 2);
    log_print_string(LOGLEVEL_Trace, LOGCATEGORY_Camera, text);
  }
  return true;
}

bool mtpgeneric_read_devicepropvalue(mtpdevice_t& device, mtpdevicepropdesc_t& desc) {
  // The value arrives without its data type, so a descriptor must have been read successfully
  // before its value can be decoded.
  if (!mtpdeviceinfo_supports_operation(device.deviceinfo, MTPOP_GetDevicePropValue) || !desc.is_valid)
    return false;
  mtpbuffer_t& buffer = scratch();
  if (!mtpdevice_read(device, buffer, MTPOP_GetDevicePropValue, mtpparams({desc.code}))) return false;
  uint64_t cursor = 0;
  return mtpdevicepropdesc_read_value(desc, buffer, cursor);
}

bool mtpgeneric_write_devicepropvalue(mtpdevice_t& device, mtpdevicepropdesc_t& desc,
                                      const mtpvalue_t& value) {
  if (!mtpdeviceinfo_supports_operation(device.deviceinfo, MTPOP_SetDevicePropValue)) return false;
  mtpbuffer_t& buffer = scratch();
  // The buffer may still hold an earlier reply, which has to go before the value is written.
  mtpbuffer_reset(buffer);
  if (!mtpbuffer_write_value(buffer, value)) {
    mtpdevice_log(device, LOGLEVEL_Error, "failed to fill PTP transfer buffer");
    return false;
  }
  return mtpdevice_write(device, buffer, MTPOP_SetDevicePropValue, mtpparams({desc.code}));
}

void mtpgeneric_compute_str(mtpdevice_t& device, string_t& out, const mtpvalue_t& value,
                            uint16_t code) {
  // A string value is its own text. This and the array check come before the conversion to an
  // integer, which makes sense only for single numbers.
  if (value.type == MTPDATATYPE_STR) {
    string_copy(out, value.as.str);
    return;
  }
  // A camera may describe any property as an array: no text of a number.
  if (MtpDataType_is_array(value.type)) {
    string_clear(out);
    return;
  }
  const int32_t v = mtpvalue_get_int(value);
  switch (code) {
    case MTPPROP_BatteryLevel:
    case MTPPROP_ExposureIndex: string_printf(out, "%d", v); return;
    case MTPPROP_CompressionSetting: string_printf(out, "C%d", v); return;
    // The value is the f-number times 100: 560 gives "5.6" and 800 gives "8", without a decimal.
    case MTPPROP_FNumber:
      if (v % 100 == 0) string_printf(out, "%d", v / 100);
      else string_printf(out, "%.1f", double(float(v) / 100.0f));
      return;
    // The unit is a ten-thousandth of a second. 20000 gives "2" and 15000 gives "1.5". Between
    // 3500 and 10000 the divisor keeps two digits, so 4000 gives "1/2.5" and not a rounded whole
    // number. Shorter times use a whole divisor: 80 gives "1/125".
    case MTPPROP_ExposureTime:
      if (v % 10000 == 0) string_printf(out, "%d", v / 10000);
      else if (v > 10000) string_printf(out, "%g", double(float(v) / 10000.0f));
      else if (v > 3500) string_printf(out, "1/%.2g", 10000.0 / double(v));
      else string_printf(out, "1/%.0f", 10000.0 / double(v));
      return;
    // Thousandths of a stop, with one decimal: 333 gives "0.3" and -1000 gives "-1.0".
    case MTPPROP_ExposureBias: string_printf(out, "%.1f", double(float(v) / 1000.0f)); return;
    default: break;
  }
  // Codes without a format of their own fall back to the table of named values. The text is
  // cleared first, so nothing stale is left if no name is found.
  string_clear(out);
  MtpDevicePropValue_to_string(device.protocol, code, value, out);
}

// --- standard bindings -----------------------------------------------------------

bool mtpgeneric_refresh_property(mtpdevice_t& device, mtpcameraproperty_t& prop) {
  OB_ASSERT(prop.compute_str != nullptr);
  mtpdevicepropdesc_t* desc = mtpdevice_get_property(device, prop.codes[0], false);
  if (desc == nullptr || prop.compute_str == nullptr) return false;
  // The range is rebuilt only when the descriptor has changed since this binding last looked. It
  // comes before the value, because the value is set as a position in this range.
  if (mtpversion_sync(prop.range_seen[0], desc->desc_version)) {
    Stringarray texts;
    String text;
    mtpvalue_t element;
    mtpvalue_init(element);
    const uint64_t n = mtpvalue_array_size(desc->dataset.values);
    for (uint64_t i = 0; i < n; ++i) {
      mtpvalue_array_get(element, desc->dataset.values, i);
      string_clear(text);
      prop.compute_str(device, text, element, prop.codes[0]);
      // One text is added for each listed value, in the camera's order. Position i in the range is
      // then position i in the dataset, and mtpgeneric_set_property_index relies on that.
      stringarray_append(texts, text);
    }
    mtpvalue_free(element);
    // Left empty: the position alone identifies a choice here. Only the quality property needs
    // packed raw values.
    array_t<int32_t> raw;
    array_init(raw);
    mtpcameraproperty_set_range(prop, device, texts, raw);
    array_free(raw);
  }
  if (mtpversion_sync(prop.value_seen[0], desc->value_version)) {
    const bool writable = desc->getset != 0;
    uint64_t position = 0;
    // A current value that the camera does not list has no position. The property is then cleared
    // with a warning, and the refresh still returns true.
    if (!(mtpvalue_array_find(desc->dataset.values, desc->current_value, &position) &&
          mtpcameraproperty_set_value(prop, device, position, writable))) {
      String s;
      const string_t& name = MtpDevicePropCode_to_string(device.protocol, prop.codes[0]);
      // A property without a name is logged by its code in hex.
      if (string_is_empty(name)) string_printf(s, "%04x", prop.codes[0]); else string_assign(s, name);
      mtpdevice_log(device, LOGLEVEL_Warning, "property value out of sync: %s", string_cstr(s));
      mtpcameraproperty_clear_value(prop, device, writable);
    }
  }
  return true;
}

bool mtpgeneric_set_property_index(mtpdevice_t& device, mtpcameraproperty_t& prop, uint64_t i) {
  return mtpdevice_set_property_index(device, prop.codes[0], i);
}

bool mtpgeneric_increment_property(mtpdevice_t& device, mtpcameraproperty_t& prop, int32_t step) {
  const cameraproperty_t& p = *prop.base;
  const int64_t size = int64_t(stringarray_size(p.range));
  // A negative index means no known current value, so there is nothing to step from.
  if (p.index < 0 || size == 0) return false;
  // The target is clamped to the range in 64 bits, so a large step cannot overflow. With 5 choices
  // and index 3, a step of 4 gives 7 and becomes 4, and a step of -9 becomes 0.
  int64_t target = int64_t(p.index) + step;
  if (target < 0) target = 0;
  if (target > size - 1) target = size - 1;
  // Already at the end of the range, or a step of zero: a success, with nothing sent to the
  // camera.
  if (target == p.index) return true;
  return prop.set_index != nullptr && prop.set_index(device, prop, uint64_t(target));
}

bool mtpgeneric_refresh_quality(mtpdevice_t& device, mtpcameraproperty_t& prop) {
  OB_ASSERT(prop.compute_str != nullptr);
  mtpdevicepropdesc_t* size = mtpdevice_get_property(device, MTPPROP_ImageSize, false);
  mtpdevicepropdesc_t* comp = mtpdevice_get_property(device, MTPPROP_CompressionSetting, false);
  if (size == nullptr || comp == nullptr || prop.compute_str == nullptr) return false;
  // Both versions are synced in their own statements before the test. Joined directly with `||`, a
  // move of the first would skip the second, which would then trigger another rebuild on the next
  // refresh. The value versions below follow the same rule.
  const bool range_moved0 = mtpversion_sync(prop.range_seen[0], comp->desc_version);
  const bool range_moved1 = mtpversion_sync(prop.range_seen[1], size->desc_version);
  if (range_moved0 || range_moved1) {
    mtpvalue_t element;
    mtpvalue_init(element);
    String text;
    // Each item keeps the index of its value in the camera's list. That index, not the place in
    // this vector, goes into the packed raw value.
    std::vector<mtpqualityitem_t> sizes = mtpquality_distinct(device, *size);
    std::vector<mtpqualityitem_t> comps = mtpquality_distinct(device, *comp);
    // (position in sizes, width) kept in ascending width order; equal widths go before.
    std::vector<std::pair<size_t, int>> widths;
    uint32_t largest = 0;
    int best = 0;
    for (size_t k = 0; k < sizes.size(); ++k) {
      mtpvalue_array_get(element, size->dataset.values, sizes[k].index);
      string_clear(text);
      prop.compute_str(device, text, element, MTPPROP_ImageSize);
      sizes[k].text.assign(string_cstr(text), string_length(text));
      int w = 0;
      // Reads the leading number, so "6000x4000" gives 6000. A size without a leading number gets
      // no entry in `widths`, and so no place in the width order.
      if (sscanf(string_cstr(text), "%20d", &w) == 1) {
        auto it = std::lower_bound(widths.begin(), widths.end(), w,
                                   [](const std::pair<size_t, int>& a, int b) { return a.second < b; });
        widths.insert(it, {k, w});
        // The strict compare keeps the first of several sizes with the same greatest width. If no
        // text has a width, `largest` stays at index 0.
        if (w > best) {
          best = w;
          largest = sizes[k].index;
        }
      }
    }
    // These are places in `sizes`, narrowest first, and not indices in the camera's list.
    std::vector<size_t> by_width;
    for (const auto& [k, w] : widths) by_width.push_back(k);
    mtpquality_name_sizes(sizes, by_width);
    for (mtpqualityitem_t& c : comps) {
      mtpvalue_array_get(element, comp->dataset.values, c.index);
      string_clear(text);
      prop.compute_str(device, text, element, MTPPROP_CompressionSetting);
      c.text.assign(string_cstr(text), string_length(text));
    }
    mtpvalue_free(element);
    Stringarray range;
    array_t<int32_t> raw;
    array_init(raw);
    // Every compression but a JPEG one (RAW) stands alone, with the largest size.
    mtpquality_build(device, sizes, largest, comps,
                     [](const std::string& c) { return c.find("JPEG") == std::string::npos; }, range, raw);
    // Texts and raw values are handed over together and must match place by place: the text at i
    // is the choice, and the raw value at i tells mtpgeneric_set_quality what to send.
    mtpcameraproperty_set_range(prop, device, range, raw);
    array_free(raw);
  }
  const bool value_moved0 = mtpversion_sync(prop.value_seen[0], comp->value_version);
  const bool value_moved1 = mtpversion_sync(prop.value_seen[1], size->value_version);
  if (value_moved0 || value_moved1) {
    // The quality counts as writable if either of its two properties can be written.
    const bool writable = size->getset != 0 || comp->getset != 0;
    uint64_t s = 0, c = 0;
    bool ok = mtpvalue_array_find(size->dataset.values, size->current_value, &s) &&
              mtpvalue_array_find(comp->dataset.values, comp->current_value, &c);
    if (ok) {
      // Packs the two positions as mtpgeneric_set_quality unpacks them: size in the high 16 bits,
      // compression in the low 16. Size 2 with compression 5 is 0x00020005. Searching for that
      // number finds the combined choice.
      const int32_t want = int32_t((s << 16) | (c & 0xFFFF));
      uint64_t index = 0;
      ok = array_find(prop.raw_values, want, &index) && mtpcameraproperty_set_value(prop, device, index, writable);
    }
    // Reached when either current value is not listed, or when the pair is not among the
    // combinations offered.
    if (!ok) {
      mtpdevice_log(device, LOGLEVEL_Warning, "quality out of sync");
      mtpcameraproperty_clear_value(prop, device, writable);
    }
    // Read after the update above, so the count follows the new quality: a text naming both RAW
    // and JPEG means two files for each photo.
    const string_t& v = prop.base->value;
    mtpdevice_set_objects_per_capture(
        device, string_contains(v, "RAW"_str) && string_contains(v, "JPEG"_str) ? 2 : 1);
  }
  return true;
}

bool mtpgeneric_set_quality(mtpdevice_t& device, mtpcameraproperty_t& prop, uint64_t i) {
  if (mtpdevice_find_property(device, MTPPROP_ImageSize) == nullptr ||
      mtpdevice_find_property(device, MTPPROP_CompressionSetting) == nullptr ||
      i >= array_size(prop.raw_values))
    return false;
  // Converted to unsigned first, so the shift brings in zeros and a large size index does not turn
  // negative.
  const uint32_t raw = uint32_t(*array_at(prop.raw_values, i));
  const uint64_t size_index = raw >> 16;
  const uint64_t comp_index = raw & 0xFFFF;
  bool a, b;
  // This tests the current quality, not the requested one. Coming from RAW, the compression is
  // changed first and the size is then set under the new compression. Otherwise the size goes
  // first.
  if (string_contains(prop.base->value, "RAW"_str)) {
    a = mtpdevice_set_property_index(device, MTPPROP_CompressionSetting, comp_index);
    b = mtpdevice_set_property_index(device, MTPPROP_ImageSize, size_index);
  } else {
    a = mtpdevice_set_property_index(device, MTPPROP_ImageSize, size_index);
    b = mtpdevice_set_property_index(device, MTPPROP_CompressionSetting, comp_index);
  }
  // Both writes have been tried by now, even if the first failed. Success needs both, so a false
  // result can leave one of the two changed.
  return a && b;
}

bool mtpgeneric_refresh_storage(mtpdevice_t& device, mtpcameraproperty_t& prop) {
  // Storage is not read from a camera property: the choices are made up once. A filled range means
  // that has been done, and later refreshes leave the user's choice alone.
  if (stringarray_is_empty(prop.base->range)) {
    Stringarray texts;
    // The loop needs the storage values from Card to JPEG to be consecutive. Card lands at
    // position 0, so the default set below, position 1, is the value after it.
    for (uint8_t s = CAMERASTORAGE_Card; s <= CAMERASTORAGE_JPEG; ++s)
      stringarray_append(texts, CameraStorage_to_string(s));
    array_t<int32_t> raw;
    array_init(raw);
    mtpcameraproperty_set_range(prop, device, texts, raw);
    array_free(raw);
    mtpcameraproperty_set_value(prop, device, 1, true);
    device.storage = CameraStorage_from_string(prop.base->value);
  }
  return true;
}

bool mtpgeneric_set_storage(mtpdevice_t& device, mtpcameraproperty_t& prop, uint64_t i) {
  mtpcameraproperty_set_value(prop, device, i, true);
  // The stored choice is derived from the property's text, so the two agree after each change.
  // Nothing is sent to the camera.
  device.storage = CameraStorage_from_string(prop.base->value);
  return true;
}

// --- capture, events, polling ----------------------------------------------------------

bool mtpgeneric_capture(mtpdevice_t& device) {
  // Live view is switched off before the photo is requested, if the driver has a hook for it.
  if (device.camera.liveview.is_enabled && device.hooks.enable_liveview != nullptr)
    device.hooks.enable_liveview(device, false);
  // The latch and the object count are set up before the request goes out, so objects reported for
  // this capture are counted from zero.
  mtpdevice_arm_latch(device);
  device.capture_objects = 0;
  if (!mtpdevice_execute(device, MTPOP_InitiateCapture, mtpparams({0, 0}))) {
    // A refusal ends the capture. No answer in time is not one: a busy camera
    // may answer late and take the photo all the same, so the capture waits
    // for its photo (or its bound, below) like an accepted one.
    if (!device.last_unanswered) return false;
    mtpdevice_log(device, LOGLEVEL_Warning, "no answer to InitiateCapture in time: waiting for the photo");
    // Not the capture's failure: what the camera reports next names it.
    device.last_failure.clear();
  }
  // A camera may accept the capture and then report nothing (no card space it
  // tells of, a lost event): the session's bound ends the capture, so its
  // requester is answered and the camera takes the next task.
  mtpdevice_capture_released(device);
  // True means the capture is under way, not that a photo exists. The result comes later, through
  // the event handler or the session's time limit.
  return true;
}

namespace {

// The one way the event handler ends a capture, so the timer is stopped before the result is
// reported on every path.
void end_capture(mtpdevice_t& device, bool ok) {
  timer_stop(device.capture_timer);
  mtpdevice_capture_completed(device, ok);
}

}  // namespace

void mtpgeneric_handle_event(mtpdevice_t& device, uint16_t code, uint32_t param) {
  // Taken once, before an object is added, so all decisions for this event use the state it
  // arrived in.
  const bool pending = device.camera.capture.is_pending;
  if (code == MTPEVENT_ObjectAdded) {
    // Added whether or not a capture is pending, so photos taken with the camera's own button are
    // picked up too. Only those during a capture are counted.
    mtpdevice_add_announced_object(device, param, false);
    if (pending) device.capture_objects += 1;
    // A camera that does not announce CaptureComplete sends no other sign of the end, so its first
    // new object ends the capture.
    if (pending && !mtpdeviceinfo_supports_event(device.deviceinfo, MTPEVENT_CaptureComplete))
      end_capture(device, true);
  } else if (code == MTPEVENT_CaptureComplete) {
    if (!pending) return;
    // The count decides the outcome, so ObjectAdded events must be handled before the
    // CaptureComplete that follows them. With a count of 0 the capture ends as failed.
    if (device.capture_objects == 0) {
      mtpdevice_log(device, LOGLEVEL_Error, "capture completed without a new photo");
      mtpdevice_note_failure(device, "capture completed without a new photo");
    }
    end_capture(device, device.capture_objects != 0);
  } else if (code == MTPEVENT_StoreFull) {
    mtpdevice_log(device, LOGLEVEL_Error, "camera storage full (storage %08x)%s", param,
                  pending ? ": capture failed" : "");
    if (!pending) return;
    char reason[64];
    std::snprintf(reason, sizeof(reason), "camera storage full (storage %08x)", unsigned(param));
    // The reason is noted before the capture ends, so it is in place when the failure is reported.
    mtpdevice_note_failure(device, reason);
    end_capture(device, false);
  }
}

void mtpgeneric_poll(mtpdevice_t& device) {
  // Every poll queues all bound properties for a refresh, whether or not the camera reports
  // changes. Unused code slots in a binding are skipped.
  for (const mtpcameraproperty_t& b : device.bindings) {
    for (uint16_t code : b.codes)
      if (code != MTPPROPERTY_None) array_push(device.refresh_codes, code);
  }
  if (device.next_event == nullptr) return;
  mtpevent_t e;
  // Drains all waiting events in order. They go through the device's common entry point and not
  // straight to mtpgeneric_handle_event, so a driver with its own event hook gets them too.
  while (device.next_event(e, device.user_data)) {
    mtpparams_t params;
    params.count = 1;
    params.values[0] = e.param;
    mtpdevice_handle_event(device, e.code, params);
  }
}

// --- objects and cards ------------------------------------------------------------

bool mtpgeneric_refuse_oversized(mtpdevice_t& device, const mtpobject_t& object) {
  // True means refused, and both readers then return false. The size field has 32 bits, so one
  // reserved value stands for all sizes it cannot express.
  if (object.objectinfo.num_bytes != MTPOBJECTINFO_SIZE_4GIB) return false;
  mtpdevice_log(device, LOGLEVEL_Error, "object too large to download (4 GiB or more): %s",
                string_cstr(object.objectinfo.filename));
  return true;
}

bool mtpgeneric_read_object(mtpdevice_t& device, mtpobject_t& object, mtpbuffer_t& buffer) {
  if (mtpgeneric_refuse_oversized(device, object)) return false;
  stopwatch_t timer;
  timer_init(timer);
  timer_start(timer, 0, TIMEUNIT_Infinite);
  // The object's declared size bounds the reservation: a camera announcing a
  // larger container gets a failed read, not a buffer of that size. A camera
  // that declares no size gets the in-memory limit.
  const uint64_t declared = object.objectinfo.num_bytes;
  if (!mtpdevice_read_data(device, buffer, MTPOP_GetObject, mtpparams({mtpobject_handle(object)}),
                           declared != 0 ? declared : MTPOBJECT_MEMORY_LIMIT) ||
      mtpbuffer_num_bytes(buffer) == 0)
    return false;
  // Only a successful, non-empty read gets here, so failed transfers do not change the reported
  // rate.
  timer_stop(timer);
  mtpgeneric_report_download_rate(device, timer, mtpbuffer_num_bytes(buffer));
  return true;
}

bool mtpgeneric_download_object(mtpdevice_t& device, mtpobject_t& object) {
  const uint32_t size = object.objectinfo.num_bytes;
  // Checked before the file is opened, so a refused object leaves no file behind.
  if (mtpgeneric_refuse_oversized(device, object)) return false;
  FILE* file = nullptr;
  if (!mtpobject_open_file(object, file)) return false;
  stopwatch_t timer;
  timer_init(timer);
  timer_start(timer, 0, TIMEUNIT_Infinite);
  mtpbuffer_t& buffer = scratch();
  uint64_t offset = 0;
  int empty_chunks = 0;
  bool ok = true;
  while (offset < size) {
    // The last request is cut to what remains. With a size of 2500000 and chunks of 1048576, the
    // requests are 1048576, 1048576 and 402848 bytes.
    const uint64_t chunk = std::min<uint64_t>(device.download_chunk, size - offset);
    if (!mtpdevice_read_data(device, buffer, MTPOP_GetPartialObject,
                             mtpparams({mtpobject_handle(object), uint32_t(offset), uint32_t(chunk)}),
                             chunk)) {
      ok = false;
      break;
    }
    const uint64_t got = mtpbuffer_num_bytes(buffer);
    // A mismatch alone is logged but does not end the download: a short chunk is written, and the
    // next request continues right after it.
    if (got != chunk)
      mtpdevice_log(device, LOGLEVEL_Error, "PTP buffer fill mismatch: %llu (expected %llu)",
                    (unsigned long long)got, (unsigned long long)chunk);
    // An empty chunk does not move the offset: the same request would repeat
    // for ever. A few in a row end the download.
    if (got == 0) {
      if (++empty_chunks >= MTPGENERIC_MAX_EMPTY_CHUNKS) {
        mtpdevice_log(device, LOGLEVEL_Error, "camera sent no data for %d chunks at offset %llu",
                      empty_chunks, (unsigned long long)offset);
        ok = false;
        break;
      }
      continue;
    }
    // Only empty chunks in a row count towards the limit, so any data starts the count again.
    empty_chunks = 0;
    const size_t written = fwrite(mtpbuffer_ptr(buffer), 1, size_t(got), file);
    if (written != got) {
      mtpdevice_log(device, LOGLEVEL_Error, "file size write mismatch: %llu (expected %llu) - %s",
                    (unsigned long long)written, (unsigned long long)got, strerror(errno));
      ok = false;
      break;
    }
    // Advances by what arrived, not by what was asked for. The offset stays below a 32-bit size
    // inside the loop, so the cast in the request loses nothing.
    offset += got;
  }
  // Every exit from the loop comes through here, so the open file is completed as good or failed
  // in one place.
  return mtpgeneric_finish_download(device, object, file, timer, size, ok);
}

bool mtpgeneric_delete_handle(mtpdevice_t& device, uint32_t handle, bool, bool) {
  // In PTP's DeleteObject this handle stands for all objects. Refusing it keeps a bad handle from
  // emptying the card.
  if (handle == 0xFFFFFFFFu) return false;
  return mtpdevice_execute(device, MTPOP_DeleteObject, mtpparams({handle, 0}));
}

bool mtpgeneric_delete_object(mtpdevice_t& device, mtpobject_t& object) {
  const bool ok = mtpgeneric_delete_handle(device, mtpobject_handle(object), false, false);
  if (ok)
    mtpdevice_log(device, LOGLEVEL_Info, "photo removed from camera: %s", string_cstr(object.objectinfo.filename));
  else
    mtpdevice_log(device, LOGLEVEL_Error, "failed to remove photo from camera: %s",
                  string_cstr(object.objectinfo.filename));
  return ok;
}

bool mtpgeneric_get_storage_ids(mtpdevice_t& device, array_t<uint32_t>& ids) {
  mtpbuffer_t& buffer = scratch();
  if (!mtpdevice_read(device, buffer, MTPOP_GetStorageIDs, mtpparams_t())) return false;
  uint64_t cursor = 0;
  // Cleared only after the camera has answered, so a failed request leaves the caller's list
  // untouched.
  array_clear(ids);
  return mtpbuffer_read_uint32_array(buffer, cursor, ids);
}

bool mtpgeneric_format_cards(mtpdevice_t& device) {
  if (device.hooks.get_storage_ids == nullptr) return false;
  array_t<uint32_t> ids;
  array_init(ids);
  // Asked through the hook, so a driver with its own way of listing cards is respected.
  if (!device.hooks.get_storage_ids(device, ids)) {
    array_free(ids);
    mtpdevice_log(device, LOGLEVEL_Error, "failed to query memory cards");
    return false;
  }
  bool ok = true;
  // Cards are formatted in turn, and the first one that returns false ends the walk. An empty list
  // returns true.
  for (uint64_t i = 0; i < array_size(ids) && ok; ++i) ok = mtpgeneric_format_card(device, *array_at(ids, i));
  array_free(ids);
  return ok;
}

bool mtpgeneric_format_card(mtpdevice_t& device, uint32_t id) {
  // The low 16 bits of a storage ID name the logical store, and zero there means a slot without a
  // usable card. 0x00010000 is skipped and 0x00010001 is formatted.
  if ((id & 0xFFFF) == 0) {
    mtpdevice_log(device, LOGLEVEL_Info, "ignoring format request for memory card: %08x", id);
    return false;
  }
  mtpdevice_log(device, LOGLEVEL_Info, "formatting memory card: %08x", id);
  if (!mtpdevice_execute(device, MTPOP_FormatStore, mtpparams({id, 0}))) {
    mtpdevice_log(device, LOGLEVEL_Error, "failed to format memory card: %08x", id);
    return false;
  }
  return true;
}

// --- battery, sensor, clock ---------------------------------------------------------

void mtpgeneric_refresh_battery(mtpdevice_t& device) {
  mtpdevicepropdesc_t* desc = mtpdevice_get_property(device, MTPPROP_BatteryLevel, false);
  // The level is reset along with the source, so an old percentage does not stay on show.
  if (desc == nullptr) {
    mtpdevice_set_battery(device, CAMERAPOWERSOURCE_Unknown, 0);
    return;
  }
  // Only the low byte counts, so the level is 0 to 255. Up to 100 is a battery percentage and
  // anything above is taken as mains power: 80 is Battery, 255 is AC.
  const int32_t level = int32_t(mtpvalue_get_uint(desc->current_value) & 0xFF);
  mtpdevice_set_battery(device, level <= 100 ? CAMERAPOWERSOURCE_Battery : CAMERAPOWERSOURCE_AC, level);
}

void mtpgeneric_read_sensor_size(mtpdevice_t& device) {
  mtpdevicepropdesc_t* desc = mtpdevice_get_property(device, MTPPROP_ImageSize, true);
  if (desc == nullptr || device.hooks.compute_str == nullptr) return;
  int best_w = 0, best_h = 0;
  String text;
  mtpvalue_t element;
  mtpvalue_init(element);
  for (uint64_t i = 0; i < mtpvalue_array_size(desc->dataset.values); ++i) {
    mtpvalue_array_get(element, desc->dataset.values, i);
    string_clear(text);
    // Goes through the hook, so a vendor driver's own size texts are used. They must read like
    // "6000x4000" to count.
    device.hooks.compute_str(device, text, element, MTPPROP_ImageSize);
    int w = 0, h = 0;
    // The widest size is taken as the sensor's. Its height is stored with it, so the pair comes
    // from one real size and not from two separate maxima.
    if (sscanf(string_cstr(text), "%20dx%20d", &w, &h) == 2 && w > best_w) {
      best_w = w;
      best_h = h;
    }
  }
  mtpvalue_free(element);
  // If no text could be read as a size, both are set to 0.
  device.camera.liveview.sensor_width = uint32_t(best_w);
  device.camera.liveview.sensor_height = uint32_t(best_h);
}

void mtp_clock_next_second(datetime_t& dt, int64_t count, uint8_t unit) {
  datetime_now(dt);
  // The aim is to return shortly before a second turns, with `dt` set to that coming second.
  // Called at 5.300 s it waits until 5.960 and gives 6. Called at 5.970 it gives 6 at once.
  const int32_t second = dt.second;
  // Short waits on the counter (time_sleep spins below 20 ms), so the loops
  // also end under a test clock that moves only when slept on.
  while (dt.second == second && dt.microsecond > 980000) {
    time_sleep(100, TIMEUNIT_Microseconds);
    datetime_now(dt);
  }
  const int32_t now_second = dt.second;
  // The check on the second ends the wait if the clock passes from one second into the next
  // without being seen above 0.96 s.
  while (dt.microsecond < 960000 && dt.second == now_second) {
    time_sleep(100, TIMEUNIT_Microseconds);
    datetime_now(dt);
  }
  // The fraction is dropped before the second is added, so the result is a whole second. The
  // caller's offset comes last and can be in any unit.
  datetime_set(dt, dt.year, dt.month, dt.day, dt.hour, dt.minute, dt.second, 0);
  datetime_add(dt, 1, TIMEUNIT_Seconds);
  datetime_add(dt, count, unit);
}

bool mtpgeneric_write_clock(mtpdevice_t& device, int64_t count, uint8_t unit) {
  datetime_t dt;
  datetime_init(dt);
  mtp_clock_next_second(dt, count, unit);
  mtpvalue_t value;
  mtpvalue_init(value);
  // The type is set first, because the string member is written to directly below.
  mtpvalue_set_type(value, MTPDATATYPE_STR);
  // PTP's date and time text, with a "T" between the parts: 14:05:07 ends it as "T140507".
  string_printf(value.as.str, "%4u%02u%02uT%02u%02u%02u", unsigned(dt.year), unsigned(dt.month),
                unsigned(dt.day), unsigned(dt.hour), unsigned(dt.minute), unsigned(dt.second));
  datetime_t sent;
  // Taken before the request, so the log shows when the command left and not when the camera
  // answered.
  datetime_now(sent);
  const bool ok = mtpdevice_set_property(device, MTPPROP_DateTime, value);
  mtpvalue_free(value);
  if (ok)
    mtpdevice_log(device, LOGLEVEL_Info, "sent clock command at: %02d:%02d:%02d.%03d", sent.hour,
                  sent.minute, sent.second, sent.microsecond);
  return ok;
}

bool mtpgeneric_read_clock(mtpdevice_t& device) {
  return mtpgeneric_read_clock_property(device, MTPPROP_DateTime);
}

// --- error accounting ------------------------------------------------------------------

bool mtpdevice_record_error(mtpdevice_t& device, uint16_t op, uint16_t response) {
  // A general error in answer to a capture request is not counted at all, so refused photos do not
  // add up to a failing connection. False tells the caller so.
  if (response == MTPRESPONSE_GeneralError && op == MTPOP_InitiateCapture) return false;
  device.minor_errors += 1;
  // Fatal errors are counted on top of the minor ones, so one such response raises both counters.
  if (response == MTPRESPONSE_GeneralError || response == MTPRESPONSE_SessionNotOpen) device.fatal_errors += 1;
  return true;
}

bool mtpgeneric_record_zero_read(mtpdevice_t& device, uint16_t op) {
  // Counted apart from the errors above, and alike for every operation.
  device.zero_reads += 1;
  return true;
}
