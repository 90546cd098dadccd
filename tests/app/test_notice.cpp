// Notices: the document's fields and translations, the dates that make a
// notice active and due, the operator's answers, and the download that keeps
// the local copy in step with what is published (against a loopback server).
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <vector>
#include <ctime>
#include <string>
#include <thread>

#include "ob_test/http_test_server.h"
#include "ob/app/app_context.h"
#include "ob/core/core_memory.h"
#include "ob/app/app_notice.h"
#include "ob/app/app_options.h"
#include "ob/app/app_shell.h"
#include "ob/grid/grid.h"
#include "ob_test/hang_guard.h"
#include "ob_test/log_capture.h"
#include "options_testing.h"

namespace {

using ob::Notice;
using ob_test::str;
using ob_test::text_ref;

// Local time in a zone with daylight-saving changes, so day arithmetic is
// tested where a day is not 86,400 seconds.
class ZoneBerlin {
 public:
  // The constructor changes the process environment, so the old state is kept for the destructor.
  // tzset makes the C library read the variable again; without it, conversions could go on using
  // the zone read earlier.
  ZoneBerlin() {
    const char* tz = std::getenv("TZ");
    // The text is copied because the setenv below may invalidate the pointer getenv returned. had_
    // separates a variable that was set to empty text from one that was not set at all.
    if (tz != nullptr) saved_ = tz, had_ = true;
    ::setenv("TZ", "Europe/Berlin", 1);
    ::tzset();
  }
  // A variable that was absent is removed again rather than set to empty, because the C library
  // can treat an empty TZ differently from a missing one. tzset must come last, after the variable
  // has its old state.
  ~ZoneBerlin() {
    if (had_) {
      ::setenv("TZ", saved_.c_str(), 1);
    } else {
      ::unsetenv("TZ");
    }
    ::tzset();
  }

 private:
  std::string saved_;
  bool had_ = false;
};

// Takes the month as 1 to 12 and the full year, and turns local wall-clock time into seconds since
// the epoch. The result depends on the zone in force, so call it only while a ZoneBerlin exists,
// as in the bodies of these fixture tests.
int64_t local(int year, int month, int day, int hour = 0, int minute = 0, int second = 0) {
  struct tm t = {};
  t.tm_year = year - 1900;
  t.tm_mon = month - 1;
  t.tm_mday = day;
  t.tm_hour = hour;
  t.tm_min = minute;
  t.tm_sec = second;
  // A negative value lets mktime work out whether summer time applies. With 0, local(2025, 6, 1)
  // would be taken as standard time and come out as 01:00 summer time, one hour after the midnight
  // the tests mean.
  t.tm_isdst = -1;
  return static_cast<int64_t>(std::mktime(&t));
}

// Each translation leaves something out, so the fallback to the base fields shows: de has no link,
// pt has an empty title, and fr_CA has only a title, with no plain fr entry beside it.
const char kDoc[] = R"({"id": "n7", "title": "Title", "message": "Message", "link": "https://orbelle.example/n7",
  "link_text": "More", "menu_text": "Menu", "start": "2025-03-01", "end": "2025-03-10",
  "translations": {"de": {"title": "Titel", "message": "Nachricht"},
                   "pt": {"title": "", "message": "Mensagem", "link": "https://orbelle.example/pt"},
                   "fr_CA": {"title": "Titre CA"}}})";

class NoticeTest : public ob_test::OptionsFixture {
 protected:
  // As a member of the fixture, the zone is set before SetUp runs and put back only after
  // TearDown, so it covers the whole test body.
  ZoneBerlin zone_;
};

