// Camera records in grid messages: written from the stored rows, read back into
// rows in memory, and upserted when a camera update arrives from a node.
#include "ob/core/core_assert.h"
#include "ob/core/core_geometry.h"
#include "ob/db/schema_context.h"
#include "ob/grid/grid.h"

using ob::SchemaContext;

namespace {

// Turns stored camera rows into message fields and back. The writer copies the field groups chosen
// by CAMERAUPDATEFLAG bits. The reader merges a message into records loaded beforehand and reports
// in the same bits what differed, so one set of flags describes what to store and what to
// announce. An arriving update is merged first, then checked against what is known here about the
// camera's node, state and names, then written in one transaction and published only once that has
// committed. TRY ends a bool function at its first failed step and undoes nothing.
#define TRY(expr) \
  if (!(expr)) return false

// The rect is kept as two corners but travels as four edges: left_top (10, 20) and right_bottom
// (110, 90) go out as left 10, bottom 90, right 110, top 20. The four ids are plain uint16_t, so
// the compiler does not catch a swapped pair; their order must match read_region.
bool write_region(msgbuilder_t& b, const rect& r, uint16_t left, uint16_t bottom, uint16_t right, uint16_t top) {
  TRY(msgbuilder_add_f32(b, left, r.left_top.x));
  TRY(msgbuilder_add_f32(b, bottom, r.right_bottom.y));
  TRY(msgbuilder_add_f32(b, right, r.right_bottom.x));
  return msgbuilder_add_f32(b, top, r.left_top.y);
}

// Flag `flag` is raised in `flags` when the update changed the target.
template <class F>
void take(uint32_t& flags, uint32_t flag, F&& update) {
  // Starts at false for each group, so a change in one group cannot raise the flag of the next.
  // The flag is only ever added, which lets several calls share one, as the status text and the
  // counters do.
  bool changed = false;
  update(changed);
  if (changed) flags |= flag;
}

// Counterpart of write_region, with the ids in the same order. One changed edge is enough to raise
// the flag for the whole region.
void read_region(const msgdata_t* d, uint32_t& flags, uint32_t flag, rect& r, uint16_t left, uint16_t bottom,
                 uint16_t right, uint16_t top) {
  bool changed = false;
  msgdata_update_f32(d, nullptr, left, changed, r.left_top.x);
  msgdata_update_f32(d, nullptr, bottom, changed, r.right_bottom.y);
  msgdata_update_f32(d, nullptr, right, changed, r.right_bottom.x);
  msgdata_update_f32(d, nullptr, top, changed, r.left_top.y);
  if (changed) flags |= flag;
}

}  // namespace

