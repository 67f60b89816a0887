// Local date and time of day, their text in the system locale, and a
// blocking pause of the calling thread.
#pragma once

#include <string>

namespace core {

// Day-count form: whole days since 30 December 1899, fraction = time of day.
struct LocalNow {
    double date{};  // whole number of days
    double time{};  // fraction of a day, milliseconds included
};

class Clock {
public:
    virtual ~Clock() = default;
    virtual LocalNow Now() = 0;
    virtual std::string ShortDate(double date) = 0;  // system short date format
    virtual std::string LongTime(double time) = 0;   // system long time format
};

class Pause {
public:
    virtual ~Pause() = default;
    virtual void Sleep(int milliseconds) = 0;
};

}  // namespace core
