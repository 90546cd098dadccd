#pragma once
// Decodes many cameras' live-view frames in the background (LiveviewDecoder):
// a panel that shows dozens of cameras in live view tells the decoder each
// frame which cameras it shows and how large; every new frame of those
// cameras is then decoded on a few worker threads as it arrives, and the
// panel's next frame hands the decoded pictures to the grid (collect) before
// drawing. A frame never waits for a decode: a tile whose picture is not
// decoded yet shows the camera's previous one. A camera whose frames come
// faster than they are decoded has only its newest one decoded. The workers
// start on the first decode and end with the object. Every member but the
// workers' own work runs on the GUI thread (the grid's thread).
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

  // At most `workers` threads; -1 takes one fewer than the cores this process
  // may run on, at most three. With none, frames are decoded on the caller's
  // thread as they are asked for.
  explicit LiveviewDecoder(int workers = -1);
  ~LiveviewDecoder();
  LiveviewDecoder(const LiveviewDecoder&) = delete;
  LiveviewDecoder& operator=(const LiveviewDecoder&) = delete;

  // The cameras shown now and the size each is shown at, replacing those of
  // the last call; their frames not decoded nor queued yet are queued. The
  // number of frames taken.
  int show(grid_t& grid, const std::vector<Ask>& asks);
  // A camera's new frame was stored: queued when the camera is shown. A
  // camera with a frame queued and not started has it replaced instead.
  void arrived(grid_t& grid, int64_t cameraId);
  // Hands the pictures decoded since the last call to the grid, oldest
  // first; the number that became their camera's picture.
  int collect(grid_t& grid);
  // Pictures decoded and not collected yet: the next frame shows them.
  bool hasDecoded() const;
  // The camera is gone: it is no longer shown, its queued frame is dropped
  // and a decode under way is not handed to the grid.
  void forget(int64_t cameraId);
  // Returns when no decode is queued or under way (benchmarks and tests).
  void wait();
  // show, wait and collect: every ask's frame decoded before it returns; the
  // number decoded.
  int decode(grid_t& grid, const std::vector<Ask>& asks);
  int workerCount() const { return m_workers; }

 private:
  bool start();
  // Takes the camera's new frame, if any, into a job: true when it did.
  bool queue(grid_t& grid, const Ask& ask);
  int m_workers;
  bool m_started = false;
  std::unique_ptr<LiveviewDecoderShared> m_shared;
};

}  // namespace ob
