// The keys of the user commands on the offscreen platform: the table is the
// options' list of command ids with their defaults; every one of the 74 keys,
// each set in the options, reaches the Actions member of its row and no other
// (a command slot shown by what it does: a view, the barcode option, a command
// at the recording grid);
// a fresh start has the seven default keys and the legacy letters; the option
// legacyShortcuts takes the letters away and gives each its own back; keys
// work while another window of the program is active; odd key texts and
// unchanged options are applied as they are.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QMetaMethod>
#include <QSignalSpy>
#include <QtTest/QTest>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "ob/gui/gui_actions.h"
#include "ob/gui/gui_dialog_options.h"
#include "ob/gui/gui_mainwindow.h"
#include "ob/gui/gui_panel_cameracontrols.h"
#include "ob/gui/gui_shortcut_table.h"
#include "ob/gui/gui_shortcuts.h"
#include "ob_test/grid_recorder.h"
#include "ob_test/gui_fixture.h"
#include "ob_test/prompt_recorder.h"

namespace {

using ob::OPTIONS_NUM_SHORTCUTS;

std::string str(const string_t& s) { return std::string(s.cstr, s.length); }

std::string portable(const QKeySequence& key) { return key.toString(QKeySequence::PortableText).toStdString(); }

// The legacy actions of the main window with the letters its form gives them.
const std::pair<const char*, const char*> kLegacy[] = {
    {"actionSelectAperture", "A"},     {"actionSelectShutterSpeed", "S"}, {"actionSelectIso", "I"},
    {"actionSelectExposure", "E"},     {"actionSelectQuality", "Q"},      {"actionSelectMeteringMode", "M"},
    {"actionSelectWhiteBalance", "W"}, {"actionTakePhoto", "T"},          {"actionMultiShot", "Z"},
    {"actionAutofocus", "F"},          {"actionRunScript", "R"},
};

class ShortcutKeys : public ob_test::GuiFixture {
 protected:
  bool makeAppInSetUp() const override { return false; }
  ob::MainWindow* build() { return window_ = buildWindow(); }
  ob::Options& options() { return ctx().options(); }
  QAction* command(uint32_t row) {
    return window_->shortcuts()->findChild<QAction*>(QString::fromStdString(str(ob::options_shortcut_name(row))),
                                                     Qt::FindDirectChildrenOnly);
  }
  QAction* legacy(const char* name) { return window_->findChild<QAction*>(QString::fromLatin1(name)); }
  void press(QWidget* target, QKeyCombination key) {
    target->activateWindow();
    QApplication::setActiveWindow(target);
    QTest::keyClick(target, key.key(), key.keyboardModifiers());
  }
  ob::MainWindow* window_ = nullptr;
};

// The command signals of Actions (the window requests), by name.
std::vector<QMetaMethod> command_signals() {
  std::vector<QMetaMethod> out;
  const QMetaObject& meta = ob::Actions::staticMetaObject;
  for (int i = meta.methodOffset(); i < meta.methodCount(); ++i) {
    const QMetaMethod m = meta.method(i);
    const QByteArray name = m.name();
    if (m.methodType() == QMetaMethod::Signal && m.parameterCount() == 0 &&
        (name.startsWith("showWindow") || name == "runScript" || name == "toggleFullScreen" || name == "showOptions" ||
         name == "gotoBarcodeField")) {
      out.push_back(m);
    }
  }
  return out;
}

TEST_F(ShortcutKeys, TableIsTheOptionsListOfCommandsWithTheirDefaults) {
  const ob::ShortcutRow* rows = ob::shortcut_rows();
  const QMetaObject& meta = ob::Actions::staticMetaObject;
  for (uint32_t i = 0; i < OPTIONS_NUM_SHORTCUTS; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(rows[i].id, str(ob::options_shortcut_name(i)));
    EXPECT_EQ(rows[i].defaultKey, str(options().shortcuts[i])) << "the options' default";
    const int method = meta.indexOfMethod(QByteArray(rows[i].id).append("()").constData());
    ASSERT_GE(method, 0) << "Actions has a member " << rows[i].id;
    const bool signal = i == 3 || i >= 51;
    EXPECT_EQ(meta.method(method).methodType(), signal ? QMetaMethod::Signal : QMetaMethod::Slot);
  }
  EXPECT_EQ(command_signals().size(), 24u);
}

TEST_F(ShortcutKeys, EveryRowsKeyReachesItsOwnActionsMemberAndNoOther) {
  build();
  window_->show();
  // A key of its own for each row, none of them a default.
  std::vector<QKeyCombination> keys;
  for (Qt::KeyboardModifiers mods : {Qt::ControlModifier | Qt::AltModifier, Qt::ControlModifier | Qt::ShiftModifier,
                                     Qt::AltModifier | Qt::ShiftModifier}) {
    for (int k = Qt::Key_A; k <= Qt::Key_Z; ++k) keys.push_back(QKeyCombination(mods, Qt::Key(k)));
  }
  for (uint32_t i = 0; i < OPTIONS_NUM_SHORTCUTS; ++i) options().shortcuts[i] = portable(QKeySequence(keys[i])).c_str();
  emit app_->optionsChanged();

  ob::Actions* actions = app_->actions();
  // Selections that make every command act: a single camera, a saved image
  // photo and a barcode with its text.
  exec("INSERT INTO cameras (id, camera_model_id, uuid, serial_number) VALUES (1, 1, 'c1', 's1');"
       "INSERT INTO photos (id, uuid, name, location, is_image, is_saved) VALUES (1, 'p1', 'IMG_1.JPG', 'Local Disk', 1, 1);"
       "INSERT INTO barcodes (id, uuid, info, photo_id) VALUES (1, 'b1', 'AB12', 1);");
  actions->selectCamera(ob::CameraId(1));
  actions->selectPhoto(ob::PhotoId(1));
  actions->selectBarcode(ob::BarcodeId(1));
  ob_test::GridRecorder grid;
  ob_test::PromptRecorder prompts;
  QSignalSpy viewed(actions, &ob::Actions::viewPhoto);
  std::vector<std::unique_ptr<QSignalSpy>> actionSpies;
  for (uint32_t i = 0; i < OPTIONS_NUM_SHORTCUTS; ++i) {
    ASSERT_NE(command(i), nullptr) << str(ob::options_shortcut_name(i));
    actionSpies.push_back(std::make_unique<QSignalSpy>(command(i), &QAction::triggered));
  }
  std::map<std::string, std::unique_ptr<QSignalSpy>> signalSpies;
  for (const QMetaMethod& m : command_signals()) {
    signalSpies[m.name().toStdString()] = std::make_unique<QSignalSpy>(actions, m);
  }
  ob::OptionsDialog* dialog = window_->optionsDialog();
  for (uint32_t i = 0; i < OPTIONS_NUM_SHORTCUTS; ++i) {
    const std::string id = str(ob::options_shortcut_name(i));
    SCOPED_TRACE(id);
    for (auto& spy : actionSpies) spy->clear();
    for (auto& [name, spy] : signalSpies) spy->clear();
    press(window_, keys[i]);
    for (uint32_t j = 0; j < OPTIONS_NUM_SHORTCUTS; ++j) {
      EXPECT_EQ(actionSpies[j]->count(), j == i ? 1 : 0) << "action " << str(ob::options_shortcut_name(j));
    }
    for (auto& [name, spy] : signalSpies) EXPECT_EQ(spy->count(), name == id ? 1 : 0) << "signal " << name;
    if (signalSpies.count(id) == 0) {
      // A command slot: the action is wired to the Actions member of the
      // row's name, and that member acted: a view, the barcode option, or
      // its command at the grid.
      const QByteArray slot = QByteArray("1").append(id.c_str()).append("()");
      EXPECT_TRUE(QObject::disconnect(command(i), SIGNAL(triggered(bool)), actions, slot.constData()));
      const std::vector<std::string> calls = grid.take();
      if (id == "photoView") {
        EXPECT_EQ(viewed.count(), 1);
        EXPECT_TRUE(calls.empty());
      } else if (id == "barcodeActivate") {
        EXPECT_EQ(str(options().barcode), "AB12");
        options().barcode = "";
      } else {
        EXPECT_FALSE(calls.empty()) << "no command reached the grid";
      }
      viewed.clear();
    }
    prompts.take();
    // Put back what the window requests change, for the next key.
    if (dialog->isVisible()) dialog->reject();
    if (window_->isFullScreen()) window_->toggleFullScreen();
  }
}

TEST_F(ShortcutKeys, KeysWorkWhileAnotherWindowOfTheProgramIsActive) {
  build();
  QWidget other;
  other.show();
  QSignalSpy spy(app_->actions(), &ob::Actions::runScript);
  press(&other, QKeyCombination(Qt::Key_F8));
  EXPECT_EQ(spy.count(), 1);
}

TEST_F(ShortcutKeys, FreshOptionsGiveTheSevenDefaultKeysAndTheLegacyLetters) {
  build();
  const std::map<uint32_t, std::string> defaults = {{0, "F5"},  {1, "F6"},      {2, "F7"}, {3, "F8"},
                                                    {51, "F2"}, {52, "Ctrl+O"}, {53, "F9"}};
  for (uint32_t i = 0; i < OPTIONS_NUM_SHORTCUTS; ++i) {
    EXPECT_EQ(portable(command(i)->shortcut()), defaults.count(i) ? defaults.at(i) : "") << i;
    EXPECT_EQ(command(i)->shortcutContext(), Qt::ApplicationShortcut);
  }
  for (const auto& [name, letter] : kLegacy) EXPECT_EQ(portable(legacy(name)->shortcut()), letter) << name;
  EXPECT_EQ(window_->shortcuts()->legacyActions().size(), 11);
}

TEST_F(ShortcutKeys, LegacyOptionTakesTheLettersAwayAndGivesEachItsOwnBack) {
  build();
  window_->show();
  options().legacyShortcuts = false;
  emit app_->optionsChanged();
  for (const auto& [name, letter] : kLegacy) EXPECT_TRUE(legacy(name)->shortcut().isEmpty()) << name;
  press(window_, QKeyCombination(Qt::Key_A));
  EXPECT_TRUE(window_->cameraControls()->selected().isEmpty()) << "A no longer reaches the aperture selector";

  // A key put on an action since is not the one given back.
  legacy("actionTakePhoto")->setShortcut(QKeySequence(QStringLiteral("X")));
  options().legacyShortcuts = true;
  emit app_->optionsChanged();
  for (const auto& [name, letter] : kLegacy) EXPECT_EQ(portable(legacy(name)->shortcut()), letter) << name;
  press(window_, QKeyCombination(Qt::Key_A));
  EXPECT_EQ(window_->cameraControls()->selected(), QStringList{"selectAperture"});
}

TEST_F(ShortcutKeys, UnchangedOptionsSetEveryKeyAgain) {
  build();
  command(0)->setShortcut(QKeySequence(QStringLiteral("Ctrl+Q")));
  command(40)->setShortcut(QKeySequence(QStringLiteral("Ctrl+W")));
  legacy("actionSelectIso")->setShortcut(QKeySequence());
  emit app_->optionsChanged();
  EXPECT_EQ(portable(command(0)->shortcut()), "F5");
  EXPECT_TRUE(command(40)->shortcut().isEmpty()) << "an empty text replaces the key too";
  EXPECT_EQ(portable(legacy("actionSelectIso")->shortcut()), "I");
}

TEST_F(ShortcutKeys, KeyTextsThatAreNoKeySequenceAreSetAsQtReadsThem) {
  build();
  const char* texts[] = {"", "Ctrl+", "not a key", "F5, F6", "Ctrl+Shift+\xc3\x84", "++", "\xff\xfe", ",,,,,"};
  for (const char* text : texts) {
    SCOPED_TRACE(text);
    options().shortcuts[8] = text;
    emit app_->optionsChanged();
    EXPECT_EQ(command(8)->shortcut(), QKeySequence::fromString(QString::fromUtf8(text), QKeySequence::PortableText));
  }
}

}  // namespace
