// The session panel: its form, the commits of its fields into the options,
// the armed barcode field, the download folder with its history, and the
// batch number warning.
#include "ob/gui/gui_panel_session.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWidgetAction>

#include "ob/app/app_context.h"
#include "ob/app/app_qtconvert.h"
#include "ob/app/app_options.h"
#include "ob/core/core_path.h"
#include "ob/core/core_ranges.h"
#include "ob/db/schema_context.h"
#include "ob/gui/gui_formnames.h"
#include "ob/gui/gui_actions.h"
#include "ob/gui/gui_application.h"
#include "ob/gui/gui_foldercheck.h"
#include "ob/gui/gui_gridcalls.h"
#include "ob/gui/gui_typedfield.h"

namespace ob {

namespace {

// Keeps a form of line edits, spin boxes and a folder combo in step with the application's options
// in both directions. Signals from the application refill the fields with their own signals
// blocked, so a refill is not taken for an edit. A finished edit, a paste or a clear goes to a
// commit that returns early if the option already has that value, and otherwise stores it, resets
// the numbers the options ask for and applies the options to the grid. Sequence and batch numbers
// go straight to the grid calls instead. The barcode field also remembers its last committed text,
// so that the next edit starts a new barcode.
QString session_form_text(const char* text) { return QCoreApplication::translate("SessionWidget", text); }

// Gives the label an object name and aligns it right, so that its text ends next to the field in
// the following column. The text is looked up here, so callers pass the untranslated string.
QLabel* row_label(QWidget* parent, const char* name, const char* text) {
  auto* label = named(new QLabel(session_form_text(text), parent), name);
  label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  return label;
}

// A null tip leaves the button without a tooltip. With repeat set, holding the button down keeps
// emitting clicks, which lets the number buttons run through many values in one press.
QToolButton* session_tool_button(QWidget* parent, const char* name, const char* tip = nullptr, bool repeat = false) {
  auto* button = named(new QToolButton(parent), name);
  if (tip != nullptr) button->setToolTip(session_form_text(tip));
  button->setAutoRepeat(repeat);
  return button;
}

// The upper limit is common to the number fields; the minimum is the caller's, as the session
// number may be 0 while the other two start at RANGE_MIN_PHOTO_NUMBER. The built-in arrows are
// hidden because the form places its own step buttons beside the field.
QSpinBox* number_box(QWidget* parent, const char* name, int minimum) {
  auto* spin = named(new QSpinBox(parent), name);
  spin->setRange(minimum, int(VOCAB_MAX_PHOTO_NUMBER));
  spin->setButtonSymbols(QAbstractSpinBox::NoButtons);
  // A typed number outside the range becomes the nearest limit when the entry ends, instead of
  // falling back to the previous value.
  spin->setCorrectionMode(QAbstractSpinBox::CorrectToNearestValue);
  // A number is published when its entry is finished, not per digit.
  spin->setKeyboardTracking(false);
  return spin;
}

// Blocks the edit's signals for the length of the call, so showing a value is not reported as a
// change. setText also clears the modified flag, so text placed this way does not look typed.
void set_quietly(QLineEdit* edit, const QString& text) {
  const QSignalBlocker quiet(edit);
  edit->setText(text);
}

// Whether `path` is the folder or lies inside it.
bool is_within(const QString& path, const QString& folder) {
  // An empty folder has to be turned away first: with the slash added below it would become "/",
  // and every absolute Unix path would count as inside it.
  if (folder.isEmpty()) return false;
  const QString clean = QDir::cleanPath(folder);
  // The slash keeps siblings apart: "/a/photos2" starts with "/a/photos" but not with
  // "/a/photos/". A root folder already ends in a slash after cleaning, so none is added to it.
  return path == clean || path.startsWith(clean.endsWith(QLatin1Char('/')) ? clean : clean + QLatin1Char('/'));
}

}  // namespace

// A field that has the focus ends its editing as the children are taken down,
// when this object is no longer a SessionWidget: its commits must not run then.
SessionWidget::~SessionWidget() {
  // Cuts only the connections that lead to this object, including the lambdas that have it as
  // their context. It has to happen in this body, while the members used by the commits still
  // exist.
  for (QLineEdit* edit : findChildren<QLineEdit*>()) edit->disconnect(this);
}

// The form comes first, because everything after it uses the widgets it creates. Connections are
// made next and the fields are filled last; the filling blocks signals, so the starting values are
// not committed back.
SessionWidget::SessionWidget(QWidget* parent) : QWidget(parent) {
  buildForm();

  // A menu holds actions, not widgets, so the options panel is wrapped in a QWidgetAction and
  // opens as the single entry of the button's menu.
  auto* menu = new QMenu(this);
  auto* action = new QWidgetAction(menu);
  auto* holder = new QWidget(menu);
  auto* holderLayout = new QVBoxLayout(holder);
  holderLayout->setContentsMargins(0, 0, 0, 0);
  // m_options is a member and not a heap object, yet it gets a Qt parent. Members are destroyed
  // before the QWidget base deletes its children, so m_options has left the holder by the time the
  // holder is deleted.
  m_options.setParent(holder);
  holderLayout->addWidget(&m_options);
  action->setDefaultWidget(holder);
  menu->addAction(action);
  m_buttonOptions->setMenu(menu);
  // InstantPopup opens the menu on press, and the button emits no click of its own.
  m_buttonOptions->setPopupMode(QToolButton::InstantPopup);

  // Without an application object the panel still builds and its fields still work, but nothing
  // tells it later about changed options, numbers, warnings or saved photos.
  GUIApplication* app = GUIApplication::current();
  if (app != nullptr) {
    connect(app, &GUIApplication::optionsChanged, this, &SessionWidget::populateOptions);
    connect(app, &GUIApplication::numberingChanged, this, &SessionWidget::populateNumbering);
    connect(app, &GUIApplication::warningsUpdated, this, &SessionWidget::warningsUpdated);
    connect(app, &GUIApplication::photoSaved, this, &SessionWidget::handlePhotoSaved);
    connect(m_buttonResync, &QPushButton::clicked, app->actions(), &Actions::syncBatchNumber);
  }
  // editingFinished comes on Enter and on loss of focus, so one edit can bring it twice; the
  // second run finds the option equal to the text and does nothing. The modified flag is dropped
  // before the commit, so the field no longer counts as edited while the commit runs.
  connect(m_sessionName, &QLineEdit::editingFinished, this, [this] {
    m_sessionName->setModified(false);
    updateSessionName(m_sessionName->text());
  });
  connect(m_uniqueTag, &QLineEdit::editingFinished, this, [this] {
    m_uniqueTag->setModified(false);
    updateUniqueTag(m_uniqueTag->text());
  });
  connect(m_photoPath->lineEdit(), &QLineEdit::editingFinished, this, &SessionWidget::commitPhotoPathHistory);
  connect(m_photoPath, &QComboBox::activated, this, &SessionWidget::commitPhotoPathHistory);
  // textEdited is emitted for the user's edits only, not for setText. This lets feedBarcode
  // rewrite the field without calling itself.
  connect(m_barcode, &QLineEdit::textEdited, this, &SessionWidget::feedBarcode);
  connect(m_barcode, &QLineEdit::editingFinished, this, &SessionWidget::endBarcode);
  connect(m_sessionNum, &QSpinBox::valueChanged, this, &SessionWidget::updateSessionNum);
  connect(m_sequenceNum, &QSpinBox::valueChanged, this, &SessionWidget::updateSequenceNum);
  connect(m_batchNum, &QSpinBox::valueChanged, this, &SessionWidget::updateBatchNum);
  // The buttons are found by object name, so these strings must match the ones given in buildForm.
  // A name that matches nothing gives a null sender, and that button would then do nothing.
  const std::pair<const char*, void (SessionWidget::*)()> buttons[] = {
      {"buttonPasteSessionName", &SessionWidget::pasteSessionName},
      {"buttonPasteUniqueTag", &SessionWidget::pasteUniqueTag},
      {"buttonPasteBarcode", &SessionWidget::pasteBarcode},
      {"buttonClearSessionName", &SessionWidget::clearSessionName},
      {"buttonClearUniqueTag", &SessionWidget::clearUniqueTag},
      {"buttonClearBarcode", &SessionWidget::clearBarcode},
  };
  for (const auto& [name, slot] : buttons)
    connect(findChild<QToolButton*>(QString::fromLatin1(name)), &QToolButton::clicked, this, slot);
  connect(m_selectPhotoPath, &QPushButton::clicked, this, &SessionWidget::selectPhotoPath);

  populateOptions();
  populateNumbering();
  AppContext ctx;
  // If the context is not valid or there are no warnings to read, an empty set is passed, so the
  // label and the warning button still get a defined starting state.
  const gridwarnings_t* warnings = ctx.isValid() ? grid_warnings(ctx.grid()) : nullptr;
  warningsUpdated(warnings != nullptr ? *warnings : gridwarnings_t{});
}

// Creates the widgets and the layout, and connects only the step buttons; the remaining
// connections are the constructor's. Object names matter here, since the constructor uses them to
// find the paste and clear buttons.
void SessionWidget::buildForm() {
  setObjectName(QStringLiteral("SessionWidget"));
  setWindowTitle(session_form_text("Session"));
  setFocusPolicy(Qt::ClickFocus);
  resize(262, 354);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(6, 6, 6, 6);

  auto* top = new QHBoxLayout;
  // QT_TRANSLATE_NOOP only marks the string for the translation tools; the lookup happens inside
  // session_tool_button. Both must use the context "SessionWidget", or the lookup would miss the
  // translation.
  m_buttonOptions = session_tool_button(this, "buttonOptions", QT_TRANSLATE_NOOP("SessionWidget", "Options"));
  m_buttonResync = named(new QPushButton(session_form_text("Resync Batch Number"), this), "buttonResyncBatchNum");
  top->addWidget(m_buttonOptions);
  top->addWidget(m_buttonResync);
  top->addStretch(1);
  layout->addLayout(top);

  auto* grid = new QGridLayout;
  m_sessionName = named(new QLineEdit(this), "textSessionName");
  m_sessionNum = number_box(this, "spinSessionNum", 0);
  // No slot is connected yet, so this starting value does not reach the options.
  m_sessionNum->setValue(1);
  m_sequenceNum = number_box(this, "spinSequenceNum", int(RANGE_MIN_PHOTO_NUMBER));
  m_sequenceNum->setMaximumWidth(80);
  m_batchNum = number_box(this, "spinBatchNum", int(RANGE_MIN_PHOTO_NUMBER));
  m_batchNum->setMaximumWidth(80);
  m_uniqueTag = named(new QLineEdit(this), "textUniqueTag");
  m_barcode = named(new QLineEdit(this), "textBarcode");
  m_warningBatchNum =
      session_tool_button(this, "warningBatchNum", QT_TRANSLATE_NOOP("SessionWidget", "Batch number is out of sync"));
  m_warningBatchNum->hide();
  m_labelBatchNum = row_label(this, "labelBatchNum", QT_TRANSLATE_NOOP("SessionWidget", "Batch Number:"));
  // The warning button shares the label's cell. While it is hidden it takes no room there, and the
  // label has the whole width.
  auto* batchLabel = new QHBoxLayout;
  batchLabel->addWidget(m_warningBatchNum);
  batchLabel->addWidget(m_labelBatchNum, 1);

  // One line of the grid: a label, a field and the two buttons to its right. A null label stands
  // for the batch number line, whose first cell is the layout made above.
  struct Row {
    const char* label;
    const char* text;
    QWidget* field;
    QToolButton* left;
    QToolButton* right;
  };
  const Row rows[] = {
      {"label", QT_TRANSLATE_NOOP("SessionWidget", "Session Name:"), m_sessionName,
       session_tool_button(this, "buttonClearSessionName", QT_TRANSLATE_NOOP("SessionWidget", "Clear Session Name")),
       session_tool_button(this, "buttonPasteSessionName",
                   QT_TRANSLATE_NOOP("SessionWidget", "Paste contents from clipboard"))},
      {"label_5", QT_TRANSLATE_NOOP("SessionWidget", "Session Number:"), m_sessionNum,
       session_tool_button(this, "buttonDecrSessionNum", nullptr, true),
       session_tool_button(this, "buttonIncrSessionNum", nullptr, true)},
      {"label_3", QT_TRANSLATE_NOOP("SessionWidget", "Sequence Number:"), m_sequenceNum,
       session_tool_button(this, "buttonDecrSequenceNum", nullptr, true),
       session_tool_button(this, "buttonIncrSequenceNum", nullptr, true)},
      {nullptr, nullptr, m_batchNum, session_tool_button(this, "buttonDecrBatchNum", nullptr, true),
       session_tool_button(this, "buttonIncrBatchNum", nullptr, true)},
      {"label_2", QT_TRANSLATE_NOOP("SessionWidget", "Unique Tag:"), m_uniqueTag,
       session_tool_button(this, "buttonClearUniqueTag", QT_TRANSLATE_NOOP("SessionWidget", "Clear Unique Tag")),
       session_tool_button(this, "buttonPasteUniqueTag", QT_TRANSLATE_NOOP("SessionWidget", "Paste contents from clipboard"))},
      {"labelBarcode", QT_TRANSLATE_NOOP("SessionWidget", "Barcode:"), m_barcode,
       session_tool_button(this, "buttonClearBarcode", QT_TRANSLATE_NOOP("SessionWidget", "Clear Barcode")),
       session_tool_button(this, "buttonPasteBarcode", QT_TRANSLATE_NOOP("SessionWidget", "Paste contents from clipboard"))},
  };
  int r = 0;
  // Tab order is built as a chain: each widget is placed after the previous one, going through the
  // field, left button and right button of a row before the next row starts. The order of the
  // table is therefore both the visual order and the tab order.
  QWidget* previous = m_buttonResync;
  setTabOrder(m_buttonOptions, m_buttonResync);
  for (const Row& row : rows) {
    if (row.label != nullptr) {
      grid->addWidget(row_label(this, row.label, row.text), r, 0);
    } else {
      grid->addLayout(batchLabel, r, 0);
    }
    grid->addWidget(row.field, r, 1);
    grid->addWidget(row.left, r, 2, Qt::AlignCenter);
    grid->addWidget(row.right, r, 3, Qt::AlignCenter);
    for (QWidget* w : {row.field, static_cast<QWidget*>(row.left), static_cast<QWidget*>(row.right)}) {
      setTabOrder(previous, w);
      previous = w;
    }
    // Only number fields get step connections here. A step changes the value and so emits
    // valueChanged, which means a click is committed in the same way as a typed number. The text
    // rows fail the cast and have their buttons connected by the constructor.
    if (auto* spin = qobject_cast<QSpinBox*>(row.field)) {
      connect(row.left, &QToolButton::clicked, spin, &QSpinBox::stepDown);
      connect(row.right, &QToolButton::clicked, spin, &QSpinBox::stepUp);
    }
    ++r;
  }
  setTabOrder(previous, m_warningBatchNum);
  layout->addLayout(grid);
  layout->addSpacing(6);

  auto* group = named(new QGroupBox(session_form_text("Download Folder"), this), "groupDownloadFolder");
  auto* groupLayout = new QVBoxLayout(group);
  m_photoPath = named(new QComboBox(group), "comboPhotoPath");
  m_photoPath->setEditable(true);
  // Enter must not add the typed text to the list by itself: the list shows the history kept in
  // the options, and a refused folder must not appear in it.
  m_photoPath->setInsertPolicy(QComboBox::NoInsert);
  // The width follows the minimum contents length of 10 characters, not the longest entry, so a
  // deep path in the history cannot force the panel wider.
  m_photoPath->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
  m_photoPath->setMinimumContentsLength(10);
  m_photoPath->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
  m_selectPhotoPath = named(new QPushButton(session_form_text("Select ..."), group), "buttonSelectPhotoPath");
  groupLayout->addWidget(m_photoPath);
  // Shown while photos go to the fallback folder: the folder above is not
  // where they are.
  m_labelFolderInUse = named(new QLabel(group), "labelFolderInUse");
  // The text contains a folder path, which must be shown literally even if it has characters that
  // look like markup.
  m_labelFolderInUse->setTextFormat(Qt::PlainText);
  m_labelFolderInUse->setWordWrap(true);
  m_labelFolderInUse->setStyleSheet(QStringLiteral("color: #f48120;"));
  m_labelFolderInUse->hide();
  groupLayout->addWidget(m_labelFolderInUse);
  m_labelFolderRefused = gui_warning_label(group, "labelFolderRefused");
  groupLayout->addWidget(m_labelFolderRefused);
  groupLayout->addWidget(m_selectPhotoPath, 0, Qt::AlignRight);
  layout->addWidget(group);
  layout->addStretch(1);
}

// Finds what an edit put into the committed text by skipping the longest common start and then the
// longest common end. With "ABCD" and "ABxCD" the prefix is 2 and the suffix 2, which leaves "x".
// A pure deletion, such as "123" to "12", leaves an empty string.
QString SessionWidget::insertedText(const QString& committed, const QString& edited) {
  const qsizetype shorter = std::min(committed.size(), edited.size());
  qsizetype prefix = 0;
  while (prefix < shorter && committed[prefix] == edited[prefix]) ++prefix;
  qsizetype suffix = 0;
  // The suffix may only use characters the prefix has not taken. With "111" and "1111" the prefix
  // takes 3, the bound is 0, and the result is the one added "1"; without the bound the same
  // characters would be counted twice.
  while (suffix < shorter - prefix && committed[committed.size() - 1 - suffix] == edited[edited.size() - 1 - suffix])
    ++suffix;
  return edited.mid(prefix, edited.size() - prefix - suffix);
}

// Shows the options in the fields, but only when their change stamp differs from the one seen
// last. A field being typed in is skipped, yet the stamp is still recorded, so such a field is not
// refilled until the options change again.
void SessionWidget::populateOptions() {
  AppContext ctx;
  if (!ctx.isValid()) return;
  const Options& options = ctx.options();
  if (!version_differs(m_optionsVersion, options.changeStamp)) return;
  version_assign(m_optionsVersion, options.changeStamp);

  // Fields show the options; their commits find the option unchanged. A
  // field being typed in keeps the typing: its Enter commits what was typed.
  if (!is_being_typed(m_sessionName) && m_sessionName->text() != qstring_from_string(options.sessionName))
    set_quietly(m_sessionName, qstring_from_string(options.sessionName));
  if (!is_being_typed(m_uniqueTag) && m_uniqueTag->text() != qstring_from_string(options.uniqueTag))
    set_quietly(m_uniqueTag, qstring_from_string(options.uniqueTag));
  if (!is_being_typed(m_barcode) && m_barcode->text() != qstring_from_string(options.barcode)) {
    set_quietly(m_barcode, qstring_from_string(options.barcode));
    // A barcode chosen elsewhere is replaced by the next scan like a typed one.
    rememberBarcode();
  }

  // The combo and its inner line edit are separate senders, so blocking one does not silence the
  // other. Both stay quiet while the list is emptied and refilled.
  const QSignalBlocker quiet(m_photoPath);
  const QSignalBlocker quietEdit(m_photoPath->lineEdit());
  const bool typingPath = is_being_typed(m_photoPath);
  // Read before clear(), which empties the edit text together with the list; otherwise text still
  // being typed would be lost.
  const QString typedPath = m_photoPath->currentText();
  m_photoPath->clear();
  for (uint32_t i = 0; i < stringarray_size(options.photoPathHistory); ++i)
    m_photoPath->addItem(qstring_from_string(stringarray_get(options.photoPathHistory, i)));
  const QString path = qstring_from_string(folder_string(options.photoPath));
  // A folder in use that is missing from the history is put at the top, so the list can always
  // offer it.
  if (!path.isEmpty() && m_photoPath->findText(path, Qt::MatchExactly | Qt::MatchCaseSensitive) < 0)
    m_photoPath->insertItem(0, path);
  m_photoPath->setEditText(typingPath ? typedPath : path);
  // A refusal is taken down only when the field is free; while a path is being typed, the reason
  // stays on view.
  if (!typingPath) gui_show_warning(m_labelFolderRefused, QString());
  // setEditText clears the modified flag, so it is set again for kept typing.
  // commitPhotoPathHistory uses this flag to tell a real entry from a repeated commit.
  m_photoPath->lineEdit()->setModified(typingPath);
  showFolderInUse();

  // valueChanged is blocked because it would lead to updateSessionNum, the path meant for the
  // operator's own changes.
  if (!is_being_typed(m_sessionNum) && m_sessionNum->value() != static_cast<int>(options.sessionNum)) {
    const QSignalBlocker quietNum(m_sessionNum);
    m_sessionNum->setValue(static_cast<int>(options.sessionNum));
  }
}

// Copies the sequence and batch numbers from the options into their fields. It has no change
// stamp: equal values are skipped one by one.
void SessionWidget::populateNumbering() {
  AppContext ctx;
  if (!ctx.isValid()) return;
  const Options& options = ctx.options();
  for (const auto& [spin, value] : {std::pair{m_sequenceNum, options.sequenceNum}, {m_batchNum, options.batchNum}}) {
    if (spin->value() == static_cast<int>(value)) continue;
    // Unblocked, the new value would go through updateSequenceNum or updateBatchNum and be sent to
    // the grid calls again.
    const QSignalBlocker quiet(spin);
    spin->setValue(static_cast<int>(value));
  }
}

// Each number goes back to 1 only if its own option asks for it. Commits call this once they know
// a value really changed, and after they have checked that the context is valid, which is not
// checked again here.
void SessionWidget::resetNumbers() {
  const Options& options = AppContext().options();
  if (options.resetSequenceNumOnEdit) gui_grid_calls().setSequenceNum(1);
  if (options.resetBatchNumOnEdit) gui_grid_calls().setBatchNum(1);
}

// Empties both the options and the fields but does not apply the options; the caller does that
// once, after its own changes. A new session name passes false so that the name just stored
// survives, while a new session number passes true.
void SessionWidget::clearTexts(bool sessionName) {
  Options& options = AppContext().options();
  if (sessionName) {
    options.sessionName = String("");
    set_quietly(m_sessionName, QString());
  }
  options.uniqueTag = String("");
  options.barcode = String("");
  set_quietly(m_uniqueTag, QString());
  set_quietly(m_barcode, QString());
  // The emptied field is remembered as committed. Comparing the next scan with an empty text
  // yields the scan whole.
  rememberBarcode();
}

// The comparison comes first because an unchanged name must not reset numbers or clear texts, for
// example when the field merely loses the focus. The apply comes last so that it covers the
// cleared texts as well as the new name.
void SessionWidget::updateSessionName(const QString& text) {
  AppContext ctx;
  if (!ctx.isValid() || qstring_from_string(ctx.options().sessionName) == text) return;
  ctx.options().sessionName = string_of_qstring(text);
  resetNumbers();
  if (ctx.options().clearTextFieldsOnEdit) clearTexts(false);
  ctx.options().apply(ctx.grid());
}

// Works like the session name commit, but leaves the other text fields alone.
void SessionWidget::updateUniqueTag(const QString& text) {
  AppContext ctx;
  if (!ctx.isValid() || qstring_from_string(ctx.options().uniqueTag) == text) return;
  ctx.options().uniqueTag = string_of_qstring(text);
  resetNumbers();
  ctx.options().apply(ctx.grid());
}

// Takes a folder given as text, without adding it to the history or saving the options. The folder
// check is asked only when the folder differs from the one in use, and a refusal leaves the
// options untouched.
void SessionWidget::updatePhotoPath(const QString& text) {
  AppContext ctx;
  if (!ctx.isValid()) return;
  folder_t chosen;
  folder_init(chosen);
  folder_set(chosen, string_of_qstring(text));
  const QString refusal =
      folder_neq(chosen, ctx.options().photoPath) ? gui_folder_refusal(&chosen, nullptr, nullptr) : QString();
  showPhotoPathRefusal(refusal);
  if (refusal.isEmpty() && folder_neq(chosen, ctx.options().photoPath)) {
    folder_copy(ctx.options().photoPath, chosen);
    resetNumbers();
    ctx.options().apply(ctx.grid());
  }
  folder_free(chosen);
}

// Passes the reason to the label under the field. An empty reason ends there and leaves the
// field's text alone; otherwise the field goes back to the folder in the options.
void SessionWidget::showPhotoPathRefusal(const QString& refusal) {
  gui_show_warning(m_labelFolderRefused, refusal);
  if (refusal.isEmpty()) return;
  // The reason names the folder refused; the field shows the one photos
  // still go to.
  AppContext ctx;
  if (!ctx.isValid()) return;
  const QSignalBlocker quiet(m_photoPath);
  const QSignalBlocker quietEdit(m_photoPath->lineEdit());
  m_photoPath->setEditText(qstring_from_folder(ctx.options().photoPath));
  // With the flag cleared, a second commit of the same entry sees no typing and keeps the reason
  // on view.
  m_photoPath->lineEdit()->setModified(false);
}

// A barcode equal to the current one is ignored, so scanning the same code twice in a row inserts
// it once. The local copy keeps the value for the insertion, which comes after the apply and the
// number reset.
void SessionWidget::updateBarcode(const QString& text) {
  AppContext ctx;
  if (!ctx.isValid() || qstring_from_string(ctx.options().barcode) == text) return;
  const String barcode = string_of_qstring(text);
  ctx.options().barcode = barcode;
  ctx.options().apply(ctx.grid());
  resetNumbers();
  gui_grid_calls().insertBarcode(barcode);
}

// Acts only on the first edit after a commit: the old barcode is removed and only the inserted
// text stays. With "123" committed, typing "4" at the end gives "1234" and leaves "4". Later edits
// find the field disarmed and pass unchanged, so the rest of the scan is simply added.
void SessionWidget::feedBarcode(const QString& text) {
  if (!m_barcodeCommitted) return;
  const QString fresh = insertedText(m_committedBarcode, text);
  m_barcodeCommitted = false;
  m_committedBarcode.clear();
  m_barcode->setText(fresh);
  m_barcode->setModified(true);  // still the operator's typing
}

// Remembering comes after the update, and also when the barcode did not change, so the next scan
// starts afresh in both cases.
void SessionWidget::endBarcode() {
  m_barcode->setModified(false);
  updateBarcode(m_barcode->text());
  rememberBarcode();
}

// Arms the field: feedBarcode will treat the next edit as the start of a new barcode and compare
// it with the text stored here.
void SessionWidget::rememberBarcode() {
  m_barcodeCommitted = true;
  m_committedBarcode = m_barcode->text();
}

// A new session number starts a new session, so with the clearing option set the session name goes
// too, along with the tag and the barcode.
void SessionWidget::updateSessionNum(int sessionNum) {
  AppContext ctx;
  if (!ctx.isValid() || ctx.options().sessionNum == static_cast<uint32_t>(sessionNum)) return;
  ctx.options().sessionNum = static_cast<uint32_t>(sessionNum);
  resetNumbers();
  if (ctx.options().clearTextFieldsOnEdit) clearTexts(true);
  ctx.options().apply(ctx.grid());
}

// There is no comparison with the options here; populateNumbering avoids an echo by blocking the
// field's signals instead.
void SessionWidget::updateSequenceNum(int sequenceNum) { gui_grid_calls().setSequenceNum(static_cast<uint32_t>(sequenceNum)); }
void SessionWidget::updateBatchNum(int batchNum) { gui_grid_calls().setBatchNum(static_cast<uint32_t>(batchNum)); }

void SessionWidget::warningsUpdated(gridwarnings_t warnings) {
  const bool mismatch = warnings.batch_num_mismatch;
  // Touches the button only if its state is wrong: hidden with a mismatch shows it, and shown
  // without one hides it. isHidden is used because it reports the button's own state even while
  // the whole panel is not on screen.
  if (m_warningBatchNum->isHidden() == mismatch) m_warningBatchNum->setVisible(mismatch);
  // The mismatch colour is the same orange as the fallback folder label, #f48120.
  const QColor colour = mismatch ? QColor(244, 129, 32) : QColor(255, 255, 255);
  m_labelBatchNum->setStyleSheet(QStringLiteral("color: %1;").arg(colour.name()));
}

// Setting text from code does not emit editingFinished, so the commit is called directly. It reads
// the text back from the field, so the option gets exactly what the field holds.
void SessionWidget::pasteSessionName() {
  set_quietly(m_sessionName, QApplication::clipboard()->text());
  updateSessionName(m_sessionName->text());
}

void SessionWidget::pasteUniqueTag() {
  set_quietly(m_uniqueTag, QApplication::clipboard()->text());
  updateUniqueTag(m_uniqueTag->text());
}

// As with a finished scan, the pasted barcode is remembered, so the next scan replaces it instead
// of joining it.
void SessionWidget::pasteBarcode() {
  set_quietly(m_barcode, QApplication::clipboard()->text());
  updateBarcode(m_barcode->text());
  rememberBarcode();
}

void SessionWidget::clearSessionName() {
  set_quietly(m_sessionName, QString());
  updateSessionName(QString());
}

void SessionWidget::clearUniqueTag() {
  set_quietly(m_uniqueTag, QString());
  updateUniqueTag(QString());
}

void SessionWidget::clearBarcode() {
  set_quietly(m_barcode, QString());
  updateBarcode(QString());
  rememberBarcode();
}

// Records where the photo went and which download folder was set at that moment. A record without
// a file name changes neither, so the label keeps showing the result of an earlier photo.
void SessionWidget::handlePhotoSaved(PhotoId photoId) {
  AppContext ctx;
  if (!ctx.isValid()) return;
  const PhotoRecord photo = SchemaContext(true).getPhoto(photoId);
  if (string_is_empty(photo.filename)) return;
  m_savedFolder = QFileInfo(qstring_from_string(photo.filename)).absolutePath();
  m_savedFor = qstring_from_folder(ctx.options().photoPath);
  showFolderInUse();
}

// Compares the last saved photo's folder with the two folders in the options. With download "/a",
// fallback "/b" and a photo in "/b/x" the label shows; choosing "/c" hides it, as the photo was
// saved for "/a". A fallback lying inside the download folder does not count, nor does an empty
// one.
void SessionWidget::showFolderInUse() {
  AppContext ctx;
  if (!ctx.isValid()) return;
  const QString download = qstring_from_folder(ctx.options().photoPath);
  const QString fallback = qstring_from_folder(ctx.options().fallbackPath);
  // Only what the latest photo found in the folder shown: a newly chosen
  // folder is tried afresh by the next photo.
  const bool inFallback = !m_savedFolder.isEmpty() && m_savedFor == download &&
                          !is_within(m_savedFolder, download) && is_within(m_savedFolder, fallback);
  if (inFallback) {
    m_labelFolderInUse->setText(
        session_form_text("The download folder cannot be written: photos are saved in %1").arg(QDir::cleanPath(fallback)));
  }
  // Visibility is changed only when it differs from the wanted state, as for the batch number
  // warning.
  if (m_labelFolderInUse->isHidden() == inFallback) m_labelFolderInUse->setVisible(inFallback);
}

// With the shortcut reason, a line edit selects its text as it takes the focus.
void SessionWidget::focusBarcode() { m_barcode->setFocus(Qt::ShortcutFocusReason); }

void SessionWidget::selectPhotoPath() {
  // A native folder dialog can change the working directory of the process, so it is noted here
  // and put back at the end, also after a cancel.
  const QString working = QDir::currentPath();
  const QString folder = QFileDialog::getExistingDirectory(
      this, tr("Select the folder to use when saving downloaded photos"), m_photoPath->currentText(),
      QFileDialog::ShowDirsOnly | QFileDialog::DontResolveSymlinks);
  // An empty result means the dialog was cancelled. Otherwise the folder takes the same path as a
  // typed one, including the check and the history; setEditText alone would not commit it.
  if (!folder.isEmpty()) {
    m_photoPath->setEditText(folder);
    commitPhotoPathHistory();
  }
  QDir::setCurrent(working);
}

// Takes the combo's text as the download folder: it checks it, stores it, adds it to the history,
// then saves and applies the options. The local folder is set up by folder_init, so each way out
// after that has to free it.
void SessionWidget::commitPhotoPathHistory() {
  AppContext ctx;
  if (!ctx.isValid()) return;
  Options& options = ctx.options();
  folder_t chosen;
  folder_init(chosen);
  folder_set(chosen, string_of_qstring(m_photoPath->currentText()));
  const bool changed = folder_neq(chosen, options.photoPath);
  // The backup folder (or a file) is refused here, where it was typed: the
  // reason goes under the field, and the options keep their folder.
  const QString refusal = changed ? gui_folder_refusal(&chosen, nullptr, nullptr) : QString();
  // The second of a pair of commits finds the folder in use put back after a
  // refusal: the reason stays, and there is nothing to take.
  const bool typed = changed || m_photoPath->lineEdit()->isModified();
  if (!typed && !m_labelFolderRefused->isHidden()) {
    folder_free(chosen);
    return;
  }
  // With an empty refusal this takes down an earlier reason, so a valid entry also clears the
  // message left by a bad one.
  showPhotoPathRefusal(refusal);
  if (!refusal.isEmpty()) {
    folder_free(chosen);
    return;
  }
  // Enter followed by the list's own activation, or a focus loss after it,
  // reach here twice for one choice: the second finds nothing to do.
  const bool atHead = stringarray_size(options.photoPathHistory) > 0 &&
                      string_compare(stringarray_get(options.photoPathHistory, 0), folder_string(chosen)) == 0;
  // An unchanged folder still goes on if it is not first in the history, so choosing it again
  // brings it into the list; without text it is left out. Only a real change resets the numbers.
  if (changed || (!atHead && folder_has_text(chosen))) {
    if (changed) {
      folder_copy(options.photoPath, chosen);
      resetNumbers();
    }
    // Reads the folder from the options, which by now hold the chosen one in both cases. The save
    // follows the push, so the stored options include the new history.
    options.pushPhotoPathHistory(folder_string(options.photoPath));
    options.save();
    options.apply(ctx.grid());
  }
  folder_free(chosen);
}

}  // namespace ob
