#pragma once
// The Nikon driver tests' fixture: the device session fixture with a Nikon
// body of the responder whose options a test may change before set-up.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "ob/core/core_vocab.h"
#include "ob/mtp/mtp_nikon.h"
#include "ob/mtp/mtp_ptpcodes.h"
#include "ob_test/log_capture.h"
#include "ob_test/nikon_personality.h"
#include "session/session_fixture.h"

namespace nikon_test {

using session_test::str;

class NikonFixture : public session_test::SessionFixture {
 protected:
  ob_test::PtpPersonality personality() override { return ob_test::nikon_personality(options, state); }
  // A new body with other options (before set-up).
  void use(const ob_test::NikonOptions& o) {
    options = o;
    state = std::make_shared<ob_test::NikonState>();
    cam = std::make_unique<ob_test::PtpResponder>(ob_test::nikon_personality(options, state));
  }
  void use_model(const std::string& model) {
    ob_test::NikonOptions o = options;
    o.model = model;
    use(o);
  }
  // Runs updates with the poll timer expired each time.
  void poll(int passes = 1) {
    for (int i = 0; i < passes; ++i) {
      clock->advance_ms(1100);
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
  // Operation codes of the trace from `from` on, without the DeviceReady and
  // GetEvent of the polls.
  std::vector<uint16_t> ops_since(size_t from, bool keep_polls = false) const {
    std::vector<uint16_t> out;
    for (size_t i = from; i < cam->trace.size(); ++i) {
      const uint16_t op = cam->trace[i].op;
      if (!keep_polls && (op == 0x90C8 || op == 0x90C7)) continue;
      out.push_back(op);
    }
    return out;
  }
  // The transactions with this code and, when given, first parameter.
  std::vector<ob_test::PtpTransaction> calls(uint16_t op, int64_t p0 = -1) const {
    std::vector<ob_test::PtpTransaction> out;
    for (const auto& t : cam->trace)
      if (t.op == op && (p0 < 0 || (!t.params.empty() && t.params[0] == uint32_t(p0)))) out.push_back(t);
    return out;
  }
  int64_t value(uint16_t code) { return cam->property(code)->current; }

  ob_test::NikonOptions options;
  std::shared_ptr<ob_test::NikonState> state = std::make_shared<ob_test::NikonState>();
};

}  // namespace nikon_test
