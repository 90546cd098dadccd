#pragma once
// Device property descriptions (DevicePropDesc, the data of GetDevicePropDesc
// 0x1014 and of vendor operations with the same layout): one entry of a device
// session's property table with its parsed description, current value, form
// dataset (range or enumeration), change stamps and the value last written.
//
// Cameras are polled for their descriptions, so the parse first compares the
// bytes with the last attempt: an unchanged dataset costs one comparison, no
// allocation, no parse and no stamp change.
//
// Wire layout: code u16, datatype u16, getset u8, default value, current value
// (a STR property may end before it), form flag u8 (may be absent), then the
// form: none; range min, max, step; or enumeration u16 count and the values.
#include <cstdint>

#include "ob/core/core_buffer.h"
#include "ob/core/core_config.h"
#include "ob/core/core_datetime.h"
#include "ob/mtp/mtp_value.h"

struct mtpbuffer_t;

// --- form datasets ----------------------------------------------------------------
struct mtpdataset_t {
  uint8_t formflag = 0;  // PropertyFormFlag: 0 none, 1 range, 2 enumeration
  mtpvalue_t min_value;  // range form, of the property's datatype
  mtpvalue_t max_value;
  mtpvalue_t step;
  mtpvalue_t values;     // the array type of the datatype: the enumeration, or the expanded range
};

// Ranges expand to at most this many values whatever the camera reports.
constexpr uint32_t MTPDATASET_MAX_RANGE_VALUES = 1001;

void mtpdataset_init(mtpdataset_t& dataset, uint8_t formflag, uint16_t datatype);
// By the form flag: 0 reads nothing; 1 the range; 2 the enumeration; any other
// form fails.
bool mtpdataset_read(mtpdataset_t& dataset, const mtpbuffer_t& container, uint64_t& cursor);
// min, max and step (INT8 to UINT64 only), then `values` emptied.
bool mtpdataset_read_range(mtpdataset_t& dataset, const mtpbuffer_t& container,
                           uint64_t& cursor);
// A u16 count, then that many values.
bool mtpdataset_read_enumeration(mtpdataset_t& dataset, const mtpbuffer_t& container,
                                 uint64_t& cursor);
void mtpdataset_print(const mtpdataset_t& dataset, string_t& out);  // the values
void mtpdataset_free(mtpdataset_t& dataset);

// --- property descriptions --------------------------------------------------------
struct mtpdevicepropdesc_t {
  uint8_t protocol = 0;         // MtpProtocol under which `code` is named
  uint16_t code = 0;            // the property this entry stands for
  Version value_version;        // raised whenever current_value changes
  Version desc_version;         // raised whenever the description is parsed anew or invalidated
  bool is_valid = false;        // a description was parsed successfully
  bool value_stale = true;      // read current_value from the camera before use
  bool desc_stale = true;       // read the description before use
  uint16_t desc_code = 0x5000;  // the code found in the dataset
  uint16_t datatype = 0;        // MtpDataType
  uint8_t getset = 0;           // 0 read-only, 1 read-write, as sent
  mtpvalue_t default_value;
  mtpvalue_t current_value;
  uint8_t formflag = 0;
  mtpdataset_t dataset;
  buffer_t raw_bytes;           // the bytes of the last attempt, cursor to end of payload
  mtpvalue_t pending_value;     // last written, not yet seen in current_value
  stopwatch_t pending_timer;    // bounds the wait for pending_value
  bool value_pending = false;
  uint32_t num_reads = 0;       // successful parses (unchanged ones too) and value reads
};

// How long a written value is awaited before the camera is taken not to apply it.
constexpr int64_t MTPDEVICEPROPDESC_PENDING_MS = 3000;

// The two stamps are constructed by the record itself (fresh id, counter 1).
void mtpdevicepropdesc_init(mtpdevicepropdesc_t& desc);
void mtpdevicepropdesc_free(mtpdevicepropdesc_t& desc);
// protocol = MtpDevicePropCode_protocol(protocol, code).
void mtpdevicepropdesc_set_code(mtpdevicepropdesc_t& desc, uint8_t protocol, uint16_t code);
// Parses the dataset at the cursor (set the code first). Unchanged bytes return
// the previous result at once and clear both stale flags; new bytes are parsed
// in full and, on success, raise desc_version and then value_version.
bool mtpdevicepropdesc_parse(mtpdevicepropdesc_t& desc, const mtpbuffer_t& container,
                             uint64_t& cursor);
// The data of GetDevicePropValue; a changed value raises value_version and
// forgets raw_bytes, so that the next description is parsed in full.
bool mtpdevicepropdesc_read_value(mtpdevicepropdesc_t& desc, const mtpbuffer_t& container,
                                  uint64_t& cursor);
// Expands a range form into `values` (at most MTPDATASET_MAX_RANGE_VALUES).
void mtpdevicepropdesc_expand_range(mtpdataset_t& dataset);

// A written value awaited for MTPDEVICEPROPDESC_PENDING_MS.
void mtpdevicepropdesc_set_pending(mtpdevicepropdesc_t& desc, const mtpvalue_t& value);
enum : uint8_t {
  MTPPENDING_None = 0,     // nothing awaited, or the camera reports the value
  MTPPENDING_Waiting = 1,  // still waiting: value_stale is set so it is read again
  MTPPENDING_Expired = 2,  // the camera did not apply the value
};
uint8_t mtpdevicepropdesc_check_pending(mtpdevicepropdesc_t& desc);
// Forgets the awaited value, marks value and description stale and raises
// desc_version, then value_version.
void mtpdevicepropdesc_invalidate(mtpdevicepropdesc_t& desc);

void mtpdevicepropdesc_print(const mtpdevicepropdesc_t& desc, string_t& out, int indent);
