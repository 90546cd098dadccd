#pragma once
// A fixture for the options tests: the core attached, a temporary home, the
// product descriptor installed, and the log masks put back afterwards (loading
// a file sets them).
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <sstream>
#include <string>

#include "ob/app/app_options.h"
#include "ob/core/core_args.h"
#include "ob/core/core_log.h"
#include "ob_test/context_fixture.h"
#include "ob_test/file_bytes.h"
#include "ob_test/temp_home.h"

namespace ob_test {

inline const productinfo_t kTestProduct = {
    "v6.8", "Quillon 6", "quillon6", "Quillon6", "Orbelle", "orbelle.example", "com.orbelle.quillon6",
};

inline std::string str(const string_t& s) { return std::string(string_cstr(s), string_length(s)); }

// A reference to the text (valid while it lives).
inline string_t text_ref(const std::string& s) {
  string_t t;
  string_init_n(t, s.c_str(), s.size());
  return t;
}

class OptionsFixture : public ContextFixture {
 protected:
  void SetUp() override {
    product_info_set(&kTestProduct);
    ContextFixture::SetUp();
    for (uint8_t c = 0; c < 14; ++c) {
      for (uint32_t bit = 0; bit < 7; ++bit) masks_[c][bit] = log_is_enabled(1u << bit, c);
    }
    home_ = new TempHome();
  }
  void TearDown() override {
    for (uint8_t c = 0; c < 14; ++c) {
      for (uint32_t bit = 0; bit < 7; ++bit) log_set_enabled(1u << bit, c, masks_[c][bit]);
    }
    delete home_;
    ContextFixture::TearDown();
    product_info_set(nullptr);
  }

  // Options with their defaults whose file lies in the temporary home.
  void make(ob::Options& options) {
    options.setDefaults();
    path_set(options.optionsFile, text(optionsPath()));
  }
  std::string optionsPath() const { return home_->path() + "/quillon6_options.json"; }

  static string_t text(const std::string& s) { return text_ref(s); }

  TempHome* home_ = nullptr;
  bool masks_[14][7] = {};
};

}  // namespace ob_test
