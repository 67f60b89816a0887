// The application's error box, and the one guard every Qt slot runs its
// handler through, so that no exception ever reaches the event loop.
#pragma once

#include <QString>

#include <exception>
#include <functional>

// Shows an error message to the operator (normally ShowErrorBox).
using ErrorSink = std::function<void(const QString& message)>;

// The message as the box shows it: "." appended when the last character's
// code is above that of "." (a letter or digit, not a blank, "!" or ")").
QString ErrorBoxText(const QString& message);

// The program's file name without folder and extension, the first
// character as it is and the rest in lower case:
// "/usr/bin/korvalen-demo" -> "korvalen-demo", "C:/KORVALEN.EXE" -> "Korvalen".
QString ApplicationTitleFor(const QString& executablePath);
// ApplicationTitleFor the running executable.
QString ApplicationTitle();

// Modal box: the text of ErrorBoxText, stop icon, one OK button, the
// application title as caption. Timers and receive events go on meanwhile.
void ShowErrorBox(const QString& message);

// Modal message with the application title as caption and one OK button.
void ShowMessageBox(const QString& text);

// Runs the handler; an error it throws ends the handler and goes to the
// sink, and the program carries on with the next event.
template <typename Handler>
void Guarded(const ErrorSink& sink, Handler&& handler) noexcept {
    QString message;
    try {
        std::forward<Handler>(handler)();
        return;
    } catch (const std::exception& error) {
        message = QString::fromUtf8(error.what());
    } catch (...) {
        message = QStringLiteral("Unexpected error");
    }
    try {
        if (sink) {
            sink(message);
        }
    } catch (...) {
        // A failing error box must not take the program down with it.
    }
}
