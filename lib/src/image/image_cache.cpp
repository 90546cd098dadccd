// The preview-level cache: level pyramid and histogram files of one photo.
#include "ob/image/image_cache.h"

#include "image/image_state.h"
#include "ob/core/core_assert.h"
#include "ob/core/core_datetime.h"
#include "ob/core/core_file.h"
#include "ob/core/core_log.h"
#include "ob/core/core_thread.h"
#include "ob/image/image.h"
#include "ob/image/image_context.h"
#include "ob/image/image_exif.h"
#include "ob/image/image_histogram_json.h"
#include "ob/image/image_jpeg.h"

namespace {

// Levels and histogram both go through the safe save: a level file that exists
// is always complete, and a photo counts as cached by its level-1 file.
constexpr uint32_t kLevelFileFlags = FILEFLAG_Write | FILEFLAG_Atomic | FILEFLAG_CreateFolder;

void store(cachedimage_t& obj, const folder_t& folder, const string_t& name, uint32_t max_texture_size) {
  folder_copy(obj.folder, folder);
  string_copy(obj.name, name);
  obj.max_texture_size = max_texture_size;
}

bool level_file_exists(const cachedimage_t& obj, uint32_t level) {
  path_t path;
  path_init(path);
  cachedimage_level_path(obj, level, path);
  const bool exists = path_exists(path);
  path_free(path);
  return exists;
}

static_assert(IMAGESCRATCH_Half0 == OBIMAGE_MAX_LEVELS, "one scratch slot per level, then the halvings");

// The buffer a step writes into: the thread's scratch buffer of the slot when
// the thread keeps one, else the caller's fresh buffer. Emptied first, so a
// block that is still shared (a published level in use) is dropped, not
// copied, when the step takes a new one.
pixels_t& target(uint32_t slot, pixels_t& fresh) {
  pixels_t* scratch = imagestate_scratch(slot);
  pixels_t& out = scratch != nullptr ? *scratch : fresh;
  pixels_clear(out);
  return out;
}

// The source scaled to width x height into out, in the source's format and
// orientation.
bool scale(const pixels_t& source, pixels_t& out, uint32_t width, uint32_t height) {
  const pixelformat_t& f = pixels_format(source);
  if (!pixels_alloc(out, width, height, f.format, f.orientation)) return false;
  ImageContext context(true);
  return context.blit(source, out, FILTERMODE_Linear, nullptr, nullptr);
}

// The photo fitted into width x height. Bilinear sampling at a reduction of
// two or less weighs every source pixel (at exactly two it is the 2 x 2
// mean), so larger reductions first halve the photo as often as they can and
// end with one bilinear step. This costs a small fraction of a Lanczos pass
// over the full-size photo and does not alias at any ratio.
bool fit(const pixels_t& photo, pixels_t& out, uint32_t width, uint32_t height) {
  pixels_t fresh[2];
  pixels_init(fresh[0]);
  pixels_init(fresh[1]);
  const pixels_t* from = &photo;
  uint32_t w = pixels_format(photo).width, h = pixels_format(photo).height;
  bool ok = true;
  // A last halving that lands on the wanted size is the final step itself.
  for (int i = 0; ok && w / 2 >= width && h / 2 >= height && (w / 2 != width || h / 2 != height); i ^= 1) {
    w /= 2;
    h /= 2;
    pixels_t& half = target(IMAGESCRATCH_Half0 + i, fresh[i]);
    ok = scale(*from, half, w, h);
    from = &half;
  }
  if (ok) ok = scale(*from, out, width, height);
  pixels_free(fresh[0]);
  pixels_free(fresh[1]);
  return ok;
}

// Publishes a level and writes its file. Published even when the file cannot
// be written.
void publish_level(cachedimage_t& obj, uint32_t level, const pixels_t& pixels, const buffer_t& encoded) {
  path_t path;
  path_init(path);
  cachedimage_level_path(obj, level, path);
  imageresource_save_encoded(obj.levels[level], path_string(path), kLevelFileFlags, IMAGEFORMAT_JPEG, pixels, encoded);
  path_free(path);
}

// Rows [first, first + count) of a level, encoded from its planes when it was
// made from them, else from its pixels; the bytes stay in the codec.
bool encode_rows(jpegcodec_t& codec, const pixels_t& pixels, const jpegplanes_t* planes, uint32_t first,
                 uint32_t count, const uint8_t** bytes, uint64_t* size) {
  return planes != nullptr ? jpeg_encode_planes_rows_kept(codec, *planes, first, count, bytes, size)
                           : jpeg_encode_rows_kept(codec, pixels, first, count, bytes, size);
}

// Level 0, the largest file, is encoded in two parts at once: a helper thread
// encodes its top rows while this thread makes and encodes the smaller levels
// and then the remaining rows, and the two are joined into the bytes of one
// encode (jpeg_join_bands). The helper only reads the pixels and encodes with
// a codec this thread lends it (whose output buffer stays warm from photo to
// photo); it is joined before anything is published or written.
struct levelzero_t {
  jpegcodec_t* codec;
  const pixels_t* pixels;
  const jpegplanes_t* planes;  // level 0 as planes when made from them: encoded from these
  uint32_t rows;  // rows [0, rows) of the level
  const uint8_t* bytes;
  uint64_t count;
};

void encode_level_zero(void* userctx) {
  levelzero_t* job = static_cast<levelzero_t*>(userctx);
  if (!encode_rows(*job->codec, *job->pixels, job->planes, 0, job->rows, &job->bytes, &job->count)) job->count = 0;
}

// The top part's share of level 0 in MCU rows (0: not split). This thread
// makes and encodes the smaller levels first, about half as much work as
// level 0's encode, so the helper takes four fifths of the rows and both
// finish at about the same time (measured: 70 to 90 % of the rows, 80 % best).
constexpr uint32_t kMinSplitMcuRows = 8;
uint32_t split_mcu_rows(const pixels_t& level0, uint32_t* mcu) {
  const pixelformat_t& f = pixels_format(level0);
  *mcu = f.format == PIXELFORMAT_L_8 ? 8 : 16;  // the encoder's sampling: 4:2:0 for colour
  const uint32_t n = (f.height + *mcu - 1) / *mcu;
  if (n < kMinSplitMcuRows) return 0;
  const uint32_t s = n * 4 / 5;
  return s < 2 ? 2 : (s > n - 2 ? n - 2 : s);
}

// The rows of a split level 0 below the helper's top, encoded on this thread
// while the helper works: the rest from two MCU rows above the split (kept in
// this thread's codec) and the last two MCU rows (copied out first).
struct levelrest_t {
  const uint8_t* bytes = nullptr;
  uint64_t count = 0;
  buffer_t last;
};

bool encode_level_rest(const pixels_t& pixels, const jpegplanes_t* planes, uint32_t mcu, uint32_t split,
                       levelrest_t& rest) {
  jpegcodec_t* codec = imagestate_jpeg();
  if (codec == nullptr) return false;
  const uint32_t h = pixels_format(pixels).height, n = (h + mcu - 1) / mcu;
  const uint8_t* bytes = nullptr;
  uint64_t count = 0;
  return encode_rows(*codec, pixels, planes, (n - 2) * mcu, h - (n - 2) * mcu, &bytes, &count) &&
         buffer_set_data(rest.last, bytes, count) &&
         encode_rows(*codec, pixels, planes, (split - 2) * mcu, h - (split - 2) * mcu, &rest.bytes, &rest.count);
}

// The histogram of level 1, counted while level 0 is encoded and written
// after the levels.
bool count_histogram(cachedimage_t& obj, const pixels_t& level1, histogram_t& histogram) {
  stopwatch_t timer;
  timer_init(timer);
  timer_start(timer, 0, TIMEUNIT_Infinite);
  if (!histogram_compute(histogram, level1)) {
    log_printf(LOGLEVEL_Warning, LOGCATEGORY_Image, "failed to compute image histogram: %s",
               path_cstr(obj.source_path));
    return false;
  }
  log_printf(LOGLEVEL_Verbose, LOGCATEGORY_Image, "computed image histogram in: %.2f ms",
             timer_elapsed_f(timer, TIMEUNIT_Milliseconds));
  return true;
}

void write_histogram(const cachedimage_t& obj, const histogram_t& histogram) {
  path_t path;
  path_init(path);
  cachedimage_histogram_path(obj, path);
  histogram_write_json(histogram, path);
  path_free(path);
}

// The levels and the histogram of the photo. Files appear in level order and
// the histogram last, as readers expect: a level-1 file means level 0 is
// there too. The smaller levels and the rest of level 0 are made and encoded
// while the helper encodes level 0's top; every file is written after it.
// Level 0's size for a photo of w x h: the photo fitted into the largest
// texture. False when the photo fits already (no level 0).
bool level_zero_size(uint32_t w, uint32_t h, uint32_t m, uint32_t* width, uint32_t* height) {
  *width = w;
  *height = h;
  if (w <= m && h <= m) return false;
  // In 32-bit floats with truncation, so the sizes match every other reader
  // of this cache.
  if (w < h) {
    *width = static_cast<uint32_t>(static_cast<float>(w) * (static_cast<float>(m) / static_cast<float>(h)));
    *height = m;
  } else {
    *width = m;
    *height = static_cast<uint32_t>(static_cast<float>(h) * (static_cast<float>(m) / static_cast<float>(w)));
  }
  return true;
}

// The photo is w x h; `image` holds it at that size or, decoded reduced, at
// least at level 0's size (the level sizes always come from the photo's).
// With planes, level 0 is already made as YCbCr planes (image unused): its
// pixels are converted from them and its file encoded from them.
void make_cache(cachedimage_t& obj, const image_t& image, uint32_t w, uint32_t h,
                const jpegplanes_t* planes = nullptr) {
  stopwatch_t timer;
  timer_init(timer);
  timer_start(timer, 0, TIMEUNIT_Infinite);
  const uint32_t m = obj.max_texture_size;
  uint32_t width = w, height = h;
  pixels_t fresh[OBIMAGE_MAX_LEVELS];
  buffer_t encoded[OBIMAGE_MAX_LEVELS];
  for (uint32_t level = 0; level < OBIMAGE_MAX_LEVELS; ++level) {
    pixels_init(fresh[level]);
    buffer_init(encoded[level]);
  }
  const pixels_t* levels[OBIMAGE_MAX_LEVELS] = {};
  thread_t helper;
  thread_init(helper);
  levelzero_t zero{imagestate_helper_jpeg(), nullptr, nullptr, 0, nullptr, 0};
  bool helper_running = false;
  uint32_t mcu = 0, split = 0;
  const pixels_t* previous = &image.pixels;
  bool ok = true;
  if (level_zero_size(w, h, m, &width, &height)) {
    log_printf(LOGLEVEL_Trace, LOGCATEGORY_Image, "resizing image to max texture size %dx%d -> %dx%d", w, h, width,
               height);
    pixels_t& level0 = target(IMAGESCRATCH_Level0, fresh[0]);
    ok = planes != nullptr ? planes->width == width && planes->height == height && jpeg_planes_to_rgba(*planes, level0)
                           : fit(image.pixels, level0, width, height);
    if (ok) {
      levels[0] = &level0;
      zero.planes = planes;
      split = split_mcu_rows(level0, &mcu);
      zero.pixels = &level0;
      zero.rows = split != 0 ? split * mcu : height;
      helper_running = zero.codec != nullptr && thread_start(helper, String("ob level"), encode_level_zero, &zero);
      if (!helper_running) split = 0;  // no helper: one encode of the whole, below
      previous = &level0;
    }
  }
  uint32_t made = 1;  // levels 1 .. made - 1
  for (; ok && made < OBIMAGE_MAX_LEVELS; ++made) {
    width >>= 1;
    height >>= 1;
    if (!(width > 32 || height > 32)) break;
    log_printf(LOGLEVEL_Trace, LOGCATEGORY_Image, "resizing image for level[%d] -> %dx%d", made, width, height);
    pixels_t& scaled = target(IMAGESCRATCH_Level0 + made, fresh[made]);
    if (!scale(*previous, scaled, width, height)) break;
    ImageContext context(true);
    // An encoder failure leaves the bytes empty: the level is published without a file.
    if (!context.encode(IMAGEFORMAT_JPEG, scaled, encoded[made])) buffer_clear(encoded[made]);
    levels[made] = &scaled;
    previous = &scaled;
  }
  histogram_t histogram;
  histogram_init(histogram);
  const bool counted = made > 1 && count_histogram(obj, *levels[1], histogram);
  // The rest of a split level 0 last, so the helper's top has the longest time.
  levelrest_t rest;
  buffer_init(rest.last);
  const bool rest_made = split != 0 && encode_level_rest(*levels[0], zero.planes, mcu, split, rest);
  if (helper_running) thread_join(helper, 0, TIMEUNIT_Infinite);
  if (levels[0] != nullptr) {
    const uint32_t height0 = pixels_format(*levels[0]).height;
    if (rest_made && zero.count > 0 &&
        jpeg_join_bands(zero.bytes, zero.count, rest.bytes, rest.count, buffer_data(rest.last),
                        buffer_num_bytes(rest.last), height0, encoded[0])) {
      // one file from the two parts
    } else if (helper_running && split == 0 && zero.count > 0) {
      // The helper's bytes are read where they lie; the file cache keeps its own copy.
      buffer_set_reference(encoded[0], zero.bytes, zero.count);
    } else {
      if (rest_made && zero.count > 0) {
        log_printf(LOGLEVEL_Warning, LOGCATEGORY_Image, "level 0 parts did not join; encoding it whole");
      }
      const uint8_t* bytes = nullptr;
      uint64_t count = 0;
      jpegcodec_t* codec = imagestate_jpeg();
      ImageContext context(true);
      if (zero.planes != nullptr && codec != nullptr &&
          jpeg_encode_planes_rows_kept(*codec, *zero.planes, 0, height0, &bytes, &count)) {
        if (!buffer_set_data(encoded[0], bytes, count)) buffer_clear(encoded[0]);
      } else if (!context.encode(IMAGEFORMAT_JPEG, *levels[0], encoded[0])) {
        buffer_clear(encoded[0]);
      }
    }
    publish_level(obj, 0, *levels[0], encoded[0]);
  }
  for (uint32_t level = 1; level < made; ++level) publish_level(obj, level, *levels[level], encoded[level]);
  log_printf(LOGLEVEL_Verbose, LOGCATEGORY_Image, "computed %ux%u image thumbnails in: %.2f ms", w, h,
             timer_elapsed_f(timer, TIMEUNIT_Milliseconds));
  if (counted) write_histogram(obj, histogram);
  histogram_free(histogram);
  buffer_free(rest.last);
  for (uint32_t level = 0; level < OBIMAGE_MAX_LEVELS; ++level) {
    pixels_free(fresh[level]);
    buffer_free(encoded[level]);
  }
}

}  // namespace

