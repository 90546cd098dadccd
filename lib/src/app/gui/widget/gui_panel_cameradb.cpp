// The camera table panel: the grid's cameras, filtered, edited in place, with
// the camera commands and options beside them.
#include "ob/gui/gui_panel_cameradb.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWidgetAction>

#include "ob/app/app_context.h"
#include "ob/app/app_qtconvert.h"
#include "ob/core/core_buffer.h"
#include "ob/db/db_operation.h"
#include "ob/db/schema_context.h"
#include "ob/gui/gui_actions.h"
#include "ob/gui/gui_application.h"
#include "ob/gui/gui_cameradbdelegate.h"
#include "ob/gui/gui_cameramenu.h"
#include "ob/gui/gui_cameramodel.h"
#include "ob/gui/gui_mainwindow.h"
#include "ob/gui/gui_tablepanel.h"

namespace ob {

namespace {

// The column menu's names, in column order (not translated, as the header).
constexpr const char* kCameraColumnNames[CameraGridModel::ColumnCount] = {
    QT_TRANSLATE_NOOP("TableColumns", "Status"),      QT_TRANSLATE_NOOP("TableColumns", "Name"),
    QT_TRANSLATE_NOOP("TableColumns", "Group"),       QT_TRANSLATE_NOOP("TableColumns", "Node"),
    QT_TRANSLATE_NOOP("TableColumns", "Make"),        QT_TRANSLATE_NOOP("TableColumns", "Model"),
    QT_TRANSLATE_NOOP("TableColumns", "Serial"),      QT_TRANSLATE_NOOP("TableColumns", "Power"),
    QT_TRANSLATE_NOOP("TableColumns", "USB Rate"),    QT_TRANSLATE_NOOP("TableColumns", "Batch"),
    QT_TRANSLATE_NOOP("TableColumns", "Live View"),   QT_TRANSLATE_NOOP("TableColumns", "Aperture"),
    QT_TRANSLATE_NOOP("TableColumns", "Shutter"),     QT_TRANSLATE_NOOP("TableColumns", "ISO"),
    QT_TRANSLATE_NOOP("TableColumns", "Exp +/-"),     QT_TRANSLATE_NOOP("TableColumns", "Quality"),
    QT_TRANSLATE_NOOP("TableColumns", "Program"),     QT_TRANSLATE_NOOP("TableColumns", "Metering"),
    QT_TRANSLATE_NOOP("TableColumns", "WB"),          QT_TRANSLATE_NOOP("TableColumns", "Colour Temp"),
    QT_TRANSLATE_NOOP("TableColumns", "Focus"),       QT_TRANSLATE_NOOP("TableColumns", "Drive"),
    QT_TRANSLATE_NOOP("TableColumns", "Storage"),     QT_TRANSLATE_NOOP("TableColumns", "MLU"),
    QT_TRANSLATE_NOOP("TableColumns", "Pixel Shift"), QT_TRANSLATE_NOOP("TableColumns", "Control"),
    QT_TRANSLATE_NOOP("TableColumns", "Power Zoom"),  QT_TRANSLATE_NOOP("TableColumns", "Cards"),
    QT_TRANSLATE_NOOP("TableColumns", "Clock"),       QT_TRANSLATE_NOOP("TableColumns", "Trigger Index"),
    QT_TRANSLATE_NOOP("TableColumns", "Orientation")};

// The status menu's order: the working states first, Absent last.
constexpr uint8_t kStatusOrder[] = {CAMERASTATUS_Ready, CAMERASTATUS_Busy, CAMERASTATUS_Disconnected,
                                    CAMERASTATUS_Lost,  CAMERASTATUS_Error, CAMERASTATUS_Absent};

// Used for names that are shown untranslated. They have to stay so, because the same text is
// stored in the options and matched again by setComboText and the status menu.
QString vocab(const string_t& text) { return qstring_from_string(text); }

QPushButton* push(const QString& text, const char* name, QWidget* parent) {
  auto* button = new QPushButton(text, parent);
  button->setObjectName(QLatin1String(name));
  return button;
}

// Sets no text, so the tip carries the button's wording.
QToolButton* tool(const QString& tip, const char* name, QWidget* parent) {
  auto* button = new QToolButton(parent);
  button->setObjectName(QLatin1String(name));
  button->setToolTip(tip);
  return button;
}

QCheckBox* check(const QString& text, const char* name, QWidget* parent) {
  auto* box = new QCheckBox(text, parent);
  box->setObjectName(QLatin1String(name));
  return box;
}

// The width is set by a minimum of three characters and an icon, not by the entries, so a refill
// with long group or node names does not widen the filter bar.
QComboBox* filterCombo(const char* name, QWidget* parent) {
  auto* combo = new QComboBox(parent);
  combo->setObjectName(QLatin1String(name));
  combo->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
  combo->setMinimumContentsLength(3);
  return combo;
}

// Each call makes a new item, which the layout it is added to owns; one item must not go into two
// layouts.
QSpacerItem* camera_spacer() { return new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum); }

// The match is exact and case-sensitive. A stored name the combo does not hold leaves the current
// entry as it is, and the next handleOptionsUpdated stores that shown entry.
void setComboText(QComboBox* combo, const string_t& text) {
  const int index = combo->findText(vocab(text), Qt::MatchExactly | Qt::MatchCaseSensitive);
  if (index >= 0) combo->setCurrentIndex(index);
}

// Hands the options to the grid after a filter handler has changed one of them. It opens its own
// AppContext while the caller's is still in scope, so the two must be able to nest.
void applyOptions() {
  AppContext ctx;
  if (ctx.isValid()) ctx.options().apply(ctx.grid());
}

}  // namespace

