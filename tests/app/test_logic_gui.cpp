// The windowed mode's steps around the runner that the program installs: the
// application object first, the icons loaded and the image thread started
// before its event loop, the object gone before the icons are freed; no
// runner or no display ends the mode with 1 (and the hint that points to
// --cli) without making anything.
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "ob/app/app_context.h"
#include "ob/core/core_args.h"
#include "ob_test/context_fixture.h"
#include "ob_test/log_capture.h"
#include "ob_test/temp_home.h"

namespace {

const productinfo_t kProduct = {"v6.8", "Quillon 6", "quillon6", "Quillon6", "Orbelle", "orbelle.example",
                                "com.orbelle.quillon6"};

// The fakes append here in the order they are called, so one comparison checks both which steps
// ran and their order.
std::vector<std::string> g_steps;
// Owned by the fakes: made in fake_create, deleted in fake_destroy, null in between runs.
QGuiApplication* g_app = nullptr;

bool fake_create() {
  // QGuiApplication keeps a reference to argc and uses argv for its whole life, so these must
  // outlive this call; locals on the stack would dangle.
  static int argc = 1;
  static char name[] = "app_test_logic_gui";
  static char* argv[] = {name, nullptr};
  g_steps.push_back("create");
  g_app = new QGuiApplication(argc, argv);
  return true;
}
int fake_run() {
  ob::AppContext ctx;
  // The state is read at the moment of the call and stored as text, which lets the test check
  // afterwards what was ready when the loop began.
  g_steps.push_back(std::string("run: icons ") + (ctx.resources().cameraBodyPixmap != nullptr ? "loaded" : "missing") +
                    ", image thread " + (ctx.logic().imageWorker.started ? "started" : "not started"));
  // Differs from the 1 that stands for a mode that could not start, so the test can tell that the
  // runner's own result came back.
  return 5;
}
void fake_destroy() {
  ob::AppContext ctx;
  // Looked up before the delete below: the icons must still be there while the application object
  // exists.
  g_steps.push_back(std::string("destroy: icons ") + (ctx.resources().cameraBodyPixmap != nullptr ? "loaded" : "freed"));
  delete g_app;
  g_app = nullptr;
}
// Leaves g_app null and makes no object, as a runner that cannot create one would.
bool fake_refuse() {
  g_steps.push_back("create refused");
  return false;
}

// One environment variable set or unset for the life of the object.
class EnvVar {
 public:
  // Keeps the name's pointer, not a copy, so the name must outlive the object; literals do. A null
  // value unsets the variable.
  EnvVar(const char* name, const char* value) : name_(name) {
    // Copied before the change, since setenv or unsetenv may invalidate the text getenv returned.
    if (const char* old = std::getenv(name)) old_ = old;
    if (value != nullptr) {
      setenv(name, value, 1);
    } else {
      unsetenv(name);
    }
  }
  // A variable that was absent is removed again, not left behind as an empty one.
  ~EnvVar() {
    if (old_) {
      setenv(name_, old_->c_str(), 1);
    } else {
      unsetenv(name_);
    }
  }

 private:
  const char* name_;
  std::optional<std::string> old_;
};

// Gives each test an initialised logic on an installed block in its own temporary home. The tests
// only choose a runner and call runGui.
class LogicGui : public ob_test::ContextFixture {
 protected:
  void SetUp() override {
    ContextFixture::SetUp();
    home_ = std::make_unique<ob_test::TempHome>();
    product_info_set(&kProduct);
    char arg0[] = "quillon";
    char* argv[] = {arg0, nullptr};
    ASSERT_TRUE(args_parse(1, argv));
    block_ = app_context_create(OB_MEMTAG('a', 'p', 'p'), 0);
    ASSERT_NE(block_, nullptr);
    app_context_set_block(block_);
    ASSERT_TRUE(ob::AppContext().logic().init());
    g_steps.clear();
  }
  void TearDown() override {
    // The runner was a local of the test body and is gone by now, so it is uninstalled before the
    // shutdown. The shutdown needs the block still installed, and the home is removed only after
    // the block is released.
    app_set_gui_runner(nullptr);
    ob::AppContext().logic().shutdown();
    app_context_set_block(nullptr);
    app_context_release(block_);
    args_reset();
    home_.reset();
    ContextFixture::TearDown();
  }
  std::unique_ptr<ob_test::TempHome> home_;
  ob::appblock_t* block_ = nullptr;
};

TEST_F(LogicGui, RunnerRunsBetweenTheIconsAndTheImageThread) {
  // Qt's offscreen platform lets the application object be built on a machine with no display
  // server.
  EnvVar platform("QT_QPA_PLATFORM", "offscreen");
  appguirunner_t runner;
  runner.create = &fake_create;
  runner.run = &fake_run;
  runner.destroy = &fake_destroy;
  app_set_gui_runner(&runner);
  EXPECT_EQ(ob::AppContext().logic().runGui(), 5);
  EXPECT_EQ(g_steps, (std::vector<std::string>{"create", "run: icons loaded, image thread started",
                                               "destroy: icons loaded"}));
  EXPECT_EQ(ob::AppContext().resources().cameraBodyPixmap, nullptr) << "freed after the object went";
}

TEST_F(LogicGui, NoDisplayNoRunnerOrNoObjectEndTheModeWithOne) {
  appguirunner_t runner;
  runner.create = &fake_create;
  runner.run = &fake_run;
  runner.destroy = &fake_destroy;
  {
    SCOPED_TRACE("no display");
    // All three are cleared together, so neither a real session nor a chosen platform can count as
    // a display. They come back when this block ends.
    EnvVar display("DISPLAY", nullptr);
    EnvVar wayland("WAYLAND_DISPLAY", nullptr);
    EnvVar platform("QT_QPA_PLATFORM", nullptr);
    app_set_gui_runner(&runner);
    ob_test::LogCapture log;
    testing::internal::CaptureStderr();
    EXPECT_EQ(ob::AppContext().logic().runGui(), 1);
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "Quillon6: no display to show the window on; start with --cli to run without one\n");
    EXPECT_TRUE(g_steps.empty()) << "nothing made";
  }
  // Set for the two cases below, so that a missing display cannot be the cause of their 1.
  EnvVar platform("QT_QPA_PLATFORM", "offscreen");
  {
    SCOPED_TRACE("no runner");
    app_set_gui_runner(nullptr);
    EXPECT_EQ(ob::AppContext().logic().runGui(), 1);
    EXPECT_TRUE(g_steps.empty());
  }
  {
    SCOPED_TRACE("object refused");
    // Only create is swapped; run and destroy still record, so a call to either after the refusal
    // would add a step and fail the comparison.
    runner.create = &fake_refuse;
    app_set_gui_runner(&runner);
    EXPECT_EQ(ob::AppContext().logic().runGui(), 1);
    EXPECT_EQ(g_steps, std::vector<std::string>{"create refused"});
    EXPECT_FALSE(ob::AppContext().logic().imageWorker.started);
  }
}

}  // namespace
