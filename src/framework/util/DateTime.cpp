#include "framework/util/DateTime.h"

#include <chrono>
#include <stdexcept>

namespace Quorlin::Core::Utils {
namespace {

using Milliseconds = std::chrono::duration<std::int64_t, std::milli>;
using TimePoint = std::chrono::time_point<std::chrono::system_clock, Milliseconds>;

std::chrono::year_month_day Date(std::int64_t milliseconds) {
    return std::chrono::year_month_day(std::chrono::floor<std::chrono::days>(TimePoint(Milliseconds(milliseconds))));
}

/// The milliseconds since the day began, 0 to 86399999 also before 1970.
std::int64_t TimeOfDay(std::int64_t milliseconds) {
    constexpr std::int64_t day = 86'400'000;
    return ((milliseconds % day) + day) % day;
}

}  // namespace

DateTime DateTime::FromParts(int year, int month, int day, int hour, int minute, int second, DateTimeKind kind) {
    const std::chrono::year_month_day date{std::chrono::year(year), std::chrono::month(static_cast<unsigned>(month)),
                                           std::chrono::day(static_cast<unsigned>(day))};
    if (!date.ok() || hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59)
        throw std::out_of_range("not a valid date and time");
    const auto days = std::chrono::sys_days(date).time_since_epoch().count();
    const std::int64_t seconds = days * 86'400LL + hour * 3'600LL + minute * 60LL + second;
    return DateTime{seconds * 1000, kind};
}

int DateTime::Year() const { return static_cast<int>(Date(milliseconds).year()); }
int DateTime::Month() const { return static_cast<int>(static_cast<unsigned>(Date(milliseconds).month())); }
int DateTime::Day() const { return static_cast<int>(static_cast<unsigned>(Date(milliseconds).day())); }
int DateTime::Hour() const { return static_cast<int>(TimeOfDay(milliseconds) / 3'600'000); }
int DateTime::Minute() const { return static_cast<int>(TimeOfDay(milliseconds) / 60'000 % 60); }
int DateTime::Second() const { return static_cast<int>(TimeOfDay(milliseconds) / 1000 % 60); }
int DateTime::Millisecond() const { return static_cast<int>(TimeOfDay(milliseconds) % 1000); }

}  // namespace Quorlin::Core::Utils
