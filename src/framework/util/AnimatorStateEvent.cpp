#include "framework/util/AnimatorStateEvent.h"

#include "stage/animation/Animator.h"
#include "stage/scene/ComponentRegistry.h"

namespace Quorlin::Core {

STAGE_REGISTER(AnimatorStateEvent);

namespace {

std::string CurrentStateOf(const Ref<Stage::Animator>& animator) {
    auto* a = animator.Get();
    return a && !a->IsGone() ? std::string(a->CurrentState(0)) : std::string();
}

}  // namespace

void AnimatorStateEvent::Bind(Fields& fields) {
    Component::Bind(fields);
    REQUIRED(fields, animator);
}

void AnimatorStateEvent::OnStart() { _lastStateInfo = CurrentStateOf(animator); }

// Late, so that the state seen is the one the animator reached in this frame's update.
void AnimatorStateEvent::OnLateUpdate() {
    std::string state = CurrentStateOf(animator);
    if (state == _lastStateInfo) return;
    _lastStateInfo = state;
    // A snapshot: an action may add or remove entries.
    auto actions = statesEnterActions;
    for (auto& [name, action] : actions) {
        if (action && name == state) action();
    }
}

}  // namespace Quorlin::Core
