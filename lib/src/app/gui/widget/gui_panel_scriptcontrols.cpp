// The script panel: loading a script, its status, and each run as one request
// to the script thread.
#include "ob/gui/gui_panel_scriptcontrols.h"

#include <QCheckBox>
#include <QColor>
#include <QDir>
#include <QFileDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

#include "gui_actions_common.h"
#include "ob/app/app_context.h"
#include "ob/app/app_logic.h"
#include "ob/app/app_options.h"
#include "ob/app/app_python.h"
#include "ob/core/core_args.h"
#include "ob/core/core_assert.h"
#include "ob/core/core_file.h"
#include "ob/core/core_folder.h"
#include "ob/core/core_log.h"
#include "ob/core/core_msg_names.h"
#include "ob/core/core_vocab.h"
#include "ob/db/schema_context.h"
#include "ob/gui/gui_application.h"
#include "ob/gui/gui_scriptparameter.h"
#include "ob/gui/gui_scriptui.h"

namespace ob {

namespace {

constexpr const char* kScriptWhite = "#ffffff";
constexpr const char* kGreen = "#00ff00";
constexpr const char* kScriptYellow = "#ffff00";
constexpr const char* kOrange = "#f48120";

// Starts the script thread if needed and returns its node id. 0 stands for a node that is not
// attached, which startScript treats as a failed start.
uint32_t app_script_node(void*) {
  msgnode_t& node = AppContext().logic().startPythonThread();
  return msgnode_is_attached(node) ? msgnode_id(node) : 0;
}

void app_interrupt(void*) { PythonInterp().interrupt(); }

const scriptrunner_seam_t kAppRunner = {&app_script_node, &app_interrupt, nullptr};
// Shared by all script panels and never owned here, so a seam passed to setRunnerSeam must outlive
// its use. Passing null brings back the application's own runner.
const scriptrunner_seam_t* g_runner = &kAppRunner;

}  // namespace

void ScriptControls::setRunnerSeam(const scriptrunner_seam_t* seam) { g_runner = seam != nullptr ? seam : &kAppRunner; }

ScriptControls::ScriptControls(QWidget* parent) : QWidget(parent) {
  msgbuilder_init(m_builder);
  msgnode_init(m_node);
  msgnode_set_name(msgnode_id(m_node), String("scriptwidget"));
  // A failed attach is logged and the panel is still built, so scripts can be loaded and their
  // parameters seen. The this pointer passed here comes back as userctx in handleReply.
  if (!msgnode_attach(m_node, &ScriptControls::handleReply, this)) {
    log_printf(LOGLEVEL_Error, LOGCATEGORY_App, "script panel: its message node could not be attached");
  }

  setObjectName(QStringLiteral("ScriptControls"));
  setWindowTitle(tr("Script Controls"));
  resize(251, 243);
  setFocusPolicy(Qt::ClickFocus);
  auto* vertical = new QVBoxLayout(this);
  vertical->setContentsMargins(6, 6, 6, 6);
  auto* buttons = new QHBoxLayout();
  m_buttonLoad = new QPushButton(tr("Load"), this);
  m_buttonLoad->setObjectName(QStringLiteral("buttonLoadScript"));
  m_buttonStop = new QPushButton(tr("Stop"), this);
  m_buttonStop->setObjectName(QStringLiteral("buttonStopScript"));
  m_buttonRun = new QPushButton(tr("Run"), this);
  m_buttonRun->setObjectName(QStringLiteral("buttonRunScript"));
  for (QPushButton* button : {m_buttonLoad, m_buttonStop, m_buttonRun}) buttons->addWidget(button);
  vertical->addLayout(buttons);

  auto* group = new QGroupBox(tr("Status"), this);
  auto* grid = new QGridLayout(group);
  auto* nameLabel = new QLabel(tr("Name:"), group);
  nameLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  grid->addWidget(nameLabel, 0, 0);
  m_labelName = new QLabel(group);
  m_labelName->setObjectName(QStringLiteral("labelName"));
  // The name comes from the script file; as plain text, any markup in it is shown literally
  // instead of being rendered. The description below is treated the same way.
  m_labelName->setTextFormat(Qt::PlainText);
  m_labelName->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Preferred);
  grid->addWidget(m_labelName, 0, 1);
  auto* statusLabel = new QLabel(tr("Status:"), group);
  statusLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  grid->addWidget(statusLabel, 1, 0);
  m_labelStatus = new QLabel(group);
  m_labelStatus->setObjectName(QStringLiteral("labelStatus"));
  QFont bold = m_labelStatus->font();
  bold.setWeight(QFont::Bold);
  m_labelStatus->setFont(bold);
  grid->addWidget(m_labelStatus, 1, 1);
  m_labelDescription = new QLabel(group);
  m_labelDescription->setObjectName(QStringLiteral("labelDescription"));
  m_labelDescription->setTextFormat(Qt::PlainText);
  QFont italic = m_labelDescription->font();
  italic.setItalic(true);
  m_labelDescription->setFont(italic);
  m_labelDescription->setWordWrap(true);
  grid->addWidget(m_labelDescription, 2, 1);
  m_checkAutoRun = new QCheckBox(tr("Auto Run"), group);
  m_checkAutoRun->setObjectName(QStringLiteral("checkboxAutoRun"));
  m_checkAutoRun->setToolTip(tr("Automatically run the current script when a new photo is taken"));
  grid->addWidget(m_checkAutoRun, 3, 1);
  vertical->addWidget(group);

