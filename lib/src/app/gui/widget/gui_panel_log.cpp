// The log panel: drains the log channel into a bounded text view.
#include "ob/gui/gui_panel_log.h"

#include <QCheckBox>
#include <QColor>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QLabel>
#include <QScrollBar>
#include <QSpinBox>
#include <QTextBlock>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QVBoxLayout>
#include <QWidgetAction>

#include <algorithm>

#include "ob/app/app_context.h"
#include "ob/core/core_channel.h"
#include "ob/core/core_datetime.h"
#include "ob/core/core_log.h"
#include "ob/core/core_string.h"
#include "ob/gui/gui_application.h"

namespace ob {

namespace {

// The categories the level menu offers, in menu order: the example and test
// categories are for tools and tests, not for the operator.
constexpr uint8_t kMenuCategories[] = {
    LOGCATEGORY_App,     LOGCATEGORY_Camera,  LOGCATEGORY_Database, LOGCATEGORY_Font,
    LOGCATEGORY_General, LOGCATEGORY_Graphics, LOGCATEGORY_Image,   LOGCATEGORY_Message,
    LOGCATEGORY_Network, LOGCATEGORY_Script,  LOGCATEGORY_DB,       LOGCATEGORY_File};

QString vocab_text(const string_t& text) { return QString::fromUtf8(string_cstr(text)); }

// Each line ends with its line feed, so the view holds one empty block after
// the last line: keeping `lines` lines takes one block more.
int block_limit(int32_t lines) { return lines > 0 ? lines + 1 : 0; }

int32_t option_line_history() {
  AppContext ctx;
  return ctx.isValid() ? ctx.options().lineHistory : 4000;
}

}  // namespace

uint32_t log_line_level(const QString& line) {
  // "[hh:mm:ss.mmm category level:thread] text": the level is the third word
  // of the bracket, before its colon.
  if (!line.startsWith(QLatin1Char('['))) return 0;
  const qsizetype close = line.indexOf(QLatin1Char(']'));
  if (close < 0) return 0;
  const QStringList words = line.mid(1, close - 1).split(QLatin1Char(' '), Qt::SkipEmptyParts);
  if (words.size() < 3) return 0;
  const QString level = words[2].section(QLatin1Char(':'), 0, 0);
  for (uint32_t bit : {uint32_t(LOGLEVEL_Error), uint32_t(LOGLEVEL_Warning)})
    if (level == vocab_text(LogLevel_to_string(bit))) return bit;
  return 0;
}

QTextCharFormat log_level_format(uint32_t level) {
  // The view is mid-grey: warnings in yellow, errors in white on red, both
  // readable on it and unlike the white of the other lines.
  QTextCharFormat format;
  if (level == LOGLEVEL_Warning) format.setForeground(QColor(255, 225, 60));
  if (level == LOGLEVEL_Error) {
    format.setForeground(QColor(255, 255, 255));
    format.setBackground(QColor(170, 20, 20));
  }
  return format;
}

qsizetype log_piece_end(const QString& text, qsizetype offset, qsizetype limit) {
  const qsizetype size = text.size();
  if (offset >= size) return size;
  if (size - offset <= limit) return size;
  qsizetype end = offset + limit;
  // Cutting after a high surrogate would leave its low half for the next
  // piece, and the view would show two replacement characters.
  if (end > offset + 1 && QChar::isHighSurrogate(text.at(end - 1).unicode())) --end;
  return end;
}

QString log_cut_long_lines(const QString& text, qsizetype limit) {
  const qsizetype size = text.size();
  qsizetype start = 0;
  // Most records are one short line: no copy for them.
  bool any = false;
  for (qsizetype end = 0; start < size; start = end + 1) {
    end = text.indexOf(QLatin1Char('\n'), start);
    if (end < 0) end = size;
    if (end - start > limit) {
      any = true;
      break;
    }
  }
  if (!any) return text;
  QString out;
  out.reserve(size < limit * 4 ? size : limit * 4);
  for (start = 0; start < size;) {
    qsizetype end = text.indexOf(QLatin1Char('\n'), start);
    const bool feed = end >= 0;
    if (!feed) end = size;
    const qsizetype length = end - start;
    if (length > limit) {
      out += QStringView(text).mid(start, log_piece_end(text, start, limit) - start);
      out += QStringLiteral(" ... (%1 characters)").arg(length);
    } else {
      out += QStringView(text).mid(start, length);
    }
    if (feed) out += QLatin1Char('\n');
    start = end + 1;
  }
  return out;
}

LogWidget::LogWidget(QWidget* parent) : QWidget(parent) {
  qRegisterMetaType<logwidgetdata_t>("ob::logwidgetdata_t");
  setObjectName(QStringLiteral("LogWidget"));
  setWindowTitle(tr("Log"));
  resize(463, 105);

  auto* layout = new QVBoxLayout(this);
  layout->setObjectName(QStringLiteral("verticalLayout"));
  layout->setSpacing(0);
  layout->setContentsMargins(0, 0, 0, 0);
  auto* controls = new QHBoxLayout();
  controls->setObjectName(QStringLiteral("groupControls"));
  controls->setSpacing(6);
  controls->setContentsMargins(6, 6, 6, 6);
  layout->addLayout(controls);

  m_buttonClear = new QPushButton(tr("Clear"), this);
  m_buttonClear->setObjectName(QStringLiteral("buttonClear"));
  m_buttonBrowse = new QPushButton(tr("Locate Log File"), this);
  m_buttonBrowse->setObjectName(QStringLiteral("buttonBrowse"));
  m_buttonLogLevels = new QPushButton(tr("Log Levels"), this);
  m_buttonLogLevels->setObjectName(QStringLiteral("buttonLogLevels"));
  auto* label = new QLabel(tr("Line history:"), this);
  label->setObjectName(QStringLiteral("label"));
  label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  m_spinLineHistory = new QSpinBox(this);
  m_spinLineHistory->setObjectName(QStringLiteral("spinLineHistory"));
  m_spinLineHistory->setToolTip(tr("The maximum number of lines that will be stored"));
  m_spinLineHistory->setRange(1, 999999);
  m_spinLineHistory->setCorrectionMode(QAbstractSpinBox::CorrectToNearestValue);
  m_spinLineHistory->setKeyboardTracking(false);
  m_checkPause = new QCheckBox(tr("Pause"), this);
  m_checkPause->setObjectName(QStringLiteral("checkPause"));
  for (QWidget* w : {static_cast<QWidget*>(m_buttonClear), static_cast<QWidget*>(m_buttonBrowse),
                     static_cast<QWidget*>(m_buttonLogLevels), static_cast<QWidget*>(label),
                     static_cast<QWidget*>(m_spinLineHistory), static_cast<QWidget*>(m_checkPause)})
    controls->addWidget(w);
  controls->addSpacerItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));

  m_textLog = new QPlainTextEdit(this);
  m_textLog->setObjectName(QStringLiteral("textLog"));
  m_textLog->setReadOnly(true);
  m_textLog->setFont(QFont(QStringLiteral("DejaVu Sans Mono"), 10));
  m_textLog->setFrameShape(QFrame::NoFrame);
  m_textLog->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  m_textLog->setUndoRedoEnabled(false);
  layout->addWidget(m_textLog, 1);
  setTabOrder(m_buttonClear, m_buttonBrowse);
  setTabOrder(m_buttonBrowse, m_buttonLogLevels);
  setTabOrder(m_buttonLogLevels, m_spinLineHistory);
  setTabOrder(m_spinLineHistory, m_checkPause);
  setTabOrder(m_checkPause, m_textLog);
  connect(m_buttonClear, &QPushButton::clicked, m_textLog, &QPlainTextEdit::clear);

  m_checkPause->setChecked(false);
  const int32_t history = option_line_history();
  m_spinLineHistory->setValue(history);
  m_textLog->document()->setMaximumBlockCount(block_limit(history));

  m_levelMenu = new QMenu(this);
  m_levelMenu->setObjectName(QStringLiteral("menuLogLevels"));
  auto* container = new QWidget(m_levelMenu);
  auto* groups = new QHBoxLayout(container);
  groups->addWidget(makeLevelGroup(LOGLEVEL_Info, vocab_text(LogLevel_to_string(LOGLEVEL_Info))));
  groups->addWidget(makeLevelGroup(LOGLEVEL_Verbose, vocab_text(LogLevel_to_string(LOGLEVEL_Verbose))));
  auto* action = new QWidgetAction(m_levelMenu);
  action->setDefaultWidget(container);
  m_levelMenu->addAction(action);
  m_buttonLogLevels->setMenu(m_levelMenu);

  GUIApplication* app = GUIApplication::current();
  if (OB_ASSERT(app != nullptr)) {
    connect(app, &GUIApplication::tick, this, &LogWidget::consumeLog);
    connect(m_buttonBrowse, &QPushButton::clicked, app, &GUIApplication::locateLog);
  }
  connect(m_spinLineHistory, &QSpinBox::valueChanged, this, &LogWidget::updateLineHistory);
  connect(m_checkPause, &QCheckBox::toggled, this, &LogWidget::checkPauseBuffer);
}

