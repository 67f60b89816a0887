/*
 * Parses one JSON text into a JsonValue by recursive descent, in a single pass without going back
 * further than one escape. Value looks at the first character and hands over to the method for
 * that kind; objects and arrays call Value again for their contents. All of them share one
 * position and leave it just past what they read, so the caller continues there. Anything
 * malformed ends the parse with an exception, never with a partial value.
 */
#include "analysis/json_text.h"

#include <charconv>
#include <cstdint>
#include <limits>
#include <set>
#include <system_error>

namespace core::analysis {

namespace {

// Holds only a view, so the text must outlive the reader. The position never passes the end of the
// text, which the unsigned subtractions of size and position rely on.
class Reader {
public:
    explicit Reader(std::string_view text) : text_(text) {}

    JsonValue Document() {
        SkipSpace();
        JsonValue value = Value("", 0);
        SkipSpace();
        if (pos_ < text_.size()) {
            // A second value gets its own exception type, so a caller can tell "{} {}" from "{}
            // x". Only the first character is looked at; the second value itself isn't parsed.
            if (StartsValue(text_[pos_])) {
                throw JsonSecondValue(pos_);
            }
            Fail("text after the value");
        }
        return value;
    }

private:
    // Reports the current position, counted from 0, so callers must still stand at the offending
    // byte when they fail.
    [[noreturn]] void Fail(const std::string& reason) const {
        throw JsonTextError("not JSON: " + reason + " at byte " + std::to_string(pos_));
    }

    static bool StartsValue(char c) {
        return c == '{' || c == '[' || c == '"' || c == '-' || (c >= '0' && c <= '9') || c == 't' || c == 'f' ||
               c == 'n';
    }

    void SkipSpace() {
        while (pos_ < text_.size() &&
               (text_[pos_] == ' ' || text_[pos_] == '\t' || text_[pos_] == '\n' || text_[pos_] == '\r')) {
            ++pos_;
        }
    }

    // Gives a zero character at the end, which the text could also contain. Use it to look for a
    // certain character and AtEnd to test for the end.
    char Peek() const { return pos_ < text_.size() ? text_[pos_] : '\0'; }
    bool AtEnd() const { return pos_ >= text_.size(); }

    void Expect(char c) {
        if (AtEnd() || text_[pos_] != c) {
            Fail(AtEnd() ? std::string("text ends where '") + c + "' was due" : std::string("'") + c + "' expected");
        }
        ++pos_;
    }

    // where: the value's place ("limits.peak", "soak[1]"), for a key given twice.
    JsonValue Value(const std::string& where, std::size_t depth) {
        if (AtEnd()) {
            Fail("a value expected, the text ends");
        }
        switch (text_[pos_]) {
            // Depth grows only with objects and arrays, so the outermost one is at depth 1 and
            // plain values add nothing.
            case '{': return Object(where, depth + 1);
            case '[': return Array(where, depth + 1);
            case '"': return String();
            case 't': Word("true"); return true;
            case 'f': Word("false"); return false;
            case 'n': Word("null"); return nullptr;
            default: break;
        }
        if (text_[pos_] == '-' || (text_[pos_] >= '0' && text_[pos_] <= '9')) {
            return Number();
        }
        Fail("a value expected");
    }

    void Word(std::string_view word) {
        // Only the prefix is compared: "truex" passes here, and the caller then fails on the "x".
        if (text_.substr(pos_, word.size()) != word) {
            Fail("a value expected");
        }
        pos_ += word.size();
    }

    // Called before a container reads its contents, which bounds the recursion and with it the
    // stack a hostile or broken text can use up.
    void Deeper(std::size_t depth) const {
        if (depth > kJsonDepth) {
            Fail("nested more than " + std::to_string(kJsonDepth) + " deep");
        }
    }

