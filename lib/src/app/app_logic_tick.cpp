// The tick of the application logic, its grid listeners, filename validation
// and the interrupt signals.
#include <signal.h>

#include <QClipboard>
#include <QGuiApplication>

#include <atomic>
#include <iterator>
#include <cmath>
#include <cstdio>

#include "ob/app/app_context.h"
#include "ob/app/app_logic.h"
#include "ob/app/app_namecheck.h"
#include "ob/app/app_qtconvert.h"
#include "ob/core/core_args.h"
#include "ob/core/core_assert.h"
#include "ob/core/core_log.h"
#include "ob/core/core_log_limit.h"
#include "ob/db/schema_context.h"
#include "ob/network/discovery.h"
#include "ob/network/network.h"

namespace {

std::atomic<bool> g_interrupted{false};

// SIGHUP is what a closed terminal sends a run started from it: the same
// clean stop as Ctrl+C.
constexpr int kSignals[] = {SIGINT, SIGTERM, SIGHUP};
// The signals a terminal sends that the program may have been started with
// ignored: nohup ignores SIGHUP so that a logout leaves the run going, a shell
// ignores SIGINT for a job it starts in the background. They stay ignored.
bool g_ignored[std::size(kSignals)] = {};

// The GUI application's clipboard; the headless run has none.
void read_system_clipboard(void*, String& text) {
  auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance());
  if (app == nullptr || QGuiApplication::clipboard() == nullptr) return;
  ob::string_from_qstring(text, QGuiApplication::clipboard()->text());
}

}  // namespace

void on_signal(int) { g_interrupted.exchange(true); }

void signal_handler_install() {
  g_interrupted.store(false);
  for (size_t i = 0; i < std::size(kSignals); ++i) {
    const int s = kSignals[i];
    struct sigaction before {};
    g_ignored[i] = s != SIGTERM && ::sigaction(s, nullptr, &before) == 0 && before.sa_handler == SIG_IGN;
    if (g_ignored[i]) continue;
    struct sigaction stop {};
    stop.sa_handler = &on_signal;
    stop.sa_flags = SA_RESTART;  // as signal() had it: calls under way go on
    sigemptyset(&stop.sa_mask);
    ::sigaction(s, &stop, nullptr);
  }
}

void signal_handler_remove() {
  for (size_t i = 0; i < std::size(kSignals); ++i)
    if (!g_ignored[i]) ::signal(kSignals[i], SIG_DFL);
}

bool signal_interrupted() { return g_interrupted.load(); }

