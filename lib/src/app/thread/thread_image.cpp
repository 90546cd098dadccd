// The image thread: decodes photos into preview levels and histograms for the
// display, newest request first (the photo the operator looks at now matters
// more than the ones scrolled past), and keeps the preview cache free of files
// whose photo is gone.
#include <string>
#include <unordered_set>

#include "ob/app/app_workers.h"
#include "ob/core/core_assert.h"
#include "ob/core/core_context.h"
#include "ob/core/core_datetime.h"
#include "ob/core/core_file.h"
#include "ob/core/core_log.h"
#include "ob/core/core_msg_names.h"
#include "ob/core/core_resource_types.h"
#include "ob/db/schema_context.h"
#include "thread_common.h"

namespace {

// Decode requests pass through a queue in imageworker_t: the message handler only files a job, and
// imageworker_work takes one job at a time, loads it through the cache folder and answers with ids
// of the levels and histogram asked for. A job leaves the queue once it has been answered, with a
// failure if need be. At start the thread compares the cache folder with the photo uuids in the
// database, serving requests between files, and then loops on messages until the channel ends. The
// worker has to be set up first and freed last, as the handler and both loops share its queue,
// builder and node.
typedef task_t<imagejob_t> imagetask_t;

// The nack reads the request stored in the task, so the task leaves the list last.
// imageworker_free relies on that removal: it fails the first entry until the list is empty.
void fail_job(imageworker_t& obj, imagetask_t* task) {
  task_complete(task, false);
  msgnode_nack(*obj.node, &task->payload.request, nullptr);
  tasklist_finish(obj.pending, task);
}

// A pin is the bare id of a held resource. Binding it to a handle and freeing the handle gives the
// hold back. Zero means no pin, and a released pin is set to zero so that a second call finds
// nothing to free.
void release_pins(imagejob_t& job) {
  auto release_image = [](uint64_t& pin) {
    if (pin == 0) return;
    imageresource handle;
    imageresource_init(handle);
    imageresource_bind(handle, pin);
    imageresource_free(handle);
    pin = 0;
  };
  for (uint64_t& pin : job.level_pins) release_image(pin);
  if (job.histogram_pin != 0) {
    histogramresource handle;
    histogramresource_init(handle);
    histogramresource_bind(handle, job.histogram_pin);
    histogramresource_free(handle);
    job.histogram_pin = 0;
  }
}

// Without a task there is nothing to queue, so the message itself is refused. Once a task exists,
// a request lacking filename, uuid or texture size must end through fail_job, or the task would
// stay queued and be decoded.
void handle_decode(imageworker_t& obj, const msg_t* msg) {
  imagetask_t* task = tasklist_open(obj.pending);
  if (task == nullptr) {
    msgnode_nack(*obj.node, msg, nullptr);
    return;
  }
  imagejob_t& job = task->payload;
  job.request = *msg;
  const msgdata_t* root = msg_data(msg);
  bool ok = root != nullptr;
  if (ok) {
    ok = msgdata_get_str(root, nullptr, IMAGEPARAM_ImageFilename, job.filename) &&
         msgdata_get_str(root, nullptr, IMAGEPARAM_ImageUUID, job.uuid) &&
         msgdata_find_u32(root, nullptr, IMAGEPARAM_MaxTextureSize, job.max_texture_size);
    // The level flags are optional: a missing one does not fail the request. The parameter ids
    // have to be consecutive, as level 2 is looked up at IMAGEPARAM_LoadTexture0 + 2.
    for (uint32_t i = 0; ok && i < OBIMAGE_MAX_LEVELS; ++i)
      msgdata_find_bool(root, nullptr, static_cast<uint16_t>(IMAGEPARAM_LoadTexture0 + i), job.load[i]);
    if (ok) msgdata_find_bool(root, nullptr, IMAGEPARAM_GenerateHistogram, job.histogram);
  }
  // Queued only; the work happens in the loop, newest first.
  if (!ok) fail_job(obj, task);
}

void image_handler(msgnode_t& node, const msg_t* msg, void* userctx) {
  auto& obj = *static_cast<imageworker_t*>(userctx);
  if (msg_type(msg) == MSGTYPE_Request && msg_id(msg) == IMAGEMSG_DecodeImage) {
    handle_decode(obj, msg);
    return;
  }
  worker_refuse(node, msg);
}

// Puts only the pins that were taken into the reply: with levels 0 and 2 pinned, it has no entry
// for level 1. On false the pins still belong to the job and the caller has to release them.
bool send_result(imageworker_t& obj, imagejob_t& job) {
  msgbuilder_lock(obj.builder);
  bool ok = msgbuilder_begin(obj.builder, IMAGEMSG_DecodeImage, MSGDATATYPE_Object);
  for (uint32_t i = 0; ok && i < OBIMAGE_MAX_LEVELS; ++i) {
    if (job.level_pins[i] != 0)
      ok = msgbuilder_add_u64(obj.builder, static_cast<uint16_t>(IMAGEPARAM_TextureID0 + i), job.level_pins[i]);
  }
  if (ok && job.histogram_pin != 0) ok = msgbuilder_add_u64(obj.builder, IMAGEPARAM_HistogramID, job.histogram_pin);
  msg_t* reply = nullptr;
  // Sent before the unlock, because the reply comes out of the shared builder.
  ok = ok && msgbuilder_end(obj.builder, &reply) && msgnode_ack(*obj.node, &job.request, reply);
  msgbuilder_unlock(obj.builder);
  return ok;
}

}  // namespace

