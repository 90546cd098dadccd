// The options page of one live-view pane: form, fill, the one-field writes of
// each control, the camera combo and the overlay image picker.
#include "ob/gui/gui_page_liveviewoptions.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QSpinBox>
#include <QVBoxLayout>

#include "gui_page_common.h"
#include "ob/app/app_context.h"
#include "ob/app/app_options.h"
#include "ob/app/app_qtconvert.h"
#include "ob/db/schema_context.h"
#include "ob/gui/gui_application.h"
#include "ob/gui/gui_camerafilter.h"
#include "ob/gui/gui_cameramodel.h"
#include "ob/gui/gui_mainwindow.h"
#include "ob/gui/gui_menureopener.h"
#include "ob/gui/gui_modelids.h"
#include "ob/gui/gui_prompter.h"
#include "ob/gui/gui_workingfolder.h"

namespace ob {

namespace {

// Appends the box to the page layout, so the groups appear from top to bottom in the order
// setupForm calls this.
QGroupBox* group(QWidget* parent, QVBoxLayout* page, const char* name, const QString& title) {
  auto* box = new QGroupBox(title, parent);
  box->setObjectName(QString::fromLatin1(name));
  page->addWidget(box);
  return box;
}

// Typed numbers below the range snap to the nearest bound when editing ends, so 1 becomes 2
// instead of falling back to the previous value. The 10 is only a start value; the first fill
// replaces it with the stored one.
QSpinBox* gridSpin(QWidget* parent, const char* name) {
  auto* spin = new QSpinBox(parent);
  spin->setObjectName(QString::fromLatin1(name));
  spin->setRange(2, 1000);
  spin->setValue(10);
  spin->setCorrectionMode(QAbstractSpinBox::CorrectToNearestValue);
  spin->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
  return spin;
}

// The camera key of a cameras row, empty when there is none.
String cameraKey(CameraId cameraId) {
  // An empty key in the options means that the pane follows the active camera, so callers test the
  // id before they store the result of this function.
  if (!cameraId.isValid()) return String();
  return SchemaContext(true).getCamera(cameraId).uuid;
}

}  // namespace

// The order matters: the form, then the camera model, then the connections, then the first fill.
// Giving the combo its model before its signal is connected keeps the row it picks by itself from
// being stored as a choice.
LiveviewOptionsWidget::LiveviewOptionsWidget(int index, QWidget* parent) : QWidget(parent), m_index(index) {
  setupForm();
  GUIApplication* app = GUIApplication::current();
  // Without an application the filter model gets no source, and the page still builds with an
  // empty camera list.
  m_cameras = new FilteredCameraModel(app != nullptr ? app->cameraModel() : nullptr, this);
  m_cameras->filterGroup(false);
  m_cameras->setDynamicSortFilter(true);
  m_cameras->setSortCaseSensitivity(Qt::CaseSensitive);
  // Sorted by the same column the combo shows, while ids are read through column 0. Sorting can
  // move a camera to another row, so the code looks cameras up by id and remembers no row numbers.
  m_cameras->sort(1, Qt::AscendingOrder);
  m_cameraList->setEnabled(false);
  m_cameraList->setModel(m_cameras);
  m_cameraList->setModelColumn(1);

  // Each control writes its own field: a stored value that another control
  // cannot show is never overwritten by an unrelated edit.
  const auto bindCheck = [this](QCheckBox* box, bool LiveviewOptions::*field) {
    // The lambda keeps a pointer to the member, not a reference to the value, so options() finds
    // the pane's block anew at each toggle.
    connect(box, &QCheckBox::toggled, this, [this, field](bool on) {
      options().*field = on;
      written();
    });
  };
  bindCheck(m_mouseWheelFocus, &LiveviewOptions::mouseWheelFocus);
  bindCheck(m_showIndicator, &LiveviewOptions::showIndicator);
  bindCheck(m_showStatistics, &LiveviewOptions::showStatistics);
  bindCheck(m_applyPhotoRotation, &LiveviewOptions::applyPhotoRotation);
  bindCheck(m_applyCameraRotation, &LiveviewOptions::applyCameraRotation);
  bindCheck(m_applyMirror, &LiveviewOptions::applyMirror);
  bindCheck(m_showOverlay, &LiveviewOptions::showOverlay);
  bindCheck(m_showGrid, &LiveviewOptions::showGrid);
  connect(m_brightnessBoost, &QSlider::valueChanged, this, [this](int value) {
    // The slider counts in tens of percent: position 15 stores 150. The fill divides by ten again.
    options().brightnessBoost = value * 10;
    written();
  });
  connect(m_overlayTransparency, &QSlider::valueChanged, this, [this](int value) {
    // Stored as it stands, since this slider already counts single percents.
    options().overlayTransparency = value;
    written();
  });
  connect(m_gridRows, &QSpinBox::valueChanged, this, [this](int value) {
    options().gridRows = value;
    written();
  });
  connect(m_gridColumns, &QSpinBox::valueChanged, this, [this](int value) {
    options().gridColumns = value;
    written();
  });
  connect(m_useActiveCamera, &QCheckBox::toggled, this, [this](bool follow) {
    if (follow) {
      // The empty key is itself the follow state; there is no separate flag in the options. The
      // combo then moves to the active camera so that it shows what the pane shows.
      string_clear(options().camera);
      GUIApplication* application = GUIApplication::current();
      if (application != nullptr) selectComboCamera(application->actions()->selectedCamera());
    } else {
      // The pane keeps showing the camera the combo shows now.
      const CameraId shown = cameraIdFromIndex(m_cameras->index(m_cameraList->currentIndex(), 0));
      // If the combo has no valid camera to offer, the key is left as it is.
      if (shown.isValid()) options().camera = cameraKey(shown);
    }
    written();
  });
  connect(m_cameraList, &QComboBox::currentIndexChanged, this, [this](int row) {
    // While the pane follows, the combo only mirrors the active camera, and its row may also
    // change because the list changes. Storing a key then would quietly pin the pane to one
    // camera.
    if (m_useActiveCamera->isChecked()) return;
    // The row counts in the filtered and sorted list, so the id has to be read through m_cameras
    // and not through the application's own model.
    const CameraId chosen = cameraIdFromIndex(m_cameras->index(row, 0));
    if (!chosen.isValid()) return;
    options().camera = cameraKey(chosen);
    written();
  });
  connect(m_selectOverlayImage, &QPushButton::clicked, this, &LiveviewOptionsWidget::selectOverlayImage);
  // Without an application nothing announces changes, and the page keeps the values of the one
  // fill below.
  if (app != nullptr) {
    connect(app, &GUIApplication::optionsChanged, this, &LiveviewOptionsWidget::handleOptionsChanged);
    connect(app->actions(), &Actions::cameraSelectionChanged, this,
            &LiveviewOptionsWidget::handleCameraSelectionChanged);
  }
  // The first fill runs after the connections are made, yet stores nothing, because it blocks the
  // signals of the controls it sets.
  handleOptionsChanged();
}

LiveviewOptionsWidget::~LiveviewOptionsWidget() = default;

// Looks the block up at each call, so the page holds no copy that could grow stale. The cast to
// unsigned comes before the remainder so that a negative index also lands inside the array: -1
// becomes 4294967295, whose remainder is below the number of panes.
LiveviewOptions& LiveviewOptionsWidget::options() const {
  return AppContext().options().liveview[uint32_t(m_index) % OPTIONS_NUM_LIVEVIEWS];
}

// Only creates and arranges widgets. Nothing is connected yet, so the start values given here
// never reach the options.
void LiveviewOptionsWidget::setupForm() {
  setObjectName(QStringLiteral("LiveviewOptionsWidget"));
  setWindowTitle(tr("Form"));
  resize(293, 581);
  auto* page = new QVBoxLayout(this);

  QGroupBox* source = group(this, page, "groupBox", tr("Show Live View From"));
  auto* sourceLayout = new QVBoxLayout(source);
  m_useActiveCamera = page_check(source, sourceLayout, "check_useActiveCamera", tr("Active Camera"));
  m_cameraList = new QComboBox(source);
  m_cameraList->setObjectName(QStringLiteral("combo_cameraList"));
  sourceLayout->addWidget(m_cameraList);

  QGroupBox* ui = group(this, page, "groupBox_3", tr("UI"));
  auto* uiLayout = new QVBoxLayout(ui);
  m_mouseWheelFocus = page_check(ui, uiLayout, "check_mouseWheelFocus", tr("Focus Live View with mouse wheel"));
  m_showIndicator = page_check(ui, uiLayout, "check_showIndicator", tr("Show Live View indicator"));
  m_showStatistics = page_check(ui, uiLayout, "check_showStatistics", tr("Show Live View statistics"));

  QGroupBox* orientation = group(this, page, "groupBox_4", tr("Orientation"));
  auto* orientationLayout = new QVBoxLayout(orientation);
  m_applyPhotoRotation =
      page_check(orientation, orientationLayout, "check_applyPhotoRotation", tr("Apply rotation from Photo EXIF"));
  m_applyCameraRotation = page_check(orientation, orientationLayout, "check_applyCameraRotation",
                                     tr("Apply rotation from Camera Metadata"));
  m_applyMirror = page_check(orientation, orientationLayout, "check_applyMirror", tr("Mirror Image"));

  QGroupBox* brightness = group(this, page, "group_brightnessBoost", tr("Brightness Boost"));
  auto* brightnessLayout = new QHBoxLayout(brightness);
  // Positions 1 to 40 stand for 10 to 400 percent, which ties these limits to the factor of ten in
  // the write and in the fill.
  m_brightnessBoost = page_slider(brightness, "slider_brightnessBoost", 1, 40, 10);
  m_brightnessLabel = page_percent_label(brightness, "label_brightnessBoost");
  brightnessLayout->addWidget(m_brightnessBoost);
  brightnessLayout->addWidget(m_brightnessLabel);

  QGroupBox* overlay = group(this, page, "groupBox_2", tr("Image Overlay"));
  auto* overlayLayout = new QVBoxLayout(overlay);
  auto* overlayRow = new QHBoxLayout();
  m_showOverlay = page_check(overlay, overlayRow, "check_showOverlay", tr("Show Overlay"));
  m_selectOverlayImage = new QPushButton(tr("Select Image"), overlay);
  m_selectOverlayImage->setObjectName(QStringLiteral("button_selectOverlayImage"));
  overlayRow->addWidget(m_selectOverlayImage);
  overlayLayout->addLayout(overlayRow);
  auto* transparencyRow = new QHBoxLayout();
  // Whole percents from 0 to 100, with no factor between the slider and the stored number.
  m_overlayTransparency = page_slider(overlay, "slider_overlayTransparency", 0, 100, 50);
  m_transparencyLabel = page_percent_label(overlay, "label_overlayTransparency");
  transparencyRow->addWidget(m_overlayTransparency);
  transparencyRow->addWidget(m_transparencyLabel);
  overlayLayout->addLayout(transparencyRow);

  QGroupBox* grid = group(this, page, "groupBox_5", tr("Grid Overlay"));
  auto* gridLayout = new QHBoxLayout(grid);
  m_showGrid = page_check(grid, gridLayout, "check_showGrid", tr("Show Grid"));
  m_gridRows = gridSpin(grid, "spin_gridRows");
  auto* times = new QLabel(tr("x"), grid);
  times->setObjectName(QStringLiteral("label_2"));
  m_gridColumns = gridSpin(grid, "spin_gridColumns");
  // The layout order makes the row read as rows x columns, whatever order the widgets were created
  // in.
  gridLayout->addWidget(m_gridRows);
  gridLayout->addWidget(times);
  gridLayout->addWidget(m_gridColumns);

  // Each call puts its second widget right after its first, so the pairs form one chain and a new
  // control must be linked in on both sides. The controls after the brightness slider keep the
  // order of their creation.
  setTabOrder(m_useActiveCamera, m_cameraList);
  setTabOrder(m_cameraList, m_mouseWheelFocus);
  setTabOrder(m_mouseWheelFocus, m_showIndicator);
  setTabOrder(m_showIndicator, m_showStatistics);
  setTabOrder(m_showStatistics, m_applyPhotoRotation);
  setTabOrder(m_applyPhotoRotation, m_applyCameraRotation);
  setTabOrder(m_applyCameraRotation, m_applyMirror);
  setTabOrder(m_applyMirror, m_brightnessBoost);
}

// Reads the options, not the sliders, because a stored number may lie between two slider steps: a
// brightness of 155 is labelled as 155 while the slider stands at 15.
void LiveviewOptionsWidget::refreshLabels() {
  m_brightnessLabel->setText(page_percent(options().brightnessBoost));
  m_transparencyLabel->setText(page_percent(options().overlayTransparency));
}

// Searches the rows for the id. If the id is not valid, or the filtered list lacks that camera,
// the combo stays on the row it had.
void LiveviewOptionsWidget::selectComboCamera(CameraId cameraId) {
  if (!cameraId.isValid()) return;
  for (int row = 0; row < m_cameras->rowCount(); ++row) {
    if (cameraIdFromIndex(m_cameras->index(row, 0)) == cameraId) {
      // The combo moves without its signal, so following the active camera is not taken for a
      // choice by the operator.
      const QSignalBlocker blocker(m_cameraList);
      m_cameraList->setCurrentIndex(row);
      return;
    }
  }
}

// The shared last step of the control handlers. It must run after the new value is stored, because
// the labels are read back from the options; the signal goes out last, when options, labels and
// combo agree.
void LiveviewOptionsWidget::written() {
  refreshLabels();
  m_cameraList->setEnabled(!m_useActiveCamera->isChecked());
  emit optionsUpdated();
}

// Copies from the options to the controls only. The blocked signals keep a rounded value from
// being written back: with 155 stored the slider is set to 15, and its handler would otherwise
// store 150. A control added to the page and filled here belongs in this list too.
void LiveviewOptionsWidget::handleOptionsChanged() {
  const PageSignalsBlocked blocked{m_useActiveCamera,    m_cameraList,      m_mouseWheelFocus,  m_showIndicator,
                                   m_showStatistics,     m_applyPhotoRotation, m_applyCameraRotation,
                                   m_applyMirror,        m_showOverlay,     m_showGrid,         m_brightnessBoost,
                                   m_overlayTransparency, m_gridRows,       m_gridColumns};
  const LiveviewOptions& o = options();
  m_mouseWheelFocus->setChecked(o.mouseWheelFocus);
  m_showIndicator->setChecked(o.showIndicator);
  m_showStatistics->setChecked(o.showStatistics);
  m_applyPhotoRotation->setChecked(o.applyPhotoRotation);
  m_applyCameraRotation->setChecked(o.applyCameraRotation);
  m_applyMirror->setChecked(o.applyMirror);
  m_showOverlay->setChecked(o.showOverlay);
  m_showGrid->setChecked(o.showGrid);
  // Integer division drops what the slider cannot show, so 155 gives 15; the stored number keeps
  // its last digit until the slider is moved.
  m_brightnessBoost->setValue(o.brightnessBoost / 10);
  m_overlayTransparency->setValue(o.overlayTransparency);
  // Called directly, because the blocked sliders do not reach written(). The combo's enabled state
  // below is set here for the same reason.
  refreshLabels();
  const bool follow = string_is_empty(o.camera);
  m_useActiveCamera->setChecked(follow);
  m_cameraList->setEnabled(!follow);
  m_gridRows->setValue(o.gridRows);
  m_gridColumns->setValue(o.gridColumns);
  if (follow) {
    GUIApplication* app = GUIApplication::current();
    if (app != nullptr) selectComboCamera(app->actions()->selectedCamera());
  } else {
    // One look-up of the stored key, not one per row: every page refills at
    // every options change (each step of a dragged slider).
    const CameraId stored = SchemaContext(true).findCameraIdByUuid(o.camera);
    // A key that matches no camera gives an id that is not valid, which ends the loop before its
    // first row and leaves the combo where it was. The combo is already blocked for the whole
    // fill, so setting the row stores nothing.
    for (int row = 0; stored.isValid() && row < m_cameras->rowCount(); ++row) {
      if (cameraIdFromIndex(m_cameras->index(row, 0)) == stored) {
        m_cameraList->setCurrentIndex(row);
        break;
      }
    }
  }
  // Only the listed controls are blocked, not the page, so this signal still goes out.
  emit optionsUpdated();
}

void LiveviewOptionsWidget::handleCameraSelectionChanged() {
  // A pane that shows a camera of its own keeps it: only the operator's
  // choice on this page changes it.
  if (!m_useActiveCamera->isChecked()) return;
  GUIApplication* app = GUIApplication::current();
  // Only the combo moves. The stored key stays empty, so the pane goes on following.
  if (app != nullptr) selectComboCamera(app->actions()->selectedCamera());
  emit optionsUpdated();
}

// A following pane asks the application's actions and not the combo, because the combo may still
// show an earlier camera when the active one is not in its filtered list.
CameraId LiveviewOptionsWidget::selectedCamera() const {
  if (m_useActiveCamera->isChecked()) {
    GUIApplication* app = GUIApplication::current();
    return app != nullptr ? app->actions()->selectedCamera() : CameraId();
  }
  return cameraIdFromIndex(m_cameras->index(m_cameraList->currentIndex(), 0));
}

void LiveviewOptionsWidget::selectOverlayImage() {
  // Created before the dialog opens, and reopen() is called straight after it, ahead of the test
  // for a cancelled choice, so both outcomes take the same way back.
  MenuReopener reopener(this);
  const WorkingFolderKeeper keeper;
  const QString stored = qstring_from_string(options().overlayImage);
  // Starts at the stored image only if that file still exists; otherwise, and when none is stored,
  // at the photo folder.
  const QString start = !stored.isEmpty() && QFileInfo::exists(stored)
                            ? stored
                            : qstring_from_folder(AppContext().options().photoPath);
  GUIApplication* app = GUIApplication::current();
  QWidget* parent = app != nullptr ? app->mainWindow() : nullptr;
  QString chosen;
  const bool picked =
      gui_prompter().file(parent, tr("Select Overlay Image"), start, tr("All Files (*)"), chosen);
  reopener.reopen();
  if (!picked) return;
  // Stores just the path; whether the overlay is shown stays with its check box. No label or
  // enabled state depends on the path, so the signal is emitted directly instead of through
  // written().
  string_from_qstring(options().overlayImage, chosen);
  emit optionsUpdated();
}

}  // namespace ob