namespace ob {

bool version_sync(Version& local, const Version& master) {
  const int64_t id = master.id.load();
  const int64_t counter = master.counter.load();
  if (local.id.load() == id && local.counter.load() == counter) return false;
  local.id.store(id);
  local.counter.store(counter);
  return true;
}

uint32_t AppLogic::update(int64_t count, uint8_t unit) {
  elapsed = float(time_from_ticks(time_ticks() - startTicks, TIMEUNIT_Microseconds)) / 1e6f;
  m_pulse = args_screenshot() != nullptr ? 1.0f : (std::sin(6.2831855f * elapsed) + 1.0f) / 2.0f;

  if (g_interrupted.load()) {
    log_printf(LOGLEVEL_Info, LOGCATEGORY_App, "exit due to signal interrupt");
    signal_handler_remove();
    return APPCHANGE_Quit;
  }

  uint32_t mask = firstTick ? uint32_t(APPCHANGE_FirstTick) : 0u;
  if (version_sync(optionsVersion, m_options.changeStamp)) {
    mask |= APPCHANGE_Options;
    updateFilenameValidation();
    configureNetwork();
    updateApiSettings();
    if (app_context_block() != nullptr) AppContext().backup().update(m_options.autoBackup);
  }
  if (firstTick && !apiStarted()) {
    firstTick = false;
    return APPCHANGE_Quit;
  }
  if (firstTick) {
    startCameraThread();
    updateFilenameValidation();
    m_options.apply(m_grid);
  }
  if (m_options.autofillSessionName || m_options.autofillUniqueTag) autofillFromClipboard();

  stopwatch_t budget;
  timer_init(budget);
  timer_start(budget, count, unit);
  // Each dispatch hands over at most a budget's worth of a backlog (a round of
  // 200 cameras sends over a thousand events): what a handler sends to another
  // node of this thread, such as the grid's answer that the API passes on to
  // its client, goes out at the next dispatch rather than after all of it.
  dispatch(0);
  dispatch(0);
  if (app_context_block() != nullptr) AppContext().externalApi().update();
  grid_update(m_grid);
  // A photo queued for backup (a request, a restart with backups left) starts
  // the backup thread whatever AutoBackup says.
  if (grid_backup_needs_node(m_grid) && app_context_block() != nullptr) AppContext().backup().open();
  SchemaContext(false).radio().dispatch();
  if (m_network != nullptr) {
    m_network->update(0, TIMEUNIT_Zero);
    if (m_discovery != nullptr) m_discovery->update();
  }
  // The rest of the budget is one wait for whichever comes first; what woke
  // it is served before the tick returns.
  if (unit != TIMEUNIT_Zero) waitForWork(timer_remaining(budget, TIMEUNIT_Microseconds));
  timer_free(budget);
  if (m_network != nullptr) m_network->readMessages(0, TIMEUNIT_Zero);
  if (app_context_block() != nullptr) AppContext().externalApi().update();
  dispatch(0);

  mask |= compareGrid();
  mask |= compareNetwork();

  if (ratecounter_update(rateCounter))
    log_printf(LOGLEVEL_Verbose, LOGCATEGORY_General, "app logic:     %.2f hz", double(ratecounter_rate(rateCounter)));
  firstTick = false;
  return mask;
}

uint32_t AppLogic::compareGrid() {
  uint32_t mask = 0;
  const uint32_t sequence = grid_sequence_num(m_grid);
  const uint32_t batch = grid_batch_num(m_grid);
  if (sequence != m_options.sequenceNum || batch != m_options.batchNum) {
    m_options.sequenceNum = sequence;
    m_options.batchNum = batch;
    mask |= APPCHANGE_Numbering;
  }
  // A number set is kept at once: a start after a crash resumes from the
  // photos taken since it (grid_numbers_given), never from before it.
  if (m_grid.numbering_set) {
    m_grid.numbering_set = false;
    m_options.save();
  }
  const bool lost = grid_warnings(m_grid)->camera_lost;
  const gridsummary_t summary = *grid_network_summary(m_grid);
  mask |= grid_summary_changes(lastGridSummary, lastCameraLost, summary, lost);
  lastCameraLost = lost;
  lastGridSummary = summary;
  return mask;
}

void AppLogic::updateApiSettings() {
  if (app_context_block() == nullptr) return;
  externalapisettings_t settings;
  settings.enabled = m_options.enableAPI;
  settings.server = m_options.apiServerEndpoint.c_str();
  settings.publisher = m_options.apiPublisherEndpoint.c_str();
  settings.context = zmqContext;
  AppContext().externalApi().updateSettings(settings);
}

bool AppLogic::apiStarted() {
  if (!args_api() || !args_cli() || app_context_block() == nullptr) return true;
  const String& failure = AppContext().externalApi().failure();
  if (string_is_empty(failure)) return true;
  // A client would otherwise talk to whatever holds the address.
  const productinfo_t* product = product_info();
  std::fprintf(stderr, "%s: --api: the External API could not be opened on %s\n",
               product != nullptr ? product->compact_name : "", failure.c_str());
  log_printf(LOGLEVEL_Error, LOGCATEGORY_App, "stopping: the External API asked for with --api could not be opened");
  m_exitCode = 1;
  return false;
}

void AppLogic::attachNetwork(Network* network, DiscoveryManager* discovery) {
  m_network = network;
  m_discovery = discovery;
  if (m_network != nullptr) m_network->setHooks(NetworkHooks{this, &AppLogic::onNetworkSettings});
}

void AppLogic::configureNetwork() {
  if (m_network == nullptr) return;
  NetworkSettings& settings = m_network->settings;
  settings.enabled = m_options.enableNetwork;
  settings.port = m_options.networkPort;
  settings.address = m_options.networkAddress;
  settings.mac = m_options.networkMACAddress;
  m_network->configure();
  if (m_discovery == nullptr) return;
  DiscoverySettings discovery;
  discovery.enabled = m_options.enableNetwork;
  const NetworkDiscoveryMode mode = NetworkDiscoveryMode_from_string(m_options.networkDiscoveryMode);
  discovery.mode = NetworkDiscoveryMode_is_valid(mode) ? mode : NETWORKDISCOVERYMODE_Broadcast;
  discovery.group = m_options.networkMulticastGroup;
  discovery.port = m_options.networkPort;
  discovery.send = m_options.networkSendDiscovery;
  discovery.network_mode = m_options.networkMode;
  m_discovery->updateSettings(discovery);
}

uint32_t AppLogic::compareNetwork() {
  if (m_network == nullptr) return 0;
  // The interface choice may have replaced an address that is not on the host.
  if (!m_network->settings.address.empty() && !string_eq(m_network->settings.address, m_options.networkAddress))
    m_options.networkAddress = m_network->settings.address;
  const bool changed = m_network->status() != lastNetworkStatus || m_network->port() != lastNetworkPort ||
                       !string_eq(m_network->address(), lastNetworkAddress);
  lastNetworkStatus = m_network->status();
  lastNetworkPort = m_network->port();
  lastNetworkAddress = m_network->address();
  return changed ? uint32_t(APPCHANGE_Network) : 0u;
}

void AppLogic::onNetworkSettings(void* userctx, const NetworkSettings& settings) {
  auto* self = static_cast<AppLogic*>(userctx);
  if (self == nullptr) return;
  self->m_options.networkAddress = settings.address;
  self->m_options.networkMACAddress = settings.mac;
  self->m_options.networkPort = settings.port;
  self->m_options.apply(self->m_grid);
}

void AppLogic::onPhotoSaved(void* userctx, int64_t photoId) {
  auto* self = static_cast<AppLogic*>(userctx);
  if (!OB_ASSERT(photoId > 0) || self == nullptr) return;
  const appguirunner_t* gui = app_gui_runner();
  if (gui != nullptr && gui->photo_saved != nullptr) gui->photo_saved(photoId);
  if (!self->filenameValidationActive) return;
  const PhotoRecord photo = SchemaContext(false).getPhoto(PhotoId(photoId));
  if (!self->filenameValid(photo.name.c_str())) {
    log_printf(LOGLEVEL_Warning, LOGCATEGORY_App, "photo filename validation failed for: %s", log_cut(photo.filename).c_str());
    if (gui != nullptr && gui->filename_validation_failed != nullptr) gui->filename_validation_failed(photoId);
  }
}

void AppLogic::onOptionsReceived(void* userctx, const gridoptions_t& options) {
  auto* self = static_cast<AppLogic*>(userctx);
  if (self == nullptr) return;
  self->m_options.assignFromGrid(options);
  self->m_options.save();
}

void AppLogic::updateFilenameValidation() {
  filenameValidationActive = false;
  if (!m_options.validateFilenames || string_is_empty(m_options.filenameValidation)) return;
  std::string error;
  if (filename_regex_compile(m_options.filenameValidation.c_str(), filenameValidationRegex, error)) {
    filenameValidationActive = true;
    return;
  }
  log_printf(LOGLEVEL_Warning, LOGCATEGORY_App, "failed to compile filename validation regex: %.200s",
             m_options.filenameValidation.c_str());
  log_printf(LOGLEVEL_Warning, LOGCATEGORY_App, "%s", log_cut(error.data(), error.size()).c_str());
}

void AppLogic::autofillFromClipboard() {
  String text;
  if (m_clipboardReader != nullptr) m_clipboardReader(m_clipboardContext, text);
  if (string_is_empty(text)) return;
  bool changed = false;
  if (m_options.autofillSessionName && string_neq(text, m_options.sessionName)) {
    m_options.sessionName = text;
    log_printf(LOGLEVEL_Info, LOGCATEGORY_App, "updating Session Name from clipboard: %s", log_cut(text).c_str());
    changed = true;
  }
  if (m_options.autofillUniqueTag && string_neq(text, m_options.uniqueTag)) {
    m_options.uniqueTag = text;
    log_printf(LOGLEVEL_Info, LOGCATEGORY_App, "updating Unique Tag from clipboard: %s", log_cut(text).c_str());
    changed = true;
  }
  if (changed) m_options.apply(m_grid);
}

AppLogic::ClipboardReader AppLogic::systemClipboard() { return &read_system_clipboard; }

void AppLogic::setClipboardReader(ClipboardReader reader, void* userctx) {
  m_clipboardReader = reader;
  m_clipboardContext = userctx;
}

bool AppLogic::filenameValid(const char* name) const {
  if (!filenameValidationActive) return true;
  return std::regex_match(name != nullptr ? name : "", filenameValidationRegex);
}

}  // namespace ob
