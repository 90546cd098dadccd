// Scanning stored photos, and the ScanBarcode request and reply.
#include "ob/core/core_file.h"
#include "ob/core/core_log.h"
#include "ob/core/core_log_limit.h"
#include "ob/core/core_vocab.h"
#include "ob/image/image.h"
#include "ob/image/image_barcode_scan.h"

// Both ends of the ScanBarcode exchange are here: one side builds the request and reads the reply,
// the other loads the named file, decodes it, scans it and answers. The scan runs from file to
// buffer to scanner, and a failure at any step comes back as plain false, the same as a picture
// without a barcode; only the log tells them apart.
bool barcode_scan_buffer(BarcodeScanner& scanner, const buffer_t& bytes, const string_t& formats,
                         barcodefind_t& out) {
  image_t image;
  image_init(image);
  bool found = false;
  if (image_decode(image, bytes))
    found = scanner.scan(image, formats, out.text, out.format, out.location);
  else
    log_printf(LOGLEVEL_Warning, LOGCATEGORY_App, "barcode scan: the photo could not be decoded");
  image_free(image);
  return found;
}

// The file is loaded whole into a buffer, which is freed on both paths.
bool barcode_scan_file(BarcodeScanner& scanner, const string_t& path, const string_t& formats,
                       barcodefind_t& out) {
  buffer_t bytes;
  buffer_init(bytes);
  bool found = false;
  if (file_load(path, bytes, nullptr))
    found = barcode_scan_buffer(scanner, bytes, formats, out);
  else
    log_printf(LOGLEVEL_Error, LOGCATEGORY_App, "failed to load photo for barcode scan: %s", log_cut(path).c_str());
  buffer_free(bytes);
  return found;
}

// Takes no lock on the builder, unlike the request handler below, which locks its own.
bool barcode_build_scan_request(msgbuilder_t& builder, const string_t& filename, const string_t& formats,
                                bool restrict_format, msg_t** out) {
  return msgbuilder_begin(builder, BARCODEMSG_ScanBarcode, MSGDATATYPE_Object) &&
         msgbuilder_add_str(builder, BARCODEPARAM_BarcodeFilename, filename) &&
         msgbuilder_add_str(builder, BARCODEPARAM_BarcodeFormat, formats) &&
         msgbuilder_add_bool(builder, BARCODEPARAM_RestrictFormat, restrict_format) &&
         msgbuilder_end(builder, out);
}

// The result tells whether an answer went out, not whether a barcode was found: a nack that was
// sent gives true. A message that is not a request gets no answer and false.
bool barcode_handle_scan_request(BarcodeScanner& scanner, msgbuilder_t& builder, msgnode_t& node,
                                 const msg_t* request) {
  if (msg_type(request) != MSGTYPE_Request) return false;
  const msgdata_t* root = msg_data(request);
  String filename, formats;
  bool restrict_format = false;
  bool found = false;
  barcodefind_t find;
  if (msg_id(request) == BARCODEMSG_ScanBarcode && root != nullptr &&
      msgdata_get_str(root, nullptr, BARCODEPARAM_BarcodeFilename, filename)) {
    msgdata_get_str(root, nullptr, BARCODEPARAM_BarcodeFormat, formats);
    msgdata_find_bool(root, nullptr, BARCODEPARAM_RestrictFormat, restrict_format);
    // The format list counts only together with the restrict flag. A request with formats but the
    // flag false or absent is scanned with an empty list.
    if (!restrict_format) string_clear(formats);
    found = barcode_scan_file(scanner, filename, formats, find);
  }
  // One nack covers a wrong id, a missing filename, an unreadable file and a picture without a
  // barcode, so the sender cannot tell these cases apart.
  if (!found) return msgnode_nack(node, request, nullptr);

  // Held until the answer is sent, since the reply comes out of this builder.
  msgbuilder_lock(builder);
  msg_t* reply = nullptr;
  const rect& r = find.location;
  const bool built = msgbuilder_begin(builder, BARCODEMSG_ScanBarcode, MSGDATATYPE_Object) &&
                     msgbuilder_add_str(builder, BARCODEPARAM_BarcodeInfo, find.text) &&
                     msgbuilder_add_str(builder, BARCODEPARAM_BarcodeFormat, find.format) &&
                     msgbuilder_add_f32(builder, BARCODEPARAM_BarcodeLocationLeft, r.left_top.x) &&
                     msgbuilder_add_f32(builder, BARCODEPARAM_BarcodeLocationTop, r.left_top.y) &&
                     msgbuilder_add_f32(builder, BARCODEPARAM_BarcodeLocationRight, r.right_bottom.x) &&
                     msgbuilder_add_f32(builder, BARCODEPARAM_BarcodeLocationBottom, r.right_bottom.y) &&
                     msgbuilder_end(builder, &reply);
  // A reply that could not be built still becomes a nack, so the sender is not left waiting.
  const bool sent = built ? msgnode_ack(node, request, reply) : msgnode_nack(node, request, nullptr);
  msgbuilder_unlock(builder);
  if (!built) log_printf(LOGLEVEL_Error, LOGCATEGORY_App, "failed to build barcode reply: %s",
                         log_cut(filename).c_str());
  return sent;
}

// Text and format are required, and out is written only after both were read, so a false return
// leaves it as it was.
bool barcode_read_scan_reply(const msg_t* reply, barcodefind_t& out) {
  if (msg_type(reply) != MSGTYPE_Reply || msg_id(reply) != BARCODEMSG_ScanBarcode || msg_is_nack(reply)) return false;
  const msgdata_t* root = msg_data(reply);
  if (root == nullptr) return false;
  String text, format;
  if (!msgdata_get_str(root, nullptr, BARCODEPARAM_BarcodeInfo, text) ||
      !msgdata_get_str(root, nullptr, BARCODEPARAM_BarcodeFormat, format))
    return false;
  // Edges missing from the reply stay 0 and do not make it invalid. The order is left, top, right,
  // bottom, as rect_set takes them below.
  float v[4] = {0, 0, 0, 0};
  msgdata_find_f32(root, nullptr, BARCODEPARAM_BarcodeLocationLeft, v[0]);
  msgdata_find_f32(root, nullptr, BARCODEPARAM_BarcodeLocationTop, v[1]);
  msgdata_find_f32(root, nullptr, BARCODEPARAM_BarcodeLocationRight, v[2]);
  msgdata_find_f32(root, nullptr, BARCODEPARAM_BarcodeLocationBottom, v[3]);
  string_copy(out.text, text);
  string_copy(out.format, format);
  rect_set(out.location, v[0], v[1], v[2], v[3]);
  return true;
}
