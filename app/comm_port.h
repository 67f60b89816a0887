// The serial-port component as the main window sees it: open (core::Port),
// close, write one byte at a time, one ReceiveData signal per receive
// event, and PortLost when the device goes away while open.
#pragma once

#include <QByteArray>
#include <QObject>

#include "state/port.h"

namespace station {

class CommPort : public QObject, public core::Port {
    Q_OBJECT
public:
    using QObject::QObject;
    // Does nothing when the port is closed.
    virtual void ClosePort() = 0;
    virtual bool IsOpen() const = 0;

signals:
    // One receive event: the bytes of one burst, in order of arrival.
    void ReceiveData(const QByteArray& burst);
    // The device went away while open (adapter unplugged, line hung up);
    // the port is closed by then. Comes once per loss.
    void PortLost();
};

}  // namespace station
