// The warning dialog: the box starts from the caller's flag, and `ask`
// answers from the box whichever way the operator leaves the dialog.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <functional>

#include "gui_qapp.h"
#include "ob/gui/gui_dialog_warning.h"
#include "ob_test/modal_answer.h"

namespace {

class WarningDialogTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { ob_test::ensure_qapplication(); }
  static QCheckBox* box(QWidget* d) { return d->findChild<QCheckBox*>("check_DisableWarning"); }
};

TEST_F(WarningDialogTest, BoxStartsFromTheCallersFlagAndTextsAreShownAsWritten) {
  ob::WarningDialog wanted("<b>Auto</b> scan", "One.\n\n<i>Two</i>.", true, nullptr);
  EXPECT_FALSE(box(&wanted)->isChecked());
  EXPECT_TRUE(wanted.showAgain());
  EXPECT_EQ(wanted.windowTitle(), "Warning");
  EXPECT_TRUE(wanted.isModal());
  auto* title = wanted.findChild<QLabel*>("label_Title");
  auto* text = wanted.findChild<QLabel*>("label_Description");
  EXPECT_EQ(title->text(), "<b>Auto</b> scan");
  EXPECT_EQ(text->text(), "One.\n\n<i>Two</i>.");
  // Callers pass texts of their own, but nothing here is meant as markup.
  EXPECT_EQ(title->textFormat(), Qt::PlainText);
  EXPECT_EQ(text->textFormat(), Qt::PlainText);

  ob::WarningDialog unwanted("t", "d", false, nullptr);
  EXPECT_TRUE(box(&unwanted)->isChecked());
  EXPECT_FALSE(unwanted.showAgain());
}

TEST_F(WarningDialogTest, AskAnswersFromTheBoxHoweverTheDialogCloses) {
  const std::function<void(QWidget*)> closers[] = {
      [](QWidget* d) { d->findChild<QPushButton*>("button_Close")->click(); },
      [](QWidget* d) {
        QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QApplication::sendEvent(d, &escape);
      },
      [](QWidget* d) { d->close(); },  // the title bar's close button
  };
  const struct {
    bool showAgain;
    bool tick;  // the operator's click on the box, if any
    bool answer;
  } cases[] = {
      {true, true, false},
      {true, false, true},
      {false, true, true},  // unticking a ticked box wants the warning back
      {false, false, false},
  };
  int closer_index = 0;
  for (const auto& closer : closers) {
    for (const auto& c : cases) {
      bool started_ticked = !c.showAgain;
      ob_test::answer_next_modal([&](QWidget* d) {
        started_ticked = box(d)->isChecked();
        if (c.tick) box(d)->click();
        closer(d);
      });
      const bool answer = ob::WarningDialog::ask("Title", "Text", c.showAgain, nullptr);
      EXPECT_EQ(started_ticked, !c.showAgain) << closer_index;
      EXPECT_EQ(answer, c.answer) << "closer " << closer_index << " showAgain " << c.showAgain << " tick " << c.tick;
    }
    ++closer_index;
  }
}

}  // namespace
