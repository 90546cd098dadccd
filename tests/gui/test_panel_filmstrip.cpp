// The filmstrip panel apart from its drawing: scroll ranges and page sizes by
// shape, the viewed photo's scroll place and its end, the widest photo's
// ratio, and the filter bar (options both ways, all or none, sort, choosers
// against the sqlite3 tool, placement in the panel or the pop-up, the
// pop-up's reopening, refills once per tick).
#include <QAbstractItemModelTester>
#include <QCheckBox>
#include <QComboBox>
#include <QLayout>
#include <QMenu>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QSpinBox>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QToolButton>

#include "filmstrip_fixture.h"
#include "model_test_util.h"
#include "ob/gui/gui_mainwindow.h"
#include "ob/db/db_path.h"
#include "ob/gui/gui_photofilterbar.h"
#include "ob_test/fake_clock.h"

namespace {

using ob::FilmstripWidget;

// Built from pointer and length, so a terminating zero is not relied on, and the result is a copy
// that stays valid after the option is changed.
std::string str(const string_t& s) { return std::string(s.cstr, s.length); }

class FilmstripPanelTest : public ob_test::FilmstripFixture {
 protected:
  // A missing child is reported by name but does not stop the test: null is returned, and the
  // callers here use the pointer at once, so the name in the log is the clue to the crash that
  // follows.
  template <class W>
  static W* child(FilmstripWidget* p, const char* name) {
    W* w = p->findChild<W*>(QString::fromLatin1(name));
    EXPECT_NE(w, nullptr) << name;
    return w;
  }
  static QScrollBar* vbar(FilmstripWidget* p) { return child<QScrollBar>(p, "scrollbarVertical"); }
  static QScrollBar* hbar(FilmstripWidget* p) { return child<QScrollBar>(p, "scrollbarHorizontal"); }
  // The path is copied into a std::string before path_free, because the text from path_cstr
  // belongs to the path_t.
  static std::string dbFile() {
    path_t path;
    path_init(path);
    ob::DbPath::databasePath(path);
    std::string out = path_cstr(path);
    path_free(path);
    return out;
  }
};

TEST_F(FilmstripPanelTest, AnEmptyModelHasNoScrollRange) {
  FilmstripWidget* p = panel(400, 300);
  // In Fatal mode the tester aborts at the first breach of the item model contract. It stays
  // attached to the model until the test ends, so the calls below run under its watch.
  QAbstractItemModelTester tester(p->model(), QAbstractItemModelTester::FailureReportingMode::Fatal);
  EXPECT_EQ(p->model()->rowCount(), 0);
  for (QScrollBar* bar : {vbar(p), hbar(p)}) {
    EXPECT_EQ(bar->minimum(), 0);
    EXPECT_EQ(bar->maximum(), 0);
  }
}

TEST_F(FilmstripPanelTest, ScrollRangesCountPhotosInAStripAndRowsInTheGrid) {
  addPhotos(10, 101, 100, 100);  // square: the widest ratio stays 1
  struct Case {
    const char* what;
    int mode, columns, width, height;
    int page, maximum;
    bool vertical;  // which bar shows
  };
  // A strip's maximum is photos less page: 10 - 4 = 6 for the vertical one, and 1000 / 110 = 9 a
  // page leaves 1 for the horizontal one. The grid counts rows: 10 photos in 3 columns fill 4
  // rows, less 2 a page gives 2. Zero columns count as one, so 10 rows less 2 give 8.
  const Case cases[] = {
      // min(440 - 20, 1 x (120 - 20)) + 10 = 110 a photo: 4 a page
      {"vertical strip, page 4", ob::FILMSTRIP_Vertical, 8, 120, 440, 4, 6, true},
      // 3 columns of (310 - 10) / 3 - 10 = 90, 100 a row: 2 rows a page of 4
      {"grid of 3 columns, 2 rows a page", ob::FILMSTRIP_Grid, 3, 310, 200, 2, 2, true},
      {"grid with no columns is one column", ob::FILMSTRIP_Grid, 0, 110, 200, 2, 8, true},
      {"horizontal strip", ob::FILMSTRIP_Horizontal, 8, 1000, 120, 9, 1, false},
      {"automatic flat panel: a strip", ob::FILMSTRIP_Automatic, 8, 1000, 120, 9, 1, false},
      {"unknown mode: automatic", 4, 3, 310, 200, 2, 2, true},
  };
  for (const Case& c : cases) {
    stored().layoutMode = static_cast<uint8_t>(c.mode);
    stored().gridColumns = c.columns;
    // The mode and the column count are stored first, because the panel takes its layout from the
    // options.
    FilmstripWidget* p = panel(c.width, c.height);
    EXPECT_EQ(p->pageSize(), c.page) << c.what;
    // Both bars carry the same range, whichever one shows. So a scroll place can be read from
    // either bar when the shape changes.
    EXPECT_EQ(vbar(p)->maximum(), c.maximum) << c.what;
    EXPECT_EQ(hbar(p)->maximum(), c.maximum) << c.what;
    // isHidden gives the bar's own state. isVisible would also be false whenever the panel itself
    // is not on the screen.
    EXPECT_EQ(vbar(p)->isHidden(), !c.vertical) << c.what;
    EXPECT_EQ(hbar(p)->isHidden(), c.vertical) << c.what;
  }
}

TEST_F(FilmstripPanelTest, ViewingAPhotoScrollsItToTheFirstPlace) {
  addPhotos(40, 101, 100, 100);
  struct Case {
    const char* what;
    int mode, columns, width, height;
    int64_t photoId;
    int vertical, horizontal;  // -1: the hidden bar of the grid, which counts rows and clamps
  };
  // The grid scrolls to the photo's row: index 19 in 8 columns is row 19 / 8 = 2, and index 9 in 4
  // columns is row 9 / 4 = 2. The strip scrolls to the index itself, up to 40 photos less 4 a page
  // = 36, so index 39 stops at 36.
  const Case cases[] = {
      {"grid: its row first", ob::FILMSTRIP_Grid, 8, 810, 200, 101 + 19, 2, -1},
      {"automatic grid scrolls by rows too", ob::FILMSTRIP_Automatic, 4, 410, 300, 101 + 9, 2, -1},
      {"strip: the photo first", ob::FILMSTRIP_Vertical, 8, 120, 440, 101 + 7, 7, 7},
      {"limited by the range", ob::FILMSTRIP_Vertical, 8, 120, 440, 101 + 39, 36, 36},
      {"a photo the model does not hold: no scroll", ob::FILMSTRIP_Vertical, 8, 120, 440, 999, 0, 0},
  };
  for (const Case& c : cases) {
    stored().layoutMode = static_cast<uint8_t>(c.mode);
    stored().gridColumns = c.columns;
    FilmstripWidget* p = panel(c.width, c.height);
    // The spy is attached before viewPhoto, so a valueChanged sent during the scroll would be
    // counted. Its count is read before the bar is moved by hand further down, which does emit.
    QSignalSpy moved(vbar(p), &QScrollBar::valueChanged);
    p->viewPhoto(ob::PhotoId(c.photoId));
    // The id is kept even for photo 999, which has no row. The late arrival of a viewed photo's
    // row relies on this.
    EXPECT_EQ(p->viewedPhotoId().value, c.photoId) << c.what;
    EXPECT_EQ(vbar(p)->value(), c.vertical) << c.what;
    if (c.horizontal >= 0) EXPECT_EQ(hbar(p)->value(), c.horizontal) << c.what;
    EXPECT_EQ(moved.count(), 0) << c.what << ": the bars move silently, one repaint";
    // The same photo again only repaints: a bar moved meanwhile stays.
    vbar(p)->setValue(0);
    p->viewPhoto(ob::PhotoId(c.photoId));
    EXPECT_EQ(vbar(p)->value(), 0) << c.what;
  }
}

// A photo just saved is viewed before the rows read in the background hold
// it: the strip goes to it, as viewPhoto would have, when its row comes; once
// there, later rows leave the strip where it is.
TEST_F(FilmstripPanelTest, APhotoViewedBeforeItsRowComesIsScrolledToWhenItComes) {
  stored().layoutMode = static_cast<uint8_t>(ob::FILMSTRIP_Vertical);
  stored().gridColumns = 8;
  // Ids 101 to 120 are present, so photo 125 viewed next has no row and the scroll has to wait.
  addPhotos(20, 101, 100, 100);
  FilmstripWidget* p = panel(120, 440);
  p->viewPhoto(ob::PhotoId(125));
  EXPECT_EQ(vbar(p)->value(), 0) << "no row yet";
  addPhotos(10, 121, 100, 100);
  // With 30 rows and 4 a page the range ends at 26. Photo 125 is at index 24, inside the range, so
  // the value checked next is its true place and not a clamped one.
  ASSERT_EQ(shown(p).size(), 30u);
  EXPECT_EQ(vbar(p)->value(), 24) << "the viewed photo first";
  EXPECT_EQ(hbar(p)->value(), 24);
  // This stands for the operator scrolling away. One more row must not bring the strip back to 24,
  // which shows that the waiting scroll was used up when the row came.
  vbar(p)->setValue(3);
  addPhotos(1, 131, 100, 100);
  EXPECT_EQ(vbar(p)->value(), 3) << "scrolled once only";
}

TEST_F(FilmstripPanelTest, TheCurrentMarkEndsWithTheViewedPhoto) {
  addPhotos(3);
  struct Case {
    const char* location;
    bool kept;
  };
  // The location decides: an orphaned or deleted photo loses the mark and the viewed id becomes
  // -1, while a photo still on the camera or on the disk keeps it.
  const Case cases[] = {{"Orphaned", false}, {"Deleted", false}, {"Camera", true}, {"Local Disk", true}};
  FilmstripWidget* p = panel(400, 120);
  for (const Case& c : cases) {
    // The photo is viewed anew in each round, because a round that ends the mark leaves -1 behind.
    p->viewPhoto(ob::PhotoId(102));
    exec(std::string("UPDATE photos SET location = '") + c.location + "' WHERE id = 102");
    // The row change reaches the panel through dispatch. Without it the old mark would still be
    // read.
    dispatch();
    EXPECT_EQ(p->viewedPhotoId().value, c.kept ? 102 : -1) << c.location;
    // Back to a location the panel shows, so that the next case starts from a photo the model
    // holds.
    exec("UPDATE photos SET location = 'Local Disk' WHERE id = 102");
    dispatch();
  }
  // Another photo's change leaves the mark alone; the viewed one's deletion ends it.
  p->viewPhoto(ob::PhotoId(102));
  exec("UPDATE photos SET location = 'Deleted' WHERE id = 101");
  dispatch();
  EXPECT_EQ(p->viewedPhotoId().value, 102);
  exec("DELETE FROM photos WHERE id = 102");
  dispatch();
  EXPECT_EQ(p->viewedPhotoId().value, -1);
}

TEST_F(FilmstripPanelTest, TheWidestRatioOnlyGrows) {
  stored().layoutMode = ob::FILMSTRIP_Horizontal;
  FilmstripWidget* p = panel(400, 120);
  // With no photos the ratio is 1, the square, which is also the least value the checks below
  // start from.
  EXPECT_FLOAT_EQ(p->maxAspect(), 1.0f);
  // The long side is divided by the short one: 3000 / 2000 = 1.5. A plain width / height would
  // give 0.67 and leave the ratio at 1.
  addPhotos(1, 101, 2000, 3000);  // portrait counts by its long side
  EXPECT_FLOAT_EQ(p->maxAspect(), 1.5f);
  addPhotos(1, 102, 0, 500);      // no size: nothing
  // 4000 / 1000 = 4 replaces 1.5. The photo of width 0 before it adds nothing, as its ratio would
  // need a division by zero.
  addPhotos(1, 103, 4000, 1000);
  EXPECT_FLOAT_EQ(p->maxAspect(), 4.0f);
  exec("DELETE FROM photos WHERE id = 103");
  dispatch();
  EXPECT_FLOAT_EQ(p->maxAspect(), 4.0f) << "a photo leaving does not shrink it";
  // The page follows: min(400 - 20, 4 x (120 - 20)) + 10 = 390 a photo.
  EXPECT_EQ(p->pageSize(), 1);
}

TEST_F(FilmstripPanelTest, ThePanelShowsSavedAndCardImagesButNoVideosOrHidden) {
  addPhotos(2);
  // Each row but 204 breaks one rule: 201 is no image, 202 is hidden, 203 is orphaned and 205 is
  // deleted. Photo 204 is not saved but lies on the camera, which is enough to be shown.
  exec("INSERT INTO photos (id, uuid, camera_id, location, name, is_image, is_saved, is_hidden) VALUES"
       " (201, 'v', 1, 'Local Disk', 'MOV_1.MOV', 0, 1, 0), (202, 'h', 1, 'Local Disk', 'H.JPG', 1, 1, 1),"
       " (203, 'o', 1, 'Orphaned', 'O.JPG', 1, 1, 0), (204, 'c', 1, 'Camera', 'C.JPG', 1, 0, 0),"
       " (205, 'd', 1, 'Deleted', 'D.JPG', 1, 1, 0)");
  dispatch();
  FilmstripWidget* p = panel(400, 120);
  std::vector<int64_t> ids = shown(p);
  // Only membership matters here. Sorting by id keeps the check apart from the panel's own order.
  std::sort(ids.begin(), ids.end());
  EXPECT_EQ(ids, (std::vector<int64_t>{101, 102, 204}));
}

// --- the filter bar ----------------------------------------------------------------

class FilmstripFilterTest : public FilmstripPanelTest {
 protected:
  static QMenu* menu(FilmstripWidget* p, const char* button) { return child<QPushButton>(p, button)->menu(); }
  // Entries are found by their exact text. A missing one is reported with that text and null is
  // returned, which the callers use without a check.
  static QAction* entry(FilmstripWidget* p, const char* button, const char* text) {
    for (QAction* a : menu(p, button)->actions())
      if (a->text() == QString::fromUtf8(text)) return a;
    ADD_FAILURE() << text;
    return nullptr;
  }
  static std::vector<std::string> items(const QComboBox* combo) {
    std::vector<std::string> out;
    for (int i = 0; i < combo->count(); ++i) out.push_back(combo->itemText(i).toStdString());
    return out;
  }
};

// Squeezed to their least width, the choosers still show each entry whole
// ("Date added", not "Date ad"; "Studio A", not "Studio /"), and a long name
// is cut rather than widening the bar.
TEST_F(FilmstripFilterTest, ChoosersShowTheirEntriesWhole) {
  addPhotos(3);
  // Sixty of a wide letter, far longer than a chooser should grow to, and past the 20 characters
  // that the loop below takes as the limit for whole entries.
  const std::string longName(60, 'W');
  exec("UPDATE photos SET session_name = 'Studio A' WHERE id = 101;"
       "UPDATE photos SET session_name = 'B' WHERE id = 102;"
       "UPDATE photos SET session_name = '" + longName + "' WHERE id = 103");
  dispatch();
  FilmstripWidget* p = panel(1400, 120);
  // Asks the style how much room the text gets when the combo has its least size. The combo's
  // present width is no use, because the panel is 1400 wide and may have stretched it.
  const auto editWidth = [](QComboBox* combo) {
    QStyleOptionComboBox option;
    option.initFrom(combo);
    // Set after initFrom, which fills in the widget's actual rectangle and would overwrite this
    // one.
    option.rect = QRect(QPoint(0, 0), combo->minimumSizeHint());
    return combo->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, combo).width();
  };
  for (const char* name : {"comboSortBy", "comboFilterSessionName"}) {
    QComboBox* combo = child<QComboBox>(p, name);
    // Without this floor an empty chooser would pass, since the loop over its entries would check
    // nothing.
    ASSERT_GE(combo->count(), 3) << name;
    const int width = editWidth(combo);
    for (int i = 0; i < combo->count(); ++i) {
      const QString text = combo->itemText(i);
      if (text.size() > 20) continue;  // the long name, cut on purpose
      EXPECT_GE(width, combo->fontMetrics().horizontalAdvance(text)) << name << ": " << text.toStdString();
    }
  }
  QComboBox* sessions = child<QComboBox>(p, "comboFilterSessionName");
  // The name is cut in the closed chooser only: the entry itself holds the full text, while the
  // field at its least width shows less than half of it.
  EXPECT_GE(sessions->findText(QString::fromStdString(longName)), 0);
  EXPECT_LT(editWidth(sessions), sessions->fontMetrics().horizontalAdvance(QString::fromStdString(longName)) / 2);
}

