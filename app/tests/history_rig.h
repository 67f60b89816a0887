// A main window on a fake serial port with dialogs the test answers, for
// Open and Save; history files in the system locale's formats.
#pragma once

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/main_window.h"
#include "app/tests/fake_comm.h"
#include "qtshared/gbk_text.h"
#include "qtshared/qt_clock.h"
#include "state/date_time_text.h"

using namespace station;
using namespace qtshared;

namespace historyrig {

// Builds history files as bytes and drives a real MainWindow over a FakeComm, so that a test can
// open and save such files with no user present. HistoryFile makes up the readings, HistoryFileOf
// puts the header lines before them, and WriteAll stores the bytes in the rig's temporary folder.
// HistoryRig gives the window callbacks for its dialogs and error box: a test sets an answer,
// clicks, then looks at the errors, the labels or the saved file.
inline constexpr double kMay12th2008 = 39580.0;
inline const double kNineFortyOneSeven = (9 * 3600 + 41 * 60 + 7) / 86400.0;

inline QByteArray ReadAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(unreadable)");
}

inline void WriteAll(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    // A failed ASSERT leaves only this function; the calling test runs on.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
}

// A history file of the readings given in the system locale's formats.
inline QByteArray HistoryFileOf(const std::vector<int>& channel1, const std::vector<int>& channel2) {
    const core::DateTimeFormat format = DateTimeFormatFor(QLocale::system());
    GbkFileText text;
    std::string out = text.ToFile(core::FormatShortDate(format, kMay12th2008)) + "\r\n" +
                      text.ToFile(core::FormatLongTime(format, kNineFortyOneSeven)) + "\r\n" +
                      std::to_string(channel1.size()) + "\r\n231\r\n150\r\n90\r\n183\r\n60\r\n235\r\n40\r\n";
    for (std::size_t k = 0; k < channel1.size(); ++k) {
        // at() throws when channel2 is shorter than channel1, so uneven input cannot yield a file
        // with half a pair.
        out += std::to_string(channel1[k]) + "\r\n" + std::to_string(channel2.at(k)) + "\r\n";
    }
    return QByteArray::fromStdString(out);
}

// A history file of n readings in the system locale's formats.
inline QByteArray HistoryFile(int n) {
    std::vector<int> channel1;
    std::vector<int> channel2;
    for (int k = 1; k <= n; ++k) {
        // The values repeat every 200 and 150 readings: k = 700 gives 120 and 125. The CSV test
        // repeats both formulas.
        channel1.push_back(20 + k % 200);
        channel2.push_back(25 + k % 150);
    }
    return HistoryFileOf(channel1, channel2);
}

struct HistoryRig {
    FakeComm comm;
    QStringList errors;
    QTemporaryDir dir;
    // Empty stands for a cancelled dialog.
    std::optional<QString> openAnswer;
    std::optional<QString> saveAnswer;
    std::function<void()> whileDialogOpen;  // as the dialog's own event loop would
    // Declared last so that it is destroyed first, while the members its callbacks use still
    // exist.
    std::unique_ptr<MainWindow> window;

    HistoryRig() {
        auto answer = [this](std::optional<QString>& chosen) {
            // Keeps a reference, so the answer is read at the click and not when the rig is built.
            return [this, &chosen](QWidget*) {
                if (whileDialogOpen) {
                    whileDialogOpen();
                }
                return chosen;
            };
        };
        window = std::make_unique<MainWindow>(comm, ModalBoxes{[this](const QString& m) { errors << m; },
                                                               [](const QString&) {}, answer(openAnswer),
                                                               answer(saveAnswer)});
        // Stopped so that no tick of this timer falls between a test's steps.
        window->findChild<QTimer*>(QStringLiteral("Timer1"))->stop();
        window->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    }
    QString Path(const char* name) const { return dir.filePath(QString::fromLatin1(name)); }
    QString Text(const char* name) {
        if (auto* label = window->findChild<QLabel*>(QString::fromLatin1(name))) {
            return label->text();
        }
        return window->findChild<QLineEdit*>(QString::fromLatin1(name))->text();
    }
    void Click(const char* name) {
        QWidget* button = window->findChild<QToolButton*>(QString::fromLatin1(name));
        if (button == nullptr) {
            button = window->findChild<QPushButton*>(QString::fromLatin1(name));
        }
        QTest::mouseClick(button, Qt::LeftButton);
    }
    void Open(const QString& path) {
        // Set before the click, because the dialog callback reads it during the click; it stays
        // set for later clicks.
        openAnswer = path;
        Click("open_Button");
    }
};

}  // namespace historyrig
