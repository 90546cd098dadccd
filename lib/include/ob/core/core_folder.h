#pragma once
// Known folders: every file the program keeps for itself lives in a folder that
// is found, not configured. A `PathType` value names one:
//   Home               $HOME
//   Exe, AppBundle,    the folder of the running executable
//   AppResource
//   Temp               $TMPDIR, else /tmp
//   Current            the process working folder
//   AppData,           $XDG_DATA_HOME, else ~/.local/share
//   LocalAppData
//   ProgramFiles       /usr/local
//   LocalProgramFiles  LocalAppData + "/Programs"
// Folders are looked up afresh on every call. The application folder (AppData
// plus the display name) is set up by log_open and read with
// context_app_folder (core_context.h).
#include <cstdint>

#include "ob/core/core_path.h"

// Sets the folder to the known folder of a PathType value; any other value, or
// a folder the system cannot give (reported by an assertion), leaves it as it
// was. A missing temporary folder gives the empty folder.
void folder_set_known(folder_t& obj, uint32_t path_type);
// The full path of the running executable; cleared when the system gives none.
void file_executable_path(path_t& obj);
