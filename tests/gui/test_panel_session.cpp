// The session panel and its options page over the fixture database and the
// recording grid: a barcode scanner typing into the field, the armed field
// keeping what an edit typed, text fields and the download folder committing
// once when editing finishes, the on-edit resets and clears, the batch
// number warning, and the page's switches.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>
#include <QToolButton>

#include "ob/app/app_options.h"
#include "ob/app/app_qtconvert.h"
#include "ob/core/core_path.h"
#include "ob/core/core_stringarray.h"
#include "ob/gui/gui_page_sessionoptions.h"
#include "ob/gui/gui_panel_session.h"
#include "ob_test/grid_recorder.h"
#include "ob_test/gui_fixture.h"

namespace {

using Lines = std::vector<std::string>;

// Copies by the stored length, so the expectations compare whole std::string values and print them
// when they differ.
std::string str(const string_t& s) { return std::string(s.cstr, s.length); }

// Each test sets the options it needs first and calls build() after that, because a new panel
// fills its fields from the options as they stand. The panel is then driven by key and button
// events on children found by object name, and results are read from the options, the grid
// recorder and the database.
class SessionPanelTest : public ob_test::GuiFixture {
 protected:
  // The panel goes before the base class tears down, so that the widget does not outlive what the
  // fixture provides. Left to the member's destructor, it would be destroyed only after TearDown
  // had finished.
  void TearDown() override {
    panel_.reset();
    GuiFixture::TearDown();
  }
  void build() { panel_ = std::make_unique<ob::SessionWidget>(nullptr); }
  template <class W>
  W* child(const char* name) {
    // The object names are what ties these tests to the panel, so renaming a widget there means
    // renaming it here. A missing child is reported by name but still returned as null, since a
    // fatal ASSERT cannot be used in a function that returns a value.
    W* w = panel_->findChild<W*>(QString::fromLatin1(name));
    EXPECT_NE(w, nullptr) << name;
    return w;
  }
  QLineEdit* barcode() { return child<QLineEdit>("textBarcode"); }
  void type(QWidget* w, const QString& text) { QTest::keyClicks(w, text); }
  void enter(QWidget* w) { QTest::keyClick(w, Qt::Key_Return); }
  ob::Options& options() { return ctx().options(); }
  // Reads the options' change counter, which moves when a commit is applied. Tests compare it with
  // a value taken earlier, never with a fixed number.
  int64_t applies() const { return ob::AppContext().options().changeStamp.counter.load(); }
  std::string barcodeRows() {
    // The inner SELECT puts the rows in id order before they are joined, so the text follows the
    // order of insertion, as in A1:APP,B2:APP.
    return queryText("SELECT group_concat(info || ':' || origin, ',') FROM (SELECT info, origin FROM barcodes ORDER BY id)");
  }