// Adds the camera's fields to a message the caller has already begun. The values come from the
// stored rows, so a change must be written before it can be sent. On false, the fields added so
// far are still in the builder and the message must not be sent.
bool grid_write_camera(msgbuilder_t& b, int64_t cameraId, uint32_t flags, uint32_t value_mask, uint32_t range_mask) {
  if (!OB_ASSERT(cameraId > 0)) return false;
  // A mask given without its flag could be lost silently: the property array is written only when
  // at least one of the two property flags is set.
  OB_ASSERT(value_mask == 0 || (flags & CAMERAUPDATEFLAG_PropertyValue) != 0);
  OB_ASSERT(range_mask == 0 || (flags & CAMERAUPDATEFLAG_PropertyRange) != 0);
  SchemaContext schema(true);
  const ob::CameraRecord cam = schema.getCamera(ob::CameraId(cameraId));
  // Selection and key go out whatever the flags are. The key is the uuid, not the row id, and the
  // receiving side looks the camera up by key.
  TRY(msgbuilder_add_str(b, MSGPARAM_CameraSelection, CameraSelectionMode_to_string(CAMERASELECTIONMODE_Single)));
  TRY(msgbuilder_add_str(b, MSGPARAM_CameraKey, cam.uuid));
  if (flags & CAMERAUPDATEFLAG_Metadata) {
    const ob::CameraMetadataRecord meta = schema.findCameraMetadataByCameraUuid(cam.uuid);
    TRY(msgbuilder_add_str(b, MSGPARAM_CameraName, meta.name));
    TRY(msgbuilder_add_str(b, MSGPARAM_CameraGroup, meta.group_name));
    TRY(msgbuilder_add_str(b, MSGPARAM_CameraOrientation, Orientation_to_string(meta.orientation)));
    TRY(msgbuilder_add_s32(b, MSGPARAM_CameraTriggerIndex, meta.trigger_index));
  }
  if (flags & CAMERAUPDATEFLAG_Status) {
    TRY(msgbuilder_add_str(b, MSGPARAM_CameraStatus, CameraStatus_to_string(cam.status)));
    TRY(msgbuilder_add_u32(b, MSGPARAM_PhotoBatchNum, cam.batch_num));
    TRY(msgbuilder_add_f32(b, MSGPARAM_CameraDownloadRate, cam.download_rate));
    TRY(msgbuilder_add_u32(b, MSGPARAM_CameraNumPhotosTaken, cam.num_photos_taken));
    TRY(msgbuilder_add_u32(b, MSGPARAM_CameraNumPhotosFailed, cam.num_photos_failed));
    TRY(msgbuilder_add_u32(b, MSGPARAM_CameraNumDownloadsComplete, cam.num_downloads_complete));
    TRY(msgbuilder_add_u32(b, MSGPARAM_CameraNumDownloadsFailed, cam.num_downloads_failed));
    TRY(msgbuilder_add_u32(b, MSGPARAM_CameraPhotosPerCapture, cam.photos_per_capture));
  }
  // This group draws on two records: the serial number belongs to the camera, make and model to
  // its model row. grid_read_camera likewise raises DeviceInfo for a change in either.
  if (flags & CAMERAUPDATEFLAG_DeviceInfo) {
    const ob::CameraModelRecord model = schema.findCameraModelByCameraId(cam.id);
    TRY(msgbuilder_add_str(b, MSGPARAM_CameraSerialNumber, cam.serial_number));
    TRY(msgbuilder_add_str(b, MSGPARAM_CameraMake, model.make));
    TRY(msgbuilder_add_str(b, MSGPARAM_CameraModel, model.model));
  }
  // Source and level must be sent together, because grid_read_camera ignores one without the
  // other.
  if (flags & CAMERAUPDATEFLAG_Power) {
    TRY(msgbuilder_add_str(b, MSGPARAM_CameraPowersource, CameraPowerSource_to_string(cam.powersource)));
    TRY(msgbuilder_add_s32(b, MSGPARAM_CameraBatterylevel, cam.battery_level));
  }
  if (flags & CAMERAUPDATEFLAG_DateTime)
    TRY(msgbuilder_add_s64(b, MSGPARAM_CameraDateTimeOffset, cam.offset_from_localtime_ms));
  if (flags & CAMERAUPDATEFLAG_Autofocus) {
    TRY(msgbuilder_add_u32(b, MSGPARAM_CameraNumAutofocus, cam.num_autofocus));
    TRY(msgbuilder_add_bool(b, MSGPARAM_CameraAutofocusIsSupported, cam.autofocus_is_supported));
    TRY(msgbuilder_add_bool(b, MSGPARAM_CameraIsFocused, cam.autofocus_is_focused));
  }
  if (flags & CAMERAUPDATEFLAG_LiveviewStatus) {
    TRY(msgbuilder_add_bool(b, MSGPARAM_CameraLiveviewIsSupported, cam.liveview_is_supported));
    TRY(msgbuilder_add_bool(b, MSGPARAM_CameraLiveviewZoomIsSupported, cam.liveview_is_zoom_supported));
    TRY(msgbuilder_add_bool(b, MSGPARAM_CameraLiveviewDOFIsSupported, cam.liveview_is_dof_supported));
    TRY(msgbuilder_add_bool(b, MSGPARAM_CameraLiveviewFocusIsSupported, cam.liveview_is_focus_supported));
    TRY(msgbuilder_add_bool(b, MSGPARAM_CameraLiveviewIsEnabled, cam.liveview_is_enabled));
    TRY(msgbuilder_add_bool(b, MSGPARAM_CameraLiveviewZoomIsEnabled, cam.liveview_is_zoom_enabled));
    TRY(msgbuilder_add_bool(b, MSGPARAM_CameraLiveviewDOFIsEnabled, cam.liveview_is_dof_enabled));
    TRY(msgbuilder_add_u32(b, MSGPARAM_CameraLiveviewNumFrames, cam.liveview_num_frames));
    TRY(msgbuilder_add_u32(b, MSGPARAM_CameraLiveviewFPS, cam.liveview_fps));
    TRY(msgbuilder_add_u32(b, MSGPARAM_CameraLiveviewVideoFPS, cam.liveview_videofps));
    TRY(msgbuilder_add_u32(b, MSGPARAM_CameraLiveviewSensorWidth, cam.liveview_sensor_width));
    TRY(msgbuilder_add_u32(b, MSGPARAM_CameraLiveviewSensorHeight, cam.liveview_sensor_height));
    TRY(write_region(b, cam.liveview_sensor_region, MSGPARAM_CameraLiveviewSensorRegionLeft,
                     MSGPARAM_CameraLiveviewSensorRegionBottom, MSGPARAM_CameraLiveviewSensorRegionRight,
                     MSGPARAM_CameraLiveviewSensorRegionTop));
    TRY(write_region(b, cam.liveview_af_region, MSGPARAM_CameraLiveviewAFRegionLeft,
                     MSGPARAM_CameraLiveviewAFRegionBottom, MSGPARAM_CameraLiveviewAFRegionRight,
                     MSGPARAM_CameraLiveviewAFRegionTop));
  }
  if (flags & CAMERAUPDATEFLAG_Video) {
    TRY(msgbuilder_add_bool(b, MSGPARAM_CameraVideoIsSupported, cam.video_is_supported));
    TRY(msgbuilder_add_bool(b, MSGPARAM_CameraVideoIsEnabled, cam.video_is_enabled));
    TRY(msgbuilder_add_s64(b, MSGPARAM_CameraVideoElapsedTime, cam.video_elapsed_ms));
  }
  if (flags & CAMERAUPDATEFLAG_Bulb) {
    TRY(msgbuilder_add_bool(b, MSGPARAM_CameraBulbIsSupported, cam.bulb_is_supported));
    TRY(msgbuilder_add_bool(b, MSGPARAM_CameraBulbIsEnabled, cam.bulb_is_enabled));
  }
  if (flags & CAMERAUPDATEFLAG_Capture)
    TRY(msgbuilder_add_bool(b, MSGPARAM_CameraCaptureIsSupported, cam.capture_is_supported));
  if (flags & CAMERAUPDATEFLAG_MirrorLockup) {
    TRY(msgbuilder_add_bool(b, MSGPARAM_CameraMirrorLockupIsSupported, cam.mirrorlockup_is_supported));
    TRY(msgbuilder_add_bool(b, MSGPARAM_CameraMirrorLockupIsEnabled, cam.mirrorlockup_is_enabled));
  }
  if (flags & CAMERAUPDATEFLAG_ShutterButton) {
    TRY(msgbuilder_add_bool(b, MSGPARAM_CameraShutterButtonIsSupported, cam.shutterbutton_is_supported));
    TRY(msgbuilder_add_str(b, MSGPARAM_CameraShutterButton,
                           CameraShutterButtonState_to_string(cam.shutterbutton_state)));
  }
  if (flags & CAMERAUPDATEFLAG_PowerZoom) {
    TRY(msgbuilder_add_bool(b, MSGPARAM_CameraPowerZoomIsSupported, cam.powerzoom_is_supported));
    TRY(msgbuilder_add_s32(b, MSGPARAM_CameraPowerZoomPosition, cam.powerzoom_position));
    TRY(msgbuilder_add_s32(b, MSGPARAM_CameraPowerZoomTarget, cam.powerzoom_target));
  }
  if (flags & CAMERAUPDATEFLAG_MemoryCard) TRY(msgbuilder_add_u32(b, MSGPARAM_CameraNumCards, cam.num_cards));
  // Either flag opens the one array that values and ranges share. The masks then decide which
  // properties get an entry.
  if (flags & (CAMERAUPDATEFLAG_PropertyValue | CAMERAUPDATEFLAG_PropertyRange)) {
    OB_ASSERT(value_mask != 0 || range_mask != 0);
    TRY(msgbuilder_begin(b, MSGPARAM_CameraPropertyInfo, MSGDATATYPE_Array));
    for (uint32_t type = 0; type < GRID_NUM_PROPERTIES; ++type) {
      // Bit n of a mask stands for property type n, so GRID_NUM_PROPERTIES must not exceed 32.
      // With value_mask 0b0101 and range_mask 0b0100, types 0 and 2 get an entry and only type 2
      // carries its range.
      const uint32_t bit = 1u << type;
      if (((value_mask | range_mask) & bit) == 0) continue;
      const ob::CameraPropertyRecord prop =
          schema.findCameraPropertyByCameraId(cam.id, static_cast<CameraPropertyType>(type));
      // Array entries have no parameter id of their own, hence 0; the reader walks them in turn
      // and tells them apart by the type inside.
      TRY(msgbuilder_begin(b, 0, MSGDATATYPE_Object));
      TRY(msgbuilder_add_str(b, MSGPARAM_CameraPropertyType, CameraPropertyType_to_string(type)));
      // Value and writeability are sent for a property chosen only for its range too. The reader
      // compares them with what it holds, so an unchanged value is not taken for a change there.
      TRY(msgbuilder_add_str(b, MSGPARAM_CameraPropertyValue, prop.value));
      TRY(msgbuilder_add_bool(b, MSGPARAM_CameraPropertyIsWriteable, prop.is_writeable));
      if (range_mask & bit) {
        // A range is expected to contain the current value, unless no value is known.
        OB_ASSERT(string_is_empty(prop.value) || stringarray_contains(prop.range, prop.value));
        TRY(msgbuilder_add_astr(b, MSGPARAM_CameraPropertyRange, prop.range));
      }
      TRY(msgbuilder_end(b, nullptr));
    }
    TRY(msgbuilder_end(b, nullptr));
  }
  return true;
}

