// The options dialog: construction, showing, the tab "General", the tab
// "External API", Reset, and writing back on Apply or OK.
#include <QComboBox>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTabWidget>

#include "ob/api/api_external.h"
#include "ob/app/app_context.h"
#include "ob/app/app_options.h"
#include "ob/app/app_qtconvert.h"
#include "ob/core/core_args.h"
#include "ob/core/core_file.h"
#include "ob/core/core_path.h"
#include "ob/gui/gui_dialog_options.h"
#include "ob/gui/gui_foldercheck.h"
#include "ob/gui/gui_networkwarning.h"
#include "ob/gui/gui_prompter.h"
#include "ob/gui/gui_workingfolder.h"
#include "ui_optionsdialog.h"

namespace ob {

namespace {

// Where the editor picker starts without a stored editor: the system's
// programs.
constexpr const char* kProgramsFolder = "/usr/bin";

}  // namespace

// Builds the form and connects it, but loads no option values; show does that. The connections
// therefore already exist when populate writes to the fields, and their handlers run then too.
OptionsDialog::OptionsDialog(QWidget* parent) : Dialog(parent, "Options"), m_ui(new Ui::OptionsDialog) {
  setWindowTitle(tr("%1 Options").arg(product_display_name()));
  m_ui->setupUi(this);
  m_photoPathRefused = gui_warning_label(m_ui->groupBox, "label_photoPathRefused");
  m_ui->verticalLayout_photoPath->addWidget(m_photoPathRefused);
  m_ui->tabs->setCurrentIndex(0);
  buildShortcutTree();
  const productinfo_t* product = product_info();
  const QString docs =
      QString::fromUtf8(product != nullptr && product->documentation_address != nullptr ? product->documentation_address
                                                                                       : "")
          .toHtmlEscaped();
  // The address is both target and text, and is escaped once for both. Without one the link is
  // empty.
  m_ui->label_DocsWebsite->setText(QStringLiteral("<A href=\"%1\">%1</A>").arg(docs));
  connect(m_ui->buttonApply, &QPushButton::clicked, this, &OptionsDialog::handleApply);
  connect(m_ui->buttonSelectPhotoPath, &QPushButton::clicked, this, &OptionsDialog::handleSelectPhotoPath);
  connect(m_ui->buttonSelectCustomEditor, &QPushButton::clicked, this, &OptionsDialog::handleSelectCustomEditor);
  // The two radio buttons change together, so one click calls handleEditor twice, with opposite
  // arguments. It ignores the argument for that reason.
  connect(m_ui->radioEditorDefault, &QRadioButton::toggled, this, &OptionsDialog::handleEditor);
  connect(m_ui->check_useCustomEditor, &QRadioButton::toggled, this, &OptionsDialog::handleEditor);
  connect(m_ui->buttonResetOptions, &QPushButton::clicked, this, &OptionsDialog::handleReset);
  connect(m_ui->text_filenameExpression, &QLineEdit::textChanged, this, &OptionsDialog::handleFilenameExpression);
  connect(m_ui->text_filenameValidation, &QLineEdit::textChanged, this, &OptionsDialog::handleFilenameValidation);
  // Runs once when editing ends, unlike the handler above, which runs at every change of the text.
  connect(m_ui->text_filenameValidation, &QLineEdit::editingFinished, this, &OptionsDialog::logFilenameValidation);
  connect(m_ui->check_legacyShortcuts, &QCheckBox::toggled, this, &OptionsDialog::handleLegacyShortcuts);
  connect(m_ui->buttonResetShortcuts, &QPushButton::clicked, this, &OptionsDialog::handleResetShortcuts);
}

OptionsDialog::~OptionsDialog() { delete m_ui; }

// The options the dialog currently stands for: the defaults while a Reset is pending, otherwise
// the program's own.
const Options& OptionsDialog::shown() const {
  return m_resetDefaults != nullptr ? *m_resetDefaults : AppContext().options();
}

// Every opening starts from the stored options. A Reset left pending is dropped first, or shown()
// would go on answering with the defaults.
void OptionsDialog::show() {
  m_resetDefaults.reset();
  populate(AppContext().options());
  QWidget::show();
}

// OK is Apply plus closing; when apply refuses, the dialog stays open.
void OptionsDialog::accept() {
  if (!apply()) return;
  QDialog::accept();
}

// Dropping the pending defaults is enough to undo a Reset, because the options record has not been
// touched yet.
void OptionsDialog::reject() {
  m_resetDefaults.reset();
  QDialog::reject();
}

// Loads the controls from either the stored options or pending defaults, without changing
// `source`. apply is its counterpart: an option added here needs its line there as well, or edits
// to it are lost.
void OptionsDialog::populate(const Options& source) {
  gui_show_warning(m_photoPathRefused, QString());
  {
    // Keeps the combo silent while its list is cleared and rebuilt. The block ends with these
    // braces, before the text fields are set.
    const QSignalBlocker blocker(m_ui->combo_photoPath);
    QComboBox* combo = m_ui->combo_photoPath;
    combo->clear();
    for (uint64_t i = 0; i < stringarray_size(source.photoPathHistory); ++i) {
      combo->addItem(qstring_from_string(stringarray_get(source.photoPathHistory, i)));
    }
    const QString photoPath = qstring_from_folder(source.photoPath);
    // The current folder is put on top if the history lacks it: with history /a, /b and folder /c
    // the list reads /c, /a, /b.
    if (!photoPath.isEmpty() && combo->findData(photoPath, Qt::DisplayRole, Qt::MatchCaseSensitive) < 0) {
      combo->insertItem(0, photoPath);
    }
    // Sets the visible text itself, so the field shows the current folder whichever entry the
    // combo has selected.
    combo->setEditText(photoPath);
  }
  // With their signals on: the preview and the status line follow at once.
  m_ui->text_filenameExpression->setText(qstring_from_string(source.filenameExpression));
  m_ui->text_filenameValidation->setText(qstring_from_string(source.filenameValidation));
  m_ui->text_customEditor->setText(qstring_from_string(source.customEditor));
  m_ui->text_apiServerEndpoint->setText(qstring_from_string(source.apiServerEndpoint));
  m_ui->text_apiPublisherEndpoint->setText(qstring_from_string(source.apiPublisherEndpoint));

  m_ui->check_autoLoadScript->setChecked(source.autoLoadScript);
  (source.useCustomEditor ? m_ui->check_useCustomEditor : m_ui->radioEditorDefault)->setChecked(true);
  m_ui->check_enableAPI->setChecked(source.enableAPI);
  m_ui->check_apiLiveviewConsumer->setChecked(source.apiLiveviewConsumer);
  m_ui->check_checkForUpdates->setChecked(source.checkForUpdates);
  m_ui->check_startMinimised->setChecked(source.startMinimised);
  // Has no control in this dialog. It is kept here so that apply can write back the value of
  // whichever record was shown.
  m_showDropboxWarning = source.showDropboxWarning;
  m_ui->check_showAutoScanBarcodeWarning->setChecked(source.showAutoScanBarcodeWarning);
  m_ui->check_validateFilenames->setChecked(source.validateFilenames);

  populateShortcuts(source);

  // Called directly because setting a control to the value it already has emits no signal, and the
  // dependent controls would keep their old state.
  handleEditor(m_ui->check_useCustomEditor->isChecked());
  handleFilenameExpression(m_ui->text_filenameExpression->text());
  handleFilenameValidation(m_ui->text_filenameValidation->text());
}

void OptionsDialog::handleApply() { apply(); }

// Asks for consent when the API is on and an endpoint is not local. Both fields are gathered into
// one question, listing only those that are not local. With the API off the fields are not
// examined.
bool OptionsDialog::endpointsAccepted() {
  if (!m_ui->check_enableAPI->isChecked()) return true;
  QStringList open;
  for (const QLineEdit* edit : {m_ui->text_apiServerEndpoint, m_ui->text_apiPublisherEndpoint}) {
    if (!externalapi_endpoint_is_local(edit->text().toUtf8().constData())) open.append(edit->text());
  }
  if (open.isEmpty()) return true;
  return gui_confirm_api_exposure(this, open.join(QStringLiteral(", ")));
}

// Checks first, stores second: each return of false comes before the first write to the options,
// so a refused Apply leaves both them and a pending Reset as they were. Returns true once the
// values are saved and published.
bool OptionsDialog::apply() {
  AppContext ctx;
  if (!ctx.isValid()) return false;
  Options& options = ctx.options();
  // The backup folder, or a file, is refused where it was typed, before
  // anything is stored: the dialog stays open with the reason (naming it)
  // under the field, which shows the folder photos still go to. After a Reset
  // there is no backup folder to meet; a file is refused all the same.
  folder_t typed;
  folder_init(typed);
  folder_from_qstring(typed, m_ui->combo_photoPath->currentText());
  QString refusal;
  // An unchanged folder is not checked again, so it cannot block changes made on other tabs.
  if (folder_neq(typed, options.photoPath))
    refusal = m_resetDefaults == nullptr ? gui_folder_refusal(&typed, nullptr, nullptr) : gui_file_refusal(typed);
  folder_free(typed);
  gui_show_warning(m_photoPathRefused, refusal);
  if (!refusal.isEmpty()) {
    m_ui->combo_photoPath->setEditText(qstring_from_folder(options.photoPath));
    // Apply can be pressed from any tab; this one is brought to the front so the reason is seen.
    m_ui->tabs->setCurrentWidget(m_ui->tabPhotoDownload);
    return false;
  }
  if (!endpointsAccepted()) return false;
  // A pending Reset takes effect now; the controls, filled from the defaults
  // and perhaps edited since, are stored over it.
  if (m_resetDefaults != nullptr) {
    // Also returns options without a control here to their defaults; the assignments below cover
    // just those the dialog shows.
    options.setDefaults();
    m_resetDefaults.reset();
  }
  string_from_qstring(options.filenameExpression, m_ui->text_filenameExpression->text());
  string_from_qstring(options.filenameValidation, m_ui->text_filenameValidation->text());
  string_from_qstring(options.customEditor, m_ui->text_customEditor->text());
  string_from_qstring(options.apiServerEndpoint, m_ui->text_apiServerEndpoint->text());
  string_from_qstring(options.apiPublisherEndpoint, m_ui->text_apiPublisherEndpoint->text());

  // Read from the field again, since the folder checked above was a temporary copy, already freed.
  // The history entry is taken from the stored folder, so it must come after this line.
  folder_from_qstring(options.photoPath, m_ui->combo_photoPath->currentText());
  options.pushPhotoPathHistory(folder_string(options.photoPath));

  options.autoLoadScript = m_ui->check_autoLoadScript->isChecked();
  options.useCustomEditor = m_ui->check_useCustomEditor->isChecked();
  options.enableAPI = m_ui->check_enableAPI->isChecked();
  options.apiLiveviewConsumer = m_ui->check_apiLiveviewConsumer->isChecked();
  options.checkForUpdates = m_ui->check_checkForUpdates->isChecked();
  options.startMinimised = m_ui->check_startMinimised->isChecked();
  options.showDropboxWarning = m_showDropboxWarning;
  options.showAutoScanBarcodeWarning = m_ui->check_showAutoScanBarcodeWarning->isChecked();
  options.validateFilenames = m_ui->check_validateFilenames->isChecked();

  // Must come before save, so that the shortcuts reach the disk with the rest.
  applyShortcuts();
  // Saved before it is published: what the program runs with is on disk.
  options.save();
  options.apply(ctx.grid());
  return true;
}

// Shows the defaults without applying them. Apply or OK makes them real; Cancel, or opening the
// dialog anew, drops them.
void OptionsDialog::handleReset() {
  if (!gui_prompter().choice(this, tr("Reset All Options"), tr("This will reset all options to their default values."),
                             QMessageBox::Reset, QMessageBox::Cancel)) {
    return;
  }
  // The options record changes only when the reset is applied: until then the
  // program runs on, and saves, what it had.
  auto defaults = std::make_unique<Options>();
  defaults->setDefaults();
  const Options& options = AppContext().options();
  // The chosen editor survives a Reset: populate puts it in the field, and apply stores it from
  // there.
  defaults->customEditor = options.customEditor;
  defaults->language = options.language;
  defaults->skippedUpdateVersion = options.skippedUpdateVersion;
  // Set before populate, so that a handler run by the filling gets the defaults from shown().
  m_resetDefaults = std::move(defaults);
  populate(*m_resetDefaults);
}

void OptionsDialog::handleSelectPhotoPath() {
  const WorkingFolderKeeper keeper;
  QString folder;
  if (gui_prompter().folder(this, tr("Select the folder to use when saving downloaded photos"),
                            m_ui->combo_photoPath->currentText(), folder)) {
    // Changes the field alone; the folder is checked and stored by apply. A cancelled picker
    // leaves the text as it was.
    m_ui->combo_photoPath->setEditText(folder);
  }
}

// Opens the picker in the stored editor's folder, or in the programs folder if there is no editor
// or its folder is gone. With /opt/ed/bin/ed stored, it starts in /opt/ed/bin. The choice goes to
// the field and is stored by apply.
void OptionsDialog::handleSelectCustomEditor() {
  const WorkingFolderKeeper keeper;
  // From the stored editor, not the field: the field may hold a half-typed path.
  QString start = QString::fromLatin1(kProgramsFolder);
  const Options& options = shown();
  if (string_has_text(options.customEditor)) {
    path_t editor;
    path_init(editor);
    path_set(editor, options.customEditor);
    const folder_t& folder = path_folder(editor);
    if (folder_has_text(folder) && folder_exists(folder)) start = qstring_from_folder(folder);
    // Freed after the start folder has been copied out, as `folder` is a reference obtained from
    // this path.
    path_free(editor);
  }
  QString program;
  if (gui_prompter().program(this, tr("Select the external editor"), start, program)) {
    path_t chosen;
    path_init(chosen);
    path_from_qstring(chosen, program);
    m_ui->text_customEditor->setText(qstring_from_path(chosen));
    path_free(chosen);
  }
}

// Reads the button instead of the argument, which differs with the radio button that sent the
// signal. The editor's field and picker are usable only while the custom editor is selected.
void OptionsDialog::handleEditor(bool) {
  const bool custom = m_ui->check_useCustomEditor->isChecked();
  m_ui->text_customEditor->setEnabled(custom);
  m_ui->buttonSelectCustomEditor->setEnabled(custom);
}

}  // namespace ob
