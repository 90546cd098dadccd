// The photo table panel in the built window over the fixture database and
// the recording grid: the saved header state and its Columns menu, the
// "Photo Info" box following the current photo (plain text, whatever the
// name holds), the metadata mapping choosers, and both rating editors.
#include <QAbstractItemModelTester>
#include <algorithm>
#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QSpinBox>
#include <QToolButton>
#include <QSignalSpy>
#include <QTableView>
#include <QTest>

#include "ob/app/app_options.h"
#include "ob/core/core_buffer.h"
#include "ob/gui/gui_mainwindow.h"
#include "ob/gui/gui_modelids.h"
#include "ob/gui/gui_panel_photodb.h"
#include "ob/gui/gui_photomodel.h"
#include "ob/gui/gui_photofilterbar.h"
#include "ob/gui/gui_photorating.h"
#include "ob_test/grid_recorder.h"
#include "ob_test/gui_fixture.h"

namespace {

using Lines = std::vector<std::string>;

// Drives the photo table panel inside a built main window and checks each action from three sides:
// what the widgets show, what lands in the options, and which commands reach the recording grid.
// The shared set-up stores one camera and two photos first, so the table, the filter choosers and
// the info box have known contents. Tests then change rows with plain SQL, and the panel hears of
// it when a test emits the application signal by hand or presses Refresh. The filter tests build
// on that set-up, while the rating widget tests use the widget alone, without a window.
std::string str(const string_t& s) { return std::string(s.cstr, s.length); }

class PhotoTableTest : public ob_test::GuiFixture {
 protected:
  void SetUp() override {
    GuiFixture::SetUp();
    // The two photos differ in every field the tests look at. Photo 1 has markup in its name, a
    // size, an aperture and rating 3; photo 2 has no size, no aperture and rating 0. Photo 1's
    // session number is 0 on purpose, so that filtering by session 0 can be told apart from not
    // filtering.
    exec(""
         "INSERT INTO cameras (id, camera_model_id, uuid, serial_number) VALUES (1, 1, 'c1', 's1');"
         "INSERT INTO camera_metadata (camera_id, name, group_name) VALUES (1, 'left', 'A');"
         "INSERT INTO photos (id, uuid, camera_id, location, name, rating, width, height, aperture, format,"
         " session_name, session_num) VALUES"
         " (1, 'p1', 1, 'Local Disk', '<b>x</b>', 3, 6000, 4000, '5.6', 'JPEG', 'morning', 0),"
         " (2, 'p2', 1, 'Local Disk', 'second', 0, 0, 0, '', 'Raw', 'evening', 2);");
    dispatch();
    buildWindow();
    panel_ = app_->mainWindow()->findChild<ob::PhotoDBWidget*>();
    ASSERT_NE(panel_, nullptr);
    table_ = panel_->findChild<QTableView*>("table");
    grid_.take();  // what the window sends as it starts (the bulb time)
  }
  // Finds a widget by type and object name below the panel. A miss records a test failure with the
  // name but still returns null, so the names must match those the panel gives its widgets.
  template <class W>
  W* child(const char* name) {
    W* w = panel_->findChild<W*>(QString::fromLatin1(name));
    EXPECT_NE(w, nullptr) << name;
    return w;
  }
  QString label(const char* name) { return child<QLabel>(name)->text(); }
  ob::PhotoRatingWidget* rating() { return panel_->findChild<ob::PhotoRatingWidget*>(); }
  // Searches the rows for the photo id and gives -1 when the table does not show it. Call it again
  // after a sort, filter or refresh, since each of them may move the photo to another row.
  int rowOf(int64_t photoId) {
    for (int row = 0; row < panel_->model()->rowCount(); ++row)
      if (ob::photoIdFromIndex(panel_->model()->index(row, 0)).value == photoId) return row;
    return -1;
  }
  // Selects through the table, as a user would, so that both the selection and the current row
  // change. The assertion leaves only this helper when the photo is missing; the calling test runs
  // on.
  void selectPhoto(int64_t photoId) {
    const int row = rowOf(photoId);
    ASSERT_GE(row, 0);
    table_->selectRow(row);
  }