// Merges make and model into the record and tells whether either changed. The record's id stays
// that of the former model until grid_write_camera_rows replaces it.
bool grid_read_camera_model(ob::CameraModelRecord& model, const msgdata_t* d) {
  bool changed = false;
  msgdata_update_str(d, nullptr, MSGPARAM_CameraModel, changed, model.model);
  msgdata_update_str(d, nullptr, MSGPARAM_CameraMake, changed, model.make);
  return changed;
}

bool grid_read_camera_metadata(grid_t& grid, ob::CameraMetadataRecord& meta, const msgdata_t* d) {
  bool changed = false;
  msgdata_update_str(d, nullptr, MSGPARAM_CameraName, changed, meta.name);
  msgdata_update_str(d, nullptr, MSGPARAM_CameraGroup, changed, meta.group_name);
  String name;
  if (msgdata_find_str(d, nullptr, MSGPARAM_CameraOrientation, name)) {
    const Orientation o = Orientation_from_string(name);
    // A text that names no known orientation leaves the stored one in place and is not a change.
    if (Orientation_is_valid(o) && o != meta.orientation) {
      meta.orientation = o;
      changed = true;
    }
  }
  // A received trigger index is not taken over: each computer orders its own
  // triggers, so a non-zero value is reset here and reported as a change.
  int32_t index = 0;
  if (msgdata_find_s32(d, nullptr, MSGPARAM_CameraTriggerIndex, index)) {
    meta.trigger_index = index;
    if (index != 0) {
      meta.trigger_index = 0;
      changed = true;
    }
  }
  return changed;
}

