#pragma once
// Updater: checks the signed update feed (an appcast XML document) for a newer
// release, builds its release notes, downloads the installer on request,
// verifies its DSA signature against the product's public key and hands it to
// the start-up code, which starts it after the application has ended.
//
//   updater.setSkippedVersion(options.skippedUpdateVersion);
//   updater.start(options.checkForUpdates, product->update_public_key, product->update_address);
//   ... updateAvailable(info) -> dialog -> download() -> downloadComplete(path) -> installAndQuit()
//
// The object lives on the GUI thread; fetch, parse, download and verification
// run on the one-off worker "ob updater", one run at a time, and report
// through signals that reach GUI receivers queued. Transfers are limited to
// http and https, redirects included. The installer is written into a fresh
// private folder (see app_updater_install.h).
#include <QtCore/QDate>
#include <QtCore/QList>
#include <QtCore/QMetaType>
#include <QtCore/QObject>
#include <QtCore/QString>
#include <atomic>
#include <cstdint>
#include <string>

#include "ob/core/core_string.h"
#include "ob/core/core_thread.h"

class ProductVersion;

namespace ob {

// One release of the feed.
struct UpdateInfo {
  QString version;       // as the feed gives it ("6.9")
  QString notes;         // the item's description; the release-notes HTML once reported
  QString url;           // the installer
  QString dsaSignature;  // base64 DER DSA signature of the installer
  qint64 length = 0;     // announced size, 0 when missing
  QDate pubDate;         // invalid when missing or unreadable
};

// The feed's releases, newest first, keeping only items with an installer
// address and a version (from the enclosure, else the first "1.2[.3]" in the
// title). False with the reason when the XML is broken or no item is usable.
bool updater_parse_appcast(const QByteArray& xml, QList<UpdateInfo>& items, QString& error);
// The release notes of every item newer (major, minor) than the current
// version, from the first on: "<h3>v6.9 &mdash; 2 March 2026</h3>" and the
// description, sections joined by "<hr>".
QString updater_release_notes(const QList<UpdateInfo>& items, const ProductVersion& current);
// The local name of an installer address: the last segment of its decoded
// path without any character but letters, digits, '.', '_' and '-';
// "update.bin" when nothing is left.
QString updater_file_name(const QString& url);
// The base64 signature's bytes; empty when the text is not base64.
std::vector<uint8_t> updater_signature_bytes(const QString& base64);

class Updater : public QObject {
  Q_OBJECT

 public:
  explicit Updater(QObject* parent = nullptr);
  ~Updater() override;  // cancels and waits for the worker

  Q_INVOKABLE void setSkippedVersion(const QString& version);
  // Stores key and feed address; checks at once when autoCheck is set.
  void start(bool autoCheck, const char* publicKey, const char* appcastAddress);

  QString installerPath() const { return m_installerPath; }
  UpdateInfo availableUpdate() const { return m_available; }
  bool busy() const { return m_busy.load() != 0; }

 Q_SIGNALS:
  void checking();
  void noUpdateAvailable();
  void updateAvailable(ob::UpdateInfo info);
  void downloadProgress(qint64 received, qint64 total);
  void downloadComplete(QString localPath);
  void error(QString message);

 public Q_SLOTS:
  void check();
  void download();
  void cancel();
  void installAndQuit();

 private:
  enum : int { ModeNone = 0, ModeCheck = 1, ModeDownload = 2 };
  static void worker_main(void* userctx);
  bool startWorker(int mode);
  void runCheck();
  void runDownload(const UpdateInfo& info);
  bool fetch(QByteArray& body, QString& errorText);
  static int progress_callback(void* user, int64_t total, int64_t now, int64_t, int64_t);

  std::string m_publicKey;
  QString m_appcast;
  QString m_skipped;
  UpdateInfo m_available;
  UpdateInfo m_download;
  QString m_installerPath;
  std::atomic<uint8_t> m_cancel{0};
  std::atomic<uint8_t> m_busy{0};
  int m_mode = ModeNone;
  thread_t m_worker;
};

}  // namespace ob

Q_DECLARE_METATYPE(ob::UpdateInfo)
