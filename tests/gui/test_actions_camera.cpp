// The camera commands at the recording grid: one row per slot with the
// selection it passes (the held one, or an All that leaves the held one
// alone) and its values; the 45 property slots driven by the property table
// and called by name, as menus and shortcuts call them; the prompts with
// their defaults per mode; the format gate; the shooting signal before the
// request; the trigger interval kept in the options file; the synchronised
// trigger's release a second later while the event loop runs.
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QInputDialog>
#include <QTimer>
#include <functional>

#include "actions_fixture.h"
#include "ob/app/app_options.h"
#include "ob/core/core_vocab.h"
#include "ob_test/log_capture.h"

namespace {

using ob::Actions;
using ob_test::Lines;

// Adds nothing to the fixture; it only gives these tests their own suite name.
class CameraCommandsTest : public ob_test::ActionsFixture {};

// Copies by the stored length, so the text does not have to end in a NUL.
std::string text(const string_t& s) { return std::string(s.cstr, s.length); }

// Runs one command per case with camera 3 selected and compares everything the grid recorded, so
// an extra, missing or reordered request fails as well as a wrong value.
TEST_F(CameraCommandsTest, EachSlotSendsItsCommandWithTheHeldOrAnAllSelection) {
  struct Case {
    const char* name;
    std::function<void(Actions&)> run;
    Lines expected;
  };
  // How the recorder writes the held selection: its mode, its current id and its list of ids,
  // which is empty for a single camera.
  const std::string s3 = "Single 3 []";
  // Requests with "All -1 []" pass a selection made for that command, with no primary camera.
  // Requests without a selection text, such as cancel_trigger, carry none. The bulb time is given
  // in seconds and sent in whole milliseconds: 2.5 becomes 2500, while 0.0004 (0.4 ms) and -0.0009
  // (-0.9 ms) both become 0. The two frame rates share one request, in which -1 fills the place of
  // the rate that is not being set.
  const Case cases[] = {
      {"detect", [](Actions& a) { a.detectCameras(); }, {"detect_cameras"}},
      {"sync clocks", [](Actions& a) { a.syncClocks(); }, {"sync_clocks All -1 [] 0"}},
      {"check clocks", [](Actions& a) { a.checkClocks(); }, {"check_clocks All -1 []"}},
      {"sync batch", [](Actions& a) { a.syncBatchNumber(); }, {"sync_batch_num"}},
      {"connect", [](Actions& a) { a.cameraConnect(); }, {"connect " + s3}},
      {"disconnect", [](Actions& a) { a.cameraDisconnect(); }, {"disconnect " + s3}},
      {"shoot", [](Actions& a) { a.cameraShoot(); }, {"shoot " + s3}},
      {"multi shoot", [](Actions& a) { a.cameraMultiShoot(); }, {"shoot All -1 []"}},
      {"autofocus", [](Actions& a) { a.cameraAutofocus(); }, {"autofocus " + s3}},
      {"identify", [](Actions& a) { a.cameraIdentify(); }, {"identify " + s3}},
      {"press shutter: full then off", [](Actions& a) { a.cameraPressShutterButton(); },
       {"set_shutter_button " + s3 + " Full", "set_shutter_button " + s3 + " Off"}},
      {"shutter off", [](Actions& a) { a.cameraSetShutterButtonOff(); }, {"set_shutter_button " + s3 + " Off"}},
      {"shutter half", [](Actions& a) { a.cameraSetShutterButtonHalf(); }, {"set_shutter_button " + s3 + " Half"}},
      {"shutter full", [](Actions& a) { a.cameraSetShutterButtonFull(); }, {"set_shutter_button " + s3 + " Full"}},
      {"zoom position", [](Actions& a) { a.cameraPowerZoomPosition(40); }, {"power_zoom_position " + s3 + " 40"}},
      {"zoom tele", [](Actions& a) { a.cameraPowerZoomTele(); }, {"power_zoom_direction " + s3 + " Tele1"}},
      {"zoom wide", [](Actions& a) { a.cameraPowerZoomWide(); }, {"power_zoom_direction " + s3 + " Wide1"}},
      {"zoom stop", [](Actions& a) { a.cameraPowerZoomStop(); }, {"power_zoom_stop " + s3}},
      {"orientation", [](Actions& a) { a.cameraSetOrientation(ORIENTATION_Rotate180); },
       {"set_camera_orientation " + s3 + " Rotate180"}},
      {"near 1", [](Actions& a) { a.cameraLiveviewFocusNear1(); }, {"liveview_focus " + s3 + " Near1"}},
      {"near 2", [](Actions& a) { a.cameraLiveviewFocusNear2(); }, {"liveview_focus " + s3 + " Near2"}},
      {"near 3", [](Actions& a) { a.cameraLiveviewFocusNear3(); }, {"liveview_focus " + s3 + " Near3"}},
      {"far 1", [](Actions& a) { a.cameraLiveviewFocusFar1(); }, {"liveview_focus " + s3 + " Far1"}},
      {"far 2", [](Actions& a) { a.cameraLiveviewFocusFar2(); }, {"liveview_focus " + s3 + " Far2"}},
      {"far 3", [](Actions& a) { a.cameraLiveviewFocusFar3(); }, {"liveview_focus " + s3 + " Far3"}},
      {"position", [](Actions& a) { a.cameraLiveviewPosition(10, -20); }, {"liveview_position " + s3 + " 10 -20"}},
      {"liveview", [](Actions& a) { a.cameraEnableLiveview(true); }, {"enable_liveview " + s3 + " true"}},
      {"zoom", [](Actions& a) { a.cameraEnableLiveviewZoom(false); }, {"enable_liveview_zoom " + s3 + " false"}},
      {"dof", [](Actions& a) { a.cameraEnableLiveviewDOF(true); }, {"enable_liveview_dof " + s3 + " true"}},
      {"video", [](Actions& a) { a.cameraEnableVideo(true); }, {"enable_video " + s3 + " true"}},
      {"bulb 2.5 s", [](Actions& a) { a.cameraSetBulbTimer(2.5); }, {"set_bulb_timer 2500"}},
      {"bulb below a millisecond", [](Actions& a) { a.cameraSetBulbTimer(0.0004); }, {"set_bulb_timer 0"}},
      {"bulb negative fraction truncates toward zero", [](Actions& a) { a.cameraSetBulbTimer(-0.0009); },
       {"set_bulb_timer 0"}},
      {"liveview fps", [](Actions& a) { a.cameraSetLiveviewFPS(15); }, {"set_liveview_fps " + s3 + " 15 -1"}},
      {"video fps", [](Actions& a) { a.cameraSetLiveviewVideoFPS(30); }, {"set_liveview_fps " + s3 + " -1 30"}},
      {"import", [](Actions& a) { a.cameraImportPhotos(); }, {"import_photos " + s3}},
      {"import all", [](Actions& a) { a.cameraImportPhotosAll(); }, {"import_photos All -1 []"}},
      {"latch index then engage and release",
       [](Actions& a) {
         // Setting the index sends nothing; the hub keeps it, and both the engage and the release
         // request carry it. Three calls therefore give two recorded lines.
         a.cameraSetLatchIndex(2);
         a.cameraEngageLatch();
         a.cameraReleaseLatch();
       },
       {"engage_latch " + s3 + " 2", "release_latch 2"}},
      {"engage trigger", [](Actions& a) { a.cameraEngageTrigger(); }, {"engage_trigger " + s3}},
      {"release trigger starts at 0", [](Actions& a) { a.cameraReleaseTrigger(); }, {"release_trigger 0"}},
      {"cancel trigger", [](Actions& a) { a.cameraCancelTrigger(); }, {"cancel_trigger"}},
      {"interval then release",
       [](Actions& a) {
         // The interval is likewise only kept here and goes out as the value of the release.
         a.cameraSetTriggerInterval(250);
         a.cameraReleaseTrigger();
       },
       {"release_trigger 250"}},
      {"preset setting", [](Actions& a) { static_cast<ob::PresetActions&>(a).cameraSetColourTemperature(String("5600")); },
       {"set_property " + s3 + " ColourTemperature 5600"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case gets its own hub, so a latch index set in one case is not held by the hub of the
    // next.
    Actions a;
    a.selectCamera(ob::CameraId(3));
    c.run(a);
    EXPECT_EQ(grid_.take(), c.expected);
    // Checked after every command, because one that stored its All selection in the hub would
    // redirect the user's next command to all cameras.
    EXPECT_EQ(a.cameraSelection().mode, CAMERASELECTIONMODE_Single) << "an All command leaves the held selection";
    EXPECT_EQ(a.cameraSelection().cameraId, 3);
  }
}

// The multiple shot does not depend on the selection, while the plain shot passes on whatever is
// held, even a selection of nothing.
TEST_F(CameraCommandsTest, MultiShootShootsEveryCameraWithNothingSelected) {
  Actions a;
  // Confirms the starting point; with a camera already held, the second expected line would mean
  // something else.
  ASSERT_EQ(a.cameraSelection().mode, CAMERASELECTIONMODE_None);
  a.cameraMultiShoot();
  a.cameraShoot();
  EXPECT_EQ(grid_.take(), (Lines{"shoot All -1 []", "shoot None -1 []"}));
}

// Calls the set, increment and decrement slot of each property type by name. The names are built
// from the property table, so a type whose slot is missing or spelled differently makes
// invokeMethod return false and fails here.
TEST_F(CameraCommandsTest, PropertySlotsByNameFollowThePropertyTable) {
  Actions a;
  // A group selection is used so that the request must carry the group's name as well as the
  // primary camera.
  a.selectCameraGroup(String("A"), ob::CameraId(1));
  const std::string group = "Group 1 [] group A";
  // Fifteen types with three slots each give the 45 property slots.
  for (uint32_t type = 0; type < 15; ++type) {
    const std::string name = text(CameraPropertyType_to_string(type));
    SCOPED_TRACE(name);
    // The value ends in a character outside ASCII, which shows that the text reaches the grid as
    // UTF-8 without loss.
    ASSERT_TRUE(QMetaObject::invokeMethod(&a, ("cameraSet" + name).c_str(), Q_ARG(QString, QString::fromUtf8("1/125 \xc2\xb1"))));
    ASSERT_TRUE(QMetaObject::invokeMethod(&a, ("cameraIncr" + name).c_str()));
    ASSERT_TRUE(QMetaObject::invokeMethod(&a, ("cameraDecr" + name).c_str()));
    // Increment and decrement are the same request with a step of 1 or -1.
    EXPECT_EQ(grid_.take(), (Lines{"set_property " + group + " " + name + " 1/125 \xc2\xb1",
                                   "increment_property " + group + " " + name + " 1",
                                   "increment_property " + group + " " + name + " -1"}));
  }
}

// Checks the order of the signal and the request. Listeners of aboutToShoot can rely on running
// before anything is sent, and a command that does not shoot must not emit it.
TEST_F(CameraCommandsTest, ShootingAnnouncesItselfBeforeTheRequestLeaves) {
  struct Case {
    const char* name;
    std::function<void(Actions&)> run;
    bool announces;
  };
  const Case cases[] = {
      {"shoot", [](Actions& a) { a.cameraShoot(); }, true},
      {"multi shoot", [](Actions& a) { a.cameraMultiShoot(); }, true},
      {"reshoot", [](Actions& a) { a.photoReshoot(); }, true},
      {"connect", [](Actions& a) { a.cameraConnect(); }, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Actions a;
    a.selectCamera(ob::CameraId(3));
    // Selected for the reshoot case, which works from a photo; the other commands do not use it.
    a.selectPhoto(ob::PhotoId(2));
    // A direct receiver notes how many requests had left when it ran.
    std::vector<size_t> sentAtSignal;
    // Taking the lines also empties the recorder. Had the request left first, it would be counted
    // here as 1 and be missing from the final count.
    QObject::connect(&a, &Actions::aboutToShoot, [this, &sentAtSignal] { sentAtSignal.push_back(grid_.take().size()); });
    c.run(a);
    // A list holding one 0 means a single announcement with nothing sent yet; an empty list means
    // no announcement at all.
    EXPECT_EQ(sentAtSignal, c.announces ? std::vector<size_t>{0} : std::vector<size_t>{});
    EXPECT_EQ(grid_.take().size(), 1u) << "the request leaves after the signal";
  }
}

// Covers the three commands that ask for a value first: which selections lead to a question, what
// it offers as the default, and that a cancelled prompt sends nothing.
TEST_F(CameraCommandsTest, PromptsOfferTheCurrentValueAndSendOnlyOnOk) {
  struct Case {
    const char* name;
    std::function<void(Actions&)> select;
    std::function<void(Actions&)> run;
    std::function<void(ob_test::PromptRecorder&)> answer;
    // The questions as recorded: kind and title, label, default value and, for numbers, the
    // allowed range.
    Lines asked;
    Lines sent;
  };
  const auto single1 = [](Actions& a) { a.selectCamera(ob::CameraId(1)); };
  const auto single3 = [](Actions& a) { a.selectCamera(ob::CameraId(3)); };
  // An invalid id still gives a single selection, so the commands have to test the id and not just
  // the mode.
  const auto noCamera = [](Actions& a) { a.selectCamera(ob::CameraId()); };
  const auto all = [](Actions& a) { a.selectAllCameras(ob::CameraId(1)); };
  const auto group = [](Actions& a) { a.selectCameraGroup(String("A"), ob::CameraId(1)); };
  const auto rename = [](Actions& a) { a.cameraRename(); };
  const auto setGroup = [](Actions& a) { a.cameraSetGroup(); };
  const auto setIndex = [](Actions& a) { a.cameraSetTriggerIndex(); };
  // Each question text stops where the default value begins, so that a case can append its own, as
  // in "left" or "7|-1..99".
  const std::string renameQ = "text Rename Camera|Specify new name for camera:|";
  const std::string groupQ = "text Set Camera Group|Specify new group for camera:|";
  const std::string indexQ = "integer Set Camera Trigger Index|Specify new trigger index for camera:|";
  // Camera 1 has the stored name left, group A and trigger index 7, which its prompts offer.
  // Camera 3 has no metadata row, so its prompts start empty or at 0. Group and all selections
  // also start empty or at 0 instead of showing the primary camera's value. Renaming asks only for
  // a single camera, while group and index are also asked for several. An empty group answer is a
  // real answer and is sent; only a cancel stops the request.
  const Case cases[] = {
      {"rename: current name", single1, rename, [](auto& p) { p.answer(QStringLiteral("right")); },
       {renameQ + "left"}, {"rename_camera 1 right"}},
      {"rename: no metadata row", single3, rename, [](auto& p) { p.answer(QStringLiteral("x")); }, {renameQ},
       {"rename_camera 3 x"}},
      {"rename: cancel sends nothing", single1, rename, [](auto& p) { p.cancel(); }, {renameQ + "left"}, {}},
      {"rename: group selection asks nothing", group, rename, [](auto&) {}, {}, {}},
      {"rename: all asks nothing", all, rename, [](auto&) {}, {}, {}},
      {"rename: no camera asks nothing", noCamera, rename, [](auto&) {}, {}, {}},
      {"group: current group", single1, setGroup, [](auto& p) { p.answer(QStringLiteral("B")); }, {groupQ + "A"},
       {"set_camera_group Single 1 [] B"}},
      {"group: all starts empty and passes an empty answer", all, setGroup, [](auto& p) { p.answer(QString()); },
       {groupQ}, {"set_camera_group All 1 []"}},
      {"group: no camera asks nothing", noCamera, setGroup, [](auto&) {}, {}, {}},
      {"group: cancel", group, setGroup, [](auto& p) { p.cancel(); }, {groupQ}, {}},
      {"index: current index", single1, setIndex, [](auto& p) { p.answer(-1); }, {indexQ + "7|-1..99"},
       {"set_camera_trigger_index Single 1 [] -1"}},
      {"index: no metadata row starts at 0", single3, setIndex, [](auto& p) { p.answer(3); },
       {indexQ + "0|-1..99"}, {"set_camera_trigger_index Single 3 [] 3"}},
      {"index: group starts at 0", group, setIndex, [](auto& p) { p.answer(99); }, {indexQ + "0|-1..99"},
       {"set_camera_trigger_index Group 1 [] group A 99"}},
      {"index: no camera asks nothing", noCamera, setIndex, [](auto&) {}, {}, {}},
      {"index: cancel", all, setIndex, [](auto& p) { p.cancel(); }, {indexQ + "0|-1..99"}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Actions a;
    c.select(a);
    // The answer has to be in place before the command runs, because the prompt is asked and
    // answered inside that call. Cases that expect no question queue none, so nothing is left over
    // for the next case.
    c.answer(prompts_);
    c.run(a);
    // An empty expectation here proves that the command stopped before it asked, which the missing
    // request alone would not show.
    EXPECT_EQ(prompts_.take(), c.asked);
    EXPECT_EQ(grid_.take(), c.sent);
  }
}

// Formatting passes two gates, a dialog that has to be ticked and then a warning. The cases refuse
// each in turn and expect that nothing is sent.
TEST_F(CameraCommandsTest, FormatGoesOutOnlyAfterBothConfirmations) {
  struct Case {
    const char* name;
    bool all;
    // Whether the first dialog is ticked and accepted. When it is not, the warning must not
    // appear.
    bool tick;
    bool warningOk;
    Lines sent;
  };
  const Case cases[] = {
      {"agreed", false, true, true, {"format Single 3 []"}},
      {"all, agreed", true, true, true, {"format All -1 []"}},
      {"warning cancelled", false, true, false, {}},
      {"dialog cancelled", true, false, false, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Actions a;
    a.selectCamera(ob::CameraId(3));
    // A warning without a queued answer counts as cancelled, which is how the third case refuses
    // it.
    if (c.warningOk) prompts_.answer(QString());
    // Arranged beforehand, since the dialog is answered while the slot below is still running.
    answerGate(c.tick, "buttonFormat");
    if (c.all) {
      a.cameraFormatAll();
    } else {
      a.cameraFormat();
    }
    EXPECT_EQ(grid_.take(), c.sent);
    const Lines asked = prompts_.take();
    // One warning after an accepted dialog and none after a cancelled one, which also fixes the
    // order of the two gates.
    EXPECT_EQ(asked.size(), c.tick ? 1u : 0u);
    if (c.tick) {
      EXPECT_EQ(asked[0], "warning Format Memory Card|Please confirm you really want to format the memory cards.");
    }
  }
}

// The interval takes effect at once, as the release shows, but the file is only looked at after an
// explicit save.
TEST_F(CameraCommandsTest, TriggerIntervalReachesTheOptionsFileAtTheNextSave) {
  Actions a;
  a.cameraSetTriggerInterval(250);
  a.cameraReleaseTrigger();
  EXPECT_EQ(grid_.take(), (Lines{"release_trigger 250"}));
  ASSERT_TRUE(ctx().options().save());
  QFile file(QString::fromUtf8(path_cstr(ctx().options().optionsFile)));
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  // Searches the raw text, so it also depends on how the writer spaces the colon.
  EXPECT_TRUE(file.readAll().contains("\"triggerInterval\": 250"));
}

// The command engages at once and releases after a wait that must not block the event loop. A
// separate timer shows that the loop keeps running in the meantime.
TEST_F(CameraCommandsTest, SynchronisedTriggerReleasesASecondLaterWhileTheLoopRuns) {
  Actions a;
  a.selectCamera(ob::CameraId(3));
  a.cameraSetTriggerInterval(40);
  int ticks = 0;
  QTimer tick;
  QObject::connect(&tick, &QTimer::timeout, [&ticks] { ++ticks; });
  // At one tick every 50 ms, a wait of a second allows about 20 ticks; asking for more than 5
  // leaves room for a slow machine.
  tick.start(50);
  QElapsedTimer clock;
  clock.start();
  a.cameraSynchronisedTrigger();
  // Taking the engage request here leaves the recorder empty, so the next line to appear can only
  // come from the delayed release.
  EXPECT_EQ(grid_.take(), (Lines{"engage_trigger Single 3 []"})) << "the slot returns at once";
  Lines released;
  // The limit of 5 seconds turns a release that never comes into a failed comparison instead of a
  // test that hangs.
  while (released.empty() && clock.elapsed() < 5000) {
    // Returns after about 20 ms even when more events are waiting, so the recorder and the clock
    // are checked often.
    QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    released = grid_.take();
  }
  const qint64 waited = clock.elapsed();
  EXPECT_EQ(released, (Lines{"release_trigger 40"}));
  // Allows 5 ms because a timer may fire slightly before its nominal time.
  EXPECT_GE(waited, Actions::kSynchronisedTriggerWaitMs - 5);
  EXPECT_GT(ticks, 5) << "the tick goes on during the wait";
}

// The hub is destroyed while its release is still pending. The pending call has to end with the
// hub; otherwise it would run on a destroyed object or send a release nobody asked for.
TEST_F(CameraCommandsTest, SynchronisedTriggerOfAGoneHubReleasesNothing) {
  {
    Actions a;
    a.cameraSynchronisedTrigger();
  }
  // Drops the engage request, which was sent while the hub still existed, so that the final check
  // sees only what came later.
  grid_.take();
  QElapsedTimer clock;
  // Counting starts after the hub is gone and goes on 200 ms past the full wait, so a release that
  // was still scheduled would have been delivered by the end.
  clock.start();
  while (clock.elapsed() < Actions::kSynchronisedTriggerWaitMs + 200) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
  EXPECT_TRUE(grid_.take().empty());
}

// The capture is created before the commands so that it sees all their messages. The position is
// logged as a number and the directions as words.
TEST_F(CameraCommandsTest, PowerZoomLogsWhatItDoes) {
  ob_test::LogCapture log;
  Actions a;
  a.selectCamera(ob::CameraId(3));
  a.cameraPowerZoomPosition(12);
  a.cameraPowerZoomTele();
  a.cameraPowerZoomWide();
  a.cameraPowerZoomStop();
  EXPECT_TRUE(log.has("powerzoom to: 12"));
  EXPECT_TRUE(log.has("powerzoom to: tele"));
  EXPECT_TRUE(log.has("powerzoom to: wide"));
  EXPECT_TRUE(log.has("stop powerzoom"));
}

}  // namespace

namespace {

// Qt's own number box: the trigger index stays within -1..99 whatever is typed.
TEST_F(CameraCommandsTest, RealTriggerIndexPromptKeepsTheIndexInRange) {
  // Replaces the recording prompter with the real one, since the limits are enforced by Qt's
  // dialog and a recorded answer would bypass them.
  ob::gui_prompter() = ob::gui_prompter_real();
  struct Case {
    int typed;
    std::string sent;
  };
  // Values outside the range end at the nearer limit: 1000 and 100 become 99, and -5 becomes -1.
  // The limit -1 and the inner value 12 pass unchanged.
  const Case cases[] = {{1000, "99"}, {100, "99"}, {-5, "-1"}, {-1, "-1"}, {12, "12"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    Actions a;
    a.selectAllCameras(ob::CameraId(1));
    // Lies outside the range the box can show, so a callback that never ran cannot pass for the
    // expected 0.
    int shownValue = -2;
    // Registered before the slot is called, because the dialog blocks inside it. The callback uses
    // the locals by reference, which works because they live until the slot has returned.
    ob_test::answer_next_modal([&](QWidget* modal) {
      auto* box = qobject_cast<QInputDialog*>(modal);
      ASSERT_NE(box, nullptr);
      shownValue = box->intValue();
      // The number box limits the value as it is set, so accept already hands over the corrected
      // one.
      box->setIntValue(c.typed);
      box->accept();
    });
    a.cameraSetTriggerIndex();
    EXPECT_EQ(shownValue, 0);
    EXPECT_EQ(grid_.take(), (Lines{"set_camera_trigger_index All 1 [] " + c.sent}));
  }
}

}  // namespace
