#pragma once
// A database for the GUI model tests (header-only; only they include it),
// made from the real schema in a temporary folder (DbFileFixture) and filled
// with a few rows of each table that the models show:
//   nodes 4 "studio"; camera_models 1 (Canon "EOS R6"); cameras 1, 2, 3 (2
//   without metadata; serials s1, s2, s3; all Absent);
//   camera_metadata 9 (camera 1, "left", group "A"), 10 (camera 3, "Left", "B");
//   photos 1..5 (locations, formats, ratings, flags and backup states differ,
//   see fill()).
// The notifications of the filling are dispatched before a test builds models.
#include <string>

#include "db/db_test_util.h"
#include "ob/db/schema_context.h"

namespace ob_test {

class ModelDbFixture : public DbFileFixture {
 protected:
  void SetUp() override {
    DbFileFixture::SetUp();
    fill();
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
