// The presets panel: list, settings grid, add, apply and remove.
#include "ob/gui/gui_panel_presets.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QSpacerItem>

#include "gui_actions_common.h"
#include "ob/app/app_context.h"
#include "ob/gui/gui_addpresetdialog.h"
#include "ob/app/app_presets.h"
#include "ob/gui/gui_application.h"
#include "ob/gui/gui_modelids.h"
#include "ob/gui/gui_presetsmodel.h"
#include "ob/gui/gui_prompter.h"

namespace ob {

namespace {

// Entry r names the setting shown in grid row r and read from model column r + 1, so the order has
// to follow the model. The array bound rejects too many names but not too few: a missing one would
// be a null pointer.
constexpr const char* kSettingNames[PresetControls::kSettings] = {
    QT_TRANSLATE_NOOP("ob::PresetControls", "Aperture:"),
    QT_TRANSLATE_NOOP("ob::PresetControls", "Shutter Speed:"),
    QT_TRANSLATE_NOOP("ob::PresetControls", "ISO:"),
    QT_TRANSLATE_NOOP("ob::PresetControls", "Exposure +/-:"),
    QT_TRANSLATE_NOOP("ob::PresetControls", "Quality:"),
    QT_TRANSLATE_NOOP("ob::PresetControls", "Metering Mode:"),
    QT_TRANSLATE_NOOP("ob::PresetControls", "White Balance:"),
    QT_TRANSLATE_NOOP("ob::PresetControls", "Colour Temp:"),
    QT_TRANSLATE_NOOP("ob::PresetControls", "Focus Mode:"),
    QT_TRANSLATE_NOOP("ob::PresetControls", "Drive Mode:"),
    QT_TRANSLATE_NOOP("ob::PresetControls", "Storage:"),
    QT_TRANSLATE_NOOP("ob::PresetControls", "Control Mode:"),
    QT_TRANSLATE_NOOP("ob::PresetControls", "Mirror Lockup:"),
    QT_TRANSLATE_NOOP("ob::PresetControls", "Pixel Shift:")};

}  // namespace

// Data runs from m_model through the sorting m_proxy into the combo, so a combo index is a proxy
// row throughout this class. The signals connected at the end keep the settings grid on the
// combo's current preset.
PresetControls::PresetControls(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("PresetControls"));
  setWindowTitle(tr("Presets"));
  resize(251, 164);
  setFocusPolicy(Qt::ClickFocus);
  auto* grid = new QGridLayout(this);
  grid->setContentsMargins(6, 6, 6, 6);
  auto* top = new QGridLayout();
  m_combo = new QComboBox(this);
  m_combo->setObjectName(QStringLiteral("comboCameraPreset"));
  m_combo->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
  m_buttonAdd = new QPushButton(tr("Add"), this);
  m_buttonAdd->setObjectName(QStringLiteral("button_Add"));
  m_buttonRemove = new QPushButton(tr("Remove"), this);
  m_buttonRemove->setObjectName(QStringLiteral("button_Remove"));
  m_buttonApply = new QPushButton(tr("Apply"), this);
  m_buttonApply->setObjectName(QStringLiteral("button_Apply"));
  m_buttonApply->setDefault(true);
  top->addWidget(m_combo, 0, 0, 1, 3);
  top->addWidget(m_buttonAdd, 1, 0);
  top->addWidget(m_buttonRemove, 1, 1);
  top->addWidget(m_buttonApply, 1, 2);
  grid->addLayout(top, 0, 0);
  m_groupSettings = new QGroupBox(tr("Camera Settings"), this);
  m_groupSettings->setObjectName(QStringLiteral("groupSettings"));
  grid->addWidget(m_groupSettings, 4, 0);
  grid->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding), 5, 0);
  setTabOrder(m_combo, m_buttonAdd);
  setTabOrder(m_buttonAdd, m_buttonRemove);
  setTabOrder(m_buttonRemove, m_buttonApply);
  // Both wait for updateButtons, which enables them once the list has a row.
  m_buttonRemove->setEnabled(false);
  m_buttonApply->setEnabled(false);

  auto* settings = new QGridLayout(m_groupSettings);
  for (int r = 0; r < kSettings; r++) {
    m_names[r] = new QLabel(tr(kSettingNames[r]), m_groupSettings);
    m_names[r]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_values[r] = new QLabel(m_groupSettings);
    m_values[r]->setTextFormat(Qt::PlainText);
    m_values[r]->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Preferred);
    settings->addWidget(m_names[r], r, 0);
    settings->addWidget(m_values[r], r, 1);
  }

  m_model = new CameraPresetsModel(this);
  m_proxy = new QSortFilterProxyModel(this);
  m_proxy->setSourceModel(m_model);
  m_proxy->setDynamicSortFilter(true);
  m_proxy->setSortCaseSensitivity(Qt::CaseSensitive);
  // Together with the dynamic sort filter, this keeps presets ordered by the first column as they
  // arrive or are renamed, so a preset's row can change while its id does not.
  m_proxy->sort(0, Qt::AscendingOrder);
  m_combo->setModel(m_proxy);
  m_combo->setModelColumn(0);

  connect(m_buttonAdd, &QPushButton::clicked, this, &PresetControls::addCameraPreset);
  connect(m_buttonRemove, &QPushButton::clicked, this, &PresetControls::deleteCameraPreset);
  connect(m_buttonApply, &QPushButton::clicked, this, &PresetControls::applyCameraPreset);
  // QComboBox emits activated only for a choice made by the user, so picking a preset also applies
  // it. Changes made by code emit just currentIndexChanged and update the display without touching
  // the cameras.
  connect(m_combo, &QComboBox::activated, this, &PresetControls::activateCameraPreset);
  connect(m_combo, &QComboBox::currentIndexChanged, this, &PresetControls::updateCameraPreset);
  connect(m_proxy, &QAbstractItemModel::rowsInserted, this, &PresetControls::updateCameraPresetRow);
  connect(m_proxy, &QAbstractItemModel::dataChanged, this, &PresetControls::updateCameraPresetData);
  // The combo may have picked a row when it got its model, before the connections existed, so the
  // first fill is done by hand.
  updateCameraPreset(m_combo->currentIndex());
}

