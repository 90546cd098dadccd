// The filmstrip panel: its form and layouts, the options and filter pop-ups,
// the scroll bars and page size, the viewed photo and the reactions to model
// and database changes. The drawing is in gui_panel_filmstrip_draw.cpp.
#include "ob/gui/gui_panel_filmstrip.h"

#include <QBoxLayout>
#include <QCoreApplication>
#include <QFrame>
#include <QGridLayout>
#include <QMenu>
#include <QResizeEvent>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QToolButton>
#include <QWidgetAction>

#include "ob/app/app_context.h"
#include "ob/app/app_options.h"
#include "ob/core/core_datetime.h"
#include "ob/db/schema_context.h"
#include "ob/gui/gui_application.h"
#include "ob/gui/gui_formnames.h"
#include "ob/gui/gui_modelids.h"
#include "ob/gui/gui_page_filmstripoptions.h"
#include "ob/gui/gui_photofilterbar.h"
#include "ob/gui/gui_photomodel.h"
#include "ob/gui/gui_photomenu.h"

namespace ob {

namespace {

// Runs the filmstrip panel: it builds the widgets, keeps the panel's photo model and turns panel
// size, layout options and photo shapes into a page size and a scroll range. Rows that arrive or
// change raise the widest aspect seen and then go through resizeScrollbar, which lays the panel
// out anew, moves the filter bar between panel and pop-up, and requests a repaint. A viewed photo
// without a row keeps m_scrollToViewed set, so that later model changes retry the scroll. Button
// clicks are stored in the options before optionsChanged is emitted.
QString filmstrip_form_text(const char* text) { return QCoreApplication::translate("FilmstripWidget", text); }

QAbstractItemModel* app_photo_model() {
  GUIApplication* app = GUIApplication::current();
  return app != nullptr ? app->photoModel() : nullptr;
}

// A click on the filter button right after the pop-up closed is the click
// that closed it: it must not open it again.
constexpr int64_t kPopupReopenMs = 200;

QToolButton* tool_button(QWidget* parent, const char* name, const char* tip, bool checkable) {
  auto* button = named(new QToolButton(parent), name);
  button->setToolTip(filmstrip_form_text(tip));
  button->setCheckable(checkable);
  return button;
}

// A menu whose only entry is `widget`.
QMenu* widget_menu(QWidget* parent, QWidget* widget) {
  // Ownership runs from parent to menu to action to widget: setDefaultWidget takes the widget
  // over, so callers must not delete it.
  auto* menu = new QMenu(parent);
  auto* action = new QWidgetAction(menu);
  action->setDefaultWidget(widget);
  menu->addAction(action);
  return menu;
}

}  // namespace

FilmstripWidget::FilmstripWidget(QWidget* parent) : FilmstripWidget(parent, app_photo_model()) {}

// The given model is only the source. Row numbers throughout this class are those of m_model,
// after its filters. buildForm has to come first, since everything below uses its widgets.
FilmstripWidget::FilmstripWidget(QWidget* parent, QAbstractItemModel* photos) : QWidget(parent), m_model(photos) {
  buildForm();
  m_host->setContentProducer(this);

  // The options page in an instant pop-up of its tool button.
  auto* optionsHolder = new QWidget(this);
  auto* optionsLayout = new QVBoxLayout(optionsHolder);
  optionsLayout->setContentsMargins(0, 0, 0, 0);
  m_optionsPage = new FilmstripOptionsWidget(optionsHolder);
  optionsLayout->addWidget(m_optionsPage);
  m_buttonOptions->setMenu(widget_menu(this, optionsHolder));
  m_buttonOptions->setPopupMode(QToolButton::InstantPopup);

  // Set before the model's signals are connected, so these changes run no handler here;
  // takeEveryRow at the end accounts for the resulting rows.
  m_model.showHidden(false);
  m_model.setFilterLocations({QStringLiteral("Camera"), QStringLiteral("Local Disk")});
  m_model.showOnCard(true);
  m_model.showVideos(false);
  m_photoMenu = new PhotoMenu(&m_actions, this);

  GUIApplication* app = GUIApplication::current();
  OB_ASSERT(app != nullptr);
  connect(m_filterBar, &PhotoFilterBar::filtersStored, this, [this] {
    m_host->requestUpdate();
    if (GUIApplication* a = GUIApplication::current()) emit a->optionsChanged();
  });
  // Layout mode and column count decide the shape of the strip, so changed options need the whole
  // geometry again, not just a repaint.
  connect(m_optionsPage, &FilmstripOptionsWidget::optionsUpdated, this, &FilmstripWidget::resizeScrollbar);
  connect(&m_model, &QAbstractItemModel::dataChanged, this, &FilmstripWidget::handleDataChanged);
  connect(&m_model, &QAbstractItemModel::rowsInserted, this, &FilmstripWidget::handleRowsInserted);
  // Removal only recounts the rows. m_maxAspect keeps the largest ratio seen, even when the photo
  // it came from is gone.
  connect(&m_model, &QAbstractItemModel::rowsRemoved, this, &FilmstripWidget::resizeScrollbar);
  // A reset brings every row anew: each may be wider than any seen so far.
  connect(&m_model, &QAbstractItemModel::modelReset, this, &FilmstripWidget::takeEveryRow);
  if (app != nullptr) {
    connect(app, &GUIApplication::optionsChanged, m_host, &NanoVGWidget::requestUpdate);
    connect(app, &GUIApplication::cameraMetadataUpdated, this, &FilmstripWidget::handleCameraMetadataUpdated);
    connect(app, &GUIApplication::photoDeleted, this, &FilmstripWidget::handlePhotoDeleted);
    connect(app, &GUIApplication::photoUpdated, this, &FilmstripWidget::handlePhotoUpdated);
    // The list needs signals of one and the same type; a signal with other parameters has to be
    // connected on its own.
    for (auto signal : {&GUIApplication::photoSaved, &GUIApplication::photoTaken, &GUIApplication::photoInserted,
                        &GUIApplication::photoUpdated})
      connect(app, signal, m_host, &NanoVGWidget::requestUpdate);
    connect(app, &GUIApplication::photoLoaded, m_host, &NanoVGWidget::requestUpdate);
  }
  // A new order moves rows, but this scrolls only while a scroll is still pending, so sorting does
  // not pull the user back to the viewed photo.
  connect(&m_model, &QAbstractItemModel::layoutChanged, this, &FilmstripWidget::scrollToViewed);
  for (QScrollBar* bar : {m_scrollbarVertical, m_scrollbarHorizontal}) {
    connect(bar, &QScrollBar::valueChanged, m_host, &NanoVGWidget::requestUpdate);
    // Where the user scrolls to counts more than a row still to come.
    connect(bar, &QScrollBar::actionTriggered, this, [this] { m_scrollToViewed = false; });
  }
  // These two use clicked, which setChecked does not emit, so loading the stored options does not
  // write them back.
  connect(m_buttonInfo, &QToolButton::clicked, this, &FilmstripWidget::handleOptionsUpdated);
  connect(m_buttonHistogram, &QToolButton::clicked, this, &FilmstripWidget::handleOptionsUpdated);
  // Slots run in the order they were connected: the bar is placed first, then the choice is stored
  // and announced. Using toggled lets hideFilters take the same path as a user's click.
  connect(m_buttonFilters, &QToolButton::toggled, this, &FilmstripWidget::updateFilterPlacement);
  connect(m_buttonFilters, &QToolButton::toggled, this, &FilmstripWidget::handleOptionsUpdated);
  connect(m_buttonFilters, &QToolButton::clicked, this, &FilmstripWidget::handleFilterButtonClicked);
  // The bar refills its choosers once per tick when cameras or photos come
  // (see PhotoFilterBar); its own controls call back through filtersStored.

  populateFilters();
  populateOptions();
  // The rows already there when the panel comes count as well: the first page
  // must not be sized for square photos when the database holds wide ones.
  takeEveryRow();
}

// The order matters: the aspects determine the page size, the page size determines the scroll
// range, and setValue clamps to that range. With the initial range of 0 to 0, scrolling to 12
// before resizeScrollbar would end at 0.
void FilmstripWidget::takeEveryRow() {
  for (int row = 0; row < m_model.rowCount(); ++row) updateMaxAspect(photoIdFromIndex(m_model.index(row, 0)));
  resizeScrollbar();
  scrollToViewed();
}

FilmstripWidget::~FilmstripWidget() {
  // The host may still paint while the window goes: it must not call back.
  m_host->setContentProducer(nullptr);
}

// The layouts nest: the main layout holds tools and content, the content holds the filter bar
// above a grid, and the grid holds the frame and both scroll bars. Main and tool layouts are plain
// QBoxLayouts because resizeScrollbar changes their direction.
void FilmstripWidget::buildForm() {
  setObjectName(QStringLiteral("FilmstripWidget"));
  setWindowTitle(filmstrip_form_text("Filmstrip"));
  resize(100, 97);
  m_buttonOptions = tool_button(this, "buttonOptions", QT_TRANSLATE_NOOP("FilmstripWidget", "Options"), false);
  m_buttonInfo = tool_button(this, "buttonInfo", QT_TRANSLATE_NOOP("FilmstripWidget", "Show Photo Information"), true);
  m_buttonHistogram =
      tool_button(this, "buttonHistogram", QT_TRANSLATE_NOOP("FilmstripWidget", "Show Photo Histogram"), true);
  m_buttonFilters = tool_button(this, "buttonFilters", QT_TRANSLATE_NOOP("FilmstripWidget", "Show Filters"), true);
  m_filterBar = new PhotoFilterBar(PhotoFilterSetup::filmstrip(), &m_model, nullptr, this);
  // Showing the bar never widens the panel, nor the window around its dock:
  // it asks for no width of its own (resizeScrollbar moves it into the pop-up
  // when the panel is narrower than its controls).
  m_filterBar->setMinimumWidth(1);
  m_frameContent = named(new QFrame(this), "frameContent");
  m_frameContent->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::MinimumExpanding);
  m_frameContent->setLineWidth(0);
  m_scrollbarHorizontal = named(new QScrollBar(Qt::Horizontal, this), "scrollbarHorizontal");
  m_scrollbarVertical = named(new QScrollBar(Qt::Vertical, this), "scrollbarVertical");
  for (QScrollBar* bar : {m_scrollbarHorizontal, m_scrollbarVertical}) bar->setRange(0, 0);
  m_scrollbarVertical->hide();

