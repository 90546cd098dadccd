// The notice dialog: the button row from the notice's link and link text,
// manual mode, a title shown as written, what the start-up caller records
// for each way out, links in the message reaching the desktop only as http or
// https through the program's opener, and a very long message kept inside the
// screen with the buttons on it.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "gui_app_fixture.h"
#include "ob/app/app_notice.h"
#include "ob/app/app_shell.h"
#include "ob/gui/gui_dialog_notice.h"

namespace {

// What reached the desktop through the program's opener.
std::vector<std::vector<std::string>> g_opened;
// Stands in for the program's opener, so that following a link only adds its argument list to
// g_opened and starts nothing. The tests fill in the fixture's notice, build a dialog from it,
// find its widgets by object name and work them with clicks, keys or mouse moves. They then
// compare the dialog's answers and the recorded argument lists. The list is shared by the whole
// file: SetUp empties it, and a test that loops over several dialogs must empty it again for each
// round.
void record_opener(void*, const std::vector<std::string>& argv) { g_opened.push_back(argv); }

class NoticeDialogTest : public ob_test::GuiAppFixture {
 protected:
  // The base fixture is set up first and torn down last, so the opener and the notice exist only
  // while the application does.
  void SetUp() override {
    GuiAppFixture::SetUp();
    g_opened.clear();
    ob::shell_set_opener(record_opener, nullptr);
    m_notice = std::make_unique<ob::Notice>();
    m_notice->title = "Maintenance";
    m_notice->message = "The update server moves on <b>Friday</b>.";
  }
  void TearDown() override {
    m_notice.reset();  // its texts are counted by the fixture's leak check
    ob::shell_set_opener(nullptr, nullptr);
    GuiAppFixture::TearDown();
  }
  template <class T>
  static T* child(QWidget& d, const char* name) {
    // Gives null when no child has both this name and this type. The tests use the result
    // unchecked, so an object name changed in the dialog must change here too.
    return d.findChild<T*>(name);
  }

