// The camera controls panel of the main window over a database of three
// cameras: the selection controls set the application's camera selection at
// once (and a selection made elsewhere moves the list without coming back),
// the shown camera's power, buttons and property rows follow the selection
// and the rows, property choices go to the grid only when the user activates
// one, mismatch captions colour, and closing stores the selection mode.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>
#include <QAbstractItemView>

#include "ob/app/app_qtconvert.h"
#include "ob/gui/gui_mainwindow.h"
#include "ob/gui/gui_panel_cameracontrols.h"
#include "ob_test/grid_recorder.h"
#include "ob_test/gui_fixture.h"

namespace {

using Lines = std::vector<std::string>;

// Cameras 1 "alpha" (Ready, battery at 7 %, group A, aperture 5.6), 2 "beta"
// (Ready, mains, group A, aperture 8.0) and 3 "gamma" (Disconnected, group B).
// Both connected cameras report all fifteen properties, writable except the
// shutter speed; their values other than the aperture read "<type>-<camera>".
class CameraControlsTest : public ob_test::GuiFixture {
 protected:
  // The rows go in before the window is built, so the panel's first fill already sees the cameras
  // and their properties. Tests can therefore check the starting state without calling dispatch().
  void SetUp() override {
    GuiFixture::SetUp();
    // A property row's id is camera * 100 + type number, so 100 is alpha's aperture, 102 alpha's
    // ISO and 201 beta's shutter speed; the tests below address rows by these ids. Type number 1
    // is the one that gets is_writeable 0. Camera 3 is left out by the WHERE clause and has no
    // property rows.
    exec("INSERT INTO cameras(id, camera_model_id, uuid, serial_number, status, powersource, battery_level,"
         " autofocus_is_supported, video_is_supported, capture_is_supported) VALUES"
         " (1, 1, 'c1', 's1', 'Ready', 'Battery', 7, 1, 1, 1), (2, 1, 'c2', 's2', 'Ready', 'AC', 100, 1, 0, 1),"
         " (3, 1, 'c3', 's3', 'Disconnected', 'Unknown', 0, 0, 0, 1);"
         "INSERT INTO camera_metadata(camera_id, name, group_name) VALUES"
         " (1, 'alpha', 'A'), (2, 'beta', 'A'), (3, 'gamma', 'B');"
         "WITH types(n, name) AS (VALUES (0, 'Aperture'), (1, 'ShutterSpeed'), (2, 'ISO'), (3, 'Exposure'),"
         " (4, 'Quality'), (5, 'ProgramMode'), (6, 'MeteringMode'), (7, 'FocusMode'), (8, 'DriveMode'),"
         " (9, 'WhiteBalance'), (10, 'ColourTemperature'), (11, 'Storage'), (12, 'MirrorLockup'),"
         " (13, 'PixelShiftMode'), (14, 'ControlMode'))"
         " INSERT INTO camera_properties(id, camera_id, property_type, is_writeable, value, range_json)"
         " SELECT c.id * 100 + t.n, c.id, t.name, (t.n <> 1),"
         " CASE WHEN t.n = 0 THEN (CASE c.id WHEN 1 THEN '5.6' ELSE '8.0' END) ELSE t.name || '-' || c.id END,"
         " CASE WHEN t.n = 0 THEN '[\"4.0\", \"5.6\", \"8.0\"]'"
         " ELSE '[\"' || t.name || '-1\", \"' || t.name || '-2\"]' END"
         " FROM cameras c, types t WHERE c.id IN (1, 2)");
    window_ = buildWindow();
    ASSERT_NE(window_, nullptr);
    panel_ = window_->cameraControls();
    ASSERT_NE(panel_, nullptr);
    // Drops whatever building the window may have sent, so that the next take() in a test holds
    // only commands caused by that test.
    grid_.take();
  }