  auto* frameLayout = new QVBoxLayout(m_frameContent);
  frameLayout->setSpacing(0);
  frameLayout->setContentsMargins(0, 0, 0, 0);
  m_host = named(NanoVGWidget::createForPanel(m_frameContent, frameLayout, nullptr), "filmstripView");

  m_toolLayout = new QBoxLayout(QBoxLayout::LeftToRight);
  m_toolLayout->setSpacing(6);
  m_toolLayout->setContentsMargins(6, 6, 6, 6);
  m_toolLayout->addWidget(m_buttonOptions);
  m_toolLayout->addWidget(m_buttonInfo);
  m_toolLayout->addWidget(m_buttonHistogram);
  m_toolLayout->addStretch(1);
  m_toolLayout->addWidget(m_buttonFilters);

  m_gridLayout = new QGridLayout;
  m_gridLayout->setSpacing(0);
  m_gridLayout->setContentsMargins(0, 0, 0, 0);
  m_gridLayout->addWidget(m_frameContent, 0, 0);
  m_gridLayout->addWidget(m_scrollbarVertical, 0, 1);
  m_gridLayout->addWidget(m_scrollbarHorizontal, 1, 0);

  m_contentLayout = new QBoxLayout(QBoxLayout::TopToBottom);
  m_contentLayout->setSpacing(0);
  m_contentLayout->setContentsMargins(0, 0, 0, 0);
  m_contentLayout->addWidget(m_filterBar);
  m_contentLayout->addLayout(m_gridLayout, 1);

