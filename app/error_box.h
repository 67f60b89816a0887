// The application's error box, and the one guard every Qt slot runs its
// handler through, so that no exception ever reaches the event loop.
#pragma once

#include <QString>

#include <concepts>
#include <exception>
#include <functional>
#include <string>
#include <type_traits>
#include <utility>

#include "state/errors.h"

namespace station {

// An error whose box shows more than its text: the details (the box's
// "Show Details..." text), such as the port's name and the system's reason
// beside "Error opening serial port".
class DetailedError : public core::SystemError {
public:
    DetailedError(const std::string& text, QString details) : core::SystemError(text), details_(std::move(details)) {}
    const QString& Details() const noexcept { return details_; }

private:
    QString details_;
};

// Shows an error message and its details (empty for most errors) to the
// operator (normally ShowErrorBox). A sink that takes the message alone
// leaves the details out.
class ErrorSink {
public:
    ErrorSink() = default;
    template <typename Show>
        requires(!std::same_as<std::remove_cvref_t<Show>, ErrorSink> &&
                 std::invocable<Show&, const QString&, const QString&>)
    ErrorSink(Show show) : show_(std::move(show)) {}
    template <typename Show>
        requires(!std::same_as<std::remove_cvref_t<Show>, ErrorSink> && std::invocable<Show&, const QString&> &&
                 !std::invocable<Show&, const QString&, const QString&>)
    ErrorSink(Show show)
        : show_([show = std::move(show)](const QString& message, const QString&) mutable { show(message); }) {}

    explicit operator bool() const { return static_cast<bool>(show_); }
    void operator()(const QString& message, const QString& details = QString()) const { show_(message, details); }

private:
    std::function<void(const QString& message, const QString& details)> show_;
};

// The message as the box shows it: a full stop appended when the last
// character's code is above that of "." (a letter or digit, not a blank,
// "!" or ")"), unless it ends a sentence already ("。", "！", "？"). The full
// stop is the user's language's: "." as written, "。" in Chinese.
QString ErrorBoxText(const QString& message);

// The program's file name without folder and extension, the first
// character as it is and the rest in lower case:
// "/usr/bin/korvalen-demo" -> "korvalen-demo", "C:/KORVALEN.EXE" -> "Korvalen".
QString ApplicationTitleFor(const QString& executablePath);
// ApplicationTitleFor the running executable.
QString ApplicationTitle();

// Modal box: the text of ErrorBoxText, in the user's language where the
// message is one of the station's texts (station_texts.h), stop icon, one
// OK button, the application title as caption, and the details, when there
// are any, behind the box's "Show Details..." button. Timers and receive
// events go on meanwhile.
void ShowErrorBox(const QString& message, const QString& details = QString());

// Modal message with the application title as caption and one OK button.
void ShowMessageBox(const QString& text);

// Runs the handler; an error it throws ends the handler and goes to the
// sink with its details, and the program carries on with the next event.
template <typename Handler>
void Guarded(const ErrorSink& sink, Handler&& handler) noexcept {
    QString message;
    QString details;
    try {
        std::forward<Handler>(handler)();
        return;
    } catch (const DetailedError& error) {
        message = QString::fromUtf8(error.what());
        details = error.Details();
    } catch (const std::exception& error) {
        message = QString::fromUtf8(error.what());
    } catch (...) {
        message = QString::fromUtf8(QT_TRANSLATE_NOOP("StationTexts", "Unexpected error"));
    }
    try {
        if (sink) {
            sink(message, details);
        }
    } catch (...) {
        // A failing error box must not take the program down with it.
    }
}

}  // namespace station