  // Looks a widget up by its object name. ASSERT_NE cannot be used in a function that returns a
  // value, so a wrong name or type is reported here and null goes back to the caller.
  template <class W>
  W* child(const char* name) {
    W* w = panel_->findChild<W*>(QString::fromLatin1(name));
    EXPECT_NE(w, nullptr) << name;
    return w;
  }
  QComboBox* list() { return child<QComboBox>("comboCameraList"); }
  QComboBox* aperture() { return child<QComboBox>("comboAperture"); }
  QString power() { return child<QLabel>("labelBatteryText")->text(); }
  ob::Actions* actions() { return app_->actions(); }
  // Writes the current selection as mode, primary camera id and, only when one is set, group name:
  // "All 1" or "Group 2 B". The text is built anew on each call, so it shows the state at that
  // moment.
  std::string selection() {
    const ob::CameraSelection& s = actions()->cameraSelection();
    std::string out = std::string(CameraSelectionMode_to_string(s.mode).cstr) + " " + std::to_string(s.cameraId);
    if (s.groupName.length) out += " " + std::string(s.groupName.cstr);
    return out;
  }
  // The user choosing an entry of a combo's list, as a click in its pop-up does.
  static void activate(QComboBox* combo, int index) {
    // Return pressed in the pop-up's view makes the combo emit its activated signal, even for the
    // entry that is already current. QComboBox::setCurrentIndex() would not do, because Qt does
    // not emit activated for changes made by code.
    combo->showPopup();
    QAbstractItemView* view = combo->view();
    view->setCurrentIndex(combo->model()->index(index, combo->modelColumn()));
    QTest::keyClick(view, Qt::Key_Return);
  }

