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
/// gone. It runs as a routine of the component that owns it, so it ends with that component.
class HighlightLoop {
public:
    struct Clips {
        std::string rest = "Disable";
        std::string highlight = "btnHighlight";
        float minPause = 2;
        float maxPause = 5;
    };

    /// Starts the loop on `animator` (a loop already running is stopped first); nothing happens
    /// without an animator or when the owner is not active.
    void Start(Stage::Component& owner, Core::Ref<Stage::Animator> animator, Clips clips);
    /// The light-up clip from the next light-up on, of the running loop too.
    void SetHighlight(std::string highlight);
    void Stop();
    bool IsRunning() const;

    /// A pause drawn uniformly from [min, max] seconds.
    static float DrawPause(float min, float max);

private:
    static Core::Routine Run(Core::Ref<Stage::Animator> animator, std::shared_ptr<const Clips> clips);

    /// Shared with the running loop, which reads it at each light-up.
    std::shared_ptr<Clips> _clips;
    Core::Ref<Stage::Component> _owner;
    Stage::RoutineHandle _routine;
};

}  // namespace Quorlin::Game
