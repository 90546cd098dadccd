// The application style: where the style sheet comes from (with its exact log
// lines), the palette, the style set once while the sheet is read at every
// call, and the built-in sheet: it parses, and every picture it names loads.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QDockWidget>
#include <QFile>
#include <QHBoxLayout>
#include <QImage>
#include <QMainWindow>
#include <QRegularExpression>
#include <QStyle>
#include <QStyleFactory>
#include <QToolButton>
#include <filesystem>
#include <string>
#include <vector>

#include "gui_app_fixture.h"
#include "ob/gui/gui_dockmanager.h"
#include "ob/gui/gui_dockwidget.h"
#include "ob/gui/gui_style.h"
#include "ob_test/log_capture.h"

namespace {

namespace fs = std::filesystem;

// Qt's warnings while it lives (the style sheet parser reports through them).
class QtWarnings {
 public:
  // Clears what an earlier instance recorded, then swaps the handler in and keeps the old one for
  // the destructor. Keep one instance alive at a time: a nested one would store this class's own
  // handler in s_previous, and the outer destructor would then put that back.
  QtWarnings() { s_messages.clear(), s_previous = qInstallMessageHandler(&QtWarnings::handle); }
  ~QtWarnings() { qInstallMessageHandler(s_previous); }
  static std::vector<std::string> s_messages;

 private:
  // Qt takes a plain function pointer, so this is static and the list it fills is too. It records
  // messages of every type and does not pass them on to the previous handler.
  static void handle(QtMsgType, const QMessageLogContext&, const QString& text) {
    s_messages.push_back(text.toStdString());
  }
  static QtMessageHandler s_previous;
};
std::vector<std::string> QtWarnings::s_messages;
QtMessageHandler QtWarnings::s_previous = nullptr;

// Gives each test a data folder under the fixture's home and the path beside the test program, the
// two places where a qtstyle.qss can lie.
class StyleTest : public ob_test::GuiAppFixture {
 protected:
  void SetUp() override {
    GuiAppFixture::SetUp();
    appData_ = home().data() + "/Quillon 6";
    exeDir_ = QCoreApplication::applicationDirPath().toStdString();
    // QFile does not create folders, so write() would fail without this one.
    fs::create_directories(appData_);
  }
  void TearDown() override {
    // The program's own folder outlives the test, and a sheet left there would be picked up by
    // later tests. Nothing happens when no file is there.
    fs::remove_all(exeDir_ + "/qtstyle.qss");
    GuiAppFixture::TearDown();
  }
  // Truncates a file already there, and the closing of the local QFile puts the text on disk
  // before the caller goes on. A failed ASSERT_TRUE returns from this helper and does not stop the
  // calling test.
  static void write(const std::string& path, const std::string& text) {
    QFile file(QString::fromStdString(path));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(text.data(), static_cast<qint64>(text.size()));
  }

