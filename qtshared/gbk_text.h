// The history file's GBK bytes and the program's UTF-8 texts, through Qt's
// converters (ICU provides GBK on Debian's Qt; where a Qt build lacks it,
// the system's own 8-bit encoding stands in). Qt Core only, so the
// command-line companion uses it too.
#pragma once

#include <string>

#include "history/file_text.h"

namespace qtshared {

class GbkFileText : public core::FileText {
public:
    std::string ToFile(const std::string& utf8) override;
    // Bytes that are no GBK become U+FFFD.
    std::string FromFile(const std::string& bytes) override;
};

}  // namespace qtshared
