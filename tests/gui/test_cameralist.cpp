// The dashboard's stand-in tiles follow camera rows inserted, updated and
// deleted, as the GUI application's row signals report them, with each
// camera's status.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ob/gui/gui_panel_dashboard.h"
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

TEST_F(CameraList, TilesFollowCameraRows) {
  ob::DashboardWidget dashboard(nullptr);
  EXPECT_TRUE(rows(dashboard.model()).empty());

  exec("INSERT INTO cameras (id, camera_model_id, uuid, serial_number, status) VALUES (3, 1, 'c', 'S3', 'Ready');"
       "INSERT INTO cameras (id, camera_model_id, uuid, serial_number) VALUES (1, 1, 'a', 'S1');"
       "INSERT INTO camera_metadata (camera_id, name) VALUES (3, 'Left <b>');");
  dispatch();
  EXPECT_EQ(rows(dashboard.model()), (Rows{"1 Absent  S1", "3 Ready Left <b> S3"}));

  exec("UPDATE cameras SET status = 'Lost' WHERE id = 1;");
  dispatch();
  EXPECT_EQ(rows(dashboard.model()), (Rows{"1 Lost  S1", "3 Ready Left <b> S3"}));
  ASSERT_EQ(dashboard.tiles().size(), 2);
  EXPECT_TRUE(dashboard.tiles()[0].endsWith(QStringLiteral("\nS1\nLost"))) << dashboard.tiles()[0].toStdString();
  EXPECT_EQ(dashboard.tiles()[1], QStringLiteral("Left <b>\nS3\nReady"));

  exec("DELETE FROM cameras WHERE id = 3;");
  dispatch();
  EXPECT_EQ(rows(dashboard.model()), (Rows{"1 Lost  S1"}));
  EXPECT_EQ(dashboard.tiles().size(), 1);
}

}  // namespace
