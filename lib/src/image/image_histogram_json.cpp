// The histogram file: JSON text of a histogram block.
#include "ob/image/image_histogram_json.h"

#include "ob/core/core_file.h"
#include "ob/core/core_json.h"
#include "ob/core/core_string.h"
#include "ob/image/image.h"

namespace {

struct channel_t {
  const string_t& name;
  uint32_t offset;
};

const channel_t kChannels[4] = {{"luminance"_str, HISTOGRAM_Luminance},
                                {"red"_str, HISTOGRAM_Red},
                                {"green"_str, HISTOGRAM_Green},
                                {"blue"_str, HISTOGRAM_Blue}};

// The whole text, root closed here: the writer links the caller's block
// records, so each must stay alive until its end.
bool write_text(jsonwriter_t& w, const float* block) {
  jsonwriter_block_t root;
  if (!jsonwriter_begin(w, JSONTYPE_Object, root, true) || !jsonwriter_add_int(w, "format"_str, 1)) return false;
  for (const channel_t& channel : kChannels) {
    jsonwriter_block_t object, values;
    if (!jsonwriter_begin_member(w, JSONTYPE_Object, object, channel.name, true) ||
        !jsonwriter_add_float(w, "max_value"_str, block[channel.offset]) ||
        !jsonwriter_begin_member(w, JSONTYPE_Array, values, "values"_str, true)) {
      return false;
    }
    for (uint32_t i = 0; i < HISTOGRAM_NumBins; ++i) {
      if (!jsonwriter_push_float(w, block[channel.offset + 1 + i])) return false;
    }
    jsonwriter_end(w);
    jsonwriter_end(w);
  }
  if (!jsonwriter_add_float(w, "clipped_max_value"_str, block[HISTOGRAM_ClippedMax])) return false;
  return string_length(jsonwriter_end(w)) != 0;
}

}  // namespace

bool histogram_write_json(const histogram_t& histogram, const path_t& path) {
  if (!histogram_is_valid(histogram)) return false;
  jsonwriter_t w;
  jsonwriter_lock(w);
  bool ok = write_text(w, histogram.block);
  if (ok) ok = path_save_string(path, w.text, FILEFLAG_Write | FILEFLAG_Atomic | FILEFLAG_CreateFolder);
  jsonwriter_unlock(w);
  return ok;
}

bool histogram_read_json(histogram_t& histogram, const path_t& path) {
  textfile_t file;
  textfile_init(file);
  bool ok = textfile_load_path(file, path);
  JsonDocument doc;
  ok = ok && doc.parse(textfile_string(file));
  textfile_free(file);
  const jsonnode_t* root = ok ? doc.root() : nullptr;
  const jsonnode_t* format = json_member(root, "format"_str);
  if (root == nullptr || json_type(format) != JSONTYPE_Number || json_int(format) != 1) return false;
  float values[HISTOGRAM_NUM_VALUES] = {};
  for (const channel_t& channel : kChannels) {
    const jsonnode_t* object = json_member(root, channel.name);
    const jsonnode_t* top = json_member(object, "max_value"_str);
    const jsonnode_t* bins = json_member(object, "values"_str);
    if (top == nullptr || json_type(bins) != JSONTYPE_Array || json_size(bins) != HISTOGRAM_NumBins) return false;
    values[channel.offset] = json_float(top);
    uint32_t i = 0;
    for (const jsonnode_t* bin = json_next(bins, nullptr); bin != nullptr && i < HISTOGRAM_NumBins;
         bin = json_next(bins, bin)) {
      values[channel.offset + 1 + i++] = json_float(bin);
    }
  }
  values[HISTOGRAM_ClippedMax] = json_float(json_member(root, "clipped_max_value"_str));
  float* block = nullptr;
  if (!histogram_lock(histogram, &block)) return false;
  std::copy(values, values + HISTOGRAM_NUM_VALUES, block);
  histogram_unlock(histogram);
  return true;
}
