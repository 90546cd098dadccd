#include "ob/app/app_options.h"

namespace ob {

Options::Options() {}
Options::~Options() {}
void Options::setDefaults() {}
bool Options::load() { return false; }
bool Options::loadText(const string_t&) { return false; }
bool Options::save() { return false; }
bool Options::toText(String&) { return false; }
void Options::apply(grid_t&) {}
void Options::assignFromGrid(const gridoptions_t&) {}
void Options::pushPhotoPathHistory(const string_t&) {}
String* Options::metadataMapping(uint32_t) { return nullptr; }
const String* Options::metadataMapping(uint32_t) const { return nullptr; }
const string_t& options_shortcut_name(uint32_t) { static const string_t kEmpty;
  return kEmpty; }
int32_t options_shortcut_index(const string_t&) { return -1; }

}  // namespace ob
