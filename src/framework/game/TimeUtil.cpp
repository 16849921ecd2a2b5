#include "framework/game/TimeUtil.h"

#include "framework/game/TimeUtilPorts.h"

namespace Quorlin::Game::Utils {
namespace {

constexpr int MillisecondsPerSecond = 1000;
constexpr int NoServerTime = -1;

Core::Utils::TimeUtil::Time Suffixes() {
    auto& port = TimeUtilPorts::Current().timeSuffixes;
    auto suffixes = port ? port() : std::nullopt;
    return suffixes.value_or(Core::Utils::TimeUtil::Time{});
}

}  // namespace

// TODO(player): set timeHack to PlayerData.timeHack of the loaded save document (none without a player).
// TODO(library): set timeSuffixes to LocaleLibrary's Locale.shared.time (none before the texts load).
// TODO(net): set sendPing to PingRequest.Send, answering isSuccess and system.time.
// TODO(app): set isConnectionAvailable to InternetChecker::IsConnectionAvailable once it exists.
TimeUtilPorts& TimeUtilPorts::Current() {
    static TimeUtilPorts ports;
    return ports;
}

int TimeUtil::TimeHack() {
    auto& port = TimeUtilPorts::Current().timeHack;
    return port ? port().value_or(0) : 0;
}

std::int32_t TimeUtil::GetTimestamp() { return Core::Utils::TimeUtil::GetTimestamp() + TimeHack(); }

void TimeUtil::ResetCachedServerTime() { _serverTimeCached = false; }

void TimeUtil::GetCachedServerTime(Core::Callback<void(int)> callback, Core::Callback<void()> onServerError) {
    if (_serverTimeCached) {
        callback(GetTimestamp() + _serverTimeDifference);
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
    const int seconds = static_cast<int>(serverMilliseconds / MillisecondsPerSecond) + TimeHack();
    _serverTimeDifference = seconds - GetTimestamp();
    _serverTimeCached = true;
    callback(seconds);
}

std::string TimeUtil::GetShortTimeInHoursAndMin(int seconds, bool showZeros, int maxPartToShow) {
    auto& port = TimeUtilPorts::Current().timeSuffixes;
    auto suffixes = port ? port() : std::nullopt;
    if (!suffixes) return {};
    return Core::Utils::TimeUtil::GetShortTimeInHoursAndMin(*suffixes, seconds, showZeros, maxPartToShow);
}

std::string TimeUtil::SecondsToTimeString(int seconds) {
    const auto suffixes = Suffixes();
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

}  // namespace Quorlin::Game::Utils
