/*
 * Shows the commands for photos as a context menu and enables the entries that fit the current
 * selection. The selection itself is held by Actions: each slot that takes a photo or a view's
 * rows writes it there first, and updateForSelection then reads it back, looks up the photo's row
 * and sets the entries. The state last applied is kept in the members, so a photo in the same
 * state leaves the entries alone. Choosing an entry calls straight into Actions, which works from
 * its own selection.
 */
#include "ob/gui/gui_photomenu.h"

#include <QAbstractItemView>

#include "gui_menurows.h"
#include "ob/app/app_context.h"
#include "ob/db/schema_context.h"
#include "ob/gui/gui_actions.h"

namespace ob {

namespace {

constexpr uint8_t kPhotoMenuNoMode = 4;  // no PhotoSelection mode: the first photo always sets the entries

}  // namespace

PhotoMenu::PhotoMenu(Actions* actions, QWidget* parent) : QMenu(parent), m_actions(actions) {
  forget();
  auto entry = [this](const QIcon& picture, const QString& text, void (Actions::*command)()) {
    return menu_add_command(this, picture, text, m_actions, command);
  };
  m_download = entry(menu_icon(&Resources::driveDownloadIcon), tr("Download"), &Actions::photoDownload);
  m_transfer = entry(menu_icon(&Resources::computerNetworkIcon), tr("Transfer"), &Actions::photoTransfer);
  m_reshoot = entry(menu_icon(&Resources::cameraBodyIcon), tr("Reshoot with same name"), &Actions::photoReshoot);
  m_view = entry(menu_icon(&Resources::imageArrowIcon), tr("View"), &Actions::photoView);
  m_rename = entry(menu_icon(&Resources::editSignatureIcon), tr("Rename"), &Actions::photoRename);
  m_recomputeName = entry(menu_icon(&Resources::editImageCenterIcon), tr("Recompute name"), &Actions::photoRecomputeName);
  m_scanBarcode = entry(menu_icon(&Resources::barcode2dIcon), tr("Scan for barcode"), &Actions::photoScanBarcode);
  m_hide = entry(menu_icon(&Resources::location4Icon), tr("Hide"), &Actions::photoHide);
  m_unhide = entry(menu_icon(&Resources::location4Icon), tr("Unhide"), &Actions::photoUnhide);
  m_delete = entry(menu_icon(&Resources::crossIcon), tr("Delete"), &Actions::photoDelete);
  m_deleteAndRollback = entry(menu_icon(&Resources::crossIcon), tr("Delete and Rollback"), &Actions::photoDeleteAndRollback);
  m_backup = entry(menu_icon(&Resources::computerNetworkIcon), tr("Backup"), &Actions::photoBackup);
  m_edit = entry(menu_icon(&Resources::imagePencilIcon), tr("Open in editor"), &Actions::photoEdit);
  m_browse = entry(menu_icon(&Resources::folderOpenImageIcon), tr("Browse to folder"), &Actions::photoBrowse);

  m_ratingMenu = new QMenu(tr("Set Rating"), this);
  // The index is the rating sent: "Clear" at 0 calls photoSetRating(0), "3" at 3 calls
  // photoSetRating(3).
  const QString ratings[] = {tr("Clear"), "1", "2", "3", "4", "5"};
  for (int rating = 0; rating < 6; ++rating) {
    QAction* action = m_ratingMenu->addAction(ratings[rating]);
    Actions* target = m_actions;
    // Captured by value, since the loop's variables are gone when the entry is triggered. With
    // m_actions as context, Qt drops the connection if that object is destroyed.
    connect(action, &QAction::triggered, m_actions, [target, rating] { target->photoSetRating(rating); });
  }
  // Goes in just before Delete, so m_delete must exist by now.
  insertMenu(m_delete, m_ratingMenu);

  // Matches the state forget() left: with no photo selected, updateForSelection returns without
  // touching the entries, so they must start disabled.
  setAllEnabled(false);
  // Read again on every showing, as the photo's row may have changed since it was selected.
  connect(this, &QMenu::aboutToShow, this, &PhotoMenu::updateForSelection);
}

PhotoMenu::~PhotoMenu() = default;

void PhotoMenu::forget() {
  m_photoId = PhotoId();
  m_location = PHOTOLOCATION_Camera;
  m_mode = kPhotoMenuNoMode;
  m_backupStatus = BACKUPSTATUS_None;
  m_isSaved = false;
  m_isImage = true;
  m_isHidden = false;
}

void PhotoMenu::setAllEnabled(bool enabled) {
  // The rating submenu as a whole: Qt mirrors it on its entry.
  for (QAction* action : actions()) {
    if (action->menu() == nullptr) action->setEnabled(enabled);
  }
  m_ratingMenu->setEnabled(enabled);
}

void PhotoMenu::popupForPhoto(PhotoId photoId, const QPoint& globalPos) {
  m_actions->selectPhoto(photoId);
  updateForSelection();
  popup(globalPos);
}

void PhotoMenu::setPhoto(PhotoId photoId) {
  m_actions->selectPhoto(photoId);
  updateForSelection();
}

void PhotoMenu::setPhotoSelection(const QItemSelection& selected, const QItemSelection&) {
  m_actions->selectPhotoList(menu_rows_of_selection(sender(), selected));
  updateForSelection();
}

void PhotoMenu::popupFromTable(const QPoint& pos) {
  QAbstractItemView* view = menu_sender_view(sender());
  // sender() is set only while a signal is being delivered, so this has to run as a connected
  // slot.
  if (view == nullptr) return;
  m_actions->selectPhotoList(menu_rows_of_view(view));
  updateForSelection();
  menu_popup_at_view(this, view, pos);
}

void PhotoMenu::updateForSelection() {
  const PhotoSelection& selection = m_actions->photoSelection();
  const PhotoId photoId(selection.photoId);
  if (photoId.value <= 0) {
    // The entries are switched off once; later calls without a photo find m_photoId cleared and do
    // nothing.
    if (m_photoId.value > 0) {
      forget();
      setAllEnabled(false);
    }
    return;
  }
  // A photo whose row cannot be read counts as one still on its camera.
  const PhotoRecord photo = SchemaContext(true).getPhoto(photoId);
  // With a single selection these fallbacks enable Download, Reshoot, Rename, Recompute name, Hide
  // and both deletes, but not Transfer, View or Backup.
  const bool found = photo.id.value > 0;
  const uint8_t location = found ? static_cast<uint8_t>(photo.location) : static_cast<uint8_t>(PHOTOLOCATION_Camera);
  const uint8_t backup = found ? static_cast<uint8_t>(photo.backup_status) : static_cast<uint8_t>(BACKUPSTATUS_None);
  const bool saved = found && photo.is_saved;
  const bool image = !found || photo.is_image;
  const bool hidden = found && photo.is_hidden;
  // These values alone decide the entries, so a different photo with the same ones needs only its
  // id stored. After forget() the id test fails and the entries are set in full.
  if (m_photoId.value > 0 && location == m_location && selection.mode == m_mode && backup == m_backupStatus &&
      saved == m_isSaved && image == m_isImage && hidden == m_isHidden) {
    m_photoId = photoId;
    return;
  }
  m_photoId = photoId;
  m_location = location;
  m_mode = selection.mode;
  m_backupStatus = backup;
  m_isSaved = saved;
  m_isImage = image;
  m_isHidden = hidden;
  m_ratingMenu->setEnabled(true);

  if (selection.mode != PHOTOSELECTIONMODE_Single) {
    // Several photos (or a list of them): every command that works on many.
    for (QAction* action : {m_download, m_transfer, m_reshoot, m_recomputeName, m_scanBarcode, m_hide, m_unhide,
                            m_delete, m_deleteAndRollback, m_backup}) {
      action->setEnabled(true);
    }
    // Switched off explicitly, as an earlier single selection may have left them enabled.
    for (QAction* action : {m_view, m_rename, m_edit, m_browse}) action->setEnabled(false);
    return;
  }
  const bool onCamera = location == PHOTOLOCATION_Camera;
  const bool onDisk = location == PHOTOLOCATION_LocalDisk;
  const bool present = onCamera || onDisk;  // not Orphaned, not Deleted
  m_download->setEnabled(onCamera);
  // On local disk, Transfer and the open and browse entries exclude each other through the saved
  // flag.
  m_transfer->setEnabled(onDisk && !saved);
  m_reshoot->setEnabled(present && image);
  m_view->setEnabled(onDisk && saved && image);
  m_rename->setEnabled(present);
  m_recomputeName->setEnabled(present);
  m_scanBarcode->setEnabled(onDisk && saved && image);
  // Depends on the flag alone, so an orphaned photo can still be hidden or shown.
  m_hide->setEnabled(!hidden);
  m_unhide->setEnabled(hidden);
  // A photo still on its camera can be deleted there, as Delete and Rollback does.
  m_delete->setEnabled(present);
  m_deleteAndRollback->setEnabled(present);
  // A failed backup can be started again; a pending, running or complete one cannot.
  m_backup->setEnabled(onDisk && (backup == BACKUPSTATUS_None || backup == BACKUPSTATUS_Failed));
  m_edit->setEnabled(onDisk && saved);
  m_browse->setEnabled(onDisk && saved);
}

}  // namespace ob