  std::unique_ptr<ob::Notice> m_notice;
};

TEST_F(NoticeDialogTest, LearnMoreButtonFollowsTheLinkAndItsText) {
  // The link alone decides whether the button is there, and the link text only labels it: text
  // without a link shows nothing, a link without text falls back to "Learn More". A null text
  // means that the label is not checked.
  const struct {
    const char* link;
    const char* linkText;
    bool shown;
    const char* text;
  } cases[] = {
      {"", "", false, nullptr},
      {"", "Read on", false, nullptr},
      {"https://orbelle.example/n", "", true, "Learn More"},
      {"https://orbelle.example/n", "Read the details", true, "Read the details"},
  };
  for (const auto& c : cases) {
    m_notice->link = c.link;
    m_notice->linkText = c.linkText;
    ob::NoticeDialog dialog(*m_notice, false, nullptr);
    auto* button = child<QPushButton>(dialog, "button_Link");
    // The dialog is not shown in this test, so isVisible() would be false for any child.
    // isHidden() tells whether the button itself was hidden.
    EXPECT_EQ(!button->isHidden(), c.shown) << c.link << " / " << c.linkText;
    if (c.text != nullptr) {
      EXPECT_EQ(button->text(), c.text);
    }
    EXPECT_TRUE(button->isDefault());
    EXPECT_FALSE(child<QCheckBox>(dialog, "check_Dismiss")->isHidden());
    EXPECT_EQ(child<QPushButton>(dialog, "button_Later")->text(), "Remind Me Later");
  }
}

TEST_F(NoticeDialogTest, ManualModeIsAViewerWithClose) {
  ob::NoticeDialog dialog(*m_notice, true, nullptr);
  EXPECT_TRUE(child<QCheckBox>(dialog, "check_Dismiss")->isHidden());
  auto* close = child<QPushButton>(dialog, "button_Later");
  EXPECT_EQ(close->text(), "Close");
  // Shown first, otherwise the check that it is no longer visible would pass without the click
  // doing anything.
  dialog.show();
  close->click();
  EXPECT_FALSE(dialog.isVisible());
  EXPECT_EQ(dialog.result(), QDialog::Accepted);
  EXPECT_TRUE(g_opened.empty());
}

TEST_F(NoticeDialogTest, TitleWithMarkupIsShownAsWritten) {
  // Holds tags and an entity because a label left on automatic detection would take this for rich
  // text and render it.
  m_notice->title = "<b>New</b> &amp; <a href=\"file:///etc\">improved</a>";
  ob::NoticeDialog dialog(*m_notice, false, nullptr);
  auto* title = child<QLabel>(dialog, "label_Title");
  EXPECT_EQ(title->textFormat(), Qt::PlainText);
  EXPECT_EQ(title->text(), "<b>New</b> &amp; <a href=\"file:///etc\">improved</a>");
  EXPECT_EQ(dialog.windowTitle(), "<b>New</b> &amp; <a href=\"file:///etc\">improved</a>");
  auto* message = child<QLabel>(dialog, "label_Message");
  // The message, unlike the title, is meant to carry markup.
  EXPECT_EQ(message->textFormat(), Qt::RichText);
  EXPECT_EQ(message->text(), "The update server moves on <b>Friday</b>.");
}

// What the start-up caller hands to Notice::markShown, by the way out.
TEST_F(NoticeDialogTest, AnswerByTheWayTheDialogIsLeft) {
  m_notice->link = "https://orbelle.example/n";
  // Only the Later button asks for a reminder. Escape and the title bar count as seen, just like
  // following the link, but open nothing.
  const struct {
    const char* way;
    std::function<void(ob::NoticeDialog&)> leave;
    bool remindLater;
    size_t opened;
  } ways[] = {
      {"Remind Me Later", [](ob::NoticeDialog& d) { child<QPushButton>(d, "button_Later")->click(); }, true, 0},
      {"Learn More", [](ob::NoticeDialog& d) { child<QPushButton>(d, "button_Link")->click(); }, false, 1},
      {"Escape",
       [](ob::NoticeDialog& d) {
         // sendEvent delivers at once and does not take ownership, so the event can live on the
         // stack.
         QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
         QApplication::sendEvent(&d, &escape);
       },
       false, 0},
      {"title bar", [](ob::NoticeDialog& d) { d.close(); }, false, 0},
  };
  for (const auto& w : ways) {
    // The check box must be reported as it stands whichever way the dialog is left, so each way
    // runs with and without the tick: eight dialogs in total.
    for (const bool tick : {false, true}) {
      g_opened.clear();
      ob::NoticeDialog dialog(*m_notice, false, nullptr);
      dialog.show();
      if (tick) child<QCheckBox>(dialog, "check_Dismiss")->click();
      w.leave(dialog);
      EXPECT_FALSE(dialog.isVisible()) << w.way;
      EXPECT_EQ(dialog.isDismissed(), tick) << w.way;
      EXPECT_EQ(dialog.remindLater(), w.remindLater) << w.way;
      // Stops the test on a mismatch, since the next step reads the first entry.
      ASSERT_EQ(g_opened.size(), w.opened) << w.way;
      if (w.opened != 0) {
        // The address arrives as one separate argument after the program's name, not as part of a
        // command line.
        EXPECT_EQ(g_opened[0], (std::vector<std::string>{"xdg-open", "https://orbelle.example/n"}));
      }
    }
  }
}

TEST_F(NoticeDialogTest, MessageLinksReachOnlyTheProgramsOpenerAndOnlyAsHttp) {
  // Both link texts are wide enough to cross the middle of the label, where the scan below runs,
  // and the blank paragraph keeps the two apart.
  m_notice->message =
      "<p><a href=\"https://orbelle.example/read\">HTTPSLINKHTTPSLINK</a></p>"
      "<p>&nbsp;</p>"
      "<p><a href=\"file:///etc/passwd\">FILELINKFILELINKFI</a></p>";
  ob::NoticeDialog dialog(*m_notice, false, nullptr);
  auto* message = child<QLabel>(dialog, "label_Message");
  // Nothing goes to Qt's own hand-over to the desktop.
  EXPECT_FALSE(message->openExternalLinks());
  dialog.show();
  // Positions in the label count only once the window is on screen with its final layout.
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
  // Where each link is: hover down the middle of the label.
  QString hovered;
  QObject::connect(message, &QLabel::linkHovered, message, [&hovered](const QString& link) { hovered = link; });
  // A null point, (0, 0), means not found yet. A real hit cannot be null, as its x is half the
  // label's width.
  QPoint https_at, file_at;
  for (int y = 0; y < message->height(); ++y) {
    const QPoint at(message->width() / 2, y);
    QTest::mouseMove(message, at);
    // Keeps the first hit, which is the top edge of the link. The clicks below therefore go 2
    // pixels further down.
    if (hovered == "https://orbelle.example/read" && https_at.isNull()) https_at = at;
    if (hovered == "file:///etc/passwd" && file_at.isNull()) file_at = at;
  }
  ASSERT_FALSE(https_at.isNull());
  ASSERT_FALSE(file_at.isNull());
  QTest::mouseClick(message, Qt::LeftButton, Qt::NoModifier, https_at + QPoint(0, 2));
  ASSERT_EQ(g_opened.size(), 1u);
  EXPECT_EQ(g_opened[0], (std::vector<std::string>{"xdg-open", "https://orbelle.example/read"}));
  QTest::mouseClick(message, Qt::LeftButton, Qt::NoModifier, file_at + QPoint(0, 2));
  // Still the one entry from the first click: the file link was dropped, and the dialog stayed
  // open.
  EXPECT_EQ(g_opened.size(), 1u);
  EXPECT_TRUE(dialog.isVisible());
}

// A 10,000-character message made the dialog wider than the screen with its
// buttons off it: the message wraps (or, one unbroken word, scrolls) inside
// an area that leaves the dialog within the screen.
TEST_F(NoticeDialogTest, ATenThousandCharacterMessageStaysInsideTheScreen) {
  const struct {
    const char* what;
    QString message;
  } cases[] = {
      {"words", QStringLiteral("The studio closes early on Friday. ").repeated(300).left(10000)},
      {"one word", QString(10000, QLatin1Char('x'))},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    m_notice->message = String(c.message.toUtf8().constData());
    // A link is set so that the link button is there to be checked as well.
    m_notice->link = "https://orbelle.example/n";
    ob::NoticeDialog dialog(*m_notice, false, nullptr);
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    const QRect screen = dialog.screen()->availableGeometry();
    EXPECT_TRUE(screen.contains(dialog.geometry())) << dialog.width() << "x" << dialog.height();
    for (const char* name : {"button_Later", "button_Link", "check_Dismiss"}) {
      QWidget* w = child<QWidget>(dialog, name);
      // Mapped to global coordinates, because the screen's rectangle is global while a child's
      // position is relative to its parent.
      const QRect at(w->mapToGlobal(QPoint(0, 0)), w->size());
      EXPECT_TRUE(w->isVisible()) << name;
      EXPECT_TRUE(screen.contains(at)) << name;
    }
    auto* message = child<QLabel>(dialog, "label_Message");
    // The text is kept whole, not shortened to fit.
    EXPECT_EQ(message->text(), c.message);
    // The label may be far wider than the screen for the unbroken word, so the part that shows it
    // is measured instead.
    EXPECT_LT(message->parentWidget()->width(), screen.width()) << "the visible part of the message";
  }
}

}  // namespace
