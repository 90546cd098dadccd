// Pinned resources: the process-wide table behind pin ids.
#include "core/core_resource_internal.h"
#include "ob/core/core_assert.h"
#include "ob/core/core_log.h"

uint64_t resource_pin(resource_t& obj) {
  if (obj.impl == nullptr) return 0;
  resourcecontext_t& ctx = resource_context();
  std::lock_guard<std::mutex> lock(ctx.pin_mutex);
  // Entry 0 stays empty, so that no pin id is 0.
  if (array_is_empty(ctx.pinned) && !array_push(ctx.pinned, resourcepin_t{nullptr, 0})) return 0;
  const uint64_t index = array_size(ctx.pinned);
  if (index > 0xFFFFFFFFull) {
    log_printf(LOGLEVEL_Error, LOGCATEGORY_General, "failed to pin resource");
    return 0;
  }
  if (!array_push(ctx.pinned, resourcepin_t{obj.impl, obj.mask})) return 0;
  resource_record_retain(obj.impl);
  for (uint32_t slot = 0; slot < RESOURCE_NUM_SLOTS; ++slot) {
    if ((obj.mask & (1u << slot)) == 0) continue;
    resourceslot_t& islot = obj.impl->slots[slot];
    std::lock_guard<std::mutex> slot_lock(islot.mutex);
    islot.ref_count += 1;
  }
  return (uint64_t(obj.mask) << 32) | index;
}

bool resource_unpin(resource_t& obj, uint64_t id) {
  resource_release(obj);
  if (id == 0) return false;
  resourcecontext_t& ctx = resource_context();
  std::lock_guard<std::mutex> lock(ctx.pin_mutex);
  const uint64_t index = id & 0xFFFFFFFFull;
  const uint32_t mask = uint32_t(id >> 32);
  // An id must name a live entry with the mask it was handed out with: a stale
  // or made-up id would otherwise take over references that belong to another
  // pin, and that pin's receiver would later release them a second time.
  resourcepin_t* entry = index != 0 && index < array_size(ctx.pinned) ? array_at(ctx.pinned, index) : nullptr;
  if (entry == nullptr || entry->impl == nullptr || entry->mask != mask) {
    log_printf(LOGLEVEL_Error, LOGCATEGORY_General, "failed to unpin resource: %016llx",
               static_cast<unsigned long long>(id));
    return false;
  }
  obj.impl = entry->impl;
  obj.mask = entry->mask;
  entry->impl = nullptr;
  entry->mask = 0;
  // Empty entries at the end go (never entry 0); those in the middle stay, so
  // indexes grow while an older pin is outstanding.
  OB_ASSERT(array_size(ctx.pinned) >= 2);
  uint64_t size = array_size(ctx.pinned);
  while (size > 1 && array_get(ctx.pinned, size - 1)->impl == nullptr) --size;
  array_remove_range(ctx.pinned, size, array_size(ctx.pinned) - size);
  return true;
}
