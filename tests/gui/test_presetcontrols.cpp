// The presets panel over the real Presets store in the application's
// database: the case-sensitive order, the settings grid, which changes apply
// (the recording grid sees the property setters) and which only show, removal
// with its question, and the operator's current preset kept when another one
// is removed.
#include <gtest/gtest.h>

#include <QAbstractItemModelTester>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <memory>
#include <string>
#include <vector>

#include "ob/app/app_presets.h"
#include "ob/gui/gui_addpresetdialog.h"
#include "ob/gui/gui_panel_presets.h"
#include "ob_test/grid_recorder.h"
#include "ob_test/gui_fixture.h"
#include "ob_test/modal_answer.h"
#include "ob_test/prompt_recorder.h"

namespace {

using Lines = std::vector<std::string>;

// Tests store presets with add(), build the panel over them with build(), and then drive it
// through its widgets. A preset added after build() reaches the open panel as a change in the
// store.
class PresetControlsTest : public ob_test::GuiFixture {
 protected:
  void SetUp() override {
    GuiFixture::SetUp();
    ctx().presets().prepare();
    // The grid's camera selection: camera 12.
    app_->actions()->selectCamera(ob::CameraId(12));
  }
  // Reverse order of building: the tester watches the panel's proxy model, so it goes first, and
  // the panel is gone before the store it shows is released.
  void TearDown() override {
    tester_.reset();
    panel_.reset();
    ctx().presets().release();
    GuiFixture::TearDown();
  }
  // Stores a preset with a single setting, ISO 400 unless told otherwise. A name already stored is
  // replaced, not duplicated: the removal test turns "b" from aperture 8 to 11 this way. After
  // dispatch() an open panel shows the result.
  void add(const char* name, uint32_t setting = ob::PRESETSETTING_ISO, const char* value = "400") {
    ob::CameraPreset preset;
    preset.name = name;
    preset.settings[setting] = value;
    ASSERT_TRUE(ctx().presets().add(preset));
    dispatch();
  }
  // The panel has no parent, so panel_ alone owns it. In Fatal mode the tester aborts the run on
  // an inconsistent model signal instead of recording a failure.
  void build() {
    panel_ = std::make_unique<ob::PresetControls>(nullptr);
    tester_ = std::make_unique<QAbstractItemModelTester>(panel_->proxy(),
                                                         QAbstractItemModelTester::FailureReportingMode::Fatal);
  }
  QComboBox* combo() const { return panel_->findChild<QComboBox*>("comboCameraPreset"); }
  QStringList entries() const {
    QStringList out;
    for (int i = 0; i < combo()->count(); i++) out << combo()->itemText(i);
    return out;
  }
  QPushButton* button(const char* name) const { return panel_->findChild<QPushButton*>(name); }

