/*
 * Turns clock readings and epoch stamps into calendar values, and those or plain second counts
 * into text. A DateTime carries milliseconds since the epoch and a kind; ToLocal shifts the count
 * itself by the zone's offset, so it must be applied once, to a UTC value. The current time enters
 * through UtcNow, and stamps given in seconds pass the range check of GetUtcDateTime. Date texts
 * are made from UTC values by FillDateTime, while duration texts are plain arithmetic that needs
 * neither clock nor zone.
 */
#include "framework/util/TimeUtil.h"

#include <array>
#include <cmath>
#include <ctime>
#include <stdexcept>

#include "base/text/Format.h"
#include "stage/scene/Time.h"

namespace Quorlin::Core::Utils {
namespace {

// The calendar range of a date-time, in epoch seconds: 0001-01-01 to 9999-12-31 23:59:59.
constexpr double FirstSecond = -62'135'596'800.0;
constexpr double LastSecond = 253'402'300'799.0;

// Delays that end in the night are moved to this local hour.
constexpr int MorningHour = 11;
constexpr int EveningHour = 22;

std::string TwoDigits(int value) { return Format("{0:00}", value); }

// Plain division truncates toward zero, which would put moments before the epoch in the wrong
// second: -1500 by 1000 gives -1, corrected here to -2. An exact -2000 stays -2.
std::int64_t FloorDiv(std::int64_t value, std::int64_t by) {
    const std::int64_t quotient = value / by;
    return (value % by != 0 && (value < 0) != (by < 0)) ? quotient - 1 : quotient;
}

}  // namespace

DateTime TimeUtil::UtcNow() { return DateTime{Stage::Time::UtcMilliseconds(), DateTimeKind::Utc}; }

DateTime TimeUtil::Local() { return ToLocal(UtcNow()); }

std::int64_t TimeUtil::UtcOffsetSeconds(std::int64_t utcSeconds) {
    const std::time_t moment = static_cast<std::time_t>(utcSeconds);
    std::tm local{};
    // When the moment cannot be converted, the offset is 0 and local time equals UTC.
    if (!::localtime_r(&moment, &local)) return 0;
    return local.tm_gmtoff;
}

// The offset is looked up for the moment being converted, not for now, so dates on either side of
// a daylight saving change each get their own.
DateTime TimeUtil::ToLocal(const DateTime& utc) {
    const std::int64_t offset = UtcOffsetSeconds(FloorDiv(utc.milliseconds, 1000));
    return DateTime{utc.milliseconds + offset * 1000, DateTimeKind::Local};
}

DateTime TimeUtil::GetUtcDateTime(double seconds) {
    // Stated as a negated range so that NaN, which fails every comparison, throws as well. The + 1
    // lets fractions of the last second through.
    if (!(seconds >= FirstSecond && seconds < LastSecond + 1))
        throw std::out_of_range("epoch seconds outside the calendar: " + std::to_string(seconds));
    return DateTime{static_cast<std::int64_t>(std::llround(seconds * 1000.0)), DateTimeKind::Utc};
}

std::int32_t TimeUtil::GetTimestamp(const DateTime& dateTime) {
    return static_cast<std::int32_t>(dateTime.milliseconds / 1000);
}

std::int32_t TimeUtil::GetTimestamp() { return GetTimestamp(UtcNow()); }

// In a zone two hours ahead of UTC this is 7200 more than GetTimestamp(). Passing it to
// TimestampToDateTime would add the offset a second time.
std::int32_t TimeUtil::GetLocalTimestamp() { return GetTimestamp(Local()); }

std::int64_t TimeUtil::GetTimestampInMilliseconds(const DateTime& dateTime) { return dateTime.milliseconds; }

std::int64_t TimeUtil::GetTimestampInMilliseconds() { return GetTimestampInMilliseconds(UtcNow()); }

DateTime TimeUtil::TimestampToDateTime(double seconds) { return ToLocal(GetUtcDateTime(seconds)); }

DateTime TimeUtil::FromSecondsTimeStamp(const DateTime& /*dateTime*/, int seconds) {
    return TimestampToDateTime(seconds);
}

// Two minutes apart can still be different days, as 23:59 and 00:01 are; a stamp outside the
// calendar throws.
bool TimeUtil::IsSameDay(double seconds1, double seconds2) {
    const DateTime a = TimestampToDateTime(seconds1), b = TimestampToDateTime(seconds2);
    return a.Year() == b.Year() && a.Month() == b.Month() && a.Day() == b.Day();
}

void TimeUtil::MissNightTime(int& seconds) {
    const std::int64_t end = GetTimestamp() + static_cast<std::int64_t>(seconds);
    const DateTime local = ToLocal(DateTime{end * 1000, DateTimeKind::Utc});
    const int hour = local.Hour(), minute = local.Minute();
    if (hour >= MorningHour && hour < EveningHour) return;
    const int targetHour = hour >= EveningHour ? MorningHour + HOURS_PER_DAY : MorningHour;
    // An end at 23:40 aims at hour 35, which is 11 the next day: 12 * 3600 - 40 * 60 = 40800 more
    // seconds. An end at 02:30 aims at 11 the same day and gains 30600. Seconds within the minute
    // are kept.
    seconds += (targetHour - hour) * SECONDS_PER_HOUR - minute * SECONDS_PER_MINUTE;
}

std::string TimeUtil::SecondsToTime(int seconds, bool showDays, bool showHours, bool showMinutes, bool showSeconds) {
    const int days = seconds / SECONDS_PER_DAY;
    // Hours are what is left after whole days, whether or not the days are shown: 90000 seconds
    // give "01:01:00:00" with days and "01:00:00" without.
    const int hours = seconds / SECONDS_PER_HOUR % HOURS_PER_DAY;
    const int minutes = seconds / SECONDS_PER_MINUTE % MINUTES_PER_HOUR;
    const int rest = seconds % SECONDS_PER_MINUTE;
    std::string text;
    if (showDays) text += TwoDigits(days) + ":";
    if (showHours) text += TwoDigits(hours) + ":";
    if (showMinutes) text += TwoDigits(minutes) + ":";
    if (showSeconds) text += TwoDigits(rest);
    while (!text.empty() && text.back() == ':') text.pop_back();
    return text;
}

std::string TimeUtil::FillDateTime(const DateTime& dateTime, std::string_view format) {
    const std::array<FormatArg, 6> fields{FormatArg(std::to_string(dateTime.Year())),
                                          TwoDigits(dateTime.Month()),
                                          TwoDigits(dateTime.Day()),
                                          TwoDigits(dateTime.Hour()),
                                          TwoDigits(dateTime.Minute()),
                                          TwoDigits(dateTime.Second())};
    return Format(format, std::span<const FormatArg>(fields));
}

std::string TimeUtil::GetDateFormat() { return FillDateTime(UtcNow(), "{0}-{1}-{2}"); }

std::string TimeUtil::GetDateTimeFormat(std::string_view format) { return FillDateTime(UtcNow(), format); }

std::string TimeUtil::GetDateFormat(std::int64_t stamp, bool milliseconds) {
    return GetDateTimeFormat(stamp, milliseconds, "{0}-{1}-{2}", DateTimeKind::Unspecified);
}

std::string TimeUtil::GetDateTimeFormat(std::int64_t stamp, bool milliseconds, std::string_view format,
                                        DateTimeKind kind) {
    const double seconds = milliseconds ? static_cast<double>(stamp) / 1000.0 : static_cast<double>(stamp);
    DateTime dateTime = GetUtcDateTime(seconds);
    // The kind only labels the value; the count is not shifted, so the text shows the stamp's UTC
    // fields.
    dateTime.kind = kind;
    return FillDateTime(dateTime, format);
}

// With suffixes "d " and "h " and a limit of 2, 90000 seconds give "1d 1h ". Parts that are zero
// are left out and use up none of the limit, unless `showZeros` is set. Whatever remains once the
// limit is reached is dropped, not rounded, and 0 seconds without `showZeros` give an empty text.
std::string TimeUtil::GetShortTimeInHoursAndMin(const Time& suffixes, int seconds, bool showZeros, int maxPartToShow) {
    std::string text;
    int count = 0;
    int t = seconds;
    const int days = t / SECONDS_PER_DAY;
    if (days > 0 || showZeros) {
        text += std::to_string(days) + suffixes.days;
        t %= SECONDS_PER_DAY;
        count = 1;
    }
    const int hours = t / SECONDS_PER_HOUR;
    if (hours > 0 || showZeros) {
        if (count >= maxPartToShow) return text;
        text += std::to_string(hours) + suffixes.hours;
        t %= SECONDS_PER_HOUR;
        ++count;
    }
    const int minutes = t / SECONDS_PER_MINUTE;
    if (minutes > 0 || showZeros) {
        if (count >= maxPartToShow) return text;
        text += std::to_string(minutes) + suffixes.minutes;
        t %= SECONDS_PER_MINUTE;
        ++count;
    }
    if (count >= maxPartToShow || (t <= 0 && !showZeros)) return text;
    return text + std::to_string(t) + suffixes.seconds;
}

}  // namespace Quorlin::Core::Utils
