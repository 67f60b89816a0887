// JSON text out through Qt's JSON classes, from the analysis's plain trees:
// what the companion writes. JSON is read by the core's own reader
// (analysis/json_text.h), which refuses a key given twice.
#pragma once

#include <QJsonValue>

#include <string>

#include "analysis/json_value.h"

namespace qtshared {

// The tree as one line of compact JSON ended by LF. Texts that are not valid
// UTF-8 get U+FFFD; a NaN or infinity is null. Members come in name order.
std::string JsonLine(const core::analysis::JsonValue& value);

QJsonValue ToQJson(const core::analysis::JsonValue& value);
core::analysis::JsonValue FromQJson(const QJsonValue& value);

}  // namespace qtshared
