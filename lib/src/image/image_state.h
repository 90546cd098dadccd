#pragma once
// The per-thread limits of the decoders (private to the image library).
#include <cstdint>

// Largest image (width x height) a decoder of this thread allocates; larger
// pictures are refused before any pixel memory is taken.
uint64_t imagestate_max_pixels();
