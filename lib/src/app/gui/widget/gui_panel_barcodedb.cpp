// The barcode table panel: the barcodes, their details and the photo they
// were found in, the barcode commands and scanning options, and the QR code
// generator.
#include "ob/gui/gui_panel_barcodedb.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWidgetAction>

#include "ob/app/app_context.h"
#include "ob/app/app_qtconvert.h"
#include "ob/app/app_shell.h"
#include "ob/core/core_buffer.h"
#include "ob/core/core_log.h"
#include "ob/db/schema_context.h"
#include "ob/gui/gui_actions.h"
#include "ob/gui/gpu_photo.h"
#include "ob/gui/gui_application.h"
#include "ob/gui/gui_barcodemenu.h"
#include "ob/gui/gui_tablepanel.h"

namespace ob {

namespace {

// Indexed by the column numbers of BarcodeGridModel, so the order here has to follow the model's.
// A list with too few names would still compile and leave null pointers at its end.
// QT_TRANSLATE_NOOP only marks the texts for translation under "TableColumns" and leaves the
// strings themselves in English.
constexpr const char* kColumnNames[BarcodeGridModel::ColumnCount] = {
    QT_TRANSLATE_NOOP("TableColumns", "Origin"), QT_TRANSLATE_NOOP("TableColumns", "Photo"),
    QT_TRANSLATE_NOOP("TableColumns", "Camera"), QT_TRANSLATE_NOOP("TableColumns", "Added"),
    QT_TRANSLATE_NOOP("TableColumns", "Format"), QT_TRANSLATE_NOOP("TableColumns", "Info"),
    QT_TRANSLATE_NOOP("TableColumns", "Hidden")};
// These names are also the stored values: handleOptionsUpdated writes the chosen text into the
// options and populateOptions looks it up by exact match. They are therefore not translated, and
// renaming one would keep an already stored choice from being found again.
constexpr const char* kFormats[] = {"Aztec",           "Codabar",    "Code39", "Code93", "Code128", "DataBar",
                                    "DataBarExpanded", "DataMatrix", "EAN8",   "EAN13",  "ITF",     "MaxiCode",
                                    "PDF417",          "QRCode",     "UPCA",   "UPCE"};
// Relative to an install folder: a subfolder and the executable inside it.
constexpr const char kGenerator[] = "quillon-qrcode/quillon-qrcode";

// A static inside the function is built on first use, so the list is ready however early a caller
// asks. It is returned by reference because the setter assigns through it. An empty list means
// that no override is set.
QStringList& generator_folders_override() {
  static QStringList folders;
  return folders;
}

// Each call makes a new item, because a layout takes ownership of the spacer added to it. The
// expanding width pushes whatever follows in the row to the right edge.
QSpacerItem* barcode_spacer() { return new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum); }

// Runs in the constructor's initialiser list, before the application pointer is asserted there, so
// it has to cope with a missing application itself.
QAbstractItemModel* barcode_source() {
  GUIApplication* app = GUIApplication::current();
  return app != nullptr ? app->barcodeModel() : nullptr;
}

// Database and barcode texts are shown as they are, never as markup.
QLabel* plainLabel(const char* name, QWidget* parent) {
  auto* label = new QLabel(parent);
  label->setObjectName(QLatin1String(name));
  label->setTextFormat(Qt::PlainText);
  return label;
}

}  // namespace

// The order is the search order, so a copy in the user's home folder wins over one in /opt. An
// override replaces both defaults and is not added to them.
QStringList qrcode_generator_folders() {
  if (!generator_folders_override().isEmpty()) return generator_folders_override();
  return {QDir::homePath() + QStringLiteral("/.local/opt"), QStringLiteral("/opt")};
}

// Passing an empty list brings the default folders back.
void qrcode_set_generator_folders(const QStringList& folders) { generator_folders_override() = folders; }

