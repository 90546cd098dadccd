// Adding a simulated camera from the cameras panel: the folder its photos come
// from.
#include <QDir>

#include "ob/core/core_config.h"
#include "ob/gui/gui_mainwindow.h"
#include "ob/gui/gui_prompter.h"
#include "ob/gui/gui_workingfolder.h"

namespace ob {

namespace {

void setConfig(uint32_t key, const QString& value) {
  Config setting;
  if (!setting.init(key)) return;
  setting.set(String(value.toUtf8().constData()));
}

}  // namespace

void MainWindow::selectSimulatedPhotosFolder(QWidget* parent) {
  const WorkingFolderKeeper keeper;
  QString folder;
  if (gui_prompter().folder(parent, tr("Select the folder to get simulated photos"), QDir::homePath(), folder)) {
    setConfig(CONFIGKEY_NumTestDevices, QStringLiteral("1"));
    setConfig(CONFIGKEY_TestPhotoPath, folder);
  }
}

}  // namespace ob