// Creates and arranges the widgets but connects nothing and leaves the combos empty; the
// constructor does both afterwards. It has to run first there, because the later steps use the
// table, buttons and menus' anchors made here.
void CameraDBWidget::buildForm() {
  setObjectName(QStringLiteral("CameraDBWidget"));
  setWindowTitle(tr("Cameras"));
  resize(864, 317);
  auto* layout = new QVBoxLayout(this);
  layout->setObjectName(QStringLiteral("verticalLayout"));
  layout->setContentsMargins(6, 6, 6, 6);

  auto* row1 = new QHBoxLayout();
  row1->setObjectName(QStringLiteral("horizontalLayout_2"));
  m_buttonOptions = tool(tr("Options"), "buttonOptions", this);
  m_buttonCamera = push(tr("Selected Camera"), "buttonCamera", this);
  m_buttonFormat = push(tr("Format"), "buttonFormat", this);
  m_buttonImportPhotos = push(tr("Import"), "buttonImportPhotos", this);
  m_buttonClocks = push(tr("Clocks"), "buttonClocks", this);
  m_buttonDetect = push(tr("Detect"), "buttonDetect", this);
  m_buttonAddDebugCamera = push(tr("Add Debug Camera"), "buttonAddDebugCamera", this);
  // The element type is spelled out because the list mixes QToolButton and QPushButton pointers,
  // from which no common type is deduced.
  for (QWidget* w : std::initializer_list<QWidget*>{m_buttonOptions, m_buttonCamera, m_buttonFormat,
                                                    m_buttonImportPhotos, m_buttonClocks, m_buttonDetect,
                                                    m_buttonAddDebugCamera})
    row1->addWidget(w);
  row1->addSpacerItem(camera_spacer());
  layout->addLayout(row1);

  auto* row2 = new QHBoxLayout();
  row2->setObjectName(QStringLiteral("horizontalLayout"));
  m_labelSelection = new QLabel(tr("No cameras selected"), this);
  m_labelSelection->setObjectName(QStringLiteral("labelSelection"));
  m_buttonShowColumns = push(tr("Columns"), "buttonShowColumns", this);
  m_buttonShowColumns->setToolTip(tr("Show or hide specific table columns"));
  m_buttonRefresh = tool(tr("Refresh information in table"), "buttonRefresh", this);
  m_buttonFilters = tool(tr("Show Filters"), "buttonFilters", this);
  // The checked state stands for the visible filter bar and is what handleOptionsUpdated stores as
  // cameradbShowFilters.
  m_buttonFilters->setCheckable(true);
  row2->addWidget(m_labelSelection);
  row2->addSpacerItem(camera_spacer());
  row2->addWidget(m_buttonShowColumns);
  row2->addWidget(m_buttonRefresh);
  row2->addWidget(m_buttonFilters);
  layout->addLayout(row2);

  // The filter controls sit in a widget of their own, so one setVisible shows or hides them
  // together and the layout closes the gap.
  m_filterBar = new QWidget(this);
  m_filterBar->setObjectName(QStringLiteral("filterBar"));
  auto* filters = new QHBoxLayout(m_filterBar);
  filters->setObjectName(QStringLiteral("filterLayout"));
  filters->setSpacing(6);
  filters->setContentsMargins(0, 0, 0, 0);
  // Placed before the controls, the spacer pushes them to the right edge, under the buttons of the
  // row above.
  filters->addSpacerItem(camera_spacer());
  auto* labelGroup = new QLabel(tr("Group:"), m_filterBar);
  labelGroup->setObjectName(QStringLiteral("labelFilterGroup"));
  m_comboCameraGroup = filterCombo("comboCameraGroup", m_filterBar);
  auto* labelNode = new QLabel(tr("Node:"), m_filterBar);
  labelNode->setObjectName(QStringLiteral("labelFilterNode"));
  m_comboNode = filterCombo("comboNode", m_filterBar);
  m_buttonFilterStatus = push(tr("Status"), "buttonFilterStatus", m_filterBar);
  filters->addWidget(labelGroup);
  filters->addWidget(m_comboCameraGroup);
  filters->addWidget(labelNode);
  filters->addWidget(m_comboNode);
  filters->addWidget(m_buttonFilterStatus);
  layout->addWidget(m_filterBar);

  m_table = table_panel_add_table(this, layout);

  // The group boxes below take m_optionsPanel as their parent, so this call stays ahead of them;
  // the layout it returns receives both boxes.
  QVBoxLayout* options = table_options_panel(this, m_optionsPanel);
  auto* cameraOptions = new QGroupBox(tr("Camera Options"), m_optionsPanel);
  cameraOptions->setObjectName(QStringLiteral("groupBox_3"));
  auto* checks = new QVBoxLayout(cameraOptions);
  checks->setObjectName(QStringLiteral("verticalLayout_7"));
  m_checkAutoConnect = check(tr("Auto Connect Cameras"), "check_autoConnect", cameraOptions);
  m_checkAutoSynchroniseTime = check(tr("Auto Synchronise Time"), "check_autoSynchroniseTime", cameraOptions);
  m_checkAutoImport = check(tr("Auto Import Photos"), "check_autoImport", cameraOptions);
  m_checkShowMismatchWarning =
      check(tr("Show Warning for Camera Settings Mismatch"), "check_showMismatchWarning", cameraOptions);
  m_checkShowCameraLostPopup =
      check(tr("Show Popup Window for Camera Disconnection"), "check_showCameraLostPopup", cameraOptions);
  for (QCheckBox* box : {m_checkAutoConnect, m_checkAutoSynchroniseTime, m_checkAutoImport,
                         m_checkShowMismatchWarning, m_checkShowCameraLostPopup})
    checks->addWidget(box);
  auto* defaults = new QGroupBox(tr("Default Camera Settings"), m_optionsPanel);
  defaults->setObjectName(QStringLiteral("groupBox_6"));
  auto* form = new QFormLayout(defaults);
  form->setObjectName(QStringLiteral("formLayout"));
  form->setLabelAlignment(Qt::AlignRight | Qt::AlignVCenter);
  // Returns the new combo so that the caller can keep it in a member; the label is reachable only
  // by its object name or through the form layout. The captures are references to locals, so the
  // lambda must not outlive buildForm.
  auto addRow = [&](const QString& text, const char* labelName, const char* comboName) {
    auto* label = new QLabel(text, defaults);
    label->setObjectName(QLatin1String(labelName));
    auto* combo = new QComboBox(defaults);
    combo->setObjectName(QLatin1String(comboName));
    form->addRow(label, combo);
    return combo;
  };
  m_comboDefaultStorage = addRow(tr("Camera Storage:"), "label_11", "combo_defaultStorage");
  m_comboDefaultControlMode = addRow(tr("Control Mode:"), "label", "combo_defaultControlMode");
  m_comboDefaultFocusMode = addRow(tr("Focus Mode:"), "label_51", "combo_defaultFocusMode");
  options->addWidget(cameraOptions);
  options->addWidget(defaults);
  layout->addWidget(m_optionsPanel);

  QWidget* order[] = {m_buttonOptions,    m_buttonCamera,     m_buttonFormat,     m_buttonClocks, m_buttonDetect,
                      m_buttonAddDebugCamera, m_buttonShowColumns, m_buttonRefresh, m_buttonFilters,
                      m_comboCameraGroup, m_comboNode,        m_buttonFilterStatus, m_table};
  // Each call puts the second widget right after the first, so the chain has to be built from
  // front to back.
  for (size_t i = 1; i < std::size(order); ++i) setTabOrder(order[i - 1], order[i]);
}