// The first match in folder order wins. The path is written only on success, so the caller's
// string is untouched when false is returned. With the folder "/opt" the candidate is
// "/opt/quillon-qrcode/quillon-qrcode".
bool findQRCodeGenerator(QString& path, const QStringList& folders) {
  for (const QString& folder : folders) {
    const QString candidate = folder + QLatin1Char('/') + QLatin1String(kGenerator);
    // Held in a named variable because constData() points into it and must stay valid during the
    // log call.
    const QByteArray text = candidate.toUtf8();
    log_printf(LOGLEVEL_Info, LOGCATEGORY_App, "checking: %s", text.constData());
    const QFileInfo info(candidate);
    // The executable test alone would also accept a folder, since folders normally carry the
    // execute permission.
    if (info.isFile() && info.isExecutable()) {
      path = candidate;
      return true;
    }
  }
  return false;
}

// Creates the widgets and layouts but connects nothing. The constructor has to call this before it
// touches any of the widget members, and it adds the models, menus and signals afterwards. The
// widgets are children of the panel, so Qt deletes them with it.
void BarcodeDBWidget::buildForm() {
  setObjectName(QStringLiteral("BarcodeDBWidget"));
  setWindowTitle(tr("Barcodes"));
  resize(509, 317);
  auto* layout = new QVBoxLayout(this);
  layout->setObjectName(QStringLiteral("verticalLayout"));
  layout->setContentsMargins(6, 6, 6, 6);

  auto* row1 = new QHBoxLayout();
  row1->setObjectName(QStringLiteral("horizontalLayout"));
  m_buttonOptions = new QToolButton(this);
  m_buttonOptions->setObjectName(QStringLiteral("buttonOptions"));
  m_buttonOptions->setToolTip(tr("Options"));
  auto push = [this](const QString& text, const char* name) {
    auto* button = new QPushButton(text, this);
    button->setObjectName(QLatin1String(name));
    return button;
  };
  m_buttonBarcode = push(tr("Selected Barcode"), "buttonBarcode");
  m_buttonHide = push(tr("Hide"), "buttonHide");
  m_buttonDelete = push(tr("Delete"), "buttonDelete");
  m_buttonQRCodeGenerator = push(tr("QR Code Generator"), "buttonQRCodeGenerator");
  row1->addWidget(m_buttonOptions);
  row1->addWidget(m_buttonBarcode);
  row1->addWidget(m_buttonHide);
  row1->addWidget(m_buttonDelete);
  row1->addWidget(m_buttonQRCodeGenerator);
  row1->addSpacerItem(barcode_spacer());
  layout->addLayout(row1);

  auto* row2 = new QHBoxLayout();
  row2->setObjectName(QStringLiteral("horizontalLayout_2"));
  m_labelSelection = new QLabel(tr("No barcodes selected"), this);
  m_labelSelection->setObjectName(QStringLiteral("labelSelection"));
  m_checkShowHidden = new QCheckBox(tr("Show hidden"), this);
  m_checkShowHidden->setObjectName(QStringLiteral("checkShowHidden"));
  m_buttonShowColumns = push(tr("Columns"), "buttonShowColumns");
  m_buttonShowColumns->setToolTip(tr("Show or hide specific table columns"));
  m_buttonRefresh = new QToolButton(this);
  m_buttonRefresh->setObjectName(QStringLiteral("buttonRefresh"));
  m_buttonRefresh->setToolTip(tr("Refresh information in table"));
  row2->addWidget(m_labelSelection);
  row2->addSpacerItem(barcode_spacer());
  row2->addWidget(m_checkShowHidden);
  row2->addWidget(m_buttonShowColumns);
  row2->addWidget(m_buttonRefresh);
  layout->addLayout(row2);

  m_table = table_panel_add_table(this, layout);

  auto* row3 = new QHBoxLayout();
  row3->setObjectName(QStringLiteral("horizontalLayout_3"));
  m_framePhoto = new QFrame(this);
  m_framePhoto->setObjectName(QStringLiteral("framePhoto"));
  m_framePhoto->setMinimumSize(200, 140);
  m_framePhoto->setLineWidth(0);
  m_preview.placeInto(m_framePhoto);
  auto* details = new QGroupBox(tr("Barcode Info"), this);
  details->setObjectName(QStringLiteral("groupBox"));
  details->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Preferred);
  auto* grid = new QGridLayout(details);
  grid->setObjectName(QStringLiteral("gridLayout"));
  m_labelFilename = plainLabel("label_barcodeFilename", details);
  m_labelFilename->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Preferred);
  m_labelFormat = plainLabel("label_barcodeFormat", details);
  m_labelDateAdded = plainLabel("label_barcodeDateAdded", details);
  // A read-only line edit lets a long barcode text be scrolled, selected and copied without
  // widening the panel. It shows plain text by nature, so it needs no text format as the labels
  // do.
  m_labelInfo = new QLineEdit(details);
  m_labelInfo->setObjectName(QStringLiteral("label_barcodeInfo"));
  m_labelInfo->setReadOnly(true);
  grid->addWidget(m_labelFilename, 0, 0);
  grid->addWidget(m_labelFormat, 1, 0);
  grid->addWidget(m_labelDateAdded, 2, 0);
  grid->addWidget(m_labelInfo, 3, 0);
  grid->setColumnStretch(0, 1);
  row3->addWidget(m_framePhoto);
  row3->addWidget(details);
  layout->addLayout(row3);

  // The call also has to fill in m_optionsPanel, which the next line already uses as a parent.
  QVBoxLayout* options = table_options_panel(this, m_optionsPanel);
  auto* scanning = new QGroupBox(tr("Barcode Options"), m_optionsPanel);
  scanning->setObjectName(QStringLiteral("groupBarcodeScanning"));
  auto* scanLayout = new QVBoxLayout(scanning);
  scanLayout->setObjectName(QStringLiteral("barcodeOptionsLayout"));
  auto check = [scanning](const QString& text, const char* name) {
    auto* box = new QCheckBox(text, scanning);
    box->setObjectName(QLatin1String(name));
    return box;
  };
  m_checkAutoScan = check(tr("Auto Scan Barcodes"), "check_autoScanBarcode");
  m_checkPlaySound = check(tr("Play Sound After Scan"), "check_playBarcodeSound");
  m_checkRestrictFormat = check(tr("Restrict Barcode Format:"), "check_restrictBarcodeFormat");
  m_comboFormat = new QComboBox(scanning);
  m_comboFormat->setObjectName(QStringLiteral("combo_barcodeFormat"));
  m_comboFormat->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Fixed);
  m_checkFilterScanning = check(tr("Limit to Camera:"), "check_filterBarcodeScanning");
  m_textCameraFilter = new QLineEdit(scanning);
  m_textCameraFilter->setObjectName(QStringLiteral("text_barcodeCameraFilter"));
  // The element type is spelled out because the pointers are of different widget classes and a
  // bare brace list would have no common type. The order is the order from top to bottom.
  for (QWidget* w : std::initializer_list<QWidget*>{m_checkAutoScan, m_checkPlaySound, m_checkRestrictFormat,
                                                    m_comboFormat, m_checkFilterScanning, m_textCameraFilter})
    scanLayout->addWidget(w);
  options->addWidget(scanning);
  layout->addWidget(m_optionsPanel);

  QWidget* order[] = {m_buttonOptions,   m_buttonBarcode,     m_buttonHide,    m_buttonDelete, m_buttonQRCodeGenerator,
                      m_checkShowHidden, m_buttonShowColumns, m_buttonRefresh, m_table};
  // Links each widget to the one before it, so the nine entries give eight calls and one unbroken
  // Tab chain ending at the table.
  for (size_t i = 1; i < std::size(order); ++i) setTabOrder(order[i - 1], order[i]);
}

