// The photo table's filter bar: its controls and menus, the choosers filled
// from the database, and the filters handed to the model and kept in the
// options.
#include "ob/gui/gui_photofilterbar.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QSet>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QToolButton>
#include <QVBoxLayout>

#include "ob/app/app_context.h"
#include "ob/app/app_qtconvert.h"
#include "ob/app/app_options.h"
#include "ob/db/db_operation.h"
#include "ob/db/db_statement.h"
#include "ob/db/schema_context.h"
#include "ob/gui/gui_formnames.h"
#include "ob/gui/gui_application.h"
#include "ob/gui/gui_photofilter.h"

namespace ob {

const char* const PhotoFilterBar::kCameraQuery =
    "SELECT DISTINCT name FROM camera_metadata WHERE name IS NOT NULL AND name != '' ORDER BY name";
const char* const PhotoFilterBar::kGroupQuery =
    "SELECT DISTINCT group_name FROM camera_metadata WHERE group_name IS NOT NULL AND group_name != '' ORDER BY "
    "group_name";
const char* const PhotoFilterBar::kSessionNameQuery =
    "SELECT DISTINCT session_name FROM photos WHERE session_name IS NOT NULL AND session_name != '' ORDER BY "
    "session_name";

namespace {

// Form texts share the panel's translation context.
QString form_text(const char* text) { return QCoreApplication::translate("PhotoDBWidget", text); }

QComboBox* chooser(QWidget* parent, const char* name) {
  auto* combo = named(new QComboBox(parent), name);
  combo->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
  combo->setMinimumContentsLength(3);
  return combo;
}

QSpinBox* number_filter(QWidget* parent, const char* name) {
  auto* spin = named(new QSpinBox(parent), name);
  spin->setRange(0, 999999);
  spin->setMaximumWidth(80);
  return spin;
}

void select_data(QComboBox* combo, const QString& value) {
  const int found = combo->findData(value, Qt::UserRole, Qt::MatchExactly | Qt::MatchCaseSensitive);
  combo->setCurrentIndex(found >= 0 ? found : 0);
}

// The checked entries of a menu: their texts, and the set handed to the
// model (empty when every entry or none is checked).
struct Checked {
  QStringList texts;
  QList<QVariant> values;
  bool all = true;
};
Checked checked_of(const QMenu* menu) {
  Checked out;
  for (const QAction* action : menu->actions()) {
    if (action->isChecked()) {
      out.texts << action->text();
      out.values << action->data();
    } else {
      out.all = false;
    }
  }
  if (out.all) out.values.clear();
  return out;
}

}  // namespace

PhotoFilterBar::PhotoFilterBar(FilteredPhotoModel* model, QToolButton* toggle, QWidget* parent)
    : QWidget(parent), m_model(model), m_toggle(toggle) {
  setObjectName(QStringLiteral("filterBar"));
  auto* layout = named(new QVBoxLayout(this), "filterLayout");
  layout->setSpacing(4);
  layout->setContentsMargins(6, 0, 6, 6);
  auto* row1 = named(new QHBoxLayout, "filterRow1");
  row1->setSpacing(6);
  row1->addStretch(1);
  m_camera = chooser(this, "comboFilterCamera");
  m_group = chooser(this, "comboFilterGroup");
  m_sessionName = chooser(this, "comboFilterSessionName");
  row1->addWidget(named(new QLabel(form_text("Camera:"), this), "labelFilterCamera"));
  row1->addWidget(m_camera);
  row1->addWidget(named(new QLabel(form_text("Group:"), this), "labelFilterGroup"));
  row1->addWidget(m_group);
  row1->addWidget(named(new QLabel(form_text("Session:"), this), "labelFilterSessionName"));
  row1->addWidget(m_sessionName);
  m_buttonImageType = named(new QPushButton(form_text("Type"), this), "buttonFilterImageType");
  m_buttonRating = named(new QPushButton(form_text("Rating"), this), "buttonFilterRating");
  m_buttonLocation = named(new QPushButton(form_text("Location"), this), "buttonFilterLocation");
  row1->addWidget(m_buttonImageType);
  row1->addWidget(m_buttonRating);
  row1->addWidget(m_buttonLocation);
  layout->addLayout(row1);

  auto* row2 = named(new QHBoxLayout, "filterRow2");
  row2->setSpacing(6);
  row2->addStretch(1);
  m_showHidden = named(new QCheckBox(form_text("Show hidden"), this), "checkShowHidden");
  m_checkSessionNum = named(new QCheckBox(form_text("Session:"), this), "checkFilterSessionNum");
  m_spinSessionNum = number_filter(this, "spinFilterSessionNum");
  m_checkBatchNum = named(new QCheckBox(form_text("Batch:"), this), "checkFilterBatchNum");
  m_spinBatchNum = number_filter(this, "spinFilterBatchNum");
  for (QWidget* w : {static_cast<QWidget*>(m_showHidden), static_cast<QWidget*>(m_checkSessionNum),
                     static_cast<QWidget*>(m_spinSessionNum), static_cast<QWidget*>(m_checkBatchNum),
                     static_cast<QWidget*>(m_spinBatchNum)})
    row2->addWidget(w);
  layout->addLayout(row2);

  AppContext ctx;
  const PhotodbOptions* options = ctx.isValid() ? &ctx.options().photodb : nullptr;
  m_imageTypes = buildMenu(m_buttonImageType, {QStringLiteral("JPEG"), QStringLiteral("Raw")},
                           {QStringLiteral("JPEG"), QStringLiteral("Raw")},
                           options != nullptr ? qstring_from_string(options->filterImageType) : QString());
  m_ratings = buildMenu(m_buttonRating, {"0", "1", "2", "3", "4", "5"}, {0, 1, 2, 3, 4, 5},
                        options != nullptr ? qstring_from_string(options->filterRating) : QString());
  const QStringList locations = {"Camera", "Local Disk", "Deleted", "Orphaned"};
  m_locations = buildMenu(m_buttonLocation, locations, {locations.begin(), locations.end()},
                          options != nullptr ? qstring_from_string(options->filterLocation) : QString());

  connect(m_showHidden, &QCheckBox::toggled, m_model, &FilteredPhotoModel::showHidden);
  connect(m_toggle, &QToolButton::toggled, this, &QWidget::setVisible);
  connect(m_toggle, &QToolButton::toggled, this, &PhotoFilterBar::handleFiltersUpdated);
  for (QComboBox* combo : {m_camera, m_group, m_sessionName})
    connect(combo, &QComboBox::currentTextChanged, this, &PhotoFilterBar::handleFiltersUpdated);
  connect(m_checkSessionNum, &QCheckBox::toggled, this, &PhotoFilterBar::handleFiltersUpdated);
  connect(m_spinSessionNum, &QSpinBox::valueChanged, this, &PhotoFilterBar::handleFiltersUpdated);
  connect(m_checkBatchNum, &QCheckBox::toggled, this, &PhotoFilterBar::handleFiltersUpdated);
  connect(m_spinBatchNum, &QSpinBox::valueChanged, this, &PhotoFilterBar::handleFiltersUpdated);
  if (GUIApplication* app = GUIApplication::current()) {
    for (auto signal : {&GUIApplication::cameraInserted, &GUIApplication::cameraDeleted})
      connect(app, signal, this, &PhotoFilterBar::scheduleRefill);
    connect(app, &GUIApplication::cameraMetadataUpdated, this, &PhotoFilterBar::scheduleRefill);
    connect(app, &GUIApplication::photoInserted, this, &PhotoFilterBar::scheduleRefill);
    connect(app, &GUIApplication::tickEnd, this, &PhotoFilterBar::refillIfDue);
  }
  m_showHidden->setChecked(false);
}

QMenu* PhotoFilterBar::buildMenu(QPushButton* button, const QStringList& texts, const QList<QVariant>& data,
                                 const QString& option) {
  const QStringList stored = option.isEmpty() ? QStringList() : option.split(QLatin1Char(','));
  auto* menu = new QMenu(this);
  for (qsizetype i = 0; i < texts.size(); ++i) {
    QAction* action = menu->addAction(texts[i]);
    action->setData(data[i]);
    action->setCheckable(true);
    action->setChecked(option.isEmpty() || stored.contains(texts[i]));
    connect(action, &QAction::toggled, this, &PhotoFilterBar::handleFiltersUpdated);
  }
  button->setMenu(menu);
  return menu;
}

void PhotoFilterBar::fillComboFromQuery(DbConnection& connection, QComboBox* combo, const char* sql) {
  combo->clear();
  combo->addItem(tr("ALL"), QString());
  DbStatement statement(connection, String(sql));
  if (!statement.isPrepared()) return;
  DbOperation op = statement.operation();
  for (;;) {
    const Result<DbOperation::State> state = op.step();
    if (!state.isValid() || state.value() != DbOperation::Row) break;
    const Result<String> text = op.columnString(0);
    if (!text.isValid() || text.value().length == 0) continue;
    const QString value = qstring_from_string(text.value());
    combo->addItem(value, value);
  }
}

void PhotoFilterBar::populateFilters() {
  m_refillDue = false;
  AppContext ctx;
  if (!ctx.isValid()) return;
  const PhotodbOptions& options = ctx.options().photodb;
  {
    const QSignalBlocker b1(m_camera), b2(m_group), b3(m_sessionName), b4(m_checkSessionNum),
        b5(m_spinSessionNum), b6(m_checkBatchNum), b7(m_spinBatchNum);
    SchemaContext schema(true);
    fillComboFromQuery(schema.connection(), m_camera, kCameraQuery);
    fillComboFromQuery(schema.connection(), m_group, kGroupQuery);
    fillComboFromQuery(schema.connection(), m_sessionName, kSessionNameQuery);
    select_data(m_camera, qstring_from_string(options.filterCamera));
    select_data(m_group, qstring_from_string(options.filterGroup));
    select_data(m_sessionName, qstring_from_string(options.filterSessionName));
    const std::pair<QCheckBox*, QSpinBox*> numbers[] = {{m_checkSessionNum, m_spinSessionNum},
                                                       {m_checkBatchNum, m_spinBatchNum}};
    const int32_t values[] = {options.filterSessionNum, options.filterBatchNum};
    for (int i = 0; i < 2; ++i) {
      numbers[i].first->setChecked(values[i] >= 0);
      numbers[i].second->setValue(values[i] >= 0 ? values[i] : 0);
      numbers[i].second->setEnabled(values[i] >= 0);
    }
  }
  passFilters();
}

void PhotoFilterBar::passFilters() {
  m_spinBatchNum->setEnabled(m_checkBatchNum->isChecked());
  m_spinSessionNum->setEnabled(m_checkSessionNum->isChecked());
  const int batch = m_checkBatchNum->isChecked() ? m_spinBatchNum->value() : -1;
  const int session = m_checkSessionNum->isChecked() ? m_spinSessionNum->value() : -1;
  QSet<QString> types, locations;
  QSet<int> ratings;
  for (const QVariant& v : checked_of(m_imageTypes).values) types.insert(v.toString());
  for (const QVariant& v : checked_of(m_ratings).values) ratings.insert(v.toInt());
  for (const QVariant& v : checked_of(m_locations).values) locations.insert(v.toString());
  // Each filter of the model runs over every row again, also for a value it
  // already holds: only what changed is handed over, so a refill that finds
  // the same choices costs no re-filter (new rows are filtered as they come).
  Passed now{m_camera->currentData().toString(), m_group->currentData().toString(), types,
             m_sessionName->currentData().toString(), ratings, locations, batch, session};
  const bool all = !m_passedOnce;
  m_passedOnce = true;
  if (all || now.camera != m_passed.camera) m_model->setFilterCamera(now.camera);
  if (all || now.group != m_passed.group) m_model->setFilterGroup(now.group);
  if (all || now.types != m_passed.types) m_model->setFilterImageTypes(now.types);
  if (all || now.sessionName != m_passed.sessionName) m_model->setFilterSessionName(now.sessionName);
  if (all || now.ratings != m_passed.ratings) m_model->setFilterRatings(now.ratings);
  if (all || now.locations != m_passed.locations) m_model->setFilterLocations(now.locations);
  if (all || now.batch != m_passed.batch) m_model->setFilterBatchNum(now.batch);
  if (all || now.session != m_passed.session) m_model->setFilterSessionNum(now.session);
  m_passed = std::move(now);
}

void PhotoFilterBar::handleFiltersUpdated() {
  passFilters();
  AppContext ctx;
  if (!ctx.isValid()) return;
  PhotodbOptions& options = ctx.options().photodb;
  options.showFilters = m_toggle->isChecked();
  options.filterCamera = string_of_qstring(m_camera->currentData().toString());
  options.filterGroup = string_of_qstring(m_group->currentData().toString());
  options.filterSessionName = string_of_qstring(m_sessionName->currentData().toString());
  options.filterImageType = string_of_qstring(checked_of(m_imageTypes).texts.join(QLatin1Char(',')));
  options.filterRating = string_of_qstring(checked_of(m_ratings).texts.join(QLatin1Char(',')));
  options.filterLocation = string_of_qstring(checked_of(m_locations).texts.join(QLatin1Char(',')));
  options.filterBatchNum = m_checkBatchNum->isChecked() ? m_spinBatchNum->value() : -1;
  options.filterSessionNum = m_checkSessionNum->isChecked() ? m_spinSessionNum->value() : -1;
  ctx.options().apply(ctx.grid());
}

void PhotoFilterBar::hideFilters() { m_toggle->setChecked(false); }

void PhotoFilterBar::scheduleRefill() { m_refillDue = true; }

void PhotoFilterBar::refillIfDue() {
  if (m_refillDue) populateFilters();
}

}  // namespace ob
