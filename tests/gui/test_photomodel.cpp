// The photo table: cells as the row query reads them, the rating's display and
// edit, edits reaching the grid (the recording grid) as one command, and the
// pass that reads the rows on a worker thread: changes during it, Refresh
// during it, and the model destroyed during it.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QEvent>
#include <QIcon>
#include <QSignalSpy>
#include <functional>
#include <memory>
#include <utility>
#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "gui_qapp.h"
#include "model_test_util.h"
#include "ob/app/app_resources.h"
#include "ob_test/model_db_fixture.h"
#include "ob/db/schema_context.h"
#include "ob/gui/gui_photomodel.h"
#include "ob_test/grid_recorder.h"
#include "ob_test/photo_rows.h"
#include "ob_test/wait_until.h"

using namespace ob;

namespace {

class PhotoModelTest : public ob_test::ModelDbFixture {
 protected:
  // Landing a pass takes the event loop.
  void SetUp() override {
    ob_test::ensure_qapplication();
    ModelDbFixture::SetUp();
  }
  // The model lists ids in the order the id query gives (an index of the
  // table may decide it): tests find rows by id.
  static QModelIndex at(const PhotoGridModel& model, int64_t id, int column) {
    return model.index(model.rowOfId(id), column);
  }
  // "changed a,0-b,22 roles 0" over the rows of these ids.
  static std::string span(const PhotoGridModel& model, std::vector<int64_t> ids) {
    int first = model.rowCount(), last = -1;
    for (int64_t id : ids) {
      first = std::min(first, model.rowOfId(id));
      last = std::max(last, model.rowOfId(id));
    }
    return "changed " + std::to_string(first) + ",0-" + std::to_string(last) + ",22 roles 0";
  }
  static std::vector<std::string> row(const QAbstractItemModel& model, int r) {
    std::vector<std::string> out;
    for (int c = 0; c < model.columnCount(); ++c) out.push_back(model.index(r, c).data().toString().toStdString());
    return out;
  }
};

using Lines = std::vector<std::string>;

TEST_F(PhotoModelTest, Cells) {
  PhotoGridModel model;
  ASSERT_TRUE(ob_test::wait_for_photo_rows(model));
  ob_test::ModelChecker checker(&model);
  ASSERT_EQ(model.rowCount(), 5);
  EXPECT_EQ(row(model, model.rowOfId(1)), (Lines{"Local Disk", "IMG_0001.JPG", "IMG_0001.JPG", "left", "studio", "3", "12", "morning",
                                  "6000x4000", "JPEG", "f/5.6", "1/125", "200", "50mm", "5.00 MB",
                                  "2026-01-02 03:04:05", "2026-01-02 03:04:06", "AB12", "In Progress", "3", "false",
                                  "true", "true"}));
  EXPECT_EQ(row(model, model.rowOfId(2)), (Lines{"Camera", "IMG_0002.JPG", "IMG_0002.JPG", "left", "", "0", "0", "", "", "Raw", "", "",
                                  "", "", "1.43 MB", "", "", "", "None", "", "true", "true", "false"}));
  // No size known yet: nothing rather than "0.00 MB"; small files keep their figures.
  EXPECT_EQ(at(model, 3, PhotoGridModel::Filesize).data().toString(), "");
  EXPECT_EQ(at(model, 4, PhotoGridModel::Filesize).data().toString(), "10 bytes");
  EXPECT_EQ(at(model, 3, PhotoGridModel::Camera).data().toString(), "");  // camera 2 has no metadata
  // Rating: empty display when 0, the number in the edit role.
  EXPECT_EQ(at(model, 2, PhotoGridModel::Rating).data(Qt::EditRole), QVariant(0u));
  EXPECT_EQ(at(model, 1, PhotoGridModel::Rating).data(Qt::EditRole), QVariant(3u));
  EXPECT_EQ(model.index(0, PhotoGridModel::Batch).data().typeId(), QMetaType::Int);
  EXPECT_EQ(model.headerData(2, Qt::Horizontal).toString(), "Name and location");
  EXPECT_FALSE(model.headerData(23, Qt::Horizontal).isValid());
  EXPECT_FALSE(model.headerData(1, Qt::Vertical).isValid());
  for (int c = 0; c < model.columnCount(); ++c) {
    EXPECT_EQ(model.flags(model.index(0, c)).testFlag(Qt::ItemIsEditable), c == PhotoGridModel::Rating) << c;
  }
  EXPECT_FALSE(model.index(0, 0).data(Qt::DecorationRole).isValid());  // no icon set given
  EXPECT_EQ(photoIdFromIndex(at(model, 3, 5)).value, 3);
  EXPECT_EQ(photoIdFromIndex(QModelIndex()).value, -1);
}

// The row query against the sqlite3 tool's reading of the same file.
TEST_F(PhotoModelTest, RowQueryMatchesSqlite3) {
  PhotoGridModel model;
  ASSERT_TRUE(ob_test::wait_for_photo_rows(model));
  std::string out;
  if (!ob_test::sqlite3_output(dbPath(),
                               "SELECT p.location, CASE WHEN p.name != '' THEN p.name ELSE p.computed_name END,"
                               " cm.name, n.name, p.width || 'x' || p.height, p.rating FROM photos p"
                               " LEFT JOIN camera_metadata cm ON p.camera_id = cm.camera_id"
                               " LEFT JOIN nodes n ON p.node_id = n.id ORDER BY p.id",
                               &out)) {
    GTEST_SKIP() << "no sqlite3 tool";
  }
  std::string ours;
  for (int64_t id = 1; id <= model.rowCount(); ++id) {
    const int r = model.rowOfId(id);
    for (int c : {PhotoGridModel::Location, PhotoGridModel::Name, PhotoGridModel::Camera, PhotoGridModel::Node,
                  PhotoGridModel::Size}) {
      ours += model.index(r, c).data().toString().toStdString() + "|";
    }
    ours += model.index(r, PhotoGridModel::Rating).data(Qt::EditRole).toString().toStdString() + "\n";
  }
  EXPECT_EQ(ours, out);
}

TEST_F(PhotoModelTest, RatingEditsGoToTheGrid) {
  PhotoGridModel model;
  ASSERT_TRUE(ob_test::wait_for_photo_rows(model));
  ob_test::GridRecorder grid;
  ob_test::SignalLog log(&model);
  const QModelIndex rating = at(model, 1, PhotoGridModel::Rating);
  struct Case {
    QVariant value;
    bool accepted;
    Lines sent;
  };
  const Case cases[] = {
      {QVariant(7), true, {"set_photo_rating Single 1 [] 5"}},
      {QVariant(-2), true, {"set_photo_rating Single 1 [] 0"}},
      {QVariant(QString(" 4 ")), true, {"set_photo_rating Single 1 [] 4"}},
      {QVariant(QString("abc")), false, {}},
      {QVariant(QString("")), false, {}},
      {QVariant(QString("2.5")), false, {}},
      {QVariant(), false, {}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(model.setData(rating, c.value, Qt::EditRole), c.accepted) << c.value.toString().toStdString();
    EXPECT_EQ(grid.take(), c.sent) << c.value.toString().toStdString();
  }
  EXPECT_FALSE(model.setData(rating, 3, Qt::DisplayRole));
  EXPECT_FALSE(model.setData(at(model, 1, PhotoGridModel::Backup), 3, Qt::EditRole));
  EXPECT_EQ(grid.take(), Lines{});
  EXPECT_EQ(log.take(), Lines{});  // the change comes back from the database
}

TEST_F(PhotoModelTest, CameraAndNodeNamesRepaintTheirPhotos) {
  PhotoGridModel model;
  ASSERT_TRUE(ob_test::wait_for_photo_rows(model));
  ob_test::ModelChecker checker(&model);
  ob_test::SignalLog log(&model);
  EXPECT_EQ(at(model, 2, PhotoGridModel::Camera).data().toString(), "left");
  sql("UPDATE camera_metadata SET name = 'right' WHERE id = 9");
  tick();
  EXPECT_EQ(log.take(), (Lines{span(model, {1, 2})}));
  EXPECT_EQ(at(model, 2, PhotoGridModel::Camera).data().toString(), "right");
  sql("UPDATE nodes SET name = 'hall' WHERE id = 4");
  tick();
  EXPECT_EQ(log.take(), (Lines{span(model, {1, 3})}));
  EXPECT_EQ(at(model, 3, PhotoGridModel::Node).data().toString(), "hall");
  sql("DELETE FROM nodes WHERE id = 4");
  tick();
  EXPECT_EQ(log.take(), (Lines{span(model, {1, 2, 3, 4, 5})}));
}

// Every cell of every row by photo id, the camera group included.
std::map<int64_t, Lines> cellsById(const PhotoGridModel& model) {
  std::map<int64_t, Lines> out;
  for (int r = 0; r < model.rowCount(); ++r) {
    Lines cells;
    for (int c = 0; c < model.columnCount(); ++c) {
      cells.push_back(model.index(r, c).data(Qt::EditRole).toString().toStdString());
    }
    cells.push_back(model.index(r, 0).data(PhotoGridModel::GroupRole).toString().toStdString());
    out[model.rowId(r)] = cells;
  }
  return out;
}

// The cells of a model that reads the database afresh.
std::map<int64_t, Lines> freshCells() {
  PhotoGridModel fresh;
  EXPECT_TRUE(ob_test::wait_for_photo_rows(fresh));
  return cellsById(fresh);
}

// Rows are read by one pass off the GUI thread, and a burst of changes by one
// query on it; a burst larger than kBurstRows, or a change that may touch
// every row, by a new pass. After each the cells equal a fresh model's.
TEST_F(PhotoModelTest, OnePassThenOneQueryPerBurst) {
  PhotoGridModel model;
  EXPECT_TRUE(model.isLoading());
  EXPECT_EQ(model.rowCount(), 0);
  ASSERT_TRUE(ob_test::wait_for_photo_rows(model));
  ob_test::ModelChecker checker(&model);
  ASSERT_EQ(cellsById(model), freshCells());
  EXPECT_EQ(model.rowQueries(), 0u);
  EXPECT_EQ(model.passesStarted(), 1u);
  struct Case {
    const char* name;
    const char* change;
    uint64_t queries;
    uint64_t passes;
  };
  const Case cases[] = {
      {"ratings of two photos", "UPDATE photos SET rating = 4, session_name = 'late' WHERE id IN (2, 3)", 1, 0},
      {"three new photos",
       "INSERT INTO photos(id, uuid, name, camera_id, location) VALUES (6, 'u6', 'N6.JPG', 1, 'Local Disk'),"
       " (7, 'u7', 'N7.JPG', 3, 'Camera'), (8, 'u8', 'N8.JPG', NULL, 'Camera')",
       1, 0},
      {"camera renamed and regrouped", "UPDATE camera_metadata SET name = 'right', group_name = 'C' WHERE id = 9", 1, 0},
      {"a group for a camera without one", "INSERT INTO camera_metadata(id, camera_id, name, group_name) VALUES (30, 2, 'mid', 'D')", 1, 0},
      {"a photo moved to another camera", "UPDATE photos SET camera_id = 3 WHERE id = 6", 1, 0},
      {"most photos hidden", "UPDATE photos SET is_hidden = 1 WHERE id >= 2", 1, 0},
      {"a photo deleted", "DELETE FROM photos WHERE id = 4", 1, 0},
      {"camera metadata deleted, read by a new pass", "DELETE FROM camera_metadata WHERE id = 10", 0, 1},
      {"six hundred new photos, read by a new pass",
       "WITH RECURSIVE n(i) AS (SELECT 1000 UNION ALL SELECT i + 1 FROM n WHERE i < 1599)"
       " INSERT INTO photos(id, uuid, name, camera_id, location) SELECT i, 'u' || i, 'N' || i, 1, 'Camera' FROM n",
       0, 1},
      {"six hundred photos renamed, read by a new pass", "UPDATE photos SET name = 'R' || id WHERE id >= 1000", 0, 1},
  };
  for (const Case& c : cases) {
    const uint64_t queries = model.rowQueries();
    const uint64_t passes = model.passesStarted();
    sql(c.change);
    tick();
    EXPECT_EQ(model.isLoading(), c.passes > 0) << c.name;
    ASSERT_TRUE(ob_test::wait_for_photo_rows(model)) << c.name;
    EXPECT_EQ(cellsById(model), freshCells()) << c.name;
    EXPECT_EQ(model.rowQueries() - queries, c.queries) << c.name;
    EXPECT_EQ(model.passesStarted() - passes, c.passes) << c.name;
  }
  EXPECT_EQ(model.rowCount(), 607);
}

// Runs `during` on the GUI thread once a pass's rows have reached it and just
// before they land: what it changes is surely newer than the pass's snapshot.
class BeforeLanding : public QObject {
 public:
  BeforeLanding(QObject* model, std::function<void()> during) : m_during(std::move(during)) {
    model->installEventFilter(this);
  }
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::MetaCall && m_during) std::exchange(m_during, nullptr)();
    return false;
  }

