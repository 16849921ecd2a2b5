#pragma once

#include <string>

#include "base/Callback.h"
#include "framework/util/TimeUtil.h"

namespace Quorlin::Game::Utils {

/// The game clock: the system clock plus the player's developer time offset, a cached server
/// time, and durations written with the unit texts of the content library. Its inputs from the
/// higher folders arrive through TimeUtilPorts.
class TimeUtil : public Core::Utils::TimeUtil {
public:
    using Core::Utils::TimeUtil::GetShortTimeInHoursAndMin;
    using Core::Utils::TimeUtil::GetTimestamp;

    /// The system's epoch seconds plus the save document's `timeHack`, when there is one.
    static std::int32_t GetTimestamp();
    static void ResetCachedServerTime();
    /// Calls back with the server time in seconds (the cached one when there is one), or -1 when
    /// offline or when the ping fails.
    static void GetCachedServerTime(Core::Callback<void(int)> callback, Core::Callback<void()> onServerError);
    /// With the UI texts' suffixes; empty while they are not loaded.
    static std::string GetShortTimeInHoursAndMin(int seconds, bool showZeros, int maxPartToShow);
    /// The two largest units: "2d 5h", "1h 0m", "3m 20s" or "59s" (with the UI texts' suffixes).
    static std::string SecondsToTimeString(int seconds);
    /// The label of a timed gift such as infinite lives: whole hours with the hours word ("25h";
    /// a day or more stays in hours), or under an hour the minutes with the minutes word ("45m").
    static std::string GetHoursOrMinutesText(int minutes);
    /// A countdown in whole hours and the minutes left over ("25h 3m"; a day or more stays in hours).
    static std::string GetHoursAndMinutesText(int seconds);

private:
    static int TimeHack();
    static void OnPing(Core::Callback<void(int)> callback, bool success, std::uint64_t serverMilliseconds);

    static inline bool _serverTimeCached = false;
    static inline int _serverTimeDifference = 0;
};

}  // namespace Quorlin::Game::Utils
