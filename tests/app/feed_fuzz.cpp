/*
 * Runs arbitrary bytes through the update feed parser and the notice parser, and returns the first
 * broken rule as text, or an empty string when the round held. Each round goes on to call the
 * helpers that take the parsed values, so these meet whatever the parser let through. The two
 * rounds share no state.
 */
#include "feed_fuzz.h"

#include <QtCore/QByteArray>

#include "ob/app/app_notice.h"
#include "ob/app/app_updater.h"
#include "ob/core/core_version.h"

namespace ob_test {

std::string appcast_fuzz_round(const char* data, size_t size) {
  QList<ob::UpdateInfo> items;
  QString error;
  const bool ok = ob::updater_parse_appcast(QByteArray(data, static_cast<qsizetype>(size)), items, error);
  // Refused input still passes the round, provided the list stayed empty and a reason was set.
  if (!ok) {
    if (!items.isEmpty()) return "a failed parse returned items";
    if (error.isEmpty()) return "a failed parse gave no reason";
    return "";
  }
  if (items.isEmpty()) return "a successful parse returned no item";
  for (const ob::UpdateInfo& item : items) {
    if (item.url.isEmpty() || item.version.isEmpty()) return "an item without address or version";
    const QString name = ob::updater_file_name(item.url);
    if (name.isEmpty() || name.contains(QLatin1Char('/')) || name == QStringLiteral(".") ||
        name == QStringLiteral("..")) {
      return "an unusable local file name: " + name.toStdString();
    }
  }
  // The list has at least one item here, so first() below is valid.
  ProductVersion current;
  current.parse("v6.8");
  (void)ob::updater_release_notes(items, current);
  (void)ob::updater_signature_bytes(items.first().dsaSignature);
  return "";
}

std::string notice_fuzz_round(const char* data, size_t size) {
  ob::Notice notice;
  const std::string bytes(data, size);  // texts of the core end in a NUL
  string_t text;
  string_init_n(text, bytes.c_str(), bytes.size());
  // One notice object takes all three parses, so values left from the previous language would meet
  // the checks too.
  for (const char* language : {"", "de", "pt_BR"}) {
    string_t code;
    string_init_n(code, language, std::char_traits<char>::length(language));
    notice.parse(text, code);
    if (notice.present && (notice.id.empty() || notice.title.empty() || notice.message.empty())) {
      return std::string("present without id, title or message (language '") + language + "')";
    }
    if (!notice.present && notice.isActiveAt(0)) return "active without a notice";
    (void)notice.isActiveAt(1750000000);
    int64_t midnight = 0;
    // An end that is no date skips the comparison.
    if (notice_date(notice.end.c_str(), &midnight) && notice_date_plus_days(notice.end.c_str(), 1) <= midnight) {
      return "the day after the end is not later";
    }
  }
  return "";
}

}  // namespace ob_test