    JsonValue Object(const std::string& where, std::size_t depth) {
        Deeper(depth);
        ++pos_;
        JsonObject object;
        std::set<std::string> keys;
        SkipSpace();
        if (Peek() == '}') {
            ++pos_;
            return object;
        }
        for (;;) {
            SkipSpace();
            if (Peek() != '"') {
                Fail("a key expected");
            }
            std::string key = String();
            const std::string place = where.empty() ? Visible(key) : where + "." + Visible(key);
            // Tested before the value is read, so a repeated key is reported ahead of any error in
            // its value.
            if (!keys.insert(key).second) {
                throw JsonTextError(place + ": given twice");
            }
            SkipSpace();
            Expect(':');
            SkipSpace();
            JsonValue value = Value(place, depth);
            object.emplace_back(std::move(key), std::move(value));
            SkipSpace();
            // After a comma the loop insists on another key, so {"a":1,} fails. The empty object
            // is handled before the loop for the same reason.
            if (Peek() == ',') {
                ++pos_;
                continue;
            }
            Expect('}');
            return object;
        }
    }

    JsonValue Array(const std::string& where, std::size_t depth) {
        Deeper(depth);
        ++pos_;
        JsonArray array;
        SkipSpace();
        if (Peek() == ']') {
            ++pos_;
            return array;
        }
        for (;;) {
            SkipSpace();
            // The number of elements read so far is the index of the next one. After a comma a
            // value must follow, so [1,] fails in Value.
            array.push_back(Value(where + "[" + std::to_string(array.size()) + "]", depth));
            SkipSpace();
            if (Peek() == ',') {
                ++pos_;
                continue;
            }
            Expect(']');
            return array;
        }
    }

    unsigned Hex4() {
        // Checked first, as the pointers below would otherwise run past the text.
        if (text_.size() - pos_ < 4) {
            Fail("four hexadecimal digits expected");
        }
        unsigned value = 0;
        const auto result = std::from_chars(text_.data() + pos_, text_.data() + pos_ + 4, value, 16);
        // The conversion stops quietly at the first character that is no hex digit: "12G4" would
        // give 0x12. The end pointer shows whether all four were used.
        if (result.ec != std::errc() || result.ptr != text_.data() + pos_ + 4) {
            Fail("four hexadecimal digits expected");
        }
        pos_ += 4;
        return value;
    }

    // Expects a code point that is no surrogate; Unicode replaces those before the call. U+20AC,
    // for example, becomes the bytes E2 82 AC.
    static void AppendUtf8(std::string& out, std::uint32_t code) {
        if (code < 0x80) {
            out += static_cast<char>(code);
        } else if (code < 0x800) {
            out += static_cast<char>(0xC0 | (code >> 6));
            out += static_cast<char>(0x80 | (code & 0x3F));
        } else if (code < 0x10000) {
            out += static_cast<char>(0xE0 | (code >> 12));
            out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (code & 0x3F));
        } else {
            out += static_cast<char>(0xF0 | (code >> 18));
            out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
            out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (code & 0x3F));
        }
    }

