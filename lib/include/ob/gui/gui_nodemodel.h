#pragma once
// NodeGridModel: the table of the grid's nodes (table nodes), this computer's
// own and every network peer, 16 columns: status, name, address, mode, camera
// and photo counts, transfer figures, latency, disk, memory, version, platform,
// clock and up time. Rows are read with one query per node the first time a
// view asks and kept until a change touches them; a change of a camera or
// photo repaints the rows of the nodes that own it (for a camera that moved,
// the node it left as well). Only the name is editable: the edit becomes the
// grid command that renames the node (through gui_grid_calls).
//
// FilteredNodeModel, the proxy of the node panel, can hold back the nodes
// without a connected camera.
#include <QSortFilterProxyModel>
#include <array>
#include <unordered_map>

#include "ob/grid/grid.h"
#include "ob/gui/gui_modelids.h"
#include "ob/gui/gui_sqlitemodel.h"

namespace ob {

class Resources;

struct NodeRow {
  int64_t nodeId = -1;
  uint8_t status = GRIDNODESTATUS_Disconnected;
  std::array<QVariant, 16> values;
};

class NodeGridModel : public SqliteModel {
  Q_OBJECT

 public:
  enum Column {
    Status, Name, Address, Mode, Cameras, Connected, Photos, TxRate, Bandwidth, Latency, DiskSpace, MemoryUsage,
    Version, Platform, Clock, UpTime, ColumnCount
  };

  // The icons come from the application's set; without one no cell or header has an icon.
  explicit NodeGridModel(const Resources* resources = nullptr, QObject* parent = nullptr);
  ~NodeGridModel() override;

  QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
  Qt::ItemFlags flags(const QModelIndex& index) const override;
  // A non-empty name edited into column 1 goes to the grid.
  bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;

  const NodeRow& fetchRow(int64_t id) const;
  NodeRow loadRow(int64_t id) const;

 public slots:
  // The grid's mismatch flags changed: the Version header's mark follows them.
  void warningsUpdated(const gridwarnings_t& warnings);

 protected:
  void invalidateRows(const std::vector<int64_t>& ids) override;
  void clearRowCache() override;
  std::vector<int64_t> relatedIds(uint32_t tableId, const std::vector<int64_t>& ids) override;

 private:
  const Resources* m_resources;
  bool m_versionMismatch = false;
  mutable DbStatement m_selectRow;
  DbStatement m_selectNodeIdByCameraId;
  DbStatement m_selectNodeIdByPhotoId;
  // Each camera's node as last read: a camera that moves repaints the node it left.
  std::unordered_map<int64_t, int64_t> m_cameraNodes;
  RowCache<NodeRow> m_rowCache;
};

// nodeIdFromIndex (gui_modelids.h) reads a row's node id through any proxy.

class FilteredNodeModel : public QSortFilterProxyModel {
  Q_OBJECT

 public:
  // source: the application's node model (NodeGridModel).
  explicit FilteredNodeModel(QAbstractItemModel* source, QObject* parent = nullptr);
  ~FilteredNodeModel() override;

  bool privateShown() const { return m_showPrivate; }

 public slots:
  // false: only nodes with at least one connected camera are shown.
  void showAbsent(bool show);
  // Kept for the node panel, which switches it off once; the rows do not depend on it.
  void showPrivate(bool show);

 protected:
  bool filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const override;

 private:
  bool m_showAbsent = true;
  bool m_showPrivate = false;
};

}  // namespace ob
