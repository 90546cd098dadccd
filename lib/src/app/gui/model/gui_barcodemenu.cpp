/*
 * Offers the commands on the selected barcodes as a menu and keeps its entries in step with the
 * selection. The selection itself lives in Actions: the setters store it there and then call
 * updateForSelection(), which reads it back, looks the barcode up in the database and enables the
 * entries that fit. The mode, hidden flag and viewable flag last applied are remembered, so a new
 * barcode that alters none of them leaves the entries alone. The entries run Actions methods
 * without arguments, so they act on whatever Actions holds as selected.
 */
#include "ob/gui/gui_barcodemenu.h"

#include <QAbstractItemView>

#include "gui_menurows.h"
#include "ob/app/app_context.h"
#include "ob/db/db_operation.h"
#include "ob/db/schema_context.h"
#include "ob/gui/gui_actions.h"

namespace ob {

namespace {

constexpr uint8_t kNoMode = 4;  // no selection mode: the first barcode always sets the entries
constexpr uint8_t kSingle = 1;

// Whether the barcode is hidden, and where its photo is (none for a barcode
// read from live view).
constexpr string_t kSelectStateSql = STRING_CONST(R"(
        SELECT b.is_hidden, -- 0
               p.location,  -- 1
               p.filename   -- 2
        FROM barcodes b
        LEFT JOIN photos p ON b.photo_id = p.id
        WHERE b.id = ? -- BarcodeId
    )");

}  // namespace

BarcodeMenu::BarcodeMenu(Actions* actions, QWidget* parent) : QMenu(parent), m_actions(actions), m_mode(kNoMode) {
  SchemaContext schema(true);
  // With no open schema the statement stays unprepared; updateForSelection() checks for that and
  // the menu still works, with View photo disabled.
  if (schema.isOpen()) m_selectState.prepare(schema.connection(), kSelectStateSql);

  auto entry = [this](const QIcon& picture, const QString& text, void (Actions::*command)()) {
    return menu_add_command(this, picture, text, m_actions, command);
  };
  m_activateAction = entry(menu_icon(&Resources::barcode2dIcon), tr("Activate"), &Actions::barcodeActivate);
  m_viewPhotoAction = entry(menu_icon(&Resources::imageArrowIcon), tr("View photo"), &Actions::barcodeView);
  m_hideAction = entry(menu_icon(&Resources::location4Icon), tr("Hide"), &Actions::barcodeHide);
  m_unhideAction = entry(menu_icon(&Resources::location4Icon), tr("Unhide"), &Actions::barcodeUnhide);
  m_deleteAction = entry(menu_icon(&Resources::crossIcon), tr("Delete"), &Actions::barcodeDelete);

  setAllEnabled(false);
  // The state is read once more just before the menu opens, since a barcode may have been hidden
  // or unhidden after it was selected.
  connect(this, &QMenu::aboutToShow, this, &BarcodeMenu::updateForSelection);
}

BarcodeMenu::~BarcodeMenu() { m_selectState.release(); }

void BarcodeMenu::setAllEnabled(bool enabled) {
  for (QAction* action : actions()) action->setEnabled(enabled);
}

void BarcodeMenu::setBarcode(BarcodeId barcodeId) {
  m_actions->selectBarcode(barcodeId);
  updateForSelection();
}

// sender() is set only while a signal is being delivered, so this must run as a connected slot,
// not as a plain call.
void BarcodeMenu::setBarcodeSelection(const QItemSelection& selected, const QItemSelection&) {
  m_actions->selectBarcodeList(menu_rows_of_selection(sender(), selected));
  updateForSelection();
}

void BarcodeMenu::popupFromTable(const QPoint& pos) {
  QAbstractItemView* view = menu_sender_view(sender());
  if (view == nullptr) return;
  m_actions->selectBarcodeList(menu_rows_of_view(view));
  updateForSelection();
  menu_popup_at_view(this, view, pos);
}

void BarcodeMenu::updateForSelection() {
  const BarcodeSelection& selection = m_actions->barcodeSelection();
  const int64_t barcodeId = selection.barcodeId;
  if (barcodeId <= 0) {
    // Only the step from a barcode to none has to disable the entries. Resetting the mode to
    // kNoMode makes the next barcode set them all again.
    if (m_barcodeId > 0) {
      m_barcodeId = -1;
      m_mode = kNoMode;
      m_isHidden = false;
      m_canView = false;
      setAllEnabled(false);
    }
    return;
  }
  // Without a row (or without the lookup) a barcode is shown and has nothing to view.
  bool hidden = false;
  bool viewable = false;
  if (m_selectState.isPrepared()) {
    DbOperation op = m_selectState.operation();
    op.bindInt64(1, barcodeId);
    const Result<DbOperation::State> state = op.step();
    if (state.isValid() && state.value() == DbOperation::Row) {
      const Result<bool> isHidden = op.columnBool(0);
      hidden = isHidden.isValid() && isHidden.value();
      const Result<String> location = op.columnString(1);
      const Result<String> filename = op.columnString(2);
      // A barcode without a photo has NULL in both columns from the left join and so cannot be
      // viewed.
      viewable = location.isValid() && string_eq(location.value(), PhotoLocation_to_string(PHOTOLOCATION_LocalDisk)) &&
                 filename.isValid() && !filename.value().empty();
    }
  }
  // When only the id differs the entries already fit, and just the id is taken over.
  if (m_barcodeId > 0 && selection.mode == m_mode && hidden == m_isHidden && viewable == m_canView) {
    m_barcodeId = barcodeId;
    return;
  }
  m_barcodeId = barcodeId;
  m_mode = selection.mode;
  m_isHidden = hidden;
  m_canView = viewable;
  // Activating and viewing need exactly one barcode; with several, hide and
  // unhide are both offered whatever the current one is.
  const bool single = selection.mode == kSingle;
  // One hidden barcode with a photo on the local disk gets Activate, View photo, Unhide and
  // Delete; several barcodes get Hide, Unhide and Delete.
  m_activateAction->setEnabled(single);
  m_viewPhotoAction->setEnabled(single && viewable);
  m_hideAction->setEnabled(!single || !hidden);
  m_unhideAction->setEnabled(!single || hidden);
  m_deleteAction->setEnabled(true);
}

}  // namespace ob
