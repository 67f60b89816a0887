// SerialComm against a pseudo-terminal whose far side plays the recorder.
#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <memory>
#include <numeric>
#include <thread>

#include "app/serial_comm.h"
#include "app/tests/port_station.h"
#include "app/tests/pty_recorder.h"
#include "state/errors.h"

using namespace station;

namespace {

using testsupport::OpenError;
using testsupport::PtyRecorder;
using Bytes = PtyRecorder::Bytes;

constexpr int kWaitMs = 5000;

QByteArray ToQBytes(const Bytes& b) {
    return QByteArray(reinterpret_cast<const char*>(b.data()), static_cast<qsizetype>(b.size()));
}

Bytes Iota(std::size_t n) {
    Bytes b(n);
    for (std::size_t i = 0; i < n; ++i) {
        b[i] = static_cast<std::uint8_t>(i);
    }
    return b;
}

QList<QByteArray> Bursts(const QSignalSpy& spy) {
    QList<QByteArray> out;
    for (const auto& args : spy) {
        out.append(args.at(0).toByteArray());
    }
    return out;
}

class SerialCommTest : public ::testing::Test {
protected:
    PtyRecorder pty;
    SerialComm port{QString::fromStdString(pty.SlavePath())};

    void Open() { ASSERT_NO_THROW(port.OpenPort()); }
    bool Write(std::uint8_t byte) { return port.WritePort(&byte, 1); }
};

TEST(SerialCommDefaults, FirstSerialPortOfThePlatform) {
#ifdef Q_OS_WIN
    EXPECT_EQ(SerialComm::DefaultPortName(), "COM1");
#else
    EXPECT_EQ(SerialComm::DefaultPortName(), "/dev/ttyS0");
#endif
    SerialComm port;
    EXPECT_EQ(port.PortName(), SerialComm::DefaultPortName());
    EXPECT_FALSE(port.IsOpen());
}

TEST_F(SerialCommTest, OpensRaw9600EightNoneOneWithoutFlowControl) {
    Open();
    EXPECT_TRUE(port.IsOpen());
    const termios tio = pty.LineSettings();
    EXPECT_EQ(cfgetispeed(&tio), static_cast<speed_t>(B9600));
    EXPECT_EQ(cfgetospeed(&tio), static_cast<speed_t>(B9600));
    EXPECT_EQ(tio.c_cflag & CSIZE, static_cast<tcflag_t>(CS8));
    EXPECT_EQ(tio.c_cflag & (PARENB | CSTOPB | CRTSCTS), 0u);
    EXPECT_NE(tio.c_cflag & CREAD, 0u);
    EXPECT_EQ(tio.c_iflag & (IXON | IXOFF | IXANY | INPCK | ISTRIP | ICRNL | INLCR | IGNCR | IGNBRK), 0u);
    EXPECT_EQ(tio.c_lflag & (ICANON | ECHO | ISIG | IEXTEN), 0u);
    EXPECT_EQ(tio.c_oflag & OPOST, 0u);
}

// Every byte value passes unchanged both ways: no CR/LF translation, no
// XON/XOFF, zero bytes delivered.
TEST_F(SerialCommTest, EveryByteValuePassesUnchangedBothWays) {
    pty.Start();
    Open();
    QSignalSpy spy(&port, &CommPort::ReceiveData);
    const Bytes all = Iota(256);
    for (std::uint8_t b : all) {
        ASSERT_TRUE(Write(b));
    }
    ASSERT_TRUE(testsupport::WaitUntil([&] { return pty.ReceivedCount() >= all.size(); }, kWaitMs));
    EXPECT_EQ(pty.Received(), all);

    pty.Send(all);
    ASSERT_TRUE(testsupport::WaitUntil(
        [&] {
            qsizetype n = 0;
            for (const auto& b : Bursts(spy)) n += b.size();
            return n >= 256;
        },
        kWaitMs));
    QByteArray joined;
    for (const auto& b : Bursts(spy)) joined += b;
    EXPECT_EQ(joined, ToQBytes(all));
}

// The byte is on its way even when the thread blocks right after the
// write (the pause after a parameter byte) without running the event loop.
TEST_F(SerialCommTest, WriteLeavesWithoutTheEventLoop) {
    pty.Start();
    Open();
    ASSERT_TRUE(Write(3));
    // Blocked, as in the pause: no event loop runs while the far side waits.
    const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(kWaitMs);
    while (pty.ReceivedCount() == 0 && std::chrono::steady_clock::now() < until) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    EXPECT_EQ(pty.Received(), Bytes{3});
}

TEST_F(SerialCommTest, ClosedPortSendsNothingAndClosingTwiceIsHarmless) {
    pty.Start();
    EXPECT_FALSE(Write(4));
    port.ClosePort();
    Open();
    port.ClosePort();
    EXPECT_FALSE(port.IsOpen());
    port.ClosePort();
    EXPECT_FALSE(Write(5));
    testsupport::Idle(50);
    EXPECT_TRUE(pty.Received().empty());

    Open();  // a closed port opens again
    EXPECT_TRUE(Write(6));
    EXPECT_TRUE(testsupport::WaitUntil([&] { return pty.ReceivedCount() == 1; }, kWaitMs));
    EXPECT_EQ(pty.Received(), Bytes{6});
}

TEST_F(SerialCommTest, SecondOpenReportsAlreadyOpenedAndKeepsThePort) {
    pty.Start();
    Open();
    EXPECT_EQ(OpenError(port), "This serial port already opened");
    EXPECT_TRUE(port.IsOpen());
    EXPECT_TRUE(Write(7));
    EXPECT_TRUE(testsupport::WaitUntil([&] { return pty.ReceivedCount() == 1; }, kWaitMs));
}

TEST_F(SerialCommTest, PortHeldByAnotherOpenerCannotBeOpened) {
    Open();
    SerialComm second(QString::fromStdString(pty.SlavePath()));
    EXPECT_EQ(OpenError(second), "Error opening serial port");
    EXPECT_FALSE(second.IsOpen());
    EXPECT_TRUE(port.IsOpen());

    port.ClosePort();  // released: now the other one may have it
    EXPECT_EQ(OpenError(second), "(opened)");
}

TEST_F(SerialCommTest, DestroyingAnOpenPortReleasesIt) {
    auto first = std::make_unique<SerialComm>(QString::fromStdString(pty.SlavePath()));
    first->OpenPort();
    first.reset();
    EXPECT_EQ(OpenError(port), "(opened)");
}

struct OpenFailure {
    const char* name;
    const char* device;  // "@file" = a plain file in a temporary folder
    const char* text;
};

void PrintTo(const OpenFailure& c, std::ostream* os) { *os << c.name; }

class SerialCommOpenFailure : public ::testing::TestWithParam<OpenFailure> {};

TEST_P(SerialCommOpenFailure, LeavesThePortClosedWithTheOperatorsText) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QString device = QString::fromUtf8(GetParam().device);
    if (device == "@file") {
        device = dir.filePath("plain");
        QFile f(device);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("not a terminal");
    } else if (device == "@dir") {
        device = dir.path();
    }
    SerialComm port(device);
    EXPECT_EQ(OpenError(port), GetParam().text);
    // Standard error also gets the port's name and the system's reason.
    EXPECT_TRUE(port.OpenFailure().startsWith(QStringLiteral("cannot open serial port %1: ").arg(device)))
        << port.OpenFailure().toStdString();
    EXPECT_GT(port.OpenFailure().size(), QStringLiteral("cannot open serial port %1: ").arg(device).size());
    EXPECT_FALSE(port.IsOpen());
    const std::uint8_t b = 1;
    EXPECT_FALSE(port.WritePort(&b, 1));
    port.ClosePort();
}

