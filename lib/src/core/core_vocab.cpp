// The generated functions of every vocabulary table but the log's
// (core_vocab_log.cpp), and the declared value types of parameters.
#include "ob/core/core_vocab.h"

#include "core/vocab/vocab_support.h"
#include "ob/core/core_context.h"

// The fallback is a constexpr static, so its reference outlives the call and needs no attached
// context.
const string_t& vocab_empty() {
  static constexpr string_t kEmpty{};
  return context_is_attached() ? string_empty() : kEmpty;
}

#define VOCAB_TABLES "ob/core/vocab/vocab_tables.inc"
#include "core/vocab/vocab_define.inc"
#undef VOCAB_TABLES

namespace {
// Shares -1 with the default of msg_field_datatype: a caller cannot tell a field declared Any from
// an unknown one.
constexpr int32_t vocab_datatype_Any = -1;
constexpr int32_t vocab_datatype_Bool = MSGDATATYPE_Bool;
constexpr int32_t vocab_datatype_S32 = MSGDATATYPE_S32;
constexpr int32_t vocab_datatype_U32 = MSGDATATYPE_U32;
constexpr int32_t vocab_datatype_S64 = MSGDATATYPE_S64;
constexpr int32_t vocab_datatype_U64 = MSGDATATYPE_U64;
constexpr int32_t vocab_datatype_F32 = MSGDATATYPE_F32;
constexpr int32_t vocab_datatype_Str = MSGDATATYPE_Str;
constexpr int32_t vocab_datatype_AStr = MSGDATATYPE_AStr;
constexpr int32_t vocab_datatype_Raw = MSGDATATYPE_Raw;
constexpr int32_t vocab_datatype_Object = MSGDATATYPE_Object;
[[maybe_unused]] constexpr int32_t vocab_datatype_Array = MSGDATATYPE_Array;
}  // namespace

// Each VOCAB_PARAM row of the included list becomes one case, its DataType pasted onto
// vocab_datatype_, so a row with Bool returns MSGDATATYPE_Bool. A DataType without a constant
// above, or two rows with the same Value, stops the build.
int32_t msg_field_datatype(uint32_t field) {
#define VOCAB_ENUM(Type, Fn, PREFIX, ValueT, NotFound)
#define VOCAB_PARAM(PREFIX, Id, Value, Name, DataType) \
  case Value:                                          \
    return vocab_datatype_##DataType;
#define VOCAB_END(Type)
  switch (field) {
#include "ob/core/vocab/vocab_params.inc"
    default:
      return -1;
  }
#undef VOCAB_ENUM
#undef VOCAB_PARAM
#undef VOCAB_END
}
