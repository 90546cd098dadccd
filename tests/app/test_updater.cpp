// The updater: the feed's items and release notes, the check and download
// flows against a loopback server, the signature check with keys made by the
// openssl tool, the private installer folder and the checked start.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QtCore/QCoreApplication>
#include <QtCore/QTimer>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ob_test/http_test_server.h"
#include "ob/app/app_instance.h"
#include "ob/app/app_updater.h"
#include "ob/app/app_updater_install.h"
#include "ob/core/core_version.h"
#include "ob_test/hang_guard.h"
#include "ob_test/log_capture.h"
#include "options_testing.h"
#include "ob_test/updater_testing.h"

namespace {

using ob::UpdateInfo;
using ob::Updater;
using ob_test::json_quote;
using ob_test::read_file;
using ob_test::SigningKeys;
using ob_test::write_file;

// Wraps the shared helper with defaults, so a case spells out just the fields it varies. The title
// comes last because few cases set it, and an empty version with a title makes the parser look for
// the version there.
std::string item(const std::string& version, const std::string& url, const std::string& signature,
                 const std::string& date = "", const std::string& description = "", const std::string& title = "") {
  return ob_test::appcast_item(version, url, signature, date, description, title);
}
std::string feed(const std::string& items) { return ob_test::appcast_feed(items); }

// QCoreApplication keeps references to argc and argv for as long as it lives, so both are static
// here. The object is made on the first call, shared by the tests after that and not deleted,
// since Qt allows one application object at a time.
QCoreApplication* app() {
  static int argc = 1;
  static char name[] = "app_test_updater";
  static char* argv[] = {name, nullptr};
  static QCoreApplication* instance = new QCoreApplication(argc, argv);
  return instance;
}

// Processes events until the condition holds; false when it never does
// within a generous limit (a hang guard, not a time limit).
template <class Condition>
bool pump(Condition condition) {
  // 2000 rounds with a 5 ms sleep each give the condition at least 10 seconds. Events are
  // processed before the first test of the condition, so signals already queued are delivered even
  // when it would hold at once.
  for (int i = 0; i < 2000; ++i) {
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    if (condition()) return true;
    ::usleep(5000);
  }
  // One more round after the last sleep, so that something which arrived during that sleep still
  // counts.
  QCoreApplication::processEvents(QEventLoop::AllEvents);
  return condition();
}

// What the updater reported, in order, as received on the main thread.
struct Events {
  // Each connection names receiver as its context object. A signal emitted on another thread is
  // therefore queued to the thread that made this object and arrives only while that thread
  // processes events, which is why the tests go through pump(). Connections end with receiver, so
  // later signals cannot reach a destroyed recorder.
  explicit Events(Updater& updater) {
    QObject::connect(&updater, &Updater::checking, &receiver, [this] { names.push_back("checking"); });
    QObject::connect(&updater, &Updater::noUpdateAvailable, &receiver, [this] { names.push_back("none"); });
    QObject::connect(&updater, &Updater::updateAvailable, &receiver, [this](UpdateInfo i) {
      names.push_back("available");
      info = i;
    });
    // Progress is kept out of names, because the number of reports depends on how the data arrives
    // and would make sequence() unpredictable.
    QObject::connect(&updater, &Updater::downloadProgress, &receiver, [this](qint64 received, qint64 total) {
      progress.emplace_back(received, total);
    });
    QObject::connect(&updater, &Updater::downloadComplete, &receiver, [this](QString p) {
      names.push_back("complete");
      path = p.toStdString();
    });
    QObject::connect(&updater, &Updater::error, &receiver, [this](QString message) {
      names.push_back("error");
      error = message.toStdString();
    });
  }
  // Looks at the last event alone: "checking" is a start and does not count as an end. Once an end
  // is recorded this stays true until another check starts or clear() is called, so a second
  // operation needs a clear() first or the wait for it returns at once.
  bool ended() const {
    return !names.empty() && (names.back() == "none" || names.back() == "available" || names.back() == "complete" ||
                              names.back() == "error");
  }
  // Joins the names with single spaces, such as "checking available", so one comparison covers
  // which events came, how often and in what order.
  std::string sequence() const {
    std::string out;
    for (const std::string& n : names) out += (out.empty() ? "" : " ") + n;
    return out;
  }
  // Leaves info alone, so the update found by a check can still be read after the events of the
  // check are dropped.
  void clear() {
    names.clear();
    progress.clear();
    error.clear();
    path.clear();
  }

