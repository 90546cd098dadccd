// The add-preset dialog over the fixture database (camera 12 offers a range
// for each of its properties; "portrait" is stored with an aperture and an
// ISO): the rows on first use, the name check with the replace box, what
// Add stores (read back with the sqlite3 tool), Cancel, the rows a camera
// cannot offer, no camera at all, and a store that fails.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <functional>

#include "menu_fixture.h"
#include "model_test_util.h"
#include "ob/gui/gui_addpresetdialog.h"
#include "ob_test/modal_answer.h"

namespace {

using ob::AddPresetDialog;

class AddPresetDialogTest : public ob_test::MenuFixture {
 protected:
  void SetUp() override {
    MenuFixture::SetUp();
    // Camera 12's current aperture is one its range offers; its other values are not.
    sql("UPDATE camera_properties SET value = 'Aperture-b' WHERE camera_id = 12 AND property_type = 'Aperture'");
    appActions().selectCamera(ob::CameraId(12));
  }
  static QCheckBox* check(QWidget* d, const char* setting) {
    return d->findChild<QCheckBox*>(QString("check_") + setting);
  }
  static QComboBox* combo(QWidget* d, const char* setting) {
    return d->findChild<QComboBox*>(QString("combo_") + setting);
  }
  static QLineEdit* name(QWidget* d) { return d->findChild<QLineEdit*>("textName"); }
  static QPushButton* add(QWidget* d) { return d->findChild<QPushButton*>("buttonAddPreset"); }
  static QCheckBox* replace(QWidget* d) { return d->findChild<QCheckBox*>("checkReplace"); }

