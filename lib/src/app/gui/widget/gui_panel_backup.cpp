// The backup panel: the photos taking part in backup, the backup commands and
// the backup options.
#include "ob/gui/gui_panel_backup.h"

#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWidgetAction>

#include "ob/app/app_context.h"
#include "ob/app/app_qtconvert.h"
#include "ob/app/app_shell.h"
#include "ob/core/core_file.h"
#include "ob/grid/grid_backup.h"
#include "ob/gui/gui_actions.h"
#include "ob/gui/gui_application.h"
#include "ob/gui/gui_foldercheck.h"
#include "ob/gui/gui_photomenu.h"
#include "ob/gui/gui_photomodel.h"
#include "ob/gui/gui_prompter.h"
#include "ob/gui/gui_tablepanel.h"

namespace ob {

namespace {

// Each call makes a new item, since the layout it is added to takes ownership and deletes it.
QSpacerItem* spacer() { return new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum); }

// Runs in the constructor's initialiser list, before the check for an application there, so it has
// to cope with there being none.
QAbstractItemModel* photo_source() {
  GUIApplication* app = GUIApplication::current();
  return app != nullptr ? app->photoModel() : nullptr;
}

}  // namespace

// Creates and arranges the widgets without connecting any of them; the constructor does that
// afterwards and relies on every pointer being set here.
void BackupWidget::buildForm() {
  setObjectName(QStringLiteral("BackupWidget"));
  resize(649, 427);
  setFocusPolicy(Qt::ClickFocus);
  auto* layout = new QVBoxLayout(this);
  layout->setObjectName(QStringLiteral("verticalLayout"));
  layout->setContentsMargins(6, 6, 6, 6);

  auto* row1 = new QHBoxLayout();
  row1->setObjectName(QStringLiteral("horizontalLayout"));
  m_buttonOptions = new QToolButton(this);
  m_buttonOptions->setObjectName(QStringLiteral("buttonOptions"));
  m_buttonOptions->setToolTip(tr("Options"));
  m_buttonBackupNow = new QPushButton(tr("Backup Now"), this);
  m_buttonBackupNow->setObjectName(QStringLiteral("button_backupNow"));
  m_buttonCancelBackup = new QPushButton(tr("Cancel Backup"), this);
  m_buttonCancelBackup->setObjectName(QStringLiteral("button_cancelBackup"));
  m_buttonBrowse = new QPushButton(tr("Browse ..."), this);
  m_buttonBrowse->setObjectName(QStringLiteral("button_browse"));
  row1->addWidget(m_buttonOptions);
  row1->addWidget(m_buttonBackupNow);
  row1->addWidget(m_buttonCancelBackup);
  row1->addWidget(m_buttonBrowse);
  row1->addSpacerItem(spacer());
  layout->addLayout(row1);

  auto* row2 = new QHBoxLayout();
  row2->setObjectName(QStringLiteral("horizontalLayout_3"));
  m_labelStatus = new QLabel(tr("No photos backed up"), this);
  m_labelStatus->setObjectName(QStringLiteral("label_status"));
  m_buttonRefresh = new QToolButton(this);
  m_buttonRefresh->setObjectName(QStringLiteral("buttonRefresh"));
  m_buttonRefresh->setToolTip(tr("Refresh information in table"));
  row2->addWidget(m_labelStatus);
  row2->addSpacerItem(spacer());
  row2->addWidget(m_buttonRefresh);
  layout->addLayout(row2);
  // Why the latest backup failed: the grid's words, as the log has them.
  m_labelFailure = gui_warning_label(this, "label_backupFailure");
  layout->addWidget(m_labelFailure);

  m_table = table_panel_add_table(this, layout);

  // Sets m_optionsPanel and returns its layout. It has to come first, because the two groups below
  // take the panel as their parent.
  QVBoxLayout* options = table_options_panel(this, m_optionsPanel);
  auto* groupOptions = new QGroupBox(tr("Backup Options"), m_optionsPanel);
  groupOptions->setObjectName(QStringLiteral("groupBoxOptions"));
  auto* checks = new QVBoxLayout(groupOptions);
  checks->setObjectName(QStringLiteral("backupOptionsLayout"));
  m_checkAutoBackup = new QCheckBox(tr("Enable Auto Backup"), groupOptions);
  m_checkAutoBackup->setObjectName(QStringLiteral("check_autoBackup"));
  m_checkOverwriteBackup = new QCheckBox(tr("Overwrite Existing"), groupOptions);
  m_checkOverwriteBackup->setObjectName(QStringLiteral("check_overwriteBackup"));
  checks->addWidget(m_checkAutoBackup);
  checks->addWidget(m_checkOverwriteBackup);
  auto* groupLocation = new QGroupBox(tr("Backup Location"), m_optionsPanel);
  groupLocation->setObjectName(QStringLiteral("groupBox"));
  auto* location = new QVBoxLayout(groupLocation);
  location->setObjectName(QStringLiteral("backupLocationLayout"));
  m_textBackupPath = new QLineEdit(groupLocation);
  m_textBackupPath->setObjectName(QStringLiteral("text_backupPath"));
  auto* selectRow = new QHBoxLayout();
  selectRow->setObjectName(QStringLiteral("backupLocationButtonLayout"));
  m_buttonSelect = new QPushButton(tr("Select ..."), groupLocation);
  m_buttonSelect->setObjectName(QStringLiteral("button_select"));
  selectRow->addSpacerItem(spacer());
  selectRow->addWidget(m_buttonSelect);
  m_labelRefusal = gui_warning_label(groupLocation, "label_backupPathRefused");
  location->addWidget(m_textBackupPath);
  // The reason for a refusal sits directly under the field it is about, above the button.
  location->addWidget(m_labelRefusal);
  location->addLayout(selectRow);
  options->addWidget(groupOptions);
  options->addWidget(groupLocation);
  layout->addWidget(m_optionsPanel);

  QWidget* order[] = {m_buttonOptions,  m_buttonBackupNow,      m_buttonCancelBackup, m_buttonBrowse,
                      m_buttonRefresh,  m_table,                m_checkAutoBackup,    m_checkOverwriteBackup,
                      m_textBackupPath, m_buttonSelect};
  // Links neighbours in the list, nine links for ten widgets. A new control gets its place in the
  // tab order from its place in the list.
  for (size_t i = 1; i < std::size(order); ++i) setTabOrder(order[i - 1], order[i]);
}

