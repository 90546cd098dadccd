// The filter bar of the photo table and the filmstrip: its controls and
// menus, the choosers filled from the database, and the filters handed to the
// model and kept in the options.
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
#include <algorithm>

#include "ob/app/app_context.h"
#include "ob/app/app_qtconvert.h"
#include "ob/app/app_options.h"
#include "ob/db/db_operation.h"
#include "ob/db/db_statement.h"
#include "ob/db/schema_context.h"
#include "ob/gui/gui_formnames.h"
#include "ob/gui/gui_application.h"
#include "ob/gui/gui_photofilter.h"
#include "ob/gui/gui_tablepanel.h"

namespace ob {

// DISTINCT gives one chooser entry for a name that several cameras share.
const char* const PhotoFilterBar::kCameraQuery =
    "SELECT DISTINCT name FROM camera_metadata WHERE name IS NOT NULL AND name != '' ORDER BY name";
const char* const PhotoFilterBar::kGroupQuery =
    "SELECT DISTINCT group_name FROM camera_metadata WHERE group_name IS NOT NULL AND group_name != '' ORDER BY "
    "group_name";
const char* const PhotoFilterBar::kSessionNameQuery =
    "SELECT DISTINCT session_name FROM photos WHERE session_name IS NOT NULL AND session_name != '' ORDER BY "
    "session_name";

// The number is the model column given to sort(). The text is also what the options store and
// populateFilters() looks up, so a renamed entry loses a saved choice and falls back to the first
// one.
const PhotoSortItem kPhotoSortItems[8] = {
    {"Date added", 16}, {"Date captured", 15}, {"Name", 1}, {"Camera", 3},
    {"Rating", 19},     {"Batch", 5},          {"Session", 6}, {"Filesize", 14}};

PhotoFilterSetup PhotoFilterSetup::photoTable() {
  PhotoFilterSetup s;
  s.ratingTexts = {"0", "1", "2", "3", "4", "5"};
  // Gives pointers into the options, so that one bar can read and write either set of fields. They
  // are filled by position and must follow the order of PhotoFilterFields; a null marks a field
  // this bar does not have, here the two for sorting.
  s.fields = [](Options& o) {
    PhotodbOptions& p = o.photodb;
    return PhotoFilterFields{&p.filterCamera,     &p.filterGroup,    &p.filterImageType, &p.filterSessionName,
                             &p.filterRating,     &p.filterLocation, &p.filterBatchNum,  &p.filterSessionNum,
                             &p.showFilters,      nullptr,           nullptr};
  };
  return s;
}

namespace {

// The filmstrip's rating entry for n stars in the reader's language. English
// has no catalogue: its words are the stored name.
QString star_label(int n, const QString& english) {
  // Without a catalogue Qt only puts the number in, so n = 3 gives "3 star(s)". That equals the
  // untranslated pattern, and the English "3 stars" is taken instead; any other result is a real
  // translation.
  const QString shown = QCoreApplication::translate("ob::PhotoFilterBar", "%n star(s)", "rating filter", n);
  return shown == QStringLiteral("%1 star(s)").arg(n) ? english : shown;
}

}  // namespace

PhotoFilterSetup PhotoFilterSetup::filmstrip() {
  PhotoFilterSetup s;
  s.formContext = "FilmstripWidget";
  // The options keep the English names whatever the language.
  s.ratingTexts = {QStringLiteral("None")};
  // Labels pair with ratingTexts by index: the label is shown, the text is stored. Both lists have
  // to grow in step and in the same order.
  s.ratingLabels = {QCoreApplication::translate("ob::PhotoFilterBar", "None", "rating filter")};
  for (int n = 1; n <= 5; ++n) {
    // Gives "1 star" for 1 and "2 stars" for 2. These strings are matched against the saved
    // option, so a changed wording no longer finds it.
    s.ratingTexts << QStringLiteral("%1 star%2").arg(n).arg(n == 1 ? QString() : QStringLiteral("s"));
    s.ratingLabels << star_label(n, s.ratingTexts.last());
  }
  s.twoRows = false;
  s.tableExtras = false;
  s.sort = true;
  // Changes are still written into the options, but handleFiltersUpdated() does not call apply()
  // for this bar; it only emits filtersStored().
  s.applyOptions = false;
  s.fields = [](Options& o) {
    FilmstripOptions& f = o.filmstrip;
    // The nulls stand for the location and the bar's own visibility, which the filmstrip does not
    // keep.
    return PhotoFilterFields{&f.filterCamera, &f.filterGroup,    &f.filterImageType,  &f.filterSessionName,
                             &f.filterRating, nullptr,           &f.filterBatchNum,   &f.filterSessionNum,
                             nullptr,         &f.sortField,      &f.reverseSort};
  };
  return s;
}

namespace {

// Choosers are as wide as their longest entry up to kChooserChars characters:
// "Date added" or "Studio A" whole, a long camera name cut rather than the
// bar widening the window. (Three characters showed "Date ad".)
constexpr int kChooserChars = 12;

// This policy sizes the box by its minimum length and not by its entries, so fit_chooser() has to
// run after each fill.
QComboBox* chooser(QWidget* parent, const char* name) {
  auto* combo = named(new QComboBox(parent), name);
  combo->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
  combo->setMinimumContentsLength(3);
  return combo;
}

// Counts characters, between 3 and kChooserChars: "ALL" alone gives 3, "Studio A" gives 8, and
// "Date captured" with its 13 is held at 12.
void fit_chooser(QComboBox* combo) {
  qsizetype longest = 3;
  for (int i = 0; i < combo->count(); ++i) longest = std::max(longest, combo->itemText(i).size());
  combo->setMinimumContentsLength(static_cast<int>(std::min<qsizetype>(longest, kChooserChars)));
}

// Starts at 0, so the -1 that means "no filter" cannot be entered here; the check box beside it
// decides that.
QSpinBox* number_filter(QWidget* parent, const char* name) {
  auto* spin = named(new QSpinBox(parent), name);
  spin->setRange(0, 999999);
  spin->setMaximumWidth(80);
  return spin;
}

// A value that is not in the list selects the first entry, which is "ALL" in the choosers filled
// from the database.
void select_data(QComboBox* combo, const QString& value) {
  const int found = combo->findData(value, Qt::UserRole, Qt::MatchExactly | Qt::MatchCaseSensitive);
  combo->setCurrentIndex(found >= 0 ? found : 0);
}

// The property of a menu entry that holds its name as the options store it.
constexpr const char* kStoredName = "storedName";

// The checked entries of a menu: their stored names, and the set handed to the
// model (empty when every entry or none is checked).
struct Checked {
  QStringList texts;
  QList<QVariant> values;
  bool all = true;
};
// With "1" and "2" checked out of six ratings, texts holds both names and values holds 1 and 2.
// With all six checked, texts keeps the six names for the options while values is emptied for the
// model.
Checked checked_of(const QMenu* menu) {
  Checked out;
  for (const QAction* action : menu->actions()) {
    if (action->isChecked()) {
      out.texts << action->property(kStoredName).toString();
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
    : PhotoFilterBar(PhotoFilterSetup::photoTable(), model, toggle, parent) {}

PhotoFilterBar::PhotoFilterBar(const PhotoFilterSetup& setup, FilteredPhotoModel* model, QToolButton* toggle,
                               QWidget* parent)
    : QWidget(parent), m_setup(setup), m_model(model), m_toggle(toggle) {
  // Looks the texts up under the setup's own context, so each bar finds the translations of its
  // form.
  const auto form_text = [this](const char* text) { return QCoreApplication::translate(m_setup.formContext, text); };
  setObjectName(QStringLiteral("filterBar"));
  QBoxLayout* row1 = nullptr;
  QBoxLayout* row2 = nullptr;
  if (m_setup.twoRows) {
    auto* layout = named(new QVBoxLayout(this), "filterLayout");
    layout->setSpacing(4);
    layout->setContentsMargins(6, 0, 6, 6);
    row1 = named(new QHBoxLayout, "filterRow1");
    row2 = named(new QHBoxLayout, "filterRow2");
    for (QBoxLayout* row : {row1, row2}) {
      row->setSpacing(6);
      layout->addLayout(row);
    }
    row2->addStretch(1);
  } else {
    // Both names point to the same layout, so whatever is added to row2 below simply follows the
    // widgets of row1.
    row1 = row2 = named(new QHBoxLayout(this), "filterLayout");
    row1->setSpacing(6);
    row1->setContentsMargins(6, 0, 6, 6);
  }
  // The filters sit at the right.
  row1->insertStretch(0, 1);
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
  row1->addWidget(m_buttonImageType);
  row1->addWidget(m_buttonRating);
  // The code further down tests the location and hidden controls for null before using them, as
  // the filmstrip has neither.
  if (m_setup.tableExtras) {
    m_buttonLocation = named(new QPushButton(form_text("Location"), this), "buttonFilterLocation");
    row1->addWidget(m_buttonLocation);
    m_showHidden = named(new QCheckBox(form_text("Show hidden"), this), "checkShowHidden");
    row2->addWidget(m_showHidden);
  }
  m_checkSessionNum = named(new QCheckBox(form_text("Session:"), this), "checkFilterSessionNum");
  m_spinSessionNum = number_filter(this, "spinFilterSessionNum");
  m_checkBatchNum = named(new QCheckBox(form_text("Batch:"), this), "checkFilterBatchNum");
  m_spinBatchNum = number_filter(this, "spinFilterBatchNum");
  for (QWidget* w : {static_cast<QWidget*>(m_checkSessionNum), static_cast<QWidget*>(m_spinSessionNum),
                     static_cast<QWidget*>(m_checkBatchNum), static_cast<QWidget*>(m_spinBatchNum)})
    row2->addWidget(w);
  if (m_setup.sort) {
    row2->addWidget(named(new QLabel(form_text("Sort:"), this), "labelSortBy"));
    m_sortBy = chooser(this, "comboSortBy");
    // Field names are shown as they are, untranslated.
    for (const PhotoSortItem& item : kPhotoSortItems) m_sortBy->addItem(QString::fromLatin1(item.text), item.column);
    fit_chooser(m_sortBy);
    row2->addWidget(m_sortBy);
    m_reverseSort = named(new QCheckBox(form_text("Reverse"), this), "checkReverseSort");
    row2->addWidget(m_reverseSort);
  }

  AppContext ctx;
  // Without a valid context the fields stay null, saved() gives empty strings, and buildMenu()
  // then checks every entry.
  const PhotoFilterFields stored = ctx.isValid() ? fields() : PhotoFilterFields{};
  const auto saved = [](const String* text) { return text != nullptr ? qstring_from_string(*text) : QString(); };
  const QStringList types = {QStringLiteral("JPEG"), QStringLiteral("Raw")};
  m_imageTypes = buildMenu(m_buttonImageType, types, {}, {types.begin(), types.end()}, saved(stored.imageType));
  // The data are the star counts handed to the model, one for each text: the first entry carries
  // 0, the last 5.
  m_ratings = buildMenu(m_buttonRating, m_setup.ratingTexts, m_setup.ratingLabels, {0, 1, 2, 3, 4, 5},
                        saved(stored.rating));
  if (m_setup.tableExtras) {
    const QStringList locations = {"Camera", "Local Disk", "Deleted", "Orphaned"};
    m_locations =
        buildMenu(m_buttonLocation, locations, {}, {locations.begin(), locations.end()}, saved(stored.location));
    // Goes straight to the model: this box is neither compared in passFilters() nor written to the
    // options.
    connect(m_showHidden, &QCheckBox::toggled, m_model, &FilteredPhotoModel::showHidden);
  }
  // The toggle shows or hides the bar and also runs the update, which is how its state reaches
  // showFilters.
  if (m_toggle != nullptr) {
    connect(m_toggle, &QToolButton::toggled, this, &QWidget::setVisible);
    connect(m_toggle, &QToolButton::toggled, this, &PhotoFilterBar::handleFiltersUpdated);
  }
  // The three choosers are still empty here. populateFilters() has to fill them before the first
  // change, because handleFiltersUpdated() stores whatever they hold.
  for (QComboBox* combo : {m_camera, m_group, m_sessionName})
    connect(combo, &QComboBox::currentTextChanged, this, &PhotoFilterBar::handleFiltersUpdated);
  connect(m_checkSessionNum, &QCheckBox::toggled, this, &PhotoFilterBar::handleFiltersUpdated);
  connect(m_spinSessionNum, &QSpinBox::valueChanged, this, &PhotoFilterBar::handleFiltersUpdated);
  connect(m_checkBatchNum, &QCheckBox::toggled, this, &PhotoFilterBar::handleFiltersUpdated);
  connect(m_spinBatchNum, &QSpinBox::valueChanged, this, &PhotoFilterBar::handleFiltersUpdated);
  if (m_setup.sort) {
    connect(m_sortBy, &QComboBox::currentIndexChanged, this, &PhotoFilterBar::handleFiltersUpdated);
    connect(m_reverseSort, &QCheckBox::toggled, this, &PhotoFilterBar::handleFiltersUpdated);
  }
  // The data signals only mark a refill as due and the end of the tick carries it out, so a
  // hundred photos inserted in one tick cost one round of queries and not a hundred.
  if (GUIApplication* app = GUIApplication::current()) {
    for (auto signal : {&GUIApplication::cameraInserted, &GUIApplication::cameraDeleted})
      connect(app, signal, this, &PhotoFilterBar::scheduleRefill);
    connect(app, &GUIApplication::cameraMetadataUpdated, this, &PhotoFilterBar::scheduleRefill);
    connect(app, &GUIApplication::photoInserted, this, &PhotoFilterBar::scheduleRefill);
    connect(app, &GUIApplication::tickEnd, this, &PhotoFilterBar::refillIfDue);
  }
  if (m_showHidden != nullptr) m_showHidden->setChecked(false);
}

// Returns pointers into the live options, not copies: a write through them changes the options at
// once. The callers check that their AppContext is valid before they ask for the fields.
PhotoFilterFields PhotoFilterBar::fields() const { return m_setup.fields(AppContext().options()); }

// data needs at least one value for each text; a missing label falls back to the text. The option
// is a comma-separated list of stored texts, so a text must not contain a comma itself.
QMenu* PhotoFilterBar::buildMenu(QPushButton* button, const QStringList& texts, const QStringList& labels,
                                 const QList<QVariant>& data, const QString& option) {
  const QStringList stored = option.isEmpty() ? QStringList() : option.split(QLatin1Char(','));
  auto* menu = new QMenu(this);
  for (qsizetype i = 0; i < texts.size(); ++i) {
    QAction* action = menu->addAction(i < labels.size() ? labels[i] : texts[i]);
    action->setProperty(kStoredName, texts[i]);
    action->setData(data[i]);
    action->setCheckable(true);
    // An option of "JPEG" checks JPEG and leaves Raw unchecked, while an empty option checks
    // everything. A menu with nothing checked is stored as empty too and comes back fully checked;
    // checked_of() gives no values for the model in either case.
    action->setChecked(option.isEmpty() || stored.contains(texts[i]));
    // Connected after setChecked(), since the initial state would otherwise run
    // handleFiltersUpdated() while the menus are still being built and overwrite the stored
    // choices.
    connect(action, &QAction::toggled, this, &PhotoFilterBar::handleFiltersUpdated);
  }
  button->setMenu(menu);
  return menu;
}

void PhotoFilterBar::fillComboFromQuery(DbConnection& connection, QComboBox* combo, const char* sql) {
  combo->clear();
  // "ALL" must stay first, as select_data() falls back to index 0. Its data is an empty string,
  // and this is what goes to the model and the options when it is chosen.
  combo->addItem(tr("ALL"), QString());
  combo_add_query_texts(combo, connection, sql);
  fit_chooser(combo);
}

// Loads the choosers again and sets them from the options, which it only reads. The menus are left
// alone: they got their state in buildMenu() and keep it.
void PhotoFilterBar::populateFilters() {
  // Cleared before the work, so that a request arriving during the refill stays set for the next
  // tick.
  m_refillDue = false;
  AppContext ctx;
  if (!ctx.isValid()) return;
  const PhotoFilterFields stored = fields();
  {
    // Clearing and filling a chooser changes its current text. Unblocked, that would run
    // handleFiltersUpdated() and overwrite the very options that are read below. The sort controls
    // may be null, which QSignalBlocker accepts.
    const QSignalBlocker b1(m_camera), b2(m_group), b3(m_sessionName), b4(m_checkSessionNum),
        b5(m_spinSessionNum), b6(m_checkBatchNum), b7(m_spinBatchNum), b8(m_sortBy), b9(m_reverseSort);
    SchemaContext schema(true);
    fillComboFromQuery(schema.connection(), m_camera, kCameraQuery);
    fillComboFromQuery(schema.connection(), m_group, kGroupQuery);
    fillComboFromQuery(schema.connection(), m_sessionName, kSessionNameQuery);
    // A stored name that the query no longer returns shows as "ALL", but the option keeps it. A
    // later refill that finds the name selects it again, unless a filter was changed in between.
    select_data(m_camera, qstring_from_string(*stored.camera));
    select_data(m_group, qstring_from_string(*stored.group));
    select_data(m_sessionName, qstring_from_string(*stored.sessionName));
    const std::pair<QCheckBox*, QSpinBox*> numbers[] = {{m_checkSessionNum, m_spinSessionNum},
                                                       {m_checkBatchNum, m_spinBatchNum}};
    // In the same order as the pairs above. A negative number means the filter is off: 7 checks
    // the box and shows 7, while -1 unchecks it and leaves a disabled 0.
    const int32_t values[] = {*stored.sessionNum, *stored.batchNum};
    for (int i = 0; i < 2; ++i) {
      numbers[i].first->setChecked(values[i] >= 0);
      numbers[i].second->setValue(values[i] >= 0 ? values[i] : 0);
      numbers[i].second->setEnabled(values[i] >= 0);
    }
    if (m_sortBy != nullptr) {
      // Found by its text, because the options keep the name and not the column number.
      const int found = m_sortBy->findText(qstring_from_string(*stored.sortField), Qt::MatchExactly | Qt::MatchCaseSensitive);
      m_sortBy->setCurrentIndex(found >= 0 ? found : 0);
      m_reverseSort->setChecked(*stored.reverseSort);
    }
  }
  // The blocked signals passed nothing on, so the model is brought up to date here, once for all
  // controls and after the blockers have ended.
  passFilters();
}

// Takes the state from the controls and not from the options, so it serves both a refill and a
// change by the user.
void PhotoFilterBar::passFilters() {
  m_spinBatchNum->setEnabled(m_checkBatchNum->isChecked());
  m_spinSessionNum->setEnabled(m_checkSessionNum->isChecked());
  // The number in the spin box survives switching the filter off; only the value passed on becomes
  // -1.
  const int batch = m_checkBatchNum->isChecked() ? m_spinBatchNum->value() : -1;
  const int session = m_checkSessionNum->isChecked() ? m_spinSessionNum->value() : -1;
  QSet<QString> types, locations;
  QSet<int> ratings;
  for (const QVariant& v : checked_of(m_imageTypes).values) types.insert(v.toString());
  for (const QVariant& v : checked_of(m_ratings).values) ratings.insert(v.toInt());
  if (m_locations != nullptr)
    for (const QVariant& v : checked_of(m_locations).values) locations.insert(v.toString());
  // Each filter of the model runs over every row again, also for a value it
  // already holds: only what changed is handed over, so a refill that finds
  // the same choices costs no re-filter (new rows are filtered as they come).
  Passed now{m_camera->currentData().toString(), m_group->currentData().toString(), types,
             m_sessionName->currentData().toString(), ratings, locations, batch, session};
  if (m_sortBy != nullptr) {
    now.sortColumn = m_sortBy->currentData().toInt();
    now.reverse = m_reverseSort->isChecked();
  }
  // On the first call m_passed does not yet tell what the model holds, so every filter is handed
  // over whatever the comparison says.
  const bool all = !m_passedOnce;
  m_passedOnce = true;
  if (all || now.camera != m_passed.camera) m_model->setFilterCamera(now.camera);
  if (all || now.group != m_passed.group) m_model->setFilterGroup(now.group);
  if (all || now.types != m_passed.types) m_model->setFilterImageTypes(now.types);
  if (all || now.sessionName != m_passed.sessionName) m_model->setFilterSessionName(now.sessionName);
  if (all || now.ratings != m_passed.ratings) m_model->setFilterRatings(now.ratings);
  if (m_locations != nullptr && (all || now.locations != m_passed.locations)) m_model->setFilterLocations(now.locations);
  if (all || now.batch != m_passed.batch) m_model->setFilterBatchNum(now.batch);
  if (all || now.session != m_passed.session) m_model->setFilterSessionNum(now.session);
  // Column and direction go over in a single call, so a change of either one sorts again.
  if (m_sortBy != nullptr && (all || now.sortColumn != m_passed.sortColumn || now.reverse != m_passed.reverse))
    m_model->sort(now.sortColumn, now.reverse ? Qt::DescendingOrder : Qt::AscendingOrder);
  // Kept for the next comparison. A filter that is added to Passed also needs its own line above,
  // or its changes never reach the model.
  m_passed = std::move(now);
}

// The model is filtered first and so follows the controls even without a valid context; only the
// storing is skipped then.
void PhotoFilterBar::handleFiltersUpdated() {
  passFilters();
  AppContext ctx;
  if (!ctx.isValid()) return;
  const PhotoFilterFields stored = fields();
  // Stored only where the setup has the field and the bar was given a toggle.
  if (stored.showFilters != nullptr && m_toggle != nullptr) *stored.showFilters = m_toggle->isChecked();
  *stored.camera = string_of_qstring(m_camera->currentData().toString());
  *stored.group = string_of_qstring(m_group->currentData().toString());
  *stored.sessionName = string_of_qstring(m_sessionName->currentData().toString());
  *stored.imageType = string_of_qstring(checked_of(m_imageTypes).texts.join(QLatin1Char(',')));
  *stored.rating = string_of_qstring(checked_of(m_ratings).texts.join(QLatin1Char(',')));
  // Menus are stored by name in menu order, whatever the language: with the first two rating
  // entries of the filmstrip checked, its rating option becomes "None,1 star".
  if (stored.location != nullptr && m_locations != nullptr)
    *stored.location = string_of_qstring(checked_of(m_locations).texts.join(QLatin1Char(',')));
  *stored.batchNum = m_checkBatchNum->isChecked() ? m_spinBatchNum->value() : -1;
  *stored.sessionNum = m_checkSessionNum->isChecked() ? m_spinSessionNum->value() : -1;
  // Stores the entry's text, which was added untranslated and can therefore be looked up in any
  // language.
  if (m_sortBy != nullptr) {
    *stored.sortField = string_of_qstring(m_sortBy->currentText());
    *stored.reverseSort = m_reverseSort->isChecked();
  }
  if (m_setup.applyOptions) ctx.options().apply(ctx.grid());
  // Comes last, when the options already hold the new values, so a receiver can read them.
  emit filtersStored();
}

// Unchecking the toggle does the rest through its signal: the bar hides and the state is stored.
// If it is already unchecked, no signal is sent and nothing is written.
void PhotoFilterBar::hideFilters() {
  if (m_toggle != nullptr) m_toggle->setChecked(false);
}

// Sets a flag and runs no query, so it may be called any number of times within a tick.
void PhotoFilterBar::scheduleRefill() { m_refillDue = true; }

// Connected to the end of each tick, and a tick without a request costs only this test.
void PhotoFilterBar::refillIfDue() {
  if (m_refillDue) populateFilters();
}

}  // namespace ob
