// The barcode table panel in the test main window: the status line follows
// the selection and the rows, the details show the selected barcode as plain
// text and empty when it goes, the columns chosen are kept across runs, the
// options are filled without being written back and written only when the
// operator finishes, the sound plays only on ticking, and the QR code
// generator is looked for and started without a shell.
#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <string>
#include <vector>

#include "ob/app/app_context.h"
#include "ob/app/app_qtconvert.h"
#include "ob/app/app_shell.h"
#include "ob/gui/gui_actions.h"
#include "ob/gui/gui_barcodemenu.h"
#include "ob/gui/gui_mainwindow.h"
#include "ob/gui/gui_panel_barcodedb.h"
#include "ob_test/grid_recorder.h"
#include "ob_test/gui_fixture.h"
#include "ob_test/log_capture.h"
#include "ob_test/modal_answer.h"

namespace {

using Lines = std::vector<std::string>;

// Counts the barcode sound instead of playing it.
class SoundApp : public ob::GUIApplication {
 public:
  using GUIApplication::GUIApplication;
  void playBarcodeSound() override { ++sounds; }
  int sounds = 0;
};

// Barcodes 1..5 (1 and 2 on photo 1 "IMG_1.JPG", 3 on photo 2 named only
// by its computed name, 4 and 5 on no photo; 4 reads "<b>x</b>"), and 6
// hidden.
class BarcodePanel : public ob_test::GuiFixture {
 protected:
  // Keeps the base fixture from making an application of its own: SetUp puts a SoundApp into app_
  // instead, so the tests can count sounds.
  bool makeAppInSetUp() const override { return false; }
  void SetUp() override {
    GuiFixture::SetUp();
    // Qt keeps references to argc and argv for as long as the application lives, which is longer
    // than this call, hence static storage. The array ends in a null pointer, as a real argv does.
    static int argc = 1;
    static char name[] = "gui_test";
    static char* argv[] = {name, nullptr};
    // app_ owns the application; sound_ is a second, typed pointer to the same object for reading
    // the counter, and is valid only while app_ holds it.
    sound_ = new SoundApp(argc, argv);
    app_.reset(sound_);
    // Written before any window exists, cameras first, then photos, then barcodes, so that each
    // camera_id and photo_id names a row already there.
    exec(""
         "INSERT INTO cameras(id, camera_model_id, uuid, serial_number) VALUES (1, 1, 'c1', 's1');"
         "INSERT INTO photos(id, uuid, name, computed_name, camera_id) VALUES (1, 'p1', 'IMG_1.JPG', '', 1),"
         " (2, 'p2', '', 'IMG_0002.JPG', 1);"
         "INSERT INTO barcodes(id, uuid, origin, photo_id, camera_id, date_added, format, info, display_text,"
         " is_hidden) VALUES"
         " (1, 'b1', 'PHOTO', 1, 1, '2026-01-02 03:04:01', 'QRCode', 'one', 'one', 0),"
         " (2, 'b2', 'PHOTO', 1, 1, '2026-01-02 03:04:02', 'EAN13', 'two', 'two', 0),"
         " (3, 'b3', 'PHOTO', 2, 1, '2026-01-02 03:04:03', 'QRCode', 'three', 'three', 0),"
         " (4, 'b4', 'APP', NULL, NULL, '2026-01-02 03:04:04', 'Code128', '<b>x</b>', '<b>x</b>', 0),"
         " (5, 'b5', 'LIVEVIEW', NULL, 1, '2026-01-02 03:04:05', 'QRCode', 'five', 'five', 0),"
         " (6, 'b6', 'PHOTO', 1, 1, '2026-01-02 03:04:06', 'QRCode', 'six', 'six', 1);");
    ob::shell_set_opener(&BarcodePanel::record, this);
  }
  // The opener holds a pointer to this fixture and the generator folders lie below this test's
  // home, so both settings are cleared before the base fixture is torn down and cannot reach into
  // the next test.
  void TearDown() override {
    ob::shell_set_opener(nullptr, nullptr);
    ob::qrcode_set_generator_folders({});
    GuiFixture::TearDown();
  }
  // The opener takes a plain function and a user pointer, so the fixture comes back through
  // `user`. The command line is only noted in started_; nothing is run.
  static void record(void* user, const std::vector<std::string>& argv) {
    static_cast<BarcodePanel*>(user)->started_.push_back(argv);
  }
  // Builds the window on first use, so a test can still write rows or options before it. Each
  // later call dispatches again, which lets pending row changes reach the widgets before they are
  // read.
  ob::BarcodeDBWidget* panel() {
    // The rows written so far are read by the models as they are built.
    if (window_ == nullptr) {
      dispatch();
      window_ = buildWindow();
    }
    dispatch();
    return window_->findChild<ob::BarcodeDBWidget*>();
  }
  // Goes through panel(), so each lookup also dispatches, and the first one builds the window.
  template <class T>
  T* child(const char* name) {
    return panel()->findChild<T*>(name);
  }
  QString selection() { return child<QLabel>("labelSelection")->text(); }
  // The details: file name, format, date, info.
  Lines details() {
    // The info is a QLineEdit in spite of its label_ name; asking for a QLabel here would find
    // nothing.
    return {child<QLabel>("label_barcodeFilename")->text().toStdString(),
            child<QLabel>("label_barcodeFormat")->text().toStdString(),
            child<QLabel>("label_barcodeDateAdded")->text().toStdString(),
            child<QLineEdit>("label_barcodeInfo")->text().toStdString()};
  }
  // Takes row numbers of the table, from 0, not barcode ids: {0, 2} selects barcodes 1 and 3. The
  // old selection is cleared first, as the Select flag only adds to it.
  void selectRows(std::initializer_list<int> rows) {
    QTableView* table = panel()->table();
    table->clearSelection();
    for (int r : rows)
      table->selectionModel()->select(table->model()->index(r, 0),
                                      QItemSelectionModel::Select | QItemSelectionModel::Rows);
  }
  static ob::Options& options() { return ob::AppContext().options(); }
  // Tests compare this counter before and after an action to tell how often the options were
  // written: +1 is one write, the same value none.
  static int64_t stamp() { return options().changeStamp.counter.load(); }
  // Makes a stand-in generator below `folder`.
  static void install(const QString& folder) {
    // A failing ASSERT leaves only this function, not the calling test, which would then go on
    // without the program.
    ASSERT_TRUE(QDir().mkpath(folder + "/quillon-qrcode"));
    QFile program(folder + "/quillon-qrcode/quillon-qrcode");
    ASSERT_TRUE(program.open(QIODevice::WriteOnly));
    program.write("#!/bin/sh\n");
    program.close();
    // A file newly made by QFile has no execute bit, so the owner's is added to the permissions it
    // already has.
    program.setPermissions(program.permissions() | QFileDevice::ExeOwner);
  }

