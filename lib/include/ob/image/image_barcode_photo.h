#pragma once
// Storing a photo's barcode scan: the barcode goes into the photos row, the
// photo is renamed with the file-name expression now that the barcode ([Z]) is
// known, and the find is recorded in the barcodes table.
//
// The new name comes from outside input (the barcode's text) and goes through
// photo_rename, which keeps it inside the photo's folder; when the rename is
// refused or fails the photo keeps its file, name and computed name (an Error
// says so), and only the barcode is stored.
#include "ob/core/core_string.h"
#include "ob/db/schema_context.h"
#include "ob/db/schema_records.h"
#include "ob/image/image_barcode_scan.h"

namespace ob {

// The option values the name expansion needs beyond the photo's own row.
struct PhotoBarcodeNaming {
  String expression;        // option filenameExpression
  String application_name;  // option applicationName
  String unique_tag;        // option uniqueTag
  bool allow_spaces = false;
};

// Marks the photo scanned. With a find: stores text, format and location in the
// row, renames a saved photo (unique names, same folder, same extension), and
// inserts a barcodes row (origin PHOTO, this photo and its camera) in the same
// transaction. Without one: logs "no barcode found: %s" with the photo's name.
// False, logged, when the photo does not exist or the rows cannot be written;
// the barcode id is returned through `barcode` when given. The program's
// scans go through the grid instead (grid_set_photo_barcode), which also tells
// the camera threads of the rename; a Reshoot asks the row for its file either
// way.
bool photo_set_barcode(SchemaContext& db, PhotoId id, const barcodefind_t* find, const PhotoBarcodeNaming& naming,
                       BarcodeId* barcode = nullptr);

}  // namespace ob
