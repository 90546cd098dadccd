#pragma once
// The two steps that the clean and format dialogs share: each run starts
// unconfirmed (action disabled, box unticked, so a dialog run again does not
// remember the last answer), and the action asks once more in a warning
// whose Cancel is the default.
#include <QAbstractButton>
#include <QCheckBox>

#include "ob/gui/gui_prompter.h"

namespace ob {

inline void confirm_gate_reset(QAbstractButton* action, QCheckBox* confirmation) {
  action->setEnabled(false);
  confirmation->setChecked(false);
}

// `title` is untranslated, like the dialog's own.
inline bool confirm_gate_ask(QWidget* dialog, const char* title, const QString& text) {
  return gui_prompter().warning(dialog, QString::fromUtf8(title), text);
}

}  // namespace ob
