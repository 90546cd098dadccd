#pragma once
// A message built in a builder of its own and copied out into word-aligned
// memory, so a test can keep several at once.
//
//   Built m = ob_test::build(MYMSG_Id, [](msgbuilder_t& b) { return msgbuilder_add_u32(b, ...); });
//   handle(m.get());
#include <cstring>
#include <vector>

#include "ob/core/core_msg.h"
#include "ob/core/core_msgbuilder.h"

namespace ob_test {

struct Built {
  std::vector<uint32_t> words;  // empty when the message could not be built
  msg_t* get() { return reinterpret_cast<msg_t*>(words.data()); }
};

template <class F>
Built build(uint16_t id, F add) {
  msgbuilder_t b;
  msgbuilder_init(b);
  msgbuilder_lock(b);
  Built out;
  msg_t* msg = nullptr;
  if (msgbuilder_begin(b, id, MSGDATATYPE_Object) && add(b) && msgbuilder_end(b, &msg)) {
    out.words.resize((msg->num_bytes + 3) / 4);
    std::memcpy(out.words.data(), msg, msg->num_bytes);
  }
  msgbuilder_unlock(b);
  msgbuilder_free(b);
  return out;
}

}  // namespace ob_test