// The order of the steps matters: hub and form first, then the model and the saved header, then
// the menus, then the signals, and the first fill of options and labels last. The preview is
// handed a callback that reads m_hub, so it must not be asked for its subject before the hub
// exists.
BarcodeDBWidget::BarcodeDBWidget(QWidget* parent)
    : QWidget(parent), m_model(barcode_source()), m_preview([this] { return previewSubject(); }, false) {
  // The panel has a hub of its own. The menus send their commands to it, and the labels and the
  // preview read the selected barcode from it.
  m_hub = new Actions(this);
  buildForm();
  GUIApplication* app = GUIApplication::current();
  OB_ASSERT(app != nullptr);
  AppContext ctx;

  table_options_dropdown(m_buttonOptions, m_optionsPanel);

  // Sets the starting filter directly. The check box is already unticked, so the setChecked(false)
  // further down emits no toggled signal and would not do it.
  m_model.showHidden(false);
  table_panel_setup(m_table, &m_model, BarcodeGridModel::Added);
  QHeaderView* header = m_table->horizontalHeader();
  // Restored after the table has its model, when the header has columns to apply the state to.
  // Without a valid context there is no saved state and null is passed.
  table_header_restore(header, ctx.isValid() ? &ctx.options().barcodedbState : nullptr);

  // The menu takes the table's selection into the panel's hub and pops up
  // at the rows under the mouse.
  m_barcodeMenu = new BarcodeMenu(m_hub, this);
  m_buttonBarcode->setMenu(m_barcodeMenu);
  m_table->setContextMenuPolicy(Qt::CustomContextMenu);
  // A view gets a new selection model whenever a model is set on it, so this connection has to
  // come after table_panel_setup. Made earlier, it would listen to an object the table no longer
  // uses.
  connect(m_table->selectionModel(), &QItemSelectionModel::selectionChanged, m_barcodeMenu,
          &BarcodeMenu::setBarcodeSelection);
  connect(m_table, &QTableView::customContextMenuRequested, m_barcodeMenu, &BarcodeMenu::popupFromTable);

  m_hideMenu = new QMenu(this);
  connect(m_hideMenu->addAction(tr("Hide selected barcodes")), &QAction::triggered, m_hub, &Actions::barcodeHide);
  connect(m_hideMenu->addAction(tr("Hide all barcodes")), &QAction::triggered, m_hub, &Actions::barcodeHideAll);
  connect(m_hideMenu->addAction(tr("Unhide selected barcodes")), &QAction::triggered, m_hub,
          &Actions::barcodeUnhide);
  connect(m_hideMenu->addAction(tr("Unhide all barcodes")), &QAction::triggered, m_hub,
          &Actions::barcodeUnhideAll);
  m_buttonHide->setMenu(m_hideMenu);
  m_deleteMenu = new QMenu(this);
  connect(m_deleteMenu->addAction(tr("Delete selected barcodes")), &QAction::triggered, m_hub,
          &Actions::barcodeDelete);
  connect(m_deleteMenu->addAction(tr("Delete all barcodes")), &QAction::triggered, m_hub,
          &Actions::barcodeDeleteAll);
  m_buttonDelete->setMenu(m_deleteMenu);
  // Built after the header is restored, so the helper is given the columns as they were last left.
  m_columnMenu = table_column_menu(this, header, kColumnNames, BarcodeGridModel::ColumnCount);
  // Connected one by one and straight to the slot, because setColumnVisible finds its column
  // through sender(). Ticks set while the menu was being built do not reach the slot.
  for (QAction* entry : m_columnMenu->actions())
    connect(entry, &QAction::toggled, this, &BarcodeDBWidget::setColumnVisible);
  m_buttonShowColumns->setMenu(m_columnMenu);

  m_comboFormat->clear();
  // Filled before currentIndexChanged is connected below. The first item added moves the index
  // from -1 to 0, which would otherwise write the still unfilled form into the options.
  for (const char* format : kFormats) m_comboFormat->addItem(QLatin1String(format));
  m_comboFormat->setCurrentIndex(0);

  connect(m_checkShowHidden, &QCheckBox::toggled, &m_model, &FilteredBarcodeModel::showHidden);
  connect(m_table, &QTableView::activated, m_hub, &Actions::barcodeActivateIndex);
  // The model is looked up again at each click, and a click does nothing while there is none.
  connect(m_buttonRefresh, &QToolButton::clicked, this, [app] {
    if (app != nullptr && app->barcodeModel() != nullptr) app->barcodeModel()->resetRows();
  });
  connect(m_buttonQRCodeGenerator, &QPushButton::clicked, this, &BarcodeDBWidget::launchQRCodeGenerator);
  for (QCheckBox* box : {m_checkAutoScan, m_checkPlaySound, m_checkRestrictFormat, m_checkFilterScanning})
    connect(box, &QCheckBox::toggled, this, &BarcodeDBWidget::handleOptionsUpdated);
  // Connected after the loop above, and Qt calls slots in the order of connection, so the option
  // is already stored when the sound is played.
  connect(m_checkPlaySound, &QCheckBox::toggled, this, &BarcodeDBWidget::previewBarcodeSound);
  connect(m_comboFormat, &QComboBox::currentIndexChanged, this, &BarcodeDBWidget::handleOptionsUpdated);
  // Emitted on Enter or when the field loses the focus, so a half-typed camera name is not applied
  // at every key.
  connect(m_textCameraFilter, &QLineEdit::editingFinished, this, &BarcodeDBWidget::handleOptionsUpdated);
  connect(m_checkRestrictFormat, &QCheckBox::toggled, m_comboFormat, &QWidget::setEnabled);
  connect(m_checkFilterScanning, &QCheckBox::toggled, m_textCameraFilter, &QWidget::setEnabled);
  connect(m_hub, &Actions::barcodeSelectionChanged, this, &BarcodeDBWidget::updateSelection);
  // The count follows rows coming and going, as in the other table panels.
  connect(&m_model, &QAbstractItemModel::rowsInserted, this, &BarcodeDBWidget::updateSelection);
  connect(&m_model, &QAbstractItemModel::rowsRemoved, this, &BarcodeDBWidget::updateSelection);
  connect(&m_model, &QAbstractItemModel::modelReset, this, &BarcodeDBWidget::updateSelection);
  if (app != nullptr) {
    connect(app, &GUIApplication::optionsChanged, this, &BarcodeDBWidget::populateOptions);
    connect(app, &GUIApplication::barcodeDeleted, this, &BarcodeDBWidget::handleBarcodeDeleted);
    connect(app, &GUIApplication::photoLoaded, this, &BarcodeDBWidget::handlePhotoLoaded);
    connect(app, &GUIApplication::photoDeleted, this, &BarcodeDBWidget::handlePhotoDeleted);
    connect(app, &GUIApplication::photoUpdated, this, &BarcodeDBWidget::handlePhotoUpdated);
  }

  m_checkShowHidden->setChecked(false);
  populateOptions();
  updateSelection();
}

