#pragma once
// The recording prompter: while it exists, the GUI's questions (the table of
// ob/gui/gui_prompter.h) go to it instead of Qt's boxes. Each question is
// noted as one line, for example
//   text Rename Camera|Specify new name for camera:|left
//   integer Set Camera Trigger Index|Specify new trigger index for camera:|0|-1..999
//   critical Quillon 6 Warning|This will delete photo ...
//   folder Select the folder to get simulated photos|/home/user
//   item Delete Camera Preset|Select camera preset to delete:|a,b|0
//   choice Reset All Options|This will reset ...
//   file Select Overlay Image|/home/user/Pictures|All Files (*)
//   program Select the external editor|/usr/bin
//   colour Choose the colour for the grid overlay|#ffffff
// and answered from the scripted answers in order: a text, a number, or
// cancel (no answer left also cancels). A choice takes any answer as its
// accepting button, a colour its text as a colour name ("#102030").
// A test may also have something happen at every question, as a real dialog
// moves the working folder or closes a menu. One recorder at a time; main thread
// only. Header-only: only the GUI tests include it.
#include <gtest/gtest.h>

#include <QColor>
#include <QString>
#include <deque>
#include <functional>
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
    ob::gui_prompter() = {text, integer, warning, critical, folder, item, choice, file, program, colour};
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
  // Runs at every question from now on, before it is answered.
  void onEveryQuestion(std::function<void()> action) { m_onQuestion = std::move(action); }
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
    if (s_active->m_onQuestion) s_active->m_onQuestion();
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
  static bool choice(QWidget*, const QString& title, const QString& body, int, int) {
    QString reply;
    return next("choice " + s(title) + "|" + s(body), reply);
  }
  static bool file(QWidget*, const QString& caption, const QString& start, const QString& filter, QString& answer) {
    return next("file " + s(caption) + "|" + s(start) + "|" + s(filter), answer);
  }
  static bool program(QWidget*, const QString& caption, const QString& start, QString& answer) {
    return next("program " + s(caption) + "|" + s(start), answer);
  }
  static bool colour(QWidget*, const QString& title, const QColor& initial, QColor& answer) {
    QString reply;
    if (!next("colour " + s(title) + "|" + s(initial.name()), reply)) return false;
    answer = QColor(reply);
    return true;
  }

  static inline PromptRecorder* s_active = nullptr;
  std::vector<std::string> m_asked;
  std::deque<std::pair<bool, QString>> m_answers;
  std::function<void()> m_onQuestion;
};

}  // namespace ob_test
