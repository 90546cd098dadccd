#pragma once
// Building the range of a Quality binding (private to the drivers in lib/src):
// two allowed-value lists of the camera, the image sizes and a compression or
// file format, paired into one sorted list of choices.
//
// The lists are the camera's. A value listed twice is offered once, at most
// MTPQUALITY_MAX_VALUES distinct values are taken from each list and at most
// MTPQUALITY_MAX_ENTRIES choices are made, all sorted once: a camera listing
// hundreds of values costs a bounded build, not a camera thread stalled for
// seconds. Real bodies list a handful of sizes and a dozen compressions.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "ob/mtp/mtp_device.h"

constexpr size_t MTPQUALITY_MAX_VALUES = 64;
constexpr size_t MTPQUALITY_MAX_ENTRIES = 1024;

// One allowed value taken into the build: its index in the camera's list and
// its text (for a size, its label once named).
struct mtpqualityitem_t {
  uint32_t index = 0;
  std::string text;
};

// The first MTPQUALITY_MAX_VALUES distinct allowed values of `desc`, in list
// order, each with the index of its first occurrence (the one a current value
// is found at) and an empty text. A list that is no array gives none. Logs a
// Warning naming the property when values were left out.
std::vector<mtpqualityitem_t> mtpquality_distinct(mtpdevice_t& device, const mtpdevicepropdesc_t& desc);

// Names the sizes ranked by width: `by_width` holds positions in `sizes`,
// narrowest first. Rank k of n becomes "Large" (k = n - 1), "Small" (k = 0),
// "Medium" (k = 1) or "Medium%u" of k; a size not ranked keeps its text.
void mtpquality_name_sizes(std::vector<mtpqualityitem_t>& sizes, const std::vector<size_t>& by_width);

// The range and its raw values. For every size (outer) and every second value
// (inner): a second value for which `alone` is true is one choice of its own
// text, made with the size of allowed-value index `largest` only; any other is
// "%s %s" of its text and the size's text. The choices are sorted by text once
// (byte order; equal texts in the order made); each raw value is
// (size index << 16 | second index).
void mtpquality_build(mtpdevice_t& device, const std::vector<mtpqualityitem_t>& sizes, uint32_t largest,
                      const std::vector<mtpqualityitem_t>& seconds, bool (*alone)(const std::string& text),
                      Stringarray& range, array_t<int32_t>& raw);
