// The barcode thread: scans photo files for barcodes, one request at a time.
#include "ob/app/app_workers.h"
#include "ob/core/core_assert.h"
#include "ob/core/core_log.h"
#include "ob/image/image_barcode_scan.h"
#include "ob/image/image_context.h"
#include "thread_common.h"

namespace {

struct barcodeworker_t {
  msgbuilder_t builder;
  BarcodeScanner scanner;
};

void barcode_handler(msgnode_t& node, const msg_t* msg, void* userctx) {
  auto& obj = *static_cast<barcodeworker_t*>(userctx);
  if (msg_type(msg) == MSGTYPE_Request && msg_id(msg) == BARCODEMSG_ScanBarcode) {
    barcode_handle_scan_request(obj.scanner, obj.builder, node, msg);
    // A large photo's grey copies and what its decode and scan freed are not
    // kept while the thread waits for the next request (the grey copies are
    // a quarter of what the decoded picture held).
    if (obj.scanner.scratch_bytes() * 4 > IMAGE_KEEP_SCRATCH_BYTES) {
      obj.scanner.release();
      image_give_back_memory();
    }
    return;
  }
  worker_refuse(node, msg);
}

}  // namespace

void barcode_thread_main(void* startup) {
  auto* start = static_cast<workerstart_t*>(startup);
  if (!OB_ASSERT(start != nullptr) || !OB_ASSERT(start->node != nullptr)) return;
  barcodeworker_t worker;
  msgbuilder_init(worker.builder);
  // The barcode node stays unnamed: requests reach it by id only.
  if (msgnode_attach(*start->node, &barcode_handler, &worker)) {
    while (true) {
      msg_dispatch(0, TIMEUNIT_Infinite);
      if (msgchannel_is_eom()) break;
    }
    msgnode_detach(*start->node);
  } else {
    log_printf(LOGLEVEL_Error, LOGCATEGORY_Image, "barcode thread could not attach its node");
  }
  msgbuilder_free(worker.builder);
}
