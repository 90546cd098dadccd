// The table model base: which Qt model signals each database change gives, as
// the GUI thread's radio delivers it inside a tick.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "db/db_test_util.h"
#include "model_test_util.h"
#include "ob/db/schema_context.h"
#include "ob/gui/gui_sqlitemodel.h"
#include "ob_test/log_capture.h"

using namespace ob;

namespace {

constexpr int kColumns = 5;

// A model over the photos whose cells show the row's id; a camera change
// touches the photos the test maps to that camera.
class IdModel : public SqliteModel {
 public:
  IdModel() : SqliteModel(TABLEID_photos, kColumns) {
    SchemaContext(true).radio().addListener(this, TABLEID_cameras);
  }
  QVariant data(const QModelIndex& index, int role) const override {
    if (!index.isValid() || (role != Qt::DisplayRole && role != Qt::UserRole)) return {};
    return QVariant::fromValue<qlonglong>(rowId(index.row()));
  }
  std::vector<std::string> calls;
  std::map<int64_t, std::vector<int64_t>> photosOfCamera;

 protected:
  void invalidateRows(const std::vector<int64_t>& ids) override {
    std::string line = "invalidate";
    for (int64_t id : ids) line += " " + std::to_string(id);
    calls.push_back(line);
  }
  void clearRowCache() override { calls.push_back("clear"); }
  std::vector<int64_t> relatedIds(uint32_t tableId, const std::vector<int64_t>& ids) override {
    std::vector<int64_t> own;
    if (tableId != TABLEID_cameras) return own;
    for (int64_t id : ids) {
      const auto found = photosOfCamera.find(id);
      if (found != photosOfCamera.end()) own.insert(own.end(), found->second.begin(), found->second.end());
    }
    return own;
  }
};

class SqliteModelTest : public ob_test::DbFileFixture {
 protected:
  void sql(const std::string& text) { ASSERT_TRUE(SchemaContext(true).connection().execute(text.c_str())) << text; }
  void insertPhotos(int64_t from, int64_t to) {
    std::string text = "INSERT INTO photos(id, uuid) VALUES ";
    for (int64_t id = from; id <= to; ++id) {
      text += (id == from ? "" : ", ") + ("(" + std::to_string(id) + ", 'p" + std::to_string(id) + "')");
    }
    sql(text);
  }
  // The tick's dispatch of the GUI thread's radio.
  void tick() { SchemaContext(true).radio().dispatch(); }

