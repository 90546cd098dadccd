#pragma once
// Notice: the one announcement the maker publishes at a time (title, message,
// optional link) as a small JSON document at a fixed address.
//
// At the start of a windowed run `check` reads the copy the previous run kept
// ("<product id>_notice.json" in the application folder), parses it for this
// run, and downloads the published document on the one-off thread
// "ob notice"; the download replaces the kept copy (or deletes it when
// nothing is published), so a new notice shows from the next start on.
//
//   notice.check();                       // GUI start
//   if (notice.isDue(options)) { ...dialog...; notice.markShown(options, grid, dismissed, later); }
//   notice.close();                       // shutdown: cancel, join
//
// Everything but the download runs on the main thread. The download touches
// only its own text, the cancel flag, the multi handle and the kept file; the
// transfer is limited to http and https (redirects included), to ten seconds
// and to NOTICE_MAX_BYTES.
#include <atomic>
#include <cstdint>
#include <string>

#include "ob/core/core_path.h"
#include "ob/core/core_string.h"
#include "ob/core/core_thread.h"

class grid_t;

namespace ob {

class Options;

// A published notice is a few hundred bytes; anything far larger is not one.
constexpr uint64_t NOTICE_MAX_BYTES = 1024 * 1024;

// How the last download ended.
enum NoticeFetch : uint8_t {
  NOTICEFETCH_NotRun = 0,     // no check, or still running
  NOTICEFETCH_Published = 1,  // HTTP 200 with a JSON document (kept copy replaced)
  NOTICEFETCH_None = 2,       // HTTP 404 or 410 (kept copy deleted)
  NOTICEFETCH_Error = 3,      // transfer error, other status, or not JSON
  NOTICEFETCH_Cancelled = 4,
};

class Notice {
 public:
  Notice();
  virtual ~Notice();  // closes
  Notice(const Notice&) = delete;
  Notice& operator=(const Notice&) = delete;

  // The start-up step with the product descriptor's notice address and the
  // kept copy beside the options file. Nothing when the address is empty or
  // in the documentation-screenshot mode.
  void check();
  // The same with an explicit address and kept file (tests, tools).
  void checkWith(const char* address, const path_t& file);

  // Clears the fields, then fills them from a notice document; a language
  // code ("de", "pt_BR") picks its translated texts.
  void parse(const string_t& text, const string_t& language);
  // Parses the kept text again with a language (when a notice is present).
  void translate(const string_t& language);

  // A notice is present and the time (seconds since 1970) lies within its dates.
  bool isActive() const;
  bool isActiveAt(int64_t now) const;
  // Whether to show the notice now, given the operator's earlier answers.
  bool isDue(const Options& options) const;
  bool isDueAt(const Options& options, int64_t now) const;
  // Records the operator's answer in the options and publishes them.
  void markShown(Options& options, grid_t& grid, bool dismissed, bool remindLater);
  void markShownAt(Options& options, grid_t& grid, bool dismissed, bool remindLater, int64_t now);

  // Opens the notice's link with the desktop's browser; only http and https
  // addresses get there (the document comes from the web).
  void openLink() const;

  // Sets the cancel flag and wakes the download's wait.
  void cancel();
  // Cancels, waits for the download thread, destroys the multi handle.
  void close();

  // NoticeFetch of the last download (any thread).
  uint8_t fetchResult() const { return m_result.load(); }
  bool downloading() const { return thread_is_running(m_worker); }

  // The parsed notice.
  String id;
  String title;
  String message;
  String link;
  String linkText;
  String menuText;
  String start;
  String end;
  bool present = false;

  // The kept copy's path and text as read by the check.
  path_t file;
  String address;
  String text;

 private:
  static void download_main(void* userctx);
  void download();

  thread_t m_worker;
  void* m_multi = nullptr;  // CURLM*, from the check until close
  std::atomic<uint8_t> m_cancel{0};
  std::atomic<uint8_t> m_result{NOTICEFETCH_NotRun};
};

}  // namespace ob

// A notice date "year-month-day": true with the local midnight that starts
// the day (seconds since 1970) when all three numbers are read, the year is
// 1970 or later, the month 1 to 12 and the day 1 to 31.
bool notice_date(const char* text, int64_t* midnight);
// Local midnight `days` days after the one of a date (calendar days, so a
// change of daylight-saving time in between does not shift it).
int64_t notice_date_plus_days(const char* text, int days);
