#pragma once

#include <cstddef>

#include "stage/tween/Ease.h"

namespace Quorlin::Stage {

/// The tween runner: advanced by the world after component updates, plus what applies to all.
class Tweens {
public:
    /// Kills the running tweens whose target (by default their owner) is `target`; returns how many.
    static int KillTarget(const void* target, bool complete = false);
    static void KillAll();
    static Ease DefaultEase();
    static void SetDefaultEase(Ease ease);
    /// Tweens that are running or waiting for their delay (not those inside sequences).
    static std::size_t ActiveCount();
    /// Called by the world once per frame.
    static void Update(float scaledDelta, float unscaledDelta);
};

}  // namespace Quorlin::Stage
