// The notice's fields, dates and the operator's answers. The download lives in
// app_notice_fetch.cpp.
#include "ob/app/app_notice.h"

#include <cstdio>
#include <cstring>
#include <ctime>

#include "ob/app/app_options.h"
#include "ob/app/app_shell.h"
#include "ob/core/core_json.h"
#include "ob/core/core_log.h"
#include "ob/core/core_vocab.h"
#include "ob/grid/grid.h"

namespace {

// Turns a calendar day into the epoch seconds of its local midnight. mktime normalises a day past
// the end of the month, and notice_date_plus_days depends on that.
bool local_midnight(int year, int month, int day, int64_t* out) {
  struct tm t = {};
  t.tm_year = year - 1900;
  t.tm_mon = month - 1;
  t.tm_mday = day;
  t.tm_isdst = -1;  // the zone's own rule for that day
  const time_t when = std::mktime(&t);
  if (when == static_cast<time_t>(-1)) return false;
  *out = static_cast<int64_t>(when);
  return true;
}

// Reads a leading year-month-day and ignores whatever follows the day. The ranges are checked one
// by one, without regard to the month's length. On false the outputs may already be partly
// written.
bool read_date(const char* text, int* year, int* month, int* day) {
  if (text == nullptr) return false;
  if (std::sscanf(text, "%d-%d-%d", year, month, day) != 3) return false;
  return *year >= 1970 && *month >= 1 && *month <= 12 && *day >= 1 && *day <= 31;
}

// Copies a member's text when it is a non-empty string; anything else leaves
// the field as it was.
void copy_member(const jsonnode_t* object, const char* key, String& field) {
  const jsonnode_t* member = json_member(object, String(key));
  if (json_type(member) != JSONTYPE_String) return;
  const string_t& value = json_string(member);
  if (string_has_text(value)) field = value;
}

// Tries the full language code first, then the part before the underscore: "de_AT" looks for
// "de_AT" and then "de". Null means the notice stays in its base text.
const jsonnode_t* translation(const jsonnode_t* root, const string_t& language) {
  const jsonnode_t* translations = json_member(root, "translations"_str);
  if (json_type(translations) != JSONTYPE_Object) return nullptr;
  const jsonnode_t* entry = json_member(translations, language);
  if (json_type(entry) == JSONTYPE_Object) return entry;
  const char* underscore = std::strchr(string_cstr(language), '_');
  if (underscore == nullptr) return nullptr;
  // a copy: the base language is a prefix, not a text that ends in a NUL
  String base;
  string_set_n(base, string_cstr(language), static_cast<uint64_t>(underscore - string_cstr(language)));
  entry = json_member(translations, base);
  return json_type(entry) == JSONTYPE_Object ? entry : nullptr;
}

}  // namespace

// Tells whether the text is a usable date. Callers that only need that answer pass null for
// midnight.
bool notice_date(const char* text, int64_t* midnight) {
  int year = 0, month = 0, day = 0;
  if (!read_date(text, &year, &month, &day)) return false;
  int64_t when = 0;
  if (!local_midnight(year, month, day, &when)) return false;
  if (midnight != nullptr) *midnight = when;
  return true;
}

// Adds to the day of the month instead of adding seconds, so the result is a local midnight even
// across a clock change. 2024-01-30 plus 3 becomes 33 January, which mktime turns into 2 February.
// An unreadable date gives 0.
int64_t notice_date_plus_days(const char* text, int days) {
  int year = 0, month = 0, day = 0;
  if (!read_date(text, &year, &month, &day)) return 0;
  int64_t when = 0;
  return local_midnight(year, month, day + days, &when) ? when : 0;
}

