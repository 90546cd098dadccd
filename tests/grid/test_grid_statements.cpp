// The grid's own statements against the real schema on a database file.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "../db/query_fixture.h"
#include "ob/db/db_operation.h"
#include "ob/grid/grid_statements.h"
#include "ob_test/log_capture.h"

namespace {

// Runs the grid's prepared SQL statements on a database supplied by QueryFixture and compares the
// rows they return, or leave behind, with small hand-made data sets. SetUp prepares them into st_,
// which the helpers and test bodies share. A test seeds tables through exec, binds and steps a
// statement through a DbOperation, then reads the columns or checks the tables with query. Tests
// that list ids or names sort them first where the result order is not part of what is checked.
class GridStatementsTest : public ob_test::QueryFixture {
 protected:
  void SetUp() override {
    QueryFixture::SetUp();
    // The base SetUp has to run first, because the statements are prepared on the connection it
    // provides. ASSERT makes a failed prepare end the setup as a fatal failure, so the test body
    // does not run with unusable statements.
    ASSERT_TRUE(gridstatements_prepare(st_, db().connection()));
    // camera() writes camera_model_id 1 into each row, so this first model row is relied on to get
    // id 1.
    exec("INSERT INTO camera_models (make, model) VALUES ('Make', 'Model');");
  }
  void TearDown() override {
    // Released before the base teardown, because SQLite statements belong to their connection and
    // sqlite3_close refuses with SQLITE_BUSY while some are still unfinalized.
    gridstatements_release(st_);
    QueryFixture::TearDown();
  }
  // Builds the INSERT by joining text, so the extras are pasted in unescaped. Both must begin with
  // a comma and list the same number of items: ", powersource, battery_level" goes with ",
  // 'Battery', 9". The uuid follows from the id, so id 2 gives 'c2' and distinct ids keep the
  // uuids distinct.
  void camera(int id, const char* status, const char* extra_cols = "", const char* extra_vals = "") {
    exec("INSERT INTO cameras (id, camera_model_id, uuid, serial_number, status" + std::string(extra_cols) +
         ") VALUES (" + std::to_string(id) + ", 1, 'c" + std::to_string(id) + "', 's', '" + status + "'" +
         extra_vals + ");");
  }
  // Every row of a statement's first column as text.
  std::vector<std::string> column0(ob::DbStatement& statement, const char* param = nullptr) {
    std::vector<std::string> out;
    ob::DbOperation op = statement.operation();
    // SQLite numbers parameters from 1. A null param means nothing is bound, for statements that
    // take no parameter.
    if (param != nullptr) op.bindText(1, String(param));
    for (;;) {
      ob::Result<ob::DbOperation::State> state = op.step();
      // A failed step ends the loop just as the end of the rows does, so the caller gets the rows
      // collected up to then.
      if (!state.isValid() || state.value() != ob::DbOperation::Row) break;
      out.push_back(string_cstr(op.columnString(0).value()));
    }
    return out;
  }
  gridstatements_t st_;
};

TEST_F(GridStatementsTest, EveryStatementPreparesOnTheSchema) {
  // Created before the second prepare so that asserts raised during it are captured. SetUp has
  // already prepared once by now, which is why st_ is released before preparing again.
  ob_test::LogCapture log;
  gridstatements_release(st_);
  ASSERT_TRUE(gridstatements_prepare(st_, db().connection()));
  EXPECT_TRUE(log.asserts().empty());  // each text is exactly one command
  int prepared = 0;
// The included list invokes GRID_STATEMENT once per statement, so here each entry expands to one
// addition to the counter. An entry that failed to prepare adds 0 and leaves the sum below
// gridstatements_count().
#define GRID_STATEMENT(name, sql) prepared += st_.name.isPrepared() ? 1 : 0;
#include GRID_STATEMENTS_INC
#undef GRID_STATEMENT
  EXPECT_EQ(prepared, static_cast<int>(gridstatements_count()));
  // The literal pins the size of the list, so adding or removing a statement means changing this
  // number too.
  EXPECT_EQ(gridstatements_count(), 40u);
  gridstatements_release(st_);
  EXPECT_FALSE(st_.delete_all_photos.isPrepared());
}

// The rows that name a file of a name are found through the index on the
// name in its folder, never by reading every row: a Delete of every photo
// with its files asks once per photo. Only rows of exactly that name count.
TEST_F(GridStatementsTest, RowsNamingAFileOfANameAreFoundThroughTheIndex) {
  // Rows 1, 2 and 4 end in exactly IMG_1.jpg, row 4 without a folder. The others are near misses:
  // a longer name, the name used as a folder, an empty filename and a different number.
  exec("INSERT INTO photos (id, uuid, filename, backup_status, is_saved) VALUES"
       " (1, 'a', '/d/IMG_1.jpg', 'Complete', 1), (2, 'b', '/d/s/IMG_1.jpg', 'Complete', 1),"
       " (3, 'c', '/d/XIMG_1.jpg', 'Complete', 1), (4, 'd', 'IMG_1.jpg', 'None', 1),"
       " (5, 'e', '/d/IMG_1.jpg/x', 'Complete', 1), (6, 'f', '', 'Complete', 1), (7, 'g', '/d/IMG_2.jpg', 'Complete', 1);");
  for (ob::DbStatement* st : {&st_.select_photo_files_named, &st_.select_complete_backups_named}) {
    // Taking the text back from the prepared statement means the plan is checked for the SQL the
    // grid really runs, not for a copy kept in the test.
    const char* sql = sqlite3_sql(st->sqlst());
    std::vector<std::string> plan;
    ob::DbStatement explain;
    ASSERT_TRUE(explain.prepare(db().connection(), String((std::string("EXPLAIN QUERY PLAN ") + sql).c_str())));
    // Column 3 of EXPLAIN QUERY PLAN holds the readable description of a step. The parameters can
    // stay unbound, since the query itself is not executed.
    ob::DbOperation op = explain.operation();
    while (op.step().value() == ob::DbOperation::Row) plan.push_back(op.columnString(3).value().c_str());
    // A single plan row means one index search with no further scan, subquery or sort step.
    ASSERT_EQ(plan.size(), 1u) << sql;
    // SQLite words a covering index as "USING COVERING INDEX", so this text would stop matching if
    // the index came to hold all the columns the query reads.
    EXPECT_NE(plan[0].find("USING INDEX idx_photos_file_name"), std::string::npos) << plan[0];
  }
  std::vector<std::string> ids;
  {
    ob::DbOperation op = st_.select_photo_files_named.operation();
    ASSERT_TRUE(op.bindText(1, String("IMG_1.jpg")));
    while (op.step().value() == ob::DbOperation::Row) ids.push_back(op.columnString(1).value().c_str());
  }
  std::sort(ids.begin(), ids.end());
  EXPECT_EQ(ids, (std::vector<std::string>{"a", "b", "d"}));
  ids.clear();
  {
    ob::DbOperation op = st_.select_complete_backups_named.operation();
    // With 1 bound first, row 1 drops out although its name and status match. Row 4 has the name
    // but its status is 'None', so 'b' alone remains.
    ASSERT_TRUE(op.bindInt64(1, 1));
    ASSERT_TRUE(op.bindText(2, String("IMG_1.jpg")));
    while (op.step().value() == ob::DbOperation::Row) ids.push_back(op.columnString(1).value().c_str());
  }
  EXPECT_EQ(ids, std::vector<std::string>{"b"});
}

TEST_F(GridStatementsTest, MarkCamerasLostReturnsAlsoThoseAlreadyLost) {
  exec("INSERT INTO nodes (id, address, is_network, status) VALUES (1, 'peer', 1, 'Disconnected'),"
       " (2, 'up', 1, 'Ready'), (3, 'local', 0, 'Disconnected');");
  camera(1, "Ready");
  camera(2, "Lost");
  camera(3, "Absent");
  camera(4, "Ready");
  camera(5, "Ready");
  // Cameras 1 to 3 hang on a disconnected network node, camera 4 on a network node that is ready,
  // and camera 5 on a disconnected node that is not a network one. Only the first group can be
  // marked.
  exec("UPDATE cameras SET node_id = 1 WHERE id IN (1, 2, 3); UPDATE cameras SET node_id = 2 WHERE id = 4;"
       "UPDATE cameras SET node_id = 3 WHERE id = 5;");
  ob::DbTransaction tr = db().beginTransaction();
  // column0 steps the statement to its end and drops the operation on return, so the update has
  // finished before the commit.
  std::vector<std::string> ids = column0(st_.mark_cameras_lost);
  EXPECT_TRUE(tr.commit());
  std::sort(ids.begin(), ids.end());
  // Camera 2 was Lost before the call and is still returned, while the Absent camera 3 on the same
  // node is neither returned nor changed.
  EXPECT_EQ(ids, (std::vector<std::string>{"1", "2"}));
  EXPECT_EQ(query("SELECT group_concat(status, ',') FROM (SELECT status FROM cameras ORDER BY id)"),
            "Lost,Lost,Absent,Ready,Ready");
}

TEST_F(GridStatementsTest, LostAndLowPowerOnEmptyTableIsOneRowOfNulls) {
  ob::DbOperation op = st_.count_lost_and_low_power.operation();
  ob::Result<ob::DbOperation::State> state = op.step();
  ASSERT_TRUE(state.isValid());
  ASSERT_EQ(state.value(), ob::DbOperation::Row);
  // The types are checked before a column is read as a number, because SQLite leaves
  // sqlite3_column_type undefined after a conversion. Reading the NULL as an integer then gives 0.
  EXPECT_EQ(sqlite3_column_type(st_.count_lost_and_low_power.sqlst(), 0), SQLITE_NULL);
  EXPECT_EQ(sqlite3_column_type(st_.count_lost_and_low_power.sqlst(), 1), SQLITE_NULL);
  EXPECT_EQ(op.columnInt64(0).value(), 0);  // read as no warning
}

TEST_F(GridStatementsTest, LostAndLowPowerCounts) {
  camera(1, "Lost");
  camera(2, "Ready", ", powersource, battery_level", ", 'Battery', 9");
  // Sits on the edge of the low power rule: level 9 on camera 2 counts and level 10 here does not.
  // Cameras 4 and 5 have level 1 but are left out, one for being disconnected and the other for
  // running on 'AC'.
  camera(3, "Busy", ", powersource, battery_level", ", 'Battery', 10");
  camera(4, "Disconnected", ", powersource, battery_level", ", 'Battery', 1");
  camera(5, "Error", ", powersource, battery_level", ", 'AC', 1");
  ob::DbOperation op = st_.count_lost_and_low_power.operation();
  ASSERT_EQ(op.step().value(), ob::DbOperation::Row);
  EXPECT_EQ(op.columnInt64(0).value(), 1);
  EXPECT_EQ(op.columnInt64(1).value(), 1);
}

TEST_F(GridStatementsTest, CameraMismatches) {
  struct Case {
    std::vector<std::pair<int, int>> cameras;  // liveview, batch of connected cameras
    bool liveview, batch;
  } cases[] = {
      {{{1, 4}}, false, false},
      {{{1, 4}, {1, 4}}, false, false},
      {{{0, 4}, {1, 4}}, true, false},
      {{{1, 4}, {1, 5}}, false, true},
  };
  for (const Case& c : cases) {
    // Each case starts from an empty table, so ids can begin at 1 again without clashing with
    // those of the case before.
    exec("DELETE FROM cameras;");
    int id = 1;
    for (auto [lv, batch] : c.cameras)
      camera(id++, "Ready", ", liveview_is_enabled, batch_num",
             (", " + std::to_string(lv) + ", " + std::to_string(batch)).c_str());
    // Its values 0 and 99 differ from those of the connected cameras in the first case, so
    // counting this row would turn both expected false flags to true.
    camera(id++, "Disconnected", ", liveview_is_enabled, batch_num", ", 0, 99");  // not connected: ignored
    ob::DbOperation op = st_.select_camera_mismatches.operation();
    ASSERT_EQ(op.step().value(), ob::DbOperation::Row);
    EXPECT_EQ(op.columnBool(0).value(), c.liveview);
    EXPECT_EQ(op.columnBool(1).value(), c.batch);
  }
}

TEST_F(GridStatementsTest, PropertyMismatchesIgnoreEmptyNullAndUnknown) {
  camera(1, "Ready");
  camera(2, "Busy");
  camera(3, "Lost");
  // Each property has two differing entries, but apart from ISO one of them does not take part:
  // 'unknown', an empty string, NULL, or for Storage a value from camera 3, which is Lost.
  exec("INSERT INTO camera_properties (camera_id, property_type, value) VALUES"
       " (1, 'ISO', '100'), (2, 'ISO', '200'),"
       " (1, 'Aperture', '5.6'), (2, 'Aperture', 'unknown'),"
       " (1, 'Quality', ''), (2, 'Quality', 'RAW'),"
       " (1, 'FocusMode', NULL), (2, 'FocusMode', 'AF-S'),"
       " (1, 'Storage', 'Card1'), (3, 'Storage', 'Card2');");
  EXPECT_EQ(column0(st_.select_property_mismatches), (std::vector<std::string>{"ISO"}));
}

TEST_F(GridStatementsTest, MismatchedNodesByMode) {
  exec("INSERT INTO nodes (address, is_network, status, network_mode) VALUES"
       " ('a', 1, 'Ready', 'Slave'), ('b', 1, 'Pending', 'P2P'), ('c', 1, 'Ready', 'Master'),"
       " ('d', 1, 'Disconnected', 'Slave'), ('local', 0, 'Ready', 'Slave');");
  // No node is reported for "Master", although connected nodes in Slave and P2P mode exist.
  EXPECT_EQ(column0(st_.select_mismatched_nodes, "Master"), std::vector<std::string>{});
  // The ids follow insertion order, so "1" is node 'a' in Slave mode. The Master node 'c' is
  // accepted here.
  EXPECT_EQ(column0(st_.select_mismatched_nodes, "P2P"), std::vector<std::string>{"1"});
  // Node 'a' is reported even though its own mode is Slave, as is the Pending node 'b'. The
  // disconnected 'd' and the non-network 'local' stay out in all three modes.
  std::vector<std::string> slave = column0(st_.select_mismatched_nodes, "Slave");
  std::sort(slave.begin(), slave.end());
  EXPECT_EQ(slave, (std::vector<std::string>{"1", "2"}));
}

TEST_F(GridStatementsTest, VersionMismatchCountsReadyNetworkNodesOnly) {
  exec("INSERT INTO nodes (address, is_network, status, version) VALUES"
       " ('a', 1, 'Ready', '6.8'), ('b', 1, 'Ready', '6.7'), ('c', 1, 'Pending', '6.1'), ('local', 0, 'Ready', '1');");
  // Of the three rows whose version is not 6.8, 'c' is only Pending and 'local' is not a network
  // node, which leaves 'b'. The count itself comes back as text through column0.
  EXPECT_EQ(column0(st_.count_version_mismatch, "6.8"), std::vector<std::string>{"1"});
}

TEST_F(GridStatementsTest, NextBackupWaitsWhileOneIsInProgress) {
  exec("INSERT INTO photos (id, uuid, backup_status) VALUES (1, 'p1', 'Pending'), (2, 'p2', 'In Progress');");
  // Photo 1 is pending but held back while photo 2 is in progress. select_pending_backups does not
  // apply that wait and still lists it.
  EXPECT_TRUE(column0(st_.select_next_backup).empty());
  EXPECT_EQ(column0(st_.select_pending_backups), std::vector<std::string>{"1"});
  exec("UPDATE photos SET backup_status = 'Complete' WHERE id = 2;");
  EXPECT_EQ(column0(st_.select_next_backup), std::vector<std::string>{"1"});
}

TEST_F(GridStatementsTest, PhotoWritesAndDeletes) {
  exec("INSERT INTO photos (id, uuid, location) VALUES (1, 'p1', 'Camera'), (2, 'p2', 'Deleted'), (3, 'p3', 'Local Disk');");
  {
    ob::DbOperation op = st_.select_photo_ids_after.operation();
    // Asking for ids after 1 gives 3 and not 2, because photo 2 has the location 'Deleted'.
    op.bindInt64(1, 1);
    ASSERT_EQ(op.step().value(), ob::DbOperation::Row);
    EXPECT_EQ(op.columnInt64(0).value(), 3);
  }
  {
    ob::DbTransaction tr = db().beginTransaction();
    ob::DbOperation op = st_.update_photo_names.operation();
    op.bindText(1, String("computed"));
    op.bindText(2, String("name"));
    op.bindText(3, String("file.jpg"));
    // The row's id is bound last, after the three new values. Photo 3 is then read back through
    // both a plain query and the naming statement.
    op.bindInt64(4, 3);
    EXPECT_TRUE(tr.run(op));
    EXPECT_TRUE(tr.commit());
  }
  EXPECT_EQ(query("SELECT computed_name, name, filename FROM photos WHERE id = 3"), "computed|name|file.jpg");
  {
    ob::DbOperation op = st_.select_photo_naming_fields.operation();
    op.bindInt64(1, 3);
    ASSERT_EQ(op.step().value(), ob::DbOperation::Row);
    EXPECT_STREQ(string_cstr(op.columnString(2).value()), "file.jpg");
    EXPECT_STREQ(string_cstr(op.columnString(9).value()), "");  // no node: NULL
  }
  {
    ob::DbTransaction tr = db().beginTransaction();
    ob::DbOperation op = st_.delete_deleted_photos.operation();
    EXPECT_TRUE(tr.run(op));
    EXPECT_TRUE(tr.commit());
  }
  EXPECT_EQ(query("SELECT group_concat(id, ',') FROM photos"), "1,3");
}

TEST_F(GridStatementsTest, ReadyBatchRangeOnNoCamerasIsNullsAndZero) {
  ob::DbOperation op = st_.select_ready_batch_range.operation();
  ASSERT_EQ(op.step().value(), ob::DbOperation::Row);
  // With no cameras the statement still yields one row, so a caller must expect NULL in the range
  // rather than a missing row.
  EXPECT_EQ(sqlite3_column_type(st_.select_ready_batch_range.sqlst(), 0), SQLITE_NULL);
  EXPECT_EQ(op.columnInt64(2).value(), 0);
}

// Every remaining write and read, one row each: binds as the grid binds them,
// then what the row holds.
TEST_F(GridStatementsTest, RemainingStatementsRunAgainstTheSchema) {
  camera(1, "Ready");
  exec("INSERT INTO nodes (id, address, status) VALUES (1, 'local', 'Ready');"
       "INSERT INTO camera_metadata (camera_id, name) VALUES (1, 'old');"
       "INSERT INTO photos (id, uuid, location, name, computed_name) VALUES (1, 'p1', 'Camera', 'n1', 'c1');"
       "INSERT INTO barcodes (id, uuid, info, origin) VALUES (1, 'b1', 'x', 'APP'), (2, 'b2', 'y', 'APP');");
  using Bind = std::function<void(ob::DbOperation&)>;
  // One write to run: how to bind it, then a query and the text it must give afterwards. The cases
  // run in array order on the same rows, so order matters: photo updates come before
  // delete_all_photos, and barcode 2 is hidden while barcode 1 still exists to show "0,1".
  struct Case {
    ob::DbStatement* statement;
    Bind bind;
    const char* check;
    const char* expect;
  } cases[] = {
      {&st_.update_camera_name, [](ob::DbOperation& op) { op.bindText(1, String("new")), op.bindInt64(2, 1); },
       "SELECT name FROM camera_metadata", "new"},
      {&st_.update_camera_group, [](ob::DbOperation& op) { op.bindText(1, String("g")), op.bindInt64(2, 1); },
       "SELECT group_name FROM camera_metadata", "g"},
      {&st_.update_camera_orientation,
       [](ob::DbOperation& op) { op.bindText(1, String("Rotate90")), op.bindInt64(2, 1); },
       "SELECT orientation FROM camera_metadata", "Rotate90"},
      {&st_.update_camera_trigger_index, [](ob::DbOperation& op) { op.bindInt(1, 3), op.bindInt64(2, 1); },
       "SELECT trigger_index FROM camera_metadata", "3"},
      {&st_.update_photo_hidden, [](ob::DbOperation& op) { op.bindBool(1, true), op.bindInt64(2, 1); },
       "SELECT is_hidden FROM photos", "1"},
      {&st_.update_photo_rating, [](ob::DbOperation& op) { op.bindUInt(1, 4), op.bindInt64(2, 1); },
       "SELECT rating FROM photos", "4"},
      {&st_.update_photo_backup_status,
       [](ob::DbOperation& op) { op.bindText(1, String("In Progress")), op.bindInt64(2, 1); },
       "SELECT backup_status FROM photos", "In Progress"},
      {&st_.update_photo_barcode,
       [](ob::DbOperation& op) {
         op.bindText(1, String("code")), op.bindText(2, String("QRCode"));
         // Binding each location to its own parameter index makes a swapped column visible:
         // parameter 3 must come back as left 3.0 and parameter 6 as bottom 6.0.
         for (int i = 3; i <= 6; ++i) op.bindFloat(i, float(i));
         op.bindBool(7, true), op.bindUInt(8, 5), op.bindUInt(9, 6), op.bindInt64(10, 1);
       },
       "SELECT barcode_info, barcode_format, barcode_location_left, barcode_location_bottom, is_scanned, "
       "sequence_num, batch_num FROM photos",
       "code|QRCode|3.0|6.0|1|5|6"},
      {&st_.update_barcode_hidden, [](ob::DbOperation& op) { op.bindBool(1, true), op.bindInt64(2, 2); },
       "SELECT group_concat(is_hidden, ',') FROM barcodes", "0,1"},
      {&st_.delete_barcode, [](ob::DbOperation& op) { op.bindInt64(1, 1); }, "SELECT group_concat(id, ',') FROM barcodes",
       "2"},
      {&st_.mark_cameras_absent, [](ob::DbOperation&) {}, "SELECT status FROM cameras", "Absent"},
      {&st_.mark_nodes_disconnected, [](ob::DbOperation&) {}, "SELECT status FROM nodes", "Disconnected"},
      {&st_.delete_all_photos, [](ob::DbOperation&) {}, "SELECT COUNT(*) FROM photos", "0"},
  };
  {
    // Read before the loop, because its last case deletes the photos.
    ob::DbOperation op = st_.select_photo_names.operation();
    op.bindInt64(1, 1);
    ASSERT_EQ(op.step().value(), ob::DbOperation::Row);
    EXPECT_STREQ(string_cstr(op.columnString(0).value()), "n1");
    EXPECT_STREQ(string_cstr(op.columnString(1).value()), "c1");
  }
  for (const Case& c : cases) {
    // Each write gets its own transaction, committed before the check reads the tables. The check
    // text is streamed into the expectations to tell which case failed.
    ob::DbTransaction tr = db().beginTransaction();
    ob::DbOperation op = c.statement->operation();
    c.bind(op);
    EXPECT_TRUE(tr.run(op)) << c.check;
    EXPECT_TRUE(tr.commit()) << c.check;
    EXPECT_EQ(query(c.check), c.expect) << c.check;
  }
  // The loop has just set node 1 to Disconnected, so this second node supplies a different status
  // and network flag. The strings read status, network flag, count: "Pending/1/1" is one pending
  // network node.
  exec("INSERT INTO nodes (address, status, is_network) VALUES ('10.0.0.2', 'Pending', 1);");
  std::vector<std::string> counts;
  ob::DbOperation op = st_.count_nodes_by_status.operation();
  while (op.step().value() == ob::DbOperation::Row)
    counts.push_back(std::string(string_cstr(op.columnString(0).value())) + "/" +
                     std::to_string(op.columnInt64(1).value()) + "/" + std::to_string(op.columnInt64(2).value()));
  std::sort(counts.begin(), counts.end());
  EXPECT_EQ(counts, (std::vector<std::string>{"Disconnected/0/1", "Pending/1/1"}));
}

}  // namespace

