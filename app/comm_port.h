// The serial-port component as the main window sees it: open, close,
// write one byte at a time, and one ReceiveData signal per receive event.
#pragma once

#include <QByteArray>
#include <QObject>

#include "state/port.h"

class CommPort : public QObject, public core::Port {
    Q_OBJECT
public:
    using QObject::QObject;
    // Throws core::SystemError with the operator's text ("Error opening serial port").
    virtual void OpenPort() = 0;
    // Does nothing when the port is closed.
    virtual void ClosePort() = 0;
    virtual bool IsOpen() const = 0;

signals:
    // One receive event: the bytes of one burst, in order of arrival.
    void ReceiveData(const QByteArray& burst);
};