  m_scrollArea = new QScrollArea(this);
  m_scrollArea->setObjectName(QStringLiteral("scrollArea"));
  m_scrollArea->setSizeAdjustPolicy(QAbstractScrollArea::AdjustToContents);
  m_scrollArea->setWidgetResizable(true);
  m_scriptUI = new ScriptUIWidget(this);
  m_scrollArea->setWidget(m_scriptUI);
  vertical->addWidget(m_scrollArea);
  setTabOrder(m_buttonLoad, m_buttonStop);
  setTabOrder(m_buttonStop, m_buttonRun);
  setTabOrder(m_buttonRun, m_checkAutoRun);
  setTabOrder(m_checkAutoRun, m_scrollArea);

  connect(m_buttonRun, &QPushButton::clicked, this, &ScriptControls::runScript);
  connect(m_buttonStop, &QPushButton::clicked, this, &ScriptControls::stopScript);
  connect(m_buttonLoad, &QPushButton::clicked, this, &ScriptControls::promptForScript);
  // Without an application object the panel still works by its buttons, but neither the command
  // line script nor Auto Run can start.
  if (GUIApplication* app = GUIApplication::current()) {
    connect(app, &GUIApplication::appStart, this, &ScriptControls::autorunScript);
    connect(app, &GUIApplication::photoTaken, this, &ScriptControls::handlePhotoTaken);
  }
  connect(m_scriptUI, &ScriptUIWidget::runAction, this, &ScriptControls::actionTriggered);

  // The empty state is set first, because reloadScript below runs only when the option asks for it
  // and then overwrites these values.
  setStatus(tr("No script loaded"), kScriptWhite, false, false);
  m_checkAutoRun->setChecked(false);
  m_checkAutoRun->hide();
  if (AppContext().options().autoLoadScript) reloadScript();
}

ScriptControls::~ScriptControls() {
  // Detaching comes first, so that the node no longer delivers replies to this object when its
  // storage and the builder's are freed.
  msgnode_detach(m_node);
  msgnode_free(m_node);
  msgbuilder_free(m_builder);
}

QString ScriptControls::scriptPath() const { return qstring_of(path_string(AppContext().options().scriptFile)); }

// The two flags carry the panel's state. Ready and Finished allow Run only, Running allows Stop
// only, and Stopping allows neither. An error allows Run after a failed run, but not after a
// script that could not be read.
void ScriptControls::setStatus(const QString& text, const char* colour, bool runEnabled, bool stopEnabled) {
  m_labelStatus->setText(text);
  m_labelStatus->setStyleSheet(QStringLiteral("color: %1;").arg(QColor(QString::fromLatin1(colour)).name()));
  m_buttonRun->setEnabled(runEnabled);
  m_buttonStop->setEnabled(stopEnabled);
}

