// DevicePropDesc: form datasets, the parse with its change test, range
// expansion, awaited values and the text form.
#include "ob/mtp/mtp_propdesc.h"

#include <cstring>

#include "ob/core/core_assert.h"
#include "ob/core/core_log.h"
#include "ob/core/core_vocab.h"
#include "ob/mtp/mtp_buffer.h"
#include "ob/mtp/mtp_codes.h"

namespace {

// Keeps one camera property's description up to date: its type, default and current value, and the
// values it may take. A parse reads the description from a reply, sets up the form dataset for the
// type and turns a range into a plain list, so ranges and enumerations both end up in
// dataset.values. Between parses the current value can be read alone, and a value being waited for
// is compared with it until it arrives or its time runs out. The stale flags say what needs
// reading again; the version counters tell users of the description what has changed.
bool is_integer_type(uint16_t type) {
  // Relies on the codes of the eight integer types lying next to each other. The switch in
  // mtpdevicepropdesc_expand_range has a case for each of them, so the two must stay in step.
  return type >= MTPDATATYPE_INT8 && type <= MTPDATATYPE_UINT64;
}

void log_field(const mtpdevicepropdesc_t& desc, const char* field) {
  log_printf(LOGLEVEL_Error, LOGCATEGORY_Camera, "failed to extract PTP propertyinfo: %s (%s)",
             field, string_cstr(MtpDevicePropCode_to_string(desc.protocol, desc.code)));
}

// min, min + step, ... up to max. The sum is checked for overflow: a step that
// would wrap around the width ends the list instead of starting it again from
// the bottom. A step of 0 or less gives the minimum alone; at most
// MTPDATASET_MAX_RANGE_VALUES values.
template <class T>
void expand(array_t<T>& values, T min, T max, T step) {
  array_clear(values);
  // The minimum goes in before any test, so the list holds it even when min is above max.
  array_push(values, min);
  T v = min;
  for (;;) {
    T next;
    // With 8-bit unsigned values, min 250, max 255 and step 4 give 250 and 254; the next sum, 258,
    // doesn't fit and ends the list.
    if (__builtin_add_overflow(v, step, &next)) break;
    // The maximum is listed only when a step lands on it: 0 to 10 by 4 gives 0, 4, 8. The size
    // test comes before the push, so the cap counts the minimum too.
    if (next > max || next <= v || values.size >= MTPDATASET_MAX_RANGE_VALUES) break;
    if (!array_push(values, next)) break;
    v = next;
  }
}

}  // namespace

// --- form datasets ----------------------------------------------------------------

void mtpdataset_init(mtpdataset_t& dataset, uint8_t formflag, uint16_t datatype) {
  // Has to run before mtpdataset_read, which takes the form from formflag and the widths from the
  // types set here. The list gets the array type that matches the single values.
  dataset.formflag = formflag;
  mtpvalue_set_type(dataset.min_value, datatype);
  mtpvalue_set_type(dataset.max_value, datatype);
  mtpvalue_set_type(dataset.step, datatype);
  mtpvalue_set_type(dataset.values, MtpDataType_to_array(datatype));
}

bool mtpdataset_read(mtpdataset_t& dataset, const mtpbuffer_t& container, uint64_t& cursor) {
  switch (dataset.formflag) {
    case PROPERTYFORMFLAG_None: return true;
    case PROPERTYFORMFLAG_Range: return mtpdataset_read_range(dataset, container, cursor);
    case PROPERTYFORMFLAG_Enumeration:
      return mtpdataset_read_enumeration(dataset, container, cursor);
    // An unknown form has an unknown length, so nothing after it could be read either.
    default: return false;
  }
}

bool mtpdataset_read_range(mtpdataset_t& dataset, const mtpbuffer_t& container,
                           uint64_t& cursor) {
  // The type was set by mtpdataset_init and isn't part of the dataset. Only integers can be
  // stepped through, so other types are refused before any byte is read.
  const uint16_t type = dataset.min_value.type;
  if (!is_integer_type(type)) {
    log_printf(LOGLEVEL_Error, LOGCATEGORY_Camera, "invalid type for dataset range: %s",
               string_cstr(MtpDataType_to_string(type)));
    return false;
  }
  if (!mtpvalue_read(dataset.min_value, container, cursor)) {
    log_print(LOGLEVEL_Error, LOGCATEGORY_Camera, "failed to extract PTP dataset: min_value");
    return false;
  }
  if (!mtpvalue_read(dataset.max_value, container, cursor)) {
    log_print(LOGLEVEL_Error, LOGCATEGORY_Camera, "failed to extract PTP dataset: max_value");
    return false;
  }
  if (!mtpvalue_read(dataset.step, container, cursor)) {
    log_print(LOGLEVEL_Error, LOGCATEGORY_Camera, "failed to extract PTP dataset: step");
    return false;
  }
  // Drops the list of an earlier range; mtpdevicepropdesc_expand_range builds the new one from the
  // three numbers.
  mtpvalue_clear(dataset.values);
  return true;
}

