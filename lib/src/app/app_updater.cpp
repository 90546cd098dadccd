// The updater's slots on the GUI thread and its runs on "ob updater".
#include "ob/app/app_updater.h"

#include <curl/curl.h>
#include <unistd.h>

#include <cerrno>

#include <QtCore/QCoreApplication>
#include <QtCore/QMetaObject>

#include "ob/app/app_instance.h"
#include "ob/app/app_updater_install.h"
#include "ob/core/core_args.h"
#include "ob/core/core_assert.h"
#include "ob/core/core_datetime.h"
#include "ob/core/core_folder.h"
#include "ob/core/core_log.h"
#include "ob/core/core_version.h"
#include "ob/core/core_vocab.h"

namespace {

constexpr const char* kUserAgent = "Orbelle-Updater/1.0";
// An appcast lists a handful of releases; a body far beyond that is not one.
constexpr qsizetype kMaxAppcastBytes = 8 * 1024 * 1024;

struct FeedBody {
  QByteArray bytes;
};

// libcurl takes any return other than the byte count as a failed write, so returning 0 ends the
// transfer. The test comes before the append: the buffer can reach exactly 8388608 bytes but not
// one more.
size_t append_feed(char* data, size_t size, size_t count, void* user) {
  auto* body = static_cast<FeedBody*>(user);
  const size_t bytes = size * count;
  if (body->bytes.size() + static_cast<qsizetype>(bytes) > kMaxAppcastBytes) return 0;
  body->bytes.append(data, static_cast<qsizetype>(bytes));
  return bytes;
}

// write() may take fewer bytes than it was given, so the loop goes on from where it stopped. Only
// a block written in full reports its whole size back to libcurl.
size_t write_fd(char* data, size_t size, size_t count, void* user) {
  const int fd = *static_cast<int*>(user);
  size_t left = size * count;
  const char* at = data;
  while (left > 0) {
    const ssize_t n = ::write(fd, at, left);
    if (n < 0) {
      if (errno == EINTR) continue;
      return 0;  // libcurl ends the transfer with a write error
    }
    at += n;
    left -= static_cast<size_t>(n);
  }
  return size * count;
}

// Only the web: no file:, ftp: or other scheme, asked for or redirected to.
void web_only(CURL* easy) {
  curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(easy, CURLOPT_MAXREDIRS, 10L);
  // These transfers run on a worker thread; without this option libcurl may use signals for its
  // timeouts, which does not suit a program with several threads.
  curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(easy, CURLOPT_USERAGENT, kUserAgent);
}

// Free functions have no tr() of their own, so the translation context is named here and has to
// match the one in the catalogues.
QString tr_updater(const char* text) { return QCoreApplication::translate("ob::Updater", text); }

std::string temp_folder() {
  folder_t folder;
  folder_init(folder);
  folder_set_known(folder, PATHTYPE_Temp);
  std::string text = folder_has_text(folder) ? folder_cstr(folder) : "/tmp";
  folder_free(folder);
  return text;
}

// Begins the name of the temporary folder that installer_create() makes; "update" stands in when
// there is no product id.
const char* product_prefix() {
  const productinfo_t* product = product_info();
  return product != nullptr && product->product_id != nullptr ? product->product_id : "update";
}

}  // namespace

