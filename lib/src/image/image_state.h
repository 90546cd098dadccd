#pragma once
// The per-thread limits and scratch buffers of the image state (private to the
// image library).
#include <cstdint>

#include "ob/core/core_pixels.h"
#include "ob/image/image_jpeg.h"

// Largest image (width x height) a decoder of this thread allocates; larger
// pictures are refused before any pixel memory is taken.
uint64_t imagestate_max_pixels();

// Slots of the thread's reusable pixel buffers: one per preview level, two
// for the halvings on the way to level 0, and the YCbCr planes of a photo and
// of its level 0 when level 0 is made from them.
enum : uint32_t {
  IMAGESCRATCH_Level0 = 0,
  IMAGESCRATCH_Half0 = 9,  // after the levels 0..8
  IMAGESCRATCH_Half1 = 10,
  IMAGESCRATCH_PhotoPlanes = 11,   // 3 slots: Y, Cb, Cr
  IMAGESCRATCH_Level0Planes = 14,  // 3 slots
  IMAGESCRATCH_Count = 17,
};

// The thread's buffer of the slot while its scratch is open (ImageContext::
// openScratch), else null: the caller then makes a fresh buffer.
pixels_t* imagestate_scratch(uint32_t slot);

// The thread's reusable block for a tagged copy of a photo's bytes while its
// scratch is open, else null.
buffer_t* imagestate_scratch_bytes();

// A second JPEG codec of the thread, lent to a helper thread that encodes a
// file while this thread goes on with other work (its output buffer is kept
// from photo to photo like the scratch). Null when it cannot be made.
jpegcodec_t* imagestate_helper_jpeg();
// The thread's own JPEG codec (set up when needed), for encodes whose bytes
// are read where the codec keeps them. Null when it cannot be made.
jpegcodec_t* imagestate_jpeg();
