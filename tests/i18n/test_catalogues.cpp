// The catalogues in the folder "translations" beside the program: every
// language the language dialog offers has its own catalogue and Qt's (where
// Debian ships one), each translating the main menu's titles; and a catalogue
// that lacks a text, or has it empty or unfinished, gives the English text,
// never an empty one.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFileInfo>
#include <QTranslator>
#include <set>
#include <string>

#include "ob/gui/gui_languagedialog.h"
#include "ob/gui/gui_translations.h"
#include "ob_test/gui_fixture.h"

namespace {

// Languages for which Debian's qt6-translations-l10n has no qtbase catalogue:
// Qt's own few texts (standard buttons, file dialogs) stay English there.
const std::set<std::string> kWithoutQtCatalogue = {"sv"};

class Catalogues : public ob_test::GuiFixture {
 protected:
  static QString folder() { return QCoreApplication::applicationDirPath() + QStringLiteral("/translations"); }
};

TEST_F(Catalogues, EveryOfferedLanguageHasItsOwnAndQts) {
  int offered = 0;
  for (const ob::LanguageDialog::Language& language : ob::LanguageDialog::kLanguages) {
    const QString code = QString::fromUtf8(language.code);
    if (code == QLatin1String("en")) continue;
    ++offered;
    // The file itself: Qt would quietly take "oblib_pt.qm" for "pt_BR".
    EXPECT_TRUE(QFileInfo::exists(folder() + "/oblib_" + code + ".qm")) << language.code;
    QTranslator own;
    ASSERT_TRUE(own.load("oblib_" + code, folder())) << language.code;
    EXPECT_FALSE(own.isEmpty()) << language.code;
    EXPECT_EQ(own.language(), code) << language.code;
    for (const char* title : {"File", "View", "Help", "Workspace"}) {
      const QString text = own.translate("MainWindow", title);
      EXPECT_FALSE(text.isEmpty()) << language.code << " " << title;
      EXPECT_NE(text, QString::fromLatin1(title)) << language.code << " " << title;
    }
    if (kWithoutQtCatalogue.count(language.code) != 0) continue;
    QTranslator qt;
    EXPECT_TRUE(qt.load("qtbase_" + code, folder())) << language.code;
    EXPECT_FALSE(qt.translate("QPlatformTheme", "Cancel").isEmpty()) << language.code;
  }
  EXPECT_GT(offered, 0);
}

TEST_F(Catalogues, AnUnfinishedOrMissingTextFallsBackToEnglish) {
  ASSERT_TRUE(QFileInfo::exists(folder() + "/oblib_eo.qm")) << "the fixture catalogue was not built";
  ob::Translations translations;
  translations.install("eo");
  const struct {
    const char* source;
    const char* shown;
  } cases[] = {
      {"Language", "Lingvo"},                                                  // finished
      {"Restart", "Restart"},                                                  // unfinished draft: not shipped
      {"OK", "OK"},                                                            // unfinished, empty
      {"Choose your preferred language:", "Choose your preferred language:"},  // finished but empty
      {"Cancel", "Cancel"},                                                    // not in the catalogue
  };
  for (const auto& c : cases)
    EXPECT_EQ(QCoreApplication::translate("LanguageDialog", c.source), QString::fromUtf8(c.shown)) << c.source;
}

}  // namespace
