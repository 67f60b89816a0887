// JSON text into a JsonValue tree, without Qt: strict RFC 8259 (no comments,
// no trailing commas), each object's keys once only, nesting at most
// kJsonDepth deep. Numbers are read into doubles whatever the locale; one
// too large for a double becomes an infinity for the reader of the tree to
// refuse.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "analysis/json_value.h"
#include "state/errors.h"

namespace core::analysis {

inline constexpr std::size_t kJsonDepth = 64;

// Text that is no JSON value, or an object with a key given twice. The text
// is complete for the reader: "not JSON: <reason> at byte N", "limits.peak:
// given twice" (the key's place, its control bytes escaped), or "one value
// per text: another at byte N".
class JsonTextError : public SystemError {
public:
    using SystemError::SystemError;
};

// A second value after the first: a text of several documents.
class JsonSecondValue : public JsonTextError {
public:
    explicit JsonSecondValue(std::size_t at)
        : JsonTextError("one value per text: another at byte " + std::to_string(at)), At(at) {}
    std::size_t At;
};

// One JSON value, with only white space around it. Throws JsonTextError.
JsonValue ParseJsonText(std::string_view text);

}  // namespace core::analysis
