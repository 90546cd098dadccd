// CameraUpdated parameters from a camera record, and the options snapshot
// written to and read from SetOptions.
#include "ob/camera/camera_camera.h"

#include "ob/core/core_assert.h"
#include "ob/core/core_vocab.h"
#include "ob/db/schema_context.h"

namespace {

// Leaves the enclosing bool function at the first append that fails. Nothing here takes back what
// was appended before, so after a false result the builder can hold a partial message, possibly
// with an array or object still open.
#define TRY(expr) \
  if (!(expr)) return false

// Sends each edge of the rectangle under a parameter id of its own. The record keeps two corners,
// so left and top come from left_top, right and bottom from right_bottom. The ids are expected in
// the order left, bottom, right, top; as plain integers, two swapped ones would still compile.
bool write_region(msgbuilder_t& b, const rect& r, uint16_t left, uint16_t bottom, uint16_t right,
                  uint16_t top) {
  bool ok = msgbuilder_add_f32(b, left, r.left_top.x);
  // The append stands left of && so that it runs even after an earlier edge failed; the other way
  // round, short-circuiting would skip the remaining edges.
  ok = msgbuilder_add_f32(b, bottom, r.right_bottom.y) && ok;
  ok = msgbuilder_add_f32(b, right, r.right_bottom.x) && ok;
  ok = msgbuilder_add_f32(b, top, r.left_top.y) && ok;
  return ok;
}

}  // namespace

