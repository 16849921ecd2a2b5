#pragma once

#include <memory>
#include <string>

#include "base/Ref.h"
#include "stage/scene/Component.h"

namespace Quorlin::Stage {
class Animator;
}

namespace Quorlin::Game {

/// A light-up that an animator plays now and then: the rest clip, a pause drawn uniformly from
/// [MinPause, MaxPause] seconds, the light-up clip, and again, until stopped or the animator has
/// gone. It runs as a routine of the component that owns it, so it ends with that component. A node
/// that goes inactive stops its routines: a loop asked for while its owner is inactive, or cut short
/// by a hide, comes up again at the owner's next `OnEnable` through `Resume`.
class HighlightLoop {
public:
    struct Clips {
        std::string rest = "Disable";
        std::string highlight = "btnHighlight";
        float minPause = 2;
        float maxPause = 5;
    };

    /// Starts the loop on `animator` (a loop already running is stopped first); nothing happens
    /// without an animator. While the owner is inactive the loop waits for `Resume`.
    void Start(Stage::Component& owner, Core::Ref<Stage::Animator> animator, Clips clips);
    /// Starts again, from its rest clip, a loop that was started and not stopped; for the owner's
    /// `OnEnable`. Nothing happens while the owner is inactive.
    void Resume();
    /// The light-up clip from the next light-up on, of the running loop too.
    void SetHighlight(std::string highlight);
    void Stop();

    /// A pause drawn uniformly from [min, max] seconds.
    static float DrawPause(float min, float max);

private:
    static Core::Routine Run(Core::Ref<Stage::Animator> animator, std::shared_ptr<const Clips> clips);

    /// Shared with the running loop, which reads it at each light-up.
    std::shared_ptr<Clips> _clips;
    Core::Ref<Stage::Component> _owner;
    Core::Ref<Stage::Animator> _animator;
    Stage::RoutineHandle _routine;
};

}  // namespace Quorlin::Game
