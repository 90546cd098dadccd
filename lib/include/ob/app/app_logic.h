#pragma once
// AppLogic: the coordinator of one run. run() brings the core services up
// (init), hands control to one mode (self-tests, headless or GUI), and brings
// everything down again (shutdown). update() is the tick: the running mode
// calls it from a timer on the main thread and turns the change mask it
// returns into its own reactions. Main thread only; the interrupt flag is the
// one value written elsewhere (the signal handler).
#include <atomic>
#include <cstdint>
#include <regex>

#include "ob/core/core_config.h"
#include "ob/core/core_msgnode.h"
#include "ob/core/core_stats.h"
#include "ob/core/core_string.h"
#include "ob/core/core_thread.h"
#include "ob/app/app_workers.h"
#include "ob/grid/grid.h"

namespace ob {

class Options;
class Network;
class DiscoveryManager;
struct NetworkSettings;

// The change mask of one tick.
enum : uint32_t {
  APPCHANGE_Quit = 0x1,
  APPCHANGE_FirstTick = 0x2,
  APPCHANGE_Options = 0x20,
  APPCHANGE_Numbering = 0x40,
  APPCHANGE_Network = 0x80,
  APPCHANGE_Bandwidth = GRIDCHANGE_Bandwidth,    // 0x100
  APPCHANGE_Cameras = GRIDCHANGE_Cameras,        // 0x200
  APPCHANGE_Nodes = GRIDCHANGE_Nodes,            // 0x400
  APPCHANGE_Transfers = GRIDCHANGE_Transfers,    // 0x800
  APPCHANGE_CameraLost = GRIDCHANGE_CameraLost,  // 0x1000
};

// Copies the master stamp into the local copy when they differ; true then.
// A local copy that starts fresh reports a change at its first sync.
bool version_sync(Version& local, const Version& master);

class AppLogic {
 public:
  AppLogic(grid_t& grid, Options& options);
  virtual ~AppLogic();
  AppLogic(const AppLogic&) = delete;
  AppLogic& operator=(const AppLogic&) = delete;

  int run();
  bool init();
  int runSelfTest();
  int runCli();
  int runGui();
  // False when the options could not be saved: the run then ends with 1.
  bool shutdown();

  // One tick; returns the APPCHANGE_ bits. It lasts at most (count, unit)
  // (TIMEUNIT_Zero: never waits), and ends as soon as a request reaches the
  // external API, a frame the node network or a message from another thread
  // this thread, once that is served.
  uint32_t update(int64_t count, uint8_t unit);
  // How long the next tick may last, in milliseconds: kTickMs while anything
  // runs (a task, a transfer, records to write, live view), else
  // kIdleTickMs. An idle tick still ends at once when work arrives (a message,
  // an API request, a frame of the node network), so the longer wait only
  // spares the idle program its wake-ups.
  int64_t tickMillis() const;
  static constexpr int64_t kTickMs = 16;
  static constexpr int64_t kIdleTickMs = 100;
  // The tick's wait: up to `micros`, until the external API's server socket,
  // the node network's socket or this thread's message channel has work.
  void waitForWork(int64_t micros);
  // How long one dispatch of the tick may hand over messages from other
  // threads; the rest of a backlog waits for the next one.
  static constexpr int64_t kDispatchBudgetUs = 8000;
  // One dispatch of the tick, waiting up to `waitMicros` for the first
  // message: the camera records it hands over are written in one transaction
  // (the grid's batch), committed before it returns.
  void dispatch(int64_t waitMicros);
  // The part of the tick read off the grid: numbering (options take the
  // grid's numbers), camera lost, cameras, nodes, transfers and bandwidth,
  // each against what the previous call saw.
  uint32_t compareGrid();
  // The node network and discovery of the run (none in tests of the tick).
  void attachNetwork(Network* network, DiscoveryManager* discovery);
  // Hands the network options to the node network and discovery.
  void configureNetwork();
  // 0x80 when the node network's status, port or address changed since the
  // previous call; a chosen address goes back into the options.
  uint32_t compareNetwork();
  static void onNetworkSettings(void* userctx, const NetworkSettings& settings);
  float pulse() const { return m_pulse; }

  void startCameraThread();
  // Raises the options' numbers past those of the photos saved since the
  // numbers were last set (what a crash kept from the options file).
  void resumeNumbering();
  bool cameraThreadRunning() const;
  // End-of-messages to the camera thread, then serving the grid until the
  // thread has ended: the photos its last downloads saved are recorded while
  // the grid and the database are still open.
  void stopCameraThread();

  // Worker starters: start the thread on first need, wait until its node is
  // attached and return the node (its id is the address for requests). A
  // worker that cannot be started gives a node that is not attached.
  msgnode_t& startImageThread();
  msgnode_t& startBarcodeThread();
  msgnode_t& startPythonThread();
  msgnode_t& startBackupThread();
  // Any worker (camera thread included) still running.
  bool workersRunning() const;
  // The script thread runs and was not left behind.
  bool scriptThreadRunning() const;
  // Waits for the stopped workers to end; the script is told to stop again
  // every SCRIPT_STOP_REPEAT_MS and left behind after SCRIPT_STOP_GRACE_MS.
  void waitForWorkers();
  static constexpr int SCRIPT_STOP_REPEAT_MS = 100;
  static constexpr int SCRIPT_STOP_GRACE_MS = 5000;
  // End-of-messages to every started image, barcode, script and backup
  // worker; then waiting for each to end.
  void stopWorkers();
  void joinWorkers();
  // The JSON API's node, handed to the script thread (0 while there is none).
  void setApiNode(uint32_t id) { m_apiNode = id; }
  // The external API server takes the options' enableAPI and endpoints.
  void updateApiSettings();
  // False when a headless run asked for the API on its command line and the
  // API could not take its endpoints: the run ends with a failure code.
  bool apiStarted();

