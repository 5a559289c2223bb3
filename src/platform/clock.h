#pragma once

#include <QDate>

namespace seerlex {

// Today's date, as the calendar on this machine says.
class Clock {
public:
    virtual ~Clock() = default;
    virtual QDate today() const = 0;
};

class SystemClock : public Clock {
public:
    QDate today() const override { return QDate::currentDate(); }
};

}  // namespace seerlex
