// The loupe panel: a magnified part of the viewed photo around a dragged centre.
#include "ob/gui/gui_panel_loupe.h"

#include <QCheckBox>
#include <QFrame>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QSignalBlocker>
#include <QSlider>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWidgetAction>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "ob/app/app_context.h"
#include "ob/core/core_assert.h"
#include "ob/db/schema_context.h"
#include "ob/draw/nanovg.h"
#include "ob/gui/gpu_gpu.h"
#include "ob/gui/gpu_nanovg.h"
#include "ob/gui/gpu_photo.h"
#include "ob/gui/gpu_scene_util.h"
#include "ob/gui/gui_application.h"
#include "ob/gui/gui_formnames.h"
#include "ob/gui/gui_overlaytext.h"

namespace ob {

namespace {

// Builds the loupe's controls and draws the magnified part of one photo into a hosted canvas. The
// slider holds the zoom, which buttons and mouse both change, while the centre is kept as a
// fraction of the photo as it is seen after rotation. Each draw applies the mouse, limits the
// centre, works out the visible region and, when that region changed, stores the centre in the
// options and emits regionChanged. Application signals lead to a new frame or drop the photo.
// After every draw the tick connection is set again according to whether the frame was animated.
const char* loupe_format_name(ImageFormat format) {
  switch (format) {
    case IMAGEFORMAT_JPEG: return "JPEG";
    case IMAGEFORMAT_PNG: return "PNG";
    case IMAGEFORMAT_Raw: return "RAW";
    case IMAGEFORMAT_TIFF: return "TIFF";
    default: return "";
  }
}

// A centre that keeps a visible extent of `size` (a fraction of the photo)
// inside the photo, or the photo inside the view when the extent is larger.
float clamp_loupe_center(float c, float size) {
  // A size of 0.4 allows centres from 0.2 to 0.8. A size of 1.6 has a half of 0.8, and swapping
  // the limits again gives 0.2 to 0.8. Without the swap the lower limit would exceed the upper
  // one, which std::clamp does not allow.
  const float half = size * 0.5f;
  const float lo = size <= 1.0f ? half : 1.0f - half;
  const float hi = size <= 1.0f ? 1.0f - half : half;
  return std::clamp(c, lo, hi);
}

// Null when there is no valid application context; drawContent then falls back to defaults.
PreviewOptions* preview_options() {
  AppContext ctx;
  return ctx.isValid() ? &ctx.options().preview : nullptr;
}

}  // namespace

// The index is limited to 0 or 1 because options() uses it directly as an array index.
LoupeWidget::LoupeWidget(int index, QWidget* parent) : QWidget(parent), m_index(std::clamp(index, 0, 1)) {
  setObjectName(QStringLiteral("LoupeWidget"));
  setWindowTitle(tr("Loupe"));
  resize(199, 134);

  auto* layout = named(new QVBoxLayout(this), "verticalLayout");
  layout->setSpacing(0);
  layout->setContentsMargins(0, 0, 0, 0);
  auto* row = named(new QHBoxLayout(), "horizontalLayout");
  row->setSpacing(6);
  row->setContentsMargins(6, 6, 6, 6);
  layout->addLayout(row);

  m_buttonOptions = named(new QToolButton(this), "buttonOptions");
  m_buttonOptions->setToolTip(tr("Options"));
  m_buttonOptions->setPopupMode(QToolButton::InstantPopup);
  row->addWidget(m_buttonOptions);
  row->addSpacerItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
  m_sliderZoom = named(new QSlider(Qt::Horizontal, this), "sliderZoom");
  m_sliderZoom->setRange(LOUPE_SCALE_MIN, LOUPE_SCALE_MAX);
  m_sliderZoom->setValue(100);
  m_sliderZoom->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Preferred);
  m_sliderZoom->setMaximumWidth(200);
  row->addWidget(m_sliderZoom);
  // The placeholder text sets the width that is fixed further down, before the real value is
  // written.
  m_labelZoom = named(new QLabel(QStringLiteral("000 %"), this), "labelZoom");
  m_labelZoom->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  row->addWidget(m_labelZoom);
  m_buttonDecrZoom = named(new QToolButton(this), "buttonDecrZoom");
  m_buttonDecrZoom->setToolTip(tr("Decrease Magnification"));
  row->addWidget(m_buttonDecrZoom);
  m_buttonIncrZoom = named(new QToolButton(this), "buttonIncrZoom");
  m_buttonIncrZoom->setToolTip(tr("Increase Magnification"));
  row->addWidget(m_buttonIncrZoom);

