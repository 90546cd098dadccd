// The options page of a live-view pane on the offscreen platform, over the
// application's camera table and options: following the active camera moves
// the combo and stores no camera; leaving it stores the combo's camera; a
// stored camera missing from the list stays until the operator picks one;
// every other edit writes its one field; filling writes nothing; the overlay
// image picker.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QSignalSpy>
#include <QSlider>
#include <QSpinBox>
#include <QPushButton>
#include <QtTest/QTest>
#include <memory>
#include <string>
#include <vector>

#include "ob/gui/gui_page_liveviewoptions.h"
#include "ob_test/gui_fixture.h"
#include "ob_test/prompt_recorder.h"

namespace {

using Strings = std::vector<std::string>;

// Drives one ob::LiveviewOptionsWidget, made for pane 2, and checks its binding to
// options().liveview[2] in both directions: edits on the child widgets must land in that record,
// and changes of the record must show in the widgets. The child widgets are looked up by object
// name. SetUp() stores three cameras whose ids run in another order than their names, so a test
// can tell which of them the combo used. Each test makes the page itself, after seeding the record
// where it needs to, because the first filling is part of what is checked.
class LiveviewPage : public ob_test::GuiFixture {
 protected:
  bool makeAppInSetUp() const override { return false; }
  void SetUp() override {
    GuiFixture::SetUp();
    exec("INSERT INTO camera_models(id, make, model) VALUES (9001, 'Nikon', 'Z 8');"
         "INSERT INTO cameras(id, camera_model_id, uuid, serial_number) VALUES"
         " (1, 9001, 'key-b', 'S1'), (2, 9001, 'key-a', 'S2'), (3, 9001, 'key-c', 'S3');"
         "INSERT INTO camera_metadata(id, camera_id, name) VALUES (11, 1, 'bravo'), (12, 2, 'alpha'), (13, 3, 'charlie')");
    // The camera rows go in first, so the window and the dispatch() after it start from a filled
    // camera table.
    buildWindow();
    dispatch();
  }
  ob::LiveviewOptions& pane() { return ctx().options().liveview[2]; }
  // Built from pointer and length, so exactly the stored bytes are compared. An empty result is
  // how the tests recognise a pane that follows the active camera.
  std::string camera() { return std::string(pane().camera.cstr, pane().camera.length); }
  std::string comboText() { return combo()->currentText().toStdString(); }
  // The index must match the one in pane(), or the tests would edit one pane and check another.
  std::unique_ptr<ob::LiveviewOptionsWidget> make() { return std::make_unique<ob::LiveviewOptionsWidget>(2); }
  template <class T>
  T* child(const char* name) {
    T* widget = page_->findChild<T*>(QString::fromLatin1(name));
    // EXPECT and not ASSERT, because an ASSERT can only return from a function that returns void.
    EXPECT_NE(widget, nullptr) << name;
    return widget;
  }
  QComboBox* combo() { return child<QComboBox>("combo_cameraList"); }
  QCheckBox* active() { return child<QCheckBox>("check_useActiveCamera"); }
  void TearDown() override {
    // The page goes before the base fixture tears down what it was built on. Left to the member's
    // destructor, it would outlive that.
    page_.reset();
    GuiFixture::TearDown();
  }

