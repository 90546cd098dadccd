#pragma once
// Backup: the controller of photo backup copies. The grid sends every backup
// job as a Backup request to one special grid node, the backup node
// ("backup", shown as "BACKUP"), which only takes backup requests. The
// controller makes that node on first need, binds it to the backup thread's
// message node, and lets it go at shutdown. Main thread only.
#include "ob/grid/grid.h"

namespace ob {

class AppLogic;

class Backup {
 public:
  Backup(grid_t& grid, AppLogic& logic);
  virtual ~Backup() = default;  // releases nothing: close() does
  Backup(const Backup&) = delete;
  Backup& operator=(const Backup&) = delete;

  // Starts the backup thread and attaches the backup node to it (once; a
  // node that cannot be made leaves it closed, and the next call tries again).
  void open();
  // The tick's reaction to changed options: opens when autoBackup is on.
  // Switching the option off closes nothing; the node stays until shutdown.
  void update(bool autoBackup);
  // Disconnects the backup node (its pending requests are dropped).
  void close();

  bool isOpen() const { return m_open; }
  gridnode_t* node() const { return m_node; }

 private:
  grid_t& m_grid;
  AppLogic& m_logic;
  bool m_open = false;
  gridnode_t* m_node = nullptr;
};

}  // namespace ob
