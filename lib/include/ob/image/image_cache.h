#pragma once
// Loaders of the image resources, and the preview-level cache.
//
// Decoded images and histograms travel between threads as shared resources
// named by the path of the file they come from, so every thread that loads the
// same file meets one decoded copy.
//
// The preview cache keeps, per photo, a pyramid of reduced copies (levels) and
// a histogram below a cache folder:
//   "<L>/<name>_<L>.jpeg"        level L = 0..8 (JPEG, quality 92, orientation)
//   "histogram/<name>_h.json"    the histogram of level 1
// Level 0 is the photo fitted into the largest texture size and exists only
// when the photo is larger; level L >= 1 halves level L - 1 (or the photo),
// while one side stays above 32 pixels. Every level is made bilinearly from
// the one before, level 0 by halving the photo while it is at least twice the
// size and one last step, so the full-size photo is read once and no
// reduction skips source pixels. A photo counts as cached when its
// level-1 file exists. Every file is written by a safe save (temporary file and
// rename), so a reader never takes a torn file for the cache. Level 0, by far
// the largest file, is encoded in two row bands at once, the top by a
// short-lived helper thread (one per job, joined before the job returns) and
// the rest by the calling thread after the smaller levels, and the bands are
// joined into the bytes one encode gives; the files still appear in level
// order.
#include <cstdint>

#include "ob/core/core_path.h"
#include "ob/core/core_pixels.h"
#include "ob/core/core_resource_types.h"
#include "ob/core/core_string.h"

// --- resource loaders ----------------------------------------------------------
// The image decoded from the file, in the resource named by the path; decoded
// again only when the file's timestamp differs from the one stored with the
// image. True with read access held.
bool imageresource_load(imageresource& obj, const string_t& path);
// Publishes the pixels as an image of the format in the resource named by the
// path and writes them encoded (JPEG) with the file flags. The image is
// published even when encoding or writing fails (then with timestamp 0).
bool imageresource_save(imageresource& obj, const string_t& path, uint32_t flags, ImageFormat format,
                        const pixels_t& pixels);
// The same with the pixels already encoded: publishes them and writes the
// bytes (none: nothing is written, as after a failed encode).
bool imageresource_save_encoded(imageresource& obj, const string_t& path, uint32_t flags, ImageFormat format,
                                const pixels_t& pixels, const buffer_t& encoded);
// The histogram file's values in the resource named by the path (read on every
// call). True with read access held.
bool histogramresource_load(histogramresource& obj, const string_t& path);

// --- preview cache -------------------------------------------------------------
constexpr uint32_t OBIMAGE_MAX_LEVELS = 9;
constexpr uint32_t OBIMAGE_DEFAULT_MAX_TEXTURE_SIZE = 4096;

struct cachedimage_t {
  folder_t folder;        // root of the cache
  path_t source_path;     // the photo file; empty for jobs made from a decoded image
  string_t name;          // the photo's uuid text, used in the file names
  uint32_t max_texture_size = OBIMAGE_DEFAULT_MAX_TEXTURE_SIZE;
  imageresource source;   // the decoded full-size photo
  imageresource levels[OBIMAGE_MAX_LEVELS];
};

void cachedimage_init(cachedimage_t& obj);
void cachedimage_free(cachedimage_t& obj);

// Builds the levels and the histogram from the photo file unless its level-1
// file exists. False when the photo cannot be decoded (nothing written).
bool cachedimage_load(cachedimage_t& obj, const folder_t& folder, const path_t& source, const string_t& name,
                      uint32_t max_texture_size);
// The same from an image the caller already decoded.
void cachedimage_create(cachedimage_t& obj, const folder_t& folder, const image_t& image, const string_t& name,
                        uint32_t max_texture_size);
// The same from the photo's bytes (a download still in memory: the file is
// not read back). A JPEG at least twice level 0's size is decoded only at a
// reduced size that covers level 0 (1/2, 1/4 or 1/8); the level sizes are
// still those of the photo. A 4:2:0 JPEG larger than level 0 but less than
// twice its size is read as its YCbCr planes, which are reduced to level 0's
// planes (one bilinear step each) and encoded as they are; level 0's pixels
// come from those planes with each chroma sample covering its 2 x 2 pixels,
// and the smaller levels from these pixels as always. Decoded into the
// thread's scratch image (or planes) when it keeps one.
// False, logged, when the bytes do not decode (nothing written).
bool cachedimage_create_from_bytes(cachedimage_t& obj, const folder_t& folder, const buffer_t& bytes,
                                   const string_t& name, uint32_t max_texture_size);
// Drops a photo's cache files: its level-1 file first, so the photo no longer
// counts as cached while the rest goes, then the other levels and the
// histogram. For a photo saved again (a reshoot, a new download of it): the
// files made from its earlier bytes must not stand for the new ones, nor be
// left beside a new pyramid with fewer levels.
void cachedimage_drop(const folder_t& folder, const string_t& name);
// A level as a pinned image resource (0: none). Level 0 falls back to the photo
// itself when it has no level 0.
uint64_t cachedimage_level(cachedimage_t& obj, uint32_t level);
// The histogram as a pinned histogram resource (0: none).
uint64_t cachedimage_histogram(cachedimage_t& obj);

void cachedimage_level_path(const cachedimage_t& obj, uint32_t level, path_t& out);
void cachedimage_histogram_path(const cachedimage_t& obj, path_t& out);