// Sets up the panel's own actions and the stamp first, then the form, the filtered table and the
// connections. The two calls at the end bring the options and the status line up to date.
BackupWidget::BackupWidget(QWidget* parent) : QWidget(parent), m_model(photo_source()) {
  // Backup, cancel and the opening of a photo go through this object and not through the
  // application's actions.
  m_hub = new Actions(this);
  // Never equal to the options' stamp: the first fill always runs.
  m_optionsStamp.id = version_new_id();
  m_optionsStamp.counter = 1;
  buildForm();

  // Needs both the button and the panel, so it can only follow buildForm().
  table_options_dropdown(m_buttonOptions, m_optionsPanel);

  GUIApplication* app = GUIApplication::current();
  OB_ASSERT(app != nullptr);

  m_model.showHidden(false);
  m_model.setFilterLocations({QStringLiteral("Camera"), QStringLiteral("Local Disk")});
  m_model.showOnCard(false);
  m_model.showNotBackedUp(false);
  table_panel_setup(m_table, &m_model, PhotoGridModel::Added);
  QHeaderView* header = m_table->horizontalHeader();
  table_header_restore(header, nullptr);
  // Hides every column and then brings back two, so a column added to the photo model stays hidden
  // here until it is named.
  for (int column = 0; column < PhotoGridModel::ColumnCount; ++column) header->setSectionHidden(column, true);
  header->setSectionHidden(PhotoGridModel::Name, false);
  header->setSectionHidden(PhotoGridModel::Backup, false);
  // moveSection() counts in visual positions, so the column number is translated first. The backup
  // state ends up to the left of the name.
  header->moveSection(header->visualIndex(PhotoGridModel::Backup), 0);

  // The photo menu, as on the other photo tables: it puts the table's
  // selection into the panel's own Actions and acts on it.
  m_photoMenu = new PhotoMenu(m_hub, this);
  m_table->setContextMenuPolicy(Qt::CustomContextMenu);
  // The selection model is replaced whenever a view is given another model, so this connection has
  // to come after the table has its model.
  connect(m_table->selectionModel(), &QItemSelectionModel::selectionChanged, m_photoMenu,
          &PhotoMenu::setPhotoSelection);
  connect(m_table, &QTableView::customContextMenuRequested, m_photoMenu, &PhotoMenu::popupFromTable);

  if (app != nullptr) connect(app, &GUIApplication::optionsChanged, this, &BackupWidget::populateOptions);
  // The check boxes and the folder field share one slot, which stores all three values whichever
  // of them changed.
  connect(m_checkAutoBackup, &QCheckBox::toggled, this, &BackupWidget::commitOptions);
  connect(m_checkOverwriteBackup, &QCheckBox::toggled, this, &BackupWidget::commitOptions);
  // Enter or focus leaving: every partial text would otherwise become the
  // backup folder for a moment, and the backup creates the folder it is given.
  connect(m_textBackupPath, &QLineEdit::editingFinished, this, &BackupWidget::commitOptions);
  connect(m_table, &QTableView::activated, m_hub, &Actions::photoActivate);
  connect(m_buttonBackupNow, &QPushButton::clicked, this, &BackupWidget::backupNow);
  connect(m_buttonCancelBackup, &QPushButton::clicked, m_hub, &Actions::photoCancelBackup);
  connect(m_buttonRefresh, &QToolButton::clicked, this, [app] {
    if (app != nullptr && app->photoModel() != nullptr) app->photoModel()->resetRows();
  });
  connect(m_buttonBrowse, &QPushButton::clicked, this, &BackupWidget::browseBackupPath);
  connect(m_buttonSelect, &QPushButton::clicked, this, &BackupWidget::selectBackupPath);
  // The status line is counted from the rows, so each kind of change to them leads to a new count.
  connect(&m_model, &QAbstractItemModel::rowsInserted, this, &BackupWidget::checkStatus);
  connect(&m_model, &QAbstractItemModel::rowsRemoved, this, &BackupWidget::checkStatus);
  connect(&m_model, &QAbstractItemModel::modelReset, this, &BackupWidget::checkStatus);
  // A status that changes leaves the row where it is.
  connect(&m_model, &QAbstractItemModel::dataChanged, this, &BackupWidget::checkStatus);

  populateOptions();
  // Needed besides the fill above, which calls it only when a missing folder has just been set.
  checkStatus();
}

