#pragma once
// PhotoMenu: the context menu of a photo selection. The photo and backup
// tables pop it up at the rows under the mouse; the filmstrip and the preview
// pop it up for one photo with popupForPhoto. Bound to the Actions object it
// is given: the selection goes into that object and every entry acts on it.
//
// Entries start disabled and are set again from the current photo before
// every showing and at every selection change. Everything they depend on is
// six values (location, selection mode, backup status, saved, image, hidden),
// so the refresh leaves them alone while those six stay the same, also when
// the photo changes. GUI thread only.
#include <QMenu>
#include <QPoint>

#include "ob/db/schema_records.h"

class QAction;
class QItemSelection;

namespace ob {

class Actions;

class PhotoMenu : public QMenu {
  Q_OBJECT

 public:
  // `actions` must outlive the menu.
  PhotoMenu(Actions* actions, QWidget* parent);
  ~PhotoMenu() override;

  // Selects the photo on the menu's Actions, refreshes and pops up at a
  // global position.
  void popupForPhoto(PhotoId photoId, const QPoint& globalPos);

 public slots:
  void setPhoto(ob::PhotoId photoId);
  void setPhotoSelection(const QItemSelection& selected, const QItemSelection& deselected);
  // For a view's customContextMenuRequested: does nothing for other senders.
  void popupFromTable(const QPoint& pos);

 protected slots:
  void updateForSelection();

 private:
  void setAllEnabled(bool enabled);
  void forget();

  Actions* m_actions;
  // What the entries were last set for.
  PhotoId m_photoId;
  uint8_t m_location = 0;
  uint8_t m_mode = 0;
  uint8_t m_backupStatus = 0;
  bool m_isSaved = false;
  bool m_isImage = true;
  bool m_isHidden = false;

  QMenu* m_ratingMenu = nullptr;
  QAction* m_download = nullptr;
  QAction* m_transfer = nullptr;
  QAction* m_reshoot = nullptr;
  QAction* m_view = nullptr;
  QAction* m_rename = nullptr;
  QAction* m_recomputeName = nullptr;
  QAction* m_scanBarcode = nullptr;
  QAction* m_hide = nullptr;
  QAction* m_unhide = nullptr;
  QAction* m_delete = nullptr;
  QAction* m_deleteAndRollback = nullptr;
  QAction* m_backup = nullptr;
  QAction* m_edit = nullptr;
  QAction* m_browse = nullptr;
};

}  // namespace ob