// Overwrites the passed records with what the message holds and raises a flag for each group that
// changed; fields the message lacks keep their values. The records must therefore be loaded from
// the stored rows first, or everything would look changed. Flags and masks are cleared here, but
// props is only appended to, so it should come in empty. Without data it returns false with all
// flags zero.
bool grid_read_camera(grid_t& grid, ob::CameraRecord& cam, ob::CameraModelRecord& model,
                      ob::CameraMetadataRecord& meta, std::vector<ob::CameraPropertyRecord>& props,
                      const msgdata_t* d, uint32_t& flags, uint32_t& value_mask, uint32_t& range_mask) {
  flags = value_mask = range_mask = 0;
  if (d == nullptr) return false;
  if (grid_read_camera_model(model, d)) flags |= CAMERAUPDATEFLAG_DeviceInfo;
  // Camera without a metadata row: its name starts as the model name. This has to stand between
  // the two reads, after the model is known and before a name in the message can replace the
  // default. The default raises no flag, yet it is stored whenever the rows are written, since
  // grid_write_camera_rows writes metadata that has no id.
  if (!meta.id.isValid()) {
    OB_ASSERT(string_is_empty(meta.name));
    meta.name = model.model;
  }
  if (grid_read_camera_metadata(grid, meta, d)) flags |= CAMERAUPDATEFLAG_Metadata;
  String text;
  if (msgdata_find_str(d, nullptr, MSGPARAM_CameraStatus, text)) {
    const CameraStatus s = CameraStatus_from_string(text);
    // An unknown status text is ignored, so a status this computer does not know cannot overwrite
    // the stored one.
    if (CameraStatus_is_valid(s) && s != cam.status) {
      cam.status = s;
      flags |= CAMERAUPDATEFLAG_Status;
    }
  }
  take(flags, CAMERAUPDATEFLAG_DeviceInfo,
       [&](bool& c) { msgdata_update_str(d, nullptr, MSGPARAM_CameraSerialNumber, c, cam.serial_number); });
  take(flags, CAMERAUPDATEFLAG_MemoryCard,
       [&](bool& c) { msgdata_update_u32(d, nullptr, MSGPARAM_CameraNumCards, c, cam.num_cards); });
  take(flags, CAMERAUPDATEFLAG_Status, [&](bool& c) {
    msgdata_update_u32(d, nullptr, MSGPARAM_PhotoBatchNum, c, cam.batch_num);
    msgdata_update_f32(d, nullptr, MSGPARAM_CameraDownloadRate, c, cam.download_rate);
    msgdata_update_u32(d, nullptr, MSGPARAM_CameraNumPhotosTaken, c, cam.num_photos_taken);
    msgdata_update_u32(d, nullptr, MSGPARAM_CameraNumPhotosFailed, c, cam.num_photos_failed);
    msgdata_update_u32(d, nullptr, MSGPARAM_CameraNumDownloadsComplete, c, cam.num_downloads_complete);
    msgdata_update_u32(d, nullptr, MSGPARAM_CameraNumDownloadsFailed, c, cam.num_downloads_failed);
    msgdata_update_u32(d, nullptr, MSGPARAM_CameraPhotosPerCapture, c, cam.photos_per_capture);
  });
  take(flags, CAMERAUPDATEFLAG_DateTime,
       [&](bool& c) { msgdata_update_s64(d, nullptr, MSGPARAM_CameraDateTimeOffset, c, cam.offset_from_localtime_ms); });
  take(flags, CAMERAUPDATEFLAG_Capture,
       [&](bool& c) { msgdata_update_bool(d, nullptr, MSGPARAM_CameraCaptureIsSupported, c, cam.capture_is_supported); });
  take(flags, CAMERAUPDATEFLAG_Autofocus, [&](bool& c) {
    msgdata_update_u32(d, nullptr, MSGPARAM_CameraNumAutofocus, c, cam.num_autofocus);
    msgdata_update_bool(d, nullptr, MSGPARAM_CameraAutofocusIsSupported, c, cam.autofocus_is_supported);
    msgdata_update_bool(d, nullptr, MSGPARAM_CameraIsFocused, c, cam.autofocus_is_focused);
  });
  take(flags, CAMERAUPDATEFLAG_LiveviewStatus, [&](bool& c) {
    msgdata_update_bool(d, nullptr, MSGPARAM_CameraLiveviewIsSupported, c, cam.liveview_is_supported);
    msgdata_update_bool(d, nullptr, MSGPARAM_CameraLiveviewZoomIsSupported, c, cam.liveview_is_zoom_supported);
    msgdata_update_bool(d, nullptr, MSGPARAM_CameraLiveviewDOFIsSupported, c, cam.liveview_is_dof_supported);
    msgdata_update_bool(d, nullptr, MSGPARAM_CameraLiveviewFocusIsSupported, c, cam.liveview_is_focus_supported);
    msgdata_update_bool(d, nullptr, MSGPARAM_CameraLiveviewIsEnabled, c, cam.liveview_is_enabled);
    msgdata_update_bool(d, nullptr, MSGPARAM_CameraLiveviewZoomIsEnabled, c, cam.liveview_is_zoom_enabled);
    msgdata_update_bool(d, nullptr, MSGPARAM_CameraLiveviewDOFIsEnabled, c, cam.liveview_is_dof_enabled);
    msgdata_update_u32(d, nullptr, MSGPARAM_CameraLiveviewNumFrames, c, cam.liveview_num_frames);
    msgdata_update_u32(d, nullptr, MSGPARAM_CameraLiveviewFPS, c, cam.liveview_fps);
    msgdata_update_u32(d, nullptr, MSGPARAM_CameraLiveviewVideoFPS, c, cam.liveview_videofps);
    msgdata_update_u32(d, nullptr, MSGPARAM_CameraLiveviewSensorWidth, c, cam.liveview_sensor_width);
    msgdata_update_u32(d, nullptr, MSGPARAM_CameraLiveviewSensorHeight, c, cam.liveview_sensor_height);
  });
  // Both regions raise the same flag as the liveview fields above, so a moved focus region alone
  // causes the whole liveview group to be reported.
  read_region(d, flags, CAMERAUPDATEFLAG_LiveviewStatus, cam.liveview_sensor_region,
              MSGPARAM_CameraLiveviewSensorRegionLeft, MSGPARAM_CameraLiveviewSensorRegionBottom,
              MSGPARAM_CameraLiveviewSensorRegionRight, MSGPARAM_CameraLiveviewSensorRegionTop);
  read_region(d, flags, CAMERAUPDATEFLAG_LiveviewStatus, cam.liveview_af_region,
              MSGPARAM_CameraLiveviewAFRegionLeft, MSGPARAM_CameraLiveviewAFRegionBottom,
              MSGPARAM_CameraLiveviewAFRegionRight, MSGPARAM_CameraLiveviewAFRegionTop);
  take(flags, CAMERAUPDATEFLAG_Video, [&](bool& c) {
    msgdata_update_bool(d, nullptr, MSGPARAM_CameraVideoIsSupported, c, cam.video_is_supported);
    msgdata_update_bool(d, nullptr, MSGPARAM_CameraVideoIsEnabled, c, cam.video_is_enabled);
    msgdata_update_s64(d, nullptr, MSGPARAM_CameraVideoElapsedTime, c, cam.video_elapsed_ms);
  });
  take(flags, CAMERAUPDATEFLAG_Bulb, [&](bool& c) {
    msgdata_update_bool(d, nullptr, MSGPARAM_CameraBulbIsSupported, c, cam.bulb_is_supported);
    msgdata_update_bool(d, nullptr, MSGPARAM_CameraBulbIsEnabled, c, cam.bulb_is_enabled);
  });
  take(flags, CAMERAUPDATEFLAG_MirrorLockup, [&](bool& c) {
    msgdata_update_bool(d, nullptr, MSGPARAM_CameraMirrorLockupIsSupported, c, cam.mirrorlockup_is_supported);
    msgdata_update_bool(d, nullptr, MSGPARAM_CameraMirrorLockupIsEnabled, c, cam.mirrorlockup_is_enabled);
  });
  take(flags, CAMERAUPDATEFLAG_PowerZoom, [&](bool& c) {
    msgdata_update_bool(d, nullptr, MSGPARAM_CameraPowerZoomIsSupported, c, cam.powerzoom_is_supported);
    msgdata_update_s32(d, nullptr, MSGPARAM_CameraPowerZoomPosition, c, cam.powerzoom_position);
    msgdata_update_s32(d, nullptr, MSGPARAM_CameraPowerZoomTarget, c, cam.powerzoom_target);
  });
  take(flags, CAMERAUPDATEFLAG_ShutterButton, [&](bool& c) {
    msgdata_update_bool(d, nullptr, MSGPARAM_CameraShutterButtonIsSupported, c, cam.shutterbutton_is_supported);
  });
  if (msgdata_find_str(d, nullptr, MSGPARAM_CameraShutterButton, text)) {
    const CameraShutterButtonState s = CameraShutterButtonState_from_string(text);
    if (CameraShutterButtonState_is_valid(s) && s != cam.shutterbutton_state) {
      cam.shutterbutton_state = s;
      flags |= CAMERAUPDATEFLAG_ShutterButton;
    }
  }
  String source;
  int32_t level = 0;
  // Taken only as a pair: a message with a battery level but no power source changes neither.
  if (msgdata_find_str(d, nullptr, MSGPARAM_CameraPowersource, source) &&
      msgdata_find_s32(d, nullptr, MSGPARAM_CameraBatterylevel, level)) {
    const CameraPowerSource ps = CameraPowerSource_from_string(source);
    if (ps != cam.powersource || level != cam.battery_level) {
      cam.powersource = ps;
      cam.battery_level = level;
      flags |= CAMERAUPDATEFLAG_Power;
    }
  }
  const msgdata_t* array = msgdata_find(d, nullptr, MSGPARAM_CameraPropertyInfo);
  if (array != nullptr && msgdata_type(array) == MSGDATATYPE_Array) {
    SchemaContext schema(true);
    for (const msgdata_t* p = msgdata_next(array, nullptr); p != nullptr; p = msgdata_next(array, p)) {
      if (msgdata_type(p) != MSGDATATYPE_Object) continue;
      if (!msgdata_find_str(p, nullptr, MSGPARAM_CameraPropertyType, text)) continue;
      const uint32_t type = CameraPropertyType_from_string(text);
      // The bound against GRID_NUM_PROPERTIES also keeps the shifts below within the masks and
      // matches the range of types grid_write_camera sends.
      if (!CameraPropertyType_is_valid(type) || type >= GRID_NUM_PROPERTIES) continue;
      ob::CameraPropertyRecord prop;
      // The stored row is what the entry is compared with. A camera not stored yet has none, so
      // the property starts empty and counts as new. Two entries of one type are each compared
      // with the stored row, not with each other, because nothing is written until later.
      if (cam.id.isValid()) prop = schema.findCameraPropertyByCameraId(cam.id, static_cast<CameraPropertyType>(type));
      const bool is_new = !prop.id.isValid();
      prop.property_type = static_cast<CameraPropertyType>(type);
      bool range_changed = false, value_changed = false;
      Stringarray range;
      // A range missing from the message leaves the stored one alone; one that differs replaces it
      // whole, without merging.
      if (msgdata_find_astr(p, nullptr, MSGPARAM_CameraPropertyRange, range) && stringarray_differs(range, prop.range)) {
        prop.range = range;
        range_changed = true;
      }
      msgdata_update_str(p, nullptr, MSGPARAM_CameraPropertyValue, value_changed, prop.value);
      // Writeability shares the value's change marker, so a property that merely becomes read-only
      // is reported through value_mask.
      msgdata_update_bool(p, nullptr, MSGPARAM_CameraPropertyIsWriteable, value_changed, prop.is_writeable);
      if (value_changed) value_mask |= 1u << type;
      if (range_changed) range_mask |= 1u << type;
      // A property new here is handed on even when the message gives it nothing that differs from
      // an empty record. It then sets no mask bit, so by itself it does not make this function
      // return true.
      if (is_new || value_changed || range_changed) props.push_back(prop);
    }
  }
  // Keeps the rule that grid_write_camera asserts: a mask that is not zero comes with its flag.
  if (value_mask != 0) flags |= CAMERAUPDATEFLAG_PropertyValue;
  if (range_mask != 0) flags |= CAMERAUPDATEFLAG_PropertyRange;
  return flags != 0;
}