LogWidget::~LogWidget() = default;

QGroupBox* LogWidget::makeLevelGroup(int32_t level, const QString& title) {
  auto* group = new QGroupBox(title);
  auto* boxes = new QVBoxLayout(group);
  for (uint8_t category : kMenuCategories) {
    auto* box = new QCheckBox(vocab_text(LogCategory_to_string(category)), group);
    box->setProperty("loglevel", QVariant::fromValue(logwidgetdata_t{level, category}));
    box->setChecked(log_is_enabled(static_cast<uint32_t>(level), category));
    connect(box, &QCheckBox::toggled, this, &LogWidget::enableLog);
    boxes->addWidget(box);
  }
  return group;
}

QCheckBox* LogWidget::levelBox(int32_t level, int32_t category) const {
  for (QCheckBox* box : m_levelMenu->findChildren<QCheckBox*>()) {
    const auto data = box->property("loglevel").value<logwidgetdata_t>();
    if (data.level == level && data.category == category) return box;
  }
  return nullptr;
}

void LogWidget::enableLog(bool enable) {
  if (sender() == nullptr) return;
  const QVariant value = sender()->property("loglevel");
  if (!value.isValid() || !value.canConvert<logwidgetdata_t>()) return;
  const auto data = value.value<logwidgetdata_t>();
  if (data.category < 0 || data.category >= LOGCATEGORY_Count) return;
  log_set_enabled(static_cast<uint32_t>(data.level), static_cast<uint8_t>(data.category), enable);
}