  auto* frame = named(new QFrame(this), "frameContent");
  frame->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::MinimumExpanding);
  frame->setLineWidth(0);
  auto* frameLayout = new QVBoxLayout(frame);
  frameLayout->setContentsMargins(0, 0, 0, 0);
  frameLayout->setSpacing(0);
  layout->addWidget(frame, 0);
  m_host = named(NanoVGWidget::createForPanel(this, frameLayout, this), "host");
  setTabOrder(m_buttonOptions, m_sliderZoom);
  setTabOrder(m_sliderZoom, m_buttonDecrZoom);
  setTabOrder(m_buttonDecrZoom, m_buttonIncrZoom);

  // The label keeps the width of its widest text, so the slider does not jump.
  m_labelZoom->setFixedSize(m_labelZoom->sizeHint());

  auto* menu = new QMenu(m_buttonOptions);
  auto* page = new QWidget(menu);
  auto* pageLayout = new QVBoxLayout(page);
  pageLayout->setContentsMargins(9, 9, 9, 9);
  auto* group = named(new QGroupBox(tr("UI"), page), "groupUI");
  auto* groupLayout = new QVBoxLayout(group);
  m_checkPhotoName = named(new QCheckBox(tr("Show Photo Name"), group), "checkPhotoName");
  m_checkInfo = named(new QCheckBox(tr("Show Loupe Info"), group), "checkInfo");
  groupLayout->addWidget(m_checkPhotoName);
  groupLayout->addWidget(m_checkInfo);
  pageLayout->addWidget(group);
  auto* action = new QWidgetAction(menu);
  // The action takes ownership of the page, which goes away with the menu.
  action->setDefaultWidget(page);
  menu->addAction(action);
  m_buttonOptions->setMenu(menu);

  connect(m_buttonIncrZoom, &QToolButton::clicked, this, &LoupeWidget::handleIncr);
  connect(m_buttonDecrZoom, &QToolButton::clicked, this, &LoupeWidget::handleDecr);
  connect(m_sliderZoom, &QSlider::valueChanged, this, &LoupeWidget::handleSlider);
  connect(m_checkPhotoName, &QCheckBox::toggled, this, &LoupeWidget::handleOptionsUpdated);
  connect(m_checkInfo, &QCheckBox::toggled, this, &LoupeWidget::handleOptionsUpdated);
  GUIApplication* app = GUIApplication::current();
  OB_ASSERT(app != nullptr);
  if (app != nullptr) {
    connect(app, &GUIApplication::optionsChanged, this, &LoupeWidget::requestFrame);
    connect(app, &GUIApplication::cameraMetadataUpdated, this, &LoupeWidget::handleCameraMetadataUpdated);
    connect(app, &GUIApplication::photoLoaded, this, &LoupeWidget::handlePhotoLoaded);
    connect(app, &GUIApplication::photoDeleted, this, &LoupeWidget::handlePhotoDeleted);
    connect(app, &GUIApplication::photoUpdated, this, &LoupeWidget::handlePhotoUpdated);
    connect(this, &LoupeWidget::regionChanged, app, &GUIApplication::loupeUpdated);
  }

  if (LoupeOptions* o = options()) {
    {
      // The handler stores both boxes at once. Unblocked, setting the first box would write the
      // second one's unset state over its option before that option is read.
      const QSignalBlocker a(m_checkPhotoName);
      const QSignalBlocker b(m_checkInfo);
      m_checkPhotoName->setChecked(o->showPhotoName);
      m_checkInfo->setChecked(o->showInfo);
    }
    m_centerX = o->centerX;
    m_centerY = o->centerY;
    // Not blocked: a changed value runs handleSlider, which needs the label and the host to exist
    // already.
    m_sliderZoom->setValue(o->zoom);
  }
  // Needed when the stored zoom equals the slider's starting value of 100, since valueChanged is
  // not emitted then.
  m_labelZoom->setText(QStringLiteral("%1 %").arg(m_sliderZoom->value()));
}

