// The options dialog's tabs "General" and "External API", Reset Options and
// Cancel on the offscreen platform, over a real options record and its file
// in a temporary home: every show refills from the record; the download
// folder's history; the editor controls and the editor picker's start folder;
// the pickers keep the working folder; a Reset waits for Apply or OK, and
// Cancel drops it with record, file and change stamp untouched; an endpoint
// open to the network asks before anything is stored.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QtTest/QTest>
#include <string>
#include <vector>

#include "ob/app/app_qtconvert.h"
#include "ob/gui/gui_dialog_options.h"
#include "ob_test/gui_fixture.h"
#include "ob_test/prompt_recorder.h"

namespace {

using Strings = std::vector<std::string>;

// Runs the dialog without a main window. Tests write the options record directly, work the widgets
// by object name, and compare record, file and widgets afterwards.
class OptionsGeneral : public ob_test::GuiFixture {
 protected:
  void SetUp() override {
    GuiFixture::SetUp();
    // Made after the base has set up the context the dialog reads. With no parent widget, the
    // unique_ptr is its only owner.
    dialog_ = std::make_unique<ob::OptionsDialog>(nullptr);
  }
  void TearDown() override {
    // The dialog goes first, while the context it works on still exists.
    dialog_.reset();
    GuiFixture::TearDown();
  }
  ob::Options& options() { return ctx().options(); }
  template <class T>
  T* child(const char* name) {
    // A wrong name gives null. The expectation reports that name, but the null is still returned
    // to the caller.
    T* widget = dialog_->findChild<T*>(QString::fromLatin1(name));
    EXPECT_NE(widget, nullptr) << name;
    return widget;
  }
  void click(const char* button) { QTest::mouseClick(child<QPushButton>(button), Qt::LeftButton); }
  // Replaces the whole history in the record. An open dialog doesn't hear of it, so a show has to
  // follow.
  void setHistory(const Strings& folders) {
    stringarray_clear(options().photoPathHistory);
    for (const std::string& f : folders) stringarray_append(options().photoPathHistory, String(f.c_str()));
  }
  Strings history() {
    Strings out;
    for (uint64_t i = 0; i < stringarray_size(options().photoPathHistory); ++i) {
      const string_t& s = stringarray_get(options().photoPathHistory, i);
      out.emplace_back(s.cstr, s.length);
    }
    return out;
  }
  Strings comboItems() {
    Strings out;
    QComboBox* combo = child<QComboBox>("combo_photoPath");
    for (int i = 0; i < combo->count(); ++i) out.push_back(combo->itemText(i).toStdString());
    return out;
  }
  // Returns empty bytes if the file can't be opened, so a test that compares two results should
  // first make sure that one of them isn't empty.
  QByteArray fileBytes() {
    QFile file(ob::qstring_from_path(options().optionsFile));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
  }
  static std::string str(const string_t& s) { return std::string(s.cstr, s.length); }

