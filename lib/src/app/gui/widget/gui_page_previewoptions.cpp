/*
 * Edits the preview's options: automatic viewing, background and grid colours, grid size and
 * orientation. The constructor builds the groups, binds the check boxes and spin boxes to handlers
 * that store one field each, and ends with finishSetup(). Colours take another way: a click opens
 * the colour dialog, and both a picked colour and a reset end in storeColour(), which updates the
 * button, the option and then calls written(). In the other direction fill() copies the stored
 * values into the controls. The preview block of the application's options is the state they all
 * share, looked up again for each access.
 */
#include "ob/gui/gui_page_previewoptions.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QSpinBox>
#include <QToolButton>
#include <QVBoxLayout>

#include "gui_page_common.h"
#include "ob/app/app_context.h"
#include "ob/app/app_options.h"
#include "ob/app/app_qtconvert.h"
#include "ob/gui/gui_application.h"
#include "ob/gui/gui_mainwindow.h"
#include "ob/gui/gui_menureopener.h"
#include "ob/gui/gui_prompter.h"

namespace ob {

namespace {

PreviewOptions& preview_block() { return AppContext().options().preview; }

// name() gives the colour as #rrggbb without its alpha, so the button shows a half transparent red
// as plain #ff0000.
QString faceOf(const QColor& colour) { return QStringLiteral("background-color: %1").arg(colour.name()); }

// Has no text or icon; its style sheet, set by fill() and storeColour(), is what shows the colour.
QToolButton* colourButton(QWidget* parent, const char* name) {
  auto* button = new QToolButton(parent);
  button->setObjectName(QString::fromLatin1(name));
  return button;
}

// A free function has no tr() of its own, so the text is translated in the context of the page's
// class.
QPushButton* resetButton(QWidget* parent, const char* name) {
  auto* button = new QPushButton(PreviewOptionsWidget::tr("Reset"), parent);
  button->setObjectName(QString::fromLatin1(name));
  return button;
}

// A typed number below the range is corrected to the nearest bound, so 1 becomes 2. The 10 holds
// only until the page is filled.
QSpinBox* sizeSpin(QWidget* parent, const char* name, int maximum) {
  auto* spin = new QSpinBox(parent);
  spin->setObjectName(QString::fromLatin1(name));
  spin->setRange(2, maximum);
  spin->setValue(10);
  spin->setCorrectionMode(QAbstractSpinBox::CorrectToNearestValue);
  spin->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
  return spin;
}

QLabel* label(QWidget* parent, const char* name, const QString& text, Qt::Alignment alignment) {
  auto* l = new QLabel(text, parent);
  l->setObjectName(QString::fromLatin1(name));
  l->setAlignment(alignment);
  return l;
}

}  // namespace

// Creates the controls first, then connects them, and calls finishSetup() last, when every control
// that fill() touches exists.
PreviewOptionsWidget::PreviewOptionsWidget(QWidget* parent) : DisplayOptionsPage(true, parent) {
  setObjectName(QStringLiteral("PreviewOptionsWidget"));
  resize(302, 352);
  auto* page = new QVBoxLayout(this);

  auto* uiGroup = new QGroupBox(tr("UI"), this);
  uiGroup->setObjectName(QStringLiteral("groupBox_3"));
  auto* uiGrid = new QGridLayout(uiGroup);
  // Gets no layout, because the box has to span both columns of the grid; the next line places it.
  m_autoViewPhoto = page_check(uiGroup, nullptr, "check_autoViewPhoto", tr("Auto view new photos"));
  uiGrid->addWidget(m_autoViewPhoto, 0, 0, 1, 2);
  uiGrid->addWidget(label(uiGroup, "label_4", tr("Background Colour:"), Qt::AlignLeft | Qt::AlignVCenter), 1, 0);
  auto* backgroundRow = new QHBoxLayout();
  m_backgroundColour = colourButton(uiGroup, "button_selectBackgroundColour");
  QPushButton* resetBackground = resetButton(uiGroup, "button_resetBackgroundColour");
  backgroundRow->addWidget(m_backgroundColour);
  backgroundRow->addWidget(resetBackground);
  // The stretch takes the spare width, so the two buttons keep to the left.
  backgroundRow->addStretch();
  uiGrid->addLayout(backgroundRow, 1, 1);
  page->addWidget(uiGroup);

  auto* gridGroup = new QGroupBox(tr("Grid Overlay"), this);
  gridGroup->setObjectName(QStringLiteral("groupBox_2"));
  auto* grid = new QGridLayout(gridGroup);
  grid->addWidget(label(gridGroup, "label_9", tr("Colour:"), Qt::AlignRight | Qt::AlignVCenter), 0, 0);
  auto* gridColourRow = new QHBoxLayout();
  m_gridColour = colourButton(gridGroup, "button_selectGridColour");
  QPushButton* resetGrid = resetButton(gridGroup, "button_resetGridColour");
  gridColourRow->addWidget(m_gridColour);
  gridColourRow->addWidget(resetGrid);
  gridColourRow->addStretch();
  grid->addLayout(gridColourRow, 0, 1);
  grid->addWidget(label(gridGroup, "label_11", tr("Size:"), Qt::AlignRight | Qt::AlignVCenter), 1, 0);
  auto* sizeRow = new QHBoxLayout();
  // The rows go up to a thousand, the columns only to a hundred.
  m_gridRows = sizeSpin(gridGroup, "spin_gridRows", 1000);
  m_gridColumns = sizeSpin(gridGroup, "spin_gridColumns", 100);
  sizeRow->addWidget(m_gridRows);
  sizeRow->addWidget(label(gridGroup, "label_12", tr("x"), Qt::AlignCenter));
  sizeRow->addWidget(m_gridColumns);
  grid->addLayout(sizeRow, 1, 1);
  page->addWidget(gridGroup);

  // The helper builds the group and both boxes; the page keeps the pointers to bind them and to
  // fill them.
  const PageOrientationBoxes orientation = page_orientation_group(this, page, "groupBox_4");
  m_applyPhotoRotation = orientation.photoRotation;
  m_applyCameraRotation = orientation.cameraRotation;

  // These handlers capture nothing and fetch the block at each change, so no reference to the
  // options is kept between changes.
  bind(m_autoViewPhoto, &QCheckBox::toggled, [](bool on) { preview_block().autoViewPhoto = on; });
  bind(m_gridRows, &QSpinBox::valueChanged, [](int value) { preview_block().gridRows = value; });
  bind(m_gridColumns, &QSpinBox::valueChanged, [](int value) { preview_block().gridColumns = value; });
  bind(m_applyPhotoRotation, &QCheckBox::toggled, [](bool on) { preview_block().applyPhotoRotation = on; });
  bind(m_applyCameraRotation, &QCheckBox::toggled, [](bool on) { preview_block().applyCameraRotation = on; });
  // The colour buttons are connected to slots instead of bound, because a click alone changes no
  // option: the dialog may still be cancelled.
  connect(m_backgroundColour, &QToolButton::clicked, this, &PreviewOptionsWidget::selectBackgroundColour);
  connect(m_gridColour, &QToolButton::clicked, this, &PreviewOptionsWidget::selectGridColour);
  connect(resetBackground, &QPushButton::clicked, this, &PreviewOptionsWidget::resetBackgroundColour);
  connect(resetGrid, &QPushButton::clicked, this, &PreviewOptionsWidget::resetGridColour);
  finishSetup();
}

PreviewOptionsWidget::~PreviewOptionsWidget() = default;

// Spin boxes clamp what they are given: 500 stored columns show as 100. The colours have no
// control that holds a value, so their buttons are repainted here.
void PreviewOptionsWidget::fill() {
  const PreviewOptions& o = preview_block();
  m_autoViewPhoto->setChecked(o.autoViewPhoto);
  m_gridRows->setValue(o.gridRows);
  m_gridColumns->setValue(o.gridColumns);
  m_applyPhotoRotation->setChecked(o.applyPhotoRotation);
  m_applyCameraRotation->setChecked(o.applyCameraRotation);
  m_backgroundColour->setStyleSheet(faceOf(qcolor_from_color(o.backgroundColour)));
  m_gridColour->setStyleSheet(faceOf(qcolor_from_color(o.gridColour)));
}

// The one place where a colour is stored, for picks and resets alike. The field and the button
// must belong together, since nothing here checks the pair; written() comes last, when the option
// already holds the new colour.
void PreviewOptionsWidget::storeColour(color_t& field, QToolButton* button, const QColor& colour) {
  button->setStyleSheet(faceOf(colour));
  color_from_qcolor(field, colour);
  written();
}

// The dialog starts from the stored colour and writes to a local one, so a cancelled choice leaves
// the option untouched.
void PreviewOptionsWidget::chooseColour(color_t& field, QToolButton* button, const QString& title) {
  // The page lives in its panel's menu, which the dialog closes.
  MenuReopener reopener(this);
  GUIApplication* app = GUIApplication::current();
  // The main window is the parent and not this page, because the page's menu closes while the
  // dialog is open.
  QWidget* parent = app != nullptr ? app->mainWindow() : nullptr;
  QColor chosen;
  const bool picked = gui_prompter().colour(parent, title, qcolor_from_color(field), chosen);
  // Comes before the test below, so the menu returns after a cancelled dialog too.
  reopener.reopen();
  // An accepted dialog may still hand back a colour that is not valid, and that is dropped as
  // well.
  if (!picked || !chosen.isValid()) return;
  storeColour(field, button, chosen);
}

void PreviewOptionsWidget::selectBackgroundColour() {
  chooseColour(preview_block().backgroundColour, m_backgroundColour, tr("Choose the colour for the display background"));
}

void PreviewOptionsWidget::selectGridColour() {
  chooseColour(preview_block().gridColour, m_gridColour, tr("Choose the colour for the grid overlay"));
}

void PreviewOptionsWidget::resetBackgroundColour() {
  // The reset colour is opaque black. No dialog opens here, so the menu needs no reopening.
  storeColour(preview_block().backgroundColour, m_backgroundColour, QColor(0, 0, 0, 255));
}

void PreviewOptionsWidget::resetGridColour() {
  // The reset colour is opaque white, the opposite of the background's.
  storeColour(preview_block().gridColour, m_gridColour, QColor(255, 255, 255, 255));
}

}  // namespace ob
