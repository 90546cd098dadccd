#pragma once
// The message vocabulary: every message id, parameter id and small enumeration
// of the system with its name. Peers on other threads, other computers and
// behind the JSON interface agree on these numbers, and values cross files,
// database columns and JSON as their names.
//
// Each enumeration is one X-macro table in ob/core/vocab/<Type>.def; this header
// turns every table into
//   - `enum Type : width { PREFIX_Row = value, ... }` (GRIDMSG_Shoot,
//     MSGDATATYPE_Object, BACKUPSTATUS_InProgress for "In Progress"), and
//   - three functions named after it (for CameraStatus):
//       CameraStatus_from_string(name) -> the first row whose name equals the
//           text ignoring ASCII case, else the table's not-found value;
//       CameraStatus_is_valid(value)   -> true exactly for values with a row
//           (a bit set accepts the single bits of its table only);
//       CameraStatus_to_string(value)  -> the row's name (a constant record), or
//           the shared empty string; never null, never freed.
// GridNodeStatus and GridNetworkMode name their functions NodeStatus_ and
// NetworkMode_. A new family is a new .def file plus one line in a vocab_*.inc
// list; no code changes.
//
// The functions read constant tables only: any thread, any time, also before
// msg_register_vocabulary (core_msg_names.h).
#include <cstdint>

#include "ob/core/core_log.h"
#include "ob/core/core_string.h"

// Message ids: ApiMsg, BarcodeMsg, FileMsg, GridMsg, ImageMsg, PythonMsg,
// TestMsg, TransportMsg (16-bit, one name space).
// Parameter ids: ApiParam, BarcodeParam, MsgParam, FileParam, GridParam,
// ImageParam, PythonParam, TestParam (16-bit, a second name space).
// Small enumerations: MsgType, MsgDataType, CameraStatus ... TransportType
// (LogLevel and LogCategory come with core_log.h).
#define VOCAB_TABLES "ob/core/vocab/vocab_tables.inc"
#include "ob/core/vocab/vocab_declare.inc"
#undef VOCAB_TABLES

// The value type in which the system's own modules send a parameter (a
// MsgDataType), or -1 for a parameter without one (its sender chooses) and for
// ids without a row.
int32_t msg_field_datatype(uint32_t field);

// The ranges of the numbers that requests set, shared by the modules that take
// them: photo numbering (as the options file keeps it) and the trigger
// latches.
constexpr int64_t VOCAB_MAX_PHOTO_NUMBER = 99999999;
constexpr int32_t VOCAB_NUM_LATCHES = 100;
constexpr int64_t VOCAB_MAX_TRIGGER_INTERVAL_MS = 999999;
