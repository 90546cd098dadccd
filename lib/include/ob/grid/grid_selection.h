#pragma once
// Selections: which cameras, nodes or photos a grid command concerns. Record ids
// stay on this computer; in grid messages a selection travels by keys (camera
// uuid, node address, photo uuid) that every computer maps back to its own ids.
#include <cstdint>
#include <vector>

#include "ob/core/core_string.h"
#include "ob/core/core_vocab.h"

namespace ob {

struct CameraSelection {
  uint8_t mode = CAMERASELECTIONMODE_None;
  int64_t cameraId = -1;
  std::vector<int64_t> cameraIds;
  String groupName;

  void init();
  void clear();
  void assign(const CameraSelection& other);
  // Single with an id above 0, Group with a name, Multiple with ids, or All.
  bool isValid() const;
};

struct NodeSelection {
  uint8_t mode = NODESELECTIONMODE_None;
  int64_t nodeId = -1;
  std::vector<int64_t> nodeIds;

  void init();
  void clear();
  void assign(const NodeSelection& other);
  bool isValid() const;
};

struct PhotoSelection {
  uint8_t mode = PHOTOSELECTIONMODE_None;
  int64_t photoId = -1;
  std::vector<int64_t> photoIds;

  void init();
  void clear();
  void assign(const PhotoSelection& other);
  bool isValid() const;
};

struct BarcodeSelection {
  uint8_t mode = 0;  // None 0, Single 1, Multiple 2, All 3
  int64_t barcodeId = -1;
  std::vector<int64_t> barcodeIds;

  void init();
  void clear();
  void assign(const BarcodeSelection& other);
  bool isValid() const;
};

}  // namespace ob
