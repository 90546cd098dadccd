// The trigger panel over the fixture database and the recording grid: which
// controls the primary camera's row enables, what the zoom row shows, that
// following the camera sends no zoom command while a drag sends one, and the
// commands its buttons and spin boxes reach.
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QSpinBox>
#include <QTest>
#include <QToolButton>

#include "ob/app/app_options.h"
#include "ob/gui/gui_actions.h"
#include "ob/gui/gui_panel_trigger.h"
#include "ob_test/grid_recorder.h"
#include "ob_test/gui_fixture.h"

namespace {

using Lines = std::vector<std::string>;

// Runs a real panel over the fixture's application. The tests write camera rows, select a camera,
// then read the child widgets or the commands recorded in grid_.
class TriggerPanelTest : public ob_test::GuiFixture {
 protected:
  // The base class goes first because the inserts need its database. Tests select camera 1; camera
  // 2 is there to be the one that is not primary.
  void SetUp() override {
    GuiFixture::SetUp();
    exec("INSERT INTO cameras (id, camera_model_id, uuid, serial_number) VALUES (1, 1, 'c1', 's1'), (2, 1, 'c2', 's2');");
  }
  // panel_ is a member of this class, so without the reset it would outlive what
  // GuiFixture::TearDown() takes down.
  void TearDown() override {
    panel_.reset();
    GuiFixture::TearDown();
  }
  // Not part of SetUp(), so that a test can first write the camera row, the selection or the
  // options that the new panel reads.
  void build() { panel_ = std::make_unique<ob::TriggerControls>(nullptr); }
  ob::Actions& actions() { return *app_->actions(); }
  // The search matches both the object name and the type W, so a renamed widget or one of another
  // class gives null and is reported by name.
  template <class W>
  W* child(const char* name) {
    W* w = panel_->findChild<W*>(QString::fromLatin1(name));
    EXPECT_NE(w, nullptr) << name;
    return w;
  }
  bool enabled(const char* name) { return child<QWidget>(name)->isEnabled(); }
  // The text goes into the SET clause as it stands, and the row is always camera 1. The panel
  // shows the change only after updateControls() or a camera signal.
  void camera(const std::string& set) { exec("UPDATE cameras SET " + set + " WHERE id = 1;"); }

  // take() hands over the lines recorded since the last take, so each check sees only the commands
  // of its own step.
  ob_test::GridRecorder grid_;
  std::unique_ptr<ob::TriggerControls> panel_;
};

TEST_F(TriggerPanelTest, CapabilitiesAndStatusEnableTheShutterAndZoomControls) {
  struct Case {
    const char* name;
    int64_t selected;
    const char* status;
    int shutter, zoom;
    bool shutterOn, zoomOn;
  };
  // Id 9 has no row in the table. Both support flags are 1 in the last two cases, so the status
  // alone turns the controls off there, while "Error" leaves them on.
  const Case cases[] = {
      {"no camera", -1, "Ready", 1, 1, false, false},
      {"row missing", 9, "Ready", 1, 1, false, false},
      {"shutter only", 1, "Ready", 1, 0, true, false},
      {"zoom only", 1, "Busy", 0, 1, false, true},
      {"error counts", 1, "Error", 1, 1, true, true},
      {"lost does not", 1, "Lost", 1, 1, false, false},
      {"disconnected does not", 1, "Disconnected", 1, 1, false, false},
  };
  build();
  const char* shutterButtons[] = {"button_cameraSetShutterButtonOff", "button_cameraSetShutterButtonHalf",
                                  "button_cameraSetShutterButtonFull", "button_cameraPressShutterButton"};
  const char* zoomControls[] = {"slider_cameraPowerZoomPosition", "spin_cameraPowerZoomPosition",
                                "button_cameraPowerZoomWide", "button_cameraPowerZoomTele",
                                "button_cameraPowerZoomStop"};
  const char* alwaysOn[] = {"button_cameraCancelTrigger", "button_cameraEngageTrigger",
                            "button_cameraReleaseTrigger", "button_cameraSynchronisedTrigger",
                            "spin_cameraTriggerInterval", "spin_cameraLatchIndex",
                            "button_cameraEngageLatch", "button_cameraReleaseLatch"};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The position is 30 in every case, so a zero in a disabled zoom row shows that the panel
    // cleared it and did not copy the column.
    camera(std::string("status = '") + c.status + "', shutterbutton_is_supported = " + std::to_string(c.shutter) +
           ", powerzoom_is_supported = " + std::to_string(c.zoom) + ", powerzoom_position = 30");
    actions().selectCamera(ob::CameraId(c.selected));
    panel_->updateControls();
    for (const char* name : shutterButtons) EXPECT_EQ(enabled(name), c.shutterOn) << name;
    for (const char* name : zoomControls) EXPECT_EQ(enabled(name), c.zoomOn) << name;
    for (const char* name : alwaysOn) EXPECT_TRUE(enabled(name)) << name;
    // One panel serves all cases in order: "error counts" fills the zoom row with 30, and "lost
    // does not" must then empty the labels, hide both icons and return the spin box and slider to
    // 0.
    if (!c.zoomOn) {
      EXPECT_EQ(child<QLabel>("label_cameraPowerZoomPosition")->text(), "");
      EXPECT_EQ(child<QLabel>("label_cameraPowerZoomStatus")->text(), "");
      EXPECT_TRUE(child<QToolButton>("buttonStatusIcon")->isHidden());
      EXPECT_TRUE(child<QToolButton>("buttonBusyIcon")->isHidden());
      EXPECT_EQ(child<QSpinBox>("spin_cameraPowerZoomPosition")->value(), 0);
      EXPECT_EQ(child<QSlider>("slider_cameraPowerZoomPosition")->value(), 0);
    }
  }
  // Setting a spin box or slider from code also emits valueChanged, which the panel must not take
  // for user input. This one take covers all the cases.
  EXPECT_EQ(grid_.take(), Lines{}) << "filling the controls sends nothing";
}