TEST_F(FilmstripFilterTest, StoredChoicesComeBackInTheControlsAndTheModel) {
  addPhotos(4);
  // Photo 102 is the one row that meets the session name, both numbers and the rating together.
  // Photo 103 is made Raw, so the image type filter has something to refuse.
  exec("UPDATE photos SET session_name = 'morning', session_num = 3, batch_num = 7, rating = 2 WHERE id = 102;"
       "UPDATE photos SET format = 'Raw' WHERE id = 103");
  dispatch();
  stored().filterCamera = String("left");
  stored().filterGroup = String("A");
  stored().filterSessionName = String("morning");
  stored().filterImageType = String("JPEG");
  // Several checked names are stored as one text, joined by commas without spaces.
  stored().filterRating = String("None,2 stars");
  stored().filterBatchNum = 7;
  stored().filterSessionNum = 3;
  stored().sortField = String("Name");
  stored().reverseSort = true;
  FilmstripWidget* p = panel(1400, 120);
  EXPECT_EQ(child<QComboBox>(p, "comboFilterCamera")->currentText(), "left");
  EXPECT_EQ(child<QComboBox>(p, "comboFilterGroup")->currentText(), "A");
  EXPECT_EQ(child<QComboBox>(p, "comboFilterSessionName")->currentText(), "morning");
  EXPECT_TRUE(entry(p, "buttonFilterImageType", "JPEG")->isChecked());
  EXPECT_FALSE(entry(p, "buttonFilterImageType", "Raw")->isChecked());
  for (const char* r : {"None", "2 stars"}) EXPECT_TRUE(entry(p, "buttonFilterRating", r)->isChecked()) << r;
  for (const char* r : {"1 star", "3 stars", "4 stars", "5 stars"})
    EXPECT_FALSE(entry(p, "buttonFilterRating", r)->isChecked()) << r;
  EXPECT_TRUE(child<QCheckBox>(p, "checkFilterBatchNum")->isChecked());
  EXPECT_EQ(child<QSpinBox>(p, "spinFilterBatchNum")->value(), 7);
  EXPECT_EQ(child<QSpinBox>(p, "spinFilterSessionNum")->value(), 3);
  EXPECT_EQ(child<QComboBox>(p, "comboSortBy")->currentText(), "Name");
  EXPECT_TRUE(child<QCheckBox>(p, "checkReverseSort")->isChecked());
  EXPECT_EQ(shown(p), std::vector<int64_t>{102});
  // "Name" maps to model column 1, and the reverse box turns the order to descending.
  EXPECT_EQ(p->model()->sortColumn(), 1);
  EXPECT_EQ(p->model()->sortOrder(), Qt::DescendingOrder);

  // And the other way: each control stores its choice.
  child<QCheckBox>(p, "checkFilterBatchNum")->setChecked(false);
  // -1 means no filter. Zero cannot mean that, because 0 is a number that can be filtered for, as
  // the session box shows below.
  EXPECT_EQ(stored().filterBatchNum, -1);
  EXPECT_FALSE(child<QSpinBox>(p, "spinFilterBatchNum")->isEnabled());
  child<QSpinBox>(p, "spinFilterSessionNum")->setValue(0);
  EXPECT_EQ(stored().filterSessionNum, 0) << "a checked box at 0 filters session 0";
  auto* camera = child<QComboBox>(p, "comboFilterCamera");
  // Entry 0 is "ALL". It is stored as empty text, not as its label, which would otherwise be taken
  // for a camera name.
  camera->setCurrentIndex(0);
  EXPECT_EQ(str(stored().filterCamera), "") << "ALL stores nothing";
  entry(p, "buttonFilterRating", "None")->setChecked(false);
  EXPECT_EQ(str(stored().filterRating), "2 stars");
  // Storing one choice must not disturb the others, so the options not touched above still hold
  // what was stored before the panel was made.
  EXPECT_EQ(str(stored().filterImageType), "JPEG");
  EXPECT_EQ(str(stored().sortField), "Name");
  EXPECT_TRUE(stored().reverseSort);
}