namespace {

// The numbers photos took since each number was last set: what a start after
// a crash numbers on from, while a number set back by the user holds.
TEST_F(GridStatementsTest, NumbersGivenCountOnlyThePhotosSinceTheNumberWasSet) {
  // Returns the sequence number and the batch number as "7 2". The lambda uses EXPECT because a
  // failing ASSERT returns without a value, which does not compile in a function returning a
  // string.
  const auto given = [this] {
    ob::DbOperation op = st_.select_numbers_given.operation();
    const ob::Result<ob::DbOperation::State> state = op.step();
    EXPECT_TRUE(state.isValid() && state.value() == ob::DbOperation::Row);
    return std::to_string(op.columnUInt(0).value()) + " " + std::to_string(op.columnUInt(1).value());
  };
  const auto mark = [this](const char* name) {
    ob::DbOperation op = st_.mark_numbering_set.operation();
    // The second name is derived from the first by replacing the ending, so "sequence_num_set"
    // pairs with "sequence_num_given". The name passed in must therefore contain "_set". This
    // local string hides the lambda of the same name.
    const std::string given = std::string(name).substr(0, std::string(name).find("_set")) + "_given";
    ASSERT_TRUE(op.bindText(1, String(name)));
    ASSERT_TRUE(op.bindText(2, String(given.c_str())));
    ASSERT_TRUE(op.step().isValid());
  };
  // A clean's removal of rows: the numbers they took are kept first.
  const auto remove_rows = [this](const char* where) {
    // Has to run before the DELETE, since the numbers come from rows that are about to go.
    ob::DbOperation op = st_.keep_numbers_given.operation();
    ASSERT_TRUE(op.step().isValid());
    exec(std::string("DELETE FROM photos WHERE ") + where + ";");
  };
  const auto photo = [this](int id, int sequence, int batch) {
    exec("INSERT INTO photos (id, uuid, sequence_num, batch_num) VALUES (" + std::to_string(id) + ", 'p" +
         std::to_string(id) + "', " + std::to_string(sequence) + ", " + std::to_string(batch) + ");");
  };
  EXPECT_EQ(given(), "0 0");
  photo(1, 5, 2);
  photo(2, 7, 2);
  photo(3, 6, 1);
  // The two highest values are taken independently: 7 comes from photo 2, not from the latest
  // photo, which has 6.
  EXPECT_EQ(given(), "7 2");
  mark("sequence_num_set");  // set back: the photos so far no longer count
  EXPECT_EQ(given(), "0 2");
  photo(4, 1, 3);
  photo(5, 2, 3);
  // Sequence counts photos 4 and 5 alone, giving 2, while batch has not been set yet and still
  // looks at all five rows.
  EXPECT_EQ(given(), "2 3");
  mark("batch_num_set");
  EXPECT_EQ(given(), "2 0");
  mark("sequence_num_set");  // a second set moves the mark on
  photo(6, 3, 4);
  EXPECT_EQ(given(), "3 4");
  // Three calls to mark leave two rows, so setting a number again replaces its entry instead of
  // adding another.
  EXPECT_EQ(query("SELECT COUNT(*) FROM app_state WHERE name LIKE '%_num_set'"), "2");

  // Rows removed (a clean, deleted rows dropped at start) leave the numbers
  // they took given; rows from before a set still do not count, and a later
  // set lets the kept numbers go too.
  photo(7, 9, 4);
  remove_rows("id >= 6");
  EXPECT_EQ(given(), "9 4");
  // The condition "1" is true for each row, so this empties the table. Photos 4 and 5, the last
  // rows, have lower numbers than the kept 9 and 4 and must not overwrite them.
  remove_rows("1");
  EXPECT_EQ(given(), "9 4") << "kept twice, the higher numbers stay";
  photo(8, 10, 5);
  // Here the new row wins, as 10 and 5 are above the kept 9 and 4. The result is the higher of the
  // kept number and the rows' highest.
  EXPECT_EQ(given(), "10 5");
  remove_rows("1");
  photo(9, 2, 5);  // a photo row's number below one kept: the kept one holds
  EXPECT_EQ(given(), "10 5");
  mark("sequence_num_set");
  // Setting the sequence drops both the kept 10 and the 2 of photo 9, which is still in the table.
  // The batch number keeps its 5.
  EXPECT_EQ(given(), "0 5");
  photo(10, 1, 6);
  remove_rows("1");
  EXPECT_EQ(given(), "1 6");
  // No photo rows are left at this point, so the batch 6 exists only as a kept number and the set
  // has to clear that by itself. The kept sequence 1 is untouched.
  mark("batch_num_set");
  EXPECT_EQ(given(), "1 0");
}

}  // namespace
