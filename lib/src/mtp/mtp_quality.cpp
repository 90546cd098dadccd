// The Quality range: two allowed-value lists of the camera paired into sorted,
// bounded choices.
#include "mtp/mtp_quality.h"

#include <algorithm>
#include <cstring>
#include <unordered_set>

#include "ob/core/core_log.h"
#include "ob/mtp/mtp_codes.h"

namespace {

// The bytes that tell allowed values of one list apart: the text of a STR
// element, the 64-bit pattern of an integer one.
std::string value_key(const mtpvalue_t& values, uint64_t i) {
  // The string's length is passed along with its text, so the key takes that many bytes and does
  // not rely on a terminator.
  if (values.type == MTPDATATYPE_ASTR) {
    const string_t& s = stringarray_get(values.as.astr, i);
    return std::string(string_cstr(s), string_length(s));
  }
  const uint64_t bits = mtpvalue_array_get_uint64(values, i);
  std::string key(sizeof(bits), '\0');
  std::memcpy(key.data(), &bits, sizeof(bits));
  return key;
}

// Guards mtpvalue_array_size, which asserts on a type that is no array and then reports one
// element. The range test relies on the integer array codes being consecutive from AINT8 to
// AUINT64.
bool is_listable(uint16_t type) {
  return type == MTPDATATYPE_ASTR || (type >= MTPDATATYPE_AINT8 && type <= MTPDATATYPE_AUINT64);
}

}  // namespace

std::vector<mtpqualityitem_t> mtpquality_distinct(mtpdevice_t& device, const mtpdevicepropdesc_t& desc) {
  std::vector<mtpqualityitem_t> out;
  const mtpvalue_t& values = desc.dataset.values;
  if (!is_listable(values.type)) return out;
  // A raw value keeps an index in 16 bits; an enumeration never lists more.
  const uint64_t n = std::min<uint64_t>(mtpvalue_array_size(values), 0x10000);
  std::unordered_set<std::string> seen;
  uint64_t left_out = 0;
  for (uint64_t i = 0; i < n; ++i) {
    // Only the first occurrence is kept: a list of 5, 7, 5 gives items with index 0 and 1, and the
    // third entry is dropped.
    if (!seen.insert(value_key(values, i)).second) continue;
    // The cap is tested after the duplicate test, so left_out counts distinct values only: 70
    // distinct values give 64 items and a count of 6, however often they repeat.
    if (out.size() == MTPQUALITY_MAX_VALUES) {
      ++left_out;
      continue;
    }
    out.push_back({uint32_t(i), std::string()});
  }
  if (left_out != 0)
    mtpdevice_log(device, LOGLEVEL_Warning, "quality: %s lists %llu more values than the %zu offered",
                  string_cstr(MtpDevicePropCode_to_string(device.protocol, desc.code)),
                  (unsigned long long)left_out, MTPQUALITY_MAX_VALUES);
  return out;
}

void mtpquality_name_sizes(std::vector<mtpqualityitem_t>& sizes, const std::vector<size_t>& by_width) {
  const size_t n = by_width.size();
  for (size_t k = 0; k < n; ++k) {
    std::string& text = sizes[by_width[k]].text;
    // The widest rank is tested first, so a lone size is "Large" rather than "Small". Four sizes
    // become Small, Medium, Medium2, Large.
    if (k == n - 1) text = "Large";
    else if (k == 0) text = "Small";
    else if (k == 1) text = "Medium";
    else text = "Medium" + std::to_string(k);
  }
}

void mtpquality_build(mtpdevice_t& device, const std::vector<mtpqualityitem_t>& sizes, uint32_t largest,
                      const std::vector<mtpqualityitem_t>& seconds, bool (*alone)(const std::string& text),
                      Stringarray& range, array_t<int32_t>& raw) {
  struct choice_t {
    std::string text;
    int32_t raw;
  };
  std::vector<choice_t> choices;
  bool capped = false;
  for (const mtpqualityitem_t& s : sizes) {
    for (const mtpqualityitem_t& c : seconds) {
      const bool single = alone(c.text);
      if (single && s.index != largest) continue;
      // Tested before adding, so exactly 1024 choices raise no warning. The cut follows the order
      // of the loops, not the sorted order, because sorting comes later.
      if (choices.size() == MTPQUALITY_MAX_ENTRIES) {
        capped = true;
        break;
      }
      // Size index 2 with second index 5 gives 2 * 65536 + 5 = 131077. Both indexes must stay
      // below 65536, which mtpquality_distinct ensures by its bound on n.
      choices.push_back({single ? c.text : c.text + " " + s.text, int32_t((s.index << 16) | c.index)});
    }
    if (capped) break;
  }
  if (capped)
    mtpdevice_log(device, LOGLEVEL_Warning, "quality: only the first %zu choices are offered",
                  MTPQUALITY_MAX_ENTRIES);
  // std::string orders by unsigned bytes, as string_compare does.
  std::stable_sort(choices.begin(), choices.end(),
                   [](const choice_t& a, const choice_t& b) { return a.text < b.text; });
  // Both outputs are emptied and then filled in one loop, so position i of range and position i of
  // raw describe the same choice.
  stringarray_clear(range);
  array_clear(raw);
  String text;
  for (const choice_t& c : choices) {
    string_set_n(text, c.text.data(), c.text.size());
    stringarray_append(range, text);
    array_push(raw, c.raw);
  }
}
