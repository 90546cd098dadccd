// The photo table panel: its form, the table over the filter proxy with its
// saved header state and Columns menu, the command menus, the preview and
// "Photo Info" box of the current photo, and the options popup.
#include "ob/gui/gui_panel_photodb.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QFormLayout>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>
#include <vector>

#include "ob/app/app_context.h"
#include "ob/app/app_qtconvert.h"
#include "ob/app/app_options.h"
#include "ob/db/schema_context.h"
#include "ob/gui/gui_formnames.h"
#include "ob/gui/gui_application.h"
#include "ob/gui/gpu_photo.h"
#include "ob/gui/gui_photofilterbar.h"
#include "ob/gui/gui_photomenu.h"
#include "ob/gui/gui_phototext.h"
#include "ob/gui/gui_modelids.h"
#include "ob/gui/gui_photomodel.h"
#include "ob/gui/gui_sqlitemodel.h"
#include "ob/gui/gui_photorating.h"
#include "ob/gui/gui_tablepanel.h"

namespace ob {

namespace {

// Uses the context "PhotoDBWidget" without the namespace, while tr() in the methods below looks up
// "ob::PhotoDBWidget". Swapping one for the other makes the translation lookup miss and shows the
// source text.
QString photodb_form_text(const char* text) { return QCoreApplication::translate("PhotoDBWidget", text); }

// The text given here is a placeholder: updateSelection, the last call in the constructor, clears
// or replaces it before the panel is used.
QLabel* info_label(QWidget* parent, const char* name, const char* text) {
  auto* label = named(new QLabel(photodb_form_text(text), parent), name);
  // Photo names and camera texts come from cameras and barcodes: never markup.
  label->setTextFormat(Qt::PlainText);
  return label;
}

// Titles for the Columns menu, indexed by the model's column number, so the order has to follow
// PhotoGridModel. The assert below checks the count alone: two swapped entries would still
// compile, and each would toggle the other's column. The context has to stay the one buildMenus
// passes to translate.
const char* const kColumnTitles[] = {QT_TRANSLATE_NOOP("TableColumns", "Location"),
                                     QT_TRANSLATE_NOOP("TableColumns", "Name"),
                                     QT_TRANSLATE_NOOP("TableColumns", "Name and location"),
                                     QT_TRANSLATE_NOOP("TableColumns", "Camera"),
                                     QT_TRANSLATE_NOOP("TableColumns", "Node"),
                                     QT_TRANSLATE_NOOP("TableColumns", "Batch"),
                                     QT_TRANSLATE_NOOP("TableColumns", "Session Number"),
                                     QT_TRANSLATE_NOOP("TableColumns", "Session Name"),
                                     QT_TRANSLATE_NOOP("TableColumns", "Size"),
                                     QT_TRANSLATE_NOOP("TableColumns", "Format"),
                                     QT_TRANSLATE_NOOP("TableColumns", "Aperture"),
                                     QT_TRANSLATE_NOOP("TableColumns", "Shutter Speed"),
                                     QT_TRANSLATE_NOOP("TableColumns", "ISO"),
                                     QT_TRANSLATE_NOOP("TableColumns", "Focal Length"),
                                     QT_TRANSLATE_NOOP("TableColumns", "Filesize"),
                                     QT_TRANSLATE_NOOP("TableColumns", "Captured"),
                                     QT_TRANSLATE_NOOP("TableColumns", "Added"),
                                     QT_TRANSLATE_NOOP("TableColumns", "Barcode"),
                                     QT_TRANSLATE_NOOP("TableColumns", "Backup"),
                                     QT_TRANSLATE_NOOP("TableColumns", "Rating"),
                                     QT_TRANSLATE_NOOP("TableColumns", "Hidden"),
                                     QT_TRANSLATE_NOOP("TableColumns", "Is Image"),
                                     QT_TRANSLATE_NOOP("TableColumns", "Is Saved")};
static_assert(std::size(kColumnTitles) == PhotoGridModel::ColumnCount);

// The position is the key: entry i belongs to options.metadataMapping(i) and to
// m_metadataCombos[i]. Reordering these names would attach stored choices to other fields.
const char* const kMetadataFields[] = {"UserComment", "ImageDescription", "Copyright", "Artist"};
// The value is the language-independent text that goes into the options; the label is what the
// combo shows after translation.
struct Source {
  const char* value;
  const char* label;
};
// "None" has to stay first, because populateOptions falls back to index 0 when the stored text
// matches no entry.
const Source kMetadataSources[] = {{"None", QT_TRANSLATE_NOOP("ob::PhotoDBWidget", "None")},
                                   {"Barcode", QT_TRANSLATE_NOOP("ob::PhotoDBWidget", "Barcode")},
                                   {"SessionName", QT_TRANSLATE_NOOP("ob::PhotoDBWidget", "Session Name")},
                                   {"UniqueTag", QT_TRANSLATE_NOOP("ob::PhotoDBWidget", "Unique Tag")},
                                   {"CameraName", QT_TRANSLATE_NOOP("ob::PhotoDBWidget", "Camera Name")},
                                   {"CameraGroup", QT_TRANSLATE_NOOP("ob::PhotoDBWidget", "Camera Group")}};

// Gives null when there is no application object. Code that needs the photo model therefore casts
// the proxy's source and tests the result before using it.
QAbstractItemModel* photodb_app_photo_model() {
  GUIApplication* app = GUIApplication::current();
  return app != nullptr ? app->photoModel() : nullptr;
}

QString size_text(const PhotoRecord& photo) {
  String out;
  photoSizeText(out, photo.width, photo.height, photo.format);
  return qstring_from_string(out);
}
// The shutter speed goes in before the aperture, the reverse of the column order above.
QString exposure_text(const PhotoRecord& photo) {
  String out;
  photoExposureText(out, photo.shutter_speed, photo.aperture, photo.iso, photo.focal_length);
  return qstring_from_string(out);
}

}  // namespace

// Order matters here: the form comes first because the later steps use its widgets, then the table
// with its header, then the menus that read the header, then the connections. The first fill from
// the options and the selection comes last. A row selection travels from the table through
// PhotoMenu into m_actions, and updateSelection reads the current photo back from m_actions, not
// from the table.
PhotoDBWidget::PhotoDBWidget(QWidget* parent)
    : QWidget(parent),
      m_model(photodb_app_photo_model()),
      m_preview([this] { return PhotoPreview::Subject{m_actions.selectedPhoto()}; }, true) {
  buildForm();
  table_options_dropdown(m_buttonOptions, m_optionsPanel);
  connect(m_rating, &PhotoRatingWidget::ratingClicked, &m_actions, &Actions::photoSetRating);

  m_model.showHidden(false);
  m_model.showOnCard(true);
  table_panel_setup(m_table, &m_model, PhotoGridModel::Added);

  QHeaderView* header = m_table->horizontalHeader();
  AppContext ctx;
  // Null without a valid context, which counts as nothing stored. The pointer leads into the
  // options, so it is used up here while ctx is in scope.
  const buffer_t* state = ctx.isValid() ? &ctx.options().photodbState : nullptr;
  // Nothing stored yet: the combined name-and-location column starts hidden.
  if (state == nullptr || buffer_num_bytes(*state) == 0) header->hideSection(PhotoGridModel::NameAndLocation);
  table_header_restore(header, state);

  // The view does not take ownership of a column delegate; the table as its parent deletes it.
  m_table->setItemDelegateForColumn(PhotoGridModel::Rating, new PhotoRatingDelegate(m_table));
  m_table->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::SelectedClicked |
                           QAbstractItemView::EditKeyPressed);
  // Has to follow the header restore: the Columns menu takes its check marks from the sections
  // hidden at this moment.
  buildMenus();

