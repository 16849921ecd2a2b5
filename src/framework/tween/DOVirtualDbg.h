#pragma once

#include <functional>
#include <string>

#include "stage/tween/Tween.h"

namespace Quorlin::Core {

/// Delayed calls that say who started them: when the callback throws, the exception that reaches
/// the log reads "DelayedCall callback fail! info:<info>, msg=<message>, stack=<stack> stackEnd".
/// Both return the sequence that waits; it belongs to `owner` and ends with it.
class DOVirtualDbg {
public:
    /// Calls `callback` at the end of each cycle of the wait (once, unless loops are added).
    static Stage::Tween DelayedCall(Stage::Tween::Owner owner, std::string info, float delay,
                                    std::function<void()> callback, bool ignoreTimeScale = true);
    /// Calls `callback` once, when the whole wait is complete.
    static Stage::Tween DelayedCall2(Stage::Tween::Owner owner, std::string info, float delay,
                                     std::function<void()> callback, bool ignoreTimeScale = true);

    /// `callback` wrapped so that a failure carries `info`; an empty callback does nothing.
    static std::function<void()> Guarded(std::string info, std::function<void()> callback);
};

}  // namespace Quorlin::Core
