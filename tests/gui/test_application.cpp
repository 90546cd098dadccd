// The windowed application object on the offscreen platform with a seam in
// place of the application logic's tick: the signals of each change mask in
// their exact order, the camera-lost sound and popup, the tick interval that
// follows networkPriorityMode, quitting once however often it is asked, rows
// written to the temporary database reaching the typed row signals, the
// screen saver nudged only with its option and at most once a second, the
// tray's entries, Locate Log File where nothing opens folders, and a combo
// box that ignores the wheel.
#include <gtest/gtest.h>

#include <QAction>
#include <QComboBox>
#include <QMenu>
#include <QTemporaryDir>
#include <QTest>
#include <QWheelEvent>
#include <deque>
#include <string>
#include <vector>

#include "ob/app/app_logic.h"
#include "ob/core/core_context.h"
#include "ob/core/core_log_file.h"
#include "ob/gui/gui_actions.h"
#include "ob/gui/gui_dialog_cameralost.h"
#include "ob/gui/gui_mainwindow.h"
#include "ob_test/gui_fixture.h"
#include "ob_test/modal_answer.h"
#include "ob_test/prompt_recorder.h"
#include "ob_test/recording_screensaver.h"

namespace {

using ob::GUIApplication;

// The masks the next ticks return, and the waits they were asked for.
struct FakeTicks {
  // Taken from the front, one for each call of next(). Tests queue a mask and then run the tick
  // that consumes it.
  std::deque<uint32_t> masks;
  // One entry per call, in call order, so back() is the wait the latest tick was asked for.
  std::vector<std::pair<int64_t, uint8_t>> waits;
  // Static, so it fits a plain function pointer; the instance comes back through userctx. The wait
  // is logged before the queue is looked at, so a tick with no queued mask still leaves its entry.
  static uint32_t next(void* userctx, int64_t count, uint8_t unit) {
    auto* self = static_cast<FakeTicks*>(userctx);
    self->waits.emplace_back(count, unit);
    // Timer ticks can run while a test's event loop does, with nothing queued for them. They get
    // 0, no change, and front() is never called on an empty deque.
    if (self->masks.empty()) return 0;
    const uint32_t mask = self->masks.front();
    self->masks.pop_front();
    return mask;
  }
};

// The application with its sounds recorded instead of played.
class RecordingApp : public GUIApplication {
 public:
  using GUIApplication::GUIApplication;
  // The three overrides share one list, so a test can check which sounds were asked for, how often
  // and in what order.
  void playCameraLostSound() override { sounds.push_back("lost"); }
  void playBarcodeSound() override { sounds.push_back("barcode"); }
  void playPhotoSound() override { sounds.push_back("photo"); }
  std::vector<std::string> sounds;
};

class Application : public ob_test::GuiFixture {
 protected:
  // SetUp below makes its own RecordingApp, and Qt allows only one application object at a time,
  // so the base fixture must not make one too.
  bool makeAppInSetUp() const override { return false; }
  void SetUp() override {
    GuiFixture::SetUp();
    // Qt's application object keeps a reference to argc and the argv pointer for its whole life,
    // so these must outlive SetUp. Static storage does that, and argv ends with the usual null
    // pointer.
    static int argc = 1;
    static char name[] = "gui_test_application";
    static char* argv[] = {name, nullptr};
    rec_ = std::make_unique<RecordingApp>(argc, argv);
    // The seam and the recording screen saver go in before a test can call build() or run(), so no
    // tick gets past them. Both are handed over as plain pointers to fixture members, which
    // therefore have to outlive rec_.
    rec_->setTickFunction(&FakeTicks::next, &ticks_);
    rec_->setScreenSaver(&saver_);
    record();
  }
  void TearDown() override {
    // The application goes first, while the base fixture is still set up and the members its slots
    // and pointers use still exist. Left to the destructor, rec_ would outlive seen_, which is
    // declared after it and which the recording lambdas write to.
    rec_.reset();
    GuiFixture::TearDown();
  }
  void record() {
    GUIApplication* a = rec_.get();
    // These signals all take no arguments, so one member pointer type covers them and a single
    // loop can connect them. The row signals that carry an id are connected by the tests that need
    // them.
    const std::pair<void (GUIApplication::*)(), const char*> names[] = {
        {&GUIApplication::optionsChanged, "options"},     {&GUIApplication::numberingChanged, "numbering"},
        {&GUIApplication::networkChanged, "network"},     {&GUIApplication::camerasChanged, "cameras"},
        {&GUIApplication::nodesChanged, "nodes"},         {&GUIApplication::bandwidthChanged, "bandwidth"},
        {&GUIApplication::transfersChanged, "transfers"}, {&GUIApplication::tickBegin, "tickBegin"},
        {&GUIApplication::tick, "tick"},                  {&GUIApplication::tickEnd, "tickEnd"},
    };
    for (const auto& [signal, text] : names) {
      // A named copy, because a structured binding cannot be captured by a lambda before C++20.
      const std::string name = text;
      QObject::connect(a, signal, a, [this, name] { seen_.push_back(name); });
    }
  }
  // One tick with the given mask; the signals it emitted.
  std::vector<std::string> tickWith(uint32_t mask) {
    // Clearing first means the result holds this tick's signals alone. The mask is queued at the
    // back, so it is the one used only if the queue was empty. Nothing returns to the event loop
    // between the push and handleUpdate(), so a timer tick cannot take the mask in between.
    seen_.clear();
    ticks_.masks.push_back(mask);
    rec_->handleUpdate();
    return seen_;
  }

