// The station started on a serial port it may not open: the error box keeps
// its one-line text and carries, as its details, the line written to
// standard error (the port, the system's reason and, where the device
// refuses the user, the group that grants access).
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFile>
#include <QTimer>

#include <fcntl.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>

#include "app/main_window.h"
#include "app/serial_comm.h"
#include "app/tests/modal_watcher.h"

using namespace station;

namespace {

// A pseudo-terminal whose slave is the port under test; nobody reads the master.
class Pty {
public:
    Pty() {
        master_ = ::posix_openpt(O_RDWR | O_NOCTTY);
        if (master_ >= 0 && ::grantpt(master_) == 0 && ::unlockpt(master_) == 0) {
            slave_ = QString::fromLocal8Bit(::ptsname(master_));
        }
    }
    ~Pty() {
        if (master_ >= 0) {
            ::close(master_);
        }
    }
    Pty(const Pty&) = delete;
    Pty& operator=(const Pty&) = delete;
    const QString& Slave() const { return slave_; }

private:
    int master_ = -1;
    QString slave_;
};

enum class Refusal { HeldByAnotherProgram, NoAccessForTheUser };

struct RefusedCase {
    const char* name;
    Refusal refusal;
    bool namesDialout;
};

void PrintTo(const RefusedCase& c, std::ostream* os) { *os << c.name; }

class RefusedPort : public ::testing::TestWithParam<RefusedCase> {};

TEST_P(RefusedPort, TheBoxKeepsItsTextAndShowsTheStandardErrorLineAsDetails) {
    Pty pty;
    ASSERT_FALSE(pty.Slave().isEmpty()) << "no pseudo-terminal";
    SerialComm holder(pty.Slave());
    if (GetParam().refusal == Refusal::HeldByAnotherProgram) {
        holder.OpenPort();
    } else {
        if (::geteuid() == 0) {
            GTEST_SKIP() << "root opens any device; ctest runs this case again as an unprivileged user";
        }
        ASSERT_EQ(::chmod(QFile::encodeName(pty.Slave()).constData(), 0), 0);
    }

    SerialComm port(pty.Slave());
    ModalWatcher watcher;
    testing::internal::CaptureStderr();
    MainWindow window(port);  // the application's own error box
    const std::string err = testing::internal::GetCapturedStderr();
    window.findChild<QTimer*>(QStringLiteral("Timer1"))->stop();

    ASSERT_EQ(watcher.count(), 1);
    EXPECT_EQ(watcher.at(0).text, QStringLiteral("Error opening serial port."));
    const QString details = watcher.at(0).details;
    EXPECT_EQ(details, port.OpenFailure());
    EXPECT_TRUE(details.startsWith(QStringLiteral("cannot open serial port %1: ").arg(pty.Slave())))
        << details.toStdString();
    EXPECT_EQ(details.contains(QStringLiteral("dialout")), GetParam().namesDialout) << details.toStdString();
    // The same reason as on standard error, where the program's name leads
    // (Qt may write warnings of its own there).
    const QString line = QCoreApplication::applicationName() + QStringLiteral(": ") + details + u'\n';
    EXPECT_TRUE(QString::fromLocal8Bit(err).contains(line)) << err;
    EXPECT_FALSE(port.IsOpen());
}

INSTANTIATE_TEST_SUITE_P(
    Refusals, RefusedPort,
    ::testing::Values(RefusedCase{"HeldByAnotherProgram", Refusal::HeldByAnotherProgram, false},
                      RefusedCase{"NoAccessForTheUser", Refusal::NoAccessForTheUser, true}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
