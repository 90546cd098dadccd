/*
 * Collects log lines and assertion texts while a LogCapture exists and lets a test query them. The
 * log observer and the assertion guard call the static callbacks, which append under mutex_; the
 * readers take copies under the same lock and do their parsing on those. Reading assertions also
 * has an effect: read_asserts marks them as read and reports them to the guard as expected.
 */
#include "ob_test/log_capture.h"

#include <algorithm>

#include "ob/core/core_log.h"
#include "ob/core/core_log_limit.h"
#include "ob_test/assert_guard.h"

namespace ob_test {

// Strips the bracketed prefix and one final newline: "[12:00 x] ready\n" becomes "ready". A line
// that does not start with '[' or has no "] " keeps its start.
std::string log_line_message(const std::string& line) {
  std::string text = line;
  if (!text.empty() && text[0] == '[') {
    const size_t end = text.find("] ");
    if (end != std::string::npos) text.erase(0, end + 2);
  }
  if (!text.empty() && text.back() == '\n') text.pop_back();
  // The further lines of one entry, as the call wrote them: without the mark
  // the writer puts before each.
  const std::string mark = std::string("\n") + LOG_CONTINUATION;
  // The erase begins at at + 1 and is one shorter than the mark, so the newline stays and only the
  // continuation text goes; the search then resumes behind that newline.
  for (size_t at = text.find(mark); at != std::string::npos; at = text.find(mark, at + 1))
    text.erase(at + 1, mark.size() - 1);
  return text;
}

LogCapture::LogCapture() {
  log_set_observer(&LogCapture::on_line, this);
  assert_guard_forward(&LogCapture::on_assert, this);
}

LogCapture::~LogCapture() {
  log_set_observer(nullptr, nullptr);
  assert_guard_forward(nullptr, nullptr);
}

void LogCapture::on_line(const char* text, size_t length, void* user) {
  auto* self = static_cast<LogCapture*>(user);
  std::lock_guard<std::mutex> lock(self->mutex_);
  self->lines_.emplace_back(text, length);
}

void LogCapture::on_assert(const char* text, size_t length, void* user) {
  auto* self = static_cast<LogCapture*>(user);
  std::lock_guard<std::mutex> lock(self->mutex_);
  self->asserts_.push_back({std::string(text, length)});
}

std::vector<std::string> LogCapture::lines() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return lines_;
}

std::vector<std::string> LogCapture::messages() const {
  std::vector<std::string> out;
  for (const std::string& line : lines()) out.push_back(log_line_message(line));
  return out;
}

namespace {

// Cuts everything through the marker and one final newline: "a.cpp:12: ASSERT: n > 0\n" becomes "n
// > 0". Text without the marker keeps its start.
std::string assert_expression(std::string text) {
  static const std::string marker = ": ASSERT: ";
  const size_t at = text.find(marker);
  if (at != std::string::npos) text.erase(0, at + marker.size());
  if (!text.empty() && text.back() == '\n') text.pop_back();
  return text;
}

}  // namespace

// Returns the text of every captured assertion, whatever the filter; `expression` only limits
// which ones are marked read and accepted, and null accepts them all.
std::vector<std::string> LogCapture::read_asserts(const std::string* expression) const {
  std::vector<std::string> all;
  std::vector<std::string> newly_read;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    for (Assertion& a : asserts_) {
      all.push_back(a.text);
      // The read flag keeps a second query from accepting the same assertion with the guard again.
      if (a.read || (expression != nullptr && assert_expression(a.text) != *expression)) continue;
      a.read = true;
      newly_read.push_back(a.text);
    }
  }
  // Outside the capture's lock: the guard calls the capture under its own.
  for (const std::string& text : newly_read) assert_guard_accept(text);
  return all;
}

std::vector<std::string> LogCapture::asserts() const { return read_asserts(nullptr); }

std::vector<std::string> LogCapture::assert_expressions() const {
  std::vector<std::string> out;
  for (const std::string& text : read_asserts(nullptr)) out.push_back(assert_expression(text));
  return out;
}

size_t LogCapture::count(const std::string& message) const {
  const std::vector<std::string> all = messages();
  return static_cast<size_t>(std::count(all.begin(), all.end(), message));
}

// Counts messages, not occurrences: one that holds `part` twice adds 1.
size_t LogCapture::count_containing(const std::string& part) const {
  size_t n = 0;
  for (const std::string& m : messages()) n += m.find(part) != std::string::npos ? 1 : 0;
  return n;
}

// Accepts only the assertions whose expression is exactly this one; others stay unread, so the
// guard is not told to expect them.
bool LogCapture::has_assert(const std::string& expression) const {
  const std::vector<std::string> all = read_asserts(&expression);
  return std::any_of(all.begin(), all.end(),
                     [&expression](const std::string& text) { return assert_expression(text) == expression; });
}

// Drops unread assertions without accepting them with the guard, so clearing does not make them
// expected.
void LogCapture::clear() {
  std::lock_guard<std::mutex> lock(mutex_);
  lines_.clear();
  asserts_.clear();
}

}  // namespace ob_test
