#pragma once
// Version texts: the product's own version ("v6.8"), the versions grid nodes
// announce and the versions the update feed offers. ProductVersion turns such a
// text into numbers; callers compare by major, or by major then minor. The beta
// number and flag are filled in but take no part in those comparisons.
#include <cstdint>

#include "ob/core/core_string.h"

class ProductVersion {
 public:
  ProductVersion() = default;
  ProductVersion(const ProductVersion&) = default;
  ProductVersion& operator=(const ProductVersion&) = default;
  virtual ~ProductVersion() = default;

  // Finds "[v]<major>.<minor>[-beta-<n>]" anywhere in the text, ignoring case
  // ("v6.8", "Release V6.8-BETA-3", "6.8.1" gives 6.8). False, with all fields
  // zero, when there is no version. Numbers beyond 32 bits are clamped.
  bool parse(const string_t& text);
  bool parse(const char* text);

  int32_t major = 0;
  int32_t minor = 0;
  int32_t beta = 0;  // 0 for a release
  bool is_beta = false;
};
