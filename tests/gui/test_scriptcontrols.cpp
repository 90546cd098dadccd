// The script panel against a script-thread stand-in on this thread that
// decodes every request and answers it: one RunScript per run with the script's
// full path, the arguments (action name, current photo's uuid) and the enabled
// parameters in declaration order; Auto Run and the photos the API took; the
// status through Run, Stop and the replies; a script that cannot be read.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "ob/app/app_options.h"
#include "ob/core/core_msg_names.h"
#include "ob/core/core_vocab.h"
#include "ob/gui/gui_panel_scriptcontrols.h"
#include "ob/gui/gui_scriptparameter.h"
#include "ob/gui/gui_scriptui.h"
#include "ob_test/gui_fixture.h"
#include "ob_test/log_capture.h"
#include "ob_test/msgnode_testing.h"

namespace {

using Texts = std::vector<std::string>;

// Drives a ScriptControls panel through its widgets and the application's signals and compares
// what reaches a message node with what was expected. The node and the panel live on the same
// thread, so nothing moves until a test dispatches. The first dispatch runs the node's handler,
// which stores a request and may reply, and the next brings that reply to the panel. Checks on
// requests or final states must therefore come after the dispatch that produces them.
struct RunRequest {
  std::string script;
  Texts argv;
  Texts locals;
};

// Copies the entries into owned strings, because the arrays it is given are locals of the node's
// handler while the tests compare the result later. An empty array gives an empty vector, which is
// what Texts{} is compared with.
Texts texts_of(const stringarray_t& array) {
  Texts out;
  for (uint64_t i = 0; i < stringarray_size(array); i++) out.emplace_back(string_cstr(stringarray_get(array, i)));
  return out;
}

class ScriptControlsTest : public ob_test::GuiFixture {
 protected:
  // The order matters: the node must be attached before the seam can hand out its id, and the seam
  // is set before the panel is constructed.
  void SetUp() override {
    GuiFixture::SetUp();
    thread_ = std::make_unique<ob_test::RecordingNode>();
    ASSERT_TRUE(thread_->attach());
    // The checks here are EXPECT, so a request that decodes badly is still recorded and answered,
    // and the test goes on to its own comparisons.
    thread_->on = [this](msgnode_t& node, const msg_t* msg) {
      RunRequest request;
      const msgdata_t* root = msg_data(msg);
      String script;
      Stringarray argv, locals;
      EXPECT_EQ(msg_id(msg), PYTHONMSG_RunScript);
      EXPECT_TRUE(msgdata_get_str(root, nullptr, PYTHONPARAM_Script, script));
      EXPECT_TRUE(msgdata_get_astr(root, nullptr, PYTHONPARAM_Argv, argv));
      EXPECT_TRUE(msgdata_get_astr(root, nullptr, PYTHONPARAM_Locals, locals));
      requests_.push_back({script.c_str(), texts_of(argv), texts_of(locals)});
      if (answer_) {
        msgnode_reply(node, msg, nullptr, succeed_);
      } else {
        // The struct is copied because the reply is made after this handler has returned. There is
        // room for one: a second held request would replace the first.
        held_ = *msg;  // answered later, as the script thread answers a run it was running
      }
    };
    // The seam takes plain function pointers, so the fixture passes itself as the last value and
    // the static functions cast it back. It is a member so that its address stays valid until
    // TearDown withdraws it.
    seam_ = {&ScriptControlsTest::scriptNode, &ScriptControlsTest::interrupt, this};
    ob::ScriptControls::setRunnerSeam(&seam_);
    panel_ = std::make_unique<ob::ScriptControls>(nullptr);
  }
  // Undoes SetUp in reverse. The panel goes first while the seam and node it uses still exist, and
  // the node outlives the last dispatch.
  void TearDown() override {
    panel_.reset();
    ob::ScriptControls::setRunnerSeam(nullptr);
    msg_dispatch(0, TIMEUNIT_Zero);  // replies still on their way
    thread_.reset();
    GuiFixture::TearDown();
  }
  static uint32_t scriptNode(void* self) { return static_cast<ScriptControlsTest*>(self)->thread_->id(); }
  static void interrupt(void* self) { static_cast<ScriptControlsTest*>(self)->interrupts_++; }

