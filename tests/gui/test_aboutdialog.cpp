// The About box: title, version, logo and credit from the product descriptor,
// a support link that reaches the desktop's URL handler, and OK (or Enter)
// hiding a box that shows the same again.
#include <gtest/gtest.h>

#include <QDesktopServices>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QUrl>

#include "gui_app_fixture.h"
#include "ob/core/core_args.h"
#include "ob/gui/gui_dialog_about.h"

namespace {

// Receives what the desktop would open.
class UrlRecorder : public QObject {
  Q_OBJECT

 public:
  QList<QUrl> opened;

 public slots:
  void open(const QUrl& url) { opened << url; }
};

const productinfo_t kProduct = {"v6.8-beta-2", "Quillon 6", "quillon6", "Quillon6", "Orbelle", "orbelle.example",
                                "com.orbelle.quillon6", "", "", "", "", "", ":/icons/v4/camera.svg",
                                ":/icons/v4/logo.svg", "https://orbelle.example/support?a=1&b=2",
                                "Made by <Orbelle>.\nSecond line."};

class AboutDialogTest : public ob_test::GuiAppFixture {
 protected:
  void SetUp() override {
    GuiAppFixture::SetUp();
    product_info_set(&kProduct);
  }
  static QLabel* label(QWidget& d, const char* name) { return d.findChild<QLabel*>(name); }
};

TEST_F(AboutDialogTest, ShowsTheDescriptorsTitleVersionLogoAndCredit) {
  ob::AboutDialog dialog(nullptr);
  EXPECT_EQ(dialog.windowTitle(), "About Quillon 6");
  EXPECT_EQ(dialog.objectName(), "AboutDialog");
  EXPECT_TRUE(dialog.isModal());
  EXPECT_EQ(label(dialog, "label_version")->text(), "v6.8-beta-2");
  const QPixmap logo = label(dialog, "label_logo")->pixmap();
  ASSERT_FALSE(logo.isNull());
  const QSize logical = logo.deviceIndependentSize().toSize();
  EXPECT_LE(logical.width(), 384);
  EXPECT_LE(logical.height(), 128);
  // The wide logo fills its box on at least one side.
  EXPECT_TRUE(logical.width() == 384 || logical.height() == 128) << logical.width() << "x" << logical.height();
  // Two centred paragraphs; the descriptor's text is not taken as markup.
  const QString credit = label(dialog, "label_17")->text();
  EXPECT_EQ(credit.count("<p align=\"center\">"), 2);
  EXPECT_TRUE(credit.contains("Made by &lt;Orbelle&gt;.")) << credit.toStdString();
  EXPECT_EQ(label(dialog, "label_17")->textFormat(), Qt::RichText);
}

TEST_F(AboutDialogTest, SupportLinkShowsTheAddressAndReachesTheUrlHandler) {
  ob::AboutDialog dialog(nullptr);
  QLabel* link = label(dialog, "label_supportWebsite");
  EXPECT_EQ(link->text(),
            "<CENTER><A href=\"https://orbelle.example/support?a=1&amp;b=2\">"
            "https://orbelle.example/support?a=1&amp;b=2</A></CENTER>");
  EXPECT_TRUE(link->openExternalLinks());
  UrlRecorder recorder;
  QDesktopServices::setUrlHandler("https", &recorder, "open");
  dialog.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
  // The address is centred in the label, so its middle is on the link.
  QTest::mouseClick(link, Qt::LeftButton, Qt::NoModifier, link->rect().center());
  QDesktopServices::unsetUrlHandler("https");
  ASSERT_EQ(recorder.opened.size(), 1);
  EXPECT_EQ(recorder.opened[0], QUrl("https://orbelle.example/support?a=1&b=2"));
}

TEST_F(AboutDialogTest, EnterClosesAndTheBoxShowsAgainUnchanged) {
  QWidget window;
  auto* dialog = new ob::AboutDialog(&window);
  dialog->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog));
  const QString before = label(*dialog, "label_version")->text() + label(*dialog, "label_supportWebsite")->text() +
                         label(*dialog, "label_17")->text();
  QTest::keyClick(dialog, Qt::Key_Return);
  EXPECT_FALSE(dialog->isVisible());
  dialog->show();
  EXPECT_TRUE(dialog->isVisible());
  EXPECT_EQ(label(*dialog, "label_version")->text() + label(*dialog, "label_supportWebsite")->text() +
                label(*dialog, "label_17")->text(),
            before);
  EXPECT_EQ(dialog->windowTitle(), "About Quillon 6");
}

}  // namespace

#include "test_aboutdialog.moc"