// Reads the path from the options, so that path has to be set before the call. m_runnable, the
// result of the parse, later decides whether executeScript does anything.
void ScriptControls::reloadScript() {
  const QString path = scriptPath();
  m_runnable = m_scriptUI->parseScript(path);
  QString name = m_scriptUI->name();
  // A script that gives no name of its own is shown under its file name.
  if (name.isEmpty()) name = qstring_of(path_filename(AppContext().options().scriptFile));
  m_labelName->setText(name);
  m_labelDescription->setText(m_scriptUI->description());
  m_labelDescription->setVisible(!m_scriptUI->description().isEmpty());
  // Auto Run takes the script's own setting at each load, which replaces whatever the user had
  // ticked before. The box is hidden for scripts that do not ask for it, and being unticked then,
  // it also keeps handlePhotoTaken from starting them.
  m_checkAutoRun->setChecked(m_scriptUI->autorun());
  m_checkAutoRun->setVisible(m_scriptUI->autorun());
  // A script that could not be read says so rather than offering a Run that
  // would do nothing; the log has the reason.
  if (m_runnable) {
    setStatus(tr("Ready"), kGreen, true, false);
  } else {
    setStatus(tr("Error"), kOrange, false, false);
  }
}

void ScriptControls::loadScript(const QString& filename) {
  // The path is stored in the options and not only passed on, because both reloadScript and
  // executeScript take the file from there.
  path_set(AppContext().options().scriptFile, utf8_string(filename));
  reloadScript();
}

void ScriptControls::promptForScript() {
  // A file dialog can change the working directory of the whole process. It is noted here and put
  // back at the end, also when the dialog is cancelled, so relative paths elsewhere keep their
  // meaning.
  const QString working = QDir::currentPath();
  const Options& options = AppContext().options();
  QString start = qstring_of(folder_string(path_folder(options.scriptFile)));
  // The dialog opens in the folder of the current script; if there is none or it no longer exists,
  // it opens in the photo folder.
  if (start.isEmpty() || !QDir(start).exists()) start = qstring_of(folder_string(options.photoPath));
  const QString file =
      QFileDialog::getOpenFileName(this, tr("Open Script"), start, tr("Python Files (*.py);;All Files (*)"));
  if (!file.isEmpty()) loadScript(file);
  QDir::setCurrent(working);
}

// Connected to appStart. Without a path on the command line it does nothing; a missing file is
// logged and leaves the script loaded so far in place.
void ScriptControls::autorunScript() {
  const char* path = get_run_script_path();
  if (path == nullptr || path[0] == '\0') return;
  log_printf(LOGLEVEL_Info, LOGCATEGORY_App, "running script from command line: %s", path);
  if (!file_exists(String(path))) {
    log_printf(LOGLEVEL_Error, LOGCATEGORY_App, "script file does not exist: %s", path);
    return;
  }
  loadScript(QString::fromUtf8(path));
  if (parentWidget() != nullptr) parentWidget()->show();
  show();
  // loadScript returns nothing, so the outcome is read from m_runnable. The panel has been shown
  // by now, and its Error status is visible to the user.
  if (!m_runnable) {
    log_printf(LOGLEVEL_Warning, LOGCATEGORY_App, "script from the command line not started: it could not be read: %s",
               path);
    return;
  }
  runScript();
}

PhotoId ScriptControls::currentPhoto() const {
  GUIApplication* app = GUIApplication::current();
  return app != nullptr ? app->actions()->selectedPhoto() : PhotoId();
}

// An empty action name means a plain run: executeScript then adds no action to the arguments.
void ScriptControls::runScript() { executeScript(QString(), currentPhoto()); }

void ScriptControls::actionTriggered(const QString& name) { executeScript(name, currentPhoto()); }