  // The menu takes the table's selection into the panel's Actions (several
  // rows: the first is current) and pops up at the rows under the mouse.
  auto* photoMenu = new PhotoMenu(&m_actions, this);
  // A button does not own its menu, so the panel is the menu's parent.
  m_buttonPhoto->setMenu(photoMenu);
  m_table->setContextMenuPolicy(Qt::CustomContextMenu);
  // Connected before updateSelection is connected to the same signal further down. Qt calls slots
  // in connection order, so m_actions already holds the new photo when the info box is filled. The
  // connection is to the selection model the table has now; giving the table another model later
  // would replace it and lose these slots.
  connect(m_table->selectionModel(), &QItemSelectionModel::selectionChanged, photoMenu, &PhotoMenu::setPhotoSelection);
  connect(m_table, &QTableView::customContextMenuRequested, photoMenu, &PhotoMenu::popupFromTable);
  for (int i = 0; i < 4; ++i) {
    auto* combo = new QComboBox(m_optionsPanel);
    combo->setObjectName(QStringLiteral("comboMetadata%1").arg(kMetadataFields[i]));
    for (const Source& s : kMetadataSources) combo->addItem(tr(s.label), QString::fromLatin1(s.value));
    // The search by object name is recursive, so it finds the fields panel nested inside the
    // metadata group. The cast relies on buildForm having given that panel a QFormLayout.
    static_cast<QFormLayout*>(m_optionsPanel->findChild<QWidget*>("photoMetadataFieldsPanel")->layout())
        ->addRow(QString::fromLatin1(kMetadataFields[i]) + QLatin1Char(':'), combo);
    m_metadataCombos.append(combo);
    // Connected after the items are added: the first addItem moves the index from -1 to 0, and
    // that change would otherwise write the half-built form into the options.
    connect(combo, &QComboBox::currentIndexChanged, this, &PhotoDBWidget::handleOptionsUpdated);
    connect(m_addMetadata, &QCheckBox::toggled, combo, &QComboBox::setEnabled);
  }
  connect(m_table, &QTableView::activated, &m_actions, &Actions::photoActivate);
  // The application and its model are looked up at each click, so the button does nothing when
  // either is absent.
  connect(m_buttonRefresh, &QToolButton::clicked, this, [] {
    if (GUIApplication* app = GUIApplication::current(); app != nullptr && app->photoModel() != nullptr)
      app->photoModel()->resetRows();
  });
  // The rows come from a pass off the GUI thread: the panel says so while
  // it runs, and the selection outlives the model reset that brings them.
  if (PhotoGridModel* photos = qobject_cast<PhotoGridModel*>(m_model.sourceModel())) {
    connect(photos, &PhotoGridModel::loadingChanged, m_labelLoading, &QWidget::setVisible);
    // A pass may have started before the connection above, and its signal is then already gone, so
    // the present state is read once by hand.
    m_labelLoading->setVisible(photos->isLoading());
  }
  // The ids have to be collected before the reset, while the old indexes are still valid.
  connect(&m_model, &QAbstractItemModel::modelAboutToBeReset, this, &PhotoDBWidget::keepSelection);
  // Connected ahead of the modelReset connection to updateSelection below, so the count in the
  // label already includes the restored rows.
  connect(&m_model, &QAbstractItemModel::modelReset, this, &PhotoDBWidget::restoreSelection);
  connect(m_table->selectionModel(), &QItemSelectionModel::selectionChanged, this, &PhotoDBWidget::updateSelection);
  connect(&m_model, &QAbstractItemModel::rowsInserted, this, &PhotoDBWidget::updateSelection);
  connect(&m_model, &QAbstractItemModel::rowsRemoved, this, &PhotoDBWidget::updateSelection);
  connect(&m_model, &QAbstractItemModel::dataChanged, this, &PhotoDBWidget::updateSelection);
  connect(&m_model, &QAbstractItemModel::modelReset, this, &PhotoDBWidget::updateSelection);
  connect(&m_actions, &Actions::photoSelectionChanged, this, &PhotoDBWidget::updateSelection);
  connect(m_buttonBrowse, &QPushButton::clicked, &m_actions, &Actions::photoBrowse);
  if (GUIApplication* app = GUIApplication::current()) {
    connect(app, &GUIApplication::photoLoaded, this, &PhotoDBWidget::handlePhotoLoaded);
    connect(app, &GUIApplication::photoDeleted, this, &PhotoDBWidget::handlePhotoDeleted);
    connect(app, &GUIApplication::photoUpdated, this, &PhotoDBWidget::handlePhotoUpdated);
    // populateOptions blocks the signals of the controls it sets, so a refresh from here does not
    // come back as a user edit through handleOptionsUpdated.
    connect(app, &GUIApplication::optionsChanged, this, &PhotoDBWidget::populateOptions);
  }
  for (QCheckBox* box : {m_confirmDelete, m_deleteFiles, m_wakeScreenSaver, m_playPhotoSound, m_addMetadata})
    connect(box, &QCheckBox::toggled, this, &PhotoDBWidget::handleOptionsUpdated);
  // Comes after the loop above so that on a toggle the new setting is already in the options when
  // the sample sound is requested.
  connect(m_playPhotoSound, &QCheckBox::toggled, this, &PhotoDBWidget::previewPhotoSound);