TEST_F(FilmstripFilterTest, AllOrNoneCheckedFiltersNothing) {
  addPhotos(3);
  // Photo 103 differs from the other two in both type and rating, so either filter can single it
  // out.
  exec("UPDATE photos SET format = 'Raw', rating = 4 WHERE id = 103");
  dispatch();
  FilmstripWidget* p = panel(1400, 120);
  // Attached once the panel is ready, so what is announced while it is built is not counted.
  QSignalSpy announced(app_.get(), &ob::GUIApplication::optionsChanged);
  entry(p, "buttonFilterImageType", "JPEG")->setChecked(false);
  EXPECT_EQ(shown(p), std::vector<int64_t>{103});
  entry(p, "buttonFilterImageType", "Raw")->setChecked(false);
  EXPECT_EQ(shown(p).size(), 3u) << "none checked: no filter";
  EXPECT_EQ(str(stored().filterImageType), "");
  // The boxes are checked one by one and the option follows each change. The final text lists the
  // names in menu order.
  for (QAction* a : menu(p, "buttonFilterRating")->actions()) a->setChecked(true);
  EXPECT_EQ(str(stored().filterRating), "None,1 star,2 stars,3 stars,4 stars,5 stars");
  EXPECT_EQ(shown(p).size(), 3u) << "all checked: no filter";
  // Dropping "None" turns the filter on again: photos 101 and 102 have no rating and go, while 103
  // with 4 stars stays.
  entry(p, "buttonFilterRating", "None")->setChecked(false);
  EXPECT_EQ(shown(p), std::vector<int64_t>{103});
  EXPECT_GE(announced.count(), 3) << "every stored choice is announced";
  // The next panel starts with both types checked again from the empty text.
  FilmstripWidget* again = panel(1400, 120);
  for (QAction* a : menu(again, "buttonFilterImageType")->actions()) EXPECT_TRUE(a->isChecked());
}