TEST_F(NoticeTest, ParseFillsTheFieldsAndPicksTranslations) {
  // The text fields are compared even where present is false: a document with an id and a title
  // but no message still yields the title "T". Code that shows a notice therefore has to test
  // present and not just look for a title.
  struct Case {
    const char* text;
    const char* language;
    bool present;
    const char* title;
    const char* message;
    const char* link;
  };
  const Case cases[] = {
      {kDoc, "", true, "Title", "Message", "https://orbelle.example/n7"},
      {kDoc, "de", true, "Titel", "Nachricht", "https://orbelle.example/n7"},
      {kDoc, "de_AT", true, "Titel", "Nachricht", "https://orbelle.example/n7"},
      // pt serves pt_BR; its empty title keeps the base title
      {kDoc, "pt_BR", true, "Title", "Mensagem", "https://orbelle.example/pt"},
      // an exact entry wins over its base language; fr alone has none
      {kDoc, "fr_CA", true, "Titre CA", "Message", "https://orbelle.example/n7"},
      {kDoc, "fr", true, "Title", "Message", "https://orbelle.example/n7"},
      {kDoc, "it", true, "Title", "Message", "https://orbelle.example/n7"},
      // no message, an empty id or title, or a non-string member: no notice
      {R"({"id": "a", "title": "T"})", "", false, "T", "", ""},
      {R"({"id": "", "title": "T", "message": "M"})", "", false, "T", "M", ""},
      {R"({"id": "a", "title": "", "message": "M"})", "", false, "", "M", ""},
      {R"({"id": 7, "title": "T", "message": "M"})", "", false, "T", "M", ""},
      {"[1, 2]", "", false, "", "", ""},
      {"{not json", "", false, "", "", ""},
      {"", "", false, "", "", ""},
      // translations apply only to a present notice
      {R"({"id": "a", "title": "T", "translations": {"de": {"message": "M"}}})", "de", false, "T", "", ""},
  };
  ob_test::LogCapture log;
  Notice notice;
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.text) + " / " + c.language);
    // leftovers of an earlier parse must not survive
    notice.parse(text_ref(kDoc), text_ref(""));
    notice.parse(text_ref(c.text), text_ref(c.language));
    EXPECT_EQ(notice.present, c.present);
    EXPECT_EQ(str(notice.title), c.title);
    EXPECT_EQ(str(notice.message), c.message);
    EXPECT_EQ(str(notice.link), c.link);
    // Bad input must be answered without tripping an assertion. The conditional avoids indexing an
    // empty list when there is nothing to report, and the clear after it ties each assertion to
    // the row that raised it.
    EXPECT_EQ(log.asserts().size(), 0u) << (log.asserts().empty() ? "" : log.asserts()[0]);
    log.clear();
  }
}

// translate receives only a language, so the document must already be in notice.text; parse is
// given the text as an argument, and the test stores it by hand first. Going from "de" back to ""
// must bring back "Title", which shows that a translation starts from the base fields and is not
// laid over the previous one. menuText stays "Menu" because de has none.
TEST_F(NoticeTest, TranslateParsesTheKeptTextAgain) {
  Notice notice;
  notice.text = kDoc;
  notice.parse(notice.text, text_ref(""));
  notice.translate(text_ref("de"));
  EXPECT_EQ(str(notice.title), "Titel");
  EXPECT_EQ(str(notice.menuText), "Menu");
  notice.translate(text_ref(""));
  EXPECT_EQ(str(notice.title), "Title");
}

// Validity is told by the return value and not by the number: midnight of 1970-1-1 in Berlin is
// 23:00 UTC of the day before, so the valid result is -3600. Leading zeros are optional, while
// month 0 or 13, day 0 or 32 and a year before 1970 are refused.
TEST_F(NoticeTest, DatesCountOnlyWhenAllThreeNumbersAreValid) {
  struct Case {
    const char* text;
    bool valid;
  };
  const Case cases[] = {
      {"2025-03-10", true}, {"1970-1-1", true},   {"2025-3-31", true},  {"1969-12-31", false},
      {"2025-13-01", false}, {"2025-00-10", false}, {"2025-02-32", false}, {"2025-02-00", false},
      {"2025-02", false},   {"", false},          {"tomorrow", false},  {"2025/03/10", false},
  };
  for (const Case& c : cases) {
    int64_t midnight = 0;
    EXPECT_EQ(notice_date(c.text, &midnight), c.valid) << c.text;
  }
  int64_t midnight = 0;
  ASSERT_TRUE(notice_date("2025-03-10", &midnight));
  EXPECT_EQ(midnight, local(2025, 3, 10));
}

