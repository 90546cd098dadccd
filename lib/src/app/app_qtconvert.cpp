/*
 * Converts strings, paths, folders and colours between the program's own types and Qt's, with
 * UTF-8 as the common form for text. Towards Qt, paths and folders go through
 * qstring_from_string(). In the other direction the text is first encoded into a local byte array,
 * which has to live until the setter returns.
 */
#include "ob/app/app_qtconvert.h"

#include "ob/core/core_args.h"

namespace ob {

namespace {

// A reference to the UTF-8 bytes; valid while the byte array lives.
string_t text_of(const QByteArray& bytes) {
  string_t text;
  string_init_n(text, bytes.constData(), static_cast<uint64_t>(bytes.size()));
  return text;
}

}  // namespace

String string_of_qstring(const QString& text) { return String(text.toUtf8().constData()); }

QString qstring_from_string(const string_t& text) {
  return QString::fromUtf8(string_cstr(text), static_cast<qsizetype>(string_length(text)));
}

QString qstring_from_path(const path_t& path) { return qstring_from_string(path_string(path)); }

QString qstring_from_folder(const folder_t& folder) { return qstring_from_string(folder_string(folder)); }

void string_from_qstring(string_t& out, const QString& text) {
  const QByteArray bytes = text.toUtf8();
  // The length is passed along, so the setter need not search for a terminator.
  string_set_n(out, bytes.constData(), static_cast<uint64_t>(bytes.size()));
}

void folder_from_qstring(folder_t& out, const QString& text) {
  const QByteArray bytes = text.toUtf8();
  folder_set(out, text_of(bytes));
}

void path_from_qstring(path_t& out, const QString& text) {
  const QByteArray bytes = text.toUtf8();
  path_set(out, text_of(bytes));
}

QColor qcolor_from_color(const color_t& colour) {
  return QColor::fromRgbF(colour.red, colour.green, colour.blue, colour.alpha);
}

void color_from_qcolor(color_t& out, const QColor& colour) {
  float red = 0.0f, green = 0.0f, blue = 0.0f, alpha = 0.0f;
  colour.getRgbF(&red, &green, &blue, &alpha);
  color_set(out, red, green, blue, alpha);
}

QString icon_path(const char* name) {
  if (name == nullptr) return QString();
  // A leading colon gets "icons" put before it: ":/a.svg" becomes "icons:/a.svg". Other names pass
  // through unchanged, and null gives a null QString.
  if (name[0] == ':') return QStringLiteral("icons") + QString::fromUtf8(name);
  return QString::fromUtf8(name);
}

QString product_display_name() {
  const productinfo_t* product = product_info();
  // Without product information the result is an empty string.
  return QString::fromUtf8(product != nullptr ? product->display_name : "");
}

}  // namespace ob
