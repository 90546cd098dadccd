#pragma once
// BarcodeMenu: the context menu of the barcode table: activate a barcode,
// view its photo, hide, unhide, delete. Bound to the Actions object it is
// given: the table's selection goes into that object and every entry acts on
// its barcode selection. Before every showing the current barcode is looked
// up again (hidden? its photo saved here?), and the entries are set when that
// or the selection mode changed. GUI thread only.
#include <QMenu>
#include <QPoint>

#include "ob/db/db_statement.h"
#include "ob/db/schema_records.h"

class QAction;
class QItemSelection;

namespace ob {

class Actions;

class BarcodeMenu : public QMenu {
  Q_OBJECT

 public:
  // `actions` must outlive the menu. Prepares its lookup on the calling
  // thread's connection.
  BarcodeMenu(Actions* actions, QWidget* parent);
  ~BarcodeMenu() override;

 public slots:
  void setBarcode(ob::BarcodeId barcodeId);
  void setBarcodeSelection(const QItemSelection& selected, const QItemSelection& deselected);
  // For a view's customContextMenuRequested: does nothing for other senders.
  void popupFromTable(const QPoint& pos);
  void updateForSelection();

 private:
  void setAllEnabled(bool enabled);

  Actions* m_actions;
  // What the entries were last set for.
  int64_t m_barcodeId = -1;
  uint8_t m_mode;
  bool m_isHidden = false;
  bool m_canView = false;
  DbStatement m_selectState;

  QAction* m_activateAction = nullptr;
  QAction* m_viewPhotoAction = nullptr;
  QAction* m_hideAction = nullptr;
  QAction* m_unhideAction = nullptr;
  QAction* m_deleteAction = nullptr;
};

}  // namespace ob