// Both dates are calendar days in local time and the end day counts in full: an end of 2025-03-10
// is still active at 23:59:59 that day and over at midnight of the 11th. Empty or unreadable dates
// leave their side open.
TEST_F(NoticeTest, ActiveFromTheStartDayThroughTheWholeEndDay) {
  struct Case {
    const char* start;
    const char* end;
    int64_t now;
    bool active;
  };
  const Case cases[] = {
      {"2025-03-01", "2025-03-10", local(2025, 2, 28, 23, 59, 59), false},
      {"2025-03-01", "2025-03-10", local(2025, 3, 1), true},
      {"2025-03-01", "2025-03-10", local(2025, 3, 10, 23, 59, 59), true},
      {"2025-03-01", "2025-03-10", local(2025, 3, 11), false},
      // the end day before the spring change (23-hour day after it)
      {"", "2025-03-29", local(2025, 3, 29, 23, 30), true},
      {"", "2025-03-29", local(2025, 3, 30, 0, 30), false},
      {"", "", local(2000, 1, 1), true},
      // a date that does not read does not limit
      {"soon", "never", local(2030, 1, 1), true},
  };
  Notice notice;
  for (const Case& c : cases) {
    notice.parse(text_ref(std::string(R"({"id":"a","title":"T","message":"M","start":")") + c.start +
                          R"(","end":")" + c.end + "\"}"),
                 text_ref(""));
    EXPECT_EQ(notice.isActiveAt(c.now), c.active) << c.start << ".." << c.end << " at " << c.now;
  }
  // The notice object still holds the last row's active notice. Parsing a document without a
  // message makes it not present, and that alone makes it inactive, although no date limits it.
  notice.parse(text_ref(R"({"id":"a","title":"T"})"), text_ref(""));
  EXPECT_FALSE(notice.isActiveAt(local(2025, 3, 5)));
}

// A reminder waits three calendar days, not 72 hours: shown on 2025-06-01, the notice is due again
// from midnight of 2025-06-04. Across the spring change, 72 hours after midnight of 2025-03-28
// would be 01:00 on the 31st, so the row at 00:30 that day fails if the wait is counted in
// seconds.
TEST_F(NoticeTest, DueFollowsTheOperatorsLastAnswer) {
  struct Case {
    const char* noticeID;
    bool dismissed;
    const char* shownDate;
    int64_t now;
    bool due;
  };
  const Case cases[] = {
      {"", false, "", local(2025, 6, 1), true},              // never answered
      {"old", true, "", local(2025, 6, 1), true},            // a new id after a dismissed notice
      {"n1", true, "", local(2025, 6, 1), false},            // dismissed
      {"n1", false, "", local(2025, 6, 1), true},            // closed without an answer
      {"n1", false, "2025-06-01", local(2025, 6, 3, 23, 59, 59), false},  // reminded later
      {"n1", false, "2025-06-01", local(2025, 6, 4), true},
      {"n1", true, "2025-06-01", local(2025, 7, 1), false},  // dismissal wins
      {"n1", false, "garbage", local(2025, 6, 1), true},
      // three calendar days across the spring change: 71 hours
      {"n1", false, "2025-03-28", local(2025, 3, 31, 0, 30), true},
      {"n1", false, "2025-03-28", local(2025, 3, 30, 23, 30), false},
  };
  Notice notice;
  notice.parse(text_ref(R"({"id":"n1","title":"T","message":"M"})"), text_ref(""));
  ob::Options options;
  make(options);
  for (const Case& c : cases) {
    // All three answer fields are set for every row, because the same options object is used
    // throughout and a value left by one row would decide the next.
    options.noticeID = c.noticeID;
    options.noticeDismissed = c.dismissed;
    options.noticeShownDate = c.shownDate;
    EXPECT_EQ(notice.isDueAt(options, c.now), c.due) << c.noticeID << " " << c.shownDate << " at " << c.now;
  }
  // never due while inactive
  notice.parse(text_ref(R"({"id":"n1","title":"T","message":"M","end":"2025-01-01"})"), text_ref(""));
  // An empty id stands for an operator who never answered, which made the first row due. The past
  // end date is then the only thing that can hold the notice back.
  options.noticeID = "";
  EXPECT_FALSE(notice.isDueAt(options, local(2025, 6, 1)));
}

