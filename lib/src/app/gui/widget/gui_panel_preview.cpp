// The preview panel: its form, option menus and the slots that follow the
// database; the drawing is in gui_panel_preview_draw.cpp.
#include "ob/gui/gui_panel_preview.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QMenu>
#include <QSignalBlocker>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWidgetAction>
#include <iterator>
#include <utility>

#include "ob/app/app_context.h"
#include "ob/core/core_assert.h"
#include "ob/core/core_datetime.h"
#include "ob/db/schema_context.h"
#include "ob/grid/grid.h"
#include "ob/gui/gpu_photo.h"
#include "ob/gui/gui_actions.h"
#include "ob/gui/gui_application.h"
#include "ob/gui/gui_formnames.h"
#include "ob/gui/gui_page_overlayoptions.h"
#include "ob/gui/gui_page_previewoptions.h"
#include "ob/gui/gui_panel_loupe.h"
#include "ob/gui/gui_photomenu.h"

namespace ob {

namespace {

// The pointer is used after the local context has gone, so it has to refer to the application's
// own options and not to anything the context object holds. Callers read and write through it, and
// must handle null when there is no valid application context.
PreviewOptions* panel_preview_options() {
  AppContext ctx;
  return ctx.isValid() ? &ctx.options().preview : nullptr;
}

QToolButton* tool_button(QWidget* parent, const char* name, const QString& tip, bool checkable) {
  auto* button = named(new QToolButton(parent), name);
  button->setToolTip(tip);
  button->setCheckable(checkable);
  return button;
}

// A tool button's instant pop-up holding one option page.
void attach_page(QToolButton* button, QWidget* page) {
  // Ownership runs down from the button: it is the parent of the menu, the menu's action holds the
  // holder, and the holder owns the page. The page arrives without a parent, so the setParent call
  // below is what ties its lifetime to the button.
  auto* menu = new QMenu(button);
  auto* holder = new QWidget(menu);
  auto* layout = new QVBoxLayout(holder);
  layout->setContentsMargins(0, 0, 0, 0);
  page->setParent(holder);
  layout->addWidget(page);
  auto* action = new QWidgetAction(menu);
  action->setDefaultWidget(holder);
  menu->addAction(action);
  button->setMenu(menu);
  button->setPopupMode(QToolButton::InstantPopup);
}

}  // namespace

PreviewWidget::PreviewWidget(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("PreviewWidget"));
  setWindowTitle(tr("Form"));
  resize(215, 114);