  m_filterBar->populateFilters();
  populateOptions();
  updateSelection();
}

// The table is a child widget, deleted later by the QWidget destructor, so its header can still be
// read here.
PhotoDBWidget::~PhotoDBWidget() {
  // Moved and resized columns are kept too, not only the Columns choices.
  saveHeaderState();
}

// Creates the widgets and layouts and sets the member pointers the constructor and buildMenus rely
// on. It contains no connect of its own; the buttons get their slots and menus afterwards.
void PhotoDBWidget::buildForm() {
  setObjectName(QStringLiteral("PhotoDBWidget"));
  setWindowTitle(photodb_form_text("Photos"));
  resize(621, 273);
  auto* layout = named(new QVBoxLayout(this), "verticalLayout");
  layout->setSpacing(6);
  layout->setContentsMargins(6, 6, 6, 6);

  auto* row1 = named(new QHBoxLayout, "horizontalLayout");
  m_buttonOptions = named(new QToolButton(this), "buttonOptions");
  m_buttonOptions->setToolTip(photodb_form_text("Options"));
  m_buttonPhoto = named(new QPushButton(photodb_form_text("Selected Photo"), this), "buttonPhoto");
  m_buttonBrowse = named(new QPushButton(photodb_form_text("Browse ..."), this), "buttonBrowse");
  m_buttonDelete = named(new QPushButton(photodb_form_text("Delete"), this), "buttonDelete");
  m_buttonHide = named(new QPushButton(photodb_form_text("Hide"), this), "buttonHide");
  m_buttonDownload = named(new QPushButton(photodb_form_text("Download"), this), "buttonDownload");
  m_buttonTransfer = named(new QPushButton(photodb_form_text("Transfer"), this), "buttonTransfer");
  // A braced list in a range-for needs one element type, hence the casts of the different button
  // classes to QWidget*.
  for (QWidget* w : {static_cast<QWidget*>(m_buttonOptions), static_cast<QWidget*>(m_buttonPhoto),
                     static_cast<QWidget*>(m_buttonBrowse), static_cast<QWidget*>(m_buttonDelete),
                     static_cast<QWidget*>(m_buttonHide), static_cast<QWidget*>(m_buttonDownload),
                     static_cast<QWidget*>(m_buttonTransfer)})
    row1->addWidget(w);
  row1->addStretch(1);
  layout->addLayout(row1);

  auto* row2 = named(new QHBoxLayout, "horizontalLayout_2");
  m_labelSelection = named(new QLabel(photodb_form_text("No photos selected"), this), "labelSelection");
  m_buttonShowColumns = named(new QPushButton(photodb_form_text("Columns"), this), "buttonShowColumns");
  m_buttonShowColumns->setToolTip(photodb_form_text("Show or hide specific table columns"));
  m_buttonRefresh = named(new QToolButton(this), "buttonRefresh");
  m_buttonRefresh->setToolTip(photodb_form_text("Refresh information in table"));
  m_buttonFilters = named(new QToolButton(this), "buttonFilters");
  m_buttonFilters->setToolTip(photodb_form_text("Show Filters"));
  m_buttonFilters->setCheckable(true);
  m_labelLoading = named(new QLabel(photodb_form_text("Loading photos..."), this), "labelLoading");
  // Shown again through loadingChanged, or directly by the constructor if a pass is already
  // running.
  m_labelLoading->hide();
  row2->addWidget(m_labelSelection);
  row2->addWidget(m_labelLoading);
  row2->addStretch(1);
  row2->addWidget(m_buttonShowColumns);
  row2->addWidget(m_buttonRefresh);
  row2->addWidget(m_buttonFilters);
  layout->addLayout(row2);

  // Takes the proxy and the toggle button, so the button has to exist by now. The bar starts
  // hidden, and populateOptions then shows it or not from the stored showFilters.
  m_filterBar = new PhotoFilterBar(&m_model, m_buttonFilters, this);
  m_filterBar->hide();
  layout->addWidget(m_filterBar);
  m_table = named(new QTableView(this), "table");
  // The stretch factor gives spare height to the table; the rows around it have none.
  layout->addWidget(m_table, 1);

  auto* row3 = named(new QHBoxLayout, "horizontalLayout_3");
  m_framePhoto = named(new QFrame(this), "framePhoto");
  m_framePhoto->setMinimumSize(200, 100);
  m_framePhoto->setLineWidth(0);
  m_preview.placeInto(m_framePhoto);
  m_groupInfo = named(new QGroupBox(photodb_form_text("Photo Info"), this), "groupBox");
  m_groupInfo->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Preferred);
  // Room for its title and a photo name while nothing is selected.
  m_groupInfo->setMinimumWidth(220);
  auto* info = named(new QGridLayout(m_groupInfo), "gridLayout");
  m_photoName = info_label(m_groupInfo, "label_photoName", "name");
  m_photoCamera = info_label(m_groupInfo, "label_photoCamera", "camera");
  m_photoSize = info_label(m_groupInfo, "label_photoSize", "size");
  m_photoExposure = info_label(m_groupInfo, "label_photoExposure", "exposure");
  m_rating = new PhotoRatingWidget(m_groupInfo);
  int r = 0;
  // The list order is the order in the box, from the name in grid row 0 to the rating in row 4.
  for (QWidget* w : {static_cast<QWidget*>(m_photoName), static_cast<QWidget*>(m_photoCamera),
                     static_cast<QWidget*>(m_photoSize), static_cast<QWidget*>(m_photoExposure),
                     static_cast<QWidget*>(m_rating)})
    info->addWidget(w, r++, 0);
  row3->addWidget(m_framePhoto, 1);
  row3->addWidget(m_groupInfo);
  layout->addLayout(row3);

  // The options popup's page; it lives in the options button's menu.
  QVBoxLayout* optionsLayout = table_options_panel(this, m_optionsPanel);
  auto* photoOptions = named(new QGroupBox(photodb_form_text("Photo Options"), m_optionsPanel), "groupBox_2");
  auto* photoForm = named(new QFormLayout(photoOptions), "formLayout");
  m_playPhotoSound = named(new QCheckBox(photodb_form_text("Play Sound"), photoOptions), "check_playPhotoSound");
  m_wakeScreenSaver = named(new QCheckBox(photodb_form_text("Wake Screen Saver"), photoOptions), "check_wakeScreenSaver");
  m_confirmDelete =
      named(new QCheckBox(photodb_form_text("Confirm Delete Operations"), photoOptions), "check_confirmDeleteOperations");
  m_deleteFiles = named(new QCheckBox(photodb_form_text("Delete Files From Disk"), photoOptions), "check_deleteFilesFromDisk");
  for (QCheckBox* box : {m_playPhotoSound, m_wakeScreenSaver, m_confirmDelete, m_deleteFiles})
    photoForm->addRow(box);
  optionsLayout->addWidget(photoOptions);
  auto* metadata = named(new QGroupBox(photodb_form_text("Photo Metadata"), m_optionsPanel), "groupPhotoMetadata");
  auto* metadataLayout = named(new QVBoxLayout(metadata), "photoMetadataLayout");
  m_addMetadata = named(new QCheckBox(photodb_form_text("Add Metadata to Photos"), metadata), "check_addMetadataToPhotos");
  m_addMetadata->setToolTip(photodb_form_text("Write the selected photo attributes into each photo's metadata"));
  // Left without rows here; the constructor adds one per metadata field. It finds this widget by
  // its object name, so a rename has to be made in both places.
  auto* fields = named(new QWidget(metadata), "photoMetadataFieldsPanel");
  auto* fieldsLayout = named(new QFormLayout(fields), "photoMetadataFieldsLayout");
  fieldsLayout->setLabelAlignment(Qt::AlignRight | Qt::AlignVCenter);
  metadataLayout->addWidget(m_addMetadata);
  metadataLayout->addWidget(fields);
  optionsLayout->addWidget(metadata);
  // Not hidden here: a page hidden on purpose makes its menu entry invisible,
  // and the Options menu opened empty. The menu takes it out of the panel.
}

