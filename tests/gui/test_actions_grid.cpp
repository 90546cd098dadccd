// The command hub on the real grid: for one command of each family, the call
// that the recording grid notes, and then what the application's own grid
// (opened, with this computer's node attached to a fake camera thread that
// answers every request) does with the same command on this computer: the
// row it changes, and the request a camera, photo or node command sends to
// the camera thread.
#include <functional>

#include "actions_fixture.h"
// The harness's fake thread has a member named like Qt's keyword.
#undef emit
#include "../grid/grid_harness.h"
#define emit
#include "ob/grid/grid.h"

namespace {

using ob::Actions;
using ob_test::Lines;

class ActionsOnTheGridTest : public ob_test::GuiFixture {
 protected:
  void SetUp() override {
    GuiFixture::SetUp();
    grid_t& grid = ctx().grid();
    grid_open(grid);
    grid_set_local_address(grid, String("10.0.0.1"), String("tcp://10.0.0.1:54442"));
    local_ = grid_local_node_id(grid);
    ASSERT_GT(local_, 0);
    thread_ = std::make_unique<grid_test::FakeThread>();
    grid_attach_node(grid_local_node(grid), String("thread"), thread_->rec.id(), nullptr, nullptr, nullptr);
    exec("INSERT OR IGNORE INTO camera_models (id, make, model) VALUES (1, 'Make', 'Model');"
         "INSERT INTO cameras (id, camera_model_id, uuid, serial_number, status, node_id) VALUES (7, 1, 'K|M|7', 's',"
         " 'Ready', " + std::to_string(local_) + ");"
         "INSERT INTO camera_metadata (camera_id, name, group_name) VALUES (7, 'left', 'south');"
         "INSERT INTO photos (id, uuid, node_id, camera_id, location, is_saved) VALUES (8, 'p8', " +
         std::to_string(local_) + ", 7, 'Camera', 0);"
         "INSERT INTO barcodes (id, uuid, info) VALUES (9, 'b9', 'AB');");
    grid_update(grid);
    pump();
  }
  void TearDown() override {
    pump();
    grid_t& grid = ctx().grid();
    gridnode_t* node = grid_local_node(grid);
    if (node != nullptr && node->dst_id != 0) node_detach(*node);
    pump();
    grid_close(grid);
    thread_.reset();
    GuiFixture::TearDown();
  }
  static void pump() {
    for (int i = 0; i < 6; ++i) msg_dispatch(0, TIMEUNIT_Milliseconds);
  }
  std::string query(const std::string& sql) {
    ob::DbStatement statement(schema().connection(), String(sql.c_str()));
    ob::DbOperation op = statement.operation();
    const ob::Result<ob::DbOperation::State> state = op.step();
    if (!state.isValid() || state.value() != ob::DbOperation::Row) return "<none>";
    const ob::Result<String> text = op.columnString(0);
    return text.isValid() ? std::string(text.value().cstr) : "";
  }

  // Made once the context is attached, gone before it goes.
  std::unique_ptr<grid_test::FakeThread> thread_;
  ob_test::PromptRecorder prompts_;
  int64_t local_ = -1;
};

TEST_F(ActionsOnTheGridTest, OneCommandOfEachFamilyReachesTheGridAsRecorded) {
  Actions a;
  a.selectCamera(ob::CameraId(7));
  a.selectPhoto(ob::PhotoId(8));
  a.selectNode(ob::NodeId(local_));
  a.selectBarcode(ob::BarcodeId(9));
  struct Case {
    const char* family;
    std::function<void()> run;
    Lines recorded;
    std::string sql;  // the value it changes
    std::string after;
  };
  const std::string local = std::to_string(local_);
  const Case cases[] = {
      {"camera", [&] { a.cameraSetGroup(); }, {"set_camera_group Single 7 [] north"},
       "SELECT group_name FROM camera_metadata WHERE camera_id = 7", "north"},
      {"photo", [&] { a.photoHide(); }, {"set_photos_hidden Single 8 [] true"},
       "SELECT is_hidden FROM photos WHERE id = 8", "1"},
      {"node", [&] { a.nodeSetNetworkMode(GRIDNETWORKMODE_Master); },
       {"set_network_mode Single " + local + " [] Master"}, "SELECT network_mode FROM nodes WHERE id = " + local,
       "Master"},
      {"barcode", [&] { a.barcodeHide(); }, {"set_barcodes_hidden Single 9 [] true"}, "SELECT is_hidden FROM barcodes WHERE id = 9",
       "1"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.family);
    prompts_.answer(QStringLiteral("north"));
    prompts_.answer(QStringLiteral("north"));
    {
      ob_test::GridRecorder recorder;
      c.run();
      EXPECT_EQ(recorder.take(), c.recorded);
    }
    EXPECT_NE(query(c.sql), c.after) << "not done by the recorder";
    c.run();

    pump();
    EXPECT_EQ(query(c.sql), c.after);
    prompts_.reset();
  }
}

// The commands that reach a camera thread, on the grid itself: the request
// each family's command sends to this computer's camera thread, for the call
// the recorder notes. (The barcode commands change only the database, as the
// case above shows.)
TEST_F(ActionsOnTheGridTest, CameraPhotoAndNodeCommandsSendTheirRequestAsRecorded) {
  Actions a;
  a.selectCamera(ob::CameraId(7));
  a.selectPhoto(ob::PhotoId(8));
  a.selectNode(ob::NodeId(local_));
  struct Case {
    const char* family;
    std::function<void()> run;
    Lines recorded;
    uint16_t request;
  };
  const Case cases[] = {
      {"camera", [&] { a.cameraShoot(); }, {"shoot Single 7 []"}, GRIDMSG_Shoot},
      {"photo", [&] { a.photoDownload(); }, {"download Single 8 []"}, GRIDMSG_Download},
      {"node", [&] { a.nodeSetNetworkMode(GRIDNETWORKMODE_Master); },
       {"set_network_mode Single " + std::to_string(local_) + " [] Master"}, GRIDMSG_SetOptions},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.family);
    {
      ob_test::GridRecorder recorder;
      c.run();
      EXPECT_EQ(recorder.take(), c.recorded);
    }
    thread_->rec.seen.clear();
    c.run();
    pump();
    EXPECT_EQ(thread_->requests(), std::vector<uint16_t>({c.request}));
  }
}

}  // namespace