  // Being a member, it exists before SetUp runs and so already records while the window is built.
  // take() hands over the lines gathered so far and starts afresh, which lets a test compare only
  // what its last action sent.
  ob_test::GridRecorder grid_;
  ob::PhotoDBWidget* panel_ = nullptr;
  QTableView* table_ = nullptr;
};

// The Options button opens its page (it once opened an empty menu).
TEST_F(PhotoTableTest, OptionsMenuShowsItsPage) {
  QMenu* menu = child<QToolButton>("buttonOptions")->menu();
  ASSERT_NE(menu, nullptr);
  ASSERT_EQ(menu->actions().size(), 1);
  EXPECT_TRUE(menu->actions().front()->isVisible());
  // popup() returns at once, where exec() would block the test in the menu's own event loop. The
  // events processed next let the menu lay itself out, so its height and the visibility of its
  // boxes mean something.
  menu->popup(QPoint(0, 0));
  QCoreApplication::processEvents();
  EXPECT_GT(menu->height(), 100);
  auto* box = menu->findChild<QCheckBox*>(QStringLiteral("check_addMetadataToPhotos"));
  ASSERT_NE(box, nullptr);
  EXPECT_TRUE(box->isVisible());
  menu->close();
}

TEST_F(PhotoTableTest, ColumnsFollowTheSavedHeaderState) {
  // In fatal mode the tester aborts the run at the first signal or index that breaks the item
  // model rules, so every step below also checks the model's own consistency.
  QAbstractItemModelTester tester(panel_->model(), QAbstractItemModelTester::FailureReportingMode::Fatal);
  QHeaderView* header = table_->horizontalHeader();
  const QList<QAction*> entries = panel_->columnsMenu()->actions();
  ASSERT_EQ(entries.size(), 23);
  // Header sections and menu entries share one numbering: entry n controls column n. Only column 2
  // starts hidden.
  for (int column = 0; column < 23; ++column) {
    EXPECT_EQ(header->isSectionHidden(column), column == 2) << column;
    EXPECT_EQ(entries[column]->isChecked(), column != 2) << column;
  }
  ob::Options& options = ctx().options();
  // Taken before the column is hidden, so the later comparison shows whether storing the header
  // state counted as a change of options.
  const int64_t applied = options.changeStamp.counter.load();
  entries[5]->setChecked(false);
  EXPECT_TRUE(header->isSectionHidden(5));
  EXPECT_GT(buffer_num_bytes(options.photodbState), 0u);
  EXPECT_EQ(options.changeStamp.counter.load(), applied) << "the header state is not published";

  // Another panel (the next run's) restores the stored bytes.
  ob::PhotoDBWidget again(nullptr);
  // The second panel reads the same options object, which stands in for a restart. Column 5 was
  // hidden by the user and column 2 by default; column 1 checks that the restored state does not
  // hide everything.
  QHeaderView* restored = again.findChild<QTableView*>("table")->horizontalHeader();
  EXPECT_TRUE(restored->isSectionHidden(5));
  EXPECT_TRUE(restored->isSectionHidden(2));
  EXPECT_FALSE(again.columnsMenu()->actions()[5]->isChecked());
  EXPECT_FALSE(restored->isSectionHidden(1));
}

TEST_F(PhotoTableTest, PhotoInfoFollowsTheCurrentPhotoAsPlainText) {
  EXPECT_EQ(label("labelSelection"), "2 photo(s), 0 selected");
  for (const char* name : {"label_photoName", "label_photoCamera", "label_photoSize", "label_photoExposure"})
    EXPECT_EQ(label(name), "") << name;
  EXPECT_TRUE(rating()->isHidden());

  selectPhoto(1);
  EXPECT_EQ(panel_->actions()->selectedPhoto().value, 1);
  EXPECT_EQ(label("labelSelection"), "2 photo(s), 1 selected");
  // text() gives back the raw string whatever the format, so the name check alone would pass even
  // if the label rendered the markup as a bold x. The format has to be checked separately.
  for (const char* name : {"label_photoName", "label_photoCamera", "label_photoSize", "label_photoExposure"})
    EXPECT_EQ(child<QLabel>(name)->textFormat(), Qt::PlainText) << name;
  EXPECT_EQ(label("label_photoName"), "<b>x</b>");
  // The expected text is read from the model row the camera refers to, so the test does not depend
  // on which make and model that row holds.
  EXPECT_EQ(label("label_photoCamera").toStdString(),
            queryText("SELECT make || ' ' || model FROM camera_models WHERE id = 1"));
  EXPECT_EQ(label("label_photoSize"), "6000 x 4000 JPEG");
  // Photo 1 has an aperture but no shutter speed, ISO or focal length, and the missing parts leave
  // no gaps or units behind.
  EXPECT_EQ(label("label_photoExposure"), "f/5.6");
  EXPECT_FALSE(rating()->isHidden());
  EXPECT_EQ(rating()->rating(), 3);
}

TEST_F(PhotoTableTest, TheCurrentPhotoGoneEmptiesTheInfo) {
  struct Case {
    const char* name;
    std::function<void(ob::GUIApplication&)> gone;
    bool clears;
  };
  // The cases run in order against one panel. The deletion cases only emit the signal and leave
  // the row in the database, so photo 1 can be selected again for the next case. The last two are
  // the counterparts: news about another photo, or a harmless change to this one, must keep the
  // info.
  const Case cases[] = {
      {"deleted", [](ob::GUIApplication& a) { emit a.photoDeleted(ob::PhotoId(1)); }, true},
      {"orphaned", [this](ob::GUIApplication& a) {
         exec("UPDATE photos SET location = 'Orphaned' WHERE id = 1;");
         emit a.photoUpdated(ob::PhotoId(1));
       }, true},
      {"deleted location", [this](ob::GUIApplication& a) {
         exec("UPDATE photos SET location = 'Deleted' WHERE id = 1;");
         emit a.photoUpdated(ob::PhotoId(1));
       }, true},
      {"another photo deleted", [](ob::GUIApplication& a) { emit a.photoDeleted(ob::PhotoId(2)); }, false},
      {"renamed", [this](ob::GUIApplication& a) {
         exec("UPDATE photos SET location = 'Local Disk', name = 'n' WHERE id = 1;");
         emit a.photoUpdated(ob::PhotoId(1));
       }, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Undoes the orphaned or deleted location of the case before, since such a photo would not
    // fill the info box.
    exec("UPDATE photos SET location = 'Local Disk' WHERE id = 1;");
    panel_->actions()->selectPhoto(ob::PhotoId(1));
    // Makes sure the info is filled before the event, otherwise an empty label afterwards would
    // prove nothing.
    ASSERT_FALSE(label("label_photoName").isEmpty());
    c.gone(*app_);
    EXPECT_EQ(label("label_photoName").isEmpty(), c.clears);
    EXPECT_EQ(rating()->isHidden(), c.clears);
  }
}

// Changes the table has not heard of (the radio has not delivered them) show
// after Refresh: the rows are read again and the cached cells dropped.
TEST_F(PhotoTableTest, RefreshReadsAgainWhatTheTableMissed) {
  // Reading the cell here also gives the model the chance to cache it, so the later check shows
  // that Refresh really drops the old text.
  EXPECT_EQ(panel_->model()->index(rowOf(2), 1).data().toString(), "second");
  exec("INSERT INTO photos (id, uuid, camera_id, location, name) VALUES (3, 'p3', 1, 'Local Disk', 'third');"
       "UPDATE photos SET name = 'renamed' WHERE id = 2;");
  // The rows were changed without a dispatch or a signal, so the model still has two rows and the
  // old name.
  EXPECT_EQ(panel_->model()->rowCount(), 2);
  EXPECT_EQ(panel_->model()->index(rowOf(2), 1).data().toString(), "second");
  child<QToolButton>("buttonRefresh")->click();
  // The click only starts the read; the new rows arrive later, so the checks below have to wait
  // for them.
  waitForPhotos();
  EXPECT_EQ(panel_->model()->rowCount(), 3);
  EXPECT_GE(rowOf(3), 0);
  EXPECT_EQ(panel_->model()->index(rowOf(2), 1).data().toString(), "renamed");
  EXPECT_EQ(label("labelSelection"), "3 photo(s), 0 selected");
}

// Refresh reads the rows off the GUI thread: the panel says it is loading
// until they land, and the selection, the current photo and the sort order
// outlive the reset that brings them, while a new photo joins the table.
TEST_F(PhotoTableTest, RefreshKeepsSelectionAndSortWhileLoading) {
  QAbstractItemModelTester tester(panel_->model(), QAbstractItemModelTester::FailureReportingMode::Fatal);
  table_->sortByColumn(ob::PhotoGridModel::Name, Qt::DescendingOrder);
  QItemSelectionModel* selection = table_->selectionModel();
  // NoUpdate moves the current index without touching the selection. Current photo and selected
  // photos are thus set independently, and the test can tell whether the reset keeps both.
  selection->setCurrentIndex(panel_->model()->index(rowOf(1), 0), QItemSelectionModel::NoUpdate);
  selection->select(QItemSelection(panel_->model()->index(0, 0), panel_->model()->index(1, 0)),
                    QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
  EXPECT_EQ(label("labelSelection"), "2 photo(s), 2 selected");
  const QString infoName = label("label_photoName");
  EXPECT_FALSE(infoName.isEmpty());
  QLabel* loading = child<QLabel>("labelLoading");
  EXPECT_TRUE(loading->isHidden());
  // With names descending the new photo lands in row 0 and pushes the others from rows 0 and 1 to
  // rows 1 and 2. A selection kept by row number would now hold photos 3 and 2, so only one kept
  // by photo id passes.
  exec("INSERT INTO photos (id, uuid, camera_id, location, name) VALUES (3, 'p3', 1, 'Local Disk', 'third');");
  child<QToolButton>("buttonRefresh")->click();
  EXPECT_FALSE(loading->isHidden());
  EXPECT_EQ(panel_->model()->rowCount(), 2);  // the rows shown stay until the new ones land
  waitForPhotos();
  EXPECT_TRUE(loading->isHidden());
  // Names sorted descending: third, second, <b>x</b>.
  EXPECT_EQ(table_->horizontalHeader()->sortIndicatorSection(), ob::PhotoGridModel::Name);
  EXPECT_EQ(table_->horizontalHeader()->sortIndicatorOrder(), Qt::DescendingOrder);
  EXPECT_EQ(rowOf(3), 0);
  EXPECT_EQ(rowOf(2), 1);
  EXPECT_EQ(rowOf(1), 2);
  std::vector<int64_t> selected;
  for (const QModelIndex& index : selection->selectedRows()) selected.push_back(ob::photoIdFromIndex(index).value);
  // The order of selectedRows() is not what is tested, so the ids are sorted before the
  // comparison.
  std::sort(selected.begin(), selected.end());
  EXPECT_EQ(selected, (std::vector<int64_t>{1, 2}));
  EXPECT_EQ(ob::photoIdFromIndex(selection->currentIndex()).value, 1);
  EXPECT_EQ(label("labelSelection"), "3 photo(s), 2 selected");
  EXPECT_EQ(label("label_photoName"), infoName);
}

TEST_F(PhotoTableTest, MappingChoosersShowNoneForUnknownAndStoreEmptyForNone) {
  ob::Options& options = ctx().options();
  // The four values cover an unknown name, an empty one, a known name in the wrong case, and a
  // valid one. Only the last may show as itself; the other three fall back to None.
  options.photoMetadataUserCommentMapping = String("Bogus");
  options.photoMetadataImageDescriptionMapping = String("");
  options.photoMetadataCopyrightMapping = String("barcode");  // exact names only
  options.photoMetadataArtistMapping = String("CameraGroup");
  // The panel was built before these options were set, so the choosers have to be filled again
  // from them.
  panel_->populateOptions();
  auto* comment = child<QComboBox>("comboMetadataUserComment");
  EXPECT_EQ(comment->currentData().toString(), "None");
  EXPECT_EQ(child<QComboBox>("comboMetadataImageDescription")->currentData().toString(), "None");
  EXPECT_EQ(child<QComboBox>("comboMetadataCopyright")->currentData().toString(), "None");
  EXPECT_EQ(child<QComboBox>("comboMetadataArtist")->currentData().toString(), "CameraGroup");
  // Enabled by the check box, whatever the closed menu around it does.
  EXPECT_FALSE(comment->isEnabledTo(comment->parentWidget())) << "mappings wait for Add Metadata";

  child<QCheckBox>("check_addMetadataToPhotos")->setChecked(true);
  // isEnabledTo() asks about the chain up to the given parent only. A plain isEnabled() would also
  // depend on the ancestors further up.
  EXPECT_TRUE(comment->isEnabledTo(comment->parentWidget()));
  EXPECT_TRUE(options.addMetadataToPhotos);
  EXPECT_EQ(str(options.photoMetadataUserCommentMapping), "") << "None is stored as nothing";
  // findData() looks up the value that is stored, not the text shown, so the test does not depend
  // on the wording of the entries.
  comment->setCurrentIndex(comment->findData("Barcode"));
  EXPECT_EQ(str(options.photoMetadataUserCommentMapping), "Barcode");
  comment->setCurrentIndex(0);
  EXPECT_EQ(str(options.photoMetadataUserCommentMapping), "");
  EXPECT_EQ(str(options.photoMetadataArtistMapping), "CameraGroup");
}

TEST_F(PhotoTableTest, TheRatingDelegateOpensDroppedAndCommitsARepickedValue) {
  selectPhoto(1);
  // Column 19 holds the rating. Its editor is created somewhere below the table, which is why it
  // is searched for as a child combo box.
  const QModelIndex cell = panel_->model()->index(rowOf(1), 19);
  table_->edit(cell);
  auto* editor = table_->findChild<QComboBox*>();
  ASSERT_NE(editor, nullptr);
  EXPECT_EQ(editor->currentData().toInt(), 3);
  EXPECT_TRUE(editor->view()->isVisible()) << "the list is dropped down at once";
  editor->hidePopup();
  // activated is sent for any pick by the user, even of the entry already shown, while a change
  // signal would stay silent. Picking 3 on a photo rated 3 must therefore still send the command.
  emit editor->activated(3);  // the value it already has
  EXPECT_EQ(grid_.take(), Lines{"set_photo_rating Single 1 [] 3"});

  rating()->resize(rating()->sizeHint());
  // The widget has its hinted size, so a fifth of the width is one star. The click at four widths
  // plus one pixel hits the fifth star and asks for rating 5.
  const int w = rating()->sizeHint().width() / 5;
  QTest::mouseClick(rating(), Qt::LeftButton, {}, QPoint(w * 4 + 1, 2));
  EXPECT_EQ(grid_.take(), Lines{"set_photo_rating Single 1 [] 5"});
}

// The photo ids the table shows, in row order.
std::vector<int64_t> shown(const QAbstractItemModel& model) {
  std::vector<int64_t> ids;
  for (int row = 0; row < model.rowCount(); ++row) ids.push_back(ob::photoIdFromIndex(model.index(row, 0)).value);
  // Sorted by id, so callers compare which photos pass the filter, whatever order the rows have.
  std::sort(ids.begin(), ids.end());
  return ids;
}

std::vector<std::string> items(const QComboBox* combo) {
  std::vector<std::string> out;
  for (int i = 0; i < combo->count(); ++i) out.push_back(combo->itemText(i).toStdString());
  return out;
}

// Adds access to the filter menus and to the stored filter options, and starts from the same two
// photos.
class FilterBarTest : public PhotoTableTest {
 protected:
  QMenu* menu(const char* button) { return child<QPushButton>(button)->menu(); }
  // Looks an entry up by its exact text. A missing one is reported as a failure and null comes
  // back.
  QAction* entry(const char* button, const char* text) {
    for (QAction* a : menu(button)->actions())
      if (a->text() == QLatin1String(text)) return a;
    ADD_FAILURE() << text;
    return nullptr;
  }
  ob::PhotodbOptions& stored() { return ctx().options().photodb; }
};

TEST_F(FilterBarTest, FirstStartFiltersNothing) {
  QAbstractItemModelTester tester(panel_->model(), QAbstractItemModelTester::FailureReportingMode::Fatal);
  for (const char* button : {"buttonFilterImageType", "buttonFilterRating", "buttonFilterLocation"})
    for (const QAction* a : menu(button)->actions()) EXPECT_TRUE(a->isChecked()) << button << " " << a->text().toStdString();
  EXPECT_EQ(menu("buttonFilterRating")->actions().size(), 6);
  for (const char* name : {"comboFilterCamera", "comboFilterGroup", "comboFilterSessionName"})
    EXPECT_EQ(child<QComboBox>(name)->currentText(), "ALL") << name;
  // 0 is a real session number, so the value alone cannot mean that the filter is off; the
  // disabled spin box shows that.
  for (const char* name : {"spinFilterSessionNum", "spinFilterBatchNum"}) {
    EXPECT_EQ(child<QSpinBox>(name)->value(), 0);
    EXPECT_FALSE(child<QSpinBox>(name)->isEnabled());
  }
  EXPECT_TRUE(panel_->filterBar()->isHidden());
  EXPECT_EQ(shown(*panel_->model()), (std::vector<int64_t>{1, 2}));
  // The choosers hold what the three queries give, after "ALL".
  EXPECT_EQ(items(child<QComboBox>("comboFilterCamera")), (std::vector<std::string>{"ALL", "left"}));
  EXPECT_EQ(items(child<QComboBox>("comboFilterGroup")), (std::vector<std::string>{"ALL", "A"}));
  EXPECT_EQ(items(child<QComboBox>("comboFilterSessionName")),
            (std::vector<std::string>{"ALL", "evening", "morning"}));
}

TEST_F(FilterBarTest, MenusStoreTheirCheckedEntriesAndFilterUnlessAllOrNone) {
  QAbstractItemModelTester tester(panel_->model(), QAbstractItemModelTester::FailureReportingMode::Fatal);
  // Each change of a check mark is stored and applied at once. Without Raw only photo 1, the JPEG,
  // is left; with it back, both types are stored in menu order with a comma between them.
  entry("buttonFilterImageType", "Raw")->setChecked(false);
  EXPECT_EQ(str(stored().filterImageType), "JPEG");
  EXPECT_EQ(shown(*panel_->model()), std::vector<int64_t>{1});
  entry("buttonFilterImageType", "Raw")->setChecked(true);
  EXPECT_EQ(str(stored().filterImageType), "JPEG,Raw");
  EXPECT_EQ(shown(*panel_->model()), (std::vector<int64_t>{1, 2}));

  // The entries go off one by one and the table is filtered again each time. Once the last is off,
  // the stored text is empty and both photos show.
  for (QAction* a : menu("buttonFilterRating")->actions()) a->setChecked(false);
  EXPECT_EQ(str(stored().filterRating), "");
  EXPECT_EQ(shown(*panel_->model()), (std::vector<int64_t>{1, 2})) << "no rating checked filters nothing";
  entry("buttonFilterRating", "3")->setChecked(true);
  EXPECT_EQ(shown(*panel_->model()), std::vector<int64_t>{1});
  entry("buttonFilterRating", "3")->setChecked(false);

  // The next run's bar: every rating checked again, Raw-less types kept.
  entry("buttonFilterImageType", "Raw")->setChecked(false);
  // A second bar built from the stored options plays the restart. The empty rating list comes back
  // as all checked, while the stored type list, which is not empty, keeps Raw off.
  ob::PhotoDBWidget again(nullptr);
  for (QAction* a : again.findChild<QPushButton*>("buttonFilterRating")->menu()->actions()) EXPECT_TRUE(a->isChecked());
  const QList<QAction*> types = again.findChild<QPushButton*>("buttonFilterImageType")->menu()->actions();
  EXPECT_TRUE(types[0]->isChecked());
  EXPECT_FALSE(types[1]->isChecked());
}

TEST_F(FilterBarTest, SessionNumberAndChoosersFilterAndAreStored) {
  auto* check = child<QCheckBox>("checkFilterSessionNum");
  // Ticking the box stores the spin box's value, 0, which matches photo 1 and leaves out photo 2
  // with session 2.
  check->setChecked(true);
  EXPECT_EQ(stored().filterSessionNum, 0);
  EXPECT_TRUE(child<QSpinBox>("spinFilterSessionNum")->isEnabled());
  EXPECT_EQ(shown(*panel_->model()), std::vector<int64_t>{1});
  check->setChecked(false);
  // -1 stands for no filter, because 0 is a session number that can be asked for.
  EXPECT_EQ(stored().filterSessionNum, -1);
  EXPECT_EQ(shown(*panel_->model()), (std::vector<int64_t>{1, 2}));

  auto* session = child<QComboBox>("comboFilterSessionName");
  session->setCurrentIndex(session->findText("evening"));
  EXPECT_EQ(str(stored().filterSessionName), "evening");
  EXPECT_EQ(shown(*panel_->model()), std::vector<int64_t>{2});
  session->setCurrentIndex(0);
  EXPECT_EQ(str(stored().filterSessionName), "") << "ALL stores nothing";
}

TEST_F(FilterBarTest, NewValuesAppearOncePerTickKeepingTheChoice) {
  auto* camera = child<QComboBox>("comboFilterCamera");
  // The choice is made before the new camera exists. The refill puts apex ahead of left, which
  // moves left from index 1 to index 2, so the choice has to be kept by text and not by index.
  camera->setCurrentIndex(camera->findText("left"));
  exec("INSERT INTO cameras (id, camera_model_id, uuid, serial_number) VALUES (2, 1, 'c2', 's2');"
       "INSERT INTO camera_metadata (camera_id, name) VALUES (2, 'apex');"
       "INSERT INTO photos (id, uuid, camera_id, session_name) VALUES (3, 'p3', 2, 'noon'), (4, 'p4', 2, 'dusk');");
  // Three signals arrive within one tick, yet the choosers still hold their old entries; they are
  // refilled when the tick ends.
  emit app_->cameraInserted(ob::CameraId(2));
  emit app_->photoInserted(ob::PhotoId(3));
  emit app_->photoInserted(ob::PhotoId(4));
  EXPECT_EQ(camera->count(), 2) << "nothing is refilled before the tick ends";
  // Refilling a combo box can move its current index as a user's choice would. The counter shows
  // that none of this is taken for a new filter setting.
  const int64_t applied = ctx().options().changeStamp.counter.load();
  emit app_->tickEnd();
  EXPECT_EQ(items(camera), (std::vector<std::string>{"ALL", "apex", "left"}));
  EXPECT_EQ(camera->currentText(), "left");
  EXPECT_EQ(items(child<QComboBox>("comboFilterSessionName")),
            (std::vector<std::string>{"ALL", "dusk", "evening", "morning", "noon"}));
  EXPECT_EQ(ctx().options().changeStamp.counter.load(), applied) << "a refill writes no option";
}

TEST_F(FilterBarTest, ALayoutResetHidesTheBarAndStoresIt) {
  auto* toggle = child<QToolButton>("buttonFilters");
  toggle->setChecked(true);
  EXPECT_FALSE(panel_->filterBar()->isHidden());
  EXPECT_TRUE(stored().showFilters);
  // The reset has to reach the bar, the button and the stored option together, otherwise the
  // button would show a state the bar does not have.
  emit app_->mainWindow()->layoutReset();
  EXPECT_TRUE(panel_->filterBar()->isHidden());
  EXPECT_FALSE(toggle->isChecked());
  EXPECT_FALSE(stored().showFilters);
}

class RatingWidgetTest : public ob_test::GuiFixture {
 protected:
  void SetUp() override {
    GuiFixture::SetUp();
    widget_ = std::make_unique<ob::PhotoRatingWidget>(nullptr);
    widget_->resize(widget_->sizeHint());
    w_ = widget_->sizeHint().width() / 5;
  }
  // A new spy for each click, so the result holds only the ratings this click emitted. An empty
  // list means that the click was ignored.
  std::vector<int> click(const QPoint& at, Qt::MouseButton button = Qt::LeftButton) {
    QSignalSpy spy(widget_.get(), &ob::PhotoRatingWidget::ratingClicked);
    QTest::mouseClick(widget_.get(), button, {}, at);
    std::vector<int> out;
    for (const QList<QVariant>& args : spy) out.push_back(args[0].toInt());
    return out;
  }
  void TearDown() override {
    // The widget goes first, while everything the base fixture set up is still there.
    widget_.reset();
    GuiFixture::TearDown();
  }
  std::unique_ptr<ob::PhotoRatingWidget> widget_;
  int w_ = 0;
};

TEST_F(RatingWidgetTest, AClickOnAStarEmitsItsRatingOrClearsTheCurrentOne) {
  struct Case {
    int rating;
    int star;  // the star clicked, 0 to 4
    int expected;
  };
  // Star n stands for rating n + 1, and a click on the star of the current rating gives 0. With
  // rating 3, star 2 is the current one and clears it, while star 4 asks for 5.
  const Case cases[] = {{3, 2, 0}, {3, 4, 5}, {0, 0, 1}, {5, 4, 0}, {1, 3, 4}};
  for (const Case& c : cases) {
    widget_->setRating(c.rating);
    EXPECT_EQ(click(QPoint(w_ * c.star + w_ / 2, 2)), std::vector<int>{c.expected}) << c.rating << " " << c.star;
    EXPECT_EQ(widget_->rating(), c.rating) << "the rating comes back through setRating only";
  }
  // With no rating set, no star is the current one, so the clicks below show the plain mapping
  // from x to star. At twice the width star 2 begins and gives 3; one pixel to the left is still
  // star 1 and gives 2.
  widget_->setRating(0);
  EXPECT_EQ(click(QPoint(w_ * 2, 2)), std::vector<int>{3}) << "x = width * i belongs to star i";
  EXPECT_EQ(click(QPoint(w_ * 2 - 1, 2)), std::vector<int>{2});
  EXPECT_EQ(click(QPoint(w_ * 5 + 1, 2)), std::vector<int>{}) << "right of the fifth star";
  EXPECT_EQ(click(QPoint(w_, 2), Qt::RightButton), std::vector<int>{});
}

TEST_F(RatingWidgetTest, OutOfRangeRatingsShowFiveStars) {
  for (const int value : {7, -1, 6}) {
    // Back to 0 before each value, so the five left by the case before cannot make this one pass.
    // Note that -1 also shows five stars, not none.
    widget_->setRating(0);
    widget_->setRating(value);
    EXPECT_EQ(widget_->rating(), 5) << value;
  }
  // x lies within the first star, so only the height decides. The row just above the widget and
  // the row at its height, the first one below it, belong to no star.
  EXPECT_EQ(widget_->starAt(QPoint(1, -1)), -1);
  EXPECT_EQ(widget_->starAt(QPoint(1, widget_->height())), -1);
}

}  // namespace
