// The generated functions of the log's two tables (LogLevel, LogCategory).
#include "core/vocab/vocab_support.h"
#include "ob/core/core_vocab_log.h"

#define VOCAB_TABLES "ob/core/vocab/vocab_log.inc"
#include "core/vocab/vocab_define.inc"
#undef VOCAB_TABLES