TEST_F(FilmstripFilterTest, FilesizeReversedSortsByColumn14Descending) {
  addPhotos(3);
  // Sizes of 3, 6 and 9 million bytes rise with the id, so descending size gives 103, 102, 101.
  exec("UPDATE photos SET num_bytes = (id - 100) * 3000000");
  dispatch();
  FilmstripWidget* p = panel(1400, 120);
  EXPECT_EQ(p->model()->sortColumn(), 16) << "Date added first";
  auto* sort = child<QComboBox>(p, "comboSortBy");
  std::vector<std::string> texts = items(sort);
  EXPECT_EQ(texts, (std::vector<std::string>{"Date added", "Date captured", "Name", "Camera", "Rating", "Batch",
                                             "Session", "Filesize"}));
  // The entry is found by its text, so the pick does not depend on its place in the list. The
  // order of the list is checked separately just above.
  sort->setCurrentIndex(sort->findText("Filesize"));
  child<QCheckBox>(p, "checkReverseSort")->setChecked(true);
  EXPECT_EQ(p->model()->sortColumn(), 14);
  EXPECT_EQ(p->model()->sortOrder(), Qt::DescendingOrder);
  EXPECT_EQ(str(stored().sortField), "Filesize");
  EXPECT_TRUE(stored().reverseSort);
  EXPECT_EQ(shown(p), (std::vector<int64_t>{103, 102, 101}));
  // A stored field that names no item selects "Date added".
  stored().sortField = String("Colour");
  FilmstripWidget* again = panel(1400, 120);
  EXPECT_EQ(child<QComboBox>(again, "comboSortBy")->currentText(), "Date added");
}

