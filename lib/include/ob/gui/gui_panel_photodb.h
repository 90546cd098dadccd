#pragma once
// PhotoDBWidget: the "Photos" dock. A sortable table of the photos over the
// application's photo model (through its own filter proxy), its command
// buttons, a Columns menu whose choices are kept in the option photodbState,
// a "Photo Info" box with the current photo's name, camera, size, exposure
// and star rating, and an options popup with the photo options and the four
// metadata mappings, and the filter bar (PhotoFilterBar) that the Show
// Filters button opens, and a GPU preview of the current photo with its
// histogram (PhotoPreview). Commands go through the panel's own Actions, whose
// photo selection is the table's; Refresh reloads the application's photo
// model, whose rows come from a pass off the GUI thread: a label says so
// while it runs, and the selection is kept across the reset that lands it. GUI thread only.
#include <QVector>
#include <QWidget>
#include <cstdint>
#include <vector>

#include "ob/db/schema_records.h"
#include "ob/gui/gui_actions.h"
#include "ob/gui/gui_photofilter.h"
#include "ob/gui/gui_photopreview.h"

class QCheckBox;
class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QMenu;
class QPushButton;
class QTableView;
class QToolButton;

namespace ob {

class PhotoFilterBar;
class PhotoRatingWidget;

class PhotoDBWidget : public QWidget {
  Q_OBJECT

 public:
  explicit PhotoDBWidget(QWidget* parent);
  ~PhotoDBWidget() override;

  FilteredPhotoModel* model() { return &m_model; }
  Actions* actions() { return &m_actions; }
  QMenu* columnsMenu() const { return m_columnsMenu; }
  PhotoFilterBar* filterBar() const { return m_filterBar; }
  PhotoPreview* preview() { return &m_preview; }

 public slots:
  void setColumnVisible(bool visible);
  void updateSelection();
  void populateOptions();
  void handleOptionsUpdated();
  void handlePhotoLoaded(ob::gpuphoto_t* gp);
  void handlePhotoUpdated(ob::PhotoId photoId);
  void handlePhotoDeleted(ob::PhotoId photoId);
  void previewPhotoSound();
  void hideFilters();

 private:
  void buildForm();
  void buildMenus();
  void saveHeaderState();
  // The current photo is gone from view: the info box and the preview empty.
  void dropCurrentPhoto();
  // The selected photos and the current one, by id, across a model reset (a
  // pass of the photo model lands).
  void keepSelection();
  void restoreSelection();

  FilteredPhotoModel m_model;
  Actions m_actions;
  PhotoPreview m_preview;
  QVector<QComboBox*> m_metadataCombos;
  std::vector<int64_t> m_keptSelection;
  int64_t m_keptCurrent = -1;
  QMenu* m_columnsMenu = nullptr;

  QToolButton* m_buttonOptions = nullptr;
  QPushButton* m_buttonPhoto = nullptr;
  QPushButton* m_buttonBrowse = nullptr;
  QPushButton* m_buttonDelete = nullptr;
  QPushButton* m_buttonHide = nullptr;
  QPushButton* m_buttonDownload = nullptr;
  QPushButton* m_buttonTransfer = nullptr;
  QLabel* m_labelSelection = nullptr;
  QLabel* m_labelLoading = nullptr;
  QPushButton* m_buttonShowColumns = nullptr;
  QToolButton* m_buttonRefresh = nullptr;
  QToolButton* m_buttonFilters = nullptr;
  PhotoFilterBar* m_filterBar = nullptr;
  QTableView* m_table = nullptr;
  QFrame* m_framePhoto = nullptr;
  QGroupBox* m_groupInfo = nullptr;
  QLabel* m_photoName = nullptr;
  QLabel* m_photoCamera = nullptr;
  QLabel* m_photoSize = nullptr;
  QLabel* m_photoExposure = nullptr;
  PhotoRatingWidget* m_rating = nullptr;
  QWidget* m_optionsPanel = nullptr;
  QCheckBox* m_playPhotoSound = nullptr;
  QCheckBox* m_wakeScreenSaver = nullptr;
  QCheckBox* m_confirmDelete = nullptr;
  QCheckBox* m_deleteFiles = nullptr;
  QCheckBox* m_addMetadata = nullptr;
};

}  // namespace ob
