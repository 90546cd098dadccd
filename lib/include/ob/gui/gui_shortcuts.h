#pragma once
// Shortcuts: the keys of the user commands. One QAction per row of the
// shortcut table (gui_shortcut_table.h), added to the main window with an
// application-wide context so its key works in every window of the program;
// triggering it calls the member of the application's Actions object that
// bears the row's id. The keys come from the options' shortcut texts and are
// set again at every GUIApplication::optionsChanged.
//
// It also switches the main window's single-letter keys (the legacy
// shortcuts) on and off with the option legacyShortcuts, giving each action
// back the key it had when this object was built.
//
// Keeping keys apart is the options dialog's task: two actions with one key
// are both set here, unchecked. GUI thread only; made once by the main window.
#include <QKeySequence>
#include <QList>
#include <QObject>

class QAction;
class QWidget;

namespace ob {

class Actions;

class Shortcuts : public QObject {
  Q_OBJECT

 public:
  // `parent` owns this object and carries the actions; `legacyActions` keep
  // their current keys as the ones to give back.
  Shortcuts(QWidget* parent, Actions* actions, const QList<QAction*>& legacyActions);
  ~Shortcuts() override;

  // In table order.
  const QList<QAction*>& actions() const { return m_actions; }
  const QList<QAction*>& legacyActions() const { return m_legacyActions; }
  // The legacy keys as captured, one per legacy action.
  const QList<QKeySequence>& legacyKeys() const { return m_legacySequences; }

 public slots:
  // Every key from the options, every legacy key on or off; no comparison
  // with the keys set before.
  void apply();

 private:
  QList<QAction*> m_actions;
  QList<QAction*> m_legacyActions;
  QList<QKeySequence> m_legacySequences;
};

}  // namespace ob