TEST_F(FilmstripFilterTest, ChoosersHoldWhatTheSqlite3ToolReads) {
  addPhotos(3);
  // The new rows bring in the awkward cases: a camera with an empty name, a second group, and two
  // session names inserted out of alphabetical order.
  exec("INSERT INTO cameras (id, camera_model_id, uuid, serial_number) VALUES (2, 1, 'c2', 's2'), (3, 1, 'c3', 's3');"
       "INSERT INTO camera_metadata (id, camera_id, name, group_name) VALUES (2, 2, 'Right', 'B'), (3, 3, '', 'A');"
       "UPDATE photos SET session_name = 'noon' WHERE id = 101; UPDATE photos SET session_name = 'dawn' WHERE id = 102;");
  dispatch();
  FilmstripWidget* p = panel(1400, 120);
  // The queries are the bar's own constants, run a second time by a separate program on the same
  // database file. What is compared is how the bar reads and lists the rows.
  const std::pair<const char*, const char*> choosers[] = {{"comboFilterCamera", ob::PhotoFilterBar::kCameraQuery},
                                                          {"comboFilterGroup", ob::PhotoFilterBar::kGroupQuery},
                                                          {"comboFilterSessionName", ob::PhotoFilterBar::kSessionNameQuery}};
  for (const auto& [name, query] : choosers) {
    std::string tool;
    // When the tool gives no output to compare with, the test is skipped and not failed.
    if (!ob_test::sqlite3_output(dbFile(), query, &tool))
      GTEST_SKIP() << "no sqlite3 tool";
    std::string ours;
    const std::vector<std::string> listed = items(child<QComboBox>(p, name));
    ASSERT_FALSE(listed.empty());
    EXPECT_EQ(listed[0], "ALL") << name;
    // Starts at 1 because "ALL" is added by the chooser and is not in the query's result. The tool
    // prints one row a line, so joining with line ends compares the order as well as the content.
    for (size_t i = 1; i < listed.size(); ++i) ours += listed[i] + "\n";
    EXPECT_EQ(ours, tool) << name;
  }
}

