// The update dialog against a stand-in updater that has the Updater's signals
// and slots and emits from a thread of its own, so every signal reaches the
// dialog queued as the real one's do: the pages, the texts, the progress,
// and what each button and each way of closing asks of the updater.
#include <gtest/gtest.h>

#include <QKeyEvent>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QStackedWidget>
#include <QTextBrowser>
#include <functional>
#include <thread>

#include "gui_app_fixture.h"
#include "ob/app/app_shell.h"
#include "ob/gui/gui_dialog_update.h"

namespace {

// It shares no base with ob::Updater but QObject, so keep the names and parameter types of its
// signals and slots the same as those the dialog uses. The slots do no work; they note the request
// in calls, and a test then emits the answer it wants.
class FakeUpdater : public QObject {
  Q_OBJECT

 public:
  QStringList calls;  // touched on the GUI thread only

  // Q_INVOKABLE makes it callable by name through the meta-object. It stores nothing, so a skipped
  // version found in options() did not come from here.
  Q_INVOKABLE void setSkippedVersion(const QString& version) { calls << "setSkippedVersion " + version; }

  // Emits from a thread of its own and waits for it, as the worker would.
  // A plain thread, joined: Qt adopts it as a QThread when it emits, and the
  // join is a hand-over the thread sanitizer sees (QThread's own end and
  // wait go through Qt's locks, which it does not).
  void emitFromWorker(const std::function<void(FakeUpdater*)>& emitter) {
    // The dialog lives in the GUI thread and the emit happens in this one, so Qt's automatic
    // connections queue the signal. After the join everything has been emitted, but it is
    // delivered only when the GUI thread processes events.
    std::thread worker([this, emitter] { emitter(this); });
    worker.join();
  }

 signals:
  void checking();
  void noUpdateAvailable();
  // A queued signal carries a copy of its arguments, so UpdateInfo has to be a type that Qt's
  // meta-type system can copy.
  void updateAvailable(ob::UpdateInfo info);
  void downloadProgress(qint64 received, qint64 total);
  void downloadComplete(QString localPath);
  void error(QString message);

 public slots:
  void check() { calls << "check"; }
  void download() { calls << "download"; }
  void cancel() { calls << "cancel"; }
  void installAndQuit() { calls << "installAndQuit"; }
};

// One entry for each command the dialog asked to run. It is global because the opener is a plain
// function, and SetUp empties it for each test.
std::vector<std::vector<std::string>> g_opened;
void record_opener(void*, const std::vector<std::string>& argv) { g_opened.push_back(argv); }

class UpdateDialogTest : public ob_test::GuiAppFixture {
 protected:
  void SetUp() override {
    GuiAppFixture::SetUp();
    g_opened.clear();
    // Puts the recorder in place of the opener, so a link that is followed ends up in g_opened and
    // starts no program.
    ob::shell_set_opener(record_opener, nullptr);
  }
  void TearDown() override {
    ob::shell_set_opener(nullptr, nullptr);
    GuiAppFixture::TearDown();
  }
  // Emits from the worker; the dialog sees nothing until its event loop runs.
  void deliver(ob::UpdateDialog& dialog, const std::function<void(FakeUpdater*)>& emitter) {
    // Page and byte label are both noted, since a progress signal leaves the page as it is and
    // would show in the label alone. Neither may change until processEvents() delivers what was
    // queued.
    const int before = dialog.page();
    const QString bytes = bytesLabel(dialog)->text();
    updater_.emitFromWorker(emitter);
    EXPECT_EQ(dialog.page(), before) << "a signal arrived directly";
    EXPECT_EQ(bytesLabel(dialog)->text(), bytes) << "a signal arrived directly";
    QCoreApplication::processEvents();
  }
  void offer(ob::UpdateDialog& dialog, const QString& version, const QString& notes) {
    ob::UpdateInfo info;
    info.version = version;
    info.notes = notes;
    // Nothing is fetched from here: the fake's download() just notes the call.
    info.url = "http://127.0.0.1:1/setup.bin";
    deliver(dialog, [info](FakeUpdater* u) { emit u->updateAvailable(info); });
  }
  template <class T>
  static T* child(QWidget& d, const char* name) {
    // Gives null when the name or the type does not fit, and the helpers below dereference it at
    // once. Renaming a widget in the dialog therefore crashes these tests instead of failing a
    // check.
    return d.findChild<T*>(name);
  }
  static QLabel* bytesLabel(QWidget& d) { return child<QLabel>(d, "text_Downloading_Bytes"); }
  static QString text(QWidget& d, const char* name) { return child<QLabel>(d, name)->text(); }
  // click() works on a dialog that is not shown, but does nothing on a disabled button.
  static void click(QWidget& d, const char* name) { child<QPushButton>(d, name)->click(); }

