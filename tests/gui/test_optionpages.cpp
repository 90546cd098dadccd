// The option pages of the display panels on the offscreen platform, over the
// application's options record: building or filling a page writes nothing
// and emits optionsUpdated once; an edit writes the one field of the control
// that changed and emits optionsUpdated, then optionsChanged (the preview's
// live-view page only the first); the thumbnail slider runs against the
// columns and follows the layout mode; values no control can show stay
// stored; the colour buttons and their menu.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QSignalSpy>
#include <QSlider>
#include <QSpinBox>
#include <QToolButton>
#include <QWidgetAction>
#include <QtTest/QTest>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ob/gui/gui_page_dashboardoptions.h"
#include "ob/gui/gui_page_filmstripoptions.h"
#include "ob/gui/gui_page_overlayoptions.h"
#include "ob/gui/gui_page_previewoptions.h"
#include "ob_test/gui_fixture.h"
#include "ob_test/prompt_recorder.h"

namespace {

using Strings = std::vector<std::string>;

// Checks the traffic between option pages and the application's one options record in both
// directions. populateOptions() carries the record into the controls, and an edit of a control
// carries its value back and makes the page announce it. The first tests run the same steps over
// the page kinds listed in kPages. The later ones take single pages and follow how a stored value
// maps to a slider, spin box, combo box or colour button. Tests write to the record directly,
// which tells no page, so they build or fill a page afterwards.
struct PageKind {
  const char* name;
  // Gives a new page on each call, and the caller owns it.
  std::function<ob::DisplayOptionsPage*()> make;
  const char* check;  // a check box of the page
  bool announces;     // an edit emits optionsChanged
};

const PageKind kPages[] = {
    {"filmstrip", [] { return new ob::FilmstripOptionsWidget(); }, "check_showDetails", true},
    {"dashboard", [] { return new ob::DashboardOptionsWidget(); }, "check_showPhotos", true},
    {"dashboard live view", [] { return new ob::DashboardLVOptionsWidget(); }, "check_showLiveview", true},
    {"preview", [] { return new ob::PreviewOptionsWidget(); }, "check_autoViewPhoto", true},
    {"preview live view", [] { return new ob::PreviewLVOptionsWidget(); }, "check_showLiveview", false},
};

class OptionPages : public ob_test::GuiFixture {
 protected:
  // The live record that the pages edit, not a copy.
  ob::Options& options() { return ctx().options(); }
  // Puts the whole record into one string, so that a write to a field the test does not name is
  // noticed too.
  std::string text() {
    String out;
    EXPECT_TRUE(options().toText(out));
    return std::string(out.cstr, out.length);
  }
  template <class T>
  static T* child(QWidget* page, const char* name) {
    T* widget = page->findChild<T*>(QString::fromLatin1(name));
    // Reports a missing widget by name but does not stop the test, so null can still be returned.
    EXPECT_NE(widget, nullptr) << name;
    return widget;
  }
};

TEST_F(OptionPages, BuildingOrFillingWritesNothingAndAnnouncesOnce) {
  options().dashboard.photoReviewTime = 4;
  options().dashboard.liveviewTransparency = 40;
  options().dashboard.liveviewBrightness = 250;
  // Several of these values lie outside what their control can show: 20 columns on a slider that
  // ends at 16, layout mode 4 without an entry, 300 columns in a box that ends at 100. A page that
  // wrote its controls back while filling would change the text.
  options().filmstrip.gridColumns = 20;
  options().filmstrip.layoutMode = 4;
  options().preview.liveviewBrightness = 5;
  options().preview.gridColumns = 300;
  const std::string before = text();
  for (const PageKind& kind : kPages) {
    std::unique_ptr<ob::DisplayOptionsPage> page(kind.make());
    EXPECT_EQ(text(), before) << kind.name << ": built";
    // The spies start after the page is built, so the count of 1 belongs to populateOptions()
    // alone.
    QSignalSpy updated(page.get(), &ob::DisplayOptionsPage::optionsUpdated);
    QSignalSpy changed(app_.get(), &ob::GUIApplication::optionsChanged);
    page->populateOptions();
    EXPECT_EQ(updated.count(), 1) << kind.name;
    EXPECT_EQ(changed.count(), 0) << kind.name;
    EXPECT_EQ(text(), before) << kind.name << ": filled";
  }
  // Filled by its constructor, as populateOptions() is not called here.
  ob::DashboardLVOptionsWidget lv;
  EXPECT_EQ(child<QSpinBox>(&lv, "spin_photoReviewTime")->text(), "4 seconds");
  EXPECT_EQ(child<QSlider>(&lv, "slider_overlayTransparency")->value(), 40);
  EXPECT_EQ(child<QLabel>(&lv, "label_overlayTransparency")->text(), "40 %");
  // One slider step stands for 10 percent, so 250 sits at 25.
  EXPECT_EQ(child<QSlider>(&lv, "slider_brightnessBoost")->value(), 25);
  EXPECT_EQ(child<QLabel>(&lv, "label_brightnessBoost")->text(), "250 %");
}

TEST_F(OptionPages, AnEditAnnouncesItselfThenTheOptionsChangeAndEveryPageRefills) {
  for (const PageKind& kind : kPages) {
    Strings order;
    // Connected before the pages: it notes the signal as its delivery starts.
    const QMetaObject::Connection changed =
        QObject::connect(app_.get(), &ob::GUIApplication::optionsChanged, [&] { order.push_back("changed"); });
    std::unique_ptr<ob::DisplayOptionsPage> page(kind.make());
    std::unique_ptr<ob::DisplayOptionsPage> other(kind.make());
    QObject::connect(page.get(), &ob::DisplayOptionsPage::optionsUpdated, [&] { order.push_back("updated"); });
    QObject::connect(other.get(), &ob::DisplayOptionsPage::optionsUpdated, [&] { order.push_back("other"); });
    QCheckBox* box = child<QCheckBox>(page.get(), kind.check);
    const bool was = box->isChecked();
    box->toggle();
    // The page first announces its own edit, then the application signals the change, and both
    // pages refill in the order they were built. The page that edits therefore says "updated"
    // twice.
    const Strings expected =
        kind.announces ? Strings{"updated", "changed", "updated", "other"} : Strings{"updated"};
    EXPECT_EQ(order, expected) << kind.name;
    // The second page shows the new state only if it was refilled. Without optionsChanged it keeps
    // the old one.
    EXPECT_EQ(child<QCheckBox>(other.get(), kind.check)->isChecked(), kind.announces ? !was : was) << kind.name;
    // The lambda refers to this round's order list, so the connection must end before the list
    // goes out of scope.
    QObject::disconnect(changed);
  }
}

TEST_F(OptionPages, ThumbnailSliderRunsAgainstTheColumnsAndFollowsTheLayout) {
  ob::FilmstripOptionsWidget page;
  QSlider* slider = child<QSlider>(&page, "slider_gridColumns");
  QComboBox* mode = child<QComboBox>(&page, "combo_layoutMode");
  struct Fill {
    int columns;
    int slider;
  };
  // The slider shows 17 minus the columns: 8 gives 9 and 1 gives 16. Stored values past the ends,
  // 20 and 0, stop at 1 and 16.
  for (const Fill& f : {Fill{8, 9}, Fill{1, 16}, Fill{16, 1}, Fill{20, 1}, Fill{0, 16}}) {
    options().filmstrip.gridColumns = f.columns;
    page.populateOptions();
    EXPECT_EQ(slider->value(), f.slider) << f.columns;
    EXPECT_EQ(options().filmstrip.gridColumns, f.columns) << "shown clamped, kept stored";
  }
  // The last fill left the slider at 16. Setting the value it already has would signal nothing, so
  // the first step must move it away.
  for (const Fill& f : {Fill{16, 1}, Fill{1, 16}, Fill{9, 8}}) {  // the slider starts at 16
    slider->setValue(f.slider);
    EXPECT_EQ(options().filmstrip.gridColumns, f.columns) << f.slider;
  }
  options().filmstrip.gridColumns = 20;
  page.populateOptions();
  child<QCheckBox>(&page, "check_showDetails")->toggle();
  EXPECT_EQ(options().filmstrip.gridColumns, 20) << "an unrelated edit keeps what the slider cannot show";

  struct Mode {
    int index;
    bool sized;
  };
  // Entries 1 and 2 have no use for a thumbnail size and disable the slider with its label.
  // Neighbouring entries differ because choosing the current index again signals nothing.
  for (const Mode& m : {Mode{1, false}, Mode{2, false}, Mode{3, true}, Mode{0, true}}) {
    mode->setCurrentIndex(m.index);
    EXPECT_EQ(options().filmstrip.layoutMode, m.index);
    EXPECT_EQ(slider->isEnabled(), m.sized) << m.index;
    EXPECT_EQ(child<QLabel>(&page, "label_gridColumns")->isEnabled(), m.sized) << m.index;
  }
  options().filmstrip.layoutMode = 4;  // a name the file did not know
  page.populateOptions();
  // -1 means that no entry is selected, and without a known mode the slider is off too.
  EXPECT_EQ(mode->currentIndex(), -1);
  EXPECT_FALSE(slider->isEnabled());
  child<QCheckBox>(&page, "check_applyPhotoRotation")->toggle();
  EXPECT_EQ(options().filmstrip.layoutMode, 4) << "kept until the operator picks a mode";
}

TEST_F(OptionPages, BrightnessBetweenStepsStaysUntilTheSliderMoves) {
  struct Case {
    int stored;
    int slider;
    const char* label;
  };
  // The slider takes whole tens, rounded down but at least 1: 155 gives 15 and 5 gives 1. The
  // label shows the stored value, not the slider's.
  for (const Case& c : {Case{155, 15, "155 %"}, Case{5, 1, "5 %"}, Case{100, 10, "100 %"}}) {
    options().dashboard.liveviewBrightness = c.stored;
    ob::DashboardLVOptionsWidget page;
    EXPECT_EQ(child<QSlider>(&page, "slider_brightnessBoost")->value(), c.slider) << c.stored;
    EXPECT_EQ(child<QLabel>(&page, "label_brightnessBoost")->text(), c.label);
    // If an edit wrote the whole page back, the brightness would be rounded to the slider's step
    // here, 155 to 150.
    child<QSlider>(&page, "slider_overlayTransparency")->setValue(33);
    child<QCheckBox>(&page, "check_showLiveview")->toggle();
    EXPECT_EQ(options().dashboard.liveviewBrightness, c.stored) << "other edits keep it";
    EXPECT_EQ(options().dashboard.liveviewTransparency, 33);
    EXPECT_EQ(child<QLabel>(&page, "label_overlayTransparency")->text(), "33 %");
    // 16 differs from the three starting positions 15, 1 and 10, so the slider really moves and
    // stores 16 * 10.
    child<QSlider>(&page, "slider_brightnessBoost")->setValue(16);
    EXPECT_EQ(options().dashboard.liveviewBrightness, 160);
    EXPECT_EQ(child<QLabel>(&page, "label_brightnessBoost")->text(), "160 %");
  }
}

TEST_F(OptionPages, PreviewGridSizesStopAtTheirLimits) {
  ob::PreviewOptionsWidget page;
  QSpinBox* rows = child<QSpinBox>(&page, "spin_gridRows");
  QSpinBox* columns = child<QSpinBox>(&page, "spin_gridColumns");
  // The spin boxes cut values to their own ranges before anything is stored: rows may reach 1000,
  // columns end at 100, and 0 rows becomes 2.
  rows->setValue(1000);
  columns->setValue(1000);
  EXPECT_EQ(options().preview.gridRows, 1000);
  EXPECT_EQ(options().preview.gridColumns, 100);
  rows->setValue(0);
  EXPECT_EQ(options().preview.gridRows, 2);
}

TEST_F(OptionPages, ColourButtonsStoreResetAndReopenTheirMenu) {
  ob_test::PromptRecorder prompts;
  // Not held by a smart pointer, because the widget action takes ownership of its default widget
  // and the menu owns the action.
  auto* page = new ob::PreviewOptionsWidget();
  QMenu menu;
  auto* action = new QWidgetAction(&menu);
  action->setDefaultWidget(page);
  menu.addAction(action);
  menu.popup(QPoint(40, 50));
  // The checks for a reopened menu mean something only if it was open to begin with.
  ASSERT_TRUE(menu.isVisible());
  QSignalSpy updated(page, &ob::DisplayOptionsPage::optionsUpdated);
  color_set(options().preview.gridColour, 0.0f, 0.5f, 1.0f, 1.0f);
  // Brings the colour written above into the page. The dialog should then start from it: 0.5 * 255
  // rounds to 128, hence #0080ff.
  page->populateOptions();
  // Forgets the announcement of the refill, so that the counts below start from zero.
  updated.clear();

  // The colour dialog's window closes the menu as it opens.
  prompts.onEveryQuestion([&menu] { menu.hide(); });
  // Cancelled: nothing stored, nothing announced, the menu back.
  prompts.cancel();
  page->selectGridColour();
  EXPECT_EQ(prompts.take(), Strings{"colour Choose the colour for the grid overlay|#0080ff"});
  EXPECT_EQ(updated.count(), 0);
  EXPECT_FLOAT_EQ(options().preview.gridColour.green, 0.5f);
  EXPECT_TRUE(menu.isVisible()) << "reopened";

  // Queued before the click, because the question is asked while the click is being handled.
  prompts.answer("#102030");
  QTest::mouseClick(child<QToolButton>(page, "button_selectBackgroundColour"), Qt::LeftButton);
  EXPECT_EQ(prompts.take(), Strings{"colour Choose the colour for the display background|#000000"});
  EXPECT_TRUE(menu.isVisible());
  EXPECT_EQ(child<QToolButton>(page, "button_selectBackgroundColour")->styleSheet(), "background-color: #102030");
  EXPECT_EQ(updated.count(), 2) << "its own, then the refill of optionsChanged";

  // A reset asks no question. It stores opaque black for the background and, further down, opaque
  // white for the grid, and the buttons take on the new colour.
  QTest::mouseClick(child<QPushButton>(page, "button_resetBackgroundColour"), Qt::LeftButton);
  const color_t& background = options().preview.backgroundColour;
  EXPECT_EQ(background.red, 0.0f);
  EXPECT_EQ(background.green, 0.0f);
  EXPECT_EQ(background.blue, 0.0f);
  EXPECT_EQ(background.alpha, 1.0f);
  EXPECT_EQ(child<QToolButton>(page, "button_selectBackgroundColour")->styleSheet(), "background-color: #000000");
  QTest::mouseClick(child<QPushButton>(page, "button_resetGridColour"), Qt::LeftButton);
  EXPECT_EQ(options().preview.gridColour.red, 1.0f);
  EXPECT_EQ(options().preview.gridColour.alpha, 1.0f);
  EXPECT_EQ(child<QToolButton>(page, "button_selectGridColour")->styleSheet(), "background-color: #ffffff");
}

}  // namespace
