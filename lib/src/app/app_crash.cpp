// The crash reporter without a crash-report service: one process-wide sender
// record in a core block (tag "dmp") that holds what a report would carry.
// Nothing here uploads anything.
#include "ob/app/app_crash.h"

#include <atomic>
#include <cstring>

#include "ob/core/core_args.h"
#include "ob/core/core_assert.h"
#include "ob/core/core_context.h"
#include "ob/core/core_log.h"
#include "ob/core/core_memory.h"

namespace ob {

namespace {

// Product data of the reporting account.
constexpr const char* kCrashDatabase = "orbelle_quillon6";
// Reporter flags as the reporting library defines them; kept for the record.
constexpr uint32_t kReporterFlags = 4;

struct crashsender_t {
  char database[64];
  char application[64];
  char version[32];
  char application_id[128];
  uint32_t flags;
  bool (*callback)(uint32_t code, void* value1, void* value2);
  char attached[4096];  // fixed room: filled while the process may be dying
};

std::atomic<crashsender_t*> g_sender{nullptr};

void copy_text(char* to, size_t room, const char* from) {
  if (from == nullptr) from = "";
  std::strncpy(to, from, room - 1);
  to[room - 1] = '\0';
}

}  // namespace

Bugsplat::Bugsplat() {
  OB_ASSERT(g_sender.load() == nullptr);
  crashsender_t* mds = memory_new<crashsender_t>(memory_tag("dmp"));
  const productinfo_t* product = product_info();
  if (mds != nullptr) {
    copy_text(mds->database, sizeof(mds->database), kCrashDatabase);
    copy_text(mds->application, sizeof(mds->application), product != nullptr ? product->compact_name : "");
    copy_text(mds->version, sizeof(mds->version), product != nullptr ? product->version : "");
    copy_text(mds->application_id, sizeof(mds->application_id), product != nullptr ? product->application_id : "");
    mds->flags = kReporterFlags;
  }
  memory_release(g_sender.exchange(mds));
  OB_ASSERT(mds != nullptr);
  if (mds == nullptr) return;
  mds->flags = kReporterFlags;
  mds->callback = bugsplat_callback;
}

Bugsplat::~Bugsplat() { memory_release(g_sender.exchange(nullptr)); }

bool bugsplat_callback(uint32_t code, void*, void*) {
  if (code != CRASHREPORT_ExceptionCode) return false;
  crashsender_t* mds = g_sender.load();
  if (mds == nullptr) return false;
  const path_t& log = context_log_path();
  if (!path_has_text(log)) return false;
  log_flush();
  copy_text(mds->attached, sizeof(mds->attached), path_cstr(log));
  return false;
}

bool bugsplat_is_armed() { return g_sender.load() != nullptr; }

const char* bugsplat_application() {
  crashsender_t* mds = g_sender.load();
  return mds != nullptr ? mds->application : "";
}

const char* bugsplat_version() {
  crashsender_t* mds = g_sender.load();
  return mds != nullptr ? mds->version : "";
}

const char* bugsplat_attached_file() {
  crashsender_t* mds = g_sender.load();
  return mds != nullptr ? mds->attached : "";
}

}  // namespace ob
