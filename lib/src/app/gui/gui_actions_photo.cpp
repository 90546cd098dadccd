// The photo commands of the command hub: most hand the held photo selection
// (or an All selection made for the call) to one grid command; the others
// read the selected photo's row and act here: the viewer, an editor, the
// file browser, a new name, or a question before deleting.
#include <QDir>
#include <QFileInfo>

#include "gui_actions_common.h"
#include "ob/app/app_context.h"
#include "ob/app/app_options.h"
#include "ob/app/app_shell.h"
#include "ob/core/core_args.h"
#include "ob/core/core_log.h"
#include "ob/core/core_log_limit.h"
#include "ob/db/schema_context.h"
#include "ob/gui/gui_actions.h"
#include "ob/gui/gui_deletedialog.h"

namespace ob {

namespace {

PhotoSelection all_photos() {
  PhotoSelection all;
  all.mode = PHOTOSELECTIONMODE_All;
  return all;
}

}  // namespace

bool Actions::selectedPhotoRow(PhotoRecord& photo) {
  if (m_photoSelection.mode != PHOTOSELECTIONMODE_Single || m_photoSelection.photoId <= 0) return false;
  photo = SchemaContext(true).getPhoto(PhotoId(m_photoSelection.photoId));
  return true;
}

void Actions::deletePhotos(const PhotoSelection& selection) {
  DeleteDialog dialog(actions_dialog_parent());
  const DeleteDialog::Choice choice = dialog.confirm(selection);
  if (choice.confirmed) grid_calls().deletePhotos(selection, choice.deleteFiles);
}

void Actions::photoDownload() { grid_calls().download(m_photoSelection); }
void Actions::photoTransfer() { grid_calls().checkTransfer(m_photoSelection); }

void Actions::photoReshoot() {
  emit aboutToShoot();
  grid_calls().reshoot(m_photoSelection);
}

void Actions::photoView() {
  PhotoRecord photo;
  if (!selectedPhotoRow(photo)) return;
  // A video, or a photo not saved on this computer, has nothing to show here.
  if (!photo.is_image || !photo.is_saved) return;
  log_printf(LOGLEVEL_Info, LOGCATEGORY_App, "viewing: %s", string_cstr(log_cut(photo.name)));
  showInViewer(PhotoId(m_photoSelection.photoId));
}

void Actions::photoRename() {
  PhotoRecord photo;
  if (!selectedPhotoRow(photo)) return;
  const string_t& current = string_is_empty(photo.name) ? photo.computed_name : photo.name;
  QString name;
  if (!gui_prompter().text(actions_dialog_parent(), tr("Rename Photo"), tr("Specify new name for photo:"),
                           qstring_of(current), name)) {
    return;
  }
  if (!grid_calls().renamePhoto(m_photoSelection.photoId, utf8_string(name))) {
    gui_prompter().warning(actions_dialog_parent(), tr("Rename Photo"),
                           tr("The photo could not be renamed. Its file and its name are unchanged; the log says why."));
  }
}

void Actions::photoRecomputeName() {
  // One photo at a time: recomputing names of a list is the grid's own work.
  if (m_photoSelection.mode != PHOTOSELECTIONMODE_Single || m_photoSelection.photoId <= 0) return;
  grid_calls().renamePhotos(m_photoSelection);
}

void Actions::photoScanBarcode() {
  // The barcode component lives from the logic's start to its shutdown.
  Barcode& barcode = AppContext().barcode();
  if (!barcode.isOpen()) {
    log_printf(LOGLEVEL_Warning, LOGCATEGORY_App, "scanning photos for barcodes: not available");
    return;
  }
  barcode.scanPhotos(m_photoSelection);
}

void Actions::photoHide() { grid_calls().setPhotosHidden(m_photoSelection, true); }
void Actions::photoUnhide() { grid_calls().setPhotosHidden(m_photoSelection, false); }

void Actions::photoSetRating(int rating) {
  const uint32_t stars = rating > 5 ? 5u : rating < 0 ? 0u : static_cast<uint32_t>(rating);
  grid_calls().setPhotoRating(m_photoSelection, stars);
}

void Actions::photoDelete() { deletePhotos(m_photoSelection); }

void Actions::photoDeleteAndRollback() {
  PhotoRecord photo;
  if (!selectedPhotoRow(photo)) return;
  const productinfo_t* product = product_info();
  const QString title = tr("%1 Warning").arg(QString::fromUtf8(product != nullptr ? product->display_name : ""));
  const QString text = tr("This will delete photo '%1' and all subsequent photos, and rollback to before they were "
                          "taken.\nAre you sure you want to continue?")
                           .arg(qstring_of(photo.name));
  if (!gui_prompter().critical(actions_dialog_parent(), title, text)) return;
  grid_calls().rollbackPhotos(m_photoSelection);
}

void Actions::photoBackup() {
  grid_calls().openBackup();
  grid_calls().backup(m_photoSelection);
}

void Actions::photoEdit() {
  PhotoRecord photo;
  if (!selectedPhotoRow(photo)) return;
  const Options& options = AppContext().options();
  // The file goes as one argument to the program: a name with quotes, spaces
  // or ";" reaches the editor whole and is never read by a shell.
  if (options.useCustomEditor) {
    shell_open_with(string_cstr(photo.filename), string_cstr(options.customEditor));
  } else {
    shell_edit(string_cstr(photo.filename));
  }
}

void Actions::photoBrowse() {
  PhotoRecord photo;
  if (selectedPhotoRow(photo) && !string_is_empty(photo.filename)) {
    const QString folder = QFileInfo(qstring_of(photo.filename)).absolutePath();
    if (QDir(folder).exists()) {
      shell_open(folder.toUtf8().constData());
      return;
    }
  }
  const QString downloads = QString::fromUtf8(folder_cstr(AppContext().options().photoPath));
  if (downloads.isEmpty()) return;
  if (!QDir().mkpath(downloads)) {
    log_printf(LOGLEVEL_Warning, LOGCATEGORY_App, "cannot create the download folder: %s",
               downloads.toUtf8().constData());
  }
  shell_open(downloads.toUtf8().constData());
}

void Actions::photoDownloadAll() { grid_calls().download(all_photos()); }
void Actions::photoTransferAll() { grid_calls().checkTransfer(all_photos()); }
void Actions::photoHideAll() { grid_calls().setPhotosHidden(all_photos(), true); }
void Actions::photoUnhideAll() { grid_calls().setPhotosHidden(all_photos(), false); }
void Actions::photoDeleteAll() { deletePhotos(all_photos()); }

void Actions::photoBackupAll() {
  grid_calls().openBackup();
  grid_calls().backup(all_photos());
}

void Actions::photoCancelBackup() { grid_calls().cancelBackup(); }
void Actions::photoCancelTransfers() { grid_calls().cancelTransfers(); }

}  // namespace ob