namespace ob {

Updater::Updater(QObject* parent) : QObject(parent) {
  // Signals emitted on the worker reach GUI objects through queued connections, and Qt can queue
  // an UpdateInfo only once its type is registered. The static makes this happen once per process.
  static const int kRegistered = qRegisterMetaType<ob::UpdateInfo>("ob::UpdateInfo");
  (void)kRegistered;
  thread_init(m_worker);
}

Updater::~Updater() {
  // The flag makes progress_callback() abort a running transfer, and the join then waits for the
  // worker to leave. Without the join the worker would go on using members that are being
  // destroyed.
  m_cancel.store(1);
  thread_join(m_worker, 0, TIMEUNIT_Infinite);
  m_cancel.store(0);
}

void Updater::setSkippedVersion(const QString& version) { m_skipped = version; }

// Has to come before check() and installAndQuit(), which use the address and the key stored here.
// The worker reads both without a lock, so they must not change during a run.
void Updater::start(bool autoCheck, const char* publicKey, const char* appcastAddress) {
  m_publicKey = publicKey != nullptr ? publicKey : "";
  m_appcast = QString::fromUtf8(appcastAddress != nullptr ? appcastAddress : "");
  log_printf(LOGLEVEL_Info, LOGCATEGORY_App, "updater: starting, autoCheck=%d, appcast=%s", autoCheck ? 1 : 0,
             m_appcast.toUtf8().constData());
  if (autoCheck && !m_appcast.isEmpty()) check();
}

// The caller has already claimed m_busy; if the thread cannot start, the claim is given back here
// so that later requests are not refused for good.
bool Updater::startWorker(int mode) {
  // The previous run has finished its work (busy was clear); collect it.
  thread_join(m_worker, 0, TIMEUNIT_Infinite);
  // Cleared only after the join, so that a cancel meant for the previous run cannot stop this one.
  // A cancel requested while idle is forgotten here too.
  m_cancel.store(0);
  // Set before the thread starts, because worker_main() chooses its work from it at once.
  m_mode = mode;
  if (!thread_start(m_worker, String("ob updater"), &Updater::worker_main, this)) {
    m_mode = ModeNone;
    m_busy.store(0);
    return false;
  }
  return true;
}

void Updater::check() {
  // The exchange tests and claims the flag in one step: the first caller sees 0 and goes on, a
  // second one sees 1 and is ignored. worker_main() clears it at the end of the run.
  if (m_busy.exchange(1) != 0) {
    log_printf(LOGLEVEL_Info, LOGCATEGORY_App, "updater: check ignored (busy)");
    return;
  }
  Q_EMIT checking();
  startWorker(ModeCheck);
}

void Updater::download() {
  if (m_available.url.isEmpty()) {
    Q_EMIT error(tr_updater("No update is currently selected for download."));
    return;
  }
  if (m_busy.exchange(1) != 0) {
    log_printf(LOGLEVEL_Info, LOGCATEGORY_App, "updater: download ignored (busy)");
    return;
  }
  // The download keeps its own copy, so a later check that replaces m_available does not change
  // the signature installAndQuit() passes on.
  m_download = m_available;
  startWorker(ModeDownload);
}

// Sets the flag and returns without waiting. The transfer ends the next time libcurl calls
// progress_callback(), and the result arrives through the error signal.
void Updater::cancel() {
  log_printf(LOGLEVEL_Info, LOGCATEGORY_App, "updater: cancel requested");
  m_cancel.store(1);
}

// Needs a finished download, since m_installerPath is set only once the signature has been
// verified. Nothing is started here: the installer is scheduled for exit, then the application is
// asked to quit.
void Updater::installAndQuit() {
  if (m_installerPath.isEmpty()) {
    Q_EMIT error(tr_updater("No installer has been downloaded."));
    return;
  }
  const QByteArray path = m_installerPath.toUtf8();
  if (installer_kind_file(path.constData()) != INSTALLERKIND_Program) {
    // A package needs the system's package tool and the operator's consent.
    log_printf(LOGLEVEL_Warning, LOGCATEGORY_App, "updater: the update is not a program; install it by hand: %s",
               path.constData());
    Q_EMIT error(tr_updater("The update cannot be started from here; install it by hand: %1").arg(m_installerPath));
    return;
  }
  log_printf(LOGLEVEL_Info, LOGCATEGORY_App, "updater: scheduling installer at exit: %s", path.constData());
  // The key and signature go along with the path so that the file can be verified again when it is
  // started, as time passes between the download and the exit.
  installer_schedule(path.toStdString(), m_publicKey, updater_signature_bytes(m_download.dsaSignature));
  QCoreApplication* app = QCoreApplication::instance();
  OB_ASSERT(app != nullptr);
  if (app == nullptr) return;
  // The windowed application ends through its own slot; anything else quits.
  if (app->metaObject()->indexOfSlot("requestQuit()") >= 0) {
    QMetaObject::invokeMethod(app, "requestQuit", Qt::QueuedConnection);
  } else {
    QMetaObject::invokeMethod(app, "quit", Qt::QueuedConnection);
  }
}

// Runs on the worker thread, so the signals from both runs are emitted there. The mode is reset
// before m_busy is cleared: once busy is 0, the GUI thread may claim it and set a new mode.
void Updater::worker_main(void* userctx) {
  auto* self = static_cast<Updater*>(userctx);
  if (self->m_mode == ModeCheck) {
    self->runCheck();
  } else if (self->m_mode == ModeDownload) {
    const UpdateInfo info = self->m_download;
    self->runDownload(info);
  }
  self->m_mode = ModeNone;
  self->m_busy.store(0);
}

// libcurl passes the total before the current count, while the signal takes them the other way
// round. The total is 0 as long as the size is unknown, so a receiver must not divide by it
// unchecked. Checks report no progress and use this for the cancel test alone.
int Updater::progress_callback(void* user, int64_t total, int64_t now, int64_t, int64_t) {
  auto* self = static_cast<Updater*>(user);
  if (self->m_cancel.load() != 0) return 1;  // libcurl aborts the transfer
  if (self->m_mode == ModeDownload) Q_EMIT self->downloadProgress(now, total);
  return 0;
}

// Blocks until the transfer ends. body is written only on success; each failure puts its reason
// into errorText.
bool Updater::fetch(QByteArray& body, QString& errorText) {
  CURL* easy = curl_easy_init();
  if (easy == nullptr) {
    errorText = QStringLiteral("curl_easy_init failed");
    return false;
  }
  FeedBody feed;
  const QByteArray url = m_appcast.toUtf8();
  curl_easy_setopt(easy, CURLOPT_URL, url.constData());
  web_only(easy);
  // Limits the whole transfer to 30 seconds, not just the connection. runDownload() sets no such
  // limit, as an installer may take much longer.
  curl_easy_setopt(easy, CURLOPT_TIMEOUT, 30L);
  curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &append_feed);
  curl_easy_setopt(easy, CURLOPT_WRITEDATA, &feed);
  // Destruction must not wait for a slow feed: the cancel flag ends it too.
  curl_easy_setopt(easy, CURLOPT_XFERINFOFUNCTION, &Updater::progress_callback);
  curl_easy_setopt(easy, CURLOPT_XFERINFODATA, this);
  // Despite its name this switches progress on: with the default of 1 libcurl would never call the
  // callback, and cancel would have no effect.
  curl_easy_setopt(easy, CURLOPT_NOPROGRESS, 0L);
  const CURLcode code = curl_easy_perform(easy);
  long status = 0;
  if (code == CURLE_OK) curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
  curl_easy_cleanup(easy);
  if (code != CURLE_OK) {
    // An abort by the callback comes back as an ordinary curl error, so the flag tells a cancel
    // from a real failure.
    errorText = m_cancel.load() != 0 ? QStringLiteral("Cancelled.") : QString::fromUtf8(curl_easy_strerror(code));
    return false;
  }
  if (status != 200) {
    errorText = QStringLiteral("HTTP %1").arg(status);
    return false;
  }
  body = feed.bytes;
  return true;
}

