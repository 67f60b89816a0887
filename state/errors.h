// Errors carry the text the operator sees in the application's error box.
#pragma once

#include <stdexcept>
#include <string>

namespace core {

class SystemError : public std::runtime_error {
public:
    explicit SystemError(const std::string& text) : std::runtime_error(text) {}
};

// A text from outside (a file's line) as it stands in an error text: each
// control character shown as "\x" and two hexadecimal digits ("\x1b",
// "\x00", "\x7f"; one of U+0080 to U+009F as "\u0080" to "\u009f"),
// everything else as it is, the whole text kept.
std::string Visible(const std::string& text);

}  // namespace core