// Works without a GUIApplication and without a valid AppContext: the uses of both are checked, and
// the model then gets a null source. The order matters: the form first, then model and table, then
// the hub, the menus and the combo entries, then the connections, and last the calls that load
// stored choices and bring the model and label in line with them.
CameraDBWidget::CameraDBWidget(QWidget* parent)
    : QWidget(parent),
      m_model(GUIApplication::current() != nullptr ? GUIApplication::current()->cameraModel() : nullptr) {
  buildForm();
  AppContext ctx;
  GUIApplication* app = GUIApplication::current();

  // The options open as a drop-down under their button.
  table_options_dropdown(m_buttonOptions, m_optionsPanel);

  // The panel starts unfiltered; populateGroupCombo and populateNodeCombo at the end switch the
  // filters on if a choice is stored.
  m_model.filterGroup(false);
  m_model.filterNode(false);
  m_model.setGroup(QString());
  table_panel_setup(m_table, &m_model, CameraGridModel::Serial);
  // Editors open on purpose only: one that opened whenever the current cell
  // moved would sit on every cell the keyboard walks through.
  m_table->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::SelectedClicked |
                           QAbstractItemView::EditKeyPressed);
  // A view does not take ownership of its delegate, so the panel is its parent.
  m_delegate = new CameraDBDelegate(this);
  m_table->setItemDelegate(m_delegate);
  // The delegate marks the active camera's row: it follows the selection.
  if (app != nullptr && app->actions() != nullptr)
    connect(app->actions(), &Actions::cameraSelectionChanged, m_table->viewport(), [this] { m_table->viewport()->update(); });

  QHeaderView* header = m_table->horizontalHeader();
  // Runs after table_panel_setup has been given the model, since a header has sections to restore
  // only once its view has a model. Without a valid context there is no stored state and null is
  // passed.
  table_header_restore(header, ctx.isValid() ? &ctx.options().cameradbState : nullptr);

  // The panel's own hub, separate from the application's actions(), whose selection signal only
  // repaints the table here. It must exist before the menus and connections below that name it as
  // receiver.
  m_hub = new Actions(this);

  auto* clocks = new QMenu(this);
  QAction* checkClocks = clocks->addAction(QIcon(QStringLiteral(":/icons/v4/clock--arrow.svg")), tr("Check camera clocks"));
  QAction* syncClocks = clocks->addAction(QIcon(QStringLiteral(":/icons/v4/clock--pencil.svg")), tr("Synchronise to local time"));
  // setMenu does not transfer ownership, which is why the menus are created with the panel as
  // parent.
  m_buttonClocks->setMenu(clocks);
  connect(checkClocks, &QAction::triggered, m_hub, &Actions::checkClocks);
  connect(syncClocks, &QAction::triggered, m_hub, &Actions::syncClocks);

  // The camera menu takes the table's selection into the hub; it hangs under
  // the camera button and pops up at the rows under the mouse.
  m_cameraMenu = new CameraMenu(m_hub, this);
  m_buttonCamera->setMenu(m_cameraMenu);
  // Without this policy the view would not emit customContextMenuRequested and the menu would not
  // open over the rows.
  m_table->setContextMenuPolicy(Qt::CustomContextMenu);
  // The selection model exists only once the table has a model. Calling setModel on the table
  // later would install a new one, and this connection and the one to updateSelection would have
  // to be made again.
  connect(m_table->selectionModel(), &QItemSelectionModel::selectionChanged, m_cameraMenu,
          &CameraMenu::setCameraSelection);
  connect(m_table, &QTableView::customContextMenuRequested, m_cameraMenu, &CameraMenu::popupFromTable);

  auto* format = new QMenu(this);
  connect(format->addAction(tr("Format selected cameras")), &QAction::triggered, m_hub, &Actions::cameraFormat);
  connect(format->addAction(tr("Format all cameras")), &QAction::triggered, m_hub, &Actions::cameraFormatAll);
  m_buttonFormat->setMenu(format);
  auto* import = new QMenu(this);
  connect(import->addAction(tr("Import photos from selected cameras")), &QAction::triggered, m_hub,
          &Actions::cameraImportPhotos);
  connect(import->addAction(tr("Import photos from all cameras")), &QAction::triggered, m_hub,
          &Actions::cameraImportPhotosAll);
  m_buttonImportPhotos->setMenu(import);

  m_columnMenu = table_column_menu(this, header, kCameraColumnNames, CameraGridModel::ColumnCount);
  // Connected after the helper has built the entries, so check states set while building do not
  // reach setColumnVisible and save the header.
  for (QAction* entry : m_columnMenu->actions())
    connect(entry, &QAction::toggled, this, &CameraDBWidget::setColumnVisible);
  m_buttonShowColumns->setMenu(m_columnMenu);

  // Relies on the enum values from Card to JPEG being consecutive. Only the names go into the
  // combo, and the choice is stored by name, so the entry's index need not equal the enum value.
  for (uint8_t storage = CAMERASTORAGE_Card; storage <= CAMERASTORAGE_JPEG; ++storage)
    m_comboDefaultStorage->addItem(vocab(CameraStorage_to_string(storage)));
  for (uint8_t mode = CAMERACONTROLMODE_Camera; mode <= CAMERACONTROLMODE_Both; ++mode)
    m_comboDefaultControlMode->addItem(vocab(CameraControlMode_to_string(mode)));
  for (const char* mode : CAMERA_FOCUS_MODES) m_comboDefaultFocusMode->addItem(QLatin1String(mode));
  // Entries and start index are set before the combos are connected to handleOptionsUpdated;
  // otherwise filling them would overwrite the stored defaults.
  for (QComboBox* combo : {m_comboDefaultStorage, m_comboDefaultControlMode, m_comboDefaultFocusMode})
    combo->setCurrentIndex(0);

  connect(m_comboCameraGroup, &QComboBox::currentIndexChanged, this, &CameraDBWidget::handleFilterGroupChanged);
  connect(m_comboNode, &QComboBox::currentIndexChanged, this, &CameraDBWidget::handleFilterNodeChanged);
  // Group names belong to the camera metadata and node names to the nodes, so each combo is
  // refilled when records of its own kind are inserted, changed or deleted.
  if (app != nullptr) {
    connect(app, &GUIApplication::cameraMetadataInserted, this, &CameraDBWidget::populateGroupCombo);
    connect(app, &GUIApplication::cameraMetadataUpdated, this, &CameraDBWidget::populateGroupCombo);
    connect(app, &GUIApplication::cameraMetadataDeleted, this, &CameraDBWidget::populateGroupCombo);
    connect(app, &GUIApplication::nodeInserted, this, &CameraDBWidget::populateNodeCombo);
    connect(app, &GUIApplication::nodeUpdated, this, &CameraDBWidget::populateNodeCombo);
    connect(app, &GUIApplication::nodeDeleted, this, &CameraDBWidget::populateNodeCombo);
  }
  connect(m_table, &QTableView::activated, m_hub, &Actions::cameraActivate);
  // Resets the application's camera model, not just this panel's m_model. With the panel as
  // context object, the connection ends when the panel is destroyed.
  connect(m_buttonRefresh, &QToolButton::clicked, this, [app] {
    if (app != nullptr && app->cameraModel() != nullptr) app->cameraModel()->resetRows();
  });
  // The label shows both the row count and the selected count, so it is refreshed on selection
  // changes and also when rows come, go or are reset.
  connect(m_table->selectionModel(), &QItemSelectionModel::selectionChanged, this, &CameraDBWidget::updateSelection);
  connect(&m_model, &QAbstractItemModel::rowsInserted, this, &CameraDBWidget::updateSelection);
  connect(&m_model, &QAbstractItemModel::rowsRemoved, this, &CameraDBWidget::updateSelection);
  connect(&m_model, &QAbstractItemModel::modelReset, this, &CameraDBWidget::updateSelection);
  connect(m_buttonDetect, &QPushButton::clicked, m_hub, &Actions::detectCameras);
  connect(m_buttonAddDebugCamera, &QPushButton::clicked, this, &CameraDBWidget::addDebugCamera);
  // One toggle does two things: this connection shows or hides the bar, the next one stores the
  // state in the options.
  connect(m_buttonFilters, &QToolButton::toggled, m_filterBar, &QWidget::setVisible);
  connect(m_buttonFilters, &QToolButton::toggled, this, &CameraDBWidget::handleOptionsUpdated);
  for (QCheckBox* box : {m_checkAutoConnect, m_checkAutoSynchroniseTime, m_checkAutoImport,
                         m_checkShowMismatchWarning, m_checkShowCameraLostPopup})
    connect(box, &QCheckBox::toggled, this, &CameraDBWidget::handleOptionsUpdated);
  for (QComboBox* combo : {m_comboDefaultStorage, m_comboDefaultControlMode, m_comboDefaultFocusMode})
    connect(combo, &QComboBox::currentIndexChanged, this, &CameraDBWidget::handleOptionsUpdated);
  if (app != nullptr) connect(app, &GUIApplication::optionsChanged, this, &CameraDBWidget::populateOptions);

  // An empty stored list is the first run's: every status but Absent.
  QStringList stored;
  if (ctx.isValid()) {
    const QString text = vocab(ctx.options().cameradbFilterStatus);
    // The emptiness test matters: splitting an empty string gives a list with one empty entry,
    // which would count as a stored choice and leave every status unchecked.
    if (!text.isEmpty()) stored = text.split(QLatin1Char(','));
  }
  m_statusMenu = new QMenu(this);
  for (uint8_t status : kStatusOrder) {
    const QString name = vocab(CameraStatus_to_string(status));
    QAction* entry = m_statusMenu->addAction(name);
    // The number is what the model filters by, while the entry's text is what the option stores.
    // The stored texts are joined by commas, so a status name must not contain one.
    entry->setData(static_cast<int>(status));
    entry->setCheckable(true);
    // With nothing stored, five of the six entries start checked; otherwise exactly those whose
    // names are in the list.
    entry->setChecked(stored.isEmpty() ? status != CAMERASTATUS_Absent : stored.contains(name));
    // Connected after setChecked, so the handler does not run, and store a partial list, while the
    // menu is still being filled.
    connect(entry, &QAction::toggled, this, &CameraDBWidget::handleFilterStatusChanged);
  }
  m_buttonFilterStatus->setMenu(m_statusMenu);

  // The entries were checked before their connections existed, so the model has no status filter
  // yet. This call sets it and also writes the list back: after a first run the option holds the
  // five default names.
  handleFilterStatusChanged();
  populateGroupCombo();
  populateNodeCombo();
  populateOptions();
  updateSelection();
}

