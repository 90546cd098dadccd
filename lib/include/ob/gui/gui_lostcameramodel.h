#pragma once
// LostCameraModel: the four columns the camera-lost popup shows of every
// camera (table cameras): Status, Name, Model and Serial, read with one joined
// query per row and kept until a change touches the camera, its metadata row
// (the name) or its model. The popup filters it to the Lost status and sorts
// it by serial; it follows the database like every table model, so a camera
// that turns Lost or comes back moves in or out of the popup by itself.
#include <array>

#include "ob/gui/gui_sqlitemodel.h"

namespace ob {

struct LostCameraRow {
  std::array<QVariant, 4> values;
};

class LostCameraModel : public SqliteModel {
  Q_OBJECT

 public:
  enum Column { Status, Name, Model, Serial, ColumnCount };

  explicit LostCameraModel(QObject* parent = nullptr);
  ~LostCameraModel() override;

  QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

 protected:
  void invalidateRows(const std::vector<int64_t>& ids) override;
  void clearRowCache() override;
  std::vector<int64_t> relatedIds(uint32_t tableId, const std::vector<int64_t>& ids) override;

 private:
  LostCameraRow loadRow(int64_t id) const;

  mutable DbStatement m_selectRow;
  DbStatement m_selectIdsByMetadataId;
  DbStatement m_selectIdsByModelId;
  RowCache<LostCameraRow> m_rowCache;
};

}  // namespace ob
