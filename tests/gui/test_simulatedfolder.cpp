// Adding a simulated camera: the chosen folder becomes the simulated cameras'
// photo folder and one camera is turned on; a cancelled question changes no
// setting; the working folder is the same afterwards either way.
#include <gtest/gtest.h>

#include <QDir>
#include <string>
#include <vector>

#include "gui_qapp.h"
#include "ob/core/core_config.h"
#include "ob/gui/gui_mainwindow.h"
#include "ob_test/context_fixture.h"
#include "ob_test/prompt_recorder.h"

namespace {

std::string setting(uint32_t key) {
  Config c;
  c.init(key);
  const string_t& value = c.get();
  return std::string(value.cstr, value.length);
}

class SimulatedFolderTest : public ob_test::ContextFixture {
 protected:
  void SetUp() override {
    ContextFixture::SetUp();
    ob_test::ensure_qapplication();
    m_working = QDir::currentPath();
  }
  void TearDown() override {
    QDir::setCurrent(m_working);
    ContextFixture::TearDown();
  }
  QString m_working;
};

TEST_F(SimulatedFolderTest, AChosenFolderTurnsOnOneSimulatedCameraServingIt) {
  ob_test::PromptRecorder prompts;
  prompts.answer(QStringLiteral("/srv/photos/take 1"));
  ob::MainWindow::selectSimulatedPhotosFolder(nullptr);
  const std::vector<std::string> expected = {"folder Select the folder to get simulated photos|" +
                                             QDir::homePath().toStdString()};
  EXPECT_EQ(prompts.take(), expected);
  EXPECT_EQ(setting(CONFIGKEY_NumTestDevices), "1");
  EXPECT_EQ(setting(CONFIGKEY_TestPhotoPath), "/srv/photos/take 1");
  EXPECT_EQ(QDir::currentPath(), m_working);
}

TEST_F(SimulatedFolderTest, CancellingChangesNoSetting) {
  ob_test::PromptRecorder prompts;
  prompts.cancel();
  ob::MainWindow::selectSimulatedPhotosFolder(nullptr);
  EXPECT_EQ(prompts.take().size(), 1u);
  EXPECT_EQ(setting(CONFIGKEY_NumTestDevices), "0");
  EXPECT_EQ(setting(CONFIGKEY_TestPhotoPath), "");
  EXPECT_EQ(QDir::currentPath(), m_working);
}

}  // namespace
