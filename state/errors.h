// Errors carry the text the operator sees in the application's error box.
#pragma once

#include <stdexcept>
#include <string>

namespace core {

class SystemError : public std::runtime_error {
public:
    explicit SystemError(const std::string& text) : std::runtime_error(text) {}
};

}  // namespace core
