/*
 * Hands files, folders and web addresses to other programs, and adds the program's own plugin
 * folder to Qt's library paths. The open and start functions build an argument vector and pass it
 * to run(), which starts a detached process or calls the replacement set through
 * shell_set_opener(). That opener and its user pointer are shared by the whole process and have no
 * lock, so they are to be set before other threads open anything. The arguments go to the program
 * directly, with no shell to split or expand them.
 */
#include "ob/app/app_shell.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtCore/QProcess>
#include <QtCore/QStringList>
#include <QtCore/QUrl>

#include "ob/core/core_file.h"
#include "ob/core/core_folder.h"
#include "ob/core/core_log.h"
#include "ob/core/core_vocab.h"

namespace ob {

namespace {

bool start(const std::vector<std::string>& argv) {
  if (argv.empty()) return false;
  QStringList arguments;
  for (size_t i = 1; i < argv.size(); ++i) arguments << QString::fromStdString(argv[i]);
  if (!QProcess::startDetached(QString::fromStdString(argv[0]), arguments)) {
    log_printf(LOGLEVEL_Error, LOGCATEGORY_App, "failed to start: %s", argv[0].c_str());
    return false;
  }
  return true;
}

// Gives start() the opener's signature, which has no result; run() calls start() itself when it
// needs to know whether the launch worked.
void start_detached(void*, const std::vector<std::string>& argv) { start(argv); }

shell_opener_fn g_opener = start_detached;
void* g_opener_user = nullptr;

// False when the program could not be started; a replaced opener is taken
// at its word.
bool run(std::vector<std::string> argv) {
  if (g_opener == start_detached) return start(argv);
  g_opener(g_opener_user, argv);
  return true;
}

// A relative path that starts with '-' would read as an option.
std::string as_argument(const char* path) {
  std::string text(path);
  if (!text.empty() && text[0] == '-') text.insert(0, "./");
  return text;
}

bool xdg_open(const char* path) {
  if (path == nullptr || path[0] == '\0') return false;
  return run({"xdg-open", as_argument(path)});
}

}  // namespace

void shell_set_opener(shell_opener_fn opener, void* user) {
  // Null restores the default opener and drops the user pointer with it.
  g_opener = opener != nullptr ? opener : start_detached;
  g_opener_user = opener != nullptr ? user : nullptr;
}

bool shell_open(const char* path) { return xdg_open(path); }
void shell_open_default(const char* path) { xdg_open(path); }
void shell_edit(const char* path) { xdg_open(path); }

void shell_start(const char* program) {
  if (program == nullptr || program[0] == '\0') return;
  run({program});
}

void shell_open_with(const char* file, const char* program) {
  if (file == nullptr || file[0] == '\0' || program == nullptr || program[0] == '\0') return;
  run({program, as_argument(file)});
}

void browse_photos(const folder_t& folder) { shell_open(folder_cstr(folder)); }

void open_url(const char* address) {
  if (address == nullptr) address = "";
  log_printf(LOGLEVEL_Info, LOGCATEGORY_App, "opening URL: %s", address);
  // Tolerant mode lets Qt repair small mistakes in a typed address, such as a space; the checks
  // below then look at the repaired form.
  const QUrl url(QString::fromUtf8(address), QUrl::TolerantMode);
  const QString scheme = url.scheme().toLower();
  if (!url.isValid() || (scheme != "http" && scheme != "https") || url.host().isEmpty()) {
    log_printf(LOGLEVEL_Warning, LOGCATEGORY_App, "not opening URL (only http and https): %s", address);
    return;
  }
  // The parsed and encoded form is passed on, not the raw text. It begins with its scheme, so it
  // cannot read as an option and needs no as_argument().
  run({"xdg-open", url.toString(QUrl::FullyEncoded).toStdString()});
}

void set_plugin_folder() {
  path_t program;
  path_init(program);
  file_executable_path(program);
  set_plugin_folder_in(path_folder(program));
  path_free(program);
}

void set_plugin_folder_in(const folder_t& program_folder) {
  if (!folder_has_text(program_folder)) return;
  folder_t plugins;
  folder_init(plugins);
  folder_set_sub_folder(plugins, program_folder, "plugins"_str);
  if (folder_exists(plugins)) {
    // Made absolute so that contains() can recognise the folder when this runs a second time.
    const QString path = QDir(QString::fromUtf8(folder_cstr(plugins))).absolutePath();
    QStringList paths = QCoreApplication::libraryPaths();
    if (!paths.contains(path)) {
      // Appended, so the folders Qt already knows are still searched first. setLibraryPaths()
      // replaces the whole list, which is why the current one is read and extended.
      paths.append(path);
      QCoreApplication::setLibraryPaths(paths);
    }
  }
  folder_free(plugins);
}

}  // namespace ob
