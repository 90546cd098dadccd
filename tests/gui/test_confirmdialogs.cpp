// The gates before destructive commands, offscreen: the Clean and Format
// buttons follow their check box, a second run starts unconfirmed, the
// warning's Cancel closes the whole dialog with 0; DeleteDialog::confirm
// decides whether to ask, says how many photos go, and returns the files
// choice of this deletion without writing the option back.
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <functional>

#include "ob/app/app_options.h"
#include "ob/gui/gui_cleandialog.h"
#include "ob/gui/gui_deletedialog.h"
#include "ob/gui/gui_formatdialog.h"
#include "ob_test/gui_fixture.h"
#include "ob_test/modal_answer.h"
#include "ob_test/prompt_recorder.h"

namespace {

using ob_test::answer_next_modal;

// Drives the real modal dialogs through their own widgets, found by object name. exec() and
// confirm() return only once the dialog is closed, so each test first queues a callback with
// answer_next_modal, which ticks and clicks from inside the modal loop. The warning that the
// action button raises is answered the same way, through the recorder's answer() or cancel() set
// beforehand. The results, the recorded prompts and the options are checked afterwards.
class ConfirmDialogsTest : public ob_test::GuiFixture {
 protected:
  // Read with take(), which must also empty the record: the tests loop over two dialogs and expect
  // only the current one's prompts each time.
  ob_test::PromptRecorder prompts_;
};

// One dialog under test. make() returns a new parentless dialog that the caller must own; action
// is the object name of its button, and warning is the prompt as recorded, "warning title|text".
struct Gate {
  const char* name;
  std::function<QDialog*()> make;
  const char* action;
  const char* warning;
};

const Gate kGates[] = {
    {"clean", [] { return static_cast<QDialog*>(new ob::CleanDialog(nullptr)); }, "buttonClean",
     "warning Clean Photo Downloads|Please confirm you really want to clean selected nodes."},
    {"format", [] { return static_cast<QDialog*>(new ob::FormatDialog(nullptr)); }, "buttonFormat",
     "warning Format Memory Card|Please confirm you really want to format the memory cards."},
};

TEST_F(ConfirmDialogsTest, ActionButtonFollowsTheBoxAndEachRunStartsUnconfirmed) {
  for (const Gate& g : kGates) {
    SCOPED_TRACE(g.name);
    std::unique_ptr<QDialog> dialog(g.make());
    auto* action = dialog->findChild<QPushButton*>(g.action);
    auto* box = dialog->findChild<QCheckBox*>("checkConfirmation");
    ASSERT_NE(action, nullptr);
    ASSERT_NE(box, nullptr);
    std::vector<bool> enabledAtStart;
    const auto agree = [&](QWidget*) {
      // False only if the button is disabled and the box is clear, so one entry per run covers
      // both. The second entry shows that the tick left by the first run is gone.
      enabledAtStart.push_back(action->isEnabled() || box->isChecked());
      box->setChecked(true);
      EXPECT_TRUE(action->isEnabled());
      box->setChecked(false);
      EXPECT_FALSE(action->isEnabled());
      // Ticked again because click() does nothing on a disabled button, and the dialog would then
      // stay open.
      box->setChecked(true);
      action->click();
    };
    prompts_.answer(QString());
    answer_next_modal(agree);
    EXPECT_EQ(dialog->exec(), QDialog::Accepted);
    // The same dialog object runs again, so both answers are queued anew.
    prompts_.answer(QString());
    answer_next_modal(agree);
    EXPECT_EQ(dialog->exec(), QDialog::Accepted) << "run again";
    EXPECT_EQ(enabledAtStart, (std::vector<bool>{false, false}));
    EXPECT_EQ(prompts_.take(), (std::vector<std::string>{g.warning, g.warning}));
  }
}

TEST_F(ConfirmDialogsTest, CancelInTheWarningClosesTheDialogWithZero) {
  for (const Gate& g : kGates) {
    SCOPED_TRACE(g.name);
    std::unique_ptr<QDialog> dialog(g.make());
    prompts_.cancel();
    answer_next_modal([&](QWidget*) {
      dialog->findChild<QCheckBox*>("checkConfirmation")->setChecked(true);
      dialog->findChild<QPushButton*>(g.action)->click();
    });
    EXPECT_EQ(dialog->exec(), QDialog::Rejected);
    EXPECT_FALSE(dialog->isVisible());
    // The second run leaves by the dialog's own Cancel. The single prompt counted below is
    // therefore the one from the first run.
    answer_next_modal([&](QWidget*) { dialog->findChild<QPushButton*>("buttonCancel")->click(); });
    EXPECT_EQ(dialog->exec(), QDialog::Rejected);
    EXPECT_EQ(prompts_.take().size(), 1u) << "Cancel asks nothing";
  }
}

// Callers set id even for a list; -1 goes with the modes that name no single photo.
ob::PhotoSelection photos(uint8_t mode, int64_t id, std::vector<int64_t> ids = {}) {
  ob::PhotoSelection s;
  s.mode = mode;
  s.photoId = id;
  s.photoIds = std::move(ids);
  return s;
}

TEST_F(ConfirmDialogsTest, DeleteAsksWhenItMustAndReportsTheFilesChoice) {
  std::vector<int64_t> twelve;
  for (int64_t i = 1; i <= 12; ++i) twelve.push_back(i);
  struct Case {
    const char* name;
    ob::PhotoSelection selection;
    bool confirmOption;
    bool filesOption;
    int answer;  // 0: no dialog, 1: tick and Delete, 2: Delete with the files box flipped, 3: Cancel
    const char* info;
    bool confirmed;
    bool deleteFiles;
  };
  // With the option off, one photo or a list goes through unasked, taking the files choice
  // straight from the option, while All is still asked about.
  const Case cases[] = {
      {"nothing selected", photos(PHOTOSELECTIONMODE_None, -1), true, true, 0, "", false, false},
      {"Single of nothing", photos(PHOTOSELECTIONMODE_Single, -1), true, true, 0, "", false, false},
      {"option off: single", photos(PHOTOSELECTIONMODE_Single, 3), false, true, 0, "", true, true},
      {"option off: list", photos(PHOTOSELECTIONMODE_Multiple, 3, {3, 4}), false, false, 0, "", true, false},
      {"option off: all still asks", photos(PHOTOSELECTIONMODE_All, -1), false, false, 1,
       "This will delete ALL photos.", true, false},
      {"single", photos(PHOTOSELECTIONMODE_Single, 3), true, true, 1, "This will delete 1 photo.", true, true},
      {"list of one", photos(PHOTOSELECTIONMODE_Multiple, 3, {3}), true, false, 1, "This will delete 1 photo.", true,
       false},
      {"list of twelve, files box flipped", photos(PHOTOSELECTIONMODE_Multiple, 1, twelve), true, false, 2,
       "This will delete 12 photos.", true, true},
      {"cancelled", photos(PHOTOSELECTIONMODE_Single, 3), true, true, 3, "This will delete 1 photo.", false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ob::Options& options = ctx().options();
    options.confirmDeleteOperations = c.confirmOption;
    options.deleteFilesFromDisk = c.filesOption;
    ob::DeleteDialog dialog(nullptr);
    QString info;
    bool shown = false;
    // Starts true so that the check below fails if the callback never ran.
    bool startedEnabled = true;
    // For answer 0 nothing is queued, so confirm() has to return by itself.
    if (c.answer != 0) {
      answer_next_modal([&](QWidget*) {
        shown = true;
        info = dialog.findChild<QLabel*>("labelInfo")->text();
        startedEnabled = dialog.findChild<QPushButton*>("buttonDelete")->isEnabled();
        if (c.answer == 3) {
          dialog.findChild<QPushButton*>("buttonCancel")->click();
          return;
        }
        dialog.findChild<QCheckBox*>("checkConfirmation")->setChecked(true);
        // The box starts from the option: in the list of twelve, false is toggled to true, so the
        // choice says true while the option must still read false afterwards.
        if (c.answer == 2) dialog.findChild<QCheckBox*>("checkDeleteFiles")->toggle();
        dialog.findChild<QPushButton*>("buttonDelete")->click();
      });
    }
    const ob::DeleteDialog::Choice choice = dialog.confirm(c.selection);
    EXPECT_EQ(shown, c.answer != 0);
    if (c.answer != 0) {
      EXPECT_EQ(info.toStdString(), c.info);
      EXPECT_FALSE(startedEnabled);
    }
    EXPECT_EQ(choice.confirmed, c.confirmed);
    // After a refusal the files choice is not compared, so the true in the "cancelled" row has no
    // effect.
    if (c.confirmed) {
      EXPECT_EQ(choice.deleteFiles, c.deleteFiles);
    }
    EXPECT_EQ(options.deleteFilesFromDisk, c.filesOption) << "the option keeps its value";
  }
}

}  // namespace
