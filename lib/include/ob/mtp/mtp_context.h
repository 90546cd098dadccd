#pragma once
// MtpContext: the per-thread state of every thread that drives devices: the
// scratch PTP buffer that all reads of the thread go into, the thread's
// barcode scanner and the two image settings. A small handle bound to the calling thread's record; the camera
// thread and the transfer threads open it at their start and close it at their
// end, all other code only binds.
#include <cstdint>

#include "ob/core/core_path.h"
#include "ob/mtp/mtp_buffer.h"

class BarcodeScanner;

namespace ob {

class MtpContext {
 public:
  explicit MtpContext(bool open);
  virtual ~MtpContext();

  void open();
  void close();
  bool isOpen() const;
  // The thread's scratch buffer; a buffer returned by a read is valid until the
  // thread's next read. Opens the thread's record on first use.
  mtpbuffer_t& buffer();
  bool cacheImages();        // setting "obcamera.cache_images" is "true"
  uint32_t maxTextureSize();  // setting "obimage.max_texture_size"
  // Where the thread writes preview levels: "cache" in the application folder,
  // taken when the record opens (empty without an application folder: no
  // levels are written). setCacheFolder points the thread elsewhere.
  const folder_t& cacheFolder();
  void setCacheFolder(const folder_t& folder);
  // The thread's barcode scanner, whose scratch pictures are reused from one
  // download to the next; freed when the record closes.
  BarcodeScanner& barcodeScanner();
  // Once a camera's queue of photos is empty: the image scratch and the
  // scanner's are given back when together they hold more than
  // IMAGE_KEEP_SCRATCH_BYTES, with what the photo's decode and scan freed, so
  // that a large photo's memory does not stay with an idle thread; smaller
  // ones keep theirs. Between the photos of a burst every scratch is kept: a
  // large one emptied had all its pages faulted in again for the next photo.
  void afterPhoto();
};

}  // namespace ob