  std::string appData_;
  std::string exeDir_;
};

TEST_F(StyleTest, StyleSheetFilePrecedence) {
  const std::string custom = "QWidget { color: red; }";
  const std::string beside = "QWidget { color: blue; }";
  const std::string dataPath = appData_ + "/qtstyle.qss";
  const std::string exePath = exeDir_ + "/qtstyle.qss";
  // Bit flags, so a case can combine places: UnreadableAppData | Exe is 4 | 2 = 6, which fails the
  // test for AppData (1) but passes those for 4 and 2.
  enum Where { None = 0, AppData = 1, Exe = 2, Both = 3, UnreadableAppData = 4 };
  const struct {
    const char* what;
    int where;
    std::string text;
    std::vector<std::string> lines;
  } cases[] = {
      {"both", Both, custom,
       {"using custom stylesheet: " + dataPath + ": " + custom, "loading stylesheet: " + dataPath}},
      {"application data only", AppData, custom,
       {"using custom stylesheet: " + dataPath + ": " + custom, "loading stylesheet: " + dataPath}},
      {"beside the program only", Exe, beside, {"loading stylesheet: " + exePath}},
      {"unreadable in the data folder", UnreadableAppData | Exe, beside, {"loading stylesheet: " + exePath}},
      {"neither", None, "", {"loading default stylesheet"}},
  };
  for (const auto& c : cases) {
    // Each case starts with neither path present. The data path can be a directory left by the
    // case before, and remove_all takes that as well as a file.
    fs::remove_all(dataPath);
    fs::remove_all(exePath);
    if (c.where & AppData) write(dataPath, custom);
    // A directory with the sheet's name exists but cannot be read as a file. Unlike permission
    // bits, this also holds when the tests run as root.
    if (c.where & UnreadableAppData) fs::create_directories(dataPath);
    if (c.where & Exe) write(exePath, beside);
    ob_test::LogCapture log;
    const QString sheet = ob::loadStyleSheet();
    // The whole list is compared, so an extra line or another order fails as well.
    EXPECT_EQ(log.messages(), c.lines) << c.what;
    // With no file in either place the expected text comes from builtInStyleSheet(), and the empty
    // text in the table is not used.
    if (c.where == None) {
      EXPECT_EQ(sheet, ob::builtInStyleSheet()) << c.what;
      EXPECT_TRUE(sheet.contains("QMainWindow::separator")) << c.what;
    } else {
      EXPECT_EQ(sheet.toStdString(), c.text) << c.what;
    }
  }
}

// The style as set, under the wrapper that an application style sheet puts
// around it.
QStyle* baseStyle() {
  const QString sheet = qApp->styleSheet();
  // While an application sheet is set, QApplication::style() returns Qt's wrapper. Emptying the
  // sheet unwraps the style, and the sheet is put back afterwards. The application still owns the
  // returned style.
  qApp->setStyleSheet(QString());
  QStyle* style = QApplication::style();
  qApp->setStyleSheet(sheet);
  return style;
}

TEST_F(StyleTest, PaletteAndStyleOnceSheetAtEveryCall) {
  ob_test::LogCapture log;
  ob::applyApplicationStyle();
  EXPECT_EQ(baseStyle()->name().toLower(), "fusion");
  const QPalette palette = QApplication::palette();
  EXPECT_EQ(palette.color(QPalette::Disabled, QPalette::Light), QColor(0, 0, 0, 0));
  for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
    EXPECT_EQ(palette.color(group, QPalette::Link), QColor(180, 180, 255, 255)) << group;
    EXPECT_EQ(palette.color(group, QPalette::LinkVisited), QColor(180, 180, 255, 255)) << group;
  }
  EXPECT_EQ(qApp->styleSheet(), ob::builtInStyleSheet());
  // A second call leaves style and palette alone but reads the sheet again.
  qApp->setStyleSheet(QString());
  // This has the same name as the style from the first call, so the check further down compares
  // pointers. setStyle hands the object over to the application.
  QStyle* other = QStyleFactory::create("Fusion");
  QApplication::setStyle(other);
  QPalette changed = QApplication::palette();
  // Green differs from the (180, 180, 255) of the first call, so a second call that set the
  // palette again would show.
  changed.setColor(QPalette::All, QPalette::Link, Qt::green);
  QApplication::setPalette(changed);
  write(appData_ + "/qtstyle.qss", "QLabel { color: red; }");
  ob::applyApplicationStyle();
  EXPECT_EQ(baseStyle(), other);
  EXPECT_EQ(QApplication::palette().color(QPalette::Active, QPalette::Link), QColor(Qt::green));
  EXPECT_EQ(qApp->styleSheet(), "QLabel { color: red; }");
  // Both calls share one capture: the first logs the default line, the second the file line. The
  // "using custom stylesheet: " line of the second call does not contain "loading stylesheet: ",
  // so the count stays at one.
  EXPECT_EQ(log.count("loading default stylesheet"), 1u);
  EXPECT_EQ(log.count_containing("loading stylesheet: "), 1u);
  // The sheet belongs to the application, not to this test, so it has to be taken off by hand.
  qApp->setStyleSheet(QString());
}

