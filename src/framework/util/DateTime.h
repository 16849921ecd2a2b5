#pragma once

#include <cstdint>

namespace Quorlin::Core::Utils {

/// Which clock a date-time was read from; it labels the value and changes no arithmetic.
enum class DateTimeKind { Unspecified, Utc, Local };

/// A calendar date and time of day to the millisecond, as a clock shows it: `milliseconds` counts
/// from 1970-01-01 00:00 of that clock (a local reading is counted as if it were UTC).
struct DateTime {
    std::int64_t milliseconds = 0;
    DateTimeKind kind = DateTimeKind::Unspecified;

    /// Throws std::out_of_range for a month, day or time field outside its range.
    static DateTime FromParts(int year, int month, int day, int hour = 0, int minute = 0, int second = 0,
                              DateTimeKind kind = DateTimeKind::Unspecified);

    int Year() const;
    int Month() const;  ///< 1 to 12
    int Day() const;    ///< 1 to 31
    int Hour() const;
    int Minute() const;
    int Second() const;
    int Millisecond() const;

    bool operator==(const DateTime&) const = default;
};

}  // namespace Quorlin::Core::Utils