bool mtpdataset_read_enumeration(mtpdataset_t& dataset, const mtpbuffer_t& container,
                                 uint64_t& cursor) {
  // The dataset opens with a 16-bit count, followed by that many elements of the property's type.
  uint16_t count = 0;
  if (!mtpbuffer_read_uint16(container, cursor, count)) return false;
  return mtpvalue_read_elements(dataset.values, container, cursor, count);
}

void mtpdataset_print(const mtpdataset_t& dataset, string_t& out) {
  // Prints only the list, so a range shows up as its expanded values, not as minimum, maximum and
  // step.
  mtpvalue_print(dataset.values, out);
}

void mtpdataset_free(mtpdataset_t& dataset) {
  mtpvalue_free(dataset.min_value);
  mtpvalue_free(dataset.max_value);
  mtpvalue_free(dataset.step);
  mtpvalue_free(dataset.values);
}

void mtpdevicepropdesc_expand_range(mtpdataset_t& dataset) {
  if (dataset.formflag != PROPERTYFORMFLAG_Range) return;
  const mtpvalue_t& lo = dataset.min_value;
  const mtpvalue_t& hi = dataset.max_value;
  const mtpvalue_t& step = dataset.step;
  // The switch picks the member of all four values by the type of the minimum, so a value of
  // another type would be read through the wrong member. A mismatch leaves the list as it is.
  if (!is_integer_type(lo.type) || hi.type != lo.type || step.type != lo.type ||
      dataset.values.type != MtpDataType_to_array(lo.type))
    return;
  switch (lo.type) {
    case MTPDATATYPE_INT8: expand(dataset.values.as.ai8, lo.as.i8, hi.as.i8, step.as.i8); break;
    case MTPDATATYPE_UINT8: expand(dataset.values.as.au8, lo.as.u8, hi.as.u8, step.as.u8); break;
    case MTPDATATYPE_INT16:
      expand(dataset.values.as.ai16, lo.as.i16, hi.as.i16, step.as.i16);
      break;
    case MTPDATATYPE_UINT16:
      expand(dataset.values.as.au16, lo.as.u16, hi.as.u16, step.as.u16);
      break;
    case MTPDATATYPE_INT32:
      expand(dataset.values.as.ai32, lo.as.i32, hi.as.i32, step.as.i32);
      break;
    case MTPDATATYPE_UINT32:
      expand(dataset.values.as.au32, lo.as.u32, hi.as.u32, step.as.u32);
      break;
    case MTPDATATYPE_INT64:
      expand(dataset.values.as.ai64, lo.as.i64, hi.as.i64, step.as.i64);
      break;
    case MTPDATATYPE_UINT64:
      expand(dataset.values.as.au64, lo.as.u64, hi.as.u64, step.as.u64);
      break;
    default: break;
  }
}

// --- property descriptions --------------------------------------------------------

void mtpdevicepropdesc_init(mtpdevicepropdesc_t& desc) {
  desc.protocol = 0;
  desc.code = 0;
  desc.is_valid = false;
  // Both start as stale because nothing has been read yet.
  desc.value_stale = true;
  desc.desc_stale = true;
  desc.desc_code = 0x5000;
  desc.datatype = 0;
  desc.getset = 0;
  mtpvalue_init(desc.default_value);
  mtpvalue_init(desc.current_value);
  mtpvalue_init(desc.pending_value);
  desc.formflag = 0;
  mtpvalue_init(desc.dataset.min_value);
  mtpvalue_init(desc.dataset.max_value);
  mtpvalue_init(desc.dataset.step);
  mtpvalue_init(desc.dataset.values);
  mtpdataset_init(desc.dataset, 0, 0);
  buffer_init(desc.raw_bytes);
  timer_init(desc.pending_timer);
  desc.value_pending = false;
  desc.num_reads = 0;
}

