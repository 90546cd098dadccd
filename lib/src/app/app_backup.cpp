// The backup controller: the grid's backup node, bound to the backup thread.
#include "ob/app/app_backup.h"

#include "ob/app/app_logic.h"

namespace ob {

Backup::Backup(grid_t& grid, AppLogic& logic) : m_grid(grid), m_logic(logic) {}

void Backup::open() {
  if (m_open) return;
  msgnode_t& worker = m_logic.startBackupThread();
  // If the thread's node is not attached, m_open stays false, so the next update with autoBackup
  // set tries again.
  if (!msgnode_is_attached(worker)) return;
  if (m_node == nullptr) {
    m_node = grid_add_node(m_grid, String("backup"), String("BACKUP"));
    if (m_node == nullptr) return;
  }
  if (m_grid.backup_node != m_node) grid_set_backup_node(m_node);
  grid_attach_node(m_node, String("backup"), msgnode_id(worker), nullptr, nullptr, nullptr);
  m_open = true;
}

// Passing false does not disconnect a node that is already open; that takes a call to close.
void Backup::update(bool autoBackup) {
  if (autoBackup) open();
}

void Backup::close() {
  if (!m_open) return;
  // The pointer is dropped along with the connection, so a later open adds a new node.
  grid_disconnect_node(m_node);
  m_node = nullptr;
  m_open = false;
}

}  // namespace ob
