// Aligned allocation on Linux.
#include <cstdlib>

#include "ob/core/core_platform.h"
#include "ob/core/core_sanitizer.h"

namespace {
// What plain malloc guarantees. The address sanitizer promises less than glibc,
// so there only the smallest alignment goes through malloc.
#if OB_ADDRESS_SANITIZER
constexpr size_t MALLOC_ALIGNMENT = 8;
#else
constexpr size_t MALLOC_ALIGNMENT = alignof(std::max_align_t);
#endif
}  // namespace

void* platform_aligned_alloc(size_t size, size_t alignment) {
  if (alignment == 0 || (alignment & (alignment - 1)) != 0) return nullptr;
  if (alignment <= MALLOC_ALIGNMENT) return std::malloc(size);
  // aligned_alloc wants a size that is a multiple of the alignment.
  const size_t rounded = (size + alignment - 1) / alignment * alignment;
  if (rounded < size) return nullptr;
  return std::aligned_alloc(alignment, rounded);
}

void platform_aligned_free(void* ptr) { std::free(ptr); }
