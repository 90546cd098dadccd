// The barcode component: scan requests to the barcode thread and their replies.
#include "ob/app/app_barcode.h"

#include <vector>

#include "ob/app/app_logic.h"
#include "ob/app/app_options.h"
#include "ob/core/core_log.h"
#include "ob/core/core_log_limit.h"
#include "ob/core/core_msg_names.h"
#include "ob/db/schema_context.h"
#include "ob/grid/grid_commands.h"
#include "ob/grid/grid_tasks.h"
#include "ob/image/image_barcode_scan.h"

namespace ob {

namespace {

// The open task of the mapping, or null: a reply may come for a request that
// close already discarded, which is not a fault.
task_t<int64_t>* find_request(tasklist_t<int64_t>& list, uint32_t mapping) {
  // Bisecting relies on the tasks lying in order of their mapping; index is used only after a hit.
  uint64_t index = 0;
  if (mapping == 0 || !ob_task_detail::bisect(list.tasks, mapping, &index)) return nullptr;
  return *array_at(list.tasks, index);
}

}  // namespace

Barcode::Barcode(grid_t& grid, Options& options, AppLogic& logic)
    : m_grid(grid), m_options(options), m_logic(logic) {
  msgnode_init(m_node);
  msgbuilder_init(m_builder);
  tasklist_init(m_requests);
}

// Closing comes first: it ends the open tasks and detaches the node while the list, the builder
// and the node still exist.
Barcode::~Barcode() {
  close();
  tasklist_free(m_requests);
  msgbuilder_free(m_builder);
  msgnode_free(m_node);
}

void Barcode::open() {
  if (m_open) return;
  msgnode_set_name(m_node.id, String("barcode"));
  // The node keeps this as the context that onMessage casts back, so the object must stay where it
  // is until close detaches it.
  m_open = msgnode_attach(m_node, &Barcode::onMessage, this);
  if (!m_open) log_printf(LOGLEVEL_Error, LOGCATEGORY_App, "barcode component could not attach its node");
}

void Barcode::close() {
  array_t<task_t<int64_t>*>& tasks = tasklist_tasks(m_requests);
  const uint64_t pending = array_size(tasks);
  if (pending > 0) {
    log_printf(LOGLEVEL_Warning, LOGCATEGORY_App, "discarding %llu barcode scan requests",
               static_cast<unsigned long long>(pending));
    // The list is only walked here and emptied by the purge below, so the count taken before the
    // loop holds throughout.
    for (uint64_t i = 0; i < pending; ++i) {
      task_t<int64_t>* task = *array_at(tasks, i);
      if (task->num_pending > 0) task_complete(task, false);
    }
  }
  tasklist_purge(m_requests);
  if (m_open) msgnode_detach(m_node);
  m_open = false;
}

uint64_t Barcode::numPending() const { return array_size(m_requests.tasks); }

// Each photo becomes a request of its own, so one that cannot be sent does not stop the rest. An
// invalid selection or another mode sends nothing.
void Barcode::scanPhotos(const PhotoSelection& selection) {
  if (!selection.isValid()) return;
  switch (selection.mode) {
    case PHOTOSELECTIONMODE_Single:
      scanPhoto(selection.photoId);
      break;
    case PHOTOSELECTIONMODE_Multiple:
      for (int64_t id : selection.photoIds) scanPhoto(id);
      break;
    case PHOTOSELECTIONMODE_All:
      for (PhotoId id : SchemaContext(true).findAllPhotoIds()) scanPhoto(id.value);
      break;
    default:
      break;
  }
}

// The photo id waits in the task while the task's mapping travels with the request; the reply
// brings the mapping back, and handleReply finds the photo by it.
void Barcode::scanPhoto(int64_t photoId) {
  if (photoId <= 0) return;
  const uint32_t worker = msgnode_id(m_logic.startBarcodeThread());
  task_t<int64_t>* task = tasklist_open(m_requests);
  if (task == nullptr) {
    log_printf(LOGLEVEL_Error, LOGCATEGORY_App, "failed to create barcode request");
    return;
  }
  *task_data(task) = photoId;

  const PhotoRecord photo = SchemaContext(true).getPhoto(PhotoId(photoId));
  msgbuilder_lock(m_builder);
  msg_t* request = nullptr;
  // The chain stops at the first failure: a photo without a valid record is neither built into a
  // request nor sent.
  const bool sent = photo.id.isValid() &&
                    barcode_build_scan_request(m_builder, photo.filename, m_options.barcodeFormat,
                                               m_options.restrictBarcodeFormat, &request) &&
                    msgnode_send_request(m_node, worker, task_mapping(task), request);
  msgbuilder_unlock(m_builder);
  if (!sent) {
    // No reply will come for a request that was not sent, so its task is ended here; left open, it
    // would count in numPending until close.
    task_complete(task, false);
    tasklist_finish(m_requests, task);
    log_printf(LOGLEVEL_Error, LOGCATEGORY_App, "failed to send barcode request");
  }
}

void Barcode::onMessage(msgnode_t&, const msg_t* msg, void* userctx) {
  if (msg_type(msg) == MSGTYPE_Reply && msg_id(msg) == BARCODEMSG_ScanBarcode)
    static_cast<Barcode*>(userctx)->handleReply(msg);
}

// The options are applied only when the text differs, but the numbers restart even when the same
// barcode is read again. restart_at is the number the next photo is to get.
void Barcode::takeOver(const string_t& text, uint32_t restart_at) {
  if (string_compare(m_options.barcode, text) != 0) {
    string_copy(m_options.barcode, text);
    m_options.apply(m_grid);
  }
  if (m_options.resetSequenceNumOnEdit) grid_set_sequence_num(m_grid, restart_at);
  if (m_options.resetBatchNumOnEdit) grid_set_batch_num(m_grid, restart_at);
}

void Barcode::handleReply(const msg_t* reply) {
  task_t<int64_t>* task = find_request(m_requests, msg_user_id(reply));
  if (task == nullptr) return;
  if (!task_complete(task, !msg_is_nack(reply))) return;
  // The id and the result are read out before tasklist_finish, which ends the task's use.
  const int64_t photoId = *task_data(task);
  const bool ok = task_is_ok(task);
  tasklist_finish(m_requests, task);

  barcodefind_t find;
  const bool found = ok && barcode_read_scan_reply(reply, find);
  // The scanned photo gets 1 from the restart flags below; the next one 2.
  if (found) takeOver(find.text, 2);
  // This runs after takeOver, so on a hit m_options.barcode already holds the scanned text.
  // Without a hit the grid is still told, with found false and the barcode in force before.
  grid_set_photo_barcode(m_grid, photoId, found, m_options.barcode, find.format, find.location,
                         m_options.resetSequenceNumOnEdit, m_options.resetBatchNumOnEdit);

  const PhotoRecord photo = SchemaContext(true).getPhoto(PhotoId(photoId));
  if (found) {
    log_printf(LOGLEVEL_Info, LOGCATEGORY_App, "scanned barcode from photo: \"%s\" - %s", log_cut(find.text).c_str(),
               log_cut(photo.name).c_str());
  } else {
    log_printf(LOGLEVEL_Info, LOGCATEGORY_App, "no barcode found: %s", log_cut(photo.name).c_str());
  }
}

bool Barcode::scanLiveviewFrame(const image_t& frame, int64_t cameraId) {
  String formats;
  // The format is passed to the scanner only when the options restrict it.
  if (m_options.restrictBarcodeFormat) string_copy(formats, m_options.barcodeFormat);
  String text, format;
  rect location{};
  if (!m_scanner.scan(frame, formats, text, format, location)) {
    log_printf(LOGLEVEL_Info, LOGCATEGORY_App, "no barcode found");
    return false;
  }
  // No photo carries this barcode yet, so the count restarts at 1 for the next one, not at 2 as
  // after a scanned photo. It must precede the insert, which passes m_options.barcode on.
  takeOver(text, 1);
  grid_insert_barcode(m_grid, cameraId, m_options.barcode, format, location);
  return true;
}

}  // namespace ob
