// JSON text into trees without Qt: what is read, what is refused and why,
// and a window file's bytes, where a key given twice at any level, several
// windows in one file and keys with control bytes are refused by name.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "analysis/json_text.h"
#include "analysis/process_window.h"

namespace {

using core::analysis::JsonArray;
using core::analysis::JsonObject;
using core::analysis::JsonTextError;
using core::analysis::JsonValue;
using core::analysis::ParseJsonText;
using core::analysis::WindowFileError;
using core::analysis::WindowFromText;

// The name becomes part of the GoogleTest test name, so it may hold only letters, digits and
// underscores and must be unique within the table.
struct ReadCase {
    std::string name;
    std::string text;
    JsonValue tree;
};

void PrintTo(const ReadCase& c, std::ostream* os) { *os << c.name; }

class JsonRead : public ::testing::TestWithParam<ReadCase> {};

// The tree is compared as a whole, so nesting, value kinds and decoded bytes all have to match.
TEST_P(JsonRead, GivesTheTree) { EXPECT_EQ(ParseJsonText(GetParam().text), GetParam().tree); }

// Equal infinities compare equal, so the tree comparison works for overflowing numbers as it does
// for ordinary ones.
const double kInfinity = std::numeric_limits<double>::infinity();

INSTANTIATE_TEST_SUITE_P(
    Table, JsonRead,
    ::testing::Values(
        ReadCase{"Object", " {\"a\": [1, -2.5, 3e2], \"b\": {\"c\": null}, \"d\": true, \"e\": false}\r\n",
                 JsonObject{{"a", JsonArray{1, -2.5, 300.0}},
                            {"b", JsonObject{{"c", nullptr}}},
                            {"d", true},
                            {"e", false}}},
        ReadCase{"EmptyOnes", "[{}, [], \"\"]", JsonArray{JsonObject{}, JsonArray{}, ""}},
        ReadCase{"Escapes", R"(["\"\\\/\b\f\n\r\t", "\u00e9\u20ac", "\ud83d\ude00", "\ud800x"])",
                 JsonArray{"\"\\/\b\f\n\r\t", "\xC3\xA9\xE2\x82\xAC", "\xF0\x9F\x98\x80", "\xEF\xBF\xBDx"}},
        ReadCase{"NulInAKey", R"({"pe\u0000ak": 1})", JsonObject{{std::string("pe\0ak", 5), 1}}},
        ReadCase{"Utf8AsItStands", "\"\xC3\xA9\xF0\x9F\x98\x80\"", "\xC3\xA9\xF0\x9F\x98\x80"},
        // Too large for a double: an infinity, for the window's reader to refuse.
        ReadCase{"HugeNumbers", "[1e999, -1e999, 1e-999, 1.7e308]", JsonArray{kInfinity, -kInfinity, 0.0, 1.7e308}},
        ReadCase{"SameKeyInSiblings", R"({"a": {"k": 1}, "b": {"k": 2}})",
                 JsonObject{{"a", JsonObject{{"k", 1}}}, {"b", JsonObject{{"k", 2}}}}}),
    [](const auto& info) { return info.param.name; });

struct RefusedCase {
    std::string name;
    std::string text;
    std::string reason;
};

void PrintTo(const RefusedCase& c, std::ostream* os) { *os << c.name; }

class JsonRefused : public ::testing::TestWithParam<RefusedCase> {};