  SoundApp* sound_ = nullptr;
  ob::MainWindow* window_ = nullptr;
  std::vector<std::vector<std::string>> started_;
};

TEST_F(BarcodePanel, TheStatusLineFollowsSelectionAndRows) {
  // Six rows are stored, but barcode 6 is hidden and not counted.
  EXPECT_EQ(selection(), "5 barcode(s), 0 selected");
  selectRows({0, 2});
  EXPECT_EQ(selection(), "5 barcode(s), 2 selected");
  exec("INSERT INTO barcodes(id, uuid, origin, format, info, is_hidden) VALUES (7, 'b7', 'APP', 'QRCode', 's', 0);");
  dispatch();
  EXPECT_EQ(selection(), "6 barcode(s), 2 selected");
  // Leaves barcodes 1 to 4 visible. Only the first 11 characters are compared below, so the
  // selected count is left open here.
  exec("DELETE FROM barcodes WHERE id IN (7, 5);");
  dispatch();
  EXPECT_EQ(selection().left(11), "4 barcode(s");
  // The four visible rows and hidden barcode 6 make five.
  child<QCheckBox>("checkShowHidden")->setChecked(true);
  EXPECT_EQ(panel()->table()->model()->rowCount(), 5);
}

TEST_F(BarcodePanel, DetailsShowTheSelectedBarcodeAsPlainText) {
  struct Case {
    int row;
    Lines shown;
  } cases[] = {
      {0, {"IMG_1.JPG", "QRCode", "2026-01-02 03:04:01", "one"}},
      {2, {"IMG_0002.JPG", "QRCode", "2026-01-02 03:04:03", "three"}},
      {3, {"", "Code128", "2026-01-02 03:04:04", "<b>x</b>"}},
  };
  // Row 2 is barcode 3, whose photo has an empty name, so the computed name is shown. Row 3 is
  // barcode 4, which has no photo and so no file name, and its tags must come out as typed.
  for (const Case& c : cases) {
    selectRows({c.row});
    EXPECT_EQ(details(), c.shown) << c.row;
  }
  // A QLabel left at its default format guesses, and would render text such as <b>x</b> as markup.
  EXPECT_EQ(child<QLabel>("label_barcodeFilename")->textFormat(), Qt::PlainText);
  EXPECT_EQ(child<QLabel>("label_barcodeFormat")->textFormat(), Qt::PlainText);
}

TEST_F(BarcodePanel, DeletingTheSelectedBarcodeEmptiesTheDetails) {
  selectRows({1});
  // From here the commands are recorded, so the click alone removes no row; the DELETE below plays
  // the grid's part.
  ob_test::GridRecorder grid;
  EXPECT_EQ(details()[3], "two");
  // Row 1 is barcode 2. One selected row is sent as Single with its id and an empty list; several
  // go as Multiple with the ids listed.
  panel()->deleteMenu()->actions()[0]->trigger();
  EXPECT_EQ(grid.take(), Lines{"delete_barcodes Single 2 []"});
  // The grid's write comes back as the row's deletion.
  exec("DELETE FROM barcodes WHERE id = 2;");
  dispatch();
  EXPECT_EQ(details(), (Lines{"", "", "", ""}));
}

TEST_F(BarcodePanel, UntickedColumnsStayHiddenAfterARestart) {
  // The menu's actions stand in column order, so a model column number also serves as the index of
  // its action.
  QAction* info = panel()->columnMenu()->actions()[ob::BarcodeGridModel::Info];
  EXPECT_EQ(info->text(), "Info");
  // Unticking both hides the column and stores the table's state in the options at once, without
  // the panel being closed.
  info->setChecked(false);
  EXPECT_TRUE(panel()->table()->horizontalHeader()->isSectionHidden(ob::BarcodeGridModel::Info));
  EXPECT_GT(buffer_num_bytes(options().barcodedbState), 0u);
  // A second panel stands for the next run: it has only the stored state to learn from that Info
  // was unticked. Format shows that the other columns are not hidden along with it.
  ob::BarcodeDBWidget next(nullptr);
  EXPECT_TRUE(next.table()->horizontalHeader()->isSectionHidden(ob::BarcodeGridModel::Info));
  EXPECT_FALSE(next.columnMenu()->actions()[ob::BarcodeGridModel::Info]->isChecked());
  EXPECT_TRUE(next.columnMenu()->actions()[ob::BarcodeGridModel::Format]->isChecked());
}

TEST_F(BarcodePanel, OptionsAreFilledWithoutWritingAndWrittenWhenFinished) {
  ob::BarcodeDBWidget* p = panel();
  ob::string_from_qstring(options().barcodeFormat, QStringLiteral("EAN13"));
  options().restrictBarcodeFormat = true;
  // Taken after the options are set by hand, so any move of the stamp would come from
  // populateOptions, whose filling of the widgets must not be taken for the operator's input.
  const int64_t before = stamp();
  p->populateOptions();
  EXPECT_EQ(child<QComboBox>("combo_barcodeFormat")->currentText(), "EAN13");
  EXPECT_TRUE(child<QComboBox>("combo_barcodeFormat")->isEnabled());
  EXPECT_EQ(stamp(), before);

  // The camera filter is written when the typing is finished.
  child<QCheckBox>("check_filterBarcodeScanning")->setChecked(true);
  // Read after the tick, so that whatever the tick writes is not counted with the typing. The four
  // key presses must leave the stamp alone; Return finishes the edit and adds one.
  const int64_t typed = stamp();
  QLineEdit* filter = child<QLineEdit>("text_barcodeCameraFilter");
  filter->setFocus();
  QTest::keyClicks(filter, "left");
  EXPECT_EQ(stamp(), typed);
  QTest::keyClick(filter, Qt::Key_Return);
  EXPECT_EQ(stamp(), typed + 1);
  EXPECT_EQ(std::string(options().barcodeCameraFilter.cstr), "left");
}

TEST_F(BarcodePanel, TheSoundPlaysOnlyOnTicking) {
  panel();
  QCheckBox* box = child<QCheckBox>("check_playBarcodeSound");
  // The box has to start unticked, since setChecked(true) on a ticked box signals nothing and no
  // sound would follow. The counter is reset afterwards, to leave out sounds from building or
  // filling the panel.
  options().playBarcodeSound = false;
  panel()->populateOptions();
  ASSERT_FALSE(box->isChecked());
  const int64_t before = stamp();
  sound_->sounds = 0;
  box->setChecked(true);
  EXPECT_EQ(sound_->sounds, 1);
  EXPECT_TRUE(options().playBarcodeSound);
  // Unticking still writes the option, so the two toggles move the stamp by 2 while the sound
  // count stays at 1.
  box->setChecked(false);
  EXPECT_EQ(sound_->sounds, 1);
  EXPECT_FALSE(options().playBarcodeSound);
  EXPECT_EQ(stamp(), before + 2);
}

TEST_F(BarcodePanel, TheGeneratorIsLookedForInBothFoldersAndStartedDirectly) {
  const QString user = QString::fromStdString(home().path() + "/local-opt");
  const QString system = QString::fromStdString(home().path() + "/opt");
  // Only the second folder gets a program, so the search has to miss in the user's folder before
  // it finds one.
  install(system);
  ob::qrcode_set_generator_folders({user, system});
  ob_test::LogCapture log;
  child<QPushButton>("buttonQRCodeGenerator")->click();
  const std::string program = system.toStdString() + "/quillon-qrcode/quillon-qrcode";
  // Other log messages are dropped, so the comparison covers just the search and the start, in
  // their order.
  Lines lines;
  for (const std::string& m : log.messages())
    if (m.rfind("checking: ", 0) == 0 || m.rfind("launching: ", 0) == 0) lines.push_back(m);
  EXPECT_EQ(lines, (Lines{"checking: " + user.toStdString() + "/quillon-qrcode/quillon-qrcode",
                                   "checking: " + program, "launching: " + program}));
  // One start, whose argument list is the program path alone: no shell stands before it.
  EXPECT_EQ(started_, (std::vector<Lines>{{program}}));
}

TEST_F(BarcodePanel, AMissingGeneratorIsReported) {
  ob::qrcode_set_generator_folders({QString::fromStdString(home().path() + "/nothing")});
  QString title, text;
  // Must be set up before the launch, because the message box blocks inside launchQRCodeGenerator
  // until it is answered. Any other kind of modal is closed, so the test fails on the empty title
  // instead of hanging.
  ob_test::answer_next_modal([&](QWidget* modal) {
    auto* box = qobject_cast<QMessageBox*>(modal);
    if (box == nullptr) return modal->close();
    title = box->windowTitle();
    text = box->text();
    box->button(QMessageBox::Close)->click();
    return true;
  });
  panel()->launchQRCodeGenerator();
  EXPECT_EQ(title, "Failed to launch QR Code Generator app");
  EXPECT_EQ(text, "Unable to find QR Code Generator app.\nPlease check that it has been installed.");
  EXPECT_TRUE(started_.empty());
}

}  // namespace