BackupWidget::~BackupWidget() = default;

// Fills the controls only when the options' stamp differs from the one of the last fill, so
// repeated signals without a change cost nothing.
void BackupWidget::populateOptions() {
  AppContext ctx;
  if (!ctx.isValid()) return;
  const Options& o = ctx.options();
  if (!version_differs(o.changeStamp, m_optionsStamp)) return;
  version_assign(m_optionsStamp, o.changeStamp);
  // commitOptions() reads all three controls, so a signal in the middle of the fill would store a
  // mixture of new and old values.
  const QSignalBlocker a(m_checkAutoBackup);
  const QSignalBlocker b(m_checkOverwriteBackup);
  const QSignalBlocker c(m_textBackupPath);
  m_checkAutoBackup->setChecked(o.autoBackup);
  m_checkOverwriteBackup->setChecked(o.overwriteBackup);
  // Not while the operator is typing there: the refill would strip what
  // the stored folder does not hold (a trailing separator).
  // A refusal stays while the field shows the folder in use it left there.
  const QString path = qstring_from_folder(o.backupPath);
  // Text typed but not yet committed is left alone while the field has the focus. With the focus
  // but no edits the field is refilled, and an equal text is never set again.
  if ((!m_textBackupPath->hasFocus() || !m_textBackupPath->isModified()) && m_textBackupPath->text() != path) {
    m_textBackupPath->setText(path);
    showRefusal(QString());
  }
  // Only backupNow() raises this flag. Once the options hold a usable folder it is lowered here,
  // and the status line returns to the counts.
  if (m_noFolder && grid_backup_folder_is_valid(folder_string(o.backupPath))) {
    m_noFolder = false;
    checkStatus();
  }
}

// Stores both switches even when the folder is refused; in that case only the folder keeps its old
// value.
void BackupWidget::commitOptions() {
  AppContext ctx;
  if (!ctx.isValid()) return;
  Options& o = ctx.options();
  o.autoBackup = m_checkAutoBackup->isChecked();
  o.overwriteBackup = m_checkOverwriteBackup->isChecked();
  // A folder photos are saved into is refused here, where it was typed: the
  // reason (which names it) goes under the field, and the field shows the
  // folder the options keep, the one backups still go to.
  folder_t typed;
  // This local folder has to be released again. Nothing between here and folder_free() returns
  // early, and a new exit would have to free it too.
  folder_init(typed);
  folder_from_qstring(typed, m_textBackupPath->text());
  // Only a changed folder is checked. Committing the folder already in use, for example by
  // toggling a check box, gives an empty reason and so clears an earlier refusal.
  const QString refusal = folder_neq(typed, o.backupPath) ? gui_folder_refusal(nullptr, nullptr, &typed) : QString();
  showRefusal(refusal);
  if (refusal.isEmpty()) {
    folder_copy(o.backupPath, typed);
  } else {
    const QSignalBlocker blocker(m_textBackupPath);
    m_textBackupPath->setText(qstring_from_folder(o.backupPath));
  }
  folder_free(typed);
  // The text now counts as committed, which lets populateOptions() refill the field even while it
  // has the focus.
  m_textBackupPath->setModified(false);
  o.apply(ctx.grid());
  // The same test as in populateOptions(), made here so that the status line drops its request for
  // a folder as soon as one is committed.
  if (m_noFolder && grid_backup_folder_is_valid(folder_string(o.backupPath))) {
    m_noFolder = false;
    checkStatus();
  }
}

