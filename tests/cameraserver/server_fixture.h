#pragma once
// The camera service tests' fixture: a database file with the schema, a
// temporary photo folder of tiny JPEGs for the simulated cameras, download
// folders in the temporary home, and helpers that open simulated cameras as
// transport devices.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "db/db_test_util.h"
#include "ob/cameraserver/cameraserver_device.h"
#include "ob/cameraserver/cameraserver_manager.h"
#include "ob/cameratransport/cameratransport_context.h"
#include "ob/core/core_config.h"
#include "ob/core/core_file.h"
#include "ob/db/db_transaction.h"
#include "ob/mtp/mtp_context.h"

namespace server_test {

inline std::string str(const string_t& s) { return std::string(string_cstr(s), string_length(s)); }

// The smallest baseline JPEG: one grey 8x8 block, with a comment that makes
// each file's bytes its own.
inline std::vector<uint8_t> tiny_jpeg(const std::string& comment) {
  std::vector<uint8_t> j = {0xFF, 0xD8, 0xFF, 0xDB, 0x00, 0x43, 0x00};
  j.insert(j.end(), 64, 1);
  const uint8_t sof[] = {0xFF, 0xC0, 0x00, 0x0B, 0x08, 0x00, 0x01, 0x00, 0x01, 0x01, 0x01, 0x11, 0x00};
  j.insert(j.end(), sof, sof + sizeof(sof));
  for (uint8_t table : {uint8_t(0x00), uint8_t(0x10)}) {
    const uint8_t dht[] = {0xFF, 0xC4, 0x00, 0x14, table, 0x01};
    j.insert(j.end(), dht, dht + sizeof(dht));
    j.insert(j.end(), 15, 0);
    j.push_back(0x00);
  }
  j.insert(j.end(), {0xFF, 0xFE, uint8_t((comment.size() + 2) >> 8), uint8_t(comment.size() + 2)});
  j.insert(j.end(), comment.begin(), comment.end());
  const uint8_t sos[] = {0xFF, 0xDA, 0x00, 0x08, 0x01, 0x01, 0x00, 0x00, 0x3F, 0x00, 0x3F, 0xFF, 0xD9};
  j.insert(j.end(), sos, sos + sizeof(sos));
  return j;
}

// Download folders and naming for the device sessions (what the camera
// context installs in the program).
struct Folders {
  static std::string& download() { static std::string s; return s; }
  static std::string& fallback() { static std::string s; return s; }
  static void name(camera_t&, const ob::PhotoRecord*, ob::PhotoRecord& photo) {
    string_assign(photo.computed_name, photo.original_path);
  }
  static void download_path(string_t& out) { string_set_cstr(out, download().c_str()); }
  static void fallback_path(string_t& out) { string_set_cstr(out, fallback().c_str()); }
  static const mtpsessionsettings_t* table() {
    static const mtpsessionsettings_t t = {nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                                           name, download_path, fallback_path};
    return &t;
  }
};

inline void set_config(uint32_t key, const std::string& value) {
  Config c;
  c.init(key);
  String s(value.c_str());
  c.set(s);
}

class ServerFixture : public ob_test::DbFileFixture {
 protected:
  void SetUp() override {
    DbFileFixture::SetUp();
    root = dbPath().substr(0, dbPath().rfind('/'));
    Folders::download() = root + "/photos";
    Folders::fallback() = root + "/fallback";
    mtpdevice_set_session_settings(Folders::table());
    const std::string folder = root + "/camera";
    String f(folder.c_str());
    file_mkdir(f);
    for (const char* name : {"a.jpg", "b.jpg", "c.jpg"}) {
      const std::vector<uint8_t> bytes = tiny_jpeg(name);
      std::ofstream(folder + "/" + name, std::ios::binary)
          .write(reinterpret_cast<const char*>(bytes.data()), long(bytes.size()));
    }
    set_config(CONFIGKEY_TestPhotoPath, folder);
    set_config(CONFIGKEY_NumTestDevices, "0");
  }
  void TearDown() override {
    set_config(CONFIGKEY_TestPhotoPath, "");
    set_config(CONFIGKEY_NumTestDevices, "0");
    mtpdevice_set_session_settings(nullptr);
    ob::TransportContext(false).close();
    ob::MtpContext(false).close();
    DbFileFixture::TearDown();
  }

  // Opens simulated camera `index` as a transport device.
  trdevice_t open_camera(int32_t index) {
    transportinfo_t info;
    transportinfo_init(info);
    testdriver_make_info(index, info);
    trdevice_t device;
    EXPECT_TRUE(trdevice_open(device, info));
    transportinfo_free(info);
    return device;
  }
  // Closes, drains and releases a device the test opened itself.
  static void close_camera(trdevice_t& device) {
    trdevice_close(device);
    trdevice_drain(device);
    trdevice_release(device);
  }
  // The camera's trigger index in camera_metadata (its row is made at set-up).
  static void set_trigger_index(const string_t& key, int32_t index, const char* group = "") {
    ob::SchemaContext schema(true);
    ob::CameraMetadataRecord row = schema.findCameraMetadataByCameraUuid(key);
    ASSERT_TRUE(row.id.isValid());
    row.trigger_index = index;
    row.group_name = group;
    ob::DbTransaction tr(schema.connection());
    ASSERT_TRUE(schema.updateCameraMetadata(tr, row).isValid());
    ASSERT_TRUE(tr.commit());
  }

  std::string root;
};

}  // namespace server_test
