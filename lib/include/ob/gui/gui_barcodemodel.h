#pragma once
// BarcodeGridModel: the table of recorded barcodes (table barcodes), seven
// read-only columns: Origin, Photo, Camera, Added, Format, Info, Hidden. Each
// row is read with one joined query the first time a view asks and kept until a
// change touches it; a changed photo or camera name repaints the barcodes that
// show it. FilteredBarcodeModel, the proxy of the barcode panel, can hold back
// hidden barcodes.
#include <QSortFilterProxyModel>
#include <array>

#include "ob/gui/gui_modelids.h"
#include "ob/gui/gui_sqlitemodel.h"

namespace ob {

struct BarcodeRow {
  int64_t barcodeId = -1;
  std::array<QVariant, 7> values;
};

class BarcodeGridModel : public SqliteModel {
  Q_OBJECT

 public:
  enum Column { Origin, Photo, Camera, Added, Format, Info, Hidden, ColumnCount };

  explicit BarcodeGridModel(QObject* parent = nullptr);
  ~BarcodeGridModel() override;

  QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

  // The cached row of a barcode, read first when it is not cached; valid until
  // the next change notification.
  const BarcodeRow& fetchRow(int64_t id) const;
  // A fresh read of a barcode's row.
  BarcodeRow loadRow(int64_t id) const;

 protected:
  void invalidateRows(const std::vector<int64_t>& ids) override;
  void clearRowCache() override;
  std::vector<int64_t> relatedIds(uint32_t tableId, const std::vector<int64_t>& ids) override;

 private:
  mutable DbStatement m_selectRow;
  DbStatement m_selectIdsByPhotoId;
  DbStatement m_selectIdsByCameraMetadataId;
  RowCache<BarcodeRow> m_rowCache;
};

// barcodeIdFromIndex (gui_modelids.h) reads a row's barcode id through any proxy.

// The barcode panel's proxy: every row, or only those not hidden.
class FilteredBarcodeModel : public QSortFilterProxyModel {
  Q_OBJECT

 public:
  explicit FilteredBarcodeModel(QAbstractItemModel* source, QObject* parent = nullptr);
  ~FilteredBarcodeModel() override;

 public slots:
  // Filters again on every call, also with the value it already has.
  void showHidden(bool show);

 protected:
  bool filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const override;

 private:
  bool m_showHidden = true;
};

}  // namespace ob