  std::unique_ptr<ob::PresetControls> panel_;
  std::unique_ptr<QAbstractItemModelTester> tester_;
};

TEST_F(PresetControlsTest, NamesSortCaseSensitivelyAndAnInsertedPresetIsShownNotApplied) {
  add("b");
  add("a");
  add("B");
  build();
  // Upper case sorts before lower case by character code, so "B" precedes "a"; ignoring case would
  // put "a" first.
  EXPECT_EQ(entries(), (QStringList{"B", "a", "b"}));
  ob_test::GridRecorder grid;
  combo()->setCurrentIndex(1);
  add("m", ob::PRESETSETTING_Aperture, "5.6");
  EXPECT_EQ(entries(), (QStringList{"B", "a", "b", "m"}));
  EXPECT_EQ(combo()->currentText(), "m");
  EXPECT_TRUE(grid.take().empty()) << "shown, not applied";
}

TEST_F(PresetControlsTest, AnIsoOnlyPresetEnablesItsRowAndPickingItAppliesIt) {
  add("iso");
  build();
  auto* group = panel_->findChild<QWidget*>("groupSettings");
  // Captions and values alternate, two labels to each of 14 rows: row r has its caption at 2r and
  // its value at 2r + 1. Labels nested deeper would shift these indexes, hence direct children
  // only.
  const QList<QLabel*> labels = group->findChildren<QLabel*>(QString(), Qt::FindDirectChildrenOnly);
  ASSERT_EQ(labels.size(), 28);
  int enabled = 0;
  for (int r = 0; r < 14; r++) {
    if (labels[2 * r]->isEnabled()) {
      enabled++;
      EXPECT_EQ(labels[2 * r]->text(), "ISO:");
      EXPECT_EQ(labels[2 * r + 1]->text(), "400");
    } else {
      EXPECT_TRUE(labels[2 * r + 1]->text().isEmpty());
    }
  }
  EXPECT_EQ(enabled, 1);
  ob_test::GridRecorder grid;
  // With one entry, setting index 0 again would change nothing and send no signal, so the user's
  // pick is emitted by hand.
  emit combo()->activated(combo()->currentIndex());  // the current entry picked again
  // Taking the lines also empties the recorder, so the single line expected below comes from the
  // Apply button alone.
  EXPECT_EQ(grid.take(), (Lines{"set_property Single 12 [] ISO 400"}));
  button("button_Apply")->click();
  EXPECT_EQ(grid.take().size(), 1u);
}

TEST_F(PresetControlsTest, RemovalAsksAndRemovingAnotherPresetKeepsTheCurrentOne) {
  add("a");
  add("b", ob::PRESETSETTING_Aperture, "8");
  add("c");
  build();
  combo()->setCurrentIndex(2);  // "c"
  ob_test::PromptRecorder prompts;
  ob_test::GridRecorder grid;
  // The answer is set before the click because the question is asked while the click is handled.
  prompts.cancel();
  button("button_Remove")->click();
  // The last field is the preselected entry, 2 for the current "c".
  EXPECT_EQ(prompts.take(), (Lines{"item Delete Camera Preset|Select camera preset to delete:|a,b,c|2"}));
  dispatch();
  EXPECT_EQ(entries(), (QStringList{"a", "b", "c"}));

  prompts.answer("a");
  button("button_Remove")->click();
  dispatch();
  EXPECT_EQ(entries(), (QStringList{"b", "c"}));
  EXPECT_EQ(combo()->currentText(), "c") << "the operator's preset stays current";
  // "c" has moved from index 2 to 1. Applying sends its ISO 400; had "b" become current, an
  // aperture of 8 would go out instead.
  button("button_Apply")->click();
  EXPECT_EQ(grid.take(), (Lines{"set_property Single 12 [] ISO 400"}));

  // A change of one preset elsewhere makes it current, and applies nothing.
  add("b", ob::PRESETSETTING_Aperture, "11");
  EXPECT_EQ(combo()->currentText(), "b");
  EXPECT_TRUE(grid.take().empty());
}

TEST_F(PresetControlsTest, RemovingTheOnlyPresetEmptiesAndDisables) {
  add("only");
  build();
  // Checked while a preset exists, so the disabled state below is known to follow from the
  // removal.
  EXPECT_TRUE(button("button_Apply")->isEnabled());
  ob_test::PromptRecorder prompts;
  prompts.answer("only");
  button("button_Remove")->click();
  dispatch();
  EXPECT_EQ(combo()->count(), 0);
  EXPECT_FALSE(button("button_Apply")->isEnabled());
  EXPECT_FALSE(button("button_Remove")->isEnabled());
}

}  // namespace

namespace {

// Add opens the add-preset dialog on the selected camera, one dialog for the
// panel's life (the settings included last time are its own); with no
// camera selected only the dialog's warning comes.
TEST_F(PresetControlsTest, AddOpensOneAddPresetDialogForThePanelsLife) {
  build();
  std::vector<QWidget*> seen;
  for (int i = 0; i < 2; i++) {
    // Set up before each click, since the modal dialog is answered from within it; rejecting lets
    // click() return.
    ob_test::answer_next_modal([&seen](QWidget* modal) {
      seen.push_back(modal);
      static_cast<QDialog*>(modal)->reject();
    });
    button("button_Add")->click();
  }
  ASSERT_EQ(seen.size(), 2u);
  EXPECT_NE(qobject_cast<ob::AddPresetDialog*>(seen[0]), nullptr);
  EXPECT_EQ(seen[0], seen[1]);
  // The panel as parent ties the dialog's lifetime to its own, which also keeps the recorded
  // pointers valid here after both rejections.
  EXPECT_EQ(seen[0]->parent(), panel_.get());
}

TEST_F(PresetControlsTest, AddWithoutACameraOnlyWarns) {
  // A default id clears the camera 12 chosen in SetUp().
  app_->actions()->selectCamera(ob::CameraId());
  build();
  // Stays empty if no dialog appears, so the comparison at the end also fails when the warning is
  // missing.
  QString title;
  ob_test::answer_next_modal([&title](QWidget* modal) {
    title = modal->windowTitle();
    static_cast<QDialog*>(modal)->reject();
  });
  button("button_Add")->click();
  EXPECT_EQ(title, "Unable to add camera preset");
}

}  // namespace
