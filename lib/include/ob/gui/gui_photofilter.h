#pragma once
// FilteredPhotoModel: the proxy every photo view puts in front of the photo
// model. Twelve independent filters, all off at the start: four switches (hidden
// photos, photos only on the card, videos, photos not backed up) and eight
// values (locations, camera name, camera group, formats, ratings, batch,
// session name, session number). A filter is off with an empty text or set or a
// negative number; texts compare exactly. Every slot filters again, also with
// the value it already holds.
#include <QSet>
#include <QSortFilterProxyModel>
#include <QString>

namespace ob {

class PhotoGridModel;

class FilteredPhotoModel : public QSortFilterProxyModel {
  Q_OBJECT

 public:
  // source: the application's photo model (PhotoGridModel).
  explicit FilteredPhotoModel(QAbstractItemModel* source, QObject* parent = nullptr);
  ~FilteredPhotoModel() override;

 public slots:
  void showHidden(bool show);
  void showOnCard(bool show);
  void showVideos(bool show);
  void showNotBackedUp(bool show);
  void setFilterCamera(const QString& cameraName);
  void setFilterGroup(const QString& group);
  void setFilterImageTypes(const QSet<QString>& formats);
  void setFilterSessionName(const QString& sessionName);
  void setFilterRatings(const QSet<int>& ratings);
  void setFilterLocations(const QSet<QString>& locations);
  void setFilterBatchNum(int batchNum);
  void setFilterSessionNum(int sessionNum);

 protected:
  bool filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const override;
  // The order of QSortFilterProxyModel::lessThan, with the photo model's
  // cells read in place: sorting 10,000 rows asked data() a quarter of a
  // million times, most of the time a pass's landing takes.
  bool lessThan(const QModelIndex& left, const QModelIndex& right) const override;

 private:
  void refilter();
  // The twelve tests over one row's cells: cell(column, role) gives a cell's
  // value, group() the photo's camera group.
  template <class Cell, class Group>
  bool accepts(const Cell& cell, const Group& group) const;

  // The source as the photo model, when it is one.
  const PhotoGridModel* m_photos = nullptr;
  bool m_showHidden = true;
  bool m_showOnCard = true;
  bool m_showVideos = true;
  bool m_showNotBackedUp = true;
  QString m_cameraName;
  QString m_group;
  QSet<QString> m_formats;
  QString m_sessionName;
  QSet<int> m_ratings;
  QSet<QString> m_locations;
  int m_batchNum = -1;
  int m_sessionNum = -1;
};

}  // namespace ob