// The child widgets are deleted only after this body, by the base class, so the table's header can
// still be read.
CameraDBWidget::~CameraDBWidget() { saveHeaderState(); }

// Puts the header's state into the options object but does not call apply; without a valid context
// nothing is saved.
void CameraDBWidget::saveHeaderState() {
  AppContext ctx;
  if (!ctx.isValid()) return;
  table_header_save(m_table->horizontalHeader(), ctx.options().cameradbState);
}

// Depends on sender(), so it works only as a slot: called directly it returns without effect. The
// entry's data is the logical column, which stays right when the user has moved columns.
void CameraDBWidget::setColumnVisible(bool visible) {
  auto* entry = qobject_cast<QAction*>(sender());
  if (entry == nullptr) return;
  const int column = entry->data().toInt();
  m_table->horizontalHeader()->setSectionHidden(column, !visible);
  saveHeaderState();
}

// The total is m_model's row count, so cameras that are filtered out are not counted. tr replaces
// %n and picks the plural form, then arg fills %1: 12 rows with 3 selected read "12 camera(s), 3
// selected" in the source text.
void CameraDBWidget::updateSelection() {
  const int selected = m_table->selectionModel() != nullptr ? m_table->selectionModel()->selectedRows().size() : 0;
  m_labelSelection->setText(tr("%n camera(s), %1 selected", "", m_model.rowCount()).arg(selected));
}

