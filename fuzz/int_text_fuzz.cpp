// The integer conversion under any text: it returns a value that prints
// back to the same number, or fails with the operator's text.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "state/errors.h"
#include "state/int_text.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    try {
        const std::int32_t value = core::StrToInt(text);
        // A plain decimal text of the value converts back to it.
        if (core::StrToInt(core::IntToStr(value)) != value) {
            std::fprintf(stderr, "no round trip for %d\n", value);
            std::abort();
        }
    } catch (const core::SystemError& e) {
        // Compared as C strings: no byte of the text, a NUL included, cuts it short.
        const std::string expected = "'" + core::Visible(text) + "' is not a valid integer value";
        if (std::strcmp(e.what(), expected.c_str()) != 0) {
            std::fprintf(stderr, "unexpected failure text: %s\n", e.what());
            std::abort();
        }
    }
    return 0;
}
