#include "qtshared/gbk_text.h"

#include <QByteArray>
#include <QString>
#include <QStringDecoder>
#include <QStringEncoder>

#include <algorithm>

namespace qtshared {

namespace {

constexpr const char* kFileEncoding = "GBK";

// GBK keeps ASCII as it is; most lines are plain numbers.
bool IsAscii(const std::string& text) {
    return std::all_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

}  // namespace

std::string GbkFileText::ToFile(const std::string& utf8) {
    if (IsAscii(utf8)) {
        return utf8;
    }
    QStringEncoder encoder(kFileEncoding);
    if (!encoder.isValid()) {
        encoder = QStringEncoder(QStringConverter::System);
    }
    const QByteArray bytes = encoder.encode(QString::fromStdString(utf8));
    return bytes.toStdString();
}

std::string GbkFileText::FromFile(const std::string& bytes) {
    if (IsAscii(bytes)) {
        return bytes;
    }
    QStringDecoder decoder(kFileEncoding);
    if (!decoder.isValid()) {
        decoder = QStringDecoder(QStringConverter::System);
    }
    // The decoder keeps a lead byte cut off at the end of its input for the
    // next call and drops it at the end; a line feed after the text makes it
    // a replaced byte, and the line feed is taken off again.
    QByteArray input = QByteArray::fromStdString(bytes);
    input.append('\n');
    QString text = decoder.decode(input);
    if (text.endsWith(u'\n')) {
        text.chop(1);
    }
    return text.toStdString();
}

}  // namespace qtshared
