// Translators chosen by override, option or system locale, with their log
// lines, from .qm fixtures that lrelease made at build time; and the language
// settled at the windowed start: screenshot mode, first-run prompt accepted
// (by click or by Return) or dismissed, a language already chosen.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QDir>
#include <QKeyEvent>
#include <QPushButton>
#include <QTimer>
#include <functional>
#include <string>
#include <vector>

#include "gui_app_fixture.h"
#include "ob/core/core_args.h"
#include "ob/gui/gui_languagedialog.h"
#include "ob/gui/gui_translations.h"
#include "ob_test/log_capture.h"

namespace {

// Needs the .qm files in a "translations" folder beside the test program. Tests set the language
// option through the fixture and read results back through QCoreApplication::translate.
class TranslationsTest : public ob_test::GuiAppFixture {
 protected:
  void SetUp() override {
    GuiAppFixture::SetUp();
    folder_ = QCoreApplication::applicationDirPath() + "/translations";
    // One file is looked up as a sign that the fixtures were built. A skip in SetUp leaves out the
    // test body, but TearDown still runs.
    if (!QDir(folder_).exists("oblib_de.qm")) GTEST_SKIP() << "no .qm fixtures (lrelease missing)";
  }
  void TearDown() override {
    // Parsed arguments are shared by the whole process. Resetting them here also covers a test
    // that a failed assertion ends early.
    args_reset();
    GuiAppFixture::TearDown();
  }
  // Returns the source text when no installed translator knows it, which is why the untranslated
  // rows expect plain "Language" and "Open".
  static QString tr(const char* context, const char* text) { return QCoreApplication::translate(context, text); }

