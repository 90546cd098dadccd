#include "ob/gui/gui_modeltext.h"

#include <cmath>
#include <limits>

#include "ob/core/core_datetime.h"
#include "ob/db/db_operation.h"

namespace ob {

QString gui_column_text(const DbOperation& op, int column) {
  const Result<String> value = op.columnString(column);
  return value.isValid() ? QString::fromUtf8(value.value().cstr, static_cast<qsizetype>(value.value().length))
                         : QString();
}

QString gui_clock_text(int64_t offsetMs) {
  datetime_t clock;
  datetime_init(clock);
  datetime_now(clock);
  datetime_add(clock, offsetMs, TIMEUNIT_Milliseconds);
  const QString text =
      QString::asprintf("%02u.%02u.%04u %02u:%02u:%02u", static_cast<unsigned>(clock.day),
                        static_cast<unsigned>(clock.month), static_cast<unsigned>(clock.year),
                        static_cast<unsigned>(clock.hour), static_cast<unsigned>(clock.minute),
                        static_cast<unsigned>(clock.second));
  datetime_free(clock);
  return text;
}

bool gui_whole_number(const QVariant& value, qint64* out) {
  bool ok = false;
  qint64 number = 0;
  const int type = value.typeId();
  if (type == QMetaType::QString || type == QMetaType::QByteArray) {
    // Refuses what does not fit in 64 bits.
    number = value.toString().trimmed().toLongLong(&ok);
  } else if (type == QMetaType::Double || type == QMetaType::Float) {
    // Converting a double outside the 64-bit range (or NaN) is undefined:
    // only a whole number below 2^63 in magnitude is taken. -2^63 is exact
    // as a double, 2^63 is the first value past the top.
    const double d = value.toDouble();
    constexpr double kTop = 9223372036854775808.0;  // 2^63
    ok = std::isfinite(d) && d >= -kTop && d < kTop && d == std::trunc(d);
    if (ok) number = static_cast<qint64>(d);
  } else if (type == QMetaType::ULongLong || type == QMetaType::ULong) {
    // Qt would hand an unsigned value past the top back as a negative one.
    const qulonglong u = value.toULongLong(&ok);
    ok = ok && u <= static_cast<qulonglong>(std::numeric_limits<qint64>::max());
    if (ok) number = static_cast<qint64>(u);
  } else if (value.isValid() && type != QMetaType::Bool) {
    number = value.toLongLong(&ok);
  }
  if (ok) *out = number;
  return ok;
}

bool gui_whole_number_in(const QVariant& value, qint64 min, qint64 max, qint64* out) {
  qint64 number = 0;
  if (!gui_whole_number(value, &number) || number < min || number > max) return false;
  *out = number;
  return true;
}

}  // namespace ob