  // Outlives the dialogs, which are locals of the test bodies. Where a test makes several, their
  // requests pile up in calls until it clears them.
  FakeUpdater updater_;
};

TEST_F(UpdateDialogTest, ConstructionChecksOnceOnPageZero) {
  ob::UpdateDialog dialog(&updater_, nullptr);
  EXPECT_EQ(dialog.page(), ob::UpdateDialog::PageChecking);
  // No event has been processed yet, so the constructor itself asks for the check, and once.
  EXPECT_EQ(updater_.calls, QStringList{"check"});
  EXPECT_EQ(dialog.windowTitle(), "Quillon 6 Update");
  EXPECT_TRUE(dialog.isModal());
  EXPECT_EQ(text(dialog, "text_UpToDate"), "You have the latest version of Quillon 6.");
  EXPECT_EQ(text(dialog, "text_Ready"),
            "The update has been downloaded and verified. Quillon 6 will quit and the installer will start.");
  // The closing test below walks pages 0 to 5, so a new page needs a step in its toPage table too.
  EXPECT_EQ(child<QStackedWidget>(dialog, "stack")->count(), 6);
}

TEST_F(UpdateDialogTest, NoUpdateShowsTheVersionOnce) {
  ob::UpdateDialog dialog(&updater_, nullptr);
  deliver(dialog, [](FakeUpdater* u) { emit u->noUpdateAvailable(); });
  EXPECT_EQ(dialog.page(), ob::UpdateDialog::PageUpToDate);
  EXPECT_EQ(text(dialog, "label_version_UpToDate"), "Version: v6.8");
  EXPECT_EQ(text(dialog, "label_version_Error"), "Version: v6.8");
  click(dialog, "button_UpToDate_Close");
  // Closing here counts as accepted, and the unchanged list shows that no cancel is sent.
  EXPECT_EQ(dialog.result(), QDialog::Accepted);
  EXPECT_EQ(updater_.calls, QStringList{"check"});
}

TEST_F(UpdateDialogTest, OfferNamesBothVersionsAndShowsTheNotes) {
  // A leading v or V in the offered version is not doubled: "6.9", "v6.9" and "V6.9" all read
  // "v6.9". The first row's notes are rendered as markup, so their tags are gone from the plain
  // text; empty notes give the fallback sentence.
  const struct {
    const char* version;
    const char* notes;
    const char* plain;  // what the browser shows
  } cases[] = {
      {"6.9", "<h3>v6.9</h3><p>Faster <b>downloads</b>.</p>", "v6.9\nFaster downloads."},
      {"v6.9", "", "No release notes provided."},
      {"V6.9", "", "No release notes provided."},
  };
  for (const auto& c : cases) {
    ob::UpdateDialog dialog(&updater_, nullptr);
    offer(dialog, c.version, c.notes);
    EXPECT_EQ(dialog.page(), ob::UpdateDialog::PageAvailable) << c.version;
    EXPECT_EQ(text(dialog, "text_Available"), "Quillon v6.9 is available, you have v6.8.") << c.version;
    auto* notes = child<QTextBrowser>(dialog, "text_Available_Notes");
    EXPECT_EQ(notes->toPlainText(), c.plain) << c.version;
    EXPECT_TRUE(child<QPushButton>(dialog, "button_Available_Install")->isDefault());
  }
  // A "no notes" text that looks like markup would show as markup; the
  // fallback is set as plain text.
  ob::UpdateDialog dialog(&updater_, nullptr);
  offer(dialog, "6.9", "");
  EXPECT_FALSE(child<QTextBrowser>(dialog, "text_Available_Notes")->toHtml().contains("<b>"));
}

TEST_F(UpdateDialogTest, BytesAndProgressBar) {
  // The unit is chosen before rounding: 1048575 is below 1048576, so it stays in KB, and 1023.999
  // is then written as "1024.0 KB". Negative counts are below 1024 and stay in bytes, whatever
  // their size.
  const struct {
    qint64 n;
    const char* text;
  } bytes[] = {{0, "0 B"},           {512, "512 B"},         {1023, "1023 B"},    {1024, "1.0 KB"},
               {1536, "1.5 KB"},     {1048575, "1024.0 KB"}, {1048576, "1.0 MB"}, {3145728, "3.0 MB"},
               {-5, "-5 B"},         {-4096, "-4096 B"}};
  for (const auto& b : bytes) EXPECT_EQ(ob::UpdateDialog::formatBytes(b.n), b.text) << b.n;

  // A total of 0 or -1 means an unknown size: the bar is indeterminate and the label shows the
  // received bytes alone. The value -1 in those rows is not compared. Percentages are cut to whole
  // numbers: 1536 of 3145728 is 0.05 percent and gives 0.
  const struct {
    qint64 received;
    qint64 total;
    int maximum;  // 0: an indeterminate bar
    int value;
    const char* label;
  } progress[] = {
      {512, 0, 0, -1, "512 B"},
      {1536, 3145728, 100, 0, "1.5 KB / 3.0 MB"},
      {1572864, 3145728, 100, 50, "1.5 MB / 3.0 MB"},
      {3145728, 3145728, 100, 100, "3.0 MB / 3.0 MB"},
      {100, -1, 0, -1, "100 B"},
      // Counts beyond 32 bits keep their percentage.
      {(qint64(1) << 40), (qint64(1) << 41), 100, 50, "1048576.0 MB / 2097152.0 MB"},
  };
  ob::UpdateDialog dialog(&updater_, nullptr);
  offer(dialog, "6.9", "");
  // The dialog has to come through the offer, because this button is what starts the download and
  // shows the progress page.
  click(dialog, "button_Available_Install");
  EXPECT_EQ(dialog.page(), ob::UpdateDialog::PageDownloading);
  EXPECT_EQ(updater_.calls, (QStringList{"check", "download"}));
  auto* bar = child<QProgressBar>(dialog, "progress_Downloading");
  // One dialog takes all the rows, so the bar must also change back: its maximum goes from 0 to
  // 100, to 0 and to 100 again.
  for (const auto& p : progress) {
    deliver(dialog, [p](FakeUpdater* u) { emit u->downloadProgress(p.received, p.total); });
    EXPECT_EQ(bar->minimum(), 0);
    EXPECT_EQ(bar->maximum(), p.maximum) << p.received << " of " << p.total;
    if (p.maximum != 0) {
      EXPECT_EQ(bar->value(), p.value) << p.received << " of " << p.total;
    }
    EXPECT_EQ(bytesLabel(dialog)->text(), p.label);
  }
  deliver(dialog, [](FakeUpdater* u) { emit u->downloadComplete("/tmp/x/setup.bin"); });
  EXPECT_EQ(dialog.page(), ob::UpdateDialog::PageReady);
}

// An offer without a version has nothing to remember: skipping it closes the dialog but leaves the
// option empty and the updater unasked. With "6.9" the version is both stored in the options and
// passed to the updater.
TEST_F(UpdateDialogTest, SkipStoresTheOfferedVersionOnly) {
  {
    ob::UpdateDialog dialog(&updater_, nullptr);
    // Shown first, since a dialog that was never visible would pass the check for being closed.
    dialog.show();
    offer(dialog, "", "");
    click(dialog, "button_Available_Skip");
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
    EXPECT_TRUE(options().skippedUpdateVersion.empty());
    EXPECT_EQ(updater_.calls, QStringList{"check"});
  }
  // The inner block has already destroyed the first dialog, so it no longer reacts to the signals
  // of the shared updater. Clearing drops its "check" from the list.
  updater_.calls.clear();
  ob::UpdateDialog dialog(&updater_, nullptr);
  dialog.show();
  offer(dialog, "6.9", "");
  click(dialog, "button_Available_Skip");
  EXPECT_FALSE(dialog.isVisible());
  EXPECT_STREQ(options().skippedUpdateVersion.c_str(), "6.9");
  EXPECT_EQ(updater_.calls, (QStringList{"check", "setSkippedVersion 6.9"}));
}

// What each way out asks of the updater, by page. Cancel, Escape and the
// title bar while checking or downloading all stop the updater's work.
TEST_F(UpdateDialogTest, ClosingWhileCheckingOrDownloadingCancels) {
  // The index is the page number, and each step takes a fresh dialog from checking to that page.
  // Ready and error are reached straight from checking by emitting their signal, without an offer
  // before.
  const std::function<void(ob::UpdateDialog&)> toPage[] = {
      [](ob::UpdateDialog&) {},
      [this](ob::UpdateDialog& d) { deliver(d, [](FakeUpdater* u) { emit u->noUpdateAvailable(); }); },
      [this](ob::UpdateDialog& d) { offer(d, "6.9", ""); },
      [this](ob::UpdateDialog& d) {
        offer(d, "6.9", "");
        click(d, "button_Available_Install");
      },
      [this](ob::UpdateDialog& d) { deliver(d, [](FakeUpdater* u) { emit u->downloadComplete("/x"); }); },
      [this](ob::UpdateDialog& d) { deliver(d, [](FakeUpdater* u) { emit u->error("boom"); }); },
  };
  const struct {
    const char* way;
    std::function<void(ob::UpdateDialog&)> close;
  } ways[] = {
      {"Escape",
       [](ob::UpdateDialog& d) {
         // QDialog turns Escape into reject(), while close() takes the path of the window's close
         // event. Both have to end in the same result and the same requests.
         QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
         QApplication::sendEvent(&d, &escape);
       }},
      {"title bar", [](ob::UpdateDialog& d) { d.close(); }},
  };
  for (int page = 0; page < 6; ++page) {
    for (const auto& w : ways) {
      updater_.calls.clear();
      ob::UpdateDialog dialog(&updater_, nullptr);
      dialog.show();
      toPage[page](dialog);
      // Stops the test if a step missed its page, since the results below would then be blamed on
      // the wrong one.
      ASSERT_EQ(dialog.page(), page);
      // Leaves out the calls made on the way. On the download page the list already holds "check"
      // and "download", so mid(2) is what closing added. Comparing that whole rest also catches a
      // second cancel.
      const qsizetype before = updater_.calls.size();
      w.close(dialog);
      EXPECT_FALSE(dialog.isVisible()) << w.way << " on page " << page;
      EXPECT_EQ(dialog.result(), QDialog::Rejected) << w.way << " on page " << page;
      // Just these two pages have work running that needs stopping; on the other four, closing
      // must ask nothing of the updater.
      const bool working = page == ob::UpdateDialog::PageChecking || page == ob::UpdateDialog::PageDownloading;
      EXPECT_EQ(updater_.calls.mid(before), working ? QStringList{"cancel"} : QStringList{})
          << w.way << " on page " << page;
    }
  }
  // The Cancel buttons of pages 0 and 3.
  const struct {
    int page;
    const char* button;
  } cancels[] = {{0, "button_Checking_Cancel"}, {3, "button_Downloading_Cancel"}};
  for (const auto& c : cancels) {
    updater_.calls.clear();
    ob::UpdateDialog dialog(&updater_, nullptr);
    dialog.show();
    toPage[c.page](dialog);
    const qsizetype before = updater_.calls.size();
    // The button has to send a single cancel, although it also closes the dialog, which on these
    // pages asks for a cancel of its own.
    click(dialog, c.button);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(updater_.calls.mid(before), QStringList{"cancel"}) << c.button;
  }
}

TEST_F(UpdateDialogTest, ErrorTryAgainAndInstallNow) {
  ob::UpdateDialog dialog(&updater_, nullptr);
  dialog.show();
  deliver(dialog, [](FakeUpdater* u) { emit u->error("The signature does not match <the key>."); });
  EXPECT_EQ(dialog.page(), ob::UpdateDialog::PageError);
  EXPECT_EQ(text(dialog, "text_Error"), "The signature does not match <the key>.");
  // text() returns the same string in either format, so the format is checked too. With automatic
  // detection a label could take "<the key>" for a tag and hide it.
  EXPECT_EQ(child<QLabel>(dialog, "text_Error")->textFormat(), Qt::PlainText);
  click(dialog, "button_Error_TryAgain");
  EXPECT_EQ(dialog.page(), ob::UpdateDialog::PageChecking);
  EXPECT_EQ(updater_.calls, (QStringList{"check", "check"}));
  // Called directly while the dialog is already on the checking page; it asks for another check
  // all the same.
  dialog.handleTryAgain();
  EXPECT_EQ(updater_.calls, (QStringList{"check", "check", "check"}));
  // Jumps to the ready page without a download, which is why the last line can demand that none
  // was asked for.
  deliver(dialog, [](FakeUpdater* u) { emit u->downloadComplete("/x"); });
  ASSERT_EQ(dialog.page(), ob::UpdateDialog::PageReady);
  EXPECT_TRUE(child<QPushButton>(dialog, "button_Ready_Install")->isDefault());
  click(dialog, "button_Ready_Install");
  EXPECT_EQ(updater_.calls.last(), "installAndQuit");
  EXPECT_FALSE(dialog.isVisible());
  EXPECT_EQ(dialog.result(), QDialog::Accepted);
  EXPECT_FALSE(updater_.calls.contains("download"));
}

TEST_F(UpdateDialogTest, ReleaseNoteLinksGoOnlyThroughTheProgramsOpener) {
  ob::UpdateDialog dialog(&updater_, nullptr);
  offer(dialog, "6.9", "<a href=\"https://orbelle.example/r\">r</a> <a href=\"file:///etc/passwd\">p</a>");
  auto* notes = child<QTextBrowser>(dialog, "text_Available_Notes");
  // With both switches off the browser follows no link itself and just reports the click through
  // anchorClicked, which leaves the decision to the dialog.
  EXPECT_FALSE(notes->openLinks());
  EXPECT_FALSE(notes->openExternalLinks());
  // Emitted by hand in place of a mouse click. Both ends are in the GUI thread, so the dialog has
  // reacted by the time the emit returns.
  emit notes->anchorClicked(QUrl("https://orbelle.example/r"));
  emit notes->anchorClicked(QUrl("file:///etc/passwd"));
  // Two links were clicked and one command was recorded: the web link is handed to the opener, the
  // file link is dropped.
  ASSERT_EQ(g_opened.size(), 1u);
  EXPECT_EQ(g_opened[0], (std::vector<std::string>{"xdg-open", "https://orbelle.example/r"}));
  // The browser stayed on the notes.
  EXPECT_TRUE(notes->source().isEmpty());
  EXPECT_TRUE(notes->toPlainText().startsWith("r p"));
}

}  // namespace

#include "test_updatedialog.moc"
