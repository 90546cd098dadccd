// Every dialog class of the program against its base: the same frame (title,
// system-menu and close-button hints on a Qt::Dialog window) and the title
// it passes to the base, as the first thing it shows.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTranslator>
#include <functional>
#include <memory>

#include "gui_app_fixture.h"
#include "ob/app/app_notice.h"
#include "ob/gui/gui_dialog_about.h"
#include "ob/gui/gui_dialog_notice.h"
#include "ob/gui/gui_dialog_update.h"
#include "ob/gui/gui_dialog_warning.h"
#include "ob/gui/gui_languagedialog.h"

namespace {

// Translates every text, so a title that goes through a translation shows.
class EverythingTranslator : public QTranslator {
 public:
  QString translate(const char*, const char*, const char*, int) const override { return "translated"; }
  bool isEmpty() const override { return false; }
};

// The first window title a dialog takes: the one its constructor hands to the
// base, before the subclass may replace it.
class FirstTitle : public QObject {
 public:
  QString title;
  bool seen = false;
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (!seen && event->type() == QEvent::WindowTitleChange && watched->inherits("ob::Dialog")) {
      title = static_cast<QWidget*>(watched)->windowTitle();
      seen = true;
    }
    return false;
  }
};

class DialogClassesTest : public ob_test::GuiAppFixture {};

TEST_F(DialogClassesTest, EveryDialogHasTheBaseFrameAndItsUntranslatedTitle) {
  EverythingTranslator translator;
  QCoreApplication::installTranslator(&translator);
  auto notice = std::make_unique<ob::Notice>();
  notice->title = "Maintenance";
  QObject noUpdater;  // the frame does not depend on one
  const struct {
    const char* className;
    std::function<std::unique_ptr<ob::Dialog>(QWidget*)> make;
    const char* base;   // handed to the base
    const char* title;  // shown once built
  } cases[] = {
      {"ob::WarningDialog",
       [](QWidget* p) { return std::make_unique<ob::WarningDialog>("Caller's title", "Text", true, p); }, "Warning",
       "Warning"},
      {"ob::LanguageDialog", [](QWidget* p) { return std::make_unique<ob::LanguageDialog>(p); }, "Choose Language",
       "Choose Language"},
      // These replace the base's title at once: the notice's title, and
      // translated product titles.
      {"ob::NoticeDialog", [&](QWidget* p) { return std::make_unique<ob::NoticeDialog>(*notice, false, p); }, "Notice",
       "Maintenance"},
      {"ob::AboutDialog", [](QWidget* p) { return std::make_unique<ob::AboutDialog>(p); }, "About", "translated"},
      {"ob::UpdateDialog", [&](QWidget* p) { return std::make_unique<ob::UpdateDialog>(&noUpdater, p); },
       "Software Update", "translated"},
  };
  QWidget parent;
  for (const auto& c : cases) {
    FirstTitle first;
    qApp->installEventFilter(&first);
    const std::unique_ptr<ob::Dialog> dialog = c.make(&parent);
    qApp->removeEventFilter(&first);
    SCOPED_TRACE(c.className);
    EXPECT_TRUE(first.seen);
    EXPECT_EQ(first.title, c.base);
    EXPECT_STREQ(dialog->metaObject()->className(), c.className);
    EXPECT_EQ(dialog->parentWidget(), &parent);
    EXPECT_EQ(dialog->windowType(), Qt::Dialog);
    EXPECT_EQ(static_cast<unsigned>(dialog->windowFlags() & ~Qt::WindowType_Mask), 0x08003000u);
    EXPECT_EQ(dialog->windowTitle(), c.title);
  }
  QCoreApplication::removeTranslator(&translator);
  notice.reset();  // before the fixture counts its blocks
}

}  // namespace
