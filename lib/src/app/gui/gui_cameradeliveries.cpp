// Which cameras did not deliver their last photo, from the cameras rows'
// failure counts.
#include "ob/gui/gui_cameradeliveries.h"

namespace ob {

uint32_t CameraDeliveries::failures(const CameraRecord& camera) {
  return camera.num_photos_failed + camera.num_downloads_failed;
}

bool CameraDeliveries::cameraUpdated(const CameraRecord& camera) {
  if (!camera.id.isValid()) return false;
  const uint32_t count = failures(camera);
  auto it = m_cameras.find(camera.id.value);
  if (it == m_cameras.end()) {
    m_cameras.insert(camera.id.value, Entry{count, count});
    return false;
  }
  const bool before = it->now > it->delivered;
  // A count that went down is a camera that started counting again (a new
  // session): that is its new starting point.
  if (count < it->delivered) it->delivered = count;
  it->now = count;
  return before != (it->now > it->delivered);
}

bool CameraDeliveries::photoSaved(const CameraRecord& camera) {
  if (!camera.id.isValid()) return false;
  const bool before = failed(camera.id);
  const uint32_t count = failures(camera);
  m_cameras.insert(camera.id.value, Entry{count, count});
  return before;
}

bool CameraDeliveries::failed(CameraId cameraId) const {
  auto it = m_cameras.constFind(cameraId.value);
  return it != m_cameras.constEnd() && it->now > it->delivered;
}

int CameraDeliveries::failedCount() const {
  int n = 0;
  for (const Entry& e : m_cameras)
    if (e.now > e.delivered) ++n;
  return n;
}

void CameraDeliveries::forget(CameraId cameraId) { m_cameras.remove(cameraId.value); }

}  // namespace ob