  auto* layout = named(new QVBoxLayout(this), "verticalLayout");
  layout->setSpacing(0);
  layout->setContentsMargins(0, 0, 0, 0);
  auto* row = named(new QHBoxLayout(), "horizontalLayout");
  row->setSpacing(6);
  row->setContentsMargins(6, 6, 6, 6);
  layout->addLayout(row);
  m_buttonOptions = tool_button(this, "buttonOptions", tr("Options"), false);
  m_buttonInfo = tool_button(this, "buttonInfo", tr("Show Photo Information"), true);
  m_buttonHighlights = tool_button(this, "buttonHighlights", tr("Show Colour Clipping Highlights"), true);
  m_buttonGrid = tool_button(this, "buttonGrid", tr("Show Grid Lines"), true);
  m_buttonHistogram = tool_button(this, "buttonHistogram", tr("Show Photo Histogram"), true);
  m_buttonLiveview = tool_button(this, "buttonLiveview", tr("Live View Overlay Options"), false);
  m_buttonScanBarcode = tool_button(this, "buttonScanBarcode", tr("Scan Image for Barcode"), false);
  QToolButton* order[] = {m_buttonOptions, m_buttonInfo,     m_buttonHighlights, m_buttonGrid,
                          m_buttonHistogram, m_buttonLiveview, m_buttonScanBarcode};
  for (QToolButton* b : order) row->addWidget(b);
  // Each call links one button to the next, so the array order is both the order on screen and the
  // order of the Tab key.
  for (size_t i = 1; i < std::size(order); ++i) setTabOrder(order[i - 1], order[i]);
  row->addSpacerItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));

  auto* frame = named(new QFrame(this), "frameContent");
  frame->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::MinimumExpanding);
  frame->setLineWidth(0);
  auto* frameLayout = new QVBoxLayout(frame);
  frameLayout->setContentsMargins(0, 0, 0, 0);
  frameLayout->setSpacing(0);
  layout->addWidget(frame, 0);
  // The panel passes itself as the last argument, and the host then calls back for its content;
  // the destructor has to undo that link.
  m_host = named(NanoVGWidget::createForPanel(this, frameLayout, this), "host");

  m_optionsPage = new PreviewOptionsWidget();
  attach_page(m_buttonOptions, m_optionsPage);
  m_liveviewPage = new PreviewLVOptionsWidget();
  attach_page(m_buttonLiveview, m_liveviewPage);
  m_actions = new Actions(this);

  connect(m_optionsPage, &PreviewOptionsWidget::optionsUpdated, this, &PreviewWidget::requestFrame);
  connect(m_liveviewPage, &PreviewLVOptionsWidget::optionsUpdated, this, &PreviewWidget::requestFrame);
  GUIApplication* app = GUIApplication::current();
  // The assertion reports a missing application, but the panel is still built; it then simply
  // follows no application signals.
  OB_ASSERT(app != nullptr);
  if (app != nullptr) {
    connect(app, &GUIApplication::cameraUpdated, this, &PreviewWidget::handleCameraUpdated);
    connect(app, &GUIApplication::cameraMetadataUpdated, this, &PreviewWidget::handleCameraMetadataUpdated);
    connect(app, &GUIApplication::photoSaved, this, &PreviewWidget::handlePhotoSaved);
    connect(app, &GUIApplication::photoDeleted, this, &PreviewWidget::handlePhotoDeleted);
    connect(app, &GUIApplication::photoUpdated, this, &PreviewWidget::handlePhotoUpdated);
    connect(app, &GUIApplication::photoLoaded, this, &PreviewWidget::handlePhotoLoaded);
    connect(app, &GUIApplication::loupeUpdated, this, &PreviewWidget::requestFrame);
    connect(app, &GUIApplication::optionsChanged, this, &PreviewWidget::populateOptions);
  }
  // These use clicked and not toggled: Qt emits clicked for a user's click but not for setChecked,
  // so populateOptions can set the buttons without writing the options back.
  for (QToolButton* b : {m_buttonInfo, m_buttonGrid, m_buttonHistogram, m_buttonHighlights})
    connect(b, &QToolButton::clicked, this, &PreviewWidget::handleOptionsUpdated);
  connect(m_buttonScanBarcode, &QToolButton::clicked, this, &PreviewWidget::scanBarcode);
  m_photoMenu = new PhotoMenu(m_actions, this);
  populateOptions();
}

PreviewWidget::~PreviewWidget() {
  // The link is cut while the panel is still whole, so the host cannot ask for content from an
  // object whose members are already destroyed.
  m_host->setContentProducer(nullptr);
}

void PreviewWidget::requestFrame() {
  m_host->requestUpdate();
}

// Either pointer may be null; viewPhoto and drawLoupeRegions skip an empty slot. The order
// matters, because slot 0 is labelled LOUPE 1 and slot 1 is labelled LOUPE 2.
void PreviewWidget::setLoupes(LoupeWidget* first, LoupeWidget* second) {
  m_loupes[0] = first;
  m_loupes[1] = second;
}

// An invalid id is accepted and empties the view. The signal goes out last, when the panel and
// both loupes already hold the new id, so a receiver that asks them sees the same photo.
void PreviewWidget::viewPhoto(PhotoId photoId) {
  m_photo = photoId;
  for (LoupeWidget* loupe : m_loupes) {
    if (loupe != nullptr) loupe->viewPhoto(photoId);
  }
  // Restarts the review period: drawContent counts seconds from this stamp, and drawLiveview holds
  // back the overlay until photoReviewTime has passed. Viewing the same photo again restarts it
  // too.
  m_reviewStamp = time_ticks();
  requestFrame();
  emit photoViewed(photoId);
}

void PreviewWidget::populateOptions() {
  const PreviewOptions* o = panel_preview_options();
  if (o == nullptr) return;
  const std::pair<QToolButton*, bool> states[] = {{m_buttonInfo, o->showInfo},
                                                  {m_buttonGrid, o->showGrid},
                                                  {m_buttonHistogram, o->showHistogram},
                                                  {m_buttonHighlights, o->showHighlights}};
  for (const auto& [button, on] : states) {
    // Setting a button from the options must not look like a user's change. The blocker lives for
    // one pass of the loop, so each button gets its signals back straight after its update.
    const QSignalBlocker block(button);
    button->setChecked(on);
  }
}

