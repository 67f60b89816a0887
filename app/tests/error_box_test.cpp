// The application's error box: text, caption, icon, and the guard.
#include <gtest/gtest.h>

#include <stdexcept>

#include "app/error_box.h"
#include "app/tests/modal_watcher.h"
#include "state/errors.h"

using namespace station;

namespace {

struct TextCase {
    const char* message;
    const char* shown;
};

class ErrorBoxTextTest : public ::testing::TestWithParam<TextCase> {};

// The last character decides, by its code: '7' (0x37) and '/' (0x2F) lie above '.' (0x2E) and get
// a full stop, while ')' (0x29), '-' (0x2D) and a blank (0x20) lie below and do not. The
// full-width 。, ！ and ？ lie far above it but already end a sentence, so they are exceptions. An
// empty message has no last character and stays empty.
TEST_P(ErrorBoxTextTest, AppendsFullStopAfterCharactersAboveIt) {
    EXPECT_EQ(ErrorBoxText(QString::fromUtf8(GetParam().message)), QString::fromUtf8(GetParam().shown));
}

INSTANTIATE_TEST_SUITE_P(Messages, ErrorBoxTextTest,
                         ::testing::Values(TextCase{"Error opening serial port", "Error opening serial port."},
                                           TextCase{"'abc' is not a valid integer value",
                                                    "'abc' is not a valid integer value."},
                                           TextCase{"count 7", "count 7."},           // digit
                                           TextCase{"ends in a slash/", "ends in a slash/."},  // '/' is above '.'
                                           TextCase{"File handle is not a comm handle ",
                                                    "File handle is not a comm handle "},  // blank
                                           TextCase{"Done!", "Done!"},
                                           TextCase{"(see above)", "(see above)"},
                                           TextCase{"Already.", "Already."},
                                           TextCase{"dash-", "dash-"},  // '-' is below '.'
                                           TextCase{"温度", "温度."},  // the full stop as written
                                           TextCase{"完成。", "完成。"},  // a sentence that has its own
                                           TextCase{"完成！", "完成！"},
                                           TextCase{"为什么？", "为什么？"},
                                           TextCase{"", ""}));

struct TitleCase {
    const char* path;
    const char* title;
};

class ApplicationTitleTest : public ::testing::TestWithParam<TitleCase> {};

// Only the last extension goes: "My.Tool.exe" becomes "My.Tool", then "My.tool". The first
// character keeps the case it has, so "korvalen" is not capitalised, and lower-casing reaches
// beyond ASCII.
TEST_P(ApplicationTitleTest, FileNameWithoutFolderAndExtensionLowerCasedAfterItsFirstCharacter) {
    EXPECT_EQ(ApplicationTitleFor(QString::fromUtf8(GetParam().path)), QString::fromUtf8(GetParam().title));
}

INSTANTIATE_TEST_SUITE_P(Paths, ApplicationTitleTest,
                         ::testing::Values(TitleCase{"/usr/bin/korvalen", "korvalen"},
                                           TitleCase{"/opt/k/korvalen-demo", "korvalen-demo"},
                                           TitleCase{"C:/Tools/KORVALEN.EXE", "Korvalen"},
                                           TitleCase{"/x/My.Tool.exe", "My.tool"},
                                           TitleCase{"relative", "relative"},
                                           TitleCase{"/x/ÄBC", "Äbc"}));

TEST(ErrorBox, IsModalWithStopIconTitleAndText) {
    // Made before the call, because the box is modal; what it showed is read from the watcher's
    // record after ShowErrorBox has returned.
    ModalWatcher watcher;
    ShowErrorBox(QStringLiteral("Error opening serial port"));
    // An assertion that stops the test, since at(0) needs a recorded box.
    ASSERT_EQ(watcher.count(), 1);
    EXPECT_EQ(watcher.at(0).text, QStringLiteral("Error opening serial port."));
    EXPECT_EQ(watcher.at(0).title, QStringLiteral("window_tests"));
    EXPECT_EQ(watcher.at(0).icon, QMessageBox::Critical);
}

// The caption expected is the same literal as in the error box test above, so the two change
// together.
TEST(MessageBox, FinishedHasTheErrorBoxCaption) {
    ModalWatcher watcher;
    ShowMessageBox(QStringLiteral("Finished!"));
    ASSERT_EQ(watcher.count(), 1);
    EXPECT_EQ(watcher.at(0).text, QStringLiteral("Finished!"));
    EXPECT_EQ(watcher.at(0).title, QStringLiteral("window_tests"));
}

// Three kinds of throw reach the sink in order, and none leaves Guarded, or the calls after it
// would not run.
TEST(Guarded, SendsTheErrorTextToTheSinkAndCarriesOn) {
    QStringList shown;
    const ErrorSink sink = [&shown](const QString& m) { shown << m; };
    int after = 0;
    Guarded(sink, [] { throw core::SystemError("'x' is not a valid integer value"); });
    Guarded(sink, [] { throw std::runtime_error("plain"); });
    // An int carries no text of its own, so the test asks only that the sink gets some message,
    // not which.
    Guarded(sink, [] { throw 42; });
    // An action that does not throw runs once and leaves the sink alone: the count of messages
    // stays at 3.
    Guarded(sink, [&after] { ++after; });
    ASSERT_EQ(shown.size(), 3);
    EXPECT_EQ(shown[0], QStringLiteral("'x' is not a valid integer value"));
    EXPECT_EQ(shown[1], QStringLiteral("plain"));
    EXPECT_FALSE(shown[2].isEmpty());
    EXPECT_EQ(after, 1);
}

// Here the reporting itself goes wrong: one sink throws while it handles the first error, the
// other is default-made and holds no function to call. Neither may let an exception out of
// Guarded.
TEST(Guarded, SurvivesAFailingOrMissingSink) {
    const ErrorSink failing = [](const QString&) { throw std::runtime_error("box failed"); };
    EXPECT_NO_THROW(Guarded(failing, [] { throw std::runtime_error("first"); }));
    EXPECT_NO_THROW(Guarded(ErrorSink{}, [] { throw std::runtime_error("first"); }));
}

// The exception holds bytes, and the sign ℃ is three of them in UTF-8 (E2 84 83) but one QString
// character. Reading the text as Latin-1 would give three characters and fail the comparison.
TEST(Guarded, KeepsTheNonAsciiTextOfTheError) {
    QString shown;
    Guarded([&shown](const QString& m) { shown = m; }, [] { throw core::SystemError("'25 ℃' is not a valid integer value"); });
    EXPECT_EQ(shown, QString::fromUtf8("'25 ℃' is not a valid integer value"));
}

}  // namespace