// The selection mode and the camera key go out whatever the flags are; the bits in flags then add
// their groups of parameters. In both masks bit t stands for entry t of cam.properties. A failed
// append ends the call with false at once, except in the liveview group, which tries the autofocus
// region first.
bool camera_write(const camera_t& cam, msgbuilder_t& b, uint32_t flags, uint32_t value_mask,
                  uint32_t range_mask) {
  // The property loop below goes by the masks, not by these two flags: with PropertyValue set, a
  // bit in range_mask would send a range even if PropertyRange were clear. The assertions hold
  // callers to masks that agree with their flags.
  OB_ASSERT(value_mask == 0 || (flags & CAMERAUPDATEFLAG_PropertyValue) != 0);
  OB_ASSERT(range_mask == 0 || (flags & CAMERAUPDATEFLAG_PropertyRange) != 0);
  TRY(msgbuilder_add_str(b, MSGPARAM_CameraSelection, CameraSelectionMode_to_string(CAMERASELECTIONMODE_Single)));
  TRY(msgbuilder_add_str(b, MSGPARAM_CameraKey, cam.key));
  if (flags & CAMERAUPDATEFLAG_Metadata) {
    // The camera record does not carry its metadata; the row is read instead.
    OB_ASSERT(false);
    const ob::CameraMetadataRecord meta = ob::SchemaContext(true).findCameraMetadataByCameraUuid(cam.key);
    TRY(msgbuilder_add_str(b, MSGPARAM_CameraName, meta.name));
    TRY(msgbuilder_add_str(b, MSGPARAM_CameraGroup, meta.group_name));
    TRY(msgbuilder_add_str(b, MSGPARAM_CameraOrientation, Orientation_to_string(meta.orientation)));
    TRY(msgbuilder_add_s32(b, MSGPARAM_CameraTriggerIndex, meta.trigger_index));
  }
  if (flags & CAMERAUPDATEFLAG_Status) {
    TRY(msgbuilder_add_str(b, MSGPARAM_CameraStatus, CameraStatus_to_string(cam.status)));
    TRY(msgbuilder_add_u32(b, MSGPARAM_PhotoBatchNum, cam.batch_num));
    TRY(msgbuilder_add_f32(b, MSGPARAM_CameraDownloadRate, cam.download_rate));
    TRY(msgbuilder_add_u32(b, MSGPARAM_CameraNumPhotosTaken, uint32_t(cam.num_photos_taken)));
    TRY(msgbuilder_add_u32(b, MSGPARAM_CameraNumPhotosFailed, uint32_t(cam.num_photos_failed)));
    TRY(msgbuilder_add_u32(b, MSGPARAM_CameraNumDownloadsComplete, uint32_t(cam.num_downloads_complete)));
    TRY(msgbuilder_add_u32(b, MSGPARAM_CameraNumDownloadsFailed, uint32_t(cam.num_downloads_failed)));
    TRY(msgbuilder_add_u32(b, MSGPARAM_CameraPhotosPerCapture, cam.photos_per_capture));
  }
  if (flags & CAMERAUPDATEFLAG_DeviceInfo) {
    TRY(msgbuilder_add_str(b, MSGPARAM_CameraSerialNumber, cam.serial_number));
    TRY(msgbuilder_add_str(b, MSGPARAM_CameraMake, cam.make));
    TRY(msgbuilder_add_str(b, MSGPARAM_CameraModel, cam.model));
  }
  if (flags & CAMERAUPDATEFLAG_Power) {
    TRY(msgbuilder_add_str(b, MSGPARAM_CameraPowersource, CameraPowerSource_to_string(cam.power_source)));
    TRY(msgbuilder_add_s32(b, MSGPARAM_CameraBatterylevel, cam.battery_level));
  }
  // TRY expands to a bare if, so this line is two nested ifs; an else added here would bind to the
  // inner one, not to the flag test.
  if (flags & CAMERAUPDATEFLAG_DateTime) TRY(msgbuilder_add_s64(b, MSGPARAM_CameraDateTimeOffset, cam.datetime_offset));
  if (flags & CAMERAUPDATEFLAG_Autofocus) {
    TRY(msgbuilder_add_u32(b, MSGPARAM_CameraNumAutofocus, uint32_t(cam.num_autofocus)));
    TRY(msgbuilder_add_bool(b, MSGPARAM_CameraAutofocusIsSupported, cam.autofocus.is_supported));
    TRY(msgbuilder_add_bool(b, MSGPARAM_CameraIsFocused, cam.autofocus.is_focused));
  }
  if (flags & CAMERAUPDATEFLAG_LiveviewStatus) {
    const auto& lv = cam.liveview;
    // One && chain, so the first failed append skips the rest of it, the sensor region included.
    // The result is kept in ok instead of returned at once because the autofocus region is still
    // to be written.
    bool ok = msgbuilder_add_bool(b, MSGPARAM_CameraLiveviewIsSupported, lv.is_supported) &&
              msgbuilder_add_bool(b, MSGPARAM_CameraLiveviewZoomIsSupported, lv.zoom_supported) &&
              msgbuilder_add_bool(b, MSGPARAM_CameraLiveviewDOFIsSupported, lv.dof_supported) &&
              msgbuilder_add_bool(b, MSGPARAM_CameraLiveviewFocusIsSupported, lv.focus_supported) &&
              msgbuilder_add_bool(b, MSGPARAM_CameraLiveviewIsEnabled, lv.is_enabled) &&
              msgbuilder_add_bool(b, MSGPARAM_CameraLiveviewZoomIsEnabled, lv.zoom_enabled) &&
              msgbuilder_add_bool(b, MSGPARAM_CameraLiveviewDOFIsEnabled, lv.dof_enabled) &&
              msgbuilder_add_u32(b, MSGPARAM_CameraLiveviewNumFrames, uint32_t(lv.num_frames)) &&
              msgbuilder_add_u32(b, MSGPARAM_CameraLiveviewFPS, lv.fps) &&
              msgbuilder_add_u32(b, MSGPARAM_CameraLiveviewVideoFPS, lv.video_fps) &&
              msgbuilder_add_u32(b, MSGPARAM_CameraLiveviewSensorWidth, lv.sensor_width) &&
              msgbuilder_add_u32(b, MSGPARAM_CameraLiveviewSensorHeight, lv.sensor_height) &&
              write_region(b, lv.sensor_region, MSGPARAM_CameraLiveviewSensorRegionLeft,
                           MSGPARAM_CameraLiveviewSensorRegionBottom, MSGPARAM_CameraLiveviewSensorRegionRight,
                           MSGPARAM_CameraLiveviewSensorRegionTop);
    // The autofocus region follows whatever happened before; its own failure is
    // not checked.
    write_region(b, lv.af_region, MSGPARAM_CameraLiveviewAFRegionLeft, MSGPARAM_CameraLiveviewAFRegionBottom,
                 MSGPARAM_CameraLiveviewAFRegionRight, MSGPARAM_CameraLiveviewAFRegionTop);
    // Only now does a failure in the chain above end the call.
    TRY(ok);
  }
  if (flags & CAMERAUPDATEFLAG_Video) {
    TRY(msgbuilder_add_bool(b, MSGPARAM_CameraVideoIsSupported, cam.video.is_supported));
    TRY(msgbuilder_add_bool(b, MSGPARAM_CameraVideoIsEnabled, cam.video.is_enabled));
    TRY(msgbuilder_add_s64(b, MSGPARAM_CameraVideoElapsedTime, cam.video.elapsed_time));
  }
  if (flags & CAMERAUPDATEFLAG_Bulb) {
    TRY(msgbuilder_add_bool(b, MSGPARAM_CameraBulbIsSupported, cam.bulb.is_supported));
    TRY(msgbuilder_add_bool(b, MSGPARAM_CameraBulbIsEnabled, cam.bulb.is_enabled));
  }
  if (flags & CAMERAUPDATEFLAG_Capture) TRY(msgbuilder_add_bool(b, MSGPARAM_CameraCaptureIsSupported, cam.capture.is_supported));
  if (flags & CAMERAUPDATEFLAG_MirrorLockup) {
    TRY(msgbuilder_add_bool(b, MSGPARAM_CameraMirrorLockupIsSupported, cam.mirrorlockup.is_supported));
    TRY(msgbuilder_add_bool(b, MSGPARAM_CameraMirrorLockupIsEnabled, cam.mirrorlockup.is_enabled));
  }
  if (flags & CAMERAUPDATEFLAG_ShutterButton) {
    TRY(msgbuilder_add_bool(b, MSGPARAM_CameraShutterButtonIsSupported, cam.shutterbutton.is_supported));
    TRY(msgbuilder_add_str(b, MSGPARAM_CameraShutterButton, CameraShutterButtonState_to_string(cam.shutterbutton.state)));
  }
  if (flags & CAMERAUPDATEFLAG_PowerZoom) {
    TRY(msgbuilder_add_bool(b, MSGPARAM_CameraPowerZoomIsSupported, cam.powerzoom.is_supported));
    TRY(msgbuilder_add_s32(b, MSGPARAM_CameraPowerZoomPosition, cam.powerzoom.position));
    TRY(msgbuilder_add_s32(b, MSGPARAM_CameraPowerZoomTarget, cam.powerzoom.target));
  }
  if (flags & CAMERAUPDATEFLAG_MemoryCard) TRY(msgbuilder_add_u32(b, MSGPARAM_CameraNumCards, cam.num_cards));
  // Either flag opens the array, and both kinds of update share it: a property gets one object,
  // with its range added inside when that is asked for too.
  if (flags & (CAMERAUPDATEFLAG_PropertyValue | CAMERAUPDATEFLAG_PropertyRange)) {
    OB_ASSERT(value_mask != 0);
    // A range may only go out for a property whose value is announced as well. For example,
    // value_mask 0b0011 with range_mask 0b0110 leaves 0b0100 here and trips the assertion.
    OB_ASSERT((range_mask & ~value_mask) == 0);
    TRY(msgbuilder_begin(b, MSGPARAM_CameraPropertyInfo, MSGDATATYPE_Array));
    for (uint32_t t = 0; t < CAMERA_NUM_PROPERTIES; ++t) {
      // With value_mask 0b101 and range_mask 0b100, entries 0 and 2 are written and entry 1 is
      // skipped. The shift is defined only below 32, so the masks can't serve more than 32
      // properties.
      if (((value_mask | range_mask) & (1u << t)) == 0) continue;
      const cameraproperty_t& p = cam.properties[t];
      // The array's elements all carry id 0; a receiver tells them apart by the type name written
      // first, not by their position, which shifts with the masks.
      TRY(msgbuilder_begin(b, 0, MSGDATATYPE_Object));
      TRY(msgbuilder_add_str(b, MSGPARAM_CameraPropertyType, CameraPropertyType_to_string(p.type)));
      TRY(msgbuilder_add_str(b, MSGPARAM_CameraPropertyValue, p.value));
      TRY(msgbuilder_add_bool(b, MSGPARAM_CameraPropertyIsWriteable, p.writable));
      if (range_mask & (1u << t)) {
        // The current value has to be one of the choices offered; an empty value is let through,
        // as it selects none of them.
        OB_ASSERT(stringarray_contains(p.range, p.value) || string_is_empty(p.value));
        TRY(msgbuilder_add_astr(b, MSGPARAM_CameraPropertyRange, p.range));
      }
      TRY(msgbuilder_end(b, nullptr));
    }
    TRY(msgbuilder_end(b, nullptr));
  }
  return true;
}

