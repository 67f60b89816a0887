// The words a parser finds in a test's arguments: "--name" takes the next
// argument as its value where `valued` holds the name, as the program's
// option does; every other "--name" is a flag, anything else a file. The
// real parser is tested with the program's Qt side (history_qt_test.cpp).
#pragma once

#include <set>
#include <string>

#include "analysis/tests/command_words.h"
#include "companion/command_line.h"

namespace analysis_test {

inline companion::CommandLineWords Words(const Args& args, const std::set<std::string>& valued) {
    companion::CommandLineWords words;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (!arg.starts_with("--")) {
            words.Files.push_back(arg);
        } else if (valued.count(arg.substr(2)) != 0 && i + 1 < args.size()) {
            words.Values.emplace_back(arg.substr(2), args[++i]);
        } else {
            words.Flags.push_back(arg.substr(2));
        }
    }
    return words;
}

}  // namespace analysis_test
