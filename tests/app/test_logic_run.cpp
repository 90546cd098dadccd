// One run of the application logic on a real block in a temporary home: the
// start-up, the first tick that starts the camera thread and joins it to the
// grid as the local node, a quiet second tick, and the shutdown that stops it.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "ob/app/app_context.h"
#include "ob/core/core_args.h"
#include "ob/core/core_context.h"
#include "ob/core/core_log_file.h"
#include "ob_test/context_fixture.h"
#include "ob_test/log_capture.h"
#include "ob_test/temp_home.h"

namespace {

const productinfo_t kProduct = {"v6.8", "Quillon 6", "quillon6", "Quillon6", "Orbelle", "orbelle.example",
                                "com.orbelle.quillon6"};

// Adds no set-up of its own: one test needs no block installed, and the other builds and takes
// down the block itself.
class LogicRun : public ob_test::ContextFixture {};

TEST_F(LogicRun, HandleOutsideARunHoldsNothingAndSaysSo) {
  ob_test::LogCapture log;
  // The precondition of the test: a block left installed by an earlier test would make the handle
  // valid.
  ASSERT_EQ(app_context_block(), nullptr);
  ob::AppContext ctx;
  EXPECT_FALSE(ctx.isValid());
  EXPECT_TRUE(log.has_assert("gblCtx != nullptr"));
}

TEST_F(LogicRun, FirstTickStartsTheCameraThreadAsTheLocalNodeAndShutdownStopsIt) {
  ob_test::TempHome home;
  product_info_set(&kProduct);
  char arg0[] = "quillon";
  char* argv[] = {arg0, nullptr};
  ASSERT_TRUE(args_parse(1, argv));
  log_open(kProduct.display_name, kProduct.version, 0);
  // In place before init, so the start-up lines are captured as well as those of the ticks.
  ob_test::LogCapture log;

  ob::appblock_t* block = app_context_create(OB_MEMTAG('a', 'p', 'p'), 0);
  ASSERT_NE(block, nullptr);
  // Must come before the handle is made, because a handle made with no block installed is invalid.
  app_context_set_block(block);
  ob::AppContext ctx;
  ob::AppLogic& logic = ctx.logic();
  ASSERT_TRUE(logic.init());
  EXPECT_TRUE(log.has("identified OS: Linux"));
  EXPECT_TRUE(ctx.db().isOpen());
  EXPECT_FALSE(logic.cameraThreadRunning()) << "workers start on first need";

  // The zero timeout keeps the tick from waiting for messages. The mask compares just two bits, so
  // other changes reported by the same tick do not matter.
  const uint32_t first = logic.update(0, TIMEUNIT_Zero);
  EXPECT_EQ(first & (ob::APPCHANGE_FirstTick | ob::APPCHANGE_Options),
            ob::APPCHANGE_FirstTick | ob::APPCHANGE_Options);
  EXPECT_TRUE(logic.cameraThreadRunning());
  gridnode_t* local = grid_local_node(ctx.grid());
  ASSERT_NE(local, nullptr);
  // Compares ids, which ties the grid's node to this run's camera thread and not just to some
  // local node.
  EXPECT_EQ(local->dst_id, msgnode_id(logic.cameraNode)) << "the grid's local node is the camera thread";
  EXPECT_EQ(grid_sequence_num(ctx.grid()), ctx.options().sequenceNum);
  EXPECT_EQ(log.count("starting camera thread"), 1u);

  const uint32_t second = logic.update(0, TIMEUNIT_Zero);
  EXPECT_EQ(second & ob::APPCHANGE_FirstTick, 0u);
  // The count covers both ticks, so a second start would make it 2.
  EXPECT_EQ(log.count("starting camera thread"), 1u);

  // The shutdown runs while the block is installed and alive; the checks after it still read the
  // database state through the handle, so the block is released only after them.
  logic.shutdown();
  EXPECT_FALSE(logic.cameraThreadRunning());
  EXPECT_TRUE(std::filesystem::exists(home.data() + "/Quillon 6/quillon6_options.json"));
  EXPECT_FALSE(ctx.db().isOpen());
  app_context_set_block(nullptr);
  app_context_release(block);
  args_reset();
}

}  // namespace
