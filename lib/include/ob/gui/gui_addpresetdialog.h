#pragma once
// AddPresetDialog: stores the current settings of the selected camera as a
// named camera preset. One row per preset setting (a check box to include it
// and the values the camera offers), a name, and a box that must be ticked to
// replace a stored preset of the same name. The presets panel makes it once
// and calls populateFromCamera for every request; which settings are included
// carries over from one use to the next.
//
// A preset that cannot be stored keeps the dialog open with a warning, so the
// operator's name and choices are not lost. GUI thread only.
#include <array>

#include "ob/app/app_presets.h"
#include "ob/gui/gui_dialog.h"

class QCheckBox;
class QComboBox;

namespace Ui {
class AddPresetDialog;
}

namespace ob {

class AddPresetDialog : public Dialog {
  Q_OBJECT

 public:
  explicit AddPresetDialog(QWidget* parent);
  ~AddPresetDialog() override;

  // Fills the rows from the selected camera of the application's Actions and
  // runs the dialog; with no camera selected only a warning is shown.
  void populateFromCamera();

 public slots:
  // Stores the preset; closes only when it was stored.
  void accept() override;
  void validateName(const QString& text);

 private:
  // A warning box over the dialog, titled as the dialog's failures are.
  void warn(const QString& text);

  Ui::AddPresetDialog* m_ui;
  std::array<QComboBox*, PRESETSETTING_Count> m_combos{};
  std::array<QCheckBox*, PRESETSETTING_Count> m_checks{};
};

}  // namespace ob
