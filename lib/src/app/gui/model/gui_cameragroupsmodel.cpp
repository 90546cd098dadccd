/*
 * Lists the distinct, non-empty group names of the camera metadata in sorted order as a string
 * list model. The constructor prepares the query and fills the list once; after that rescanData()
 * has to be called to pick up changes.
 */
#include "ob/gui/gui_cameragroupsmodel.h"

#include "ob/db/db_operation.h"
#include "ob/db/schema_context.h"

namespace ob {

namespace {
constexpr const char* kSelectGroupNames =
    "\n"
    "        SELECT DISTINCT group_name -- 0\n"
    "        FROM camera_metadata\n"
    "        WHERE group_name IS NOT NULL AND group_name != ''\n"
    "        ORDER BY group_name\n"
    "    ";
}  // namespace

CameraGroupsModel::CameraGroupsModel(QObject* parent) : QStringListModel(parent) {
  SchemaContext schema(true);
  m_selectGroupNames.prepare(schema.connection(), String(kSelectGroupNames));
  rescanData();
}

CameraGroupsModel::~CameraGroupsModel() = default;

void CameraGroupsModel::rescanData() {
  QStringList names;
  if (m_selectGroupNames.isPrepared()) {
    DbOperation op = m_selectGroupNames.operation();
    for (;;) {
      const Result<DbOperation::State> state = op.step();
      // The end of the rows and a failed step both stop the loop, so the names read so far become
      // the list. Without a prepared statement the list becomes empty.
      if (!state.isValid() || state.value() != DbOperation::Row) break;
      const Result<String> name = op.columnString(0);
      if (name.isValid()) {
        names.append(QString::fromUtf8(name.value().cstr, static_cast<qsizetype>(name.value().length)));
      }
    }
  }
  // Most metadata updates (names, orientation, trigger index) leave the groups
  // as they were: those cost the query and nothing more.
  if (names != stringList()) setStringList(names);
}

}  // namespace ob