  m_mainLayout = new QBoxLayout(QBoxLayout::TopToBottom, this);
  m_mainLayout->setSpacing(0);
  m_mainLayout->setContentsMargins(0, 0, 0, 0);
  m_mainLayout->addLayout(m_toolLayout, 0);
  m_mainLayout->addLayout(m_contentLayout, 1);

  // Starts out empty; updateFilterPlacement moves the one filter bar in and out, so its controls
  // keep their state in either place.
  m_filterPopupContainer = new QWidget(this);
  auto* popupLayout = new QVBoxLayout(m_filterPopupContainer);
  popupLayout->setContentsMargins(0, 0, 0, 0);
  m_filterPopup = widget_menu(this, m_filterPopupContainer);
  connect(m_filterPopup, &QMenu::aboutToHide, this, [this] { m_filterPopupClosedAt = time_now_ms(); });
}

// Computed from the current size and options at each call and never cached, so it cannot lag
// behind a resize. Without a valid context the automatic mode applies.
FilmstripShape FilmstripWidget::shape() const {
  AppContext ctx;
  const int mode = ctx.isValid() ? static_cast<int>(ctx.options().filmstrip.layoutMode) : static_cast<int>(FILMSTRIP_Automatic);
  return computeFilmstripLayout(mode, static_cast<float>(width()), static_cast<float>(height()));
}

