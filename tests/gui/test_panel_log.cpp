// The log panel over the real log channel, this thread being its reader: the
// view keeps the last `lineHistory` lines, lowering the history cuts the view
// and stores the option, a pause keeps the first lines and drops the rest,
// kept text arrives in pieces over several ticks, the level menu switches a
// category's lines at once, and characters outside the basic plane are never
// split between pieces.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTextBlock>
#include <string>
#include <vector>

#include "ob/app/app_context.h"
#include "ob/core/core_channel.h"
#include "ob/core/core_log.h"
#include "ob/gui/gui_panel_log.h"
#include "ob/core/core_datetime.h"
#include "ob_test/gui_fixture.h"

namespace {

// A clock that moves 3 ms at every reading (the core's clock seam), so a
// 5 ms drain makes exactly one step.
class SteppingClock {
 public:
  SteppingClock() : clock_{&ticks, &wall, &sleep, this}, now_(time_ticks()) { time_set_clock(&clock_); }
  ~SteppingClock() { time_set_clock(nullptr); }

 private:
  static int64_t ticks(void* user) {
    auto* self = static_cast<SteppingClock*>(user);
    self->now_ += time_to_ticks(3, TIMEUNIT_Milliseconds);
    return self->now_;
  }
  static int64_t wall(void*) { return 0; }
  static void sleep(void* user, int64_t n) { static_cast<SteppingClock*>(user)->now_ += n; }
  timeclock_t clock_;
  int64_t now_;
};

class LogPanelTest : public ob_test::GuiFixture {
 protected:
  void SetUp() override {
    GuiFixture::SetUp();
    log_channel_attach();
    panel_ = new ob::LogWidget(nullptr);
    drain();
  }
  void TearDown() override {
    delete panel_;
    log_channel_detach();
    log_set_enabled(LOGLEVEL_Info, LOGCATEGORY_Camera, true);
    GuiFixture::TearDown();
  }
  // Whatever the application logged so far is not the test's.
  void drain() {
    const void* ptr = nullptr;
    uint64_t n = 0;
    while (channel_read_begin(log_channel(), ptr, n)) channel_read_end(log_channel());
  }
  // One record as the log writes it: the line with its line feed and NUL.
  static void put(const std::string& line) {
    const std::string record = line + "\n";
    ASSERT_TRUE(channel_write(log_channel(), 0, record.c_str(), record.size() + 1));
  }
  static void putLines(int first, int count) {
    for (int i = first; i < first + count; ++i) put("line " + std::to_string(i));
  }
  // Ticks until the channel and the panel have nothing left (at most `limit`).
  int tickUntilShown(int limit = 1000) {
    int ticks = 0;
    QString before;
    do {
      before = text();
      emit app_->tick();
      ++ticks;
    } while (ticks < limit && (text() != before || !channel_is_empty(log_channel())));
    return ticks;
  }
  QString text() const { return panel_->view()->toPlainText(); }
  // The view's lines (the empty block after the last line feed left out).
  QStringList lines() const {
    QStringList out = text().split(QLatin1Char('\n'));
    if (!out.isEmpty() && out.last().isEmpty()) out.removeLast();
    return out;
  }
  QSpinBox* spin() const { return panel_->findChild<QSpinBox*>("spinLineHistory"); }
  QCheckBox* pause() const { return panel_->findChild<QCheckBox*>("checkPause"); }

