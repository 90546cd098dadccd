#pragma once
// CLIApplication: the application object of the headless mode ("--cli"). The
// whole core runs (cameras, grid, network, external API, scripts) without a
// window; a tray icon is the user's only handle on it. Its tick drives the
// application logic, quits when the logic asks to, and on the first tick
// starts the script named on the command line ("-r"). Main thread only.
#include <QApplication>
#include <QSystemTrayIcon>
#include <QTimer>

class QMenu;

namespace ob {

class CLIApplication : public QApplication {
  Q_OBJECT

 public:
  CLIApplication(int& argc, char** argv);
  ~CLIApplication() override;

  // Builds the tray, starts the tick at 0 ms and runs the event loop; its
  // exit code.
  int run();
  // The tray icon and its menu (once only; run calls it).
  void createTrayIcon();

  QSystemTrayIcon* trayIcon() const { return m_trayIcon; }
  QTimer& timer() { return m_timer; }

 public slots:
  // Purges the resource cache and stops the tick (at quit, and again from
  // the destructor).
  void handleQuit();
  void handleUpdate();
  // A single click on the icon opens the menu at the mouse.
  void handleTrayActivated(QSystemTrayIcon::ActivationReason reason);
  // Opens the photo folder of the options (made first when missing).
  void browsePhotos();
  // Flushes the log and opens the folder that holds the log files.
  void locateLog();

 private:
  QTimer m_timer;
  QSystemTrayIcon* m_trayIcon = nullptr;
  QMenu* m_trayMenu = nullptr;
};

// The headless run for AppLogic::runCli: a CLIApplication over the saved
// command line, run to its end.
int cli_application_run();

}  // namespace ob