  // ticks_ and saver_ are declared before rec_, so they are destroyed after the application that
  // points to them.
  FakeTicks ticks_;
  ob_test::RecordingScreenSaver saver_;
  std::unique_ptr<RecordingApp> rec_;
  std::vector<std::string> seen_;
};

using Names = std::vector<std::string>;

// Change signals come first, in an order that does not depend on the bit values, and tickBegin,
// tick, tickEnd close each case. Mask 0 gives just those three, and so does the first-tick bit on
// its own.
TEST_F(Application, EachMaskEmitsItsSignalsInTheirOrder) {
  ASSERT_TRUE(rec_->build());
  const Names ticks = {"tickBegin", "tick", "tickEnd"};
  struct Case {
    const char* name;
    uint32_t mask;
    Names expected;
  };
  const Case cases[] = {
      {"nothing changed", 0, ticks},
      {"first tick alone", ob::APPCHANGE_FirstTick, ticks},
      {"bandwidth after cameras, not in bit order", 0x200 | 0x100, {"cameras", "bandwidth", "tickBegin", "tick", "tickEnd"}},
      {"every change bit",
       0x20 | 0x40 | 0x80 | 0x100 | 0x200 | 0x400 | 0x800,
       {"options", "numbering", "network", "cameras", "nodes", "bandwidth", "transfers", "tickBegin", "tick",
        "tickEnd"}},
      {"nodes and transfers", 0x400 | 0x800, {"nodes", "transfers", "tickBegin", "tick", "tickEnd"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(tickWith(c.mask), c.expected);
  }
  EXPECT_TRUE(rec_->sounds.empty());
}

// The quit bit is combined with an options change on purpose: the expected list is empty, so
// quitting suppresses the options signal and the closing tick signals as well.
TEST_F(Application, QuitBitEmitsNothingAndQuitsOnce) {
  ASSERT_TRUE(rec_->build());
  ob::MainWindow* window = rec_->mainWindow();
  ASSERT_NE(window, nullptr);
  EXPECT_TRUE(window->isVisible());
  // Queued with a zero timer so that it runs inside exec(); a quit asked for before the loop
  // starts would have no effect on it.
  QTimer::singleShot(0, rec_.get(), [this] { EXPECT_EQ(tickWith(ob::APPCHANGE_Quit | ob::APPCHANGE_Options), Names{}); });
  EXPECT_EQ(rec_->exec(), 0);
  EXPECT_EQ(rec_->mainWindow(), nullptr) << "the quit took the window down";

  // Asked again (the tray's Exit after the quit bit): the event loop is not
  // told to quit a second time, so only the fallback ends it.
  QTimer::singleShot(0, rec_.get(), [this] { rec_->requestQuit(); });
  // The exit code tells who ended the loop: a quit gives 0, this fallback gives 7. Getting 7 below
  // proves that the repeated request did not end it.
  QTimer::singleShot(300, rec_.get(), [] { QCoreApplication::exit(7); });
  EXPECT_EQ(rec_->exec(), 7);
  // Called directly with the window already gone, so handleQuit() has to cope with having nothing
  // left to take down.
  rec_->handleQuit();
  rec_->handleQuit();  // again: harmless
}

TEST_F(Application, RequestQuitTwiceClosesTheWindowTwiceAndQuitsOnce) {
  ASSERT_TRUE(rec_->build());
  ob::MainWindow* window = rec_->mainWindow();
  int closes = 0;
  struct CloseCounter : QObject {
    int* n;
    explicit CloseCounter(int* count) : n(count) {}
    // Returning false passes the event on, so the window still closes as it would without the
    // counter.
    bool eventFilter(QObject*, QEvent* e) override {
      if (e->type() == QEvent::Close) ++*n;
      return false;
    }
  } counter(&closes);
  window->installEventFilter(&counter);
  // Both requests are made in one callback, before the loop can return. The 300 ms exit with 7
  // matters only if neither request ends the loop.
  QTimer::singleShot(0, rec_.get(), [this] {
    rec_->requestQuit();
    rec_->requestQuit();
    QTimer::singleShot(300, rec_.get(), [] { QCoreApplication::exit(7); });
  });
  EXPECT_EQ(rec_->exec(), 0) << "the first request ends the loop";
  EXPECT_EQ(closes, 1) << "closed by the first request; Qt sends a closed window no second close";
}

// The option controls the popup alone: the sound is recorded with it off and with it on. The
// camera-lost bit adds no signal of its own to the usual three.
TEST_F(Application, CameraLostPlaysTheSoundAndShowsThePopupOnlyWithItsOption) {
  ASSERT_TRUE(rec_->build());
  ob::CameraLostDialog* popup = rec_->cameraLostDialog();
  ASSERT_NE(popup, nullptr);
  ctx().options().showCameraLostPopup = false;
  EXPECT_EQ(tickWith(ob::APPCHANGE_CameraLost), (Names{"tickBegin", "tick", "tickEnd"}));
  EXPECT_EQ(rec_->sounds, Names{"lost"});
  EXPECT_FALSE(popup->isVisible());

  ctx().options().showCameraLostPopup = true;
  tickWith(ob::APPCHANGE_CameraLost);
  EXPECT_EQ(rec_->sounds, (Names{"lost", "lost"}));
  EXPECT_TRUE(popup->isVisible());
  // While it is open the popup repeats the application's lost sound.
  QTRY_COMPARE_WITH_TIMEOUT(rec_->sounds.size(), size_t(3), 4500);
  popup->reject();
}

// Goes through run() rather than exec(), since the error dialog belongs to what run() does after
// the loop has ended with a nonzero code.
TEST_F(Application, ALoopEndingWithAnErrorEndsWithTheErrorDialog) {
  QString shown;
  QTimer::singleShot(0, rec_.get(), [&shown] {
    // The answer is set up before exit(7), because run() blocks in the modal dialog and control
    // returns to the test only after it is closed.
    ob_test::answer_next_modal([&shown](QWidget* modal) {
      shown = modal->objectName();
      QTest::keyClick(modal, Qt::Key_Escape);
    });
    QCoreApplication::exit(7);
  });
  EXPECT_EQ(rec_->run(), 7) << "the dialog's answer does not change the code";
  EXPECT_EQ(shown, "ErrorDialog");
}

// Changing the option does nothing by itself; the next tick reads it. With priority mode on, the
// timer interval drops from 30 to 0 and the tick function is asked to wait 16 ms instead. With it
// off, the interval is 30 again and the wait is zero. The same tick that notices the change
// already uses the new wait.
TEST_F(Application, NetworkPriorityModeSwitchesTheIntervalAtTheNextTick) {
  ASSERT_TRUE(rec_->build());
  EXPECT_EQ(rec_->timer().interval(), 30);
  ctx().options().networkPriorityMode = true;
  tickWith(0);
  EXPECT_EQ(rec_->timer().interval(), 0);
  EXPECT_EQ(ticks_.waits.back(), (std::pair<int64_t, uint8_t>(16, TIMEUNIT_Milliseconds)));
  ctx().options().networkPriorityMode = false;
  tickWith(0);
  EXPECT_EQ(rec_->timer().interval(), 30);
  EXPECT_EQ(ticks_.waits.back(), (std::pair<int64_t, uint8_t>(0, TIMEUNIT_Zero)));
  EXPECT_TRUE(rec_->timer().isActive());
}

// No build() here: row signals come from the application object without a main window.
TEST_F(Application, DatabaseRowsBecomeOneSignalEachInTheirOrder) {
  std::vector<int64_t> updated;
  std::vector<int64_t> inserted;
  int others = 0;
  QObject::connect(rec_.get(), &GUIApplication::photoUpdated, [&](ob::PhotoId id) { updated.push_back(id.value); });
  QObject::connect(rec_.get(), &GUIApplication::photoInserted, [&](ob::PhotoId id) { inserted.push_back(id.value); });
  QObject::connect(rec_.get(), &GUIApplication::cameraInserted, [&] { ++others; });
  QObject::connect(rec_.get(), &GUIApplication::barcodeInserted, [&] { ++others; });
  exec("INSERT INTO photos (id, uuid) VALUES (1, 'a'); INSERT INTO photos (id, uuid) VALUES (2, 'b');"
       "INSERT INTO photos (id, uuid) VALUES (3, 'c');");
  dispatch();
  EXPECT_EQ(inserted, (std::vector<int64_t>{1, 2, 3}));
  // The ids are updated as 3, 1, 2 within one transaction, so the check can tell statement order
  // from id order.
  exec("BEGIN; UPDATE photos SET rating = 1 WHERE id = 3; UPDATE photos SET rating = 2 WHERE id = 1;"
       "UPDATE photos SET rating = 3 WHERE id = 2; COMMIT;");
  dispatch();
  EXPECT_EQ(updated, (std::vector<int64_t>{3, 1, 2}));
  exec("INSERT INTO camera_groups (name) VALUES ('studio'); UPDATE camera_groups SET description = 'x';");
  dispatch();
  EXPECT_EQ(others, 0) << "camera groups have no signal";
  EXPECT_EQ(updated.size(), 3u);
}

// The option is switched between two inserts, and only the second leaves a sound, so it takes
// effect without a restart.
TEST_F(Application, PhotoSoundFollowsItsOption) {
  ctx().options().playPhotoSound = false;
  exec("INSERT INTO photos (id, uuid) VALUES (1, 'a');");
  dispatch();
  EXPECT_TRUE(rec_->sounds.empty());
  ctx().options().playPhotoSound = true;
  exec("INSERT INTO photos (id, uuid) VALUES (2, 'b');");
  dispatch();
  EXPECT_EQ(rec_->sounds, Names{"photo"});
}

// Two updates share one dispatch and the third comes in another, yet one nudge is counted, so the
// limit holds across dispatches as well as within one. The count relies on these steps finishing
// within a second.
TEST_F(Application, ScreenSaverIsNudgedOnlyWithItsOptionAndAtMostOnceASecond) {
  exec("INSERT INTO photos (id, uuid) VALUES (1, 'a');");
  dispatch();
  ctx().options().wakeScreenSaver = false;
  exec("UPDATE photos SET rating = 1 WHERE id = 1;");
  dispatch();
  EXPECT_EQ(saver_.calls, 0);
  ctx().options().wakeScreenSaver = true;
  exec("UPDATE photos SET rating = 2 WHERE id = 1; UPDATE photos SET rating = 3 WHERE id = 1;");
  dispatch();
  exec("UPDATE photos SET rating = 4 WHERE id = 1;");
  dispatch();
  EXPECT_EQ(saver_.calls, 1) << "three updates within a second";
}

TEST_F(Application, TrayOffersShowWindowFirstAndItShowsTheHiddenWindow) {
  // Set before build(), which decides there whether the window is shown.
  ctx().options().startMinimised = true;
  ASSERT_TRUE(rec_->build());
  ob::MainWindow* window = rec_->mainWindow();
  EXPECT_FALSE(window->isVisible()) << "started minimised: tray only";
  QSystemTrayIcon* icon = rec_->trayIcon();
  ASSERT_NE(icon, nullptr);
  Names texts;
  for (QAction* a : icon->contextMenu()->actions()) texts.push_back(a->text().toStdString());
  EXPECT_EQ(texts, (Names{"", "", "Show Window", "Browse Photos", "Locate Log File", "", "Exit"}));
  // Index 2 matches the list checked above, where two entries without text precede Show Window. An
  // entry added ahead of it shifts this index.
  icon->contextMenu()->actions()[2]->trigger();
  EXPECT_TRUE(window->isVisible());
}

// Help > Locate Log File (and the tray's entry) where no program opens
// folders (no xdg-open on the PATH): a message names the folder of the log
// files (where a run writes them, not an empty name). It used to do nothing
// visible.
TEST_F(Application, LocateLogFileNamesTheFolderWhenNothingCanOpenIt) {
  ASSERT_TRUE(log_open("Quillon 6", "v6.8", LOGOPEN_Files));
  const std::string folder = folder_cstr(context_app_folder());
  ASSERT_FALSE(folder.empty());
  ASSERT_TRUE(rec_->build());
  auto* entry = rec_->mainWindow()->findChild<QAction*>(QStringLiteral("actionLocateLog"));
  ASSERT_NE(entry, nullptr);
  QTemporaryDir nothing;
  ASSERT_TRUE(nothing.isValid());
  // PATH belongs to the whole process, so it is saved, pointed at an empty directory just for the
  // trigger, and put back before the check, leaving later tests unaffected.
  const QByteArray path = qgetenv("PATH");
  qputenv("PATH", nothing.path().toUtf8());
  ob_test::PromptRecorder prompts;
  entry->trigger();
  qputenv("PATH", path);
  EXPECT_EQ(prompts.take(),
            Names{"warning Locate Log File|The folder could not be opened. The log files are in:\n" + folder});
}

// The API's SetActiveCamera reaches the window through this hook: without it
// every request was refused as if the program ran without its GUI.
TEST_F(Application, TheApiSelectsACameraThroughTheWindowWhileItIsBuilt) {
  ob::Api& api = ctx().api();
  // Cleared first, so a non-null hook after build() can only have been set during it.
  api.hooks.select_camera = nullptr;
  ASSERT_TRUE(rec_->build());
  ASSERT_NE(api.hooks.select_camera, nullptr);
  int changes = 0;
  QObject::connect(rec_->actions(), &ob::Actions::cameraSelectionChanged, [&] { ++changes; });
  // Two different ids, so each call is a real change of selection and the signal count must reach
  // 2.
  for (const int64_t id : {7, 3}) {
    api.hooks.select_camera(api.hooks.userctx, id);
    EXPECT_EQ(rec_->actions()->selectedCamera().value, id);
    EXPECT_EQ(rec_->actions()->cameraSelection().mode, CAMERASELECTIONMODE_Single);
  }
  EXPECT_EQ(changes, 2);
  rec_->handleQuit();
  EXPECT_EQ(api.hooks.select_camera, nullptr) << "a request after quit must not reach the gone window";
}

TEST_F(Application, ComboBoxesIgnoreTheWheel) {
  ASSERT_TRUE(rec_->build());
  QComboBox box;
  box.addItems({"a", "b", "c"});
  box.setCurrentIndex(1);
  box.show();
  // A delta of -120 is one notch down, which would move an ordinary combo box from index 1 to 2.
  // Starting on the middle item leaves room to move either way, so a wrong reaction cannot be
  // hidden by the end of the list.
  QWheelEvent wheel(QPointF(5, 5), box.mapToGlobal(QPointF(5, 5)), QPoint(), QPoint(0, -120), Qt::NoButton,
                    Qt::NoModifier, Qt::NoScrollPhase, false);
  QCoreApplication::sendEvent(&box, &wheel);
  EXPECT_EQ(box.currentIndex(), 1);
}

}  // namespace
