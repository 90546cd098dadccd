// AppLogic: start-up, the run modes, the camera thread and shutdown.
#include "ob/app/app_logic.h"

#include <cstdio>
#include <cstdlib>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTimer>
#include <clocale>
#include <zmq.h>
#include <zmq.hpp>

#include "ob/app/app_context.h"
#include "ob/app/app_python.h"
#include "ob/app/app_shell.h"
#include "ob/app/app_workers.h"
#include "ob/camera/camera_context.h"
#include "ob/cameraserver/cameraserver.h"
#include "ob/core/core_args.h"
#include "ob/core/core_assert.h"
#include "ob/core/core_channel.h"
#include "ob/core/core_context.h"
#include "ob/core/core_file.h"
#include "ob/core/core_folder.h"
#include "ob/core/core_log.h"
#include "ob/core/core_log_file.h"
#include "ob/core/core_msg_names.h"
#include "ob/core/core_vocab.h"
#include "ob/db/db_path.h"
#include "ob/db/schema_context.h"
#include "ob/mtp/mtp_context.h"
#include "ob/db/schema_import.h"
#include "ob/grid/grid_tasks.h"
#include "ob/network/discovery.h"
#include "ob/network/network.h"

namespace ob {

namespace {

void ignore_message(msgnode_t&, const msg_t*, void*) {}

// The screenshot run fills its database with test rows and changes options
// for its pictures: it starts only where no database is yet, so that it never
// mixes them into the operator's or an earlier run's data.
bool screenshot_database_taken() {
  if (args_screenshot() == nullptr) return false;
  path_t path;
  path_init(path);
  DbPath::databasePath(path);
  const bool taken = path_exists(path);
  if (taken) {
    log_printf(LOGLEVEL_Error, LOGCATEGORY_App, "screenshot mode: a database exists already: %s", path_cstr(path));
    std::fprintf(stderr, "Screenshot mode needs a folder without a database; found %s\n", path_cstr(path));
  }
  path_free(path);
  return taken;
}

app_cli_runner_fn g_cli_runner = nullptr;
app_selftest_runner_fn g_selftest_runner = nullptr;
const appguirunner_t* g_gui_runner = nullptr;

bool api_liveview_consumer(void* userctx) { return static_cast<Options*>(userctx)->apiLiveviewConsumer; }

// The API starts scripts on the script thread, which it starts on first need.
uint32_t api_script_node(void*) { return msgnode_id(AppContext().logic().startPythonThread()); }

void camera_thread_main(void* arg) {
  auto* node = static_cast<msgnode_t*>(arg);
  if (!OB_ASSERT(node != nullptr)) return;
  {
    CameraServer server;
    server.run(*node);
  }
  // The thread's PTP record (scratch buffer, scanner, cache folder) goes
  // with the thread, or the leak report at the last detach shows it.
  MtpContext(false).close();
}

// A request with one u32 value (or none) to the local node.
void send_local(grid_t& grid, uint16_t id, uint16_t field, const uint32_t* value) {
  gridnode_t* local = grid_local_node(grid);
  if (local == nullptr) return;
  msgbuilder_lock(grid.builder);
  msg_t* msg = nullptr;
  if (grid_msg_begin(grid, grid.builder, id) && (value == nullptr || msgbuilder_add_u32(grid.builder, field, *value)) &&
      grid_msg_end(grid, grid.builder, MSGTYPE_Request, &msg)) {
    grid_send(grid, local, msg);
  }
  msgbuilder_unlock(grid.builder);
}

}  // namespace

AppLogic::Worker::Worker() {
  msgnode_init(node);
  thread_init(thread);
  start.node = &node;
}

AppLogic::Worker::~Worker() {
  thread_free(thread);
  msgnode_free(node);
}

AppLogic::AppLogic(grid_t& grid, Options& options) : m_grid(grid), m_options(options) {
  ratecounter_init(rateCounter);
  msgnode_init(logicNode);
  msgnode_init(cameraNode);
  thread_init(cameraThread);
}

AppLogic::~AppLogic() {
  thread_free(cameraThread);
  msgnode_free(cameraNode);
  msgnode_free(logicNode);
  ratecounter_free(rateCounter);
}

int AppLogic::run() {
  // Before any Qt application object, which looks for the folder as it
  // starts, and before init starts threads that may read the environment.
  app_runtime_folder_default();
  if (!init()) return 1;
  int code;
  if (args_test()) {
    code = runSelfTest();
  } else if (args_cli()) {
    code = runCli();
  } else {
    code = runGui();
  }
  if (code == 0) code = m_exitCode;
  // Settings the user changed and that were not written count as a failed run.
  if (!shutdown() && code == 0) code = 1;
  if (m_scriptAbandoned) {
    // The script's thread still runs Python inside this process's context:
    // taking the context down under it would crash. The run is over, its
    // options and database closed; the process ends here with its code.
    log_flush();
    std::fflush(nullptr);
    std::_Exit(code);
  }
  return code;
}

bool AppLogic::init() {
  const productinfo_t* product = product_info();
  startTicks = time_ticks();
  signal_handler_install();
  AppContext ctx;
  ctx.productVersion().parse(product != nullptr ? product->version : "");
  log_channel_attach();
  log_printf(LOGLEVEL_Info, LOGCATEGORY_App, "identified OS: Linux");
  msg_register_vocabulary();

  msgnode_set_name(logicNode.id, String("logic"));
  m_logicAttached = msgnode_attach(logicNode, &ignore_message, this);

  m_options.setDefaults();
  m_options.load();
  for (uint8_t category = 0; category < LOGCATEGORY_Count; ++category) log_set_enabled(LOGLEVEL_Trace, category, false);

  if (args_grid()) {
    m_options.enableNetwork = true;
    log_printf(LOGLEVEL_Info, LOGCATEGORY_App, "enabling option: GRID networking");
  }
  if (args_api()) {
    m_options.enableAPI = true;
    log_printf(LOGLEVEL_Info, LOGCATEGORY_App, "enabling option: External API");
  }

  // The file records whether older installations were taken over, so a first
  // start that died before the import imports again.
  // Without its database the program cannot run; the reason is in the log.
  Db& db = ctx.db();
  if (screenshot_database_taken() || !db.open()) {
    msgnode_detach(logicNode);
    m_logicAttached = false;
    log_channel_detach();
    signal_handler_remove();
    return false;
  }
  if (db.importPending() && args_screenshot() == nullptr) {
    migrate_previous_versions();
    db.setImported();
  }
  ctx.presets().prepare();
  ctx.scriptParameters().load(m_options.scriptParametersFile.path);

  gridListener.userctx = this;
  gridListener.on_photo_saved = &AppLogic::onPhotoSaved;
  gridListener.on_options_updated = &AppLogic::onOptionsReceived;
  grid_add_listener(m_grid, &gridListener);
  m_grid.check_options = &Options::checkGridRanges;
  grid_open(m_grid);

  // One context for the process: the node network's, which outlives the run;
  // a run without a network makes its own.
  zmqContext = m_network != nullptr && m_network->context() != nullptr ? m_network->context()->handle() : nullptr;
  m_ownsZmqContext = zmqContext == nullptr;
  if (m_ownsZmqContext) zmqContext = zmq_ctx_new();
  if (zmqContext == nullptr) log_printf(LOGLEVEL_Error, LOGCATEGORY_Network, "failed to create ZeroMQ context");
  Api& api = ctx.api();
  api.hooks.userctx = &m_options;
  api.hooks.liveview_consumer = &api_liveview_consumer;
  api.hooks.script_node = &api_script_node;
  api.open();
  // Scripts talk to the application through the API's node.
  setApiNode(msgnode_id(api.node));
  ctx.barcode().open();

  ratecounter_start(rateCounter);
  set_plugin_folder();

  if (product != nullptr) {
    QCoreApplication::setApplicationName(QString::fromUtf8(product->compact_name));
    QCoreApplication::setOrganizationName(QString::fromUtf8(product->maker_name));
    QCoreApplication::setOrganizationDomain(QString::fromUtf8(product->maker_domain));
  }
  QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
  QCoreApplication::setAttribute(Qt::AA_DontCreateNativeWidgetSiblings);
  folder_t exe;
  folder_init(exe);
  folder_set_known(exe, PATHTYPE_Exe);
  QDir::setSearchPaths("icons", {QString::fromUtf8(folder_cstr(context_app_folder())),
                                 QString::fromUtf8(folder_cstr(exe)), QStringLiteral(":")});
  folder_free(exe);
  return true;
}

// The tests live above this library, with the display code they check; a
// program without them cannot claim that they passed.
int AppLogic::runSelfTest() {
  std::setlocale(LC_ALL, "C");
  if (g_selftest_runner != nullptr) return g_selftest_runner();
  log_printf(LOGLEVEL_Warning, LOGCATEGORY_App, "self-tests are not part of this build");
  return 1;
}

// The headless run: a Qt event loop whose zero-interval timer ticks with a
// 16 ms budget, so the main thread sleeps in the message wait, not in the
// timer, and a message that arrives is handled at once.
int AppLogic::runCli() {
  if (g_cli_runner != nullptr) return g_cli_runner();
  int* argc = args_argc();
  QCoreApplication app(*argc, args_argv());
  std::setlocale(LC_ALL, "C");
  QTimer timer;
  timer.setInterval(0);
  QObject::connect(&timer, &QTimer::timeout, &app, [this, &app, &timer] {
    const uint32_t mask = update(tickMillis(), TIMEUNIT_Milliseconds);
    if (mask & APPCHANGE_Quit) {
      timer.stop();
      app.quit();
    } else if (mask & APPCHANGE_FirstTick) {
      const char* path = get_run_script_path();
      if (path != nullptr && path[0] != '\0') {
        log_printf(LOGLEVEL_Info, LOGCATEGORY_App, "running script from command line: %s", path);
        AppContext().api().runScript(String(path));
      }
    }
  });
  timer.start();
  return app.exec();
}

int AppLogic::runGui() {
  if (!app_display_available()) {
    // Qt would abort without a display; say what to do instead.
    const productinfo_t* product = product_info();
    const char* name = product != nullptr ? product->compact_name : "";
    std::fprintf(stderr, "%s: no display to show the window on; start with --cli to run without one\n", name);
    log_printf(LOGLEVEL_Error, LOGCATEGORY_App, "no display (DISPLAY, WAYLAND_DISPLAY and QT_QPA_PLATFORM are unset)");
    return 1;
  }
  const appguirunner_t* runner = g_gui_runner;
  if (runner == nullptr || runner->create == nullptr || runner->run == nullptr) {
    log_printf(LOGLEVEL_Warning, LOGCATEGORY_App, "no windowed interface in this build; start with --cli");
    return 1;
  }
  if (!runner->create()) {
    log_printf(LOGLEVEL_Error, LOGCATEGORY_App, "failed to create the windowed application");
    return 1;
  }
  std::setlocale(LC_ALL, "C");
  AppContext ctx;
  ctx.resources().load();
  ctx.notice().check();
  startImageThread();
  const int code = runner->run();
  if (runner->destroy != nullptr) runner->destroy();
  ctx.resources().release();
  return code;
}

void AppLogic::startCameraThread() {
  if (m_cameraThreadStarted) return;
  log_printf(LOGLEVEL_Info, LOGCATEGORY_App, "starting camera thread");
  if (!thread_start(cameraThread, String("ob camera"), &camera_thread_main, &cameraNode)) {
    log_printf(LOGLEVEL_Error, LOGCATEGORY_App, "failed to start camera thread");
    return;
  }
  m_cameraThreadStarted = true;
  msgnode_wait_attached(cameraNode, 0, TIMEUNIT_Infinite);

  grid_attach_node(grid_local_node(m_grid), String("thread"), msgnode_id(cameraNode), nullptr, nullptr, nullptr);
  m_options.apply(m_grid);
  resumeNumbering();
  // The grid numbers photos from the options' numbers from now on.
  m_grid.sequence_num = m_options.sequenceNum;
  m_grid.batch_num = m_options.batchNum;
  send_local(m_grid, GRIDMSG_SetSequenceNum, MSGPARAM_PhotoSequenceNum, &m_options.sequenceNum);
  send_local(m_grid, GRIDMSG_SetBatchNum, MSGPARAM_PhotoBatchNum, &m_options.batchNum);
  send_local(m_grid, GRIDMSG_DetectCameras, 0, nullptr);
}

namespace {

// The next number after `given`, where it is above `next`; false otherwise.
bool resume_after(uint32_t given, uint32_t& next) {
  if (given == 0 || given < next) return false;
  next = given < uint32_t(VOCAB_MAX_PHOTO_NUMBER) ? given + 1 : uint32_t(VOCAB_MAX_PHOTO_NUMBER);
  return true;
}

}  // namespace

void AppLogic::resumeNumbering() {
  // A reset at start sets the numbers back: the photos so far no longer count.
  if (m_options.resetSequenceNum) grid_mark_numbering_set(m_grid, GRIDNUMBER_Sequence);
  if (m_options.resetBatchNum) grid_mark_numbering_set(m_grid, GRIDNUMBER_Batch);
  m_grid.numbering_set = false;  // the options already hold the numbers of a reset
  // The options file keeps the numbers of the last clean stop or of the last
  // number set; after a crash the photos saved since then took higher ones,
  // and a number once given is not given again.
  uint32_t sequence = 0, batch = 0;
  if (!grid_numbers_given(m_grid, sequence, batch)) return;
  const uint32_t sequenceBefore = m_options.sequenceNum;
  const uint32_t batchBefore = m_options.batchNum;
  const bool raised = resume_after(sequence, m_options.sequenceNum) | resume_after(batch, m_options.batchNum);
  if (raised)
    log_printf(LOGLEVEL_Warning, LOGCATEGORY_App,
               "numbering resumes after the photos already numbered: sequence %u (options file %u), batch %u "
               "(options file %u)",
               m_options.sequenceNum, sequenceBefore, m_options.batchNum, batchBefore);
}

bool AppLogic::cameraThreadRunning() const { return m_cameraThreadStarted && thread_is_running(cameraThread); }

void AppLogic::stopCameraThread() {
  if (!m_cameraThreadStarted) return;
  msg_send_eom(msgnode_id(cameraNode));
  // Its last events (photos, camera states, task replies) are taken as they
  // come; a tick's wait bounds each round.
  while (thread_is_running(cameraThread)) {
    dispatch(int64_t(kTickMs) * 1000);
    grid_update(m_grid);
  }
  dispatch(0);
  grid_update(m_grid);
  while (grid_batch_waiting(m_grid)) dispatch(0);
  compareGrid();
}

msgnode_t& AppLogic::startWorker(Worker& worker, const char* what, const char* thread_name, void (*body)(void*)) {
  if (worker.started) return worker.node;
  log_printf(LOGLEVEL_Info, LOGCATEGORY_App, "starting %s thread", what);
  if (!thread_start(worker.thread, String(thread_name), body, &worker.start)) {
    log_printf(LOGLEVEL_Error, LOGCATEGORY_App, "failed to start %s thread", what);
    return worker.node;
  }
  worker.started = true;
  // A body that cannot attach ends at once: stop waiting then.
  while (!msgnode_is_attached(worker.node) && thread_is_running(worker.thread))
    msgnode_wait_attached(worker.node, 16, TIMEUNIT_Milliseconds);
  return worker.node;
}

msgnode_t& AppLogic::startImageThread() { return startWorker(imageWorker, "image", "ob image", &image_thread_main); }

msgnode_t& AppLogic::startBarcodeThread() {
  return startWorker(barcodeWorker, "barcode", "ob barcode", &barcode_thread_main);
}

msgnode_t& AppLogic::startPythonThread() {
  if (!pythonWorker.started) {
    // The interpreter comes up on the main thread, before its thread runs.
    PythonInterp interp(true);
    interp.setApiNode(m_apiNode);
    pythonWorker.start.api_node = m_apiNode;
  }
  return startWorker(pythonWorker, "python", "ob script", &python_thread_main);
}

msgnode_t& AppLogic::startBackupThread() {
  return startWorker(backupWorker, "backup", "ob backup", &backup_thread_main);
}

bool AppLogic::workersRunning() const {
  for (const Worker* w : {&imageWorker, &barcodeWorker, &backupWorker})
    if (w->started && thread_is_running(w->thread)) return true;
  return scriptThreadRunning() || cameraThreadRunning();
}

void AppLogic::stopWorkers() {
  // A running script is stopped first: the script thread reads its
  // end-of-messages only after the script has returned.
  if (pythonWorker.started) PythonInterp().interrupt();
  for (Worker* w : {&imageWorker, &barcodeWorker, &pythonWorker, &backupWorker})
    if (w->started) msg_send_eom(msgnode_id(w->node));
}

void AppLogic::joinWorkers() {
  // The interpreter stays for the process; the host's own node, builder and
  // queues go once the script thread has ended, so the leak report is clean.
  // A script thread left behind is neither joined nor robbed of its host.
  if (pythonWorker.started && !m_scriptAbandoned) {
    thread_join(pythonWorker.thread, 0, TIMEUNIT_Infinite);
    PythonInterp().shutdown();
  }
  for (Worker* w : {&imageWorker, &barcodeWorker, &pythonWorker, &backupWorker}) {
    if (w->started && !(w == &pythonWorker && m_scriptAbandoned)) thread_join(w->thread, 0, TIMEUNIT_Infinite);
    w->started = false;
  }
}


bool AppLogic::shutdown() {
  ratecounter_stop(rateCounter);
  log_channel_detach();
  // A running script is told to stop before the API it talks to goes away.
  if (pythonWorker.started) PythonInterp().interrupt();
  {
    AppContext ctx;
    ctx.externalApi().close();
    ctx.api().close();
  }
  if (zmqContext != nullptr && m_ownsZmqContext) zmq_ctx_term(zmqContext);
  zmqContext = nullptr;
  m_ownsZmqContext = false;
  if (m_discovery != nullptr) {
    DiscoverySettings off;
    m_discovery->updateSettings(off);
  }
  if (m_network != nullptr) m_network->close();
  // The camera thread stops first: a capture in flight is downloaded, saved
  // and recorded (or left on its camera), and the numbers it advanced are
  // the ones saved with the options.
  stopCameraThread();
  grid_disconnect_node(grid_local_node(m_grid));

  // A screenshot run changes options for its pictures and plays a sample
  // script: what it ran with stays in memory, the folder's files as they were.
  const bool screenshots = args_screenshot() != nullptr;
  const bool saved = screenshots || m_options.save();
  if (!screenshots) AppContext().scriptParameters().save(m_options.scriptParametersFile.path);
  log_flush();

  stopWorkers();
  AppContext().notice().cancel();

  if (m_logicAttached) msgnode_detach(logicNode);
  m_logicAttached = false;
  grid_remove_listener(m_grid, &gridListener);
  if (app_context_block() != nullptr) {
    // Scans still queued are dropped with the node; the thread has its stop.
    AppContext().barcode().close();
    AppContext().backup().close();
  }
  grid_close(m_grid);
  AppContext().presets().release();
  AppContext().db().close();

  OB_ASSERT(msgchannel_num_attached() == 0);
  waitForWorkers();
  joinWorkers();
  if (m_cameraThreadStarted) thread_join(cameraThread, 0, TIMEUNIT_Infinite);
  m_cameraThreadStarted = false;
  AppContext().notice().close();
  CameraContext(false).close();
  // The Python host's own state goes; the interpreter itself stays (it cannot
  // reliably start twice in one process). A script left running still uses it.
  if (!m_scriptAbandoned) PythonInterp().shutdown();
  return saved;
}

bool AppLogic::scriptThreadRunning() const {
  return pythonWorker.started && !m_scriptAbandoned && thread_is_running(pythonWorker.thread);
}

void AppLogic::waitForWorkers() {
  // A script may catch the stop (a bare "except: pass" in a loop): it is raised
  // again every 100 ms. One that still runs after the grace period is left
  // behind, so that no script can keep the program from ending.
  stopwatch_t grace, again;
  timer_init(grace);
  timer_init(again);
  timer_start(grace, SCRIPT_STOP_GRACE_MS, TIMEUNIT_Milliseconds);
  timer_start(again, SCRIPT_STOP_REPEAT_MS, TIMEUNIT_Milliseconds);
  while (workersRunning()) {
    if (QCoreApplication::instance() != nullptr) {
      QCoreApplication::processEvents(QEventLoop::AllEvents, 16);
    } else {
      time_sleep(1, TIMEUNIT_Milliseconds);
    }
    if (!scriptThreadRunning()) continue;
    if (!timer_update(grace)) {
      log_printf(LOGLEVEL_Warning, LOGCATEGORY_Script, "script did not stop within %d s: exiting without it",
                 SCRIPT_STOP_GRACE_MS / 1000);
      m_scriptAbandoned = true;
    } else if (!timer_update(again)) {
      PythonInterp().interrupt();
      timer_start(again, SCRIPT_STOP_REPEAT_MS, TIMEUNIT_Milliseconds);
    }
  }
  timer_free(grace);
  timer_free(again);
}

}  // namespace ob