void ScriptControls::handlePhotoTaken(PhotoId photoId) {
  // The tick box is the only switch for automatic runs, so clearing it by hand stops them until
  // the next load. The new photo is passed on directly, whatever is selected at that moment.
  if (!photoId.isValid() || !m_checkAutoRun->isChecked()) return;
  // Photos taken through the API belong to the API client's own script.
  const PhotoRecord photo = SchemaContext(true).getPhoto(photoId);
  if (string_eq(photo.origin, String("api"))) return;
  executeScript(QString(), photoId);
}

void ScriptControls::executeScript(const QString& action, PhotoId photoId) {
  if (!m_runnable) return;
  Stringarray argv;
  // The action, if any, comes before the photo's UUID. An action "crop" on a photo gives two
  // arguments, "crop" and the UUID; a plain run gives the UUID alone, and with no photo selected
  // the list is empty.
  if (!action.isEmpty()) stringarray_append(argv, utf8_string(action));
  if (photoId.isValid()) stringarray_append(argv, SchemaContext(true).getPhotoUuidById(photoId));
  Stringarray locals;
  for (const ScriptParameterWidget* parameter : m_scriptUI->parameters()) {
    // Names and values share one flat list, as in "width", "10", "title", "x". A parameter that is
    // disabled or has no name is left out as a whole pair, which keeps the length even, as
    // startScript asserts.
    if (!parameter->isParameterEnabled() || parameter->name().isEmpty()) continue;
    stringarray_append(locals, utf8_string(parameter->name()));
    stringarray_append(locals, utf8_string(parameter->value()));
  }
  startScript(path_string(AppContext().options().scriptFile), argv, locals);
}

bool ScriptControls::startScript(const string_t& script, const stringarray_t& argv, const stringarray_t& locals) {
  OB_ASSERT(stringarray_size(locals) % 2 == 0);
  const uint32_t destination = g_runner->script_node(g_runner->userctx);
  msgbuilder_lock(m_builder);
  msg_t* msg = nullptr;
  // The steps run in order and stop at the first failure; a destination of 0 prevents even the
  // start of a message. The message comes out of the shared builder, so the lock is held until it
  // has been sent.
  const bool sent = destination != 0 && msgbuilder_begin(m_builder, PYTHONMSG_RunScript, MSGDATATYPE_Object) &&
                    msgbuilder_add_str(m_builder, PYTHONPARAM_Script, script) &&
                    msgbuilder_add_astr(m_builder, PYTHONPARAM_Argv, argv) &&
                    msgbuilder_add_astr(m_builder, PYTHONPARAM_Locals, locals) && msgbuilder_end(m_builder, &msg) &&
                    msgnode_send_request(m_node, destination, 0, msg);
  msgbuilder_unlock(m_builder);
  // A failed start leaves the label and buttons as they were, so the user can press Run again.
  // Running is shown only for a request that was really sent, since only a reply leads on from
  // there.
  if (!sent) {
    log_printf(LOGLEVEL_Error, LOGCATEGORY_App, "failed to start script execution");
    return false;
  }
  setStatus(tr("Running..."), kScriptYellow, false, true);
  return true;
}

void ScriptControls::handleReply(msgnode_t&, const msg_t* msg, void* userctx) {
  auto* self = static_cast<ScriptControls*>(userctx);
  // The reply counts as finished only if it carries the expected id and is not a refusal.
  // Everything else falls through to Error, which keeps Run enabled because the script itself was
  // readable.
  if (OB_ASSERT(msg_id(msg) == PYTHONMSG_RunScript) && !msg_is_nack(msg)) {
    self->setStatus(tr("Finished"), kGreen, true, false);
    return;
  }
  self->setStatus(tr("Error"), kOrange, true, false);
}

// Only asks for an interrupt and does not wait. Both buttons stay disabled until the reply to the
// running request arrives and handleReply sets the final status.
void ScriptControls::stopScript() {
  g_runner->interrupt(g_runner->userctx);
  setStatus(tr("Stopping..."), kOrange, false, false);
}

}  // namespace ob
