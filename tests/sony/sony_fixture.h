#pragma once
// The Sony driver tests' fixture: the device session fixture with a Sony Alpha
// body of the responder whose options a test may change before set-up.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "ob/core/core_vocab.h"
#include "ob/mtp/mtp_ptpcodes.h"
#include "ob/mtp/mtp_sony.h"
#include "ob_test/log_capture.h"
#include "ob_test/sony_personality.h"
#include "session/session_fixture.h"

namespace sony_test {

using session_test::str;

class SonyFixture : public session_test::SessionFixture {
 protected:
  ob_test::PtpPersonality personality() override { return ob_test::sony_personality(options, state); }
  // Sony bodies do not list CaptureComplete: objects end captures.
  void SetUp() override {
    SessionFixture::SetUp();
    cam->send_capture_complete = false;
  }
  void use(const ob_test::SonyOptions& o) {
    options = o;
    state = std::make_shared<ob_test::SonyState>();
    cam = std::make_unique<ob_test::PtpResponder>(ob_test::sony_personality(options, state));
    cam->send_capture_complete = false;
  }
  // Runs updates with the poll timer expired each time.
  void poll(int passes = 1, int64_t ms = 1100) {
    for (int i = 0; i < passes; ++i) {
      clock->advance_ms(ms);
      mtpdevice_update(dev);
    }
  }
  bool task_result(uint32_t id, bool* result) const {
    for (uint64_t i = 0; i < array_size(dev.completed_tasks); ++i) {
      const mtpdevice_task_t& t = *array_get(dev.completed_tasks, i);
      if (t.task_id == id) {
        *result = t.result != 0;
        return true;
      }
    }
    return false;
  }
  std::vector<std::pair<uint16_t, uint16_t>> commands_since(size_t from) const {
    return {state->commands.begin() + long(from), state->commands.end()};
  }
  ob_test::SonyOptions options;
  std::shared_ptr<ob_test::SonyState> state = std::make_shared<ob_test::SonyState>();
};

}  // namespace sony_test