  // take() hands over the lines recorded since the previous take(), so each expectation covers
  // only the steps since then, and an empty result means that no command was sent.
  ob_test::GridRecorder grid_;
  std::unique_ptr<ob::SessionWidget> panel_;
};

TEST_F(SessionPanelTest, AScannerTypingTwoBarcodesLeavesTheSecondAndTwoRecords) {
  build();
  type(barcode(), "A1");
  enter(barcode());
  // Nothing clears the field between the two codes. It still holds A1 here, and the first key of
  // the next scan has to replace it, or the second record would read A1B2.
  type(barcode(), "B2");
  enter(barcode());
  EXPECT_EQ(barcode()->text(), "B2");
  EXPECT_EQ(str(options().barcode), "B2");
  EXPECT_EQ(grid_.take(), (Lines{"insert_barcode A1", "insert_barcode B2"}));
  EXPECT_EQ(barcodeRows(), "A1:APP,B2:APP");

  // Enter on the unchanged barcode writes nothing, and the field stays armed.
  const int64_t before = applies();
  enter(barcode());
  EXPECT_EQ(applies(), before);
  EXPECT_EQ(grid_.take(), Lines{});
  // Had the Enter without a commit disarmed the field, the text would now read B2C3.
  type(barcode(), "C3");
  EXPECT_EQ(barcode()->text(), "C3");
}

TEST_F(SessionPanelTest, AnEditOfACommittedBarcodeKeepsWhatItTyped) {
  struct Case {
    const char* name;
    std::function<void(QLineEdit*)> edit;
    const char* expected;
  };
  // Every edit starts from a committed ABC in an armed field, and only the text it inserted may
  // remain. An X typed in front makes XABC, which is cut to X; Backspace makes AB, which holds
  // nothing new, so the field ends up empty.
  const Case cases[] = {
      {"typed in front", [](QLineEdit* e) { e->home(false); QTest::keyClicks(e, "X"); }, "X"},
      {"typed at the end", [](QLineEdit* e) { e->end(false); QTest::keyClicks(e, "D"); }, "D"},
      {"typed in the middle", [](QLineEdit* e) { e->setCursorPosition(1); QTest::keyClicks(e, "Q"); }, "Q"},
      {"all replaced", [](QLineEdit* e) { e->selectAll(); QTest::keyClicks(e, "Z"); }, "Z"},
      {"backspace", [](QLineEdit* e) { e->end(false); QTest::keyClick(e, Qt::Key_Backspace); }, ""},
      {"delete", [](QLineEdit* e) { e->home(false); QTest::keyClick(e, Qt::Key_Delete); }, ""},
  };
  build();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case starts from an empty field, whatever the one before it committed, such as X9.
    barcode()->clear();
    type(barcode(), "ABC");
    enter(barcode());
    ASSERT_EQ(str(options().barcode), "ABC");
    c.edit(barcode());
    EXPECT_EQ(barcode()->text(), c.expected);
    // Disarmed: typing then goes on normally.
    barcode()->end(false);
    type(barcode(), "9");
    EXPECT_EQ(barcode()->text(), QString::fromLatin1(c.expected) + "9");
    enter(barcode());
    ASSERT_EQ(str(options().barcode), std::string(c.expected) + "9");
  }
}

TEST_F(SessionPanelTest, InsertedTextIsWhatLiesBetweenTheSharedEnds) {
  // The result is what is left of the edited text once the start and the end it shares with the
  // committed text are taken off. ABC to AXYC shares A and C, which leaves XY. For AAA to AAAA the
  // shared start already covers the three committed letters, and they must not be counted again as
  // a shared end, so one A is left.
  const std::tuple<const char*, const char*, const char*> cases[] = {
      {"ABC", "XABC", "X"}, {"ABC", "ABCD", "D"}, {"ABC", "AB", ""},  {"ABC", "", ""},
      {"ABC", "Z", "Z"},    {"", "Q", "Q"},       {"AAA", "AAAA", "A"}, {"ABC", "AXYC", "XY"},
  };
  for (const auto& [committed, edited, expected] : cases)
    EXPECT_EQ(ob::SessionWidget::insertedText(committed, edited), expected) << committed << " -> " << edited;
}

TEST_F(SessionPanelTest, TextFieldsCommitOnceWhenEditingFinishes) {
  // With this switch on, each commit also sends set_sequence_num 1, so a field that committed
  // twice would leave two lines in the recorder.
  options().resetSequenceNumOnEdit = true;
  options().uniqueTag = String("");
  build();
  struct Case {
    const char* field;
    // The pointer to member pairs a field with the option it writes, so that the same steps run on
    // both.
    String ob::Options::*option;
  };
  for (const Case& c : {Case{"textSessionName", &ob::Options::sessionName}, Case{"textUniqueTag", &ob::Options::uniqueTag}}) {
    SCOPED_TRACE(c.field);
    auto* edit = child<QLineEdit>(c.field);
    const int64_t before = applies();
    type(edit, "studio");
    EXPECT_EQ(str(options().*c.option), "") << "nothing is written while typing";
    EXPECT_EQ(applies(), before);
    EXPECT_EQ(grid_.take(), Lines{});
    // Enter in a QLineEdit emits both returnPressed and editingFinished. One step of the counter
    // and one grid line show that the pair ends in a single commit.
    enter(edit);
    EXPECT_EQ(str(options().*c.option), "studio");
    EXPECT_EQ(applies(), before + 1);
    EXPECT_EQ(grid_.take(), Lines{"set_sequence_num 1"});
  }

  auto* folder = child<QComboBox>("comboPhotoPath");
  folder->lineEdit()->clear();
  const int64_t before = applies();
  type(folder->lineEdit(), "/home/studio");
  EXPECT_NE(str(folder_string(options().photoPath)), "/h");
  EXPECT_EQ(applies(), before);
  enter(folder->lineEdit());
  EXPECT_EQ(str(folder_string(options().photoPath)), "/home/studio");
  // A folder commit moves the counter by two, where a text field moves it by one. The single grid
  // line below shows that it still counts as one edit.
  EXPECT_EQ(applies(), before + 2) << "saved and published once";
  EXPECT_EQ(grid_.take(), Lines{"set_sequence_num 1"});
  enter(folder->lineEdit());
  EXPECT_EQ(applies(), before + 2) << "the same folder again commits nothing";
  EXPECT_EQ(grid_.take(), Lines{});
  ASSERT_GE(stringarray_size(options().photoPathHistory), 1u);
  EXPECT_EQ(str(stringarray_get(options().photoPathHistory, 0)), "/home/studio");
}