// The message is compared whole, byte position included, so a parser change that notices the same
// mistake one byte later fails here.
TEST_P(JsonRefused, SaysWhyAndWhere) {
    try {
        ParseJsonText(GetParam().text);
        FAIL() << "read";
    } catch (const JsonTextError& error) {
        EXPECT_EQ(std::string(error.what()), GetParam().reason);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Table, JsonRefused,
    ::testing::Values(
        RefusedCase{"Empty", "", "not JSON: a value expected, the text ends at byte 0"},
        RefusedCase{"TrailingComma", "{\"liquidus\": 217,}", "not JSON: a key expected at byte 17"},
        RefusedCase{"GarbageAfter", "{\"a\": 1} x", "not JSON: text after the value at byte 9"},
        RefusedCase{"NotJsonAtAll", "liquidus = 217", "not JSON: a value expected at byte 0"},
        RefusedCase{"Unterminated", "[1, 2", "not JSON: text ends where ']' was due at byte 5"},
        RefusedCase{"LeadingZero", "[01]", "not JSON: ']' expected at byte 2"},
        RefusedCase{"ControlInAString", "[\"a\tb\"]", "not JSON: a control character inside a string at byte 3"},
        RefusedCase{"BrokenUtf8", "[\"\xC0\x80\"]", "not JSON: not UTF-8 at byte 2"},
        RefusedCase{"Surrogate", "[\"\xED\xA0\x80\"]", "not JSON: not UTF-8 at byte 2"},
        RefusedCase{"UnknownEscape", R"(["\q"])", "not JSON: an unknown escape at byte 3"},
        RefusedCase{"TooDeep", std::string(65, '[') + std::string(65, ']'), "not JSON: nested more than 64 deep at byte 64"},
        RefusedCase{"TwoObjects", "{\"a\": 1}\n{\"a\": 2}", "one value per text: another at byte 9"},
        // A key given twice, at every level, named by its place.
        RefusedCase{"TwiceAtTheTop", R"({"liquidus": 217, "liquidus": 100})", "liquidus: given twice"},
        RefusedCase{"TwiceInside", R"({"limits": {"peak": [230, 235], "peak": [0, 1000]}})", "limits.peak: given twice"},
        RefusedCase{"TwiceInAnArray", R"({"soak": [{"a": 1, "a": 2}]})", "soak[0].a: given twice"},
        RefusedCase{"TwiceDeep", R"({"a": {"b": {"c": {"d": 1, "d": 1}}}})", "a.b.c.d: given twice"},
        RefusedCase{"TwiceThroughAnEscape", R"({"peak": 1, "pe\u0061k": 2})", "peak: given twice"},
        RefusedCase{"TwiceWithANul", R"({"a\u0000": 1, "a\u0000": 2})", "a\\x00: given twice"}),
    [](const auto& info) { return info.param.name; });

// ---- a window file's bytes ----

struct WindowTextCase {
    std::string name;
    std::string text;
    std::string error;  // after "line.json: "
};

void PrintTo(const WindowTextCase& c, std::ostream* os) { *os << c.name; }

class WindowText : public ::testing::TestWithParam<WindowTextCase> {};

// The file name is only a label here: the text is passed in directly, and the label has to lead
// the message so that a user can tell which file was refused.
TEST_P(WindowText, IsRefusedByName) {
    try {
        WindowFromText(GetParam().text, "line.json");
        FAIL() << "read";
    } catch (const WindowFileError& error) {
        // Compared whole: no byte of a key, a NUL included, cuts it short.
        EXPECT_STREQ(error.what(), ("line.json: " + GetParam().error).c_str());
    }
}

// A repeated key is refused and does not let the last one win, which in the first row would have
// widened the peak limits to 0 to 1000. Finite but absurd limits fail the range check, while 1e999
// has already become an infinity and fails as not finite. Control bytes in a key are shown as text
// such as \x1b, so they do not reach the terminal raw. The second window starts at byte 14, after
// 13 bytes of object and a newline.
INSTANTIATE_TEST_SUITE_P(
    Table, WindowText,
    ::testing::Values(
        WindowTextCase{"PeakTwice",
                       R"({"liquidus": 217, "soak": [150, 200], "limits": {"peak": [230, 235], "peak": [0, 1000]}})",
                       "limits.peak: given twice"},
        WindowTextCase{"LiquidusTwice",
                       R"({"liquidus": 217, "liquidus": 100, "soak": [150, 200], "limits": {"peak": [230, 250]}})",
                       "liquidus: given twice"},
        WindowTextCase{"LimitsTwice",
                       R"({"liquidus": 217, "soak": [150, 200], "limits": {"peak": [230, 250]}, "limits": {}})",
                       "limits: given twice"},
        WindowTextCase{"NulInAKey", R"({"liquidus": 217, "soak": [150, 200], "limits": {"pe\u0000ak": [230, 250]}})",
                       "limits.pe\\x00ak: unknown statistic"},
        WindowTextCase{"EscapeInAField", R"({"\u001b[2Jliquidus": 217})", "\\x1b[2Jliquidus: unknown field"},
        WindowTextCase{"HugeLimits",
                       R"({"liquidus": 217, "soak": [150, 200], "limits": {"peak": [-1.7e308, 1.7e308]}})",
                       "limits.peak: outside 0 to 6553 °C"},
        WindowTextCase{"InfiniteLimit", R"({"liquidus": 217, "soak": [150, 200], "limits": {"peak": [230, 1e999]}})",
                       "limits.peak: not a finite number"},
        WindowTextCase{"InfiniteLiquidus", R"({"liquidus": -1e400, "soak": [150, 200], "limits": {"peak": [230, 250]}})",
                       "liquidus: not a finite number"},
        WindowTextCase{"TwoWindows", "{\"name\": \"a\"}\n{\"name\": \"b\"}\n",
                       "one window per file: another JSON value at byte 14"},
        WindowTextCase{"AListOfWindows", R"([{"name": "a"}, {"name": "b"}])", "a list of windows: one window per file"},
        WindowTextCase{"NotJson", "[1, 2", "not JSON: text ends where ']' was due at byte 5"}),
    [](const auto& info) { return info.param.name; });

// This shares the name WindowText with the fixture without a clash, since the table's tests are
// registered under "Table/WindowText".
TEST(WindowText, TheBuiltInWindowsAsTheyAreListedReadBack) {
    const std::string sac305 =
        R"({"limits":{"max_fall":[-6,-1],"max_rise":[1,3],"peak":[230,250],"preheat_seconds":[60,120],)"
        R"("seconds_above_liquidus":[30,90]},"liquidus":217,"name":"sac305","soak":[150,200],"window":10})"
        "\n";
    // The name in the text has to win over the file name "w.json", or the windows would differ.
    // The line break after the object is accepted, as white space does not count as a second
    // value. The built-in window must exist, because the result of the lookup is dereferenced
    // unchecked.
    EXPECT_EQ(WindowFromText(sac305, "w.json"), *core::analysis::BuiltInWindow("sac305"));
}

}  // namespace