// The table still exists here, as child widgets are deleted only later, in the base class
// destructor.
BarcodeDBWidget::~BarcodeDBWidget() { saveHeaderState(); }

// Writes the column layout into the options but does not call apply, unlike handleOptionsUpdated.
// Without a valid context the layout is dropped.
void BarcodeDBWidget::saveHeaderState() {
  AppContext ctx;
  if (!ctx.isValid()) return;
  table_header_save(m_table->horizontalHeader(), ctx.options().barcodedbState);
}

// sender() is set only while a signal is being delivered, so a direct call finds no action and
// returns. The action's data is the column number. The state is saved at once and not only when
// the panel closes.
void BarcodeDBWidget::setColumnVisible(bool visible) {
  auto* entry = qobject_cast<QAction*>(sender());
  if (entry == nullptr) return;
  m_table->horizontalHeader()->setSectionHidden(entry->data().toInt(), !visible);
  saveHeaderState();
}

// Loads the options into the form, at construction and whenever the application reports changed
// options.
void BarcodeDBWidget::populateOptions() {
  AppContext ctx;
  if (!ctx.isValid()) return;
  const Options& o = ctx.options();
  QObject* widgets[] = {m_checkAutoScan, m_checkPlaySound, m_checkRestrictFormat, m_checkFilterScanning,
                        m_comboFormat,   m_textCameraFilter};
  // Without the block, the first changed box would run handleOptionsUpdated, which stores the
  // whole form. Say auto scan and sound are both stored as on while both boxes are still off:
  // ticking the first would store sound as off before the next line reads it. The block also keeps
  // the sound from being played on loading.
  for (QObject* w : widgets) w->blockSignals(true);
  m_checkAutoScan->setChecked(o.autoScanBarcode);
  m_checkPlaySound->setChecked(o.playBarcodeSound);
  m_checkRestrictFormat->setChecked(o.restrictBarcodeFormat);
  m_checkFilterScanning->setChecked(o.filterBarcodeScanning);
  const int format = m_comboFormat->findText(qstring_from_string(o.barcodeFormat), Qt::MatchExactly);
  // A stored name that is not in the list gives -1, and the combo then keeps the entry it had.
  if (format >= 0) m_comboFormat->setCurrentIndex(format);
  m_textCameraFilter->setText(qstring_from_string(o.barcodeCameraFilter));
  // The toggled signals that normally enable these two fields are blocked here, so their state is
  // set by hand.
  m_comboFormat->setEnabled(m_checkRestrictFormat->isChecked());
  m_textCameraFilter->setEnabled(m_checkFilterScanning->isChecked());
  for (QObject* w : widgets) w->blockSignals(false);
}

