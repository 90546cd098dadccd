// The windowed program started with the option language "de", reading the
// real catalogues from beside it: the menu bar, its entries, the docks' titles
// (their keys stay English) and the options dialog speak German, and so do
// Qt's own buttons and the photo filters' choosers and rating menu (their
// stored names English); switching back to English restores the English texts.
#include <gtest/gtest.h>

#include <QAction>
#include <QComboBox>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QTabWidget>

#include "ob/gui/gui_dialog_options.h"
#include "ob/gui/gui_dockwidget.h"
#include "ob/gui/gui_mainwindow.h"
#include "ob/gui/gui_panel_filmstrip.h"
#include "ob/gui/gui_panel_photodb.h"
#include "ob/gui/gui_photofilterbar.h"
#include "ob/gui/gui_translations.h"
#include "ob_test/gui_fixture.h"

namespace {

class GermanWindow : public ob_test::GuiFixture {
 protected:
  bool makeAppInSetUp() const override { return false; }
  void SetUp() override {
    GuiFixture::SetUp();
    ctx().options().language = String("de");
  }
  static QString menuTitle(ob::MainWindow* window, const char* name) {
    QMenu* menu = window->findChild<QMenu*>(QString::fromLatin1(name));
    return menu != nullptr ? menu->title() : QStringLiteral("<no menu>");
  }
  static QString actionText(ob::MainWindow* window, const char* name) {
    QAction* action = window->findChild<QAction*>(QString::fromLatin1(name));
    return action != nullptr ? action->text() : QStringLiteral("<no action>");
  }
  static QString dockTitle(ob::MainWindow* window, const char* key) {
    ob::DockWidget* dock = window->findChild<ob::DockWidget*>(QString::fromLatin1(key));
    return dock != nullptr ? dock->windowTitle() : QStringLiteral("<no dock>");
  }
};

TEST_F(GermanWindow, MenusDocksAndADialogInGerman) {
  ob::MainWindow* window = buildWindow();
  ASSERT_NE(window, nullptr);
  const struct {
    QString shown;
    const char* german;
  } texts[] = {
      {menuTitle(window, "menuFile"), "Datei"},
      {menuTitle(window, "menuView"), "Ansicht"},
      {menuTitle(window, "menuHelp"), "Hilfe"},
      {menuTitle(window, "menuLayout"), "Arbeitsbereich"},
      {actionText(window, "actionOptions"), "Optionen"},
      {actionText(window, "actionExit"), "Beenden"},
      {actionText(window, "actionLanguage"), "Sprache"},
      {dockTitle(window, "Cameras"), "Kameras"},
      {dockTitle(window, "Camera Controls"), "Kamerasteuerung"},
      {dockTitle(window, "Loupe 1"), "Lupe 1"},
  };
  for (const auto& t : texts) EXPECT_EQ(t.shown, QString::fromUtf8(t.german));

  ob::OptionsDialog options(window);
  QTabWidget* tabs = options.findChild<QTabWidget*>();
  ASSERT_NE(tabs, nullptr);
  EXPECT_EQ(tabs->tabText(0), "Allgemein");
  // Qt's own texts come from its catalogue beside ours.
  QMessageBox box(QMessageBox::Question, "", "", QMessageBox::Ok | QMessageBox::Cancel, window);
  EXPECT_EQ(box.button(QMessageBox::Cancel)->text(), "Abbrechen");
}

// The photo table's and the filmstrip's filter bars: "ALL" in their choosers,
// the filmstrip's rating entries with German plurals; what the options keep
// of a rating choice stays English, so it holds in every language.
TEST_F(GermanWindow, PhotoFiltersInGerman) {
  ob::MainWindow* window = buildWindow();
  ASSERT_NE(window, nullptr);
  auto* filmstrip = window->findChild<ob::FilmstripWidget*>();
  auto* table = window->findChild<ob::PhotoDBWidget*>();
  ASSERT_NE(filmstrip, nullptr);
  ASSERT_NE(table, nullptr);
  for (ob::PhotoFilterBar* bar : {filmstrip->filterBar(), table->findChild<ob::PhotoFilterBar*>()}) {
    ASSERT_NE(bar, nullptr);
    bar->populateFilters();
    for (const char* name : {"comboFilterCamera", "comboFilterGroup", "comboFilterSessionName"}) {
      auto* combo = bar->findChild<QComboBox*>(QString::fromLatin1(name));
      ASSERT_NE(combo, nullptr) << name;
      ASSERT_GT(combo->count(), 0) << name;
      EXPECT_EQ(combo->itemText(0).toStdString(), "ALLE") << bar->parent()->metaObject()->className() << " " << name;
    }
  }
  auto* rating = filmstrip->filterBar()->findChild<QPushButton*>(QStringLiteral("buttonFilterRating"));
  ASSERT_NE(rating, nullptr);
  ASSERT_NE(rating->menu(), nullptr);
  QStringList shown;
  for (const QAction* action : rating->menu()->actions()) shown << action->text();
  EXPECT_EQ(shown.join(QLatin1Char('|')).toStdString(), "Keine|1 Stern|2 Sterne|3 Sterne|4 Sterne|5 Sterne");
  rating->menu()->actions().at(1)->setChecked(false);
  EXPECT_STREQ(ctx().options().filmstrip.filterRating.c_str(), "None,2 stars,3 stars,4 stars,5 stars");
}

TEST_F(GermanWindow, EnglishAgainAfterSwitchingBack) {
  ob::MainWindow* window = buildWindow();
  ASSERT_NE(window, nullptr);
  ASSERT_EQ(menuTitle(window, "menuFile"), "Datei");
  ob::Translations* translations = ob::Translations::active();
  ASSERT_NE(translations, nullptr);
  translations->install("en");
  QCoreApplication::processEvents();
  ob::OptionsDialog options(window);
  EXPECT_EQ(options.findChild<QTabWidget*>()->tabText(0), "General");
  QMessageBox box(QMessageBox::Question, "", "", QMessageBox::Cancel, window);
  EXPECT_EQ(box.button(QMessageBox::Cancel)->text(), "Cancel");
  // English has no catalogue: the rating entries are the stored names.
  EXPECT_EQ(ob::PhotoFilterSetup::filmstrip().ratingLabels.join(QLatin1Char('|')).toStdString(),
            "None|1 star|2 stars|3 stars|4 stars|5 stars");
}

}  // namespace