LoupeWidget::~LoupeWidget() {
  // Child widgets are deleted later, in the QWidget destructor, when this class's part is already
  // gone. Detaching first keeps the host from calling draw() on it.
  m_host->setContentProducer(nullptr);
}

void LoupeWidget::requestFrame() {
  m_host->requestUpdate();
}

// Null without a valid application context, so callers test the result before using it.
LoupeOptions* LoupeWidget::options() const {
  AppContext ctx;
  return ctx.isValid() ? &ctx.options().loupe[m_index] : nullptr;
}

// The values are taken as given. The next draw that has a loaded texture limits them, saves them
// and reports the new region.
void LoupeWidget::setCenter(float x, float y) {
  m_centerX = x;
  m_centerY = y;
  requestFrame();
}

// Goes to the next multiple above v, in tens below 100 and in 25s from there on: 95 gives 100, 100
// gives 125 and 110 gives 125.
int LoupeWidget::zoomStepUp(int v) { return v >= 100 ? (v + 25) / 25 * 25 : (v + 10) / 10 * 10; }

// The mirror of zoomStepUp, except that 100 itself steps in tens: 125 gives 100, 110 gives 100,
// 100 gives 90 and 95 gives 90.
int LoupeWidget::zoomStepDown(int v) {
  if (v <= 100) return v % 10 == 0 ? v - 10 : v / 10 * 10;
  return v % 25 == 0 ? v - 25 : v / 25 * 25;
}

// Zoom and centre stay as they are, so the new photo opens at the same relative place.
void LoupeWidget::viewPhoto(PhotoId photoId) {
  m_photo = photoId;
  requestFrame();
}

// The step functions know no limits; the slider's range stops the value at either end.
void LoupeWidget::handleIncr() { m_sliderZoom->setValue(zoomStepUp(m_sliderZoom->value())); }
void LoupeWidget::handleDecr() { m_sliderZoom->setValue(zoomStepDown(m_sliderZoom->value())); }

void LoupeWidget::handleSlider() {
  if (LoupeOptions* o = options()) o->zoom = m_sliderZoom->value();
  m_labelZoom->setText(QStringLiteral("%1 %").arg(m_sliderZoom->value()));
  requestFrame();
}

void LoupeWidget::handleOptionsUpdated() {
  if (LoupeOptions* o = options()) {
    o->showPhotoName = m_checkPhotoName->isChecked();
    o->showInfo = m_checkInfo->isChecked();
  }
  requestFrame();
}

void LoupeWidget::handleCameraMetadataUpdated(CameraMetadataId cameraMetadataId) {
  if (!m_photo.isValid()) return;
  // The camera's metadata feeds the orientation, so a change matters only when it belongs to the
  // shown photo's camera.
  if (SchemaContext(true).findCameraMetadataIdByPhotoId(m_photo) == cameraMetadataId) requestFrame();
}

void LoupeWidget::dropPhoto() {
  m_photo = PhotoId();
  requestFrame();
}

void LoupeWidget::handlePhotoUpdated(PhotoId photoId) {
  // The validity test is needed because two invalid ids could compare equal.
  if (photoId != m_photo || !m_photo.isValid()) return;
  const PhotoRecord photo = SchemaContext(true).getPhoto(photoId);
  if (photo.location == PHOTOLOCATION_Orphaned || photo.location == PHOTOLOCATION_Deleted) dropPhoto();
}