void LogWidget::checkPauseBuffer(bool paused) {
  if (paused) m_pausedLines = 0;
}

void LogWidget::consumeLog() {
  const bool paused = m_checkPause->isChecked();
  // The spin box holds the option's value (set from it, written to it).
  const int32_t history = m_spinLineHistory->value();
  channel_t& channel = log_channel();
  stopwatch_t budget;
  timer_init(budget);
  timer_start(budget, kBudgetMs, TIMEUNIT_Milliseconds);
  QTextCursor cursor = m_textLog->textCursor();
  bool inserted = false;
  while (timer_update(budget)) {
    const void* ptr = nullptr;
    uint64_t n = 0;
    const bool found = channel_is_attached(channel) && channel_read_begin(channel, ptr, n);
    if (found) {
      if (!paused || m_pausedLines < history) {
        // Each record is one line with its NUL.
        const qsizetype length = n > 0 ? static_cast<qsizetype>(n - 1) : 0;
        m_pendingText +=
            log_cut_long_lines(QString::fromUtf8(static_cast<const char*>(ptr), length), kMaxLineUnits);
        if (paused) ++m_pausedLines;
      }
      channel_read_end(channel);
      // Gather lines up to a whole piece before touching the view: one
      // insertion per line costs a layout each.
      if (!paused && m_pendingText.size() - m_pendingOffset < m_pieceUnits) continue;
    }
    if (!paused && m_pendingOffset < m_pendingText.size()) {
      if (!inserted) {
        cursor.movePosition(QTextCursor::End);
        inserted = true;
      }
      // Each piece is laid out as it goes in, inside the budget: one edit
      // block around them all would defer the layout of everything inserted
      // to its end, past the budget (several times it, at 4096-unit pieces).
      const qsizetype end = log_piece_end(m_pendingText, m_pendingOffset, m_pieceUnits);
      insertColoured(cursor, m_pendingOffset, end);
      m_pendingOffset = end;
      continue;
    }
    if (!found) break;
  }
  timer_free(budget);
  if (inserted) m_textLog->setTextCursor(cursor);
  if (m_pendingOffset >= m_pendingText.size()) {
    m_pendingText.clear();
    m_pendingOffset = 0;
  }
}

void LogWidget::insertColoured(QTextCursor& cursor, qsizetype from, qsizetype to) {
  // Runs of lines of one level go in together: one insertion per run, not
  // per line. Each line is read whole from the pending text, also when the
  // piece starts inside it; a line without a prefix of its own (the further
  // lines of one record) keeps the colour of the line before.
  const QString& text = m_pendingText;
  qsizetype runStart = from;
  uint32_t runLevel = m_lineLevel;
  qsizetype at = from;
  while (at < to) {
    const qsizetype lineStart = at == 0 ? 0 : text.lastIndexOf(QLatin1Char('\n'), at - 1) + 1;
    qsizetype lineEnd = text.indexOf(QLatin1Char('\n'), at);
    lineEnd = lineEnd < 0 ? text.size() : lineEnd + 1;
    if (text.at(lineStart) == QLatin1Char('[')) {
      const uint32_t level = log_line_level(text.mid(lineStart, std::min<qsizetype>(lineEnd - lineStart, 64)));
      if (level != runLevel) {
        if (at > runStart) insertRun(cursor, text.mid(runStart, at - runStart), runLevel);
        runStart = at;
        runLevel = level;
      }
    }
    at = std::min(lineEnd, to);
  }
  m_lineLevel = runLevel;
  if (to > runStart) insertRun(cursor, text.mid(runStart, to - runStart), runLevel);
}

void LogWidget::insertRun(QTextCursor& cursor, const QString& text, uint32_t level) {
  cursor.insertText(text, log_level_format(level));
}

void LogWidget::updateLineHistory(int lineHistory) {
  AppContext ctx;
  if (ctx.isValid()) ctx.options().lineHistory = lineHistory;
  QTextDocument* doc = m_textLog->document();
  const int blocks = block_limit(lineHistory);
  if (lineHistory > 0 && doc->blockCount() > blocks) {
    QStringList kept;
    kept.reserve(blocks);
    for (QTextBlock block = doc->lastBlock(); block.isValid() && kept.size() < blocks; block = block.previous())
      kept.prepend(block.text());
    m_textLog->setPlainText(kept.join(QLatin1Char('\n')));
    m_textLog->moveCursor(QTextCursor::End);
  }
  doc->setMaximumBlockCount(blocks);
}

}  // namespace ob
