// The node and barcode commands at the recording grid: one row per slot with
// its selection and values; the prompts (rename only for Single, cancel sends
// nothing); the clean gate with the selections built after it (this
// computer's node, the network nodes in ascending order, all); making a
// barcode current (empty info, both resets in order); and viewing a
// barcode's photo only when it is a saved image on this computer.
#include <functional>

#include "actions_fixture.h"
#include "ob/app/app_options.h"
#include "ob/gui/gui_mainwindow.h"
#include "ob_test/log_capture.h"

namespace {

using ob::Actions;
using ob_test::Lines;

// Drives the node and barcode commands through tables of cases: a case makes its own Actions, sets
// a selection, runs one command and compares the lines taken from the recording grid, and from the
// prompts where a box may open. Replies have to be queued before the command runs, because the
// command asks and acts before it returns. Taking the lines after a command empties the recorder,
// so that one case does not show up in the next. The photo and barcode rows made in set-up serve
// the tests that make a barcode current or view its photo.
class NodeCommandsTest : public ob_test::ActionsFixture {
 protected:
  void SetUp() override {
    ActionsFixture::SetUp();
    // Photo 1 is the one row that is an image, saved and on 'Local Disk'. Photos 2, 3 and 4 each
    // miss exactly one of these, so a failing view case points to the condition that broke.
    // Barcodes 1, 3, 4 and 5 point to photos 1 to 4 in that order; barcodes 2 and 6 have no photo.
    exec("INSERT INTO photos (id, uuid, name, location, is_image, is_saved) VALUES"
         " (1, 'p1', 'IMG_1.JPG', 'Local Disk', 1, 1), (2, 'p2', 'MOV_2.MOV', 'Local Disk', 0, 1),"
         " (3, 'p3', 'IMG_3.JPG', 'Local Disk', 1, 0), (4, 'p4', 'IMG_4.JPG', 'Camera', 1, 1);"
         "INSERT INTO barcodes (id, uuid, info, photo_id) VALUES (1, 'b1', 'AB12', 1), (2, 'b2', '', NULL),"
         " (3, 'b3', 'V', 2), (4, 'b4', 'U', 3), (5, 'b5', 'C', 4), (6, 'b6', 'N', NULL);");
  }
};

TEST_F(NodeCommandsTest, EachSlotSendsItsCommandWithTheHeldOrAnAllSelection) {
  struct Case {
    const char* name;
    std::function<void(Actions&)> run;
    Lines expected;
  };
  // An expected line reads: command, selection mode, current id, listed ids in brackets, then the
  // values. An All selection has -1 as its id and an empty list.
  const Case cases[] = {
      {"reconnect", [](Actions& a) { a.nodeReconnect(); }, {"reconnect_nodes Multiple 5 [5 4]"}},
      {"remove", [](Actions& a) { a.nodeRemove(); }, {"remove_nodes Multiple 5 [5 4]"}},
      {"network mode for each listed node", [](Actions& a) { a.nodeSetNetworkMode(GRIDNETWORKMODE_Master); },
       {"set_network_mode Multiple 5 [5 4] Master"}},
      {"transfer log", [](Actions& a) { a.nodeTransferLog(); }, {"transfer_log Multiple 5 [5 4]"}},
      {"hide barcodes", [](Actions& a) { a.barcodeHide(); }, {"set_barcodes_hidden Single 2 [] true"}},
      {"unhide barcodes", [](Actions& a) { a.barcodeUnhide(); }, {"set_barcodes_hidden Single 2 [] false"}},
      {"hide all barcodes", [](Actions& a) { a.barcodeHideAll(); }, {"set_barcodes_hidden All -1 [] true"}},
      {"unhide all barcodes", [](Actions& a) { a.barcodeUnhideAll(); }, {"set_barcodes_hidden All -1 [] false"}},
      {"delete barcodes without asking", [](Actions& a) { a.barcodeDelete(); }, {"delete_barcodes Single 2 []"}},
      {"delete all barcodes without asking", [](Actions& a) { a.barcodeDeleteAll(); }, {"delete_barcodes All -1 []"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Actions a;
    // The ids are given in descending order on purpose: [5 4] in the expected lines shows that the
    // order of the selection is kept, and its first row becomes the current id.
    a.selectNodeList(rows({5, 4}));
    a.selectBarcode(ob::BarcodeId(2));
    c.run(a);
    EXPECT_EQ(grid_.take(), c.expected);
    EXPECT_EQ(a.nodeSelection().mode, NODESELECTIONMODE_Multiple);
    EXPECT_EQ(a.barcodeSelection().mode, NODESELECTIONMODE_Single) << "All commands leave the held selection";
  }
  // Checked once after the loop, since the prompts are not emptied between cases: a box opened by
  // one of the commands would still be noted here.
  EXPECT_TRUE(prompts_.take().empty());
}

TEST_F(NodeCommandsTest, RenameAndAddAskFirstAndCancelSendsNothing) {
  struct Case {
    const char* name;
    int64_t node;  // Single of this id; 0: Multiple
    bool add;
    bool cancel;
    const char* reply;
    Lines asked;
    Lines sent;
  };
  // The text after the last bar is what the prompt offers as its default: "four" for node 4,
  // nothing for node 9, which has no row.
  const std::string renameQ = "text Rename Node|Specify new name for node:|";
  const std::string addQ = "text Add Node|Specify IP address of node:|";
  const Case cases[] = {
      {"rename: current name", 4, false, false, "studio", {renameQ + "four"}, {"rename_node 4 studio"}},
      {"rename: cancel", 4, false, true, "", {renameQ + "four"}, {}},
      {"rename: no row prompts empty", 9, false, false, "x", {renameQ}, {"rename_node 9 x"}},
      {"rename: Multiple asks nothing", 0, false, false, "", {}, {}},
      {"rename: invalid id asks nothing", -1, false, false, "", {}, {}},
      {"add: passed on unchanged", 4, true, false, " 10.0.0.9 ", {addQ}, {"add_manual_node  10.0.0.9 "}},
      {"add: empty text passed on", 4, true, false, "", {addQ}, {"add_manual_node "}},
      {"add: cancel", 4, true, true, "", {addQ}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Actions a;
    if (c.node != 0) {
      a.selectNode(ob::NodeId(c.node));
    } else {
      a.selectNodeList(rows({4, 5}));
    }
    if (c.cancel) {
      prompts_.cancel();
    } else {
      // Queued even for the cases that should ask nothing; the reset at the end of the case drops
      // an unused reply before it can answer the next prompt.
      prompts_.answer(QString::fromUtf8(c.reply));
    }
    if (c.add) {
      a.nodeAdd();
    } else {
      a.nodeRename();
    }
    EXPECT_EQ(prompts_.take(), c.asked);
    EXPECT_EQ(grid_.take(), c.sent);
    prompts_.reset();
  }
}

TEST_F(NodeCommandsTest, CleanSendsOnlyAfterBothConfirmationsToTheSelectionItBuildsThen) {
  struct Case {
    const char* name;
    std::function<void(Actions&)> run;
    // What the recording grid gives as this computer's node; -1 means there is none.
    int64_t localNode;
    bool agree;
    bool warningOk;
    Lines sent;
  };
  const auto clean = [](Actions& a) { a.nodeClean(); };
  const auto local = [](Actions& a) { a.nodeCleanLocal(); };
  const auto remote = [](Actions& a) { a.nodeCleanRemote(); };
  const auto all = [](Actions& a) { a.nodeCleanAll(); };
  // Node 4 is held in all cases, so "Single 6" shows that the local command leaves the held
  // selection aside. The list built for the network nodes has no current id, hence "Multiple -1 [4
  // 5]".
  const Case cases[] = {
      {"held selection", clean, -1, true, true, {"clean_nodes Single 4 []"}},
      {"this computer's node", local, 6, true, true, {"clean_nodes Single 6 []"}},
      {"no local node sends nothing", local, -1, true, true, {}},
      {"network nodes in ascending order", remote, -1, true, true, {"clean_nodes Multiple -1 [4 5]"}},
      {"all", all, -1, true, true, {"clean_nodes All -1 []"}},
      {"warning cancelled", all, -1, true, false, {}},
      {"dialog cancelled", clean, -1, false, false, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Actions a;
    a.selectNode(ob::NodeId(4));
    grid_.localNodeId = c.localNode;
    if (c.warningOk) {
      prompts_.answer(QString());
    } else {
      prompts_.cancel();
    }
    // Arranged before the run, as the command returns only once the dialog is closed.
    answerGate(c.agree, "buttonClean");
    c.run(a);
    EXPECT_EQ(grid_.take(), c.sent);
    const Lines asked = prompts_.take();
    // The first dialog leaves no line among the prompts. The warning is expected whenever that
    // dialog was agreed to, even if the warning itself is then cancelled.
    EXPECT_EQ(asked, c.agree ? Lines{"warning Clean Photo Downloads|Please confirm you really want to clean selected nodes."}
                             : Lines{});
    prompts_.reset();
  }
}

TEST_F(NodeCommandsTest, ActivatingABarcodeMakesItCurrentAndResetsTheNumbersInOrder) {
  struct Case {
    const char* name;
    int64_t barcode;
    bool resetSequence;
    bool resetBatch;
    const char* option;  // the option barcode afterwards
    Lines sent;
  };
  // The last two cases have both resets switched on and still send nothing: without a barcode text
  // the command stops before it reaches the resets.
  const Case cases[] = {
      {"both resets: sequence before batch", 1, true, true, "AB12", {"set_sequence_num 1", "set_batch_num 1"}},
      {"batch only", 1, false, true, "AB12", {"set_batch_num 1"}},
      {"no resets", 1, false, false, "AB12", {}},
      {"empty info changes nothing", 2, true, true, "before", {}},
      {"no such barcode", 42, true, true, "before", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ob::Options& options = ctx().options();
    // A known text set anew for each case, so that an untouched option can be told from a changed
    // one.
    options.barcode = "before";
    options.resetSequenceNumOnEdit = c.resetSequence;
    options.resetBatchNumOnEdit = c.resetBatch;
    Actions a;
    a.selectBarcode(ob::BarcodeId(c.barcode));
    a.barcodeActivate();
    EXPECT_STREQ(options.barcode.cstr, c.option);
    EXPECT_EQ(grid_.take(), c.sent);
  }
}

uint32_t quiet_tick(void*, int64_t, uint8_t) { return 0; }

TEST_F(NodeCommandsTest, ViewingABarcodesPhotoNeedsASavedImageOnThisComputer) {
  app_->setTickFunction(&quiet_tick, nullptr);
  ASSERT_TRUE(app_->build());
  struct Case {
    const char* name;
    int64_t barcode;
    int64_t shown;  // -1: nothing
  };
  const Case cases[] = {
      {"saved image on this computer", 1, 1}, {"no photo", 6, -1},    {"a video", 3, -1},
      {"not saved", 4, -1},                   {"on the camera", 5, -1}, {"no such barcode", 42, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ob_test::LogCapture log;
    Actions a;
    a.selectBarcode(ob::BarcodeId(c.barcode));
    std::vector<int64_t> shown;
    // Connected without a receiver object, so the lambda runs directly inside barcodeView() and
    // the list is complete when that returns.
    QObject::connect(&a, &Actions::viewPhoto, [&shown](ob::PhotoId id) { shown.push_back(id.value); });
    a.barcodeView();
    if (c.shown > 0) {
      EXPECT_EQ(shown, std::vector<int64_t>{c.shown});
      EXPECT_EQ(log.count("viewing barcode photo: IMG_1.JPG"), 1u);
    } else {
      EXPECT_TRUE(shown.empty());
      EXPECT_EQ(log.count_containing("viewing"), 0u);
    }
    // The photo's id travels only in the signal; viewing through a barcode must not select the
    // photo.
    EXPECT_EQ(a.photoSelection().mode, PHOTOSELECTIONMODE_None) << "the photo selection stays";
  }
}

}  // namespace
