#pragma once
// A gtest fixture with the core context attached and one channel created (no
// reader yet); the test's end detaches a reader still attached and frees the
// channel.
#include <gtest/gtest.h>

#include "ob/core/core_channel.h"
#include "ob_test/context_fixture.h"

namespace ob_test {

class ChannelFixture : public ContextFixture {
 protected:
  void SetUp() override {
    ContextFixture::SetUp();
    channel_init(ch);
    ASSERT_TRUE(channel_create(ch));
  }
  void TearDown() override {
    if (channel_is_attached(ch)) channel_detach(ch);
    channel_free(ch);
    ContextFixture::TearDown();
  }

  channel_t ch;
};

}  // namespace ob_test
