#pragma once
// Today's date, injectable so that tests and scenario runs see a fixed day.
#include "runtime/legacy.h"

namespace zentio {

class Clock {
  public:
    virtual ~Clock() = default;
    // Today's date (time of day 0:00:00).
    virtual Date Today() const = 0;
};

// The host's local date.
class SystemClock : public Clock {
  public:
    Date Today() const override;
};

// Always the same day, until Set.
class FixedClock : public Clock {
  public:
    explicit FixedClock(Date today) : today_(today) {}
    Date Today() const override { return today_; }
    void Set(Date today) { today_ = today; }

  private:
    Date today_;
};

}  // namespace zentio
