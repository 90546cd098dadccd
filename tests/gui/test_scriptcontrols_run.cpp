// The script panel on the real script thread: the command line's script
// (-r) is loaded and run when the application starts, with the values of its
// declared parameters (a script that declares none runs all the same), and
// the reply of the finished run reaches the panel.
#include <gtest/gtest.h>

#include <QLabel>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>

#include "ob/app/app_logic.h"
#include "ob/core/core_args.h"
#include "ob/gui/gui_panel_scriptcontrols.h"
#include "ob_test/gui_fixture.h"
#include "ob_test/log_capture.h"
#include "ob_test/wait_until.h"

namespace {

class ScriptRunTest : public ob_test::GuiFixture {
 protected:
  void TearDown() override {
    panel_.reset();
    ctx().logic().stopWorkers();
    ctx().logic().joinWorkers();
    args_reset();
    GuiFixture::TearDown();
  }
  QString status() const { return panel_->findChild<QLabel*>("labelStatus")->text(); }

  std::unique_ptr<ob::ScriptControls> panel_;
};

TEST_F(ScriptRunTest, TheCommandLineScriptRunsAtStartWithItsParameters) {
  // The sample script, copied so that its stored values are this test's own.
  const std::string path = home().tmp() + "/print_parameters.py";
  {
    const char* source = std::getenv("OB_SOURCE_DIR");
    ASSERT_NE(source, nullptr);
    std::ifstream in(std::string(source) + "/scripts/samples/print_parameters.py");
    ASSERT_TRUE(in.good());
    std::ofstream(path) << in.rdbuf();
  }
  std::string name = "quillon", flag = "-r", file = path;
  char* argv[] = {name.data(), flag.data(), file.data(), nullptr};
  ASSERT_TRUE(args_parse(3, argv));
  panel_ = std::make_unique<ob::ScriptControls>(nullptr);
  ob_test::LogCapture log;
  emit app_->appStart();
  EXPECT_TRUE(log.has("running script from command line: " + path));
  EXPECT_EQ(status(), "Running...");
  ASSERT_TRUE(ob_test::wait_until([&] {
    msg_dispatch(10, TIMEUNIT_Milliseconds);
    return status() != "Running...";
  }));
  EXPECT_EQ(status(), "Finished");
  EXPECT_EQ(log.count_containing("parameter count = 3"), 1u);
  EXPECT_EQ(log.count_containing("parameter ratio = 0.25"), 1u);
  EXPECT_EQ(log.count_containing("parameter quality = Normal"), 1u);
  EXPECT_EQ(log.count_containing("parameter delay = 10"), 1u);
}

// A plain script with no triple-quoted declaration at its top: it was loaded
// as "Error" and silently never run.
TEST_F(ScriptRunTest, TheCommandLineScriptWithoutADeclarationRunsAllTheSame) {
  const std::string path = home().tmp() + "/plain.py";
  std::ofstream(path) << "# no declaration\nprint('plain script ran')\n";
  std::string name = "quillon", flag = "-r", file = path;
  char* argv[] = {name.data(), flag.data(), file.data(), nullptr};
  ASSERT_TRUE(args_parse(3, argv));
  panel_ = std::make_unique<ob::ScriptControls>(nullptr);
  ob_test::LogCapture log;
  emit app_->appStart();
  EXPECT_TRUE(log.has("script declares no parameters: " + path));
  EXPECT_EQ(status(), "Running...");
  ASSERT_TRUE(ob_test::wait_until([&] {
    msg_dispatch(10, TIMEUNIT_Milliseconds);
    return status() != "Running...";
  }));
  EXPECT_EQ(status(), "Finished");
  EXPECT_EQ(log.count_containing("plain script ran"), 1u);
}

TEST_F(ScriptRunTest, AMissingCommandLineScriptIsReportedOnce) {
  const std::string path = home().tmp() + "/missing.py";
  std::string name = "quillon", flag = "-r", file = path;
  char* argv[] = {name.data(), flag.data(), file.data(), nullptr};
  ASSERT_TRUE(args_parse(3, argv));
  panel_ = std::make_unique<ob::ScriptControls>(nullptr);
  ob_test::LogCapture log;
  emit app_->appStart();
  EXPECT_EQ(log.count("script file does not exist: " + path), 1u);
  EXPECT_EQ(status(), "No script loaded");
}

}  // namespace
