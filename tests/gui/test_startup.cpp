// The hooks the program installs for the windowed run, as the application
// logic calls them: a saved photo reaches photoSaved on the windowed
// application, and a saved photo whose name fails the validation pattern
// reaches filenameValidationFailed too (after the log line); with no windowed
// application the same calls do nothing.
#include <gtest/gtest.h>

#include <vector>

#include "ob/app/app_logic.h"
#include "ob_test/gui_fixture.h"
#include "ob_test/log_capture.h"

namespace {

class Startup : public ob_test::GuiFixture {
 protected:
  void SetUp() override {
    GuiFixture::SetUp();
    app_set_gui_runner(ob::gui_application_runner());
    ob::Options& options = ctx().options();
    options.validateFilenames = true;
    options.filenameValidation = String("QNP_[0-9]+");
    ctx().logic().updateFilenameValidation();
    exec("INSERT INTO photos (id, uuid, name, filename) VALUES (1, 'a', 'QNP_0001', '/p/QNP_0001.jpg');"
         "INSERT INTO photos (id, uuid, name, filename) VALUES (2, 'b', 'DSC_0002', '/p/DSC_0002.jpg');");
    QObject::connect(app_.get(), &ob::GUIApplication::photoSaved, [this](ob::PhotoId id) { saved_.push_back(id.value); });
    QObject::connect(app_.get(), &ob::GUIApplication::filenameValidationFailed,
                     [this](ob::PhotoId id) { failed_.push_back(id.value); });
  }
  void TearDown() override {
    app_set_gui_runner(nullptr);
    GuiFixture::TearDown();
  }
  std::vector<int64_t> saved_;
  std::vector<int64_t> failed_;
};

TEST_F(Startup, SavedPhotosReachTheWindowedApplicationAndBadNamesAreReported) {
  ob_test::LogCapture log;
  ob::AppLogic::onPhotoSaved(&ctx().logic(), 1);
  ob::AppLogic::onPhotoSaved(&ctx().logic(), 2);
  EXPECT_EQ(saved_, (std::vector<int64_t>{1, 2}));
  EXPECT_EQ(failed_, (std::vector<int64_t>{2}));
  EXPECT_TRUE(log.has("photo filename validation failed for: /p/DSC_0002.jpg"));
}

TEST_F(Startup, WithoutTheWindowedApplicationTheHooksDoNothing) {
  app_.reset();
  ob::AppLogic::onPhotoSaved(&ctx().logic(), 2);
  EXPECT_TRUE(saved_.empty());
  EXPECT_TRUE(failed_.empty());
}

}  // namespace
