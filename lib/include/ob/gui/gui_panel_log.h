#pragma once
// LogWidget: the log panel. It is the one reader of the log channel: every
// application tick it drains the channel for at most a few milliseconds and
// appends the lines to a read-only view that keeps the last `lineHistory`
// lines (the view's block limit is one more: the empty block after the last
// line feed). It pauses the display (the channel is still drained, the first
// `lineHistory` lines kept for later), changes the number of lines kept, turns
// the Info and Verbose levels on and off per category, and opens the log's
// folder. Warning and Error lines show in their own colours.
#include <QMetaType>
#include <QString>
#include <QTextCharFormat>
#include <QWidget>

class QCheckBox;
class QGroupBox;
class QMenu;
class QPlainTextEdit;
class QPushButton;
class QSpinBox;
class QTextCursor;

namespace ob {

// Carried by each check box of the level menu (property "loglevel").
struct logwidgetdata_t {
  int32_t level = 0;     // one level bit
  int32_t category = 0;  // a log category
};

class LogWidget : public QWidget {
  Q_OBJECT

 public:
  explicit LogWidget(QWidget* parent);
  ~LogWidget() override;

  QPlainTextEdit* view() const { return m_textLog; }
  QMenu* levelMenu() const { return m_levelMenu; }
  // The level menu's box for this level bit and category, or null.
  QCheckBox* levelBox(int32_t level, int32_t category) const;
  // The piece size in use (kPieceUnits unless changed; the benchmark compares
  // sizes). At least 2, so a piece always holds a whole surrogate pair.
  qsizetype pieceUnits() const { return m_pieceUnits; }
  void setPieceUnits(qsizetype units) { m_pieceUnits = units < 2 ? 2 : units; }

  // Most UTF-16 units inserted into the view in one step. The budget is
  // checked between steps, so one step is what a drain can overrun it by:
  // inserting 4096 units takes a fraction of a millisecond, 64 K several.
  static constexpr qsizetype kPieceUnits = 4096;
  // Time one drain may spend, in milliseconds.
  static constexpr int64_t kBudgetMs = 5;
  // Longest line the view takes (UTF-16 units) before it is cut: twice what
  // the log keeps of one outside text, so ordinary lines stay whole, while a
  // line of megabytes is never laid out (every piece appended to one block
  // lays the whole block out again).
  static constexpr qsizetype kMaxLineUnits = 8192;

 public slots:
  void consumeLog();
  void updateLineHistory(int lineHistory);
  void enableLog(bool enable);
  void checkPauseBuffer(bool paused);

 private:
  QGroupBox* makeLevelGroup(int32_t level, const QString& title);
  // Inserts the pending text from `from` to `to`, each line in its level's
  // colour.
  void insertColoured(QTextCursor& cursor, qsizetype from, qsizetype to);
  void insertRun(QTextCursor& cursor, const QString& text, uint32_t level);

  QPushButton* m_buttonClear = nullptr;
  QPushButton* m_buttonBrowse = nullptr;
  QPushButton* m_buttonLogLevels = nullptr;
  QSpinBox* m_spinLineHistory = nullptr;
  QCheckBox* m_checkPause = nullptr;
  QPlainTextEdit* m_textLog = nullptr;
  QMenu* m_levelMenu = nullptr;

  qsizetype m_pieceUnits = kPieceUnits;
  QString m_pendingText;
  qint64 m_pendingOffset = 0;
  int32_t m_pausedLines = 0;
  uint32_t m_lineLevel = 0;  // the level of the last line inserted
};

// Where a piece of at most `limit` units of `text` from `offset` ends: never
// between the two halves of a surrogate pair, so a character outside the basic
// plane is never split across two insertions.
qsizetype log_piece_end(const QString& text, qsizetype offset, qsizetype limit);
// The text with every line longer than `limit` units cut (on a character, as
// log_piece_end cuts) and followed by " ... (<length> characters)"; line
// feeds and shorter lines stay as they are.
QString log_cut_long_lines(const QString& text, qsizetype limit);

// The level of a log line by its prefix: LOGLEVEL_Error or LOGLEVEL_Warning,
// else 0 (other levels, no prefix).
uint32_t log_line_level(const QString& line);
// How a level's lines show: the view's own look for 0.
QTextCharFormat log_level_format(uint32_t level);

}  // namespace ob

Q_DECLARE_METATYPE(ob::logwidgetdata_t)