// The options are written before optionsChanged is emitted, since listeners read them in response.
// The signal also returns to populateOptions of this panel, which sets the buttons to the values
// they already have, so the round trip ends there.
void PreviewWidget::handleOptionsUpdated() {
  if (PreviewOptions* o = panel_preview_options()) {
    o->showInfo = m_buttonInfo->isChecked();
    o->showGrid = m_buttonGrid->isChecked();
    o->showHistogram = m_buttonHistogram->isChecked();
    o->showHighlights = m_buttonHighlights->isChecked();
  }
  requestFrame();
  if (GUIApplication* app = GUIApplication::current()) emit app->optionsChanged();
}

// The cheap tests come first, so the database is read only when live view is on and a photo is
// shown. Updates of cameras other than the photo's own cause no redraw.
void PreviewWidget::handleCameraUpdated(CameraId cameraId) {
  const PreviewOptions* o = panel_preview_options();
  if (o == nullptr || !o->showLiveview || !m_photo.isValid()) return;
  if (SchemaContext(true).getPhoto(m_photo).camera_id == cameraId) requestFrame();
}

void PreviewWidget::handleCameraMetadataUpdated(CameraMetadataId cameraMetadataId) {
  if (!m_photo.isValid()) return;
  if (SchemaContext(true).findCameraMetadataIdByPhotoId(m_photo) == cameraMetadataId) requestFrame();
}

void PreviewWidget::handlePhotoSaved(PhotoId photoId) {
  const PreviewOptions* o = panel_preview_options();
  if (o != nullptr && o->autoViewPhoto) viewPhoto(photoId);
}

void PreviewWidget::handlePhotoUpdated(PhotoId photoId) {
  // Two invalid ids would compare equal, so the second test is needed to keep an empty panel from
  // looking up a photo that does not exist.
  if (photoId != m_photo || !m_photo.isValid()) return;
  const PhotoRecord photo = SchemaContext(true).getPhoto(photoId);
  // An orphaned or deleted photo is dropped from the view, and the next frame then draws the empty
  // panel. Other changes, such as a new rating, only need the redraw, because drawContent reads
  // the record afresh.
  if (photo.location == PHOTOLOCATION_Orphaned || photo.location == PHOTOLOCATION_Deleted) m_photo = PhotoId();
  requestFrame();
}

void PreviewWidget::handlePhotoDeleted(PhotoId photoId) {
  if (photoId != m_photo || !m_photo.isValid()) return;
  m_photo = PhotoId();
  requestFrame();
}

// The loaded photo is not compared with the shown one, so a load of any photo asks for a frame
// while this panel shows something.
void PreviewWidget::handlePhotoLoaded(gpuphoto_t*) {
  if (m_photo.isValid()) requestFrame();
}

// Live view is tried first: a hit in the camera's current frame ends the scan. If live view is
// off, has no frames yet, or gives no code, the stored photo is scanned instead.
void PreviewWidget::scanBarcode() {
  if (!m_photo.isValid()) return;
  AppContext ctx;
  if (!ctx.isValid()) return;
  SchemaContext schema(true);
  const PhotoRecord photo = schema.getPhoto(m_photo);
  const PreviewOptions* o = panel_preview_options();
  if (o != nullptr && o->showLiveview && photo.camera_id.isValid()) {
    const CameraRecord camera = schema.getCamera(photo.camera_id);
    if (camera.id.isValid() && camera.liveview_is_enabled && camera.liveview_num_frames > 0) {
      Version stamp;
      const image_t* frame = grid_liveview_frame(ctx.grid(), camera.id.value, stamp);
      if (frame != nullptr && ctx.barcode().scanLiveviewFrame(*frame, camera.id.value)) return;
    }
  }
  ctx.barcode().scanPhoto(m_photo.value);
}

void PreviewWidget::hideEvent(QHideEvent* event) {
  QWidget::hideEvent(event);
  // A hidden panel cannot count on another draw to re-evaluate the tick, so it is stopped here.
  // The first draw after it is shown again reconnects it if needed.
  updatePulseConnection();
}

void PreviewWidget::updatePulseConnection() {
  // While followed, each tick requests a frame, and draw then decides again whether another is
  // wanted. The animation therefore stops by itself one frame after its cause has gone.
  m_tick.follow(m_animated && isVisible(), this, &PreviewWidget::requestFrame);
}

}  // namespace ob
