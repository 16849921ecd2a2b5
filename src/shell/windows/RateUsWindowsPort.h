#pragma once

#include <string_view>

#include "base/Callback.h"

namespace Quorlin::Game {

/// Opens the rate-us window of a kind ("stars", "starsAndDrops", "thumbsUp", "starless",
/// "giftBefore"), queued, handing it `onDone`; false when there is no window of that kind.
// TODO(meta): the rate-us windows (RateUsWindow_1 to RateUsWindow_5) implement it through their openers.
class IRateUsWindowsPort {
public:
    virtual ~IRateUsWindowsPort() = default;
    virtual bool OpenRateUsWindow(std::string_view kind, Core::Callback<void()> onDone) = 0;
};

}  // namespace Quorlin::Game
