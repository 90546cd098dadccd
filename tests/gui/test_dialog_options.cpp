// The options dialog's shortcut editor on the offscreen platform, with the
// main window built (the legacy keys are found through it): refused and
// accepted keys with their status texts word for word, the typing advice, the
// legacy box clearing rows, Reset Shortcuts, Cancel, two rows on one key from
// the options file, only the first combination of an edit kept, the tree's
// groups, and Apply writing, saving and publishing every key.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QKeySequenceEdit>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTreeWidget>
#include <QtTest/QTest>
#include <string>
#include <vector>

#include "ob/app/app_logic.h"
#include "ob/app/app_qtconvert.h"
#include "ob/gui/gui_dialog_options.h"
#include "ob/gui/gui_mainwindow.h"
#include "ob/gui/gui_shortcut_table.h"
#include "ob/gui/gui_shortcuts.h"
#include "ob_test/fuzz_cases.h"
#include "ob_test/gui_fixture.h"
#include "ob_test/seeded_random.h"

namespace {

using ob::OPTIONS_NUM_SHORTCUTS;

// Copies by the stored length, so the result doesn't depend on where a terminator stands.
std::string str(const string_t& s) { return std::string(s.cstr, s.length); }

// Reports the options as changed when their stamp moved, as the logic does.
struct OptionsTick {
  Version seen;
  // Has the signature the application expects of a tick function. userctx is the OptionsTick
  // handed over with it in SetUp.
  static uint32_t next(void* userctx, int64_t, uint8_t) {
    auto* self = static_cast<OptionsTick*>(userctx);
    const Version& stamp = ob::AppContext().options().changeStamp;
    if (!version_differs(self->seen, stamp)) return 0;
    // Remembering the stamp before returning makes one change count once: the next call finds
    // equal stamps and returns 0.
    version_assign(self->seen, stamp);
    return ob::APPCHANGE_Options;
  }
};

class ShortcutEditor : public ob_test::GuiFixture {
 protected:
  // The base leaves the application unmade, and SetUp makes it itself before it prepares the tick.
  bool makeAppInSetUp() const override { return false; }
  void SetUp() override {
    GuiFixture::SetUp();
    makeApp();
    // The stamp as it stands now counts as seen, so the first tick reports only what a test
    // publishes, not what making the application did to the options.
    version_assign(tick_.seen, ctx().options().changeStamp);
    app_->setTickFunction(&OptionsTick::next, &tick_);
  }
  // Builds the window and shows its options dialog, filled from the options.
  void open() {
    // A test that needs special options has to write them before calling open, because the show at
    // the end reads them into the rows. The dialog belongs to the window; the fixture only keeps a
    // pointer.
    ASSERT_TRUE(app_->build());
    window_ = app_->mainWindow();
    dialog_ = window_->optionsDialog();
    dialog_->show();
  }
  ob::Options& options() { return ctx().options(); }
  // The row number is also the index into options().shortcuts and into the actions of
  // ob::Shortcuts, which the tests below rely on.
  QKeySequenceEdit* edit(int row) { return dialog_->shortcutEdits()[row]; }
  // Portable text is the same in every locale, so it can be compared with literals.
  std::string key(int row) { return edit(row)->keySequence().toString(QKeySequence::PortableText).toStdString(); }
  // Keys typed into a row's editor, taken when the editor reports the edit
  // (a second after the last key).
  void type(int row, std::initializer_list<QKeyCombination> keys) {
    // The spy is connected before the first key so that no report is missed. The wait of 5 seconds
    // leaves ample room for the editor's pause of one second.
    QSignalSpy spy(edit(row), &QKeySequenceEdit::keySequenceChanged);
    for (QKeyCombination k : keys) QTest::keyClick(edit(row), k.key(), k.keyboardModifiers());
    ASSERT_TRUE(spy.wait(5000));
  }
  // An edit as the key editor reports it.
  void give(int row, const char* key) { edit(row)->setKeySequence(QKeySequence(QString::fromLatin1(key))); }
  // Refusals, typing advice and notes about removed keys share this one label, so an empty text
  // means that the last step left nothing to say.
  std::string status() {
    return dialog_->findChild<QLabel*>(QStringLiteral("label_shortcutStatus"))->text().toStdString();
  }
  QCheckBox* legacyBox() { return dialog_->findChild<QCheckBox*>(QStringLiteral("check_legacyShortcuts")); }
  void click(const char* button) {
    QTest::mouseClick(dialog_->findChild<QPushButton*>(QString::fromLatin1(button)), Qt::LeftButton);
  }

