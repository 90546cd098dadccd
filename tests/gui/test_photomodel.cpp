// The photo table: cells as the row query reads them, the rating's display and
// edit, and edits reaching the grid (the recording grid) as one command.
#include <gtest/gtest.h>

#include <QIcon>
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

using namespace ob;

namespace {

class PhotoModelTest : public ob_test::ModelDbFixture {
 protected:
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

// Rows are read by one pass, and a burst of changes by one query; after each
// burst the cells equal those of a model that reads the database afresh.
TEST_F(PhotoModelTest, OnePassThenOneQueryPerBurst) {
  PhotoGridModel model;
  ob_test::ModelChecker checker(&model);
  ASSERT_EQ(cellsById(model), cellsById(PhotoGridModel()));
  EXPECT_EQ(model.rowQueries(), 1u);
  struct Case {
    const char* name;
    const char* change;
    uint64_t queries;
  };
  const Case cases[] = {
      {"ratings of two photos", "UPDATE photos SET rating = 4, session_name = 'late' WHERE id IN (2, 3)", 1},
      {"three new photos",
       "INSERT INTO photos(id, uuid, name, camera_id, location) VALUES (6, 'u6', 'N6.JPG', 1, 'Local Disk'),"
       " (7, 'u7', 'N7.JPG', 3, 'Camera'), (8, 'u8', 'N8.JPG', NULL, 'Camera')",
       1},
      {"camera renamed and regrouped", "UPDATE camera_metadata SET name = 'right', group_name = 'C' WHERE id = 9", 1},
      {"a group for a camera without one", "INSERT INTO camera_metadata(id, camera_id, name, group_name) VALUES (30, 2, 'mid', 'D')", 1},
      {"a photo moved to another camera", "UPDATE photos SET camera_id = 3 WHERE id = 6", 1},
      {"most photos hidden, read by a new pass", "UPDATE photos SET is_hidden = 1 WHERE id >= 2", 1},
      {"a photo deleted", "DELETE FROM photos WHERE id = 4", 1},
      {"camera metadata deleted, read by a new pass", "DELETE FROM camera_metadata WHERE id = 10", 1},
  };
  for (const Case& c : cases) {
    const uint64_t before = model.rowQueries();
    sql(c.change);
    tick();
    EXPECT_EQ(cellsById(model), cellsById(PhotoGridModel())) << c.name;
    EXPECT_EQ(model.rowQueries() - before, c.queries) << c.name;
  }
  EXPECT_EQ(model.rowCount(), 7);
}

// Location icons (a hidden photo's first) in Location and Name and location,
// backup icons in Backup, none elsewhere.
TEST_F(PhotoModelTest, Icons) {
  ob_test::ensure_qapplication();
  Resources resources;
  resources.load();
  PhotoGridModel model(&resources);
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
