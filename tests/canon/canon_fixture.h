#pragma once
// The Canon driver tests' fixture: the device session fixture with a Canon
// body (CanonCamera) as the responder's personality, and helpers to read the
// operation trace and pack image formats.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ob/core/core_vocab.h"
#include "ob/mtp/mtp_canon.h"
#include "ob_test/canon_personality.h"
#include "session/session_fixture.h"

namespace canon_test {

using ob_test::CanonBytes;

inline uint64_t fmt1(uint8_t kind, uint8_t size, uint8_t compression) {
  const mtpcanon_imageformat_entry_t e[] = {{kind, size, compression}};
  return mtpcanon_imageformat_pack(e, 1);
}
inline uint64_t fmt2(uint8_t k0, uint8_t s0, uint8_t c0, uint8_t k1, uint8_t s1, uint8_t c1) {
  const mtpcanon_imageformat_entry_t e[] = {{k0, s0, c0}, {k1, s1, c1}};
  return mtpcanon_imageformat_pack(e, 2);
}

// Little-endian words as bytes, for golden data-out records.
inline std::vector<uint8_t> words(std::initializer_list<uint32_t> values) {
  std::vector<uint8_t> out;
  for (uint32_t v : values)
    for (int i = 0; i < 4; ++i) out.push_back(uint8_t(v >> (8 * i)));
  return out;
}

class CanonFixture : public session_test::SessionFixture {
 protected:
  // Tests change `canon` before set-up through configure().
  virtual void configure(ob_test::CanonCamera&) {}
  ob_test::PtpPersonality personality() override {
    configure(canon);
    return canon.personality();
  }

  // The operations of the trace, from `from` on.
  std::vector<uint16_t> ops_since(size_t from) const {
    std::vector<uint16_t> out;
    for (size_t i = from; i < cam->trace.size(); ++i) out.push_back(cam->trace[i].op);
    return out;
  }
  // Operations without the polls, as a test reads a sequence.
  std::vector<uint16_t> commands() const {
    std::vector<uint16_t> out;
    for (const auto& t : cam->trace)
      if (t.op != MTPCANON_OP_GetEvent) out.push_back(t.op);
    return out;
  }
  std::vector<ob_test::PtpTransaction> of(uint16_t op) const {
    std::vector<ob_test::PtpTransaction> out;
    for (const auto& t : cam->trace)
      if (t.op == op) out.push_back(t);
    return out;
  }
  // Makes the responder anew from `canon` (after a test changed the body).
  void rebuild() { cam = std::make_unique<ob_test::PtpResponder>(canon.personality()); }
  // One poll of the driver.
  void poll() { mtpcanon_poll(dev); }
  void connect_canon() {
    ASSERT_TRUE(setup());
    ASSERT_TRUE(mtpdevice_connect(dev));
    mtpdevice_update(dev);
    mtpdevice_clear_changes(dev);
  }
  mtpdevicepropdesc_t* prop_desc(uint16_t code) { return mtpdevice_find_property(dev, code); }
  uint32_t current(uint16_t code) {
    mtpdevicepropdesc_t* d = mtpdevice_find_property(dev, code);
    return d == nullptr ? 0xFFFFFFFFu : mtpvalue_get_uint(d->current_value);
  }
  std::vector<uint32_t> allowed(uint16_t code) {
    std::vector<uint32_t> out;
    mtpdevicepropdesc_t* d = mtpdevice_find_property(dev, code);
    if (d == nullptr) return out;
    for (uint64_t i = 0; i < mtpvalue_array_size(d->dataset.values); ++i)
      out.push_back(mtpvalue_array_get_uint(d->dataset.values, i));
    return out;
  }

  ob_test::CanonCamera canon;
};

}  // namespace canon_test
