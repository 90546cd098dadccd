#pragma once
// PhotoGridModel: the table of photos (table photos), 23 columns joining each
// photo with its camera's user name and its node's name. Rows are read with one
// joined query the first time a view asks and kept until a change touches them;
// a changed camera name or node name repaints that camera's or node's photos.
// Only the rating is editable: an edit becomes the grid command that sets it
// (through gui_grid_calls), and the new value comes back as a database change.
#include <array>

#include "ob/gui/gui_modelids.h"
#include "ob/gui/gui_modeltext.h"
#include "ob/gui/gui_sqlitemodel.h"

namespace ob {

class Resources;

struct PhotoRow {
  int64_t photoId = -1;
  uint8_t location = PHOTOLOCATION_Camera;
  uint8_t backupStatus = BACKUPSTATUS_None;
  std::array<QVariant, 23> values;
};

class PhotoGridModel : public SqliteModel {
  Q_OBJECT

 public:
  enum Column {
    Location, Name, NameAndLocation, Camera, Node, Batch, SessionNumber, SessionName, Size, Format, Aperture,
    ShutterSpeed, Iso, FocalLength, Filesize, Captured, Added, Barcode, Backup, Rating, Hidden, IsImage, IsSaved,
    ColumnCount
  };

  // The icons come from the application's set; without one no cell has an icon.
  explicit PhotoGridModel(const Resources* resources = nullptr, QObject* parent = nullptr);
  ~PhotoGridModel() override;

  QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
  Qt::ItemFlags flags(const QModelIndex& index) const override;
  // A rating (0 to 5, clamped) edited into column 19 goes to the grid; a text
  // that is no whole number is refused.
  bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;

  const PhotoRow& fetchRow(int64_t id) const;
  PhotoRow loadRow(int64_t id) const;

 protected:
  void invalidateRows(const std::vector<int64_t>& ids) override;
  void clearRowCache() override;
  std::vector<int64_t> relatedIds(uint32_t tableId, const std::vector<int64_t>& ids) override;

 private:
  QVariant icon(const QModelIndex& index) const;

  const Resources* m_resources;
  mutable DbStatement m_selectRow;
  DbStatement m_selectIdsByCameraMetadataId;
  DbStatement m_selectIdsByNodeId;
  RowCache<PhotoRow> m_rowCache;
};

// photoIdFromIndex (gui_modelids.h) reads a row's photo id through any proxy.

}  // namespace ob
