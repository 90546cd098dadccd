#pragma once
// What every worker thread does alike.
#include "ob/core/core_msg.h"
#include "ob/core/core_msgnode.h"

// A message the worker does not handle: a reply or event, or a request with an
// id it does not know. Reported, and a request is answered with a failure so
// its sender does not wait for ever.
void worker_refuse(msgnode_t& node, const msg_t* msg);