TEST_F(FilmstripFilterTest, ChoosersRefillOncePerTickKeepingTheChoice) {
  addPhotos(1);
  FilmstripWidget* p = panel(1400, 120);
  auto* camera = child<QComboBox>(p, "comboFilterCamera");
  camera->setCurrentIndex(camera->findText("left"));
  exec("INSERT INTO cameras (id, camera_model_id, uuid, serial_number) VALUES (2, 1, 'c2', 's2');"
       "INSERT INTO camera_metadata (id, camera_id, name) VALUES (2, 2, 'apex');");
  // The signals are sent by hand and no dispatch runs in between, so the end of the tick comes
  // exactly where tickEnd is emitted. Two changes reach the bar before it.
  emit app_->cameraInserted(ob::CameraId(2));
  emit app_->cameraMetadataUpdated(ob::CameraMetadataId(2));
  EXPECT_EQ(camera->count(), 2) << "nothing before the tick ends";
  emit app_->tickEnd();
  // "apex" sorts before "left" and moves it from index 1 to 2. The choice is therefore kept by its
  // text; kept by index it would have become "apex".
  EXPECT_EQ(items(camera), (std::vector<std::string>{"ALL", "apex", "left"}));
  EXPECT_EQ(camera->currentText(), "left");
}

TEST_F(FilmstripFilterTest, TheBarMovesIntoThePopupAndBack) {
  addPhotos(3);
  stored().showFilters = true;
  stored().layoutMode = ob::FILMSTRIP_Automatic;
  FilmstripWidget* p = panel(1400, 120);  // a wide strip: the bar in the panel
  auto* button = child<QToolButton>(p, "buttonFilters");
  EXPECT_FALSE(p->filtersInPopup());
  // While the bar sits in the panel the button is a switch that shows or hides it. In the pop-up
  // layout it only opens the pop-up, so it has no checked state to keep.
  EXPECT_TRUE(button->isCheckable());
  EXPECT_TRUE(button->isChecked());
  EXPECT_FALSE(p->filterBar()->isHidden());
  EXPECT_EQ(p->filterBar()->parentWidget(), p);

  p->resize(120, 600);  // a tall strip
  // Called directly because Qt holds back the resize event of a widget that is not shown, so
  // resize alone may not move the bar.
  p->resizeScrollbar();
  EXPECT_TRUE(p->filtersInPopup());
  EXPECT_FALSE(button->isCheckable());
  // The bar is the same widget given another parent, not a second copy, so its controls keep their
  // choices as it moves.
  EXPECT_NE(p->filterBar()->parentWidget(), p);
  // Options the other buttons store leave "showFilters" as it was.
  child<QToolButton>(p, "buttonInfo")->click();
  // The button has no check mark in this layout. Were the option taken from it when another button
  // stores, showFilters would be lost and the bar would stay hidden on the way back.
  EXPECT_TRUE(stored().showFilters);

  p->resize(1400, 120);
  p->resizeScrollbar();
  EXPECT_FALSE(p->filtersInPopup());
  EXPECT_TRUE(button->isChecked()) << "checked again from showFilters";
  EXPECT_EQ(p->filterBar()->parentWidget(), p);
  EXPECT_FALSE(p->filterBar()->isHidden());

  // A grid narrower than the bar puts it in the pop-up as well.
  stored().layoutMode = ob::FILMSTRIP_Grid;
  p->resize(200, 200);
  p->resizeScrollbar();
  EXPECT_TRUE(p->filtersInPopup());
}

