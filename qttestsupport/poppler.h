// A PDF file read back with poppler's tools: the text of a page, and a page
// rendered in colour.
#pragma once

#include <QImage>
#include <QRectF>
#include <QRegularExpression>
#include <QString>
#include <QStringList>

#include <vector>

#include "qttestsupport/pdf_words.h"
#include "qttestsupport/run_tool.h"

namespace qttestsupport {

// The text of page `page` (from 1), with the layout kept.
inline QString PageText(const QString& pdf, int page) {
    const QString number = QString::number(page);
    return QString::fromUtf8(RunTool(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), QStringLiteral("-f"), number,
                                                               QStringLiteral("-l"), number, pdf, QStringLiteral("-")}));
}

using PageWord = PdfWord;

// Every word of page `page` with the box pdftotext gives it.
inline std::vector<PageWord> PageWords(const QString& pdf, int page) { return PdfPageWords(pdf, page); }

inline int PageCount(const QString& pdf) {
    const QString info = QString::fromUtf8(RunTool(QStringLiteral("pdfinfo"), {pdf}));
    for (const QString& line : info.split(QLatin1Char('\n'))) {
        if (line.startsWith(QStringLiteral("Pages:"))) {
            return line.mid(6).trimmed().toInt();
        }
    }
    return 0;
}

// Page `page` at dpi dots per inch, in colour.
inline QImage RenderPage(const QString& pdf, int page, int dpi) {
    const QString number = QString::number(page);
    return QImage::fromData(RunTool(QStringLiteral("pdftoppm"),
                                {QStringLiteral("-r"), QString::number(dpi), QStringLiteral("-f"), number,
                                 QStringLiteral("-l"), number, QStringLiteral("-png"), QStringLiteral("-singlefile"),
                                 pdf}),
                            "PNG");
}

}  // namespace qttestsupport