 private:
  std::function<void()> m_during;
};

// Changes heard while a pass runs are not lost, whether the pass's snapshot
// holds them or not: each burst, made before the pass has read (at its start)
// or after (just before it lands), ends with cells equal to a fresh model's,
// without another pass.
TEST_F(PhotoModelTest, ChangesDuringAPassAreReadOnceItLands) {
  const char* const bursts[] = {
      "UPDATE photos SET rating = 2, name = 'again' WHERE id IN (1, 5)",
      "INSERT INTO photos(id, uuid, name, camera_id, location) VALUES (40, 'u40', 'N40.JPG', 1, 'Camera')",
      "DELETE FROM photos WHERE id IN (2, 40)",
      "UPDATE camera_metadata SET name = 'moved' WHERE id = 10",
      ("UPDATE photos SET rating = rating + 1; INSERT OR REPLACE INTO photos(id, uuid, name, camera_id, location)"
       " VALUES (41, 'u41', 'N41.JPG', 3, 'Local Disk'); DELETE FROM photos WHERE id = 3"),
  };
  for (const bool atLanding : {false, true}) {
    for (const char* burst : bursts) {
      PhotoGridModel model;
      ob_test::ModelChecker checker(&model);
      auto change = [&] {
        EXPECT_TRUE(model.isLoading());
        sql(burst);
        tick();
      };
      std::unique_ptr<BeforeLanding> later;
      if (atLanding) {
        later = std::make_unique<BeforeLanding>(&model, change);
      } else {
        change();
      }
      ASSERT_TRUE(ob_test::wait_for_photo_rows(model)) << burst;
      EXPECT_EQ(cellsById(model), freshCells()) << burst << (atLanding ? " at landing" : " at start");
      EXPECT_EQ(model.passesStarted(), 1u) << burst;
    }
  }
}

