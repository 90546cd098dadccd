#pragma once
// The main window's form: its twenty-eight actions, the menu bar and the five
// menus, built in code the way a Designer form would be (object names, texts
// and keys translated in the context "MainWindow").
class QAction;
class QMainWindow;
class QMenu;
class QMenuBar;
class QWidget;

namespace ob {

struct MainWindowForm {
  QAction* actionOptions;
  QAction* actionExit;
  QAction* actionResetLayout;
  QAction* actionAbout;
  QAction* actionFullScreen;
  QAction* actionSelectAperture;
  QAction* actionSelectShutterSpeed;
  QAction* actionSelectIso;
  QAction* actionSelectExposure;
  QAction* actionSelectQuality;
  QAction* actionSelectMeteringMode;
  QAction* actionSelectWhiteBalance;
  QAction* actionTakePhoto;
  QAction* actionRunScript;
  QAction* actionAutofocus;
  QAction* actionCheckUpdate;
  QAction* actionNotice;
  QAction* actionLoadScript;
  QAction* actionBrowse;
  QAction* actionExitFullScreen;
  QAction* actionLocateLog;
  QAction* actionMultiShot;
  QAction* actionDocumentation;
  QAction* actionLanguage;
  QAction* actionMinimiseToSystemTray;
  QAction* actionSaveLayout;
  QAction* actionDeleteLayout;
  QAction* actionQRCodeGenerator;
  QWidget* centralwidget;
  QMenuBar* menubar;
  QMenu* menuFile;
  QMenu* menuView;
  QMenu* menuHelp;
  QMenu* menuScripts;
  QMenu* menuLayout;

  void setupUi(QMainWindow* window);
  void retranslateUi(QMainWindow* window);
};

}  // namespace ob