  ob::MainWindow* window_ = nullptr;
  ob::CameraControls* panel_ = nullptr;
  // take() hands back the lines recorded since the last call and clears them, so a check sees only
  // the commands sent since the check before it.
  ob_test::GridRecorder grid_;
};

TEST_F(CameraControlsTest, EachSelectionControlSelectsAtOnceWithTheListsCameraAsPrimary) {
  EXPECT_EQ(list()->currentText(), "alpha") << "the connected and disconnected cameras by name";
  EXPECT_EQ(list()->count(), 3);
  EXPECT_EQ(selection(), "Single 1");
  auto* multiple = child<QRadioButton>("radioMultipleCameras");
  auto* limit = child<QCheckBox>("checkLimitToGroup");
  auto* group = child<QComboBox>("comboCameraGroup");
  // The panel starts in Single mode, where the group limit cannot be ticked; the Multiple step
  // below has to come first.
  EXPECT_FALSE(limit->isEnabled());

  // The steps share one panel and each starts from the state the last one left, so their order
  // matters. Choosing group B keeps camera 2 as primary although beta belongs to group A, and
  // going back to Single drops the group name but keeps the camera: "Group 2 B" becomes "Single
  // 2".
  struct Step {
    const char* what;
    std::function<void()> act;
    const char* selection;
    bool groupEnabled;
  } steps[] = {
      {"Multiple", [&] { multiple->click(); }, "All 1", false},
      {"Limit to group", [&] { limit->click(); }, "Group 1 A", true},
      {"list entry", [&] { activate(list(), 1); }, "Group 2 A", true},
      {"group B", [&] { group->setCurrentIndex(group->findText("B")); }, "Group 2 B", true},
      {"Single", [&] { child<QRadioButton>("radioSingleCamera")->click(); }, "Single 2", false},
  };
  for (const Step& s : steps) {
    s.act();
    // No dispatch() comes between the action and this check, because the selection must change
    // within the action itself.
    EXPECT_EQ(selection(), s.selection) << s.what;
    EXPECT_EQ(group->isEnabled(), s.groupEnabled) << s.what;
  }
  EXPECT_TRUE(grid_.take().empty()) << "choosing cameras sends no command";
  child<QPushButton>("buttonAutofocus")->click();
  EXPECT_EQ(grid_.take(), Lines{"autofocus Single 2 []"});
}

TEST_F(CameraControlsTest, ASelectionMadeElsewhereMovesTheListAndShowsThatCamera) {
  EXPECT_EQ(power(), "7 %");
  EXPECT_EQ(aperture()->currentText(), "5.6");
  EXPECT_TRUE(child<QPushButton>("buttonVideo")->isEnabled());
  // The spy starts before the call, so a second announcement caused by the list moving to beta
  // would raise the count to 2.
  QSignalSpy announced(actions(), &ob::Actions::cameraSelectionChanged);

  actions()->selectCamera(ob::CameraId(2));
  EXPECT_EQ(announced.count(), 1) << "the list moved without sending a selection back";
  EXPECT_EQ(list()->currentText(), "beta");
  EXPECT_EQ(selection(), "Single 2");
  EXPECT_EQ(panel_->shownCamera(), ob::CameraId(2));
  EXPECT_EQ(power(), "A/C");
  EXPECT_EQ(aperture()->currentText(), "8.0");
  // Beta was inserted with video_is_supported 0 and alpha with 1, so the button has to change with
  // the shown camera.
  EXPECT_FALSE(child<QPushButton>("buttonVideo")->isEnabled());

  // The row signals follow the newly shown camera, not the one before.
  exec("UPDATE cameras SET powersource = 'Battery', battery_level = 42 WHERE id = 2;"
       "UPDATE cameras SET battery_level = 8 WHERE id = 1");
  // Both cameras change in one batch. A panel still listening to alpha would miss beta's row or
  // show 8 % instead of 42 %.
  dispatch();
  EXPECT_EQ(power(), "42 %");
  child<QToolButton>("buttonIncrAperture")->click();
  EXPECT_EQ(grid_.take(), Lines{"increment_property Single 2 [] Aperture 1"});
}

TEST_F(CameraControlsTest, OnlyActivationSendsAValueAndRefillingSendsNothing) {
  QComboBox* combo = aperture();
  ASSERT_EQ(combo->count(), 3);
  // Choosing the current entry leaves the index as it is, so a handler on currentIndexChanged
  // would not fire; the command must come from the activation.
  activate(combo, combo->currentIndex());
  EXPECT_EQ(grid_.take(), Lines{"set_property Single 1 [] Aperture 5.6"}) << "the current value again";
  activate(combo, 2);
  EXPECT_EQ(grid_.take(), Lines{"set_property Single 1 [] Aperture 8.0"});

  // Row 100 is alpha's aperture. The new range replaces three entries with two and the current
  // text becomes 4.0, all set from code. No command may follow, or the panel would send the
  // camera's own report back to it.
  exec("UPDATE camera_properties SET value = '4.0', range_json = '[\"2.8\", \"4.0\"]' WHERE id = 100");
  dispatch();
  EXPECT_EQ(combo->count(), 2);
  EXPECT_EQ(combo->currentText(), "4.0");
  EXPECT_TRUE(grid_.take().empty());
  // A value the camera does not list leaves no current entry.
  exec("UPDATE camera_properties SET value = '22' WHERE id = 100");
  dispatch();
  EXPECT_EQ(combo->currentIndex(), -1);
  EXPECT_TRUE(grid_.take().empty());
}

TEST_F(CameraControlsTest, RowsFollowTheConnectedStateOfTheShownCamera) {
  QComboBox* shutter = child<QComboBox>("comboShutterSpeed");
  EXPECT_TRUE(aperture()->isEnabled());
  EXPECT_FALSE(shutter->isEnabled()) << "read-only property";
  EXPECT_FALSE(child<QToolButton>("buttonDecrShutterSpeed")->isEnabled());
  EXPECT_TRUE(child<QToolButton>("buttonDecrAperture")->isEnabled());
  // apertureItems also tells the loop whether the camera counts as connected: 3 means the property
  // rows are filled, 0 that they are cleared. Busy and Error still count as connected. Ready comes
  // last, so the rows must fill again after Disconnected and the ISO checks below run on a
  // connected camera.
  struct Case {
    const char* status;
    int apertureItems;
    bool connectEnabled;
    bool shootEnabled;
  } cases[] = {
      {"Busy", 3, false, true},
      {"Error", 3, false, true},
      {"Disconnected", 0, true, false},
      {"Ready", 3, false, true},
  };
  for (const Case& c : cases) {
    // Only the status changes; the property rows stay in the database. The empty aperture list
    // under Disconnected thus comes from the camera's state and not from missing rows.
    exec(std::string("UPDATE cameras SET status = '") + c.status + "' WHERE id = 1");
    dispatch();
    EXPECT_EQ(aperture()->count(), c.apertureItems) << c.status;
    EXPECT_EQ(aperture()->isEnabled(), c.apertureItems > 0) << c.status;
    EXPECT_EQ(child<QPushButton>("buttonConnect")->isEnabled(), c.connectEnabled) << c.status;
    EXPECT_EQ(child<QPushButton>("buttonDisconnect")->isEnabled(), !c.connectEnabled) << c.status;
    EXPECT_EQ(child<QPushButton>("buttonShoot")->isEnabled(), c.shootEnabled) << c.status;
    // isHidden() reads the widget's own hidden state; isVisible() would also be false whenever a
    // parent window is not shown.
    EXPECT_EQ(child<QComboBox>("comboControlMode")->isHidden(), c.apertureItems == 0) << c.status;
  }
  // The rows keep following single property rows afterwards.
  exec("UPDATE camera_properties SET value = 'ISO-2' WHERE id = 102");
  dispatch();
  EXPECT_EQ(child<QComboBox>("comboISO")->currentText(), "ISO-2");
  // Deleting a property row has to clear and disable its combo even though the camera stays Ready.
  exec("DELETE FROM camera_properties WHERE id = 102");
  dispatch();
  EXPECT_EQ(child<QComboBox>("comboISO")->count(), 0);
  EXPECT_FALSE(child<QComboBox>("comboISO")->isEnabled());
}

TEST_F(CameraControlsTest, PowerTextAndVideoButtonFollowTheCamera) {
  // The level counts only for Battery: AC and Unknown carry 50 and must not show it. Video goes 0,
  // 1, 0, so caption and checked state are tested in both directions.
  struct Case {
    const char* source;
    int level;
    int video;
    const char* power;
    const char* videoText;
  } cases[] = {
      {"Battery", 7, 0, "7 %", "Video"},
      {"AC", 50, 1, "A/C", "STOP Video"},
      {"Unknown", 50, 0, "Unknown", "Video"},
  };
  for (const Case& c : cases) {
    exec("UPDATE cameras SET powersource = '" + std::string(c.source) + "', battery_level = " +
         std::to_string(c.level) + ", video_is_enabled = " + std::to_string(c.video) + " WHERE id = 1");
    dispatch();
    EXPECT_EQ(power(), c.power) << c.source;
    EXPECT_EQ(child<QPushButton>("buttonVideo")->text(), c.videoText) << c.source;
    EXPECT_EQ(child<QPushButton>("buttonVideo")->isChecked(), c.video == 1) << c.source;
  }
}

TEST_F(CameraControlsTest, MismatchCaptionsTurnOrangeOnlyWithTheOption) {
  gridwarnings_t warnings;
  warnings.property_mismatch[CAMERAPROPERTYTYPE_Aperture] = true;
  QLabel* caption = child<QLabel>("labelAperture");
  // No optionsChanged is emitted after this line, so warningsUpdated alone has to make the panel
  // take the option into account.
  ctx().options().showMismatchWarning = true;
  emit app_->warningsUpdated(warnings);
  EXPECT_TRUE(caption->styleSheet().contains("#f48120")) << caption->styleSheet().toStdString();
  EXPECT_TRUE(child<QLabel>("labelISO")->styleSheet().contains("#ffffff"));
  ctx().options().showMismatchWarning = false;
  // The mismatch still stands and no new warnings are sent; the caption must turn white because of
  // the option alone.
  emit app_->optionsChanged();
  EXPECT_TRUE(caption->styleSheet().contains("#ffffff")) << caption->styleSheet().toStdString();
}

TEST_F(CameraControlsTest, ClosingStoresTheSelectionModeAndGroup) {
  child<QRadioButton>("radioMultipleCameras")->click();
  child<QCheckBox>("checkLimitToGroup")->click();
  EXPECT_EQ(selection(), "Group 1 A");
  // The options are checked only after handleQuit(), the call that has to leave the selection in
  // them. No step picked a group: ticking the limit was enough to select A.
  app_->handleQuit();
  EXPECT_STREQ(ctx().options().cameraSelectionMode.c_str(), "Group");
  EXPECT_STREQ(ctx().options().cameraSelectionGroup.c_str(), "A");
}

}  // namespace