// The backup folder, and a file or a path below one, are refused as the
// download folder under the field where they were typed: the options keep
// their folder, nothing is applied, and the field shows the folder photos
// still go to (it used to keep the refused one). A second commit of the same
// choice (the list's activation after Enter) leaves the reason.
TEST_F(SessionPanelTest, TheBackupFolderOrAFileIsRefusedAsTheDownloadFolder) {
  const std::string backup = home().path() + "/backup";
  ob::folder_from_qstring(options().backupPath, QString::fromStdString(backup));
  const std::string file = home().path() + "/passwd";
  {
    // The inner scope closes the file, so a regular file is on disk at this path before the panel
    // looks at it.
    QFile f(QString::fromStdString(file));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("x");
  }
  const std::string download = str(folder_string(options().photoPath));
  build();
  auto* folder = child<QComboBox>("comboPhotoPath");
  auto* refusal = child<QLabel>("labelFolderRefused");
  const int64_t before = applies();
  const std::string backupReason = "This is the backup folder (" + backup + "): photos cannot be saved into it.";
  const std::string fileReason = file + " is not a folder.";
  // A trailing slash makes no difference to the check, and the reason names the backup folder
  // without it. For a path below the file, the reason names the file and not the longer path that
  // was typed.
  const std::pair<std::string, std::string> cases[] = {
      {backup, backupReason}, {backup + "/", backupReason}, {file, fileReason}, {file + "/day1", fileReason}};
  for (const auto& [typed, reason] : cases) {
    SCOPED_TRACE(typed);
    folder->setEditText(QString::fromStdString(typed));
    // Setting the text from code leaves the line edit's modified flag false, so it is raised by
    // hand to make the path count as typed.
    folder->lineEdit()->setModified(true);
    enter(folder->lineEdit());
    EXPECT_EQ(str(folder_string(options().photoPath)), download);
    EXPECT_EQ(applies(), before);
    // The panel is never shown in this test, so isVisible() would be false for every child.
    // isVisibleTo() tells whether the label would appear if the panel did.
    EXPECT_TRUE(refusal->isVisibleTo(panel_.get()));
    EXPECT_EQ(refusal->text().toStdString(), reason);
    EXPECT_EQ(folder->currentText().toStdString(), download) << "the field shows the folder in use";
    // By now the field shows the folder in use again, so this commit finds no new choice. It must
    // not take that for an accepted folder and hide the label.
    panel_->commitPhotoPathHistory();
    EXPECT_EQ(refusal->text().toStdString(), reason) << "a second commit hid the reason";
  }
  // This folder is accepted although the test does not create it, and the accepted choice takes
  // the reason away.
  folder->setEditText("/home/studio");
  enter(folder->lineEdit());
  EXPECT_EQ(str(folder_string(options().photoPath)), "/home/studio");
  EXPECT_FALSE(refusal->isVisibleTo(panel_.get()));
}

