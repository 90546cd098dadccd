#pragma once
// The user commands that take a key of the operator's choosing: one row per
// command, in the order of the options' shortcut texts (options_shortcut_name),
// so that row i, option text i and action i are the same command. The table
// drives both the actions of Shortcuts and the rows of the shortcut editor in
// the options dialog; nothing else links a row to its command.
//
// A row's id is the name of the Actions member its key triggers, the action's
// object name and the key of its text in the options file. Group and label
// are English: the actions carry the label untranslated, the editor
// translates group and label in the context "ob::OptionsDialog".
#include <QKeySequence>
#include <cstdint>

#include "ob/app/app_options.h"

namespace ob {

struct ShortcutRow {
  const char* group;
  const char* label;
  const char* id;
  // Portable key text ("Ctrl+O"); empty for none.
  const char* defaultKey;
};

// The OPTIONS_NUM_SHORTCUTS rows, in option order.
const ShortcutRow* shortcut_rows();

// A key text of the options (UTF-8, portable form; outside input) as the
// shortcut editor shows it. Qt reads a text that is no key (as "Num") as an
// unknown key that shows as nothing, or as ", " for two; a text with such a
// part gives no key, so that what the editor writes back reads as itself.
QKeySequence shortcut_key_from_text(const string_t& text);

}  // namespace ob
