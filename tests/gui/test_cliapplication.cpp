// The headless application object on the offscreen platform: its tray menu
// (entries, order, header, tool tip), the icon hidden there without a word
// from Qt, "Exit" ending the event loop and stopping the tick, "Browse
// Photos" making a missing photo folder before opening it, and "Locate Log
// File" opening the folder of the log files.
#include <gtest/gtest.h>

#include <QAction>
#include <QGuiApplication>
#include <QLabel>
#include <QMenu>
#include <QTimer>
#include <QWidgetAction>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "ob/app/app_context.h"
#include "ob/app/app_shell.h"
#include "ob/core/core_args.h"
#include "ob/core/core_context.h"
#include "ob/core/core_log_file.h"
#include "ob/gui/gui_cliapplication.h"
#include "ob_test/context_fixture.h"
#include "ob_test/temp_home.h"

namespace {

namespace fs = std::filesystem;

const productinfo_t kProduct = {"v6.8", "Quillon 6", "quillon6", "Quillon6", "Orbelle", "orbelle.example",
                                "com.orbelle.quillon6"};

void record_open(void* user, const std::vector<std::string>& argv) {
  static_cast<std::vector<std::vector<std::string>>*>(user)->push_back(argv);
}

class CliApp : public ob_test::ContextFixture {
 protected:
  void SetUp() override {
    ContextFixture::SetUp();
    home_ = std::make_unique<ob_test::TempHome>();
    product_info_set(&kProduct);
    block_ = app_context_create(OB_MEMTAG('a', 'p', 'p'), 0);
    ASSERT_NE(block_, nullptr);
    app_context_set_block(block_);
    ob::shell_set_opener(&record_open, &opened_);
    static int argc = 1;
    static char name[] = "gui_test_cliapplication";
    static char* argv[] = {name, nullptr};
    app_ = std::make_unique<ob::CLIApplication>(argc, argv);
  }
  void TearDown() override {
    app_.reset();
    ob::shell_set_opener(nullptr, nullptr);
    app_context_set_block(nullptr);
    app_context_release(block_);
    home_.reset();
    ContextFixture::TearDown();
  }
  std::vector<QAction*> entries() {
    const QList<QAction*> list = app_->trayIcon()->contextMenu()->actions();
    return std::vector<QAction*>(list.begin(), list.end());
  }
  QAction* entry(const QString& text) {
    for (QAction* a : entries())
      if (a->text() == text) return a;
    return nullptr;
  }

  std::unique_ptr<ob_test::TempHome> home_;
  ob::appblock_t* block_ = nullptr;
  std::unique_ptr<ob::CLIApplication> app_;
  std::vector<std::vector<std::string>> opened_;
};

TEST_F(CliApp, TrayMenuHasTheHeaderTheEntriesInOrderAndTheProductAsToolTip) {
  EXPECT_EQ(app_->trayIcon(), nullptr);
  app_->createTrayIcon();
  QSystemTrayIcon* icon = app_->trayIcon();
  ASSERT_NE(icon, nullptr);
  app_->createTrayIcon();
  EXPECT_EQ(app_->trayIcon(), icon) << "built once";
  EXPECT_EQ(icon->parent(), app_.get());
  EXPECT_EQ(icon->toolTip(), QStringLiteral("Quillon 6"));
  EXPECT_FALSE(QGuiApplication::quitOnLastWindowClosed());

  const std::vector<QAction*> actions = entries();
  ASSERT_EQ(actions.size(), 6u);
  auto* header = qobject_cast<QWidgetAction*>(actions[0]);
  ASSERT_NE(header, nullptr);
  auto* label = qobject_cast<QLabel*>(header->defaultWidget());
  ASSERT_NE(label, nullptr);
  EXPECT_EQ(label->text(), QStringLiteral("<b>Quillon 6</b>"));
  EXPECT_EQ(label->margin(), 10);
  std::vector<QString> texts;
  std::vector<bool> separators;
  for (size_t i = 1; i < actions.size(); ++i) {
    texts.push_back(actions[i]->text());
    separators.push_back(actions[i]->isSeparator());
  }
  EXPECT_EQ(texts, (std::vector<QString>{"", "Browse Photos", "Locate Log File", "", "Exit"}));
  EXPECT_EQ(separators, (std::vector<bool>{true, false, false, true, false}));
}

// The offscreen platform of a start without a display has no tray: the icon
// keeps its menu but is not shown, and Qt prints nothing about it (its tray
// used to look there for a signal only the X11 platform has, and said so).
// Where a tray can show, the icon is shown (gui_window_tray).
TEST_F(CliApp, WithoutATrayTheIconStaysHiddenAndQtSaysNothing) {
  ASSERT_EQ(QGuiApplication::platformName(), QStringLiteral("offscreen"));
  static QStringList said;
  said.clear();
  const QtMessageHandler previous =
      qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString& text) { said.append(text); });
  app_->createTrayIcon();
  qInstallMessageHandler(previous);
  EXPECT_EQ(said, QStringList());
  ASSERT_NE(app_->trayIcon(), nullptr);
  EXPECT_FALSE(app_->trayIcon()->isVisible());
  EXPECT_EQ(entries().size(), 6u);
}

TEST_F(CliApp, ExitEndsTheEventLoopAndStopsTheTick) {
  app_->createTrayIcon();
  QAction* exit = entry("Exit");
  ASSERT_NE(exit, nullptr);
  bool quit_seen = false;
  QObject::connect(app_.get(), &QCoreApplication::aboutToQuit, [&] { quit_seen = true; });
  // The tick itself would need a running core; a timer of the same kind
  // stands for it here.
  app_->timer().setInterval(1000);
  app_->timer().start();
  QTimer::singleShot(0, [&] { exit->trigger(); });
  EXPECT_EQ(app_->exec(), 0);
  EXPECT_TRUE(quit_seen);
  EXPECT_FALSE(app_->timer().isActive());
}

TEST_F(CliApp, BrowsePhotosMakesAMissingPhotoFolderAndOpensIt) {
  const std::string photos = home_->path() + "/Pictures/Shoot 1";
  folder_set(ob::AppContext().options().photoPath, String(photos.c_str()));
  ASSERT_FALSE(fs::exists(photos));
  app_->createTrayIcon();
  entry("Browse Photos")->trigger();
  EXPECT_TRUE(fs::is_directory(photos));
  ASSERT_EQ(opened_.size(), 1u);
  EXPECT_EQ(opened_[0].back(), photos);
}

TEST_F(CliApp, LocateLogOpensTheApplicationDataFolder) {
  ASSERT_TRUE(log_open("Quillon 6", "v6.8", 0));  // names the data folder (no files)
  ASSERT_TRUE(folder_has_text(context_app_folder()));
  app_->createTrayIcon();
  entry("Locate Log File")->trigger();
  ASSERT_EQ(opened_.size(), 1u);
  EXPECT_EQ(opened_[0].back(), std::string(folder_cstr(context_app_folder())));
}

}  // namespace
