// The photo commands: the grid rows of every slot with its selection and
// values (rating clamped, recompute only for one photo, backup opened first);
// the rename prompt's default; the delete gate and the rollback question
// (plain text: a photo's name can come from a barcode); and the commands
// that act here, seen through a recording opener: view, edit with and
// without a custom editor, browse, and activating a photo row.
#include <QDir>
#include <QMessageBox>
#include <QPointer>
#include <functional>

#include "actions_fixture.h"
#include "ob/app/app_options.h"
#include "ob/app/app_shell.h"
#include "ob_test/log_capture.h"

namespace {

using ob::Actions;
using ob_test::Lines;

// Runs the photo commands on six photo rows and a temporary folder, and checks where each one
// ends: at the recording grid, in a prompt, in the viewPhoto signal or at the opener, whose calls
// are noted instead of run. Set-up makes the folder, then the rows with paths into it, then
// installs the opener; tear-down takes these away again. Replies are queued before the command
// that asks for them, and noted lines are taken before the next command is judged. The tick
// function does no work; it is for the tests that build the application.
uint32_t quiet_tick(void*, int64_t, uint8_t) { return 0; }

class PhotoCommandsTest : public ob_test::ActionsFixture {
 protected:
  void SetUp() override {
    ActionsFixture::SetUp();
    // The process id keeps two test runs at the same time out of each other's folder. The removal
    // below clears what an earlier run with the same id may have left.
    folder_ = QDir::tempPath() + "/ob_photos_" + QString::number(QCoreApplication::applicationPid());
    QDir(folder_).removeRecursively();
    ASSERT_TRUE(QDir().mkpath(folder_ + "/day1"));
    // Ends in a slash, so that the file names can be joined straight onto it in the SQL text.
    const std::string day1 = (folder_ + "/day1/").toStdString();
    // Photo 1 has only a computed name and no file name, photo 2 is the plain saved image, photo 3
    // is a video, photo 4 lies in a folder that does not exist, photo 5 is deleted and photo 6 has
    // markup for a name. Only the day1 folder is made on disk, not the files named in it.
    exec("INSERT INTO photos (id, uuid, name, computed_name, filename, location, is_image, is_saved) VALUES"
         " (1, 'p1', '', 'IMG_0001.JPG', '', 'Camera', 1, 0),"
         " (2, 'p2', 'IMG_0002.JPG', 'x', '" + day1 + "IMG_0002.JPG', 'Local Disk', 1, 1),"
         " (3, 'p3', 'MOV_3.MOV', '', '" + day1 + "MOV_3.MOV', 'Local Disk', 0, 1),"
         " (4, 'p4', 'IMG_4.JPG', '', '/gone/away/IMG_4.JPG', 'Local Disk', 1, 1),"
         " (5, 'p5', 'IMG_5.JPG', '', '', 'Deleted', 1, 0),"
         " (6, 'p6', '<a href=\"x\">IMG</a><img src=\"y\">', '', '', 'Local Disk', 1, 1);");
    ob::shell_set_opener(&record, this);
  }
  void TearDown() override {
    // The opener holds a pointer to this object, so it has to be taken out before the object goes.
    ob::shell_set_opener(nullptr, nullptr);
    QDir(folder_).removeRecursively();
    ActionsFixture::TearDown();
  }
  // Static, because the opener takes a plain function; the user pointer given with it leads back
  // to the fixture. Each call adds one entry, with one string for each argument.
  static void record(void* user, const std::vector<std::string>& argv) {
    static_cast<PhotoCommandsTest*>(user)->opened_.push_back(argv);
  }

