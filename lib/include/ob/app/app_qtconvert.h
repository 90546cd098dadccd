#pragma once
// Between the core's text, path and colour records and Qt's QString and
// QColor. UTF-8 on the core side; no side effects.
#include <QtCore/QString>
#include <QtGui/QColor>

#include "ob/core/core_path.h"
#include "ob/core/core_pixels.h"
#include "ob/core/core_string.h"

namespace ob {

QString qstring_from_string(const string_t& text);
QString qstring_from_path(const path_t& path);
QString qstring_from_folder(const folder_t& folder);
// The targets are replaced; folders and paths are normalised as their setters do.
void string_from_qstring(string_t& out, const QString& text);
// The same as a new String.
String string_of_qstring(const QString& text);
void folder_from_qstring(folder_t& out, const QString& text);
void path_from_qstring(path_t& out, const QString& text);

QColor qcolor_from_color(const color_t& colour);
void color_from_qcolor(color_t& out, const QColor& colour);

// An icon name for Qt's "icons" search path: a resource name (":/v4/x.svg")
// becomes "icons:/v4/x.svg"; any other text stays as it is.
QString icon_path(const char* name);

// The product descriptor's display name ("Quillon 6"); empty without one.
QString product_display_name();

}  // namespace ob
