#pragma once
// CameraGridModel: the table of cameras (table cameras), 31 columns joining
// each camera with its user metadata, its node, its camera model and its
// fifteen properties, read with one pivot query per camera the first time a
// view asks and kept until a change touches them. Column 0 carries a status
// icon; headers carry the grid's mismatch warnings. Name, group, node name,
// trigger index and the writable properties of a connected camera are
// editable: an edit becomes one grid command (through gui_grid_calls) and the
// new value comes back as a database change, never as a write of the model.
#include <array>

#include "ob/grid/grid.h"
#include "ob/gui/gui_modelids.h"
#include "ob/gui/gui_sqlitemodel.h"

namespace ob {

class Resources;

struct CameraRow {
  int64_t cameraId = -1;
  uint8_t status = CAMERASTATUS_Absent;
  std::array<QVariant, 31> values;
  // Per property type (Aperture first): the cell may be edited.
  std::array<bool, GRID_NUM_PROPERTIES> writable = {};
};

class CameraGridModel : public SqliteModel {
  Q_OBJECT

 public:
  enum Column {
    Status, Name, Group, Node, Make, Model, Serial, Power, UsbRate, Batch, LiveView,
    FirstProperty, Aperture = FirstProperty, Shutter, Iso, Exposure, Quality, Program, Metering, WhiteBalance,
    ColourTemp, Focus, Drive, Storage, MirrorLockup, PixelShift, Control, LastProperty = Control,
    PowerZoom, Cards, Clock, TriggerIndex, Orientation, ColumnCount
  };

  // The property type a column shows, or -1 for a column that shows none.
  // Columns and types run in different orders (white balance and colour
  // temperature come before focus and drive in the table).
  static int propertyTypeOfColumn(int column);

  // The icons come from the application's set; without one no cell or header has an icon.
  explicit CameraGridModel(const Resources* resources = nullptr, QObject* parent = nullptr);
  ~CameraGridModel() override;

  QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
  Qt::ItemFlags flags(const QModelIndex& index) const override;
  // An edit goes to the grid as one command and repaints the cell; empty texts
  // are refused except in Trigger Index (which then becomes 0), and a trigger
  // index that is no whole number is refused.
  bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;

  const CameraRow& fetchRow(int64_t id) const;
  CameraRow loadRow(int64_t id) const;

 public slots:
  // The grid's mismatch flags changed: the header marks follow them.
  void warningsUpdated(const gridwarnings_t& warnings);

 protected:
  void invalidateRows(const std::vector<int64_t>& ids) override;
  void clearRowCache() override;
  std::vector<int64_t> relatedIds(uint32_t tableId, const std::vector<int64_t>& ids) override;

 private:
  QVariant statusIcon(const CameraRow& row) const;
  bool headerWarning(int section) const;

  const Resources* m_resources;
  gridwarnings_t m_warnings;
  mutable DbStatement m_selectRow;
  DbStatement m_selectCameraIdByMetadataId;
  DbStatement m_selectCameraIdsByNodeId;
  DbStatement m_selectCameraIdsByModelId;
  DbStatement m_selectCameraIdByPropertyId;
  RowCache<CameraRow> m_rowCache;
};

// cameraIdFromIndex (gui_modelids.h) reads a row's camera id through any proxy.

}  // namespace ob