TEST_F(SessionPanelTest, TheFolderHistoryKeepsTwentyNewestFirstWithoutDuplicates) {
  build();
  auto* folder = child<QComboBox>("comboPhotoPath");
  auto commit = [&](const QString& path) {
    folder->setEditText(path);
    enter(folder->lineEdit());
  };
  // The 22 commits run from /shoot/0 to /shoot/21, and the limit of 20 drops the two oldest, which
  // leaves /shoot/2 as the last. Committing /shoot/15 again moves it to the front instead of
  // adding an entry, so the size stays 20 and /shoot/21 comes second.
  for (int i = 0; i < 22; ++i) commit(QStringLiteral("/shoot/%1").arg(i));
  commit(QStringLiteral("/shoot/15"));
  const stringarray_t& history = options().photoPathHistory;
  ASSERT_EQ(stringarray_size(history), 20u);
  EXPECT_EQ(str(stringarray_get(history, 0)), "/shoot/15");
  EXPECT_EQ(str(stringarray_get(history, 1)), "/shoot/21");
  EXPECT_EQ(str(stringarray_get(history, 19)), "/shoot/2");

  // The list follows at the next options change, in the stored order.
  panel_->populateOptions();
  ASSERT_EQ(folder->count(), 20);
  EXPECT_EQ(folder->itemText(0), "/shoot/15");
  EXPECT_EQ(folder->currentText(), "/shoot/15");
}

TEST_F(SessionPanelTest, ClearOnEditEmptiesTheTextsOfASessionChange) {
  options().clearTextFieldsOnEdit = true;
  options().sessionName = String("old");
  options().uniqueTag = String("tag");
  options().barcode = String("code");
  options().sessionNum = 4;
  build();
  auto* name = child<QLineEdit>("textSessionName");
  auto* tag = child<QLineEdit>("textUniqueTag");
  ASSERT_EQ(tag->text(), "tag");
  // The selection makes the typing replace the old name; without it the two would be joined.
  name->selectAll();
  type(name, "new");
  enter(name);
  // The name that set off the clearing keeps its new value, and only the other texts are emptied.
  EXPECT_EQ(str(options().sessionName), "new");
  EXPECT_EQ(str(options().uniqueTag), "");
  EXPECT_EQ(str(options().barcode), "");
  EXPECT_EQ(tag->text(), "");
  EXPECT_EQ(barcode()->text(), "");

  // The tag and the barcode are filled again so that the next clearing has something to remove.
  tag->setText("t2");
  enter(tag);
  barcode()->setText("b2");
  enter(barcode());
  ASSERT_EQ(str(options().barcode), "b2");
  // A step of the session number empties all three texts, the name included, unlike an edit of the
  // name itself.
  child<QToolButton>("buttonIncrSessionNum")->click();
  EXPECT_EQ(options().sessionNum, 5u);
  EXPECT_EQ(str(options().sessionName), "");
  EXPECT_EQ(str(options().uniqueTag), "");
  EXPECT_EQ(str(options().barcode), "");
  EXPECT_EQ(name->text(), "");
  EXPECT_EQ(tag->text(), "");
  EXPECT_EQ(barcode()->text(), "");
}

TEST_F(SessionPanelTest, NumbersGoToTheGridAndResyncToItsCommand) {
  options().resetSequenceNumOnEdit = true;
  options().resetBatchNumOnEdit = true;
  // The start values leave room for one step each: 3 goes up to 4 and 2 goes down to 1. The second
  // decrement is already at the lower limit and sends nothing, so two lines are recorded for three
  // clicks.
  options().sequenceNum = 3;
  options().batchNum = 2;
  build();
  EXPECT_EQ(child<QSpinBox>("spinSequenceNum")->value(), 3);
  EXPECT_EQ(child<QSpinBox>("spinBatchNum")->value(), 2);
  child<QToolButton>("buttonIncrSequenceNum")->click();
  child<QToolButton>("buttonDecrBatchNum")->click();
  child<QToolButton>("buttonDecrBatchNum")->click();  // stays at 1
  EXPECT_EQ(grid_.take(), (Lines{"set_sequence_num 4", "set_batch_num 1"}));
  // A new session number sends both resets because both switches are on. The batch number is sent
  // even though it was just set to 1.
  child<QToolButton>("buttonIncrSessionNum")->click();
  EXPECT_EQ(grid_.take(), (Lines{"set_sequence_num 1", "set_batch_num 1"}));
  child<QPushButton>("buttonResyncBatchNum")->click();
  EXPECT_EQ(grid_.take(), Lines{"sync_batch_num"});
}

