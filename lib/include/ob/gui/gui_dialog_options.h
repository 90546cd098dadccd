#pragma once
// OptionsDialog: the application's Options window, modal, made once by the
// main window. Every show fills it afresh from the options record, so edits
// never applied are gone at the next showing; Apply and OK write every control
// back, save the options file and publish the options (Options::apply), after
// which the next tick's optionsChanged reaches the rest of the program;
// Cancel, Escape and the close button write nothing.
//
// The tab "Shortcuts" edits the keys of the user commands (the rows of
// gui_shortcut_table.h) and the legacy single-letter keys. It keeps keys
// apart: a key that another row holds, or that a legacy action holds while the
// legacy box is checked, is refused and the row gets its last accepted key
// back; the status line says why. GUI thread only.
#include <QKeySequence>
#include <QList>
#include <QString>

#include "ob/gui/gui_dialog.h"

class QKeySequenceEdit;

namespace Ui {
class OptionsDialog;
}

namespace ob {

class OptionsDialog : public Dialog {
  Q_OBJECT

 public:
  explicit OptionsDialog(QWidget* parent);
  ~OptionsDialog() override;

  // The shortcut editors, one per table row, in row order.
  const QList<QKeySequenceEdit*>& shortcutEdits() const { return m_shortcutEdits; }

 public slots:
  // Fills every control from the options, then shows the dialog.
  virtual void show();
  // Applies, then closes with Accepted.
  void accept() override;
  void handleApply();
  void handleShortcutEdited(const QKeySequence& key);
  void handleLegacyShortcuts(bool isChecked);
  void handleResetShortcuts();

 private:
  void populate();
  void buildShortcutTree();
  void populateShortcuts();
  void applyShortcuts();
  // Puts a key into a row without taking it as an edit: no check, no signal.
  void setShortcutKey(int row, const QKeySequence& key);
  // Why the row may not take the key, or empty.
  QString shortcutConflict(int row, const QKeySequence& key) const;
  // Advice for an accepted key that typing in a text field would swallow.
  QString shortcutWarning(const QKeySequence& key) const;

  Ui::OptionsDialog* m_ui;
  QList<QKeySequenceEdit*> m_shortcutEdits;
  // The last accepted key of each row: what a refused edit returns to.
  QList<QKeySequence> m_shortcutKeys;
  QList<QString> m_shortcutLabels;
};

}  // namespace ob
