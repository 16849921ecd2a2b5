#pragma once

#include <string>

#include "base/Callback.h"
#include "base/InsertionMap.h"
#include "stage/scene/Component.h"

namespace Quorlin::Stage {
class Animator;
}

namespace Quorlin::Core {

/// Calls the actions registered for a state name when its animator enters that state (layer 0).
/// The state the animator is in when this component starts calls nothing; only changes do, and
/// what the animator passes through within one frame counts as the state it ends that frame in.
///
///     door->GetComponent<AnimatorStateEvent>()->statesEnterActions["opened"] = Callback(this, &Door::OnOpened);
class AnimatorStateEvent : public Stage::Component {
    STAGE_COMPONENT(AnimatorStateEvent)
public:
    /// Set in the template.
    Ref<Stage::Animator> animator;
    /// Walked in insertion order; an action that throws ends the walk.
    InsertionMap<std::string, Callback<void()>> statesEnterActions;

    void Bind(Fields& fields) override;
    void OnStart() override;
    void OnLateUpdate() override;

private:
    std::string _lastStateInfo;
};

}  // namespace Quorlin::Core
