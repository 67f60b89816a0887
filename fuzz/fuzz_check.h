// Stops a fuzz target when an invariant is broken: the message goes to
// stderr and the abort is what libFuzzer (or the corpus replay) reports.
#pragma once

#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

namespace fuzz {

[[noreturn]] inline void Broken(const char* file, int line, const std::string& what) {
    std::fprintf(stderr, "%s:%d: invariant broken: %s\n", file, line, what.c_str());
    std::abort();
}

}  // namespace fuzz

#define FUZZ_CHECK(cond)                               \
    do {                                               \
        if (!(cond)) {                                 \
            fuzz::Broken(__FILE__, __LINE__, #cond);   \
        }                                              \
    } while (false)

namespace fuzz {

// An error about a file the target named: it starts with the name and a
// colon, and shows no control byte (a key's NUL or escape sequence included).
inline void CheckNamedError(std::string_view text, std::string_view file) {
    FUZZ_CHECK(text.starts_with(std::string(file) + ": "));
    for (const char c : text) {
        FUZZ_CHECK(static_cast<unsigned char>(c) >= 0x20 && c != 0x7f);
    }
}

}  // namespace fuzz
