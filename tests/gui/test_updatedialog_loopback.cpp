// The update dialog driving the real updater against a loopback HTTP server:
// a feed offering 6.9 and an installer signed with the openssl tool as a
// release is. A good installer takes the dialog through checking, the offer,
// the download with its byte count moving, and ready to install; one changed
// after signing ends on the failure page with the updater's words.
#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>
#include <QtTest/QTest>
#include <memory>
#include <string>
#include <vector>

#include "gui_app_fixture.h"
#include "ob/app/app_updater.h"
#include "ob/gui/gui_dialog_update.h"
#include "ob_test/http_test_server.h"
#include "ob_test/updater_testing.h"

namespace {

using ob::UpdateDialog;
using ob_test::json_quote;

class UpdateDialogLoopback : public ob_test::GuiAppFixture {
 protected:
  void SetUp() override {
    GuiAppFixture::SetUp();
    ASSERT_TRUE(ob_test::SigningKeys::get().ok()) << "openssl could not make the test keys";
    server_ = std::make_unique<ob_test::HttpTestServer>(home().path());
    ASSERT_TRUE(server_->ok()) << "the loopback server did not start";
  }
  void TearDown() override {
    server_.reset();
    GuiAppFixture::TearDown();
  }

  // Serves a 2 MB installer in pieces, a short pause apart, so the download
  // reports progress several times; the feed offers it with `signature`.
  void serve(const std::string& body, const std::string& signature) {
    const std::string installer = home().path() + "/served.run";
    ob_test::write_file(installer, body);
    server_->route("/dl/Quillon-6.9.run",
                   R"({"body_file": ")" + installer + R"(", "chunk": 131072, "delay": 0.02})");
    server_->route("/feed.xml",
                   R"({"body": )" +
                       json_quote(ob_test::appcast_feed(ob_test::appcast_item(
                           "6.9", server_->url("/dl/Quillon-6.9.run"), signature, "", "<p>Faster downloads.</p>"))) +
                       "}");
  }

  // Runs the dialog from its check to the end of the download: the pages it
  // showed in turn and the byte counts it wrote while downloading.
  void run(std::vector<int>& pages, QStringList& counts, QString& error) {
    ob::Updater updater;
    updater.start(false, ob_test::SigningKeys::get().public_pem.c_str(), server_->url("/feed.xml").c_str());
    UpdateDialog dialog(&updater, nullptr);
    dialog.show();
    pages.push_back(dialog.page());
    auto* stack = dialog.findChild<QStackedWidget*>("stack");
    QObject::connect(stack, &QStackedWidget::currentChanged, &dialog, [&pages](int page) { pages.push_back(page); });
    auto* bytes = dialog.findChild<QLabel*>("text_Downloading_Bytes");
    // Connected after the dialog, so the label already shows this report.
    QObject::connect(&updater, &ob::Updater::downloadProgress, &dialog, [&counts, bytes] {
      if (counts.isEmpty() || counts.back() != bytes->text()) counts << bytes->text();
    });

    ASSERT_TRUE(QTest::qWaitFor([&] { return dialog.page() != UpdateDialog::PageChecking; }, 30000));
    ASSERT_EQ(dialog.page(), UpdateDialog::PageAvailable) << dialog.findChild<QLabel*>("text_Error")->text().toStdString();
    dialog.findChild<QPushButton*>("button_Available_Install")->click();
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return dialog.page() == UpdateDialog::PageReady || dialog.page() == UpdateDialog::PageError; }, 30000));
    error = dialog.findChild<QLabel*>("text_Error")->text();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !updater.busy(); }, 30000));
  }

  std::unique_ptr<ob_test::HttpTestServer> server_;
};

TEST_F(UpdateDialogLoopback, ASignedInstallerGoesFromTheOfferThroughTheDownloadToReady) {
  const std::string body = "#!/bin/sh\nexit 0\n" + std::string(2 * 1024 * 1024, 'q');
  const std::string signed_copy = home().path() + "/signed.run";
  ob_test::write_file(signed_copy, body);
  serve(body, ob_test::SigningKeys::get().sign(signed_copy));

  std::vector<int> pages;
  QStringList counts;
  QString error;
  run(pages, counts, error);
  EXPECT_EQ(pages, (std::vector<int>{UpdateDialog::PageChecking, UpdateDialog::PageAvailable,
                                     UpdateDialog::PageDownloading, UpdateDialog::PageReady}))
      << error.toStdString();
  ASSERT_GE(counts.size(), 2) << "the byte count moved during the download";
  EXPECT_EQ(counts.back(), UpdateDialog::formatProgress(static_cast<qint64>(body.size()), static_cast<qint64>(body.size())));
}

TEST_F(UpdateDialogLoopback, AnInstallerChangedAfterSigningEndsOnTheFailurePage) {
  const std::string body = "#!/bin/sh\nexit 0\n" + std::string(2 * 1024 * 1024, 'q');
  const std::string signed_copy = home().path() + "/signed.run";
  ob_test::write_file(signed_copy, body);
  std::string tampered = body;
  tampered[tampered.size() / 2] = 'x';
  serve(tampered, ob_test::SigningKeys::get().sign(signed_copy));

  std::vector<int> pages;
  QStringList counts;
  QString error;
  run(pages, counts, error);
  EXPECT_EQ(pages, (std::vector<int>{UpdateDialog::PageChecking, UpdateDialog::PageAvailable,
                                     UpdateDialog::PageDownloading, UpdateDialog::PageError}));
  EXPECT_TRUE(error.contains("signature", Qt::CaseInsensitive)) << error.toStdString();
}

}  // namespace
