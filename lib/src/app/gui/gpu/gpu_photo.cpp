#include "ob/gui/gpu_photo.h"

#include <new>

#include "ob/core/core_assert.h"
#include "ob/core/core_datetime.h"
#include "ob/core/core_log.h"
#include "ob/core/core_path.h"
#include "ob/core/core_vocab.h"
#include "ob/db/schema_context.h"
#include "ob/gui/gpu_geometry.h"
#include "ob/gui/gpu_tracker.h"

namespace ob {

namespace {

// The file name of the photo for log lines (the whole path says too much).
String file_name(const gpuphoto_t& obj) {
  path_t path;
  path_init(path);
  path_set(path, obj.path);
  String name(path_filename(path));
  path_free(path);
  return name;
}

bool is_bound(const gpuphoto_t& obj) { return obj.photoId >= 0 || !obj.path.empty(); }

}  // namespace

gpuphoto_t* gpuphoto_create() { return new (std::nothrow) gpuphoto_t(); }

void gpuphoto_free(gpuphoto_t* obj, nanovg_context_t* ctx) {
  if (obj == nullptr) return;
  OB_ASSERT(obj->histogram_refcount == 0);
  for (gputexture_t& texture : obj->textures) gputexture_destroy(texture, ctx);
  histogram_free(obj->histogram);
  delete obj;
}

namespace {

// The file the row says is saved here; none for a photo still on its camera
// or on another computer, which the image thread could only fail to read.
const string_t& row_file(const PhotoRecord& row) {
  static const String none;
  return row.is_saved ? row.filename : none;
}

void take_row(gpuphoto_t& obj, const PhotoRecord& row) {
  obj.is_image = row.is_image;
  obj.path = row_file(row);
  obj.uuid = row.uuid;
  obj.row_width = row.width;
  obj.row_height = row.height;
  obj.file_bytes = row.num_bytes;
  obj.file_hash = row.hash;
}

// Another file than the one the record was made from: a new path, or the same
// path whose size or hash changed. A size or hash that was not known before
// (the hash comes after the save) is no change.
bool file_differs(const gpuphoto_t& obj, const PhotoRecord& row) {
  if (!string_eq(obj.path, row_file(row))) return true;
  if (obj.file_bytes != 0 && row.num_bytes != 0 && obj.file_bytes != row.num_bytes) return true;
  return !obj.file_hash.empty() && !string_is_empty(row.hash) && !string_eq(obj.file_hash, row.hash);
}

}  // namespace

void gpuphoto_bind_row(gpuphoto_t& obj, const PhotoRecord& row) {
  OB_ASSERT(!is_bound(obj));
  OB_ASSERT(row.id.isValid());
  obj.photoId = row.id.value;
  take_row(obj, row);
}

bool gpuphoto_follow_row(gpuphoto_t& obj, const PhotoRecord& row) {
  if (!OB_ASSERT(obj.photoId >= 0 && row.id.value == obj.photoId)) return false;
  const bool replaced = file_differs(obj, row);
  if (!replaced && obj.is_image == row.is_image) {
    // The hash and size arrive after the save: kept to tell a later change.
    if (obj.file_bytes == 0) obj.file_bytes = row.num_bytes;
    if (obj.file_hash.empty()) obj.file_hash = row.hash;
    return false;
  }
  // Level 0 gives the size again when the new file's differs.
  if (row.width != obj.row_width || row.height != obj.row_height) obj.width = obj.height = 0;
  take_row(obj, row);
  // What the old file could not give, the new one may; what it gave stays on
  // screen until the new file's levels replace it. A reply still on its way
  // read the old file: what it brings counts as stale.
  obj.unavailable = 0;
  obj.stale |= obj.loaded;
  if (obj.in_flight != 0) obj.stale_in_flight = true;
  return true;
}

void gpuphoto_set_photo(gpuphoto_t& obj, PhotoId photoId) {
  OB_ASSERT(photoId.isValid());
  PhotoRecord row = SchemaContext(true).getPhoto(photoId);
  // The binding is made anyway: a row that vanished meanwhile leaves a record
  // without a file, whose requests fail and mark its levels missing.
  row.id = photoId;
  gpuphoto_bind_row(obj, row);
}

void gpuphoto_set_file(gpuphoto_t& obj, const string_t& path) {
  OB_ASSERT(!is_bound(obj));
  obj.path = path;
  string_set_uuid(obj.uuid);
}

uint32_t gpuphoto_loadedbits(const gpuphoto_t& obj) {
  uint32_t bits = 0;
  for (uint32_t k = 0; k < GPUPHOTO_LEVELS; k++) {
    if (gputexture_is_loaded(obj.textures[k])) bits |= 1u << k;
  }
  if (histogram_is_valid(obj.histogram)) bits |= GPUPHOTO_Histogram;
  return bits;
}

void gpuphoto_request(gputracker_t& tracker, gpuphoto_t& obj, uint32_t bits) {
  OB_ASSERT(obj.loaded == gpuphoto_loadedbits(obj));
  if (obj.photoId >= 0 && !obj.is_image) return;
  // Nothing to read yet: the row's renewal brings the file.
  if (obj.path.empty()) return;
  // One request per photo at a time; a level that once failed is not asked
  // for again until the file changes.
  const uint32_t current = obj.loaded & ~obj.stale;
  if ((bits & (obj.unavailable | current | obj.pending)) != 0 || obj.in_flight != 0) return;
  if (obj.pending == 0 && !gputracker_request_load(tracker, &obj)) return;
  obj.pending |= bits;
}

void gpuphoto_request_sent(gpuphoto_t& obj) {
  obj.in_flight = obj.pending;
  obj.pending = 0;
}

void gpuphoto_request_dropped(gpuphoto_t& obj) {
  obj.pending = 0;
  obj.in_flight = 0;
  obj.stale_in_flight = false;
}

bool gpuphoto_take_delivered(gpuphoto_t& obj, uint32_t delivered) {
  const bool had_nothing = obj.loaded == 0;
  obj.loaded |= delivered;
  if (obj.stale_in_flight) {
    // Read from the file before the last one: the current file is asked for
    // again, and its failures say nothing about the current one.
    obj.stale |= delivered;
  } else {
    obj.stale &= ~delivered;
    obj.unavailable = (obj.unavailable | obj.in_flight) & ~delivered;
  }
  obj.in_flight = 0;
  obj.stale_in_flight = false;
  return had_nothing && delivered != 0;
}

gputexture_t* gpuphoto_texture_for_rect(gputracker_t& tracker, gpuphoto_t& obj, const Rect2& rect,
                                        Orientation orientation, uint32_t max_texture_size) {
  if (obj.photoId < 0 || !obj.is_image) return gpuphoto_texture_level0(tracker, obj);
  // Level 0 brings the exact size; until it is in, the row's size stands in.
  if (obj.width == 0 && obj.height == 0) {
    obj.width = obj.row_width;
    obj.height = obj.row_height;
    gpuphoto_request(tracker, obj, 1u << 0);
  }
  const uint32_t level = gpuphoto_choose_level(obj.width, obj.height, max_texture_size, rect, orientation);
  gpuphoto_request(tracker, obj, 1u << level);
  return &obj.textures[gpuphoto_fallback_level(obj.loaded, level)];
}

gputexture_t* gpuphoto_texture_level0(gputracker_t& tracker, gpuphoto_t& obj) {
  gpuphoto_request(tracker, obj, 1u << 0);
  return &obj.textures[0];
}

const histogram_t* gpuphoto_histogram(gputracker_t& tracker, gpuphoto_t& obj) {
  gpuphoto_request(tracker, obj, GPUPHOTO_Histogram);
  obj.histogram_used = time_now_us();
  return histogram_is_valid(obj.histogram) ? &obj.histogram : nullptr;
}

bool gpuphoto_build_request(gpuphoto_t& obj, msgbuilder_t& builder, uint32_t max_texture_size, msg_t** out) {
  OB_ASSERT(obj.pending != 0);
  bool ok = msgbuilder_begin(builder, IMAGEMSG_DecodeImage, MSGDATATYPE_Object) &&
            msgbuilder_add_str(builder, IMAGEPARAM_ImageFilename, obj.path) &&
            msgbuilder_add_str(builder, IMAGEPARAM_ImageUUID, obj.uuid) &&
            msgbuilder_add_u32(builder, IMAGEPARAM_MaxTextureSize, max_texture_size);
  for (uint32_t k = 0; ok && k < GPUPHOTO_LEVELS; k++) {
    if (obj.pending & (1u << k)) ok = msgbuilder_add_bool(builder, static_cast<uint16_t>(IMAGEPARAM_LoadTexture0 + k), true);
  }
  if (ok && (obj.pending & GPUPHOTO_Histogram)) ok = msgbuilder_add_bool(builder, IMAGEPARAM_GenerateHistogram, true);
  ok = ok && msgbuilder_end(builder, out);
  if (!ok) {
    obj.pending = 0;
    return false;
  }
  gpuphoto_request_sent(obj);
  return true;
}

namespace {

// The histogram pin: shared into the photo when it names a histogram.
bool take_histogram(gpuphoto_t& obj, uint64_t pin) {
  histogramresource handle;
  histogramresource_init(handle);
  bool ok = histogramresource_bind(handle, pin) && histogram_is_valid(*histogramresource_ptr(handle));
  if (ok) {
    // Views count their uses of the photo's histogram, not of one block: a
    // histogram of a replaced file is taken over between two frames while
    // the frames still draw the old one, as a replaced level is.
    OB_ASSERT(obj.histogram_refcount == 0 || histogram_is_valid(obj.histogram));
    histogram_assign(obj.histogram, *histogramresource_ptr(handle));
  }
  histogramresource_free(handle);
  return ok;
}

// Gives back a pin the photo has no use for, whatever kind it names.
void drop_pin(uint64_t pin) {
  resource_t resource;
  resource_init(resource);
  resource_unpin(resource, pin);
  resource_free(resource);
}

}  // namespace

bool gpuphoto_decode_reply(gpuphoto_t& obj, nanovg_context_t* ctx, const msg_t* reply) {
  const uint32_t before = gpuphoto_loadedbits(obj);
  uint32_t delivered = 0;
  // Every pin named here was made for this reply; whatever is not taken over
  // is given back, or the image thread's levels would stay pinned for good.
  // A reply of another kind is as good as a failure.
  const bool usable = !msg_is_nack(reply) && msg_id(reply) == IMAGEMSG_DecodeImage;
  const msgdata_t* root = msg_data(reply);
  const msgdata_t* child = root != nullptr && msgdata_type(root) == MSGDATATYPE_Object ? msgdata_next(root, nullptr) : nullptr;
  const String name = file_name(obj);
  for (; child != nullptr; child = msgdata_next(root, child)) {
    const uint16_t field = msgdata_field(child);
    uint64_t pin = 0;
    const bool texture = field >= IMAGEPARAM_TextureID0 && field < IMAGEPARAM_TextureID0 + GPUPHOTO_LEVELS;
    if ((!texture && field != IMAGEPARAM_HistogramID) || !msgdata_to_u64(child, pin) || pin == 0) continue;
    const uint32_t bit = texture ? 1u << (field - IMAGEPARAM_TextureID0) : GPUPHOTO_Histogram;
    // Only what this photo's request asked for, once each.
    if (!usable || (obj.in_flight & bit) == 0 || (delivered & bit) != 0) {
      drop_pin(pin);
      continue;
    }
    if (texture) {
      const uint32_t k = field - IMAGEPARAM_TextureID0;
      gputexture_t& t = obj.textures[k];
      if (!gputexture_load_resource(t, ctx, pin)) continue;
      gputexture_touch(t);
      log_printf(LOGLEVEL_Verbose, LOGCATEGORY_Graphics, "created GPU texture %u (%ux%u): %s", k, t.format.width,
                 t.format.height, name.c_str());
    } else {
      if (!take_histogram(obj, pin)) continue;
      // Just arrived counts as used, as for a level: the panel that asked
      // draws it at its next frame, which may be later than the purge.
      obj.histogram_used = time_now_us();
      log_printf(LOGLEVEL_Verbose, LOGCATEGORY_Graphics, "created GPU histogram: %s", name.c_str());
    }
    delivered |= bit;
  }
  gputexture_t& level0 = obj.textures[0];
  if (gputexture_is_loaded(level0)) {
    gputexture_touch(level0);
    obj.width = level0.format.width;
    obj.height = level0.format.height;
  }
  gpuphoto_take_delivered(obj, delivered);
  OB_ASSERT(obj.loaded == gpuphoto_loadedbits(obj));
  return before == 0 && delivered != 0;
}

bool gpuphoto_purge_histogram(gpuphoto_t& obj, int64_t cutoff) {
  if (!histogram_is_valid(obj.histogram) || obj.histogram_used >= cutoff || obj.histogram_refcount != 0) return false;
  histogram_free(obj.histogram);
  obj.histogram_used = 0;
  return true;
}

bool gpuphoto_purge(gpuphoto_t& obj, nanovg_context_t* ctx, int64_t cutoff) {
  for (uint32_t k = 0; k < GPUPHOTO_LEVELS; k++) {
    gputexture_t& t = obj.textures[k];
    const uint32_t w = t.format.width;
    const uint32_t h = t.format.height;
    if (gputexture_purge(t, ctx, cutoff)) {
      log_printf(LOGLEVEL_Verbose, LOGCATEGORY_Graphics, "purged GPU texture %u (%ux%u): %s", k, w, h,
                 file_name(obj).c_str());
    }
  }
  if (gpuphoto_purge_histogram(obj, cutoff)) {
    log_printf(LOGLEVEL_Verbose, LOGCATEGORY_Graphics, "purged GPU histogram: %s", file_name(obj).c_str());
  }
  obj.loaded = gpuphoto_loadedbits(obj);
  obj.stale &= obj.loaded;
  return obj.loaded == 0;
}

}  // namespace ob
