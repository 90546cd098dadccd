#pragma once
// PhotoFilterBar: the filter bar of the photo table and of the filmstrip.
// Narrows a panel's photos by camera name, camera group, session name
// (choosers filled from the database, "ALL" first), image type and rating
// (menus of checkable entries), session and batch number; the photo table's
// bar adds a location menu and "Show hidden", the filmstrip's a sort field
// with a Reverse switch. Every choice is kept in the panel's options object
// and handed to the panel's FilteredPhotoModel; an empty text, an empty set or
// -1 is no filter, so a menu with every entry checked (or none) filters
// nothing.
//
//   auto* bar = new PhotoFilterBar(PhotoFilterSetup::filmstrip(), &m_model, nullptr, this);
//
// New cameras, camera names and photos refill the choosers once per
// application tick, however many rows arrived in it: a burst of photos
// must not run the three queries and a full re-filter per row.
// GUI thread only.
#include <QSet>
#include <QStringList>
#include <QString>
#include <QWidget>

#include "ob/core/core_string.h"

class QCheckBox;
class QComboBox;
class QMenu;
class QPushButton;
class QSpinBox;
class QToolButton;

namespace ob {

class DbConnection;
class FilteredPhotoModel;
class Options;

// Where a panel keeps the bar's choices among the options. Null fields are
// choices the panel's bar does not offer (or, for showFilters, keeps itself).
struct PhotoFilterFields {
  String* camera = nullptr;
  String* group = nullptr;
  String* imageType = nullptr;
  String* sessionName = nullptr;
  String* rating = nullptr;
  String* location = nullptr;
  int32_t* batchNum = nullptr;
  int32_t* sessionNum = nullptr;
  bool* showFilters = nullptr;
  String* sortField = nullptr;
  bool* reverseSort = nullptr;
};

// What one panel's bar looks like and where it stores.
struct PhotoFilterSetup {
  const char* formContext = "PhotoDBWidget";  // translation context of the labels
  QStringList ratingTexts;   // the rating menu's entries for 0 to 5 as the options store them
  QStringList ratingLabels;  // as the menu shows them; the stored texts when empty
  bool twoRows = true;      // choosers and menus above the numbers; else one row
  bool tableExtras = true;  // location menu and "Show hidden"
  bool sort = false;        // sort chooser and Reverse
  bool applyOptions = true; // a stored choice is published (Options::apply)
  PhotoFilterFields (*fields)(Options& options) = nullptr;

  static PhotoFilterSetup photoTable();
  static PhotoFilterSetup filmstrip();
};

// The sort chooser's entries: their text and the photo table column.
struct PhotoSortItem {
  const char* text;
  int column;
};
extern const PhotoSortItem kPhotoSortItems[8];

class PhotoFilterBar : public QWidget {
  Q_OBJECT

 public:
  // toggle: the panel's checkable button that shows and hides the bar; null
  // when the panel places and shows the bar itself.
  PhotoFilterBar(FilteredPhotoModel* model, QToolButton* toggle, QWidget* parent);
  PhotoFilterBar(const PhotoFilterSetup& setup, FilteredPhotoModel* model, QToolButton* toggle, QWidget* parent);

  // The exact queries that fill the three choosers.
  static const char* const kCameraQuery;
  static const char* const kGroupQuery;
  static const char* const kSessionNameQuery;

 signals:
  // handleFiltersUpdated stored the choices (after the model has them).
  void filtersStored();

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
  // texts: as stored in the option; labels: as shown (the texts when empty).
  QMenu* buildMenu(QPushButton* button, const QStringList& texts, const QStringList& labels,
                   const QList<QVariant>& data, const QString& option);
  void fillComboFromQuery(DbConnection& connection, QComboBox* combo, const char* sql);
  void passFilters();
  PhotoFilterFields fields() const;
  // What the model was last handed.
  struct Passed {
    QString camera, group;
    QSet<QString> types;
    QString sessionName;
    QSet<int> ratings;
    QSet<QString> locations;
    int batch = -1, session = -1;
    int sortColumn = -1;
    bool reverse = false;
  };

  PhotoFilterSetup m_setup;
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
  QComboBox* m_sortBy = nullptr;
  QCheckBox* m_reverseSort = nullptr;
};

}  // namespace ob