INSTANTIATE_TEST_SUITE_P(
    Devices, SerialCommOpenFailure,
    ::testing::Values(OpenFailure{"Missing", "/dev/no-such-serial-port", "Error opening serial port"},
                      OpenFailure{"MissingPlainName", "ttyNoSuchPort", "Error opening serial port"},
                      OpenFailure{"Empty", "", "Error opening serial port"},
                      OpenFailure{"Folder", "@dir", "Error opening serial port"},
                      OpenFailure{"PlainFile", "@file", "File handle is not a comm handle "},
                      OpenFailure{"NullDevice", "/dev/null", "File handle is not a comm handle "}),
    [](const auto& info) { return std::string(info.param.name); });

struct FailureLineCase {
    const char* name;
    bool permissionDenied;
    bool namesDialout;
};

void PrintTo(const FailureLineCase& c, std::ostream* os) { *os << c.name; }

class OpenFailureText : public ::testing::TestWithParam<FailureLineCase> {};

TEST_P(OpenFailureText, NamesThePortTheReasonAndForPermissionTheGroup) {
    const QString line =
        OpenFailureLine(QStringLiteral("/dev/ttyUSB0"), QStringLiteral("Permission denied"), GetParam().permissionDenied);
    EXPECT_TRUE(line.startsWith(QStringLiteral("cannot open serial port /dev/ttyUSB0: Permission denied")));
    EXPECT_EQ(line.contains(QStringLiteral("dialout")), GetParam().namesDialout);
    EXPECT_FALSE(line.contains(u'\n'));
}

