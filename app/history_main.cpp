// korvalen-history: statistics, CSV and pictures of saved runs, without a
// window. Qt Core only turns the stored GBK date and time texts into UTF-8.
#include <QByteArrayView>
#include <QString>
#include <QStringDecoder>
#include <iostream>
#include <string>
#include <vector>

#include "analysis/command_line.h"
#include "analysis/load_profile.h"
#include "analysis/output_file.h"

namespace {

std::string GbkToUtf8(const std::string& stored) {
    QStringDecoder decoder("GBK");
    if (!decoder.isValid()) {
        return stored;  // a Qt without ICU: ASCII dates and times still read right
    }
    const QString text = decoder.decode(QByteArrayView(stored.data(), static_cast<qsizetype>(stored.size())));
    return text.toStdString();
}

}  // namespace

int main(int argc, char* argv[]) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    const core::analysis::ToolIo io{core::analysis::LoadProfile, GbkToUtf8, core::analysis::WriteFileAtomically,
                                    std::cout, std::cerr, KORVALEN_VERSION};
    return core::analysis::RunHistoryTool(args, io);
}
