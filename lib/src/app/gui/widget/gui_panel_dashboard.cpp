// The dashboard panel: its form, options, filters, sort order and when it
// asks for frames. The drawing is gui_panel_dashboard_draw.cpp.
#include "ob/gui/gui_panel_dashboard.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QFrame>
#include <QMenu>
#include <QPushButton>
#include <QSignalBlocker>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWidgetAction>

#include "gui_panel_dashboard_form.h"
#include "ob/app/app_context.h"
#include "ob/app/app_qtconvert.h"
#include "ob/core/core_assert.h"
#include "ob/core/core_datetime.h"
#include "ob/core/core_vocab.h"
#include "ob/db/db_operation.h"
#include "ob/db/schema_context.h"
#include "ob/grid/grid.h"
#include "ob/gui/gpu_liveview_decoder.h"
#include "ob/gui/gui_actions.h"
#include "ob/gui/gui_application.h"
#include "ob/gui/gui_cameramenu.h"
#include "ob/gui/gui_cameramodel.h"
#include "ob/gui/gui_modelids.h"
#include "ob/gui/gui_page_dashboardoptions.h"
#include "ob/gui/gui_page_overlayoptions.h"
#include "ob/gui/gui_tablepanel.h"

namespace ob {

namespace {


// The status menu's order: the working states first, Absent last.
constexpr uint8_t kDashboardStatusOrder[] = {CAMERASTATUS_Ready, CAMERASTATUS_Busy, CAMERASTATUS_Disconnected,
                                    CAMERASTATUS_Lost,  CAMERASTATUS_Error, CAMERASTATUS_Absent};

// Sort entries: shown text (untranslated, also what the options keep) and the
// camera model's column.
struct SortEntry {
  // Also the combo's item text and the value kept in sortField. It is looked up again
  // case-sensitively, so renaming an entry makes a stored choice fall back to the first one,
  // "Status".
  const char* text;
  // Travels as the combo item's data. handleSortChanged reads it back from there, so the entries
  // can be reordered without touching the sorting.
  int column;
};
constexpr SortEntry kSortEntries[] = {{"Status", 0}, {"Name", 1},   {"Group", 2}, {"Make", 4},
                                      {"Model", 5},  {"Serial", 6}, {"Batch", 9}};

// A null result is still handled after the assertion, and the constructor tests the application
// again before it connects anything.
QAbstractItemModel* dashboard_camera_source() {
  GUIApplication* app = GUIApplication::current();
  OB_ASSERT(app != nullptr);
  return app != nullptr ? app->cameraModel() : nullptr;
}

// Gives a reference into the application's options, not a copy. The handlers write through it and
// then call optionsWritten to announce the change.
DashboardOptions& dashboard_options() { return AppContext().options().dashboard; }

QString qtext(const string_t& text) { return qstring_from_string(text); }

void set_option(String& option, const QString& text) { string_from_qstring(option, text); }

// A menu on a tool button whose one entry is a page.
void attach_page(QWidget* panel, QToolButton* button, QWidget* page) {
  auto* menu = new QMenu(panel);
  auto* action = new QWidgetAction(panel);
  auto* holder = new QWidget(panel);
  auto* layout = new QVBoxLayout(holder);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(page);
  // The layout has already made the page a child of the holder, and the action takes ownership of
  // the holder, so the page's lifetime now hangs on the action.
  action->setDefaultWidget(holder);
  menu->addAction(action);
  button->setMenu(menu);
  button->setPopupMode(QToolButton::InstantPopup);
}

// Every panel keeps its tiles in a layer of its own.
int next_layer() {
  // The first panel gets 1, the second 2. A number is not given out again after its panel closes,
  // and the plain static expects calls from one thread.
  static int last = 0;
  return ++last;
}

}  // namespace

// The order of the steps matters. The form must exist before the host is laid into its content
// frame, and the host before it is connected as a receiver. The stored settings are put into the
// controls either before their handlers are connected or with signals blocked, so that restoring
// them is not taken for a user's change.
DashboardWidget::DashboardWidget(QWidget* parent)
    : QWidget(parent), m_model(dashboard_camera_source()), m_layer(next_layer()) {
  m_optionsPage = new DashboardOptionsWidget(this);
  m_liveviewPage = new DashboardLVOptionsWidget(this);
  m_actions = new Actions(this);
  m_ui = new DashboardWidgetForm();
  m_ui->setupUi(this);

  auto* content = new QVBoxLayout(m_ui->frameContent);
  content->setSpacing(0);
  content->setContentsMargins(0, 0, 0, 0);
  m_host = NanoVGWidget::createForPanel(this, content, this);

  attach_page(this, m_ui->buttonOptions, m_optionsPage);
  attach_page(this, m_ui->buttonLiveview, m_liveviewPage);
  m_cameraMenu = new CameraMenu(m_actions, this);

  // Both filters start switched off. populateGroupCombo and populateNodeCombo turn them on further
  // down when the options remember a name.
  m_model.filterGroup(false);
  m_model.setGroup(QString());
  m_model.filterNode(false);
  m_model.setNode(QString());
  // Makes the proxy filter and sort again when source data changes, so a tile moves or disappears
  // without a call from here.
  m_model.setDynamicSortFilter(true);

  AppContext ctx;
  if (ctx.isValid()) {
    m_gridListener = std::make_unique<gridlistener_t>();
    m_gridListener->userctx = this;
    // The lambda captures nothing and reaches the panel through userctx, which is why userctx is
    // set before the listener is registered.
    m_gridListener->on_liveview_stored = [](void* userctx, int64_t cameraId) {
      auto* self = static_cast<DashboardWidget*>(userctx);
      // Drawing is left to the tick: frameDue sees this flag and draw clears it. Several pictures
      // arriving between two ticks therefore cost one frame.
      self->m_liveviewNews = true;
      // There is no decoder until askLiveview has had at least one tile to ask for.
      if (self->m_decoder) self->m_decoder->arrived(AppContext().grid(), cameraId);
    };
    // The grid is handed a raw pointer to the listener, so the destructor has to remove it before
    // the unique_ptr frees it.
    grid_add_listener(ctx.grid(), m_gridListener.get());
  }

  GUIApplication* app = GUIApplication::current();
  if (app != nullptr) {
    connect(app, &GUIApplication::photoSaved, this, &DashboardWidget::handlePhotoSaved);
    connect(app, &GUIApplication::photoLoaded, this, &DashboardWidget::handlePhotoLoaded);
    connect(app, &GUIApplication::cameraInserted, this, &DashboardWidget::handleCameraInserted);
    connect(app, &GUIApplication::cameraDeleted, this, &DashboardWidget::handleCameraDeleted);
    // This connection does the repainting for an updated camera. The next one only brings the
    // delivery counts up to date.
    connect(app, &GUIApplication::cameraUpdated, m_host, &NanoVGWidget::requestUpdate);
    connect(app, &GUIApplication::cameraUpdated, this, &DashboardWidget::handleCameraUpdated);
    // The active camera's mark follows the application's selection.
    if (app->actions() != nullptr)
      connect(app->actions(), &Actions::cameraSelectionChanged, m_host, &NanoVGWidget::requestUpdate);
    connect(app, &GUIApplication::warningsUpdated, m_host, &NanoVGWidget::requestUpdate);
    connect(app, &GUIApplication::numberingChanged, m_host, &NanoVGWidget::requestUpdate);
    connect(app, &GUIApplication::camerasChanged, m_host, &NanoVGWidget::requestUpdate);
    connect(app, &GUIApplication::transfersChanged, m_host, &NanoVGWidget::requestUpdate);
  }
  connect(m_optionsPage, &DashboardOptionsWidget::optionsUpdated, m_host, &NanoVGWidget::requestUpdate);
  connect(&m_model, &QAbstractItemModel::modelReset, m_host, &NanoVGWidget::requestUpdate);
  connect(&m_model, &QAbstractItemModel::rowsInserted, m_host, &NanoVGWidget::requestUpdate);
  connect(&m_model, &QAbstractItemModel::rowsRemoved, m_host, &NanoVGWidget::requestUpdate);
  connect(&m_model, &QAbstractItemModel::layoutChanged, m_host, &NanoVGWidget::requestUpdate);
  // Listens to clicked rather than toggled, so the setChecked calls that restore the two buttons
  // below do not write the options back.
  connect(m_ui->buttonHighlights, &QToolButton::clicked, this, &DashboardWidget::handleHighlightWarningsToggled);
  connect(m_ui->buttonInfo, &QToolButton::clicked, this, &DashboardWidget::handleInfoToggled);
  connect(m_liveviewPage, &DashboardLVOptionsWidget::optionsUpdated, m_host, &NanoVGWidget::requestUpdate);
  connect(m_ui->comboCameraGroup, &QComboBox::currentIndexChanged, this, &DashboardWidget::handleGroupChanged);
  connect(m_ui->comboNode, &QComboBox::currentIndexChanged, this, &DashboardWidget::handleNodeChanged);
  if (app != nullptr) {
    connect(app, &GUIApplication::cameraMetadataInserted, this, &DashboardWidget::populateGroupCombo);
    connect(app, &GUIApplication::cameraMetadataUpdated, this, &DashboardWidget::populateGroupCombo);
    connect(app, &GUIApplication::cameraMetadataDeleted, this, &DashboardWidget::populateGroupCombo);
    connect(app, &GUIApplication::nodeInserted, this, &DashboardWidget::populateNodeCombo);
    connect(app, &GUIApplication::nodeUpdated, this, &DashboardWidget::populateNodeCombo);
    connect(app, &GUIApplication::nodeDeleted, this, &DashboardWidget::populateNodeCombo);
  }
  connect(m_ui->buttonFilters, &QToolButton::toggled, m_ui->filterBar, &QWidget::setVisible);
  // Uses toggled, so hideFilters, which unchecks the button from code, takes the same path as a
  // click: the bar hides and the option is stored.
  connect(m_ui->buttonFilters, &QToolButton::toggled, this, &DashboardWidget::handleShowFiltersToggled);

  // The cameras already there: their failure counts so far mark nothing.
  if (app != nullptr && app->cameraModel() != nullptr) {
    SchemaContext schema(true);
    QAbstractItemModel* cameras = app->cameraModel();
    // Walks the application's camera model, not the filtered m_model, so that cameras hidden by a
    // filter get their starting counts too.
    for (int row = 0; row < cameras->rowCount(); ++row)
      m_deliveries.cameraUpdated(schema.getCamera(cameraIdFromIndex(cameras->index(row, 0))));
  }
  populateGroupCombo();
  populateNodeCombo();

  const DashboardOptions& options = dashboard_options();
  m_ui->buttonHighlights->setChecked(options.highlightWarnings);
  m_ui->buttonInfo->setChecked(options.showInfo);

  // Status menu: an empty option checks every status but Absent.
  auto* statusMenu = new QMenu(this);
  // Splitting an empty string gives a list with one empty entry, not an empty list, hence the
  // separate test for an empty option. The comma matches the join in handleFilterStatusChanged.
  const QStringList stored = qtext(options.filterStatus).split(QLatin1Char(','));
  const bool none = options.filterStatus.length == 0;
  for (const uint8_t status : kDashboardStatusOrder) {
    const QString name = qtext(CameraStatus_to_string(status));
    auto* action = new QAction(name, this);
    action->setData(int(status));
    action->setCheckable(true);
    action->setChecked(none ? status != CAMERASTATUS_Absent : stored.contains(name, Qt::CaseSensitive));
    // Connected after setChecked, so filling the menu does not run the handler once per status
    // while the menu is still incomplete.
    connect(action, &QAction::toggled, this, &DashboardWidget::handleFilterStatusChanged);
    statusMenu->addAction(action);
  }
  m_ui->buttonFilterStatus->setMenu(statusMenu);
  // Applies the restored checks to the model in one go. The handler reads the entries from the
  // button's menu, so setMenu must come first. It also stores the names, which turns an empty
  // option into the list of all statuses but Absent.
  handleFilterStatusChanged();

  // Adding the first item to an empty combo makes it current and emits currentIndexChanged.
  // handleSortChanged is not connected yet, so the stored sort field survives this.
  for (const SortEntry& entry : kSortEntries) m_ui->comboSortBy->addItem(QLatin1String(entry.text), entry.column);
  {
    const QSignalBlocker blockSort(m_ui->comboSortBy);
    const int index = m_ui->comboSortBy->findText(qtext(dashboard_options().sortField),
                                                  Qt::MatchExactly | Qt::MatchCaseSensitive);
    // findText returns -1 for an empty or unknown stored name, and the first entry is taken then.
    m_ui->comboSortBy->setCurrentIndex(index >= 0 ? index : 0);
    const QSignalBlocker blockReverse(m_ui->checkReverseSort);
    m_ui->checkReverseSort->setChecked(dashboard_options().reverseSort);
  }
  // The sort is applied by hand, because no handler has run for the values just restored.
  m_model.sort(m_ui->comboSortBy->currentData().toInt(),
               dashboard_options().reverseSort ? Qt::DescendingOrder : Qt::AscendingOrder);
  connect(m_ui->comboSortBy, &QComboBox::currentIndexChanged, this, &DashboardWidget::handleSortChanged);
  connect(m_ui->checkReverseSort, &QCheckBox::toggled, this, &DashboardWidget::handleSortChanged);

  {
    // Blocks both toggled connections, so opening a panel does not store the option again. The
    // bar's visibility is therefore set directly afterwards.
    const QSignalBlocker block(m_ui->buttonFilters);
    m_ui->buttonFilters->setChecked(dashboard_options().showFilters);
  }
  m_ui->filterBar->setVisible(dashboard_options().showFilters);
}

// Detaches whatever could still call into the panel before its members go. The grid listener is
// removed here, while m_gridListener still owns it.
DashboardWidget::~DashboardWidget() {
  // The host may still paint while the window goes: it must not call back.
  m_host->setContentProducer(nullptr);
  AppContext ctx;
  if (m_gridListener && ctx.isValid()) grid_remove_listener(ctx.grid(), m_gridListener.get());
  delete m_ui;
}

// Room for a handful of readable tiles in the default arrangement.
QSize DashboardWidget::minimumSizeHint() const { return QSize(560, 360); }

void DashboardWidget::requestFrame() { m_host->requestUpdate(); }

// The handlers call this after changing the options in place. Without an application there is
// nobody to tell and nothing happens.
void DashboardWidget::optionsWritten() {
  if (GUIApplication* app = GUIApplication::current()) emit app->optionsChanged();
}

// Starts the camera's review time, which inReview measures from the tick stored here, and reports
// the delivery. A photo without a camera leads to a repaint and nothing else.
void DashboardWidget::handlePhotoSaved(PhotoId photoId) {
  SchemaContext schema(true);
  const PhotoRecord photo = schema.getPhoto(photoId);
  if (photo.camera_id.value > 0) {
    // Replaces an earlier tick of the same camera, so a new photo restarts the review from zero.
    m_photoSaveTicks.insert(photo.camera_id.value, time_ticks());
    m_deliveries.photoSaved(schema.getCamera(photo.camera_id));
  }
  requestFrame();
}

// Asks for no frame itself, since the host is connected to the same signal.
void DashboardWidget::handleCameraUpdated(CameraId cameraId) {
  m_deliveries.cameraUpdated(SchemaContext(true).getCamera(cameraId));
}

void DashboardWidget::handlePhotoLoaded(gpuphoto_t*) { requestFrame(); }

void DashboardWidget::handleCameraInserted(CameraId cameraId) {
  m_deliveries.cameraUpdated(SchemaContext(true).getCamera(cameraId));
  requestFrame();
}

// Drops what the delivery counts and the decoder hold under this id.
void DashboardWidget::handleCameraDeleted(CameraId cameraId) {
  m_deliveries.forget(cameraId);
  if (m_decoder) m_decoder->forget(cameraId.value);
  requestFrame();
}

void DashboardWidget::handleHighlightWarningsToggled() {
  dashboard_options().highlightWarnings = m_ui->buttonHighlights->isChecked();
  requestFrame();
  optionsWritten();
}

void DashboardWidget::handleInfoToggled() {
  dashboard_options().showInfo = m_ui->buttonInfo->isChecked();
  requestFrame();
  optionsWritten();
}

// The "ALL" entry carries empty data, which switches the filter off. With a name chosen, model and
// options both take it, so populateGroupCombo can select it again after a refill.
void DashboardWidget::handleGroupChanged() {
  const QString group = m_ui->comboCameraGroup->currentData().toString();
  m_model.setGroup(group);
  m_model.filterGroup(!group.isEmpty());
  DashboardOptions& options = dashboard_options();
  set_option(options.filterGroup, group);
  options.filterByGroup = !group.isEmpty();
  requestFrame();
  optionsWritten();
}

// Works like handleGroupChanged, with empty data again meaning no filter.
void DashboardWidget::handleNodeChanged() {
  const QString node = m_ui->comboNode->currentData().toString();
  m_model.setNode(node);
  m_model.filterNode(!node.isEmpty());
  DashboardOptions& options = dashboard_options();
  set_option(options.filterNode, node);
  options.filterByNode = !node.isEmpty();
  requestFrame();
  optionsWritten();
}

// Only stores the state. The bar itself is shown or hidden by the button's other toggled
// connection.
void DashboardWidget::handleShowFiltersToggled() {
  dashboard_options().showFilters = m_ui->buttonFilters->isChecked();
  optionsWritten();
}

namespace {

// Refills a filter combo with "ALL" and the database's names and selects the
// remembered one; nothing of this writes the options.
QString fill_filter_combo(QComboBox* combo, const string_t& wanted, CameraFilterNames names) {
  // The translation context is named explicitly because a free function has no tr() of the class.
  return camera_filter_combo_fill(combo, names, QCoreApplication::translate("ob::DashboardWidget", "ALL"),
                                  qtext(wanted));
}

}  // namespace

// Runs at construction and whenever camera metadata changes. The filter is set here directly from
// the returned name, since the refill does not go through handleGroupChanged.
void DashboardWidget::populateGroupCombo() {
  const QString group = fill_filter_combo(m_ui->comboCameraGroup, dashboard_options().filterGroup, CameraFilterNames::Groups);
  m_model.setGroup(group);
  m_model.filterGroup(!group.isEmpty());
}

void DashboardWidget::populateNodeCombo() {
  const QString node = fill_filter_combo(m_ui->comboNode, dashboard_options().filterNode, CameraFilterNames::Nodes);
  m_model.setNode(node);
  m_model.filterNode(!node.isEmpty());
}

// Serves both the combo and the check box, so it reads both controls whichever of them changed.
void DashboardWidget::handleSortChanged() {
  const int column = m_ui->comboSortBy->currentData().toInt();
  const bool reverse = m_ui->checkReverseSort->isChecked();
  m_model.sort(column, reverse ? Qt::DescendingOrder : Qt::AscendingOrder);
  DashboardOptions& options = dashboard_options();
  set_option(options.sortField, m_ui->comboSortBy->currentText());
  options.reverseSort = reverse;
  requestFrame();
  optionsWritten();
}

void DashboardWidget::handleFilterStatusChanged() {
  QSet<int> statuses;
  QStringList names;
  const QList<QAction*> entries = m_ui->buttonFilterStatus->menu()->actions();
  for (QAction* action : entries) {
    if (!action->isChecked()) continue;
    statuses.insert(action->data().toInt());
    names << action->text();
  }
  // All checked and none checked both mean every camera.
  m_model.setStatuses(statuses.size() == entries.size() ? QSet<int>() : statuses);
  set_option(dashboard_options().filterStatus, names.join(QLatin1Char(',')));
  requestFrame();
  optionsWritten();
}

// If the button is already unchecked, no toggled signal follows and the options stay untouched.
void DashboardWidget::hideFilters() { m_ui->buttonFilters->setChecked(false); }

void DashboardWidget::hideEvent(QHideEvent* event) {
  QWidget::hideEvent(event);
  // Nothing shown: no frame decoded until the next frame asks again.
  AppContext ctx;
  if (m_decoder && ctx.isValid()) m_decoder->show(ctx.grid(), {});
  // The widget no longer counts as visible here, so this stops the tick whatever the last frame
  // showed.
  updateAnimation();
}

void DashboardWidget::updateAnimation() {
  // Only what the last frame showed: an idle dashboard draws nothing per tick.
  m_tick.follow(m_animated && isVisible(), this, &DashboardWidget::handleTick);
}

// Tells whether a tick would show anything new: a pulse, a picture that has arrived or been
// decoded, or a review that has just ended. With a review time of 5 seconds, a tile saved 4
// seconds ago asks for nothing. At 5 seconds inReview turns false and the frame that brings back
// the live view is due.
bool DashboardWidget::frameDue(int64_t nowTicks) const {
  if (m_pulsing || m_liveviewNews) return true;
  if (m_decoder && m_decoder->hasDecoded()) return true;
  AppContext ctx;
  // Without a context the review time cannot be read, so a frame is asked for instead of leaving
  // the reviews standing.
  if (!m_reviewed.empty() && !ctx.isValid()) return true;
  for (const int64_t cameraId : m_reviewed) {
    if (!inReview(CameraId(cameraId), nowTicks, ctx.options().dashboard.photoReviewTime, nullptr)) return true;
  }
  return false;
}

// m_animated keeps the ticks coming, but a tick becomes a frame only when frameDue agrees. A
// live-view tile waiting for its next picture costs this check and no drawing.
void DashboardWidget::handleTick() {
  if (frameDue(time_ticks())) requestFrame();
}

}  // namespace ob
