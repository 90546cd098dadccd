// Handing paths and addresses to the desktop, through a recording opener and
// once through the real one with a stand-in `xdg-open` on PATH; the plug-in
// folder; and the conversions between core records and Qt values.
#include <gtest/gtest.h>

#include <QtCore/QCoreApplication>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <thread>

#include "ob/app/app_qtconvert.h"
#include "ob/app/app_shell.h"
#include "ob/core/core_context.h"
#include "ob_test/log_capture.h"
#include "ob_test/temp_home.h"
#include "options_testing.h"

namespace fs = std::filesystem;
using Argv = std::vector<std::string>;

namespace {

// The fixture replaces the function that starts desktop programs with one that stores the argument
// list, so most tests compare what would have been started without starting it. One test puts the
// real opener back and lets it run a small script found through PATH. The plug-in folder test
// changes Qt's process-wide library paths and restores them. The conversion tests at the end need
// no opener and attach the core context themselves.
class ShellTest : public ob_test::ContextFixture {
 protected:
  void SetUp() override {
    ContextFixture::SetUp();
    // The opener is a plain function with a user pointer; passing the fixture here lets the static
    // record() reach this test's list.
    ob::shell_set_opener(&ShellTest::record, this);
  }
  void TearDown() override {
    // Goes back to the default opener before the fixture is destroyed, as the registered pointer
    // would otherwise outlive it.
    ob::shell_set_opener(nullptr, nullptr);
    ContextFixture::TearDown();
  }
  static void record(void* user, const Argv& argv) { static_cast<ShellTest*>(user)->started.push_back(argv); }