  // Runs one use of the dialog; `use` gets the open dialog from its event loop.
  static void run(AddPresetDialog& dialog, std::function<void(QWidget*)> use) {
    bool used = false;
    ob_test::answer_next_modal([&used, use](QWidget* modal) {
      used = true;
      use(modal);
    });
    dialog.populateFromCamera();
    EXPECT_TRUE(used) << "the dialog was not shown";
    EXPECT_FALSE(dialog.isVisible());
  }
  // The stored presets and their settings, as the sqlite3 tool reads the file.
  std::string stored() {
    std::string out;
    if (!ob_test::sqlite3_output(dbPath(),
                                 "SELECT p.id, p.name, s.setting_name, s.setting_value FROM camera_presets p"
                                 " LEFT JOIN camera_preset_settings s ON s.preset_id = p.id ORDER BY p.id, s.id",
                                 &out)) {
      ADD_FAILURE() << "sqlite3 tool not run";
    }
    return out;
  }
  const std::string kFixturePresets = "1|portrait|aperture|f/2.8\n1|portrait|iso|400\n2|bare||\n";
};

TEST_F(AddPresetDialogTest, FirstUseAndTheNameCheck) {
  AddPresetDialog dialog(nullptr);
  EXPECT_EQ(dialog.windowTitle(), "Add New Camera Preset");
  run(dialog, [](QWidget* d) {
    EXPECT_TRUE(check(d, "aperture")->isChecked());
    EXPECT_TRUE(check(d, "shutter_speed")->isChecked());
    for (const char* s : {"iso", "exposure", "quality", "metering_mode", "white_balance", "colour_temp", "focus_mode",
                          "drive_mode", "storage", "control_mode", "mirror_lockup", "pixel_shift"}) {
      EXPECT_TRUE(check(d, s)->isEnabled()) << s;
      EXPECT_FALSE(check(d, s)->isChecked()) << s;
      EXPECT_FALSE(combo(d, s)->isEnabled()) << s;
      EXPECT_EQ(combo(d, s)->count(), 2) << s;
    }
    EXPECT_TRUE(combo(d, "aperture")->isEnabled());
    EXPECT_EQ(combo(d, "aperture")->currentText(), "Aperture-b");
    // A current value the range does not hold: no current item.
    EXPECT_EQ(combo(d, "iso")->currentIndex(), -1);
    EXPECT_EQ(combo(d, "iso")->itemText(0), "ISO-a");
    EXPECT_TRUE(name(d)->text().isEmpty());
    EXPECT_EQ(d->focusWidget(), name(d));
    EXPECT_FALSE(add(d)->isEnabled());
    EXPECT_TRUE(replace(d)->isHidden());

    struct Step {
      const char* typed;
      bool addEnabled, replaceShown, tickReplace, addAfterTick;
    };
    const Step steps[] = {
        {"night", true, false, false, true},
        {"portrait", false, true, true, true},
        {"Portrait", true, false, false, true},  // names compare case-sensitively
        {"portrait ", true, false, false, true},  // and untrimmed
        {"", false, false, false, false},
    };
    for (const Step& s : steps) {
      name(d)->setText(s.typed);
      EXPECT_EQ(add(d)->isEnabled(), s.addEnabled) << s.typed;
      EXPECT_EQ(!replace(d)->isHidden(), s.replaceShown) << s.typed;
      if (s.replaceShown) {
        EXPECT_FALSE(replace(d)->isChecked());
      }
      if (s.tickReplace) {
        replace(d)->setChecked(true);
        EXPECT_TRUE(add(d)->isEnabled());
        replace(d)->setChecked(false);
        EXPECT_FALSE(add(d)->isEnabled());
        replace(d)->setChecked(true);
      }
      EXPECT_EQ(add(d)->isEnabled(), s.addAfterTick) << s.typed;
    }
    d->findChild<QPushButton*>("buttonCancel")->click();
  });
  EXPECT_EQ(stored(), kFixturePresets) << "Cancel stores nothing";
}

TEST_F(AddPresetDialogTest, AddStoresTheIncludedSettingsAndReplacesByName) {
  AddPresetDialog dialog(nullptr);
  run(dialog, [](QWidget* d) {
    check(d, "shutter_speed")->setChecked(false);
    name(d)->setText("night");
    add(d)->click();
  });
  EXPECT_EQ(dialog.result(), QDialog::Accepted);
  EXPECT_EQ(stored(), kFixturePresets + "3|night|aperture|Aperture-b\n");

  // Replacing: a new id, none of the old settings; an included setting
  // without a chosen value is not stored.
  run(dialog, [](QWidget* d) {
    EXPECT_FALSE(check(d, "shutter_speed")->isChecked()) << "left out last time";
    check(d, "white_balance")->setChecked(true);
    combo(d, "white_balance")->setCurrentIndex(0);
    check(d, "iso")->setChecked(true);
    name(d)->setText("portrait");
    replace(d)->setChecked(true);
    add(d)->click();
  });
  EXPECT_EQ(stored(), "2|bare||\n3|night|aperture|Aperture-b\n4|portrait|aperture|Aperture-b\n"
                      "4|portrait|white_balance|WhiteBalance-a\n");
}

TEST_F(AddPresetDialogTest, ASettingTheCameraDoesNotOfferIsLeftOut) {
  AddPresetDialog dialog(nullptr);
  run(dialog, [](QWidget* d) {
    check(d, "pixel_shift")->setChecked(true);
    EXPECT_TRUE(combo(d, "pixel_shift")->isEnabled());
    d->findChild<QPushButton*>("buttonCancel")->click();
  });
  sql("DELETE FROM camera_properties WHERE camera_id = 12 AND property_type = 'PixelShiftMode';"
      "UPDATE camera_properties SET range_json = '[]' WHERE camera_id = 12 AND property_type = 'Storage'");
  run(dialog, [](QWidget* d) {
    for (const char* s : {"pixel_shift", "storage"}) {
      EXPECT_FALSE(check(d, s)->isEnabled()) << s;
      EXPECT_FALSE(check(d, s)->isChecked()) << s;
      EXPECT_FALSE(combo(d, s)->isEnabled()) << s;
      EXPECT_EQ(combo(d, s)->count(), 0) << s;
    }
    d->findChild<QPushButton*>("buttonCancel")->click();
  });
}

TEST_F(AddPresetDialogTest, WithoutACameraOnlyTheWarningShows) {
  appActions().selectCamera(ob::CameraId());
  AddPresetDialog dialog(nullptr);
  std::string seen;
  ob_test::answer_next_modal([&seen, &dialog](QWidget* modal) {
    auto* box = qobject_cast<QMessageBox*>(modal);
    ASSERT_NE(box, nullptr);
    EXPECT_FALSE(dialog.isVisible());
    seen = box->windowTitle().toStdString() + "|" + box->text().toStdString();
    box->button(QMessageBox::Close)->click();
  });
  dialog.populateFromCamera();
  EXPECT_EQ(seen,
            "Unable to add camera preset|Please connect a camera first, so that available camera settings can be "
            "retrieved.");
  EXPECT_EQ(stored(), kFixturePresets);
}

TEST_F(AddPresetDialogTest, AStoreThatFailsKeepsTheDialogAndTheOldPreset) {
  sql("CREATE TRIGGER refuse_presets BEFORE INSERT ON camera_presets BEGIN SELECT RAISE(ABORT, 'refused'); END");
  AddPresetDialog dialog(nullptr);
  std::string warning;
  bool stillOpen = false;
  QString kept;
  run(dialog, [&](QWidget* d) {
    name(d)->setText("portrait");
    replace(d)->setChecked(true);
    // The warning comes up over the dialog, from inside Add.
    ob_test::answer_next_modal([&, d](QWidget* modal) {
      auto* box = qobject_cast<QMessageBox*>(modal);
      ASSERT_NE(box, nullptr);
      warning = box->windowTitle().toStdString();
      EXPECT_EQ(box->textFormat(), Qt::PlainText);
      // Once it is closed: the dialog still open with the name typed.
      ob_test::answer_next_modal([&, d](QWidget* again) {
        stillOpen = again == d && d->isVisible();
        kept = name(d)->text();
        d->findChild<QPushButton*>("buttonCancel")->click();
      });
      box->button(QMessageBox::Close)->click();
    });
    add(d)->click();
  });
  EXPECT_EQ(warning, "Unable to add camera preset");
  EXPECT_TRUE(stillOpen);
  EXPECT_EQ(kept, "portrait");
  EXPECT_EQ(dialog.result(), QDialog::Rejected);
  EXPECT_EQ(stored(), kFixturePresets);
}

}  // namespace