// Each path through here ends in exactly one signal: error, noUpdateAvailable or updateAvailable.
void Updater::runCheck() {
  log_printf(LOGLEVEL_Info, LOGCATEGORY_App, "updater: fetching appcast %s", m_appcast.toUtf8().constData());
  QByteArray body;
  QString errorText;
  if (!fetch(body, errorText)) {
    log_printf(LOGLEVEL_Warning, LOGCATEGORY_App, "updater: appcast fetch failed: %s", errorText.toUtf8().constData());
    Q_EMIT error(tr_updater("Could not fetch update information: %1").arg(errorText));
    return;
  }
  QList<UpdateInfo> items;
  if (!updater_parse_appcast(body, items, errorText)) {
    log_printf(LOGLEVEL_Warning, LOGCATEGORY_App, "updater: appcast parse failed: %s", errorText.toUtf8().constData());
    Q_EMIT error(tr_updater("Could not read update information: %1").arg(errorText));
    return;
  }
  // A successful parse guarantees at least one item. The first is taken as the latest, so the feed
  // has to list its releases newest first.
  const UpdateInfo& latest = items.first();
  const productinfo_t* product = product_info();
  ProductVersion current;
  current.parse(product != nullptr && product->version != nullptr ? product->version : "");
  ProductVersion offered;
  offered.parse(latest.version.toUtf8().constData());
  log_printf(LOGLEVEL_Info, LOGCATEGORY_App, "updater: current=v%d.%d, latest=v%d.%d", current.major, current.minor,
             offered.major, offered.minor);
  // The minor number counts only when the major numbers are equal: 2.0 is newer than 1.9, and 1.10
  // is newer than 1.9 because 10 > 9. Nothing beyond these two numbers is compared.
  const bool is_newer =
      offered.major != current.major ? offered.major > current.major : offered.minor > current.minor;
  if (!is_newer) {
    Q_EMIT noUpdateAvailable();
    return;
  }
  // Compared as text, so the skipped version has to be spelled exactly as in the feed. A later
  // release has a different text and is offered again.
  if (!m_skipped.isEmpty() && m_skipped == latest.version) {
    log_printf(LOGLEVEL_Info, LOGCATEGORY_App, "updater: version %s previously skipped",
               latest.version.toUtf8().constData());
    Q_EMIT noUpdateAvailable();
    return;
  }
  UpdateInfo available = latest;
  available.notes = updater_release_notes(items, current);
  // Stored before the signal goes out, so that a receiver calling download() finds the item
  // already selected.
  m_available = available;
  Q_EMIT updateAvailable(available);
}