// The two flags are the operator's answer: the first dismisses the notice for good, the second
// asks for a reminder. A reminder stores the date and a dismissal clears it, and either answer
// must raise the change stamp by exactly one.
TEST_F(NoticeTest, MarkShownRecordsTheAnswerAndPublishesTheOptions) {
  Notice notice;
  notice.parse(text_ref(R"({"id":"n9","title":"T","message":"M"})"), text_ref(""));
  ob::Options options;
  make(options);
  grid_t grid;
  int64_t stamp = options.changeStamp.counter.load();

  // The answer comes at 18:00 but only the date is stored, so the wait counts from the start of
  // that day. The notice is due again at midnight of June 4, 54 hours later.
  notice.markShownAt(options, grid, false, true, local(2025, 6, 1, 18, 0));
  EXPECT_EQ(str(options.noticeID), "n9");
  EXPECT_FALSE(options.noticeDismissed);
  EXPECT_EQ(str(options.noticeShownDate), "2025-06-01");
  EXPECT_EQ(options.changeStamp.counter.load(), stamp + 1) << "the options were not published";
  stamp = options.changeStamp.counter.load();
  EXPECT_FALSE(notice.isDueAt(options, local(2025, 6, 3, 12, 0)));
  EXPECT_TRUE(notice.isDueAt(options, local(2025, 6, 4)));

  notice.markShownAt(options, grid, true, false, local(2025, 6, 5));
  EXPECT_TRUE(options.noticeDismissed);
  EXPECT_EQ(str(options.noticeShownDate), "");
  EXPECT_EQ(options.changeStamp.counter.load(), stamp + 1);
  // A dismissal has no expiry: the same id is still not due more than half a year later.
  EXPECT_FALSE(notice.isDueAt(options, local(2026, 1, 1)));
}

TEST_F(NoticeTest, OnlyWebLinksReachTheDesktop) {
  struct Case {
    const char* link;
    const char* opened;  // empty: nothing is started
  };
  const Case cases[] = {
      {"https://orbelle.example/news?id=1", "https://orbelle.example/news?id=1"},
      {"HTTP://orbelle.example/", "http://orbelle.example/"},
      {"file:///etc/passwd", ""},
      {"javascript:alert(1)", ""},
      {"ftp://orbelle.example/x", ""},
      {"/usr/bin/xterm", ""},
      {"-e sh", ""},
      {"", ""},
  };
  std::vector<std::vector<std::string>> started;
  // The opener replaces the start of a real program with a recorder that appends the argument list
  // to the vector passed as user, so the test opens no browser and can see exactly what would have
  // been run.
  ob::shell_set_opener(
      [](void* user, const std::vector<std::string>& argv) {
        static_cast<std::vector<std::vector<std::string>>*>(user)->push_back(argv);
      },
      &started);
  Notice notice;
  for (const Case& c : cases) {
    started.clear();
    notice.parse(text_ref(std::string(R"({"id":"a","title":"T","message":"M","link":)") +
                          ob_test::json_quote(c.link) + "}"),
                 text_ref(""));
    notice.openLink();
    if (c.opened[0] == '\0') {
      EXPECT_TRUE(started.empty()) << c.link;
    } else {
      ASSERT_EQ(started.size(), 1u) << c.link;
      EXPECT_EQ(started[0], (std::vector<std::string>{"xdg-open", c.opened}));
    }
  }
  // The recorder writes to the local vector, so it is taken out before that vector goes out of
  // scope.
  ob::shell_set_opener(nullptr, nullptr);
}