// Stores the whole form whichever widget changed, then applies it to the grid. The format and the
// camera filter are stored even while their boxes are unticked, so the choices are still there
// when the boxes are ticked again.
void BarcodeDBWidget::handleOptionsUpdated() {
  AppContext ctx;
  if (!ctx.isValid()) return;
  Options& o = ctx.options();
  o.autoScanBarcode = m_checkAutoScan->isChecked();
  o.playBarcodeSound = m_checkPlaySound->isChecked();
  o.restrictBarcodeFormat = m_checkRestrictFormat->isChecked();
  o.filterBarcodeScanning = m_checkFilterScanning->isChecked();
  string_from_qstring(o.barcodeFormat, m_comboFormat->currentText());
  string_from_qstring(o.barcodeCameraFilter, m_textCameraFilter->text());
  o.apply(ctx.grid());
}

// Plays only when the box is switched on. The slot takes no argument, so it reads the state from
// the box.
void BarcodeDBWidget::previewBarcodeSound() {
  GUIApplication* app = GUIApplication::current();
  if (m_checkPlaySound->isChecked() && app != nullptr) app->playBarcodeSound();
}

// Refreshes the count line, the details and the preview together. The row count comes from the
// filtered model, so barcodes it leaves out are not counted. The selected count comes from the
// table, while the details follow the one barcode id held by the hub.
void BarcodeDBWidget::updateSelection() {
  const int rows = m_model.rowCount();
  const int selected = m_table->selectionModel() != nullptr ? m_table->selectionModel()->selectedRows().size() : 0;
  // tr() replaces %n with the row count and picks the plural form, then arg() fills in %1. With 12
  // rows and 3 selected, the untranslated text reads "12 barcode(s), 3 selected".
  m_labelSelection->setText(tr("%n barcode(s), %1 selected", "", rows).arg(selected));
  const BarcodeId id(m_hub->barcodeSelection().barcodeId);
  QString filename, format, added, info;
  if (id.isValid()) {
    SchemaContext schema(true);
    const BarcodeRecord barcode = schema.getBarcode(id);
    // A barcode without a photo still shows its format, date and info, and only the file name
    // stays blank.
    const PhotoId photoId = schema.findPhotoIdByBarcodeId(id);
    if (photoId.isValid()) {
      const PhotoRecord photo = schema.getPhoto(photoId);
      // The photo's own name is used if it has one, otherwise the computed name.
      filename = qstring_from_string(photo.name.length > 0 ? photo.name : photo.computed_name);
    }
    format = qstring_from_string(barcode.format);
    added = qstring_from_string(barcode.date_added);
    info = qstring_from_string(barcode.info);
  }
  // Set without a condition, so that the old texts are cleared when no barcode is selected.
  m_labelFilename->setText(filename);
  m_labelFormat->setText(format);
  m_labelDateAdded->setText(added);
  m_labelInfo->setText(info);
  m_preview.requestUpdate();
}

