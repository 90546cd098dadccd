// The grid's one folder check for the window's folder fields, and the label
// that shows its refusal under a field.
#include "ob/gui/gui_foldercheck.h"

#include <QCoreApplication>
#include <QDir>
#include <QLabel>

#include "ob/app/app_context.h"
#include "ob/app/app_qtconvert.h"
#include "ob/core/core_vocab.h"
#include "ob/grid/grid.h"

namespace ob {

namespace {

QString not_folder_text(const string_t& file) {
  return QCoreApplication::translate("FolderCheck", "%1 is not a folder.")
      .arg(QDir::toNativeSeparators(qstring_from_string(file)));
}

}  // namespace

// A null argument stands for a field that is not being changed: the folder held in the options
// takes its place, so a new folder is still checked against the other two. An empty result means
// no refusal, which is also the answer when there is no valid context.
QString gui_folder_refusal(const folder_t* download, const folder_t* fallback, const folder_t* backup) {
  AppContext ctx;
  if (!ctx.isValid()) return QString();
  const Options& o = ctx.options();
  // These arrays share one index order (download, fallback, backup), so a change to one must be
  // made in all.
  const folder_t* given[3] = {download, fallback, backup};
  const folder_t* held[3] = {&o.photoPath, &o.fallbackPath, &o.backupPath};
  String folders[3];
  bool set[3];
  for (int i = 0; i < 3; ++i) {
    set[i] = given[i] != nullptr;
    folders[i] = folder_string(set[i] ? *given[i] : *held[i]);
  }
  gridfolderclash_t clash;
  if (grid_check_folders(ctx.grid(), folders, set, clash)) return QString();
  const QString folder = QDir::toNativeSeparators(qstring_from_string(clash.folder));
  // Tested before the roles, since a path that is a file is refused with the same words whichever
  // field named it.
  if (clash.not_folder) return not_folder_text(clash.folder);
  if (clash.refused == MSGPARAM_BackupPath)
    return QCoreApplication::translate("FolderCheck", "Photos are or were saved into this folder (%1): backups "
                                                      "cannot go there.")
        .arg(folder);
  return QCoreApplication::translate("FolderCheck", "This is the backup folder (%1): photos cannot be saved into it.")
      .arg(folder);
}

// Looks only for a file in the way; the folder is not compared with the other configured ones.
QString gui_file_refusal(const folder_t& folder) {
  const String file = grid_file_in_the_way(folder_string(folder));
  return string_is_empty(file) ? QString() : not_folder_text(file);
}

// The label starts hidden, and gui_show_warning reveals it once there is a text. A parent, when
// given, owns and deletes it.
QLabel* gui_warning_label(QWidget* parent, const char* objectName) {
  auto* label = new QLabel(parent);
  label->setObjectName(QString::fromLatin1(objectName));
  // The folder is the user's or a file's text: never read as markup.
  label->setTextFormat(Qt::PlainText);
  label->setWordWrap(true);
  label->setStyleSheet(QStringLiteral("color: #f48120;"));
  label->hide();
  return label;
}

// An empty refusal clears and hides the label, so the result of either check above can be passed
// straight in.
void gui_show_warning(QLabel* label, const QString& refusal) {
  if (label == nullptr) return;
  label->setText(refusal);
  label->setVisible(!refusal.isEmpty());
}

}  // namespace ob
