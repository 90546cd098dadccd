#pragma once
// FilmstripWidget: the dock panel of photo thumbnails. Shows the photos its
// own filtered photo model accepts (not hidden, on the computer or on a card,
// no videos), in the model's order, as a horizontal strip, a vertical strip or
// a grid ("layoutMode"; Automatic follows the panel's shape). The photo being
// viewed is outlined; a click views a photo, a click on a star rates it, a
// right click opens its context menu; the arrow, page, Home and End keys walk
// through the photos, the wheel and the scroll bar scroll by photo (strip) or
// row (grid). The filter bar sits above the thumbnails while it fits and moves
// into a pop-up under the filter button when it does not.
//
// Every frame of the embedded NanoVGWidget calls draw, which lays out, draws
// and answers input in one pass; nothing of the layout is kept between frames.
// Viewing goes through the panel's own Actions to the main window, and comes
// back through viewPhoto (the preview calls it whenever it shows a photo).
// GUI thread only.
#include <QWidget>
#include <vector>

#include "ob/db/schema_records.h"
#include "ob/gui/gpu_nanovgwidget.h"
#include "ob/gui/gui_actions.h"
#include "ob/gui/gui_filmstrip_layout.h"
#include "ob/gui/gui_photofilter.h"

class QBoxLayout;
class QFrame;
class QGridLayout;
class QMenu;
class QScrollBar;
class QToolButton;

namespace ob {

class FilmstripOptionsWidget;
class PhotoFilterBar;
class PhotoMenu;

class FilmstripWidget : public QWidget, public NanoVGWidget::ContentProducer {
  Q_OBJECT

 public:
  // Over the application's photo model.
  explicit FilmstripWidget(QWidget* parent);
  // Over another photo model (a PhotoGridModel; benchmarks and tools).
  FilmstripWidget(QWidget* parent, QAbstractItemModel* photos);
  ~FilmstripWidget() override;

  void draw(gpu_t* gpu, gpuview_t* view, UIState* uistate) override;

  FilteredPhotoModel* model() { return &m_model; }
  NanoVGWidget* host() const { return m_host; }
  PhotoFilterBar* filterBar() const { return m_filterBar; }
  QMenu* filterPopup() const { return m_filterPopup; }
  PhotoMenu* photoMenu() const { return m_photoMenu; }
  Actions* actions() { return &m_actions; }
  PhotoId viewedPhotoId() const { return m_viewedPhotoId; }
  bool filtersInPopup() const { return m_filtersInPopup; }
  int pageSize() const { return m_pageSize; }
  float maxAspect() const { return m_maxAspect; }
  // The layout the options and the panel's size give now.
  FilmstripShape shape() const;

 public slots:
  void viewPhoto(ob::PhotoId photoId);
  void populateOptions();
  void populateFilters();
  void handleOptionsUpdated();
  void handleFiltersUpdated();
  void handleCameraMetadataUpdated();
  void handleDataChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight, const QList<int>& roles);
  void handleRowsInserted(const QModelIndex& parent, int first, int last);
  void handlePhotoUpdated(ob::PhotoId photoId);
  void handlePhotoDeleted(ob::PhotoId photoId);
  void resizeScrollbar();
  void hideFilters();
  void updateFilterPlacement();
  void handleFilterButtonClicked();

 private slots:
  // Every row of the model fed to the widest ratio, then the scroll bars.
  void takeEveryRow();

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  void buildForm();
  bool updateMaxAspect(PhotoId photoId);
  int rowOfPhoto(PhotoId photoId) const;
  // Scrolls to the viewed photo when that is still to be done and its row is
  // in the model.
  void scrollToViewed();
  void viewRow(int row);
  void drawItems(gpu_t* gpu, gpuview_t* view, UIState* uistate, FilmstripShape shape, int columns);

  NanoVGWidget* m_host = nullptr;
  FilmstripOptionsWidget* m_optionsPage = nullptr;
  FilteredPhotoModel m_model;
  Actions m_actions;
  PhotoMenu* m_photoMenu = nullptr;
  QBoxLayout* m_mainLayout = nullptr;
  QBoxLayout* m_toolLayout = nullptr;
  QBoxLayout* m_contentLayout = nullptr;
  QGridLayout* m_gridLayout = nullptr;
  QMenu* m_filterPopup = nullptr;
  QWidget* m_filterPopupContainer = nullptr;
  PhotoFilterBar* m_filterBar = nullptr;
  QToolButton* m_buttonOptions = nullptr;
  QToolButton* m_buttonInfo = nullptr;
  QToolButton* m_buttonHistogram = nullptr;
  QToolButton* m_buttonFilters = nullptr;
  QFrame* m_frameContent = nullptr;
  QScrollBar* m_scrollbarHorizontal = nullptr;
  QScrollBar* m_scrollbarVertical = nullptr;
  bool m_filtersInPopup = false;
  int64_t m_filterPopupClosedAt = 0;  // milliseconds since 1970
  PhotoId m_viewedPhotoId;
  // The viewed photo's row was not in the model when it was viewed (the rows
  // of a photo just saved come later): the strip goes to it when it comes.
  bool m_scrollToViewed = false;
  float m_maxAspect = 1.0f;
  int m_pageSize = 1;
  // The photos whose stars the last frame drew: only those can be rated by
  // a click.
  std::vector<PhotoId> m_starsShown;
};

}  // namespace ob
