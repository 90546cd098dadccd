// The main window's menus on the offscreen platform: the bar's order, each
// menu's entries with their rules, the keys of the window-wide actions (added
// to the window itself), the Scripts menu made from a fixture folder (Python
// files only, sorted by name, lower-case extension only), key A reaching the
// camera controls while their dock is closed, "Check for Update" clearing a
// skipped version with its log line, and the filename-validation warning.
#include <gtest/gtest.h>

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPointer>
#include <QtTest/QTest>
#include <string>
#include <vector>

#include "ob/gui/gui_dockwidget.h"
#include "ob/gui/gui_mainwindow.h"
#include "ob/gui/gui_panel_cameracontrols.h"
#include "ob_test/gui_fixture.h"
#include "ob_test/log_capture.h"
#include "ob_test/modal_answer.h"

namespace {

using Names = std::vector<std::string>;

// Entry texts of a menu, "-" for a rule.
Names entries(const QMenu* menu) {
  Names out;
  for (const QAction* a : menu->actions()) out.push_back(a->isSeparator() ? "-" : a->text().toStdString());
  return out;
}

QMenu* menu_named(ob::MainWindow* w, const char* name) { return w->findChild<QMenu*>(QString::fromLatin1(name)); }

class Menus : public ob_test::GuiFixture {
 protected:
  bool makeAppInSetUp() const override { return false; }
  void SetUp() override {
    GuiFixture::SetUp();
  }
  void TearDown() override {
    if (!scripts_.isEmpty()) QDir(scripts_).removeRecursively();
    GuiFixture::TearDown();
  }
  ob::MainWindow* build() { return buildWindow(); }
  // The Scripts menu lists the folder "scripts" beside the executable.
  void makeScripts(const QStringList& names) {
    makeApp();
    ASSERT_FALSE(QCoreApplication::applicationDirPath().isEmpty());
    scripts_ = QCoreApplication::applicationDirPath() + QStringLiteral("/scripts");
    QDir().mkpath(scripts_);
    for (const QString& name : names) {
      QFile file(scripts_ + QLatin1Char('/') + name);
      ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
  }
  QString scripts_;
};

TEST_F(Menus, BarAndMenusHoldTheirEntriesInOrder) {
  ob::MainWindow* w = build();
  ASSERT_NE(w, nullptr);
  Names bar;
  for (const QAction* a : w->menuBar()->actions()) bar.push_back(a->text().toStdString());
  EXPECT_EQ(bar, (Names{"File", "View", "Workspace", "Scripts", "Help"}));
  EXPECT_EQ(entries(menu_named(w, "menuFile")), (Names{"Options", "Browse Photos ...", "-", "Exit"}));
  EXPECT_EQ(entries(menu_named(w, "menuView")),
            (Names{"Full Screen", "Minimise to System Tray", "-", "Preview", "Dashboard", "Filmstrip", "Photos",
                   "Cameras", "Barcodes", "Backup", "Network", "-", "Camera Controls", "Script Controls",
                   "Trigger Controls", "Session", "Presets", "-", "Loupe 1", "Loupe 2", "-", "Live View 1",
                   "Live View 2", "Live View 3", "Live View 4", "-", "Log"}));
  EXPECT_EQ(entries(menu_named(w, "menuLayout")),
            (Names{"Save Workspace ...", "Delete Workspace ...", "Reset Workspace", "-", "Switch Workspace"}));
  EXPECT_EQ(entries(menu_named(w, "menuHelp")),
            (Names{"Locate Log File", "Check for Update", "Notice", "Download QR Code Generator", "Language",
                   "Documentation", "About Quillon 6 ..."}));
  EXPECT_FALSE(w->findChild<QAction*>("actionNotice")->isVisible()) << "no notice with a menu text";
  EXPECT_EQ(w->windowTitle(), QStringLiteral("Quillon 6"));

  // The dock toggles follow their docks.
  QAction* log = menu_named(w, "menuView")->actions().last();
  EXPECT_TRUE(log->isCheckable());
  EXPECT_FALSE(log->isChecked());
  w->findDock("Log")->toggleView(true);
  EXPECT_TRUE(log->isChecked());
}

TEST_F(Menus, WindowWideActionsCarryTheirKeys) {
  ob::MainWindow* w = build();
  struct Key {
    const char* action;
    const char* key;
  };
  const Key keys[] = {{"actionSelectAperture", "A"},     {"actionSelectShutterSpeed", "S"},
                      {"actionSelectIso", "I"},          {"actionSelectExposure", "E"},
                      {"actionSelectQuality", "Q"},      {"actionSelectMeteringMode", "M"},
                      {"actionSelectWhiteBalance", "W"}, {"actionTakePhoto", "T"},
                      {"actionMultiShot", "Z"},          {"actionAutofocus", "F"},
                      {"actionRunScript", "R"},          {"actionExitFullScreen", "Esc"}};
  for (const Key& k : keys) {
    SCOPED_TRACE(k.action);
    QAction* a = w->findChild<QAction*>(QString::fromLatin1(k.action));
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->shortcut().toString(), QString::fromLatin1(k.key));
    EXPECT_TRUE(w->actions().contains(a)) << "added to the window itself";
  }
  EXPECT_EQ(w->actions().size(), 12 + 74) << "and the user-command keys";
}

TEST_F(Menus, ScriptsMenuListsPythonFilesByName) {
  makeScripts({"notes.txt", "X.PY", "Focus_Stack.py", "A_first_one.py"});
  ob::MainWindow* w = build();
  QMenu* scripts = menu_named(w, "menuScripts");
  EXPECT_EQ(entries(scripts), (Names{"A first one", "Focus Stack", "-", "Load Custom Script ..."}));
  EXPECT_EQ(scripts->actions()[1]->data().toString(), scripts_ + QStringLiteral("/Focus_Stack.py"));
  EXPECT_TRUE(scripts->toolTipsVisible());

  // An entry loads its script into the script panel and shows its dock.
  ob::DockWidget* dock = w->findDock("Script Controls");
  ASSERT_TRUE(dock->isClosed());
  scripts->actions()[1]->trigger();
  EXPECT_FALSE(dock->isClosed());
}

TEST_F(Menus, NoScriptsFolderLeavesOnlyTheFixedEntry) {
  ob::MainWindow* w = build();
  EXPECT_EQ(entries(menu_named(w, "menuScripts")), (Names{"Load Custom Script ..."}));
}

TEST_F(Menus, KeyAReachesTheCameraControlsWithTheirDockClosed) {
  ob::MainWindow* w = build();
  ob::DockWidget* dock = w->findDock("Camera Controls");
  dock->toggleView(false);
  w->activateWindow();
  QApplication::setActiveWindow(w);
  QTest::keyClick(w, Qt::Key_A);
  QTest::keyClick(w, Qt::Key_W);
  EXPECT_EQ(w->cameraControls()->selected(), (QStringList{"selectAperture", "selectWhiteBalance"}));
  EXPECT_TRUE(dock->isClosed()) << "the key focuses the selector without opening the dock";
}

TEST_F(Menus, CheckForUpdateClearsASkippedVersionWithItsLogLine) {
  ob::MainWindow* w = build();
  {
    ob_test::LogCapture log;
    w->checkUpdateManual();
    EXPECT_EQ(log.count("manual update check: clearing skipped version"), 0u);
  }
  ctx().options().skippedUpdateVersion = String("v6.9");
  ob_test::LogCapture log;
  w->checkUpdateManual();
  EXPECT_TRUE(log.has("manual update check: clearing skipped version 'v6.9'"));
  EXPECT_TRUE(string_is_empty(ctx().options().skippedUpdateVersion));
}

TEST_F(Menus, FilenameValidationWarningNamesThePhotoAsPlainText) {
  ob::MainWindow* w = build();
  exec("INSERT INTO photos (id, uuid, name) VALUES (1, 'a', '<b>DSC_0001</b>');");
  // It comes from inside the tick: the call returns with the box up (a loop of
  // its own would hold the tick until someone closed it).
  w->handleFilenameValidationFailed(ob::PhotoId(1));
  auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
  ASSERT_NE(box, nullptr);
  EXPECT_TRUE(box->isVisible());
  EXPECT_EQ(box->windowTitle(), QStringLiteral("Quillon 6 Warning"));
  EXPECT_EQ(box->text(), QStringLiteral("The photo did not pass filename validation:\n<b>DSC_0001</b>"));
  EXPECT_EQ(box->textFormat(), Qt::PlainText);
  QPointer<QMessageBox> watched = box;
  box->accept();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(watched.isNull()) << "deleted once closed";
}

}  // namespace
