// The application tick's network bit: 0x80 exactly when the node network's
// status, port or address moved since the previous pass, and the chosen
// address going back into the options.
#include <gtest/gtest.h>

#include <functional>

#include "net_fixture.h"
#include "ob/app/app_logic.h"
#include "ob/app/app_options.h"

namespace {

using namespace net_test;

TEST_F(NetTest, TheTickRaisesTheNetworkBitOnlyWhenStatusPortOrAddressMoved) {
  ob::Options options;
  ob::AppLogic logic(*grid_, options);
  logic.attachNetwork(net_.get(), nullptr);
  const int other_port = free_port();
  struct Step {
    const char* what;
    std::function<void()> change;
    uint32_t expected;
  };
  const Step steps[] = {
      {"disabled: nothing moves", [&] { options.enableNetwork = false; }, 0},
      {"enabled: up", [&] {
         options.enableNetwork = true;
         options.networkPort = port_;
         options.networkAddress = "127.0.0.1";
       }, ob::APPCHANGE_Network},
      {"the same options again", [] {}, 0},
      {"an address not on the host resolves to the one in use", [&] { options.networkAddress = "10.9.9.9"; }, 0},
      {"another port", [&] { options.networkPort = other_port; }, ob::APPCHANGE_Network},
      {"disabled: down", [&] { options.enableNetwork = false; }, ob::APPCHANGE_Network},
  };
  for (const Step& step : steps) {
    step.change();
    logic.configureNetwork();
    EXPECT_EQ(logic.compareNetwork(), step.expected) << step.what;
  }
  EXPECT_STREQ(options.networkAddress.c_str(), "127.0.0.1");
  logic.attachNetwork(nullptr, nullptr);
}

}  // namespace
