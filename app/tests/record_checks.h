// What the tests of --record read in a folder of recorded runs.
#pragma once

#include <QDir>
#include <QFile>
#include <QList>
#include <QString>

// The count on line 3 of a history file; -1 while there is none.
inline int CountOnDisk(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return -1;
    }
    const QList<QByteArray> lines = file.readAll().split('\n');
    return lines.size() > 3 ? lines[2].trimmed().toInt() : -1;
}

// The history files in the folder, by name.
inline QStringList RecordsIn(const QString& folder) {
    return QDir(folder).entryList({QStringLiteral("*.txt")}, QDir::Files, QDir::Name);
}
