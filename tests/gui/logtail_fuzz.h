#pragma once
// Fuzzing where the error dialog's text starts in a log file's bytes, shared by
// the seeded ctest and the libFuzzer target. The log is outside input (any
// bytes a damaged disk or a logged peer's text left). One input: the first
// byte is the limit (0 to 255 bytes), the rest the file. The bytes are read as
// ErrorDialog::logText reads them (the tail and the byte before it) into a
// buffer of exactly their size, so a read beyond it shows under the sanitizers.
#include <QString>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "ob/gui/gui_dialog_error.h"

namespace ob_test {

// Empty when the round held; else what broke.
inline std::string logtail_round(const uint8_t* data, size_t size) {
  if (size == 0) return std::string();
  const size_t limit = data[0];
  const char* file = reinterpret_cast<const char*>(data + 1);
  const size_t length = size - 1;
  const size_t offset = length > limit ? length - limit : 0;
  const bool cut = offset > 0;
  std::vector<char> bytes(file + offset - (cut ? 1 : 0), file + length);
  const size_t count = bytes.size();
  const size_t start = ob::ErrorDialog::logTailStart(bytes.data(), count, cut);
  if (start > count) return "the start lies beyond the bytes";
  if (cut) {
    if (count - start > limit) return "more than the limit is shown";
    const bool anyLine = std::memchr(bytes.data(), '\n', count) != nullptr;
    if (anyLine && bytes[start - 1] != '\n') return "the text does not start on a line";
    if (start > 1 && std::memchr(bytes.data(), '\n', start - 1) != nullptr) return "an earlier line start was passed";
  } else if (start != 0 && start != 3) {
    return "a whole file starts elsewhere than at its beginning or after its byte-order mark";
  }
  // Any bytes become text (a byte-order mark at its start is dropped).
  const QString text = QString::fromUtf8(bytes.data() + start, static_cast<qsizetype>(count - start));
  if (text.size() > static_cast<qsizetype>(count - start)) return "more characters than bytes";
  return std::string();
}

}  // namespace ob_test