  std::vector<int64_t> ids(const IdModel& model) {
    std::vector<int64_t> out;
    for (int r = 0; r < model.rowCount(); ++r) out.push_back(model.rowId(r));
    return out;
  }
};

using Lines = std::vector<std::string>;

TEST_F(SqliteModelTest, LoadsIdsAndCellsHaveNoChildren) {
  insertPhotos(1, 3);
  tick();  // the rows are there before the model loads
  IdModel model;
  ob_test::ModelChecker checker(&model);
  EXPECT_EQ(ids(model), (std::vector<int64_t>{1, 2, 3}));
  EXPECT_EQ(model.columnCount(), kColumns);
  const QModelIndex cell = model.index(1, 2);
  ASSERT_TRUE(cell.isValid());
  EXPECT_EQ(model.rowCount(cell), 0);
  EXPECT_EQ(model.columnCount(cell), 0);
  EXPECT_FALSE(static_cast<QAbstractItemModel&>(model).hasChildren(cell));
  EXPECT_EQ(model.data(cell, Qt::UserRole).toLongLong(), 2);
}

TEST_F(SqliteModelTest, SignalsOfOwnTableChanges) {
  insertPhotos(1, 3);
  tick();  // the rows are there before the model loads
  IdModel model;
  ob_test::ModelChecker checker(&model);
  ob_test::SignalLog log(&model);

  insertPhotos(7, 8);
  tick();
  EXPECT_EQ(log.take(), (Lines{"insert 3-4"}));
  EXPECT_EQ(ids(model), (std::vector<int64_t>{1, 2, 3, 7, 8}));
  EXPECT_EQ(model.rowOfId(7), 3);
  EXPECT_EQ(model.rowOfId(8), 4);

  model.calls.clear();
  sql("UPDATE photos SET rating = 3 WHERE id IN (8, 2)");
  tick();
  EXPECT_EQ(log.take(), (Lines{"changed 1,0-4,4 roles 0"}));
  EXPECT_EQ(model.calls.size(), 1u);

  // Deletion of rows 1 and 3: row 3 goes first, then row 1.
  sql("DELETE FROM photos WHERE id IN (2, 7)");
  tick();
  EXPECT_EQ(log.take(), (Lines{"remove 3", "remove 1"}));
  EXPECT_EQ(ids(model), (std::vector<int64_t>{1, 3, 8}));
  EXPECT_EQ(model.rowOfId(8), 2);
  EXPECT_EQ(model.rowOfId(3), 1);
}

TEST_F(SqliteModelTest, UpdateSpanCoversFarRows) {
  insertPhotos(1, 41);
  tick();
  IdModel model;
  ob_test::SignalLog log(&model);
  sql("UPDATE photos SET rating = 1 WHERE id IN (41, 3)");
  tick();
  EXPECT_EQ(log.take(), (Lines{"changed 2,0-40,4 roles 0"}));
}

// A change the model cannot place reloads it whole: nothing row by row.
TEST_F(SqliteModelTest, UnlistedIdResetsTheModel) {
  insertPhotos(1, 3);
  tick();  // the rows are there before the model loads
  IdModel model;
  ob_test::ModelChecker checker(&model);
  ob_test::SignalLog log(&model);
  model.calls.clear();
  model.onUpdate(TABLEID_photos, {2, 99});
  EXPECT_EQ(log.take(), (Lines{"reset"}));
  EXPECT_EQ(model.calls, (Lines{"invalidate 2 99", "clear"}));
  model.onDelete(TABLEID_photos, {3, 99});
  EXPECT_EQ(log.take(), (Lines{"reset"}));
  EXPECT_EQ(ids(model), (std::vector<int64_t>{1, 2, 3}));
}

TEST_F(SqliteModelTest, RelatedTableChanges) {
  insertPhotos(1, 4);
  tick();
  IdModel model;
  ob_test::ModelChecker checker(&model);
  ob_test::SignalLog log(&model);
  model.photosOfCamera[5] = {4, 2, 77};  // 77 is not listed: passed over
  sql("INSERT INTO cameras(id, camera_model_id, uuid, serial_number) VALUES (5, 1, 'c5', 's5'), (6, 1, 'c6', 's6')");
  tick();
  EXPECT_EQ(log.take(), (Lines{"changed 1,0-3,4 roles 0"}));

  model.calls.clear();
  sql("UPDATE cameras SET batch_num = 2 WHERE id = 6");
  tick();
  EXPECT_EQ(log.take(), Lines{});
  EXPECT_EQ(model.calls, Lines{"invalidate"});

  sql("DELETE FROM cameras WHERE id = 6");
  tick();
  EXPECT_EQ(log.take(), (Lines{"changed 0,0-3,4 roles 0"}));
}

TEST_F(SqliteModelTest, RelatedDeletionOnEmptyModelSaysNothing) {
  IdModel model;
  ob_test::SignalLog log(&model);
  sql("INSERT INTO cameras(id, camera_model_id, uuid, serial_number) VALUES (5, 1, 'c5', 's5')");
  sql("DELETE FROM cameras WHERE id = 5");
  tick();
  EXPECT_EQ(log.take(), Lines{});
  EXPECT_EQ(model.calls.back(), "clear");
}

// An insert queued before the model subscribed, whose row the model's load
// already read, is an update of that row: one row per id, and later changes
// reach the right rows.
TEST_F(SqliteModelTest, InsertOfListedIdIsAnUpdate) {
  insertPhotos(1, 2);
  IdModel early;  // an earlier listener of the photos, as the application has
  tick();
  insertPhotos(3, 4);
  IdModel model;  // reads 1..4 while 3 and 4 are still queued
  ob_test::ModelChecker checker(&model);
  ob_test::SignalLog log(&model);
  insertPhotos(5, 5);
  ob_test::LogCapture capture;
  tick();
  EXPECT_EQ(log.take(), (Lines{"insert 4", "changed 2,0-3,4 roles 0"}));
  EXPECT_EQ(ids(model), (std::vector<int64_t>{1, 2, 3, 4, 5}));
  // Expected (a background read lists rows before their inserts arrive), so
  // not reported as a fault.
  EXPECT_FALSE(capture.has_assert("m_idToRow.find(recordId) == m_idToRow.end()"));

  sql("DELETE FROM photos WHERE id = 4");
  tick();
  EXPECT_EQ(log.take(), (Lines{"remove 3"}));
  EXPECT_EQ(ids(model), (std::vector<int64_t>{1, 2, 3, 5}));
}

}  // namespace