// Builds the command menus from a table and then the Columns menu from the header. The entries
// call m_actions directly, without passing through a method of this panel.
void PhotoDBWidget::buildMenus() {
  // The text is kept untranslated and goes through tr() when the entry is made. The slot takes no
  // arguments, so the checked flag of QAction::triggered is dropped.
  struct Command {
    const char* text;
    void (Actions::*slot)();
  };
  const std::pair<QPushButton*, std::vector<Command>> menus[] = {
      {m_buttonDelete,
       {{QT_TR_NOOP("Delete selected photos"), &Actions::photoDelete},
        {QT_TR_NOOP("Delete all photos"), &Actions::photoDeleteAll}}},
      {m_buttonHide,
       {{QT_TR_NOOP("Hide selected photos"), &Actions::photoHide},
        {QT_TR_NOOP("Hide all photos"), &Actions::photoHideAll},
        {QT_TR_NOOP("Unhide selected photos"), &Actions::photoUnhide},
        {QT_TR_NOOP("Unhide all photos"), &Actions::photoUnhideAll}}},
      {m_buttonDownload,
       {{QT_TR_NOOP("Download selected photos"), &Actions::photoDownload},
        {QT_TR_NOOP("Download all photos"), &Actions::photoDownloadAll}}},
      {m_buttonTransfer,
       {{QT_TR_NOOP("Transfer selected photos"), &Actions::photoTransfer},
        {QT_TR_NOOP("Transfer all photos"), &Actions::photoTransferAll}}},
  };
  for (const auto& [button, commands] : menus) {
    auto* menu = new QMenu(this);
    for (const Command& c : commands) connect(menu->addAction(tr(c.text)), &QAction::triggered, &m_actions, c.slot);
    button->setMenu(menu);
  }

  m_columnsMenu = new QMenu(this);
  const QHeaderView* header = m_table->horizontalHeader();
  for (int column = 0; column < PhotoGridModel::ColumnCount; ++column) {
    QAction* action = m_columnsMenu->addAction(QCoreApplication::translate("TableColumns", kColumnTitles[column]));
    action->setCheckable(true);
    // The logical column number travels with the action, and setColumnVisible reads it back to
    // know which column was toggled.
    action->setData(column);
    // Set before the connection below, so building the menu does not call setColumnVisible and
    // save the header once per column.
    action->setChecked(!header->isSectionHidden(column));
    connect(action, &QAction::toggled, this, &PhotoDBWidget::setColumnVisible);
  }
  m_buttonShowColumns->setMenu(m_columnsMenu);
}

