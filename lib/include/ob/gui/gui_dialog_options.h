#pragma once
// OptionsDialog: the application's Options window, modal, made once by the
// main window. Every show fills it afresh from the options record, so edits
// never applied are gone at the next showing; Apply and OK write every control
// back, save the options file and publish the options (Options::apply), after
// which the next tick's optionsChanged reaches the rest of the program;
// Cancel, Escape and the close button write nothing.
//
// Tabs: "General" (download folder and its history, external editor, four
// behaviour switches), "Name Policy" (the file-name expression with a preview
// of the name it gives a sample photo), "External API" (switches and the two
// endpoints), "Validation" (the expression new names are held against, with
// whether it compiles) and "Shortcuts".
//
// Reset Options fills the controls from a record at its defaults and only
// marks the reset: Apply or OK then resets the options record (keeping the
// editor, the language and the skipped update), stores the controls, saves and
// publishes; Cancel drops it, leaving record and file as they were.
//
// Apply with the external API on and an endpoint other computers can reach
// asks first: the API takes commands from the network without authentication.
// Declined, nothing is stored and the dialog stays open. A download folder the
// folder check refuses (the backup folder) stores nothing either: the reason
// shows under the field and the dialog stays open.
//
// The tab "Shortcuts" edits the keys of the user commands (the rows of
// gui_shortcut_table.h) and the legacy single-letter keys. It keeps keys
// apart: a key that another row holds, or that a legacy action holds while the
// legacy box is checked, is refused and the row gets its last accepted key
// back; the status line says why. GUI thread only.
#include <QKeySequence>
#include <QList>
#include <QString>
#include <memory>

#include "ob/gui/gui_dialog.h"

class QKeySequenceEdit;
class QLabel;

namespace Ui {
class OptionsDialog;
}

namespace ob {

class Options;

class OptionsDialog : public Dialog {
  Q_OBJECT

 public:
  explicit OptionsDialog(QWidget* parent);
  ~OptionsDialog() override;

  // The shortcut editors, one per table row, in row order.
  const QList<QKeySequenceEdit*>& shortcutEdits() const { return m_shortcutEdits; }
  // A Reset waits for Apply or OK.
  bool resetPending() const { return m_resetDefaults != nullptr; }

 public slots:
  // Fills every control from the options, then shows the dialog.
  virtual void show();
  // Applies, then closes with Accepted; stays open when Apply stored nothing.
  void accept() override;
  // Closes, dropping the edits and a pending Reset.
  void reject() override;
  void handleReset();
  void handleApply();
  void handleSelectPhotoPath();
  void handleSelectCustomEditor();
  void handleEditor(bool isChecked);
  void handleFilenameExpression(const QString& text);
  void handleFilenameValidation(const QString& text);
  // Logs a Warning for the validation expression once its typing settled
  // (Enter, focus leaving) when it does not compile; once per text.
  void logFilenameValidation();
  void handleShortcutEdited(const QKeySequence& key);
  void handleLegacyShortcuts(bool isChecked);
  void handleResetShortcuts();

 private:
  // The record the controls show: the defaults of a pending Reset, else the
  // options.
  const Options& shown() const;
  void populate(const Options& source);
  // Stores, saves and publishes; false (nothing stored) when the operator
  // declined an endpoint open to the network.
  bool apply();
  bool endpointsAccepted();
  void buildShortcutTree();
  void populateShortcuts(const Options& source);
  void applyShortcuts();
  // Puts a key into a row without taking it as an edit: no check, no signal.
  void setShortcutKey(int row, const QKeySequence& key);
  // Why the row may not take the key, or empty.
  QString shortcutConflict(int row, const QKeySequence& key) const;
  // Advice for an accepted key that typing in a text field would swallow.
  QString shortcutWarning(const QKeySequence& key) const;

  Ui::OptionsDialog* m_ui;
  QLabel* m_photoPathRefused = nullptr;  // why the download folder typed was not taken
  QList<QKeySequenceEdit*> m_shortcutEdits;
  // The last accepted key of each row: what a refused edit returns to.
  QList<QKeySequence> m_shortcutKeys;
  QList<QString> m_shortcutLabels;
  // No control shows it; Apply writes back what the last fill found.
  bool m_showDropboxWarning = false;
  // The refused validation expression last logged.
  QString m_loggedValidation;
  // Set by Reset until Apply, OK, Cancel or the next show.
  std::unique_ptr<Options> m_resetDefaults;
};

}  // namespace ob
