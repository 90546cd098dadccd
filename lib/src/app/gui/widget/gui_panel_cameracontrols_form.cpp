// The camera controls' form: selection box, buttons and the property grid.
#include "gui_panel_cameracontrols_form.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSpacerItem>
#include <QToolButton>
#include <QVBoxLayout>

namespace ob {

namespace {

// Builds the camera control panel's widget tree in code and leaves the pointers in the form's
// public members. setupUi works from top to bottom: the camera choice box, the button grid, then
// the property grid, which a loop fills from kControlRows so that captions and combos are indexed
// by property type. The small helpers give widgets their parent, object name and text, the text
// through one translation context. No signals are connected here. The pointer members have no
// initialisers, so they are to be read only after setupUi has run.
QString controls_tr_form(const char* text) { return QCoreApplication::translate("CameraControls", text); }

// W needs a constructor that takes just the parent. The parent owns the widget, so the raw
// pointers kept in the form need no delete and dangle once the panel is destroyed.
template <class W>
W* make(QWidget* parent, const char* name) {
  auto* w = new W(parent);
  w->setObjectName(QString::fromLatin1(name));
  return w;
}

// Takes the untranslated text and translates it here. Callers mark the literal with
// QT_TRANSLATE_NOOP, because the translation tools cannot extract a string from a variable.
QLabel* make_caption(QWidget* parent, const char* name, const char* text) {
  auto* label = make<QLabel>(parent, name);
  label->setText(controls_tr_form(text));
  label->setAlignment(Qt::AlignRight | Qt::AlignTrailing | Qt::AlignVCenter);
  return label;
}

// The property rows in type order: object name stem, caption and the row of
// the property grid (row 0 stays empty; power and bulb timer take 1 and 2).
struct RowPlace {
  // Joined to a prefix to form object names: "Aperture" gives labelAperture, comboAperture,
  // buttonDecrAperture and buttonIncrAperture.
  const char* stem;
  const char* caption;
  // Independent of the table index: Storage has index 11 but shows in row 4, ControlMode has index
  // 14 but shows in row 3.
  int gridRow;
};
// The position in this table is the property type that indexes captions and combos, so entries
// must not be reordered to change the look; change gridRow for that. The rows 3 to 17 are each
// used once.
constexpr RowPlace kControlRows[15] = {
    {"Aperture", QT_TRANSLATE_NOOP("CameraControls", "Aperture:"), 5},
    {"ShutterSpeed", QT_TRANSLATE_NOOP("CameraControls", "Shutter Speed:"), 6},
    {"ISO", QT_TRANSLATE_NOOP("CameraControls", "ISO:"), 7},
    {"Exposure", QT_TRANSLATE_NOOP("CameraControls", "Exposure ±:"), 8},
    {"Quality", QT_TRANSLATE_NOOP("CameraControls", "Quality:"), 9},
    {"ProgramMode", QT_TRANSLATE_NOOP("CameraControls", "Program Mode:"), 10},
    {"MeteringMode", QT_TRANSLATE_NOOP("CameraControls", "Metering Mode:"), 11},
    {"FocusMode", QT_TRANSLATE_NOOP("CameraControls", "Focus Mode:"), 14},
    {"DriveMode", QT_TRANSLATE_NOOP("CameraControls", "Drive Mode:"), 15},
    {"WhiteBalance", QT_TRANSLATE_NOOP("CameraControls", "White Balance:"), 12},
    {"ColourTemperature", QT_TRANSLATE_NOOP("CameraControls", "Colour Temp:"), 13},
    {"Storage", QT_TRANSLATE_NOOP("CameraControls", "Storage:"), 4},
    {"MirrorLockup", QT_TRANSLATE_NOOP("CameraControls", "Mirror Lockup:"), 16},
    {"PixelShiftMode", QT_TRANSLATE_NOOP("CameraControls", "Pixel Shift:"), 17},
    {"ControlMode", QT_TRANSLATE_NOOP("CameraControls", "Control Mode:"), 3},
};
// Types 0 to 3 get step buttons. The value must not exceed the size of decrButtons and
// incrButtons, and the stepped properties must stay first in kControlRows, since the loop only
// tests type < kSteppedRows.
constexpr int kSteppedRows = 4;

}  // namespace

// Call it once per panel: a widget holds a single layout, so a second QVBoxLayout would not be
// installed.
void CameraControlsForm::setupUi(QWidget* panel) {
  // A name the caller has already set is kept, so style sheet rules that use it still match.
  if (panel->objectName().isEmpty()) panel->setObjectName(QStringLiteral("CameraControls"));
  panel->resize(317, 758);
  panel->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
  panel->setWindowTitle(controls_tr_form(QT_TRANSLATE_NOOP("CameraControls", "Camera Controls")));
  auto* verticalLayout = new QVBoxLayout(panel);
  verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
  verticalLayout->setContentsMargins(6, 6, 6, 6);

  // --- which cameras ------------------------------------------------------------
  groupBox_3 = make<QGroupBox>(panel, "groupBox_3");
  groupBox_3->setTitle(controls_tr_form(QT_TRANSLATE_NOOP("CameraControls", "Active Camera")));
  auto* gridLayout_5 = new QGridLayout(groupBox_3);
  gridLayout_5->setObjectName(QStringLiteral("gridLayout_5"));
  gridLayout_5->setContentsMargins(4, 4, 4, 4);
  radioSingleCamera = make<QRadioButton>(groupBox_3, "radioSingleCamera");
  radioSingleCamera->setText(controls_tr_form(QT_TRANSLATE_NOOP("CameraControls", "Single")));
  // The two radio buttons share groupBox_3 as parent, which makes them exclusive: checking
  // Multiple clears this one without further code.
  radioSingleCamera->setChecked(true);
  comboCameraList = make<QComboBox>(groupBox_3, "comboCameraList");
  comboCameraList->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Fixed);
  radioMultipleCameras = make<QRadioButton>(groupBox_3, "radioMultipleCameras");
  radioMultipleCameras->setText(controls_tr_form(QT_TRANSLATE_NOOP("CameraControls", "Multiple")));
  checkLimitToGroup = make<QCheckBox>(groupBox_3, "checkLimitToGroup");
  checkLimitToGroup->setText(controls_tr_form(QT_TRANSLATE_NOOP("CameraControls", "Limit to group:")));
  comboCameraGroup = make<QComboBox>(groupBox_3, "comboCameraGroup");
  comboCameraGroup->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Fixed);
  gridLayout_5->addWidget(radioSingleCamera, 0, 0);
  gridLayout_5->addWidget(comboCameraList, 0, 1, 1, 2);
  gridLayout_5->addWidget(radioMultipleCameras, 1, 0);
  gridLayout_5->addWidget(checkLimitToGroup, 1, 1);
  gridLayout_5->addWidget(comboCameraGroup, 1, 2);
  verticalLayout->addWidget(groupBox_3);

  // --- buttons -------------------------------------------------------------------
  auto* gridLayout = new QGridLayout();
  gridLayout->setObjectName(QStringLiteral("gridLayout"));
  buttonConnect = make<QPushButton>(panel, "buttonConnect");
  buttonConnect->setText(controls_tr_form(QT_TRANSLATE_NOOP("CameraControls", "Connect")));
  buttonDisconnect = make<QPushButton>(panel, "buttonDisconnect");
  buttonDisconnect->setText(controls_tr_form(QT_TRANSLATE_NOOP("CameraControls", "Disconnect")));
  buttonVideo = make<QPushButton>(panel, "buttonVideo");
  buttonVideo->setText(controls_tr_form(QT_TRANSLATE_NOOP("CameraControls", "Video")));
  buttonVideo->setCheckable(true);
  buttonAutofocus = make<QPushButton>(panel, "buttonAutofocus");
  buttonAutofocus->setText(controls_tr_form(QT_TRANSLATE_NOOP("CameraControls", "Auto Focus")));
  buttonShoot = make<QPushButton>(panel, "buttonShoot");
  buttonShoot->setText(controls_tr_form(QT_TRANSLATE_NOOP("CameraControls", "Shoot")));
  // A push button is fixed in height by default; Minimum lets this one grow over the two grid rows
  // it spans.
  buttonShoot->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Minimum);
  buttonShoot->setDefault(true);
  gridLayout->addWidget(buttonConnect, 0, 0);
  gridLayout->addWidget(buttonDisconnect, 1, 0);
  gridLayout->addWidget(buttonVideo, 0, 1);
  gridLayout->addWidget(buttonAutofocus, 1, 1);
  gridLayout->addWidget(buttonShoot, 0, 2, 2, 1);
  verticalLayout->addLayout(gridLayout);

  // --- property grid ---------------------------------------------------------------
  auto* gridLayout_2 = new QGridLayout();
  gridLayout_2->setObjectName(QStringLiteral("gridLayout_2"));
  label = make_caption(panel, "label", QT_TRANSLATE_NOOP("CameraControls", "Power:"));
  labelBatteryText = make<QLabel>(panel, "labelBatteryText");
  labelBatteryText->setText(QStringLiteral("100%"));
  // The default format guesses whether a text is rich text; plain text shows it literally.
  labelBatteryText->setTextFormat(Qt::PlainText);
  labelBatteryText->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Preferred);
  // The label's font can only be changed through a copy and setFont. Setting italic and bold
  // explicitly keeps the label plain even if its parent's font is not.
  QFont normal = labelBatteryText->font();
  normal.setItalic(false);
  normal.setBold(false);
  labelBatteryText->setFont(normal);
  labelBulbTimer = make_caption(panel, "labelBulbTimer", QT_TRANSLATE_NOOP("CameraControls", "Bulb Timer:"));
  spinBulbTimer = make<QDoubleSpinBox>(panel, "spinBulbTimer");
  spinBulbTimer->setToolTip(controls_tr_form(QT_TRANSLATE_NOOP("CameraControls", "Set the exposure time for bulb shooting")));
  spinBulbTimer->setSuffix(controls_tr_form(QT_TRANSLATE_NOOP("CameraControls", " seconds")));
  spinBulbTimer->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Fixed);
  // A typed value outside the range moves to the nearest bound instead of going back to the
  // previous value: 0 becomes 0.01.
  spinBulbTimer->setCorrectionMode(QAbstractSpinBox::CorrectToNearestValue);
  // Bounds are rounded to the box's decimals, 2 by default, so finer bounds would need setDecimals
  // first.
  spinBulbTimer->setRange(0.01, 99999.99);
  spinBulbTimer->setValue(5.0);
  gridLayout_2->addWidget(label, 1, 0);
  gridLayout_2->addWidget(labelBatteryText, 1, 1);
  gridLayout_2->addWidget(labelBulbTimer, 2, 0);
  gridLayout_2->addWidget(spinBulbTimer, 2, 1);
  for (int type = 0; type < 15; ++type) {
    const RowPlace& place = kControlRows[type];
    const QByteArray stem(place.stem);
    // The joined byte array lives until the end of the statement, and make copies the name into a
    // QString, so the temporary pointer is not kept.
    captions[type] = make_caption(panel, QByteArray("label" + stem).constData(), place.caption);
    combos[type] = make<QComboBox>(panel, QByteArray("combo" + stem).constData());
    gridLayout_2->addWidget(captions[type], place.gridRow, 0);
    if (type < kSteppedRows) {
      decrButtons[type] = make<QToolButton>(panel, QByteArray("buttonDecr" + stem).constData());
      incrButtons[type] = make<QToolButton>(panel, QByteArray("buttonIncr" + stem).constData());
      for (QToolButton* b : {decrButtons[type], incrButtons[type]}) {
        b->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Preferred);
        b->setMaximumWidth(35);
      }
      gridLayout_2->addWidget(combos[type], place.gridRow, 1);
      gridLayout_2->addWidget(decrButtons[type], place.gridRow, 2);
      gridLayout_2->addWidget(incrButtons[type], place.gridRow, 3);
    } else {
      // Without step buttons the combo spans columns 1 to 3, so its right edge lines up with the
      // stepped rows.
      gridLayout_2->addWidget(combos[type], place.gridRow, 1, 1, 3);
    }
  }
  // One expanding combo is enough to give column 1 the spare width; the step buttons beside it
  // stay narrow through their Maximum policy.
  combos[0]->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Fixed);
  // Storage's entries stand only until the first camera fills the combo.
  combos[11]->addItems({QStringLiteral("Disk"), QStringLiteral("Card"), QStringLiteral("Both"), QStringLiteral("JPEG")});
  verticalLayout->addLayout(gridLayout_2);
  // Takes up the spare height so that the rows above stay together at the top; the layout owns the
  // item.
  verticalLayout->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding));

  // --- tab order ----------------------------------------------------------------------
  QList<QWidget*> order = {radioSingleCamera, comboCameraList, radioMultipleCameras, checkLimitToGroup,
                           comboCameraGroup,  buttonConnect,   buttonVideo,          buttonDisconnect,
                           buttonAutofocus,   buttonShoot,     spinBulbTimer,        combos[11]};
  for (int type = 0; type < kSteppedRows; ++type) order << combos[type] << decrButtons[type] << incrButtons[type];
  // Follows the grid rows, not the type numbers: types 9 and 10 sit in rows 12 and 13, ahead of
  // types 7 and 8 in rows 14 and 15.
  for (int type : {4, 5, 6, 9, 10, 7, 8, 12, 13}) order << combos[type];
  // Links neighbours pairwise from the front, so the list order becomes the Tab order.
  for (int i = 1; i < order.size(); ++i) QWidget::setTabOrder(order[i - 1], order[i]);
}

}  // namespace ob
