// Selections: validity, resolution to this computer's ids, their wire form in
// grid messages, and the nodes a selected request is sent to.
#include "ob/grid/grid_selection.h"

#include <algorithm>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "ob/core/core_assert.h"
#include "ob/core/core_stringarray.h"
#include "ob/db/schema_context.h"
#include "ob/grid/grid.h"
#include "ob/mtp/mtp_camera.h"

using ob::CameraSelection;
using ob::NodeSelection;
using ob::PhotoSelection;
using ob::SchemaContext;

namespace ob {

void CameraSelection::init() {
  mode = CAMERASELECTIONMODE_None;
  cameraId = -1;
  groupName = String();
}
void CameraSelection::clear() {
  init();
  cameraIds.clear();
}
void CameraSelection::assign(const CameraSelection& o) {
  mode = o.mode;
  cameraId = o.cameraId;
  cameraIds = o.cameraIds;
  groupName = o.groupName;
}
bool CameraSelection::isValid() const {
  switch (mode) {
    case CAMERASELECTIONMODE_Single: return cameraId > 0;
    case CAMERASELECTIONMODE_Group: return !string_is_empty(groupName);
    case CAMERASELECTIONMODE_Multiple: return !cameraIds.empty();
    case CAMERASELECTIONMODE_All: return true;
    default: return false;
  }
}

void NodeSelection::init() {
  mode = NODESELECTIONMODE_None;
  nodeId = -1;
}
void NodeSelection::clear() {
  init();
  nodeIds.clear();
}
void NodeSelection::assign(const NodeSelection& o) {
  mode = o.mode;
  nodeId = o.nodeId;
  nodeIds = o.nodeIds;
}
bool NodeSelection::isValid() const {
  switch (mode) {
    case NODESELECTIONMODE_Single: return nodeId > 0;
    case NODESELECTIONMODE_Multiple: return !nodeIds.empty();
    case NODESELECTIONMODE_All: return true;
    default: return false;
  }
}

void PhotoSelection::init() {
  mode = PHOTOSELECTIONMODE_None;
  photoId = -1;
}
void PhotoSelection::clear() {
  init();
  photoIds.clear();
}
void PhotoSelection::assign(const PhotoSelection& o) {
  mode = o.mode;
  photoId = o.photoId;
  photoIds = o.photoIds;
}
bool PhotoSelection::isValid() const {
  switch (mode) {
    case PHOTOSELECTIONMODE_Single: return photoId > 0;
    case PHOTOSELECTIONMODE_Multiple: return !photoIds.empty();
    case PHOTOSELECTIONMODE_All: return true;
    default: return false;
  }
}

void BarcodeSelection::init() {
  mode = 0;
  barcodeId = -1;
}
void BarcodeSelection::clear() {
  init();
  barcodeIds.clear();
}
void BarcodeSelection::assign(const BarcodeSelection& o) {
  mode = o.mode;
  barcodeId = o.barcodeId;
  barcodeIds = o.barcodeIds;
}
bool BarcodeSelection::isValid() const {
  switch (mode) {
    case 1: return barcodeId > 0;
    case 2: return !barcodeIds.empty();
    case 3: return true;
    default: return false;
  }
}

}  // namespace ob

namespace {

template <class Id>
std::vector<int64_t> values(const std::vector<Id>& ids) {
  std::vector<int64_t> out;
  out.reserve(ids.size());
  for (const Id& id : ids) out.push_back(id.value);
  return out;
}

// Keys of the ids in order; ids without a key are left out.
template <class F>
bool add_keys(msgbuilder_t& b, uint16_t field, const std::vector<int64_t>& ids, F&& key_of) {
  Stringarray keys;
  for (int64_t id : ids) {
    String key = key_of(id);
    if (!string_is_empty(key)) stringarray_append(keys, key);
  }
  return msgbuilder_add_astr(b, field, keys);
}

// Each key is looked up once, however often the list repeats it, and each id
// is selected once: a list of one key a million times costs one lookup and
// acts on one camera or photo once.
template <class F>
bool read_keys(const msgdata_t* d, uint16_t field, std::vector<int64_t>& out, F&& id_of) {
  Stringarray keys;
  if (!msgdata_find_astr(d, nullptr, field, keys)) return false;
  std::unordered_set<std::string_view> seen_keys;
  std::unordered_set<int64_t> seen_ids;
  seen_keys.reserve(stringarray_size(keys));
  for (uint32_t i = 0; i < stringarray_size(keys); ++i) {
    const string_t& key = stringarray_get(keys, i);
    if (!seen_keys.emplace(string_cstr(key), string_length(key)).second) continue;
    const int64_t id = id_of(key);
    if (id > 0 && seen_ids.insert(id).second) out.push_back(id);
  }
  return !out.empty();
}

}  // namespace

