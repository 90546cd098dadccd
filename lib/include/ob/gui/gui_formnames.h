#pragma once
// Widgets built in code carry the object names a designer form would give
// them, so styles, saved states and tests find them by name:
//
//   auto* combo = named(new QComboBox(parent), "comboSession");
#include <QString>

namespace ob {

template <class W>
W* named(W* widget, const char* name) {
  widget->setObjectName(QString::fromLatin1(name));
  return widget;
}

}  // namespace ob
