// The recorder's serial line on a real (or pseudo) terminal device.
//
// Settings: 9600 baud, 8 data bits, no parity, 1 stop bit, no flow control,
// DTR and RTS held off, zero bytes delivered, exclusive access, both
// buffers emptied on open.
//
// Receive events: bytes are gathered until 10 ms pass without a new byte
// or 2048 bytes have come, then handed over as one ReceiveData, in order.
// Everything runs on the thread that owns the object (the UI thread); the
// device is read through Qt's notifier, so nothing here blocks or polls.
#pragma once

#include <QByteArray>
#include <QSerialPort>
#include <QString>
#include <QTimer>

#include "app/comm_port.h"

namespace station {

// The line a failed open writes to standard error beside the operator's
// message: the port's name and the system's reason, and for a device the
// user may not open (Linux) the group that grants access.
QString OpenFailureLine(const QString& portName, const QString& reason, bool permissionDenied);

class SerialComm : public CommPort {
    Q_OBJECT
public:
    // The platform's first serial port: "COM1" on Windows, "/dev/ttyS0" elsewhere.
    static QString DefaultPortName();

    explicit SerialComm(QString portName = SerialComm::DefaultPortName(), QObject* parent = nullptr);
    ~SerialComm() override;

    // Failure texts: "This serial port already opened" when open already;
    // "File handle is not a comm handle " when the device exists but is not
    // a terminal (it refuses the terminal settings); "Error opening serial
    // port" for everything else (missing, held by another program, no
    // permission). The port is left closed on failure, and OpenFailureLine
    // goes to standard error and, as the error's details, into the box.
    // After a loss (PortLost) it opens the same port again.
    void OpenPort() override;
    // Drops any half-gathered burst. Does nothing when closed.
    void ClosePort() override;
    bool IsOpen() const override;
    // Queues the bytes and hands them to the device at once without
    // waiting for them to go out; false, sending nothing, when closed.
    bool WritePort(const std::uint8_t* buffer, std::size_t length) override;

    const QString& PortName() const { return portName_; }
    // The standard-error line of the last failed OpenPort; empty after a success.
    const QString& OpenFailure() const { return openFailure_; }

private:
    void OnReadyRead();
    void OnGapElapsed();
    void OnError(QSerialPort::SerialPortError error);
    void CloseDevice();
    void EmitFullBursts();
    [[noreturn]] void FailOpen(const char* message);

    QString portName_;
    QString openFailure_;
    QSerialPort serial_;
    QTimer gap_;
    QByteArray burst_;
    // Set when the device failed while open: the port counts as closed
    // at once, the device itself is closed from the event loop.
    bool failed_ = false;
};

}  // namespace station
