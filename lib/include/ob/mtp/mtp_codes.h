#pragma once
// Names of PTP codes: operations, responses, events, object formats and device
// properties of standard PTP/MTP and of the Canon, Fujifilm, Nikon, Sony Alpha,
// Sony UMC-R10C and Sigma fp extensions; the known camera models; the texts of
// common property values; and the classification of object formats.
//
// Vendor codes overlap between vendors (0x9201 is a Nikon and a Sony Alpha
// operation), so every lookup takes the camera's protocol (`MtpProtocol`, only
// its low byte is used). A standard row wins over a vendor row with the same
// code; a vendor row is found only under its own protocol and its name carries
// the vendor's prefix ("Canon_GetEvent").
//
// The tables are constant data (lib/src/mtp/tables/*.inc); every operation only
// reads them and may run on any thread. Lookups by code are a switch; only the
// from-string operations and the model match walk the rows.
#include <cstdint>

#include "ob/core/core_string.h"

struct mtpvalue_t;

// --- code names -----------------------------------------------------------------
// The row's name, or the shared empty string when no row names the code (callers
// then print "%04x"). The result is constant and never freed.
const string_t& MtpOperationCode_to_string(uint8_t protocol, uint16_t code);
const string_t& MtpResponseCode_to_string(uint8_t protocol, uint16_t code);
const string_t& MtpEventCode_to_string(uint8_t protocol, uint16_t code);
const string_t& MtpObjectFormatCode_to_string(uint8_t protocol, uint16_t code);
const string_t& MtpDevicePropCode_to_string(uint8_t protocol, uint16_t code);

// True exactly when the lookup of the same name finds a row.
bool MtpOperationCode_has_string(uint8_t protocol, uint16_t code);
bool MtpResponseCode_has_string(uint8_t protocol, uint16_t code);
bool MtpEventCode_has_string(uint8_t protocol, uint16_t code);
bool MtpObjectFormatCode_has_string(uint8_t protocol, uint16_t code);
bool MtpDevicePropCode_has_string(uint8_t protocol, uint16_t code);

// The code of the first row (standard rows, then the vendor blocks in protocol
// order) whose full name, prefix included, equals `name` ignoring ASCII case; 0
// when none does. The protocol is not used.
uint16_t MtpOperationCode_from_string(uint8_t protocol, const string_t& name);
uint16_t MtpResponseCode_from_string(uint8_t protocol, const string_t& name);
uint16_t MtpEventCode_from_string(uint8_t protocol, const string_t& name);
uint16_t MtpObjectFormatCode_from_string(uint8_t protocol, const string_t& name);
uint16_t MtpDevicePropCode_from_string(uint8_t protocol, const string_t& name);

// The protocol under which a property code is named: `protocol` when its own
// block of the device property table holds the code, else MTPPROTOCOL_Standard.
uint8_t MtpDevicePropCode_protocol(uint8_t protocol, uint16_t code);

// --- camera models --------------------------------------------------------------
// `MtpCameraModel` is the index of a row of the model table.
typedef uint16_t MtpCameraModel;
constexpr MtpCameraModel MTPCAMERAMODEL_Count = 184;  // also "no known model"

const string_t& MtpCameraModel_to_string(MtpCameraModel index);  // empty from 184 on
bool MtpCameraModel_is_valid(MtpCameraModel index);
// The model of `vendor` (`CameraVendor`) whose name occurs in `text` ignoring
// ASCII case; among several the longest, the earlier row on equal length
// ("Canon EOS R50" is "R50", not "R" or "R5"). MTPCAMERAMODEL_Count when none.
MtpCameraModel MtpCameraModel_match(uint8_t vendor, const string_t& text);

// --- property values and formats ------------------------------------------------
// The text of a property value: a STR value's own text; "[]" for an array; the
// table text of the integer value (standard properties under every protocol,
// vendor properties under their protocol); otherwise the integer with "%d".
void MtpDevicePropValue_to_string(uint8_t protocol, uint16_t code, const mtpvalue_t& value,
                                  string_t& out);

// A short file-type text for an object format ("JPG", "TIFF", "CR3", ...); other
// formats give their table name, which may be empty.
const string_t& MtpObjectFormatCode_to_extension(uint8_t protocol, uint16_t format);

// Video formats (AVI, MPEG, ASF, MOV and the MTP video formats; Canon's MOV).
bool MtpObjectFormatCode_is_video(uint8_t protocol, uint16_t format);
// The `ImageFormat` of an object format: JPEG, PNG, TIFF, the vendors' raw
// formats as Raw, everything else IMAGEFORMAT_Unknown.
uint8_t MtpObjectFormatCode_to_image_format(uint8_t protocol, uint16_t format);

// --- the tables as data (self-test and tools) -----------------------------------
enum : uint8_t {
  MTPCODETABLE_Operations = 0,
  MTPCODETABLE_Responses = 1,
  MTPCODETABLE_Events = 2,
  MTPCODETABLE_ObjectFormats = 3,
  MTPCODETABLE_DeviceProps = 4,
  MTPCODETABLE_Count = 5,
};
// Rows of one block (protocol 0 is the standard block) of a name table.
uint32_t mtpcodes_num_rows(uint8_t table, uint8_t protocol);
// Rows of one vendor (`CameraVendor`) in the model table.
uint32_t mtpcodes_num_models(uint8_t vendor);
// Property value texts and the values they name (several values share a text).
uint32_t mtpcodes_num_value_texts();
uint32_t mtpcodes_num_value_codes();
