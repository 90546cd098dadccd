#pragma once
// AboutDialog: the About box. The product logo, the makers' credit, the
// support web address as a link that opens in the desktop's browser, the
// version text, and OK, which hides the box. Everything comes from the
// product descriptor at construction: the main window builds one and shows
// the same box each time.
#include <QString>

#include "ob/gui/gui_dialog.h"

namespace Ui {
class AboutDialog;
}

namespace ob {

class AboutDialog : public Dialog {
  Q_OBJECT

 public:
  explicit AboutDialog(QWidget* parent);
  ~AboutDialog() override;

  // The descriptor's credit (plain text, one paragraph a line) as centred
  // rich-text paragraphs.
  static QString creditHtml(const char* credit);

 private:
  Ui::AboutDialog* m_ui;
};

}  // namespace ob
