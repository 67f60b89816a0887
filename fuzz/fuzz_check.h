// Stops a fuzz target when an invariant is broken: the message goes to
// stderr and the abort is what libFuzzer (or the corpus replay) reports.
#pragma once

#include <cstdio>
#include <cstdlib>
#include <string>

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
