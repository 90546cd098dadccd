// The catalogues in the folder "translations" beside the program: every
// language the language dialog offers has its own catalogue and Qt's, each
// translating the main menu's titles; and a catalogue
// that lacks a text, or has it empty or unfinished, gives the English text,
// never an empty one.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFileInfo>
#include <QTranslator>
#include <string>
#include <utility>

#include "ob/gui/gui_languagedialog.h"
#include "ob/gui/gui_translations.h"
#include "ob_test/gui_fixture.h"

namespace {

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
    // Some titles are the same word in some languages (Italian "File",
    // Dutch "Help"); the menu bar as a whole is not.
    QStringList titles;
    for (const char* title : {"File", "View", "Help", "Workspace"}) {
      titles << own.translate("MainWindow", title);
      EXPECT_FALSE(titles.last().isEmpty()) << language.code << " " << title;
    }
    EXPECT_NE(titles, (QStringList{"File", "View", "Help", "Workspace"})) << language.code;
    // Debian's with what it lacks added from ours, or for Swedish ours alone:
    // the standard buttons, the shortcut editor's empty row and the file
    // dialog's type of a folder (which only ours has for most languages).
    QTranslator qt;
    EXPECT_TRUE(QFileInfo::exists(folder() + "/qtbase_" + code + ".qm")) << language.code;
    ASSERT_TRUE(qt.load("qtbase_" + code, folder())) << language.code;
    for (const auto& [context, text] : {std::pair{"QPlatformTheme", "Cancel"}, {"QKeySequenceEdit", "Press shortcut"},
                                        {"QAbstractFileIconProvider", "Folder"}})
      EXPECT_FALSE(qt.translate(context, text).isEmpty()) << language.code << " " << context << " " << text;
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
