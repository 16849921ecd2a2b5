#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "framework/util/DateTime.h"

namespace Quorlin::Core::Utils {

/// Dates and epoch seconds: conversions, calendar tests and the texts of dates and durations.
/// Every reading of the current time goes through the stage's wall clock, so tests can set it;
/// local times follow the process's time zone.
class TimeUtil {
public:
    static constexpr DateTime UNIX_EPOCH{0, DateTimeKind::Utc};
    static constexpr int SECONDS_PER_MINUTE = 60;
    static constexpr int MINUTES_PER_HOUR = 60;
    static constexpr int HOURS_PER_DAY = 24;
    static constexpr int SECONDS_PER_HOUR = 3600;
    static constexpr int SECONDS_PER_DAY = 86400;
    static constexpr int MINUTES_PER_DAY = 1440;
    static constexpr int dayInSec = 86400;

    /// The unit suffixes of a duration text; they carry any spacing themselves.
    struct Time {
        std::string seconds;
        std::string minutes;
        std::string hours;
        std::string days;
    };

    static DateTime UtcNow();
    static DateTime Local();
    /// UNIX_EPOCH plus the seconds; throws std::out_of_range outside the years 1 to 9999.
    static DateTime GetUtcDateTime(double seconds);
    /// Whole seconds from UNIX_EPOCH to the clock reading, truncated toward zero.
    static std::int32_t GetTimestamp(const DateTime& dateTime);
    static std::int32_t GetTimestamp();
    /// The local wall-clock reading counted as if it were UTC.
    static std::int32_t GetLocalTimestamp();
    static std::int64_t GetTimestampInMilliseconds(const DateTime& dateTime);
    static std::int64_t GetTimestampInMilliseconds();
    static DateTime TimestampToDateTime(double seconds);
    /// The local date-time of the stamp; the date-time argument does not change the result.
    static DateTime FromSecondsTimeStamp(const DateTime& dateTime, int seconds);
    /// Both stamps fall on the same local calendar day.
    static bool IsSameDay(double seconds1, double seconds2);
    /// Moves a delay that would end between 22:00 and 11:00 local time to end at 11 o'clock.
    static void MissNightTime(int& seconds);
    /// "01:02:05": the parts asked for, two digits at least, ':' between them.
    static std::string SecondsToTime(int seconds, bool showDays, bool showHours, bool showMinutes, bool showSeconds);
    /// The current UTC date as "2024-05-07".
    static std::string GetDateFormat();
    /// `format` with {0} year, {1} month, {2} day, {3} hour, {4} minute, {5} second of the current
    /// UTC time, all but the year with two digits. Throws FormatError for a bad format.
    static std::string GetDateTimeFormat(std::string_view format);
    /// The same for a stamp in milliseconds or seconds since 1970-01-01 00:00, without any time zone.
    static std::string GetDateFormat(std::int64_t stamp, bool milliseconds);
    static std::string GetDateTimeFormat(std::int64_t stamp, bool milliseconds, std::string_view format,
                                         DateTimeKind kind);
    /// "1d 1h ": the largest parts, at most `maxPartToShow` of them (the days always count).
    static std::string GetShortTimeInHoursAndMin(const Time& suffixes, int seconds, bool showZeros, int maxPartToShow);

    /// The local time zone's offset from UTC, in seconds, at the moment `utcSeconds`.
    static std::int64_t UtcOffsetSeconds(std::int64_t utcSeconds);
    /// The same instant as local wall-clock reading.
    static DateTime ToLocal(const DateTime& utc);

private:
    static std::string FillDateTime(const DateTime& dateTime, std::string_view format);
};

}  // namespace Quorlin::Core::Utils
