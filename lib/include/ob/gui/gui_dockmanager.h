#pragma once
// DockManager: the docking of the main window, a thin layer over QMainWindow
// and QDockWidget. It is a plain widget (made the main window's central
// widget) that holds every panel in a DockWidget (gui_dockwidget.h) and
// offers:
// - one dock per title: createDockWidget, findDockWidget, dockWidgets (in
//   title order);
// - placement relative to the central group (into it as a tab, left of it,
//   right of it, below it) or as a tab of another dock's group, when the window
//   is built and at any time later;
// - a placeholder for the central group (setCentralWidget), never a tab, seen
//   only while every dock of the central group is closed;
// - the size of the group that holds a dock (setGroupSize);
// - the whole arrangement as a byte array (saveState, restoreState) and named
//   workspaces kept in memory, saved to and loaded from the UI state file;
// - hiding itself with its floating docks when the window closes.
// The user rearranges docks with the mouse as QMainWindow allows: tabs, splits,
// floating windows; QDockWidget's close and float buttons are the docks' only
// buttons. Saved states are QMainWindow's bytes. GUI thread only.
#include <QByteArray>
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>
#include <QWidget>

class QMainWindow;
class QSettings;

namespace ob {

class DockWidget;

// Where addDockWidget puts a dock, relative to its target.
enum class DockPlace {
  Tab,     // a further tab of the target's group
  Left,    // a new group left of the central group
  Right,   // a new group right of the central group
  Bottom,  // a new group below the central group
};

class DockManager : public QWidget {
  Q_OBJECT

 public:
  explicit DockManager(QWidget* parent = nullptr);
  ~DockManager() override;

  // A new closed dock titled `title`, whose object name is `title` too, owned
  // by the manager and not yet placed. Null when the title is empty or another
  // dock already has it.
  DockWidget* createDockWidget(const QString& title);
  // The dock with that title, or null.
  DockWidget* findDockWidget(const QString& title) const;
  // Every dock but the placeholder, sorted by title.
  QList<DockWidget*> dockWidgets() const;

  // Makes `placeholder` (a dock of this manager) the central group's
  // placeholder: it never shows a tab or title bar, cannot be closed, moved or
  // floated, is not listed by dockWidgets, and is seen exactly while no dock of
  // the central group is open.
  void setCentralWidget(DockWidget* placeholder);
  DockWidget* centralWidget() const { return m_placeholder; }

  // Places (or moves) `dock`. With no target, relative to the central group:
  // Tab puts it into the central group, Left, Right and Bottom into a new
  // group on that side. With a target dock, only Tab is allowed: a further tab
  // of the target's group. An open dock becomes the current tab of its group;
  // a closed one stays closed. False (and nothing changes) for a null,
  // foreign or placeholder dock, a dock placed beside itself, a target that
  // is not in a group, or a side with a target.
  bool addDockWidget(DockPlace place, DockWidget* dock, DockWidget* target = nullptr);
  // Whether the dock lies in the central group.
  bool isInCentralGroup(const DockWidget* dock) const;

  // Opens a closed dock where it was placed (a dock never placed goes into the
  // central group) without widening the window: when its group was closed too
  // and the window has no room for it there, it opens as a tab of the central
  // group instead. An open dock stays where it is.
  void openDock(DockWidget* dock);
  // The width a closed group of `docks` beside the centre takes when one of
  // them opens: the least width of the widest and a splitter. 0 when one of
  // them is open already (the window's least size holds it) or none is placed.
  int roomToOpen(const QList<DockWidget*>& docks) const;
  // Polishes every dock's content and drops the least sizes its layouts
  // worked out before: those of a panel never shown miss the style sheet's
  // icons and padding, so its group would widen the window the first time it
  // shows. Call after the application's style sheet changes.
  void refreshLeastSizes();

  // Gives the group that holds `dock` the size `pixels` across `orientation`
  // (width for Qt::Horizontal); its neighbours take the rest
  // (QMainWindow::resizeDocks). Nothing for a dock that is not in a group,
  // nor for a group of tabs: QMainWindow sizes those by their content.
  void setGroupSize(DockWidget* dock, Qt::Orientation orientation, int pixels);

  // The whole arrangement: groups, tabs, sizes, open and floating docks.
  QByteArray saveState(int version = 0) const;
  // Restores an arrangement of saveState. Docks it does not name keep their
  // place; names it holds that no dock has are skipped. False, and nothing
  // changes, for an empty or damaged array or another version.
  bool restoreState(const QByteArray& state, int version = 0);

  // Workspaces: named arrangements kept in memory.
  // Stores the current arrangement under `name`, replacing one of that name.
  void addPerspective(const QString& name);
  // Restores the arrangement stored under `name`; false for an unknown name.
  bool openPerspective(const QString& name);
  void removePerspective(const QString& name);
  // The names, sorted.
  QStringList perspectiveNames() const;
  // Writes every workspace into `settings` (group "Perspectives"), replacing
  // those written there before.
  void savePerspectives(QSettings& settings) const;
  // Replaces the workspaces in memory by those of `settings`; entries without
  // a name or state are skipped.
  void loadPerspectives(QSettings& settings);

  // Hides the manager and its floating docks (the window is closing); floating
  // docks hidden this way come back when the manager is shown again.
  void hideManagerAndFloatingWidgets();
  // Ties the open floating docks to the window that holds the manager and
  // brings them in front of it. Docks restored before that window was on the
  // screen came up as windows of their own, which the window then covered;
  // they are mapped again as the window's transients.
  void raiseFloatingWidgets();

 protected:
  void showEvent(QShowEvent* event) override;
  // Gives the groups' tab bars whole titles (see the constructor).
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  friend class DockWidget;
  QMainWindow* hostOf(const DockWidget* dock) const;
  // Puts `dock` into `host` (the frame or the centre) at `area`, keeping it
  // open or closed as it was.
  void moveDock(DockWidget* dock, QMainWindow* host, Qt::DockWidgetArea area,
                Qt::Orientation orientation);
  void updatePlaceholder();
  // restoreState; with `rollBack`, a state that fails half-way gives way to
  // the arrangement before it.
  bool applyState(const QByteArray& state, int version, bool rollBack);

  // Two dock layouts: the frame holds the groups around the centre; its
  // central widget is the centre, which holds the central group and the
  // placeholder. A QMainWindow gives its central widget the spare room, while
  // docks alone around an empty centre would share it evenly.
  QMainWindow* m_frame;
  QMainWindow* m_centre;
  DockWidget* m_placeholder = nullptr;
  QMap<QString, DockWidget*> m_docks;
  QMap<QString, QByteArray> m_perspectives;
  QList<DockWidget*> m_hiddenFloating;
  bool m_moving = false;  // a dock changes its layout: it is not opened or closed
};

}  // namespace ob