void mtpdevicepropdesc_free(mtpdevicepropdesc_t& desc) {
  mtpvalue_free(desc.default_value);
  mtpvalue_free(desc.current_value);
  mtpdataset_free(desc.dataset);
  buffer_free(desc.raw_bytes);
  mtpvalue_free(desc.pending_value);
}

// The stored protocol is the one looked up for this code, which may differ from the one passed in.
// Call this before a parse, which refuses a description whose code isn't this one.
void mtpdevicepropdesc_set_code(mtpdevicepropdesc_t& desc, uint8_t protocol, uint16_t code) {
  desc.protocol = MtpDevicePropCode_protocol(protocol, code);
  desc.code = code;
}

bool mtpdevicepropdesc_parse(mtpdevicepropdesc_t& desc, const mtpbuffer_t& container,
                             uint64_t& cursor) {
  const uint64_t size = mtpbuffer_num_bytes(container);
  // Keeps size - cursor below from wrapping around, and leaves the description untouched.
  if (cursor > size) return false;
  const uint8_t* rest = mtpbuffer_ptr(container) + cursor;
  const uint64_t rest_bytes = size - cursor;

  // The polling hot path: the same bytes as last time give the same result.
  if (buffer_has_data(desc.raw_bytes) && buffer_num_bytes(desc.raw_bytes) == rest_bytes &&
      std::memcmp(buffer_data(desc.raw_bytes), rest, rest_bytes) == 0) {
    // The cursor isn't moved and no version is raised here, so repeated identical replies don't
    // look like a change. Bytes that failed to parse before return false again at once, without a
    // second log entry.
    desc.value_stale = false;
    desc.desc_stale = false;
    if (desc.is_valid) desc.num_reads++;
    return desc.is_valid;
  }

  // Stored before the parse so that failing bytes are remembered too. Everything the old bytes
  // gave is then reset, and is_valid stays false until the last field has been read.
  if (rest_bytes > 0)
    buffer_set_data(desc.raw_bytes, rest, rest_bytes);
  else
    buffer_clear(desc.raw_bytes);
  desc.is_valid = false;
  desc.desc_code = 0x5000;
  desc.datatype = 0;
  desc.getset = 0;
  mtpvalue_free(desc.default_value);
  mtpvalue_free(desc.current_value);
  desc.formflag = 0;
  mtpdataset_free(desc.dataset);

  if (!mtpbuffer_read_uint16(container, cursor, desc.desc_code)) {
    log_field(desc, "code");
    return false;
  }
  if (!mtpbuffer_read_uint16(container, cursor, desc.datatype)) {
    log_field(desc, "datatype");
    return false;
  }
  if (!mtpbuffer_read_uint8(container, cursor, desc.getset)) {
    log_field(desc, "getset");
    return false;
  }
  // desc_code is what the reply says it describes, code is what was set for this description.
  // Values of another property must not end up here, so a mismatch stops the parse before any
  // value is read.
  if (desc.desc_code != desc.code) {
    log_print(LOGLEVEL_Error, LOGCATEGORY_Camera, "PTP propertyinfo code mismatch");
    return false;
  }
  // A value is read according to its type, so both need the type first.
  mtpvalue_set_type(desc.default_value, desc.datatype);
  mtpvalue_set_type(desc.current_value, desc.datatype);
  if (!mtpvalue_read(desc.default_value, container, cursor)) {
    log_field(desc, "default_value");
    return false;
  }
  if (desc.datatype == MTPDATATYPE_STR && cursor >= size) {
    // A string property may end without current value and form.
    desc.formflag = 0;
    mtpdataset_init(desc.dataset, 0, desc.datatype);
  } else {
    if (!mtpvalue_read(desc.current_value, container, cursor)) {
      log_field(desc, "current_value");
      return false;
    }
    // A reply may also end after the current value; it then counts as having no form.
    if (cursor >= size) {
      desc.formflag = 0;
      mtpdataset_init(desc.dataset, 0, desc.datatype);
    } else {
      if (!mtpbuffer_read_uint8(container, cursor, desc.formflag)) {
        log_field(desc, "formflag");
        return false;
      }
      // The dataset needs its form and types before it's read, and the range can be expanded only
      // after that.
      mtpdataset_init(desc.dataset, desc.formflag, desc.datatype);
      if (!mtpbuffer_read_dataset(container, cursor, desc.dataset)) {
        log_field(desc, "dataset");
        return false;
      }
      mtpdevicepropdesc_expand_range(desc.dataset);
    }
  }

  // Reached only by a complete parse of new bytes. Both versions rise even if just one of the
  // values differs, since the parts aren't compared one by one.
  desc.num_reads++;
  desc.is_valid = true;
  desc.value_stale = false;
  desc.desc_stale = false;
  version_raise(desc.desc_version);
  version_raise(desc.value_version);
  return true;
}

