#pragma once
// The window's fields for the download, fallback and backup folders all ask
// the grid's one folder check (grid_check_folders) before they store a
// folder, and show its refusal beside the field where it was typed.
#include <QString>

#include "ob/core/core_path.h"

class QLabel;

namespace ob {

// The folders a field would set (null: as the options hold it) checked with
// the others as the options hold them. Empty when accepted, else the refusal
// in the user's language, naming the folder of photos it meets or the file
// in the way of a folder.
QString gui_folder_refusal(const folder_t* download, const folder_t* fallback, const folder_t* backup);
// Only the file in the way of `folder` (grid_file_in_the_way), in the same
// words; empty when there is none.
QString gui_file_refusal(const folder_t& folder);
// A plain-text warning label (a refusal under a folder field, a failure),
// hidden while it has nothing to say.
QLabel* gui_warning_label(QWidget* parent, const char* objectName);
void gui_show_warning(QLabel* label, const QString& refusal);

}  // namespace ob
