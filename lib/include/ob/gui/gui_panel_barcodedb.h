#pragma once
// BarcodeDBWidget: the barcode table. It lists the barcodes found in photos
// (hidden ones only on request) with the selected barcode's details, hides,
// unhides and deletes barcodes through the panel's own command hub (its
// buttons and the barcode menu, which is also the table's context menu), keeps
// the chosen columns across runs, edits the six barcode-scanning options and
// starts the separate QR code generator program. Beside the details the photo
// the selected barcode was found in is drawn with a yellow box around the
// barcode (PhotoPreview).
#include <QStringList>
#include <QWidget>

#include "ob/gui/gui_barcodemodel.h"
#include "ob/gui/gui_photopreview.h"

class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QTableView;
class QToolButton;

namespace ob {

class Actions;
class BarcodeMenu;
struct gpuphoto_t;

class BarcodeDBWidget : public QWidget {
  Q_OBJECT

 public:
  explicit BarcodeDBWidget(QWidget* parent);
  ~BarcodeDBWidget() override;

  QTableView* table() const { return m_table; }
  Actions* hub() const { return m_hub; }
  QMenu* columnMenu() const { return m_columnMenu; }
  QMenu* hideMenu() const { return m_hideMenu; }
  QMenu* deleteMenu() const { return m_deleteMenu; }
  BarcodeMenu* barcodeMenu() const { return m_barcodeMenu; }
  PhotoPreview* preview() { return &m_preview; }

 public slots:
  void setColumnVisible(bool visible);
  void updateSelection();
  void populateOptions();
  void handleOptionsUpdated();
  void handlePhotoLoaded(ob::gpuphoto_t* gp);
  void handlePhotoUpdated(ob::PhotoId photoId);
  void handlePhotoDeleted(ob::PhotoId photoId);
  void handleBarcodeDeleted(ob::BarcodeId barcodeId);
  void previewBarcodeSound();
  void launchQRCodeGenerator();

 private:
  void buildForm();
  void saveHeaderState();
  // What the preview shows: the selected barcode's photo and location.
  PhotoPreview::Subject previewSubject() const;
  // The selected barcode's photo; -1 without one.
  PhotoId selectedPhoto() const;

  FilteredBarcodeModel m_model;
  Actions* m_hub = nullptr;
  BarcodeMenu* m_barcodeMenu = nullptr;
  PhotoPreview m_preview;

  QToolButton* m_buttonOptions = nullptr;
  QPushButton* m_buttonBarcode = nullptr;
  QPushButton* m_buttonHide = nullptr;
  QPushButton* m_buttonDelete = nullptr;
  QPushButton* m_buttonQRCodeGenerator = nullptr;
  QLabel* m_labelSelection = nullptr;
  QCheckBox* m_checkShowHidden = nullptr;
  QPushButton* m_buttonShowColumns = nullptr;
  QToolButton* m_buttonRefresh = nullptr;
  QTableView* m_table = nullptr;
  QFrame* m_framePhoto = nullptr;
  QLabel* m_labelFilename = nullptr;
  QLabel* m_labelFormat = nullptr;
  QLabel* m_labelDateAdded = nullptr;
  QLineEdit* m_labelInfo = nullptr;
  QWidget* m_optionsPanel = nullptr;
  QCheckBox* m_checkAutoScan = nullptr;
  QCheckBox* m_checkPlaySound = nullptr;
  QCheckBox* m_checkRestrictFormat = nullptr;
  QComboBox* m_comboFormat = nullptr;
  QCheckBox* m_checkFilterScanning = nullptr;
  QLineEdit* m_textCameraFilter = nullptr;
  QMenu* m_hideMenu = nullptr;
  QMenu* m_deleteMenu = nullptr;
  QMenu* m_columnMenu = nullptr;
};

// The QR code generator, a separate program: "quillon-qrcode/quillon-qrcode"
// below the first of `folders` that holds it (each path tried is logged).
// True with `path` set when found.
bool findQRCodeGenerator(QString& path, const QStringList& folders);
// Where it is looked for: the per-user programs folder (~/.local/opt), then
// /opt; tests put their own folders in place (empty: the usual ones again).
QStringList qrcode_generator_folders();
void qrcode_set_generator_folders(const QStringList& folders);

}  // namespace ob
