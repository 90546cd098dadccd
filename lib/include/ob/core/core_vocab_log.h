#pragma once
// Log levels (a bit set, LOGLEVEL_Info ... LOGLEVEL_Verbose) and log categories
// (LOGCATEGORY_App ... LOGCATEGORY_File) with their names, generated from the
// vocabulary tables vocab/LogLevel.def and vocab/LogCategory.def. The log module
// takes its constants from here; see core_vocab.h for the functions' contract.
#include <cstdint>

struct string_t;

#define VOCAB_TABLES "ob/core/vocab/vocab_log.inc"
#include "ob/core/vocab/vocab_declare.inc"
#undef VOCAB_TABLES
