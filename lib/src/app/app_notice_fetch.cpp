// The notice check: read the kept copy, then download the published document
// on "ob notice" through a libcurl multi handle, whose wait `cancel` can cut
// short, so shutdown never waits for a slow server.
#include <curl/curl.h>

#include <string>

#include "ob/app/app_context.h"
#include "ob/app/app_notice.h"
#include "ob/app/app_options.h"
#include "ob/core/core_args.h"
#include "ob/core/core_datetime.h"
#include "ob/core/core_file.h"
#include "ob/core/core_json.h"
#include "ob/core/core_log.h"
#include "ob/core/core_log_limit.h"
#include "ob/core/core_vocab.h"

namespace {

// What the write callback collects. The flag lets download log an oversized notice as such instead
// of as libcurl's general write error.
struct Body {
  std::string text;
  bool too_large = false;
};

// The limit is tested before the chunk is added, so the text never grows past NOTICE_MAX_BYTES; a
// body of exactly that size is still accepted.
size_t append_body(char* data, size_t size, size_t count, void* user) {
  auto* body = static_cast<Body*>(user);
  const size_t bytes = size * count;
  if (body->text.size() + bytes > ob::NOTICE_MAX_BYTES) {
    body->too_large = true;
    return 0;  // libcurl ends the transfer with a write error
  }
  body->text.append(data, bytes);
  return bytes;
}

}  // namespace

namespace ob {

// Does nothing for a product without a notice address, in a screenshot run, or without an app
// context or options file. The kept copy lies in the options file's folder.
void Notice::check() {
  const productinfo_t* product = product_info();
  const char* notice_address = product != nullptr ? product->notice_address : nullptr;
  if (notice_address == nullptr || notice_address[0] == '\0' || args_screenshot() != nullptr) return;
  if (app_context_block() == nullptr) return;
  const Options& options = AppContext().options();
  if (!path_has_text(options.optionsFile)) return;
  path_t kept;
  path_init(kept);
  path_format_in_folder(kept, path_folder(options.optionsFile), "%s_notice.json", product->product_id);
  checkWith(notice_address, kept);
  path_free(kept);
}

// Shows the kept copy first and then starts the download. The worker only replaces the file and
// leaves the parsed fields alone, so a newly published notice appears when a later check loads
// that file.
void Notice::checkWith(const char* notice_address, const path_t& kept) {
  // m_multi stays set after the worker has finished, so a second call returns here until close has
  // run.
  if (m_multi != nullptr || thread_is_running(m_worker)) return;  // one check per run
  address = notice_address != nullptr ? notice_address : "";
  // The worker reads address and file without a lock, so both are set before it starts.
  path_copy(file, kept);
  if (address.empty()) return;

  String local;
  if (file_load_text(path_string(file), local, nullptr)) {
    text = local;
    parse(text, ""_str);
    if (present) log_printf(LOGLEVEL_Info, LOGCATEGORY_App, "notice found: %s", log_cut(id).c_str());
  }

  // Created on this side, before the thread exists, so that cancel has a handle to wake from the
  // start.
  m_multi = curl_multi_init();
  if (m_multi == nullptr) {
    log_printf(LOGLEVEL_Warning, LOGCATEGORY_App, "unable to check for notices");
    return;
  }
  // Reset before the start: clearing the flag afterwards could wipe out a cancel that had already
  // come in.
  m_cancel.store(0);
  m_result.store(NOTICEFETCH_NotRun);
  if (!thread_start(m_worker, String("ob notice"), &Notice::download_main, this)) {
    // Without a worker the handle is released here, which also lets a later call try again.
    curl_multi_cleanup(static_cast<CURLM*>(m_multi));
    m_multi = nullptr;
  }
}

void Notice::download_main(void* userctx) { static_cast<Notice*>(userctx)->download(); }

// Runs on the worker thread. Every way out stores an m_result, after the file work where there is
// any.
void Notice::download() {
  CURLM* multi = static_cast<CURLM*>(m_multi);
  CURL* easy = curl_easy_init();
  if (easy == nullptr) {
    log_printf(LOGLEVEL_Info, LOGCATEGORY_App, "unable to check for notices: %d - %s", CURLE_FAILED_INIT,
               curl_easy_strerror(CURLE_FAILED_INIT));
    m_result.store(NOTICEFETCH_Error);
    return;
  }
  Body body;
  curl_easy_setopt(easy, CURLOPT_URL, address.c_str());
  curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(easy, CURLOPT_MAXREDIRS, 10L);
  // Only the web: no file:, ftp: or other scheme, neither asked for nor
  // reached through a redirect.
  curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(easy, CURLOPT_TIMEOUT, 10L);
  // Keeps libcurl from using signals for its timeouts, which does not go together with a program
  // of several threads.
  curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &append_body);
  curl_easy_setopt(easy, CURLOPT_WRITEDATA, &body);
  curl_multi_add_handle(multi, easy);