// The node gets the address of obj as handler context, so the worker must not move until
// imageworker_free detaches it. The folder is copied, and the caller frees its own. After false
// the worker still needs imageworker_free, since its members were set up before the attach.
bool imageworker_init(imageworker_t& obj, msgnode_t& node, const folder_t& cache) {
  obj.node = &node;
  msgbuilder_init(obj.builder);
  folder_init(obj.cache);
  folder_copy(obj.cache, cache);
  tasklist_init(obj.pending);
  obj.kept = obj.deleted = 0;
  msgnode_set_name(msgnode_id(node), String("imagethread"));
  return msgnode_attach(node, &image_handler, &obj);
}

// Jobs still queued are failed first, while the node is attached and can carry the answers; only
// then are the list, node and builder given up.
void imageworker_free(imageworker_t& obj) {
  while (array_size(obj.pending.tasks) != 0) fail_job(obj, *array_at(obj.pending.tasks, 0));
  tasklist_free(obj.pending);
  if (obj.node != nullptr) msgnode_detach(*obj.node);
  folder_free(obj.cache);
  msgbuilder_free(obj.builder);
  obj.node = nullptr;
}

uint64_t imageworker_num_queued(const imageworker_t& obj) { return array_size(obj.pending.tasks); }

// True means that a job was taken from the queue, even if it failed, so a caller can repeat until
// false to empty the queue.
bool imageworker_work(imageworker_t& obj) {
  const uint64_t count = array_size(obj.pending.tasks);
  if (count == 0) return false;
  // The last entry is the newest. With A, B and C queued, C goes first; if D is dispatched before
  // the next call, D goes ahead of B.
  imagetask_t* task = *array_at(obj.pending.tasks, count - 1);
  imagejob_t& job = task->payload;

  cachedimage_t cached;
  cachedimage_init(cached);
  path_t source;
  path_init(source);
  path_set(source, job.filename);
  const bool decoded = cachedimage_load(cached, obj.cache, source, job.uuid, job.max_texture_size);
  // Pins are taken while the cached image still exists. They carry the levels past
  // cachedimage_free below, as the reply holds only ids.
  if (decoded) {
    if (job.histogram) job.histogram_pin = cachedimage_histogram(cached);
    for (uint32_t i = 0; i < OBIMAGE_MAX_LEVELS; ++i)
      if (job.load[i]) job.level_pins[i] = cachedimage_level(cached, i);
  }
  path_free(source);
  cachedimage_free(cached);

  if (!decoded) {
    fail_job(obj, task);
    return true;
  }
  task_complete(task, true);
  if (!send_result(obj, job)) {
    // Nobody will bind the pins: give them back before answering.
    release_pins(job);
    msgnode_nack(*obj.node, &job.request, nullptr);
  }
  tasklist_finish(obj.pending, task);
  return true;
}

// Cuts the stem at its last underscore: "ab_cd_3" gives "ab_cd". A stem with no underscore, or
// with its only one in front as in "_3", gives an empty key, which the cache check treats as
// unrecognised.
std::string image_cache_file_key(const string_t& stem) {
  const std::string text(string_cstr(stem), string_length(stem));
  const size_t at = text.rfind('_');
  if (at == std::string::npos || at == 0) return std::string();
  return text.substr(0, at);
}