void cachedimage_init(cachedimage_t& obj) {
  folder_init(obj.folder);
  path_init(obj.source_path);
  string_init(obj.name);
  obj.max_texture_size = OBIMAGE_DEFAULT_MAX_TEXTURE_SIZE;
  imageresource_init(obj.source);
  for (imageresource& level : obj.levels) imageresource_init(level);
}

void cachedimage_free(cachedimage_t& obj) {
  folder_free(obj.folder);
  path_free(obj.source_path);
  string_free(obj.name);
  imageresource_free(obj.source);
  for (imageresource& level : obj.levels) imageresource_free(level);
}

void cachedimage_level_path(const cachedimage_t& obj, uint32_t level, path_t& out) {
  path_format_in_folder(out, obj.folder, "%u/%s_%u.jpeg", level, string_cstr(obj.name), level);
}

void cachedimage_histogram_path(const cachedimage_t& obj, path_t& out) {
  path_format_in_folder(out, obj.folder, "histogram/%s_h.json", string_cstr(obj.name));
}

bool cachedimage_load(cachedimage_t& obj, const folder_t& folder, const path_t& source, const string_t& name,
                      uint32_t max_texture_size) {
  store(obj, folder, name, max_texture_size);
  path_copy(obj.source_path, source);
  if (level_file_exists(obj, 1)) return true;
  if (!imageresource_is_valid(obj.source) && !imageresource_load(obj.source, path_string(source))) {
    log_printf(LOGLEVEL_Warning, LOGCATEGORY_Image, "failed to decode image: %s", path_cstr(source));
    return false;
  }
  const image_t& photo = *imageresource_ptr(obj.source);
  make_cache(obj, photo, image_pixelinfo(photo).width, image_pixelinfo(photo).height);
  return true;
}

