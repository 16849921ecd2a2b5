#pragma once

#include <cstddef>

#include "base/Ref.h"
#include "stage/tween/Ease.h"

namespace Quorlin::Stage {

/// The tween runner: advanced by the world after component updates, plus what applies to all.
class Tweens {
public:
    /// Kills the running tweens whose target (by default their owner) is `target`; returns how many.
    static int KillTarget(const Core::Object& target, bool complete = false) {
        return KillByAddress(&target, complete);
    }
    /// The same for a watched object; nothing when it is gone.
    template <class T>
    static int KillTarget(const Core::Ref<T>& target, bool complete = false) {
        const T* object = target.Get();
        return object ? KillTarget(static_cast<const Core::Object&>(*object), complete) : 0;
    }
    static void KillAll();
    static Ease DefaultEase();
    static void SetDefaultEase(Ease ease);
    /// Tweens that are running or waiting for their delay (not those inside sequences).
    static std::size_t ActiveCount();
    /// Called by the world once per frame.
    static void Update(float scaledDelta, float unscaledDelta);

private:
    static int KillByAddress(const void* target, bool complete);
};

}  // namespace Quorlin::Stage
