// The file's GBK text for the few non-ASCII characters the tests use
// (the Chinese AM/PM designators and the degree-Celsius sign); anything
// else outside ASCII becomes "?" one way and U+FFFD the other.
#pragma once

#include <array>
#include <string>
#include <utility>

#include "history/file_text.h"

namespace testsupport {

// Both directions walk the input by byte offset, copy ASCII bytes unchanged and look up the rest
// in one shared table of pairs. Text made of ASCII and table characters survives a round trip; any
// other character is lost on the way to the file.
class TableFileText : public core::FileText {
public:
    std::string ToFile(const std::string& utf8) override {
        std::string out;
        for (std::size_t i = 0; i < utf8.size();) {
            const auto c = static_cast<unsigned char>(utf8[i]);
            if (c < 0x80) {
                out.push_back(utf8[i++]);
                continue;
            }
            bool known = false;
            for (const auto& [u, g] : kTable) {
                // Compares a whole UTF-8 sequence; near the end compare clips the range, so a
                // cut-off character fails to match.
                if (utf8.compare(i, u.size(), u) == 0) {
                    out += g;
                    i += u.size();
                    known = true;
                    break;
                }
            }
            if (!known) {
                out.push_back('?');
                ++i;
                // Skips the continuation bytes (10xxxxxx), so one character gives one "?": C3 A9
                // becomes a single "?".
                while (i < utf8.size() && (static_cast<unsigned char>(utf8[i]) & 0xC0) == 0x80) {
                    ++i;
                }
            }
        }
        return out;
    }
    std::string FromFile(const std::string& bytes) override {
        std::string out;
        for (std::size_t i = 0; i < bytes.size();) {
            if (static_cast<unsigned char>(bytes[i]) < 0x80) {
                out.push_back(bytes[i++]);
                continue;
            }
            std::string utf8 = "\xEF\xBF\xBD";
            for (const auto& [u, g] : kTable) {
                if (bytes.compare(i, 2, g) == 0) {
                    utf8 = u;
                }
            }
            out += utf8;
            // A non-ASCII byte takes the next one with it, known or not. A lone one at the end
            // gives U+FFFD and moves i past the size, which ends the loop.
            i += 2;
        }
        return out;
    }

private:
    static inline const std::array<std::pair<std::string, std::string>, 4> kTable{{
        {"上", "\xC9\xCF"},
        {"下", "\xCF\xC2"},
        {"午", "\xCE\xE7"},
        {"℃", "\xA1\xE6"},
    }};
};

}  // namespace testsupport