void cachedimage_create(cachedimage_t& obj, const folder_t& folder, const image_t& image, const string_t& name,
                        uint32_t max_texture_size) {
  store(obj, folder, name, max_texture_size);
  path_clear(obj.source_path);
  OB_ASSERT(level_file_exists(obj, 1) == false);
  make_cache(obj, image, image_pixelinfo(image).width, image_pixelinfo(image).height);
}

void cachedimage_drop(const folder_t& folder, const string_t& name) {
  cachedimage_t job;
  cachedimage_init(job);
  store(job, folder, name, OBIMAGE_DEFAULT_MAX_TEXTURE_SIZE);
  path_t path;
  path_init(path);
  // Level 1 first: a reader never meets a level-1 file without the rest.
  cachedimage_level_path(job, 1, path);
  path_delete(path);
  for (uint32_t level = 0; level < OBIMAGE_MAX_LEVELS; ++level) {
    if (level == 1) continue;
    cachedimage_level_path(job, level, path);
    path_delete(path);
  }
  cachedimage_histogram_path(job, path);
  path_delete(path);
  path_free(path);
  cachedimage_free(job);
}

namespace {

// The planes of the slots from `slot` on (the thread's scratch), else the
// caller's fresh ones.
void planes_in(jpegplanes_t& planes, uint32_t slot, pixels_t fresh[3]) {
  for (uint32_t i = 0; i < 3; ++i) planes.plane[i] = &target(slot + i, fresh[i]);
}

// Level 0 from a photo's planes by one bilinear step per plane (the photo is
// less than twice level 0's size, so every sample is weighed), the chroma
// planes at their own half size as the file holds them.
bool fit_planes(const jpegplanes_t& photo, jpegplanes_t& level0, uint32_t width, uint32_t height) {
  if (!jpegplanes_alloc(level0, width, height, photo.orientation)) return false;
  ImageContext context(true);
  for (uint32_t i = 0; i < 3; ++i) {
    const rect from = rect_make(0.0f, 0.0f, float(jpegplanes_width(photo, i)), float(jpegplanes_height(photo, i)));
    const rect to = rect_make(0.0f, 0.0f, float(jpegplanes_width(level0, i)), float(jpegplanes_height(level0, i)));
    if (!context.blit(*photo.plane[i], *level0.plane[i], FILTERMODE_Linear, &from, &to)) return false;
  }
  jpegplanes_pad(level0);
  return true;
}

// The cache of a 4:2:0 JPEG decoded at full size for a level 0 below it,
// made without the full-size pixels: the photo's YCbCr planes are read
// straight from the file and reduced to level 0's planes, which are encoded
// as they are and converted to pixels only at level 0's size. Colour
// conversion, chroma upsampling and downsampling of the full-size photo are
// skipped, and the reduction handles 1.5 bytes a pixel instead of 4. False
// when the file is not such a JPEG (nothing written).
bool make_cache_from_planes(cachedimage_t& obj, jpegcodec_t& codec, const buffer_t& bytes, uint32_t width,
                            uint32_t height) {
  pixels_t fresh[6];
  for (pixels_t& p : fresh) pixels_init(p);
  jpegplanes_t photo, level0;
  planes_in(photo, IMAGESCRATCH_PhotoPlanes, fresh);
  planes_in(level0, IMAGESCRATCH_Level0Planes, fresh + 3);
  bool ok = jpeg_decode_planes(codec, buffer_data(bytes), buffer_num_bytes(bytes), photo);
  if (ok) {
    photo.orientation = exif_read_orientation(buffer_data(bytes), buffer_num_bytes(bytes));
    ok = fit_planes(photo, level0, width, height);
    // The full-size planes are not needed any more; a fresh block goes now.
    for (uint32_t i = 0; i < 3; ++i) pixels_free(fresh[i]);
    if (ok) {
      image_t unused;
      image_init(unused);
      make_cache(obj, unused, photo.width, photo.height, &level0);
      image_free(unused);
    }
  }
  for (pixels_t& p : fresh) pixels_free(p);
  return ok;
}

}  // namespace