// Carries the options into the widgets, the reverse of handleOptionsUpdated. A new option control
// needs a line in both and a place in the widgets list.
void CameraDBWidget::populateOptions() {
  AppContext ctx;
  if (!ctx.isValid()) return;
  const Options& o = ctx.options();
  QObject* widgets[] = {m_checkAutoConnect,       m_checkAutoSynchroniseTime, m_checkAutoImport,
                        m_checkShowMismatchWarning, m_checkShowCameraLostPopup, m_comboDefaultStorage,
                        m_comboDefaultControlMode, m_comboDefaultFocusMode};
  // Signals are blocked because o refers to the live options. If setChecked changed the first box,
  // handleOptionsUpdated would run at once and write the old states of the other controls over
  // options that have not been shown yet.
  for (QObject* w : widgets) w->blockSignals(true);
  m_checkAutoConnect->setChecked(o.autoConnect);
  m_checkAutoSynchroniseTime->setChecked(o.autoSynchroniseTime);
  m_checkAutoImport->setChecked(o.autoImport);
  m_checkShowMismatchWarning->setChecked(o.showMismatchWarning);
  m_checkShowCameraLostPopup->setChecked(o.showCameraLostPopup);
  setComboText(m_comboDefaultStorage, o.defaultStorage);
  setComboText(m_comboDefaultControlMode, o.defaultControlMode);
  setComboText(m_comboDefaultFocusMode, o.defaultFocusMode);
  for (QObject* w : widgets) w->blockSignals(false);
  m_buttonFilters->blockSignals(true);
  m_buttonFilters->setChecked(o.cameradbShowFilters);
  m_buttonFilters->blockSignals(false);
  // The blocked toggled signal would have done this, so the bar is set here by hand.
  m_filterBar->setVisible(o.cameradbShowFilters);
}