TEST_F(SessionPanelTest, TheBatchFlagShowsTheWarningAndTheOrangeLabel) {
  build();
  auto* warning = child<QToolButton>("warningBatchNum");
  auto* label = child<QLabel>("labelBatchNum");
  // isHidden() reads the widget's own flag, so it gives a useful answer although the panel itself
  // is not shown.
  EXPECT_TRUE(warning->isHidden());
  gridwarnings_t warnings;
  warnings.batch_num_mismatch = true;
  // No event loop runs between the signal and the checks, so the panel has to have reacted by the
  // time emit returns.
  emit app_->warningsUpdated(warnings);
  EXPECT_FALSE(warning->isHidden());
  EXPECT_EQ(label->styleSheet(), "color: #f48120;");
  warnings.batch_num_mismatch = false;
  emit app_->warningsUpdated(warnings);
  EXPECT_TRUE(warning->isHidden());
  EXPECT_EQ(label->styleSheet(), "color: #ffffff;");
}

TEST_F(SessionPanelTest, AnUnchangedStampLeavesTheFields) {
  options().sessionName = String("one");
  build();
  auto* name = child<QLineEdit>("textSessionName");
  ASSERT_EQ(name->text(), "one");
  // Writing an option directly does not move the change stamp, and populateOptions() leaves the
  // fields alone while the stamp is the one it last saw. Code that writes options this way has to
  // call version_raise() before the fields follow.
  options().sessionName = String("two");
  panel_->populateOptions();
  EXPECT_EQ(name->text(), "one");
  version_raise(options().changeStamp);
  panel_->populateOptions();
  EXPECT_EQ(name->text(), "two");
}

// A change of the options made elsewhere (the clipboard filling the tag, a
// master's options) while the operator types in a field leaves the typing:
// the field's Enter commits what was typed. The other fields follow.
TEST_F(SessionPanelTest, AFieldBeingTypedInKeepsTheTypingWhenTheOptionsChange) {
  struct Case {
    const char* field;
    String ob::Options::*option;
  };
  const Case cases[] = {{"textSessionName", &ob::Options::sessionName},
                        {"textUniqueTag", &ob::Options::uniqueTag},
                        {"textBarcode", &ob::Options::barcode}};
  build();
  panel_->show();
  panel_->activateWindow();
  // QApplication::focusWidget() is null while no window of the application is active, so the focus
  // checks below need this wait.
  ASSERT_TRUE(QTest::qWaitForWindowActive(panel_.get()));
  for (const Case& c : cases) {
    auto* edit = child<QLineEdit>(c.field);
    edit->setFocus();
    ASSERT_EQ(QApplication::focusWidget(), edit) << c.field;
    // From the second round on the field holds text from the round before, which the typing has to
    // replace.
    edit->selectAll();
    type(edit, "typed");
    // The option of the field being typed in is changed as well, so the check below shows that the
    // typing wins over a newer value and not merely over an unchanged one.
    for (const Case& other : cases) options().*other.option = String("elsewhere");
    version_raise(options().changeStamp);
    panel_->populateOptions();
    EXPECT_EQ(edit->text(), "typed") << c.field;
    for (const Case& other : cases) {
      // Comparing the pointers is enough here, since both cases come from the same array and only
      // the same element holds the same pointer.
      if (other.field != c.field) {
        EXPECT_EQ(child<QLineEdit>(other.field)->text(), "elsewhere") << c.field;
      }
    }
    enter(edit);
    EXPECT_EQ(str(options().*c.option), "typed") << c.field;
    // Committed, the field follows the options again, focus or not.
    options().*c.option = String("later");
    version_raise(options().changeStamp);
    panel_->populateOptions();
    EXPECT_EQ(edit->text(), "later") << c.field;
  }
}