PresetControls::~PresetControls() = default;

// The list is not touched here. When a new preset reaches the model, rowsInserted leads to
// updateCameraPresetRow, which makes it current.
void PresetControls::addCameraPreset() {
  // One dialog for the panel's life: which settings are included carries
  // over from one preset to the next.
  if (m_addDialog == nullptr) m_addDialog = new AddPresetDialog(this);
  m_addDialog->populateFromCamera();
}

void PresetControls::updateButtons() {
  const bool any = m_proxy->rowCount() > 0;
  m_buttonRemove->setEnabled(any);
  m_buttonApply->setEnabled(any);
}

// Searches the rows in their sorted order and gives -1 when no preset has the id.
int PresetControls::rowOfPreset(qint64 id) const {
  for (int row = 0; row < m_proxy->rowCount(); row++) {
    if (presetIdFromIndex(m_proxy->index(row, 0)) == id) return row;
  }
  return -1;
}

// Makes a row current and shows its settings. If the index differs, setCurrentIndex emits
// currentIndexChanged and enters this method again; there the index already matches, so it goes no
// deeper. The row is then read back from the combo, since an index outside the list leaves it at
// -1.
void PresetControls::updateCameraPreset(int index) {
  if (index != m_combo->currentIndex()) m_combo->setCurrentIndex(index);
  updateButtons();
  const int row = m_combo->currentIndex();
  m_currentId = row >= 0 ? presetIdFromIndex(m_proxy->index(row, 0)) : -1;
  if (m_combo->currentText().isEmpty()) {
    for (int r = 0; r < kSettings; r++) {
      m_names[r]->setEnabled(false);
      m_values[r]->clear();
    }
    return;
  }
  for (int r = 0; r < kSettings; r++) {
    // Column 0 holds the preset's name, so the settings start one column later: ISO, r = 2, comes
    // from column 3.
    const QString text = m_proxy->index(row, r + 1).data().toString();
    m_values[r]->setText(text);
    // A setting the preset leaves empty has its name greyed out.
    m_names[r]->setEnabled(!text.isEmpty());
  }
}

void PresetControls::activateCameraPreset(int index) {
  // Goes first because applyCameraPreset takes the preset from the combo's current row.
  updateCameraPreset(index);
  applyCameraPreset();
}

void PresetControls::applyCameraPreset() {
  const int row = m_combo->currentIndex();
  const qint64 id = row >= 0 ? presetIdFromIndex(m_proxy->index(row, 0)) : 0;
  GUIApplication* app = GUIApplication::current();
  if (app == nullptr) return;
  AppContext().presets().apply(id, *app->actions());
}

// The dialog starts on the current preset but lets the user choose another. Cancelling or an empty
// choice leaves everything as it was.
void PresetControls::deleteCameraPreset() {
  if (!m_combo->currentText().isEmpty()) {
    QStringList items;
    for (int i = 0; i < m_combo->count(); i++) items << m_combo->itemText(i);
    QString chosen;
    if (!gui_prompter().item(this, tr("Delete Camera Preset"), tr("Select camera preset to delete:"), items,
                             m_combo->currentIndex(), chosen) ||
        chosen.isEmpty()) {
      return;
    }
    // The preset is removed by its name, not its id, so the text goes back exactly as the list
    // gave it.
    AppContext().presets().remove(utf8_string(chosen));
  }
  updateButtons();
}

// The row is already a proxy row, so it can go straight to the combo. When several rows arrive
// together, the first becomes current.
void PresetControls::updateCameraPresetRow(const QModelIndex&, int first, int) { updateCameraPreset(first); }

void PresetControls::updateCameraPresetData(const QModelIndex& topLeft, const QModelIndex& bottomRight,
                                            const QList<int>&) {
  // The model refreshes every row when a setting row goes (a preset being
  // removed takes its settings first): that names no changed preset, and the
  // operator's current preset stays current, found again by its id. A change
  // of some presets makes the first of them current.
  const int rows = m_proxy->rowCount();
  // With five presets, a change of rows 0 to 4 counts as every row, and a change of row 1 alone
  // makes row 1 current. A single-row list is left out, because there a change of the one preset
  // looks the same as a full refresh.
  const bool everyRow = rows > 1 && topLeft.row() == 0 && bottomRight.row() == rows - 1;
  if (!everyRow) {
    updateCameraPreset(topLeft.row());
    return;
  }
  const int row = rowOfPreset(m_currentId);
  // If the remembered preset is gone, the combo's present row is shown instead.
  updateCameraPreset(row >= 0 ? row : m_combo->currentIndex());
}

}  // namespace ob
