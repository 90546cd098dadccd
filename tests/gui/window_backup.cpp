// The backup panel's options drop-down on a real X server (Xvfb under
// openbox), the window 1300 and 1920 pixels wide: the download folder typed
// as backup folder is refused with the whole reason under the field, wrapped
// and never cut, the Select button keeps its size, and the field shows the
// folder backups still go to. The drop-down used to keep the size it opened
// with: the reason showed "Photos are or were", the button was squeezed, and
// the field kept the refused folder. The folder chosen in Select's dialog
// goes the same way; it used to leave the reason cut after the dialog closed
// the drop-down, also once reopened. OB_GRAB_DIR, when set, receives a grab
// of the drop-down at each width and way (backup-<width>-<way>.png) for a look.
#include <gtest/gtest.h>

#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QToolButton>
#include <cstdlib>

#include "ob/app/app_context.h"
#include "ob/app/app_qtconvert.h"
#include "ob/gui/gui_dockmanager.h"
#include "ob/gui/gui_dockwidget.h"
#include "ob/gui/gui_mainwindow.h"
#include "ob/gui/gui_panel_backup.h"
#include "ob_test/gui_fixture.h"
#include "ob_test/prompt_recorder.h"

namespace {

class BackupWindow : public ob_test::GuiFixture {
 protected:
  // The whole of `w` lies inside `outer` (both shown).
  static bool inside(QWidget* w, QWidget* outer) {
    const QRect r(w->mapTo(outer, QPoint(0, 0)), w->size());
    return outer->rect().contains(r);
  }
};

TEST_F(BackupWindow, ARefusedFolderShowsItsWholeReasonAndTheFolderInUse) {
  ob::Options& options = ob::AppContext().options();
  const QString download = ob::qstring_from_folder(options.photoPath);
  ASSERT_TRUE(QDir().mkpath(download));
  const QString inUse = QString::fromStdString(home().path() + "/backup");
  ob::folder_from_qstring(options.backupPath, inUse);
  ob::MainWindow* window = buildWindow();
  ASSERT_NE(window, nullptr);
  ob::BackupWidget* panel = window->findChild<ob::BackupWidget*>();
  ASSERT_NE(panel, nullptr);
  ob::DockWidget* dock = nullptr;
  for (ob::DockWidget* d : window->dockManager()->dockWidgets())
    if (d->content() != nullptr && d->content()->isAncestorOf(panel)) dock = d;
  ASSERT_NE(dock, nullptr);
  auto* button = panel->findChild<QToolButton*>("buttonOptions");
  ASSERT_NE(button, nullptr);
  QMenu* menu = button->menu();
  ASSERT_NE(menu, nullptr);
  auto* field = menu->findChild<QLineEdit*>("text_backupPath");
  auto* refusal = menu->findChild<QLabel*>("label_backupPathRefused");
  auto* select = menu->findChild<QPushButton*>("button_select");
  ASSERT_TRUE(field != nullptr && refusal != nullptr && select != nullptr);

  // The folder typed into the field, or chosen in Select's dialog: a real
  // dialog closes the drop-down, which shows the refusal when reopened.
  enum class Way { Typed, Selected };
  for (int width : {1300, 1920}) {
    for (Way way : {Way::Typed, Way::Selected}) {
      const char* name = way == Way::Typed ? "typed" : "selected";
      SCOPED_TRACE(testing::Message() << width << " " << name);
      window->showNormal();
      window->resize(width, 1000);
      dock->toggleView(true);
      dock->raiseDock();
      ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
      ASSERT_TRUE(QTest::qWaitFor([&] { return button->isVisible() && window->width() == width; }, 10000));
      // The drop-down as the button opens it (without its modal loop).
      const auto open = [&] {
        menu->popup(button->mapToGlobal(QPoint(0, button->height())));
        return QTest::qWaitForWindowExposed(menu);
      };
      ASSERT_TRUE(open());
      EXPECT_TRUE(refusal->isHidden());
      const QSize selectSize = select->size();
      if (way == Way::Typed) {
        field->setFocus();
        field->selectAll();
        QTest::keyClicks(field, download);
        QTest::keyClick(field, Qt::Key_Return);
      } else {
        ob_test::PromptRecorder prompts;
        prompts.onEveryQuestion([&] { menu->hide(); });
        prompts.answer(download);
        QTest::mouseClick(select, Qt::LeftButton);
        EXPECT_EQ(prompts.take().size(), 1u);
        EXPECT_TRUE(menu->isHidden());
        ASSERT_TRUE(open());
      }

      EXPECT_EQ(refusal->text(),
                "Photos are or were saved into this folder (" + download + "): backups cannot go there.");
      EXPECT_EQ(refusal->textFormat(), Qt::PlainText);
      EXPECT_TRUE(refusal->wordWrap());
      EXPECT_EQ(field->text(), inUse) << "the field shows the folder backups go to";
      EXPECT_EQ(ob::qstring_from_folder(options.backupPath), inUse);
      // Laid out whole: every line of the reason and the button within the menu.
      EXPECT_TRUE(QTest::qWaitFor(
          [&] { return refusal->isVisible() && inside(refusal, menu) && inside(select, menu); }, 10000));
      EXPECT_GE(refusal->height(), refusal->heightForWidth(refusal->width())) << "the reason is cut";
      EXPECT_GE(select->height(), select->sizeHint().height()) << "the button is squeezed";
      EXPECT_GE(select->width(), select->sizeHint().width()) << "the button is squeezed";
      EXPECT_EQ(select->size(), selectSize);
      EXPECT_GE(field->width(), field->minimumSizeHint().width());
      if (const char* dir = std::getenv("OB_GRAB_DIR"))
        menu->grab().save(QString::fromUtf8(dir) + QStringLiteral("/backup-%1-%2.png").arg(width).arg(name));
      menu->hide();
      // The next opening starts without the reason: a folder is taken.
      field->setText(inUse);
      panel->commitOptions();
      EXPECT_TRUE(refusal->isHidden());
    }
  }
}

}  // namespace
