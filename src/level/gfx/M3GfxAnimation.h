#pragma once

#include <string>

#include "base/Callback.h"
#include "level/gfx/M3AnimPlayOps.h"
#include "level/gfx/M3GfxAwaiters.h"
#include "level/gfx/M3GfxObject.h"

namespace Quorlin::Game {

class M3GfxAnimation;
using M3GfxAnimationDone = Core::Callback<void(M3GfxAnimation&)>;

/// A pooled effect that plays once, in a loop, or stays on a frame. Delays and completions are
/// counted by small waiters that the level juggler updates only while they wait.
class M3GfxAnimation : public M3GfxObject, public M3AnimPlayOps<M3GfxAnimation, M3GfxAnimationDone> {
public:
    using Done = M3GfxAnimationDone;

    using M3GfxObject::M3GfxObject;

    void PlayOnceAndRelease(const std::string& stateName, float speedCoef = 1, float crossfadeDuration = 0,
                            float delay = 0);
    void PlayOnceAndRelease(float delay = 0);
    static void ReleaseAnimation(M3GfxAnimation& animation);

protected:
    /// Holds a command until its delay has passed, then issues it with no delay.
    using AnimDelayAwaiter = M3GfxDelayAwaiter<M3GfxAnimation, M3AnimCommand, Done>;

    virtual void PerformAnimCommand(const std::string& stateName, PlayMode mode, float speedCoef,
                                    float normalizedStartTime, Done onDone, float crossfadeDuration, float delay) = 0;

private:
    friend class M3AnimPlayOps<M3GfxAnimation, Done>;
    friend AnimDelayAwaiter;
    void PerformCommand(const M3AnimCommand& command, Done onDone, float delay);
};

}  // namespace Quorlin::Game
