#pragma once
// Saved window states sealed against damage. QMainWindow's reader of its own
// saved states trusts their counts and offsets: a damaged UI state file makes
// it loop for minutes or crash, at every start. A sealed state carries a tag
// naming what it holds, the caller's version and a SHA-256 of its contents;
// only contents whose digest holds are handed to Qt.
#include <QByteArray>
#include <QtGlobal>

class QMainWindow;

namespace ob {

// `payload` sealed under `tag` and `version`.
QByteArray sealState(quint32 tag, int version, const QByteArray& payload);
// The payload of a state sealed under the same tag and version; false (and
// `payload` untouched) for anything else: empty, cut, extended or changed.
bool unsealState(quint32 tag, int version, const QByteArray& sealed, QByteArray& payload);

// QMainWindow::saveState and restoreState through a seal: for the main
// window's own state ("mainWindow/State" of the UI state file). A state that
// fails the seal changes nothing.
QByteArray saveWindowState(const QMainWindow& window, int version = 0);
bool restoreWindowState(QMainWindow& window, const QByteArray& state, int version = 0);

}  // namespace ob