  ob::LogWidget* panel_ = nullptr;
};

TEST_F(LogPanelTest, TheViewKeepsTheLastLinesOfItsHistory) {
  ASSERT_EQ(spin()->value(), 4000);
  putLines(0, 4500);
  tickUntilShown();
  const QStringList shown = lines();
  ASSERT_EQ(shown.size(), 4000);
  EXPECT_EQ(shown.first(), "line 500");
  EXPECT_EQ(shown.last(), "line 4499");
}

TEST_F(LogPanelTest, LoweringTheHistoryKeepsTheLastLinesAndStoresIt) {
  putLines(0, 500);
  tickUntilShown();
  ASSERT_EQ(lines().size(), 500);
  spin()->setValue(10);
  EXPECT_EQ(ob::AppContext().options().lineHistory, 10);
  const QStringList shown = lines();
  ASSERT_EQ(shown.size(), 10);
  EXPECT_EQ(shown.first(), "line 490");
  EXPECT_EQ(shown.last(), "line 499");
  // New lines follow the kept ones, still ten at most.
  putLines(500, 3);
  tickUntilShown();
  EXPECT_EQ(lines().size(), 10);
  EXPECT_EQ(lines().last(), "line 502");
}

TEST_F(LogPanelTest, APauseKeepsTheFirstLinesAndTheChannelDrains) {
  putLines(0, 5);
  tickUntilShown();
  spin()->setValue(100);
  pause()->setChecked(true);
  const QString before = text();
  putLines(5, 1000);
  tickUntilShown();
  EXPECT_EQ(text(), before);
  EXPECT_TRUE(channel_is_empty(log_channel()));
  pause()->setChecked(false);
  tickUntilShown();
  const QStringList shown = lines();
  ASSERT_EQ(shown.size(), 100);
  EXPECT_EQ(shown.first(), "line 5");
  EXPECT_EQ(shown.last(), "line 104");
  // A second pause counts its kept lines afresh.
  pause()->setChecked(true);
  putLines(2000, 100);
  tickUntilShown();
  pause()->setChecked(false);
  tickUntilShown();
  EXPECT_EQ(lines().last(), "line 2099");
}

// One step per drain, inserting at most one piece: 200,000 kept characters
// take one tick per piece.
TEST_F(LogPanelTest, KeptTextArrivesInPiecesOverSeveralTicks) {
  pause()->setChecked(true);
  std::string expected;
  for (int i = 0; i < 2000; ++i) {
    std::string line = std::to_string(100000 + i) + std::string(93, 'x');
    put(line);
    expected += line + "\n";
  }
  ASSERT_EQ(expected.size(), 200000u);
  tickUntilShown();
  pause()->setChecked(false);
  std::vector<qsizetype> shown;
  {
    SteppingClock clock;
    while (text().size() < 200000 && shown.size() < 1000) {
      emit app_->tick();
      shown.push_back(text().size());
    }
  }
  EXPECT_EQ(text().toStdString(), expected);
  const qsizetype piece = ob::LogWidget::kPieceUnits;
  std::vector<qsizetype> pieces;
  for (qsizetype n = piece; n < 200000; n += piece) pieces.push_back(n);
  pieces.push_back(200000);
  EXPECT_GE(pieces.size(), 10u) << "small pieces: a drain never inserts much at once";
  EXPECT_EQ(shown, pieces);
}

TEST_F(LogPanelTest, UntickingALevelStopsThoseLinesAtOnce) {
  QCheckBox* camera = panel_->levelBox(LOGLEVEL_Info, LOGCATEGORY_Camera);
  ASSERT_NE(camera, nullptr);
  EXPECT_TRUE(camera->isChecked());
  EXPECT_EQ(camera->text(), "Camera");
  camera->setChecked(false);
  EXPECT_FALSE(log_is_enabled(LOGLEVEL_Info, LOGCATEGORY_Camera));
  EXPECT_TRUE(log_is_enabled(LOGLEVEL_Info, LOGCATEGORY_App));
  log_print(LOGLEVEL_Info, LOGCATEGORY_Camera, "camera line");
  log_print(LOGLEVEL_Info, LOGCATEGORY_App, "app line");
  tickUntilShown();
  EXPECT_FALSE(text().contains("camera line"));
  EXPECT_TRUE(text().contains("app line"));
  // The menu offers twelve categories under each of the two levels.
  EXPECT_EQ(panel_->levelMenu()->findChildren<QCheckBox*>().size(), 24);
  EXPECT_EQ(panel_->levelBox(LOGLEVEL_Info, LOGCATEGORY_Test), nullptr);
}

TEST_F(LogPanelTest, ClearEmptiesTheViewAndNewLinesFollow) {
  putLines(0, 3);
  tickUntilShown();
  panel_->findChild<QPushButton*>("buttonClear")->click();
  EXPECT_TRUE(text().isEmpty());
  putLines(3, 1);
  emit app_->tick();
  EXPECT_EQ(lines(), QStringList{"line 3"});
}

// A line of characters outside the basic plane, longer than a piece (but not
// too long for the view) and with a pair across the piece's end, arrives whole.
TEST_F(LogPanelTest, FourByteCharactersAcrossAPieceEndStayWhole) {
  const std::string face = "\xF0\x9F\x98\x80";  // U+1F600, two UTF-16 units
  std::string line = "x";
  for (int i = 0; i < 3000; ++i) line += face;
  ASSERT_LT(QString::fromStdString(line).size(), ob::LogWidget::kMaxLineUnits);
  put(line);
  {
    // One piece per tick: the first ends just before the pair across the cut.
    SteppingClock clock;
    emit app_->tick();
    EXPECT_EQ(text().size(), ob::LogWidget::kPieceUnits - 1);
  }
  tickUntilShown();
  EXPECT_EQ(text().toStdString(), line + "\n");
  EXPECT_FALSE(text().contains(QChar(QChar::ReplacementCharacter)));
}

// A line of megabytes (outside text the log did not cut) is cut before the
// view lays it out: the view shows its start and its length, and the next
// line follows at once.
TEST_F(LogPanelTest, AHugeLineIsCutBeforeTheViewLaysItOut) {
  const std::string huge = "[10:00:00.000      App     Info:  0] set config[" + std::string(1600000, 'k') + "]";
  put(huge);
  put("after");
  int ticks = 0;
  {
    SteppingClock clock;  // one step a tick: the count of ticks is the count of steps
    ticks = tickUntilShown();
  }
  const QStringList shown = lines();
  ASSERT_EQ(shown.size(), 2);
  const QString note = QStringLiteral(" ... (%1 characters)").arg(huge.size());
  EXPECT_EQ(shown[0], QString::fromStdString(huge.substr(0, ob::LogWidget::kMaxLineUnits)) + note);
  EXPECT_EQ(shown[1], "after");
  // A few pieces of the cut line, not the four hundred of the whole one.
  EXPECT_LT(ticks, 10);
}

TEST(LogCutLongLines, OnlyLinesOverTheLimitAreCutEachOnACharacter) {
  const QString pair = QString::fromUtf8("\xF0\x9F\x98\x80");
  const auto note = [](qsizetype n) { return QStringLiteral(" ... (%1 characters)").arg(n); };
  struct Case {
    const char* what;
    QString text;
    qsizetype limit;
    QString cut;
  } cases[] = {
      {"short lines stay", "ab\ncd\n", 4, "ab\ncd\n"},
      {"a line of exactly the limit stays", "abcd\n", 4, "abcd\n"},
      {"one unit over", "abcde\n", 4, "abcd" + note(5) + "\n"},
      {"no line feed at the end", "abcde", 4, "abcd" + note(5)},
      {"only the long line of several", "ab\nabcdefgh\ncd\n", 4, "ab\nabcd" + note(8) + "\ncd\n"},
      {"a pair across the limit stays whole", "abc" + pair + "d\n", 4, "abc" + note(6) + "\n"},
      {"empty lines", "\n\n", 4, "\n\n"},
      {"empty", "", 4, ""},
  };
  for (const Case& c : cases) EXPECT_EQ(ob::log_cut_long_lines(c.text, c.limit), c.cut) << c.what;
}

TEST(LogPieceEnd, NeverEndsBetweenTheHalvesOfAPair) {
  const QString pair = QString::fromUtf8("\xF0\x9F\x98\x80");
  struct Case {
    QString text;
    qsizetype offset, limit, end;
  } cases[] = {
      {"abcdef", 0, 4, 4},
      {"abcdef", 4, 4, 6},
      {"abc", 3, 4, 3},
      {"a" + pair + "b", 0, 2, 1},   // the pair would be cut: end before it
      {"a" + pair + "b", 0, 3, 3},   // the pair fits
      {pair + pair, 0, 3, 2},
      {pair + pair, 2, 1, 3},        // a one-unit piece of a lone pair still advances
      {"ab" + pair, 0, 3, 2},
  };
  for (const Case& c : cases)
    EXPECT_EQ(ob::log_piece_end(c.text, c.offset, c.limit), c.end) << c.text.toStdString() << " " << c.offset;
}

}  // namespace