  QObject receiver;
  std::vector<std::string> names;
  std::vector<std::pair<qint64, qint64>> progress;
  UpdateInfo info;
  std::string error;
  std::string path;
};


std::vector<std::string> versions(const QList<UpdateInfo>& items) {
  std::vector<std::string> out;
  for (const UpdateInfo& i : items) out.push_back(i.version.toStdString());
  return out;
}

// --- the feed (no network) -----------------------------------------------------

TEST(UpdaterFeed, ItemsNeedAnAddressAndAVersion) {
  // The error field steers the expectations: empty means the parse succeeds, "*" means that it
  // fails with a text of the XML reader's own, and anything else is the exact message.
  struct Case {
    const char* name;
    std::string xml;
    std::vector<std::string> versions;
    const char* error;
  };
  // An unusable item is skipped without spoiling the feed: in "no address" the 6.9 entry has no
  // url and 6.8 alone remains. The parse fails only when nothing usable is left or the XML itself
  // is broken. With two version attributes on one enclosure, 6.9 followed by 7.0 yields 7.0.
  const Case cases[] = {
      {"newest first", feed(item("6.10", "http://h/a", "s") + item("6.9", "http://h/b", "s")), {"6.10", "6.9"}, ""},
      {"version from the title", feed(item("", "http://h/a", "", "", "", "Release 6.10 (final)")), {"6.10"}, ""},
      {"three components in the title", feed(item("", "http://h/a", "", "", "", "Quillon 7.0.2")), {"7.0.2"}, ""},
      {"no address", feed("<item><title>6.9</title><enclosure sparkle:version=\"6.9\"/></item>" +
                          item("6.8", "http://h/b", "")),
       {"6.8"}, ""},
      {"no version anywhere", feed(item("", "http://h/a", "", "", "", "Latest") + item("6.7", "http://h/b", "")),
       {"6.7"}, ""},
      {"the later version attribute counts",
       feed("<item><enclosure url=\"http://h/a\" sparkle:version=\"6.9\" sparkle:shortVersionString=\"7.0\"/></item>"),
       {"7.0"}, ""},
      {"any namespace prefix", feed("<item><x:enclosure xmlns:x=\"urn:x\" url=\"http://h/a\" x:version=\"6.9\"/></item>"),
       {"6.9"}, ""},
      {"no usable item", feed(item("", "http://h/a", "", "", "", "Latest")), {}, "no usable <item> found in appcast"},
      {"no item", feed(""), {}, "no usable <item> found in appcast"},
      {"broken XML", feed(item("6.9", "http://h/a", "")).substr(0, 120), {}, "*"},
      {"not XML", "{\"version\": \"6.9\"}", {}, "*"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    QList<UpdateInfo> items;
    QString error;
    const bool ok = ob::updater_parse_appcast(QByteArray::fromStdString(c.xml), items, error);
    EXPECT_EQ(ok, c.error[0] == '\0');
    EXPECT_EQ(versions(items), c.versions);
    if (c.error[0] == '*') {
      EXPECT_FALSE(error.isEmpty());
      // Broken XML has to be told apart from a readable feed without usable items, so the message
      // for the latter is ruled out here.
      EXPECT_NE(error.toStdString(), "no usable <item> found in appcast");
    } else if (c.error[0] != '\0') {
      EXPECT_EQ(error.toStdString(), c.error);
    }
  }
}

TEST(UpdaterFeed, FieldsOfAnItem) {
  // The first item has spaces around its date, escaped HTML in its description and a length beyond
  // 32 bits. The second has a date and a length that cannot be read.
  const std::string xml = feed(
      "<item><title>T</title><pubDate> Mon, 02 Mar 2026 10:00:00 +0000 </pubDate><description>&lt;p&gt;new</description>"
      "<enclosure url=\"http://h/q.run\" length=\"123456789012\" sparkle:version=\"6.9\" sparkle:dsaSignature=\"MC0=\"/>"
      "</item><item><pubDate>someday</pubDate><enclosure url=\"http://h/r\" length=\"big\" sparkle:version=\"6.8\"/>"
      "</item>");
  QList<UpdateInfo> items;
  QString error;
  ASSERT_TRUE(ob::updater_parse_appcast(QByteArray::fromStdString(xml), items, error));
  ASSERT_EQ(items.size(), 2);
  EXPECT_EQ(items[0].url.toStdString(), "http://h/q.run");
  EXPECT_EQ(items[0].length, 123456789012LL);
  EXPECT_EQ(items[0].dsaSignature.toStdString(), "MC0=");
  EXPECT_EQ(items[0].pubDate, QDate(2026, 3, 2));
  EXPECT_EQ(items[0].notes.toStdString(), "<p>new");
  // A length that is not a number becomes 0 and a date that cannot be read becomes an invalid
  // QDate. Neither drops the item, because only the address and the version are required.
  EXPECT_EQ(items[1].length, 0);
  EXPECT_FALSE(items[1].pubDate.isValid());
}

TEST(UpdaterFeed, ReleaseNotesCoverEveryNewerRelease) {
  QList<UpdateInfo> items;
  QString error;
  // The versions are compared by number: 6.10 is newer than 6.9 and than the running 6.8, although
  // it sorts before both as text. Items without a date get a heading with the version alone, and a
  // rule separates the releases without trailing the last one.
  ASSERT_TRUE(ob::updater_parse_appcast(
      QByteArray::fromStdString(feed(item("7.0", "http://h/a", "", "Mon, 02 Mar 2026 10:00:00 +0000", "<p>A</p>") +
                                     item("6.10", "http://h/b", "", "", "<p>B</p>") +
                                     item("6.9", "http://h/c", "", "Sun, 01 Feb 2026 10:00:00 +0000", "<p>C</p>") +
                                     item("6.8.1", "http://h/d", "", "", "<p>D</p>") +
                                     item("6.11", "http://h/e", "", "", "<p>E</p>"))),
      items, error));
  ProductVersion current;
  current.parse("v6.8");
  // 6.8.1 counts as 6.8 and ends the walk, so 6.11 after it is not listed
  EXPECT_EQ(ob::updater_release_notes(items, current).toStdString(),
            "<h3>v7.0 &mdash; 2 March 2026</h3><p>A</p><hr><h3>v6.10</h3><p>B</p><hr>"
            "<h3>v6.9 &mdash; 1 February 2026</h3><p>C</p>");
  // With 7.0 running, the first item is already not newer, so the walk ends there and the notes
  // are empty.
  current.parse("v7.0");
  EXPECT_EQ(ob::updater_release_notes(items, current).toStdString(), "");
}

TEST(UpdaterFeed, InstallerFileNames) {
  struct Case {
    const char* url;
    const char* name;
  };
  // The name is the last part of the path after percent-decoding, so "..%2F..%2Fbin%2Fsh" turns
  // into "../../bin/sh" and yields "sh". Query and fragment do not count. Characters such as a
  // space, a dollar sign or a NUL are dropped, and when nothing usable remains, as with "..", the
  // name falls back to "update.bin".
  const Case cases[] = {
      {"https://h/dl/Quillon-6.9_x64.run", "Quillon-6.9_x64.run"},
      {"https://h/dl/Quillon%206.9.run?token=1#x", "Quillon6.9.run"},
      {"https://h/dl/", "update.bin"},
      {"https://h", "update.bin"},
      {"https://h/dl/%24%24%24", "update.bin"},
      {"https://h/dl/..", "update.bin"},
      {"https://h/dl/..%2F..%2Fbin%2Fsh", "sh"},
      {"https://h/dl/%2e%2e", "update.bin"},
      {"https://h/dl/a%00b", "ab"},
  };
  for (const Case& c : cases) EXPECT_EQ(ob::updater_file_name(QString::fromUtf8(c.url)).toStdString(), c.name) << c.url;
}

// --- signatures ------------------------------------------------------------------

class UpdaterTest : public ob_test::OptionsFixture {
 protected:
  // The application object comes first, since queued signals are delivered only through its event
  // processing. A failed assertion here makes gtest skip the test body, so the tests can rely on
  // working keys and a running server.
  void SetUp() override {
    app();
    OptionsFixture::SetUp();
    ASSERT_TRUE(SigningKeys::get().ok()) << "openssl could not make the test keys";
    server_ = std::make_unique<ob_test::HttpTestServer>(home_->path());
    ASSERT_TRUE(server_->ok()) << "the loopback server did not start";
  }
  void TearDown() override {
    // The schedule is kept outside the Updater and outlives it. Clearing it here keeps a program
    // scheduled by one test from being pending in the next.
    installer_schedule("");
    server_.reset();
    OptionsFixture::TearDown();
  }

  const SigningKeys& keys() const { return SigningKeys::get(); }
  // Writes into the home folder and not into its tmp folder, so these files do not show up in the
  // tests that expect tmp to be empty after a failure.
  std::string file(const std::string& name, const std::string& bytes) {
    const std::string path = home_->path() + "/" + name;
    write_file(path, bytes);
    return path;
  }

  std::unique_ptr<ob_test::HttpTestServer> server_;
};

// Turns the base64 text that a feed carries, which is also what sign() returns, into the raw bytes
// that the verification takes. Text that does not decode gives an empty vector.
std::vector<uint8_t> bytes_of(const std::string& base64) {
  return ob::updater_signature_bytes(QString::fromStdString(base64));
}

TEST_F(UpdaterTest, SignaturesMadeByOpensslVerifyAndATamperedFileFails) {
  const std::string installer = file("installer.run", "#!/bin/sh\necho hello\n" + std::string(200000, 'z'));
  const std::string good = keys().sign(installer);
  ASSERT_FALSE(good.empty());
  const std::string other_file = file("other.run", "#!/bin/sh\necho other\n");
  struct Case {
    const char* name;
    std::string key;
    std::vector<uint8_t> signature;
    const char* error;  // empty: verifies
  };
  // The message tells which step refused the file. A missing key, an unreadable key and a missing
  // signature each have their own text, while a signature that is present but wrong gives the same
  // mismatch whether it comes from another key, belongs to another file or is not a signature at
  // all.
  const Case cases[] = {
      {"good", keys().public_pem, bytes_of(good), ""},
      {"another key's signature", keys().public_pem, bytes_of(keys().sign(installer, true)), "DSA signature mismatch"},
      {"checked against another key", keys().other_public_pem, bytes_of(good), "DSA signature mismatch"},
      {"another file's signature", keys().public_pem, bytes_of(keys().sign(other_file)), "DSA signature mismatch"},
      {"garbage bytes", keys().public_pem, {1, 2, 3, 4, 5}, "DSA signature mismatch"},
      {"no key", "", bytes_of(good), "no public key configured"},
      {"broken key", "-----BEGIN PUBLIC KEY-----\nAAAA\n-----END PUBLIC KEY-----\n", bytes_of(good),
       "PEM_read_bio_PUBKEY failed"},
      {"no signature", keys().public_pem, {}, "appcast did not include a signature"},
  };
  for (const Case& c : cases) {
    std::string error;
    EXPECT_EQ(installer_verify_file(installer.c_str(), c.key, c.signature, error), c.error[0] == '\0') << c.name;
    // The good case has an empty text here as well, so a successful check must not leave a message
    // in error.
    EXPECT_EQ(error, c.error) << c.name;
  }
  // one byte changed after signing
  std::string bytes = read_file(installer);
  // Flips the lowest bit of the middle byte. The size and the first lines stay as they were, so
  // only a check over the whole content can notice the change.
  bytes[bytes.size() / 2] ^= 1;
  write_file(installer, bytes);
  std::string error;
  EXPECT_FALSE(installer_verify_file(installer.c_str(), keys().public_pem, bytes_of(good), error));
  EXPECT_EQ(error, "DSA signature mismatch");
  // A file that cannot be opened is reported with the system's error text instead of a signature
  // mismatch.
  EXPECT_FALSE(installer_verify_file((home_->path() + "/missing").c_str(), keys().public_pem, bytes_of(good), error));
  EXPECT_EQ(error, "No such file or directory");
}

TEST_F(UpdaterTest, SignatureTextMustBeBase64) {
  EXPECT_EQ(bytes_of("AQID"), (std::vector<uint8_t>{1, 2, 3}));
  // White space around the text is accepted, as an XML attribute or a line break may bring it
  // along.
  EXPECT_EQ(bytes_of(" AQID\n"), (std::vector<uint8_t>{1, 2, 3}));
  EXPECT_TRUE(bytes_of("!!not base64!!").empty());
  EXPECT_TRUE(bytes_of("").empty());
  // Padding in the middle makes the whole text invalid. The result is empty and not the bytes
  // decoded up to that point, so a damaged signature is not mistaken for a short one.
  EXPECT_TRUE(bytes_of("AQ=D").empty());
}

// --- the check ---------------------------------------------------------------------

TEST_F(UpdaterTest, CheckFlows) {
  struct Case {
    const char* name;
    std::string answer;
    const char* skipped;
    const char* sequence;
    const char* detail;  // the error, the available version, or a log line
  };
  // Not made by any of the test keys. The check passes the signature on without verifying it; that
  // happens once there is a downloaded file to compare it with.
  const std::string sig = "MC0CFQ==";
  // A third component does not make a release newer: 6.8.1 counts as 6.8 and gives "none". The
  // skipped version is compared as text, so skipping "6.10.0" does not hide "6.10". The redirects
  // show that a target outside HTTP is refused even though the first address was fine.
  const Case cases[] = {
      {"same version", R"({"body": )" + json_quote(feed(item("6.8", "http://h/a", sig))) + "}", "", "checking none",
       "updater: current=v6.8, latest=v6.8"},
      {"older", R"({"body": )" + json_quote(feed(item("6.7", "http://h/a", sig))) + "}", "", "checking none", ""},
      {"third component only", R"({"body": )" + json_quote(feed(item("6.8.1", "http://h/a", sig))) + "}", "",
       "checking none", ""},
      {"newer", R"({"body": )" + json_quote(feed(item("6.10", "http://h/a", sig) + item("6.9", "http://h/b", sig))) + "}",
       "", "checking available", "6.10"},
      {"newer but skipped", R"({"body": )" + json_quote(feed(item("6.10", "http://h/a", sig))) + "}", "6.10",
       "checking none", "updater: version 6.10 previously skipped"},
      {"skipped is matched exactly", R"({"body": )" + json_quote(feed(item("6.10", "http://h/a", sig))) + "}", "6.10.0",
       "checking available", "6.10"},
      {"server error", R"({"status": 500, "body": "oops"})", "", "checking error",
       "Could not fetch update information: HTTP 500"},
      {"not found", R"({"status": 404})", "", "checking error", "Could not fetch update information: HTTP 404"},
      {"garbage", R"({"body": "<rss><channel><item>")" "}", "", "checking error", "Could not read update information: "},
      {"no usable item", R"({"body": )" + json_quote(feed("<item><title>x</title></item>")) + "}", "", "checking error",
       "Could not read update information: no usable <item> found in appcast"},
      {"redirect to ftp", R"({"status": 302, "location": "ftp://127.0.0.1:1/feed.xml"})", "", "checking error",
       "Could not fetch update information: Unsupported protocol"},
      {"redirect to file", R"({"status": 301, "location": "file:///etc/hostname"})", "", "checking error",
       "Could not fetch update information: Unsupported protocol"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    server_->route("/feed.xml", c.answer);
    ob_test::LogCapture log;
    Updater updater;
    Events events(updater);
    // Has to be set before start(), because start() with auto-check begins the check straight away
    // and the skipped version decides its outcome.
    updater.setSkippedVersion(QString::fromUtf8(c.skipped));
    updater.start(true, keys().public_pem.c_str(), server_->url("/feed.xml").c_str());
    ASSERT_TRUE(pump([&] { return events.ended(); }));
    // The reported end and the end of the work are waited for separately, so each updater is idle
    // when it is destroyed at the end of its round.
    ASSERT_TRUE(pump([&] { return !updater.busy(); }));
    EXPECT_EQ(events.sequence(), c.sequence);
    const std::string detail = c.detail;
    if (events.names.back() == "error") {
      // Compares the beginning only, because after "Could not read update information: " comes the
      // XML reader's own wording, which the table leaves open.
      EXPECT_EQ(events.error.substr(0, detail.size()), detail);
    } else if (events.names.back() == "available") {
      EXPECT_EQ(events.info.version.toStdString(), detail);
      EXPECT_EQ(updater.availableUpdate().version.toStdString(), detail);
    } else if (!detail.empty()) {
      EXPECT_TRUE(log.has(detail)) << detail;
    }
  }
}

TEST_F(UpdaterTest, AnUpdateCarriesTheNotesOfEveryNewerRelease) {
  // The address comes from the newest item, but the notes combine 6.10 and 6.9. The 6.8 entry
  // equals the running version and ends the list, so its text must not appear.
  server_->route("/feed.xml", R"({"body": )" +
                                  json_quote(feed(item("6.10", "http://h/a.run", "MC0=", "Mon, 02 Mar 2026 10:00:00 +0000",
                                                       "<p>ten</p>") +
                                                  item("6.9", "http://h/b.run", "MC0=", "", "<p>nine</p>") +
                                                  item("6.8", "http://h/c.run", "MC0=", "", "<p>eight</p>"))) +
                                  "}");
  Updater updater;
  Events events(updater);
  updater.start(false, keys().public_pem.c_str(), server_->url("/feed.xml").c_str());
  EXPECT_TRUE(events.names.empty()) << "no check without auto-check";
  updater.check();
  ASSERT_TRUE(pump([&] { return events.ended(); }));
  ASSERT_EQ(events.sequence(), "checking available");
  EXPECT_EQ(events.info.url.toStdString(), "http://h/a.run");
  EXPECT_EQ(events.info.notes.toStdString(),
            "<h3>v6.10 &mdash; 2 March 2026</h3><p>ten</p><hr><h3>v6.9</h3><p>nine</p>");
}

TEST_F(UpdaterTest, ASecondCheckWhileBusyIsIgnoredAndDestructionEndsAStalledFetch) {
  // The server holds its answer back, so the fetch stays open for the rest of the test.
  server_->route("/feed.xml", R"({"stall": 30, "body": "x"})");
  ob_test::LogCapture log;
  auto updater = std::make_unique<Updater>();
  Events events(*updater);
  updater->start(true, keys().public_pem.c_str(), server_->url("/feed.xml").c_str());
  // Waiting until the server has seen the request makes sure that the fetch is really under way
  // before the second check and the destruction.
  ASSERT_TRUE(pump([&] { return server_->requests().find("/feed.xml") != std::string::npos; }));
  updater->check();
  updater->download();  // nothing available yet
  EXPECT_TRUE(log.has("updater: check ignored (busy)"));
  // Read without pumping: download() refuses on the calling thread, and a signal emitted on the
  // receiver's own thread is delivered before the call returns.
  EXPECT_EQ(events.error, "No update is currently selected for download.");
  // The updater is destroyed while its request still waits for the server, so the destructor has
  // to break the fetch off by itself. The recorder outlives it, which is fine because Qt drops the
  // connections when the sender goes.
  ob_test::HangGuard guard([&] { updater.reset(); });
  EXPECT_TRUE(guard.finish([] {}));
}

// --- the download ------------------------------------------------------------------

class UpdaterDownloadTest : public UpdaterTest {
 protected:
  // Checks a feed offering 6.9 at `path` with the signature, so that the
  // updater has an available update to download.
  void offer(Updater& updater, Events& events, const std::string& path, const std::string& signature) {
    // 6.9 is newer than the running 6.8, so the check always has something to offer. The
    // assertions below return from this helper only; after a failure the calling test goes on and
    // fails at its own checks.
    server_->route("/feed.xml", R"({"body": )" + json_quote(feed(item("6.9", server_->url(path), signature))) + "}");
    updater.start(true, keys().public_pem.c_str(), server_->url("/feed.xml").c_str());
    ASSERT_TRUE(pump([&] { return events.ended(); }));
    ASSERT_EQ(events.sequence(), "checking available");
    ASSERT_TRUE(pump([&] { return !updater.busy(); }));
    // Without this the "available" of the check would still be the last event, and the wait in
    // download() would end before the download had.
    events.clear();
  }
  // True means that the download came to an end, not that it succeeded: an error ends it too.
  // Callers look at sequence() for the outcome.
  bool download(Updater& updater, Events& events) {
    updater.download();
    return pump([&] { return events.ended(); }) && pump([&] { return !updater.busy(); });
  }
};

TEST_F(UpdaterDownloadTest, AVerifiedInstallerLandsInAPrivateFolderWithProgress) {
  // The body is 3 * 1048576 + 17 = 3145745 bytes. Sent in pieces of 65536 it takes 48 full ones
  // and a last one of 17 bytes, so there is progress to report along the way.
  const std::string body = "#!/bin/sh\nexit 0\n" + std::string(3 * 1024 * 1024, 'q');
  const std::string source = file("source.run", body);
  server_->route("/dl/Quillon%206.9.run", R"({"body_file": ")" + source + R"(", "chunk": 65536})");
  Updater updater;
  Events events(updater);
  offer(updater, events, "/dl/Quillon%206.9.run", keys().sign(source));
  ASSERT_TRUE(download(updater, events));
  ASSERT_EQ(events.sequence(), "complete") << events.error;

  ASSERT_FALSE(events.progress.empty());
  // The last report must cover the whole file, with the received count equal to the announced
  // total.
  EXPECT_EQ(events.progress.back().first, static_cast<qint64>(body.size()));
  EXPECT_EQ(events.progress.back().second, static_cast<qint64>(body.size()));
  for (size_t i = 1; i < events.progress.size(); ++i) EXPECT_GE(events.progress[i].first, events.progress[i - 1].first);

  const std::string path = events.path;
  EXPECT_EQ(updater.installerPath().toStdString(), path);
  const std::string folder = path.substr(0, path.rfind('/'));
  EXPECT_EQ(path.substr(path.rfind('/') + 1), "Quillon6.9.run");
  // 17 is the length of "/quillon6-update-". What follows it differs for each download and is left
  // out of the comparison.
  EXPECT_EQ(folder.substr(0, home_->tmp().size() + 17), home_->tmp() + "/quillon6-update-");
  struct stat st;
  ASSERT_EQ(::stat(folder.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0700u);
  // lstat does not follow links, so a symbolic link in place of the installer would fail the test
  // for a regular file.
  ASSERT_EQ(::lstat(path.c_str(), &st), 0);
  EXPECT_TRUE(S_ISREG(st.st_mode));
  EXPECT_EQ(st.st_mode & 0777, 0600u) << "no exec bit before the start checks it again";
  EXPECT_EQ(read_file(path), body);

  // a second download goes to a fresh folder of its own
  events.clear();
  // The found update stays selected after a download, so it can be fetched again without another
  // check.
  ASSERT_TRUE(download(updater, events));
  ASSERT_EQ(events.sequence(), "complete");
  EXPECT_NE(events.path.substr(0, events.path.rfind('/')), folder);
}

TEST_F(UpdaterDownloadTest, FailedDownloadsLeaveNothingBehind) {
  const std::string source = file("source.run", "#!/bin/sh\nexit 0\n" + std::string(100000, 'r'));
  const std::string good = keys().sign(source);
  // Differs from the signed file in a single character, exit 1 instead of exit 0, and has the same
  // length, so the size cannot give it away.
  const std::string tampered = file("tampered.run", "#!/bin/sh\nexit 1\n" + std::string(100000, 'r'));
  struct Case {
    const char* name;
    std::string answer;
    std::string signature;
    const char* error;
  };
  // The 404 case ends in a signature mismatch: during a download the error page is taken as the
  // body and refused for its content, whereas a check reports the HTTP status. A signature that is
  // not base64 and one that is missing are told apart in the message.
  const Case cases[] = {
      {"tampered body", R"({"body_file": ")" + tampered + "\"}", good,
       "Update signature could not be verified: DSA signature mismatch"},
      {"error page", R"({"status": 404, "body": "not here"})", good,
       "Update signature could not be verified: DSA signature mismatch"},
      {"signed by another key", R"({"body_file": ")" + source + "\"}", keys().sign(source, true),
       "Update signature could not be verified: DSA signature mismatch"},
      {"garbage signature", R"({"body_file": ")" + source + "\"}", "%%%garbage%%%",
       "Update signature could not be verified: signature is not valid base64"},
      {"no signature", R"({"body_file": ")" + source + "\"}", "",
       "Update signature could not be verified: appcast did not include a signature"},
      {"redirect to ftp", R"({"status": 302, "location": "ftp://127.0.0.1:1/q.run"})", good,
       "Could not download update: Unsupported protocol"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    server_->route("/q.run", c.answer);
    Updater updater;
    Events events(updater);
    offer(updater, events, "/q.run", c.signature);
    ASSERT_TRUE(download(updater, events));
    EXPECT_EQ(events.sequence(), "error");
    EXPECT_EQ(events.error, c.error);
    // The path is published only for a verified file, so it stays empty after each of these
    // failures.
    EXPECT_TRUE(updater.installerPath().isEmpty());
    // ls -A also lists hidden entries, so empty output shows that the private folder has gone
    // along with the file in it.
    EXPECT_EQ(ob_test::run_output("ls -A '" + home_->tmp() + "'"), "") << "a file or folder was left behind";
  }
}

TEST_F(UpdaterDownloadTest, CancelStopsTheDownloadAndRemovesThePartialFile) {
  const std::string source = file("source.run", std::string(1024 * 1024, 's'));
  // The server stops after 100000 of the 1048576 bytes. Part of the file has arrived by then, yet
  // the download cannot finish before the cancel.
  server_->route("/slow.run", R"({"body_file": ")" + source + R"(", "stall_after": 100000, "stall": 30})");
  ob_test::LogCapture log;
  Updater updater;
  Events events(updater);
  offer(updater, events, "/slow.run", keys().sign(source));
  updater.download();
  // Waits for received bytes and not just for a first report, which may say 0, so that the cancel
  // hits a transfer with data in it.
  ASSERT_TRUE(pump([&] { return !events.progress.empty() && events.progress.back().first > 0; }));
  // The total comes from the size the server announced and is known although only part of the body
  // was sent.
  EXPECT_EQ(events.progress.back().second, 1024 * 1024);
  updater.cancel();
  ASSERT_TRUE(pump([&] { return events.ended(); }));
  EXPECT_EQ(events.sequence(), "error");
  EXPECT_EQ(events.error, "Could not download update: Cancelled.");
  EXPECT_TRUE(log.has("updater: download cancelled"));
  // The folder is looked at only once the updater is idle, because the cancel may be reported
  // before the cleanup is done.
  ASSERT_TRUE(pump([&] { return !updater.busy(); }));
  EXPECT_EQ(ob_test::run_output("ls -A '" + home_->tmp() + "'"), "");
  EXPECT_TRUE(updater.installerPath().isEmpty());
}

TEST_F(UpdaterDownloadTest, InstallAndQuitSchedulesOnlyAVerifiedProgram) {
  const std::string marker = home_->path() + "/installer-ran";
  // The script leaves a marker when it runs, so the absence of the marker proves that nothing was
  // started.
  const std::string program = file("program.run", "#!/bin/sh\necho ran > '" + marker + "'\n");
  const std::string package = file("package.deb", "!<arch>\ndebian-binary   1342943816  0     0     100644  4\n2.0\n");
  server_->route("/program.run", R"({"body_file": ")" + program + "\"}");
  server_->route("/package.deb", R"({"body_file": ")" + package + "\"}");

  {
    Updater updater;
    Events events(updater);
    // With nothing downloaded, the call reports an error and schedules nothing.
    updater.installAndQuit();
    ASSERT_TRUE(pump([&] { return events.ended(); }));
    EXPECT_EQ(events.error, "No installer has been downloaded.");
    EXPECT_FALSE(installer_pending());
  }
  {
    // a package is kept for the operator, and its path logged; the run goes on
    ob_test::LogCapture log;
    Updater updater;
    Events events(updater);
    offer(updater, events, "/package.deb", keys().sign(package));
    ASSERT_TRUE(download(updater, events));
    ASSERT_EQ(events.sequence(), "complete");
    // Drops the "complete" of the download, so the wait below is for the answer to
    // installAndQuit().
    events.clear();
    updater.installAndQuit();
    ASSERT_TRUE(pump([&] { return events.ended(); }));
    EXPECT_EQ(events.sequence(), "error");
    // The package passed its signature check but is not a program that can be started, so the
    // message has to tell the operator where the file is.
    EXPECT_NE(events.error.find(updater.installerPath().toStdString()), std::string::npos);
    EXPECT_EQ(log.count_containing("install it by hand: " + updater.installerPath().toStdString()), 1u);
    EXPECT_FALSE(installer_pending());
  }
  {
    Updater updater;
    Events events(updater);
    offer(updater, events, "/program.run", keys().sign(program));
    ASSERT_TRUE(download(updater, events));
    ASSERT_EQ(events.sequence(), "complete");
    updater.installAndQuit();
    // The schedule is set before the call returns, ahead of the queued quit. This test does not
    // call launch_installer(), and TearDown clears the schedule, so the program does not run.
    EXPECT_TRUE(installer_pending());
    // the quit arrives queued: the event loop ends by itself
    bool timed_out = false;
    QTimer::singleShot(10000, app(), [&] {
      timed_out = true;
      QCoreApplication::quit();
    });
    QCoreApplication::exec();
    EXPECT_FALSE(timed_out) << "installAndQuit did not end the event loop";
    EXPECT_EQ(::access(marker.c_str(), F_OK), -1) << "started before the application ended";
  }
}