// --- options snapshot -------------------------------------------------------------

namespace ob {

namespace {

// Tells which of the three member pointers in an OptionField is set, and so which append, find and
// copy calls fit the row.
enum Kind : uint8_t { K_Bool, K_U32, K_Str };

// Ties a message parameter id to a member of OptionsInfo. The macros below set the one pointer
// that matches kind and leave the other two null, so kind has to be tested before a pointer is
// used. Copying, writing, reading and type lookup all walk the same table, so a new option of
// these kinds needs just its row there.
struct OptionField {
  uint16_t id;
  Kind kind;
  bool with_paths;  // written only with paths
  bool OptionsInfo::*b;
  uint32_t OptionsInfo::*u;
  String OptionsInfo::*s;
};

// The initialisers are positional and follow the field order of OptionField; a field moved or
// inserted there has to be matched in all four macros.
#define OB_BOOL(id, m) {id, K_Bool, false, &OptionsInfo::m, nullptr, nullptr}
#define OB_U32(id, m) {id, K_U32, false, nullptr, &OptionsInfo::m, nullptr}
#define OB_STR(id, m) {id, K_Str, false, nullptr, nullptr, &OptionsInfo::m}
// A string row with with_paths set. Only write looks at that mark; assign and readValues treat the
// row like any other string.
#define OB_PATH(id, m) {id, K_Str, true, nullptr, nullptr, &OptionsInfo::m}

// In the order they are written.
const OptionField kFields[] = {
    OB_BOOL(1004, auto_connect), OB_BOOL(1005, auto_synchronise_time), OB_BOOL(1139, auto_import),
    OB_BOOL(1117, auto_scan_barcode), OB_BOOL(1133, auto_backup), OB_BOOL(1134, overwrite_backup),
    OB_BOOL(1123, add_metadata_to_photos), OB_BOOL(1141, add_metadata_to_photos),
    OB_BOOL(1132, restrict_barcode_format), OB_BOOL(1118, filter_barcode_scanning),
    OB_BOOL(1115, reset_sequence_num_on_edit), OB_BOOL(1116, reset_batch_num_on_edit),
    OB_BOOL(1138, allow_spaces_in_filename), OB_U32(1104, node_timeout),
    OB_STR(1006, filename_expression), OB_STR(1007, session_name), OB_U32(1008, session_num),
    OB_STR(1009, unique_tag), OB_STR(1010, barcode), OB_STR(1127, barcode_formats),
    OB_STR(1140, metadata_mappings), OB_STR(1011, default_storage), OB_STR(1012, default_focus_mode),
    OB_STR(1137, default_control_mode), OB_U32(1109, default_liveview_fps),
    OB_U32(1110, default_video_fps), OB_STR(1119, barcode_camera_filter),
    OB_PATH(1013, download_path), OB_PATH(1014, fallback_path), OB_PATH(1135, backup_path),
    OB_PATH(1015, application_name),
};

}  // namespace

OptionsInfo::OptionsInfo() { vcard_init(barcode_fields); }

OptionsInfo::~OptionsInfo() { vcard_free(barcode_fields); }

// Copies member by member through the table. barcode_fields has no row, so it needs its own copy
// at the end, as would any other member added without one.
void OptionsInfo::assign(const OptionsInfo& other) {
  for (const OptionField& f : kFields) {
    if (f.kind == K_Bool) this->*f.b = other.*f.b;
    else if (f.kind == K_U32) this->*f.u = other.*f.u;
    else string_copy(this->*f.s, other.*f.s);
  }
  vcard_copy(barcode_fields, other.barcode_fields);
}

// Without with_paths the four OB_PATH rows are left out: download, fallback and backup path and
// the application name. barcode_fields is not sent, since readValues rebuilds it from the barcode
// text.
bool OptionsInfo::write(msgbuilder_t& b, bool with_paths) const {
  for (const OptionField& f : kFields) {
    if (f.with_paths && !with_paths) continue;
    bool ok = false;
    if (f.kind == K_Bool) ok = msgbuilder_add_bool(b, f.id, this->*f.b);
    else if (f.kind == K_U32) ok = msgbuilder_add_u32(b, f.id, this->*f.u);
    else ok = msgbuilder_add_str(b, f.id, this->*f.s);
    if (!ok) return false;
  }
  return true;
}

// A null message gives false, the same answer as a message that changes nothing.
bool OptionsInfo::read(const msg_t* msg) { return msg != nullptr && readValues(msg_data(msg)); }

// Applies a partial update: an option not found under root keeps its value. The result says
// whether something was changed, not whether the message was well formed.
bool OptionsInfo::readValues(const msgdata_t* root) {
  if (root == nullptr) return false;
  bool changed = false;
  String text;
  // Rows apply in table order, which matters for add_metadata_to_photos with its two ids, 1123 and
  // 1141: if both are present, 1141 wins. With true stored, 1123 false and 1141 true, the member
  // goes to false and back, and changed still ends up true.
  for (const OptionField& f : kFields) {
    if (f.kind == K_Bool) {
      bool v = false;
      if (msgdata_find_bool(root, nullptr, f.id, v) && v != this->*f.b) {
        this->*f.b = v;
        changed = true;
      }
    } else if (f.kind == K_U32) {
      uint32_t v = 0;
      if (msgdata_find_u32(root, nullptr, f.id, v) && v != this->*f.u) {
        this->*f.u = v;
        changed = true;
      }
    } else if (msgdata_find_str(root, nullptr, f.id, text) && string_neq(text, this->*f.s)) {
      string_copy(this->*f.s, text);
      changed = true;
    }
  }
  // barcode_fields is derived from barcode, so it is parsed again, starting from an emptied card
  // so that no field of the former barcode lingers. This happens after a change to any option, not
  // just to the barcode.
  if (changed) {
    vcard_free(barcode_fields);
    vcard_init(barcode_fields);
    vcard_parse(barcode_fields, barcode);
  }
  return changed;
}

// Finds the wire type by a linear search for the id, so a caller can learn how an option is
// encoded without knowing its member.
uint8_t OptionsInfo::parameterType(uint16_t id) {
  for (const OptionField& f : kFields) {
    if (f.id != id) continue;
    return f.kind == K_Bool ? MSGDATATYPE_Bool : f.kind == K_U32 ? MSGDATATYPE_U32 : MSGDATATYPE_Str;
  }
  return 11;
}

}  // namespace ob
