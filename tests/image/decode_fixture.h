#pragma once
// What the decode tests share: a picture and a file's bytes, made before each
// test under the core context and freed after it.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "image_test_util.h"
#include "ob/image/image.h"
#include "ob_test/context_fixture.h"

namespace image_test {

class DecodeFixture : public ob_test::ContextFixture {
 protected:
  void SetUp() override {
    ContextFixture::SetUp();
    image_init(image_);
    buffer_init(bytes_);
  }
  void TearDown() override {
    image_free(image_);
    buffer_free(bytes_);
    ContextFixture::TearDown();
  }
  // The file decoded into image_; false also where its bytes could not be taken.
  bool decode(const std::vector<uint8_t>& file) { return set_buffer(bytes_, file) && image_decode(image_, bytes_); }

  image_t image_;
  buffer_t bytes_;
};

}  // namespace image_test
