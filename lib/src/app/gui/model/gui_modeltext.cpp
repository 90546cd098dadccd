#include "ob/gui/gui_modeltext.h"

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
    number = value.toString().trimmed().toLongLong(&ok);
  } else if (type == QMetaType::Double || type == QMetaType::Float) {
    const double d = value.toDouble();
    ok = d == static_cast<double>(static_cast<qint64>(d));
    number = static_cast<qint64>(d);
  } else if (value.isValid() && type != QMetaType::Bool) {
    number = value.toLongLong(&ok);
  }
  if (ok) *out = number;
  return ok;
}

}  // namespace ob