// Creates the file, transfers into it, then verifies it. A failure at any stage removes whatever
// was created and emits error; m_installerPath changes only when everything has succeeded.
void Updater::runDownload(const UpdateInfo& info) {
  const QByteArray url = info.url.toUtf8();
  std::string folder;
  std::string path;
  std::string failure;
  const int fd =
      installer_create(temp_folder(), product_prefix(), updater_file_name(info.url).toStdString(), folder, path, failure);
  log_printf(LOGLEVEL_Info, LOGCATEGORY_App, "updater: downloading %s -> %s", url.constData(),
             fd >= 0 ? path.c_str() : "(none)");

  bool cancelled = false;
  if (fd >= 0) {
    CURL* easy = curl_easy_init();
    if (easy == nullptr) {
      failure = "curl_easy_init failed";
    } else {
      // write_fd() receives a pointer to this int, which therefore has to live until
      // curl_easy_perform() returns.
      int target = fd;
      curl_easy_setopt(easy, CURLOPT_URL, url.constData());
      web_only(easy);
      curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &write_fd);
      curl_easy_setopt(easy, CURLOPT_WRITEDATA, &target);
      curl_easy_setopt(easy, CURLOPT_XFERINFOFUNCTION, &Updater::progress_callback);
      curl_easy_setopt(easy, CURLOPT_XFERINFODATA, this);
      curl_easy_setopt(easy, CURLOPT_NOPROGRESS, 0L);
      const CURLcode code = curl_easy_perform(easy);
      curl_easy_cleanup(easy);
      if (code != CURLE_OK) {
        cancelled = m_cancel.load() != 0;
        failure = cancelled ? "Cancelled." : curl_easy_strerror(code);
      }
    }
    ::close(fd);
  }
  // An empty failure text is what marks success up to this point, so each failing step above has
  // to fill it in.
  if (!failure.empty()) {
    if (cancelled) {
      log_printf(LOGLEVEL_Info, LOGCATEGORY_App, "updater: download cancelled");
    } else {
      log_printf(LOGLEVEL_Warning, LOGCATEGORY_App, "updater: download failed: %s", failure.c_str());
    }
    // When installer_create() failed, path is empty and this does nothing.
    installer_remove(path);
    Q_EMIT error(tr_updater("Could not download update: %1").arg(QString::fromStdString(failure)));
    return;
  }

  std::string reason;
  bool verified = false;
  // A missing key or signature counts as a failed verification, so an unsigned update is never
  // offered for installation.
  if (m_publicKey.empty()) {
    reason = "no public key configured";
  } else if (info.dsaSignature.isEmpty()) {
    reason = "appcast did not include a signature";
  } else {
    const std::vector<uint8_t> signature = updater_signature_bytes(info.dsaSignature);
    if (signature.empty()) {
      reason = "signature is not valid base64";
    } else {
      verified = installer_verify_file(path.c_str(), m_publicKey, signature, reason);
    }
  }
  if (!verified) {
    log_printf(LOGLEVEL_Warning, LOGCATEGORY_App, "updater: signature verification failed: %s", reason.c_str());
    installer_remove(path);
    Q_EMIT error(tr_updater("Update signature could not be verified: %1").arg(QString::fromStdString(reason)));
    return;
  }
  m_installerPath = QString::fromStdString(path);
  Q_EMIT downloadComplete(m_installerPath);
}

}  // namespace ob
