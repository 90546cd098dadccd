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
bool gui_whole_number(const QVariant& value, qint64* out);

}  // namespace ob