// The panel sits in a dock of the main window: whatever it asks for as its
// least width the window must give it. Showing the bar asks for nothing more;
// a strip narrower than the bar's controls has them in the pop-up.
TEST_F(FilmstripFilterTest, ShowingTheBarNeverWidensThePanel) {
  addPhotos(3);
  stored().layoutMode = ob::FILMSTRIP_Automatic;
  stored().showFilters = false;
  FilmstripWidget* p = panel(1400, 120);  // a wide strip: the bar in the panel
  auto* button = child<QToolButton>(p, "buttonFilters");
  p->show();
  // The least width with the bar hidden is the measure for what follows: showing the bar must
  // leave it unchanged.
  const int hidden = p->minimumSizeHint().width();
  // Taken from the bar's layout, which adds up what the controls need, whatever the bar itself
  // asks of the panel.
  const int controls = p->filterBar()->layout()->minimumSize().width();
  // Were the strip already as wide as the controls, the equal widths checked below would prove
  // nothing.
  ASSERT_LT(hidden, controls) << "the strip alone is narrower than the bar's controls";
  button->click();
  ASSERT_FALSE(p->filterBar()->isHidden());
  EXPECT_EQ(p->minimumSizeHint().width(), hidden);

  // Narrower than the controls (as a window made narrow leaves its dock):
  // they go into the pop-up, whole.
  p->resize(controls / 2, 120);
  p->resizeScrollbar();
  EXPECT_TRUE(p->filtersInPopup());
  EXPECT_GE(p->filterBar()->sizeHint().width(), controls);
  // Not an equality: with the bar out of the panel the least width may also be smaller, it just
  // may not grow.
  EXPECT_LE(p->minimumSizeHint().width(), hidden);
  p->resize(1400, 120);
  p->resizeScrollbar();
  EXPECT_FALSE(p->filtersInPopup());
  EXPECT_FALSE(p->filterBar()->isHidden());
  p->hide();
}

