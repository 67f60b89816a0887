// A serial-port component for window tests: records what is written, can
// be told to fail OpenPort, and delivers receive events on demand.
#pragma once

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <vector>

#include "app/comm_port.h"
#include "state/errors.h"
#include "testsupport/fakes.h"

using namespace station;

class FakeComm : public CommPort {
public:
    testsupport::FakePort line;  // what was written, and the scripted answers
    std::vector<std::uint8_t>& written = line.written;
    bool open = false;
    bool failOpen = false;
    QString failText = QStringLiteral("Error opening serial port");
    int opens = 0;
    int closes = 0;

    void OpenPort() override {
        if (open) {
            throw core::SystemError("This serial port already opened");
        }
        if (failOpen) {
            throw core::SystemError(failText.toStdString());
        }
        open = true;
        ++opens;
    }
    void ClosePort() override {
        if (open) {
            open = false;
            ++closes;
        }
    }
    bool IsOpen() const override { return open; }
    bool WritePort(const std::uint8_t* buffer, std::size_t length) override {
        line.open = open;
        return line.WritePort(buffer, length);
    }
    // The device goes away while open, as an unplugged adapter.
    void Lose() {
        open = false;
        emit PortLost();
    }
    // One receive event.
    void Deliver(const QByteArray& burst) { emit ReceiveData(burst); }
    void Deliver(std::initializer_list<std::uint8_t> bytes) {
        QByteArray burst;
        for (std::uint8_t b : bytes) {
            burst.append(static_cast<char>(b));
        }
        Deliver(burst);
    }
};
