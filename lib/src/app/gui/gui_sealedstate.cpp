/*
 * Wraps a state blob in a tag, a version and a SHA-256 digest, and hands the payload back only if
 * all of them match. Main windows pass through it under a tag of their own, so bytes sealed for
 * another purpose do not reach Qt's restoreState().
 */
#include "ob/gui/gui_sealedstate.h"

#include <QCryptographicHash>
#include <QDataStream>
#include <QIODevice>
#include <QMainWindow>

namespace ob {

namespace {

// "obMW": a main window's own state.
constexpr quint32 kWindowTag = 0x6f624d57;

QByteArray digestOf(const QByteArray& payload) {
  return QCryptographicHash::hash(payload, QCryptographicHash::Sha256);
}

}  // namespace

QByteArray sealState(quint32 tag, int version, const QByteArray& payload) {
  QByteArray sealed;
  QDataStream out(&sealed, QIODevice::WriteOnly);
  // Pinned so that the byte layout stays the same under later Qt releases; unsealState() must use
  // the same version.
  out.setVersion(QDataStream::Qt_6_0);
  out << tag << qint32(version) << payload << digestOf(payload);
  return sealed;
}

bool unsealState(quint32 tag, int version, const QByteArray& sealed, QByteArray& payload) {
  QDataStream in(sealed);
  in.setVersion(QDataStream::Qt_6_0);
  quint32 savedTag = 0;
  qint32 savedVersion = 0;
  QByteArray contents;
  QByteArray digest;
  in >> savedTag >> savedVersion >> contents >> digest;
  // Cut-off input fails the status check and trailing bytes fail atEnd(). On failure the caller's
  // payload is left untouched.
  if (in.status() != QDataStream::Ok || !in.atEnd() || savedTag != tag || savedVersion != version ||
      digest != digestOf(contents)) {
    return false;
  }
  payload = contents;
  return true;
}

QByteArray saveWindowState(const QMainWindow& window, int version) {
  return sealState(kWindowTag, version, window.saveState(version));
}

bool restoreWindowState(QMainWindow& window, const QByteArray& state, int version) {
  QByteArray payload;
  return unsealState(kWindowTag, version, state, payload) && window.restoreState(payload, version);
}

}  // namespace ob
