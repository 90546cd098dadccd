#pragma once
// The histogram file of the preview cache: UTF-8 with a byte-order mark,
// pretty-printed, {"format": 1, "luminance": {"max_value", "values"[256]},
// "red", "green", "blue" alike, "clipped_max_value"}.
#include "ob/core/core_path.h"
#include "ob/core/core_resource_types.h"

// Written atomically (temporary file and rename, parent folder created), so a
// reader never meets half a file.
bool histogram_write_json(const histogram_t& histogram, const path_t& path);
// Reads the file into the handle's block (allocated when it has none). False
// when it does not parse, "format" is not 1, or a channel lacks "max_value" or
// 256 "values"; "clipped_max_value" may be missing (0).
bool histogram_read_json(histogram_t& histogram, const path_t& path);
