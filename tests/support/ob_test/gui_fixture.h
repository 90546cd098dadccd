#pragma once
// Shared by the GUI tests: an attached core context, a temporary home, the
// product descriptor, an application block with default options and its
// database opened (on the main thread's schema context, as a run has it), and
// one GUIApplication made on top (each test its own; tests that need the
// object made differently call makeApp themselves). Rows are written with
// plain SQL through exec(); dispatch() delivers the radio's queued changes as
// the tick would. Header only: ob_testsupport stays below the Qt libraries.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "ob/app/app_context.h"
#include "ob/app/app_logic.h"
#include "ob/core/core_args.h"
#include "ob/db/db_operation.h"
#include "ob/db/db_statement.h"
#include "ob/db/schema_context.h"
#include "ob/gui/gui_application.h"
#include "ob_test/photo_rows.h"
#include "ob_test/context_fixture.h"
#include "ob_test/finish_animations.h"
#include "ob_test/temp_home.h"

namespace ob_test {

inline const productinfo_t& gui_test_product() {
  static const productinfo_t product = {"v6.8",
                                        "Quillon 6",
                                        "quillon6",
                                        "Quillon6",
                                        "Orbelle",
                                        "orbelle.example",
                                        "com.orbelle.quillon6",
                                        "",
                                        "",
                                        "",
                                        "https://orbelle.example/quillon6/docs/",
                                        "https://orbelle.example/quillon6/qrcode/",
                                        ":/icons/v4/camera.svg"};
  return product;
}

class GuiFixture : public ContextFixture {
 protected:
  void SetUp() override {
    ContextFixture::SetUp();
    home_ = std::make_unique<TempHome>();
    product_info_set(&gui_test_product());
    block_ = app_context_create(OB_MEMTAG('a', 'p', 'p'), 0);
    ASSERT_NE(block_, nullptr);
    app_context_set_block(block_);
    ob::AppContext ctx;
    ctx.options().setDefaults();
    // A chosen language: a first run would ask for one before the window.
    ctx.options().language = String("en");
    ASSERT_TRUE(ctx.db().open());
    if (makeAppInSetUp()) makeApp();
  }
  void TearDown() override {
    if (app_) {
      // The window goes first, while the application still runs: widgets
      // fade as they go, and those fades end here.
      app_->handleQuit();
      finish_animations();
    }
    app_.reset();
    if (block_ != nullptr) {
      // The threads the window started (the image thread) end as the
      // program's shutdown ends them, before the logic that holds their
      // records goes with the block.
      ob::AppLogic& logic = ob::AppContext().logic();
      logic.stopWorkers();
      logic.joinWorkers();
      ob::AppContext().db().close();
      app_context_set_block(nullptr);
      app_context_release(block_);
    }
    home_.reset();
    ContextFixture::TearDown();
  }
  virtual bool makeAppInSetUp() const { return true; }
  void makeApp() {
    static int argc = 1;
    static char name[] = "gui_test";
    static char* argv[] = {name, nullptr};
    app_ = std::make_unique<ob::GUIApplication>(argc, argv);
  }

  // The main window built on this fixture's application (made when missing),
  // whose tick reports no change: nothing but the test moves it. The photo
  // table's first pass has landed when it returns.
  ob::MainWindow* buildWindow() {
    if (!app_) makeApp();
    app_->setTickFunction(&quietTick, nullptr);
    EXPECT_TRUE(app_->build());
    waitForPhotos();
    return app_->mainWindow();
  }
  // Until the photo model's pass (off the GUI thread) has landed.
  void waitForPhotos() {
    if (app_ && app_->photoModel() != nullptr) {
      EXPECT_TRUE(wait_for_photo_rows(*app_->photoModel()));
    }
  }
  static uint32_t quietTick(void*, int64_t, uint8_t) { return 0; }

  ob::AppContext ctx() { return ob::AppContext(); }
  ob::SchemaContext schema() { return ob::SchemaContext(true); }
  void exec(const std::string& sql) { ASSERT_TRUE(schema().connection().execute(sql.c_str())) << sql; }
  void dispatch() { schema().radio().dispatch(); }
  // The first column of the first row as text ("<none>" without a row).
  std::string queryText(const std::string& sql) {
    ob::DbStatement statement(schema().connection(), String(sql.c_str()));
    ob::DbOperation op = statement.operation();
    const ob::Result<ob::DbOperation::State> state = op.step();
    if (!state.isValid() || state.value() != ob::DbOperation::Row) return "<none>";
    const ob::Result<String> text = op.columnString(0);
    return text.isValid() ? std::string(text.value().cstr) : "";
  }
  const TempHome& home() const { return *home_; }

  std::unique_ptr<TempHome> home_;
  ob::appblock_t* block_ = nullptr;
  std::unique_ptr<ob::GUIApplication> app_;
};

}  // namespace ob_test
