// JSON text through Qt's JSON classes, handed to and from the analysis as
// plain trees: what the companion writes and reads, and what the station
// reads a window file with.
#pragma once

#include <QJsonValue>

#include <string>

#include "analysis/json_value.h"

namespace qtshared {

// The tree as one line of compact JSON ended by LF. Texts that are not valid
// UTF-8 get U+FFFD; a NaN or infinity is null. Members come in name order.
std::string JsonLine(const core::analysis::JsonValue& value);

// JSON text as a tree; throws SystemError with Qt's reason and the byte
// offset ("garbage at the end of the document at byte 17").
core::analysis::JsonValue ParseJson(const std::string& text);

QJsonValue ToQJson(const core::analysis::JsonValue& value);
core::analysis::JsonValue FromQJson(const QJsonValue& value);

}  // namespace qtshared
