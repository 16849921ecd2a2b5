#pragma once

#include <string_view>

#include "base/Callback.h"

namespace Quorlin::Game {

/// Opens the rate-us window of a kind ("stars", "starsAndDrops", "thumbsUp", "starless",
/// "giftBefore"), queued, handing it `onDone`; false when there is no window of that kind.
// The rate-us windows (meta/windows/rateus/RateUsWindows) answer it; the app wires them.
class IRateUsWindowsPort {
public:
    virtual ~IRateUsWindowsPort() = default;
    virtual bool OpenRateUsWindow(std::string_view kind, Core::Callback<void()> onDone) = 0;
};

}  // namespace Quorlin::Game