bool cachedimage_create_from_bytes(cachedimage_t& obj, const folder_t& folder, const buffer_t& bytes,
                                   const string_t& name, uint32_t max_texture_size) {
  store(obj, folder, name, max_texture_size);
  path_clear(obj.source_path);
  OB_ASSERT(level_file_exists(obj, 1) == false);
  // A JPEG larger than level 0 is decoded straight at a reduced size that
  // still covers level 0 (read from its header); anything else at full size.
  uint32_t w = 0, h = 0, width = 0, height = 0;
  pixelformat_t header;
  jpegcodec_t* codec = imagestate_jpeg();
  const bool reduced = image_detect_format(bytes) == IMAGEFORMAT_JPEG && codec != nullptr &&
                       jpeg_info(*codec, buffer_data(bytes), buffer_num_bytes(bytes), nullptr, &header) &&
                       level_zero_size(header.width, header.height, max_texture_size, &width, &height);
  // Half size does not cover level 0: the photo would be decoded whole.
  const bool whole = reduced && ((header.width + 1) / 2 < width || (header.height + 1) / 2 < height);
  if (whole && make_cache_from_planes(obj, *codec, bytes, width, height)) return true;
  image_t fresh;
  image_init(fresh);
  ImageContext context(true);
  image_t* scratch = context.scratchImage();
  image_t& image = scratch != nullptr ? *scratch : fresh;
  image_clear(image);
  const bool ok = reduced ? context.decodeAtLeast(bytes, image, image.pixels, width, height)
                          : context.decode(bytes, image, image.pixels);
  // The JPEG decoder gives the reduced copy; a JPEG only the fallback decoder
  // reads (CMYK) comes at full size.
  const bool scaled = reduced && image_format(image) == IMAGEFORMAT_JPEG;
  w = scaled ? header.width : image_pixelinfo(image).width;
  h = scaled ? header.height : image_pixelinfo(image).height;
  if (ok) {
    make_cache(obj, image, w, h);
  } else {
    log_printf(LOGLEVEL_Warning, LOGCATEGORY_Image, "failed to decode image: %s", string_cstr(name));
  }
  image_clear(image);
  image_free(fresh);
  return ok;
}

uint64_t cachedimage_level(cachedimage_t& obj, uint32_t level) {
  if (!OB_ASSERT(level < OBIMAGE_MAX_LEVELS)) return 0;
  imageresource& handle = obj.levels[level];
  if (!imageresource_is_valid(handle)) {
    path_t path;
    path_init(path);
    cachedimage_level_path(obj, level, path);
    imageresource_load(handle, path_string(path));
    path_free(path);
  }
  if (imageresource_is_valid(handle)) return imageresource_pin(handle);
  if (level != 0) return 0;
  if (!imageresource_is_valid(obj.source) && !imageresource_load(obj.source, path_string(obj.source_path))) return 0;
  return imageresource_pin(obj.source);
}

uint64_t cachedimage_histogram(cachedimage_t& obj) {
  path_t path;
  path_init(path);
  cachedimage_histogram_path(obj, path);
  histogramresource handle;
  histogramresource_init(handle);
  uint64_t pin = 0;
  if (histogramresource_load(handle, path_string(path))) pin = histogramresource_pin(handle);
  histogramresource_free(handle);
  path_free(path);
  return pin;
}
