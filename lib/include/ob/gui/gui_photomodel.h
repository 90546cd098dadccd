#pragma once
// PhotoGridModel: the table of photos (table photos), 23 columns joining each
// photo with its camera's user name and group and its node's name. The first
// time a view asks, every row is read by one pass of the joined query (a sorted
// or filtered view reads every row anyway, and one query a row made opening
// and Refresh take half a second at 10,000 photos); a burst of changes reads
// its rows again with one query for the whole burst. A changed camera name,
// group or node name repaints that camera's or node's photos.
// Only the rating is editable: an edit becomes the grid command that sets it
// (through gui_grid_calls), and the new value comes back as a database change.
#include <array>
#include <unordered_map>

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
  // The camera's group (camera_metadata.group_name); empty without one.
  QString group;
};

class PhotoGridModel : public SqliteModel {
  Q_OBJECT

 public:
  enum Column {
    Location, Name, NameAndLocation, Camera, Node, Batch, SessionNumber, SessionName, Size, Format, Aperture,
    ShutterSpeed, Iso, FocalLength, Filesize, Captured, Added, Barcode, Backup, Rating, Hidden, IsImage, IsSaved,
    ColumnCount
  };
  // The role in which every cell gives its photo's camera group (a QString),
  // which no column shows: the photo filters' group filter reads it.
  static constexpr int GroupRole = Qt::UserRole + 1;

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
  // How many queries have read rows so far (one a pass or burst, one a lone row).
  uint64_t rowQueries() const { return m_rowQueries; }

 protected:
  void invalidateRows(const std::vector<int64_t>& ids) override;
  void clearRowCache() override;
  std::vector<int64_t> relatedIds(uint32_t tableId, const std::vector<int64_t>& ids) override;

 private:
  QVariant icon(const QModelIndex& index) const;
  // Every row into the cache, with one query.
  void fillCache() const;

  const Resources* m_resources;
  mutable DbStatement m_selectRow;
  mutable DbStatement m_selectAllRows;
  DbStatement m_selectListedRows;
  DbStatement m_selectIdsByCameraMetadataId;
  DbStatement m_selectIdsByNodeId;
  // The rows read so far, by photo id.
  mutable std::unordered_map<int64_t, PhotoRow> m_rows;
  // Whether the cache holds every row read by the last pass (and the bursts
  // since); false at the start and after the cache was cleared.
  mutable bool m_filled = false;
  mutable uint64_t m_rowQueries = 0;
};

// photoIdFromIndex (gui_modelids.h) reads a row's photo id through any proxy.

}  // namespace ob