namespace {

// The barcode menu hangs under "Selected Barcode" and pops up on a right
// click; both act on the table's rows through the panel's own hub.
TEST_F(BarcodePanel, TheBarcodeMenuActsOnTheSelectedRows) {
  // Recording starts before the window is built here, so its start-up commands are caught too and
  // have to be taken out before the menu is tried.
  ob_test::GridRecorder grid;
  ob::BarcodeDBWidget* p = panel();
  grid.take();  // what the window sends as it starts (the bulb time)
  ob::BarcodeMenu* menu = p->barcodeMenu();
  ASSERT_NE(menu, nullptr);
  EXPECT_EQ(child<QPushButton>("buttonBarcode")->menu(), menu);
  QTableView* table = p->table();
  EXPECT_EQ(table->contextMenuPolicy(), Qt::CustomContextMenu);

  selectRows({0, 2});
  // The hub holds barcode ids, not rows: rows 0 and 2 are barcodes 1 and 3.
  EXPECT_EQ(p->hub()->barcodeSelection().barcodeIds, (std::vector<int64_t>{1, 3}));
  // The signal is emitted directly in place of a real right click; visualRect gives the viewport
  // coordinates it carries. The menu must open without blocking, or the lines after this would not
  // be reached.
  emit table->customContextMenuRequested(table->visualRect(table->model()->index(2, 0)).center());
  EXPECT_TRUE(menu->isVisible());
  QAction* hide = nullptr;
  for (QAction* a : menu->actions())
    if (a->text() == "Hide") hide = a;
  ASSERT_NE(hide, nullptr);
  // Triggering a disabled action does nothing, so this tells a menu that is not enabled from a
  // command that was not sent.
  ASSERT_TRUE(hide->isEnabled());
  hide->trigger();
  menu->hide();
  EXPECT_EQ(grid.take(), Lines{"set_barcodes_hidden Multiple 1 [1 3] true"});
  // The application's own barcode selection is not the panel's.
  EXPECT_NE(app_->actions()->barcodeSelection().barcodeIds, (std::vector<int64_t>{1, 3}));
}

}  // namespace
