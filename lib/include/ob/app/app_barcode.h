#pragma once
// Barcode: the main thread's side of barcode scanning. It offers
//   - scanPhotos / scanPhoto: queue a scan of stored photos on the barcode
//     worker thread (started on first need); the results arrive later as
//     database changes: the photo's barcode columns, its new name when the
//     file-name expression uses the barcode, and a barcodes row;
//   - scanLiveviewFrame: scan one live-view frame here, at once.
// A found barcode becomes the option `barcode` (published to the grid, so the
// camera services name later photos with it) and, when the reset options say
// so, restarts the sequence and batch numbers.
//
//   Barcode& b = AppContext().barcode();
//   b.open();                        // application start: node "barcode"
//   b.scanPhotos(selection);         // any number of times
//   b.close();                       // shutdown: queued scans are discarded
//
// Main thread only: the node is attached there and the replies are handled
// there, one at a time.
#include <cstdint>

#include "ob/core/core_msgbuilder.h"
#include "ob/core/core_msgnode.h"
#include "ob/core/core_resource_types.h"
#include "ob/core/inline/core_task.h"
#include "ob/grid/grid.h"
#include "ob/grid/grid_selection.h"
#include "ob/image/image_barcode.h"

namespace ob {

class AppLogic;
class Options;

class Barcode {
 public:
  Barcode(grid_t& grid, Options& options, AppLogic& logic);
  virtual ~Barcode();  // closes
  Barcode(const Barcode&) = delete;
  Barcode& operator=(const Barcode&) = delete;

  // Names the node "barcode" and attaches it to the calling (main) thread.
  void open();
  // Fails every queued scan ("discarding %llu barcode scan requests"; their
  // late replies find no task) and detaches the node. Closing twice is fine.
  void close();

  // Single: the current photo; Multiple: each id; All: every photo of the
  // database. A selection that selects nothing sends nothing.
  void scanPhotos(const PhotoSelection& selection);
  // One request for the photo's file (ids of 0 or less are ignored).
  void scanPhoto(int64_t photoId);
  // Scans a live-view frame of the camera with this thread's scanner; a find
  // becomes a barcodes row of the camera. True when one was found.
  bool scanLiveviewFrame(const image_t& frame, int64_t cameraId);

  bool isOpen() const { return m_open; }
  // Scans sent and not answered yet.
  uint64_t numPending() const;
  const msgnode_t& node() const { return m_node; }

 private:
  static void onMessage(msgnode_t& node, const msg_t* msg, void* userctx);
  void handleReply(const msg_t* reply);
  // A find takes over the option `barcode` (published when it changed) and
  // restarts the numbers at `restart_at` when the reset options are on.
  void takeOver(const string_t& text, uint32_t restart_at);

  grid_t& m_grid;
  Options& m_options;
  AppLogic& m_logic;
  msgnode_t m_node;
  msgbuilder_t m_builder;
  tasklist_t<int64_t> m_requests;  // one per scan sent; payload: the photo id
  BarcodeScanner m_scanner;        // live-view frames only
  bool m_open = false;
};

}  // namespace ob
