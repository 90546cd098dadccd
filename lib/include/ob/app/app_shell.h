#pragma once
// Handing files, folders and web addresses to the desktop: the user's default
// programs open them through `xdg-open`, started directly with its arguments
// as a vector (never through a shell, so no text is ever interpreted), and
// the program's own plug-in folder joins Qt's library paths.
//
// What the desktop does with a path is its business: only shell_open tells
// whether its program could be started at all. A program that cannot be
// started is logged.
//
// Main thread; the opener may be replaced (tests record instead of starting).
#include <string>
#include <vector>

#include "ob/core/core_path.h"

namespace ob {

// Starts argv[0] with the remaining arguments, without waiting for it.
typedef void (*shell_opener_fn)(void* user, const std::vector<std::string>& argv);
// Replaces the opener; null brings back the default (a detached process).
void shell_set_opener(shell_opener_fn opener, void* user);

// A file or folder with its default program ("xdg-open <path>"). There is one
// verb on this desktop, so open, open-default and edit are the same. An empty
// path does nothing. shell_open is false when xdg-open could not be started
// (or the path is empty).
bool shell_open(const char* path);
void shell_open_default(const char* path);
void shell_edit(const char* path);
// A file with a given program ("<program> <file>"), e.g. the custom editor.
void shell_open_with(const char* file, const char* program);
// A program by its path, with no arguments (a helper program of the product).
void shell_start(const char* program);
// A photo folder in the file browser.
void browse_photos(const folder_t& folder);

// A web address ("opening URL: %s"), parsed leniently. Only http and https
// addresses reach the desktop; anything else (file:, javascript:, a bare
// path) is refused with a warning.
void open_url(const char* address);

// Appends "<executable's folder>/plugins" to Qt's library paths when that
// folder exists. Qt's own paths stay: they hold the system's platform,
// image-format and icon plug-ins. Call before the Qt application object loads
// any plug-in.
void set_plugin_folder();
// The same below a given folder (tests).
void set_plugin_folder_in(const folder_t& program_folder);

}  // namespace ob
