// A JSON value as a plain tree: what the tool's JSON output holds and what a
// window file holds, without any text form. The program turns trees into
// text and text into trees with a well-kept JSON library; the analysis only
// builds and reads trees.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace core::analysis {

struct JsonValue;
using JsonArray = std::vector<JsonValue>;
// Members in the order given; a reader takes the first of a name.
using JsonObject = std::vector<std::pair<std::string, JsonValue>>;

struct JsonValue {
    // Numbers are doubles, as in JSON itself: every 32-bit reading and every
    // count here is exact. A NaN or an infinity is written as null.
    std::variant<std::nullptr_t, bool, double, std::string, JsonArray, JsonObject> Data{nullptr};

    JsonValue() = default;
    JsonValue(std::nullptr_t) {}
    JsonValue(bool value) : Data(value) {}
    JsonValue(double value) : Data(value) {}
    JsonValue(std::int64_t value) : Data(static_cast<double>(value)) {}
    JsonValue(std::int32_t value) : Data(static_cast<double>(value)) {}
    JsonValue(std::string value) : Data(std::move(value)) {}
    JsonValue(const char* value) : Data(std::string(value)) {}
    JsonValue(JsonArray value) : Data(std::move(value)) {}
    JsonValue(JsonObject value) : Data(std::move(value)) {}

    template <typename T>
    JsonValue(const std::optional<T>& value) {
        if (value) {
            *this = JsonValue(*value);
        }
    }

    template <typename T>
    const T* As() const {
        return std::get_if<T>(&Data);
    }
    // The member of that name of an object; null for anything else.
    const JsonValue* Member(const std::string& name) const {
        if (const JsonObject* object = As<JsonObject>()) {
            for (const auto& [key, value] : *object) {
                if (key == name) {
                    return &value;
                }
            }
        }
        return nullptr;
    }
    bool operator==(const JsonValue&) const = default;
};

}  // namespace core::analysis