  QString folder_;
  std::vector<std::vector<std::string>> opened_;
};

TEST_F(PhotoCommandsTest, EachSlotSendsItsCommandWithTheHeldOrAnAllSelection) {
  struct Case {
    const char* name;
    std::function<void(Actions&)> run;
    Lines expected;
  };
  // Recomputing goes out as rename_photos with the selection, while the rename by prompt sends
  // rename_photo with an id and the new text. The two cancel commands carry no selection at all.
  const Case cases[] = {
      {"download", [](Actions& a) { a.photoDownload(); }, {"download Single 2 []"}},
      {"transfer", [](Actions& a) { a.photoTransfer(); }, {"check_transfer Single 2 []"}},
      {"reshoot", [](Actions& a) { a.photoReshoot(); }, {"reshoot Single 2 []"}},
      {"recompute name", [](Actions& a) { a.photoRecomputeName(); }, {"rename_photos Single 2 []"}},
      {"hide", [](Actions& a) { a.photoHide(); }, {"set_photos_hidden Single 2 [] true"}},
      {"unhide", [](Actions& a) { a.photoUnhide(); }, {"set_photos_hidden Single 2 [] false"}},
      {"rating 9 is 5", [](Actions& a) { a.photoSetRating(9); }, {"set_photo_rating Single 2 [] 5"}},
      {"rating -2 is 0", [](Actions& a) { a.photoSetRating(-2); }, {"set_photo_rating Single 2 [] 0"}},
      {"rating 3", [](Actions& a) { a.photoSetRating(3); }, {"set_photo_rating Single 2 [] 3"}},
      {"backup opens the controller first", [](Actions& a) { a.photoBackup(); },
       {"open_backup", "backup Single 2 []"}},
      {"download all", [](Actions& a) { a.photoDownloadAll(); }, {"download All -1 []"}},
      {"transfer all", [](Actions& a) { a.photoTransferAll(); }, {"check_transfer All -1 []"}},
      {"hide all", [](Actions& a) { a.photoHideAll(); }, {"set_photos_hidden All -1 [] true"}},
      {"unhide all", [](Actions& a) { a.photoUnhideAll(); }, {"set_photos_hidden All -1 [] false"}},
      {"backup all", [](Actions& a) { a.photoBackupAll(); }, {"open_backup", "backup All -1 []"}},
      {"cancel backup", [](Actions& a) { a.photoCancelBackup(); }, {"cancel_backup"}},
      {"cancel transfers", [](Actions& a) { a.photoCancelTransfers(); }, {"cancel_transfers"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Actions a;
    a.selectPhoto(ob::PhotoId(2));
    c.run(a);
    EXPECT_EQ(grid_.take(), c.expected);
    EXPECT_EQ(a.photoSelection().mode, PHOTOSELECTIONMODE_Single) << "All commands leave the held selection";
  }
}

TEST_F(PhotoCommandsTest, OnePhotoCommandsDoNothingForAList) {
  Actions a;
  a.selectPhotoList(rows({2, 4}));
  // No reply should be used here. They are queued so that a box opened by mistake is answered and
  // then shows up among the noted prompts.
  prompts_.answer(QStringLiteral("new"));
  prompts_.answer(QString());
  a.photoRecomputeName();
  a.photoRename();
  a.photoDeleteAndRollback();
  a.photoView();
  a.photoEdit();
  EXPECT_TRUE(grid_.take().empty());
  EXPECT_TRUE(prompts_.take().empty()) << "no box for a list";
  EXPECT_TRUE(opened_.empty());
  // The counter-check: the same list does reach the grid with a rating, so the silence above comes
  // from the commands and not from a selection that was never made.
  a.photoSetRating(1);
  EXPECT_EQ(grid_.take(), (Lines{"set_photo_rating Multiple 2 [2 4] 1"}));
}

TEST_F(PhotoCommandsTest, RenameOffersTheNameOrElseTheComputedName) {
  struct Case {
    int64_t photo;
    bool cancel;
    Lines asked;
    Lines sent;
    // The default lets the other cases leave the name out; only the refused one gives its own.
    const char* name = "new";
  };
  const std::string q = "text Rename Photo|Specify new name for photo:|";
  const std::string refused =
      "warning Rename Photo|The photo could not be renamed. Its file and its name are unchanged; the log says why.";
  // Photo 2 has both names and offers IMG_0002.JPG, not its computed name x. Photo 1 has an empty
  // name and so offers the computed one. Photo 42 has no row: the prompt starts empty, but the
  // rename is still sent.
  const Case cases[] = {
      {2, false, {q + "IMG_0002.JPG"}, {"rename_photo 2 new"}},
      {1, false, {q + "IMG_0001.JPG"}, {"rename_photo 1 new"}},
      {2, true, {q + "IMG_0002.JPG"}, {}},
      {42, false, {q}, {"rename_photo 42 new"}},
      // A rename the grid refuses (the file could not take the name) says so.
      {2, false, {q + "IMG_0002.JPG", refused}, {"rename_photo 2 refused"}, "refused"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.photo);
    Actions a;
    a.selectPhoto(ob::PhotoId(c.photo));
    if (c.cancel) {
      prompts_.cancel();
    } else {
      prompts_.answer(QString::fromUtf8(c.name));
      // Two expected lines mean that a warning follows the name prompt, and that second box needs
      // a reply of its own.
      if (c.asked.size() > 1) prompts_.answer(QString());  // the OK of the warning
    }
    a.photoRename();
    EXPECT_EQ(prompts_.take(), c.asked);
    EXPECT_EQ(grid_.take(), c.sent);
  }
}

TEST_F(PhotoCommandsTest, RollbackAsksWithThePhotosNameAndSendsOnlyOnOk) {
  const std::string question =
      "critical Quillon 6 Warning|This will delete photo 'IMG_0002.JPG' and all subsequent photos, and rollback to "
      "before they were taken.\nAre you sure you want to continue?";
  Actions a;
  a.selectPhoto(ob::PhotoId(2));
  prompts_.answer(QString());
  a.photoDeleteAndRollback();
  EXPECT_EQ(prompts_.take(), (Lines{question}));
  EXPECT_EQ(grid_.take(), (Lines{"rollback_photos Single 2 []"}));
  // The same Actions is used again: the rollback leaves the photo selected, so the second round
  // asks the same question and differs only in the answer.
  prompts_.cancel();
  a.photoDeleteAndRollback();
  EXPECT_EQ(prompts_.take(), (Lines{question}));
  EXPECT_TRUE(grid_.take().empty());
}

// The real box: a photo's name made from a barcode must not bring its own
// links or pictures into it.
TEST_F(PhotoCommandsTest, RollbackQuestionShowsThePhotosNameAsPlainText) {
  // Takes the recording prompter out, so that a real message box opens; the grid calls are still
  // only recorded.
  ob::gui_prompter() = ob::gui_prompter_real();
  Actions a;
  a.selectPhoto(ob::PhotoId(6));
  // The format and the icon start with values that the checks below reject, so the test also fails
  // if the box was never looked at.
  Qt::TextFormat format = Qt::RichText;
  QString text;
  QMessageBox::Icon icon = QMessageBox::NoIcon;
  QPointer<QMessageBox> shown;
  // Has to be set up before the command, which waits in the modal box until Ok is clicked here.
  // The properties are copied out because the box no longer exists when they are checked.
  ob_test::answer_next_modal([&](QWidget* modal) {
    auto* box = qobject_cast<QMessageBox*>(modal);
    ASSERT_NE(box, nullptr);
    shown = box;
    format = box->textFormat();
    text = box->text();
    icon = box->icon();
    box->button(QMessageBox::Ok)->click();
  });
  a.photoDeleteAndRollback();
  EXPECT_TRUE(shown.isNull()) << "the box deletes itself when closed";
  EXPECT_EQ(format, Qt::PlainText);
  EXPECT_EQ(icon, QMessageBox::Critical);
  // The tags must stand in the text letter for letter, neither stripped nor escaped, as plain text
  // shows them as they are.
  EXPECT_TRUE(text.startsWith(QStringLiteral("This will delete photo '<a href=\"x\">IMG</a><img src=\"y\">'")));
  EXPECT_EQ(grid_.take(), (Lines{"rollback_photos Single 6 []"}));
}

TEST_F(PhotoCommandsTest, DeleteFollowsTheGateAndTheOptions) {
  struct Case {
    const char* name;
    bool all;
    bool confirmOption;
    bool filesOption;
    int answer;  // 0: no dialog expected, 1: agree, 2: cancel
    Lines sent;
  };
  // The last value sent is the option to delete files from disk, passed on as it stands. For a
  // single photo the confirm option decides whether the dialog opens; the All case has it switched
  // off and is asked all the same.
  const Case cases[] = {
      {"not asked: option off", false, false, true, 0, {"delete_photos Single 2 [] true"}},
      {"all is always asked", true, false, false, 1, {"delete_photos All -1 [] false"}},
      {"asked and agreed", false, true, false, 1, {"delete_photos Single 2 [] false"}},
      {"asked and cancelled", false, true, true, 2, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ctx().options().confirmDeleteOperations = c.confirmOption;
    ctx().options().deleteFilesFromDisk = c.filesOption;
    Actions a;
    a.selectPhoto(ob::PhotoId(2));
    if (c.answer != 0) answerGate(c.answer == 1, "buttonDelete");
    if (c.all) {
      a.photoDeleteAll();
    } else {
      a.photoDelete();
    }
    EXPECT_EQ(grid_.take(), c.sent);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
  }
  // The options are still those of the last case, with confirmation on, and no answer is arranged.
  // With nothing selected, the command therefore has to return before it opens the dialog.
  Actions none;
  none.photoDelete();
  EXPECT_TRUE(grid_.take().empty()) << "nothing selected";
}

TEST_F(PhotoCommandsTest, ViewingShowsOnlySavedImagesAndSaysNothingOtherwise) {
  app_->setTickFunction(&quiet_tick, nullptr);
  ASSERT_TRUE(app_->build());
  struct Case {
    int64_t photo;
    bool shown;
  };
  // In order: a saved image, a video, a photo still on the camera, and an id without a row.
  const Case cases[] = {{2, true}, {3, false}, {1, false}, {42, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.photo);
    // Made after build() and anew for each case, so that messages from the start or from an
    // earlier case cannot spoil the check for an empty log.
    ob_test::LogCapture log;
    Actions a;
    a.selectPhoto(ob::PhotoId(c.photo));
    std::vector<int64_t> shown;
    QObject::connect(&a, &Actions::viewPhoto, [&shown](ob::PhotoId id) { shown.push_back(id.value); });
    a.photoView();
    EXPECT_EQ(shown, c.shown ? std::vector<int64_t>{c.photo} : std::vector<int64_t>{});
    EXPECT_EQ(log.count("viewing: IMG_0002.JPG"), c.shown ? 1u : 0u);
    if (!c.shown) {
      EXPECT_TRUE(log.messages().empty());
    }
  }
}

TEST_F(PhotoCommandsTest, EditHandsTheFileAsOneArgument) {
  const std::string file = (folder_ + "/day1/IMG_0002.JPG").toStdString();
  ob::Options& options = ctx().options();
  Actions a;
  a.selectPhoto(ob::PhotoId(2));
  options.useCustomEditor = true;
  // The blank and the shell characters must arrive unsplit in the first argument: the path is
  // handed over as a list of arguments, not as a command line.
  options.customEditor = "/opt/edit it/editor; rm -rf ~";
  a.photoEdit();
  // The custom editor's path stays set, which shows that the switch alone decides between it and
  // xdg-open.
  options.useCustomEditor = false;
  a.photoEdit();
  ASSERT_EQ(opened_.size(), 2u);
  EXPECT_EQ(opened_[0], (std::vector<std::string>{"/opt/edit it/editor; rm -rf ~", file}));
  EXPECT_EQ(opened_[1], (std::vector<std::string>{"xdg-open", file}));
}

TEST_F(PhotoCommandsTest, BrowseOpensThePhotosFolderOrElseTheDownloadFolder) {
  const QString downloads = folder_ + "/downloads";
  folder_set(ctx().options().photoPath, String(downloads.toUtf8().constData()));
  struct Case {
    const char* name;
    int64_t photo;  // 0: nothing selected
    QString opened;
  };
  const Case cases[] = {
      {"the photo's folder", 2, folder_ + "/day1"},
      {"folder gone", 4, downloads},
      {"no file name", 1, downloads},
      {"nothing selected", 0, downloads},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Removed before each case, so that the check at the end tells whether this very command made
    // the folder. It must appear when it is the one opened, and must not when the photo's own
    // folder is.
    QDir(downloads).removeRecursively();
    opened_.clear();
    Actions a;
    if (c.photo != 0) a.selectPhoto(ob::PhotoId(c.photo));
    a.photoBrowse();
    ASSERT_EQ(opened_.size(), 1u);
    EXPECT_EQ(opened_[0], (std::vector<std::string>{"xdg-open", c.opened.toStdString()}));
    EXPECT_EQ(QDir(downloads).exists(), c.opened == downloads) << "made before it is opened";
  }
}

TEST_F(PhotoCommandsTest, ActivatingARowDownloadsOrViewsOrLeavesItAlone) {
  app_->setTickFunction(&quiet_tick, nullptr);
  ASSERT_TRUE(app_->build());
  grid_.take();  // the window's own start: the camera controls send their bulb time
  struct Case {
    const char* name;
    int64_t photo;
    int64_t selected;
    Lines sent;
    bool viewed;
  };
  // Only the photo on the camera sends something to the grid. The saved one is shown through the
  // signal alone, and the deleted one does neither.
  const Case cases[] = {
      {"on the camera: downloaded", 1, 1, {"download Single 1 []"}, false},
      {"saved here: viewed", 2, 2, {}, true},
      {"deleted: nothing", 5, 9, {}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Actions a;
    // Photo 9 has no row and stands for an earlier selection. Activating photo 1 or 2 replaces it,
    // while the deleted photo 5 leaves it held.
    a.selectPhoto(ob::PhotoId(9));
    bool viewed = false;
    QObject::connect(&a, &Actions::viewPhoto, [&viewed] { viewed = true; });
    a.photoActivate(rows({c.photo}).first());
    EXPECT_EQ(a.photoSelection().photoId, c.selected);
    EXPECT_EQ(grid_.take(), c.sent);
    EXPECT_EQ(viewed, c.viewed);
  }
}

}  // namespace
