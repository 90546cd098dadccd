#pragma once
// Dialog: the common base of the application's dialogs. A QDialog with a
// title bar, a system menu and a close button only (no minimise, maximise or
// help button, whatever the platform's default), whose window title is given
// as UTF-8 and never translated: titles name the dialog the same in every
// language, as the documentation and the screenshot tool refer to them.
// It adds no slots and no virtual operations; derived dialogs build their
// widgets from their Qt Designer forms.
#include <QDialog>

namespace ob {

class Dialog : public QDialog {
  Q_OBJECT

 public:
  // The window flags every dialog carries.
  static constexpr Qt::WindowFlags kFlags =
      Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;

  // `title` is UTF-8 text (null for none).
  Dialog(QWidget* parent, const char* title);
  ~Dialog() override;
};

}  // namespace ob
