#pragma once
// The device session tests' fixture: a database file with the schema on the
// main thread, the fake clock, one PTP responder and one device session.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <utility>

#include "db/db_test_util.h"
#include "ob/mtp/mtp_context.h"
#include "ob/mtp/mtp_device.h"
#include "ob_test/fake_clock.h"
#include "ob_test/ptp_responder.h"

namespace session_test {

inline std::string str(const string_t& s) { return std::string(string_cstr(s), string_length(s)); }

// The download settings the camera service would install: folders in the
// test's temporary home, and naming that takes the camera's file name as
// reported (so hostile names reach the disk-name step unchanged) with a
// running sequence number; files of one capture share the primary's numbers.
struct TestFolders {
  static std::string& download() { static std::string s; return s; }
  static std::string& fallback() { static std::string s; return s; }
  static uint32_t& sequence() { static uint32_t n = 1; return n; }
  static void name(camera_t& camera, const ob::PhotoRecord* primary, ob::PhotoRecord& photo) {
    if (primary != nullptr) {
      photo.sequence_num = primary->sequence_num;
      photo.batch_num = primary->batch_num;
    } else {
      photo.sequence_num = sequence()++;
      photo.batch_num = camera.batch_num;
    }
    string_assign(photo.computed_name, photo.original_path);
  }
  static void download_path(string_t& out) { string_set_cstr(out, download().c_str()); }
  static void fallback_path(string_t& out) { string_set_cstr(out, fallback().c_str()); }
  static const mtpsessionsettings_t* table() {
    static const mtpsessionsettings_t t = {nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                                           name, download_path, fallback_path};
    return &t;
  }
  // The photos' rows as the database would give them: uuid -> the name and
  // path its row names. A photo without an entry has no row naming a file.
  static std::map<std::string, std::pair<std::string, std::string>>& rows() {
    static std::map<std::string, std::pair<std::string, std::string>> m;
    return m;
  }
  static bool photo_file(const string_t& uuid, string_t& name, string_t& filename) {
    const auto it = rows().find(str(uuid));
    if (it == rows().end()) return false;
    string_set_cstr(name, it->second.first.c_str());
    string_set_cstr(filename, it->second.second.c_str());
    return true;
  }
  // The table above with the rows installed.
  static const mtpsessionsettings_t* table_with_rows() {
    static const mtpsessionsettings_t t = {nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                                           name,    download_path, fallback_path, nullptr, nullptr,
                                           nullptr, nullptr, nullptr, photo_file};
    return &t;
  }
};

class SessionFixture : public ob_test::DbFileFixture {
 protected:
  void SetUp() override {
    DbFileFixture::SetUp();
    clock = std::make_unique<ob_test::FakeClock>();
    cam = std::make_unique<ob_test::PtpResponder>(personality());
    mtpdevice_init(dev);
    const std::string root = dbPath().substr(0, dbPath().rfind('/'));
    TestFolders::download() = root + "/photos";
    TestFolders::fallback() = root + "/fallback";
    TestFolders::sequence() = 1;
    TestFolders::rows().clear();
    mtpdevice_set_session_settings(TestFolders::table());
  }
  void TearDown() override {
    // Tasks and downloads the test left are reported elsewhere; empty them so
    // the free's own checks stay quiet.
    array_clear(dev.completed_tasks);
    array_clear(dev.pending_downloads);
    for (uint64_t i = 0; i < array_size(dev.objects_list); ++i)
      (*array_at(dev.objects_list, i))->is_acknowledged = true;
    mtpdevice_free(dev);
    mtpdevice_set_session_settings(nullptr);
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
