// Camera presets against a real SQLite file with the program's schema: store,
// replace (in one transaction), remove, and apply through a recording target.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "db/db_test_util.h"
#include "ob/app/app_presets.h"
#include "ob/db/db_operation.h"
#include "ob_test/log_capture.h"

namespace {

using ob::CameraPreset;
using ob::Presets;

// Every call as (slot, value), in call order.
class RecordingActions : public ob::PresetActions {
 public:
  // Each call is copied into strings of its own, so the list can be read after `apply` has
  // returned and whatever text it passed is gone.
  std::vector<std::pair<std::string, std::string>> calls;

// `#slot` turns the method name into the recorded text, so a call to `cameraSetISO` with "100" is
// kept as ("cameraSetISO", "100"). `override` makes the build fail if a name or signature here no
// longer matches the interface.
#define OB_RECORD(slot) \
  void slot(const string_t& value) override { calls.emplace_back(#slot, value.cstr); }
  OB_RECORD(cameraSetAperture)
  OB_RECORD(cameraSetShutterSpeed)
  OB_RECORD(cameraSetISO)
  OB_RECORD(cameraSetExposure)
  OB_RECORD(cameraSetQuality)
  OB_RECORD(cameraSetMeteringMode)
  OB_RECORD(cameraSetWhiteBalance)
  OB_RECORD(cameraSetColourTemperature)
  OB_RECORD(cameraSetFocusMode)
  OB_RECORD(cameraSetDriveMode)
  OB_RECORD(cameraSetStorage)
  OB_RECORD(cameraSetControlMode)
  OB_RECORD(cameraSetMirrorLockup)
  OB_RECORD(cameraSetPixelShiftMode)
#undef OB_RECORD
};

class PresetsTest : public ob_test::DbFileFixture {
 protected:
  void SetUp() override {
    DbFileFixture::SetUp();
    // The base fixture has to be set up first: a statement is prepared against an open connection
    // and the tables it names.
    presets_.prepare();
  }
  void TearDown() override {
    // The reverse of `SetUp`: statements are let go before the base fixture takes the database
    // down, because SQLite does not fully close a connection that still has unfinalized
    // statements.
    presets_.release();
    DbFileFixture::TearDown();
  }

  // The reference is used after the temporary context has ended, so the connection has to belong
  // to something that outlives that context.
  ob::DbConnection& connection() { return ob::SchemaContext(true).connection(); }

  // The single integer a query gives.
  int64_t query(const char* sql) {
    ob::DbStatement statement(connection(), String(sql));
    ob::DbOperation op = statement.operation();
    ob::Result<ob::DbOperation::State> row = op.step();
    // `EXPECT_TRUE` rather than `ASSERT_TRUE`, which returns without a value and so cannot be used
    // in a function that returns one.
    EXPECT_TRUE(row.isValid() && row.value() == ob::DbOperation::Row) << sql;
    return op.columnInt64(0).value();
  }

  // IFNULL around the subquery makes a missing name give one row holding -1; a plain SELECT would
  // give no row, which `query` reports as a failure. The name is pasted into the SQL, so it must
  // not contain a single quote.
  int64_t idOf(const char* name) {
    return query(("SELECT IFNULL((SELECT id FROM camera_presets WHERE name = '" + std::string(name) + "'), -1)").c_str());
  }

  // The settings stored for a name as "setting=value", in the query's order.
  std::vector<std::string> settingsOf(const char* name) {
    RecordingActions actions;
    const int64_t id = idOf(name);
    std::vector<std::string> out;
    // `idOf` gives -1 for a name that is not stored, so an absent preset reads as an empty list.
    if (id <= 0) return out;
    ob::DbStatement statement(
        connection(), String(("SELECT setting_name, setting_value FROM camera_preset_settings WHERE preset_id = " +
                              std::to_string(id) + " ORDER BY setting_name")
                                 .c_str()));
    ob::DbOperation op = statement.operation();
    for (;;) {
      ob::Result<ob::DbOperation::State> row = op.step();
      // A step that fails ends the loop just as the end of the rows does; the caller then sees a
      // shorter list, which its comparison reports.
      if (!row.isValid() || row.value() != ob::DbOperation::Row) break;
      out.push_back(std::string(op.columnString(0).value().c_str()) + "=" + op.columnString(1).value().c_str());
    }
    return out;
  }

  // Settings are given as pairs of a PRESETSETTING_ index and its text. Those left out keep their
  // default, which `add` does not store; an index given twice keeps the later value.
  static CameraPreset make(const char* name, std::vector<std::pair<uint32_t, const char*>> settings) {
    CameraPreset preset;
    preset.name = name;
    for (const auto& [index, value] : settings) preset.settings[index] = value;
    return preset;
  }

  Presets presets_;
};

TEST_F(PresetsTest, AddStoresOnlyTheSettingsGiven) {
  const int64_t before = presets_.version.counter.load();
  EXPECT_FALSE(presets_.exists("Studio"_str));
  ASSERT_TRUE(presets_.add(make("Studio", {{ob::PRESETSETTING_Aperture, "f/8"}, {ob::PRESETSETTING_ISO, "100"}})));
  EXPECT_TRUE(presets_.exists("Studio"_str));
  // Names are matched with their case: "studio" is not "Studio".
  EXPECT_FALSE(presets_.exists("studio"_str));
  EXPECT_EQ(settingsOf("Studio"), (std::vector<std::string>{"aperture=f/8", "iso=100"}));
  // The version goes up once for the whole preset, not once per setting: two settings were stored
  // here and it rose by 1.
  EXPECT_EQ(presets_.version.counter.load(), before + 1);
}

TEST_F(PresetsTest, ReplacingKeepsOnlyTheNewSettings) {
  ASSERT_TRUE(presets_.add(make("Studio", {{ob::PRESETSETTING_Aperture, "f/8"}, {ob::PRESETSETTING_ISO, "100"}})));
  // A second preset that the replacement must not touch: it shows that old settings are deleted by
  // preset and not across the table.
  ASSERT_TRUE(presets_.add(make("Other", {{ob::PRESETSETTING_Storage, "card 1"}})));
  ASSERT_TRUE(presets_.add(make("Studio", {{ob::PRESETSETTING_ShutterSpeed, "1/125"}})));
  EXPECT_EQ(settingsOf("Studio"), (std::vector<std::string>{"shutter_speed=1/125"}));
  EXPECT_EQ(settingsOf("Other"), (std::vector<std::string>{"storage=card 1"}));
  // Nothing of the replaced preset is left behind.
  EXPECT_EQ(query("SELECT COUNT(*) FROM camera_preset_settings"), 2);
  // Three adds leave two presets, since the second "Studio" took the place of the first.
  EXPECT_EQ(query("SELECT COUNT(*) FROM camera_presets"), 2);
}

// A save that fails half-way (here a trigger refuses one setting) rolls back
// as a whole: the operator's existing preset of that name is still there.
TEST_F(PresetsTest, FailedReplaceKeepsTheExistingPreset) {
  ASSERT_TRUE(presets_.add(make("Studio", {{ob::PRESETSETTING_Aperture, "f/8"}})));
  // In SQLite, RAISE(ABORT) undoes just the statement that hit it and leaves the transaction open.
  // The old preset therefore survives only if `add` itself rolls back what it had already changed.
  ASSERT_TRUE(connection().execute(
      "CREATE TRIGGER refuse BEFORE INSERT ON camera_preset_settings WHEN NEW.setting_value = 'refused' "
      "BEGIN SELECT RAISE(ABORT, 'refused'); END;"));
  const int64_t before = presets_.version.counter.load();
  ob_test::LogCapture log;
  EXPECT_FALSE(presets_.add(make("Studio", {{ob::PRESETSETTING_ISO, "200"}, {ob::PRESETSETTING_Quality, "refused"}})));
  EXPECT_TRUE(log.has("failed to add preset: Studio"));
  EXPECT_TRUE(presets_.exists("Studio"_str));
  EXPECT_EQ(settingsOf("Studio"), (std::vector<std::string>{"aperture=f/8"}));
  // A save that was rolled back changed nothing, so it must not announce a new version.
  EXPECT_EQ(presets_.version.counter.load(), before);
}

TEST_F(PresetsTest, RemoveDeletesThePresetAndItsSettings) {
  ASSERT_TRUE(presets_.add(make("Studio", {{ob::PRESETSETTING_Aperture, "f/8"}, {ob::PRESETSETTING_ISO, "100"}})));
  const int64_t before = presets_.version.counter.load();
  ob_test::LogCapture log;
  EXPECT_TRUE(presets_.remove("Studio"_str));
  EXPECT_FALSE(presets_.exists("Studio"_str));
  EXPECT_EQ(query("SELECT COUNT(*) FROM camera_preset_settings"), 0);
  // A name that does not exist still counts as removed.
  EXPECT_TRUE(presets_.remove("Nothing"_str));
  EXPECT_TRUE(log.has("removed preset: Studio"));
  EXPECT_TRUE(log.has("removed preset: Nothing"));
  // Both removals count, the one that found no preset included: 2 more than before.
  EXPECT_EQ(presets_.version.counter.load(), before + 2);
  // An empty name does nothing at all.
  EXPECT_FALSE(presets_.remove(""_str));
  // A default preset has an empty name, so it is refused as well, and the version stays where the
  // two removals left it.
  EXPECT_FALSE(presets_.add(CameraPreset()));
  EXPECT_EQ(presets_.version.counter.load(), before + 2);
}

TEST_F(PresetsTest, ApplyCallsTheSlotOfEverySetting) {
  // Indexed by PRESETSETTING_ value, so the order must follow that enum. A new setting needs its
  // slot name added here, since a missing entry would be a null pointer.
  static const char* const kSlots[ob::PRESETSETTING_Count] = {
      "cameraSetAperture",     "cameraSetShutterSpeed", "cameraSetISO",
      "cameraSetExposure",     "cameraSetQuality",      "cameraSetMeteringMode",
      "cameraSetWhiteBalance", "cameraSetColourTemperature", "cameraSetFocusMode",
      "cameraSetDriveMode",    "cameraSetStorage",      "cameraSetControlMode",
      "cameraSetMirrorLockup", "cameraSetPixelShiftMode"};
  CameraPreset all;
  all.name = "All";
  std::vector<std::pair<std::string, std::string>> expected;
  for (uint32_t i = 0; i < ob::PRESETSETTING_Count; ++i) {
    // The index makes every value different, so a value delivered to the wrong slot shows up in
    // the comparison.
    const std::string value = std::string("v") + std::to_string(i) + " " + ob::preset_setting_name(i).cstr;
    all.settings[i] = value.c_str();
    expected.emplace_back(kSlots[i], value);
  }
  ASSERT_TRUE(presets_.add(all));
  RecordingActions actions;
  presets_.apply(idOf("All"), actions);
  // The order of the calls is not part of what is checked, so both lists are sorted. Comparing
  // them whole still catches a missing, repeated or extra call.
  std::sort(actions.calls.begin(), actions.calls.end());
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(actions.calls, expected);
}

TEST_F(PresetsTest, ApplySkipsUnknownAndEmptySettingsAndBadIds) {
  ASSERT_TRUE(presets_.add(make("Studio", {{ob::PRESETSETTING_Aperture, "f/8"}, {ob::PRESETSETTING_ISO, "100"}})));
  const int64_t id = idOf("Studio");
  // Written straight to the table to get rows that `add` would not produce: an unknown name, a
  // known name in the wrong case, and a known name with an empty value. Of the five rows now
  // stored, two lead to a call.
  ASSERT_TRUE(connection().execute(("INSERT INTO camera_preset_settings (preset_id, setting_name, setting_value) VALUES (" +
                                    std::to_string(id) + ", 'zoom', 'x'), (" + std::to_string(id) +
                                    ", 'Aperture', 'f/2'), (" + std::to_string(id) + ", 'quality', '')")
                                       .c_str()));
  RecordingActions actions;
  presets_.apply(id, actions);
  std::sort(actions.calls.begin(), actions.calls.end());
  EXPECT_EQ(actions.calls, (std::vector<std::pair<std::string, std::string>>{{"cameraSetAperture", "f/8"},
                                                                              {"cameraSetISO", "100"}}));
  ob_test::LogCapture log;
  RecordingActions none;
  presets_.apply(0, none);
  presets_.apply(-1, none);
  // No preset has this id, as the table holds just one. Unlike 0 and -1, its log line is not
  // checked, only that no action is called.
  presets_.apply(id + 100, none);
  EXPECT_TRUE(none.calls.empty());
  EXPECT_FALSE(log.has("applying preset: 0"));
  EXPECT_FALSE(log.has("applying preset: -1"));
}

// The camera actions a preset calls write to the database on the same
// connection, as the real ones do (camera rows, options): the preset's rows
// must be read to the end before the first of them runs.
class WritingActions : public RecordingActions {
 public:
  explicit WritingActions(ob::DbConnection& c) : connection_(c) {}
  void cameraSetAperture(const string_t& value) override {
    // The base class records the call first, so `calls` stays complete whether or not the write
    // succeeds.
    RecordingActions::cameraSetAperture(value);
    write();
  }
  void cameraSetISO(const string_t& value) override {
    RecordingActions::cameraSetISO(value);
    write();
  }
  int written = 0;

 private:
  // Setting the name to itself is a real write on the shared connection that leaves the data as it
  // was.
  void write() {
    ob::DbStatement statement(connection_, String("UPDATE camera_presets SET name = name"));
    ob::DbOperation op = statement.operation();
    written += op.run() ? 1 : 0;
  }

  ob::DbConnection& connection_;
};

TEST_F(PresetsTest, ApplyLetsTheActionsUseTheConnection) {
  ASSERT_TRUE(presets_.add(make("Studio", {{ob::PRESETSETTING_Aperture, "f/8"}, {ob::PRESETSETTING_ISO, "100"},
                                           {ob::PRESETSETTING_Quality, "RAW"}})));
  WritingActions actions(connection());
  ob_test::LogCapture log;
  presets_.apply(idOf("Studio"), actions);
  EXPECT_EQ(log.asserts(), std::vector<std::string>{});
  // Aperture and ISO write, while Quality is only recorded: 2 writes out of 3 calls.
  EXPECT_EQ(actions.written, 2);
  EXPECT_EQ(actions.calls.size(), 3u);
}

TEST_F(PresetsTest, UnpreparedStatementsRefuseWithTheirMessages) {
  // A separate object on which `prepare` is not called; the fixture's own `presets_` is already
  // prepared.
  Presets unprepared;
  ob_test::LogCapture log;
  EXPECT_FALSE(unprepared.exists("Studio"_str));
  EXPECT_FALSE(unprepared.add(make("Studio", {{ob::PRESETSETTING_ISO, "100"}})));
  EXPECT_FALSE(unprepared.remove("Studio"_str));
  RecordingActions actions;
  // A positive id, so that the refusal comes from the missing statement and not from the id.
  unprepared.apply(1, actions);
  EXPECT_TRUE(log.has("preset insertion statements not prepared"));
  EXPECT_TRUE(log.has("preset removal statements not prepared"));
  EXPECT_TRUE(log.has("preset select statement not prepared"));
  EXPECT_TRUE(actions.calls.empty());
  // Read through the connection rather than through `Presets`, so it shows that the refused `add`
  // left no row.
  EXPECT_EQ(query("SELECT COUNT(*) FROM camera_presets"), 0);
}

}  // namespace
