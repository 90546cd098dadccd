/*
 * Turns the sender of a menu request into the table rows it concerns, and holds the small steps
 * for icons, entries and popups that the menus share.
 */
#include "gui_menurows.h"

#include <QAbstractItemView>
#include <QItemSelectionModel>
#include <QMenu>
#include <QSet>

#include "ob/app/app_context.h"
#include "ob/gui/gui_actions.h"

namespace ob {

QModelIndexList menu_rows_of_selection(QObject* sender, const QItemSelection& selected) {
  // Qt lists a row here only when all its columns are selected. The path below differs: one
  // selected cell is enough to bring in its row.
  if (auto* model = qobject_cast<QItemSelectionModel*>(sender)) return model->selectedRows(0);
  QModelIndexList rows;
  QSet<QModelIndex> seen;
  for (const QModelIndex& index : selected.indexes()) {
    // An index without a model has no sibling and stays as it is (invalid).
    const QModelIndex first = index.column() != 0 && index.model() != nullptr ? index.sibling(index.row(), 0) : index;
    if (seen.contains(first)) continue;
    seen.insert(first);
    rows << first;
  }
  return rows;
}

QAbstractItemView* menu_sender_view(QObject* sender) { return qobject_cast<QAbstractItemView*>(sender); }

QModelIndexList menu_rows_of_view(QAbstractItemView* view) {
  QItemSelectionModel* model = view != nullptr ? view->selectionModel() : nullptr;
  return model != nullptr ? model->selectedRows(0) : QModelIndexList();
}

void menu_popup_at_view(QMenu* menu, QAbstractItemView* view, const QPoint& pos) {
  menu->popup(view->viewport()->mapToGlobal(pos));
}

QIcon menu_icon(QIcon* Resources::*entry) {
  AppContext ctx;
  // The member pointer is applied only after the application is known to exist; the icon it
  // selects may still be null.
  const QIcon* icon = ctx.isValid() ? ctx.resources().*entry : nullptr;
  return icon != nullptr ? *icon : QIcon();
}

QAction* menu_add_command(QMenu* menu, const QIcon& icon, const QString& text, Actions* actions,
                          void (Actions::*command)()) {
  QAction* action = menu->addAction(icon, text);
  // Qt drops the checked flag of the signal, as the command takes no argument, and ends the
  // connection when either object is destroyed.
  QObject::connect(action, &QAction::triggered, actions, command);
  return action;
}

}  // namespace ob