void FilmstripWidget::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  resizeScrollbar();
}

// A linear search that gives -1 when the photo has no row, for instance because the filters
// exclude it.
int FilmstripWidget::rowOfPhoto(PhotoId photoId) const {
  for (int row = 0; row < m_model.rowCount(); ++row)
    if (photoIdFromIndex(m_model.index(row, 0)) == photoId) return row;
  return -1;
}

// Raises m_maxAspect if this photo is more elongated than those before, and tells whether it did.
// Photos without a known size are skipped, which also rules out a division by zero.
bool FilmstripWidget::updateMaxAspect(PhotoId photoId) {
  if (!photoId.isValid()) return false;
  const PhotoRecord photo = SchemaContext(true).getPhoto(photoId);
  if (photo.width == 0 || photo.height == 0) return false;
  const float w = static_cast<float>(photo.width);
  const float h = static_cast<float>(photo.height);
  // Longer side over shorter, so orientation does not count and the ratio is at least 1: 6000x4000
  // and 4000x6000 both give 1.5.
  const float ratio = w > h ? w / h : h / w;
  if (ratio <= m_maxAspect) return false;
  m_maxAspect = ratio;
  return true;
}

// Viewing the same photo again only repaints, which leaves the user's scroll position alone.
// Another valid photo requests one scroll, and an invalid id cancels a pending one.
void FilmstripWidget::viewPhoto(PhotoId photoId) {
  if (photoId != m_viewedPhotoId) {
    m_viewedPhotoId = photoId;
    m_scrollToViewed = photoId.isValid();
    scrollToViewed();
  }
  m_host->requestUpdate();
}

void FilmstripWidget::scrollToViewed() {
  if (!m_scrollToViewed) return;
  const int row = rowOfPhoto(m_viewedPhotoId);
  // The flag stays set, so the scroll happens once the photo's row has come.
  if (row < 0) return;
  m_scrollToViewed = false;
  AppContext ctx;
  const FilmstripShape s = shape();
  const FilmstripScroll to =
      filmstripScrollTo(s, ctx.isValid() ? std::max(ctx.options().filmstrip.gridColumns, 1) : 1, row);
  // The moves would each request a repaint through valueChanged; the single request below replaces
  // them.
  const QSignalBlocker b1(m_scrollbarVertical), b2(m_scrollbarHorizontal);
  m_scrollbarVertical->setValue(to.vertical);
  m_scrollbarHorizontal->setValue(to.horizontal);
  m_host->requestUpdate();
}

