// What every worker thread does alike.
#include "thread_common.h"

#include "ob/core/core_assert.h"

void worker_refuse(msgnode_t& node, const msg_t* msg) {
  OB_ASSERT(false);
  if (msg_type(msg) == MSGTYPE_Request) msgnode_nack(node, msg, nullptr);
}
