// The command hub: its selections, the activation of table rows and the
// viewing step shared by the photo and barcode commands.
#include "ob/gui/gui_actions.h"

#include "ob/core/core_log.h"
#include "ob/db/schema_context.h"
#include "ob/gui/gui_application.h"
#include "ob/gui/gui_mainwindow.h"
#include "ob/gui/gui_modelids.h"

namespace ob {

namespace {

// Holds the current barcode, camera, node and photo selections, which the command slots read when
// they run. A select call writes the fields first and emits its signal last, so a directly
// connected listener sees the finished state. Activating a barcode or photo row selects it and
// then runs a command that works from the held selection, not from the row. Selecting a valid
// camera also moves the node selection to that camera's node. Three statements prepared in the
// constructor serve the later barcode and node lookups.
const char kBarcodeInfoSql[] =
    "\n"
    "        SELECT info -- 0\n"
    "        FROM barcodes\n"
    "        WHERE id = ? -- BarcodeId\n"
    "    ";
// The inner join yields no row for a barcode without a matching photo, and barcodeView then keeps
// its defaults and shows nothing. It reads the columns by the numbers noted in the text, so
// reordering them means changing it too.
const char kBarcodePhotoSql[] =
    "\n"
    "        SELECT p.id,      -- 0\n"
    "               p.name,    -- 1\n"
    "               p.is_image,-- 2\n"
    "               p.location,-- 3\n"
    "               p.is_saved -- 4\n"
    "        FROM barcodes b\n"
    "        INNER JOIN photos p ON b.photo_id = p.id\n"
    "        WHERE b.id = ? -- BarcodeId\n"
    "    ";
// Takes no parameter, so networkNodeSelection steps it without a bind and collects the ids in
// ascending order.
const char kNetworkNodeSql[] =
    "\n"
    "        SELECT id -- 0\n"
    "        FROM nodes\n"
    "        WHERE is_network = 1\n"
    "        ORDER BY id\n"
    "    ";

// The ids above 0 of the rows, in row order.
template <class IdFn>
std::vector<int64_t> valid_ids(const QModelIndexList& rows, IdFn id_of) {
  // Order and duplicates are kept: ids 7, -1, 9, 7 give 7, 9, 7.
  std::vector<int64_t> ids;
  for (const QModelIndex& row : rows) {
    const int64_t id = id_of(row).value;
    if (id > 0) ids.push_back(id);
  }
  return ids;
}

// The list rule shared by barcodes, nodes and photos: one row selects it
// whatever its id; two or more select the valid ones, the first being current.
template <class Selection, class IdFn>
void select_list(Selection& sel, int64_t& current, std::vector<int64_t>& list, const QModelIndexList& rows,
                 uint8_t none_mode, uint8_t single_mode, uint8_t multiple_mode, IdFn id_of) {
  // Cleared before the branches so that an empty or single selection keeps no ids from an earlier
  // multiple one.
  list.clear();
  if (rows.isEmpty()) {
    sel.mode = none_mode;
    current = -1;
  } else if (rows.size() == 1) {
    sel.mode = single_mode;
    current = id_of(rows.first()).value;
  } else {
    sel.mode = multiple_mode;
    list = valid_ids(rows, id_of);
    // Rows with ids -1, 12, 15 leave the list 12, 15 and make 12 current. If no row is valid, the
    // mode is still the multiple one, with an empty list and -1 as current.
    current = list.empty() ? -1 : list.front();
  }
}

}  // namespace

Actions::Actions(QObject* parent) : QObject(parent) {
  // A queued connection stores copies of its arguments, so Qt's meta-type system has to know their
  // types; showInViewer sends a PhotoId that way.
  qRegisterMetaType<ob::PhotoId>("ob::PhotoId");
  qRegisterMetaType<ob::CameraId>("ob::CameraId");
  qRegisterMetaType<ob::BarcodeId>("ob::BarcodeId");
  qRegisterMetaType<ob::NodeId>("ob::NodeId");
  qRegisterMetaType<string_t>("string_t");
  qRegisterMetaType<Orientation>("Orientation");
  qRegisterMetaType<GridNetworkMode>("GridNetworkMode");
  SchemaContext schema(true);
  // Without an open schema the statements stay unprepared. Their users test isPrepared first and
  // treat that as no result, while selecting still works.
  if (!schema.isOpen()) return;
  DbConnection& connection = schema.connection();
  m_barcodeInfoStatement.prepare(connection, String(kBarcodeInfoSql));
  m_barcodePhotoStatement.prepare(connection, String(kBarcodePhotoSql));
  m_networkNodeStatement.prepare(connection, String(kNetworkNodeSql));
}

Actions::~Actions() {
  m_barcodeInfoStatement.release();
  m_barcodePhotoStatement.release();
  m_networkNodeStatement.release();
  m_barcodeSelection.clear();
  m_cameraSelection.clear();
  m_nodeSelection.clear();
  m_photoSelection.clear();
}

// --- selections -----------------------------------------------------------------

void Actions::selectBarcode(BarcodeId barcodeId) {
  // Must equal NODESELECTIONMODE_Single, because barcodeActivate and barcodeView compare the
  // barcode mode with that constant.
  m_barcodeSelection.mode = 1;
  m_barcodeSelection.barcodeId = barcodeId.value;
  m_barcodeSelection.barcodeIds.clear();
  emit barcodeSelectionChanged();
}

void Actions::selectBarcodeList(QModelIndexList selection) {
  // No row leaves a Single selection of nothing, so every later command on
  // it does nothing (unlike photos, whose empty list selects no mode at all).
  select_list(m_barcodeSelection, m_barcodeSelection.barcodeId, m_barcodeSelection.barcodeIds, selection, 1, 1, 2,
              &barcodeIdFromIndex);
  emit barcodeSelectionChanged();
}

void Actions::selectNode(NodeId nodeId) {
  m_nodeSelection.mode = NODESELECTIONMODE_Single;
  m_nodeSelection.nodeId = nodeId.value;
  m_nodeSelection.nodeIds.clear();
  emit nodeSelectionChanged();
}

void Actions::selectNodeList(QModelIndexList selection) {
  // No row and one row share the Single mode; an empty selection is told apart by its id of -1,
  // which makes nodeRename return at once.
  select_list(m_nodeSelection, m_nodeSelection.nodeId, m_nodeSelection.nodeIds, selection, NODESELECTIONMODE_Single,
              NODESELECTIONMODE_Single, NODESELECTIONMODE_Multiple, &nodeIdFromIndex);
  emit nodeSelectionChanged();
}

void Actions::selectPhoto(PhotoId photoId) {
  m_photoSelection.mode = PHOTOSELECTIONMODE_Single;
  m_photoSelection.photoId = photoId.value;
  m_photoSelection.photoIds.clear();
  emit photoSelectionChanged();
}

void Actions::selectPhotoList(QModelIndexList selection) {
  select_list(m_photoSelection, m_photoSelection.photoId, m_photoSelection.photoIds, selection,
              PHOTOSELECTIONMODE_None, PHOTOSELECTIONMODE_Single, PHOTOSELECTIONMODE_Multiple, &photoIdFromIndex);
  emit photoSelectionChanged();
}

// Whatever id the lookup returns goes straight to selectNode, so the earlier node selection is
// replaced in any case.
void Actions::selectNodeOfCamera(CameraId cameraId) { selectNode(SchemaContext(true).findNodeIdByCameraId(cameraId)); }

void Actions::selectCamera(CameraId cameraId) {
  m_cameraSelection.mode = CAMERASELECTIONMODE_Single;
  m_cameraSelection.cameraId = cameraId.value;
  m_cameraSelection.cameraIds.clear();
  m_cameraSelection.groupName = String();
  // An invalid camera leaves the node selection alone. For a valid one the node signal goes out
  // before the camera signal, with the camera fields already set.
  if (cameraId.isValid()) selectNodeOfCamera(cameraId);
  emit cameraSelectionChanged();
}

void Actions::selectAllCameras(CameraId cameraId) {
  m_cameraSelection.mode = CAMERASELECTIONMODE_All;
  // The id does not narrow the selection, since the mode covers every camera; it only names the
  // primary one, which setPrimaryCamera can change later.
  m_cameraSelection.cameraId = cameraId.value;
  m_cameraSelection.cameraIds.clear();
  m_cameraSelection.groupName = String();
  if (cameraId.isValid()) selectNodeOfCamera(cameraId);
  emit cameraSelectionChanged();
}

void Actions::selectCameraGroup(string_t group, CameraId cameraId) {
  m_cameraSelection.mode = CAMERASELECTIONMODE_Group;
  m_cameraSelection.cameraId = cameraId.value;
  m_cameraSelection.cameraIds.clear();
  // The group is held by name and not resolved to ids here, so cameraIds stays empty.
  m_cameraSelection.groupName = group;
  if (cameraId.isValid()) selectNodeOfCamera(cameraId);
  emit cameraSelectionChanged();
}

void Actions::selectCameraList(QModelIndexList selection) {
  if (selection.size() == 1) {
    selectCamera(cameraIdFromIndex(selection.first()));
    // selectCamera has already emitted the signal, so going on would announce the change twice.
    return;
  }
  m_cameraSelection.cameraIds.clear();
  m_cameraSelection.groupName = String();
  if (selection.isEmpty()) {
    m_cameraSelection.mode = CAMERASELECTIONMODE_Single;
    m_cameraSelection.cameraId = -1;
  } else {
    const CameraId primary = cameraIdFromIndex(selection.first());
    m_cameraSelection.mode = CAMERASELECTIONMODE_Multiple;
    // Unlike the shared list rule, the first row is primary even if its id is invalid: ids -1, 4,
    // 6 give -1 as primary and 4, 6 as the list, and the node selection stays.
    m_cameraSelection.cameraId = primary.value;
    m_cameraSelection.cameraIds = valid_ids(selection, &cameraIdFromIndex);
    if (primary.isValid()) selectNodeOfCamera(primary);
  }
  emit cameraSelectionChanged();
}

void Actions::setPrimaryCamera(CameraId cameraId) {
  const uint8_t mode = m_cameraSelection.mode;
  // None and Multiple collapse to a Single selection of this camera. The other modes keep their
  // extent and change only the primary id, without moving the node selection.
  if (mode == CAMERASELECTIONMODE_None || mode == CAMERASELECTIONMODE_Multiple) {
    selectCamera(cameraId);
    return;
  }
  m_cameraSelection.cameraId = cameraId.value;
  emit cameraSelectionChanged();
}

// --- activation -----------------------------------------------------------------

void Actions::barcodeActivateIndex(QModelIndex index) {
  const BarcodeId id = barcodeIdFromIndex(index);
  if (!id.isValid()) return;
  selectBarcode(id);
  barcodeActivate();
}

void Actions::cameraActivate(QModelIndex) {}

void Actions::nodeActivate(QModelIndex) {}

void Actions::photoActivate(QModelIndex index) {
  const PhotoId id = photoIdFromIndex(index);
  if (!id.isValid()) return;
  const PhotoRecord photo = SchemaContext(true).getPhoto(id);
  // Orphaned and deleted photos have nothing to show or fetch.
  if (photo.location != PHOTOLOCATION_Camera && photo.location != PHOTOLOCATION_LocalDisk) return;
  // Selected only after the checks, so activating a row that is refused keeps the earlier
  // selection.
  selectPhoto(id);
  // A saved video also goes to photoView, which returns without showing it because it requires an
  // image.
  if (photo.is_saved) {
    photoView();
  } else {
    photoDownload();
  }
}

// --- the viewer -------------------------------------------------------------------

void Actions::showInViewer(PhotoId photoId) {
  // The connection is made by the first call that finds a main window. The flag keeps it to one,
  // as a second connection would deliver each photo twice; without a window it stays false and the
  // next call tries again.
  if (!m_viewerConnected) {
    GUIApplication* app = GUIApplication::current();
    MainWindow* window = app != nullptr ? app->mainWindow() : nullptr;
    if (!OB_ASSERT(window != nullptr)) {
      // Nothing to show it in; the signal still goes to whoever listens.
    } else {
      // Queued, so the window handles the photo from its event loop after this call has returned.
      connect(this, &Actions::viewPhoto, window, &MainWindow::handleViewPhoto, Qt::QueuedConnection);
      m_viewerConnected = true;
    }
  }
  emit viewPhoto(photoId);
}

}  // namespace ob