// A change that may touch every row (a camera's metadata or a node deleted),
// heard while a pass runs, may be newer than the pass's snapshot: the rows are
// read by one more pass once it lands, never left as the older snapshot shows.
TEST_F(PhotoModelTest, ChangesOfEveryRowDuringAPassAreReadByOneMorePass) {
  struct Change {
    const char* sql;
    const char* undo;  // for the next round
  };
  const Change changes[] = {
      {"DELETE FROM camera_metadata WHERE id = 10",
       "INSERT INTO camera_metadata(id, camera_id, name, group_name) VALUES (10, 3, 'Left', 'B')"},
      {"DELETE FROM nodes WHERE id = 4", "INSERT INTO nodes(id, name, address) VALUES (4, 'studio', '127.0.0.1')"},
  };
  for (const bool atLanding : {false, true}) {
    for (const Change& change : changes) {
      auto model = std::make_unique<PhotoGridModel>();
      ob_test::ModelChecker checker(model.get());
      bool applied = false;
      auto apply = [&] {
        applied = true;
        EXPECT_TRUE(model->isLoading());
        sql(change.sql);
        tick();
      };
      std::unique_ptr<BeforeLanding> later;
      if (atLanding) {
        later = std::make_unique<BeforeLanding>(model.get(), apply);
      } else {
        apply();
      }
      ASSERT_TRUE(ob_test::wait_for_photo_rows(*model)) << change.sql;
      EXPECT_TRUE(applied) << change.sql;
      EXPECT_EQ(cellsById(*model), freshCells()) << change.sql << (atLanding ? " at landing" : " at start");
      EXPECT_EQ(model->passesStarted(), 2u) << change.sql;
      model.reset();
      sql(change.undo);
      tick();
    }
  }
}

