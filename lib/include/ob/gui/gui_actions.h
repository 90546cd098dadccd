#pragma once
// Actions: the command hub of the windowed program. Menus, shortcuts, table
// double-clicks and panel buttons end in one of its slots; a command slot
// hands one of the four held selections (or an All selection it builds on the
// spot) to one grid action, and never builds a message or writes a row itself.
// The window requests (show a panel, full screen, options, run the script, the
// barcode field) are signals that the main window connects to.
//
// There is no global instance: the GUI application owns one, on which the main
// window and the shortcuts act, and panels that keep a selection of their own
// own another. GUI thread only.
//
// It is also the target of applying a preset (PresetActions): each stored
// setting goes to the same property command as the panel's control.
#include <QModelIndex>
#include <QModelIndexList>
#include <QObject>
#include <QString>

#include "ob/app/app_presets.h"
#include "ob/core/core_string.h"
#include "ob/core/core_vocab.h"
#include "ob/db/db_statement.h"
#include "ob/db/schema_records.h"
#include "ob/grid/grid_selection.h"

namespace ob {

class Actions : public QObject, public PresetActions {
  Q_OBJECT

 public:
  // Prepares the three lookups on the calling thread's connection; a lookup
  // that fails to prepare is skipped later (as if it found nothing).
  explicit Actions(QObject* parent = nullptr);
  ~Actions() override;

  const BarcodeSelection& barcodeSelection() const { return m_barcodeSelection; }
  const CameraSelection& cameraSelection() const { return m_cameraSelection; }
  const NodeSelection& nodeSelection() const { return m_nodeSelection; }
  const PhotoSelection& photoSelection() const { return m_photoSelection; }
  BarcodeId selectedBarcode() const { return BarcodeId(m_barcodeSelection.barcodeId); }
  CameraId selectedCamera() const { return CameraId(m_cameraSelection.cameraId); }
  PhotoId selectedPhoto() const { return PhotoId(m_photoSelection.photoId); }
  int32_t triggerInterval() const { return m_triggerInterval; }
  int32_t latchIndex() const { return m_latchIndex; }

  // The viewing step that photoView and barcodeView share: connects this
  // object's viewPhoto to the main window once (queued, so the window shows
  // the photo after the calling slot has returned), then emits it.
  void showInViewer(PhotoId photoId);
  bool viewerConnected() const { return m_viewerConnected; }

  // The wait between engaging and releasing the trigger of
  // cameraSynchronisedTrigger; the event loop runs meanwhile.
  static constexpr int kSynchronisedTriggerWaitMs = 1000;

  // PresetActions: a stored setting, as its property command.
  void cameraSetAperture(const string_t& value) override;
  void cameraSetShutterSpeed(const string_t& value) override;
  void cameraSetISO(const string_t& value) override;
  void cameraSetExposure(const string_t& value) override;
  void cameraSetQuality(const string_t& value) override;
  void cameraSetMeteringMode(const string_t& value) override;
  void cameraSetWhiteBalance(const string_t& value) override;
  void cameraSetColourTemperature(const string_t& value) override;
  void cameraSetFocusMode(const string_t& value) override;
  void cameraSetDriveMode(const string_t& value) override;
  void cameraSetStorage(const string_t& value) override;
  void cameraSetControlMode(const string_t& value) override;
  void cameraSetMirrorLockup(const string_t& value) override;
  void cameraSetPixelShiftMode(const string_t& value) override;

 signals:
  void viewPhoto(ob::PhotoId photoId);
  void aboutToShoot();
  void runScript();
  void gotoBarcodeField();
  void toggleFullScreen();
  void showOptions();
  void showWindowPreview();
  void showWindowDashboard();
  void showWindowFilmstrip();
  void showWindowPhotos();
  void showWindowCameras();
  void showWindowBarcodes();
  void showWindowBackup();
  void showWindowNetwork();
  void showWindowCameraControls();
  void showWindowScriptControls();
  void showWindowTriggerControls();
  void showWindowSession();
  void showWindowPresets();
  void showWindowLoupe1();
  void showWindowLoupe2();
  void showWindowLiveView1();
  void showWindowLiveView2();
  void showWindowLiveView3();
  void showWindowLiveView4();
  void showWindowLog();
  void barcodeSelectionChanged();
  void cameraSelectionChanged();
  void nodeSelectionChanged();
  void photoSelectionChanged();