  static void onPhotoSaved(void* userctx, int64_t photoId);
  static void onOptionsReceived(void* userctx, const gridoptions_t& options);
  void updateFilenameValidation();
  // Copies the clipboard's text into the session name and unique tag options
  // that are set to follow it; applies the options when either changed.
  void autofillFromClipboard();
  // Where the clipboard's text comes from: the GUI application's clipboard
  // by default (nothing in the headless run); tests put a fake here.
  using ClipboardReader = void (*)(void* userctx, String& text);
  void setClipboardReader(ClipboardReader reader, void* userctx);
  static ClipboardReader systemClipboard();
  // Whether a photo name passes the compiled validation (true when off).
  bool filenameValid(const char* name) const;

  bool firstTick = true;
  int64_t startTicks = 0;
  float elapsed = 0.0f;
  bool lastCameraLost = false;
  bool filenameValidationActive = false;
  std::regex filenameValidationRegex;
  Version optionsVersion;
  ratecounter_t rateCounter;
  msgnode_t logicNode;
  msgnode_t cameraNode;
  thread_t cameraThread;
  gridlistener_t gridListener;
  gridsummary_t lastGridSummary;
  // The ZeroMQ context the external API opens its sockets in (libzmq handle),
  // taken at init: the node network's when one is attached (the network owns
  // it and ends it), else one of its own, ended at shutdown.
  void* zmqContext = nullptr;
  uint8_t lastNetworkStatus = 0;
  int32_t lastNetworkPort = 0;
  String lastNetworkAddress;

  // One worker: its node, thread and start-up record.
  struct Worker {
    Worker();
    virtual ~Worker();
    msgnode_t node;
    thread_t thread;
    workerstart_t start;
    bool started = false;
  };
  Worker imageWorker;
  Worker barcodeWorker;
  Worker pythonWorker;
  Worker backupWorker;

 private:
  msgnode_t& startWorker(Worker& worker, const char* what, const char* thread_name, void (*body)(void*));

  uint32_t m_apiNode = 0;
  grid_t& m_grid;
  Options& m_options;
  float m_pulse = 0.0f;
  bool m_cameraThreadStarted = false;
  // A script that would not stop was left running at shutdown.
  bool m_scriptAbandoned = false;
  int m_exitCode = 0;  // a failure found while running; 0 leaves the runner's code
  bool m_logicAttached = false;
  bool m_ownsZmqContext = false;
  ClipboardReader m_clipboardReader = systemClipboard();
  void* m_clipboardContext = nullptr;
  Network* m_network = nullptr;
  DiscoveryManager* m_discovery = nullptr;
};

}  // namespace ob

// The headless mode's application object lives above this library (it needs
// Qt Widgets for its tray icon): the program installs its runner, which
// AppLogic::runCli calls. Without one runCli runs a plain event loop.
typedef int (*app_cli_runner_fn)();
void app_set_cli_runner(app_cli_runner_fn runner);

// The self-tests check the display's geometry, which lives above this library
// too: the program installs their runner (exit code 0 when all passed), which
// AppLogic::runSelfTest calls. Without one the mode fails with a warning.
typedef int (*app_selftest_runner_fn)();
void app_set_selftest_runner(app_selftest_runner_fn runner);

// The windowed mode's application object lives above this library as well.
// The program installs these steps; AppLogic::runGui calls create, loads the
// icons, starts the notice check and the image thread, calls run, then
// destroy, and frees the icons (the pixmaps belong to the application object,
// so they are made after it and freed before it goes). The two photo
// callbacks carry the application logic's reactions to a saved photo to the
// windowed application while one exists.
struct appguirunner_t {
  bool (*create)() = nullptr;  // false: the object could not be made
  int (*run)() = nullptr;      // its event loop, to the end; the exit code
  void (*destroy)() = nullptr;
  void (*photo_saved)(int64_t photoId) = nullptr;
  void (*filename_validation_failed)(int64_t photoId) = nullptr;
};
// Not copied: the record must outlive the run. Null removes it.
void app_set_gui_runner(const appguirunner_t* runner);
// A start from cron, a service or su has no XDG_RUNTIME_DIR. Qt then takes
// a private folder in the temporary folder and prints a warning each start;
// this sets the variable to that same folder when it is ours and private
// (making it if need be), so Qt starts without a word.
void app_runtime_folder_default();
// Whether a window can be shown at all: DISPLAY, WAYLAND_DISPLAY or
// QT_QPA_PLATFORM is set. Without one Qt would abort; runGui says so instead.
bool app_display_available();
// The installed steps, or null.
const appguirunner_t* app_gui_runner();

// SIGINT, SIGTERM and SIGHUP (a closed terminal) set the interrupt flag; the
// next tick ends the run. A SIGHUP or SIGINT the program was started with
// ignored (nohup, a job a shell started in the background) stays ignored.
void signal_handler_install();
// Default handling again: a second signal ends the process at once. One that
// was ignored at install stays ignored.
void signal_handler_remove();
void on_signal(int signal_number);
bool signal_interrupted();