INSTANTIATE_TEST_SUITE_P(Reasons, OpenFailureText,
                         ::testing::Values(FailureLineCase{"DeviceRefusesTheUser", true, true},
                                           FailureLineCase{"HeldByAnotherProgram", false, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SerialCommTest, APortHeldElsewhereGivesAFailureLineUntilItOpens) {
    Open();
    SerialComm second(QString::fromStdString(pty.SlavePath()));
    EXPECT_EQ(OpenError(second), "Error opening serial port");
    EXPECT_TRUE(second.OpenFailure().contains(QString::fromStdString(pty.SlavePath())));
    EXPECT_FALSE(second.OpenFailure().contains(QStringLiteral("dialout")));  // the device itself is open to us
    port.ClosePort();
    EXPECT_EQ(OpenError(second), "(opened)");
    EXPECT_TRUE(second.OpenFailure().isEmpty());
}

// The receive burst rule: a receive event ends after 10 ms without a new
// byte or at 2048 bytes. The cases keep far from the 10 ms on both sides:
// bytes meant to join come 1 ms apart, bytes meant to part 100 ms apart.
struct Chunk {
    int pauseBeforeMs;
    int bytes;
};
struct BurstCase {
    const char* name;
    std::vector<Chunk> chunks;
    std::vector<int> events;  // sizes of the expected receive events
};

void PrintTo(const BurstCase& c, std::ostream* os) { *os << c.name; }

// The longest pause between chunks meant to join, or the longest one write
// of a chunk may take, that still counts as a fair try: a sender thread put
// off for longer by a loaded machine has really left a gap, and that try is
// made again. So is a try in which the receiving thread stalled for most
// of a pause meant to part bytes.
constexpr int kJoinLimitMs = 5;
constexpr int kJoinMs = 1;
constexpr int kPartMs = 100;

struct BurstTry {
    bool fair = true;  // the sender kept its pauses
    std::vector<int> sizes;
    QByteArray joined;
    Bytes sent;
};

BurstTry SendAndGather(const std::vector<Chunk>& chunks) {
    PtyRecorder pty;
    SerialComm port(QString::fromStdString(pty.SlavePath()));
    port.OpenPort();
    QSignalSpy spy(&port, &CommPort::ReceiveData);

    BurstTry t;
    for (const Chunk& c : chunks) {
        for (int i = 0; i < c.bytes; ++i) {
            t.sent.push_back(static_cast<std::uint8_t>(t.sent.size() * 7 + 1));
        }
    }
    // The far side sends on its own clock, as a device does, and notes how
    // long each pause really was.
    std::atomic<bool> fair{true};
    std::thread sender([&] {
        using Clock = std::chrono::steady_clock;
        std::size_t at = 0;
        Clock::time_point lastSent{};
        for (const Chunk& c : chunks) {
            std::this_thread::sleep_for(std::chrono::milliseconds(c.pauseBeforeMs));
            if (at > 0 && c.pauseBeforeMs < core::kReadIntervalMs &&
                Clock::now() - lastSent > std::chrono::milliseconds(kJoinLimitMs)) {
                fair = false;
            }
            const Clock::time_point before = Clock::now();
            pty.Send(Bytes(t.sent.begin() + static_cast<std::ptrdiff_t>(at),
                           t.sent.begin() + static_cast<std::ptrdiff_t>(at) + c.bytes));
            lastSent = Clock::now();
            if (lastSent - before > std::chrono::milliseconds(kJoinLimitMs)) {
                fair = false;  // a long chunk went out in pieces with gaps between
            }
            at += static_cast<std::size_t>(c.bytes);
        }
    });
    // The receiving side, too, may be held up: a thread that stalls for
    // longer than a pause meant to part bytes sees them together.
    const qsizetype total = static_cast<qsizetype>(t.sent.size());
    QElapsedTimer sinceLastLook;
    sinceLastLook.start();
    qint64 longestStall = 0;
    testsupport::WaitUntil(
        [&] {
            longestStall = std::max(longestStall, sinceLastLook.restart());
            qsizetype n = 0;
            for (const auto& b : Bursts(spy)) n += b.size();
            return n >= total;
        },
        kWaitMs);
    sender.join();
    if (longestStall > kPartMs - 4 * core::kReadIntervalMs) {
        fair = false;
    }
    testsupport::Idle(50);  // nothing further may come
    t.fair = fair;
    for (const auto& b : Bursts(spy)) {
        t.sizes.push_back(static_cast<int>(b.size()));
        t.joined += b;
    }
    return t;
}

class SerialCommBursts : public ::testing::TestWithParam<BurstCase> {};

TEST_P(SerialCommBursts, GroupsBytesIntoReceiveEvents) {
    BurstTry t;
    for (int attempt = 0; attempt < 5; ++attempt) {
        t = SendAndGather(GetParam().chunks);
        if (t.fair) {
            break;
        }
    }
    if (!t.fair) {
        GTEST_SKIP() << "the machine never let both sides keep their pace";
    }
    EXPECT_EQ(t.sizes, GetParam().events);
    EXPECT_EQ(t.joined, ToQBytes(t.sent));
}

std::vector<Chunk> Spaced(int count, int bytes, int pauseMs) {
    std::vector<Chunk> c(static_cast<std::size_t>(count), Chunk{pauseMs, bytes});
    c.front().pauseBeforeMs = 0;
    return c;
}

INSTANTIATE_TEST_SUITE_P(
    Rule, SerialCommBursts,
    ::testing::Values(BurstCase{"OneByte", {{0, 1}}, {1}}, BurstCase{"BackToBack", {{0, 20}}, {20}},
                      BurstCase{"FivePlusFiveOneMsApart", {{0, 5}, {kJoinMs, 5}}, {10}},
                      BurstCase{"ThirtyBytesOneMsApart", Spaced(30, 1, kJoinMs), {30}},
                      BurstCase{"SecondBurstAfterAGap", {{0, 5}, {kJoinMs, 5}, {kPartMs, 5}}, {10, 5}},
                      BurstCase{"ThreeSeparateAnswers", {{0, 1}, {kPartMs, 1}, {kPartMs, 1}}, {1, 1, 1}},
                      BurstCase{"CutAt2048", {{0, 2100}}, {2048, 52}},
                      BurstCase{"ExactlyOneFullBurst", {{0, 2048}}, {2048}},
                      BurstCase{"LongStream", {{0, 5000}}, {2048, 2048, 904}}),
    [](const auto& info) { return std::string(info.param.name); });

// A receive handler that runs a nested event loop (a modal message) while
// more bytes come: events still come one at a time, in order, none twice.
TEST_F(SerialCommTest, NestedLoopInAHandlerKeepsOrder) {
    Open();
    QList<QByteArray> events;
    bool nested = false;
    QObject::connect(&port, &CommPort::ReceiveData, [&](const QByteArray& burst) {
        events.append(burst);
        if (events.size() == 1) {
            nested = true;
            pty.Send({2});
            // A nested loop that lasts until the 2 has come as an event of its own.
            testsupport::WaitUntil([&] { return events.size() >= 2; }, kWaitMs);
            pty.Send({4});
            testsupport::Idle(1);
            nested = false;
        }
    });
    pty.Send({1});
    ASSERT_TRUE(testsupport::WaitUntil([&] { return events.size() >= 3; }, kWaitMs));
    testsupport::Idle(30);
    EXPECT_FALSE(nested);
    ASSERT_EQ(events.size(), 3);
    EXPECT_EQ(events[0], QByteArray("\x01", 1));
    EXPECT_EQ(events[1], QByteArray("\x02", 1));
    EXPECT_EQ(events[2], QByteArray("\x04", 1));
}

// The far end going away while the port is open (adapter unplugged): no
// crash, no spinning, the port counts as closed and writes send nothing.
TEST_F(SerialCommTest, HangUpWhileOpenClosesThePortQuietly) {
    pty.Start();
    Open();
    QSignalSpy spy(&port, &CommPort::ReceiveData);
    QSignalSpy lost(&port, &CommPort::PortLost);
    pty.HangUp();
    EXPECT_TRUE(Write(34) || !port.IsOpen());  // may or may not notice yet
    ASSERT_TRUE(testsupport::WaitUntil([&] { return !port.IsOpen(); }, kWaitMs));
    ASSERT_TRUE(testsupport::WaitUntil([&] { return lost.size() == 1; }, kWaitMs));

    const double cpuBefore = testsupport::ProcessCpuMs();
    testsupport::Idle(500);
    const double cpuUsed = testsupport::ProcessCpuMs() - cpuBefore;
    EXPECT_LT(cpuUsed, 200.0) << "event loop spins after the hang-up";

    EXPECT_FALSE(port.IsOpen());
    EXPECT_FALSE(Write(35));
    port.ClosePort();
    port.ClosePort();
    EXPECT_EQ(OpenError(port), "Error opening serial port");  // the device is gone
    EXPECT_TRUE(spy.isEmpty());
    EXPECT_EQ(lost.size(), 1);  // reported once
}

}  // namespace