 public slots:
  // --- selections: each rewrites one selection and announces it -----------
  void setPrimaryCamera(ob::CameraId cameraId);
  void selectBarcode(ob::BarcodeId barcodeId);
  void selectBarcodeList(QModelIndexList selection);
  void selectCamera(ob::CameraId cameraId);
  void selectAllCameras(ob::CameraId cameraId);
  void selectCameraGroup(string_t group, ob::CameraId cameraId);
  void selectCameraList(QModelIndexList selection);
  void selectNode(ob::NodeId nodeId);
  void selectNodeList(QModelIndexList selection);
  void selectPhoto(ob::PhotoId photoId);
  void selectPhotoList(QModelIndexList selection);

  // --- a table row activated ----------------------------------------------
  void barcodeActivateIndex(QModelIndex index);
  void cameraActivate(QModelIndex index);
  void nodeActivate(QModelIndex index);
  void photoActivate(QModelIndex index);

  // --- application-wide and camera commands --------------------------------
  void detectCameras();
  void syncClocks();
  void checkClocks();
  void syncBatchNumber();
  void cameraConnect();
  void cameraDisconnect();
  void cameraShoot();
  void cameraMultiShoot();
  void cameraAutofocus();
  void cameraIdentify();
  void cameraPressShutterButton();
  void cameraSetShutterButtonOff();
  void cameraSetShutterButtonHalf();
  void cameraSetShutterButtonFull();
  void cameraPowerZoomPosition(int position);
  void cameraPowerZoomTele();
  void cameraPowerZoomWide();
  void cameraPowerZoomStop();
  void cameraRename();
  void cameraSetGroup();
  void cameraSetTriggerIndex();
  void cameraSetOrientation(Orientation orientation);
  void cameraLiveviewFocusNear1();
  void cameraLiveviewFocusNear2();
  void cameraLiveviewFocusNear3();
  void cameraLiveviewFocusFar1();
  void cameraLiveviewFocusFar2();
  void cameraLiveviewFocusFar3();
  void cameraLiveviewPosition(int x, int y);
  void cameraEnableLiveview(bool enable);
  void cameraEnableLiveviewZoom(bool enable);
  void cameraEnableLiveviewDOF(bool enable);
  void cameraEnableVideo(bool enable);
  void cameraSetAperture(QString value);
  void cameraSetShutterSpeed(QString value);
  void cameraSetISO(QString value);
  void cameraSetExposure(QString value);
  void cameraSetQuality(QString value);
  void cameraSetProgramMode(QString value);
  void cameraSetMeteringMode(QString value);
  void cameraSetFocusMode(QString value);
  void cameraSetDriveMode(QString value);
  void cameraSetWhiteBalance(QString value);
  void cameraSetColourTemperature(QString value);
  void cameraSetStorage(QString value);
  void cameraSetMirrorLockup(QString value);
  void cameraSetPixelShiftMode(QString value);
  void cameraSetControlMode(QString value);
  void cameraSetBulbTimer(double seconds);
  void cameraSetLiveviewFPS(int fps);
  void cameraSetLiveviewVideoFPS(int fps);
  void cameraDecrAperture();
  void cameraDecrShutterSpeed();
  void cameraDecrISO();
  void cameraDecrExposure();
  void cameraDecrQuality();
  void cameraDecrProgramMode();
  void cameraDecrMeteringMode();
  void cameraDecrFocusMode();
  void cameraDecrDriveMode();
  void cameraDecrWhiteBalance();
  void cameraDecrColourTemperature();
  void cameraDecrStorage();
  void cameraDecrMirrorLockup();
  void cameraDecrPixelShiftMode();
  void cameraDecrControlMode();
  void cameraIncrAperture();
  void cameraIncrShutterSpeed();
  void cameraIncrISO();
  void cameraIncrExposure();
  void cameraIncrQuality();
  void cameraIncrProgramMode();
  void cameraIncrMeteringMode();
  void cameraIncrFocusMode();
  void cameraIncrDriveMode();
  void cameraIncrWhiteBalance();
  void cameraIncrColourTemperature();
  void cameraIncrStorage();
  void cameraIncrMirrorLockup();
  void cameraIncrPixelShiftMode();
  void cameraIncrControlMode();
  void cameraFormat();
  void cameraFormatAll();
  void cameraImportPhotos();
  void cameraImportPhotosAll();
  void cameraSetTriggerInterval(int milliseconds);
  void cameraSetLatchIndex(int index);
  void cameraEngageLatch();
  void cameraReleaseLatch();
  void cameraEngageTrigger();
  void cameraReleaseTrigger();
  void cameraCancelTrigger();
  void cameraSynchronisedTrigger();

