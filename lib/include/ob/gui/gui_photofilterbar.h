#pragma once
// PhotoFilterBar: the photo table's filter bar. Narrows the table's rows by
// camera name, camera group, session name (choosers filled from the
// database, "ALL" first), image type, rating and location (menus of
// checkable entries), session and batch number, and shows hidden photos on
// request. Every choice is kept in the options' photodb object and handed to
// the panel's FilteredPhotoModel; an empty text, an empty set or -1 is no
// filter, so a menu with every entry checked (or none) filters nothing.
//
// New cameras, camera names and photos refill the choosers once per
// application tick, however many rows arrived in it: a burst of photos
// must not run the three queries and a full re-filter per row.
// GUI thread only.
#include <QSet>
#include <QString>
#include <QWidget>

class QCheckBox;
class QComboBox;
class QMenu;
class QPushButton;
class QSpinBox;
class QToolButton;

namespace ob {

class DbConnection;
class FilteredPhotoModel;

class PhotoFilterBar : public QWidget {
  Q_OBJECT

 public:
  // toggle: the panel's checkable button that shows and hides the bar.
  PhotoFilterBar(FilteredPhotoModel* model, QToolButton* toggle, QWidget* parent);

  // The exact queries that fill the three choosers.
  static const char* const kCameraQuery;
  static const char* const kGroupQuery;
  static const char* const kSessionNameQuery;

 public slots:
  // Refills the choosers from the database, sets every control from the
  // options and hands all filters to the model; writes no option.
  void populateFilters();
  // Reads every control, hands the filters to the model and stores them.
  void handleFiltersUpdated();
  void hideFilters();
  // A row change that may bring new chooser values: refilled at the tick's end.
  void scheduleRefill();
  // The end of the application tick: the refill, when one is due.
  void refillIfDue();

 private:
  QMenu* buildMenu(QPushButton* button, const QStringList& texts, const QList<QVariant>& data, const QString& option);
  void fillComboFromQuery(DbConnection& connection, QComboBox* combo, const char* sql);
  void passFilters();
  // What the model was last handed.
  struct Passed {
    QString camera, group;
    QSet<QString> types;
    QString sessionName;
    QSet<int> ratings;
    QSet<QString> locations;
    int batch = -1, session = -1;
  };

  FilteredPhotoModel* m_model = nullptr;
  QToolButton* m_toggle = nullptr;
  bool m_refillDue = false;
  bool m_passedOnce = false;
  Passed m_passed;
  QComboBox* m_camera = nullptr;
  QComboBox* m_group = nullptr;
  QComboBox* m_sessionName = nullptr;
  QPushButton* m_buttonImageType = nullptr;
  QPushButton* m_buttonRating = nullptr;
  QPushButton* m_buttonLocation = nullptr;
  QMenu* m_imageTypes = nullptr;
  QMenu* m_ratings = nullptr;
  QMenu* m_locations = nullptr;
  QCheckBox* m_showHidden = nullptr;
  QCheckBox* m_checkSessionNum = nullptr;
  QSpinBox* m_spinSessionNum = nullptr;
  QCheckBox* m_checkBatchNum = nullptr;
  QSpinBox* m_spinBatchNum = nullptr;
};

}  // namespace ob
