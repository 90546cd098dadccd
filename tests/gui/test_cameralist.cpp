// The plain camera list follows camera rows inserted, updated and deleted,
// as the GUI application's row signals report them, with each camera's
// status.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ob/gui/gui_cameralist.h"
#include "ob_test/gui_fixture.h"

namespace {

using Rows = std::vector<std::string>;

// "status name serial" per row, with the row's id from the user role.
Rows rows(QAbstractItemModel* m) {
  Rows out;
  for (int r = 0; r < m->rowCount(); ++r) {
    out.push_back(std::to_string(m->index(r, 0).data(Qt::UserRole).toLongLong()) + " " +
                  m->index(r, 0).data().toString().toStdString() + " " + m->index(r, 1).data().toString().toStdString() +
                  " " + m->index(r, 4).data().toString().toStdString());
  }
  return out;
}

class CameraList : public ob_test::GuiFixture {};

TEST_F(CameraList, RowsFollowCameraRows) {
  ob::CameraListModel list;
  EXPECT_TRUE(rows(&list).empty());

  exec("INSERT INTO cameras (id, camera_model_id, uuid, serial_number, status) VALUES (3, 1, 'c', 'S3', 'Ready');"
       "INSERT INTO cameras (id, camera_model_id, uuid, serial_number) VALUES (1, 1, 'a', 'S1');"
       "INSERT INTO camera_metadata (camera_id, name) VALUES (3, 'Left <b>');");
  dispatch();
  EXPECT_EQ(rows(&list), (Rows{"1 Absent  S1", "3 Ready Left <b> S3"}));

  exec("UPDATE cameras SET status = 'Lost' WHERE id = 1;");
  dispatch();
  EXPECT_EQ(rows(&list), (Rows{"1 Lost  S1", "3 Ready Left <b> S3"}));

  exec("DELETE FROM cameras WHERE id = 3;");
  dispatch();
  EXPECT_EQ(rows(&list), (Rows{"1 Lost  S1"}));
}

}  // namespace
