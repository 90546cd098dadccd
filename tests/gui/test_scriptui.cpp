// The parameters a script declares: a table of small declarations, each with
// the control it must give and the text a run sends; enable flags; duplicate
// and case-differing names; "ui" as an object; prose instead of JSON; and the
// operator's values and check states coming back after a reload through the
// store. The sample scripts' declarations are read by Python's own JSON reader.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QDial>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QSlider>
#include <QSpinBox>
#include <QTimeEdit>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>

#include "ob/app/app_scriptparams.h"
#include "ob/gui/gui_scriptparameter.h"
#include "ob/gui/gui_scriptui.h"
#include "ob_test/gui_fixture.h"
#include "ob_test/log_capture.h"

namespace {

// Writes small scripts into the fixture's temporary home, loads them with parseScript and inspects
// the parameter widgets that result. Values entered in the controls go to a store keyed by file
// name and parameter name, which a later load reads. Tests therefore choose file names with care:
// the same name brings values back, a different one keeps cases apart. A load replaces the
// previous parameters, so widget pointers must be fetched again after it.
class ScriptUITest : public ob_test::GuiFixture {
 protected:
  void SetUp() override {
    GuiFixture::SetUp();
    ui_ = std::make_unique<ob::ScriptUIWidget>(nullptr);
  }
  void TearDown() override {
    ui_.reset();
    GuiFixture::TearDown();
  }
  // A script whose first triple-quoted string is `declaration`.
  QString script(const std::string& declaration, const std::string& name = "run.py") {
    // Calls with the same name overwrite the same file. The declaration must not contain three
    // double quotes in a row, which would end it early.
    const std::string path = home().tmp() + "/" + name;
    std::ofstream(path) << "\"\"\"" << declaration << "\"\"\"\nprint('hello')\n";
    return QString::fromStdString(path);
  }
  // Uses EXPECT because a fatal gtest assertion cannot be used in a function that returns a value.
  // The result is null when there are no parameters, so callers that go on need to check it.
  ob::ScriptParameterWidget* only() {
    EXPECT_EQ(ui_->parameters().size(), 1u);
    return ui_->parameters().empty() ? nullptr : ui_->parameters()[0];
  }
  // Keeps the order of parameters(), so a comparison checks the order as well as the names.
  std::vector<std::string> names() const {
    std::vector<std::string> out;
    for (const ob::ScriptParameterWidget* p : ui_->parameters()) out.push_back(p->name().toStdString());
    return out;
  }