// A Refresh while a pass runs ends that pass: only the newer one lands, in
// one model reset.
TEST_F(PhotoModelTest, RefreshDuringAPassRestartsIt) {
  PhotoGridModel model;
  ob_test::ModelChecker checker(&model);
  ob_test::SignalLog log(&model);
  QSignalSpy loading(&model, &PhotoGridModel::loadingChanged);
  sql("UPDATE photos SET name = 'late' WHERE id = 1");
  model.resetRows();
  model.resetRows();
  EXPECT_EQ(model.passesStarted(), 3u);
  ASSERT_TRUE(ob_test::wait_for_photo_rows(model));
  EXPECT_EQ(log.take(), Lines{"reset"});
  EXPECT_EQ(loading.size(), 1);  // false, once: the model was loading from its start
  EXPECT_EQ(at(model, 1, PhotoGridModel::Name).data().toString(), "late");
  EXPECT_EQ(cellsById(model), freshCells());
  // Refresh after it has landed: shown rows stay until the new ones come.
  model.resetRows();
  EXPECT_TRUE(model.isLoading());
  EXPECT_EQ(model.rowCount(), 5);
  ASSERT_TRUE(ob_test::wait_for_photo_rows(model));
  EXPECT_EQ(log.take(), Lines{"reset"});
}

