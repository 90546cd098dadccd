#pragma once
// What the command slots of Actions share: the grid table they send through,
// the parent of their questions, and the text conversion for the grid.
#include <QString>

#include "ob/core/core_string.h"
#include "ob/gui/gui_application.h"
#include "ob/gui/gui_gridcalls.h"
#include "ob/gui/gui_mainwindow.h"
#include "ob/gui/gui_prompter.h"

namespace ob {

inline GuiGridCalls& grid_calls() { return gui_grid_calls(); }

// The main window, or no parent while there is none (a run without a window).
inline QWidget* actions_dialog_parent() {
  GUIApplication* app = GUIApplication::current();
  return app != nullptr ? app->mainWindow() : nullptr;
}

// The UTF-8 bytes of a text, embedded NULs and all.
inline String utf8_string(const QString& text) {
  const QByteArray bytes = text.toUtf8();
  String out;
  string_set_n(out, bytes.constData(), static_cast<uint64_t>(bytes.size()));
  return out;
}

inline QString qstring_of(const string_t& text) {
  return QString::fromUtf8(text.cstr, static_cast<qsizetype>(text.length));
}

}  // namespace ob
