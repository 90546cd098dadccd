// Download and latch threads: the thread body and the two requests through
// which the transport manager lends them a camera.
#include "ob/cameraserver/cameraserver_thread.h"

#include "ob/cameraserver/cameraserver_device.h"
#include "ob/cameratransport/cameratransport_context.h"
#include "ob/core/core_assert.h"
#include "ob/core/core_log.h"
#include "ob/core/core_vocab.h"
#include "ob/mtp/mtp_context.h"

// --- slots ---------------------------------------------------------------------------------

void trthread_free(trthread_t& obj) {
  thread_join(obj.thread, 0, TIMEUNIT_Infinite);
  thread_free(obj.thread);
  thread_init(obj.thread);
  msgnode_free(obj.node);
}

void trthread_init(trthread_t& obj) {
  msgnode_init(obj.node);
  thread_init(obj.thread);
  obj.arg.node = &obj.node;
}

bool trthread_launch(trthread_t& obj, const char* name) {
  if (thread_is_running(obj.thread)) return true;
  obj.arg.node = &obj.node;
  String text;
  string_set_cstr(text, name);
  return thread_start(obj.thread, text, trthread_main, &obj.arg);
}

bool trthread_start(trthread_t& obj, const char* name) {
  if (!trthread_launch(obj, name)) return false;
  // The request that follows must find the node attached; a thread launched
  // ahead of time has usually got there long before.
  while (!msgnode_is_attached(obj.node) && thread_is_running(obj.thread))
    msgnode_wait_attached(obj.node, 10, TIMEUNIT_Milliseconds);
  return msgnode_is_attached(obj.node);
}

void trthread_stop(trthread_t& obj) {
  if (!thread_is_running(obj.thread)) return;
  while (!msgnode_is_attached(obj.node) && thread_is_running(obj.thread))
    msgnode_wait_attached(obj.node, 10, TIMEUNIT_Milliseconds);
  if (msgnode_is_attached(obj.node)) msg_send_eom(msgnode_id(obj.node));
}

// --- the thread -------------------------------------------------------------------------------

void trthread_main(void* arg) {
  trthreadarg_t* a = static_cast<trthreadarg_t*>(arg);
  if (!OB_ASSERT(a != nullptr && a->node != nullptr)) return;
  msgnode_t& node = *a->node;
  msgbuilder_t builder;
  msgbuilder_init(builder);
  if (!msgnode_attach(node, trthread_handle_request, &builder)) {
    log_printf(LOGLEVEL_Error, LOGCATEGORY_Camera, "failed to attach transfer thread node: %u", msgnode_id(node));
    msgbuilder_free(builder);
    return;
  }
  while (!msgchannel_is_eom()) msg_dispatch(0, TIMEUNIT_Infinite);
  msgbuilder_free(builder);
  msgnode_detach(node);
  ob::MtpContext(false).close();
}

namespace {

// An answer to a lent device's request: success or failure, always with the
// pin id when the request had one, so the camera thread can take the device
// back either way.
bool answer(msgbuilder_t& builder, msgnode_t& node, const msg_t* request, bool has_pin, uint64_t pin_id,
            bool ok) {
  msgbuilder_lock(builder);
  msg_t* reply = nullptr;
  bool built = msgbuilder_begin(builder, msg_id(request), MSGDATATYPE_Object) &&
               (!has_pin || msgbuilder_add_u64(builder, MSGPARAM_InternalPinID, pin_id)) &&
               msgbuilder_end(builder, &reply);
  bool sent;
  if (built)
    sent = msgnode_reply(node, request, reply, ok);
  else
    sent = msgnode_nack(node, request, nullptr);
  msgbuilder_unlock(builder);
  return sent && built && ok;
}

const msgdata_t* find_pin(const msg_t* request, uint64_t& pin_id) {
  const msgdata_t* data = msg_data(request);
  if (data == nullptr) return nullptr;
  const msgdata_t* cursor = nullptr;
  if (!msgdata_find_u64(data, &cursor, MSGPARAM_InternalPinID, pin_id)) return nullptr;
  return data;
}

}  // namespace

void trthread_handle_request(msgnode_t& node, const msg_t* msg, void* userctx) {
  if (!OB_ASSERT(msg != nullptr) || !OB_ASSERT(userctx != nullptr)) return;
  msgbuilder_t& builder = *static_cast<msgbuilder_t*>(userctx);
  if (msg_type(msg) != MSGTYPE_Request) {
    OB_ASSERT(false);
    return;
  }
  switch (msg_id(msg)) {
    case TRANSPORTMSG_DownloadInternal:
      trthread_download(builder, node, msg);
      return;
    case TRANSPORTMSG_LatchInternal:
      trthread_latch(builder, node, msg);
      return;
    default:
      OB_ASSERT(false);
      msgnode_nack(node, msg, nullptr);
      return;
  }
}

bool trthread_download(msgbuilder_t& builder, msgnode_t& node, const msg_t* request) {
  uint64_t pin_id = 0;
  if (find_pin(request, pin_id) == nullptr) return answer(builder, node, request, false, 0, false);
  trpin_t pin;
  if (!ob::TransportContext(true).takeDevice(uint32_t(pin_id), pin))
    return answer(builder, node, request, true, pin_id, false);
  trdevice_t device;
  device.impl = static_cast<trdevicerecord_t*>(pin.device);
  trdevice_download(device);
  // The reference goes before the answer: once answered, the camera thread may
  // drop its own, and the device must never be freed on this thread.
  trdevice_release(device);
  return answer(builder, node, request, true, pin_id, true);
}

bool trthread_latch(msgbuilder_t& builder, msgnode_t& node, const msg_t* request) {
  uint64_t pin_id = 0;
  const msgdata_t* data = find_pin(request, pin_id);
  if (data == nullptr) return answer(builder, node, request, false, 0, false);
  int32_t latch = -1;
  const msgdata_t* cursor = nullptr;
  if (!msgdata_find_s32(data, &cursor, MSGPARAM_CameraLatchIndex, latch) || latch < 0 ||
      latch >= ob::TRANSPORT_NUM_LATCHES) {
    log_printf(LOGLEVEL_Error, LOGCATEGORY_Camera, "latch request without a valid latch index: %d", latch);
    return answer(builder, node, request, true, pin_id, false);
  }
  trpin_t pin;
  if (!ob::TransportContext(true).takeDevice(uint32_t(pin_id), pin))
    return answer(builder, node, request, true, pin_id, false);
  trdevice_t device;
  device.impl = static_cast<trdevicerecord_t*>(pin.device);
  // The session records the capture's success or failure itself.
  trdevice_capture_latched(device, latch);
  trdevice_release(device);  // before the answer, as for a download
  return answer(builder, node, request, true, pin_id, true);
}