// The rows a landing replaces (230,000 cells at 10,000 photos) go back to
// the worker to be freed there: nothing else keeps them, neither the queued
// call that brought the new rows nor the worker's own copy.
TEST_F(PhotoModelTest, ReplacedRowsAreFreedOnTheWorker) {
  PhotoGridModel model;
  ASSERT_TRUE(ob_test::wait_for_photo_rows(model));
  for (int refresh = 0; refresh < 3; ++refresh) {
    model.resetRows();
    ASSERT_TRUE(ob_test::wait_for_photo_rows(model));
  }
  EXPECT_EQ(model.passesStarted(), 4u);
  EXPECT_EQ(model.rowsFreedOffWorker(), 0u);
}

// The model destroyed while its pass reads 5,000 rows, or while their landing
// may wait in the event queue: the worker stops and is joined, and nothing
// lands on the gone model (the sanitizer build watches).
TEST_F(PhotoModelTest, DestroyedDuringAPass) {
  sql("WITH RECURSIVE n(i) AS (SELECT 100 UNION ALL SELECT i + 1 FROM n WHERE i < 5099)"
      " INSERT INTO photos(id, uuid, name, camera_id, location) SELECT i, 'u' || i, 'N' || i, 1, 'Camera' FROM n");
  tick();
  for (int round = 0; round < 6; ++round) {
    auto model = std::make_unique<PhotoGridModel>();
    EXPECT_TRUE(model->isLoading());
    if (round % 2 == 1) model->resetRows();
    if (round >= 4) QCoreApplication::processEvents();
    model.reset();
    QCoreApplication::processEvents();
  }
  PhotoGridModel last;
  ASSERT_TRUE(ob_test::wait_for_photo_rows(last));
  EXPECT_EQ(last.rowCount(), 5005);
}

// Location icons (a hidden photo's first) in Location and Name and location,
// backup icons in Backup, none elsewhere.
TEST_F(PhotoModelTest, Icons) {
  ob_test::ensure_qapplication();
  Resources resources;
  resources.load();
  PhotoGridModel model(&resources);
  ASSERT_TRUE(ob_test::wait_for_photo_rows(model));
  ob_test::ModelChecker checker(&model);
  struct Case {
    int64_t photo;
    QIcon* location;
    QIcon* backup;
  };
  const Case cases[] = {
      {1, resources.location1Icon, resources.nodeBusyIcon},     // Local Disk, In Progress
      {2, resources.location4Icon, resources.statusOfflineIcon},  // hidden on the card, None
      {3, resources.location3Icon, resources.nodeErrorIcon},    // Deleted, Failed
      {4, resources.location4Icon, resources.nodeReadyIcon},    // hidden and orphaned, Complete
      {5, resources.location1Icon, resources.nodeBusyIcon},     // Local Disk, Pending
  };
  auto key = [&](int64_t photo, int column) {
    return at(model, photo, column).data(Qt::DecorationRole).value<QIcon>().cacheKey();
  };
  for (const Case& c : cases) {
    EXPECT_EQ(key(c.photo, PhotoGridModel::Location), c.location->cacheKey()) << c.photo;
    EXPECT_EQ(key(c.photo, PhotoGridModel::NameAndLocation), c.location->cacheKey()) << c.photo;
    EXPECT_EQ(key(c.photo, PhotoGridModel::Backup), c.backup->cacheKey()) << c.photo;
    EXPECT_FALSE(at(model, c.photo, PhotoGridModel::Name).data(Qt::DecorationRole).isValid()) << c.photo;
  }
  sql("UPDATE photos SET is_hidden = 0 WHERE id = 4; UPDATE photos SET location = 'Camera' WHERE id = 1");
  tick();
  EXPECT_EQ(key(4, PhotoGridModel::Location), resources.location3Icon->cacheKey());
  EXPECT_EQ(key(1, PhotoGridModel::Location), resources.location2Icon->cacheKey());
  resources.release();
}

}  // namespace
