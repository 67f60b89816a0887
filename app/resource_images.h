// The program's pictures: XPM images among its resources, read by Qt's own
// XPM reader. Nothing asks the image format plugins, so none is loaded (a
// picture named by its file alone is shown to each plugin first).
#pragma once

#include <QIcon>
#include <QPixmap>
#include <QString>

namespace station {

QPixmap ResourcePixmap(const QString& path);
QIcon ResourceIcon(const QString& path);

}  // namespace station
