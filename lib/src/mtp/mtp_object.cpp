#include "ob/mtp/mtp_object.h"

#include <cerrno>
#include <cstring>

#include "ob/core/core_log.h"
#include "ob/mtp/mtp_device.h"

void mtpobject_init(mtpobject_t& obj) {
  obj.handle = 0;
  mtpobjectinfo_init(obj.info);
  string_init(obj.path);
  obj.file = nullptr;
  obj.saved = false;
}

void mtpobject_free(mtpobject_t& obj) {
  if (obj.file != nullptr) fclose(obj.file);
  obj.file = nullptr;
  mtpobjectinfo_free(obj.info);
  string_free(obj.path);
}

bool mtpobject_open_file(mtpdevice_t& device, mtpobject_t& obj) {
  if (obj.file != nullptr) fclose(obj.file);
  obj.saved = false;
  obj.file = fopen(string_cstr(obj.path), "wb");
  if (obj.file == nullptr) {
    mtpdevice_log(device, LOGLEVEL_Error, "failed to open file: %s - %s", string_cstr(obj.path),
                  strerror(errno));
    return false;
  }
  return true;
}

void mtpobject_file_complete(mtpdevice_t& device, mtpobject_t& obj, bool ok) {
  if (obj.file != nullptr) {
    if (fclose(obj.file) != 0) ok = false;
    obj.file = nullptr;
  }
  obj.saved = ok;
  if (!ok) remove(string_cstr(obj.path));
}
