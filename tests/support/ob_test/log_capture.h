#pragma once
// Collects every finished log line and every assertion text while it exists, so
// tests can check the exact texts. One capture at a time (the observers are
// process-wide); lines from any thread are collected.
#include <mutex>
#include <string>
#include <vector>

#include "ob_test/assert_guard.h"

namespace ob_test {

class LogCapture {
 public:
  LogCapture();
  ~LogCapture();
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  // Whole lines as written (prefix and line feed included).
  std::vector<std::string> lines() const;
  // The lines' texts: without the "[time category level:thread] " prefix and the
  // final line feed.
  std::vector<std::string> messages() const;
  // Assertion texts as raised ("<file>:<line>: ASSERT: <expression>\n").
  // Reading them (as a whole here, or by expression with has_assert) takes
  // them off the test program's assertion guard: the test judges them.
  std::vector<std::string> asserts() const;
  // Just the expressions of the assertions ("ptr != nullptr").
  std::vector<std::string> assert_expressions() const;

  // Number of messages equal to / containing the text.
  size_t count(const std::string& message) const;
  size_t count_containing(const std::string& part) const;
  bool has(const std::string& message) const { return count(message) > 0; }
  bool has_assert(const std::string& expression) const;

  void clear();

 private:
  static void on_line(const char* text, size_t length, void* user);
  static void on_assert(const char* text, size_t length, void* user);

  struct Assertion {
    std::string text;
    bool read = false;  // taken off the guard
  };
  // The assertions (all, or those of the expression) marked read.
  std::vector<std::string> read_asserts(const std::string* expression) const;

  mutable std::mutex mutex_;
  std::vector<std::string> lines_;
  mutable std::vector<Assertion> asserts_;
};

// The text of a log line without its prefix and final line feed.
std::string log_line_message(const std::string& line);

}  // namespace ob_test
