// JSON text written by the core itself, compact and in the order given:
// what leaves the station (a CFX message, a run's facts) reads the same on
// every system and in every locale. Text that is not UTF-8 has each bad
// byte replaced by U+FFFD, so the output is always JSON.
#pragma once

#include <string>
#include <string_view>

#include "analysis/json_value.h"

namespace core::plant {

// "text" with '"', '\' and the control characters escaped.
std::string JsonString(std::string_view text);

// The shortest text that reads back as the same double, "." as decimal
// mark; null for a NaN or an infinity. 245, 3.5, -0.25.
std::string JsonNumber(double value);

// A double as .NET's JSON writer gives it, a whole one with ".0": 100.0,
// 89.6, 0.0; null for a NaN or an infinity. The CFX messages' doubles.
std::string JsonDecimal(double value);

// A tree as one line of JSON text, members in their order, numbers as
// JsonNumber writes them.
std::string JsonText(const analysis::JsonValue& value);

// An object written member by member: each value is JSON text already.
class JsonMembers {
public:
    JsonMembers& Add(std::string_view key, std::string_view json);
    JsonMembers& Text(std::string_view key, std::string_view text) { return Add(key, JsonString(text)); }
    std::string Close() const { return text_ + "}"; }

private:
    std::string text_{"{"};
};

}  // namespace core::plant
