// The Qt headers that nearly every GUI source includes, compiled once per Qt
// library instead of once per source file (see ob_qt_precompile in ObHelpers).
#pragma once
#include <QAbstractItemModel>
#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QHash>
#include <QIcon>
#include <QList>
#include <QMenu>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <QVariant>
#include <QWidget>
