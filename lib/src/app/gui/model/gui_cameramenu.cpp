/*
 * Offers the commands on the selected cameras as a menu, with submenus for orientations and stored
 * presets. The setters and popup methods store the selection in Actions and then call
 * updateForSelection(), which reads it back, loads the camera and enables the entries that fit its
 * status. The facts the entries depend on are remembered to skip needless work. The presets
 * submenu is rebuilt only when the version of the presets has moved or the rows of the sorted
 * presets model have changed. Submenu entries carry their value as action data, which the slots
 * read back through sender().
 */
#include "ob/gui/gui_cameramenu.h"

#include <QAbstractItemView>
#include <QSortFilterProxyModel>

#include "gui_menurows.h"
#include "ob/app/app_context.h"
#include "ob/app/app_qtconvert.h"
#include "ob/core/core_assert.h"
#include "ob/db/schema_context.h"
#include "ob/gui/gui_actions.h"
#include "ob/gui/gui_application.h"
#include "ob/gui/gui_presetsmodel.h"

namespace ob {

namespace {

constexpr uint8_t kCameraMenuNoMode = 5;  // no CameraSelection mode: the first camera always sets the entries

// The orientations the cameras are turned by, in menu order.
constexpr Orientation kOrientations[] = {ORIENTATION_None, ORIENTATION_Rotate90, ORIENTATION_Rotate180,
                                         ORIENTATION_Rotate270};

// The preset id an entry carries: the presets model's typed id (which Qt
// cannot convert to a number by itself), or a plain number.
int64_t preset_id_of(const QVariant& data) {
  using PresetId = RecordId<TABLEID_camera_presets>;
  // The type is tested first because a failed conversion would quietly give 0 instead of the
  // preset's id.
  if (data.metaType() == QMetaType::fromType<PresetId>()) return data.value<PresetId>().value;
  return data.value<qlonglong>();
}

}  // namespace

CameraMenu::CameraMenu(Actions* actions, QWidget* parent)
    : QMenu(parent), m_actions(actions), m_status(CAMERASTATUS_Absent), m_mode(kCameraMenuNoMode) {
  m_presetsModel = new CameraPresetsModel(this);
  m_presetsProxy = new QSortFilterProxyModel(this);
  m_presetsProxy->setSourceModel(m_presetsModel);
  // Keeps the presets sorted when rows are added or renamed later, not just at the sort() below.
  m_presetsProxy->setDynamicSortFilter(true);
  m_presetsProxy->setSortCaseSensitivity(Qt::CaseSensitive);
  m_presetsProxy->sort(0, Qt::AscendingOrder);
  // The presets' stamp moves when a preset is stored, but the model learns of
  // the row only at the next dispatch of database changes: a refresh in
  // between would copy the new stamp over the old rows and keep them. Any
  // change of the rows therefore asks for a rebuild too.
  auto stale = [this] { version_reset(m_presetsVersion); };
  connect(m_presetsProxy, &QAbstractItemModel::rowsInserted, this, stale);
  connect(m_presetsProxy, &QAbstractItemModel::rowsRemoved, this, stale);
  connect(m_presetsProxy, &QAbstractItemModel::modelReset, this, stale);
  connect(m_presetsProxy, &QAbstractItemModel::dataChanged, this, stale);
  connect(m_presetsProxy, &QAbstractItemModel::layoutChanged, this, stale);

  // The commands take no argument: they act on the selection in Actions at the moment of the
  // click, so the selection must be stored there before the menu is used.
  auto entry = [this](const QIcon& picture, const QString& text, void (Actions::*command)()) {
    return menu_add_command(this, picture, text, m_actions, command);
  };
  m_shoot = entry(menu_icon(&Resources::cameraBodyIcon), tr("Shoot"), &Actions::cameraShoot);
  m_autofocus = entry(menu_icon(&Resources::cameraLensIcon), tr("Auto Focus"), &Actions::cameraAutofocus);
  m_connect = entry(menu_icon(&Resources::plusIcon), tr("Connect"), &Actions::cameraConnect);
  m_disconnect = entry(menu_icon(&Resources::minusIcon), tr("Disconnect"), &Actions::cameraDisconnect);
  m_identify = entry(menu_icon(&Resources::questionIcon), tr("Identify"), &Actions::cameraIdentify);
  m_rename = entry(menu_icon(&Resources::editSignatureIcon), tr("Rename"), &Actions::cameraRename);
  m_renameNode = entry(menu_icon(&Resources::editSignatureIcon), tr("Rename Node"), &Actions::nodeRename);
  m_setGroup = entry(menu_icon(&Resources::editSignatureIcon), tr("Set Group"), &Actions::cameraSetGroup);
  m_setTriggerIndex =
      entry(menu_icon(&Resources::triggerIndexIcon), tr("Set Trigger Index"), &Actions::cameraSetTriggerIndex);
  m_importPhotos = entry(menu_icon(&Resources::cameraBodyIcon), tr("Import Photos"), &Actions::cameraImportPhotos);

  m_orientationMenu = new QMenu(tr("Set Orientation"), this);
  // addMenu() returns the action that stands for the submenu in this menu. It is kept because
  // enabling and disabling go through it.
  m_orientationMenuAction = addMenu(m_orientationMenu);
  m_orientationMenuAction->setIcon(menu_icon(&Resources::arrowCircleIcon));
  m_presetsMenu = new QMenu(tr("Apply Preset"), this);
  m_presetsMenuAction = addMenu(m_presetsMenu);
  m_presetsMenuAction->setIcon(menu_icon(&Resources::documentTaskIcon));

  m_selectInCameraControls = addAction(tr("Select in Camera Controls"));
  connect(m_selectInCameraControls, &QAction::triggered, this, &CameraMenu::selectInCameraControls);
  m_viewLatestPhoto = addAction(menu_icon(&Resources::cameraBodyIcon), tr("View Latest Photo"));
  connect(m_viewLatestPhoto, &QAction::triggered, this, &CameraMenu::viewLatestPhoto);

  setAllEnabled(false);
  // Refreshes the entries again right before the menu opens, as the camera's status may have
  // changed since it was selected.
  connect(this, &QMenu::aboutToShow, this, &CameraMenu::updateForSelection);
  // The orientations are a fixed list, so this submenu is filled once, unlike the presets.
  updateOrientationMenu();
}

CameraMenu::~CameraMenu() = default;

void CameraMenu::setAllEnabled(bool enabled) {
  for (QAction* action : actions()) action->setEnabled(enabled);
}

// The selection has to be stored before the refresh, which reads it from Actions. popup() returns
// at once and does not wait for a choice.
void CameraMenu::popupForCamera(CameraId cameraId, const QPoint& globalPos) {
  m_actions->selectCamera(cameraId);
  updateForSelection();
  popup(globalPos);
}

void CameraMenu::setCamera(CameraId cameraId) {
  m_actions->selectCamera(cameraId);
  updateForSelection();
}

// Needs sender(), which is set only while a signal is being delivered, so this must be run as a
// connected slot.
void CameraMenu::setCameraSelection(const QItemSelection& selected, const QItemSelection&) {
  m_actions->selectCameraList(menu_rows_of_selection(sender(), selected));
  updateForSelection();
}

void CameraMenu::popupFromTable(const QPoint& pos) {
  QAbstractItemView* view = menu_sender_view(sender());
  if (view == nullptr) return;
  m_actions->selectCameraList(menu_rows_of_view(view));
  updateForSelection();
  menu_popup_at_view(this, view, pos);
}

void CameraMenu::updateForSelection() {
  // Comes first because hasPresets below is read from the submenu this call may rebuild.
  updatePresetsMenu();
  const CameraSelection& selection = m_actions->cameraSelection();
  const CameraId cameraId(selection.cameraId);
  if (cameraId.value <= 0) {
    // Disables the entries only on the step from a camera to none. Resetting the mode to a value
    // no selection has makes the next camera set the entries in full.
    if (m_cameraId.value > 0) {
      m_cameraId = CameraId();
      m_status = CAMERASTATUS_Absent;
      m_mode = kCameraMenuNoMode;
      setAllEnabled(false);
    }
    return;
  }
  // A camera whose row cannot be read counts as an Absent camera that can shoot.
  const CameraRecord camera = SchemaContext(true).getCamera(cameraId);
  const bool found = camera.id.value > 0;
  // A camera that is found must support capture and have its mirror lockup off to be offered
  // Shoot.
  const bool canShoot = !found || (camera.capture_is_supported && !camera.mirrorlockup_is_enabled);
  const uint8_t status = found ? static_cast<uint8_t>(camera.status) : static_cast<uint8_t>(CAMERASTATUS_Absent);
  const bool hasLatestPhoto = AppContext().db().findLastPhotoIdByCameraId(cameraId).value > 0;
  const bool hasPresets = !m_presetsMenu->isEmpty();
  // Another camera may have photos where this one has none, and the first
  // stored preset enables its submenu: both belong to what the entries follow.
  if (found && status == m_status && selection.mode == m_mode && canShoot == m_canShoot &&
      cameraId.value == m_cameraId.value && hasLatestPhoto == m_hasLatestPhoto && hasPresets == m_hasPresets) {
    // A camera that was not found never gets here, so its entries are set again at every refresh.
    return;
  }
  m_cameraId = cameraId;
  m_status = status;
  m_mode = selection.mode;
  m_canShoot = canShoot;
  m_hasLatestPhoto = hasLatestPhoto;
  m_hasPresets = hasPresets;

  // This entry and the group, trigger index and orientation entries need no connection, so they
  // are enabled for any selected camera.
  m_selectInCameraControls->setEnabled(true);
  m_viewLatestPhoto->setEnabled(hasLatestPhoto);
  m_setGroup->setEnabled(true);
  m_setTriggerIndex->setEnabled(true);
  m_orientationMenuAction->setEnabled(true);
  const bool single = selection.mode == CAMERASELECTIONMODE_Single;
  const bool gone = status == CAMERASTATUS_Absent || status == CAMERASTATUS_Lost;
  const bool disconnected = status == CAMERASTATUS_Disconnected;
  // Ready, Busy and Error cameras are connected; any other mode mixes cameras.
  const bool connected = !single || (!gone && !disconnected);
  // A single Ready camera that can shoot gets Shoot, Auto Focus, Disconnect, Identify and Import
  // Photos but not Connect. A single Disconnected one gets Connect, Rename and Rename Node out of
  // this group. With several cameras both Connect and Disconnect are offered, while the two rename
  // entries are off.
  m_shoot->setEnabled(connected && canShoot);
  m_autofocus->setEnabled(connected);
  m_connect->setEnabled(!single || disconnected);
  m_disconnect->setEnabled(connected);
  m_identify->setEnabled(connected);
  m_rename->setEnabled(single);
  // Renaming a node needs a single camera that is neither Absent nor Lost, while Rename above also
  // works for those.
  m_renameNode->setEnabled(single && !gone);
  m_importPhotos->setEnabled(connected);
  m_presetsMenuAction->setEnabled(connected && hasPresets);
}

void CameraMenu::updatePresetsMenu() {
  Presets& presets = AppContext().presets();
  if (!version_differs(m_presetsVersion, presets.version)) return;
  // The version is taken over before the rows are copied. Any later change of the rows resets it
  // through the constructor's connections, which leads to another rebuild.
  version_assign(m_presetsVersion, presets.version);
  // Clearing also deletes the old actions, which the submenu owns, together with their
  // connections.
  m_presetsMenu->clear();
  for (int row = 0; row < m_presetsProxy->rowCount(); ++row) {
    const QModelIndex index = m_presetsProxy->index(row, 0);
    QAction* action = m_presetsMenu->addAction(index.data(Qt::DisplayRole).toString());
    // The preset's id travels with the action, so applyPreset() does not depend on the row, which
    // may move when the presets are sorted again.
    action->setData(index.data(Qt::UserRole));
    connect(action, &QAction::triggered, this, &CameraMenu::applyPreset);
  }
}

void CameraMenu::updateOrientationMenu() {
  m_orientationMenu->clear();
  for (const Orientation orientation : kOrientations) {
    QAction* action = m_orientationMenu->addAction(qstring_from_string(Orientation_to_string(orientation)));
    // Stored as an Orientation and read back as the same type in setOrientation().
    action->setData(QVariant::fromValue(orientation));
    connect(action, &QAction::triggered, this, &CameraMenu::setOrientation);
  }
}

void CameraMenu::applyPreset() {
  // One slot serves all the preset entries, and sender() tells which was clicked. A direct call
  // finds no action and does nothing.
  auto* action = qobject_cast<QAction*>(sender());
  if (action == nullptr) return;
  AppContext().presets().apply(preset_id_of(action->data()), *m_actions);
}

void CameraMenu::setOrientation() {
  auto* action = qobject_cast<QAction*>(sender());
  if (action == nullptr) return;
  m_actions->cameraSetOrientation(action->data().value<Orientation>());
}

void CameraMenu::selectInCameraControls() {
  GUIApplication* app = GUIApplication::current();
  if (!OB_ASSERT(app != nullptr)) return;
  // The camera is taken from the Actions this menu was given and handed to those of the
  // application.
  app->actions()->setPrimaryCamera(m_actions->selectedCamera());
}

void CameraMenu::viewLatestPhoto() {
  // Looked up again at the click, since the latest photo may have changed after the entry was
  // enabled. With no photo left nothing is selected or opened.
  const PhotoId photoId = AppContext().db().findLastPhotoIdByCameraId(m_actions->selectedCamera());
  if (photoId.value <= 0) return;
  // photoView() takes no argument, so the photo must be selected first.
  m_actions->selectPhoto(photoId);
  m_actions->photoView();
}

}  // namespace ob
