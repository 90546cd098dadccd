/*
 * Makes the responder behave like a Nikon camera that is polled for events and can capture to a
 * memory buffer, run live view and record movies. nikon_personality() turns the options into
 * operations and properties, and its hook answers the vendor operations from a NikonState shared
 * with the caller. Captures put objects and events into the responder, where a later kGetEvent
 * collects them. Live view status is held in a property, which gates frames and movie starts. The
 * remaining helpers build live view test data.
 */
#include "ob_test/nikon_personality.h"

#include <algorithm>
#include <cstring>

#include "ob/core/core_vocab.h"
#include "ob/mtp/mtp_ptpcodes.h"

namespace ob_test {

namespace {

enum : uint16_t {
  kSdramCapture = 0x90C0, kAfDrive = 0x90C1, kChangeCameraMode = 0x90C2, kDeleteSdram = 0x90C3,
  kGetEvent = 0x90C7, kDeviceReady = 0x90C8, kGetVendorPropCodes = 0x90CA, kStartLiveView = 0x9201,
  kEndLiveView = 0x9202, kGetLiveViewImage = 0x9203, kMfDrive = 0x9204, kChangeAfArea = 0x9205,
  kMediaCapture = 0x9207, kGetVendorStorageIDs = 0x9209, kStartMovie = 0x920A, kEndMovie = 0x920B,
  kTerminateCapture = 0x920C,
  kNotLiveView = 0xA00B,
  kLiveViewStatus = 0xD1A2,
};

// Empty input still reserves one byte and commits zero, giving an empty payload. When the
// reservation fails nothing is written.
void put_bytes(mtpbuffer_t& out, const uint8_t* bytes, size_t n) {
  uint8_t* p = nullptr;
  if (!mtpbuffer_reserve(out, n == 0 ? 1 : n, &p)) return;
  if (n != 0) std::memcpy(p, bytes, n);
  mtpbuffer_commit(out, n);
}

// A nonzero handle is used as given and replaces an object already stored under it; zero takes the
// next free number. The name uses the low 16 bits in decimal, so handle 0x00010005 becomes
// DSC_5.JPG.
uint32_t add_capture(PtpResponder& cam, uint32_t handle) {
  PtpObject o;
  o.handle = handle != 0 ? handle : cam.next_handle++;
  o.storage = cam.storages.empty() ? 0 : cam.storages.front();
  o.filename = "DSC_" + std::to_string(o.handle & 0xFFFF) + ".JPG";
  o.data = cam.capture_data;
  cam.objects[o.handle] = o;
  return o.handle;
}

// Queues 0xC101 before 0xC102. The first carries the object's handle unless sdram_event_param is
// zero or more, in which case that number is sent instead. With a fixed nonzero sdram_handle, a
// new capture overwrites the previous one.
void capture_into_sdram(PtpResponder& cam, NikonState& s) {
  const uint32_t h = add_capture(cam, s.sdram_handle);
  cam.objects[h].storage = 0;  // the buffer is no card
  cam.queue_event(0xC101, s.sdram_event_param >= 0 ? uint32_t(s.sdram_event_param) : h);
  cam.queue_event(0xC102, 0);
}

// True means rc is the answer, false hands the request to the standard handling. An operation the
// options left out is declined that way and ends as OperationNotSupported.
bool handle(PtpResponder& cam, NikonState& s, const PtpRequest& r, uint16_t& rc) {
  const mtpparams_t& cmd = *r.params;
  auto param = [&](uint32_t i) { return i < cmd.count ? cmd.values[i] : 0u; };
  const auto ops = cam.supported_operations();
  const bool listed = std::find(ops.begin(), ops.end(), r.op) != ops.end();
  // Null when the personality was made without live view, which then counts as off.
  PtpProperty* status = cam.property(kLiveViewStatus);
  const bool liveview_on = status != nullptr && status->current != 0;
  switch (r.op) {
    case kDeviceReady:
      // Scripted answers are used in order, one per request, before ready_default applies. This
      // lets a test keep the camera busy for a set number of polls.
      if (!s.ready_answers.empty()) {
        rc = s.ready_answers.front();
        s.ready_answers.pop_front();
      } else {
        rc = s.ready_default;
      }
      return true;
    case kGetEvent: {
      if (r.data == nullptr) return false;
      if (s.use_raw_event_payload) {
        // The raw payload serves a single request. Queued events are not touched by it and come
        // with the next one.
        s.use_raw_event_payload = false;
        put_bytes(*r.data, s.raw_event_payload.data(), s.raw_event_payload.size());
      } else {
        // A 16-bit count, then a 16-bit code and a 32-bit parameter per event: two events take 2 +
        // 2 * 6 = 14 bytes. The queue is emptied afterwards so that no event is delivered twice.
        mtpbuffer_write_uint16(*r.data, uint16_t(cam.events.size()));
        for (const mtpevent_t& e : cam.events) {
          mtpbuffer_write_uint16(*r.data, e.code);
          mtpbuffer_write_uint32(*r.data, e.param);
        }
        cam.events.clear();
      }
      rc = MTPRESPONSE_OK;
      return true;
    }
    case kGetVendorPropCodes:
      if (!listed || r.data == nullptr) return false;
      // The count is 32 bits wide while the codes are 16, so three codes make 4 + 3 * 2 = 10
      // bytes.
      mtpbuffer_write_uint32(*r.data, uint32_t(cam.personality.unlisted_properties.size()));
      for (uint16_t code : cam.personality.unlisted_properties) mtpbuffer_write_uint16(*r.data, code);
      rc = MTPRESPONSE_OK;
      return true;
    case kGetVendorStorageIDs:
      if (!listed || r.data == nullptr) return false;
      mtpbuffer_write_uint32(*r.data, uint32_t(cam.storages.size()));
      for (uint32_t id : cam.storages) mtpbuffer_write_uint32(*r.data, id);
      rc = MTPRESPONSE_OK;
      return true;
    // These are acknowledged without changing the model, so a test sees their effect only in the
    // trace.
    case kChangeCameraMode:
    case kAfDrive:
    case kTerminateCapture:
    case kMfDrive:
    case kChangeAfArea:
      if (!listed) return false;
      rc = MTPRESPONSE_OK;
      return true;
    case kDeleteSdram:
      if (!listed) return false;
      // A zero or unknown handle is still answered with OK, unlike the standard DeleteObject,
      // which refuses a handle it does not know.
      if (param(0) != 0) cam.objects.erase(param(0));
      rc = MTPRESPONSE_OK;
      return true;
    case kSdramCapture:
      if (!listed) return false;
      capture_into_sdram(cam, s);
      rc = MTPRESPONSE_OK;
      return true;
    case kMediaCapture: {
      if (!listed) return false;
      // The second parameter picks the target: 1 is the buffer alone, 2 is card and buffer, and
      // other values, including a missing parameter read as 0, are the card alone.
      const uint32_t media = param(1);
      if (media == 1) {
        capture_into_sdram(cam, s);
      } else {
        // Checked before anything is added, so a refusal leaves no object or event. The
        // buffer-only case above needs no storage.
        if (cam.storages.empty()) { rc = 0x200C; return true; }
        const uint32_t h = add_capture(cam, 0);
        cam.queue_event(MTPEVENT_ObjectAdded, h);
        // The buffer copy is a second object, announced between ObjectAdded and CaptureComplete.
        if (media == 2) cam.queue_event(0xC101, add_capture(cam, s.sdram_handle));
        cam.queue_event(MTPEVENT_CaptureComplete, 0);
      }
      rc = MTPRESPONSE_OK;
      return true;
    }
    case kStartLiveView:
      if (!listed || status == nullptr) return false;
      status->current = 1;
      rc = MTPRESPONSE_OK;
      return true;
    case kEndLiveView:
      if (!listed || status == nullptr) return false;
      status->current = 0;
      // Leaving live view also ends a running movie, so no kEndMovie is needed to clear the flag.
      s.recording = false;
      rc = MTPRESPONSE_OK;
      return true;
    case kGetLiveViewImage:
      if (!listed || r.data == nullptr) return false;
      if (!liveview_on) { rc = kNotLiveView; return true; }
      put_bytes(*r.data, s.liveview_block.data(), s.liveview_block.size());
      rc = MTPRESPONSE_OK;
      return true;
    case kStartMovie:
      if (!listed) return false;
      if (!liveview_on) { rc = kNotLiveView; return true; }
      s.recording = true;
      s.movies += 1;
      rc = MTPRESPONSE_OK;
      return true;
    case kEndMovie:
      if (!listed) return false;
      s.recording = false;
      rc = MTPRESPONSE_OK;
      return true;
    default:
      return false;
  }
}

}  // namespace

PtpPersonality nikon_personality(const NikonOptions& o, std::shared_ptr<NikonState> state) {
  PtpPersonality p;
  p.vendor_extension_id = 0x0000000A;
  p.extension_desc = "";
  p.manufacturer = "Nikon Corporation";
  p.model = o.model;
  p.serial = "3012345";
  // Keeps the event callbacks silent, so events wait in the queue until kGetEvent fetches them.
  p.interrupt_events = false;
  p.extra_operations = {kAfDrive, kChangeCameraMode, kDeleteSdram, kGetEvent, kDeviceReady,
                        kTerminateCapture, kGetVendorStorageIDs};
  if (o.vendor_prop_codes) p.extra_operations.push_back(kGetVendorPropCodes);
  if (o.sdram_capture) p.extra_operations.push_back(kSdramCapture);
  if (o.media_capture) p.extra_operations.push_back(kMediaCapture);
  if (o.liveview)
    for (uint16_t op : {kStartLiveView, kEndLiveView, kGetLiveViewImage, kMfDrive, kChangeAfArea})
      p.extra_operations.push_back(op);
  if (o.movie) {
    p.extra_operations.push_back(kStartMovie);
    p.extra_operations.push_back(kEndMovie);
  }
  p.extra_events = {0xC101, 0xC102};
  std::vector<PtpProperty>& x = p.extra_properties;
  x.push_back(list_prop(0xD100, MTPDATATYPE_UINT32, 0x0001000A,
                   {0x00010FA0, 0x0001000A, 0x000D000A, 0x000A0001, 0xFFFFFFFF}));
  x.push_back(list_prop(0xD101, MTPDATATYPE_UINT8, 0, {}, 0));
  if (o.recording_media) x.push_back(list_prop(0xD10B, MTPDATATYPE_UINT8, 0, {0, 1, 2}));
  x.push_back(list_prop(0xD10C, MTPDATATYPE_UINT8, 1, {}, 0));
  x.push_back(list_prop(0xD161, MTPDATATYPE_UINT8, 0, {0, 1, 2, 3, 4}));
  x.push_back(list_prop(0xD01E, MTPDATATYPE_UINT16, 5000, {2500, 5000, 10000}));
  if (o.application_mode) x.push_back(list_prop(0xD1F0, MTPDATATYPE_UINT8, 0, {0, 1}));
  if (o.liveview) {
    x.push_back(list_prop(kLiveViewStatus, MTPDATATYPE_UINT8, 0, {}, 0));
    // A body offers one of the two zoom properties, never both.
    if (o.zoom_area) x.push_back(list_prop(0xD1BD, MTPDATATYPE_UINT16, 0, {0, 1, 2, 3, 4, 5, 6}));
    else x.push_back(list_prop(0xD1A3, MTPDATATYPE_UINT8, 0, {0, 1, 2, 3, 4, 5}));
    x.push_back(list_prop(0xD1A5, MTPDATATYPE_UINT8, 0, {0, 1}));
    x.push_back(list_prop(0xD1AC, MTPDATATYPE_UINT8, 1, {1, 2, 3}));
    x.push_back(list_prop(0xD05D, MTPDATATYPE_UINT8, 0, {0, 1, 2, 3}));
  }
  // Must come after the last push into x, as it copies the codes found there. They then disappear
  // from DeviceInfo and are reported by kGetVendorPropCodes instead.
  if (o.vendor_prop_codes)
    for (const PtpProperty& v : x) p.unlisted_properties.push_back(v.code);
  p.operation = [state](PtpResponder& cam, const PtpRequest& r, uint16_t& rc) {
    return handle(cam, *state, r, rc);
  };
  return p;
}

// Writes the 12 header words high byte first at header_offset and puts the picture at jpeg_offset.
// The word 640, for example, becomes the bytes 02 80. The header needs 24 bytes, so header_offset
// + 24 must not exceed jpeg_offset if it is to survive whole.
std::vector<uint8_t> nikon_liveview_block(const std::vector<uint8_t>& jpeg, size_t jpeg_offset,
                                          size_t header_offset, const uint16_t header[12]) {
  // Sized for whichever ends later, so the header writes stay in bounds; the resize below then
  // sets the exact start of the picture.
  std::vector<uint8_t> b(std::max(jpeg_offset, header_offset + 24), 0);
  for (int i = 0; i < 12; ++i) {
    b[header_offset + 2 * size_t(i)] = uint8_t(header[i] >> 8);
    b[header_offset + 2 * size_t(i) + 1] = uint8_t(header[i]);
  }
  b.resize(jpeg_offset);
  b.insert(b.end(), jpeg.begin(), jpeg.end());
  return b;
}

// The array parameter is really a pointer, so the caller must provide room for 12 values.
void nikon_default_header(uint16_t header[12]) {
  const uint16_t h[12] = {0, 0, 640, 424, 640, 424, 320, 212, 100, 80, 300, 200};
  std::copy(h, h + 12, header);
}

// The comment text is the one part that varies, so frames with different comments can be told
// apart by their bytes.
std::vector<uint8_t> nikon_tiny_jpeg(const std::string& comment) {
  std::vector<uint8_t> j = {0xFF, 0xD8, 0xFF, 0xDB, 0x00, 0x43, 0x00};
  j.insert(j.end(), 64, 1);
  const uint8_t sof[] = {0xFF, 0xC0, 0x00, 0x0B, 0x08, 0x00, 0x08, 0x00, 0x08, 0x01, 0x01, 0x11, 0x00};
  j.insert(j.end(), sof, sof + sizeof(sof));
  for (uint8_t table : {uint8_t(0x00), uint8_t(0x10)}) {
    const uint8_t dht[] = {0xFF, 0xC4, 0x00, 0x14, table, 0x01};
    j.insert(j.end(), dht, dht + sizeof(dht));
    j.insert(j.end(), 15, 0);
    j.push_back(0x00);
  }
  // The cap keeps n + 2 within the 16-bit length field.
  const size_t n = std::min<size_t>(comment.size(), 60000);
  // The length counts its own two bytes: a 300-byte comment gives 302, written as 01 2E.
  j.insert(j.end(), {0xFF, 0xFE, uint8_t((n + 2) >> 8), uint8_t(n + 2)});
  j.insert(j.end(), comment.begin(), comment.begin() + long(n));
  const uint8_t sos[] = {0xFF, 0xDA, 0x00, 0x08, 0x01, 0x01, 0x00, 0x00, 0x3F, 0x00, 0x3F, 0xFF, 0xD9};
  j.insert(j.end(), sos, sos + sizeof(sos));
  return j;
}

}  // namespace ob_test
