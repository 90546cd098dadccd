#pragma once
// Standard PTP and MTP codes that the device session, the standard driver, the
// transports and the test camera use by name. Their names for logs come from the
// code tables (mtp_codes.h); vendor codes stay with their driver.
#include <cstdint>

// Operations.
enum : uint16_t {
  MTPOP_GetDeviceInfo = 0x1001,
  MTPOP_OpenSession = 0x1002,
  MTPOP_CloseSession = 0x1003,
  MTPOP_GetStorageIDs = 0x1004,
  MTPOP_GetNumObjects = 0x1006,
  MTPOP_GetObjectHandles = 0x1007,
  MTPOP_GetObjectInfo = 0x1008,
  MTPOP_GetObject = 0x1009,
  MTPOP_GetThumb = 0x100A,
  MTPOP_DeleteObject = 0x100B,
  MTPOP_InitiateCapture = 0x100E,
  MTPOP_FormatStore = 0x100F,
  MTPOP_GetDevicePropDesc = 0x1014,
  MTPOP_GetDevicePropValue = 0x1015,
  MTPOP_SetDevicePropValue = 0x1016,
  MTPOP_GetPartialObject = 0x101B,
  MTPOP_GetObjectPropsSupported = 0x9801,
  MTPOP_GetObjectPropValue = 0x9803,
};

// Responses; 0x0001 is never sent by a camera: the session's own code for a
// transaction whose trigger latch was cancelled.
enum : uint16_t {
  MTPRESPONSE_TriggerLatchCancelled = 0x0001,
  MTPRESPONSE_OK = 0x2001,
  MTPRESPONSE_GeneralError = 0x2002,
  MTPRESPONSE_SessionNotOpen = 0x2003,
  MTPRESPONSE_InvalidTransactionID = 0x2004,
  MTPRESPONSE_OperationNotSupported = 0x2005,
  MTPRESPONSE_IncompleteTransfer = 0x2007,
  MTPRESPONSE_InvalidStorageID = 0x2008,
  MTPRESPONSE_InvalidObjectHandle = 0x2009,
  MTPRESPONSE_DevicePropNotSupported = 0x200A,
  MTPRESPONSE_AccessDenied = 0x200F,
  MTPRESPONSE_DeviceBusy = 0x2019,
  MTPRESPONSE_InvalidDevicePropFormat = 0x201B,
  MTPRESPONSE_InvalidDevicePropValue = 0x201C,
  MTPRESPONSE_InvalidParameter = 0x201D,
  MTPRESPONSE_SessionAlreadyOpen = 0x201E,
};

// Events.
enum : uint16_t {
  MTPEVENT_ObjectAdded = 0x4002,
  MTPEVENT_StoreAdded = 0x4004,
  MTPEVENT_StoreRemoved = 0x4005,
  MTPEVENT_DevicePropChanged = 0x4006,
  MTPEVENT_DeviceInfoChanged = 0x4008,
  MTPEVENT_StoreFull = 0x400A,
  MTPEVENT_CaptureComplete = 0x400D,
};

// Device properties.
enum : uint16_t {
  MTPPROP_BatteryLevel = 0x5001,
  MTPPROP_ImageSize = 0x5003,
  MTPPROP_CompressionSetting = 0x5004,
  MTPPROP_FNumber = 0x5007,
  MTPPROP_ExposureTime = 0x500D,
  MTPPROP_ExposureIndex = 0x500F,
  MTPPROP_ExposureBias = 0x5010,
  MTPPROP_DateTime = 0x5011,
};

// Object formats and object properties.
enum : uint16_t {
  MTPFORMAT_Undefined = 0x3000,
  MTPFORMAT_Association = 0x3001,  // a folder
  MTPFORMAT_Mov = 0x300D,
  MTPFORMAT_ExifJpeg = 0x3801,
  MTPFORMAT_Jfif = 0x3808,
  MTPFORMAT_Jp2 = 0x380F,
  MTPOBJECTPROP_PersistentUniqueObjectIdentifier = 0xDC41,
};
