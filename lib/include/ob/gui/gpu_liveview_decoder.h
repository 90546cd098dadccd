#pragma once
// Decodes many cameras' new live-view frames at once (LiveviewDecoder): a
// panel that shows dozens of cameras in live view gets every new frame it is
// about to draw decoded on a few worker threads and the calling thread
// together, at the size each tile asks for, before it draws. The later
// LiveviewTexture::update of each camera then finds its picture decoded and
// only uploads it. The workers start on the first call and end with the
// object. GUI thread only (the grid's thread), like the grid's live-view slots.
#include <cstdint>
#include <memory>
#include <vector>

class grid_t;

namespace ob {

struct LiveviewDecoderShared;

class LiveviewDecoder {
 public:
  struct Ask {
    int64_t cameraId = -1;
    uint32_t width = 0;   // at least this many pixels wide (0 x 0: full size)
    uint32_t height = 0;
  };

  // At most `workers` threads beside the caller; -1 takes one fewer than the
  // cores this process may run on, at most three.
  explicit LiveviewDecoder(int workers = -1);
  ~LiveviewDecoder();
  LiveviewDecoder(const LiveviewDecoder&) = delete;
  LiveviewDecoder& operator=(const LiveviewDecoder&) = delete;

  // Decodes what grid_liveview_frame would decode for each ask and returns
  // when all are done; the number decoded. Frames already decoded large
  // enough are left alone.
  int decode(grid_t& grid, const std::vector<Ask>& asks);
  int workerCount() const { return m_workers; }

 private:
  bool start();
  int m_workers;
  bool m_started = false;
  std::unique_ptr<LiveviewDecoderShared> m_shared;
};

}  // namespace ob
