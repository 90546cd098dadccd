#pragma once
// What the table panels (cameras, barcodes, backup) set up alike: the table
// over its proxy, the header state kept in an options field, the options
// drop-down under the panel's options button, the column menu, and the camera
// filter drop-downs the camera table shares with the dashboard and the filter
// bars fill alike.
#include <QString>

struct buffer_t;
class QComboBox;
class QHeaderView;
class QMenu;
class QSortFilterProxyModel;
class QTableView;
class QToolButton;
class QBoxLayout;
class QVBoxLayout;
class QWidget;

namespace ob {

class DbConnection;

// Proxy: dynamic, case-sensitive sorting. Table: sorted by `sortColumn`
// ascending, no row header, per-pixel scrolling, alternating rows, extended
// selection of whole rows.
void table_panel_setup(QTableView* table, QSortFilterProxyModel* proxy, int sortColumn);
// The panel's table "table", its vertical scroll bar always shown, added to
// `layout` with all the spare height.
QTableView* table_panel_add_table(QWidget* panel, QBoxLayout* layout);
// The options drop-down's page "optionsPanel" (a child of the panel) and its
// layout "optionsLayout" with margins of 9 pixels, to be filled and then handed
// to table_options_dropdown.
QVBoxLayout* table_options_panel(QWidget* panel, QWidget*& optionsPanel);
// Restores the header from the stored bytes (null or empty: defaults), then makes its
// sections movable, interactive and the last one stretching.
void table_header_restore(QHeaderView* header, const buffer_t* stored);
void table_header_save(QHeaderView* header, buffer_t& stored);
// `panel` becomes the only entry of the button's instant drop-down.
void table_options_dropdown(QToolButton* button, QWidget* panel);
// After the page's size changed (a line shown or hidden): the drop-down, open
// or not, takes the page's new size, so nothing on it is cut or squeezed.
void table_options_refit(QToolButton* button);
// One checkable entry per column (data: the column), checked while shown.
QMenu* table_column_menu(QWidget* parent, QHeaderView* header, const char* const* names, int count);

// Adds an entry (text and data alike) for each non-empty text in the first
// column of the query's rows, in their order; nothing when it does not prepare.
void combo_add_query_texts(QComboBox* combo, DbConnection& connection, const char* sql);

// The names a camera filter drop-down offers.
enum class CameraFilterNames {
  Groups,  // the camera groups in use
  Nodes,   // the network's nodes
};
// Refills the drop-down with `allText` (data empty) and then the names the
// database holds now (text and data alike), and selects the entry whose data is
// `wanted`, else the first. Its signals stay blocked throughout; returns the
// chosen entry's data.
QString camera_filter_combo_fill(QComboBox* combo, CameraFilterNames names, const QString& allText,
                                 const QString& wanted);

}  // namespace ob