  OptionsTick tick_;
  ob::MainWindow* window_ = nullptr;
  ob::OptionsDialog* dialog_ = nullptr;
};

TEST_F(ShortcutEditor, KeyOfAnotherRowIsRefusedAndTheRowGetsItsKeyBack) {
  open();
  // F5 is the default of row 0 and F6 that of row 1. The refused row goes back to the F6 it held,
  // it isn't left empty.
  type(1, {Qt::Key_F5});
  EXPECT_EQ(key(1), "F6");
  EXPECT_EQ(key(0), "F5") << "Take photo keeps it";
  EXPECT_EQ(status(), "F5 is already used by Take photo");

  type(0, {Qt::Key_F5});
  EXPECT_EQ(key(0), "F5") << "a row's own key is accepted";
  EXPECT_EQ(status(), "");

  // Row 52 holds Ctrl+O by default, so this edit would be refused if the modifiers weren't
  // compared in full.
  give(1, "Ctrl+Shift+O");
  EXPECT_EQ(key(1), "Ctrl+Shift+O") << "Ctrl+O and Ctrl+Shift+O differ";
}

TEST_F(ShortcutEditor, ClearingARowIsNeverRefused) {
  open();
  // Row 5 has no default key. The refusal first shows that F6 is taken, so that its acceptance
  // further down means something.
  give(5, "F6");
  ASSERT_EQ(status(), "F6 is already used by Auto focus");
  edit(1)->clear();
  EXPECT_EQ(key(1), "");
  EXPECT_EQ(status(), "");
  // The rows are compared as they stand in the dialog, not as stored: row 1 gave up F6 without an
  // Apply in between.
  give(5, "F6");
  EXPECT_EQ(key(5), "F6") << "the cleared key is free";
  click("buttonApply");
  // The cleared row is stored as an empty text, and F6 doesn't come back as its default.
  EXPECT_EQ(str(options().shortcuts[1]), "");
  EXPECT_EQ(str(options().shortcuts[5]), "F6");
}

TEST_F(ShortcutEditor, LegacyKeysAreRefusedOnlyWhileTheBoxIsChecked) {
  open();
  // The message names the action's text without its mnemonic marker.
  window_->findChild<QAction*>(QStringLiteral("actionTakePhoto"))->setText(QStringLiteral("&Take Photo"));
  ASSERT_TRUE(legacyBox()->isChecked());
  // Row 5 was empty, so the refusal leaves it empty. The message names the action and how to free
  // the key.
  give(5, "T");
  EXPECT_EQ(key(5), "");
  EXPECT_EQ(status(), "T is the legacy shortcut for Take Photo. Switch the legacy shortcuts off to use it.");
  // Unchecking also removes the refusal text, since its reason is gone.
  legacyBox()->setChecked(false);
  EXPECT_EQ(status(), "");
  give(5, "T");
  EXPECT_EQ(key(5), "T");
  // A status text doesn't imply a refusal: here the key was accepted, and the text only warns
  // about its use.
  EXPECT_EQ(status(), "T will not work while typing in a text field, such as the barcode field.");
}

TEST_F(ShortcutEditor, OnlyPlainCharacterKeysBringTheTypingAdvice) {
  // With the legacy shortcuts on, a key such as T would be refused before any advice could be
  // given.
  options().legacyShortcuts = false;
  open();
  struct Case {
    const char* key;
    const char* advice;
  };
  // An empty advice means that the key is accepted without a text. The last case gives a
  // lower-case letter, bytes c3 a9, and expects the upper-case one, c3 89, because QKeySequence
  // holds letters in upper case.
  const Case cases[] = {
      {"Shift+T", ""},
      {"Ctrl+T", ""},
      {"Alt+T", ""},
      {"Meta+T", ""},
      {"F12", ""},
      {"Esc", ""},
      {"Space", "Space will not work while typing in a text field, such as the barcode field."},
      {"1", "1 will not work while typing in a text field, such as the barcode field."},
      {",", ", will not work while typing in a text field, such as the barcode field."},
      {"A", "A will not work while typing in a text field, such as the barcode field."},
      {"\xc3\xa9", "\xc3\x89 will not work while typing in a text field, such as the barcode field."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    // Read as UTF-8 and not through give, which takes Latin-1 and would turn the two bytes of the
    // accented letter into two characters.
    edit(9)->setKeySequence(QKeySequence(QString::fromUtf8(c.key)));
    EXPECT_FALSE(edit(9)->keySequence().isEmpty()) << "accepted";
    EXPECT_EQ(status(), c.advice);
  }
}

TEST_F(ShortcutEditor, CheckingTheBoxClearsRowsOnLegacyKeysAndUncheckingGivesNothingBack) {
  options().legacyShortcuts = false;
  open();
  give(0, "T");
  ASSERT_EQ(key(0), "T");
  // The legacy keys win over a key that was accepted while they were off: the row is emptied at
  // once and the status names the key and its row.
  legacyBox()->setChecked(true);
  EXPECT_EQ(key(0), "");
  EXPECT_EQ(status(), "Removed, as the legacy shortcuts use the same keys: T (Take photo)");
  legacyBox()->setChecked(false);
  EXPECT_EQ(status(), "");
  // The removed T isn't remembered, so switching the box off again leaves the row empty.
  EXPECT_EQ(key(0), "");
}

TEST_F(ShortcutEditor, ResetShortcutsSetsTheDefaultsAndCancelBringsTheOldKeysBack) {
  options().legacyShortcuts = false;
  // Row 0 has a default and row 40 has none, so the reset must replace one key and empty the
  // other.
  options().shortcuts[0] = "Ctrl+1";
  options().shortcuts[40] = "Ctrl+2";
  open();
  ASSERT_EQ(key(0), "Ctrl+1");
  click("buttonResetShortcuts");
  EXPECT_TRUE(legacyBox()->isChecked());
  const std::vector<std::pair<int, std::string>> defaults = {{0, "F5"},  {1, "F6"},      {2, "F7"}, {3, "F8"},
                                                             {51, "F2"}, {52, "Ctrl+O"}, {53, "F9"}};
  // The seven rows listed must show their defaults. For the other 67 of the 74 the expected text
  // stays empty.
  for (int i = 0; i < int(OPTIONS_NUM_SHORTCUTS); ++i) {
    std::string expected;
    for (const auto& [row, text] : defaults) {
      if (row == i) expected = text;
    }
    EXPECT_EQ(key(i), expected) << i;
  }
  EXPECT_EQ(status(), "Shortcuts reset to their defaults. Press Apply or OK to keep them.");
  EXPECT_EQ(str(options().shortcuts[0]), "Ctrl+1") << "nothing written";

  click("buttonCancel");
  EXPECT_FALSE(dialog_->isVisible());
  EXPECT_EQ(str(options().shortcuts[0]), "Ctrl+1");
  EXPECT_FALSE(options().legacyShortcuts);
  // Showing the dialog again reads the record, which the reset hadn't touched, so both keys and
  // the unchecked box return.
  dialog_->show();
  EXPECT_EQ(key(0), "Ctrl+1");
  EXPECT_EQ(key(40), "Ctrl+2");
  EXPECT_FALSE(legacyBox()->isChecked());
  EXPECT_EQ(status(), "");
}

TEST_F(ShortcutEditor, TwoRowsOnOneKeyFromTheFileAreShownAndTheEarlierGoesFirst) {
  options().legacyShortcuts = false;
  // Written straight into the record, since the editor would refuse the second Ctrl+K. This is the
  // state that a file edited by hand can produce.
  options().shortcuts[5] = "Ctrl+K";
  options().shortcuts[7] = "Ctrl+K";
  open();
  EXPECT_EQ(key(5), "Ctrl+K");
  EXPECT_EQ(key(7), "Ctrl+K");
  // With two holders of the key, the message names the one with the lower row, 5, which is Connect
  // camera.
  give(9, "Ctrl+K");
  EXPECT_EQ(key(9), "");
  EXPECT_EQ(status(), "Ctrl+K is already used by Connect camera");
  // Ctrl+K is a legacy key as well. The check empties row 5 and lists that one removal, while row
  // 7 still shows its key.
  legacyBox()->setChecked(true);
  EXPECT_EQ(key(5), "");
  EXPECT_EQ(key(7), "Ctrl+K");
  EXPECT_EQ(status(), "Removed, as the legacy shortcuts use the same keys: Ctrl+K (Connect camera)");
}

TEST_F(ShortcutEditor, AnEditKeepsOnlyItsFirstKeyCombination) {
  open();
  // Both combinations come within the editor's pause and so form one sequence, "Ctrl+K, Ctrl+L",
  // of which Ctrl+K stays.
  type(9, {Qt::ControlModifier | Qt::Key_K, Qt::ControlModifier | Qt::Key_L});
  EXPECT_EQ(key(9), "Ctrl+K");
  // A second key that another row holds does not refuse the first.
  type(10, {Qt::ControlModifier | Qt::Key_J, Qt::Key_F5});
  // F5 belongs to row 0. Had the whole sequence been checked against the other rows, Ctrl+J would
  // have been refused with it.
  EXPECT_EQ(key(10), "Ctrl+J");
  EXPECT_EQ(status(), "");
  click("buttonApply");
  EXPECT_EQ(str(options().shortcuts[9]), "Ctrl+K");
  EXPECT_EQ(str(options().shortcuts[10]), "Ctrl+J");
}

TEST_F(ShortcutEditor, TreeHoldsFiveGroupsThatCanBeNeitherCollapsedNorSelected) {
  open();
  EXPECT_EQ(dialog_->objectName(), "OptionsDialog");
  EXPECT_EQ(dialog_->windowTitle(), "Quillon 6 Options");
  EXPECT_TRUE(dialog_->isModal());
  auto* tabs = dialog_->findChild<QTabWidget*>(QStringLiteral("tabs"));
  ASSERT_NE(tabs, nullptr);
  // Looked up from the end, so tabs can be added in front without breaking the test.
  EXPECT_EQ(tabs->widget(tabs->count() - 1)->objectName(), "tabShortcuts");
  EXPECT_EQ(tabs->tabText(tabs->count() - 1), "Shortcuts");

  auto* tree = dialog_->findChild<QTreeWidget*>(QStringLiteral("tree_shortcuts"));
  EXPECT_EQ(tree->selectionMode(), QAbstractItemView::NoSelection);
  EXPECT_FALSE(tree->itemsExpandable());
  EXPECT_EQ(tree->headerItem()->text(0), "Action");
  EXPECT_EQ(tree->headerItem()->text(1), "Key");
  // The counts add up to 74, the number of shortcuts. In this order they give the rows 0 to 8, 9
  // to 38, 39 to 44, 45 to 50 and 51 to 73.
  const std::vector<std::pair<std::string, int>> groups = {
      {"Camera", 9}, {"Camera property", 30}, {"Live view focus", 6}, {"Photo", 6}, {"Application", 23}};
  ASSERT_EQ(tree->topLevelItemCount(), int(groups.size()));
  // Runs on across the groups, so it's the option's index and not the place within a group.
  int row = 0;
  std::vector<std::string> labels;
  for (int g = 0; g < tree->topLevelItemCount(); ++g) {
    QTreeWidgetItem* group = tree->topLevelItem(g);
    EXPECT_EQ(group->text(0).toStdString(), groups[g].first);
    EXPECT_EQ(group->childCount(), groups[g].second);
    EXPECT_TRUE(group->isExpanded());
    EXPECT_TRUE(group->font(0).bold());
    // Enabled is the only flag, so the items lack the selectable flag too, besides the tree's
    // selection mode.
    EXPECT_EQ(group->flags(), Qt::ItemIsEnabled);
    EXPECT_EQ(tree->itemWidget(group, 1), nullptr) << "no editor on a group row";
    for (int c = 0; c < group->childCount(); ++c, ++row) {
      QTreeWidgetItem* item = group->child(c);
      EXPECT_EQ(item->flags(), Qt::ItemIsEnabled);
      // Compares pointers: the editor beside a label has to be the one for that index, or keys
      // would be stored under another action.
      EXPECT_EQ(tree->itemWidget(item, 1), edit(row)) << "row " << row;
      EXPECT_TRUE(edit(row)->isClearButtonEnabled());
      labels.push_back(item->text(0).toStdString());
    }
  }
  ASSERT_EQ(labels.size(), size_t(OPTIONS_NUM_SHORTCUTS));
  // Labels from both ends of the list and from group borders, where a row inserted or dropped
  // would show as a shift.
  EXPECT_EQ(labels[0], "Take photo");
  EXPECT_EQ(labels[9], "Increment aperture");
  EXPECT_EQ(labels[38], "Decrement control mode");
  EXPECT_EQ(labels[54], "Show Preview window");
  EXPECT_EQ(labels[73], "Show Log window");
}

TEST_F(ShortcutEditor, ApplyWritesSavesAndPublishesEveryKey) {
  open();
  // The order matters: row 52 must let go of Ctrl+O before row 13 can take it, otherwise the
  // second edit is refused.
  give(52, "Ctrl+P");
  give(13, "Ctrl+O");
  legacyBox()->setChecked(false);
  click("buttonApply");
  EXPECT_TRUE(dialog_->isVisible()) << "Apply leaves the dialog open";
  EXPECT_EQ(str(options().shortcuts[13]), "Ctrl+O");
  EXPECT_EQ(str(options().shortcuts[52]), "Ctrl+P");
  EXPECT_EQ(str(options().shortcuts[0]), "F5");
  EXPECT_FALSE(options().legacyShortcuts);

  ob::Shortcuts* shortcuts = window_->shortcuts();
  EXPECT_EQ(shortcuts->actions()[52]->shortcut().toString(), "Ctrl+O") << "nothing before the tick";
  // Apply moved the change stamp, so this update's tick reports changed options and the actions
  // take over the new keys.
  app_->handleUpdate();
  EXPECT_EQ(shortcuts->actions()[13]->shortcut().toString(QKeySequence::PortableText), "Ctrl+O");
  EXPECT_EQ(shortcuts->actions()[52]->shortcut().toString(QKeySequence::PortableText), "Ctrl+P");
  EXPECT_TRUE(shortcuts->legacyActions()[0]->shortcut().isEmpty());

  QFile file(ob::qstring_from_path(options().optionsFile));
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  QByteArray text = file.readAll();
  // A leading UTF-8 byte order mark is cut off, so the check works for a file with or without one.
  if (text.startsWith("\xef\xbb\xbf")) text.remove(0, 3);
  const QJsonObject root = QJsonDocument::fromJson(text).object();
  const QJsonObject keys = root.value(QStringLiteral("shortcuts")).toObject();
  // Rows without a key are written too. The count shows that, because a missing name would also
  // read as an empty text below.
  EXPECT_EQ(keys.size(), int(OPTIONS_NUM_SHORTCUTS));
  EXPECT_EQ(keys.value(QStringLiteral("cameraIncrISO")).toString(), "Ctrl+O");
  EXPECT_EQ(keys.value(QStringLiteral("showOptions")).toString(), "Ctrl+P");
  EXPECT_EQ(keys.value(QStringLiteral("cameraShoot")).toString(), "F5");
  EXPECT_EQ(keys.value(QStringLiteral("photoView")).toString(), "");
  EXPECT_EQ(root.value(QStringLiteral("legacyShortcuts")), QJsonValue(false));
}

TEST_F(ShortcutEditor, OkAppliesAndCloses) {
  open();
  give(45, "Ctrl+V");
  click("buttonOK");
  EXPECT_FALSE(dialog_->isVisible());
  EXPECT_EQ(dialog_->result(), QDialog::Accepted);
  EXPECT_EQ(str(options().shortcuts[45]), "Ctrl+V");
}

// Key texts of any shape in the options file (outside input): shown as the
// editor reads them (shortcut_key_from_text, whose round trip the key text
// fuzz test checks), and written back by Apply as shown, in the actions after
// the tick too.
TEST_F(ShortcutEditor, KeyTextsOfAnyShapeComeBackAsTheSameKeys) {
  // Besides real key names, the pieces include separators, control characters, an empty text and
  // the lone byte ff, which isn't valid UTF-8.
  const char* tokens[] = {"Ctrl", "Shift",  "Alt",   "Meta", "+",      ",",        ", ",   "F1",  "F35", "A",
                          "z",    "1",      "Space", "Esc",  "Del",    "\xc3\xa4", "\xff", "",    " ",   "&",
                          "Num",  "Ctrl+K", "++",    "+,",   "Keypad", "Backtab",  "\t",   "\x01"};
  // The fixed seed repeats the same texts in each run, so a reported case and row can be found
  // again.
  ob_test::SeededRandom random(0x5eed0044);
  open();
  ob::Shortcuts* shortcuts = window_->shortcuts();
  const uint64_t cases = ob_test::fuzz_cases(40);
  for (uint64_t c = 0; c < cases; ++c) {
    std::vector<QKeySequence> shown;
    for (uint32_t i = 0; i < OPTIONS_NUM_SHORTCUTS; ++i) {
      std::string text;
      for (uint32_t n = random.below(6); n > 0; --n) text += tokens[random.below(std::size(tokens))];
      options().shortcuts[i] = text.c_str();
      // The expected key is read from the stored text before the dialog sees it, so the dialog
      // can't influence it.
      shown.push_back(ob::shortcut_key_from_text(options().shortcuts[i]));
    }
    // Keys filled in from the record stay even where they clash with a legacy key, so the checks
    // below hold for either value.
    options().legacyShortcuts = random.below(2) == 1;
    dialog_->show();
    for (uint32_t i = 0; i < OPTIONS_NUM_SHORTCUTS; ++i) {
      ASSERT_EQ(key(i), shown[i].toString(QKeySequence::PortableText).toStdString())
          << "case " << c << " row " << i << " text " << str(options().shortcuts[i]);
    }
    click("buttonApply");
    app_->handleUpdate();
    for (uint32_t i = 0; i < OPTIONS_NUM_SHORTCUTS; ++i) {
      const std::string written = str(options().shortcuts[i]);
      // Apply writes the portable form of the key, which can differ from the raw text that was put
      // in.
      const std::string expected = shown[i].toString(QKeySequence::PortableText).toStdString();
      ASSERT_EQ(written, expected) << "case " << c << " row " << i;
      // The written text must be stable: reading and writing it once more may not change it, or
      // keys would drift from save to save.
      const QKeySequence reread =
          QKeySequence::fromString(QString::fromUtf8(written.c_str()), QKeySequence::PortableText);
      ASSERT_EQ(reread.toString(QKeySequence::PortableText).toStdString(), written) << "case " << c << " row " << i;
      ASSERT_EQ(shortcuts->actions()[i]->shortcut().toString(QKeySequence::PortableText).toStdString(), written)
          << "case " << c << " row " << i;
    }
    // Closed so that the next round's show opens it afresh and fills it from the new texts.
    dialog_->hide();
  }
}

}  // namespace
