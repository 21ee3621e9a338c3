/*
 * Builds today's date from the system time in the host's time zone.
 */
#include "platform/clock/clock.h"

#include <ctime>

namespace zentio {

Date SystemClock::Today() const {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    Date d;
    // tm counts years from 1900 and months from 0: 124 and 0 give 2024 and 1.
    d.year = local.tm_year + 1900;
    d.month = local.tm_mon + 1;
    d.day = local.tm_mday;
    return d;
}

}  // namespace zentio
