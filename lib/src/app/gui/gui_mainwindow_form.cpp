// The main window's form: actions, menu bar and menus.
#include "gui_mainwindow_form.h"

#include <QAction>
#include <QCoreApplication>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>

namespace ob {

namespace {

// The window is the parent and deletes the action. The form holds bare pointers and has no
// destructor, so deleting the form frees none of its widgets or actions.
QAction* make_action(QMainWindow* window, const char* name) {
  auto* action = new QAction(window);
  action->setObjectName(QString::fromLatin1(name));
  return action;
}

// The menu belongs to the bar but does not appear on it until its menuAction() is added there. Its
// title comes later, from retranslateUi().
QMenu* make_menu(QMenuBar* bar, const char* name) {
  auto* menu = new QMenu(bar);
  menu->setObjectName(QString::fromLatin1(name));
  return menu;
}

// The context has no namespace, whereas the docks use "ob::MainWindow": a translation entered
// under one is not found under the other. Text without a translation comes back unchanged.
QString tr_form(const char* text) { return QCoreApplication::translate("MainWindow", text); }

// The key goes through translation too, so a language may choose another letter. NativeText makes
// Qt read the result as key names are written on the platform.
void set_key(QAction* action, const char* key) {
  action->setShortcut(QKeySequence(tr_form(key), QKeySequence::NativeText));
}

}  // namespace

// Has to run before anything uses the members, which is why the window's constructor calls it
// first. Objects are created, then placed in menus, then given their texts.
void MainWindowForm::setupUi(QMainWindow* window) {
  // A name set by the caller beforehand is kept.
  if (window->objectName().isEmpty()) window->setObjectName(QStringLiteral("MainWindow"));
  // Only a starting size; the constructor later resizes the window to fit its panels and screen.
  window->resize(300, 200);
  actionOptions = make_action(window, "actionOptions");
  actionExit = make_action(window, "actionExit");
  actionResetLayout = make_action(window, "actionResetLayout");
  actionAbout = make_action(window, "actionAbout");
  actionFullScreen = make_action(window, "actionFullScreen");
  // The selectors and the shooting, focus, script and exit full screen actions are put in no menu
  // below. Their keys work because connectCommands() adds these actions to the window itself.
  actionSelectAperture = make_action(window, "actionSelectAperture");
  actionSelectShutterSpeed = make_action(window, "actionSelectShutterSpeed");
  actionSelectIso = make_action(window, "actionSelectIso");
  actionSelectExposure = make_action(window, "actionSelectExposure");
  actionSelectQuality = make_action(window, "actionSelectQuality");
  actionSelectMeteringMode = make_action(window, "actionSelectMeteringMode");
  actionSelectWhiteBalance = make_action(window, "actionSelectWhiteBalance");
  actionTakePhoto = make_action(window, "actionTakePhoto");
  actionRunScript = make_action(window, "actionRunScript");
  actionAutofocus = make_action(window, "actionAutofocus");
  actionCheckUpdate = make_action(window, "actionCheckUpdate");
  actionNotice = make_action(window, "actionNotice");
  // Stays hidden, taking no space in the Help menu, until the constructor finds a notice text to
  // show in it.
  actionNotice->setVisible(false);
  actionLoadScript = make_action(window, "actionLoadScript");
  actionBrowse = make_action(window, "actionBrowse");
  actionExitFullScreen = make_action(window, "actionExitFullScreen");
  actionLocateLog = make_action(window, "actionLocateLog");
  actionMultiShot = make_action(window, "actionMultiShot");
  actionDocumentation = make_action(window, "actionDocumentation");
  actionLanguage = make_action(window, "actionLanguage");
  actionMinimiseToSystemTray = make_action(window, "actionMinimiseToSystemTray");
  actionSaveLayout = make_action(window, "actionSaveLayout");
  actionDeleteLayout = make_action(window, "actionDeleteLayout");
  actionQRCodeGenerator = make_action(window, "actionQRCodeGenerator");

  // An empty widget that holds the centre until createDocks() puts the dock manager there and
  // repoints this member.
  centralwidget = new QWidget(window);
  centralwidget->setObjectName(QStringLiteral("centralwidget"));
  window->setCentralWidget(centralwidget);
  menubar = new QMenuBar(window);
  menubar->setObjectName(QStringLiteral("menubar"));
  menubar->setGeometry(QRect(0, 0, 300, 22));
  menuFile = make_menu(menubar, "menuFile");
  menuView = make_menu(menubar, "menuView");
  menuHelp = make_menu(menubar, "menuHelp");
  menuScripts = make_menu(menubar, "menuScripts");
  // QMenu does not show the tool tips of its actions unless told to.
  menuScripts->setToolTipsVisible(true);
  menuLayout = make_menu(menubar, "menuLayout");
  window->setMenuBar(menubar);

  // This order, not the order of creation above, decides how the menus stand on the bar: File,
  // View, Workspace, Scripts, Help.
  menubar->addAction(menuFile->menuAction());
  menubar->addAction(menuView->menuAction());
  menubar->addAction(menuLayout->menuAction());
  menubar->addAction(menuScripts->menuAction());
  menubar->addAction(menuHelp->menuAction());
  menuFile->addAction(actionOptions);
  menuFile->addAction(actionBrowse);
  menuFile->addSeparator();
  menuFile->addAction(actionExit);
  // fillViewMenu() appends the dock toggles below these two entries.
  menuView->addAction(actionFullScreen);
  menuView->addAction(actionMinimiseToSystemTray);
  menuHelp->addAction(actionLocateLog);
  menuHelp->addAction(actionCheckUpdate);
  menuHelp->addAction(actionNotice);
  menuHelp->addAction(actionQRCodeGenerator);
  menuHelp->addAction(actionLanguage);
  menuHelp->addAction(actionDocumentation);
  menuHelp->addAction(actionAbout);
  menuScripts->addAction(actionLoadScript);
  menuLayout->addAction(actionSaveLayout);
  menuLayout->addAction(actionDeleteLayout);
  menuLayout->addAction(actionResetLayout);
  // The constructor adds the Switch Workspace submenu below this separator.
  menuLayout->addSeparator();

  // Comes last because retranslateUi() uses the actions and menus through their pointers without
  // testing them.
  retranslateUi(window);
}

// Sets texts and keys only and creates nothing. The constructor changes the window title and the
// About text after this has run, and the Notice text if there is one, so another call would put
// the general texts back and those would have to be set again.
void MainWindowForm::retranslateUi(QMainWindow* window) {
  window->setWindowTitle(tr_form("APPNAME"));
  actionOptions->setText(tr_form("Options"));
  actionExit->setText(tr_form("Exit"));
  actionResetLayout->setText(tr_form("Reset Workspace"));
  actionAbout->setText(tr_form("About APPNAME"));
  actionFullScreen->setText(tr_form("Full Screen"));
  actionSelectAperture->setText(tr_form("Select Aperture"));
  // The letter keys carry no modifier. While a text field has the focus, Qt offers the key to the
  // field first, so an A typed there is entered as text and does not trigger the action.
  set_key(actionSelectAperture, "A");
  actionSelectShutterSpeed->setText(tr_form("Select Shutter Speed"));
  set_key(actionSelectShutterSpeed, "S");
  actionSelectIso->setText(tr_form("Select Iso"));
  actionSelectIso->setToolTip(tr_form("Select Iso"));
  set_key(actionSelectIso, "I");
  actionSelectExposure->setText(tr_form("Select Exposure"));
  set_key(actionSelectExposure, "E");
  actionSelectQuality->setText(tr_form("Select Quality"));
  set_key(actionSelectQuality, "Q");
  actionSelectMeteringMode->setText(tr_form("Select Metering Mode"));
  set_key(actionSelectMeteringMode, "M");
  actionSelectWhiteBalance->setText(tr_form("Select White Balance"));
  set_key(actionSelectWhiteBalance, "W");
  actionTakePhoto->setText(tr_form("Take Photo"));
  set_key(actionTakePhoto, "T");
  actionRunScript->setText(tr_form("Run Script"));
  set_key(actionRunScript, "R");
  actionAutofocus->setText(tr_form("Auto Focus"));
  set_key(actionAutofocus, "F");
  actionCheckUpdate->setText(tr_form("Check for Update"));
  actionNotice->setText(tr_form("Notice"));
  actionLoadScript->setText(tr_form("Load Custom Script ..."));
  actionBrowse->setText(tr_form("Browse Photos ..."));
  actionExitFullScreen->setText(tr_form("Exit Full Screen"));
  actionExitFullScreen->setToolTip(tr_form("Exit Full Screen"));
  // The action can stay enabled all the time, since exitFullScreen() returns at once when the
  // window is not in full screen.
  set_key(actionExitFullScreen, "Esc");
  actionLocateLog->setText(tr_form("Locate Log File"));
  actionMultiShot->setText(tr_form("Multi Shot"));
  set_key(actionMultiShot, "Z");
  actionDocumentation->setText(tr_form("Documentation"));
  actionLanguage->setText(tr_form("Language"));
  actionMinimiseToSystemTray->setText(tr_form("Minimise to System Tray"));
  actionSaveLayout->setText(tr_form("Save Workspace ..."));
  actionDeleteLayout->setText(tr_form("Delete Workspace ..."));
  actionQRCodeGenerator->setText(tr_form("Download QR Code Generator"));
  // A menu's title is also the text of its menuAction(), so these lines label the entries already
  // on the bar.
  menuFile->setTitle(tr_form("File"));
  menuView->setTitle(tr_form("View"));
  menuHelp->setTitle(tr_form("Help"));
  menuScripts->setTitle(tr_form("Scripts"));
  menuLayout->setTitle(tr_form("Workspace"));
}

}  // namespace ob
