#pragma once
// The application block: every long-lived service of one run, built in one
// core memory block (tag "app") when the run starts and destroyed, in the
// reverse order of construction, when it ends.
//
//   int code = app_context_run();          // main, log open
//   ob::AppContext ctx; ctx.grid() ...     // anywhere inside the run
//
// A handle is cheap and never stored: construct it on the stack where a
// service is needed. Members, in construction order: the crash reporter,
// ProductVersion, the grid, the barcode component, Options, AppLogic, Notice,
// Presets, Resources, ScriptParameters, Sparkle (the updater),
// DiscoveryManager, Network, Backup, Db, the JSON API and the external API
// server.
#include <cstdint>

#include "ob/api/api.h"
#include "ob/api/api_external.h"
#include "ob/app/app_backup.h"
#include "ob/app/app_barcode.h"
#include "ob/app/app_crash.h"
#include "ob/app/app_logic.h"
#include "ob/app/app_notice.h"
#include "ob/app/app_options.h"
#include "ob/app/app_presets.h"
#include "ob/app/app_resources.h"
#include "ob/app/app_updater.h"
#include "ob/app/app_scriptparams.h"
#include "ob/core/core_version.h"
#include "ob/db/db.h"
#include "ob/grid/grid.h"

namespace ob {

class Network;           // ob/network/network.h
class DiscoveryManager;  // ob/network/discovery.h (Qt: kept out of this header)

// The update installer's slot in the block is the updater.
using Sparkle = Updater;

struct appblock_t;

class AppContext {
 public:
  AppContext();  // reports "gblCtx != nullptr" outside a run
  virtual ~AppContext() = default;

  bool isValid() const { return m_block != nullptr; }
  Bugsplat& bugsplat();
  ProductVersion& productVersion();
  grid_t& grid();
  AppLogic& logic();
  Barcode& barcode();
  Notice& notice();
  Options& options();
  Presets& presets();
  Resources& resources();
  ScriptParameters& scriptParameters();
  Sparkle& sparkle();
  Backup& backup();
  Updater& updater() { return sparkle(); }
  Db& db();
  Api& api();
  ExternalApi& externalApi();
  Network& network();
  DiscoveryManager& discovery();

 private:
  appblock_t* m_block;
};

}  // namespace ob

// Builds the block, runs AppLogic::run on it, frees it. 1 when the block cannot
// be built, else the run's exit code.
int app_context_run();
// The block alone (tests): built with every member, or null.
ob::appblock_t* app_context_create(uint32_t tag, uint32_t flags);
// Releases a block of app_context_create (its members go in reverse order).
void app_context_release(ob::appblock_t* block);
// The process-wide block pointer, set while a run (or a test) holds a block.
ob::appblock_t* app_context_block();
void app_context_set_block(ob::appblock_t* block);
// Where the database file lives during a run: the options' databaseFile.
void app_context_database_path(path_t& obj);
