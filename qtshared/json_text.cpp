/*
 * Values are converted recursively between the analysis's JSON tree and Qt's, one function for
 * each direction, and the text writer is built on the outward one. The trip out and back is not
 * exact: repeated names, member order and non-finite numbers are lost on the way out.
 */
#include "qtshared/json_text.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QString>

#include <cmath>
#include <type_traits>
#include <variant>

namespace qtshared {

using core::analysis::JsonArray;
using core::analysis::JsonObject;
using core::analysis::JsonValue;

// The visitor picks its branch by the stored type at compile time. The last branch takes whatever
// is left as an object, so a new alternative in JsonValue needs a branch of its own before it.
QJsonValue ToQJson(const JsonValue& value) {
    return std::visit(
        [](const auto& v) -> QJsonValue {
            using T = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<T, std::nullptr_t>) {
                return QJsonValue(QJsonValue::Null);
            } else if constexpr (std::is_same_v<T, bool>) {
                return QJsonValue(v);
            } else if constexpr (std::is_same_v<T, double>) {
                return std::isfinite(v) ? QJsonValue(v) : QJsonValue(QJsonValue::Null);
            } else if constexpr (std::is_same_v<T, std::string>) {
                // Passing the size keeps a text with an embedded NUL whole.
                return QJsonValue(QString::fromUtf8(v.data(), static_cast<qsizetype>(v.size())));
            } else if constexpr (std::is_same_v<T, JsonArray>) {
                QJsonArray array;
                for (const JsonValue& item : v) {
                    array.append(ToQJson(item));
                }
                return array;
            } else {
                QJsonObject object;
                for (const auto& [key, item] : v) {
                    // QJsonObject::insert replaces the value of a key it already holds, so without
                    // this check a = 1 followed by a = 2 would come out as 2 instead of 1.
                    if (!object.contains(QString::fromStdString(key))) {  // the first of a name, as Member reads
                        object.insert(QString::fromStdString(key), ToQJson(item));
                    }
                }
                return object;
            }
        },
        value.Data);
}

// All numbers come back as double, so integers beyond 2^53 may be rounded. Null and undefined both
// end as a default JsonValue.
JsonValue FromQJson(const QJsonValue& value) {
    switch (value.type()) {
        case QJsonValue::Bool: return JsonValue(value.toBool());
        case QJsonValue::Double: return JsonValue(value.toDouble());
        case QJsonValue::String: return JsonValue(value.toString().toStdString());
        case QJsonValue::Array: {
            JsonArray array;
            for (const QJsonValue& item : value.toArray()) {
                array.push_back(FromQJson(item));
            }
            return array;
        }
        case QJsonValue::Object: {
            JsonObject object;
            const QJsonObject qt = value.toObject();
            for (auto it = qt.begin(); it != qt.end(); ++it) {
                object.emplace_back(it.key().toStdString(), FromQJson(it.value()));
            }
            return object;
        }
        case QJsonValue::Null:
        case QJsonValue::Undefined: break;
    }
    return JsonValue();
}

// The value should be an array or an object, the two roots a QJsonDocument can hold. For anything
// else toObject() yields an empty object, so a bare 5 is written as {}.
std::string JsonLine(const JsonValue& value) {
    const QJsonValue qt = ToQJson(value);
    const QJsonDocument document = qt.isArray() ? QJsonDocument(qt.toArray()) : QJsonDocument(qt.toObject());
    return document.toJson(QJsonDocument::Compact).toStdString() + "\n";
}

}  // namespace qtshared
