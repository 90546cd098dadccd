#pragma once
// PhotoGridModel: the table of photos (table photos), 23 columns joining each
// photo with its camera's user name and group and its node's name. Every row
// is read by one pass of the joined query on a worker thread with a
// connection of its own (at 10,000 photos the pass took 80-100 ms, which on
// the GUI thread froze the window at opening and at each Refresh); the rows
// are swapped in on the GUI thread within one model reset. Until the first
// pass lands the model has no rows. A burst of changes reads its rows again
// with one query for the whole burst on the GUI thread; changes heard while a
// pass runs are applied to the rows shown and read again once the pass has
// landed (a larger burst than kBurstRows starts a pass instead). A changed
// camera name, group or node name repaints that camera's or node's photos.
// Only the rating is editable: an edit becomes the grid command that sets it
// (through gui_grid_calls), and the new value comes back as a database change.
#include <array>
#include <memory>
#include <string_view>
#include <unordered_map>

#include "ob/gui/gui_modelids.h"
#include "ob/gui/gui_modeltext.h"
#include "ob/gui/gui_sqlitemodel.h"

namespace ob {

class Resources;
class PhotoPass;
struct PhotoPassRows;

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
  // The role in which every cell gives its photo's backup status (BackupStatus
  // as a number), whatever language the Backup column shows it in.
  static constexpr int BackupStatusRole = Qt::UserRole + 2;

  // The icons come from the application's set; without one no cell has an icon.
  explicit PhotoGridModel(const Resources* resources = nullptr, QObject* parent = nullptr);
  ~PhotoGridModel() override;

  QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
  Qt::ItemFlags flags(const QModelIndex& index) const override;
  // A rating (0 to 5, clamped) edited into column 19 goes to the grid; a text
  // that is no whole number is refused.
  bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;

  // A burst of more changed rows than this is read by a pass, off the GUI thread.
  static constexpr size_t kBurstRows = 512;

  // The display value of a cell, without a copy, for the photo proxies'
  // sort: null for the rating (shown otherwise than stored) and outside the
  // table.
  const QVariant* displayValue(int row, int column) const;
  // The row shown in a row of the table (0 <= row < rowCount()), for the
  // photo proxies' filter and sort: kept by row, so that the 100,000 and more
  // reads of a sort of 10,000 rows do not each look the id up in the rows.
  const PhotoRow& rowAt(int row) const;
  // The texts of a column in two rows as the photo proxies' case-sensitive
  // sort compares them (UTF-16 code units), read from copies kept by row: a
  // sort of 10,000 rows then no longer reaches into 20,000 rows and their
  // texts scattered over the heap. False when either cell is no text or a
  // text longer than kSortKeyChars, or column is the rating (compare the
  // display values then). The views hold until the next call.
  static constexpr int kSortKeyChars = 28;
  bool sortTexts(int leftRow, int rightRow, int column, std::u16string_view& left, std::u16string_view& right) const;

  const PhotoRow& fetchRow(int64_t id) const;
  PhotoRow loadRow(int64_t id) const;
  // How many queries the GUI thread has run to read rows (one a burst, one a
  // lone row, one a pass read there when the worker could not).
  uint64_t rowQueries() const { return m_rowQueries; }
  // Passes started so far, and whether one runs now.
  uint64_t passesStarted() const { return m_passesStarted; }
  bool isLoading() const { return m_passGeneration != 0; }
  // Replaced rows handed back to the worker while another reference kept
  // them, so freed elsewhere than there (0 when all go to the worker).
  uint64_t rowsFreedOffWorker() const;

  // Starts a pass that reads every row again; one under way is ended first
  // (Refresh). The rows shown stay until the new ones land.
  void resetRows() override;

 signals:
  // A pass started (true), or the last one landed and nothing more is
  // being read (false).
  void loadingChanged(bool loading);

 protected:
  void invalidateRows(const std::vector<int64_t>& ids) override;
  void clearRowCache() override;
  std::vector<int64_t> relatedIds(uint32_t tableId, const std::vector<int64_t>& ids) override;
  bool unlistedIds() override;

 private:
  QVariant icon(const QModelIndex& index) const;
  void startPass();
  // A pass's rows arrive (GUI thread): swapped in within one model reset,
  // with the rows changed meanwhile read again.
  void land(std::shared_ptr<PhotoPassRows> pass);
  // Every row read here, within one model reset: no worker, or it failed.
  void readAllHere();
  // The listed ids' rows, with one query; ids without a row are left out.
  std::unordered_map<int64_t, PhotoRow> readListed(const std::vector<int64_t>& ids);
  // Brings the ids a pass read up to date with the rows changed since it
  // started (read again here): changed rows replaced, new ones appended,
  // deleted ones left out.
  void applyChanges(PhotoPassRows& pass, std::vector<int64_t> changed);

  const Resources* m_resources;
  mutable DbStatement m_selectRow;
  DbStatement m_selectAllRows;
  DbStatement m_selectListedRows;
  DbStatement m_selectIdsByCameraMetadataId;
  DbStatement m_selectIdsByNodeId;
  // The rows shown, by photo id.
  mutable std::unordered_map<int64_t, PhotoRow> m_rows;
  // Rows of m_rows by table row, filled as asked (rowAt). An entry holds while
  // its id is the one listed in its row (the id is kept beside the pointer:
  // checking it must not reach into the row); all are dropped as soon as a
  // row leaves m_rows (a node freed) or the rows are swapped.
  // Beside it, a copy of one column's text for the sort (keyColumn -1 while
  // none is taken, keyLength -1 when that cell has no such copy).
  struct RowAt {
    int64_t id = 0;
    const PhotoRow* row = nullptr;
    int keyColumn = -1;
    int keyLength = -1;
    char16_t key[kSortKeyChars];
  };
  RowAt& entryAt(int row) const;
  bool sortKey(RowAt& entry, int column) const;
  mutable std::vector<RowAt> m_rowAt;
  mutable uint64_t m_rowQueries = 0;
  uint64_t m_passesStarted = 0;
  // The pass whose rows the model waits for; 0 when none.
  uint64_t m_passGeneration = 0;
  // Own ids changed since that pass started.
  std::vector<int64_t> m_changedDuringPass;
  // A change that may touch every row came while a pass ran: its snapshot may
  // be older, so the rows are read once more when it lands.
  bool m_readAgain = false;
  // Declared last: destroyed first, so the worker has stopped before anything
  // it reports to is gone.
  std::unique_ptr<PhotoPass> m_pass;
};

// photoIdFromIndex (gui_modelids.h) reads a row's photo id through any proxy.

}  // namespace ob
