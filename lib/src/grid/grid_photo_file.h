#pragma once
// This computer's file of a photo, as the grid's photo tasks change it.
#include <cstdint>

#include "ob/grid/grid.h"

// Writes the row's rating into this computer's file of the photo (only a file
// inside the download or fallback folder) and makes the row's size and hash
// follow the rewritten file. Nothing for a photo without a file here.
void grid_write_rating_to_file(grid_t& grid, int64_t photoId);
// The same for a record not written yet (a file just saved here): the record
// takes the rewritten file's size and hash; a file that cannot take the
// rating is logged and kept as it is.
void grid_rate_saved_file(grid_t& grid, ob::PhotoRecord& p);

// The photos row that names a file.
struct gridfileowner_t {
  int64_t id = 0;  // 0 when the rows could not be read
  String uuid;
  String name;
};
// True when a photos row other than `except` (0: none) names the file at
// `path`: by that path, or by another path of the same file name that leads
// to the same file (links resolved). With `deleted_too` Deleted rows count as
// well: the file may be one kept on Delete, the user's now (or a new file
// under the name of one deleted with its row). A query that fails counts as
// such a row. The row is given in `owner` when asked for.
bool grid_file_named_by_row(grid_t& grid, const string_t& path, int64_t except, bool deleted_too,
                            gridfileowner_t* owner = nullptr);

// A photo file was saved here at `path`: the download or fallback folder that
// holds it (now, or earlier in this run) is kept among the photo folders
// (grid_photo_folders). Called before the row that names the file is written.
void grid_note_photo_folder(grid_t& grid, const string_t& path);
// The options leave these download and fallback folders: saves begun before
// still count as saved into them, and a folder that photo rows of this
// computer lead into is kept among the photo folders.
void grid_leave_photo_folders(grid_t& grid, const string_t& download, const string_t& fallback);
