// The history file's 8-bit text (GBK, code page 936) and the program's
// UTF-8 texts, converted both ways. Implemented where the encoding tables
// live (the Qt layer) and by the tests.
#pragma once

#include <string>

namespace core {

class FileText {
public:
    virtual ~FileText() = default;
    virtual std::string ToFile(const std::string& utf8) = 0;
    virtual std::string FromFile(const std::string& bytes) = 0;
};

}  // namespace core