// Writes the rows in the order in which they need each other's ids: model, camera, then metadata
// and properties. All go into one transaction, so a reader never finds a camera with only part of
// its rows. The ids are put into the caller's records as they are obtained, even if the commit
// then fails, so on false those records should not be taken for what is stored.
bool grid_write_camera_rows(grid_t& grid, uint32_t flags, ob::CameraRecord& cam, ob::CameraModelRecord& model,
                            ob::CameraMetadataRecord& meta, std::vector<ob::CameraPropertyRecord>& props) {
  OB_ASSERT(flags != 0);
  OB_ASSERT(!string_is_empty(cam.uuid));
  OB_ASSERT(cam.camera_model_id == model.id);
  OB_ASSERT(meta.camera_id == cam.id);
  SchemaContext schema(true);
  ob::DbTransaction tr = schema.beginTransaction();
  // A changed serial number raises DeviceInfo as well, so this also runs when make and model are
  // unchanged. If either of the two is empty, no model is written and the camera keeps the model
  // id it had.
  if ((flags & CAMERAUPDATEFLAG_DeviceInfo) && !string_is_empty(model.make) && !string_is_empty(model.model)) {
    model.id = schema.insertCameraModel(tr, model);
    cam.camera_model_id = model.id;
  }
  // A camera is stored with its model; a record that names none for a camera
  // new here is not enough to store it.
  if (!cam.camera_model_id.isValid()) return false;
  const ob::CameraId id = schema.upsertCamera(tr, cam);
  if (!id.isValid()) return false;
  cam.id = id;
  meta.camera_id = id;
  // Written when the camera has no metadata row, whatever the flags say, so that the default name
  // taken from the model is stored with a new camera.
  if (!meta.id.isValid() || (flags & CAMERAUPDATEFLAG_Metadata)) meta.id = schema.upsertCameraMetadata(tr, meta);
  for (ob::CameraPropertyRecord& prop : props) {
    // Set only now, because for a new camera the id did not exist when grid_read_camera filled the
    // list.
    prop.camera_id = id;
    prop.id = schema.upsertCameraProperty(tr, prop);
  }
  return tr.commit();
}

