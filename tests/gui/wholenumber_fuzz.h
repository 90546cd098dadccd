#pragma once
// Fuzzing the reading of an edited whole number (a table cell's edit: typed,
// pasted from the clipboard, or a number the editor made), shared by the
// seeded ctest and the libFuzzer target. One input: the first byte picks the
// kind of value, the rest gives it (the text's bytes, or the bits of the
// number). Under the sanitizers this shows that no value converts with
// undefined behaviour; in any build, that what is taken is the value given
// and that a number which does not fit is refused.
#include <QByteArray>
#include <QString>
#include <QVariant>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <string>

#include "ob/gui/gui_modeltext.h"

namespace ob_test {

// Empty when the round held; else what broke.
inline std::string wholenumber_round(const uint8_t* data, size_t size) {
  if (size == 0) return std::string();
  const uint8_t kind = data[0] % 6;
  const char* rest = reinterpret_cast<const char*>(data + 1);
  const size_t length = size - 1;
  uint64_t bits = 0;
  std::memcpy(&bits, rest, length < sizeof(bits) ? length : sizeof(bits));
  QVariant value;
  switch (kind) {
    case 0: value = QString::fromUtf8(rest, static_cast<qsizetype>(length)); break;
    case 1: value = QByteArray(rest, static_cast<qsizetype>(length)); break;
    case 2: {
      double d = 0;
      std::memcpy(&d, &bits, sizeof(d));
      value = d;
      break;
    }
    case 3: {
      float f = 0;
      const uint32_t low = static_cast<uint32_t>(bits);
      std::memcpy(&f, &low, sizeof(f));
      value = f;
      break;
    }
    case 4: value = static_cast<qulonglong>(bits); break;
    default: value = static_cast<qlonglong>(bits); break;
  }
  qint64 number = 0;
  const bool ok = ob::gui_whole_number(value, &number);
  constexpr double kTop = 9223372036854775808.0;  // 2^63
  switch (kind) {
    case 0:
    case 1: {
      bool parsed = false;
      const qint64 expected = value.toString().trimmed().toLongLong(&parsed);
      if (ok != parsed) return "a text was taken or refused unlike a whole number in 64 bits";
      if (ok && number != expected) return "a text gave another number";
      break;
    }
    case 2:
    case 3: {
      const double d = value.toDouble();
      const bool fits = std::isfinite(d) && d >= -kTop && d < kTop && d == std::trunc(d);
      if (ok != fits) return "a floating-point value was taken or refused unlike a whole number in 64 bits";
      if (ok && static_cast<double>(number) != d) return "a floating-point value gave another number";
      break;
    }
    case 4:
      if (ok != (bits <= static_cast<uint64_t>(std::numeric_limits<qint64>::max())))
        return "an unsigned value past the signed top was taken, or one below it refused";
      if (ok && static_cast<uint64_t>(number) != bits) return "an unsigned value gave another number";
      break;
    default:
      if (!ok || number != static_cast<qint64>(bits)) return "a signed value was not taken as it is";
      break;
  }
  // The narrow form takes exactly the numbers inside its bounds.
  qint64 narrow = 0;
  const qint64 lo = std::numeric_limits<int32_t>::min();
  const qint64 hi = std::numeric_limits<int32_t>::max();
  const bool inside = ok && number >= lo && number <= hi;
  if (ob::gui_whole_number_in(value, lo, hi, &narrow) != inside) return "the bounds were not kept";
  if (inside && narrow != number) return "the bounded form gave another number";
  return std::string();
}

}  // namespace ob_test
