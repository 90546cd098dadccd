#pragma once
// Camera vendor, model and PTP dialect from a DeviceInfo's manufacturer and
// model texts. Pure functions of the two texts.
#include <cstdint>

#include "ob/mtp/mtp_deviceinfo.h"

// CameraVendor: an exact name (case ignored), else a contained maker word; 6 none.
uint8_t mtp_detect_vendor(const mtpdeviceinfo_t& info);
// Model index of the model table; 184 when not recognised.
uint16_t mtp_detect_model(const mtpdeviceinfo_t& info, uint8_t vendor);
// MtpProtocol for vendor and model.
uint8_t mtp_detect_protocol(const mtpdeviceinfo_t& info, uint8_t vendor, uint16_t model);
