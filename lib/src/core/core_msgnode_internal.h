#pragma once
// Shared between the sources of the message system: ids, the thread's channel
// attachment and the request/reply bookkeeping by role.
#include <cstdint>

#include "ob/core/core_msgnode.h"

// The next node or socket id (never 0).
uint32_t msg_new_id();

// Makes the calling thread the reader of its three channels, or stops it
// reading them (attach lock held). Stopping while a dispatch holds a record is
// deferred until the record is released.
void msgtls_attach_channels(msgtls_t& obj);
void msgtls_detach_channels(msgtls_t& obj);
// Releases the record handed to a handler and carries out a deferred detach.
void msgtls_release_record(msgtls_t& obj);

// The bookkeeping with the node's part stated: sent by the node, or received.
// msgnode_track_request/_reply derive the part from the message's ids; the
// delivery paths know it, which also covers a node that sends to itself.
// track_request returns whether an entry was added.
bool msgnode_track_request_as(msgnode_t& obj, const msg_t* msg, bool sent);
void msgnode_track_reply_as(msgnode_t& obj, const msg_t* msg, bool sent);
// Forgets the last outstanding request (its send failed after it was tracked).
void msgnode_untrack_last_request(msgnode_t& obj);