  std::unique_ptr<ob::ScriptUIWidget> ui_;
};

struct ControlCase {
  const char* declaration;  // one element of "ui"
  const char* control;      // class name of the value control
  const char* value;        // the text a run sends
};

TEST_F(ScriptUITest, EachDeclarationGivesItsControlAndSendsItsText) {
  // Some rows pin down less obvious rules. A time is sent as seconds: 01:02:03 is 3600 + 120 + 3 =
  // 3723. The string "true" does not check a boolean, type names are case-sensitive so "Integer"
  // becomes a text field, and a decimal gets a spin box even when a slider is asked for.
  const ControlCase cases[] = {
      {R"({"name":"count","type":"integer","min":1,"max":5,"value":3})", "QSpinBox", "3"},
      {R"({"name":"d","type":"decimal","ui":"slider","value":2.5})", "QDoubleSpinBox", "2.5"},
      {R"({"name":"d","type":"decimal","value":1234567.5})", "QDoubleSpinBox", "1234567.5"},
      {R"({"name":"d","type":"decimal","value":0.25})", "QDoubleSpinBox", "0.25"},
      {R"({"name":"c","type":"integer","ui":"checkbox","value":true})", "QCheckBox", "1"},
      {R"({"name":"c","type":"integer","ui":"checkbox"})", "QCheckBox", "0"},
      {R"({"name":"b","type":"boolean","value":"true"})", "QCheckBox", "0"},
      {R"({"name":"t","type":"time","value":"01:02:03"})", "QTimeEdit", "3723"},
      {R"({"name":"s","value":"hello"})", "QLineEdit", "hello"},
      {R"({"name":"s","type":"Integer","ui":"spinbox","value":"x"})", "QLineEdit", "x"},
      {R"({"name":"l","ui":"list","items":["a","b","c"],"value":"b"})", "QComboBox", "b"},
      {R"({"name":"l","ui":"list"})", "QComboBox", ""},
      {R"({"name":"i","type":"integer","ui":"slider","min":-5,"value":-2})", "QSlider", "-2"},
      {R"({"name":"i","type":"integer","ui":"dial","value":40})", "QDial", "40"},
      {R"({"name":"go","type":"action","value":"Go!"})", "QPushButton", "Go!"},
  };
  int n = 0;
  for (const ControlCase& c : cases) {
    SCOPED_TRACE(c.declaration);
    // A file of its own for each: values are kept per file name and parameter name.
    const std::string file = "case" + std::to_string(n++) + ".py";
    ASSERT_TRUE(ui_->parseScript(script(std::string(R"({"ui":[)") + c.declaration + "]}", file)));
    ob::ScriptParameterWidget* p = only();
    ASSERT_NE(p, nullptr);
    ASSERT_NE(p->control(), nullptr);
    // Compares the exact class name, where qobject_cast would also accept a subclass.
    EXPECT_STREQ(p->control()->metaObject()->className(), c.control);
    EXPECT_EQ(p->value().toStdString(), c.value);
    // None of the rows has "enable", and a parameter without it counts as enabled.
    EXPECT_TRUE(p->isParameterEnabled());
  }
}

TEST_F(ScriptUITest, RangesFollowTheDeclarationAndANonNumberMaximum) {
  ASSERT_TRUE(ui_->parseScript(script(R"({"ui":[{"name":"count","type":"integer","min":1,"max":5,"value":3},
      {"name":"dial","type":"integer","ui":"dial","max":"200"},
      {"name":"slider","type":"integer","ui":"slider","max":"200"}]})")));
  ASSERT_EQ(names(), (std::vector<std::string>{"count", "dial", "slider"}));
  auto* spin = qobject_cast<QSpinBox*>(ui_->parameters()[0]->control());
  ASSERT_NE(spin, nullptr);
  EXPECT_EQ(spin->minimum(), 1);
  EXPECT_EQ(spin->maximum(), 5);
  // Without a "label" the name serves as the title.
  EXPECT_EQ(ui_->parameters()[0]->title(), "count");
  // A dial takes numbers only; a slider reads any other kind as 0.
  EXPECT_EQ(qobject_cast<QDial*>(ui_->parameters()[1]->control())->maximum(), 100);
  EXPECT_EQ(qobject_cast<QSlider*>(ui_->parameters()[2]->control())->maximum(), 0);
}

// The presence of "enable" makes the box checkable, whatever its value. Only a literal false
// unchecks it, so null and 0 leave the parameter enabled, and one without the key is enabled with
// no box to check.
TEST_F(ScriptUITest, EnableMakesACheckableBoxUncheckedOnlyForFalse) {
  ASSERT_TRUE(ui_->parseScript(script(R"({"ui":[{"name":"off","enable":false},{"name":"null","enable":null},
      {"name":"zero","enable":0},{"name":"plain"}]})")));
  ASSERT_EQ(ui_->parameters().size(), 4u);
  const bool checkable[] = {true, true, true, false};
  const bool enabled[] = {false, true, true, true};
  for (size_t i = 0; i < 4; i++) {
    SCOPED_TRACE(i);
    EXPECT_EQ(ui_->parameters()[i]->isCheckable(), checkable[i]);
    EXPECT_EQ(ui_->parameters()[i]->isParameterEnabled(), enabled[i]);
  }
}

TEST_F(ScriptUITest, NamesAreExactAndTheLaterDuplicateIsSkippedWithAWarning) {
  ob_test::LogCapture log;
  // Five entries leave two parameters: the repeated "Count", the one without a name and the one
  // whose name is a number are all dropped, yet the load succeeds.
  ASSERT_TRUE(ui_->parseScript(script(R"({"ui":[{"name":"Count"},{"name":"count"},{"name":"Count","label":"again"},
      {"label":"nameless"},{"name":7}]})")));
  EXPECT_EQ(names(), (std::vector<std::string>{"Count", "count"}));
  // The title would be "again" if the later duplicate had replaced the first.
  EXPECT_EQ(ui_->parameters()[0]->title(), "Count");
  EXPECT_EQ(log.count("script parameter already defined: Count"), 1u);
}

TEST_F(ScriptUITest, AnObjectUiUsesTheInnerNames) {
  ASSERT_TRUE(ui_->parseScript(script(R"({"name":"N","description":"D","autorun":true,
      "ui":{"first":{"name":"alpha"},"second":{"name":"beta","label":"Beta"}}})")));
  // The keys "first" and "second" do not become names; they only hold the entries.
  EXPECT_EQ(names(), (std::vector<std::string>{"alpha", "beta"}));
  EXPECT_EQ(ui_->parameters()[1]->title(), "Beta");
  EXPECT_EQ(ui_->name(), "N");
  EXPECT_EQ(ui_->description(), "D");
  EXPECT_TRUE(ui_->autorun());
}

struct LoadCase {
  const char* content;  // the whole file
  bool runnable;
  const char* logged;  // a line the load logs, or empty
};

TEST_F(ScriptUITest, ProseOrNoDeclarationLoadsWithoutControls) {
  // Prose is not JSON, so it logs a failure, while [1, 2] is valid JSON but no object with a "ui".
  // Neither stops the script from being runnable.
  const LoadCase cases[] = {
      {"\"\"\"Counts the photos.\"\"\"\nprint(1)\n", true, "failed to load script UI:"},
      {"\"\"\"\"\"\"\nprint(1)\n", true, ""},
      {"\"\"\"[1, 2]\"\"\"\n", true, ""},
      // Only triple double quotes declare; the script runs without controls.
      {"'''{\"ui\":[{\"name\":\"a\"}]}'''\n", true, "script declares no parameters:"},
      {"print(1)\n", true, "script declares no parameters:"},
  };
  for (const LoadCase& c : cases) {
    SCOPED_TRACE(c.content);
    // A previous script with one control: each load replaces it.
    ASSERT_TRUE(ui_->parseScript(script(R"({"ui":[{"name":"old"}]})", "old.py")));
    ASSERT_EQ(ui_->parameters().size(), 1u);
    // The cases share one path, and opening the stream truncates what the previous case wrote.
    const std::string path = home().tmp() + "/case.py";
    std::ofstream(path) << c.content;
    ob_test::LogCapture log;
    EXPECT_EQ(ui_->parseScript(QString::fromStdString(path)), c.runnable);
    EXPECT_TRUE(ui_->parameters().empty());
    EXPECT_TRUE(ui_->name().isEmpty());
    // An empty expectation checks nothing about the log; it does not claim that the load was
    // silent.
    if (c.logged[0] != '\0') {
      EXPECT_EQ(log.count_containing(c.logged), 1u);
    }
  }
}

TEST_F(ScriptUITest, ValuesAndCheckStatesComeBackAfterAReload) {
  const QString path = script(R"({"ui":[{"name":"count","type":"integer","max":100,"value":3},
      {"name":"flag","type":"boolean","enable":true},{"name":"when","type":"time"},
      {"name":"day","type":"datetime"},{"name":"ratio","type":"decimal","decimals":3,"value":1.5},
      {"name":"pick","ui":"list","items":["a","b"]}]})");
  ASSERT_TRUE(ui_->parseScript(path));
  // These widgets belong to the first load. After the reload below the test reads through q
  // instead.
  const auto& p = ui_->parameters();
  ASSERT_EQ(p.size(), 6u);
  qobject_cast<QSpinBox*>(p[0]->control())->setValue(42);
  // Clears the enable box while the next line sets the value check box inside it. The two states
  // are separate, so the reload must give a disabled parameter whose value is still "1".
  p[1]->setChecked(false);
  qobject_cast<QCheckBox*>(p[1]->control())->setChecked(true);
  qobject_cast<QTimeEdit*>(p[2]->control())->setTime(QTime(10, 20, 30));
  const QDateTime moment = QDateTime::fromSecsSinceEpoch(1800000000);
  qobject_cast<QDateTimeEdit*>(p[3]->control())->setDateTime(moment);
  // Needs the declared three decimals: a spin box rounds to its precision, and the default two
  // could not hold 0.125.
  qobject_cast<QDoubleSpinBox*>(p[4]->control())->setValue(0.125);
  qobject_cast<QComboBox*>(p[5]->control())->setCurrentIndex(1);