// Queried anew at each call, so it follows both the selection and the database. Callers have to
// test isValid(), since -1 stands for no photo.
PhotoId BarcodeDBWidget::selectedPhoto() const {
  const BarcodeId id(m_hub->barcodeSelection().barcodeId);
  return id.isValid() ? SchemaContext(true).findPhotoIdByBarcodeId(id) : PhotoId(-1);
}

// Called by the preview through the callback given in the constructor. With no barcode selected it
// returns an untouched subject, which has neither photo nor mark set here.
PhotoPreview::Subject BarcodeDBWidget::previewSubject() const {
  PhotoPreview::Subject subject;
  const BarcodeId id(m_hub->barcodeSelection().barcodeId);
  if (!id.isValid()) return subject;
  SchemaContext schema(true);
  const BarcodeRecord barcode = schema.getBarcode(id);
  subject.photo = schema.findPhotoIdByBarcodeId(id);
  subject.marked = true;
  // Both corners are passed, not a size. A barcode from (10, 20) to (110, 70) gives 10, 20, 110,
  // 70 and not 10, 20, 100, 50.
  subject.mark = Rect2(barcode.location.left_top.x, barcode.location.left_top.y, barcode.location.right_bottom.x,
                       barcode.location.right_bottom.y);
  return subject;
}

