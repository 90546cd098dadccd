/*
 * Reads arbitrary bytes as a shortcut text, writes the resulting key as portable text and reads
 * that again, returning a message at the first difference.
 */
#include "keytext_fuzz.h"

#include <QKeySequence>

#include "ob/core/core_string.h"
#include "ob/gui/gui_shortcut_table.h"

namespace ob_test {

std::string keytext_fuzz_round(const char* data, size_t size) {
  // The options' texts are C strings: they end at the first NUL.
  std::string bytes(data, size);
  // find gives npos when there is no NUL, and resizing to that would throw, so the size is kept
  // then.
  bytes.resize(bytes.find('\0') == std::string::npos ? bytes.size() : bytes.find('\0'));
  String text;
  string_set_std(text, bytes);
  const QKeySequence key = ob::shortcut_key_from_text(text);
  const QByteArray written = key.toString(QKeySequence::PortableText).toUtf8();
  String again;
  string_set_std(again, written.toStdString());
  const QKeySequence reread = ob::shortcut_key_from_text(again);
  if (reread != key) return "written key text reads as another key: '" + written.toStdString() + "'";
  if (reread.toString(QKeySequence::PortableText).toUtf8() != written) {
    return "written key text does not write the same: '" + written.toStdString() + "'";
  }
  return {};
}

}  // namespace ob_test
