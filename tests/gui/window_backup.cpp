// The backup panel's options drop-down on a real X server (Xvfb under
// openbox), the window 1300 and 1920 pixels wide: the download folder typed
// as backup folder is refused with the whole reason under the field, wrapped
// and never cut, the Select button keeps its size, and the field shows the
// folder backups still go to. The drop-down used to keep the size it opened
// with: the reason showed "Photos are or were", the button was squeezed, and
// the field kept the refused folder. The folder chosen in Select's dialog
// goes the same way, the way a user takes it: the button opens the drop-down,
// Select opens the folder dialog, the folder is typed into it and chosen, and
// the drop-down is opened again. That used to leave the reason cut, also once
// reopened. OB_GRAB_DIR, when set, receives a grab of the drop-down at each
// width and way (backup-<width>-<way>.png) for a look.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <cstdlib>
#include <functional>

#include "ob/app/app_context.h"
#include "ob/app/app_qtconvert.h"
#include "ob/gui/gui_dockmanager.h"
#include "ob/gui/gui_dockwidget.h"
#include "ob/gui/gui_mainwindow.h"
#include "ob/gui/gui_panel_backup.h"
#include "ob_test/gui_fixture.h"
#include "ob_test/modal_answer.h"

namespace {

class BackupWindow : public ob_test::GuiFixture {
 protected:
  // The whole of `w` lies inside `outer` (both shown).
  static bool inside(QWidget* w, QWidget* outer) {
    const QRect r(w->mapTo(outer, QPoint(0, 0)), w->size());
    return outer->rect().contains(r);
  }
  // Runs `step` from the event loop once `ready` holds: the drop-down and the
  // folder dialog each run a loop of their own, and the click that opens one
  // returns only once it is closed. A minute without `ready` closes what is
  // open instead, so a drop-down that never comes fails the test, not hangs it.
  static void when(std::function<bool()> ready, std::function<void()> step) {
    auto* timer = new QTimer(qApp);
    QElapsedTimer clock;
    clock.start();
    QObject::connect(timer, &QTimer::timeout, timer, [timer, ready, step, clock] {
      const bool now = ready();
      if (!now && clock.elapsed() <= 60000) return;
      timer->stop();
      timer->deleteLater();
      if (now) {
        step();
        return;
      }
      ADD_FAILURE() << "nothing came to answer";
      if (QWidget* modal = QApplication::activeModalWidget()) modal->close();
      if (QWidget* popup = QApplication::activePopupWidget()) popup->close();
    });
    timer->start(10);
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
      // The window manager may place the window after the first resize and
      // undo it (a busy machine maps it late): the size is asked again until
      // it holds.
      ASSERT_TRUE(QTest::qWaitFor(
          [&] {
            if (window->width() != width) window->resize(width, 1000);
            return button->isVisible() && window->width() == width;
          },
          10000));
      // The drop-down as the button opens it (without its modal loop).
      const auto open = [&] {
        menu->popup(button->mapToGlobal(QPoint(0, button->height())));
        return QTest::qWaitForWindowExposed(menu);
      };
      ASSERT_TRUE(open());
      EXPECT_TRUE(refusal->isHidden());
      const QSize selectSize = select->size();
      // The open drop-down after the refusal: the reason whole, the field
      // showing the folder in use.
      const auto check = [&] {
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
      };
      const auto menuShown = [&] { return QApplication::activePopupWidget() == menu && menu->isVisible(); };
      if (way == Way::Typed) {
        field->setFocus();
        field->selectAll();
        QTest::keyClicks(field, download);
        QTest::keyClick(field, Qt::Key_Return);
        check();
        menu->hide();
      } else {
        // The user's way: the button opens the drop-down (in a loop of its
        // own), Select in it opens the folder dialog, where the download
        // folder is typed and chosen; the button opens the drop-down again.
        menu->hide();
        ASSERT_TRUE(QTest::qWaitFor([&] { return menu->isHidden(); }, 10000));
        QString caption;
        ob_test::answer_next_modal([&](QWidget* modal) {
          auto* dialog = qobject_cast<QFileDialog*>(modal);
          auto* path = dialog != nullptr ? dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit")) : nullptr;
          if (path == nullptr) {
            modal->close();
            return;
          }
          caption = dialog->windowTitle();
          path->setFocus();
          path->setText(download);
          QTest::keyClick(path, Qt::Key_Return);
        });
        when(menuShown, [&] {
          QTest::mouseClick(select, Qt::LeftButton);
          // A drop-down the dialog left open closes as a click beside it would.
          menu->hide();
        });
        QTest::mouseClick(button, Qt::LeftButton);
        EXPECT_EQ(caption, "Select the folder to use for backing up photos") << "no folder dialog came";
        EXPECT_EQ(ob::qstring_from_folder(options.backupPath), inUse);
        EXPECT_TRUE(menu->isHidden());
        bool reopened = false;
        when(menuShown, [&] {
          reopened = true;
          check();
          menu->hide();
        });
        QTest::mouseClick(button, Qt::LeftButton);
        EXPECT_TRUE(reopened);
      }
      // The next opening starts without the reason: a folder is taken.
      field->setText(inUse);
      panel->commitOptions();
      EXPECT_TRUE(refusal->isHidden());
    }
  }
}

}  // namespace