void LoupeWidget::handlePhotoDeleted(PhotoId photoId) {
  if (photoId == m_photo && m_photo.isValid()) dropPhoto();
}

void LoupeWidget::handlePhotoLoaded(gpuphoto_t* photo) {
  if (!OB_ASSERT(photo != nullptr)) return;
  // Drawing gives up while the texture is not loaded, so this signal brings the picture in once it
  // is.
  if (m_photo.isValid() && photo->photoId == m_photo.value) requestFrame();
}

void LoupeWidget::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  // Showing or hiding the panel is reported as a region change too, although the region itself is
  // the same.
  emit regionChanged();
}

void LoupeWidget::hideEvent(QHideEvent* event) {
  QWidget::hideEvent(event);
  emit regionChanged();
  // Stops the ticks of a hidden panel. Showing needs no counterpart, since the next draw sets the
  // connection.
  updatePulseConnection();
}

void LoupeWidget::updatePulseConnection() {
  m_tick.follow(m_animated && isVisible(), this, &LoupeWidget::requestFrame);
}

// The inputs apply in turn: the middle button resets to 100, then a right drag and the wheel scale
// the result, and the range is enforced last. From 200, a drag of 10 down gives 220, while a wheel
// value of 1 gives 180.
int LoupeWidget::frameZoom(const UIState& ui) const {
  double z = m_sliderZoom->value();
  if (ui.wasPressed(UIBUTTON_Middle)) z = 100;
  if (ui.m_buttonDown[UIBUTTON_Right]) z = std::trunc(z * (1.0 + static_cast<double>(ui.m_mouseDelta.y) * 0.01));
  if (ui.m_wheel != 0.0f) z = std::trunc(z * (1.0 - static_cast<double>(ui.m_wheel) * 0.1));
  return static_cast<int>(std::clamp(z, static_cast<double>(LOUPE_SCALE_MIN), static_cast<double>(LOUPE_SCALE_MAX)));
}

void LoupeWidget::draw(gpu_t* gpu, gpuview_t* view, UIState* ui) {
  // Reset first because drawContent has several early returns; after any of them the ticks stop.
  m_animated = false;
  drawContent(gpu, view, ui);
  updatePulseConnection();
}

