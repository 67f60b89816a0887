// The words of a PDF page with their boxes, as poppler's pdftotext -bbox
// finds them: where each text of a page landed and whether texts meant to
// stand apart did.
#pragma once

#include <QRectF>
#include <QRegularExpression>
#include <QString>
#include <QStringList>

#include <vector>

#include "qttestsupport/run_tool.h"

namespace qttestsupport {

struct PdfWord {
    QString Text;
    QRectF Box;  // in points from the page's top-left corner
};

// Every word of page `page` (from 1) with the box pdftotext gives it.
inline std::vector<PdfWord> PdfPageWords(const QString& pdf, int page) {
    const QString number = QString::number(page);
    const QString html = QString::fromUtf8(RunTool(
        QStringLiteral("pdftotext"),
        {QStringLiteral("-bbox"), QStringLiteral("-f"), number, QStringLiteral("-l"), number, pdf, QStringLiteral("-")}));
    static const QRegularExpression word(QStringLiteral(
        R"re(<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</word>)re"));
    std::vector<PdfWord> words;
    for (const QRegularExpressionMatch& match : word.globalMatch(html)) {
        const QPointF from(match.captured(1).toDouble(), match.captured(2).toDouble());
        const QPointF to(match.captured(3).toDouble(), match.captured(4).toDouble());
        words.push_back({match.captured(5), QRectF(from, to)});
    }
    return words;
}

// The words that lie over another, "a over b": boxes of neighbouring words
// may touch; a word over another overlaps by far more.
inline QStringList WordsOverOthers(const std::vector<PdfWord>& words) {
    QStringList over;
    for (std::size_t i = 0; i < words.size(); ++i) {
        for (std::size_t j = i + 1; j < words.size(); ++j) {
            const QRectF both = words[i].Box.intersected(words[j].Box);
            if (both.width() > 1.0 && both.height() > 1.0) {
                over << words[i].Text + QStringLiteral(" over ") + words[j].Text;
            }
        }
    }
    return over;
}

}  // namespace qttestsupport
