#pragma once
// The JSON form of messages, spoken by the external API and by scripts: one
// JSON Object per message with five header members and one member per
// parameter, named as the vocabulary names them:
//
//   {"msg_type": "Request", "msg_id": "Shoot", "msg_seq_num": 7,
//    "msg_user_id": 9, "msg_result": true, "CameraKey": "Canon|EOS R5|0123"}
//
// "msg_type" is the MsgType name, "msg_id" the registered message name,
// "msg_result" is false for a Nack. Source, destination, sessions and the
// Untracked flag have no JSON form.
//
// Values are written by their message type (S32/U32/S64 as integers, U64 as a
// signed 64-bit integer, F32 always with a decimal point or exponent, AStr as an
// Array of strings, Raw as base64 text, Object and Array as themselves) and read
// back by their JSON type alone, so a value does not always return with the type
// it was sent with: integers come back as U32 (0 to 4294967295) or S64, Raw as
// the Str of its base64 text, and an Array of strings as one AStr.
//
// Both directions run on the caller's thread with the caller's writer or
// builder; the name registries are the only shared state read.
#include <cstdint>

#include "ob/core/core_json.h"
#include "ob/core/core_msg.h"
#include "ob/core/core_msgbuilder.h"

// The whole message as one JSON text (compact or pretty), or the empty string
// when a value cannot be written (an unknown value type, a NaN or infinite F32,
// a parameter id misplaced for its block, nesting beyond JSON_MAX_DEPTH) or the
// message is null. The writer must be locked with no open block ("obj.is_locked",
// "obj.block == nullptr"); the text refers to its buffer and is valid until it
// is unlocked or locked again. Nothing is logged: the caller reports.
const string_t& jsonwriter_add_msg(jsonwriter_t& obj, const msg_t* msg, bool pretty);

// One message value: a member named by the parameter name of field inside an
// Object block (field not 0; an unnamed id gives the key ""), an element inside
// an Array block (field 0). Asserts "value != nullptr" and "obj.block != nullptr".
// Every block it opens is closed again, also after a failed child.
bool jsonwriter_add_msgdata(jsonwriter_t& obj, uint16_t field, const msgdata_t* value);

// Builds a message in a locked builder from a parsed document: the header
// members set type, id, sequence number, user id and the Nack flag (missing or
// unusable ones take type 3, id 0, 0, 0 and success; a msg_seq_num or
// msg_user_id that is there but no whole number from 0 to 4294967295 fails the
// conversion rather than being cut to 32 bits); every other member of the
// root whose key is a registered parameter name becomes a parameter (other keys
// are skipped). A root Array gives id 0, type 3 and an empty Array root. The
// message is the builder's, valid until its next add, lock or unlock; null on
// any failure (a null parameter value, an unknown name inside a nested Object,
// a builder that cannot grow), after which the caller abandons the builder's
// content and unlocks it. Nothing is logged here.
msg_t* msg_from_json(msgbuilder_t& builder, const jsondoc_t& doc);

// The conversion above chooses value types from the JSON alone, and readers
// convert numbers to the type they want: a request that reaches a handler must
// already be known to fit. This finds, depth first in document order, the first
// member whose name is a parameter declared with a value type
// (msg_field_datatype) and whose value does not fit that type: Bool takes true
// or false; S32, U32, S64 and U64 a whole number in their range (not one with a
// fraction or exponent); F32 any finite number; Str and Raw (as base64) a
// string; AStr an Array of strings; Object an Object; a parameter whose sender
// chooses its type anything but null. The root's msg_seq_num and msg_user_id
// are found as U32 parameters, and an Array holding a null as its member. Null
// when every member fits; `expected` then gets "", else a short English
// description of what the parameter takes ("a whole number from 0 to
// 4294967295").
const jsonnode_t* msg_json_find_misfit(const jsondoc_t& doc, const char** expected);

// The builder's conversion of one JSON value under parameter id field (0 inside
// an Array), choosing the message type from the JSON value alone:
//   String -> Str; Number with a fraction or exponent -> F32; whole number
//   0..4294967295 -> U32, any other whole number -> S64; true / false -> Bool;
//   Object -> Object (each member's name must be a registered parameter name);
//   Array of strings only (or empty) -> one AStr; other Array -> Array.
// False for null or no value, an unknown member name, a string holding a NUL
// (it could not be carried as Str or AStr), nesting beyond MSG_MAX_DEPTH, or a
// builder that cannot grow; what was added before a failure stays (the caller
// abandons the message).
bool msgbuilder_add_json(msgbuilder_t& obj, uint16_t field, const jsonnode_t* value);
