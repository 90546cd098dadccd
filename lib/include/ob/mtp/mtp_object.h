#pragma once
// mtpobject_t: one file on a camera, as far as the standard driver's downloads
// need it now: its handle, its ObjectInfo and the file it is downloaded into.
// The full camera object (photo record, naming, queueing) builds on this.
#include <cstdint>
#include <cstdio>

#include "ob/core/core_string.h"
#include "ob/mtp/mtp_objectinfo.h"

struct mtpdevice_t;

struct mtpobject_t {
  uint32_t handle = 0;
  mtpobjectinfo_t info;
  string_t path;          // the file a download writes
  FILE* file = nullptr;   // open while downloading
  bool saved = false;     // the last download completed
};

void mtpobject_init(mtpobject_t& obj);
void mtpobject_free(mtpobject_t& obj);
// Opens `path` for writing (truncating); false, logged, when it cannot be opened.
bool mtpobject_open_file(mtpdevice_t& device, mtpobject_t& obj);
// Closes the file; a failed download removes it.
void mtpobject_file_complete(mtpdevice_t& device, mtpobject_t& obj, bool ok);
