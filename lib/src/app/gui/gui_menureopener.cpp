/*
 * Remembers the menu window that holds a widget and where it stood, so that reopen() can pop it up
 * again there once it has closed.
 */
#include "ob/gui/gui_menureopener.h"

#include <QMenu>
#include <QWidget>

namespace ob {

MenuReopener::MenuReopener(QWidget* widget) {
  if (widget == nullptr) return;
  QMenu* m = qobject_cast<QMenu*>(widget->window());
  if (m == nullptr || !m->isVisible()) return;
  menu = m;
  position = m->pos();
}

MenuReopener::~MenuReopener() { menu.clear(); }

bool MenuReopener::isEmpty() const { return menu.isNull(); }

void MenuReopener::reopen() {
  if (menu.isNull() || menu->isVisible()) return;
  menu->popup(position);
}

}  // namespace ob