void grid_camera_ids(grid_t& grid, const CameraSelection& s, std::vector<int64_t>& out) {
  out.clear();
  switch (s.mode) {
    case CAMERASELECTIONMODE_Single: out.push_back(s.cameraId); break;
    case CAMERASELECTIONMODE_Group: out = values(SchemaContext(true).findCameraIdsByGroup(s.groupName)); break;
    case CAMERASELECTIONMODE_Multiple: out = s.cameraIds; break;
    case CAMERASELECTIONMODE_All: out = values(SchemaContext(true).findAllCameraIds()); break;
    default: OB_ASSERT(false); break;
  }
}

void grid_node_ids(grid_t& grid, const NodeSelection& s, std::vector<int64_t>& out) {
  out.clear();
  switch (s.mode) {
    case NODESELECTIONMODE_Single: out.push_back(s.nodeId); break;
    case NODESELECTIONMODE_Multiple: out = s.nodeIds; break;
    case NODESELECTIONMODE_All: out = values(SchemaContext(true).findAllNodeIds()); break;
    default: OB_ASSERT(false); break;
  }
}

void grid_photo_ids(grid_t& grid, const PhotoSelection& s, std::vector<int64_t>& out) {
  out.clear();
  switch (s.mode) {
    case PHOTOSELECTIONMODE_Single: out.push_back(s.photoId); break;
    case PHOTOSELECTIONMODE_Multiple: out = s.photoIds; break;
    case PHOTOSELECTIONMODE_All: out = values(SchemaContext(true).findAllPhotoIds()); break;
    default: OB_ASSERT(false); break;
  }
}

void grid_barcode_ids(grid_t& grid, const ob::BarcodeSelection& s, std::vector<int64_t>& out) {
  out.clear();
  switch (s.mode) {
    case 1: out.push_back(s.barcodeId); break;
    case 2: out = s.barcodeIds; break;
    case 3: out = values(SchemaContext(true).findAllBarcodeIds()); break;
    default: OB_ASSERT(false); break;
  }
}

bool grid_write_camera_selection(grid_t& grid, msgbuilder_t& b, const CameraSelection& s) {
  if (!msgbuilder_add_str(b, MSGPARAM_CameraSelection, CameraSelectionMode_to_string(s.mode))) return false;
  SchemaContext schema(true);
  auto key_of = [&](int64_t id) { return schema.getCameraKeyById(ob::CameraId(id)); };
  switch (s.mode) {
    case CAMERASELECTIONMODE_Single: {
      const String key = key_of(s.cameraId);
      return !string_is_empty(key) && msgbuilder_add_str(b, MSGPARAM_CameraKey, key);
    }
    case CAMERASELECTIONMODE_Group: return msgbuilder_add_str(b, MSGPARAM_CameraGroup, s.groupName);
    case CAMERASELECTIONMODE_Multiple: return add_keys(b, MSGPARAM_CameraKeys, s.cameraIds, key_of);
    case CAMERASELECTIONMODE_All: return true;
    default: return false;
  }
}

bool grid_write_node_selection(grid_t& grid, msgbuilder_t& b, const NodeSelection& s) {
  if (!msgbuilder_add_str(b, GRIDPARAM_NodeSelection, NodeSelectionMode_to_string(s.mode))) return false;
  auto key_of = [&](int64_t id) { return grid_node_key_by_id(grid, id); };
  switch (s.mode) {
    case NODESELECTIONMODE_Single: {
      const String key = key_of(s.nodeId);
      return !string_is_empty(key) && msgbuilder_add_str(b, GRIDPARAM_NodeKey, key);
    }
    case NODESELECTIONMODE_Multiple: return add_keys(b, GRIDPARAM_NodeKeys, s.nodeIds, key_of);
    case NODESELECTIONMODE_All: return true;
    default: return false;
  }
}

bool grid_write_photo_selection(grid_t& grid, msgbuilder_t& b, const PhotoSelection& s) {
  if (!msgbuilder_add_str(b, MSGPARAM_PhotoSelection, PhotoSelectionMode_to_string(s.mode))) return false;
  SchemaContext schema(true);
  auto key_of = [&](int64_t id) { return schema.getPhotoUuidById(ob::PhotoId(id)); };
  switch (s.mode) {
    case PHOTOSELECTIONMODE_Single: {
      const String key = key_of(s.photoId);
      return !string_is_empty(key) && msgbuilder_add_str(b, MSGPARAM_PhotoKey, key);
    }
    case PHOTOSELECTIONMODE_Multiple: return add_keys(b, MSGPARAM_PhotoKeys, s.photoIds, key_of);
    case PHOTOSELECTIONMODE_All: return true;
    default: return false;
  }
}