// --- the private folder and the start at exit ----------------------------------------

TEST_F(UpdaterTest, TheInstallerFolderIsPrivateAndTheCreateExclusive) {
  std::string folder1, path1, folder2, path2, error;
  // Returns an open descriptor that the caller has to close, and fills in the folder and the path.
  // Both calls use the same file name, so only a folder of its own for each keeps the two files
  // apart.
  const int fd1 = installer_create(home_->tmp(), "quillon6", "q.run", folder1, path1, error);
  ASSERT_GE(fd1, 0) << error;
  const int fd2 = installer_create(home_->tmp(), "quillon6", "q.run", folder2, path2, error);
  ASSERT_GE(fd2, 0) << error;
  EXPECT_NE(folder1, folder2);
  struct stat st;
  ASSERT_EQ(::stat(folder1.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0700u);
  ASSERT_EQ(::fstat(fd1, &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0600u);
  ::close(fd1);
  ::close(fd2);
  // Takes the path of the file but removes the private folder as well, as the check on folder1
  // below shows.
  installer_remove(path1);
  installer_remove(path2);
  EXPECT_EQ(::access(folder1.c_str(), F_OK), -1);
  // None of these is a plain file name: they are empty, stand for a folder or contain a separator.
  // Each is refused, and the empty tmp folder at the end shows that the refusal leaves no private
  // folder behind.
  for (const char* bad : {"", ".", "..", "a/b"}) {
    EXPECT_EQ(installer_create(home_->tmp(), "quillon6", bad, folder1, path1, error), -1) << bad;
  }
  EXPECT_EQ(ob_test::run_output("ls -A '" + home_->tmp() + "'"), "");
}

TEST_F(UpdaterTest, TheStartChecksTheSignatureAgainAndRunsTheProgramWithoutArguments) {
  const std::string marker = home_->path() + "/ran";
  // Writes the number of arguments and the name it was started under, so "0:" at the start of the
  // marker means no arguments.
  const std::string script = "#!/bin/sh\necho \"$#:$0\" > '" + marker + "'\n";
  std::string folder, path, error;
  const int fd = installer_create(home_->tmp(), "quillon6", "setup.run", folder, path, error);
  ASSERT_GE(fd, 0);
  ASSERT_EQ(::write(fd, script.data(), script.size()), static_cast<ssize_t>(script.size()));
  ::close(fd);
  const std::vector<uint8_t> signature = bytes_of(keys().sign(path));
  const std::vector<uint8_t> other = bytes_of(keys().sign(path, true));

  struct Case {
    const char* name;
    std::function<std::string()> prepare;  // the path to start
    std::vector<uint8_t> signature;
    const char* error;
  };
  const std::string link = home_->path() + "/link.run";
  // The link leads to the genuine file and is tried with the matching signature, so the link
  // itself is the only reason left to refuse it. The expected text is the system's message for
  // ELOOP, which an open that does not follow links gives.
  ASSERT_EQ(::symlink(path.c_str(), link.c_str()), 0);
  // The order matters: the last case replaces the file at path for good, so the cases that need
  // the original content come before it.
  const Case refused[] = {
      {"another key's signature", [&] { return path; }, other, "DSA signature mismatch"},
      {"a link to it", [&] { return link; }, signature, "Too many levels of symbolic links"},
      {"swapped after the download",
       [&] {
         write_file(path + ".new", "#!/bin/sh\necho evil > '" + marker + "'\n");
         ::rename((path + ".new").c_str(), path.c_str());
         return path;
       },
       signature, "DSA signature mismatch"},
  };
  for (const Case& c : refused) {
    const std::string target = c.prepare();
    EXPECT_EQ(installer_start(target, keys().public_pem, c.signature, error), -1) << c.name;
    EXPECT_EQ(error, c.error) << c.name;
    struct stat st;
    // Looks at the installer itself and not at target, so in the link case it is the file behind
    // the link that must have stayed without an exec bit.
    ASSERT_EQ(::stat(path.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0111, 0u) << c.name << ": exec bit set before a good check";
    EXPECT_EQ(::access(marker.c_str(), F_OK), -1) << c.name;
  }

  // signed again as it now is: it runs, directly, with no arguments
  write_file(path, script);
  ::chmod(path.c_str(), 0600);
  // The script was written back over the swapped file and its mode put back to 0600, so the 0700
  // seen further down can only have been set by this start.
  const int64_t pid = installer_start(path, keys().public_pem, bytes_of(keys().sign(path)), error);
  ASSERT_GT(pid, 0) << error;
  int status = 0;
  // The program is a direct child of the test, so it can be waited for here, and the marker is
  // complete once this returns.
  ASSERT_EQ(::waitpid(static_cast<pid_t>(pid), &status, 0), pid);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  EXPECT_EQ(read_file(marker).substr(0, 2), "0:") << "the installer got arguments";
  struct stat st;
  ASSERT_EQ(::stat(path.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0700u);

  // a signed package is never started
  const std::string package = file("update.deb", "!<arch>\ndebian-binary\n");
  // The signature is valid, so the refusal rests on the content alone, and the exec bit must stay
  // unset in this case too.
  EXPECT_EQ(installer_start(package, keys().public_pem, bytes_of(keys().sign(package)), error), -1);
  EXPECT_EQ(error, "not a program; install it by hand: " + package);
  ASSERT_EQ(::stat(package.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0111, 0u);
  installer_remove(path);
}

// What main does after the run: the scheduled installer starts only while
// its signature still holds.
TEST_F(UpdaterTest, TheLaunchAtExitStartsOnlyTheFileThatWasVerified) {
  const std::string marker = home_->path() + "/launched";
  const std::string script = file("launch.run", "#!/bin/sh\necho launched > '" + marker + "'\n");
  const std::vector<uint8_t> signature = bytes_of(keys().sign(script));

  write_file(script + ".evil", "#!/bin/sh\necho evil > '" + marker + "'\n");
  // The genuine content is kept in memory, so that it can be put back after the swapped file has
  // been tried.
  const std::string good = read_file(script);
  write_file(script, read_file(script + ".evil"));
  // Scheduling only records the path, the key and the signature and does not look at the file. The
  // signature was made for the genuine script, so the swapped content is found out by the check in
  // launch_installer().
  installer_schedule(script, keys().public_pem, signature);
  launch_installer();  // refused before anything starts
  EXPECT_EQ(::access(marker.c_str(), F_OK), -1);
  installer_schedule(script);  // no key kept: never started
  // With the genuine content back in place, the missing key is the only reason left for the launch
  // to do nothing.
  write_file(script, good);
  launch_installer();
  EXPECT_EQ(::access(marker.c_str(), F_OK), -1);

  installer_schedule(script, keys().public_pem, signature);
  launch_installer();
  // The launch does not wait for the program, so the marker is polled. Comparing the content
  // instead of testing that the file exists avoids accepting a marker that the shell has created
  // but not yet written.
  EXPECT_TRUE(pump([&] { return read_file(marker) == "launched\n"; })) << "the installer did not run";
}

}  // namespace
