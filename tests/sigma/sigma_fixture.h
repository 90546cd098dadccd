#pragma once
// The Sigma fp driver tests' fixture: the device session fixture with a Sigma
// body of the responder whose state a test scripts before or after set-up.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ob/core/core_vocab.h"
#include "ob/mtp/mtp_sigma.h"
#include "ob/mtp/mtp_ptpcodes.h"
#include "ob_test/log_capture.h"
#include "ob_test/sigma_personality.h"
#include "session/session_fixture.h"

namespace sigma_test {

using session_test::str;

class SigmaFixture : public session_test::SessionFixture {
 protected:
  ob_test::PtpPersonality personality() override { return ob_test::sigma_personality(state); }
  // Runs updates with the poll timer expired each time.
  void poll(int passes = 1) {
    for (int i = 0; i < passes; ++i) {
      clock->advance_ms(1100);
      mtpdevice_update(dev);
    }
  }
  // Downloads everything queued.
  void download_all() {
    for (int i = 0; i < 32 && !array_is_empty(dev.pending_downloads); ++i) mtpdevice_download_step(dev);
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
  std::vector<ob_test::PtpTransaction> calls(uint16_t op) const {
    std::vector<ob_test::PtpTransaction> out;
    for (const auto& t : cam->trace)
      if (t.op == op) out.push_back(t);
    return out;
  }
  mtpobject_t* object(uint64_t i) { return *array_at(dev.objects_list, i); }
  // A slot put into the camera's database by hand (at the tail).
  uint8_t add_slot(uint16_t status, std::vector<ob_test::SigmaFile> files = {}) {
    ob_test::SigmaSlot slot;
    slot.status = status;
    for (auto& f : files) {
      if (f.address == 0) {
        f.address = state->next_address;
        state->next_address += 0x01000000;
      }
    }
    slot.files = std::move(files);
    const uint8_t id = state->tail;
    state->slots[id] = slot;
    state->tail = uint8_t(id == 255 ? 1 : id + 1);
    return id;
  }
  static ob_test::SigmaFile file(const std::string& name, size_t bytes, const std::string& type = "JPG") {
    ob_test::SigmaFile f;
    f.name = name;
    f.type = type;
    f.data.resize(bytes);
    for (size_t i = 0; i < bytes; ++i) f.data[i] = uint8_t(i * 13 + name.size());
    return f;
  }

  std::shared_ptr<ob_test::SigmaState> state = std::make_shared<ob_test::SigmaState>();
};

}  // namespace sigma_test