// One slot serves all the column entries and finds the column through sender(). It therefore works
// only when called by an action's signal; a direct call finds no action and returns.
void PhotoDBWidget::setColumnVisible(bool visible) {
  auto* action = qobject_cast<QAction*>(sender());
  if (action == nullptr) return;
  // The stored number is a logical index, so the right column is hidden even after the user has
  // dragged columns into another order.
  m_table->horizontalHeader()->setSectionHidden(action->data().toInt(), !visible);
  saveHeaderState();
}

// Puts the header's state into the options that the constructor restores from. It sets the buffer
// alone and does not call options.apply. Without a valid context the layout is not kept.
void PhotoDBWidget::saveHeaderState() {
  AppContext ctx;
  if (!ctx.isValid()) return;
  const QByteArray state = m_table->horizontalHeader()->saveState();
  buffer_set_data(ctx.options().photodbState, state.constData(), static_cast<uint64_t>(state.size()));
}

// Refreshes the count line, the preview and the info box together. It runs for selection, row,
// data and reset signals, so it reads everything afresh and keeps no state between calls.
void PhotoDBWidget::updateSelection() {
  const int rows = m_model.rowCount();
  const int selected = m_table->selectionModel() != nullptr
                           ? static_cast<int>(m_table->selectionModel()->selectedRows().size())
                           : 0;
  // The number of rows is counted after filtering. tr() fills %n first and arg() then fills %1:
  // 120 rows with 3 selected read "120 photo(s), 3 selected" in the source text.
  m_labelSelection->setText(tr("%n photo(s), %1 selected", "", rows).arg(selected));

  // The preview follows whatever the box shows.
  m_preview.requestUpdate();
  const PhotoId current = m_actions.selectedPhoto();
  // Ids below 1 stand for no photo; dropCurrentPhoto uses -1. The box is emptied without opening
  // the database.
  if (current.value < 1) {
    for (QLabel* label : {m_photoName, m_photoCamera, m_photoSize, m_photoExposure}) label->clear();
    m_rating->setRating(0);
    m_rating->hide();
    return;
  }
  SchemaContext schema(true);
  const PhotoRecord photo = schema.getPhoto(current);
  // A photo without a name of its own is shown under its computed name.
  m_photoName->setText(qstring_from_string(photo.name.length > 0 ? photo.name : photo.computed_name));
  const CameraRecord camera = schema.findCameraByPhotoId(current);
  const CameraModelRecord cameraModel = schema.findCameraModelByCameraId(camera.id);
  // An empty model text leaves the label blank, even if a make is known. The two-argument arg()
  // replaces both markers in one pass, so a percent sign in the make cannot be taken for a marker.
  m_photoCamera->setText(cameraModel.model.length > 0
                             ? QStringLiteral("%1 %2").arg(qstring_from_string(cameraModel.make), qstring_from_string(cameraModel.model))
                             : QString());
  m_photoSize->setText(size_text(photo));
  m_photoExposure->setText(exposure_text(photo));
  m_rating->setRating(static_cast<int>(photo.rating));
  m_rating->show();
}

