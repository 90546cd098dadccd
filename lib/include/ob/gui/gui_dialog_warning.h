#pragma once
// WarningDialog: a warning with a "Do not show this warning again" box. The
// caller gives the title and description (shown as plain text) and whether the
// warning is still wanted; `ask` runs the dialog and returns whether it may be
// shown again, however the operator closed it. Stores nothing itself.
//
//   const bool again = WarningDialog::ask(title, text, options.showXWarning, window);
#include <QString>

#include "ob/gui/gui_dialog.h"

namespace Ui {
class WarningDialog;
}

namespace ob {

class WarningDialog : public Dialog {
  Q_OBJECT

 public:
  WarningDialog(const QString& title, const QString& description, bool showAgain, QWidget* parent);
  ~WarningDialog() override;

  // True while the box is not ticked.
  bool showAgain() const;

  // Builds the dialog, runs it modally and returns showAgain.
  static bool ask(const QString& title, const QString& description, bool showAgain, QWidget* parent);

 private:
  Ui::WarningDialog* m_ui;
};

}  // namespace ob
