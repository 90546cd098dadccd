#pragma once
// CameraPresetsModel: the read-only table of the stored camera presets (table
// camera_presets), 15 columns: the name and the fourteen settings in the fixed
// preset order, pivoted out of camera_preset_settings with one query per
// preset the first time a view asks. A setting that a preset does not store
// shows as an empty text. Every user builds its own model.
#include <array>

#include "ob/gui/gui_sqlitemodel.h"

namespace ob {

struct PresetRow {
  int64_t presetId = -1;
  std::array<QVariant, 15> values;
};

class CameraPresetsModel : public SqliteModel {
  Q_OBJECT

 public:
  enum Column {
    Name, Aperture, ShutterSpeed, Iso, Exposure, Quality, MeteringMode, WhiteBalance, ColourTemp, FocusMode,
    DriveMode, Storage, ControlMode, MirrorLockup, PixelShift, ColumnCount
  };

  explicit CameraPresetsModel(QObject* parent = nullptr);
  ~CameraPresetsModel() override;

  QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

  const PresetRow& fetchRow(int64_t id) const;
  PresetRow loadRow(int64_t id) const;

 protected:
  void invalidateRows(const std::vector<int64_t>& ids) override;
  void clearRowCache() override;
  std::vector<int64_t> relatedIds(uint32_t tableId, const std::vector<int64_t>& ids) override;

 private:
  mutable DbStatement m_selectRow;
  DbStatement m_selectPresetId;
  RowCache<PresetRow> m_rowCache;
};

}  // namespace ob