  // The request to the stand-in, then its reply to the panel.
  void deliver() {
    // A zero timeout is enough because both ends are on this thread. One call can carry several
    // waiting requests, as when two runs are started before it.
    msg_dispatch(0, TIMEUNIT_Zero);
    msg_dispatch(0, TIMEUNIT_Zero);
  }
  std::string write(const std::string& name, const std::string& content) {
    const std::string path = home().tmp() + "/" + name;
    // The temporary stream is closed at the end of the statement, so the content is on disk before
    // the path is returned.
    std::ofstream(path) << content;
    return path;
  }
  // Of the four parameters "off" is disabled, so a run sends three. Tests rely on "snap" being the
  // fourth and on autorun being true.
  std::string sample() {
    return write("params.py", R"("""{"name": "Params", "description": "Prints them", "autorun": true, "ui": [
        {"name": "count", "type": "integer", "value": 3},
        {"name": "off", "enable": false, "value": "x"},
        {"name": "label", "value": "hi"},
        {"name": "snap", "type": "action", "value": "Snap"}]}"""
print(count)
)");
  }
  // These helpers find widgets by object name, so renaming one in the panel makes findChild return
  // null here.
  QString status() const { return panel_->findChild<QLabel*>("labelStatus")->text(); }
  QPushButton* button(const char* name) const { return panel_->findChild<QPushButton*>(name); }
  QCheckBox* autoRun() const { return panel_->findChild<QCheckBox*>("checkboxAutoRun"); }
  // Inserts the row directly, without announcing the photo; a test emits photoTaken itself. The
  // texts are pasted into the SQL, so they must hold no single quote.
  void addPhoto(int64_t id, const char* uuid, const char* origin) {
    exec("INSERT INTO photos(id, uuid, name, origin) VALUES (" + std::to_string(id) + ", '" + uuid + "', 'p.jpg', '" +
         origin + "')");
  }

  std::unique_ptr<ob_test::RecordingNode> thread_;  // made once the context is up
  ob::scriptrunner_seam_t seam_{};
  std::vector<RunRequest> requests_;
  msg_t held_{};
  bool answer_ = true;
  bool succeed_ = true;
  int interrupts_ = 0;
  std::unique_ptr<ob::ScriptControls> panel_;
};

// Names and values alternate in one flat list. "off" is absent because it is disabled, while
// "snap" is sent with its button text even when the button was not what started the run.
const Texts kLocals = {"count", "3", "label", "hi", "snap", "Snap"};

TEST_F(ScriptControlsTest, RunSendsOneRequestWithPathArgumentsAndEnabledParameters) {
  const std::string path = sample();
  panel_->loadScript(QString::fromStdString(path));
  EXPECT_EQ(status(), "Ready");
  EXPECT_EQ(panel_->findChild<QLabel*>("labelName")->text(), "Params");
  EXPECT_TRUE(autoRun()->isChecked());

  button("buttonRunScript")->click();
  // Checked before any dispatch: the panel changes its state when it sends, not when an answer
  // comes.
  EXPECT_EQ(status(), "Running...");
  EXPECT_FALSE(button("buttonRunScript")->isEnabled());
  EXPECT_TRUE(button("buttonStopScript")->isEnabled());
  deliver();
  ASSERT_EQ(requests_.size(), 1u);
  EXPECT_EQ(requests_[0].script, path);
  EXPECT_EQ(requests_[0].argv, Texts{});
  EXPECT_EQ(requests_[0].locals, kLocals);
  EXPECT_EQ(status(), "Finished");

  // With a current photo its uuid follows; an action button puts its name first.
  addPhoto(7, "uuid-7", "PHOTO");
  app_->actions()->selectPhoto(ob::PhotoId(7));
  panel_->runScript();
  // Index 3 counts the disabled "off" too, since parameters() lists it although a run leaves it
  // out.
  qobject_cast<QPushButton*>(panel_->scriptUI()->parameters()[3]->control())->click();
  deliver();
  // The first run plus the two just started, both delivered by the one call above.
  ASSERT_EQ(requests_.size(), 3u);
  EXPECT_EQ(requests_[1].argv, Texts{"uuid-7"});
  EXPECT_EQ(requests_[2].argv, (Texts{"snap", "uuid-7"}));
  EXPECT_EQ(requests_[2].locals, kLocals);
}

TEST_F(ScriptControlsTest, AutoRunSkipsOnlyPhotosWhoseOriginIsExactlyApi) {
  panel_->loadScript(QString::fromStdString(sample()));
  addPhoto(8, "uuid-api", "api");
  addPhoto(9, "uuid-API", "API");
  addPhoto(10, "uuid-cam", "PHOTO");
  emit app_->photoTaken(ob::PhotoId(8));
  emit app_->photoTaken(ob::PhotoId(9));
  // The script still declares autorun, so the third photo shows that the check box decides. The
  // request for photo 9 is already on its way and is not withdrawn.
  autoRun()->setChecked(false);
  emit app_->photoTaken(ob::PhotoId(10));
  deliver();
  ASSERT_EQ(requests_.size(), 1u);
  EXPECT_EQ(requests_[0].argv, Texts{"uuid-API"});
}

TEST_F(ScriptControlsTest, StopShowsStoppingUntilTheReplySaysHowItEnded) {
  panel_->loadScript(QString::fromStdString(sample()));
  answer_ = false;
  panel_->runScript();
  // A single dispatch, as the node holds the request and there is no reply to carry yet.
  msg_dispatch(0, TIMEUNIT_Zero);
  ASSERT_EQ(requests_.size(), 1u);
  button("buttonStopScript")->click();
  EXPECT_EQ(interrupts_, 1);
  EXPECT_EQ(status(), "Stopping...");
  EXPECT_FALSE(button("buttonRunScript")->isEnabled());
  EXPECT_FALSE(button("buttonStopScript")->isEnabled());
  // The interrupted script fails.
  ASSERT_TRUE(msgnode_reply(thread_->node, &held_, nullptr, false));
  msg_dispatch(0, TIMEUNIT_Zero);
  EXPECT_EQ(status(), "Error");
  EXPECT_TRUE(button("buttonRunScript")->isEnabled());
  EXPECT_FALSE(button("buttonStopScript")->isEnabled());
}

TEST_F(ScriptControlsTest, AScriptThatCannotBeReadShowsErrorAndRunsNothing) {
  // Empty content means that no file is written, so the path leads nowhere.
  const std::pair<std::string, std::string> cases[] = {
      {"missing", ""},
  };
  for (const auto& [name, content] : cases) {
    SCOPED_TRACE(name);
    const std::string path = content.empty() ? home().tmp() + "/" + name : write(name, content);
    // A good script is loaded first, so that the error has to replace a ready state with Auto Run
    // checked. The log capture starts after it and sees just the failing load.
    panel_->loadScript(QString::fromStdString(sample()));
    ASSERT_EQ(status(), "Ready");
    ob_test::LogCapture log;
    panel_->loadScript(QString::fromStdString(path));
    EXPECT_EQ(status(), "Error");
    EXPECT_FALSE(button("buttonRunScript")->isEnabled());
    // isHidden tells whether the box itself was hidden; isVisible would also be false merely
    // because the panel is not shown.
    EXPECT_TRUE(autoRun()->isHidden());
    EXPECT_FALSE(autoRun()->isChecked());
    EXPECT_FALSE(log.messages().empty()) << "the log says why";
    // Calls the slot directly, past the disabled button, so the panel itself has to refuse the
    // run.
    panel_->runScript();
    deliver();
    EXPECT_TRUE(requests_.empty());
  }
}

// The declaration is optional: a plain script was shown as "Error" and never
// ran.
TEST_F(ScriptControlsTest, AScriptWithoutADeclarationIsReadyAndRunsWithoutParameters) {
  // Leaves parameters and a checked Auto Run behind, which loading the plain script must clear.
  panel_->loadScript(QString::fromStdString(sample()));
  ASSERT_EQ(status(), "Ready");
  const std::string path = write("plain.py", "print('no declaration')\n");
  panel_->loadScript(QString::fromStdString(path));
  EXPECT_EQ(status(), "Ready");
  EXPECT_EQ(panel_->findChild<QLabel*>("labelName")->text(), "plain.py");
  EXPECT_TRUE(panel_->scriptUI()->parameters().empty());
  EXPECT_TRUE(autoRun()->isHidden());
  button("buttonRunScript")->click();
  deliver();
  ASSERT_EQ(requests_.size(), 1u);
  EXPECT_EQ(requests_[0].script, path);
  EXPECT_EQ(requests_[0].locals, Texts{});
  EXPECT_EQ(status(), "Finished");
}

}  // namespace