TEST_F(StyleTest, EveryPictureTheSheetNamesLoads) {
  const QString sheet = ob::builtInStyleSheet();
  QStringList pictures;
  // Captures resource paths, from ":/" up to the closing bracket: url(:/a/b.png) gives
  // ":/a/b.png". A quoted path or one outside the resources does not match and is not checked.
  QRegularExpressionMatchIterator it = QRegularExpression(R"(url\((:/[^)]+)\))").globalMatch(sheet);
  while (it.hasNext()) {
    const QString path = it.next().captured(1);
    if (!pictures.contains(path)) pictures.append(path);
  }
  // Counts distinct pictures. Without a lower limit, a pattern that matched nothing would leave
  // the loop below empty and the test would pass.
  EXPECT_GE(pictures.size(), 30);
  for (const QString& path : pictures) {
    const QImage image(path);
    EXPECT_FALSE(image.isNull()) << path.toStdString();
    EXPECT_GE(image.width(), 16) << path.toStdString();
  }
}

// A step button that cannot be used does not look like one that can: its
// sign is drawn in another colour (an image in a sheet otherwise looks the
// same in every state).
TEST_F(StyleTest, DisabledStepButtonsLookDisabled) {
  QWidget window;
  window.setStyleSheet(ob::builtInStyleSheet());
  auto* layout = new QHBoxLayout(&window);
  std::vector<QToolButton*> buttons;
  for (const char* side : {"buttonDecr", "buttonIncr"}) {
    for (const char* stem : {"SessionNum", "SequenceNum", "BatchNum", "Aperture", "ShutterSpeed", "ISO", "Exposure",
                             "Zoom"}) {
      auto* button = new QToolButton(&window);
      // The object name is what an id selector in the sheet matches, for example "buttonDecr" +
      // "ISO" = "buttonDecrISO". Two sides and eight stems make sixteen buttons.
      button->setObjectName(QString::fromLatin1(side) + QString::fromLatin1(stem));
      layout->addWidget(button);
      buttons.push_back(button);
    }
  }
  window.show();
  QApplication::processEvents();
  for (QToolButton* button : buttons) {
    SCOPED_TRACE(button->objectName().toStdString());
    // Three pictures are taken: enabled, disabled and enabled again. The last must equal the
    // first, which shows that the difference comes from the state and not from drawing that varies
    // between grabs.
    const QImage enabled = button->grab().toImage();
    button->setEnabled(false);
    const QImage disabled = button->grab().toImage();
    button->setEnabled(true);
    ASSERT_FALSE(enabled.isNull());
    // Images of different sizes are unequal anyway, so the sizes must agree for the next check to
    // say something about the drawing.
    EXPECT_EQ(enabled.size(), disabled.size());
    EXPECT_NE(enabled, disabled) << "drawn alike enabled and disabled";
    EXPECT_EQ(button->grab().toImage(), enabled) << "enabled again, drawn as before";
  }
}

// The sheet parses and styles the widgets it names, docks included, without
// a word from Qt's style sheet parser.
TEST_F(StyleTest, BuiltInSheetParses) {
  // Declared first, so it is listening before any widget exists and is destroyed after the window.
  QtWarnings warnings;
  QMainWindow window;
  auto* manager = new ob::DockManager();
  window.setCentralWidget(manager);
  for (const char* title : {"Dashboard", "Preview", "Camera Controls"}) {
    ob::DockWidget* dock = manager->createDockWidget(title);
    auto* button = new QToolButton();
    button->setObjectName("buttonOptions");
    dock->setContent(button);
    // The title's first letter picks the place: "Camera Controls" goes to the left, the other two
    // become tabs.
    manager->addDockWidget(title[0] == 'C' ? ob::DockPlace::Left : ob::DockPlace::Tab, dock);
    dock->toggleView(true);
  }
  window.setStyleSheet(ob::builtInStyleSheet());
  window.show();
  QApplication::processEvents();
  // Other Qt messages are let through. These two fragments are the wording Qt uses for a sheet it
  // cannot parse and for a property it does not know.
  for (const std::string& m : QtWarnings::s_messages) {
    EXPECT_EQ(m.find("parse"), std::string::npos) << m;
    EXPECT_EQ(m.find("Unknown property"), std::string::npos) << m;
  }
}

}  // namespace