// Photos saved in the fallback folder because the download folder could not
// be written: the panel says where they go, until a photo lands in the
// folder shown again or another folder is chosen.
TEST_F(SessionPanelTest, TheFallbackFolderInUseIsShownUnderTheDownloadFolder) {
  ob::folder_from_qstring(options().photoPath, QStringLiteral("/shoot/day1"));
  ob::folder_from_qstring(options().fallbackPath, QStringLiteral("/home/op/fallback"));
  build();
  auto* note = child<QLabel>("labelFolderInUse");
  EXPECT_TRUE(note->isHidden());
  // The text contains a folder path, and plain text keeps characters in it from being read as
  // markup.
  EXPECT_EQ(note->textFormat(), Qt::PlainText);
  // The camera goes in first because the photos refer to it. The photos lie in the fallback
  // folder, in a subfolder of the download folder and in a subfolder of the fallback folder, so
  // subfolders have to count for both.
  exec("INSERT INTO cameras(id, camera_model_id, uuid, serial_number) VALUES (1, 1, 'c1', 's1');"
       "INSERT INTO photos(id, uuid, camera_id, filename) VALUES"
       " (1, 'p1', 1, '/home/op/fallback/QNP_1.JPG'), (2, 'p2', 1, '/shoot/day1/sub/QNP_2.JPG'),"
       " (3, 'p3', 1, '/home/op/fallback/sub/QNP_3.JPG')");
  dispatch();
  struct Step {
    int photo;
    bool shown;
  };
  // The steps end with the note shown, which the check of its text and the change of folder below
  // both start from.
  for (const Step& s : {Step{1, true}, Step{2, false}, Step{3, true}}) {
    emit app_->photoSaved(ob::PhotoId(s.photo));
    EXPECT_EQ(!note->isHidden(), s.shown) << s.photo;
  }
  // The last photo was saved in a subfolder, but the note names the fallback folder itself.
  EXPECT_EQ(note->text(), "The download folder cannot be written: photos are saved in /home/op/fallback");
  // Another folder chosen: the next photo tries it afresh.
  ob::folder_from_qstring(options().photoPath, QStringLiteral("/shoot/day2"));
  version_raise(options().changeStamp);
  panel_->populateOptions();
  EXPECT_TRUE(note->isHidden());
}

class SessionOptionsPageTest : public ob_test::GuiFixture {};

TEST_F(SessionOptionsPageTest, OneToggleAppliesOnceWithAllNineAndFillingNeverCommits) {
  ob::Options& options = ctx().options();
  // This array and the names below run in the same order, so one index stands for a switch and its
  // check box. An entry added to one needs its partner at the same place in the other, and the
  // loops' limit of 9 has to follow.
  bool ob::Options::*const switches[] = {
      &ob::Options::resetSequenceNum,      &ob::Options::resetSequenceNumOnEdit, &ob::Options::resetBatchNum,
      &ob::Options::resetBatchNumOnEdit,   &ob::Options::clearTextFields,        &ob::Options::clearTextFieldsOnEdit,
      &ob::Options::autofillSessionName,   &ob::Options::autofillUniqueTag,      &ob::Options::allowSpacesInFilename};
  const char* names[] = {"check_resetSequenceNum",    "check_resetSequenceNumOnEdit", "check_resetBatchNum",
                         "check_resetBatchNumOnEdit", "check_clearTextFields",        "check_clearTextFieldsOnEdit",
                         "check_autofillSessionName", "check_autofillUniqueTag",      "check_allowSpacesInFilename"};
  // Every other switch is turned on, so a check box tied to its neighbour's option would show the
  // wrong state.
  for (int i = 0; i < 9; i += 2) options.*switches[i] = true;
  const int64_t before = options.changeStamp.counter.load();
  ob::SessionOptionsWidget page;
  EXPECT_EQ(options.changeStamp.counter.load(), before) << "filling writes nothing";
  for (int i = 0; i < 9; ++i) EXPECT_EQ(page.findChild<QCheckBox*>(names[i])->isChecked(), i % 2 == 0) << names[i];

  // A change made elsewhere shows at the next optionsChanged, without a commit.
  options.resetSequenceNumOnEdit = true;
  emit app_->optionsChanged();
  EXPECT_TRUE(page.findChild<QCheckBox*>(names[1])->isChecked());
  EXPECT_EQ(options.changeStamp.counter.load(), before);

  // The page's view of a switch changed behind its back is written with the
  // toggle: all nine are the page's.
  options.allowSpacesInFilename = false;
  page.findChild<QCheckBox*>(names[3])->click();
  EXPECT_EQ(options.changeStamp.counter.load(), before + 1);
  // Indexes 0, 2, 4 and 6 keep their starting value, 1 was turned on from outside and 3 by the
  // click. Index 8 is true again because the page wrote back its checked box, while 5 and 7 were
  // never turned on.
  const bool expected[] = {true, true, true, true, true, false, true, false, true};
  for (int i = 0; i < 9; ++i) EXPECT_EQ(options.*switches[i], expected[i]) << names[i];
}

}  // namespace
