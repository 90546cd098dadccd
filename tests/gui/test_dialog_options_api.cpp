// The options dialog's tab "External API" end to end, on a real application
// block with its logic: endpoints typed into the dialog and applied are where
// the API listens at the next tick (as `ss -ltn` lists the sockets), and a
// Python client with pyzmq gets its reply there. Loopback only.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QtTest/QTest>
#include <memory>
#include <string>

#include "gui_qapp.h"
#include "ob/api/api_external.h"
#include "ob/app/app_context.h"
#include "ob/core/core_args.h"
#include "ob/core/core_log_file.h"
#include "ob/gui/gui_dialog_options.h"
#include "ob_test/context_fixture.h"
#include "ob_test/free_port.h"
#include "ob_test/gui_fixture.h"
#include "ob_test/temp_home.h"

namespace {

// Debian's Python, the one python3-zmq belongs to.
constexpr const char* kPython = "/usr/bin/python3";

const char kClient[] = R"(
import sys, zmq
socket = zmq.Context().socket(zmq.REQ)
socket.setsockopt(zmq.RCVTIMEO, 15000)
socket.setsockopt(zmq.LINGER, 0)
socket.connect(sys.argv[1])
socket.send_string('{"msg_type": "Request", "msg_id": "SetConfig", "msg_seq_num": 5, "msg_user_id": 6, '
                   '"ConfigKey": "ob.resource_cache", "ConfigValue": "5"}')
print(socket.recv_string())
)";

class OptionsApi : public ob_test::ContextFixture {
 protected:
  void SetUp() override {
    ContextFixture::SetUp();
    ob_test::ensure_qapplication();
    home_ = std::make_unique<ob_test::TempHome>();
    product_info_set(&ob_test::gui_test_product());
    char* argv[] = {arg0_, nullptr};
    ASSERT_TRUE(args_parse(1, argv));
    block_ = app_context_create(OB_MEMTAG('a', 'p', 'p'), 0);
    ASSERT_NE(block_, nullptr);
    app_context_set_block(block_);
    ob::AppLogic& logic = ob::AppContext().logic();
    ASSERT_TRUE(logic.init());
    logic.firstTick = false;  // no camera thread
  }
  void TearDown() override {
    dialog_.reset();
    if (block_ != nullptr) {
      ob::AppContext().logic().shutdown();
      app_context_set_block(nullptr);
      app_context_release(block_);
    }
    args_reset();
    home_.reset();
    ContextFixture::TearDown();
  }

  char arg0_[8] = "quillon";
  std::unique_ptr<ob_test::TempHome> home_;
  ob::appblock_t* block_ = nullptr;
  std::unique_ptr<ob::OptionsDialog> dialog_;
};

TEST_F(OptionsApi, AppliedEndpointsListenAndAnswerAClient) {
  QProcess probe;
  probe.start(QString::fromLatin1(kPython), {QStringLiteral("-c"), QStringLiteral("import zmq")});
  if (!probe.waitForFinished(20000) || probe.exitCode() != 0) GTEST_SKIP() << "python3-zmq is not installed";

  const int serverPort = ob_test::free_port();
  const int publisherPort = ob_test::free_port();
  ASSERT_NE(serverPort, 0);
  ASSERT_NE(publisherPort, serverPort);
  const QString server = QStringLiteral("tcp://127.0.0.1:%1").arg(serverPort);
  const QString publisher = QStringLiteral("tcp://127.0.0.1:%1").arg(publisherPort);

  dialog_ = std::make_unique<ob::OptionsDialog>(nullptr);
  dialog_->show();
  dialog_->findChild<QCheckBox*>("check_enableAPI")->setChecked(true);
  dialog_->findChild<QLineEdit*>("text_apiServerEndpoint")->setText(server);
  dialog_->findChild<QLineEdit*>("text_apiPublisherEndpoint")->setText(publisher);
  QTest::mouseClick(dialog_->findChild<QPushButton*>("buttonApply"), Qt::LeftButton);
  ob::AppLogic& logic = ob::AppContext().logic();
  logic.update(0, TIMEUNIT_Zero);  // the tick that takes the published options

  QProcess ss;
  ss.start(QStringLiteral("ss"), {QStringLiteral("-ltn")});
  ASSERT_TRUE(ss.waitForFinished(10000));
  const QString listening = QString::fromUtf8(ss.readAllStandardOutput());
  EXPECT_TRUE(listening.contains(QStringLiteral("127.0.0.1:%1 ").arg(serverPort))) << listening.toStdString();
  EXPECT_TRUE(listening.contains(QStringLiteral("127.0.0.1:%1 ").arg(publisherPort))) << listening.toStdString();

  QProcess client;
  client.start(QString::fromLatin1(kPython), {QStringLiteral("-c"), QString::fromLatin1(kClient), server});
  ASSERT_TRUE(client.waitForStarted(10000));
  QElapsedTimer clock;
  clock.start();
  // The request is served by the ticks of this thread, as the program's are.
  while (!client.waitForFinished(10) && clock.elapsed() < 30000) logic.update(20, TIMEUNIT_Milliseconds);
  ASSERT_EQ(client.state(), QProcess::NotRunning) << "no reply in time";
  const std::string reply = client.readAllStandardOutput().toStdString();
  EXPECT_NE(reply.find("\"msg_result\": true"), std::string::npos)
      << reply << client.readAllStandardError().toStdString();
  EXPECT_EQ(ob::AppContext().externalApi().repliesOut(), 1u);
}

}  // namespace
