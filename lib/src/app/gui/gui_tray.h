#pragma once
// The tray that both application objects build: a menu headed by the product's
// name, and the icon that carries it. Each application adds its own entries
// between the two calls.
class QMenu;
class QObject;
class QSystemTrayIcon;

namespace ob {

// Tells Qt that no closed window ends the program, then makes the menu (no
// parent: it lives as long as the process) with its header and a separator.
QMenu* tray_menu_begin(QObject* owner);
// True where a tray can show an icon: a desktop tray the platform theme
// offers, or an X11 screen, whose tray may also come later.
bool tray_can_show();
// True when a window hidden to the tray can be brought back: a tray runs now
// (on X11 tray_can_show() holds with no tray at all), or the platform shows
// no window anyway (offscreen, with no display), where hidden and minimised
// are alike and only the API reaches the program.
bool tray_keeps_window();
// The icon with the product's tool tip and the menu, parent `owner`; shown
// where tray_can_show().
QSystemTrayIcon* tray_icon_create(QObject* owner, QMenu* menu);

}  // namespace ob

namespace ob {

// Flushes the log file and opens the folder that holds the log files; false
// when no program could be started to open it.
bool locate_log_folder();

}  // namespace ob