void FilmstripWidget::populateOptions() {
  AppContext ctx;
  if (!ctx.isValid()) return;
  const FilmstripOptions& o = ctx.options().filmstrip;
  {
    // Without the blockers, a change of the filter button would reach handleOptionsUpdated and
    // emit optionsChanged although the user chose nothing.
    const QSignalBlocker b1(m_buttonInfo), b2(m_buttonHistogram), b3(m_buttonFilters);
    m_buttonInfo->setChecked(o.showInfo);
    m_buttonHistogram->setChecked(o.showHistogram);
    m_buttonFilters->setChecked(o.showFilters);
  }
  // While it lives in the pop-up the bar is shown whenever the pop-up is.
  if (!m_filtersInPopup) m_filterBar->setVisible(o.showFilters);
}

void FilmstripWidget::populateFilters() { m_filterBar->populateFilters(); }

void FilmstripWidget::handleOptionsUpdated() {
  AppContext ctx;
  if (ctx.isValid()) {
    FilmstripOptions& o = ctx.options().filmstrip;
    o.showInfo = m_buttonInfo->isChecked();
    o.showHistogram = m_buttonHistogram->isChecked();
    // An uncheckable button (the bar in the pop-up) says nothing about the
    // choice, which waits for the bar's return to the panel.
    if (m_buttonFilters->isCheckable()) o.showFilters = m_buttonFilters->isChecked();
  }
  m_host->requestUpdate();
  if (GUIApplication* app = GUIApplication::current()) emit app->optionsChanged();
}

void FilmstripWidget::handleFiltersUpdated() { m_filterBar->handleFiltersUpdated(); }

void FilmstripWidget::handleCameraMetadataUpdated() { m_host->requestUpdate(); }

void FilmstripWidget::handleDataChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight,
                                        const QList<int>&) {
  // Both ends of the range are included. A photo skipped earlier for want of a size is measured
  // here once its row reports a change.
  for (int row = topLeft.row(); row <= bottomRight.row(); ++row)
    updateMaxAspect(photoIdFromIndex(m_model.index(row, 0)));
  resizeScrollbar();
}

void FilmstripWidget::handleRowsInserted(const QModelIndex&, int first, int last) {
  for (int row = first; row <= last; ++row) updateMaxAspect(photoIdFromIndex(m_model.index(row, 0)));
  resizeScrollbar();
  // Comes after resizeScrollbar so that the range already includes the new rows.
  scrollToViewed();
}

void FilmstripWidget::handlePhotoUpdated(PhotoId photoId) {
  // Other photos need nothing here, since photoUpdated also requests a repaint directly.
  if (!photoId.isValid() || photoId != m_viewedPhotoId) return;
  const PhotoRecord photo = SchemaContext(true).getPhoto(photoId);
  if (photo.location == PHOTOLOCATION_Orphaned || photo.location == PHOTOLOCATION_Deleted) {
    m_viewedPhotoId = PhotoId();
    m_host->requestUpdate();
  }
}

void FilmstripWidget::handlePhotoDeleted(PhotoId photoId) {
  if (!photoId.isValid() || photoId != m_viewedPhotoId) return;
  m_viewedPhotoId = PhotoId();
  m_host->requestUpdate();
}

