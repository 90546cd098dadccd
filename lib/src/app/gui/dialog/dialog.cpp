/*
 * Gives dialogs their common window flags and a UTF-8 title, empty for null.
 */
#include "ob/gui/gui_dialog.h"

namespace ob {

Dialog::Dialog(QWidget* parent, const char* title) : QDialog(parent, kFlags) {
  setWindowTitle(QString::fromUtf8(title != nullptr ? title : ""));
}

Dialog::~Dialog() = default;

}  // namespace ob