  std::unique_ptr<ob::OptionsDialog> dialog_;
};

TEST_F(OptionsGeneral, EditsThatWereNotAppliedAreGoneAtTheNextShow) {
  // The record's values differ from what is typed below, so each check after the second show tells
  // the two sources apart.
  options().filenameExpression = "A_[S]";
  options().checkForUpdates = true;
  options().apiServerEndpoint = "tcp://127.0.0.1:6000";
  dialog_->show();
  child<QLineEdit>("text_filenameExpression")->setText("B_[S]");
  child<QCheckBox>("check_checkForUpdates")->setChecked(false);
  child<QLineEdit>("text_apiServerEndpoint")->setText("tcp://127.0.0.1:7000");
  child<QRadioButton>("check_useCustomEditor")->setChecked(true);
  click("buttonCancel");
  EXPECT_FALSE(dialog_->isVisible());
  EXPECT_EQ(str(options().filenameExpression), "A_[S]");
  // The same dialog object is shown again. The typed texts still in its widgets have to give way
  // to the record's.
  dialog_->show();
  EXPECT_EQ(child<QLineEdit>("text_filenameExpression")->text(), "A_[S]");
  EXPECT_TRUE(child<QCheckBox>("check_checkForUpdates")->isChecked());
  EXPECT_EQ(child<QLineEdit>("text_apiServerEndpoint")->text(), "tcp://127.0.0.1:6000");
  EXPECT_TRUE(child<QRadioButton>("radioEditorDefault")->isChecked());
  // The path field and its button follow the radio buttons, also when filling the dialog switches
  // these back to the default editor.
  EXPECT_FALSE(child<QLineEdit>("text_customEditor")->isEnabled());
  EXPECT_FALSE(child<QPushButton>("buttonSelectCustomEditor")->isEnabled());
  child<QRadioButton>("check_useCustomEditor")->setChecked(true);
  EXPECT_TRUE(child<QLineEdit>("text_customEditor")->isEnabled());
  EXPECT_TRUE(child<QPushButton>("buttonSelectCustomEditor")->isEnabled());
}

TEST_F(OptionsGeneral, DownloadFolderHistory) {
  Strings twenty;
  // Gives /p/1 to /p/20, a history that is already full.
  for (int i = 1; i <= 20; ++i) twenty.push_back("/p/" + std::to_string(i));
  struct Case {
    const char* what;
    Strings history;
    const char* photoPath;
    Strings shown;        // the combo's items after show
    const char* typed;    // the combo's text at Apply
    const char* stored;   // photoPath after Apply
    Strings after;        // the history after Apply
  };
  // Applying /c to /a, /b, /c gives /c, /a, /b: the folder moves to the front and isn't listed
  // twice. A typed /c/ is stored as /c. An empty text is stored, but doesn't enter the history.
  const std::vector<Case> cases = {
      {"in the history: listed once", {"/a", "/b"}, "/b", {"/a", "/b"}, "/b", "/b", {"/b", "/a"}},
      {"not in it: listed first", {"/a", "/b"}, "/c", {"/c", "/a", "/b"}, "/c/", "/c", {"/c", "/a", "/b"}},
      {"applied from further down: to the head", {"/a", "/b", "/c"}, "/a", {"/a", "/b", "/c"}, "/c", "/c",
       {"/c", "/a", "/b"}},
      {"empty: stored empty, history kept", {"/a", "/b"}, "/a", {"/a", "/b"}, "", "", {"/a", "/b"}},
  };
  for (const Case& c : cases) {
    setHistory(c.history);
    folder_set(options().photoPath, String(c.photoPath));
    // The history and the folder are set before this, since the show is what brings them into the
    // combo box.
    dialog_->show();
    EXPECT_EQ(comboItems(), c.shown) << c.what;
    EXPECT_EQ(child<QComboBox>("combo_photoPath")->currentText().toStdString(), c.photoPath) << c.what;
    child<QComboBox>("combo_photoPath")->setEditText(QString::fromUtf8(c.typed));
    click("buttonApply");
    EXPECT_EQ(str(folder_string(options().photoPath)), c.stored) << c.what;
    EXPECT_EQ(history(), c.after) << c.what;
  }
  setHistory(twenty);
  folder_set(options().photoPath, String("/p/1"));
  dialog_->show();
  child<QComboBox>("combo_photoPath")->setEditText("/new");
  click("buttonApply");
  Strings expected = {"/new"};
  // /new takes the front and the last entry, /p/20, drops out, so the list stays at 20.
  expected.insert(expected.end(), twenty.begin(), twenty.end() - 1);
  EXPECT_EQ(history(), expected) << "at most 20";
}

TEST_F(OptionsGeneral, ResetThenOkSavesAndAppliesTheDefaultsKeepingThreeTexts) {
  // Stands in for the message boxes: answers are laid down before the click that asks, and take
  // returns the questions that were put.
  ob_test::PromptRecorder prompts;
  options().customEditor = "/opt/editor";
  options().language = "de";
  options().skippedUpdateVersion = "v6.9";
  options().filenameExpression = "X_[S]";
  // The session number and the preview's grid columns check parts of the record outside the
  // dialog's own fields.
  options().sessionNum = 42;
  options().useCustomEditor = true;
  options().checkForUpdates = false;
  options().preview.gridColumns = 30;
  dialog_->show();
  // An empty answer confirms the question, while cancel() declines it.
  prompts.answer("");
  click("buttonResetOptions");
  EXPECT_EQ(prompts.take(), Strings{"choice Reset All Options|This will reset all options to their default values."});
  EXPECT_EQ(child<QLineEdit>("text_filenameExpression")->text(), "QNP_[S]");
  EXPECT_EQ(child<QLineEdit>("text_customEditor")->text(), "/opt/editor") << "kept";
  // The choice of a custom editor is reset although its path is kept, so the path field is filled
  // but disabled.
  EXPECT_TRUE(child<QRadioButton>("radioEditorDefault")->isChecked());
  EXPECT_FALSE(child<QLineEdit>("text_customEditor")->isEnabled());
  Version before;
  // Copies the stamp, so that it can be compared with the record's after OK.
  version_assign(before, options().changeStamp);
  click("buttonOK");
  EXPECT_FALSE(dialog_->isVisible());
  EXPECT_TRUE(version_differs(before, options().changeStamp)) << "published";
  EXPECT_EQ(str(options().filenameExpression), "QNP_[S]");
  EXPECT_EQ(options().sessionNum, 1u) << "the whole record, not only the dialog's options";
  EXPECT_EQ(options().preview.gridColumns, 8);
  EXPECT_TRUE(options().checkForUpdates);
  EXPECT_FALSE(options().useCustomEditor);
  EXPECT_EQ(str(options().customEditor), "/opt/editor");
  EXPECT_EQ(str(options().language), "de");
  EXPECT_EQ(str(options().skippedUpdateVersion), "v6.9");
  // Read after OK without a save by the test, so the defaults in it were written by the dialog.
  const QByteArray saved = fileBytes();
  EXPECT_TRUE(saved.contains("\"filenameExpression\": \"QNP_[S]\"")) << saved.left(400).toStdString();
  EXPECT_TRUE(saved.contains("\"sessionNum\": 1"));
}

TEST_F(OptionsGeneral, ResetThenCancelLeavesRecordFileAndStampAlone) {
  ob_test::PromptRecorder prompts;
  options().filenameExpression = "X_[S]";
  options().sessionNum = 42;
  options().enableNetwork = true;
  setHistory({"/a", "/b"});
  // Gives the file known contents to compare with. The stamp is copied only afterwards, so this
  // save can't pass for a change made by the dialog.
  ASSERT_TRUE(options().save());
  const QByteArray bytes = fileBytes();
  ASSERT_FALSE(bytes.isEmpty());
  Version before;
  version_assign(before, options().changeStamp);
  dialog_->show();
  prompts.answer("");
  click("buttonResetOptions");
  // The reset is only noted at this point: the fields show defaults while the record keeps session
  // number 42.
  ASSERT_TRUE(dialog_->resetPending());
  EXPECT_EQ(child<QLineEdit>("text_filenameExpression")->text(), "QNP_[S]");
  EXPECT_EQ(options().sessionNum, 42u) << "nothing reset before Apply";
  click("buttonCancel");
  EXPECT_FALSE(dialog_->resetPending());
  EXPECT_FALSE(version_differs(before, options().changeStamp)) << "the next tick sees no change";
  EXPECT_EQ(str(options().filenameExpression), "X_[S]");
  EXPECT_EQ(options().sessionNum, 42u);
  EXPECT_TRUE(options().enableNetwork);
  EXPECT_EQ(history(), (Strings{"/a", "/b"}));
  // Writes the record once more and compares every byte, which would reveal a default in an option
  // that isn't checked above.
  ASSERT_TRUE(options().save());
  EXPECT_EQ(fileBytes(), bytes) << "the next save writes what was there";
  dialog_->show();
  EXPECT_EQ(child<QLineEdit>("text_filenameExpression")->text(), "X_[S]");

  // A Reset answered with Cancel changes nothing either.
  prompts.cancel();
  // Declined at the question itself, so no reset is noted and the field keeps its text.
  click("buttonResetOptions");
  EXPECT_FALSE(dialog_->resetPending());
  EXPECT_EQ(child<QLineEdit>("text_filenameExpression")->text(), "X_[S]");
}

TEST_F(OptionsGeneral, PickersStartWhereTheyShouldAndKeepTheWorkingFolder) {
  ob_test::PromptRecorder prompts;
  QTemporaryDir tools;
  ASSERT_TRUE(tools.isValid());
  // The recorder will switch to this folder during each question, so the dialog has to restore the
  // working folder remembered on the next line.
  const QString elsewhere = QDir::tempPath();
  const QString working = QDir::currentPath();
  // As some desktops' file dialogs do.
  prompts.onEveryQuestion([elsewhere] { QDir::setCurrent(elsewhere); });
  struct Case {
    std::string stored;  // customEditor
    std::string start;
  };
  // The picker starts in the folder of the stored editor if that folder exists, otherwise in
  // /usr/bin. An empty path falls back in the same way.
  const std::vector<Case> cases = {
      {tools.path().toStdString() + "/ed", tools.path().toStdString()},
      {"/nonexistent-folder-of-quillon/ed", "/usr/bin"},
      {"", "/usr/bin"},
  };
  for (const Case& c : cases) {
    options().customEditor = c.stored.c_str();
    dialog_->show();
    // Typed but not applied. The expected start folders come from the stored path, so this text
    // must have no influence.
    child<QLineEdit>("text_customEditor")->setText("/typed/elsewhere/x");
    // The doubled slash checks that the chosen path is tidied before it reaches the field.
    prompts.answer(tools.path() + "//chosen");
    // The button is disabled while the default editor is chosen, and a click on it would then do
    // nothing.
    child<QRadioButton>("check_useCustomEditor")->setChecked(true);
    click("buttonSelectCustomEditor");
    EXPECT_EQ(prompts.take(), Strings{"program Select the external editor|" + c.start}) << c.stored;
    EXPECT_EQ(child<QLineEdit>("text_customEditor")->text(), tools.path() + "/chosen");
    EXPECT_EQ(QDir::currentPath(), working);
    EXPECT_EQ(str(options().customEditor), c.stored) << "stored only by Apply or OK";
  }
  // This picker starts in the download folder that the record holds at the show.
  folder_set(options().photoPath, String("/p/now"));
  dialog_->show();
  prompts.answer("/p/picked");
  click("buttonSelectPhotoPath");
  EXPECT_EQ(prompts.take(), Strings{"folder Select the folder to use when saving downloaded photos|/p/now"});
  EXPECT_EQ(child<QComboBox>("combo_photoPath")->currentText(), "/p/picked");
  EXPECT_EQ(QDir::currentPath(), working);
  prompts.cancel();
  click("buttonSelectPhotoPath");
  EXPECT_EQ(child<QComboBox>("combo_photoPath")->currentText(), "/p/picked") << "cancelled: unchanged";
  EXPECT_EQ(QDir::currentPath(), working);
}

TEST_F(OptionsGeneral, AnEndpointOpenToTheNetworkAsksBeforeAnythingIsStored) {
  ob_test::PromptRecorder prompts;
  struct Case {
    bool api;
    const char* server;
    const char* publisher;
    bool asks;
  };
  const Case cases[] = {
      {true, "tcp://127.0.0.1:54544", "ipc:///tmp/quillon-events", false},
      {true, "tcp://localhost:54544", "inproc://events", false},
      {true, "tcp://0.0.0.0:54544", "tcp://127.0.0.1:54543", true},
      {true, "tcp://127.0.0.1:54544", "tcp://*:54543", true},
      {false, "tcp://0.0.0.0:54544", "tcp://0.0.0.0:54543", false},
  };
  for (const Case& c : cases) {
    // Puts back values that differ from what is typed below, so a store by an earlier case can't
    // satisfy this one.
    options().enableAPI = false;
    options().apiServerEndpoint = "tcp://127.0.0.1:1";
    options().filenameExpression = "OLD";
    dialog_->show();
    child<QCheckBox>("check_enableAPI")->setChecked(c.api);
    child<QLineEdit>("text_apiServerEndpoint")->setText(c.server);
    child<QLineEdit>("text_apiPublisherEndpoint")->setText(c.publisher);
    // Has nothing to do with the API. It shows whether a No holds back the whole record or just
    // the endpoints.
    child<QLineEdit>("text_filenameExpression")->setText("NEW");
    // Laid down for each case, also for those that shouldn't ask. There it stays unused until the
    // reset at the end of the round.
    prompts.cancel();  // No
    click("buttonOK");
    const Strings asked = prompts.take();
    EXPECT_EQ(asked.size(), c.asks ? 1u : 0u) << c.server;
    if (c.asks) {
      EXPECT_NE(asked[0].find("without authentication"), std::string::npos) << asked[0];
      EXPECT_TRUE(dialog_->isVisible()) << "No returns to the dialog";
      EXPECT_EQ(str(options().filenameExpression), "OLD") << "No stores nothing";
      EXPECT_FALSE(options().enableAPI);
      prompts.answer("");  // Yes
      // The dialog still holds what was typed, so a Yes is enough to store it without entering
      // anything again.
      click("buttonApply");
      EXPECT_EQ(prompts.take().size(), 1u);
    }
    // Reached on both paths: stored by OK where nothing was asked, and by Apply after the Yes
    // where it was.
    EXPECT_EQ(str(options().filenameExpression), "NEW") << c.server;
    EXPECT_EQ(options().enableAPI, c.api);
    EXPECT_EQ(str(options().apiServerEndpoint), c.server);
    prompts.reset();
    // Apply left the dialog open in the cases that asked. Closing it lets the next round start
    // with a fresh show.
    dialog_->reject();
  }
}

// The backup folder, or a file or a path below one, typed as the download
// folder is refused before anything is stored, also after a Reset (which
// leaves no backup folder, but a file is never a folder): the reason shows
// under the field, the field shows the folder photos still go to, and the
// dialog stays open.
TEST_F(OptionsGeneral, TheBackupFolderOrAFileIsRefusedAsTheDownloadFolder) {
  const std::string backup = home().path() + "/backup";
  ob::folder_from_qstring(options().backupPath, QString::fromStdString(backup));
  const std::string file = home().path() + "/passwd";
  {
    // The inner scope closes the file, so it's complete on disk before the dialog looks at the
    // path.
    QFile f(QString::fromStdString(file));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("x");
  }
  // The folder in use before any edit. Each refusal has to leave it both in the record and in the
  // field.
  const std::string download = str(folder_string(options().photoPath));
  options().filenameExpression = "OLD";
  dialog_->show();
  QLabel* refusal = child<QLabel>("label_photoPathRefused");
  // Asks for the label's visibility within the dialog, so the result doesn't depend on the
  // dialog's own state on screen.
  EXPECT_FALSE(refusal->isVisibleTo(dialog_.get()));
  const std::string backupReason = "This is the backup folder (" + backup + "): photos cannot be saved into it.";
  // Names the file itself, also when the typed path goes on below it, as in passwd/day1.
  const std::string fileReason = file + " is not a folder.";
  struct Case {
    std::string typed, reason;
    bool reset;
  } cases[] = {{backup + "/", backupReason, false},
               {file, fileReason, false},
               {file + "/day1", fileReason, false},
               {file, fileReason, true}};
  // The dialog isn't shown again between the cases. It stays open after each refusal, and the next
  // text is typed over the restored folder.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed + (c.reset ? " after a Reset" : ""));
    // The case with the Reset comes last, because nothing in the loop drops a reset once it's
    // confirmed.
    if (c.reset) {
      ob_test::PromptRecorder prompts;
      prompts.answer(QStringLiteral("yes"));
      click("buttonResetOptions");
    }
    child<QComboBox>("combo_photoPath")->setEditText(QString::fromStdString(c.typed));
    // Typed anew each time. If the refusal came after the first fields were stored, NEW would
    // already be in the record.
    child<QLineEdit>("text_filenameExpression")->setText("NEW");
    click("buttonOK");
    EXPECT_TRUE(dialog_->isVisible());
    EXPECT_EQ(str(folder_string(options().photoPath)), download);
    EXPECT_EQ(str(options().filenameExpression), "OLD") << "nothing is stored";
    EXPECT_TRUE(refusal->isVisibleTo(dialog_.get()));
    EXPECT_EQ(refusal->text().toStdString(), c.reason);
    EXPECT_EQ(child<QComboBox>("combo_photoPath")->currentText().toStdString(), download)
        << "the field shows the folder in use";
  }
  // An acceptable folder ends the refusals, and the same OK then stores the other field too. The
  // test doesn't create this folder and still expects it to be taken.
  child<QComboBox>("combo_photoPath")->setEditText("/home/studio");
  click("buttonOK");
  EXPECT_EQ(str(folder_string(options().photoPath)), "/home/studio");
  EXPECT_EQ(str(options().filenameExpression), "NEW");
}

}  // namespace
