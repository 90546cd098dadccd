// The camera context menu over the fixture database: the entries it enables
// for each kind of selection, what it remembers between refreshes (and what
// it must not keep), the presets submenu, the commands each entry sends on
// the menu's own Actions, the rows it takes from a table, and the photo
// caption texts of the same module.
#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QTableView>

#include "ob_test/assert_guard.h"
#include "menu_fixture.h"
#include "ob/gui/gui_cameramenu.h"
#include "ob/gui/gui_phototext.h"

namespace {

using ob::CameraId;
using ob::CameraMenu;
using ob_test::Lines;

class CameraMenuTest : public ob_test::MenuFixture {
 protected:
  void SetUp() override {
    MenuFixture::SetUp();
    // Ready camera 12 has a photo saved here; 15 and 16 have none.
    sql("INSERT INTO photos(id, uuid, name, camera_id, location, is_image, is_saved) VALUES"
        " (40, 'p40', 'IMG_0040.JPG', 12, 'Local Disk', 1, 1)");
    tick();
  }
  void setFlags(int64_t cameraId, bool capture, bool mirror) {
    sql("UPDATE cameras SET capture_is_supported = " + std::to_string(capture) +
        ", mirrorlockup_is_enabled = " + std::to_string(mirror) + " WHERE id = " + std::to_string(cameraId));
  }
  void dropPresets() { sql("DELETE FROM camera_preset_settings; DELETE FROM camera_presets"); }
};

// Entry names as the menu shows them.
const std::string kAlways = "Set Group|Set Trigger Index|Set Orientation";
const std::string kSelect = "Select in Camera Controls";

TEST_F(CameraMenuTest, EntriesFollowTheSelectionStatusShootingAndPresets) {
  // One row per column of the rule; each is run with the four combinations of
  // capture support and mirror lock-up, with and without stored presets.
  // Shoot and Apply Preset are added below where they apply.
  struct Column {
    const char* name;
    std::vector<int64_t> cameras;  // one: Single; more: Multiple, the first primary
    bool connected;                // whether Shoot and Apply Preset can be offered at all
    std::string head, tail;        // the entries around Shoot/Apply Preset, in menu order
  };
  const Column columns[] = {
      {"Absent, with photos", {1}, false, "", "Rename|" + kAlways + "|" + kSelect + "|View Latest Photo"},
      {"Absent", {11}, false, "", "Rename|" + kAlways + "|" + kSelect},
      {"Lost", {13}, false, "", "Rename|" + kAlways + "|" + kSelect},
      {"Disconnected", {14}, false, "", "Connect|Rename|Rename Node|" + kAlways + "|" + kSelect},
      {"Ready, with a photo", {12}, true, "Auto Focus|Disconnect|Identify|Rename|Rename Node|Set Group|"
       "Set Trigger Index|Import Photos|Set Orientation", kSelect + "|View Latest Photo"},
      {"Busy", {15}, true, "Auto Focus|Disconnect|Identify|Rename|Rename Node|Set Group|Set Trigger Index|"
       "Import Photos|Set Orientation", kSelect},
      {"Error", {16}, true, "Auto Focus|Disconnect|Identify|Rename|Rename Node|Set Group|Set Trigger Index|"
       "Import Photos|Set Orientation", kSelect},
      {"two, Disconnected first", {14, 12}, true, "Auto Focus|Connect|Disconnect|Identify|Set Group|"
       "Set Trigger Index|Import Photos|Set Orientation", kSelect},
      {"two, Absent first", {11, 12}, true, "Auto Focus|Connect|Disconnect|Identify|Set Group|"
       "Set Trigger Index|Import Photos|Set Orientation", kSelect},
  };
  struct Flags {
    bool capture, mirror, presets;
    bool shoot, apply;  // what a connected column adds
  };
  const Flags flags[] = {
      {true, false, true, true, true},    {true, true, true, false, true},   {false, false, true, false, true},
      {false, true, true, false, true},   {true, false, false, true, false}, {true, true, false, false, false},
      {false, false, false, false, false}, {false, true, false, false, false},
  };
  for (const Flags& f : flags) {
    if (!f.presets) dropPresets();
    for (const Column& c : columns) {
      setFlags(c.cameras.front(), f.capture, f.mirror);
      tick();
      std::string expected;
      if (c.connected) {
        expected = (f.shoot ? "Shoot|" : "") + c.head + (f.apply ? "|Apply Preset|" : "|") + c.tail;
      } else {
        expected = c.tail;
      }
      ob::Actions actions;
      CameraMenu menu(&actions, nullptr);
      EXPECT_EQ(enabledEntries(menu), "") << "entries start disabled";
      if (c.cameras.size() == 1) {
        menu.setCamera(CameraId(c.cameras.front()));
      } else {
        // Every cell of the rows, as a table's change reports them.
        const QModelIndexList list = rows(c.cameras);
        menu.setCameraSelection(QItemSelection(list.first(), list.last().siblingAtColumn(2)), {});
      }
      EXPECT_EQ(enabledEntries(menu), expected)
          << c.name << " capture " << f.capture << " mirror " << f.mirror << " presets " << f.presets;
    }
  }
}

TEST_F(CameraMenuTest, NoCameraDisablesEverythingAndStillFillsThePresets) {
  ob::Actions actions;
  CameraMenu menu(&actions, nullptr);
  aboutToShow(menu);
  EXPECT_EQ(enabledEntries(menu), "");
  EXPECT_EQ(texts(*submenu(menu, "Apply Preset")), (Lines{"bare", "portrait"}));
  // A camera, then none again: back to all off.
  menu.setCamera(CameraId(12));
  EXPECT_NE(enabledEntries(menu), "");
  menu.setCamera(CameraId());
  EXPECT_EQ(enabledEntries(menu), "");
  EXPECT_EQ(texts(*submenu(menu, "Set Orientation")), (Lines{"None", "Rotate90", "Rotate180", "Rotate270"}));
}

TEST_F(CameraMenuTest, RefreshesWhatTheRememberedValuesDoNotCover) {
  setCameraStatus(16, "Ready");  // two Ready cameras: 12 with a photo, 16 without
  ob::Actions actions;
  CameraMenu menu(&actions, nullptr);
  QAction* latest = entry(menu, "View Latest Photo");
  for (int round = 0; round < 2; ++round) {
    menu.setCamera(CameraId(12));
    EXPECT_TRUE(latest->isEnabled()) << round;
    menu.setCamera(CameraId(16));
    EXPECT_FALSE(latest->isEnabled()) << round;
  }
  // A photo arriving for the shown camera counts as well.
  sql("INSERT INTO photos(id, uuid, name, camera_id, location) VALUES (41, 'p41', 'x', 16, 'Camera')");
  tick();
  aboutToShow(menu);
  EXPECT_TRUE(latest->isEnabled());

  // The first preset saved enables Apply Preset at the next showing.
  dropPresets();
  tick();
  ob::Actions other;
  CameraMenu fresh(&other, nullptr);
  fresh.setCamera(CameraId(12));
  QAction* apply = entry(fresh, "Apply Preset");
  EXPECT_FALSE(apply->isEnabled());
  ob::CameraPreset preset;
  preset.name = "studio";
  preset.settings[ob::PRESETSETTING_ISO] = "800";
  ASSERT_TRUE(ob::AppContext().presets().add(preset));
  // Shown before the table has heard of the new row, then after.
  aboutToShow(fresh);
  tick();
  aboutToShow(fresh);
  EXPECT_TRUE(apply->isEnabled());
  EXPECT_EQ(texts(*apply->menu()), (Lines{"studio"}));
}

TEST_F(CameraMenuTest, PresetsSubmenuIsRebuiltOnlyWhenThePresetsChangedAndSortsByCase) {
  ob::Actions actions;
  CameraMenu menu(&actions, nullptr);
  menu.setCamera(CameraId(12));
  QMenu* presets = submenu(menu, "Apply Preset");
  const QList<QAction*> first = presets->actions();
  aboutToShow(menu);
  menu.setCamera(CameraId(15));
  EXPECT_EQ(presets->actions(), first) << "nothing changed: the same entries";
  for (const char* name : {"Zeta", "alpha", "Beta"}) {
    ob::CameraPreset preset;
    preset.name = name;
    ASSERT_TRUE(ob::AppContext().presets().add(preset));
  }
  tick();
  aboutToShow(menu);
  EXPECT_EQ(texts(*presets), (Lines{"Beta", "Zeta", "alpha", "bare", "portrait"}));
}

TEST_F(CameraMenuTest, EntriesActOnTheMenusOwnSelection) {
  // No main window here to show a photo in: the viewer reports its absence.
  ob_test::ExpectAssert no_window("window != nullptr");
  appActions().selectCamera(CameraId(14));
  setFlags(12, true, false);
  tick();
  ob::Actions actions;
  CameraMenu menu(&actions, nullptr);
  const std::string s12 = "Single 12 []";
  const std::string two = "Multiple 12 [12 14]";
  struct Case {
    std::vector<int64_t> cameras;  // one: setCamera (camera 12 of node 4 "studio"); two: table rows
    const char* entry;
    std::vector<QString> answers;
    Lines expected;
  };
  const Case cases[] = {
      {{12}, "Shoot", {}, {"shoot " + s12}},
      {{12}, "Auto Focus", {}, {"autofocus " + s12}},
      {{12, 14}, "Connect", {}, {"connect " + two}},
      {{12}, "Disconnect", {}, {"disconnect " + s12}},
      {{12, 14}, "Identify", {}, {"identify " + two}},
      {{12}, "Rename", {"front"}, {"rename_camera 12 front"}},
      {{12}, "Rename Node", {"booth"}, {"rename_node 4 booth"}},
      {{12}, "Set Group", {"B"}, {"set_camera_group " + s12 + " B"}},
      {{12}, "Set Trigger Index", {"9"}, {"set_camera_trigger_index " + s12 + " 9"}},
      {{12, 14}, "Import Photos", {}, {"import_photos " + two}},
  };
  for (const Case& c : cases) {
    if (c.cameras.size() == 1) {
      menu.setCamera(CameraId(c.cameras.front()));
    } else {
      actions.selectCameraList(rows(c.cameras));
      aboutToShow(menu);
    }
    for (const QString& answer : c.answers) prompts_.answer(answer);
    QAction* action = entry(menu, c.entry);
    ASSERT_TRUE(action->isEnabled()) << c.entry;
    action->trigger();
    EXPECT_EQ(grid_.take(), c.expected) << c.entry;
  }
  menu.setCamera(CameraId(12));
  QMenu* orientation = submenu(menu, "Set Orientation");
  for (QAction* action : orientation->actions()) action->trigger();
  EXPECT_EQ(grid_.take(), (Lines{"set_camera_orientation " + s12 + " None", "set_camera_orientation " + s12 + " Rotate90",
                                 "set_camera_orientation " + s12 + " Rotate180",
                                 "set_camera_orientation " + s12 + " Rotate270"}));
  // "portrait" stores the aperture, then the ISO.
  entry(*submenu(menu, "Apply Preset"), "portrait")->trigger();
  EXPECT_EQ(grid_.take(), (Lines{"set_property " + s12 + " Aperture f/2.8", "set_property " + s12 + " ISO 400"}));
  entry(*submenu(menu, "Apply Preset"), "bare")->trigger();
  EXPECT_EQ(grid_.take(), Lines{});
  // None of it touched the application's selection ...
  EXPECT_EQ(appActions().selectedCamera().value, 14);
  // ... except the one entry made for that.
  entry(menu, "Select in Camera Controls")->trigger();
  EXPECT_EQ(appActions().selectedCamera().value, 12);
  EXPECT_EQ(actions.selectedCamera().value, 12);

  QSignalSpy viewed(&actions, &ob::Actions::viewPhoto);
  entry(menu, "View Latest Photo")->trigger();
  ASSERT_EQ(viewed.count(), 1);
  EXPECT_EQ(viewed.first().first().value<ob::PhotoId>().value, 40);
  EXPECT_EQ(appActions().selectedPhoto().value, -1);
  // A camera without photos: nothing to view.
  menu.setCamera(CameraId(15));
  entry(menu, "View Latest Photo")->trigger();
  EXPECT_EQ(viewed.count(), 1);
  EXPECT_EQ(prompts_.take().size(), 4u);
}

TEST_F(CameraMenuTest, TakesTheRowsOfATable) {
  ob::Actions actions;
  CameraMenu menu(&actions, nullptr);
  const QModelIndexList list = rows({12, 14, 15});
  // From a selection model: its whole selection, column 0, whatever the change says.
  QItemSelectionModel selection(&model_);
  QObject::connect(&selection, &QItemSelectionModel::selectionChanged, &menu, &CameraMenu::setCameraSelection);
  selection.select(model_.index(0, 1), QItemSelectionModel::Select | QItemSelectionModel::Rows);
  selection.select(model_.index(2, 2), QItemSelectionModel::Select | QItemSelectionModel::Rows);
  EXPECT_EQ(actions.cameraSelection().mode, CAMERASELECTIONMODE_Multiple);
  EXPECT_EQ(actions.cameraSelection().cameraIds, (std::vector<int64_t>{12, 15}));
  EXPECT_NE(enabledEntries(menu), "");
  QObject::disconnect(&selection, nullptr, &menu, nullptr);

  // From anything else: the change alone, each row once in column 0.
  menu.setCameraSelection(QItemSelection(model_.index(1, 1), model_.index(1, 2)), {});
  EXPECT_EQ(actions.cameraSelection().mode, CAMERASELECTIONMODE_Single);
  EXPECT_EQ(actions.selectedCamera().value, 14);
  EXPECT_EQ(enabledEntries(menu), "Connect|Rename|Rename Node|" + kAlways + "|" + kSelect);

  // popupFromTable: a view's request takes the view's rows; anything else is ignored.
  menu.popupFromTable(QPoint(1, 1));
  EXPECT_FALSE(menu.isVisible());
  EXPECT_EQ(actions.selectedCamera().value, 14);
  QTableView view;
  view.setModel(&model_);
  view.selectionModel()->select(model_.index(2, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
  view.setContextMenuPolicy(Qt::CustomContextMenu);
  QObject::connect(&view, &QWidget::customContextMenuRequested, &menu, &CameraMenu::popupFromTable);
  emit view.customContextMenuRequested(QPoint(5, 5));
  EXPECT_TRUE(menu.isVisible());
  EXPECT_EQ(actions.selectedCamera().value, 15);
  menu.hide();
}

class PhotoText : public ob_test::ContextFixture {};

TEST_F(PhotoText, CaptionsOfExposureAndSize) {
  struct Case {
    const char *shutter, *aperture, *iso, *focal, *expected;
  };
  const Case cases[] = {
      {"1/250", "5.6", "100", "50", "1/250 sec   f/5.6   ISO 100   50 mm"},
      {"Bulb", "f/2.8", "Auto", "", "Bulb   f/2.8   ISO Auto"},
      {"", "", "", "", ""},
      {"", "", "", "35", "35 mm"},
      {"30\"", "", "", "50mm", "30\" sec   50mm mm"},
  };
  for (const Case& c : cases) {
    String out("left over");
    ob::photoExposureText(out, String(c.shutter), String(c.aperture), String(c.iso), String(c.focal));
    EXPECT_STREQ(out.c_str(), c.expected) << c.shutter << "," << c.aperture << "," << c.iso << "," << c.focal;
  }
  String size;
  ob::photoSizeText(size, 6000, 4000, IMAGEFORMAT_JPEG);
  EXPECT_STREQ(size.c_str(), "6000 x 4000 JPEG");
  ob::photoSizeText(size, 1, 2, IMAGEFORMAT_Raw);
  EXPECT_STREQ(size.c_str(), "1 x 2 Raw");
  // File sizes keep their figures: small ones are not "0.00 MB".
  const std::pair<uint64_t, const char*> files[] = {
      {0, "0 bytes"},          {1023, "1023 bytes"},          {1024, "1.00 KB"},
      {42496, "41.50 KB"},     {1048575, "1.00 MB"},       {1048576, "1.00 MB"},
      {1500000, "1.43 MB"},    {5368709120ull, "5120.00 MB"},
  };
  for (const auto& [bytes, expected] : files) {
    ob::photoFileSizeText(size, bytes);
    EXPECT_STREQ(size.c_str(), expected) << bytes;
  }
}

}  // namespace
