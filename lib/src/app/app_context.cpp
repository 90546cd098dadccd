// The application block and its handle.
#include "ob/app/app_context.h"

#include <new>

#include "ob/core/core_assert.h"
#include "ob/core/core_memory.h"
#include "ob/db/db_path.h"
#include "ob/network/discovery.h"
#include "ob/network/network.h"

namespace ob {

// Members are built in declaration order and destroyed in the reverse order
// by the compiler, which is the order the run needs: the database last.
struct appblock_t {
  Bugsplat bugsplat;  // first: reporting is armed before the rest is built
  ProductVersion productVersion;
  grid_t grid;
  Barcode barcode{grid, options, logic};  // binds the options and logic that follow
  Options options;
  AppLogic logic{grid, options};
  Notice notice;
  Presets presets;
  Resources resources;
  ScriptParameters scriptParameters;
  Sparkle sparkle;
  DiscoveryManager discovery{network, grid};  // binds the network that follows; used from the first tick
  Network network{grid};
  Backup backup{grid, logic};
  Db db;
  Api api{grid};
  ExternalApi externalApi{api};
};

}  // namespace ob

namespace {

ob::appblock_t* gblCtx = nullptr;

void app_context_destroy(void* data, void*) { static_cast<ob::appblock_t*>(data)->~appblock_t(); }

}  // namespace

namespace ob {

AppContext::AppContext() : m_block(gblCtx) { OB_ASSERT(gblCtx != nullptr); }

ProductVersion& AppContext::productVersion() { return m_block->productVersion; }
grid_t& AppContext::grid() { return m_block->grid; }
AppLogic& AppContext::logic() { return m_block->logic; }
Barcode& AppContext::barcode() { return m_block->barcode; }
Notice& AppContext::notice() { return m_block->notice; }
Options& AppContext::options() { return m_block->options; }
Bugsplat& AppContext::bugsplat() { return m_block->bugsplat; }
Resources& AppContext::resources() { return m_block->resources; }
Presets& AppContext::presets() { return m_block->presets; }
ScriptParameters& AppContext::scriptParameters() { return m_block->scriptParameters; }
Sparkle& AppContext::sparkle() { return m_block->sparkle; }
Backup& AppContext::backup() { return m_block->backup; }
Db& AppContext::db() { return m_block->db; }
Api& AppContext::api() { return m_block->api; }
ExternalApi& AppContext::externalApi() { return m_block->externalApi; }
Network& AppContext::network() { return m_block->network; }
DiscoveryManager& AppContext::discovery() { return m_block->discovery; }

}  // namespace ob

ob::appblock_t* app_context_create(uint32_t tag, uint32_t flags) {
  void* data = memory_alloc(sizeof(ob::appblock_t), 8, tag, flags);
  if (data == nullptr) return nullptr;
  auto* block = new (data) ob::appblock_t();
  block->logic.attachNetwork(&block->network, &block->discovery);
  memory_set_atfree(data, &app_context_destroy, nullptr);
  return block;
}

void app_context_release(ob::appblock_t* block) {
  if (block != nullptr) memory_release(block);
}

ob::appblock_t* app_context_block() { return gblCtx; }
void app_context_set_block(ob::appblock_t* block) { gblCtx = block; }

void app_context_database_path(path_t& obj) {
  if (gblCtx == nullptr) {
    path_clear(obj);
    return;
  }
  path_copy(obj, gblCtx->options.databaseFile);
}

int app_context_run() {
  OB_ASSERT(gblCtx == nullptr);
  gblCtx = app_context_create(OB_MEMTAG('a', 'p', 'p'), 0);
  if (gblCtx == nullptr) return 1;
  ob::DbPath::setProvider(&app_context_database_path);
  const int code = gblCtx->logic.run();
  ob::DbPath::setProvider(nullptr);
  app_context_release(gblCtx);
  gblCtx = nullptr;
  return code;
}
