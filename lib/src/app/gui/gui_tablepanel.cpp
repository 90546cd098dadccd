// The table panels' common set-up.
#include "ob/gui/gui_tablepanel.h"

#include <QHeaderView>
#include <QMenu>
#include <QSortFilterProxyModel>
#include <QTableView>
#include <QToolButton>
#include <QWidgetAction>

#include "ob/core/core_buffer.h"

namespace ob {

void table_panel_setup(QTableView* table, QSortFilterProxyModel* proxy, int sortColumn) {
  proxy->setDynamicSortFilter(true);
  proxy->setSortCaseSensitivity(Qt::CaseSensitive);
  // The model comes before the sorting calls, which pass the sort on to it.
  table->setModel(proxy);
  table->setSortingEnabled(true);
  table->sortByColumn(sortColumn, Qt::AscendingOrder);
  table->verticalHeader()->hide();
  table->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  table->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  table->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
  table->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
  table->setAlternatingRowColors(true);
  table->setSelectionBehavior(QAbstractItemView::SelectRows);
  table->setSelectionMode(QAbstractItemView::ExtendedSelection);
}

void table_header_restore(QHeaderView* header, const buffer_t* stored) {
  // With nothing stored yet, the header keeps its default layout.
  if (stored != nullptr && buffer_num_bytes(*stored) > 0) {
    header->restoreState(QByteArray(reinterpret_cast<const char*>(buffer_data(*stored)),
                                    static_cast<qsizetype>(buffer_num_bytes(*stored))));
  }
  // Set after the restore, because a stored state carries resize modes and similar settings of its
  // own that would otherwise win.
  header->setSectionsMovable(true);
  header->setStretchLastSection(true);
  header->setSectionResizeMode(QHeaderView::Interactive);
}

// Writes the opaque state that table_header_restore() reads back, replacing what the buffer held.
void table_header_save(QHeaderView* header, buffer_t& stored) {
  const QByteArray state = header->saveState();
  buffer_set_data(stored, state.constData(), static_cast<uint64_t>(state.size()));
}

void table_options_dropdown(QToolButton* button, QWidget* panel) {
  auto* menu = new QMenu(button);
  auto* action = new QWidgetAction(menu);
  // The action takes ownership of the panel, so it is destroyed along with the menu and the
  // button.
  action->setDefaultWidget(panel);
  menu->addAction(action);
  button->setMenu(menu);
  button->setPopupMode(QToolButton::InstantPopup);
}

// Builds a checkable entry per column, ticked when the column is visible. It connects nothing: the
// caller has to act on the entries, and names must hold at least count texts.
QMenu* table_column_menu(QWidget* parent, QHeaderView* header, const char* const* names, int count) {
  auto* menu = new QMenu(parent);
  for (int column = 0; column < count; ++column) {
    QAction* entry = menu->addAction(QLatin1String(names[column]));
    // This is the logical column, which stays the same when the user drags sections into another
    // order.
    entry->setData(column);
    entry->setCheckable(true);
    entry->setChecked(!header->isSectionHidden(column));
  }
  return menu;
}

}  // namespace ob
