#pragma once
// WorkingFolderKeeper: remembers the process working folder while it lives
// and sets it back when it goes. Put around a file or folder picker: some
// desktops' file dialogs change the working folder, and relative paths
// elsewhere in the program rely on it.
#include <QDir>
#include <QString>

namespace ob {

class WorkingFolderKeeper {
 public:
  WorkingFolderKeeper() : m_folder(QDir::currentPath()) {}
  ~WorkingFolderKeeper() { QDir::setCurrent(m_folder); }
  WorkingFolderKeeper(const WorkingFolderKeeper&) = delete;
  WorkingFolderKeeper& operator=(const WorkingFolderKeeper&) = delete;

 private:
  QString m_folder;
};

}  // namespace ob
