// The windowed program started with the option language "de", reading the
// real catalogues from beside it: the menu bar, its entries, the docks' titles
// (their keys stay English) and the options dialog speak German, and so do
// Qt's own buttons; switching back to English restores the English texts.
#include <gtest/gtest.h>

#include <QAction>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QTabWidget>

#include "ob/gui/gui_dialog_options.h"
#include "ob/gui/gui_dockwidget.h"
#include "ob/gui/gui_mainwindow.h"
#include "ob/gui/gui_translations.h"
#include "ob_test/gui_fixture.h"

namespace {

class GermanWindow : public ob_test::GuiFixture {
 protected:
  bool makeAppInSetUp() const override { return false; }
  void SetUp() override {
    GuiFixture::SetUp();
    ctx().options().language = String("de");
  }
  static QString menuTitle(ob::MainWindow* window, const char* name) {
    QMenu* menu = window->findChild<QMenu*>(QString::fromLatin1(name));
    return menu != nullptr ? menu->title() : QStringLiteral("<no menu>");
  }
  static QString actionText(ob::MainWindow* window, const char* name) {
    QAction* action = window->findChild<QAction*>(QString::fromLatin1(name));
    return action != nullptr ? action->text() : QStringLiteral("<no action>");
  }
  static QString dockTitle(ob::MainWindow* window, const char* key) {
    ob::DockWidget* dock = window->findChild<ob::DockWidget*>(QString::fromLatin1(key));
    return dock != nullptr ? dock->windowTitle() : QStringLiteral("<no dock>");
  }
};

TEST_F(GermanWindow, MenusDocksAndADialogInGerman) {
  ob::MainWindow* window = buildWindow();
  ASSERT_NE(window, nullptr);
  const struct {
    QString shown;
    const char* german;
  } texts[] = {
      {menuTitle(window, "menuFile"), "Datei"},
      {menuTitle(window, "menuView"), "Ansicht"},
      {menuTitle(window, "menuHelp"), "Hilfe"},
      {menuTitle(window, "menuLayout"), "Arbeitsbereich"},
      {actionText(window, "actionOptions"), "Optionen"},
      {actionText(window, "actionExit"), "Beenden"},
      {actionText(window, "actionLanguage"), "Sprache"},
      {dockTitle(window, "Cameras"), "Kameras"},
      {dockTitle(window, "Camera Controls"), "Kamerasteuerung"},
      {dockTitle(window, "Loupe 1"), "Lupe 1"},
  };
  for (const auto& t : texts) EXPECT_EQ(t.shown, QString::fromUtf8(t.german));

  ob::OptionsDialog options(window);
  QTabWidget* tabs = options.findChild<QTabWidget*>();
  ASSERT_NE(tabs, nullptr);
  EXPECT_EQ(tabs->tabText(0), "Allgemein");
  // Qt's own texts come from its catalogue beside ours.
  QMessageBox box(QMessageBox::Question, "", "", QMessageBox::Ok | QMessageBox::Cancel, window);
  EXPECT_EQ(box.button(QMessageBox::Cancel)->text(), "Abbrechen");
}

TEST_F(GermanWindow, EnglishAgainAfterSwitchingBack) {
  ob::MainWindow* window = buildWindow();
  ASSERT_NE(window, nullptr);
  ASSERT_EQ(menuTitle(window, "menuFile"), "Datei");
  ob::Translations* translations = ob::Translations::active();
  ASSERT_NE(translations, nullptr);
  translations->install("en");
  QCoreApplication::processEvents();
  ob::OptionsDialog options(window);
  EXPECT_EQ(options.findChild<QTabWidget*>()->tabText(0), "General");
  QMessageBox box(QMessageBox::Question, "", "", QMessageBox::Cancel, window);
  EXPECT_EQ(box.button(QMessageBox::Cancel)->text(), "Cancel");
}

}  // namespace