// Applies one camera update to the stored rows and announces the result. The source may be null;
// the update then counts neither as a peer's nor as a local thread's. A local thread's record can
// be handled a second time after a failed batch commit (grid_batch_commit), so applying it again
// must give the same rows.
void grid_upsert_camera(grid_t& grid, const string_t& key, gridnode_t* source, const msgdata_t* d) {
  if (!OB_ASSERT(!string_is_empty(key))) return;
  SchemaContext schema(true);
  ob::CameraRecord cam = schema.findCameraByKey(key);
  ob::CameraModelRecord model;
  ob::CameraMetadataRecord meta;
  if (cam.id.isValid()) {
    model = schema.getCameraModel(cam.camera_model_id);
    meta = schema.findCameraMetadataByCameraId(cam.id);
    meta.camera_id = cam.id;  // also when the camera has no metadata row yet
  } else {
    OB_ASSERT(string_is_empty(cam.uuid));
    // The key becomes the uuid of a camera new here; grid_write_camera_rows requires one.
    cam.uuid = String(key);
  }
  const bool from_peer = source != nullptr && source->is_network;
  // A camera this computer's camera thread holds connected is this
  // computer's, and that thread alone tells its state: a peer's record of it
  // (the late word of a computer it was moved from, or a camera of the same
  // make, model and serial number there) neither takes it to that peer, nor
  // its photos still on the camera, nor changes its state here. Its names are
  // the user's wherever given: those are taken.
  if (from_peer && cam.id.isValid() && CameraStatus_is_connected(cam.status) &&
      grid_is_local_node_id(grid, cam.node_id.value)) {
    // Empty on purpose: only the metadata is read, so the write touches no property row and,
    // without DeviceInfo, no model. The return that follows also skips the node, status and photo
    // steps below.
    std::vector<ob::CameraPropertyRecord> none;
    if (grid_read_camera_metadata(grid, meta, d) &&
        grid_write_camera_rows(grid, CAMERAUPDATEFLAG_Metadata, cam, model, meta, none))
      grid_publish_camera_updated(grid, cam.id.value, CAMERAUPDATEFLAG_Metadata, 0, 0, true);
    return;
  }
  bool node_changed = false;
  String node_key;
  ob::NodeId node_id = cam.node_id;
  // A node key in the message decides first. Without one, a local thread's record places the
  // camera on that thread's node, while a peer's record leaves the node as stored.
  if (msgdata_find_str(d, nullptr, GRIDPARAM_NodeKey, node_key)) {
    node_id = ob::NodeId(grid_node_id_by_key(grid, node_key));
  } else if (source != nullptr && source->is_local) {
    node_id = ob::NodeId(source->nodeId);
  }
  // A peer cannot hand a camera to this computer's camera thread: that thread
  // reports its own cameras.
  if (source != nullptr && source->is_network && grid_is_local_node_id(grid, node_id.value)) node_id = cam.node_id;
  if (node_id != cam.node_id) {
    cam.node_id = node_id;
    node_changed = true;
  }
  uint32_t flags = 0, value_mask = 0, range_mask = 0;
  std::vector<ob::CameraPropertyRecord> props;
  // The state, name, group and orientation as stored are copied now, because grid_read_camera
  // overwrites the records in place and the two checks after it need the former values.
  const CameraStatus known = cam.status;
  const String name = meta.name, group = meta.group_name;
  const Orientation orientation = meta.orientation;
  const bool changed = grid_read_camera(grid, cam, model, meta, props, d, flags, value_mask, range_mask);
  // A peer's Absent for a camera this computer does not have on that peer
  // only says the peer has not found it yet (as just after its start): the
  // state known here stays.
  if (from_peer && cam.status == CAMERASTATUS_Absent && known != CAMERASTATUS_Absent &&
      (known == CAMERASTATUS_Lost || (cam.node_id.isValid() && cam.node_id.value != source->nodeId))) {
    // Example: the camera is attached on node 7 and peer 9 sends Absent without a node key, so the
    // known state stays. The same word from node 7 itself stands. A Lost camera stays Lost
    // whichever peer says Absent.
    cam.status = known;
  }
  // A name, group or orientation set here that the camera's computer has not
  // yet taken is not undone by that computer's older records.
  if (from_peer && cam.id.isValid() && grid.camera_names_unsent.count(cam.id.value) != 0) {
    // All three fields must be in the message. A missing one keeps its stored value and would
    // compare as equal, so a partial record would pass for proof that the peer has taken the
    // names.
    const bool whole = msgdata_find(d, nullptr, MSGPARAM_CameraName) != nullptr &&
                       msgdata_find(d, nullptr, MSGPARAM_CameraGroup) != nullptr &&
                       msgdata_find(d, nullptr, MSGPARAM_CameraOrientation) != nullptr;
    if (whole && meta.name == name && meta.group_name == group && meta.orientation == orientation) {
      // The peer now reports the same names, so its later records may change them again. This
      // entry lives in memory, which no rollback restores; that does not matter here, since peers'
      // messages never join a batch.
      grid.camera_names_unsent.erase(cam.id.value);
    } else {
      // Only the names are put back. Whatever else the record brought, such as status or counters,
      // is still applied.
      meta.name = name;
      meta.group_name = group;
      meta.orientation = orientation;
    }
  }
  bool written = false;
  // Attached cameras come here, and so do cameras that are on no node already; those have no node
  // to give up and are written only when something changed.
  if (CameraStatus_is_attached(cam.status) || !cam.node_id.isValid()) {
    // A change of node alone raises no flag in grid_read_camera. Status is added for it so that
    // the flags are not zero, which grid_write_camera_rows asserts.
    if (changed || node_changed)
      written = grid_write_camera_rows(grid, flags | (node_changed ? uint32_t(CAMERAUPDATEFLAG_Status) : 0u), cam, model, meta,
                                       props);
  } else {
    // Absent or Lost: the camera is no longer on any node.
    cam.node_id = ob::NodeId();
    // Set even if the message named no other node, so that the photos still on the camera lose
    // their node too in the loop below.
    node_changed = true;
    written = grid_write_camera_rows(grid, flags | CAMERAUPDATEFLAG_Status, cam, model, meta, props);
  }
  if (written) grid_publish_camera_updated(grid, cam.id.value, flags, value_mask, range_mask, true);
  if (node_changed && cam.id.isValid()) {
    // Photos whose location is still the camera can only be reached through the computer that has
    // it, so they follow the camera's node, or get none when it is detached. Photos stored
    // elsewhere are not selected. Each row has its own transaction: one that fails is not
    // announced and does not stop the rest.
    for (ob::PhotoId photo : schema.findPhotoIdsByCameraIdLocation(cam.id, PHOTOLOCATION_Camera)) {
      ob::DbTransaction tr = schema.beginTransaction();
      schema.updatePhotoNodeId(tr, photo, cam.node_id);
      if (tr.commit()) grid_publish_photo_updated(grid, photo.value, false);
    }
  }
}
