#pragma once
// Name registries of messages: messages carry numbers only, and these
// process-wide registries give them names for JSON, dumps and log lines.
//   - message-id names and parameter names: filled once at start by
//     msg_register_vocabulary, looked up by number and by exact name;
//   - node names: given by the modules that create nodes or sockets, for dumps.
// Any thread may look names up; each registry has its own lock, held for one
// lookup or change only. Names are kept until msg_names_shutdown.
#include <cstdint>

#include "ob/core/core_string.h"

// Registers the name of a message id or parameter id (low 16 bits; 0 asserts).
// Registering the same name again changes nothing; a different name asserts and
// replaces the old one. The name is copied.
void msg_register_id(uint32_t id, const string_t& name);
void msg_register_field(uint32_t field, const string_t& name);

// The registered name, or the shared empty string. The result refers to the
// stored name (no copy); names registered at start are never changed.
const string_t& msg_id_name(uint32_t id);
const string_t& msg_field_name(uint32_t field);

// Exact (case-sensitive) lookup; 0 when the name is unknown.
uint16_t msg_id_from_name(const string_t& name);
uint16_t msg_field_from_name(const string_t& name);

// Every row of the eight message-id tables, then of the eight parameter tables
// (core_vocab.h). Called once at start before any message is built or
// converted; a second call stores the same names again.
void msg_register_vocabulary();

// A readable name for a node or socket id (logged at Verbose when it changes).
void msgnode_set_name(uint32_t id, const string_t& name);
// Copies the name of a node or socket id into out; false (out untouched) when
// the id has none.
bool msgnode_get_name(uint32_t id, string_t& out);

// Frees every name (the message system's shutdown at the last detach).
void msg_names_shutdown();
