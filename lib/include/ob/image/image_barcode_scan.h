#pragma once
// Scanning stored photos for barcodes, and the ScanBarcode request that asks a
// barcode worker thread to do it.
//
// The requester (the application's barcode component) builds a request with
// the photo's file name and the format list and sends it to the worker's node;
// the worker hands every request to barcode_handle_scan_request with its own
// scanner; the reply carries text, format and location, or is a failed reply
// when nothing was found or the photo could not be read. The requester reads it
// with barcode_read_scan_reply; the program stores the result through the
// grid (grid_set_photo_barcode), which renames file and row and tells the
// camera threads.
#include "ob/core/core_buffer.h"
#include "ob/core/core_geometry.h"
#include "ob/core/core_msg.h"
#include "ob/core/core_msgbuilder.h"
#include "ob/core/core_msgnode.h"
#include "ob/core/core_string.h"
#include "ob/image/image_barcode.h"

// One scan result.
struct barcodefind_t {
  String text;
  String format;  // zxing-cpp's symbology name, "QRCode"
  rect location{};
};

// Decodes the photo's bytes with the calling thread's decoder chain and scans
// the picture. False when the bytes do not decode or nothing was found.
bool barcode_scan_buffer(BarcodeScanner& scanner, const buffer_t& bytes, const string_t& formats,
                         barcodefind_t& out);
// The same for a file; false, logged, when it cannot be read.
bool barcode_scan_file(BarcodeScanner& scanner, const string_t& path, const string_t& formats, barcodefind_t& out);

// The request ScanBarcode {BarcodeFilename, BarcodeFormat, RestrictFormat} in
// the builder, which the caller has locked; the message stays valid until the
// builder's next use. False when it cannot be built.
bool barcode_build_scan_request(msgbuilder_t& builder, const string_t& filename, const string_t& formats,
                                bool restrict_format, msg_t** out);

// The worker's side: reads the request (the format list counts only with
// RestrictFormat), scans the file and answers from the node: a reply with
// BarcodeInfo, BarcodeFormat and the four location values, or a failed reply.
// A message that is not a ScanBarcode request gets a failed reply. True when
// the answer was sent.
bool barcode_handle_scan_request(BarcodeScanner& scanner, msgbuilder_t& builder, msgnode_t& node,
                                 const msg_t* request);

// The requester's side: true when the reply is a successful ScanBarcode reply
// holding both BarcodeInfo and BarcodeFormat; the location values are read when
// present (0 otherwise).
bool barcode_read_scan_reply(const msg_t* reply, barcodefind_t& out);
