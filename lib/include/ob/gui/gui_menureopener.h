#pragma once
// MenuReopener: some option pages live inside pop-up menus (a QMenu holding
// widgets). Acting on such a page, for example choosing a value that opens a
// dialog, makes Qt close the menu. Created on the stack around the action, a
// reopener remembers the menu that holds the widget and where it stood, and
// reopen() pops it up at the same place again so the user can go on working
// in it.
#include <QPoint>
#include <QPointer>

class QMenu;
class QWidget;

namespace ob {

class MenuReopener {
 public:
  // Remembers the widget's top-level window when that is a visible menu;
  // otherwise the reopener stays empty.
  explicit MenuReopener(QWidget* widget);
  virtual ~MenuReopener();
  MenuReopener(const MenuReopener&) = delete;
  MenuReopener& operator=(const MenuReopener&) = delete;

  bool isEmpty() const;
  // Pops the remembered menu up at its old place when it still exists and is
  // no longer open; a menu still open, or one destroyed meanwhile, is left
  // alone.
  void reopen();

 private:
  QPointer<QMenu> menu;  // becomes null when Qt destroys the menu
  QPoint position;
};

}  // namespace ob
