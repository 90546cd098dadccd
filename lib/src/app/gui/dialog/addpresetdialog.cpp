/*
 * Builds a camera preset from the values the selected camera currently offers. The constructor
 * makes one tick box and one combo per setting; populateFromCamera fills them from the database
 * and runs the dialog; validateName decides on each name change whether the preset may be added;
 * accept stores the ticked rows. The row number ties everything together: it indexes the row
 * table, the boxes, the combos and the preset's settings alike.
 */
#include "ob/gui/gui_addpresetdialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QMessageBox>

#include "ob/app/app_context.h"
#include "ob/app/app_qtconvert.h"
#include "ob/core/core_assert.h"
#include "ob/db/schema_context.h"
#include "ob/gui/gui_actions.h"
#include "ob/gui/gui_application.h"
#include "ui_addpresetdialog.h"

namespace ob {

namespace {

// The rows in the fixed preset order: label and the camera property behind it.
// The program mode is never part of a preset.
struct SettingRow {
  const char* label;
  CameraPropertyType type;
};
// The position is the setting's index in the preset, so the order must follow the PRESETSETTING
// values. A row too many fails to compile, but a row too few is silently zero-filled and would
// leave a null label.
constexpr SettingRow kRows[PRESETSETTING_Count] = {
    {QT_TRANSLATE_NOOP("ob::AddPresetDialog", "Aperture"), CAMERAPROPERTYTYPE_Aperture},
    {QT_TRANSLATE_NOOP("ob::AddPresetDialog", "Shutter Speed"), CAMERAPROPERTYTYPE_ShutterSpeed},
    {QT_TRANSLATE_NOOP("ob::AddPresetDialog", "ISO"), CAMERAPROPERTYTYPE_ISO},
    {QT_TRANSLATE_NOOP("ob::AddPresetDialog", "Exposure +/-"), CAMERAPROPERTYTYPE_Exposure},
    {QT_TRANSLATE_NOOP("ob::AddPresetDialog", "Quality"), CAMERAPROPERTYTYPE_Quality},
    {QT_TRANSLATE_NOOP("ob::AddPresetDialog", "Metering Mode"), CAMERAPROPERTYTYPE_MeteringMode},
    {QT_TRANSLATE_NOOP("ob::AddPresetDialog", "White Balance"), CAMERAPROPERTYTYPE_WhiteBalance},
    {QT_TRANSLATE_NOOP("ob::AddPresetDialog", "Colour Temp"), CAMERAPROPERTYTYPE_ColourTemperature},
    {QT_TRANSLATE_NOOP("ob::AddPresetDialog", "Focus Mode"), CAMERAPROPERTYTYPE_FocusMode},
    {QT_TRANSLATE_NOOP("ob::AddPresetDialog", "Drive Mode"), CAMERAPROPERTYTYPE_DriveMode},
    {QT_TRANSLATE_NOOP("ob::AddPresetDialog", "Storage"), CAMERAPROPERTYTYPE_Storage},
    {QT_TRANSLATE_NOOP("ob::AddPresetDialog", "Control Mode"), CAMERAPROPERTYTYPE_ControlMode},
    {QT_TRANSLATE_NOOP("ob::AddPresetDialog", "Mirror Lockup"), CAMERAPROPERTYTYPE_MirrorLockup},
    {QT_TRANSLATE_NOOP("ob::AddPresetDialog", "Pixel Shift"), CAMERAPROPERTYTYPE_PixelShiftMode},
};

}  // namespace

AddPresetDialog::AddPresetDialog(QWidget* parent)
    : Dialog(parent, "Add New Camera Preset"), m_ui(new Ui::AddPresetDialog) {
  m_ui->setupUi(this);
  auto* grid = new QGridLayout();
  for (uint32_t row = 0; row < PRESETSETTING_Count; ++row) {
    auto* combo = new QComboBox(this);
    combo->setEditable(false);
    combo->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Preferred);
    combo->setObjectName(QStringLiteral("combo_%1").arg(qstring_from_string(preset_setting_name(row))));
    // Labels are the settings' names as the presets table heads them, untranslated.
    auto* check = new QCheckBox(tr(kRows[row].label), this);
    check->setObjectName(QStringLiteral("check_%1").arg(qstring_from_string(preset_setting_name(row))));
    check->setChecked(false);
    // Set by hand because the box starts unticked: setChecked(false) changes nothing, so no
    // toggled signal would disable the combo.
    combo->setEnabled(false);
    grid->addWidget(check, static_cast<int>(row), 0);
    grid->addWidget(combo, static_cast<int>(row), 1);
    connect(check, &QCheckBox::toggled, combo, &QComboBox::setEnabled);
    m_combos[row] = combo;
    m_checks[row] = check;
  }
  m_ui->groupSettings->setLayout(grid);
  // Ticked after the loop, when the toggled connections exist, so that these two combos become
  // enabled along with their boxes.
  m_checks[PRESETSETTING_Aperture]->setChecked(true);
  m_checks[PRESETSETTING_ShutterSpeed]->setChecked(true);
  m_ui->checkReplace->hide();

