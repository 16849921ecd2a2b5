#include "framework/game/TimeUtil.h"

#include "framework/game/TimeUtilPorts.h"

namespace Quorlin::Game::Utils {
namespace {

constexpr int MillisecondsPerSecond = 1000;
constexpr int NoServerTime = -1;

/// Seconds are 32-bit and wrap: the offset comes from the save document and the time from the
/// server's answer, so no sum of them may be undefined.
std::int32_t WrappedSum(std::int64_t a, std::int64_t b) { return static_cast<std::int32_t>(a + b); }

/// The UI texts' unit suffixes, or nothing while the texts are not loaded.
std::optional<Core::Utils::TimeUtil::Time> LoadedSuffixes() {
    auto& port = TimeUtilPorts::Current().timeSuffixes;
    return port ? port() : std::nullopt;
}

}  // namespace

// timeSuffixes is set by the UI texts' library whenever texts load (LocaleLibrary).
// sendPing is set by the game's request controller when it starts (it sends "ping").
// isConnectionAvailable is set by the app to InternetChecker::IsConnectionAvailable.
TimeUtilPorts& TimeUtilPorts::Current() {
    static TimeUtilPorts ports;
    return ports;
}

int TimeUtil::TimeHack() {
    auto& port = TimeUtilPorts::Current().timeHack;
    return port ? port().value_or(0) : 0;
}

std::int32_t TimeUtil::GetTimestamp() { return WrappedSum(Core::Utils::TimeUtil::GetTimestamp(), TimeHack()); }

void TimeUtil::ResetCachedServerTime() { _serverTimeCached = false; }

void TimeUtil::GetCachedServerTime(Core::Callback<void(int)> callback, Core::Callback<void()> onServerError) {
    if (_serverTimeCached) {
        callback(WrappedSum(GetTimestamp(), _serverTimeDifference));
        return;
    }
    auto& ports = TimeUtilPorts::Current();
    const bool online = ports.isConnectionAvailable && ports.isConnectionAvailable();
    if (!online || !ports.sendPing) {
        callback(NoServerTime);
        return;
    }
    ports.sendPing(
        Core::Callback<void(bool, std::uint64_t)>::Unowned([callback](bool success, std::uint64_t serverMilliseconds) {
            OnPing(callback, success, serverMilliseconds);
        }),
        std::move(onServerError));
}

void TimeUtil::OnPing(Core::Callback<void(int)> callback, bool success, std::uint64_t serverMilliseconds) {
    if (!success) {
        callback(NoServerTime);
        return;
    }
    const std::int32_t seconds =
        WrappedSum(static_cast<std::int32_t>(serverMilliseconds / MillisecondsPerSecond), TimeHack());
    _serverTimeDifference = WrappedSum(seconds, -std::int64_t{GetTimestamp()});
    _serverTimeCached = true;
    callback(seconds);
}

std::string TimeUtil::GetShortTimeInHoursAndMin(int seconds, bool showZeros, int maxPartToShow) {
    const auto suffixes = LoadedSuffixes();
    if (!suffixes) return {};
    return Core::Utils::TimeUtil::GetShortTimeInHoursAndMin(*suffixes, seconds, showZeros, maxPartToShow);
}

std::string TimeUtil::SecondsToTimeString(int seconds) {
    const auto suffixes = LoadedSuffixes().value_or(Core::Utils::TimeUtil::Time{});
    const int days = seconds / SECONDS_PER_DAY;
    const int hours = seconds / SECONDS_PER_HOUR % HOURS_PER_DAY;
    const int minutes = seconds / SECONDS_PER_MINUTE % MINUTES_PER_HOUR;
    const int rest = seconds % SECONDS_PER_MINUTE;
    auto pair = [](int a, const std::string& aSuffix, int b, const std::string& bSuffix) {
        return std::to_string(a) + aSuffix + " " + std::to_string(b) + bSuffix;
    };
    if (days > 0) return pair(days, suffixes.days, hours, suffixes.hours);
    if (hours > 0) return pair(hours, suffixes.hours, minutes, suffixes.minutes);
    if (minutes > 0) return pair(minutes, suffixes.minutes, rest, suffixes.seconds);
    return std::to_string(rest) + suffixes.seconds;
}

std::string TimeUtil::GetHoursOrMinutesText(int minutes) {
    const auto suffixes = LoadedSuffixes().value_or(Core::Utils::TimeUtil::Time{});
    constexpr int kHoursPerDay = 24;
    const int totalHours = minutes / MINUTES_PER_HOUR;
    // Beyond a day every hour is shown: the hours of the day alone would drop the days.
    if (totalHours > kHoursPerDay) return std::to_string(totalHours) + suffixes.hours;
    // Within a day the hours of the day, when there are any; a whole day shows in minutes.
    const int hours = totalHours % kHoursPerDay;
    if (hours > 0) return std::to_string(hours) + suffixes.hours;
    return std::to_string(minutes) + suffixes.minutes;
}

std::string TimeUtil::GetHoursAndMinutesText(int seconds) {
    const auto suffixes = LoadedSuffixes().value_or(Core::Utils::TimeUtil::Time{});
    const int hours = seconds / SECONDS_PER_HOUR;
    const int minutes = seconds / SECONDS_PER_MINUTE % MINUTES_PER_HOUR;
    return std::to_string(hours) + suffixes.hours + " " + std::to_string(minutes) + suffixes.minutes;
}

}  // namespace Quorlin::Game::Utils