// Stores the state of the whole set of controls whichever one changed, then applies the options
// once. It therefore needs controls that already show the stored values, which populateOptions
// ensures.
void CameraDBWidget::handleOptionsUpdated() {
  AppContext ctx;
  if (!ctx.isValid()) return;
  Options& o = ctx.options();
  o.autoConnect = m_checkAutoConnect->isChecked();
  o.autoSynchroniseTime = m_checkAutoSynchroniseTime->isChecked();
  o.autoImport = m_checkAutoImport->isChecked();
  o.showMismatchWarning = m_checkShowMismatchWarning->isChecked();
  o.showCameraLostPopup = m_checkShowCameraLostPopup->isChecked();
  // The defaults are stored as the shown names, not as indices, so adding or reordering entries
  // does not change the meaning of a stored choice.
  string_from_qstring(o.defaultStorage, m_comboDefaultStorage->currentText());
  string_from_qstring(o.defaultControlMode, m_comboDefaultControlMode->currentText());
  string_from_qstring(o.defaultFocusMode, m_comboDefaultFocusMode->currentText());
  o.cameradbShowFilters = m_buttonFilters->isChecked();
  o.apply(ctx.grid());
}

void CameraDBWidget::addDebugCamera() { MainWindow::selectSimulatedPhotosFolder(this); }