bool grid_read_camera_selection(grid_t& grid, const msgdata_t* d, CameraSelection& s) {
  s.clear();
  String text;
  if (d == nullptr || !msgdata_find_str(d, nullptr, MSGPARAM_CameraSelection, text)) return false;
  s.mode = CameraSelectionMode_from_string(text);
  SchemaContext schema(true);
  auto id_of = [&](const string_t& key) { return schema.findCameraIdByUuid(key).value; };
  switch (s.mode) {
    case CAMERASELECTIONMODE_All: return true;
    case CAMERASELECTIONMODE_Single:
      if (!msgdata_find_str(d, nullptr, MSGPARAM_CameraKey, text)) return false;
      s.cameraId = id_of(text);
      return s.cameraId > 0;
    case CAMERASELECTIONMODE_Group: return msgdata_find_str(d, nullptr, MSGPARAM_CameraGroup, s.groupName);
    case CAMERASELECTIONMODE_Multiple: return read_keys(d, MSGPARAM_CameraKeys, s.cameraIds, id_of);
    default: return false;
  }
}

bool grid_read_node_selection(grid_t& grid, const msgdata_t* d, NodeSelection& s) {
  s.clear();
  if (d == nullptr) return false;
  String text;
  // A node record names its node by key alone: Single.
  s.mode = msgdata_find_str(d, nullptr, GRIDPARAM_NodeSelection, text) ? NodeSelectionMode_from_string(text)
                                                                         : NODESELECTIONMODE_Single;
  auto id_of = [&](const string_t& key) { return grid_node_id_by_key(grid, key); };
  switch (s.mode) {
    case NODESELECTIONMODE_All: return true;
    case NODESELECTIONMODE_Single:
      if (!msgdata_find_str(d, nullptr, GRIDPARAM_NodeKey, text)) return false;
      s.nodeId = id_of(text);
      return s.nodeId > 0;
    case NODESELECTIONMODE_Multiple: return read_keys(d, GRIDPARAM_NodeKeys, s.nodeIds, id_of);
    default: return false;
  }
}

bool grid_read_photo_selection(grid_t& grid, const msgdata_t* d, PhotoSelection& s) {
  s.clear();
  String text;
  if (d == nullptr || !msgdata_find_str(d, nullptr, MSGPARAM_PhotoSelection, text)) return false;
  s.mode = PhotoSelectionMode_from_string(text);
  SchemaContext schema(true);
  auto id_of = [&](const string_t& key) { return schema.findPhotoIdByUuid(key).value; };
  switch (s.mode) {
    case PHOTOSELECTIONMODE_All: return true;
    case PHOTOSELECTIONMODE_Single:
      if (!msgdata_find_str(d, nullptr, MSGPARAM_PhotoKey, text)) return false;
      s.photoId = id_of(text);
      return s.photoId > 0;
    case PHOTOSELECTIONMODE_Multiple: return read_keys(d, MSGPARAM_PhotoKeys, s.photoIds, id_of);
    default: return false;
  }
}

namespace {

// The present cameras of the selection, by the node that has them.
std::unordered_map<int64_t, uint32_t> present_cameras_by_node(grid_t& grid, const CameraSelection& s) {
  std::unordered_map<int64_t, uint32_t> out;
  std::vector<int64_t> ids;
  grid_camera_ids(grid, s, ids);
  SchemaContext schema(true);
  for (int64_t id : ids) {
    const ob::CameraRecord camera = schema.getCamera(ob::CameraId(id));
    if (!camera.id.isValid() || camera.status == CAMERASTATUS_Absent || camera.status == CAMERASTATUS_Lost) continue;
    if ((grid.count_connected || grid.count_triggerable) && !CameraStatus_is_connected(camera.status)) continue;
    if (grid.count_triggerable && schema.findCameraMetadataByCameraId(camera.id).trigger_index < 0) continue;
    if (camera.node_id.value > 0) out[camera.node_id.value] += 1;
  }
  return out;
}

// The computers holding a selected camera: only their answers count.
std::vector<int64_t> camera_holders(grid_t& grid, const CameraSelection& s) {
  std::vector<int64_t> ids;
  grid_camera_ids(grid, s, ids);
  const std::unordered_set<int64_t> selected(ids.begin(), ids.end());
  std::unordered_set<int64_t> holders;
  for (const auto& [camera, node] : SchemaContext(true).findCameraIdsWithNodeId())
    if (node.value > 0 && selected.count(camera.value) != 0) holders.insert(node.value);
  return std::vector<int64_t>(holders.begin(), holders.end());
}

// The computers holding a selected photo: only their answers count.
std::vector<int64_t> photo_holders(grid_t& grid, const PhotoSelection& s) {
  std::unordered_set<int64_t> holders;
  SchemaContext schema(true);
  if (s.mode == PHOTOSELECTIONMODE_All) {
    for (uint64_t i = 0; i < array_size(grid.nodes); ++i) {
      const gridnode_t* node = *array_at(grid.nodes, i);
      if (node->is_network && node->nodeId > 0 && !schema.findPhotoIdsWithLocationByNodeId(ob::NodeId(node->nodeId)).empty())
        holders.insert(node->nodeId);
    }
  } else {
    std::vector<int64_t> ids;
    grid_photo_ids(grid, s, ids);
    for (int64_t id : ids) {
      const int64_t node = schema.findNodeIdByPhotoId(ob::PhotoId(id)).value;
      if (node > 0) holders.insert(node);
    }
  }
  return std::vector<int64_t>(holders.begin(), holders.end());
}

}  // namespace

