#pragma once
// Presets: named sets of up to fourteen camera settings in the tables
// camera_presets and camera_preset_settings, stored once and applied to the
// selected cameras with one command. Presets owns its prepared statements on
// the main thread's connection (prepare at start, release at shutdown).
//
// Replacing a preset is one transaction: the old preset of the same name and
// its settings are deleted inside the transaction that inserts the new one, so
// a failed save keeps the operator's existing preset. Settings are deleted
// explicitly (connections do not turn on the schema's cascading keys).
//
// Applying goes through a PresetActions target (the GUI's command hub
// implements it), one call per stored setting, in the order the query returns
// them; the target acts on its current camera selection.
#include <cstdint>

#include "ob/core/core_config.h"
#include "ob/core/core_string.h"
#include "ob/db/db_statement.h"

namespace ob {

class DbConnection;

// The fourteen settings, in the order add writes them and apply tests them.
enum PresetSetting : uint32_t {
  PRESETSETTING_Aperture = 0,
  PRESETSETTING_ShutterSpeed,
  PRESETSETTING_ISO,
  PRESETSETTING_Exposure,
  PRESETSETTING_Quality,
  PRESETSETTING_MeteringMode,
  PRESETSETTING_WhiteBalance,
  PRESETSETTING_ColourTemp,
  PRESETSETTING_FocusMode,
  PRESETSETTING_DriveMode,
  PRESETSETTING_Storage,
  PRESETSETTING_ControlMode,
  PRESETSETTING_MirrorLockup,
  PRESETSETTING_PixelShift,
  PRESETSETTING_Count
};

// The stored name of a setting ("aperture", "shutter_speed", ...); empty out
// of range.
const string_t& preset_setting_name(uint32_t setting);

// A preset as the preset dialog builds it: an empty text leaves that setting
// alone.
struct CameraPreset {
  String name;
  String settings[PRESETSETTING_Count];
};

// Where apply sends each stored setting; the names are those of the command
// hub's slots.
class PresetActions {
 public:
  virtual ~PresetActions() = default;
  virtual void cameraSetAperture(const string_t& value) = 0;
  virtual void cameraSetShutterSpeed(const string_t& value) = 0;
  virtual void cameraSetISO(const string_t& value) = 0;
  virtual void cameraSetExposure(const string_t& value) = 0;
  virtual void cameraSetQuality(const string_t& value) = 0;
  virtual void cameraSetMeteringMode(const string_t& value) = 0;
  virtual void cameraSetWhiteBalance(const string_t& value) = 0;
  virtual void cameraSetColourTemperature(const string_t& value) = 0;
  virtual void cameraSetFocusMode(const string_t& value) = 0;
  virtual void cameraSetDriveMode(const string_t& value) = 0;
  virtual void cameraSetStorage(const string_t& value) = 0;
  virtual void cameraSetControlMode(const string_t& value) = 0;
  virtual void cameraSetMirrorLockup(const string_t& value) = 0;
  virtual void cameraSetPixelShiftMode(const string_t& value) = 0;
};

class Presets {
 public:
  Presets() = default;
  virtual ~Presets() = default;
  Presets(const Presets&) = delete;
  Presets& operator=(const Presets&) = delete;

  // On the calling thread's connection (the main thread's schema context), or
  // on the one given. A statement that fails stays unprepared; the operations
  // needing it then refuse with an Error line.
  void prepare();
  void prepare(DbConnection& connection);
  void release();

  // False also when the statement is unprepared or the query fails.
  bool exists(const string_t& name);
  // Stores the preset, replacing one of the same name in the same
  // transaction. True when committed; the stamp is raised once.
  bool add(const CameraPreset& preset);
  // Deletes the preset and (by cascade) its settings. True when the statement
  // ran, also when nothing matched.
  bool remove(const string_t& name);
  // Calls the target once per stored, non-empty, known setting of the preset
  // with that row id. An id of 0 or less does nothing.
  void apply(int64_t presetId, PresetActions& actions);

  // Raised by one after every successful add and remove.
  Version version;

 private:
  DbConnection* m_connection = nullptr;
  DbStatement m_exists;
  DbStatement m_delete;
  DbStatement m_insert;
  DbStatement m_setting;
  DbStatement m_select;
  DbStatement m_deleteSettings;  // the settings of a name, before the preset goes
};

}  // namespace ob
