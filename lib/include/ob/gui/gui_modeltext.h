#pragma once
// Cell texts shared by the table models: a text column of a row query as a
// QString, and the clock of a camera or node (this computer's local time plus
// the peer's offset) in the tables' day-first format; the reading of an edited
// whole number.
#include <QString>
#include <QVariant>
#include <cstdint>

namespace ob {

class DbOperation;

// Column `column` of the operation's current row; empty for NULL or a failed read.
QString gui_column_text(const DbOperation& op, int column);
// "dd.mm.yyyy hh:mm:ss" of the local time now moved by offsetMs milliseconds.
QString gui_clock_text(int64_t offsetMs);
// An edited whole number: a number, or a text holding only a (signed) whole
// number with blanks around it. False for anything else.
// A number that does not fit in 64 bits (a text past them, a double beyond
// 2^63, infinite or NaN, an unsigned value above the signed top) is refused.
bool gui_whole_number(const QVariant& value, qint64* out);
// The same, refusing a number outside min to max: an edit for a narrower
// type never reaches it cut to that type's bits.
bool gui_whole_number_in(const QVariant& value, qint64 min, qint64 max, qint64* out);

}  // namespace ob