// --- the download -------------------------------------------------------------

class NoticeFetchTest : public NoticeTest {
 protected:
  // The base class goes first because the server's folder and the kept copy both lie in the home
  // it provides. TearDown runs in the opposite order, stopping the server before the base cleans
  // up.
  void SetUp() override {
    NoticeTest::SetUp();
    server_ = std::make_unique<ob_test::HttpTestServer>(home_->path());
    ASSERT_TRUE(server_->ok()) << "the loopback server did not start";
    kept_ = home_->path() + "/quillon6_notice.json";
  }
  void TearDown() override {
    server_.reset();
    NoticeTest::TearDown();
  }

  // Waits for the download to end by itself (a hang guard, not a time limit).
  static bool wait_done(const Notice& notice) {
    // A thousand sleeps of 10 ms give the download at least ten seconds. The result is read once
    // more after the loop, since the loop also ends when the count runs out.
    for (int i = 0; i < 1000 && notice.fetchResult() == ob::NOTICEFETCH_NotRun; ++i) {
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return notice.fetchResult() != ob::NOTICEFETCH_NotRun;
  }
  // The path is lent to checkWith for the call only: it is freed on return, while the download may
  // still be running.
  void check(Notice& notice, const std::string& route) {
    path_t file;
    path_init(file);
    path_set(file, text_ref(kept_));
    notice.checkWith(server_->url(route).c_str(), file);
    path_free(file);
  }

  std::unique_ptr<ob_test::HttpTestServer> server_;
  std::string kept_;
};

// The two documents differ in id, title and message, so a check of any one field tells the kept
// copy from the published one.
const char kKept[] = R"({"id":"old","title":"Old","message":"Kept"})";
const char kPublished[] = R"({"id":"new","title":"New","message":"Published"})";

TEST_F(NoticeFetchTest, TheAnswerDecidesWhatHappensToTheKeptCopy) {
  // A readable published document replaces the kept copy, a 404 or 410 deletes it because nothing
  // is published any more, and every error row leaves it alone, so a passing server fault does not
  // lose a notice.
  enum Kept { Replaced, Unchanged, Deleted };
  struct Case {
    const char* name;
    std::string answer;
    uint8_t result;
    Kept kept;
    const char* log;
  };
  // Written in quotes, this is a well-formed JSON string of 2,097,154 bytes. The row expects the
  // message about size, so the limit has to act before the text is judged as a notice.
  const std::string big(2 * 1024 * 1024, 'x');
  ob_test::write_file(home_->path() + "/big.json", "\"" + big + "\"");
  const Case cases[] = {
      {"published", R"({"status": 200, "body": )" + ob_test::json_quote(kPublished) + "}", ob::NOTICEFETCH_Published,
       Replaced, nullptr},
      {"not json", R"({"status": 200, "body": "<html>maintenance</html>"})", ob::NOTICEFETCH_Error, Unchanged,
       "unable to read downloaded notice"},
      {"gone 404", R"({"status": 404})", ob::NOTICEFETCH_None, Deleted, "no notices published"},
      {"gone 410", R"({"status": 410})", ob::NOTICEFETCH_None, Deleted, "no notices published"},
      {"server error", R"({"status": 500, "body": "{}"})", ob::NOTICEFETCH_Error, Unchanged,
       "unable to check for notices: http 500"},
      // only the web: a redirect to another scheme is refused by libcurl
      // (CURLE_UNSUPPORTED_PROTOCOL, 1) rather than followed
      {"redirect ftp", R"({"status": 302, "location": "ftp://127.0.0.1:1/notice.json"})", ob::NOTICEFETCH_Error,
       Unchanged, "unable to check for notices: 1 - "},
      {"redirect file", R"({"status": 302, "location": "file:///etc/hostname"})", ob::NOTICEFETCH_Error, Unchanged,
       "unable to check for notices: 1 - "},
      {"oversized", R"({"status": 200, "body_file": ")" + home_->path() + "/big.json\"}", ob::NOTICEFETCH_Error,
       Unchanged, "notice too large"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Rows can replace or delete the kept copy, so it is written afresh for each one.
    ob_test::write_file(kept_, kKept);
    server_->route("/notice.json", c.answer);
    ob_test::LogCapture log;
    {
      Notice notice;
      check(notice, "/notice.json");
      // the kept copy is what this run shows, whatever the download brings
      EXPECT_TRUE(notice.present);
      EXPECT_EQ(str(notice.id), "old");
      EXPECT_TRUE(log.has("notice found: old"));
      ASSERT_TRUE(wait_done(notice));
      EXPECT_EQ(notice.fetchResult(), c.result);
      EXPECT_EQ(str(notice.id), "old");
      notice.close();
    }
    if (c.log != nullptr) {
      // Looked at after the notice has been closed and destroyed. The count must be exactly one,
      // so a message logged twice fails as well as a missing one.
      EXPECT_EQ(log.count_containing(c.log), 1u) << c.log;
    }
    const bool exists = ::access(kept_.c_str(), F_OK) == 0;
    switch (c.kept) {
      case Replaced:
        // the safe save writes a byte-order mark before the text
        EXPECT_EQ(ob_test::read_file(kept_), std::string("\xEF\xBB\xBF") + kPublished);
        break;
      case Unchanged: EXPECT_EQ(ob_test::read_file(kept_), kKept); break;
      case Deleted: EXPECT_FALSE(exists); break;
    }
  }
}

TEST_F(NoticeFetchTest, ThePublishedCopyIsShownAtTheNextStart) {
  server_->route("/notice.json", R"({"status": 200, "body": )" + ob_test::json_quote(kPublished) + "}");
  {
    Notice first;
    check(first, "/notice.json");
    EXPECT_FALSE(first.present);  // nothing kept yet
    ASSERT_TRUE(wait_done(first));
  }
  // The first notice has gone by now, and this one starts from the file it saved, which begins
  // with a byte-order mark that parsing has to accept. There is no wait here: present and message
  // are filled from the kept file before checkWith returns, without depending on the second
  // download.
  Notice second;
  check(second, "/notice.json");
  EXPECT_TRUE(second.present);
  EXPECT_EQ(str(second.message), "Published");
}

TEST_F(NoticeFetchTest, CloseDuringAStalledDownloadCancelsAndKeepsTheCopy) {
  struct Case {
    const char* name;
    const char* answer;
  };
  // a server that never answers, and one that stops in the middle of the body
  const Case cases[] = {
      {"silent", R"({"stall": 30, "body": "{}"})"},
      {"half a body", R"({"stall": 30, "stall_after": 5, "body": "{\"id\":\"x\",\"title\":\"T\",\"message\":\"M\"}"})"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ob_test::write_file(kept_, kKept);
    // Each row gets its own route, "/stall-a" for "silent" and "/stall-b" for the other. The
    // server is shared by both rows, so with a single path the search through its requests would
    // find the first row's request and the second could cancel too early.
    const std::string path = std::string("/stall-") + (c.name[0] == 's' ? "a" : "b");
    server_->route(path, c.answer);
    ob_test::LogCapture log;
    Notice notice;
    check(notice, path);
    // cancel only once the request is on its way
    for (int i = 0; i < 1000 && server_->requests().find(path) == std::string::npos; ++i) {
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    ASSERT_NE(server_->requests().find(path), std::string::npos);
    ob_test::HangGuard guard([&] { notice.close(); });
    EXPECT_TRUE(guard.finish([] {}));
    // cancelled, not ended by the ten-second transfer limit
    EXPECT_EQ(notice.fetchResult(), ob::NOTICEFETCH_Cancelled);
    EXPECT_TRUE(log.has("cancelled checking for notices"));
    EXPECT_FALSE(notice.downloading());
    // Part of a body may already have arrived in the second row; none of it may reach the kept
    // file.
    EXPECT_EQ(ob_test::read_file(kept_), kKept);
  }
}

// The run's check takes the product's address and keeps its copy beside the
// options file; the documentation-screenshot mode checks nothing.
TEST_F(NoticeFetchTest, TheRunsCheckUsesTheProductAndTheApplicationFolder) {
  server_->route("/n.json", R"({"status": 200, "body": )" + ob_test::json_quote(kPublished) + "}");
  const std::string address = server_->url("/n.json");
  productinfo_t product = ob_test::kTestProduct;
  // notice_address points into the local string and product_info_set is given a local structure,
  // so the fixture's product is set again at the end of the test, before either goes away.
  product.notice_address = address.c_str();
  product_info_set(&product);
  const std::string kept = home_->data() + "/Quillon 6/quillon6_notice.json";
  struct Case {
    std::vector<std::string> args;
    bool downloads;
  };
  const Case cases[] = {{{"quillon"}, true}, {{"quillon", "--screenshot", "1"}, false}};
  for (const Case& c : cases) {
    // Removing the file first makes its existence at the end of the row proof that this row's
    // download wrote it.
    std::remove(kept.c_str());
    std::vector<char*> argv;
    for (const std::string& a : c.args) argv.push_back(const_cast<char*>(a.c_str()));
    ASSERT_TRUE(args_parse(static_cast<int>(argv.size()), argv.data()));
    // The arguments are parsed before the block is made, and the block is set before the context
    // is constructed. Taking down goes the other way: the context ends with the inner scope, then
    // the block is unset and released, and the arguments are reset last.
    ob::appblock_t* block = app_context_create(OB_MEMTAG('a', 'p', 'p'), 0);
    ASSERT_NE(block, nullptr);
    app_context_set_block(block);
    {
      ob::AppContext ctx;
      std::filesystem::create_directories(home_->data() + "/Quillon 6");
      ctx.notice().check();
      // Only the downloading row waits. In screenshot mode the result would stay at NotRun and
      // wait_done would use up its full ten seconds before returning false.
      if (c.downloads) {
        EXPECT_TRUE(wait_done(ctx.notice()));
        EXPECT_EQ(ctx.notice().fetchResult(), ob::NOTICEFETCH_Published);
      }
      ctx.notice().close();
    }
    app_context_set_block(nullptr);
    app_context_release(block);
    args_reset();
    EXPECT_EQ(::access(kept.c_str(), F_OK) == 0, c.downloads) << c.args.size();
  }
  product_info_set(&ob_test::kTestProduct);
}

// A kept copy exists, yet present stays false: with an empty address the local file is not shown
// either. The empty request record confirms that the server was never contacted.
TEST_F(NoticeFetchTest, NoAddressNoCheck) {
  ob_test::write_file(kept_, kKept);
  Notice notice;
  path_t file;
  path_init(file);
  path_set(file, text_ref(kept_));
  notice.checkWith("", file);
  path_free(file);
  EXPECT_FALSE(notice.present);
  EXPECT_FALSE(notice.downloading());
  EXPECT_EQ(notice.fetchResult(), ob::NOTICEFETCH_NotRun);
  EXPECT_EQ(server_->requests(), "");
}

}  // namespace