// Remembers photo ids, not rows, because a reset may add, drop or reorder rows. Whatever an
// earlier reset left behind is cleared first.
void PhotoDBWidget::keepSelection() {
  m_keptSelection.clear();
  m_keptCurrent = -1;
  const QItemSelectionModel* selection = m_table->selectionModel();
  if (selection == nullptr) return;
  for (const QModelIndex& index : selection->selectedRows()) m_keptSelection.push_back(photoIdFromIndex(index).value);
  m_keptCurrent = photoIdFromIndex(selection->currentIndex()).value;
}

// Turns the kept ids back into table rows after a reset. Photos that are gone or filtered out are
// skipped, and the rest become selected again.
void PhotoDBWidget::restoreSelection() {
  auto* photos = qobject_cast<PhotoGridModel*>(m_model.sourceModel());
  QItemSelectionModel* selection = m_table->selectionModel();
  if (photos == nullptr || selection == nullptr) return;
  // Goes from id to source row to proxy row. Both misses end as -1: an id the model does not have,
  // and a row the filter hides, for which mapFromSource gives an invalid index.
  auto proxyRow = [&](int64_t id) {
    const int row = id > 0 ? photos->rowOfId(id) : -1;
    return row < 0 ? -1 : m_model.mapFromSource(photos->index(row, 0)).row();
  };
  std::vector<int> rows;
  rows.reserve(m_keptSelection.size());
  for (int64_t id : m_keptSelection) {
    const int row = proxyRow(id);
    if (row >= 0) rows.push_back(row);
  }
  // The ids were kept in selection order, and the grouping below needs ascending rows.
  std::sort(rows.begin(), rows.end());
  // Runs of neighbouring rows as one range each: selecting all 10,000 rows
  // stays one range.
  QItemSelection kept;
  const int lastColumn = m_model.columnCount() - 1;
  // For rows 2, 3, 4, 7 the inner loop moves j from 0 to 2 and selects 2 to 4; i becomes 3 and row
  // 7 forms its own range. The comparison with <= also takes a repeated row into the same range.
  for (size_t i = 0; i < rows.size();) {
    size_t j = i;
    while (j + 1 < rows.size() && rows[j + 1] <= rows[j] + 1) ++j;
    kept.select(m_model.index(rows[i], 0), m_model.index(rows[j], lastColumn));
    i = j + 1;
  }
  const int current = proxyRow(m_keptCurrent);
  // NoUpdate moves the current row without touching the selection. It goes before select() so that
  // slots running on selectionChanged already see the restored current row.
  if (current >= 0) selection->setCurrentIndex(m_model.index(current, 0), QItemSelectionModel::NoUpdate);
  if (!kept.isEmpty()) selection->select(kept, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
  // Emptied so that these ids are not applied a second time.
  m_keptSelection.clear();
  m_keptCurrent = -1;
}

// Clears the current photo in m_actions and asks the preview to follow. The rows selected in the
// table are not changed here.
void PhotoDBWidget::dropCurrentPhoto() {
  m_actions.selectPhoto(PhotoId(-1));
  m_preview.requestUpdate();
}

// A load matters to this panel only if it concerns the photo on show; other photos leave the
// preview alone.
void PhotoDBWidget::handlePhotoLoaded(gpuphoto_t* gp) {
  if (!OB_ASSERT(gp != nullptr)) return;
  const PhotoId current = m_actions.selectedPhoto();
  if (current.isValid() && current.value == gp->photoId) m_preview.requestUpdate();
}

// An update is looked at only for the current photo. It is read again from the database, because
// the signal carries just the id, and is dropped if its location is now orphaned or deleted.
void PhotoDBWidget::handlePhotoUpdated(PhotoId photoId) {
  if (photoId.value < 1 || !(photoId == m_actions.selectedPhoto())) return;
  const PhotoRecord photo = SchemaContext(true).getPhoto(photoId);
  if (photo.id.value < 1) return;
  if (photo.location == PHOTOLOCATION_Orphaned || photo.location == PHOTOLOCATION_Deleted) dropCurrentPhoto();
}

void PhotoDBWidget::handlePhotoDeleted(PhotoId photoId) {
  if (photoId.value >= 1 && photoId == m_actions.selectedPhoto()) dropCurrentPhoto();
}

// The reverse of handleOptionsUpdated: brings the stored options into the controls, once at
// construction and again on each optionsChanged.
void PhotoDBWidget::populateOptions() {
  AppContext ctx;
  if (!ctx.isValid()) return;
  const Options& options = ctx.options();
  const std::pair<QCheckBox*, bool> boxes[] = {{m_playPhotoSound, options.playPhotoSound},
                                               {m_wakeScreenSaver, options.wakeScreenSaver},
                                               {m_confirmDelete, options.confirmDeleteOperations},
                                               {m_deleteFiles, options.deleteFilesFromDisk},
                                               {m_addMetadata, options.addMetadataToPhotos}};
  for (const auto& [box, value] : boxes) {
    // Without the blocker, the first changed box would call handleOptionsUpdated, which writes all
    // the controls at once and would overwrite options not yet shown with the old states of the
    // other controls.
    const QSignalBlocker quiet(box);
    box->setChecked(value);
  }
  for (int i = 0; i < m_metadataCombos.size(); ++i) {
    QComboBox* combo = m_metadataCombos[i];
    const String* mapping = options.metadataMapping(static_cast<uint32_t>(i));
    // Searches the stored value, not the translated label. An empty or unknown mapping gives -1
    // and ends at index 0, "None".
    const int found = mapping != nullptr ? combo->findData(qstring_from_string(*mapping), Qt::UserRole, Qt::MatchExactly | Qt::MatchCaseSensitive) : -1;
    const QSignalBlocker quiet(combo);
    combo->setCurrentIndex(found >= 0 ? found : 0);
    // The toggled signal that normally does this was blocked above, so the enabled state is set by
    // hand.
    combo->setEnabled(m_addMetadata->isChecked());
  }
  const QSignalBlocker quiet(m_buttonFilters);
  m_buttonFilters->setChecked(options.photodb.showFilters);
  // Set directly because the button's signals are blocked here and cannot drive the bar.
  m_filterBar->setVisible(options.photodb.showFilters);
}

// Writes every control whichever one changed, so the controls have to show the current options
// beforehand; populateOptions sees to that.
void PhotoDBWidget::handleOptionsUpdated() {
  AppContext ctx;
  if (!ctx.isValid()) return;
  Options& options = ctx.options();
  options.playPhotoSound = m_playPhotoSound->isChecked();
  options.wakeScreenSaver = m_wakeScreenSaver->isChecked();
  options.confirmDeleteOperations = m_confirmDelete->isChecked();
  options.deleteFilesFromDisk = m_deleteFiles->isChecked();
  options.addMetadataToPhotos = m_addMetadata->isChecked();
  for (int i = 0; i < m_metadataCombos.size(); ++i) {
    String* mapping = options.metadataMapping(static_cast<uint32_t>(i));
    if (mapping == nullptr) continue;
    // "None" is stored as an empty string, which populateOptions maps back to the first entry. The
    // other values are stored as they are, for example "SessionName" for the label "Session Name".
    const QString value = m_metadataCombos[i]->currentData().toString();
    *mapping = value.compare(QLatin1String("None"), Qt::CaseInsensitive) == 0 ? String("")
                                                                               : String(value.toUtf8().constData());
  }
  // Called once after all the fields are set, so it does not work on a half-written set.
  options.apply(ctx.grid());
}

// Runs on both directions of the toggle and plays only when the box was switched on. Filling the
// form from the options stays silent because the box's signals are blocked there.
void PhotoDBWidget::previewPhotoSound() {
  if (!m_playPhotoSound->isChecked()) return;
  if (GUIApplication* app = GUIApplication::current()) app->playPhotoSound();
}

void PhotoDBWidget::hideFilters() { m_filterBar->hideFilters(); }

}  // namespace ob
