#pragma once
// Each thread's image codecs and the decoder chain.
//
// Codec objects (libjpeg, LibRaw) are expensive to set up and must not be shared
// between threads, so every thread gets its own set in a thread-local image
// state, made the first time an ImageContext asks for it and kept until the
// thread ends. ImageContext is the handle through which a thread reaches its
// state: it is made on the stack wherever images are decoded, encoded, scaled or
// counted, owns nothing and must not be passed to another thread.
//
// The decoder chain turns the bytes of any photo or live-view frame into
// pixels: JPEG first when the bytes say JPEG, then a raw file's embedded JPEG
// thumbnail (LibRaw), then a CR3 preview, then OpenCV as the last resort.
#include <cstdint>

#include "ob/core/core_buffer.h"
#include "ob/core/core_geometry.h"
#include "ob/core/core_pixels.h"
#include "ob/core/core_resource_types.h"

// Filters of scaled blits (OpenCV interpolation in brackets).
enum FilterMode : uint8_t {
  FILTERMODE_Nearest = 0,  // INTER_NEAREST
  FILTERMODE_Linear = 1,   // INTER_LINEAR
  FILTERMODE_Lanczos = 2,  // INTER_LANCZOS4
  FILTERMODE_Area = 3,     // INTER_AREA
};

struct imagestate_t;

// Decoders of the calling thread refuse pictures of more pixels than this
// (width x height) before taking any memory: a damaged header must not make a
// thread allocate gigabytes. 2^28 is far above any camera's picture.
constexpr uint64_t IMAGE_DEFAULT_MAX_PIXELS = uint64_t(1) << 28;
void image_set_max_pixels(uint64_t count);

// A thread's scratch (and a barcode scanner's) is kept for the next photo up
// to this: what a photo of some megapixels needs. A larger photo's is given
// back once it is done, with what its decode and scan freed meanwhile.
constexpr uint64_t IMAGE_KEEP_SCRATCH_BYTES = uint64_t(32) << 20;
// Hands the memory the thread's allocator holds freed back to the system:
// glibc keeps what a thread frees below its mapping threshold in that
// thread's arena, resident long after the photo.
void image_give_back_memory();

class ImageContext {
 public:
  // Binds to the calling thread's state; with open_when_needed the state is set
  // up when it is not yet.
  explicit ImageContext(bool open_when_needed = true);
  virtual ~ImageContext();
  ImageContext(const ImageContext&) = delete;
  ImageContext& operator=(const ImageContext&) = delete;

  bool is_open() const;
  // Sets up the codecs of the thread (asserts it was not done yet); true.
  bool open();

  // The thread's scratch: the big pixel buffers of the per-photo path (a
  // decode target, the buffers the preview levels are made in and the copy
  // of a photo's bytes that its metadata is written into), kept and
  // grown from photo to photo instead of taken fresh from the system for
  // every photo. At most one photo's worth: each buffer is reused when nobody
  // else holds its bytes any more (a published level still in use makes the
  // next photo take a new one and leave the old to its holders). Threads that
  // handle photo after photo open it at their start; closeScratch frees it
  // and must come before the thread leaves the core context. Without an open
  // scratch every photo takes fresh buffers.
  void openScratch();
  void closeScratch();
  // The scratch decode target, or null when the scratch is not open. It stays
  // the thread's: callers clear it rather than free it.
  image_t* scratchImage();
  // Capacity held by the scratch buffers (0 when closed).
  uint64_t scratchBytes() const;
  // Frees the scratch buffers, leaving the scratch open and empty.
  void emptyScratch();

  // The decoder chain: sets the image's format and fills the pixel buffer
  // (usually the image's own). After a decoder that could not tell the
  // orientation, the EXIF orientation of the bytes is taken when there is one.
  // JPEG bytes that no decoder reads log Error "JPEG decoder error" (also in
  // info).
  bool decode(const buffer_t& bytes, image_t& image, pixels_t& pixels);
  // The same, except that a JPEG is decoded at the smallest of the scalings
  // 1/8, 1/4 and 1/2 that still gives at least min_width x min_height (else,
  // and for other formats, at full size): for callers that only need a
  // reduced copy.
  bool decodeAtLeast(const buffer_t& bytes, image_t& image, pixels_t& pixels, uint32_t min_width,
                     uint32_t min_height);
  // Size and orientation without decoding: JPEG header, raw file header, CR3
  // preview header. The summary, when given, gets the size and orientation.
  bool info(const buffer_t& bytes, ImageFormat* format, pixelformat_t* pixelformat, exif_t* summary);
  // JPEG (quality 92, with the orientation marker); other formats give false.
  bool encode(ImageFormat format, const pixels_t& pixels, buffer_t& out);
  // Scaled copy of the source rectangle into the destination rectangle (none:
  // the whole image; a rectangle outside its image: false). The destination
  // must be allocated. Filtered by OpenCV between equal pixel formats, else a
  // nearest-neighbour copy with format conversion.
  bool blit(const pixels_t& source, pixels_t& destination, FilterMode filter, const rect* source_rect,
            const rect* destination_rect);
  bool histogram(const pixels_t& pixels, histogram_t& histogram);
  // Length of the JPEG stream up to its end marker; 0 when the bytes are not a
  // JPEG or the end is not found.
  uint64_t jpeg_size(const buffer_t& bytes);

 private:
  imagestate_t* m_tls;
};