  // --- node commands ---------------------------------------------------------
  void nodeRename();
  void nodeReconnect();
  void nodeAdd();
  void nodeRemove();
  void nodeSetNetworkMode(GridNetworkMode mode);
  void nodeClean();
  void nodeCleanLocal();
  void nodeCleanRemote();
  void nodeCleanAll();
  void nodeTransferLog();

  // --- photo commands --------------------------------------------------------
  void photoDownload();
  void photoTransfer();
  void photoReshoot();
  void photoView();
  void photoRename();
  void photoRecomputeName();
  void photoScanBarcode();
  void photoHide();
  void photoUnhide();
  void photoSetRating(int rating);
  void photoDelete();
  void photoDeleteAndRollback();
  void photoBackup();
  void photoEdit();
  void photoBrowse();
  void photoDownloadAll();
  void photoTransferAll();
  void photoHideAll();
  void photoUnhideAll();
  void photoDeleteAll();
  void photoBackupAll();
  void photoCancelBackup();
  void photoCancelTransfers();

  // --- barcode commands ------------------------------------------------------
  void barcodeActivate();
  void barcodeView();
  void barcodeHide();
  void barcodeUnhide();
  void barcodeHideAll();
  void barcodeUnhideAll();
  void barcodeDelete();
  void barcodeDeleteAll();

 private:
  // Selects the node that holds the camera (-1 when it has none).
  void selectNodeOfCamera(CameraId cameraId);
  // The property commands that the Set, Incr and Decr families share.
  void setProperty(uint32_t type, const string_t& value);
  void stepProperty(uint32_t type, int32_t step);
  // The clean and format dialogs, run to the end: true when the user
  // agreed twice. The commands build their selection only afterwards.
  static bool cleanConfirmed();
  static bool formatConfirmed();
  // Every network node, in ascending id order (none when the lookup failed).
  NodeSelection networkNodeSelection();
  // The row of a Single photo selection with a valid id; false otherwise.
  bool selectedPhotoRow(PhotoRecord& photo);
  void deletePhotos(const PhotoSelection& selection);

  BarcodeSelection m_barcodeSelection;
  CameraSelection m_cameraSelection;
  NodeSelection m_nodeSelection;
  PhotoSelection m_photoSelection;
  bool m_viewerConnected = false;
  int32_t m_triggerInterval = 0;
  int32_t m_latchIndex = 0;
  DbStatement m_barcodeInfoStatement;
  DbStatement m_barcodePhotoStatement;
  DbStatement m_networkNodeStatement;
};

}  // namespace ob

Q_DECLARE_METATYPE(string_t)
Q_DECLARE_METATYPE(Orientation)
Q_DECLARE_METATYPE(GridNetworkMode)
Q_DECLARE_METATYPE(ob::BarcodeId)
Q_DECLARE_METATYPE(ob::CameraId)
Q_DECLARE_METATYPE(ob::NodeId)
Q_DECLARE_METATYPE(ob::PhotoId)
