#pragma once
// DockWidget: one panel of the main window in a dock of the DockManager
// (gui_dockmanager.h). Offers:
// - a title that is also the object name, never translated: saved states,
//   workspaces and look-ups key on it;
// - open and close (toggleView), and QDockWidget's checkable toggleViewAction(),
//   titled by the dock, that follows open and closed (the View menu lists them);
// - raiseDock: the current tab of its group, or its floating window to the
//   front; a closed dock stays closed;
// - isInGroup: whether it lies in a group of the window (a closed dock keeps
//   its group; a floating one has none);
// - its content widget, put in without a scroll area, taken out and put back
//   (the screenshot tool shows a panel alone in a window of its own);
// - a content that is hidden whenever the user cannot see it: when the dock is
//   closed, and when it is not the current tab of its group, so that panels
//   stop animating on hideEvent and start again on showEvent.
// Floating is QDockWidget's own (setFloating, isFloating). Docks are made by
// DockManager::createDockWidget only and belong to that manager. GUI thread.
#include <QDockWidget>
#include <QString>

namespace ob {

class DockManager;

class DockWidget : public QDockWidget {
  Q_OBJECT

 public:
  ~DockWidget() override;

  // The title given at creation (equal to objectName()).
  QString title() const;
  DockManager* dockManager() const { return m_manager; }

  // Puts `content` in without a scroll area; its minimum size hint is the
  // dock's. A content already there is handed back to the caller (parentless,
  // hidden); null empties the dock.
  void setContent(QWidget* content);
  // Takes the content out: the caller owns it (parentless, hidden); the dock
  // stays empty until setContent. Null when there is none.
  QWidget* takeContent();
  QWidget* content() const;

  // Opens (makes it the current tab of its group; a dock never placed opens as
  // a tab of the central group; one whose closed group has no room in the
  // window opens there too, DockManager::openDock) or closes the dock.
  void toggleView(bool open = true);
  bool isClosed() const;
  // Makes an open dock the current tab of its group, or raises and activates
  // its floating window. A closed dock stays closed.
  void raiseDock();
  // True when the dock is placed in a group of the window and not floating.
  bool isInGroup() const;

 signals:
  // After the dock was opened (true) or closed (false) by any means: View menu,
  // close button, toggleView, a restored state.
  void viewToggled(bool open);

 protected:
  void closeEvent(QCloseEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void hideEvent(QHideEvent* event) override;

 private:
  friend class DockManager;
  DockWidget(const QString& title, DockManager* manager, QWidget* host);
  // Shows the content only while the dock can be seen (open, current tab).
  void followVisibility(bool visible);

  DockManager* m_manager;
  bool m_placed = false;  // given a group at least once
  bool m_open = false;    // not closed (the window itself may be hidden)
};

}  // namespace ob
