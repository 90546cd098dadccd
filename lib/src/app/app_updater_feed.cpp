// The update feed: the appcast's items, their release notes, and the local
// name of an installer. Plain functions over Qt's text types, so the parser
// can be fed anything in tests.
#include <QtCore/QLocale>
#include <QtCore/QRegularExpression>
#include <QtCore/QUrl>
#include <QtCore/QXmlStreamReader>

#include "ob/app/app_updater.h"
#include "ob/core/core_version.h"

namespace {

// Applies the same major-then-minor rule as Updater::runCheck(). The two must agree, or an update
// could be offered with no notes.
bool newer(const ProductVersion& candidate, const ProductVersion& current) {
  if (candidate.major != current.major) return candidate.major > current.major;
  return candidate.minor > current.minor;
}

ProductVersion parse_version(const QString& text) {
  ProductVersion version;
  version.parse(text.toUtf8().constData());
  return version;
}

}  // namespace

namespace ob {

// Reads the feed as a stream, collecting one item at a time between its start and end tags. On
// false items is empty and error says why; on true it holds at least one item, in feed order.
bool updater_parse_appcast(const QByteArray& xml, QList<UpdateInfo>& items, QString& error) {
  items.clear();
  QXmlStreamReader reader(xml);
  bool in_item = false;
  UpdateInfo item;
  QString title;
  QString description;
  static const QRegularExpression kTitleVersion(QStringLiteral("(\\d+\\.\\d+(?:\\.\\d+)?)"));

  while (!reader.atEnd() && !reader.hasError()) {
    const QXmlStreamReader::TokenType token = reader.readNext();
    if (token == QXmlStreamReader::StartElement) {
      const QStringView name = reader.name();
      if (name == u"item") {
        in_item = true;
        // Everything is reset at each start tag, so a field missing from this item cannot keep the
        // value of the one before.
        item = UpdateInfo();
        title.clear();
        description.clear();
      } else if (!in_item) {
        // The channel has a title and description of its own, which must not be taken for an
        // item's.
        continue;
      } else if (name == u"title") {
        title = reader.readElementText(QXmlStreamReader::IncludeChildElements);
      } else if (name == u"description") {
        description = reader.readElementText(QXmlStreamReader::IncludeChildElements);
      } else if (name == u"pubDate") {
        const QString text = reader.readElementText(QXmlStreamReader::IncludeChildElements).trimmed();
        // A date that does not parse stays invalid, and updater_release_notes() then leaves it out
        // of the heading.
        item.pubDate = QDateTime::fromString(text, Qt::RFC2822Date).date();
      } else if (name == u"enclosure") {
        const QXmlStreamAttributes attributes = reader.attributes();
        item.url = attributes.value(QStringLiteral("url")).toString();
        bool ok = false;
        const qint64 length = attributes.value(QStringLiteral("length")).toLongLong(&ok);
        item.length = ok ? length : 0;
        for (const QXmlStreamAttribute& attribute : attributes) {
          // name() is the local part without its namespace prefix, so version matches with or
          // without one. If both version attributes are present, the later one in the tag wins.
          const QStringView local = attribute.name();
          if (local == u"version" || local == u"shortVersionString") {
            item.version = attribute.value().toString();
          } else if (local == u"dsaSignature") {
            item.dsaSignature = attribute.value().toString();
          }
        }
      }
    } else if (token == QXmlStreamReader::EndElement && reader.name() == u"item" && in_item) {
      if (item.version.isEmpty() && !title.isEmpty()) {
        // Fallback for an enclosure without a version: "Release 2.1.3 is out" gives 2.1.3, while a
        // lone "2" does not match because at least one dot is required.
        const QRegularExpressionMatch match = kTitleVersion.match(title);
        if (match.hasMatch()) item.version = match.captured(1);
      }
      item.notes = description;
      // An item without an address or a version cannot be offered, so it is dropped without
      // failing the feed.
      if (!item.url.isEmpty() && !item.version.isEmpty()) items.append(item);
      in_item = false;
    }
  }
  // Malformed XML discards the items read before the error as well, so a truncated feed is never
  // used in part.
  if (reader.hasError()) {
    error = reader.errorString();
    items.clear();
    return false;
  }
  if (items.isEmpty()) {
    error = QStringLiteral("no usable <item> found in appcast");
    return false;
  }
  return true;
}

// Joins the notes of each release newer than current. With items 1.5, 1.4, 1.3 and current 1.3,
// the result holds 1.5 and 1.4 with one rule between them. The loop stops at the first item that
// is not newer, so it relies on the newest-first order too.
QString updater_release_notes(const QList<UpdateInfo>& items, const ProductVersion& current) {
  QString notes;
  // A fixed locale keeps the month names in English whatever the system language is.
  const QLocale english(QLocale::English, QLocale::UnitedStates);
  for (const UpdateInfo& item : items) {
    if (!newer(parse_version(item.version), current)) break;
    if (!notes.isEmpty()) notes += QStringLiteral("<hr>");
    // the version is the feed's text, not markup
    QString heading = QStringLiteral("v%1").arg(item.version.toHtmlEscaped());
    if (item.pubDate.isValid()) {
      heading += QStringLiteral(" &mdash; %1").arg(english.toString(item.pubDate, QStringLiteral("d MMMM yyyy")));
    }
    notes += QStringLiteral("<h3>%1</h3>").arg(heading);
    // Added unescaped, since the feed's description is itself markup.
    notes += item.notes;
  }
  return notes;
}

QString updater_file_name(const QString& url) {
  // The path leaves out any query. It is decoded before the split, so an encoded slash separates
  // too: "/dl/My%20App-1.2.run" becomes "My App-1.2.run", and the filter below makes that
  // "MyApp-1.2.run". A path ending in '/' leaves nothing and gives "update.bin".
  const QString path = QUrl(url).path(QUrl::FullyDecoded);
  const qsizetype slash = path.lastIndexOf(QLatin1Char('/'));
  const QString last = slash >= 0 ? path.mid(slash + 1) : path;
  QString name;
  for (const QChar c : last) {
    const char16_t u = c.unicode();
    const bool keep = (u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z') || (u >= '0' && u <= '9') || u == '.' ||
                      u == '_' || u == '-';
    if (keep) name += c;
  }
  // "." and ".." name folders, not files
  if (name.isEmpty() || name == QStringLiteral(".") || name == QStringLiteral("..")) return QStringLiteral("update.bin");
  return name;
}

// Returns an empty vector for malformed text as well as for empty text; callers treat an empty
// result as no signature. Space around the text is trimmed, but the strict option rejects foreign
// characters inside it, which Qt would otherwise skip.
std::vector<uint8_t> updater_signature_bytes(const QString& base64) {
  const QByteArray text = base64.toLatin1().trimmed();
  const QByteArray::FromBase64Result decoded =
      QByteArray::fromBase64Encoding(text, QByteArray::Base64Encoding | QByteArray::AbortOnBase64DecodingErrors);
  if (!decoded) return {};
  return std::vector<uint8_t>(decoded.decoded.begin(), decoded.decoded.end());
}

}  // namespace ob
