// The GUI application's shared models are the database models: built by the
// windowed run over the run's database, they list its rows, and the grid's
// warnings reach the camera and node headers.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model_test_util.h"
#include "ob/gui/gui_application.h"
#include "ob/gui/gui_models.h"
#include "ob_test/gui_fixture.h"

namespace {

using Lines = std::vector<std::string>;

class AppModels : public ob_test::GuiFixture {};

// Reports no change on each tick, so what the models show comes from the rows and signals the test
// itself produces.
uint32_t quiet_tick(void*, int64_t, uint8_t) { return 0; }

TEST_F(AppModels, CameraAndNodeModelsShowTheDatabaseAndTheWarnings) {
  // Both cameras belong to node 4, one Ready and one Lost, so the node's Connected count starts at
  // 1. The rows are in place before build(), so the models must pick up existing data.
  exec("INSERT INTO nodes(id, name, address) VALUES (4, 'studio', '127.0.0.1');"
       "INSERT INTO cameras(id, camera_model_id, uuid, serial_number, status, node_id) VALUES"
       " (3, 1, 'c3', 's3', 'Ready', 4), (5, 1, 'c5', 's5', 'Lost', 4)");
  dispatch();
  app_->setTickFunction(&quiet_tick, nullptr);
  ASSERT_TRUE(app_->build());
  ob::CameraGridModel* cameras = app_->cameraModel();
  ob::NodeGridModel* nodes = app_->nodeModel();
  ASSERT_NE(cameras, nullptr);
  ASSERT_NE(nodes, nullptr);
  ob_test::ModelChecker cameraChecker(cameras);
  ob_test::ModelChecker nodeChecker(nodes);
  EXPECT_EQ(cameras->rowCount(), 2);
  EXPECT_EQ(cameras->index(cameras->rowOfId(5), ob::CameraGridModel::Status).data().toString(), "Lost");
  EXPECT_EQ(nodes->rowCount(), 1);
  EXPECT_EQ(nodes->index(0, ob::NodeGridModel::Connected).data().toInt(), 1);

  // The logs start after the models are filled, so they hold only what the warnings cause.
  ob_test::SignalLog cameraLog(cameras);
  ob_test::SignalLog nodeLog(nodes);
  gridwarnings_t warnings;
  warnings.version_mismatch = true;
  warnings.camera_lost = true;
  // One signal reaches both models: the camera model reports its header range 0-25, the node model
  // only 12.
  emit app_->warningsUpdated(warnings);
  EXPECT_EQ(cameraLog.take(), Lines{"header 1 0-25"});
  EXPECT_EQ(nodeLog.take(), Lines{"header 1 12"});

  // Only a camera row changes, yet the node's Connected value must go from 1 to 2, so the node
  // model has to follow camera updates too.
  exec("UPDATE cameras SET status = 'Ready' WHERE id = 5");
  dispatch();
  EXPECT_EQ(nodes->index(0, ob::NodeGridModel::Connected).data().toInt(), 2);
}

}  // namespace