TEST_F(FilmstripFilterTest, ThePopupDoesNotReopenRightAfterClosing) {
  // With the clock under the test's control, the time between closing and clicking is exact and
  // nothing has to wait.
  ob_test::FakeClock clock;
  FilmstripWidget* p = panel(120, 600);
  ASSERT_TRUE(p->filtersInPopup());
  auto* button = child<QToolButton>(p, "buttonFilters");
  button->click();
  ASSERT_TRUE(p->filterPopup()->isVisible());
  // The pop-up opens at the panel's left edge and just under the button, so x comes from the panel
  // and y from the button's lower edge, both in screen coordinates.
  const QPoint expected(p->mapToGlobal(QPoint(0, 0)).x(), button->mapToGlobal(QPoint(0, button->height())).y());
  EXPECT_EQ(p->filterPopup()->pos(), expected);
  p->filterPopup()->hide();  // the click outside that closes it
  clock.advance_ms(150);
  button->click();
  EXPECT_FALSE(p->filterPopup()->isVisible()) << "the closing click must not reopen it";
  // This makes 150 + 60 = 210 ms since the pop-up closed. The limit lies between the two clicks
  // and runs from the closing; the refused click does not start it again.
  clock.advance_ms(60);
  button->click();
  EXPECT_TRUE(p->filterPopup()->isVisible());
  p->filterPopup()->hide();
}

TEST_F(FilmstripFilterTest, ALayoutResetHidesTheBarAndStoresIt) {
  stored().showFilters = true;
  FilmstripWidget* p = panel(1400, 120);
  // The connection is made here so that the window's signal reaches this panel. Sender and
  // receiver share a thread, so the slot has run by the time the emit below returns.
  QObject::connect(app_->mainWindow(), &ob::MainWindow::layoutReset, p, &FilmstripWidget::hideFilters);
  // Attached after the panel is built, so the announcement counted is the one that hiding the bar
  // causes.
  QSignalSpy announced(app_.get(), &ob::GUIApplication::optionsChanged);
  emit app_->mainWindow()->layoutReset();
  EXPECT_TRUE(p->filterBar()->isHidden());
  EXPECT_FALSE(stored().showFilters);
  EXPECT_GE(announced.count(), 1);
}

}  // namespace
