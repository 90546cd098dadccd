/*
 * Gives the application its look in two layers: the Fusion style with an adjusted palette, set
 * once per run, and a style sheet on top. The sheet is the first readable qtstyle.qss, looked for
 * in the data folder and then in the program's folder, or else the built-in resource.
 * applyApplicationStyle() sets both layers for the whole application, while the first-run language
 * prompt calls the two steps itself and puts the sheet on its dialog alone.
 */
#include "ob/gui/gui_style.h"

#include <QApplication>
#include <QFile>
#include <QPalette>
#include <QStyle>
#include <QStyleFactory>

#include "ob/app/app_folder.h"
#include "ob/core/core_folder.h"
#include "ob/core/core_log.h"
#include "ob/core/core_log_limit.h"
#include "ob/core/core_vocab.h"

namespace ob {

namespace {

constexpr char kBuiltIn[] = ":/style/quillon.qss";

QString styleFileIn(const folder_t& folder) {
  // An empty path makes readText() fail, so the search simply moves on.
  if (!folder_has_text(folder)) return QString();
  return QString::fromUtf8(folder_cstr(folder)) + "/qtstyle.qss";
}

// A file that exists but cannot be read counts as absent.
bool readText(const QString& path, QString& text) {
  if (path.isEmpty()) return false;
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return false;
  const QByteArray bytes = file.readAll();
  if (file.error() != QFileDevice::NoError) return false;
  text = QString::fromUtf8(bytes);
  return true;
}

}  // namespace

void applyFusionPalette() {
  static bool applied = false;
  if (applied) return;
  applied = true;
  if (QStyle* fusion = QStyleFactory::create("Fusion")) QApplication::setStyle(fusion);
  // Read after the style is set, so the changes below build on the palette then in force.
  QPalette palette = QApplication::palette();
  palette.setBrush(QPalette::Disabled, QPalette::Light, QBrush(QColor(0, 0, 0, 0)));
  const QBrush link(QColor(180, 180, 255, 255));
  palette.setBrush(QPalette::All, QPalette::Link, link);
  palette.setBrush(QPalette::All, QPalette::LinkVisited, link);
  QApplication::setPalette(palette);
}

QString loadStyleSheet() {
  folder_t folder;
  folder_init(folder);
  app_data_folder(folder);
  QString path = styleFileIn(folder);
  folder_free(folder);
  QString text;
  if (readText(path, text)) {
    // The user's own sheet goes into the log whole, up to the length the log
    // takes of any outside text.
    const QByteArray bytes = text.toUtf8();
    const String shown = log_cut(bytes.constData(), static_cast<uint64_t>(bytes.size()));
    log_printf(LOGLEVEL_Info, LOGCATEGORY_App, "using custom stylesheet: %s: %s", path.toUtf8().constData(),
               string_cstr(shown));
  } else {
    folder_init(folder);
    folder_set_known(folder, PATHTYPE_Exe);
    path = styleFileIn(folder);
    folder_free(folder);
    if (!readText(path, text)) path.clear();
  }
  // The path, not the text, tells whether a file was found: an empty but readable qtstyle.qss
  // counts and replaces the built-in sheet with no styling.
  if (!path.isEmpty()) {
    log_printf(LOGLEVEL_Info, LOGCATEGORY_App, "loading stylesheet: %s", path.toUtf8().constData());
    return text;
  }
  log_printf(LOGLEVEL_Info, LOGCATEGORY_App, "loading default stylesheet");
  return builtInStyleSheet();
}

void applyApplicationStyle() {
  applyFusionPalette();
  qApp->setStyleSheet(loadStyleSheet());
}

QString builtInStyleSheet() {
  QString text;
  // If the resource cannot be read, the text stays empty and no sheet applies.
  readText(kBuiltIn, text);
  return text;
}

}  // namespace ob