// False means only that the channel ended during the check, and the thread then skips its main
// loop. A missing cache folder counts as a finished check.
bool imageworker_check_cache(imageworker_t& obj, const std::unordered_set<std::string>& keys) {
  obj.kept = obj.deleted = 0;
  if (!folder_exists(obj.cache)) return true;
  stopwatch_t watch;
  timer_init(watch);
  timer_start(watch, 0, TIMEUNIT_Infinite);
  Stringarray files;
  // The list is taken once, so files that decoding adds during the check are not visited.
  folder_list(obj.cache, true, files);
  const uint64_t count = stringarray_size(files);
  log_printf(LOGLEVEL_Info, LOGCATEGORY_Image, "image cache checked in %.2f secs (%llu cached, %llu photos in db)",
             timer_elapsed_f(watch, TIMEUNIT_Seconds), static_cast<unsigned long long>(count),
             static_cast<unsigned long long>(keys.size()));
  bool eom = false;
  path_t path;
  path_init(path);
  for (uint64_t i = 0; i < count; ++i) {
    // The display must not wait for the clean-up: every request that came in
    // is served before the next file. Nothing is waited for when none came,
    // so the check itself runs at the speed of the folder.
    msg_dispatch(0, TIMEUNIT_Zero);
    if (msgchannel_is_eom()) {
      eom = true;
      break;
    }
    while (imageworker_work(obj)) msg_dispatch(0, TIMEUNIT_Zero);
    // Asked again because the loop above dispatches too and may have met the end of the channel.
    if (msgchannel_is_eom()) {
      eom = true;
      break;
    }
    const string_t& file = stringarray_get(files, i);
    path_set(path, file);
    const std::string key = image_cache_file_key(path_stem(path));
    if (key.empty()) {
      log_printf(LOGLEVEL_Verbose, LOGCATEGORY_Image, "deleting unrecognised cache file: %s", string_cstr(file));
      file_delete(file);
      ++obj.deleted;
    } else if (keys.count(key) == 0) {
      log_printf(LOGLEVEL_Verbose, LOGCATEGORY_Image, "deleting stale image cache: %s", string_cstr(file));
      file_delete(file);
      ++obj.deleted;
    } else {
      ++obj.kept;
    }
  }
  path_free(path);
  log_printf(LOGLEVEL_Info, LOGCATEGORY_Image, "image cache cleaned in %.2f secs (kept %llu, deleted %llu)",
             timer_elapsed_f(watch, TIMEUNIT_Seconds), static_cast<unsigned long long>(obj.kept),
             static_cast<unsigned long long>(obj.deleted));
  timer_free(watch);
  return !eom;
}

void image_thread_main(void* startup) {
  auto* start = static_cast<workerstart_t*>(startup);
  if (!OB_ASSERT(start != nullptr) || !OB_ASSERT(start->node != nullptr)) return;
  folder_t cache;
  folder_init(cache);
  folder_set_sub_folder(cache, context_app_folder(), String("cache"));
  imageworker_t worker;
  const bool attached = imageworker_init(worker, *start->node, cache);
  folder_free(cache);
  if (!attached) {
    log_printf(LOGLEVEL_Error, LOGCATEGORY_Image, "image thread could not attach its node");
    imageworker_free(worker);
    return;
  }
  bool running = true;
  if (folder_exists(worker.cache)) {
    std::unordered_set<std::string> keys;
    ob::SchemaContext db(true);
    // Without an open database the check is skipped: an empty key set would make every cached file
    // look stale and delete it.
    if (db.isOpen()) {
      for (ob::PhotoId id : db.findAllPhotoIds()) {
        const String uuid = db.getPhotoUuidById(id);
        keys.emplace(uuid.c_str(), uuid.size());
      }
      running = imageworker_check_cache(worker, keys);
    }
  }
  while (running) {
    // Waits without limit only when the queue is empty; otherwise older jobs would sit there until
    // another message came.
    msg_dispatch(0, imageworker_num_queued(worker) != 0 ? TIMEUNIT_Zero : TIMEUNIT_Infinite);
    if (msgchannel_is_eom()) break;
    // One request per pass, so one that arrived meanwhile is served next.
    imageworker_work(worker);
  }
  imageworker_free(worker);
}
