// Known folders and the executable's path, from the platform layer.
#include "ob/core/core_folder.h"

#include "ob/core/core_assert.h"
#include "ob/core/core_platform.h"
#include "ob/core/core_vocab.h"

namespace {

// Builds a String from the text's explicit length, since folder_set takes that type. Platform
// folders reach obj through here; the executable's folder is copied instead.
void set_from_std(folder_t& obj, const std::string& text) {
  String value;
  string_set_n(value, text.data(), text.size());
  folder_set(obj, value);
}

}  // namespace

// An unknown path_type leaves obj as it was, so a caller keeps whatever folder it held before.
void folder_set_known(folder_t& obj, uint32_t path_type) {
  switch (path_type) {
    case PATHTYPE_Home:
    case PATHTYPE_AppData:
    case PATHTYPE_LocalAppData:
    case PATHTYPE_ProgramFiles: {
      const std::string known = platform_known_folder(int(path_type));
      // An empty answer trips the assertion and obj keeps its old value.
      if (OB_ASSERT(!known.empty())) set_from_std(obj, known);
      break;
    }
    case PATHTYPE_Exe:
    case PATHTYPE_AppBundle:
    case PATHTYPE_AppResource: {
      // The three cases share one answer: the executable's full path is split by path_set, and
      // only its folder part is copied before the path is freed.
      path_t exe;
      path_init(exe);
      file_executable_path(exe);
      folder_copy(obj, exe.folder);
      path_free(exe);
      break;
    }
    case PATHTYPE_Temp: {
      // No temporary folder gives "." and so the empty folder.
      const std::string temp = platform_known_folder(int(path_type));
      set_from_std(obj, temp.empty() ? std::string(".") : temp);
      break;
    }
    case PATHTYPE_Current:
      set_from_std(obj, platform_known_folder(int(path_type)));
      break;
    case PATHTYPE_LocalProgramFiles: {
      const std::string local = platform_known_folder(PATHTYPE_LocalAppData);
      // Leaving before the append keeps "Programs" from being added to whatever folder obj held.
      if (!OB_ASSERT(!local.empty())) break;
      set_from_std(obj, local);
      folder_append(obj, "Programs"_str);
      break;
    }
    default:
      break;
  }
}

void file_executable_path(path_t& obj) {
  const std::string exe = platform_executable_path();
  String text;
  string_set_n(text, exe.data(), exe.size());
  path_set(obj, text);
}
