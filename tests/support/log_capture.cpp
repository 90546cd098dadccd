#include "ob_test/log_capture.h"

#include <algorithm>

#include "ob/core/core_log.h"
#include "ob/core/core_log_limit.h"

namespace ob_test {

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
  for (size_t at = text.find(mark); at != std::string::npos; at = text.find(mark, at + 1))
    text.erase(at + 1, mark.size() - 1);
  return text;
}

LogCapture::LogCapture() {
  log_set_observer(&LogCapture::on_line, this);
  assert_set_observer(&LogCapture::on_assert, this);
}

LogCapture::~LogCapture() {
  log_set_observer(nullptr, nullptr);
  assert_set_observer(nullptr, nullptr);
}

void LogCapture::on_line(const char* text, size_t length, void* user) {
  auto* self = static_cast<LogCapture*>(user);
  std::lock_guard<std::mutex> lock(self->mutex_);
  self->lines_.emplace_back(text, length);
}

void LogCapture::on_assert(const char* text, size_t length, void* user) {
  auto* self = static_cast<LogCapture*>(user);
  std::lock_guard<std::mutex> lock(self->mutex_);
  self->asserts_.emplace_back(text, length);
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

std::vector<std::string> LogCapture::asserts() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return asserts_;
}

std::vector<std::string> LogCapture::assert_expressions() const {
  std::vector<std::string> out;
  static const std::string marker = ": ASSERT: ";
  for (std::string text : asserts()) {
    const size_t at = text.find(marker);
    if (at != std::string::npos) text.erase(0, at + marker.size());
    if (!text.empty() && text.back() == '\n') text.pop_back();
    out.push_back(text);
  }
  return out;
}

size_t LogCapture::count(const std::string& message) const {
  const std::vector<std::string> all = messages();
  return static_cast<size_t>(std::count(all.begin(), all.end(), message));
}

size_t LogCapture::count_containing(const std::string& part) const {
  size_t n = 0;
  for (const std::string& m : messages()) n += m.find(part) != std::string::npos ? 1 : 0;
  return n;
}

bool LogCapture::has_assert(const std::string& expression) const {
  const std::vector<std::string> all = assert_expressions();
  return std::find(all.begin(), all.end(), expression) != all.end();
}

void LogCapture::clear() {
  std::lock_guard<std::mutex> lock(mutex_);
  lines_.clear();
  asserts_.clear();
}

}  // namespace ob_test
