// Command lines as the tests write them, and as a test's name or message
// shows one: "[--check sac305 run.txt]".
#pragma once

#include <string>
#include <vector>

namespace analysis_test {

using Args = std::vector<std::string>;

inline std::string Joined(const Args& args) {
    std::string line;
    for (const std::string& arg : args) {
        line += (line.empty() ? "" : " ") + arg;
    }
    return "[" + line + "]";
}

}  // namespace analysis_test