    // The length of the UTF-8 sequence at pos_, or 0 when it is none
    // (overlong forms, surrogates and code points past U+10FFFF are none).
    std::size_t Utf8Length() const {
        const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text_[pos_ + i]); };
        const unsigned char lead = byte(0);
        const std::size_t left = text_.size() - pos_;
        // True when n - 1 continuation bytes follow within the text. It has to run before byte(1)
        // is read below, since it is also the bounds check.
        const auto follows = [&](std::size_t n) {
            for (std::size_t i = 1; i < n; ++i) {
                if (i >= left || (byte(i) & 0xC0) != 0x80) {
                    return false;
                }
            }
            return true;
        };
        // C0 and C1 are left out, as they could only start overlong forms.
        if (lead >= 0xC2 && lead <= 0xDF) {
            return follows(2) ? 2 : 0;
        }
        if (lead >= 0xE0 && lead <= 0xEF) {
            // After E0 a second byte below A0 would be overlong; after ED one above 9F would be a
            // surrogate.
            if (!follows(3) || (lead == 0xE0 && byte(1) < 0xA0) || (lead == 0xED && byte(1) > 0x9F)) {
                return 0;
            }
            return 3;
        }
        if (lead >= 0xF0 && lead <= 0xF4) {
            // After F0 a second byte below 90 would be overlong; after F4 one above 8F would pass
            // U+10FFFF.
            if (!follows(4) || (lead == 0xF0 && byte(1) < 0x90) || (lead == 0xF4 && byte(1) > 0x8F)) {
                return 0;
            }
            return 4;
        }
        return 0;
    }

    // Must be called with the position on the opening quote. Returns the text with its escapes
    // resolved and ends just past the closing quote.
    std::string String() {
        ++pos_;  // the opening quote
        std::string out;
        for (;;) {
            if (AtEnd()) {
                Fail("text ends inside a string");
            }
            const char c = text_[pos_];
            if (c == '"') {
                ++pos_;
                return out;
            }
            // The cast matters: where char is signed, bytes from 0x80 up are negative and would be
            // taken for control characters.
            if (static_cast<unsigned char>(c) < 0x20) {
                Fail("a control character inside a string");
            }
            if (static_cast<unsigned char>(c) >= 0x80) {
                // The whole sequence is checked before it is copied, so no broken UTF-8 gets into
                // the result.
                const std::size_t length = Utf8Length();
                if (length == 0) {
                    Fail("not UTF-8");
                }
                out.append(text_.substr(pos_, length));
                pos_ += length;
                continue;
            }
            ++pos_;
            if (c != '\\') {
                out += c;
                continue;
            }
            if (AtEnd()) {
                Fail("text ends inside a string");
            }
            const char escape = text_[pos_++];
            switch (escape) {
                case '"': out += '"'; break;
                case '\\': out += '\\'; break;
                case '/': out += '/'; break;
                case 'b': out += '\b'; break;
                case 'f': out += '\f'; break;
                case 'n': out += '\n'; break;
                case 'r': out += '\r'; break;
                case 't': out += '\t'; break;
                case 'u': out += Unicode(); break;
                // Steps back so that the reported byte is the unknown character itself.
                default: --pos_; Fail("an unknown escape");
            }
        }
    }

    // \uXXXX, a surrogate pair as one code point; a lone surrogate is U+FFFD.
    std::string Unicode() {
        std::uint32_t code = Hex4();
        if (code >= 0xD800 && code <= 0xDBFF && text_.substr(pos_, 2) == "\\u") {
            const std::size_t back = pos_;
            pos_ += 2;
            const std::uint32_t low = Hex4();
            if (low >= 0xDC00 && low <= 0xDFFF) {
                code = 0x10000 + ((code - 0xD800) << 10) + (low - 0xDC00);
            } else {
                pos_ = back;
            }
        }
        if (code >= 0xD800 && code <= 0xDFFF) {
            code = 0xFFFD;
        }
        std::string out;
        AppendUtf8(out, code);
        return out;
    }

    // Walks the JSON grammar by hand first, because from_chars takes forms JSON forbids, such as
    // "1.". The conversion then covers exactly the characters accepted here.
    JsonValue Number() {
        const std::size_t start = pos_;
        const auto digits = [&] {
            const std::size_t from = pos_;
            while (!AtEnd() && text_[pos_] >= '0' && text_[pos_] <= '9') {
                ++pos_;
            }
            return pos_ - from;
        };
        if (Peek() == '-') {
            ++pos_;
        }
        // A leading zero stands alone: "01" is read as 0, and the "1" is left for the caller to
        // refuse.
        if (Peek() == '0') {
            ++pos_;
        } else if (digits() == 0) {
            Fail("a digit expected");
        }
        if (Peek() == '.') {
            ++pos_;
            if (digits() == 0) {
                Fail("a digit expected");
            }
        }
        bool negativeExponent = false;
        if (Peek() == 'e' || Peek() == 'E') {
            ++pos_;
            if (Peek() == '+' || Peek() == '-') {
                negativeExponent = text_[pos_] == '-';
                ++pos_;
            }
            if (digits() == 0) {
                Fail("a digit expected");
            }
        }
        double value = 0;
        const auto result = std::from_chars(text_.data() + start, text_.data() + pos_, value);
        // In this case from_chars leaves the value unset, so the exponent's sign decides: 1e400
        // becomes infinity, -1e400 minus infinity and 1e-400 zero.
        if (result.ec == std::errc::result_out_of_range) {
            // Too small is zero; too large is an infinity the reader refuses.
            const bool negative = text_[start] == '-';
            value = negativeExponent ? 0.0 : std::numeric_limits<double>::infinity();
            value = negative ? -value : value;
        }
        return value;
    }

    std::string_view text_;
    std::size_t pos_{0};
};

}  // namespace

JsonValue ParseJsonText(std::string_view text) { return Reader(text).Document(); }

}  // namespace core::analysis
