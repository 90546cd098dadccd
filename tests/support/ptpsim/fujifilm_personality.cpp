/*
 * Makes the responder behave like a Fujifilm camera through a property table and an operation
 * hook. fujifilm_personality() fills the table from the options, and the responder calls the hook
 * before its standard handling. The hook reads and changes a FujifilmState shared with the caller,
 * which scripts autofocus and release answers, refusals and live view frames. Several branches
 * adjust the model and then decline the request, so that the standard handling produces the reply
 * from the adjusted data.
 */
#include "ob_test/fujifilm_personality.h"

#include <algorithm>

#include "ob/core/core_vocab.h"
#include "ob/mtp/mtp_ptpcodes.h"

namespace ob_test {

namespace {

enum : uint16_t {
  kTerminateOpenCapture = 0x1018, kInitiateOpenCapture = 0x101C,
  kPriority = 0xD207, kCaptureFunction = 0xD208, kAFStatus = 0xD209, kReleaseStatus = 0xD224,
  kLiveZoom = 0xD01B, kFocusPos = 0xD171, kLensZoomPos = 0xD38C, kFNumberList = 0xD38D, kFocalLength = 0xD170,
};

PtpProperty text_prop(uint16_t code, const std::string& text) {
  PtpProperty p;
  p.code = code;
  p.datatype = MTPDATATYPE_STR;
  p.current_text = text;
  return p;
}

// Reads the value from the start of the payload and widens it: the bits 0xFFFE become -2 when
// signed and 65534 when not. With no buffer or a failed read it returns false and leaves *value
// alone.
bool read_u16(const PtpRequest& r, int64_t* value, bool is_signed) {
  if (r.data == nullptr) return false;
  uint64_t cursor = 0;
  uint16_t v = 0;
  if (!mtpbuffer_read_uint16(*r.data, cursor, v)) return false;
  *value = is_signed ? int64_t(int16_t(v)) : int64_t(v);
  return true;
}

// True means rc is the final answer. False passes the request on to the standard handling, even
// where this code has already changed the state or a property.
bool handle(PtpResponder& cam, FujifilmState& s, const PtpRequest& r, uint16_t& rc) {
  const mtpparams_t& cmd = *r.params;
  auto param = [&](uint32_t i) { return i < cmd.count ? cmd.values[i] : 0u; };
  const auto ops = cam.supported_operations();
  const bool listed = std::find(ops.begin(), ops.end(), r.op) != ops.end();
  switch (r.op) {
    case MTPOP_InitiateCapture: {
      PtpProperty* f = cam.property(kCaptureFunction);
      // The press is whatever was last written to kCaptureFunction. It is recorded whatever its
      // value, but only 0x0304 makes a picture.
      const uint16_t press = f != nullptr ? uint16_t(f->current) : 0;
      s.presses.push_back(press);
      if (press == 0x0304) {
        const uint32_t h = cam.add_object("DSCF" + std::to_string(1000 + s.pictures) + ".JPG", s.picture_data);
        cam.objects[h].storage = 0;  // camera memory, no card
        s.pictures += 1;
      }
      rc = MTPRESPONSE_OK;  // no ObjectAdded: the computer polls for pictures
      return true;
    }
    case MTPOP_GetDevicePropValue:
    case MTPOP_GetDevicePropDesc: {
      const uint16_t code = uint16_t(param(0));
      PtpProperty* p = cam.property(code);
      if (p == nullptr) return false;
      if (code == kAFStatus) {
        // Takes one scripted answer per query and falls back to the default when the queue is
        // empty. A descriptor request uses up an entry just as a value request does.
        p->current = s.af_status.empty() ? s.af_default : s.af_status.front();
        if (!s.af_status.empty()) s.af_status.pop_front();
      } else if (code == kReleaseStatus) {
        p->current = s.release_status.empty() ? s.release_default : s.release_status.front();
        if (!s.release_status.empty()) s.release_status.pop_front();
      }
      return false;  // served by the standard handling
    }
    case MTPOP_SetDevicePropValue: {
      const uint16_t code = uint16_t(param(0));
      PtpProperty* p = cam.property(code);
      if (p == nullptr) return false;
      int64_t v = 0;
      // A zoom code outside refused_zoom is not accepted here. It still has to pass the standard
      // check against the property's value list.
      if (code == kLiveZoom && read_u16(r, &v, false) && s.refused_zoom.count(v) != 0) {
        rc = MTPRESPONSE_InvalidDevicePropValue;
        return true;
      }
      if (code == kFocusPos) {
        if (!read_u16(r, &v, true)) return false;
        // The counted refusals and the live view refusal are independent. The count drops on a
        // refused write even when live view alone would have refused it.
        if (s.focus_refusals > 0 || (s.focus_refused_in_liveview && s.open_capture)) {
          if (s.focus_refusals > 0) s.focus_refusals -= 1;
          rc = MTPRESPONSE_AccessDenied;
          return true;
        }
        // Stored here because the standard handling would take the property's values as the list
        // of allowed settings. A position such as 450 is not among them and would be refused.
        p->current = v;
        rc = MTPRESPONSE_OK;
        return true;
      }
      if (code == kLensZoomPos && read_u16(r, &v, false)) {
        p->current = v;
        // Moving the zoom swaps in the aperture list scripted for that position. A position
        // without an entry keeps the list that was there before.
        auto it = s.fnumber_lists.find(v);
        if (it != s.fnumber_lists.end() && cam.property(kFNumberList) != nullptr)
          cam.property(kFNumberList)->current_text = it->second;
        rc = MTPRESPONSE_OK;
        return true;
      }
      return false;
    }
    case kInitiateOpenCapture:
      // Without live view the operation is not listed, and declining it makes the standard
      // handling answer OperationNotSupported.
      if (!listed) return false;
      s.open_capture = true;
      rc = MTPRESPONSE_OK;
      return true;
    case kTerminateOpenCapture:
      if (!listed) return false;
      s.open_capture = false;
      // Frames not yet deleted go away with the open capture, so later polls do not count them as
      // pictures.
      for (uint32_t h : s.frame_handles) cam.objects.erase(h);
      s.frame_handles.clear();
      rc = MTPRESPONSE_OK;
      return true;
    case MTPOP_GetNumObjects:
      // Each frame is an object that appears while open capture runs.
      if (s.open_capture && s.frame_handles.empty() && !s.frame.empty()) {
        // One frame is outstanding at a time, and the next is made only after this one's handle
        // has left frame_handles. Adding it before the standard handling counts the objects lets
        // this same poll report it.
        const uint32_t h = cam.add_object("LV" + std::to_string(s.frames_made) + ".JPG", s.frame);
        cam.objects[h].storage = 0;
        s.frame_handles.insert(h);
        s.frames_made += 1;
      }
      return false;
    case MTPOP_DeleteObject:
      // Forgetting the handle lets the next poll produce a new frame. The standard handling then
      // deletes the object itself, and a handle that is no frame changes nothing here.
      s.frame_handles.erase(param(0));
      return false;
    default:
      return false;
  }
}

}  // namespace

PtpPersonality fujifilm_personality(const FujifilmOptions& o, std::shared_ptr<FujifilmState> state) {
  PtpPersonality p;
  p.vendor_extension_id = 0x0000000E;
  p.extension_desc = "fujifilm.co.jp: 1.0;";
  p.manufacturer = "FUJIFILM";
  p.model = o.model;
  p.serial = "59434532";
  if (o.liveview) p.extra_operations = {kTerminateOpenCapture, kInitiateOpenCapture};
  // Fujifilm values of the standard properties.
  std::vector<PtpProperty>& x = p.extra_properties;
  // Extra properties replace standard ones with the same code, so this list takes over from the
  // generic white balance values.
  x.push_back(list_prop(0x5005, MTPDATATYPE_UINT16, 2, {2, 4, 0x8001, 0x8006, 0x8007}));
  x.push_back(list_prop(0x500A, MTPDATATYPE_UINT16, 0x8001, {1, 0x8001, 0x8002}));
  x.push_back(list_prop(0x500D, MTPDATATYPE_INT32, 976, {-1, 976, 1953, 3906, 7812}));
  // The last argument, 0, is getset and makes the property read-only: standard writes get
  // AccessDenied.
  x.push_back(list_prop(0x500E, MTPDATATYPE_UINT16, 6, {1, 3, 4, 6}, 0));
  x.push_back(list_prop(0x500F, MTPDATATYPE_INT32, 200, {-1, -2, 160, 200, 400, 800}));
  PtpProperty size;
  size.code = 0x5003;
  size.datatype = MTPDATATYPE_STR;
  size.form = 2;
  size.texts = {"6240x4160", "4416x2944", "3120x2080"};
  size.current_text = "6240x4160";
  x.push_back(size);
  x.push_back(list_prop(0xD017, MTPDATATYPE_UINT16, 5500, {5000, 5500, 6000}));
  x.push_back(list_prop(0xD018, MTPDATATYPE_UINT16, 2, {1, 2, 4}));
  x.push_back(list_prop(0xD201, MTPDATATYPE_UINT16, 4, {2, 3, 4}));
  x.push_back(list_prop(kPriority, MTPDATATYPE_UINT16, 1, {1, 2}));
  // An empty list means no enumeration, so the standard handling accepts any 16-bit press value.
  x.push_back(list_prop(kCaptureFunction, MTPDATATYPE_UINT16, 4, {}));
  if (o.af_status) x.push_back(list_prop(kAFStatus, MTPDATATYPE_UINT16, 0, {}, 0));
  if (o.media_record) x.push_back(list_prop(0xD20C, MTPDATATYPE_UINT16, 1, {1, 2, 3, 4}));
  if (o.af_priority) {
    x.push_back(list_prop(0xD10A, MTPDATATYPE_UINT16, 2, {1, 2}));
    x.push_back(list_prop(0xD10B, MTPDATATYPE_UINT16, 2, {1, 2}));
  }
  if (o.live_zoom) x.push_back(list_prop(kLiveZoom, MTPDATATYPE_UINT16, 1, o.zoom_codes));
  x.push_back(list_prop(0xD025, MTPDATATYPE_UINT16, 3, {2, 3, 4}));
  if (o.focus_area_current) x.push_back(text_prop(0xD395, "0,0,3"));
  // Answered although DeviceInfo leaves them out.
  x.push_back(list_prop(kReleaseStatus, MTPDATATYPE_UINT16, 0x0200, {}, 0));
  x.push_back(list_prop(0xD36A, MTPDATATYPE_UINT16, 4, {}, 0));
  x.push_back(list_prop(0xD173, MTPDATATYPE_UINT16, 2, {1, 2}));
  x.push_back(list_prop(0xD174, MTPDATATYPE_UINT16, 2, {1, 2}));
  x.push_back(text_prop(0xD347, "0,0,3"));
  // FocusPos: INF 100, MOD 900, margins 10 and 20, DOF step 5, minimum step 2.
  x.push_back(list_prop(kFocusPos, MTPDATATYPE_INT16, 500, {100, 900, 10, 20, 5, 2}));
  x.push_back(list_prop(kFocalLength, MTPDATATYPE_UINT16, 23, {}, 0));
  x.push_back(list_prop(kLensZoomPos, MTPDATATYPE_UINT16, 0, {}));
  x.push_back(text_prop(kFNumberList, "140,200,280,400,560,800,1100,1600"));
  // These codes are left out of DeviceInfo but still answer descriptor and value requests. 0x5007
  // and 0x5010 come from the standard set.
  p.unlisted_properties = {0x5007, 0x500D, 0x5010, kReleaseStatus, 0xD173, 0xD174, 0xD347,
                           kFocusPos, kFocalLength, kLensZoomPos, kFNumberList};
  if (!o.battery_info) p.unlisted_properties.push_back(0xD36A);
  // The lambda holds a shared_ptr, so the state outlives the caller's own reference.
  p.operation = [state](PtpResponder& cam, const PtpRequest& r, uint16_t& rc) { return handle(cam, *state, r, rc); };
  return p;
}

}  // namespace ob_test
