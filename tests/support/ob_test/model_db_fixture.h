#pragma once
// A database for the GUI model tests (header-only; only they include it),
// made from the real schema in a temporary folder (DbFileFixture) and filled
// with a few rows of each table that the models show:
//   nodes 4 "studio"; camera_models 1 (Canon "EOS R6"); cameras 1, 2, 3 (2
//   without metadata; serials s1, s2, s3; all Absent);
//   camera_metadata 9 (camera 1, "left", group "A"), 10 (camera 3, "Left", "B");
//   photos 1..5 (locations, formats, ratings, flags and backup states differ,
//   see fill());
//   camera_models 2 Nikon "Z 8";
//   nodes 5 "hall" and 6 "annex" on the network (6 without cameras);
//   cameras 11..16, one in each status (Absent, Lost, Disconnected, Ready,
//   Busy, Error), each with its fifteen property rows: value "<type>-<camera>"
//   (camera 12's Aperture "4.0"), a range, and writable for the even property
//   types; metadata for all but 11 (names "cam<id>", groups "Left", "left",
//   "Left " and none, trigger indexes, orientations); power, rates and clock
//   offsets differ (see fillCameras());
//   camera_presets 1 "portrait" (aperture, ISO), 2 "bare" (no settings).
// Tests that want many photos with real files add the fifty of fifty_photos.h
// (ids 101 to 150, cameras 31 and 32) with fillFiftyPhotos().
// The notifications of the filling are dispatched before a test builds models.
#include <string>

#include "db/db_test_util.h"
#include "ob/db/schema_context.h"
#include "ob_test/fifty_photos.h"

namespace ob_test {

class ModelDbFixture : public DbFileFixture {
 protected:
  void SetUp() override {
    DbFileFixture::SetUp();
    fill();
    fillCameras();
    tick();
  }
  void sql(const std::string& text) {
    ASSERT_TRUE(ob::SchemaContext(true).connection().execute(text.c_str())) << text;
  }
  // The GUI thread's dispatch of database notifications, as in a tick.
  void tick() { ob::SchemaContext(true).radio().dispatch(); }
  // A camera's status as the camera service writes it ("Lost", "Ready", ...),
  // then the tick that delivers the change.
  void setCameraStatus(int64_t cameraId, const char* status) {
    sql("UPDATE cameras SET status = '" + std::string(status) + "' WHERE id = " + std::to_string(cameraId));
    tick();
  }

  // The fifty photos, their files beside the database; then the tick.
  void fillFiftyPhotos() {
    std::string rows;
    const std::string folder = dbPath().substr(0, dbPath().rfind('/'));
    ASSERT_TRUE(make_fifty_photos(folder, rows)) << folder;
    sql(rows);
    tick();
  }

