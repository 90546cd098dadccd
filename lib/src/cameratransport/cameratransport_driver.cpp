// The driver set: one driver per kind of transport, opened, polled and closed
// together by the transport manager on the camera thread.
#include "ob/cameratransport/cameratransport_transport.h"
#include "ob/core/core_log.h"

// Passes each call on to the USB, WPD and test drivers and merges their answers. Two flag arrays
// indexed by transport type steer this: enabled says a driver is wanted, open that its own open
// succeeded. Detecting, accepting, polling and closing go by open alone. trdriver_init comes
// first, because trdriver_open reads the enabled flags it sets.
void trdriver_init(trdriver_t& obj) {
  usbdriver_init(obj.usb);
  testdriver_init(obj.test);
  pddriver_init(obj.pd);
  for (int i = 0; i < 4; ++i) {
    obj.enabled[i] = 1;
    obj.open[i] = 0;
  }
  obj.backend.init(CONFIGKEY_TransportBackend);
}

void trdriver_free(trdriver_t& obj) {
  usbdriver_free(obj.usb);
  testdriver_free(obj.test);
  pddriver_free(obj.pd);
  obj.backend.reset();
}

void trdriver_open(trdriver_t& obj) {
  // The backend text selects nothing on this system; reading it only marks it seen.
  obj.backend.get();
  if (obj.enabled[TRANSPORTTYPE_USB]) obj.open[TRANSPORTTYPE_USB] = usbdriver_open(obj.usb) ? 1 : 0;
  if (obj.enabled[TRANSPORTTYPE_WPD]) obj.open[TRANSPORTTYPE_WPD] = pddriver_open(obj.pd) ? 1 : 0;
  if (obj.enabled[TRANSPORTTYPE_Test]) obj.open[TRANSPORTTYPE_Test] = testdriver_open(obj.test) ? 1 : 0;
}

void trdriver_close(trdriver_t& obj) {
  if (obj.open[TRANSPORTTYPE_USB]) usbdriver_close(obj.usb);
  if (obj.open[TRANSPORTTYPE_WPD]) pddriver_close(obj.pd);
  if (obj.open[TRANSPORTTYPE_Test]) testdriver_close(obj.test);
  // Enabled is cleared too, so a later trdriver_open opens nothing until the flags are set again.
  for (int i = 0; i < 4; ++i) {
    obj.enabled[i] = 0;
    obj.open[i] = 0;
  }
  obj.backend.reset();
}

// A failing driver does not stop the ones after it, so on false the list can still hold cameras
// the others found.
bool trdriver_detect(trdriver_t& obj, array_t<transportinfo_t>& list) {
  bool ok = true;
  if (obj.open[TRANSPORTTYPE_USB] && !usbdriver_detect(obj.usb, list)) ok = false;
  if (obj.open[TRANSPORTTYPE_WPD] && !pddriver_detect(obj.pd, list)) ok = false;
  if (obj.open[TRANSPORTTYPE_Test] && !testdriver_detect(obj.test, list)) ok = false;
  return ok;
}

bool trdriver_accepts(trdriver_t& obj, const transportinfo_t& info) {
  switch (info.type) {
    case TRANSPORTTYPE_USB:
      return obj.open[TRANSPORTTYPE_USB] && usbdriver_accepts(obj.usb, info);
    case TRANSPORTTYPE_WPD:
      return obj.open[TRANSPORTTYPE_WPD] && pddriver_accepts(obj.pd, info);
    case TRANSPORTTYPE_Test:
      return obj.open[TRANSPORTTYPE_Test] && testdriver_accepts(obj.test, info);
    default:
      return false;
  }
}

bool trdriver_is_disabled(const trdriver_t& obj, uint8_t type) {
  // The type check keeps the index inside the four slots. True only between clearing a driver's
  // enabled flag and closing it.
  return type <= 3 && obj.open[type] && !obj.enabled[type];
}

uint32_t trdriver_update(trdriver_t& obj) {
  uint32_t status = 0;
  if (obj.open[TRANSPORTTYPE_USB]) status |= usbdriver_update(obj.usb);
  if (obj.open[TRANSPORTTYPE_WPD]) status |= pddriver_update(obj.pd);
  if (obj.open[TRANSPORTTYPE_Test]) status |= testdriver_update(obj.test);
  // Status bits add up: 1 from one driver and 2 from another give 3.
  return status;
}

// A failed open leaves enabled at 1 and open at 0, so the next call tries again.
bool trdriver_sync_usb(trdriver_t& obj) {
  if (obj.open[TRANSPORTTYPE_USB] && !obj.enabled[TRANSPORTTYPE_USB]) {
    usbdriver_close(obj.usb);
    obj.open[TRANSPORTTYPE_USB] = 0;
  } else if (obj.enabled[TRANSPORTTYPE_USB] && !obj.open[TRANSPORTTYPE_USB]) {
    obj.open[TRANSPORTTYPE_USB] = usbdriver_open(obj.usb) ? 1 : 0;
  }
  return obj.open[TRANSPORTTYPE_USB] != 0;
}

bool trdriver_backend_changed(trdriver_t& obj) {
  if (!obj.backend.isRegistered() || !obj.backend.isChanged()) return false;
  // Reading marks the change seen, so the next call returns false until the text changes again.
  obj.backend.get();
  return true;
}
