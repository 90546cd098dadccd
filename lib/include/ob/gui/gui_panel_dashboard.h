#pragma once
// DashboardWidget: the dock panel that shows every camera of the grid at once,
// one tile per camera under a header bar that counts the ready cameras and
// shows the progress of photo transfers. A tile shows the camera's latest
// photo (or its status colour), its live view, its status, warnings and a
// block of information; tiles too small to read become status boxes with an
// enlarged copy of the one under the mouse. A right click on a tile opens the
// camera menu for that camera alone. The active camera's tile (the one
// Camera Controls and the camera keys act on) and the tiles of cameras whose
// last photo never arrived carry marks of their own.
//
// The cameras and their order come from the panel's own filtered, sorted
// camera model: group, node and status filters and one of seven sort columns,
// all kept in the "dashboard" options. The panel draws into an embedded
// NanoVGWidget as its content producer; while its last frame showed a pulsing
// warning or running live view and the panel is visible the application tick
// drives its frames (a tick draws only when something pulses, a live-view
// picture came or a review ended), otherwise row signals, option changes and
// input do. The layout figures are the pure functions
// of gui_dashboard_layout.h. GUI thread only.
#include <QHash>
#include <QWidget>
#include <memory>
#include <vector>

#include "ob/db/schema_records.h"
#include "ob/gui/gpu_geometry.h"
#include "ob/gui/gpu_nanovgwidget.h"
#include "ob/gui/gui_cameradeliveries.h"
#include "ob/gui/gui_camerafilter.h"
#include "ob/gui/gui_tickfollower.h"

struct dashboardlayout_t;
struct gridlistener_t;

namespace ob {

class Actions;
class CameraMenu;
class DashboardLVOptionsWidget;
class DashboardOptionsWidget;
struct DashboardOptions;
struct DashboardWidgetForm;
struct gpuphoto_t;
class LiveviewDecoder;

class DashboardWidget : public QWidget, public NanoVGWidget::ContentProducer {
  Q_OBJECT

 public:
  explicit DashboardWidget(QWidget* parent);
  ~DashboardWidget() override;
  QSize minimumSizeHint() const override;

  // One frame: header, tiles, the enlarged copy of a hovered small tile.
  void draw(gpu_t* gpu, gpuview_t* view, UIState* uistate) override;

  FilteredCameraModel* model() { return &m_model; }
  NanoVGWidget* host() { return m_host; }
  CameraMenu* cameraMenu() { return m_cameraMenu; }
  Actions* actions() { return m_actions; }
  // The application tick drives the frames.
  bool isTickConnected() const { return m_tick.active(); }
  // The last frame showed something that runs on by itself: a warning that
  // pulses or a camera's live view.
  bool isAnimated() const { return m_animated; }
  // Whether a tick at `nowTicks` has anything new to show: the last frame
  // showed a pulse, a live-view picture arrived or was decoded since, or a
  // photo shown for review has had its time. Otherwise the tick's frame would
  // be the last one again and is not drawn.
  bool frameDue(int64_t nowTicks) const;
  // When the camera's latest photo was saved (counter ticks), 0 when never.
  int64_t photoSaveTicks(CameraId cameraId) const { return m_photoSaveTicks.value(cameraId.value, 0); }
  // Which cameras did not deliver their last photo (marked on their tiles).
  const CameraDeliveries& deliveries() const { return m_deliveries; }
  // The camera Camera Controls and the camera keys act on, marked on its tile.
  static CameraId activeCamera();
  // Decodes the tiles' live view in the background; null before the first
  // frame with live view.
  LiveviewDecoder* liveviewDecoder() { return m_decoder.get(); }

 public slots:
  void handlePhotoSaved(ob::PhotoId photoId);
  void handlePhotoLoaded(ob::gpuphoto_t* photo);
  void handleCameraInserted(ob::CameraId cameraId);
  void handleCameraDeleted(ob::CameraId cameraId);
  void handleCameraUpdated(ob::CameraId cameraId);
  void handleHighlightWarningsToggled();
  void handleInfoToggled();
  void handleGroupChanged();
  void handleNodeChanged();
  void handleShowFiltersToggled();
  void populateGroupCombo();
  void populateNodeCombo();
  void handleSortChanged();
  void handleFilterStatusChanged();
  void hideFilters();

 protected:
  void hideEvent(QHideEvent* event) override;

 private:
  struct Frame;
  void requestFrame();
  // The application tick while animated: a frame when one is due.
  void handleTick();
  void optionsWritten();
  // Connects or disconnects the tick as the last frame and visibility ask.
  void updateAnimation();
  void drawContent(gpu_t* gpu, gpuview_t* view, UIState* uistate);
  void drawTile(Frame& frame, CameraId cameraId, int row, const Rect2& tile, bool preview);
  // Whether the camera's latest photo is still shown for review at the
  // frame's time instead of its live view; `age`, when given, gets the
  // photo's age in seconds.
  bool inReview(CameraId cameraId, int64_t frameTicks, int64_t reviewTime, int64_t* age) const;
  // The tiles and the enlarged copy of a hovered small one.
  void drawTiles(Frame& frame, const ::dashboardlayout_t& layout, int n);
  // Tells the decoder which cameras' live view the first `rows` tiles show,
  // and how large, so their new frames are decoded as they arrive.
  void askLiveview(Frame& frame, const ::dashboardlayout_t& layout, int rows);
  void popupMenuAt(CameraId cameraId, const UIState& uistate);
  // The active camera's and the failed delivery's outlines and tags.
  void drawMarks(nanovg_context_t* ctx, int font, CameraId cameraId, const Rect2& tile);

  DashboardWidgetForm* m_ui = nullptr;
  NanoVGWidget* m_host = nullptr;
  DashboardOptionsWidget* m_optionsPage = nullptr;
  DashboardLVOptionsWidget* m_liveviewPage = nullptr;
  FilteredCameraModel m_model;
  Actions* m_actions = nullptr;
  CameraMenu* m_cameraMenu = nullptr;
  QHash<int64_t, int64_t> m_photoSaveTicks;
  CameraDeliveries m_deliveries;
  TickFollower m_tick;  // repaints each tick while something animates
  bool m_animated = false;  // set by the frame being drawn
  bool m_pulsing = false;   // the last frame showed a pulse: every tick draws
  bool m_liveviewNews = false;  // a live-view picture arrived since the last frame
  std::vector<int64_t> m_reviewed;  // cameras the last frame showed a photo of in review
  std::unique_ptr<LiveviewDecoder> m_decoder;  // made on the first frame with live view
  // Hears of each new live-view frame, so it is decoded as it comes.
  std::unique_ptr<gridlistener_t> m_gridListener;
  const int m_layer;  // the drawing layer that keeps the tiles between frames
};

}  // namespace ob