  QString folder_;
};

TEST_F(TranslationsTest, ChosenByOverrideOptionOrSystem) {
  const std::string dir = folder_.toStdString();
  // The order of the rows matters, since one Translations object goes through them all and each
  // install must also undo the row before. After "de", Qt's "Open" is German; the pt_BR row
  // expects it back in English.
  const struct {
    const char* what;
    const char* option;
    const char* override;
    const char* language;
    std::vector<std::string> lines;
    const char* title;  // "Language" as translated afterwards
    // The German literals are split after \x96 because a hex escape runs on through following hex
    // digits and would swallow the two f's.
    const char* open;   // Qt's "Open" as translated afterwards
  } cases[] = {
      {"system en_US: no Qt translation", "", "", "en_US",
       {"installing translators: locale=en_US, source=system, dir=" + dir,
        "locale 'en_US': the program's own English texts"},
       "Language", "Open"},
      {"option de", "de", "", "de",
       {"installing translators: locale=de, source=options, dir=" + dir, "loaded app translation: oblib_de.qm",
        "loaded Qt translation: qtbase_de.qm"},
       "Sprache", "\xc3\x96" "ffnen"},
      {"option pt_BR: both tried, the app one found as pt", "pt_BR", "", "pt_BR",
       {"installing translators: locale=pt_BR, source=options, dir=" + dir, "loaded app translation: oblib_pt_BR.qm",
        "no Qt translation for locale 'pt_BR' (falling back to English)"},
       "Idioma", "Open"},
      {"override C (a system without LANG): no translation either", "", "C", "C",
       {"installing translators: locale=C, source=override, dir=" + dir,
        "locale 'C': the program's own English texts"},
       "Language", "Open"},
      {"override de over option fr", "fr", "de", "de",
       {"installing translators: locale=de, source=override, dir=" + dir, "loaded app translation: oblib_de.qm",
        "loaded Qt translation: qtbase_de.qm"},
       "Sprache", "\xc3\x96" "ffnen"},
      {"back to the option fr", "fr", "", "fr",
       {"installing translators: locale=fr, source=options, dir=" + dir, "loaded app translation: oblib_fr.qm",
        "no Qt translation for locale 'fr' (falling back to English)"},
       "Langue", "Open"},
      {"a name starting with _ is its own base", "_de", "", "_de",
       {"installing translators: locale=_de, source=options, dir=" + dir,
        "no app translation for locale '_de' (falling back to English)",
        "no Qt translation for locale '_de' (falling back to English)"},
       "Language", "Open"},
      {"English removes Qt's German", "de", "en", "en",
       {"installing translators: locale=en, source=override, dir=" + dir,
        "locale 'en': the program's own English texts"},
       "Language", "Open"},
  };
  ob::Translations translations;
  for (const auto& c : cases) {
    setLanguage(c.option);
    // The row before leaves nothing loaded, so German is installed first to give English something
    // to remove. This happens before the log capture, which keeps its lines out of the comparison.
    // The row is recognised by its text, so change both together.
    if (std::string(c.what) == "English removes Qt's German") translations.install("de");
    ob_test::LogCapture log;
    // An empty override leaves the choice to the option, and an empty option leaves it to the
    // system locale.
    translations.install(QString::fromUtf8(c.override));
    EXPECT_EQ(translations.language(), c.language) << c.what;
    EXPECT_EQ(log.messages(), c.lines) << c.what;
    EXPECT_EQ(tr("LanguageDialog", "Language"), QString::fromUtf8(c.title)) << c.what;
    // This text comes from Qt's own catalogue, so it shows the Qt translator apart from the
    // program's.
    EXPECT_EQ(tr("QFileDialog", "Open"), QString::fromUtf8(c.open)) << c.what;
  }
}

TEST_F(TranslationsTest, GoneWithTheirOwner) {
  {
    ob::Translations translations;
    translations.makeActive();
    EXPECT_EQ(ob::Translations::active(), &translations);
    translations.install("de");
    EXPECT_EQ(tr("LanguageDialog", "Language"), "Sprache");
  }
  // The end of the block destroyed the owner, so its translators must be gone from the application
  // and active() must be null again.
  EXPECT_EQ(tr("LanguageDialog", "Language"), "Language");
  EXPECT_EQ(ob::Translations::active(), nullptr);
}

// Answers the modal dialog that the start shows, once the event loop runs it.
void answerPrompt(const std::function<void(ob::LanguageDialog&)>& answer) {
  // Queue this before the call that shows the dialog: that call blocks in the dialog's event loop,
  // where the timer then fires. The callback is copied because this function has returned by then.
  // Whatever the callback itself captures by reference must still be alive.
  QTimer::singleShot(0, [answer] {
    // The cast gives null when no modal widget is up or it is of another class. The assertion then
    // leaves the lambda without answering.
    auto* dialog = qobject_cast<ob::LanguageDialog*>(QApplication::activeModalWidget());
    ASSERT_NE(dialog, nullptr);
    answer(*dialog);
  });
}

TEST_F(TranslationsTest, FirstRunPromptAccepted) {
  ob::Translations translations;
  translations.makeActive();
  ob_test::LogCapture log;
  bool styled = false;
  answerPrompt([&](ob::LanguageDialog& dialog) {
    // Copied out because the dialog may be gone once the start returns. It begins as false, so the
    // check after the call also proves that the callback ran.
    styled = !dialog.styleSheet().isEmpty();
    EXPECT_EQ(dialog.parentWidget(), nullptr);
    // Entry 3 is German, as the checks below expect; reordering the combo box changes what this
    // test picks.
    dialog.findChild<QComboBox*>("combo_language")->setCurrentIndex(3);
    dialog.findChild<QPushButton*>("buttonOK")->click();
  });
  ob::translations_settle_startup(translations);
  EXPECT_TRUE(styled);
  EXPECT_EQ(language(), "de");
  EXPECT_EQ(translations.language(), "de");
  EXPECT_EQ(log.count("no language set; showing first-run language prompt"), 1u);
  EXPECT_EQ(log.count("first-run: user picked language 'de'"), 1u);
  EXPECT_EQ(log.count("loading default stylesheet"), 1u);
  // Exactly one install takes its language from the options, namely the one after the pick was
  // stored.
  EXPECT_EQ(log.count_containing("source=options"), 1u);
  EXPECT_EQ(tr("LanguageDialog", "Language"), "Sprache");
}

TEST_F(TranslationsTest, FirstRunReturnAcceptsEnglish) {
  ob::Translations translations;
  translations.makeActive();
  answerPrompt([](ob::LanguageDialog& dialog) {
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    // Goes to the dialog itself, not to the child with the focus. sendEvent returns after
    // delivery, so the event can live on the stack.
    QApplication::sendEvent(&dialog, &press);
  });
  ob::translations_settle_startup(translations);
  EXPECT_EQ(language(), "en");
  EXPECT_EQ(translations.language(), "en");
}

TEST_F(TranslationsTest, FirstRunPromptDismissedComesAgain) {
  ob::Translations translations;
  translations.makeActive();
  // The second round stands for the next start: the dismissal left the option empty, so the prompt
  // has to appear again.
  for (int start = 0; start < 2; ++start) {
    ob_test::LogCapture log;
    int shown = 0;
    answerPrompt([&](ob::LanguageDialog& dialog) {
      ++shown;
      // Entry 5 is French. Changing the index is enough to switch the texts, before any button is
      // pressed.
      dialog.findChild<QComboBox*>("combo_language")->setCurrentIndex(5);
      EXPECT_EQ(tr("LanguageDialog", "Language"), "Langue");  // the preview
      dialog.reject();
    });
    ob::translations_settle_startup(translations);
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(language(), "");
    EXPECT_EQ(log.count("first-run: dialog dismissed; leaving language unset"), 1u);
    // The rejected preview is undone: the language is the system's en_US again, not French.
    EXPECT_EQ(translations.language(), "en_US");
    EXPECT_EQ(tr("LanguageDialog", "Language"), "Language");
  }
}

TEST_F(TranslationsTest, NoPromptOnceChosenNorInScreenshotMode) {
  ob::Translations translations;
  translations.makeActive();
  setLanguage("fr");
  ob_test::LogCapture log;
  // No answer is queued in this test, so a prompt that did appear would hold this call in its
  // event loop.
  ob::translations_settle_startup(translations);
  EXPECT_EQ(translations.language(), "fr");
  EXPECT_EQ(log.count("no language set; showing first-run language prompt"), 0u);

  setLanguage("");
  // Writable arrays, as main() would receive them. They are static so that the pointers stay valid
  // until args_reset() in TearDown, when the locals of this body are gone.
  static char name[] = "quillon";
  static char flag[] = "-s";
  static char out[] = "/tmp/shots";
  static char* argv[] = {name, flag, out, nullptr};
  ASSERT_TRUE(args_parse(3, argv));
  ASSERT_NE(args_screenshot(), nullptr);
  log.clear();
  ob::translations_settle_startup(translations);
  // Screenshot mode settles an empty option on English and stores it without asking.
  EXPECT_EQ(language(), "en");
  EXPECT_EQ(translations.language(), "en");
  EXPECT_EQ(log.count("no language set; showing first-run language prompt"), 0u);
}

}  // namespace
