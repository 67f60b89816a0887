// image_to_png IN OUT [SIZE]: writes the image IN as a PNG file OUT. IN is
// an image Qt reads without plugins (the XPM window icon) or an SVG drawing,
// which is drawn SIZE x SIZE pixels (its own size without SIZE) on a
// transparent ground. SIZE applies to SVG drawings only.
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

#include <cstdio>
#include <cstdlib>

namespace {

QImage DrawSvg(const QString& file, int size) {
    QSvgRenderer svg(file);
    if (!svg.isValid()) {
        return QImage();
    }
    const QSize pixels = size > 0 ? QSize(size, size) : svg.defaultSize();
    QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    svg.render(&painter);
    return image;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3 && argc != 4) {
        std::fprintf(stderr, "usage: image_to_png IN OUT [SIZE]\n");
        return 2;
    }
    const QString in = QString::fromLocal8Bit(argv[1]);
    const int size = argc == 4 ? std::atoi(argv[3]) : 0;
    if (argc == 4 && (size < 1 || size > 4096)) {
        std::fprintf(stderr, "image_to_png: SIZE must be 1 to 4096 pixels, not %s\n", argv[3]);
        return 2;
    }
    const QImage image = in.endsWith(QStringLiteral(".svg"), Qt::CaseInsensitive) ? DrawSvg(in, size) : QImage(in);
    if (image.isNull()) {
        std::fprintf(stderr, "image_to_png: cannot read %s\n", argv[1]);
        return 1;
    }
    if (!image.save(QString::fromLocal8Bit(argv[2]), "PNG")) {
        std::fprintf(stderr, "image_to_png: cannot write %s\n", argv[2]);
        return 1;
    }
    return 0;
}
