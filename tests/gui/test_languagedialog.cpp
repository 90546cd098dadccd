// The language dialog: its fixed list, the row chosen from the option, the
// Restart button and hint from the main window only, the live preview through
// the active translations, and what closing leaves in force.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QDir>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

#include "gui_app_fixture.h"
#include "ob/gui/gui_languagedialog.h"
#include "ob/gui/gui_translations.h"

namespace {

// Drives the language dialog through its child widgets and checks what it shows, what it previews
// and what stays once it is gone. SetUp makes the fixture's own translations the active ones, so
// the dialog's previews can be read back from them. Tests first store the option with setLanguage,
// then call install() without a code to load that language, then build the dialog. Passing window_
// as parent stands for opening from the main window, a null parent for the prompt without one.
// Without the German .qm file the tests are skipped, since the expected texts come from such
// files.
class LanguageDialogTest : public ob_test::GuiAppFixture {
 protected:
  void SetUp() override {
    GuiAppFixture::SetUp();
    if (!QDir(QCoreApplication::applicationDirPath() + "/translations").exists("oblib_de.qm")) {
      GTEST_SKIP() << "no .qm fixtures (lrelease missing)";
    }
    translations_.makeActive();
    translations_.install();
  }
  static QComboBox* combo(ob::LanguageDialog& d) { return d.findChild<QComboBox*>("combo_language"); }
  static QPushButton* restart(ob::LanguageDialog& d) { return d.findChild<QPushButton*>("buttonRestart"); }
  static QLabel* hint(ob::LanguageDialog& d) { return d.findChild<QLabel*>("labelRestartHint"); }
  static QString title(ob::LanguageDialog& d) { return d.findChild<QLabel*>("labelTitle")->text(); }
  // As the user picks a row; the retranslation arrives through the event loop.
  static void choose(ob::LanguageDialog& d, const char* code) {
    // A code that is not in the list makes findData return -1, which clears the selection instead
    // of picking a row, so pass only listed codes.
    combo(d)->setCurrentIndex(combo(d)->findData(QString::fromUtf8(code)));
    QApplication::processEvents();
  }