  std::vector<Argv> started;
};

struct OpenCase {
  const char* what;
  std::function<void()> call;
  std::vector<Argv> expected;
};

TEST_F(ShellTest, PathsReachTheDesktopAsOneArgumentEach) {
  folder_t photos;
  folder_init(photos);
  folder_set(photos, "/home/ada/Pictures/Quillon 6/"_str);
  // Each inner list is one program start: the program, then its arguments. An empty outer list
  // means that nothing may be started, as for an empty or null path. "-rf" becomes "./-rf", so the
  // program sees a relative path and not an option, and the photo folder loses its trailing slash.
  const OpenCase cases[] = {
      {"spaces stay inside one argument", [] { ob::shell_open("/tmp/a b/c d.jpg"); }, {{"xdg-open", "/tmp/a b/c d.jpg"}}},
      {"quotes and shell syntax are plain text", [] { ob::shell_open("/tmp/x\"; rm -rf ~; $(id).jpg"); },
       {{"xdg-open", "/tmp/x\"; rm -rf ~; $(id).jpg"}}},
      {"a leading dash is no option", [] { ob::shell_open("-rf"); }, {{"xdg-open", "./-rf"}}},
      {"default verb", [] { ob::shell_open_default("/tmp/log.txt"); }, {{"xdg-open", "/tmp/log.txt"}}},
      {"edit verb", [] { ob::shell_edit("/tmp/p.jpg"); }, {{"xdg-open", "/tmp/p.jpg"}}},
      {"custom editor", [] { ob::shell_open_with("/tmp/p q.jpg", "/usr/bin/my editor"); },
       {{"/usr/bin/my editor", "/tmp/p q.jpg"}}},
      {"photo folder", [&] { ob::browse_photos(photos); }, {{"xdg-open", "/home/ada/Pictures/Quillon 6"}}},
      {"empty path", [] { ob::shell_open(""); }, {}},
      {"null path", [] { ob::shell_edit(nullptr); }, {}},
      {"editor without a program", [] { ob::shell_open_with("/tmp/p.jpg", ""); }, {}},
  };
  for (const OpenCase& c : cases) {
    SCOPED_TRACE(c.what);
    // The recorder only appends, so calls from the previous case must be dropped first.
    started.clear();
    c.call();
    EXPECT_EQ(started, c.expected);
  }
  folder_free(photos);
}

TEST_F(ShellTest, OnlyHttpAndHttpsAddressesAreOpened) {
  const struct {
    const char* address;
    const char* opened;  // null: refused
  } cases[] = {
      {"https://orbelle.example/docs", "https://orbelle.example/docs"},
      {"HTTP://orbelle.example/a b?q=1&r=2", "http://orbelle.example/a%20b?q=1&r=2"},
      {"file:///etc/passwd", nullptr},
      {"javascript:alert(1)", nullptr},
      {"ftp://orbelle.example/x", nullptr},
      {"/usr/bin/xterm", nullptr},
      {"orbelle.example", nullptr},
      {"http://", nullptr},
      {"", nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.address);
    started.clear();
    ob_test::LogCapture capture;
    ob::open_url(c.address);
    EXPECT_EQ(capture.count(std::string("opening URL: ") + c.address), 1u);
    if (c.opened != nullptr) {
      EXPECT_EQ(started, (std::vector<Argv>{{"xdg-open", c.opened}}));
    } else {
      EXPECT_TRUE(started.empty());
      EXPECT_EQ(capture.count_containing("not opening URL"), 1u);
    }
  }
}

// The real opener starts the program itself: a stand-in `xdg-open` early on
// PATH receives the path as one argument, untouched by any shell.
TEST_F(ShellTest, TheDefaultOpenerStartsXdgOpenWithoutAShell) {
  ob::shell_set_opener(nullptr, nullptr);
  ob_test::TempHome home;
  const std::string bin = home.path() + "/bin";
  const std::string out = home.path() + "/args.txt";
  fs::create_directories(bin);
  {
    std::ofstream script(bin + "/xdg-open");
    // Writes the argument count and then each argument followed by "|", so one intact path gives
    // "1|path|", and a path split at its spaces would give a higher count. Writing to a .tmp name
    // and renaming it means that the wait below cannot see a half-written file.
    script << "#!/bin/sh\nprintf '%s|' \"$#\" \"$@\" > '" << out << ".tmp'\nmv '" << out << ".tmp' '" << out << "'\n";
  }
  // Without the execute permission the script could not be started as a program.
  fs::permissions(bin + "/xdg-open", fs::perms::owner_all);
  const char* old_path = std::getenv("PATH");
  // Copied before setenv, because the pointer from getenv may not stay valid once the variable
  // changes.
  const std::string saved = old_path != nullptr ? old_path : "";
  setenv("PATH", (bin + ":" + saved).c_str(), 1);
  // If a shell ever expanded this name, the touch would create "pwned", which the last check looks
  // for.
  const std::string odd = home.path() + "/a b $(touch " + home.path() + "/pwned) `id`.jpg";
  ob::shell_open(odd.c_str());
  setenv("PATH", saved.c_str(), 1);

  // The program runs on its own; wait for what it wrote (bounded, not timed).
  for (int i = 0; i < 1000 && !fs::exists(out); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
  // The wait gives up after 1000 sleeps of 10 ms, about ten seconds; stopping here avoids
  // comparing a file that is not there.
  ASSERT_TRUE(fs::exists(out));
  EXPECT_EQ(ob_test::read_file(out), "1|" + odd + "|");
  EXPECT_FALSE(fs::exists(home.path() + "/pwned"));
}

TEST_F(ShellTest, ThePluginFolderIsAppendedOnlyWhenItExists) {
  ob_test::TempHome home;
  folder_t program;
  folder_init(program);
  folder_set(program, ob_test::text_ref(home.path()));
  const QStringList before = QCoreApplication::libraryPaths();
  ASSERT_FALSE(before.isEmpty());  // the system's plug-ins, which must stay

  // The plugins folder does not exist yet, so this call must leave the list as it was.
  ob::set_plugin_folder_in(program);
  EXPECT_EQ(QCoreApplication::libraryPaths(), before);

  fs::create_directories(home.path() + "/plugins");
  ob::set_plugin_folder_in(program);
  ob::set_plugin_folder_in(program);  // no second entry
  QStringList expected = before;
  expected << QString::fromStdString(home.path() + "/plugins");
  EXPECT_EQ(QCoreApplication::libraryPaths(), expected);
  // The list belongs to the whole process, so later tests would otherwise keep a path into a
  // deleted temporary folder.
  QCoreApplication::setLibraryPaths(before);
  folder_free(program);
}

TEST(QtConvertTest, TextsPathsAndColoursCrossUnchanged) {
  // This test has no fixture, so it attaches the context before using core strings and folders,
  // and detaches at the end.
  context_attach();
  const QString text = QString::fromUtf8("Ünïcødé ✓");
  String s;
  ob::string_from_qstring(s, text);
  EXPECT_EQ(std::string(s.c_str()), "Ünïcødé ✓");
  EXPECT_EQ(ob::qstring_from_string(s), text);

  folder_t folder;
  folder_init(folder);
  // The doubled slash and the trailing slash are given on purpose: both are gone when the folder
  // is read back.
  ob::folder_from_qstring(folder, QStringLiteral("/data/Ünï//photos/"));
  EXPECT_EQ(ob::qstring_from_folder(folder), QString::fromUtf8("/data/Ünï/photos"));
  path_t path;
  path_init(path);
  ob::path_from_qstring(path, QStringLiteral("/data/run/job.tar.gz"));
  // Only the last extension is removed, so ".tar" stays in the stem.
  EXPECT_EQ(ob_test::str(path_stem(path)), "job.tar");
  EXPECT_EQ(ob::qstring_from_path(path), QStringLiteral("/data/run/job.tar.gz"));

  const color_t colour = color_make(0.25f, 0.5f, 0.75f, 1.0f);
  color_t back;
  ob::color_from_qcolor(back, ob::qcolor_from_color(colour));
  // QColor keeps 16 bits per channel.
  EXPECT_NEAR(back.red, 0.25f, 1.0 / 65535);
  // 0.5 lies halfway between two 16-bit steps (0.5 * 65535 = 32767.5), so it comes back off by
  // about 0.0000076, within the allowed 0.0000153.
  EXPECT_NEAR(back.green, 0.5f, 1.0 / 65535);
  EXPECT_NEAR(back.blue, 0.75f, 1.0 / 65535);
  // Full alpha is exactly the top step, 65535, so it can be compared without a tolerance.
  EXPECT_EQ(back.alpha, 1.0f);

  // Only a leading ":/" is turned into the "icons:/" prefix; a name without it passes through
  // unchanged.
  EXPECT_EQ(ob::icon_path(":/v4/x.svg"), QStringLiteral("icons:/v4/x.svg"));
  EXPECT_EQ(ob::icon_path("update.bin"), QStringLiteral("update.bin"));
  path_free(path);
  folder_free(folder);
  // The variable lives until the end of the test, after the detach, so its text is dropped while
  // the context is still attached.
  s = "";
  context_detach();
}

}  // namespace
