/*
 * Keeps the loaded texts and installs a callback that looks up their time suffixes at each call,
 * until a clear drops both.
 */
#include "library/core/LocaleLibrary.h"

#include "framework/game/TimeUtilPorts.h"

namespace Quorlin::Game {

void LocaleLibrary::OnLoaded() {
    _locale = Data();
    Utils::TimeUtilPorts::Current().timeSuffixes =
        Core::Callback<std::optional<Core::Utils::TimeUtil::Time>()>(this, [this] {
            std::optional<Core::Utils::TimeUtil::Time> suffixes;
            // Without texts the caller gets an empty optional, not a null dereference.
            if (!_locale) return suffixes;
            const auto& time = _locale->shared.time;
            suffixes = Core::Utils::TimeUtil::Time{time.seconds, time.minutes, time.hours, time.days};
            return suffixes;
        });
}

void LocaleLibrary::OnClear() {
    _locale.Reset();
    // Drops the callback that captured this library.
    Utils::TimeUtilPorts::Current().timeSuffixes = {};
}

}  // namespace Quorlin::Game
