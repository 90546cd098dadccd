// The node and barcode commands of the command hub: node commands hand the
// held node selection (or one made for the call) to a grid command; barcode
// commands hide, show or delete rows, make a barcode the current one, or open
// the photo it was read from.
#include "gui_actions_common.h"
#include "ob/app/app_context.h"
#include "ob/app/app_options.h"
#include "ob/core/core_log.h"
#include "ob/core/core_log_limit.h"
#include "ob/db/db_operation.h"
#include "ob/db/schema_context.h"
#include "ob/gui/gui_actions.h"
#include "ob/gui/gui_cleandialog.h"

namespace ob {

namespace {

NodeSelection all_nodes() {
  NodeSelection all;
  all.mode = NODESELECTIONMODE_All;
  return all;
}

BarcodeSelection all_barcodes() {
  BarcodeSelection all;
  all.mode = NODESELECTIONMODE_All;  // barcode selections number their modes as nodes do
  return all;
}

// Runs a lookup by one barcode id and hands its first row to `read`; false
// when the lookup is unprepared, fails or finds nothing.
template <class Read>
bool first_row(DbStatement& statement, int64_t barcodeId, Read&& read) {
  if (!statement.isPrepared()) return false;
  DbOperation op = statement.operation();
  if (!op.bindInt64(1, barcodeId)) return false;
  const Result<DbOperation::State> state = op.step();
  if (!state.isValid() || state.value() != DbOperation::Row) return false;
  read(op);
  return true;
}

bool single_node(const NodeSelection& s) { return s.mode == NODESELECTIONMODE_Single && s.nodeId > 0; }
bool single_barcode(const BarcodeSelection& s) { return s.mode == NODESELECTIONMODE_Single && s.barcodeId > 0; }

}  // namespace

bool Actions::cleanConfirmed() {
  CleanDialog dialog(actions_dialog_parent());
  return dialog.exec() == QDialog::Accepted;
}

NodeSelection Actions::networkNodeSelection() {
  NodeSelection s;
  s.mode = NODESELECTIONMODE_Multiple;
  s.nodeId = -1;
  if (!m_networkNodeStatement.isPrepared()) return s;
  DbOperation op = m_networkNodeStatement.operation();
  for (;;) {
    const Result<DbOperation::State> state = op.step();
    if (!state.isValid() || state.value() != DbOperation::Row) break;
    const Result<int64_t> id = op.columnInt64(0);
    if (id.isValid()) s.nodeIds.push_back(id.value());
  }
  return s;
}

void Actions::nodeRename() {
  if (!single_node(m_nodeSelection)) return;
  const int64_t nodeId = m_nodeSelection.nodeId;
  const NodeRecord node = SchemaContext(true).getNode(NodeId(nodeId));
  QString name;
  if (!gui_prompter().text(actions_dialog_parent(), tr("Rename Node"), tr("Specify new name for node:"),
                           qstring_of(node.name), name)) {
    return;
  }
  grid_calls().renameNode(nodeId, utf8_string(name));
}

void Actions::nodeReconnect() { grid_calls().reconnectNodes(m_nodeSelection); }

void Actions::nodeAdd() {
  QString address;
  if (!gui_prompter().text(actions_dialog_parent(), tr("Add Node"), tr("Specify IP address of node:"), QString(),
                           address)) {
    return;
  }
  // The node network judges the address (and refuses this computer's own).
  grid_calls().addManualNode(utf8_string(address));
}

void Actions::nodeRemove() { grid_calls().removeNodes(m_nodeSelection); }

void Actions::nodeSetNetworkMode(GridNetworkMode mode) {
  grid_calls().setNetworkMode(m_nodeSelection, static_cast<uint8_t>(mode));
}

void Actions::nodeClean() {
  if (cleanConfirmed()) grid_calls().cleanNodes(m_nodeSelection);
}

void Actions::nodeCleanLocal() {
  if (!cleanConfirmed()) return;
  NodeSelection local;
  local.mode = NODESELECTIONMODE_Single;
  local.nodeId = grid_calls().localNodeId();
  // Without a local node there is nobody to clean.
  if (local.nodeId <= 0) return;
  grid_calls().cleanNodes(local);
}

void Actions::nodeCleanRemote() {
  if (!cleanConfirmed()) return;
  const NodeSelection remote = networkNodeSelection();
  if (remote.nodeIds.empty()) return;
  grid_calls().cleanNodes(remote);
}

void Actions::nodeCleanAll() {
  if (cleanConfirmed()) grid_calls().cleanNodes(all_nodes());
}

void Actions::nodeTransferLog() { grid_calls().transferLog(m_nodeSelection); }

void Actions::barcodeActivate() {
  if (!single_barcode(m_barcodeSelection)) return;
  String info;
  first_row(m_barcodeInfoStatement, m_barcodeSelection.barcodeId, [&](const DbOperation& op) {
    const Result<String> text = op.columnString(0);
    if (text.isValid()) info = text.value();
  });
  if (string_is_empty(info)) return;
  AppContext ctx;
  Options& options = ctx.options();
  options.barcode = info;
  options.apply(ctx.grid());
  // Sequence before batch: a new barcode starts a fresh count in both.
  if (options.resetSequenceNumOnEdit) grid_calls().setSequenceNum(1);
  if (options.resetBatchNumOnEdit) grid_calls().setBatchNum(1);
}

void Actions::barcodeView() {
  if (!single_barcode(m_barcodeSelection)) return;
  int64_t photoId = -1;
  String name;
  bool isImage = false;
  bool isSaved = false;
  String location;
  first_row(m_barcodePhotoStatement, m_barcodeSelection.barcodeId, [&](const DbOperation& op) {
    const Result<int64_t> id = op.columnInt64(0);
    if (id.isValid() && id.value() > 0) photoId = id.value();
    const Result<String> n = op.columnString(1);
    if (n.isValid()) name = n.value();
    const Result<bool> image = op.columnBool(2);
    isImage = image.isValid() && image.value();
    const Result<String> where = op.columnString(3);
    if (where.isValid()) location = where.value();
    const Result<bool> saved = op.columnBool(4);
    isSaved = saved.isValid() && saved.value();
  });
  if (photoId <= 0 || !isImage || !isSaved || !(location == String("Local Disk"))) return;
  log_printf(LOGLEVEL_Info, LOGCATEGORY_App, "viewing barcode photo: %s", string_cstr(log_cut(name)));
  showInViewer(PhotoId(photoId));
}

void Actions::barcodeHide() { grid_calls().setBarcodesHidden(m_barcodeSelection, true); }
void Actions::barcodeUnhide() { grid_calls().setBarcodesHidden(m_barcodeSelection, false); }
void Actions::barcodeHideAll() { grid_calls().setBarcodesHidden(all_barcodes(), true); }
void Actions::barcodeUnhideAll() { grid_calls().setBarcodesHidden(all_barcodes(), false); }
void Actions::barcodeDelete() { grid_calls().deleteBarcodes(m_barcodeSelection); }
void Actions::barcodeDeleteAll() { grid_calls().deleteBarcodes(all_barcodes()); }

}  // namespace ob