void LoupeWidget::drawContent(gpu_t* gpu, gpuview_t* view, UIState* ui) {
  if (gpu == nullptr || ui == nullptr) return;
  nanovg_context_t* ctx = gpu->nanovg_ctx;

  // The zoom is handled before the photo is checked, so the mouse works the slider even with no
  // photo.
  const int z = frameZoom(*ui);
  if (z != m_sliderZoom->value()) {
    const QSignalBlocker block(m_sliderZoom);
    m_sliderZoom->setValue(z);
  }
  m_labelZoom->setText(QStringLiteral("%1 %").arg(z));

  if (!m_photo.isValid()) return;
  SchemaContext schema(true);
  const PhotoRecord photo = schema.getPhoto(m_photo);
  const CameraMetadataRecord metadata = schema.findCameraMetadataByCameraId(photo.camera_id);
  gpuphoto_t* gp = gputracker_get_photo(gpu->tracker, m_photo);
  if (gp == nullptr) return;
  gputexture_t* texture = gpuphoto_texture_level0(gpu->tracker, *gp);
  if (texture == nullptr || !gputexture_is_loaded(*texture)) return;

  gpuview_use_texture(*view, texture);
  gputexture_touch(*texture);
  const PreviewOptions* p = preview_options();
  // Without options the photo's rotation is applied and the camera's is not. The loupe never
  // mirrors.
  const Orientation orientation = photo_orientation(&texture->format, photo, metadata, p == nullptr || p->applyPhotoRotation,
                                                    p != nullptr && p->applyCameraRotation, false);
  // The size as seen: a quarter turn makes 6000 x 4000 into 4000 x 6000. The centre and region
  // refer to this turned picture.
  const Rect2 size = rect_orient_size(Rect2(static_cast<float>(texture->format.width),
                                            static_cast<float>(texture->format.height)),
                                      orientation);
  const float W = size.width();
  const float H = size.height();
  // Both values are divisors below.
  if (W <= 0.0f || H <= 0.0f) return;
  const float s = static_cast<float>(m_sliderZoom->value()) / 100.0f;

  // The picture follows the mouse.
  if (ui->m_buttonDown[UIBUTTON_Left]) {
    // Dragging right moves the centre left. With W at 4000 and a zoom of 200 the picture is 8000
    // wide, so 80 pixels shift the centre by 0.01.
    m_centerX -= ui->m_mouseDelta.x / (W * s);
    m_centerY -= ui->m_mouseDelta.y / (H * s);
  }
  // The visible share of the photo: a pane 400 wide on a 4000 pixel photo at 200 % shows 0.05 of
  // it. Above 1 the pane is larger than the picture.
  const float w = ui->m_width / W / s;
  const float h = ui->m_height / H / s;
  // Done on every draw, not just after a drag, because zooming or resizing changes the limits too.
  m_centerX = clamp_loupe_center(m_centerX, w);
  m_centerY = clamp_loupe_center(m_centerY, h);

  const Rect2 region(m_centerX - w * 0.5f, m_centerY - h * 0.5f, m_centerX + w * 0.5f, m_centerY + h * 0.5f);
  // The region includes its extent, so a zoom or resize counts as a change as well. The test keeps
  // an unchanged frame from emitting again.
  if (region != m_region) {
    m_region = region;
    if (LoupeOptions* o = options()) {
      o->centerX = m_centerX;
      o->centerY = m_centerY;
    }
    emit regionChanged();
  }

  const Rect2 panel(ui->m_width, ui->m_height);
  const Rect2 uv = rect_intersect(region, Rect2(1.0f, 1.0f));
  // Maps the part inside the photo back to the pane. For a region from -0.5 to 1.5, uv is 0 to 1
  // and the target is the middle half: 100 to 300 in a pane 400 wide.
  const Rect2 target = rect_remap(panel, region, uv);
  nanovg_highlight(ctx, p != nullptr && p->showHighlights ? 1 : 0);
  // The highlights need repeated frames, which draw() arranges from this flag afterwards.
  if (p != nullptr && p->showHighlights) m_animated = true;
  gpunanovg_draw_texture(ctx, *texture, uv, target, orientation, 1.0f);
  // Switched off again so that the mode does not reach the text boxes drawn next.
  nanovg_highlight(ctx, 0);

  const LoupeOptions* o = options();
  if (o != nullptr && o->showPhotoName) {
    // A photo without a name of its own shows its computed name, and no box is drawn if that is
    // empty too.
    const char* name = string_is_empty(photo.name) ? string_cstr(photo.computed_name) : string_cstr(photo.name);
    if (name != nullptr && *name != '\0') overlay_corner_box(ctx, gpu->font_sans, vec2{14.0f, 14.0f}, name, false);
  }
  if (o != nullptr && o->showInfo) {
    char text[256];
    // The position is the centre in pixels of the turned photo: 0.25 of a width of 4000 prints
    // 1000.
    std::snprintf(text, sizeof(text), "Zoom: %d%%\nPosition: %d, %d\n%d x %d %s", m_sliderZoom->value(),
                  static_cast<int>(W * m_centerX), static_cast<int>(H * m_centerY), static_cast<int>(W),
                  static_cast<int>(H), loupe_format_name(photo.format));
    overlay_corner_box(ctx, gpu->font_sans, vec2{14.0f, ui->m_height - 14.0f}, text, true);
  }
}

}  // namespace ob
