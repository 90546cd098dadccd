#pragma once
// CameraDeliveries: which cameras did not deliver their last photo. A camera
// counts its failed captures and downloads (cameras row); when the count grows
// past what it was at the camera's last saved photo, the camera's latest
// round failed, and it stays marked until a photo of it is saved again. The
// counts a camera has when it is first seen are its starting point: failures
// of earlier sessions mark nothing. GUI thread only.
#include <QHash>

#include "ob/db/schema_records.h"

namespace ob {

class CameraDeliveries {
 public:
  // The camera's row changed: true when this made its mark appear or go.
  bool cameraUpdated(const CameraRecord& camera);
  // A photo of the camera was saved: its mark goes.
  bool photoSaved(const CameraRecord& camera);
  bool failed(CameraId cameraId) const;
  // How many cameras are marked.
  int failedCount() const;
  void forget(CameraId cameraId);

 private:
  struct Entry {
    uint32_t delivered = 0;  // failures counted at the last saved photo
    uint32_t now = 0;        // failures counted now
  };
  static uint32_t failures(const CameraRecord& camera);
  QHash<int64_t, Entry> m_cameras;
};

}  // namespace ob