  connect(m_ui->textName, &QLineEdit::textChanged, this, &AddPresetDialog::validateName);
  // Ticking the replace box is what allows an existing name to be overwritten. The same signal
  // also fires when validateName changes the box from code.
  connect(m_ui->checkReplace, &QCheckBox::toggled, m_ui->buttonAddPreset, &QPushButton::setEnabled);
  connect(m_ui->buttonAddPreset, &QPushButton::clicked, this, &AddPresetDialog::accept);
  connect(m_ui->buttonCancel, &QPushButton::clicked, this, &AddPresetDialog::reject);
}

AddPresetDialog::~AddPresetDialog() { delete m_ui; }

void AddPresetDialog::warn(const QString& text) {
  QMessageBox box(QMessageBox::Warning, tr("Unable to add camera preset"), text, QMessageBox::Close, this);
  // The text can hold the operator's preset name: never read as markup.
  box.setTextFormat(Qt::PlainText);
  box.exec();
}

// Runs the whole dialog, not just the filling: it ends in exec(). Without a selected camera, an id
// of 0 or below, it warns and returns without opening. The dialog can be run again; the name is
// cleared, while ticks from the last run stay wherever the camera still offers the setting.
void AddPresetDialog::populateFromCamera() {
  GUIApplication* app = GUIApplication::current();
  if (!OB_ASSERT(app != nullptr)) return;
  const CameraId cameraId = app->actions()->selectedCamera();
  if (cameraId.value <= 0) {
    warn(tr("Please connect a camera first, so that available camera settings can be retrieved."));
    return;
  }
  m_ui->textName->setText(QString());
  m_ui->textName->setFocus(Qt::PopupFocusReason);
  SchemaContext schema(true);
  for (uint32_t row = 0; row < PRESETSETTING_Count; ++row) {
    const CameraPropertyRecord property = schema.findCameraPropertyByCameraId(cameraId, kRows[row].type);
    QComboBox* combo = m_combos[row];
    QCheckBox* check = m_checks[row];
    combo->clear();
    if (stringarray_is_empty(property.range)) {
      // Nothing the camera offers: the setting cannot be included this time.
      check->setChecked(false);
      check->setEnabled(false);
      combo->setEnabled(false);
      continue;
    }
    check->setEnabled(true);
    // The box may keep its state from the last run and then emits no signal, so the combo is
    // brought in line with it here.
    combo->setEnabled(check->isChecked());
    for (uint64_t i = 0; i < stringarray_size(property.range); ++i) {
      combo->addItem(qstring_from_string(stringarray_get(property.range, i)));
    }
    // A current value missing from the range makes findText return -1, which leaves the combo with
    // no selection instead of the first entry.
    combo->setCurrentIndex(combo->findText(qstring_from_string(property.value), Qt::MatchExactly | Qt::MatchCaseSensitive));
  }
  // Called directly because clearing a name that was already empty emits no textChanged, and the
  // button would keep its old state.
  validateName(m_ui->textName->text());
  exec();
}

// Three cases: an empty name cannot be added, a new name can be added at once, and a name already
// stored needs the replace box ticked first.
void AddPresetDialog::validateName(const QString& text) {
  if (text.isEmpty()) {
    m_ui->buttonAddPreset->setEnabled(false);
    m_ui->checkReplace->hide();
    return;
  }
  String name;
  string_from_qstring(name, text);
  if (AppContext().presets().exists(name)) {
    m_ui->buttonAddPreset->setEnabled(false);
    m_ui->checkReplace->show();
    // Every change to another taken name asks again. The button is disabled separately above,
    // since unticking a box that is already clear sends no signal.
    m_ui->checkReplace->setChecked(false);
    return;
  }
  m_ui->buttonAddPreset->setEnabled(true);
  m_ui->checkReplace->hide();
  // Hidden but ticked, so the next taken name really does untick it.
  m_ui->checkReplace->setChecked(true);
}

void AddPresetDialog::accept() {
  CameraPreset preset;
  string_from_qstring(preset.name, m_ui->textName->text());
  for (uint32_t row = 0; row < PRESETSETTING_Count; ++row) {
    // The row index picks the same setting in the preset as in the table above. Unticked rows are
    // left as the new preset had them.
    if (m_checks[row]->isChecked()) string_from_qstring(preset.settings[row], m_combos[row]->currentText());
  }
  if (!AppContext().presets().add(preset)) {
    // The store rolled back: the older preset of the name is still there, and
    // the operator's input stays for another try or Cancel.
    warn(tr("The camera preset '%1' could not be stored; the presets stored before are unchanged.")
             .arg(m_ui->textName->text()));
    return;
  }
  Dialog::accept();
}

}  // namespace ob