  ob::Translations translations_;
  QWidget window_;
};

TEST_F(LanguageDialogTest, FixedListOfNineteenNeverTranslated) {
  // German is loaded by its code without touching the option, so a text that stays English below
  // is one the dialog does not translate, such as the window title.
  translations_.install("de");
  ob::LanguageDialog dialog(nullptr);
  EXPECT_EQ(dialog.windowTitle(), "Choose Language");
  // The whole flag value is compared, so one window flag more or less fails here.
  EXPECT_EQ(static_cast<unsigned>(dialog.windowFlags()), 0x08003003u);
  EXPECT_TRUE(dialog.isModal());
  EXPECT_EQ(dialog.minimumSize(), QSize(360, 260));
  // Asserted, not just expected, because the loop below indexes both the codes and kLanguages up
  // to 18.
  ASSERT_EQ(combo(dialog)->count(), 19);
  const char* codes[] = {"en", "cs", "da", "de", "es", "fr", "it", "nl", "nn", "pl",
                         "pt_BR", "fi", "sv", "tr", "ru", "ko", "ja", "zh_CN", "zh_TW"};
  for (int i = 0; i < 19; ++i) {
    EXPECT_EQ(combo(dialog)->itemData(i, Qt::UserRole).toString(), codes[i]) << i;
    EXPECT_EQ(combo(dialog)->itemText(i), QString::fromUtf8(ob::LanguageDialog::kLanguages[i].name)) << i;
    EXPECT_TRUE(combo(dialog)->itemIcon(i).isNull()) << i;
  }
  // Two names are written out here because the loop only compares the rows with the dialog's own
  // table, which would not notice a garbled name in it.
  EXPECT_EQ(combo(dialog)->itemText(14), QString::fromUtf8("Русский (Russian)"));
  EXPECT_EQ(combo(dialog)->itemText(1), QString::fromUtf8("Čeština (Czech)"));
  // The form's own texts are translated, under the form's name.
  EXPECT_EQ(title(dialog), "Sprache");
  EXPECT_EQ(dialog.findChild<QPushButton*>("buttonCancel")->text(), "Abbrechen");
  EXPECT_TRUE(dialog.findChild<QPushButton*>("buttonOK")->isDefault());
  // Tab order: the list, Restart, Cancel, OK.
  QStringList order;
  QWidget* w = combo(dialog);
  // The step in the loop header leaves the widget just recorded; the inner loop then passes over
  // those that take no Tab focus, such as labels. Only the focus policy is looked at, so Restart
  // is listed although it is hidden without a parent window.
  for (int i = 0; i < 4; ++i, w = w->nextInFocusChain()) {
    while (!(w->focusPolicy() & Qt::TabFocus)) w = w->nextInFocusChain();
    order.append(w->objectName());
  }
  EXPECT_EQ(order, (QStringList{"combo_language", "buttonRestart", "buttonCancel", "buttonOK"}));
}

TEST_F(LanguageDialogTest, RowChosenFromTheOption) {
  const struct {
    const char* option;
    // Codes must match exactly, case included: "EN" and "pt" fall back to row 0 just as an empty
    // or unknown code does.
    int row;
  } cases[] = {{"", 0}, {"xx", 0}, {"EN", 0}, {"de", 3}, {"pt_BR", 10}, {"pt", 0}, {"zh_TW", 18}};
  for (const auto& c : cases) {
    setLanguage(c.option);
    // Loads the option's language before the dialog is built. For "xx" the active language must
    // still read "xx" afterwards, although row 0 is selected; a preview fired while opening would
    // have changed it.
    translations_.install();
    ob::LanguageDialog dialog(&window_);
    EXPECT_EQ(combo(dialog)->currentIndex(), c.row) << c.option;
    EXPECT_EQ(dialog.selectedLanguage(), ob::LanguageDialog::kLanguages[c.row].code) << c.option;
    // Opening previews nothing.
    EXPECT_EQ(translations_.language(), QString::fromUtf8(c.option).isEmpty() ? "en_US" : c.option) << c.option;
  }
}

TEST_F(LanguageDialogTest, RestartOnlyFromTheWindowAndOnlyForAnotherLanguage) {
  setLanguage("fr");
  {
    ob::LanguageDialog prompt(nullptr);
    // Child widgets count as visible only once their window is shown, so without this the checks
    // for a hidden button would pass for any dialog.
    prompt.show();
    EXPECT_FALSE(restart(prompt)->isVisible());
    choose(prompt, "de");
    EXPECT_FALSE(restart(prompt)->isVisible());
    EXPECT_FALSE(hint(prompt)->isVisible());
  }
  ob::LanguageDialog dialog(&window_);
  dialog.show();
  EXPECT_TRUE(restart(dialog)->isVisible());
  EXPECT_FALSE(restart(dialog)->isEnabled());
  EXPECT_FALSE(hint(dialog)->isVisible());
  choose(dialog, "de");
  EXPECT_TRUE(restart(dialog)->isEnabled());
  EXPECT_TRUE(hint(dialog)->isVisible());
  // Going back to the stored language must undo both the enabled button and the hint.
  choose(dialog, "fr");
  EXPECT_FALSE(restart(dialog)->isEnabled());
  EXPECT_FALSE(hint(dialog)->isVisible());
  choose(dialog, "ja");
  // Restart also accepts the dialog, so the caller needs restartRequested() to tell it from a
  // plain OK.
  restart(dialog)->click();
  EXPECT_EQ(dialog.result(), QDialog::Accepted);
  EXPECT_TRUE(dialog.restartRequested());
  EXPECT_EQ(dialog.selectedLanguage(), "ja");
}

TEST_F(LanguageDialogTest, PreviewAndWhatClosingLeaves) {
  setLanguage("fr");
  translations_.install();
  const struct {
    const char* what;
    int close;  // 0 Cancel, 1 Escape, 2 OK
    const char* after;
    const char* title;
  } cases[] = {
      {"cancel", 0, "fr", "Langue"},
      {"escape", 1, "fr", "Langue"},
      {"OK keeps the preview", 2, "de", "Sprache"},
  };
  for (const auto& c : cases) {
    // Each round starts from the option's French again, whatever the round before left active.
    translations_.install();
    {
      ob::LanguageDialog dialog(&window_);
      dialog.show();
      EXPECT_EQ(title(dialog), "Langue") << c.what;
      // Two languages are previewed in turn, so Cancel and Escape must go back to the stored
      // French and not just to the preview before, Portuguese.
      choose(dialog, "pt_BR");
      EXPECT_EQ(translations_.language(), "pt_BR") << c.what;
      EXPECT_EQ(title(dialog), "Idioma") << c.what;
      choose(dialog, "de");
      EXPECT_EQ(title(dialog), "Sprache") << c.what;
      if (c.close == 0) dialog.findChild<QPushButton*>("buttonCancel")->click();
      if (c.close == 1) {
        // Sent straight to the dialog, so the test does not depend on the window having keyboard
        // focus.
        QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QApplication::sendEvent(&dialog, &escape);
      }
      if (c.close == 2) dialog.findChild<QPushButton*>("buttonOK")->click();
      EXPECT_FALSE(dialog.restartRequested()) << c.what;
    }
    QApplication::processEvents();
    EXPECT_EQ(translations_.language(), c.after) << c.what;
    // Looks the text up through the application's translators after the dialog is destroyed, which
    // shows that the right texts are in force and not only the right language code.
    EXPECT_EQ(QCoreApplication::translate("LanguageDialog", "Language"), c.title) << c.what;
    // The dialog stores nothing.
    EXPECT_EQ(language(), "fr") << c.what;
  }
}

}  // namespace
