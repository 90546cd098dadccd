#pragma once
// What the table panels (cameras, barcodes, backup) set up alike: the table
// over its proxy, the header state kept in an options field, the options
// drop-down under the panel's options button, and the column menu.
#include <QString>

struct buffer_t;
class QHeaderView;
class QMenu;
class QSortFilterProxyModel;
class QTableView;
class QToolButton;
class QWidget;

namespace ob {

// Proxy: dynamic, case-sensitive sorting. Table: sorted by `sortColumn`
// ascending, no row header, per-pixel scrolling, alternating rows, extended
// selection of whole rows.
void table_panel_setup(QTableView* table, QSortFilterProxyModel* proxy, int sortColumn);
// Restores the header from the stored bytes (null or empty: defaults), then makes its
// sections movable, interactive and the last one stretching.
void table_header_restore(QHeaderView* header, const buffer_t* stored);
void table_header_save(QHeaderView* header, buffer_t& stored);
// `panel` becomes the only entry of the button's instant drop-down.
void table_options_dropdown(QToolButton* button, QWidget* panel);
// One checkable entry per column (data: the column), checked while shown.
QMenu* table_column_menu(QWidget* parent, QHeaderView* header, const char* const* names, int count);

}  // namespace ob
