/*
 * Builds the joined query for photo rows and turns the row a statement stands on into a PhotoRow.
 * The order of the selected expressions binds the two halves: the first five columns are read by
 * literal number, later cells by their PhotoGridModel value and the group by its constant. Moving,
 * adding or removing an expression therefore means changing the reader and those numbers too.
 */
#include "gui_photorows.h"

#include "ob/gui/gui_phototext.h"

namespace ob {

std::string photo_row_sql(const char* where) {
  static const char* const expressions[] = {
      "p.location,", "p.name,", "p.computed_name,", "cm.name,", "n.name,", "p.batch_num,", "p.session_num,",
      "p.session_name,", "p.width || 'x' || p.height,", "p.format,", "p.aperture,", "p.shutter_speed,", "p.iso,",
      "p.focal_length,", "p.num_bytes,", "p.date_captured,", "p.date_added,", "p.barcode_info,", "p.backup_status,",
      "p.rating,", "p.is_hidden,", "p.is_image,", "p.is_saved,", "cm.group_name,", "p.id"};
  std::string sql = "\n";
  int n = 0;
  for (const char* expression : expressions) {
    std::string line = (n == 0 ? "        SELECT " : "               ") + std::string(expression);
    // The first line has 26 characters and gets 16 spaces. The width and height line has exactly
    // 42 and gets none; a longer one would not be cut, its comment would only start later.
    if (line.size() < 42) line.append(42 - line.size(), ' ');
    sql += line + "-- " + std::to_string(n++) + "\n";
  }
  // Left joins keep a photo that has no matching camera or node; its columns from that table are
  // NULL.
  sql +=
      "        FROM photos p\n"
      "        LEFT JOIN camera_metadata cm ON p.camera_id = cm.camera_id\n"
      "        LEFT JOIN nodes n ON p.node_id = n.id\n";
  // A clause that ends in an SQL comment must bring its own line break, or the comment would
  // swallow whatever follows.
  sql += where;
  sql += "    ";
  return sql;
}

PhotoRow photo_row_empty(int64_t id) {
  PhotoRow row;
  row.photoId = id;
  for (QVariant& value : row.values) value = QString();
  // Number and flag cells get the same types photo_row_read() stores, so an empty row differs in
  // values, not in kind.
  for (int c : {PhotoGridModel::Batch, PhotoGridModel::SessionNumber}) row.values[static_cast<size_t>(c)] = 0;
  row.values[PhotoGridModel::Rating] = 0u;
  for (int c : {PhotoGridModel::Hidden, PhotoGridModel::IsImage, PhotoGridModel::IsSaved})
    row.values[static_cast<size_t>(c)] = false;
  return row;
}

namespace {

// A text column of the row a statement stands on, straight from SQLite's
// buffer: a copy through String for each of 10,000 x 20 cells was most of a
// pass. NULL reads as the empty text.
const char* rawText(sqlite3_stmt* st, int column) {
  // The buffer belongs to SQLite and lasts only until the statement moves on or the column is
  // converted, so the pointer must be used at once.
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(st, column));
  return text ? text : "";
}
QString textAt(sqlite3_stmt* st, int column) {
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(st, column));
  return text ? QString::fromUtf8(text, sqlite3_column_bytes(st, column)) : QString();
}

}  // namespace

PhotoRow photo_row_read(sqlite3_stmt* st, int64_t id) {
  using M = PhotoGridModel;
  // Every cell is set below (the size to empty first): no empty row to start from.
  PhotoRow row;
  row.photoId = id;
  row.values[M::Filesize] = QString();
  row.values[M::Location] = textAt(st, 0);
  row.location = PhotoLocation_from_string(String(rawText(st, 0)));
  const QString name = textAt(st, 1);
  // The computed name in column 2 stands in only when the photo's own name is NULL or empty.
  const QString shown = name.isEmpty() ? textAt(st, 2) : name;
  row.values[M::Name] = shown;
  row.values[M::NameAndLocation] = shown;
  row.values[M::Camera] = textAt(st, 3);
  row.values[M::Node] = textAt(st, 4);
  for (int c : {M::Batch, M::SessionNumber}) row.values[static_cast<size_t>(c)] = sqlite3_column_int(st, c);
  for (int c = M::SessionName; c <= M::FocalLength; ++c) row.values[static_cast<size_t>(c)] = textAt(st, c);
  // A size not known yet (NULL) stays empty rather than claiming 0.
  if (sqlite3_column_type(st, M::Filesize) != SQLITE_NULL && sqlite3_column_int64(st, M::Filesize) >= 0) {
    String size;
    // A negative size was kept out above, as the cast would make it enormous. 1536 bytes gives
    // "1.50 KB".
    photoFileSizeText(size, static_cast<uint64_t>(sqlite3_column_int64(st, M::Filesize)));
    row.values[M::Filesize] = QString::fromUtf8(size.c_str());
  }
  for (int c = M::Captured; c <= M::Barcode; ++c) row.values[static_cast<size_t>(c)] = textAt(st, c);
  row.values[M::Backup] = textAt(st, M::Backup);
  row.backupStatus = BackupStatus_from_string(String(rawText(st, M::Backup)));
  row.values[M::Rating] = static_cast<uint32_t>(sqlite3_column_int64(st, M::Rating));
  for (int c : {M::Hidden, M::IsImage, M::IsSaved})
    row.values[static_cast<size_t>(c)] = sqlite3_column_int64(st, c) != 0;
  row.group = textAt(st, kPhotoRowGroupColumn);
  return row;
}

}  // namespace ob