void app_set_cli_runner(app_cli_runner_fn runner) { ob::g_cli_runner = runner; }

void app_set_selftest_runner(app_selftest_runner_fn runner) { ob::g_selftest_runner = runner; }

void app_set_gui_runner(const appguirunner_t* runner) { ob::g_gui_runner = runner; }

const appguirunner_t* app_gui_runner() { return ob::g_gui_runner; }

void app_runtime_folder_default() {
  const char* set = std::getenv("XDG_RUNTIME_DIR");
  if (set != nullptr && set[0] != '\0') return;
  const uid_t uid = geteuid();
  const passwd* entry = getpwuid(uid);
  if (entry == nullptr || entry->pw_name == nullptr || entry->pw_name[0] == '\0') return;
  // The folder Qt itself would take, on the terms it takes it on: ours and
  // private, else Qt is left to say what is wrong with it.
  const QByteArray folder = QFile::encodeName(QDir::tempPath() + QStringLiteral("/runtime-") +
                                              QString::fromLocal8Bit(entry->pw_name));
  mkdir(folder.constData(), 0700);
  struct stat info;
  if (lstat(folder.constData(), &info) != 0 || !S_ISDIR(info.st_mode) || info.st_uid != uid ||
      (info.st_mode & 07777) != 0700) {
    return;
  }
  setenv("XDG_RUNTIME_DIR", folder.constData(), 1);
  log_printf(LOGLEVEL_Info, LOGCATEGORY_App, "XDG_RUNTIME_DIR was not set: using %s", folder.constData());
}

bool app_display_available() {
  for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) {
    const char* value = std::getenv(name);
    if (value != nullptr && value[0] != '\0') return true;
  }
  return false;
}