// Refills one filter combo and brings the model in line with it. The option itself is not written
// here; that is left to the change handlers.
void CameraDBWidget::populateFilterCombo(QComboBox* combo, const string_t& stored, bool isGroup) {
  // The stored choice counts on the first fill only; later fills keep the
  // entry that is current then.
  const QString wanted = combo->currentIndex() < 0 ? vocab(stored) : combo->currentData().toString();
  camera_filter_combo_fill(combo, isGroup ? CameraFilterNames::Groups : CameraFilterNames::Nodes, tr("ALL"), wanted);
  // Called explicitly so that the model matches the combo even if the refill emitted no index
  // change.
  applyFilter(combo, isGroup);
}

// Reads the entry's data, not its text, since "ALL" is a translated caption. Empty data, which a
// combo without a current entry also gives, turns the filter off; a group "A" gives setGroup("A")
// and filterGroup(true).
void CameraDBWidget::applyFilter(QComboBox* combo, bool isGroup) {
  const QString value = combo->currentData().toString();
  if (isGroup) {
    m_model.setGroup(value);
    m_model.filterGroup(!value.isEmpty());
  } else {
    m_model.setNode(value);
    m_model.filterNode(!value.isEmpty());
  }
}

void CameraDBWidget::populateGroupCombo() {
  AppContext ctx;
  const String none;
  // The cast gives both branches the type string_t, so stored refers to the option or to none
  // instead of a temporary copy. ctx and none both live until the fill is done.
  const string_t& stored = ctx.isValid() ? static_cast<const string_t&>(ctx.options().cameradbFilterGroup) : none;
  populateFilterCombo(m_comboCameraGroup, stored, true);
}