// Recomputes everything that depends on size, options, row count or widest aspect. It is cheap to
// repeat: the filter bar moves only when its place changes.
void FilmstripWidget::resizeScrollbar() {
  AppContext ctx;
  const int32_t gridColumns = ctx.isValid() ? ctx.options().filmstrip.gridColumns : 1;
  const FilmstripShape s = shape();
  const bool horizontal = s.horizontalStrip();
  // A horizontal strip has its tools in a column to the left of the content; otherwise they form a
  // row above it.
  m_mainLayout->setDirection(horizontal ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom);
  m_toolLayout->setDirection(horizontal ? QBoxLayout::TopToBottom : QBoxLayout::LeftToRight);
  m_contentLayout->setContentsMargins(0, horizontal ? 6 : 0, 0, 0);

  // The bar takes the width the content has beside the tools; where its
  // controls do not fit there, it goes into the pop-up.
  const int beside_tools = horizontal ? width() - m_toolLayout->sizeHint().width() : width();
  // The tool layout's direction must be set by now, as its width hint depends on it. The controls'
  // need is read from the bar's layout because buildForm set the widget's own minimum to 1. In a
  // horizontal strip 300 wide with tools of 40, 260 remain, so a bar needing 320 goes into the
  // pop-up. A vertical strip without a grid uses the pop-up at any width.
  const bool popup = (s.vertical && !s.grid) || beside_tools < m_filterBar->layout()->minimumSize().width();
  if (popup != m_filtersInPopup) {
    // Stored before the call, because updateFilterPlacement reads the flag to choose the place.
    m_filtersInPopup = popup;
    updateFilterPlacement();
  }

  const int columns = std::max(gridColumns, 1);
  const int rows = filmstripRows(s, m_model.rowCount(), columns);
  m_pageSize = filmstripPageSize(s, static_cast<float>(width()), static_cast<float>(height()), columns, m_maxAspect,
                                 rows);
  const int maximum = filmstripScrollMaximum(rows, m_pageSize);
  // Both bars get the same range, so the value copied between them below is not clamped.
  m_scrollbarVertical->setRange(0, maximum);
  m_scrollbarHorizontal->setRange(0, maximum);
  m_scrollbarVertical->setVisible(s.vertical);
  m_scrollbarHorizontal->setVisible(horizontal);
  {
    const QSignalBlocker b1(m_scrollbarVertical), b2(m_scrollbarHorizontal);
    // The bar of the current direction leads and the other takes over its value.
    if (horizontal) {
      m_scrollbarVertical->setValue(m_scrollbarHorizontal->value());
    } else {
      m_scrollbarHorizontal->setValue(m_scrollbarVertical->value());
    }
  }
  m_host->requestUpdate();
}

// Goes through toggled, so the bar is hidden and the choice stored as after a click. While the bar
// is in the pop-up the button is uncheckable and this changes nothing.
void FilmstripWidget::hideFilters() { m_buttonFilters->setChecked(false); }

// Puts the bar where m_filtersInPopup says. It also runs on each toggle of the button, so it
// compares parents first and moves the bar only if it is in the wrong place.
void FilmstripWidget::updateFilterPlacement() {
  QLayout* popupLayout = m_filterPopupContainer->layout();
  if (m_filtersInPopup) {
    if (m_filterBar->parentWidget() != m_filterPopupContainer) {
      m_contentLayout->removeWidget(m_filterBar);
      popupLayout->addWidget(m_filterBar);
      // A bar hidden by the showFilters option would otherwise stay hidden inside the pop-up.
      m_filterBar->show();
    }
    // From now on a click opens the pop-up instead of switching the bar, and handleOptionsUpdated
    // leaves the stored choice as it is.
    if (m_buttonFilters->isCheckable()) m_buttonFilters->setCheckable(false);
    return;
  }
  if (m_filterBar->parentWidget() == m_filterPopupContainer) {
    popupLayout->removeWidget(m_filterBar);
    m_contentLayout->insertWidget(0, m_filterBar);
  }
  if (!m_buttonFilters->isCheckable()) {
    // Has to precede setChecked, which does nothing on an uncheckable button.
    m_buttonFilters->setCheckable(true);
    AppContext ctx;
    // If this checks the button, toggled enters this function again. The bar has already moved and
    // the button is checkable, so the inner call only sets the visibility and the recursion ends.
    m_buttonFilters->setChecked(ctx.isValid() && ctx.options().filmstrip.showFilters);
  }
  m_filterBar->setVisible(m_buttonFilters->isChecked());
}

void FilmstripWidget::handleFilterButtonClicked() {
  // In the panel the toggled signal does the work, so the click itself has nothing to add.
  if (!m_filtersInPopup) return;
  // With the pop-up closed at 1000 ms, a click at 1050 is ignored and one at 1300 opens it again.
  if (time_now_ms() - m_filterPopupClosedAt < kPopupReopenMs) return;
  const QPoint left = mapToGlobal(QPoint(0, 0));
  const QPoint below = m_buttonFilters->mapToGlobal(QPoint(0, m_buttonFilters->height()));
  // Aligned with the panel's left edge but just below the button, which may sit at the far right
  // of the tool row.
  m_filterPopup->popup(QPoint(left.x(), below.y()));
}

}  // namespace ob