TEST_F(TriggerPanelTest, ZoomTargetDecidesTheStatusAndTheControlValue) {
  struct Case {
    int target;
    const char* status;
    bool busy;
    int value;
  };
  // The position stays 25. Target -1 means no move, so the controls show 25; target 37 shows 37
  // ahead of the camera. Target 0 still counts as a move, yet the controls keep 25.
  const Case cases[] = {{-1, "Ready", false, 25}, {37, "Moving to 37", true, 37}, {0, "Moving to 0", true, 25}};
  camera("status = 'Ready', powerzoom_is_supported = 1, powerzoom_position = 25");
  actions().selectCamera(ob::CameraId(1));
  build();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.target);
    camera("powerzoom_target = " + std::to_string(c.target));
    // The signal, not a direct updateControls(), drives the refresh here, so the panel's own
    // connection is tested too.
    emit app_->cameraUpdated(ob::CameraId(1));
    EXPECT_EQ(child<QLabel>("label_cameraPowerZoomPosition")->text(), "25");
    EXPECT_EQ(child<QLabel>("label_cameraPowerZoomStatus")->text(), c.status);
    // Exactly one of the two icons is showing. The panel itself is never shown, so isVisible()
    // would be false for both; isHidden() reads each button's own state.
    EXPECT_EQ(child<QToolButton>("buttonBusyIcon")->isHidden(), !c.busy);
    EXPECT_EQ(child<QToolButton>("buttonStatusIcon")->isHidden(), c.busy);
    EXPECT_EQ(child<QSpinBox>("spin_cameraPowerZoomPosition")->value(), c.value);
    EXPECT_EQ(child<QSlider>("slider_cameraPowerZoomPosition")->value(), c.value);
  }
  EXPECT_EQ(grid_.take(), Lines{}) << "following the camera sends no zoom command";
}

TEST_F(TriggerPanelTest, OnlyThePrimaryCamerasUpdateOrAnyInsertRefreshes) {
  camera("status = 'Ready', powerzoom_is_supported = 1, powerzoom_position = 10");
  actions().selectCamera(ob::CameraId(1));
  build();
  auto* position = child<QLabel>("label_cameraPowerZoomPosition");
  camera("powerzoom_position = 44");
  // The row already holds 44, but the signal names camera 2, so the label keeps the old 10.
  emit app_->cameraUpdated(ob::CameraId(2));
  EXPECT_EQ(position->text(), "10");
  // An insert refreshes whatever its id, so the 44 written earlier appears now.
  emit app_->cameraInserted(ob::CameraId(2));
  EXPECT_EQ(position->text(), "44");
  camera("powerzoom_position = 45");
  emit app_->cameraUpdated(ob::CameraId(1));
  EXPECT_EQ(position->text(), "45");
}

