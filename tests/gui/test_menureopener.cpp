// MenuReopener with offscreen widgets: a widget outside any menu, a menu the
// action left open, a menu destroyed meanwhile, and a closed menu that pops up
// again at the remembered place.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QWidgetAction>
#include <memory>

#include "ob/gui/gui_menureopener.h"

namespace {

class MenuReopenerTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    static int argc = 1;
    static char name[] = "gui_test_menureopener";
    static char* argv[] = {name, nullptr};
    if (QApplication::instance() == nullptr) app = new QApplication(argc, argv);
  }

  // A menu holding a line edit (an option page in a menu), open at (40, 50).
  void SetUp() override {
    menu = new QMenu();
    edit = new QLineEdit();
    auto* action = new QWidgetAction(menu);
    action->setDefaultWidget(edit);
    menu->addAction(action);
    QObject::connect(menu, &QMenu::aboutToShow, [this] { ++shown; });
    menu->popup(QPoint(40, 50));
    QApplication::processEvents();
  }
  void TearDown() override { delete menu; }

  static QApplication* app;
  QMenu* menu = nullptr;
  QLineEdit* edit = nullptr;
  int shown = 0;
};
QApplication* MenuReopenerTest::app = nullptr;

TEST_F(MenuReopenerTest, WidgetOutsideAMenuGivesAnEmptyReopener) {
  QWidget window;
  QLineEdit field(&window);
  window.show();
  ob::MenuReopener reopener(&field);
  EXPECT_TRUE(reopener.isEmpty());
  reopener.reopen();
  ob::MenuReopener none(nullptr);
  EXPECT_TRUE(none.isEmpty());
  none.reopen();
  EXPECT_EQ(shown, 1);
}

TEST_F(MenuReopenerTest, ClosedMenuPopsUpAtTheRememberedPlace) {
  ASSERT_TRUE(menu->isVisible());
  ASSERT_EQ(edit->window(), menu);
  const QPoint where = menu->pos();
  ob::MenuReopener reopener(edit);
  EXPECT_FALSE(reopener.isEmpty());
  menu->hide();  // what Qt does when the action opens a dialog
  menu->move(300, 300);
  reopener.reopen();
  QApplication::processEvents();
  EXPECT_TRUE(menu->isVisible());
  EXPECT_EQ(shown, 2);
  EXPECT_EQ(menu->pos(), where);
}

TEST_F(MenuReopenerTest, MenuStillOpenIsNotPoppedUpTwice) {
  ob::MenuReopener reopener(edit);
  reopener.reopen();
  QApplication::processEvents();
  EXPECT_TRUE(menu->isVisible());
  EXPECT_EQ(shown, 1);
}

TEST_F(MenuReopenerTest, DestroyedMenuIsLeftAlone) {
  ob::MenuReopener reopener(edit);
  delete menu;
  menu = nullptr;
  EXPECT_TRUE(reopener.isEmpty());
  reopener.reopen();  // must not touch the freed menu
  SUCCEED();
}

TEST_F(MenuReopenerTest, HiddenMenuAtCreationGivesAnEmptyReopener) {
  menu->hide();
  ob::MenuReopener reopener(edit);
  EXPECT_TRUE(reopener.isEmpty());
  reopener.reopen();
  EXPECT_FALSE(menu->isVisible());
}

}  // namespace
