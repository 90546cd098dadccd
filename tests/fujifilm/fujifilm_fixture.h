#pragma once
// The Fujifilm driver tests' fixture: the device session fixture with a
// Fujifilm body of the responder whose options a test may change before set-up.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "ob/core/core_vocab.h"
#include "ob/mtp/mtp_fujifilm.h"
#include "ob/mtp/mtp_ptpcodes.h"
#include "ob_test/fujifilm_personality.h"
#include "ob_test/log_capture.h"
#include "session/session_fixture.h"

namespace fujifilm_test {

using session_test::str;

class FujifilmFixture : public session_test::SessionFixture {
 protected:
  ob_test::PtpPersonality personality() override { return ob_test::fujifilm_personality(options, state); }
  void use(const ob_test::FujifilmOptions& o) {
    options = o;
    state = std::make_shared<ob_test::FujifilmState>();
    cam = std::make_unique<ob_test::PtpResponder>(ob_test::fujifilm_personality(options, state));
  }
  // Runs updates with the poll timer expired each time (`ms` apart).
  void poll(int passes = 1, int64_t ms = 1100) {
    for (int i = 0; i < passes; ++i) {
      clock->advance_ms(ms);
      mtpdevice_update(dev);
    }
  }
  void download_all() {
    for (int i = 0; i < 8 && !array_is_empty(dev.pending_downloads); ++i) mtpdevice_download_step(dev);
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
  // The values written to a property from trace entry `from` on.
  std::vector<int64_t> writes(uint16_t code, size_t from = 0) const {
    std::vector<int64_t> out;
    for (size_t i = from; i < cam->trace.size(); ++i) {
      const auto& t = cam->trace[i];
      if (t.op != MTPOP_SetDevicePropValue || t.params.empty() || t.params[0] != code || t.response != 0x2001)
        continue;
      int64_t v = 0;
      for (size_t b = 0; b < t.data.size() && b < 2; ++b) v |= int64_t(t.data[b]) << (8 * b);
      out.push_back(v);
    }
    return out;
  }
  size_t calls(uint16_t op, int64_t p0 = -1, size_t from = 0) const {
    size_t n = 0;
    for (size_t i = from; i < cam->trace.size(); ++i) {
      const auto& t = cam->trace[i];
      if (t.op == op && (p0 < 0 || (!t.params.empty() && t.params[0] == uint32_t(p0)))) ++n;
    }
    return n;
  }
  int64_t value(uint16_t code) { return cam->property(code)->current; }

  ob_test::FujifilmOptions options;
  std::shared_ptr<ob_test::FujifilmState> state = std::make_shared<ob_test::FujifilmState>();
};

}  // namespace fujifilm_test
