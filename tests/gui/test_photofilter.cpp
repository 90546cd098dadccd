// The photo filters over the model fixture: each filter alone, combined, after
// a change of the source, and again with an unchanged value.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <QItemSelectionModel>
#include <algorithm>
#include <functional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "ob_test/model_db_fixture.h"
#include "model_test_util.h"
#include "ob/db/db_operation.h"
#include "ob/db/db_statement.h"
#include "ob/db/schema_context.h"
#include "ob/gui/gui_photofilter.h"
#include "ob/gui/gui_photomodel.h"
#include "gui_qapp.h"
#include "ob_test/photo_rows.h"

using namespace ob;

namespace {

using Ids = std::set<int64_t>;

class PhotoFilterTest : public ob_test::ModelDbFixture {
 protected:
  // Landing the photo model's pass takes the event loop.
  void SetUp() override {
    ob_test::ensure_qapplication();
    ModelDbFixture::SetUp();
  }
  static Ids shown(const QAbstractItemModel& proxy) {
    Ids ids;
    for (int r = 0; r < proxy.rowCount(); ++r) ids.insert(photoIdFromIndex(proxy.index(r, 3)).value);
    return ids;
  }
};

TEST_F(PhotoFilterTest, EachFilterAloneAndCombined) {
  PhotoGridModel model;
  ASSERT_TRUE(ob_test::wait_for_photo_rows(model));
  struct Case {
    const char* name;
    std::function<void(FilteredPhotoModel&)> set;
    Ids ids;
  };
  const Case cases[] = {
      {"none", [](FilteredPhotoModel&) {}, {1, 2, 3, 4, 5}},
      {"hidden off", [](FilteredPhotoModel& p) { p.showHidden(false); }, {1, 3, 5}},
      {"on card off", [](FilteredPhotoModel& p) { p.showOnCard(false); }, {1, 4, 5}},
      {"videos off", [](FilteredPhotoModel& p) { p.showVideos(false); }, {1, 2, 4}},
      {"not backed up off", [](FilteredPhotoModel& p) { p.showNotBackedUp(false); }, {1, 3, 4, 5}},
      {"camera left", [](FilteredPhotoModel& p) { p.setFilterCamera("left"); }, {1, 2}},
      {"camera Left", [](FilteredPhotoModel& p) { p.setFilterCamera("Left"); }, {4, 5}},
      {"camera off", [](FilteredPhotoModel& p) { p.setFilterCamera(""); }, {1, 2, 3, 4, 5}},
      {"group A", [](FilteredPhotoModel& p) { p.setFilterGroup("A"); }, {1, 2}},
      {"group a", [](FilteredPhotoModel& p) { p.setFilterGroup("a"); }, {}},
      {"group B", [](FilteredPhotoModel& p) { p.setFilterGroup("B"); }, {4, 5}},
      {"formats JPEG", [](FilteredPhotoModel& p) { p.setFilterImageTypes({"JPEG"}); }, {1, 5}},
      {"formats Raw TIFF", [](FilteredPhotoModel& p) { p.setFilterImageTypes({"Raw", "TIFF"}); }, {2, 4}},
      {"ratings 0", [](FilteredPhotoModel& p) { p.setFilterRatings({0}); }, {2, 3}},
      {"ratings 4 5", [](FilteredPhotoModel& p) { p.setFilterRatings({4, 5}); }, {4, 5}},
      {"locations Local Disk", [](FilteredPhotoModel& p) { p.setFilterLocations({"Local Disk"}); }, {1, 5}},
      {"locations local disk", [](FilteredPhotoModel& p) { p.setFilterLocations({"local disk"}); }, {}},
      {"batch 0", [](FilteredPhotoModel& p) { p.setFilterBatchNum(0); }, {2, 4}},
      {"batch 3", [](FilteredPhotoModel& p) { p.setFilterBatchNum(3); }, {1, 5}},
      {"batch off", [](FilteredPhotoModel& p) { p.setFilterBatchNum(-4); }, {1, 2, 3, 4, 5}},
      {"session name", [](FilteredPhotoModel& p) { p.setFilterSessionName("morning"); }, {1, 4}},
      {"session name blank", [](FilteredPhotoModel& p) { p.setFilterSessionName("morning "); }, {}},
      {"session number", [](FilteredPhotoModel& p) { p.setFilterSessionNum(12); }, {1, 5}},
      {"group B, no videos",
       [](FilteredPhotoModel& p) {
         p.setFilterGroup("B");
         p.showVideos(false);
       },
       {4}},
      {"Local Disk rated 3",
       [](FilteredPhotoModel& p) {
         p.setFilterLocations({"Local Disk"});
         p.setFilterRatings({3});
       },
       {1}},
      {"session 12 batch 3 camera Left",
       [](FilteredPhotoModel& p) {
         p.setFilterSessionNum(12);
         p.setFilterBatchNum(3);
         p.setFilterCamera("Left");
       },
       {5}},
  };
  for (const Case& c : cases) {
    FilteredPhotoModel proxy(&model);
    ob_test::ModelChecker checker(&proxy);
    c.set(proxy);
    EXPECT_EQ(shown(proxy), c.ids) << c.name;
  }
}

TEST_F(PhotoFilterTest, FollowsTheSourceAndFiltersAgainOnEveryCall) {
  PhotoGridModel model;
  ASSERT_TRUE(ob_test::wait_for_photo_rows(model));
  FilteredPhotoModel proxy(&model);
  ob_test::ModelChecker checker(&proxy);
  proxy.setFilterGroup("A");
  EXPECT_EQ(shown(proxy), (Ids{1, 2}));
  // Moving camera 1 to another group repaints its photos, which leave.
  sql("UPDATE camera_metadata SET group_name = 'C' WHERE id = 9");
  tick();
  EXPECT_EQ(shown(proxy), Ids{});
  proxy.setFilterGroup("C");
  EXPECT_EQ(shown(proxy), (Ids{1, 2}));

  // A change that the proxy does not hear of shows after the same value again.
  proxy.setFilterGroup("");
  proxy.showHidden(false);
  EXPECT_EQ(shown(proxy), (Ids{1, 3, 5}));
  sql("UPDATE photos SET is_hidden = 1 WHERE id = 1");
  model.blockSignals(true);
  tick();
  model.blockSignals(false);
  EXPECT_EQ(shown(proxy), (Ids{1, 3, 5}));
  proxy.showHidden(false);
  EXPECT_EQ(shown(proxy), (Ids{3, 5}));
}

// Over the fifty photos as well: the filmstrip's own filters, and the ratings
// filter, where a photo rated above five (drawn with five stars) counts as
// five.
TEST_F(PhotoFilterTest, FiftyPhotosThroughTheFilmstripsFiltersAndTheRatings) {
  fillFiftyPhotos();
  PhotoGridModel model;
  ASSERT_TRUE(ob_test::wait_for_photo_rows(model));
  Ids onDisk = {1};  // of the five: the only one shown, saved and no video
  Ids fiveStars = {4};
  Ids none = {2, 3};
  for (int i = 0; i < ob_test::kFiftyPhotos; ++i) {
    const ob_test::FiftyPhoto p = ob_test::fifty_photo(i, "");
    if (!p.video && !p.orphaned) onDisk.insert(p.id);
    if (p.rating >= 5) fiveStars.insert(p.id);
    if (p.rating == 0) none.insert(p.id);
  }
  ASSERT_EQ(onDisk.size(), 49u);
  ASSERT_EQ(fiveStars.size(), 19u);
  struct Case {
    const char* name;
    std::function<void(FilteredPhotoModel&)> set;
    Ids ids;
  };
  const Case cases[] = {
      {"filmstrip",
       [](FilteredPhotoModel& p) {
         p.showHidden(false);
         p.setFilterLocations({"Camera", "Local Disk"});
         p.showOnCard(true);
         p.showVideos(false);
       },
       onDisk},
      {"ratings 5", [](FilteredPhotoModel& p) { p.setFilterRatings({5}); }, fiveStars},
      {"ratings 0", [](FilteredPhotoModel& p) { p.setFilterRatings({0}); }, none},
      {"ratings 6 (no such choice)", [](FilteredPhotoModel& p) { p.setFilterRatings({6}); }, {}},
  };
  for (const Case& c : cases) {
    FilteredPhotoModel proxy(&model);
    ob_test::ModelChecker checker(&proxy);
    c.set(proxy);
    EXPECT_EQ(shown(proxy), c.ids) << c.name;
  }
}

// The group filter over the fifty photos and the five: the photos the
// database joins to the group's cameras, read from the rows the model holds
// (no query a row).
TEST_F(PhotoFilterTest, GroupFilterMatchesTheDatabaseWithoutQueries) {
  fillFiftyPhotos();
  PhotoGridModel model;
  ASSERT_TRUE(ob_test::wait_for_photo_rows(model));
  FilteredPhotoModel proxy(&model);
  ob_test::ModelChecker checker(&proxy);
  for (const char* group : {"A", "B", "a", "C"}) {
    Ids expected;
    SchemaContext schema(true);
    DbStatement select;
    ASSERT_TRUE(select.prepare(schema.connection(), String("SELECT p.id FROM photos p JOIN camera_metadata cm"
                                                           " ON p.camera_id = cm.camera_id WHERE cm.group_name = ?")));
    DbOperation op = select.operation();
    ASSERT_TRUE(op.bindText(1, String(group)));
    while (op.step().value() == DbOperation::Row) expected.insert(op.columnInt64(0).value());
    const uint64_t before = model.rowQueries();
    proxy.setFilterGroup(group);
    EXPECT_EQ(shown(proxy), expected) << group;
    EXPECT_LE(model.rowQueries() - before, 1u) << group;
  }
}

// A burst of rating changes through a proxy sorted by rating: the order
// follows the new ratings and the selected photos stay selected.
TEST_F(PhotoFilterTest, BurstKeepsSortOrderAndSelection) {
  fillFiftyPhotos();
  PhotoGridModel model;
  ASSERT_TRUE(ob_test::wait_for_photo_rows(model));
  FilteredPhotoModel proxy(&model);
  ob_test::ModelChecker checker(&proxy);
  proxy.setDynamicSortFilter(true);
  proxy.sort(PhotoGridModel::Rating, Qt::AscendingOrder);
  QItemSelectionModel selection(&proxy);
  auto selectedIds = [&] {
    Ids ids;
    for (const QModelIndex& index : selection.selectedRows()) ids.insert(photoIdFromIndex(index).value);
    return ids;
  };
  for (int r = 0; r < proxy.rowCount(); ++r) {
    const int64_t id = photoIdFromIndex(proxy.index(r, 0)).value;
    if (id % 7 == 0) selection.select(proxy.index(r, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
  }
  const Ids chosen = selectedIds();
  ASSERT_FALSE(chosen.empty());
  for (int round = 0; round < 3; ++round) {
    sql("UPDATE photos SET rating = (id * 3 + " + std::to_string(round) + ") % 6 WHERE id % 2 = 0");
    tick();
    std::vector<std::pair<int, int64_t>> order;
    for (int r = 0; r < proxy.rowCount(); ++r) {
      order.emplace_back(proxy.index(r, PhotoGridModel::Rating).data(Qt::EditRole).toInt(),
                         photoIdFromIndex(proxy.index(r, 0)).value);
    }
    EXPECT_TRUE(std::is_sorted(order.begin(), order.end(),
                               [](const auto& a, const auto& b) { return a.first < b.first; }))
        << round;
    SchemaContext schema(true);
    for (const auto& [rating, id] : order) {
      EXPECT_EQ(static_cast<int>(schema.getPhoto(PhotoId(id)).rating), rating) << id;
    }
    EXPECT_EQ(selectedIds(), chosen) << round;
  }
}

// The proxy reads the photo model's cells in place to sort: every column in
// both orders, with ties, texts differing only in case and empty cells, and
// case-insensitive too, gives exactly the order of Qt's own proxy.
TEST_F(PhotoFilterTest, SortsAsQtsOwnProxy) {
  sql("INSERT INTO photos(id, uuid, name, camera_id, location, date_added, session_num, rating) VALUES"
      " (6, 'u6', 'img_0001.jpg', 1, 'Camera', '2026-01-02 03:04:06', 12, 3),"
      " (7, 'u7', 'Img_0001.JPG', 3, 'Local Disk', '', 0, 0),"
      " (8, 'u8', '', NULL, 'Camera', '2026-01-02 03:04:06', -3, 2),"
      // Beyond ASCII, beyond 16 bits (a surrogate pair), and longer than the
      // sort's copies of short texts, sharing their start.
      " (9, 'u9', 'é.JPG', 1, 'Camera', '2026-01-02 03:04:05', 1, 1),"
      " (10, 'u10', '\xF0\x9F\x98\x80.JPG', 3, 'Camera', '2026-01-02 03:04:07', 1, 1),"
      " (11, 'u11', 'ｚ.JPG', 1, 'Camera', '2026-01-02 03:04:06', 1, 1),"
      " (12, 'u12', 'img_0001.jpg and a name longer than the sort copies', 1, 'Camera', '2026-01-02', 1, 1),"
      " (13, 'u13', 'img_0001.jpg and a name longer than the sort copie', 1, 'Camera', '2026-01-02', 1, 1)");
  tick();
  PhotoGridModel model;
  ASSERT_TRUE(ob_test::wait_for_photo_rows(model));
  auto order = [](const QAbstractItemModel& proxy) {
    std::vector<int64_t> ids;
    for (int r = 0; r < proxy.rowCount(); ++r) ids.push_back(photoIdFromIndex(proxy.index(r, 0)).value);
    return ids;
  };
  for (const Qt::CaseSensitivity cs : {Qt::CaseSensitive, Qt::CaseInsensitive}) {
    for (int column = 0; column < PhotoGridModel::ColumnCount; ++column) {
      for (const Qt::SortOrder sortOrder : {Qt::AscendingOrder, Qt::DescendingOrder}) {
        FilteredPhotoModel ours(&model);
        QSortFilterProxyModel qts;
        qts.setSourceModel(&model);
        for (QSortFilterProxyModel* proxy : {static_cast<QSortFilterProxyModel*>(&ours), &qts}) {
          proxy->setSortCaseSensitivity(cs);
          proxy->sort(column, sortOrder);
        }
        EXPECT_EQ(order(ours), order(qts)) << "column " << column << (sortOrder ? " descending" : " ascending")
                                           << (cs ? "" : " without case");
      }
    }
  }
}

// Rows deleted from the middle, renamed, appended, a Refresh and a group
// moved: after each, a proxy sorted by name keeps exactly the order of Qt's own
// proxy over the same model, and a group filter shows the photos the database
// joins to it. The proxies read the rows by table row, which shift, leave and
// are swapped in anew.
TEST_F(PhotoFilterTest, FollowsDeletesRenamesAppendsAndRefreshAsQtsOwnProxy) {
  fillFiftyPhotos();
  PhotoGridModel model;
  ASSERT_TRUE(ob_test::wait_for_photo_rows(model));
  FilteredPhotoModel ours(&model);
  QSortFilterProxyModel qts;
  qts.setSourceModel(&model);
  FilteredPhotoModel group(&model);
  ob_test::ModelChecker checker(&ours);
  ob_test::ModelChecker groupChecker(&group);
  for (QSortFilterProxyModel* proxy : {static_cast<QSortFilterProxyModel*>(&ours), &qts,
                                       static_cast<QSortFilterProxyModel*>(&group)}) {
    proxy->setDynamicSortFilter(true);
    proxy->sort(PhotoGridModel::Name, Qt::AscendingOrder);
  }
  group.showHidden(false);
  group.setFilterGroup("A");
  auto order = [](const QAbstractItemModel& proxy) {
    std::vector<int64_t> ids;
    for (int r = 0; r < proxy.rowCount(); ++r) ids.push_back(photoIdFromIndex(proxy.index(r, 0)).value);
    return ids;
  };
  auto inGroupA = [] {
    Ids ids;
    SchemaContext schema(true);
    DbStatement select;
    select.prepare(schema.connection(), String("SELECT p.id FROM photos p JOIN camera_metadata cm"
                                               " ON p.camera_id = cm.camera_id"
                                               " WHERE cm.group_name = 'A' AND p.is_hidden = 0"));
    DbOperation op = select.operation();
    while (op.step().value() == DbOperation::Row) ids.insert(op.columnInt64(0).value());
    return ids;
  };
  struct Step {
    const char* name;
    std::function<void()> run;
  };
  const Step steps[] = {
      {"start", [] {}},
      {"renamed", [&] { sql("UPDATE photos SET name = 'S' || (300 - id) || '.JPG' WHERE id % 4 = 1"); }},
      {"deleted from the middle", [&] { sql("DELETE FROM photos WHERE id IN (2, 103, 120)"); }},
      {"renamed after them",
       [&] { sql("UPDATE photos SET name = 'R' || (200 - id) || '.JPG', is_hidden = id % 2 WHERE id % 3 = 0"); }},
      {"appended",
       [&] {
         sql("INSERT INTO photos(id, uuid, name, camera_id, location) VALUES"
             " (201, 'u201', 'R150.JPG', 1, 'Camera'), (202, 'u202', 'A.JPG', 3, 'Local Disk'),"
             " (203, 'u203', '', 1, 'Camera')");
       }},
      {"deleted again and renamed", [&] {
         sql("DELETE FROM photos WHERE id IN (1, 130)");
         sql("UPDATE photos SET name = 'B' || id WHERE id > 140");
       }},
      {"last deleted", [&] { sql("DELETE FROM photos WHERE id = 203"); }},
      {"its id listed again",
       [&] { sql("INSERT INTO photos(id, uuid, name, camera_id, location) VALUES (203, 'u203b', '0.JPG', 3, 'Camera')"); }},
      {"renamed unheard, then refreshed", [&] {
         // Written on a connection of its own: only the Refresh brings it in.
         sqlite3* other = nullptr;
         ASSERT_EQ(sqlite3_open(dbPath().c_str(), &other), SQLITE_OK);
         EXPECT_EQ(sqlite3_exec(other, "UPDATE photos SET name = 'Q' || (1000 - id) WHERE id % 2 = 1", nullptr,
                                nullptr, nullptr),
                   SQLITE_OK);
         sqlite3_close(other);
         model.resetRows();
         ASSERT_TRUE(ob_test::wait_for_photo_rows(model));
       }},
      {"group moved", [&] { sql("UPDATE camera_metadata SET group_name = 'A' WHERE group_name = 'B'"); }},
  };
  for (const Step& step : steps) {
    step.run();
    tick();
    EXPECT_EQ(order(ours), order(qts)) << step.name;
    const std::vector<int64_t> filtered = order(group);
    EXPECT_EQ(Ids(filtered.begin(), filtered.end()), inGroupA()) << step.name;
    EXPECT_EQ(filtered.size(), inGroupA().size()) << step.name;
  }
}

}  // namespace
