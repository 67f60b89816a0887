/*
 * Decodes a resource strictly as XPM; a failed read gives a null pixmap and a null icon.
 */
#include "app/resource_images.h"

#include <QImageReader>

namespace station {

QPixmap ResourcePixmap(const QString& path) {
    QImageReader reader(path, "xpm");
    reader.setAutoDetectImageFormat(false);
    return QPixmap::fromImage(reader.read());
}

QIcon ResourceIcon(const QString& path) { return QIcon(ResourcePixmap(path)); }

}  // namespace station
