#pragma once
// What the four context menus share: the table rows a selection signal or a
// view's context-menu request hands them, the popup under a view's cursor, and
// an icon of the application's resources (empty before the GUI run loads
// them, as in the headless runs).
#include <QIcon>
#include <QItemSelection>
#include <QModelIndexList>
#include <QPoint>

class QAbstractItemView;
class QAction;
class QMenu;
class QObject;

namespace ob {

class Actions;
class Resources;

// The rows of a selection change. From a selection model: its whole current
// selection, column 0 (the change itself is not enough: a shift-click reports
// only the added rows). From anything else: the indexes of `selected`, each
// reduced to column 0 of its row, each row once, in the order first seen.
QModelIndexList menu_rows_of_selection(QObject* sender, const QItemSelection& selected);
// The view that asked for a context menu, or null when the sender is none.
QAbstractItemView* menu_sender_view(QObject* sender);
// The view's selected rows, column 0 (none without a selection model).
QModelIndexList menu_rows_of_view(QAbstractItemView* view);
// Pops the menu up at a position of the view's viewport.
void menu_popup_at_view(QMenu* menu, QAbstractItemView* view, const QPoint& pos);
// A copy of one of the application's icons (an entry of Resources); an empty
// icon when there is no application or its icons are not loaded.
QIcon menu_icon(QIcon* Resources::*entry);
// Adds an entry whose trigger calls the command on `actions`.
QAction* menu_add_command(QMenu* menu, const QIcon& icon, const QString& text, Actions* actions,
                          void (Actions::*command)());

}  // namespace ob
