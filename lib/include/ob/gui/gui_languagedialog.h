#pragma once
// LanguageDialog: picks the language of the interface from a fixed list of 19
// (names in their own language, never translated). Browsing the list
// translates the interface at once as a preview (through the active
// Translations); closing without OK puts the language of the option back. The
// dialog stores nothing: its caller writes the option from selectedLanguage.
// With a parent (the main window's language command) it also offers Restart,
// which accepts and asks for a restart; without one it is the first-run
// prompt. Built on the stack, run with exec.
#include <QString>

#include "ob/gui/gui_dialog.h"

namespace Ui {
class LanguageDialog;
}

namespace ob {

class LanguageDialog : public Dialog {
  Q_OBJECT

 public:
  // The languages offered: display name (UTF-8) and the code stored in the
  // option `language`, in the order of the list.
  struct Language {
    const char* name;
    const char* code;
  };
  static const Language kLanguages[19];

  explicit LanguageDialog(QWidget* parent);
  // Undoes the preview when the dialog was not accepted.
  ~LanguageDialog() override;

  // The code of the current row.
  QString selectedLanguage() const;
  bool restartRequested() const { return m_restartRequested; }

 public slots:
  void handleComboChanged(int index);
  void handleRestartClicked();

 protected:
  void changeEvent(QEvent* event) override;

 private:
  Ui::LanguageDialog* m_ui;
  QString m_initialLanguage;
  bool m_restartRequested = false;
  bool m_hasParent;
};

}  // namespace ob