void CameraDBWidget::populateNodeCombo() {
  AppContext ctx;
  const String none;
  const string_t& stored = ctx.isValid() ? static_cast<const string_t&>(ctx.options().cameradbFilterNode) : none;
  populateFilterCombo(m_comboNode, stored, false);
}

// The filter is applied before the context check, so it works even when the choice cannot be
// stored.
void CameraDBWidget::handleFilterGroupChanged() {
  applyFilter(m_comboCameraGroup, true);
  AppContext ctx;
  if (!ctx.isValid()) return;
  string_from_qstring(ctx.options().cameradbFilterGroup, m_comboCameraGroup->currentData().toString());
  applyOptions();
}

void CameraDBWidget::handleFilterNodeChanged() {
  applyFilter(m_comboNode, false);
  AppContext ctx;
  if (!ctx.isValid()) return;
  string_from_qstring(ctx.options().cameradbFilterNode, m_comboNode->currentData().toString());
  applyOptions();
}

// Builds the whole status set anew from the menu's check marks on each change, so it does not
// matter which entry was toggled and the constructor can call it directly.
void CameraDBWidget::handleFilterStatusChanged() {
  QSet<int> statuses;
  QStringList names;
  const QList<QAction*> entries = m_statusMenu->actions();
  for (QAction* entry : entries) {
    if (!entry->isChecked()) continue;
    statuses.insert(entry->data().toInt());
    names << entry->text();
  }
  // All or none checked: no status filter.
  if (statuses.size() == entries.size()) statuses.clear();
  m_model.setStatuses(statuses);
  AppContext ctx;
  if (!ctx.isValid()) return;
  // The names are not cleared with the set: with all six checked the model gets an empty set, but
  // the option keeps six names, so the next start checks Absent as well.
  string_from_qstring(ctx.options().cameradbFilterStatus, names.join(QLatin1Char(',')));
  applyOptions();
}

// Goes through the button so that its toggled signal hides the bar and stores the state. If it is
// already unchecked, nothing is emitted. The group, node and status filters stay in force.
void CameraDBWidget::hideFilters() { m_buttonFilters->setChecked(false); }

}  // namespace ob
