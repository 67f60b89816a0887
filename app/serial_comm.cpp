#include "app/serial_comm.h"

#include <QCoreApplication>
#include <QFile>

#include <cerrno>
#include <cstdio>
#include <utility>

#ifdef Q_OS_LINUX
#include <unistd.h>
#endif

#include "app/error_box.h"
#include "state/errors.h"

namespace station {

namespace {

// Shown by the error box in the user's language (station_texts.h).
const char kErrorOpening[] = QT_TRANSLATE_NOOP("StationTexts", "Error opening serial port");
const char kAlreadyOpened[] = QT_TRANSLATE_NOOP("StationTexts", "This serial port already opened");
const char kNotCommHandle[] = QT_TRANSLATE_NOOP("StationTexts", "File handle is not a comm handle ");

// Holds a modem line off. A pseudo-terminal has no modem lines and refuses
// the request ("Inappropriate ioctl for device"); that is no failure.
bool HoldOff(QSerialPort& serial, bool (QSerialPort::*set)(bool)) {
    if ((serial.*set)(false)) {
        return true;
    }
    const bool unsupported = serial.error() == QSerialPort::UnsupportedOperationError;
    serial.clearError();
    return unsupported;
}

// The device file behind a port name ("ttyUSB0" is "/dev/ttyUSB0").
bool AccessDenied(const QString& portName) {
#ifdef Q_OS_LINUX
    const QString path = portName.startsWith(u'/') ? portName : QStringLiteral("/dev/") + portName;
    return ::access(QFile::encodeName(path).constData(), R_OK | W_OK) != 0 && errno == EACCES;
#else
    (void)portName;
    return false;
#endif
}

}  // namespace

QString OpenFailureLine(const QString& portName, const QString& reason, bool permissionDenied) {
    const char* line =
        permissionDenied
            ? QT_TRANSLATE_NOOP("SerialComm",
                                "cannot open serial port %1: %2 (the user needs read and write access: add it to "
                                "the dialout group, sudo usermod -aG dialout $USER, and log in again)")
            : QT_TRANSLATE_NOOP("SerialComm", "cannot open serial port %1: %2");
    return QCoreApplication::translate("SerialComm", line).arg(portName, reason);
}

QString SerialComm::DefaultPortName() {
#ifdef Q_OS_WIN
    return QStringLiteral("COM1");
#else
    return QStringLiteral("/dev/ttyS0");
#endif
}

SerialComm::SerialComm(QString portName, QObject* parent)
    : CommPort(parent), portName_(std::move(portName)), serial_(this), gap_(this) {
    gap_.setSingleShot(true);
    gap_.setTimerType(Qt::PreciseTimer);
    gap_.setInterval(core::kReadIntervalMs);
    connect(&gap_, &QTimer::timeout, this, &SerialComm::OnGapElapsed);
    connect(&serial_, &QSerialPort::readyRead, this, &SerialComm::OnReadyRead);
    connect(&serial_, &QSerialPort::errorOccurred, this, &SerialComm::OnError);
}

SerialComm::~SerialComm() {
    // Quietly: no receive event may come from a half-destroyed object.
    gap_.stop();
    serial_.disconnect(this);
    if (serial_.isOpen()) {
        serial_.close();
    }
}

void SerialComm::OpenPort() {
    if (IsOpen()) {
        throw core::SystemError(kAlreadyOpened);
    }
    CloseDevice();  // a device that failed earlier may still await its close
    failed_ = false;
    burst_.clear();
    gap_.stop();

    serial_.setPortName(portName_);
    serial_.setBaudRate(QSerialPort::Baud9600);
    serial_.setDataBits(QSerialPort::Data8);
    serial_.setParity(QSerialPort::NoParity);
    serial_.setStopBits(QSerialPort::OneStop);
    serial_.setFlowControl(QSerialPort::NoFlowControl);
    // Qt locks the device (lock file plus TIOCEXCL), so a second opener fails.
    if (!serial_.open(QIODevice::ReadWrite)) {
        // The device opened but refused the terminal settings: not a serial
        // device (a plain file, /dev/null). Anything else - missing, locked,
        // no permission - is the general failure.
        const bool notTerminal = serial_.error() == QSerialPort::UnsupportedOperationError;
        FailOpen(notTerminal ? kNotCommHandle : kErrorOpening);
    }
    if (!HoldOff(serial_, &QSerialPort::setDataTerminalReady) ||
        !HoldOff(serial_, &QSerialPort::setRequestToSend) || !serial_.clear(QSerialPort::AllDirections)) {
        FailOpen(kErrorOpening);
    }
    openFailure_.clear();
}

void SerialComm::FailOpen(const char* message) {
    const bool denied = serial_.error() == QSerialPort::PermissionError && AccessDenied(portName_);
    openFailure_ = OpenFailureLine(portName_, serial_.errorString(), denied);
    const QString program = QCoreApplication::applicationName();
    std::fprintf(stderr, "%s\n",
                 (program.isEmpty() ? openFailure_ : program + QStringLiteral(": ") + openFailure_).toLocal8Bit().constData());
    if (serial_.isOpen()) {
        serial_.close();
    }
    serial_.clearError();
    throw DetailedError(message, openFailure_);
}

void SerialComm::ClosePort() {
    gap_.stop();
    burst_.clear();
    CloseDevice();
    failed_ = false;
}

bool SerialComm::IsOpen() const { return serial_.isOpen() && !failed_; }

bool SerialComm::WritePort(const std::uint8_t* buffer, std::size_t length) {
    if (!IsOpen() || buffer == nullptr) {
        return false;
    }
    if (length == 0) {
        return true;
    }
    const qint64 n = static_cast<qint64>(length);
    if (serial_.write(reinterpret_cast<const char*>(buffer), n) != n) {
        return false;
    }
    // Hand the bytes to the device now, without waiting: the caller may go
    // on to block the thread (the pause after a parameter byte), and the
    // byte must be on its way meanwhile.
    serial_.flush();
    return true;
}

void SerialComm::OnReadyRead() {
    const QByteArray data = serial_.readAll();
    if (data.isEmpty()) {
        return;
    }
    burst_.append(data);
    gap_.start();  // the quiet interval counts from the latest byte
    EmitFullBursts();
}

void SerialComm::EmitFullBursts() {
    // A receive handler may run a nested event loop (a modal message) in
    // which more bytes arrive, so every burst leaves burst_ before it is
    // handed over; order is kept either way.
    while (burst_.size() >= core::kMaxReceiveBurst) {
        const QByteArray full = burst_.left(core::kMaxReceiveBurst);
        burst_.remove(0, core::kMaxReceiveBurst);
        emit ReceiveData(full);
    }
    if (burst_.isEmpty()) {
        gap_.stop();
    }
}

void SerialComm::OnGapElapsed() {
    if (burst_.isEmpty()) {
        return;
    }
    const QByteArray burst = std::exchange(burst_, QByteArray());
    emit ReceiveData(burst);
}

void SerialComm::OnError(QSerialPort::SerialPortError error) {
    switch (error) {
        case QSerialPort::ResourceError:  // device gone (adapter unplugged, line hung up)
        case QSerialPort::ReadError:
        case QSerialPort::WriteError:
        case QSerialPort::UnknownError:
            break;
        default:
            return;  // nothing that stops the line
    }
    if (!serial_.isOpen() || failed_) {
        return;
    }
    // The line is dead: from now on the port counts as closed and writes
    // send nothing. Bytes already gathered are still delivered. The device
    // is closed from the event loop, not from inside Qt's own
    // notification, and the loss is reported then; OpenPort opens the same
    // port again with the same settings.
    failed_ = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            if (failed_) {
                CloseDevice();
                emit PortLost();
            }
        },
        Qt::QueuedConnection);
}

void SerialComm::CloseDevice() {
    if (serial_.isOpen()) {
        serial_.close();
    }
    serial_.clearError();
}

}  // namespace station