void BackupWidget::showRefusal(const QString& refusal) {
  // Nothing to do when the text matches and the label is already hidden or shown as it should be.
  // isHidden() tells the label's own state, whereas isVisible() would also be false whenever the
  // drop-down around it is closed.
  if (refusal == m_labelRefusal->text() && refusal.isEmpty() == m_labelRefusal->isHidden()) return;
  gui_show_warning(m_labelRefusal, refusal);
  // The drop-down grows (or shrinks) with the lines of the reason.
  table_options_refit(m_buttonOptions);
}

// Works out both lines anew from the grid and the rows, keeping no running counts, so it can be
// called at any time and in any order.
void BackupWidget::checkStatus() {
  AppContext ctx;
  // Without a valid context there is no failure to report, and the text stays empty.
  const QString failure = ctx.isValid() ? qstring_from_string(grid_backup_failure(ctx.grid())) : QString();
  gui_show_warning(m_labelFailure, failure.isEmpty() ? failure : tr("Last backup failure: %1").arg(failure));
  // The request for a folder takes the place of the counts until the flag is lowered.
  if (m_noFolder) {
    m_labelStatus->setText(tr("No backup folder set: choose one in the backup options"));
    return;
  }
  // Counts the rows of the filtered model, so photos the panel filters out are not in the numbers.
  const int rows = m_model.rowCount();
  int done = 0, failed = 0;
  for (int row = 0; row < rows; ++row) {
    const uint status = m_model.index(row, 0).data(PhotoGridModel::BackupStatusRole).toUInt();
    if (status == BACKUPSTATUS_Complete) ++done;
    if (status == BACKUPSTATUS_Failed) ++failed;
  }
  // Whatever is neither complete nor failed counts as pending: of 10 rows with 6 complete and 1
  // failed, 3 are pending, and the text reads 6 backed up, 3 pending, 1 failed.
  const int waiting = rows - done - failed;
  // Past this branch every row is complete, so a count of zero means that the table is empty.
  if (failed > 0 || waiting > 0)
    m_labelStatus->setText(tr("%1 backed up, %2 pending, %3 failed").arg(done).arg(waiting).arg(failed));
  else if (done == 0)
    m_labelStatus->setText(tr("No photos backed up"));
  else if (done == 1)
    m_labelStatus->setText(tr("1 photo backed up"));
  else
    m_labelStatus->setText(tr("%1 photos backed up").arg(done));
}

// Tests the folder at each press, so the flag always reflects the latest attempt. With no usable
// folder no backup is started.
void BackupWidget::backupNow() {
  AppContext ctx;
  m_noFolder = ctx.isValid() && !grid_backup_folder_is_valid(folder_string(ctx.options().backupPath));
  if (!m_noFolder) m_hub->photoBackupAll();
  // Called directly, because raising the flag changes no row and so no model signal would update
  // the text.
  checkStatus();
}

// Uses the text in the field, not the stored folder; an empty field does nothing.
void BackupWidget::browseBackupPath() {
  const QString text = m_textBackupPath->text();
  if (text.isEmpty()) return;
  const QFileInfo info(text);
  // Only a folder goes to the desktop: a file would be opened, or run.
  if (info.exists() && !info.isDir()) {
    gui_prompter().warning(this, tr("Backup Folder"),
                           tr("The backup location is a file, not a folder:\n%1").arg(text));
    return;
  }
  // The bytes need a variable of their own, because the pointers passed on below are valid only as
  // long as the array lives.
  const QByteArray path = text.toUtf8();
  // A folder that does not exist yet is created first, so that there is something to open.
  if (!info.exists()) file_mkdir(String(path.constData()));
  shell_open(path.constData());
}

// The working folder is noted first and set back at the end, after a cancelled choice too, because
// a folder dialog can change it for the whole process.
void BackupWidget::selectBackupPath() {
  const QString working = QDir::currentPath();
  QString start = m_textBackupPath->text();
  // With no backup folder entered, the dialog starts at the photo folder.
  if (start.isEmpty()) {
    AppContext ctx;
    if (ctx.isValid()) start = qstring_from_folder(ctx.options().photoPath);
  }
  QString chosen;
  if (gui_prompter().folder(this, tr("Select the folder to use for backing up photos"), start, chosen)) {
    {
      const QSignalBlocker blocker(m_textBackupPath);
      m_textBackupPath->setText(chosen);
    }
    // Setting the text from code does not emit editingFinished, so the choice is committed by
    // hand. commitOptions() reads the field, which is why the text is set first; a refused folder
    // is replaced there by the one in use.
    commitOptions();
  }
  QDir::setCurrent(working);
}

}  // namespace ob
