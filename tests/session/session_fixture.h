#pragma once
// The device session tests' fixture: a database file with the schema on the
// main thread, the fake clock, one PTP responder and one device session.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "db/db_test_util.h"
#include "ob/mtp/mtp_context.h"
#include "ob/mtp/mtp_device.h"
#include "ob_test/fake_clock.h"
#include "ob_test/ptp_responder.h"

namespace session_test {

inline std::string str(const string_t& s) { return std::string(string_cstr(s), string_length(s)); }

class SessionFixture : public ob_test::DbFileFixture {
 protected:
  void SetUp() override {
    DbFileFixture::SetUp();
    clock = std::make_unique<ob_test::FakeClock>();
    cam = std::make_unique<ob_test::PtpResponder>(personality());
    mtpdevice_init(dev);
  }
  void TearDown() override {
    // Tasks and downloads the test left are reported elsewhere; empty them so
    // the free's own checks stay quiet.
    array_clear(dev.completed_tasks);
    array_clear(dev.pending_downloads);
    mtpdevice_free(dev);
    cam.reset();
    clock.reset();
    ob::MtpContext(false).close();
    DbFileFixture::TearDown();
  }
  virtual ob_test::PtpPersonality personality() { return ob_test::PtpPersonality(); }

  bool setup() {
    cam->open_session();
    return mtpdevice_setup(dev, ob_test::PtpResponder::cb_execute, ob_test::PtpResponder::cb_read,
                           ob_test::PtpResponder::cb_write, ob_test::PtpResponder::cb_has_activity,
                           ob_test::PtpResponder::cb_next_event,
                           ob_test::PtpResponder::cb_arm_latch, cam->user());
  }
  // Set-up and connect, then the first update; changes cleared.
  void connect() {
    ASSERT_TRUE(setup());
    ASSERT_TRUE(mtpdevice_connect(dev));
    mtpdevice_update(dev);
    mtpdevice_clear_changes(dev);
  }
  const cameraproperty_t& prop(uint8_t type) const { return dev.camera.properties[type]; }

  std::unique_ptr<ob_test::FakeClock> clock;
  std::unique_ptr<ob_test::PtpResponder> cam;
  mtpdevice_t dev;
};

}  // namespace session_test
