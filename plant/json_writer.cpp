/*
 * Turns values into JSON text without a library. JsonString repairs and escapes text, asking
 * Utf8Length about each sequence; JsonNumber and JsonDecimal write the numbers; Write walks a tree
 * recursively and appends to the one string JsonText returns. JsonMembers instead grows an object
 * from an open brace, which only the text returned by Close completes.
 */
#include "plant/json_writer.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <iterator>

namespace core::plant {

namespace {

// The length of the UTF-8 sequence starting at text[at], or 0 when it is
// not one (a stray continuation byte, an overlong form, a surrogate, past
// U+10FFFF, cut short).
std::size_t Utf8Length(std::string_view text, std::size_t at) {
    // A plain char may be signed; without the cast a byte such as 0xC3 could turn negative and
    // pass for ASCII below.
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(at);
    std::size_t length = 0;
    std::uint32_t code = 0;
    std::uint32_t lowest = 0;
    if (lead < 0x80) {
        return 1;
    } else if ((lead & 0xE0) == 0xC0) {
        // lowest is the smallest code point that needs this length. C0 80 decodes to 0, below
        // 0x80, and is refused as overlong.
        length = 2, code = lead & 0x1F, lowest = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3, code = lead & 0x0F, lowest = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4, code = lead & 0x07, lowest = 0x10000;
    } else {
        return 0;
    }
    // Must come before the loop, which reads up to length - 1 bytes past the lead.
    if (at + length > text.size()) {
        return 0;
    }
    for (std::size_t i = 1; i < length; ++i) {
        if ((byte(at + i) & 0xC0) != 0x80) {
            return 0;
        }
        // Each continuation byte adds six bits: C3 A9 gives (0x03 << 6) | 0x29 = 0xE9.
        code = (code << 6) | (byte(at + i) & 0x3F);
    }
    if (code < lowest || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) {
        return 0;
    }
    return length;
}

// Appends to out instead of returning text, so nested values share one string. The recursion goes
// as deep as the tree is nested.
void Write(const analysis::JsonValue& value, std::string& out) {
    using namespace analysis;
    if (const auto* flag = value.As<bool>()) {
        out += *flag ? "true" : "false";
    } else if (const auto* number = value.As<double>()) {
        out += JsonNumber(*number);
    } else if (const auto* text = value.As<std::string>()) {
        out += JsonString(*text);
    } else if (const auto* array = value.As<JsonArray>()) {
        out += '[';
        for (std::size_t i = 0; i < array->size(); ++i) {
            out += i == 0 ? "" : ",";
            Write((*array)[i], out);
        }
        out += ']';
    } else if (const auto* object = value.As<JsonObject>()) {
        out += '{';
        bool first = true;
        for (const auto& [key, member] : *object) {
            out += first ? "" : ",";
            out += JsonString(key) + ":";
            Write(member, out);
            first = false;
        }
        out += '}';
    } else {
        out += "null";
    }
}

}  // namespace

std::string JsonString(std::string_view text) {
    static constexpr char kHex[] = "0123456789abcdef";
    std::string out = "\"";
    for (std::size_t at = 0; at < text.size();) {
        const char c = text[at];
        const std::size_t length = Utf8Length(text, at);
        if (length == 0) {
            // Only one byte is skipped, so the next is judged afresh: E2 followed by "(" gives
            // U+FFFD and then "(".
            out += "\xEF\xBF\xBD";
            ++at;
            continue;
        }
        if (length > 1) {
            // Valid multi-byte text is copied unescaped; the tests below see single ASCII bytes
            // only.
            out.append(text.substr(at, length));
        } else if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (c == '\n') {
            out += "\\n";
        } else if (c == '\r') {
            out += "\\r";
        } else if (c == '\t') {
            out += "\\t";
        } else if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) {
            out += "\\u00";
            out += kHex[(static_cast<unsigned char>(c) >> 4) & 0xF];
            out += kHex[static_cast<unsigned char>(c) & 0xF];
        } else {
            out += c;
        }
        at += length;
    }
    return out + "\"";
}

std::string JsonNumber(double value) {
    if (!std::isfinite(value)) {
        return "null";
    }
    if (value == 0) {
        return "0";  // also for -0
    }
    // The shortest form of a double takes at most 24 characters, so the buffer cannot run out.
    char text[64];
    const auto result = std::to_chars(std::begin(text), std::end(text), value);
    return std::string(text, result.ptr);
}

std::string JsonDecimal(double value) {
    std::string text = JsonNumber(value);
    // A text with an exponent is left alone: 100 becomes "100.0", but "1e+22" stays.
    if (text != "null" && text.find_first_of(".e") == std::string::npos) {
        text += ".0";
    }
    return text;
}

std::string JsonText(const analysis::JsonValue& value) {
    std::string out;
    Write(value, out);
    return out;
}

JsonMembers& JsonMembers::Add(std::string_view key, std::string_view json) {
    // The text starts as "{", so a size above 1 means a member is already there and needs a comma
    // after it.
    if (text_.size() > 1) {
        text_ += ',';
    }
    text_ += JsonString(key);
    text_ += ':';
    text_ += json;
    return *this;
}

}  // namespace core::plant