namespace {

// No camera at all: the panel shows no camera's controls. The step buttons
// are off and the rows shown only for cameras that report them are hidden,
// from the first showing on (nothing has changed yet then).
class CameraControlsWithoutCameras : public ob_test::GuiFixture {};

TEST_F(CameraControlsWithoutCameras, StepButtonsAreOffAndOptionalRowsHidden) {
  ob::MainWindow* window = buildWindow();
  ASSERT_NE(window, nullptr);
  ob::CameraControls* panel = window->cameraControls();
  for (const char* stem : {"Aperture", "ShutterSpeed", "ISO", "Exposure"}) {
    for (const char* side : {"buttonDecr", "buttonIncr"}) {
      // Builds object names such as buttonDecrAperture, so the stems must match the widget names
      // in the panel. There is no dispatch() after buildWindow(), which makes this a check of the
      // first fill.
      auto* button = panel->findChild<QToolButton*>(QString::fromLatin1(side) + QString::fromLatin1(stem));
      ASSERT_NE(button, nullptr) << side << stem;
      EXPECT_FALSE(button->isEnabled()) << side << stem;
    }
    EXPECT_FALSE(panel->findChild<QComboBox*>(QStringLiteral("combo") + QString::fromLatin1(stem))->isEnabled());
  }
  // For these two the combo and its label must both be hidden, or a caption would be left standing
  // without its control.
  for (const char* stem : {"PixelShiftMode", "ControlMode"}) {
    EXPECT_TRUE(panel->findChild<QComboBox*>(QStringLiteral("combo") + QString::fromLatin1(stem))->isHidden()) << stem;
    EXPECT_TRUE(panel->findChild<QLabel*>(QStringLiteral("label") + QString::fromLatin1(stem))->isHidden()) << stem;
  }
}

}  // namespace