  void fillCameras() {
    sql("INSERT INTO camera_models(id, make, model) VALUES (2, 'Nikon', 'Z 8');"
        "INSERT INTO nodes(id, name, address, is_network, status, network_mode) VALUES"
        " (5, 'hall', '127.0.0.5', 1, 'Ready', 'Master'), (6, 'annex', '127.0.0.6', 1, 'Disconnected', 'Slave');"
        "INSERT INTO cameras(id, camera_model_id, uuid, serial_number, status, node_id, powersource, battery_level,"
        " download_rate, batch_num, liveview_is_enabled, powerzoom_position, num_cards, offset_from_localtime_ms)"
        " VALUES"
        " (11, 1, 'c11', 's11', 'Absent', NULL, 'AC', 80, 0, 0, 0, 0, 0, 0),"
        " (12, 1, 'c12', 's12', 'Ready', 4, 'Battery', 57, 2.5, 7, 1, 35, 2, 0),"
        " (13, 2, 'c13', 's13', 'Lost', 5, 'AC', 12, 0, 7, 0, 0, 1, 3600000),"
        " (14, 2, 'c14', 's14', 'Disconnected', 5, 'Battery', 0, 0, 6, 0, 0, 1, 0),"
        " (15, 1, 'c15', 's15', 'Busy', 5, 'Unknown', 30, 0.5, 7, 1, 0, 2, 0),"
        " (16, 2, 'c16', 's16', 'Error', 4, 'AC', 0, 0, 7, 0, 0, 0, 0);"
        "INSERT INTO camera_metadata(id, camera_id, name, group_name, orientation, trigger_index) VALUES"
        " (22, 12, 'cam12', 'Left', 'Rotate90', 3), (23, 13, 'cam13', 'left', 'None', 4),"
        " (24, 14, 'cam14', 'Left ', 'FlipX', NULL), (25, 15, 'cam15', NULL, 'None', 1),"
        " (26, 16, 'cam16', 'Left', 'Transpose', 2);"
        "WITH types(n, name) AS (VALUES (0, 'Aperture'), (1, 'ShutterSpeed'), (2, 'ISO'), (3, 'Exposure'),"
        " (4, 'Quality'), (5, 'ProgramMode'), (6, 'MeteringMode'), (7, 'FocusMode'), (8, 'DriveMode'),"
        " (9, 'WhiteBalance'), (10, 'ColourTemperature'), (11, 'Storage'), (12, 'MirrorLockup'),"
        " (13, 'PixelShiftMode'), (14, 'ControlMode'))"
        " INSERT INTO camera_properties(id, camera_id, property_type, is_writeable, value, range_json)"
        " SELECT c.id * 100 + t.n, c.id, t.name, (t.n % 2 = 0),"
        " CASE WHEN c.id = 12 AND t.n = 0 THEN '4.0' ELSE t.name || '-' || c.id END,"
        " '[\"' || t.name || '-a\", \"' || t.name || '-b\"]'"
        " FROM cameras c, types t WHERE c.id BETWEEN 11 AND 16 ORDER BY c.id, t.n;"
        "INSERT INTO camera_presets(id, name) VALUES (1, 'portrait'), (2, 'bare');"
        "INSERT INTO camera_preset_settings(id, preset_id, setting_name, setting_value) VALUES"
        " (1, 1, 'aperture', 'f/2.8'), (2, 1, 'iso', '400')");
  }

 private:
  void fill() {
    sql("INSERT INTO nodes(id, name, address) VALUES (4, 'studio', '127.0.0.1');"
        "INSERT INTO camera_models(id, make, model) VALUES (1, 'Canon', 'EOS R6');"
        "INSERT INTO cameras(id, camera_model_id, uuid, serial_number) VALUES"
        " (1, 1, 'c1', 's1'), (2, 1, 'c2', 's2'), (3, 1, 'c3', 's3');"
        "INSERT INTO camera_metadata(id, camera_id, name, group_name) VALUES (9, 1, 'left', 'A'), (10, 3, 'Left', 'B');"
        "INSERT INTO photos(id, uuid, name, computed_name, camera_id, node_id, location, batch_num, session_num,"
        " session_name, width, height, format, aperture, shutter_speed, iso, focal_length, num_bytes, date_captured,"
        " date_added, barcode_info, backup_status, rating, is_hidden, is_image, is_saved) VALUES "
        "(1, 'p1', 'IMG_0001.JPG', '', 1, 4, 'Local Disk', 3, 12, 'morning', 6000, 4000, 'JPEG', 'f/5.6', '1/125',"
        " '200', '50mm', 5242880, '2026-01-02 03:04:05', '2026-01-02 03:04:06', 'AB12', 'In Progress', 3, 0, 1, 1),"
        "(2, 'p2', '', 'IMG_0002.JPG', 1, NULL, 'Camera', 0, 0, '', 6000, NULL, 'Raw', '', '', '', '', 1500000,"
        " '', '', '', 'None', 0, 1, 1, 0),"
        "(3, 'p3', 'c.MOV', '', 2, 4, 'Deleted', 1, 1, 'x', 1, 1, 'Unknown', '', '', '', '', NULL, '', '', '',"
        " 'Failed', 0, 0, 0, 0),"
        "(4, 'p4', 'IMG_0004.TIF', '', 3, NULL, 'Orphaned', 0, 2, 'morning', 10, 10, 'TIFF', '', '', '', '', 10,"
        " '', '', '', 'Complete', 5, 1, 1, 1),"
        "(5, 'p5', 'MOV_0005.MOV', '', 3, NULL, 'Local Disk', 3, 12, 'evening', 10, 10, 'JPEG', '', '', '', '', 10,"
        " '', '', '', 'Pending', 4, 0, 0, 1)");
  }
};

}  // namespace ob_test
