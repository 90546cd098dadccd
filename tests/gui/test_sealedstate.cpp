// Sealed window states: the main window's own state round-trips, and nothing
// but an undamaged state of the same tag and version reaches QMainWindow,
// whose reader loops for minutes on a damaged count (the first refusal below,
// from a seeded mutation of a real state) or crashes on other damage.
#include <gtest/gtest.h>

#include <QMainWindow>
#include <QToolBar>

#include "gui_qapp.h"
#include "ob/gui/gui_sealedstate.h"

namespace {

class SealedStateTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { ob_test::ensure_qapplication(); }
  void SetUp() override {
    bar = new QToolBar("Tools", &window);
    bar->setObjectName("tools");
    window.addToolBar(Qt::TopToolBarArea, bar);
  }
  QMainWindow window;
  QToolBar* bar = nullptr;
};

TEST_F(SealedStateTest, WindowStateRoundTrips) {
  const QByteArray state = ob::saveWindowState(window);
  window.addToolBar(Qt::LeftToolBarArea, bar);
  ASSERT_EQ(window.toolBarArea(bar), Qt::LeftToolBarArea);
  EXPECT_TRUE(ob::restoreWindowState(window, state));
  EXPECT_EQ(window.toolBarArea(bar), Qt::TopToolBarArea);
}

TEST_F(SealedStateTest, OnlyAnUndamagedStateReachesQt) {
  const QByteArray state = ob::saveWindowState(window);
  QByteArray changed = state;
  changed[changed.size() - 40] = static_cast<char>(changed[changed.size() - 40] ^ 1);
  const struct {
    const char* what;
    QByteArray bytes;
    int version;
  } cases[] = {
      {"Qt's own bytes with a count of 0x45000000",
       QByteArray::fromHex("000000ff00000000fd0000000000000000000000000000000400000004"
                           "0000000800000008fc4500000000"),
       0},
      {"empty", QByteArray(), 0},
      {"another version", state, 1},
      {"another tag", ob::sealState(0x6f62444b, 0, window.saveState(0)), 0},
      {"one byte changed", changed, 0},
      {"cut short", state.left(state.size() - 1), 0},
      {"trailing bytes", state + '\0', 0},
  };
  window.addToolBar(Qt::LeftToolBarArea, bar);
  for (const auto& c : cases) {
    EXPECT_FALSE(ob::restoreWindowState(window, c.bytes, c.version)) << c.what;
    EXPECT_EQ(window.toolBarArea(bar), Qt::LeftToolBarArea) << c.what;
    QByteArray payload("kept");
    EXPECT_FALSE(ob::unsealState(0x6f624d57, c.version, c.bytes, payload)) << c.what;
    EXPECT_EQ(payload, "kept") << c.what;
  }
}

}  // namespace