  // The test makes no save call of its own, so the edits have to reach the store without one.
  ASSERT_TRUE(ui_->parseScript(path));  // the same script again
  const auto& q = ui_->parameters();
  ASSERT_EQ(q.size(), 6u);
  EXPECT_EQ(q[0]->value(), "42");
  EXPECT_FALSE(q[1]->isChecked());
  EXPECT_FALSE(q[1]->isParameterEnabled());
  EXPECT_EQ(q[1]->value(), "1");
  // 10:20:30 is 36000 + 1200 + 30 seconds.
  EXPECT_EQ(q[2]->value(), "37230");
  EXPECT_EQ(q[3]->value(), "1800000000");
  EXPECT_EQ(q[4]->value(), "0.125");
  EXPECT_EQ(q[5]->value(), "b");

  // Kept under "<file name>|<name>".
  bool enabled = true;
  String value;
  // The directory differs from the one the script was loaded from, which shows that just the file
  // name enters the key. The flag starts as true, so reading false proves that find set it.
  EXPECT_TRUE(ctx().scriptParameters().find(String("/elsewhere/run.py"), String("flag"), enabled, value));
  EXPECT_FALSE(enabled);
  EXPECT_STREQ(value.c_str(), "1");
}

TEST_F(ScriptUITest, AnActionButtonAsksForARunWithItsName) {
  ASSERT_TRUE(ui_->parseScript(script(R"({"ui":[{"name":"snap","type":"action","value":"Snap"}]})")));
  // The spy must be connected before the click, since it records just the signals emitted after
  // that.
  QSignalSpy spy(ui_.get(), &ob::ScriptUIWidget::runAction);
  qobject_cast<QPushButton*>(only()->control())->click();
  ASSERT_EQ(spy.size(), 1);
  // The signal carries the parameter's name "snap", not the button text "Snap".
  EXPECT_EQ(spy[0][0].toString(), "snap");
}

}  // namespace