void BarcodeDBWidget::handlePhotoLoaded(gpuphoto_t* gp) {
  // OB_ASSERT yields the condition it tested, so it serves as the guard too.
  if (!OB_ASSERT(gp != nullptr)) return;
  const PhotoId photo = selectedPhoto();
  // The signal comes for any loaded photo, and only the one the selected barcode was found in
  // needs a redraw.
  if (photo.isValid() && photo.value == gp->photoId) m_preview.requestUpdate();
}

void BarcodeDBWidget::handlePhotoDeleted(PhotoId photoId) {
  if (photoId.isValid() && selectedPhoto() == photoId) m_preview.requestUpdate();
}

// Of the updates to the shown photo, only a move to orphaned or deleted redraws the preview.
void BarcodeDBWidget::handlePhotoUpdated(PhotoId photoId) {
  if (!photoId.isValid() || !(selectedPhoto() == photoId)) return;
  const PhotoRecord photo = SchemaContext(true).getPhoto(photoId);
  if (photo.location == PHOTOLOCATION_Orphaned || photo.location == PHOTOLOCATION_Deleted) m_preview.requestUpdate();
}

void BarcodeDBWidget::handleBarcodeDeleted(BarcodeId barcodeId) {
  // The hub lets go of the deleted barcode, so that later commands and lookups do not use its id.
  if (barcodeId.value == m_hub->barcodeSelection().barcodeId) m_hub->selectBarcode(BarcodeId(-1));
  m_preview.requestUpdate();
}

// Searches at every click, so a generator installed while the program runs is found without a
// restart. If none is found, the message box blocks here until it is closed.
void BarcodeDBWidget::launchQRCodeGenerator() {
  QString path;
  if (findQRCodeGenerator(path, qrcode_generator_folders())) {
    const QByteArray text = path.toUtf8();
    log_printf(LOGLEVEL_Info, LOGCATEGORY_App, "launching: %s", text.constData());
    shell_start(text.constData());
    return;
  }
  log_print(LOGLEVEL_Error, LOGCATEGORY_App, "failed to find location of QR Code Generator app");
  QMessageBox box(QMessageBox::Warning, tr("Failed to launch QR Code Generator app"),
                  tr("Unable to find QR Code Generator app.\nPlease check that it has been installed."),
                  QMessageBox::Close, this);
  box.setTextFormat(Qt::PlainText);
  box.exec();
}

}  // namespace ob