  std::unique_ptr<ob::LiveviewOptionsWidget> page_;
};

TEST_F(LiveviewPage, FollowingTheActiveCameraMovesTheComboAndLeavingItStoresTheCamera) {
  page_ = make();
  ASSERT_EQ(combo()->count(), 3);
  // By id the first entry would be bravo (camera 1).
  EXPECT_EQ(combo()->itemText(0), "alpha") << "sorted by name";
  ASSERT_TRUE(active()->isChecked());
  EXPECT_FALSE(combo()->isEnabled());
  QSignalSpy updated(page_.get(), &ob::LiveviewOptionsWidget::optionsUpdated);
  app_->actions()->selectCamera(ob::CameraId(3));
  EXPECT_EQ(comboText(), "charlie");
  // Moving the combo from code must not count as a pick: the field stays empty, yet the page
  // announces the new camera once.
  EXPECT_EQ(camera(), "");
  EXPECT_EQ(updated.count(), 1);
  EXPECT_EQ(page_->selectedCamera(), ob::CameraId(3));

  active()->setChecked(false);
  EXPECT_EQ(camera(), "key-c") << "the pane keeps showing that camera";
  EXPECT_TRUE(combo()->isEnabled());
  app_->actions()->selectCamera(ob::CameraId(1));
  EXPECT_EQ(comboText(), "charlie") << "a pane with its own camera stays";
  EXPECT_EQ(page_->selectedCamera(), ob::CameraId(3));
  // Index 0 is alpha, camera 2, so its key-a replaces key-c. The active camera is now 1, so the
  // return to bravo further down is a visible change.
  combo()->setCurrentIndex(0);
  EXPECT_EQ(camera(), "key-a");
  active()->setChecked(true);
  EXPECT_EQ(camera(), "");
  EXPECT_EQ(comboText(), "bravo") << "back on the active camera";
}

TEST_F(LiveviewPage, AStoredCameraMissingFromTheListStaysUntilThePickChanges) {
  pane().camera = "key-gone";
  // The slider counts in steps of ten percent: 155 shows as step 15. Were another edit to write
  // the slider back, the record would drop to 150.
  pane().brightnessBoost = 155;
  page_ = make();
  EXPECT_FALSE(active()->isChecked());
  app_->actions()->selectCamera(ob::CameraId(2));
  child<QCheckBox>("check_showGrid")->toggle();
  child<QSlider>("slider_overlayTransparency")->setValue(70);
  EXPECT_EQ(camera(), "key-gone") << "only the operator's pick replaces it";
  EXPECT_EQ(pane().brightnessBoost, 155) << "and only the slider the brightness";
  EXPECT_EQ(child<QSlider>("slider_brightnessBoost")->value(), 15);
  EXPECT_EQ(child<QLabel>("label_brightnessBoost")->text(), "155 %");
  EXPECT_EQ(pane().overlayTransparency, 70);
  EXPECT_EQ(child<QLabel>("label_overlayTransparency")->text(), "70 %");
  // A real move of the slider does write: 16 * 10 = 160.
  child<QSlider>("slider_brightnessBoost")->setValue(16);
  EXPECT_EQ(pane().brightnessBoost, 160);
  // The record is changed behind the page's back, so the handler is called by hand to refill it.
  pane().camera = "key-b";
  page_->handleOptionsChanged();
  EXPECT_EQ(comboText(), "bravo") << "a stored camera in the list is shown";
}

TEST_F(LiveviewPage, FillingWritesNothingAndLimitsHold) {
  pane().brightnessBoost = 5;
  pane().gridRows = 1;
  pane().gridColumns = 5000;
  page_ = make();
  // 5 / 10 would be step 0, but the slider shows 1, while the label still gives the stored 5 %.
  EXPECT_EQ(child<QSlider>("slider_brightnessBoost")->value(), 1);
  EXPECT_EQ(child<QLabel>("label_brightnessBoost")->text(), "5 %");
  QSignalSpy updated(page_.get(), &ob::LiveviewOptionsWidget::optionsUpdated);
  // The options are compared as text, so a write to another field that the text carries is caught
  // too, not just to the three set above.
  String before;
  ASSERT_TRUE(ctx().options().toText(before));
  emit app_->optionsChanged();
  EXPECT_EQ(updated.count(), 1);
  String after;
  ASSERT_TRUE(ctx().options().toText(after));
  EXPECT_TRUE(string_eq(before, after)) << "filling never writes";
  // A stored value out of range shows clamped and stays until edited.
  EXPECT_EQ(pane().gridRows, 1);
  // The 7 makes the next call a real change. The box already shows its minimum 2 for the stored 1,
  // so setting 0 directly would clamp to 2, send no signal and leave 1 in the record. The columns,
  // stored as 5000 and shown as 1000, need the same step.
  child<QSpinBox>("spin_gridRows")->setValue(7);
  child<QSpinBox>("spin_gridRows")->setValue(0);
  child<QSpinBox>("spin_gridColumns")->setValue(7);
  child<QSpinBox>("spin_gridColumns")->setValue(99999);
  EXPECT_EQ(pane().gridRows, 2);
  EXPECT_EQ(pane().gridColumns, 1000);
}

TEST_F(LiveviewPage, OverlayImageIsStoredWithoutTurningTheOverlayOn) {
  ob_test::PromptRecorder prompts;
  folder_set(ctx().options().photoPath, String("/p/photos"));
  page_ = make();
  QSignalSpy updated(page_.get(), &ob::LiveviewOptionsWidget::optionsUpdated);
  const QString working = QDir::currentPath();
  // Stands in for a file dialog that changes the working directory while it is open. The page has
  // to restore it after a cancel as well as after a pick.
  prompts.onEveryQuestion([] { QDir::setCurrent(QDir::tempPath()); });
  prompts.cancel();
  QTest::mouseClick(child<QPushButton>("button_selectOverlayImage"), Qt::LeftButton);
  EXPECT_EQ(prompts.take(), Strings{"file Select Overlay Image|/p/photos|All Files (*)"});
  EXPECT_EQ(updated.count(), 0) << "cancelled: nothing";
  EXPECT_EQ(QDir::currentPath(), working);
  prompts.answer("/p/frame.png");
  QTest::mouseClick(child<QPushButton>("button_selectOverlayImage"), Qt::LeftButton);
  EXPECT_EQ(std::string(pane().overlayImage.cstr, pane().overlayImage.length), "/p/frame.png");
  EXPECT_FALSE(pane().showOverlay);
  EXPECT_FALSE(child<QCheckBox>("check_showOverlay")->isChecked());
  // The spy has run since before the cancelled click, so this one update belongs to the pick
  // alone.
  EXPECT_EQ(updated.count(), 1);
  EXPECT_EQ(QDir::currentPath(), working);
}

}  // namespace
