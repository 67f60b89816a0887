#include "history_qt.h"

#include <QByteArray>
#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QString>
#include <QStringList>

#include <cmath>
#include <cstddef>
#include <type_traits>
#include <variant>

#include "state/errors.h"

namespace app {

namespace {

using core::analysis::CommandLineWords;
using core::analysis::JsonArray;
using core::analysis::JsonObject;
using core::analysis::JsonValue;

// An argument that is not an option goes to the parser as a token of its
// position, so that the name or value it stands for comes back exactly.
constexpr char16_t kToken = u'\x01';

QString Token(std::size_t index) { return kToken + QString::number(index); }

std::string FromParser(const QString& text, const std::vector<std::string>& args) {
    if (text.startsWith(kToken)) {
        bool ok = false;
        const std::size_t index = text.mid(1).toULongLong(&ok);
        if (ok && index < args.size()) {
            return args[index];
        }
    }
    return text.toStdString();
}

// The options that take a value, in the order the analysis lists them.
constexpr const char* kValueOptions[] = {"csv",     "pdf",  "png",      "report",   "overlay",  "trend",
                                          "reference", "channel", "check", "liquidus", "soak", "window"};
constexpr const char* kFlags[] = {"json", "list-windows", "verbose", "help", "version"};

}  // namespace

CommandLineWords ReadHistoryCommandLine(const std::vector<std::string>& args) {
    QStringList arguments{QStringLiteral("korvalen-history")};
    bool filesOnly = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        const bool option = !filesOnly && arg.size() > 1 && arg[0] == '-';
        arguments << (option ? QString::fromStdString(arg) : Token(i));
        filesOnly = filesOnly || arg == "--";
    }
    QCommandLineParser parser;
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    for (const char* name : kValueOptions) {
        parser.addOption(QCommandLineOption(QString::fromLatin1(name), QString(), QStringLiteral("VALUE")));
    }
    for (const char* name : kFlags) {
        parser.addOption(QCommandLineOption(QString::fromLatin1(name)));
    }
    CommandLineWords words;
    if (!parser.parse(arguments)) {
        words.Error = parser.errorText().toStdString();
    }
    for (const char* name : kFlags) {
        if (parser.isSet(QString::fromLatin1(name))) {
            words.Flags.emplace_back(name);
        }
    }
    for (const char* name : kValueOptions) {
        for (const QString& value : parser.values(QString::fromLatin1(name))) {
            words.Values.emplace_back(name, FromParser(value, args));
        }
    }
    for (const QString& file : parser.positionalArguments()) {
        words.Files.push_back(FromParser(file, args));
    }
    return words;
}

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
                    if (!object.contains(QString::fromStdString(key))) {  // the first of a name, as Member reads
                        object.insert(QString::fromStdString(key), ToQJson(item));
                    }
                }
                return object;
            }
        },
        value.Data);
}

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

std::string JsonLine(const JsonValue& value) {
    const QJsonValue qt = ToQJson(value);
    const QJsonDocument document = qt.isArray() ? QJsonDocument(qt.toArray()) : QJsonDocument(qt.toObject());
    return document.toJson(QJsonDocument::Compact).toStdString() + "\n";
}

}  // namespace app