TEST_F(TriggerPanelTest, SliderDragSendsOnePositionWhenLetGo) {
  camera("status = 'Ready', powerzoom_is_supported = 1, powerzoom_position = 20");
  actions().selectCamera(ob::CameraId(1));
  build();
  auto* slider = child<QSlider>("slider_cameraPowerZoomPosition");
  auto* spin = child<QSpinBox>("spin_cameraPowerZoomPosition");
  ASSERT_EQ(slider->value(), 20);
  // Marks the handle as held, as a mouse press would, so the moves below count as a drag.
  slider->setSliderDown(true);
  for (int v = 21; v <= 60; ++v) {
    slider->setSliderPosition(v);
    EXPECT_EQ(spin->value(), v) << "the spin box follows the drag";
  }
  // Forty moves, from 21 to 60, have sent nothing.
  EXPECT_EQ(grid_.take(), Lines{});
  // Letting go emits sliderReleased, and the single command carries the last position, 60.
  slider->setSliderDown(false);
  EXPECT_EQ(grid_.take(), Lines{"power_zoom_position Single 1 [] 60"});
}

TEST_F(TriggerPanelTest, ButtonsAndSpinBoxesReachTheirCommands) {
  camera("status = 'Ready', shutterbutton_is_supported = 1, powerzoom_is_supported = 1");
  actions().selectCamera(ob::CameraId(1));
  build();
  const std::string s1 = "Single 1 []";
  // A recorded line is the command, the selection mode, the primary id, the list of ids (empty for
  // a single camera) and then the arguments. Pressing the shutter button gives two lines, Full and
  // then Off, and their order is checked.
  const std::pair<const char*, Lines> clicks[] = {
      {"button_cameraPressShutterButton", {"set_shutter_button " + s1 + " Full", "set_shutter_button " + s1 + " Off"}},
      {"button_cameraSetShutterButtonHalf", {"set_shutter_button " + s1 + " Half"}},
      {"button_cameraEngageTrigger", {"engage_trigger " + s1}},
      {"button_cameraCancelTrigger", {"cancel_trigger"}},
      {"button_cameraPowerZoomTele", {"power_zoom_direction " + s1 + " Tele1"}},
      {"button_cameraPowerZoomStop", {"power_zoom_stop " + s1}},
  };
  for (const auto& [name, expected] : clicks) {
    child<QPushButton>(name)->click();
    EXPECT_EQ(grid_.take(), expected) << name;
  }

  ob::Options& options = ctx().options();
  // Read before the edit, to show below that changing the delay leaves the counter alone.
  const int64_t applied = options.changeStamp.counter.load();
  // The longest delay every release takes: the box offers no more.
  child<QSpinBox>("spin_cameraTriggerInterval")->setValue(1000000);
  // setValue() limits 1000000 to the box's maximum, and the limited value reaches both the stored
  // option and the hub.
  EXPECT_EQ(options.triggerInterval, 999999);
  EXPECT_EQ(actions().triggerInterval(), 999999);
  EXPECT_EQ(options.changeStamp.counter.load(), applied) << "the delay is not published";
  child<QPushButton>("button_cameraReleaseTrigger")->click();
  EXPECT_EQ(grid_.take(), Lines{"release_trigger 999999"});

  // Changing the index sends nothing by itself, as the take below holds only the two button
  // commands. Engaging names the camera and the index; releasing names the index alone.
  child<QSpinBox>("spin_cameraLatchIndex")->setValue(7);
  child<QPushButton>("button_cameraEngageLatch")->click();
  child<QPushButton>("button_cameraReleaseLatch")->click();
  EXPECT_EQ(grid_.take(), (Lines{"engage_latch " + s1 + " 7", "release_latch 7"}));
}

// The option is set before build() because the panel reads it when constructed. No camera is
// selected, and the release still goes out with the stored 250.
TEST_F(TriggerPanelTest, TheStoredDelayFillsTheSpinBoxAndTheHub) {
  ctx().options().triggerInterval = 250;
  build();
  EXPECT_EQ(child<QSpinBox>("spin_cameraTriggerInterval")->value(), 250);
  EXPECT_EQ(actions().triggerInterval(), 250);
  child<QPushButton>("button_cameraReleaseTrigger")->click();
  EXPECT_EQ(grid_.take(), Lines{"release_trigger 250"});
}

}  // namespace
