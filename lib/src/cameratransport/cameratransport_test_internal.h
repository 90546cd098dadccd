#pragma once
// Shared between the simulated camera's transport and its live view.
#include <cstdint>
#include <string>

#include "ob/cameratransport/cameratransport_test.h"
#include "ob/mtp/mtp_buffer.h"

// Positions of the live-view properties in the camera's property table.
enum : int {
  TESTPROP_LiveViewStatus = 14,
  TESTPROP_LiveViewImageSize = 15,
  TESTPROP_LiveViewZoomArea = 16,
  TESTPROP_AfAtLiveView = 17,
};

// Nikon's answer to live-view operations while live view is off.
constexpr uint16_t TESTLIVEVIEW_RESPONSE_NotLiveView = 0xA00B;

// The photo file of an object handle: file (handle mod count) of the photo
// folder's files in name order. False without a folder or files.
bool testtransport_photo_path(uint32_t handle, std::string& out);
// The current value of a property of the table.
int64_t testtransport_property_value(const testtransport_t& obj, int index);

void testliveview_init(testliveview_t& obj);
void testliveview_free(testliveview_t& obj);
// StartLiveView / EndLiveView / MfDrive / ChangeAfArea.
uint16_t testliveview_execute(testtransport_t& obj, uint16_t op, const mtpparams_t& command);
// GetLiveViewImage: the frame block into `data`.
uint16_t testliveview_frame(testtransport_t& obj, mtpbuffer_t& data);
