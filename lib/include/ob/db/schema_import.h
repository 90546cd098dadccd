#pragma once
// Import of older installations: the first start of this version on a computer
// copies the camera presets, cameras (names, groups, orientations, trigger
// order) and network nodes that earlier major versions kept in JSON files into
// the new database, so the user's set-up carries over.
//
// The application runs migrate_previous_versions once, right after Db::open
// created a new database file (never when the file existed, never for the
// documentation-screenshot start). Everything runs on the calling thread's
// schema context; nothing here stops the application: a missing or broken
// file, or a row that cannot be written, is logged and the import goes on.
//
// Older installations are found in the AppData known folder:
//   "Quillon 5"/quillon5_presets.json, quillon5_db.json
//   "Quillon 4"/quillon4_...,  "Quillon 3"/quillon3_...
// Presets and cameras are each taken from the newest version that has a file
// of that kind.
#include <cstdint>

#include "ob/core/core_path.h"
#include "ob/core/core_string.h"
#include "ob/core/core_vocab.h"

// Presets first, then cameras and nodes.
void migrate_previous_versions();

// "<AppData>/<display name>/<format with prefix>", e.g. format "%s_db.json".
void migrate_older_file_path(path_t& obj, const char* display_name, const char* prefix, const char* format);

// {"camerapresets": [{"name": ..., "aperture": ..., ...}]}; false when the
// statements, the file or the JSON text failed.
bool migrate_presets_json(const path_t& path);
// {"cameras": [{"serial_number", "name", "group", "make", "model",
// "orientation", "trigger_index", "timestamp"}], "nodes": [{"address",
// "endpoint", "is_manual"}]}; false when the file or the JSON text failed.
bool migrate_camera_db_json(const path_t& path);

// One camera, all or nothing: its model (added when unknown), the camera, its
// metadata (replaced when present) and, with a group, the group and membership.
void migrate_camera(const string_t& key, const string_t& serial, const string_t& name, const string_t& group,
                    const string_t& make, const string_t& model, Orientation orientation, int64_t trigger_index,
                    int64_t timestamp_us);
// One node; an address that exists already is left as it is.
void migrate_node(const string_t& address, const string_t& endpoint, bool is_manual);
