#pragma once
// A database photo on the GPU (gpuphoto_t). For now it carries only what the
// views count: how many frames use its histogram. Its level pyramid joins it
// with the texture cache's decode requests.
#include <cstdint>

namespace ob {

struct gpuphoto_t {
  int32_t histogram_refcount = 0;  // uses registered by views in the current frame
};

}  // namespace ob