  // Starts as a failure, so leaving the loop without a finished transfer is not taken for success.
  CURLcode code = CURLE_FAILED_INIT;
  while (m_cancel.load() == 0) {
    int running = 0;
    if (curl_multi_perform(multi, &running) != CURLM_OK) break;
    // There is one transfer on this handle, so none running means it has ended and its result is
    // waiting in the message queue.
    if (running == 0) {
      int queued = 0;
      while (CURLMsg* msg = curl_multi_info_read(multi, &queued)) {
        if (msg->msg == CURLMSG_DONE) code = msg->data.result;
      }
      break;
    }
    // cancel wakes this wait through curl_multi_wakeup
    if (curl_multi_poll(multi, nullptr, 0, 1000, nullptr) != CURLM_OK) break;
  }

  long status = 0;
  curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
  // The easy handle leaves the multi handle before it is destroyed. The multi handle itself stays
  // for close, as cancel may still want to wake it.
  curl_multi_remove_handle(multi, easy);
  curl_easy_cleanup(easy);

  // Tested before the transfer's result, because a cancelled loop leaves code at its initial
  // failure and would be logged as an error.
  if (m_cancel.load() != 0) {
    log_printf(LOGLEVEL_Info, LOGCATEGORY_App, "cancelled checking for notices");
    m_result.store(NOTICEFETCH_Cancelled);
    return;
  }
  if (code != CURLE_OK) {
    log_printf(LOGLEVEL_Info, LOGCATEGORY_App, "unable to check for notices: %d - %s", static_cast<int>(code),
               body.too_large ? "notice too large" : curl_easy_strerror(code));
    m_result.store(NOTICEFETCH_Error);
    return;
  }
  // The server says there is no notice, so the kept copy goes too and the next check finds none.
  // Other HTTP failures leave it in place.
  if (status == 404 || status == 410) {
    log_printf(LOGLEVEL_Info, LOGCATEGORY_App, "no notices published");
    if (path_exists(file)) path_delete(file);
    m_result.store(NOTICEFETCH_None);
    return;
  }
  if (status != 200) {
    log_printf(LOGLEVEL_Info, LOGCATEGORY_App, "unable to check for notices: http %ld", status);
    m_result.store(NOTICEFETCH_Error);
    return;
  }

  string_t downloaded;
  string_init_n(downloaded, body.text.data(), body.text.size());
  JsonDocument doc;
  // Only readable JSON may replace the kept copy. Whether it holds a complete notice is decided by
  // parse when the file is next loaded.
  if (!doc.parse(downloaded)) {
    log_printf(LOGLEVEL_Warning, LOGCATEGORY_App, "unable to read downloaded notice");
    m_result.store(NOTICEFETCH_Error);
    return;
  }
  if (!path_save_string(file, downloaded, FILEFLAG_Write | FILEFLAG_Atomic)) {
    log_printf(LOGLEVEL_Warning, LOGCATEGORY_App, "unable to save notice");
  }
  // Reports that a readable document was downloaded, even when saving it failed.
  m_result.store(NOTICEFETCH_Published);
}

// The flag is set before the wakeup, so the loop finds it when the poll returns. A wakeup sent
// between two polls ends the next one at once.
void Notice::cancel() {
  m_cancel.store(1);
  if (m_multi != nullptr) curl_multi_wakeup(static_cast<CURLM*>(m_multi));
}

// The order matters: cancel ends the worker's wait, the join makes sure it no longer uses the
// multi handle, and only then is the handle destroyed.
void Notice::close() {
  cancel();
  thread_join(m_worker, 0, TIMEUNIT_Infinite);
  if (m_multi != nullptr) curl_multi_cleanup(static_cast<CURLM*>(m_multi));
  m_multi = nullptr;
}

}  // namespace ob
