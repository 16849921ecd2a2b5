#pragma once

#include "base/Event.h"
#include "stage/scene/Component.h"

namespace Quorlin::Game {

/// Relays the start and end marks of an animation clip to whoever listens.
class AnimationEventController : public Stage::Component {
    STAGE_COMPONENT(AnimationEventController)

public:
    Core::Event<> OnAnimationStartEvent;
    Core::Event<> OnAnimationEndEvent;

    /// Clip event receivers.
    void OnAnimationStart() { OnAnimationStartEvent.Raise(); }
    void OnAnimationEnd() { OnAnimationEndEvent.Raise(); }

    void Bind(Core::Fields& fields) override;
    void OnDestroy() override;
};

}  // namespace Quorlin::Game
