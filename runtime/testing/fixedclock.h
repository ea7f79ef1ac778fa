#pragma once

#include <QDateTime>

namespace rt::testing {

// Holds the runtime's clock at a moment of the test's choosing while it lives.
class FixedClock {
public:
    explicit FixedClock(const QDateTime& moment);
    ~FixedClock();
    FixedClock(const FixedClock&) = delete;
    FixedClock& operator=(const FixedClock&) = delete;

    void set(const QDateTime& moment) { moment_ = moment; }
    void advance(qint64 milliseconds) { moment_ = moment_.addMSecs(milliseconds); }

private:
    QDateTime moment_;
};

} // namespace rt::testing
