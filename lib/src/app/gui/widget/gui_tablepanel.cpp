// The table panels' common set-up.
#include "ob/gui/gui_tablepanel.h"

#include <QActionEvent>
#include <QBoxLayout>
#include <QCoreApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QLayout>
#include <QMenu>
#include <QSortFilterProxyModel>
#include <QTableView>
#include <QToolButton>
#include <QWidgetAction>

#include "ob/core/core_buffer.h"
#include "ob/db/db_operation.h"
#include "ob/db/db_statement.h"
#include "ob/db/schema_context.h"
#include "ob/app/app_qtconvert.h"
#include <QSignalBlocker>

namespace ob {

// Sets up table views the same way for several panels, keeps their header layouts between runs,
// and fills the filter widgets beside them. A panel creates its view with table_panel_add_table,
// then table_panel_setup puts the sort proxy between view and data. Option widgets are built on a
// plain panel that table_options_dropdown moves into a button's menu, and each opening of that
// menu runs table_options_refit. The combo helpers read names from the database and report which
// choice really took effect. The functions share no state beyond the widgets and buffers passed
// in.
void table_panel_setup(QTableView* table, QSortFilterProxyModel* proxy, int sortColumn) {
  proxy->setDynamicSortFilter(true);
  proxy->setSortCaseSensitivity(Qt::CaseSensitive);
  table->setModel(proxy);
  // Sorting is passed on to the view's model, so the proxy has to be set first. The explicit sort
  // comes last because enabling sorting already sorts once by whatever column the header shows.
  table->setSortingEnabled(true);
  table->sortByColumn(sortColumn, Qt::AscendingOrder);
  table->verticalHeader()->hide();
  table->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  // A bar that is present at all times keeps the viewport width constant, so the columns don't
  // shift when rows come or go.
  table->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  table->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
  table->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
  table->setAlternatingRowColors(true);
  table->setSelectionBehavior(QAbstractItemView::SelectRows);
  table->setSelectionMode(QAbstractItemView::ExtendedSelection);
}

QTableView* table_panel_add_table(QWidget* panel, QBoxLayout* layout) {
  auto* table = new QTableView(panel);
  table->setObjectName(QStringLiteral("table"));
  table->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  // Stretch 1 gives the table the spare height, ahead of neighbours added with stretch 0.
  layout->addWidget(table, 1);
  return table;
}

// Returns the layout to fill and hands the new widget back through optionsPanel, overwriting what
// the pointer held. The layout is installed on the widget, which owns it, and the widget belongs
// to panel.
QVBoxLayout* table_options_panel(QWidget* panel, QWidget*& optionsPanel) {
  optionsPanel = new QWidget(panel);
  optionsPanel->setObjectName(QStringLiteral("optionsPanel"));
  auto* layout = new QVBoxLayout(optionsPanel);
  layout->setObjectName(QStringLiteral("optionsLayout"));
  layout->setContentsMargins(9, 9, 9, 9);
  return layout;
}

// Applies a state written by table_header_save. A null or empty buffer, as on a first run, leaves
// the header's present order and widths alone.
void table_header_restore(QHeaderView* header, const buffer_t* stored) {
  if (stored != nullptr && buffer_num_bytes(*stored) > 0) {
    header->restoreState(QByteArray(reinterpret_cast<const char*>(buffer_data(*stored)),
                                    static_cast<qsizetype>(buffer_num_bytes(*stored))));
  }
  // The saved state also carries these three properties, so they are set after the restore; set
  // before it, an old state could switch them back.
  header->setSectionsMovable(true);
  header->setStretchLastSection(true);
  header->setSectionResizeMode(QHeaderView::Interactive);
}

// The state is binary and may contain zero bytes, so its length is stored with it rather than
// found from a terminator.
void table_header_save(QHeaderView* header, buffer_t& stored) {
  const QByteArray state = header->saveState();
  buffer_set_data(stored, state.constData(), static_cast<uint64_t>(state.size()));
}

// Ownership runs in a chain: the button owns the menu, the menu the action, and the action takes
// over the panel. Deleting the button therefore deletes the panel too.
void table_options_dropdown(QToolButton* button, QWidget* panel) {
  auto* menu = new QMenu(button);
  auto* action = new QWidgetAction(menu);
  action->setDefaultWidget(panel);
  menu->addAction(action);
  button->setMenu(menu);
  button->setPopupMode(QToolButton::InstantPopup);
  // Each opening takes the panel's size as it is now: a reason shown while
  // the drop-down was closed (a folder chosen in a dialog, which closes it)
  // would otherwise open cut to the size it had before.
  QObject::connect(menu, &QMenu::aboutToShow, button, [button] { table_options_refit(button); });
}

void table_options_refit(QToolButton* button) {
  QMenu* menu = button != nullptr ? button->menu() : nullptr;
  if (menu == nullptr) return;
  for (QAction* action : menu->actions()) {
    auto* page = qobject_cast<QWidgetAction*>(action);
    // Plain entries and widget actions without a default widget have no page to measure.
    if (page == nullptr || page->defaultWidget() == nullptr) continue;
    // A line shown or hidden while the drop-down is closed leaves the layouts
    // above it with the sizes they had: they measure it anew first.
    for (QLayout* layout : page->defaultWidget()->findChildren<QLayout*>()) layout->invalidate();
    page->defaultWidget()->adjustSize();
    // The menu keeps the sizes of its entries until one of them changes: this
    // tells it so, and an open menu takes its new size at once.
    QActionEvent changed(QEvent::ActionChanged, action);
    QCoreApplication::sendEvent(menu, &changed);
  }
}

// Builds one checkable entry per column, ticked when the column is visible at this moment. names
// must hold at least count texts. Nothing is connected here: the caller reads the column number
// from the entry's data and changes the header itself.
QMenu* table_column_menu(QWidget* parent, QHeaderView* header, const char* const* names, int count) {
  auto* menu = new QMenu(parent);
  for (int column = 0; column < count; ++column) {
    QAction* entry = menu->addAction(QCoreApplication::translate("TableColumns", names[column]));
    entry->setData(column);
    entry->setCheckable(true);
    entry->setChecked(!header->isSectionHidden(column));
  }
  return menu;
}

// Appends the first column of each result row. A statement that can't be prepared adds nothing,
// and an error midway ends the list but keeps the rows already added.
void combo_add_query_texts(QComboBox* combo, DbConnection& connection, const char* sql) {
  DbStatement statement(connection, String(sql));
  if (!statement.isPrepared()) return;
  DbOperation op = statement.operation();
  for (;;) {
    const Result<DbOperation::State> state = op.step();
    if (!state.isValid() || state.value() != DbOperation::Row) break;
    const Result<String> text = op.columnString(0);
    if (!text.isValid() || text.value().length == 0) continue;
    const QString value = qstring_from_string(text.value());
    // The text is stored as item data as well, which is what camera_filter_combo_fill searches and
    // returns.
    combo->addItem(value, value);
  }
}

// Refills the combo and returns the data of the entry now selected, which can differ from wanted.
// If wanted is "Hall" and that name is gone, findData gives -1, index 0 is chosen and the data of
// the allText entry comes back, so the caller must filter by the result.
QString camera_filter_combo_fill(QComboBox* combo, CameraFilterNames names, const QString& allText,
                                 const QString& wanted) {
  static const char* const kSelectGroups =
      "SELECT DISTINCT group_name FROM camera_metadata WHERE group_name IS NOT NULL AND group_name != '' "
      "ORDER BY group_name";
  static const char* const kSelectNodes =
      "SELECT name FROM nodes WHERE name IS NOT NULL AND name != '' AND is_network = 1 ORDER BY name";
  // Clearing and refilling would otherwise emit index changes for passing states; the signals stay
  // blocked until the function returns.
  const QSignalBlocker blocker(combo);
  combo->clear();
  combo->addItem(allText, QString());
  SchemaContext schema(true);
  combo_add_query_texts(combo, schema.connection(), names == CameraFilterNames::Groups ? kSelectGroups : kSelectNodes);
  const int index = combo->findData(wanted, Qt::UserRole, Qt::MatchExactly | Qt::MatchCaseSensitive);
  combo->setCurrentIndex(index >= 0 ? index : 0);
  return combo->currentData().toString();
}

}  // namespace ob
