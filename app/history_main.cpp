// korvalen-history: statistics, CSV and pictures of saved runs, without a
// window. Qt Core only turns the stored GBK date and time texts into UTF-8.
#include <iostream>
#include <string>
#include <vector>

#include "analysis/command_line.h"
#include "analysis/load_profile.h"
#include "analysis/output_file.h"
#include "gbk_text.h"

int main(int argc, char* argv[]) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    const core::analysis::ToolIo io{core::analysis::LoadProfile, app::GbkToUtf8, core::analysis::WriteFileAtomically,
                                    std::cout, std::cerr, KORVALEN_VERSION};
    return core::analysis::RunHistoryTool(args, io);
}