void grid_send_cameras(grid_t& grid, const CameraSelection& s, msg_t* request) {
  switch (s.mode) {
    case CAMERASELECTIONMODE_Single: grid_send(grid, grid_find_node_by_camera(grid, s.cameraId), request); break;
    case CAMERASELECTIONMODE_Group:
    case CAMERASELECTIONMODE_Multiple:
    case CAMERASELECTIONMODE_All: {
      // Every node gets it as by grid_broadcast (a computer may have cameras
      // this one does not know yet), but only the answers of the computers
      // holding a selected camera count.
      const std::vector<int64_t> holders = camera_holders(grid, s);
      if (!grid.count_cameras) {
        grid_broadcast_to_holders(grid, request, holders);
        break;
      }
      // The reply is made of the cameras that take part, as every computer
      // asked says in its answer: this computer's camera threads and each
      // peer that is a part (its threads' answers). The table only routes:
      // a camera it places here may be gone from its thread already, or one
      // there may have come. The computers known to hold a selected camera
      // are parts; the others are told aside, unless no camera is known
      // anywhere (a camera moved to a computer that has not said so yet):
      // then every computer is asked and its answer counts. A computer told
      // aside may hold a camera this table places elsewhere: a reply of no
      // camera waits for its answer, and the cameras it says took part
      // count. A request nobody can take part in by this table (no present
      // camera here, no computer to ask) is sent to no one: a camera only
      // this computer's thread knows of yet is one the table does not show
      // either.
      const std::unordered_map<int64_t, uint32_t> present = present_cameras_by_node(grid, s);
      uint32_t here = 0;
      for (uint64_t i = 0; i < array_size(grid.nodes); ++i) {
        const gridnode_t* node = *array_at(grid.nodes, i);
        auto found = present.find(node->nodeId);
        if (!node->is_network && found != present.end()) here += found->second;
      }
      bool peers = false;
      std::vector<gridnode_t*> others;
      for (uint64_t i = 0; i < array_size(grid.nodes); ++i) {
        gridnode_t* node = *array_at(grid.nodes, i);
        if (!node->is_network) continue;
        if (std::find(holders.begin(), holders.end(), node->nodeId) == holders.end()) {
          others.push_back(node);
        } else if (grid_send(grid, node, request)) {
          peers = true;
        }
      }
      const bool ask_everyone = here == 0 && !peers;
      for (gridnode_t* node : others) {
        if (!ask_everyone) {
          grid_send_aside_counted(grid, node, request);
        } else if (grid_send(grid, node, request)) {
          peers = true;
        }
      }
      // A peer's request reaches this computer's camera threads whatever its
      // table says: their cameras are theirs to know.
      const gridnode_t* from = grid.handler_requestnode;
      if (here == 0 && !peers && (from == nullptr || !from->is_network)) break;
      for (uint64_t i = 0; i < array_size(grid.nodes); ++i) {
        gridnode_t* node = *array_at(grid.nodes, i);
        if (!node->is_network) grid_send(grid, node, request);
      }
      break;
    }
    default: break;
  }
}

void grid_send_nodes(grid_t& grid, const NodeSelection& s, msg_t* request) {
  switch (s.mode) {
    case NODESELECTIONMODE_Single: grid_send(grid, grid_find_node(grid, s.nodeId), request); break;
    case NODESELECTIONMODE_Multiple:
      for (int64_t id : s.nodeIds) grid_send(grid, grid_find_node(grid, id), request);
      break;
    case NODESELECTIONMODE_All: grid_broadcast(grid, request); break;
    default: break;
  }
}

void grid_send_photos(grid_t& grid, const PhotoSelection& s, msg_t* request) {
  switch (s.mode) {
    case PHOTOSELECTIONMODE_Single: grid_send(grid, grid_find_node_by_photo(grid, s.photoId), request); break;
    case PHOTOSELECTIONMODE_Multiple:
    case PHOTOSELECTIONMODE_All:
      grid.holders_unreached = grid_broadcast_to_holders(grid, request, photo_holders(grid, s));
      break;
    default: break;
  }
}
