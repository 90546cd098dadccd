#pragma once
// The recording prompter: while it exists, the GUI's questions (the table of
// ob/gui/gui_prompter.h) go to it instead of Qt's boxes. Each question is
// noted as one line, for example
//   text Rename Camera|Specify new name for camera:|left
//   integer Set Camera Trigger Index|Specify new trigger index for camera:|0|-1..999
//   critical Quillon 6 Warning|This will delete photo ...
//   folder Select the folder to get simulated photos|/home/user
//   item Delete Camera Preset|Select camera preset to delete:|a,b|0
// and answered from the scripted answers in order: a text, a number, or
// cancel (no answer left also cancels). One recorder at a time; main thread
// only. Header-only: only the GUI tests include it.
#include <gtest/gtest.h>

#include <QString>
#include <deque>
#include <string>
#include <utility>
#include <vector>

#include "ob/gui/gui_prompter.h"

namespace ob_test {

class PromptRecorder {
 public:
  PromptRecorder() {
    EXPECT_EQ(s_active, nullptr) << "one recording prompter at a time";
    s_active = this;
    ob::gui_prompter() = {text, integer, warning, critical, folder, item};
  }
  ~PromptRecorder() {
    ob::gui_prompter() = ob::gui_prompter_real();
    s_active = nullptr;
  }
  PromptRecorder(const PromptRecorder&) = delete;
  PromptRecorder& operator=(const PromptRecorder&) = delete;

  // The next question is answered with OK and this text (or number: its
  // decimal text), or cancelled.
  void answer(const QString& reply) { m_answers.push_back({true, reply}); }
  void answer(int number) { answer(QString::number(number)); }
  void cancel() { m_answers.push_back({false, QString()}); }

  std::vector<std::string> take() { return std::exchange(m_asked, {}); }
  // Forgets the questions and the answers not used.
  void reset() {
    m_asked.clear();
    m_answers.clear();
  }

 private:
  static std::string s(const QString& q) { return q.toStdString(); }
  static bool next(std::string line, QString& reply) {
    if (s_active == nullptr) return false;
    s_active->m_asked.push_back(std::move(line));
    if (s_active->m_answers.empty()) return false;
    const auto [ok, text] = s_active->m_answers.front();
    s_active->m_answers.pop_front();
    if (ok) reply = text;
    return ok;
  }
  static bool text(QWidget*, const QString& title, const QString& label, const QString& value, QString& answer) {
    return next("text " + s(title) + "|" + s(label) + "|" + s(value), answer);
  }
  static bool integer(QWidget*, const QString& title, const QString& label, int value, int min, int max,
                      int& answer) {
    QString reply;
    if (!next("integer " + s(title) + "|" + s(label) + "|" + std::to_string(value) + "|" + std::to_string(min) +
                  ".." + std::to_string(max),
              reply)) {
      return false;
    }
    answer = reply.toInt();
    return true;
  }
  static bool warning(QWidget*, const QString& title, const QString& body) {
    QString reply;
    return next("warning " + s(title) + "|" + s(body), reply);
  }
  static bool critical(QWidget*, const QString& title, const QString& body) {
    QString reply;
    return next("critical " + s(title) + "|" + s(body), reply);
  }

  static bool folder(QWidget*, const QString& caption, const QString& start, QString& answer) {
    return next("folder " + s(caption) + "|" + s(start), answer);
  }

  static bool item(QWidget*, const QString& title, const QString& label, const QStringList& items, int current,
                   QString& answer) {
    return next("item " + s(title) + "|" + s(label) + "|" + s(items.join(",")) + "|" + std::to_string(current), answer);
  }

  static inline PromptRecorder* s_active = nullptr;
  std::vector<std::string> m_asked;
  std::deque<std::pair<bool, QString>> m_answers;
};

}  // namespace ob_test