namespace {

// How each line of the view looks, by its first character: "plain",
// "warning" or "error" as the formats of those levels say, else "other".
std::vector<std::string> line_looks(QPlainTextEdit* view) {
  auto same = [](const QTextCharFormat& a, const QTextCharFormat& b) {
    return a.foreground() == b.foreground() && a.background() == b.background();
  };
  std::vector<std::string> out;
  for (QTextBlock block = view->document()->begin(); block.isValid(); block = block.next()) {
    if (block.text().isEmpty()) continue;
    const QTextCharFormat format = block.begin().fragment().charFormat();
    out.push_back(same(format, ob::log_level_format(0))                  ? "plain"
                  : same(format, ob::log_level_format(LOGLEVEL_Warning)) ? "warning"
                  : same(format, ob::log_level_format(LOGLEVEL_Error))   ? "error"
                                                                         : "other");
  }
  return out;
}

// Warning and Error lines stand out from the rest in their own colours; the
// further lines of a record, and a line cut between two pieces, keep the
// colour of the line they continue.
TEST_F(LogPanelTest, WarningAndErrorLinesShowInTheirOwnColours) {
  panel_->setPieceUnits(50);  // lines cut between pieces
  log_printf(LOGLEVEL_Info, LOGCATEGORY_Camera, "%s", "an ordinary line, long enough to be cut into pieces");
  log_printf(LOGLEVEL_Warning, LOGCATEGORY_Camera, "%s", "saving photo to fallback location, and more words");
  log_printf(LOGLEVEL_Error, LOGCATEGORY_Camera, "%s", "GetObjectInfo - General_Error\nits second line");
  log_printf(LOGLEVEL_Info, LOGCATEGORY_App, "%s", "back to ordinary");
  tickUntilShown();
  const QTextCharFormat plain = ob::log_level_format(0), warning = ob::log_level_format(LOGLEVEL_Warning),
                        error = ob::log_level_format(LOGLEVEL_Error);
  ASSERT_TRUE(plain != warning && plain != error && warning != error);
  EXPECT_EQ(line_looks(panel_->view()), (std::vector<std::string>{"plain", "warning", "error", "error", "plain"}))
      << text().toStdString();
}

TEST(LogLineLevel, ReadsTheLevelFromThePrefix) {
  struct Case {
    const char* line;
    uint32_t level;
  };
  const Case cases[] = {
      {"[10:00:00.000   Camera  Warning:  3] text", LOGLEVEL_Warning},
      {"[10:00:00.000      App    Error: 12] text", LOGLEVEL_Error},
      {"[10:00:00.000      App     Info:  1] Error: not a prefix", 0},
      {"text with [brackets Error Warning:] later", 0},
      {"[broken", 0},
      {"", 0},
  };
  for (const Case& c : cases) EXPECT_EQ(ob::log_line_level(QString::fromUtf8(c.line)), c.level) << c.line;
}

}  // namespace
