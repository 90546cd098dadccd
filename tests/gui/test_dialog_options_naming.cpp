// The options dialog's tabs "Name Policy" and "Validation" on the offscreen
// platform, over the application's database and options: the preview names a
// sample photo with the selected camera's rows (or a made-up camera), the
// session words for empty texts, the camera file's stem and the extension,
// and shows it as plain text; the status line says whether the validation
// expression compiles, agreeing with grep -E but for GNU grep's leniencies,
// and a refused one logs one Warning line once its typing settles.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QDate>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QTest>
#include <string>
#include <vector>

#include "ob/gui/gui_dialog_options.h"
#include "ob_test/gui_fixture.h"
#include "ob_test/log_capture.h"

namespace {

class NamingTabs : public ob_test::GuiFixture {
 protected:
  void SetUp() override {
    GuiFixture::SetUp();
    exec("INSERT INTO camera_models(id, make, model) VALUES (9001, 'Nikon', 'Z 8');"
         "INSERT INTO cameras(id, camera_model_id, uuid, serial_number) VALUES (1, 9001, 'c1', 'SER1'), (2, 9001, 'c2', "
         "'SER2');"
         "INSERT INTO camera_metadata(id, camera_id, name, group_name) VALUES (9, 1, 'left cam', 'GroupA')");
    dispatch();
    ob::Options& o = ctx().options();
    o.sessionName = "";
    o.uniqueTag = "";
    o.barcode = "";
    o.sequenceNum = 7;
    o.sessionNum = 3;
    o.batchNum = 2;
    o.applicationName = "studio";
    dialog_ = std::make_unique<ob::OptionsDialog>(nullptr);
    dialog_->show();
  }
  void TearDown() override {
    dialog_.reset();
    GuiFixture::TearDown();
  }
  // The preview follows the text only: it is typed afresh for each case.
  std::string preview(const char* expression) {
    dialog_->findChild<QLineEdit*>("text_filenameExpression")->clear();
    dialog_->findChild<QLineEdit*>("text_filenameExpression")->setText(QString::fromUtf8(expression));
    return dialog_->findChild<QLabel*>("labelFilenamePreview")->text().toStdString();
  }
  std::string status(const QString& expression) {
    dialog_->findChild<QLineEdit*>("text_filenameValidation")->setText(expression);
    return dialog_->findChild<QLabel*>("labelFilenameValidationStatus")->text().toStdString();
  }
  std::unique_ptr<ob::OptionsDialog> dialog_;
};

TEST_F(NamingTabs, PreviewTakesTheSelectedCamerasRowsOrTheSampleCamera) {
  struct Case {
    int64_t camera;  // selected in the application; -1 none
    const char* name;
  };
  const Case cases[] = {
      {-1, "Nikon_D7000_00123400_.jpg"},    // the sample camera, no group; the space as names treat it
      {1, "left_cam_SER1_GroupA.jpg"},      // metadata row: name and group; cameras row: serial
      {2, "_SER2_.jpg"},                    // no metadata row: name and group empty, serial from its row
      {99, "__.jpg"},                       // no rows at all
  };
  for (const Case& c : cases) {
    app_->actions()->selectCamera(ob::CameraId(c.camera));
    EXPECT_EQ(preview("[C]_[X]_[G]"), c.name) << c.camera;
  }
}

TEST_F(NamingTabs, PreviewFillsEmptySessionTextsWithTheirWordsAndPlacesTheExtension) {
  const std::string today = QDate::currentDate().toString(QStringLiteral("yyyyMMdd")).toStdString();
  struct Case {
    const char* expression;
    std::string name;
  };
  const std::vector<Case> cases = {
      {"[N]-[U]-[Z]", "session-unique-barcode.jpg"},
      {"[O]", "DSC_0001.jpg"},
      {"[S4]_[I]_[B]", "0007_3_2.jpg"},
      {"[A]", "studio.jpg"},
      {"[S].[E]", "7.JPG"},  // the expression places the extension itself
      {"[D]", today + ".jpg"},
      {"[Q]", "[Q].jpg"},  // an unknown letter stays as typed
  };
  for (const Case& c : cases) EXPECT_EQ(preview(c.expression), c.name) << c.expression;

  ob::Options& o = ctx().options();
  o.sessionName = "Morning";
  o.uniqueTag = "t1";
  // A barcode is outside text: markup in it shows as typed.
  o.barcode = "<b>AB12";
  EXPECT_EQ(preview("[N]-[U]-[Z]"), "Morning-t1-<b>AB12.jpg");
  EXPECT_EQ(dialog_->findChild<QLabel*>("labelFilenamePreview")->textFormat(), Qt::PlainText);
}

TEST_F(NamingTabs, StatusSaysWhetherTheExpressionCompilesAndTheBoxDoesNotMatter) {
  ob_test::LogCapture log;
  EXPECT_EQ(status(""), "Regular expression is empty");
  EXPECT_EQ(status("^QNP_[0-9]+$"), "Regular expression is valid");
  EXPECT_TRUE(log.messages().empty());
  EXPECT_EQ(status("[abc"), "Regular expression is invalid");
  EXPECT_TRUE(log.messages().empty()) << "nothing while the text is being typed";
  // Typed key by key, every text on the way is invalid: the line comes once
  // the typing settles, and once per text.
  QLineEdit* field = dialog_->findChild<QLineEdit*>("text_filenameValidation");
  field->clear();
  QTest::keyClicks(field, "[abc");
  EXPECT_TRUE(log.messages().empty());
  // Settled: what Enter or the focus leaving the field says (a Return here
  // would also press the dialog's default button).
  emit field->editingFinished();
  emit field->editingFinished();
  ASSERT_EQ(log.messages().size(), 1u);
  EXPECT_EQ(log.messages()[0].rfind("failed to compile filename validation regex: [abc error: ", 0), 0u)
      << log.messages()[0];
  EXPECT_NE(log.lines()[0].find("Warning"), std::string::npos) << log.lines()[0];
  dialog_->findChild<QCheckBox*>("check_validateFilenames")->toggle();
  EXPECT_EQ(dialog_->findChild<QLabel*>("labelFilenameValidationStatus")->text(), "Regular expression is invalid");
  EXPECT_EQ(status(QString(1001, QLatin1Char('a'))), "Regular expression is invalid") << "too long to parse";
}

// grep -E's exit status 2: the expression does not compile.
bool grepCompiles(const QString& pattern) {
  QProcess grep;
  grep.setStandardInputFile(QProcess::nullDevice());
  grep.start(QStringLiteral("grep"), {QStringLiteral("-E"), QStringLiteral("--"), pattern});
  EXPECT_TRUE(grep.waitForFinished(10000));
  return grep.exitCode() != 2;
}

TEST_F(NamingTabs, StatusAgreesWithGrepButForItsLeniencies) {
  const char* agree[] = {"^QNP_[0-9]+$", "[abc", "(a",   "a{2,1}", "a{1,2}", "a**",  "[[:alpha:]]", "[[:foo:]]",
                         "a|",           "()",   "[z-a]", "\\.",    "a\\",     "[]a]", "[a-z",        ".*\\.(jpg|NEF)$",
                         "a{99999}"};
  for (const char* p : agree) {
    const QString pattern = QString::fromUtf8(p);
    EXPECT_EQ(status(pattern) == "Regular expression is valid", grepCompiles(pattern)) << p;
  }
  // GNU grep's extensions (\w, back-references) and the text it takes as
  // literal: the POSIX grammar the logic uses refuses them, and so does the
  // status.
  const char* lenient[] = {"\\w+", "(a)\\1", "a)", "*a", "+a", "{1}", "a{,3}", "a{1"};
  for (const char* p : lenient) {
    const QString pattern = QString::fromUtf8(p);
    EXPECT_TRUE(grepCompiles(pattern)) << p;
    EXPECT_EQ(status(pattern), "Regular expression is invalid") << p;
  }
}

}  // namespace