bool mtpdevicepropdesc_read_value(mtpdevicepropdesc_t& desc, const mtpbuffer_t& container,
                                  uint64_t& cursor) {
  mtpvalue_t previous;
  mtpvalue_init(previous);
  // The old value serves twice: to tell whether the new one differs, and to put back after a
  // failed read.
  mtpvalue_copy(previous, desc.current_value);
  const bool ok = mtpvalue_read(desc.current_value, container, cursor);
  if (ok) {
    desc.value_stale = false;
    desc.num_reads++;
    if (mtpvalue_differs(desc.current_value, previous)) {
      version_raise(desc.value_version);
      // The kept bytes still hold the old current value. Say they were parsed with 100 and 200 is
      // read here: if the camera then goes back to 100 and sends the same bytes, the shortcut in
      // parse would match and leave 200 in place.
      buffer_clear(desc.raw_bytes);
    }
  } else {
    // A short read must not leave half a value behind.
    mtpvalue_copy(desc.current_value, previous);
  }
  mtpvalue_set_type(previous, 0);
  return ok;
}

// Leaves the current value alone. A second call replaces the awaited value and starts the time
// again.
void mtpdevicepropdesc_set_pending(mtpdevicepropdesc_t& desc, const mtpvalue_t& value) {
  mtpvalue_copy(desc.pending_value, value);
  timer_start(desc.pending_timer, MTPDEVICEPROPDESC_PENDING_MS, TIMEUNIT_Milliseconds);
  desc.value_pending = true;
}

uint8_t mtpdevicepropdesc_check_pending(mtpdevicepropdesc_t& desc) {
  if (!desc.value_pending) return MTPPENDING_None;
  // Tested before the timer, so a value that arrives late but before this check still counts as
  // arrived.
  if (mtpvalue_equal(desc.pending_value, desc.current_value)) {
    timer_stop(desc.pending_timer);
    desc.value_pending = false;
    return MTPPENDING_None;
  }
  if (timer_update(desc.pending_timer)) {
    // Marks the value for another read, since only a fresh current value can end the wait.
    desc.value_stale = true;
    return MTPPENDING_Waiting;
  }
  // Expired is reported once; with the flag cleared, the next call returns None.
  desc.value_pending = false;
  return MTPPENDING_Expired;
}

// Gives up any wait and marks everything for reading again, but keeps the values, is_valid and the
// raw bytes. If the next parse gets the same bytes, its shortcut simply clears the stale flags.
void mtpdevicepropdesc_invalidate(mtpdevicepropdesc_t& desc) {
  timer_stop(desc.pending_timer);
  desc.value_pending = false;
  desc.value_stale = true;
  desc.desc_stale = true;
  version_raise(desc.desc_version);
  version_raise(desc.value_version);
}

void mtpdevicepropdesc_print(const mtpdevicepropdesc_t& desc, string_t& out, int indent) {
  string_appendf(out, "\n%*sProperty:  %s", indent, "",
                 string_cstr(MtpDevicePropCode_to_string(desc.protocol, desc.code)));
  string_appendf(out, "\n%*sData type: %s", indent, "",
                 string_cstr(MtpDataType_to_string(desc.datatype)));
  string_appendf(out, "\n%*sGet/Set:   %u", indent, "", unsigned(desc.getset));
  string_appendf(out, "\n%*sDefault:   ", indent, "");
  mtpvalue_print(desc.default_value, out);
  string_appendf(out, "\n%*sCurrent:   ", indent, "");
  mtpvalue_print(desc.current_value, out);
  string_appendf(out, "\n%*sForm flag: %s", indent, "",
                 string_cstr(PropertyFormFlag_to_string(desc.formflag)));
  // Without a form there's no list to show, so the line is left out.
  if (desc.formflag != 0) {
    string_appendf(out, "\n%*sData set:  ", indent, "");
    mtpdataset_print(desc.dataset, out);
  }
}
