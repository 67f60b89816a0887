#include "gbk_text.h"

#include <QByteArray>
#include <QString>
#include <QStringDecoder>

namespace app {

std::string GbkToUtf8(const std::string& gbk) {
    QStringDecoder decoder("GBK");
    if (!decoder.isValid()) {
        return gbk;
    }
    // The decoder keeps a lead byte cut off at the end of its input for the
    // next call and drops it at the end; a line feed after the text makes it
    // a replaced byte, and the line feed is taken off again.
    QByteArray bytes(gbk.data(), static_cast<qsizetype>(gbk.size()));
    bytes.append('\n');
    QString text = decoder.decode(bytes);
    if (text.endsWith(u'\n')) {
        text.chop(1);
    }
    return text.toStdString();
}

}  // namespace app