namespace ob {

Notice::Notice() {
  thread_init(m_worker);
  path_init(file);
}

// The worker reads and writes the kept file, so close has to join it before the path is freed.
Notice::~Notice() {
  close();
  path_free(file);
}

// Clears the fields first, so a source that is empty or unreadable leaves no notice behind. The
// member text is not among them, because translate passes it in as the source.
void Notice::parse(const string_t& source, const string_t& language) {
  for (String* field : {&id, &title, &message, &link, &linkText, &menuText, &start, &end}) string_clear(*field);
  present = false;
  if (!string_has_text(source)) return;

  JsonDocument doc;
  if (!doc.parse(source) || json_type(doc.root()) != JSONTYPE_Object) {
    log_printf(LOGLEVEL_Warning, LOGCATEGORY_App, "unable to read notice");
    return;
  }
  const jsonnode_t* root = doc.root();
  copy_member(root, "id", id);
  copy_member(root, "title", title);
  copy_member(root, "message", message);
  copy_member(root, "link", link);
  copy_member(root, "link_text", linkText);
  copy_member(root, "menu_text", menuText);
  copy_member(root, "start", start);
  copy_member(root, "end", end);
  present = !id.empty() && !title.empty() && !message.empty();
  if (!present || !string_has_text(language)) return;

  // The translation is laid over the base text, so a member it lacks keeps the base wording. The
  // id and the dates come from the root alone: what the operator answered and when the notice runs
  // do not depend on the language.
  const jsonnode_t* entry = translation(root, language);
  if (entry == nullptr) return;
  copy_member(entry, "title", title);
  copy_member(entry, "message", message);
  copy_member(entry, "link", link);
  copy_member(entry, "link_text", linkText);
  copy_member(entry, "menu_text", menuText);
}

// Parses the kept source again, so wording from the previous language cannot remain where the new
// one has none.
void Notice::translate(const string_t& language) {
  if (present) parse(text, language);
}

bool Notice::isActive() const { return isActiveAt(static_cast<int64_t>(std::time(nullptr))); }

// A missing or unreadable date leaves that side of the period open. The end day counts in full: an
// end of 2024-05-10 keeps the notice active until local midnight of 11 May.
bool Notice::isActiveAt(int64_t now) const {
  if (!present) return false;
  int64_t first = 0;
  if (notice_date(start.c_str(), &first) && now < first) return false;
  if (notice_date(end.c_str(), nullptr)) return now < notice_date_plus_days(end.c_str(), 1);
  return true;
}

bool Notice::isDue(const Options& options) const {
  return isDueAt(options, static_cast<int64_t>(std::time(nullptr)));
}

// The id is compared first, so an answer given to an earlier notice does not silence a new one. A
// dismissal outranks a reminder date.
bool Notice::isDueAt(const Options& options, int64_t now) const {
  if (!isActiveAt(now)) return false;
  if (!string_eq(options.noticeID, id)) return true;
  if (options.noticeDismissed) return false;
  if (notice_date(options.noticeShownDate.c_str(), nullptr)) {
    // Counted in calendar days: a notice put off at 23:00 on 10 May is due again at 00:00 on 13
    // May, 49 hours later.
    return now >= notice_date_plus_days(options.noticeShownDate.c_str(), 3);
  }
  return true;
}

void Notice::openLink() const {
  if (!link.empty()) open_url(link.c_str());
}

void Notice::markShown(Options& options, grid_t& grid, bool dismissed, bool remindLater) {
  markShownAt(options, grid, dismissed, remindLater, static_cast<int64_t>(std::time(nullptr)));
}

void Notice::markShownAt(Options& options, grid_t& grid, bool dismissed, bool remindLater, int64_t now) {
  options.noticeID = id;
  options.noticeDismissed = dismissed;
  if (remindLater) {
    const time_t when = static_cast<time_t>(now);
    struct tm t = {};
    localtime_r(&when, &t);
    char date[32];
    // Written as a local date in the form read_date takes, since isDueAt parses it back.
    std::snprintf(date, sizeof(date), "%04d-%02d-%02d", t.tm_year + 1900, t.tm_mon + 1, t.tm_mday);
    options.noticeShownDate = date;
  } else {
    // A date left from an earlier reminder would otherwise hold the notice back in isDueAt.
    string_clear(options.noticeShownDate);
  }
  options.apply(grid);
}

}  // namespace ob
