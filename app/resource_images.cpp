#include "resource_images.h"

#include <QImageReader>

QPixmap ResourcePixmap(const QString& path) {
    QImageReader reader(path, "xpm");
    reader.setAutoDetectImageFormat(false);
    return QPixmap::fromImage(reader.read());
}

QIcon ResourceIcon(const QString& path) { return QIcon(ResourcePixmap(path)); }
