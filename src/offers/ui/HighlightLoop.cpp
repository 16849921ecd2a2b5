#include "offers/ui/HighlightLoop.h"

#include <utility>

#include "base/Random.h"
#include "stage/animation/Animator.h"
#include "stage/scene/Node.h"

namespace Quorlin::Game {

float HighlightLoop::DrawPause(float min, float max) {
    return max > min ? min + (max - min) * Core::Random::Value() : min;
}

void HighlightLoop::Start(Stage::Component& owner, Core::Ref<Stage::Animator> animator, Clips clips) {
    Stop();
    _clips = std::make_shared<Clips>(std::move(clips));
    if (!animator) return;
    _owner = Core::Ref<Stage::Component>(&owner);
    _animator = std::move(animator);
    Resume();
}

void HighlightLoop::Resume() {
    if (!_owner || !_animator || !_owner->GetNode().ActiveInHierarchy()) return;
    if (_routine) _owner->StopRoutine(_routine);
    _routine = _owner->StartRoutine(Run(_animator, _clips));
}

void HighlightLoop::SetHighlight(std::string highlight) {
    if (_clips) _clips->highlight = std::move(highlight);
}

void HighlightLoop::Stop() {
    if (_owner && _routine) _owner->StopRoutine(_routine);
    _routine = {};
    _owner = {};
    _animator = {};
}

Core::Routine HighlightLoop::Run(Core::Ref<Stage::Animator> animator, std::shared_ptr<const Clips> clips) {
    while (animator) {
        animator->Play(clips->rest, 0, 0);
        co_await Core::WaitSeconds{DrawPause(clips->minPause, clips->maxPause)};
        if (!animator) co_return;
        const std::string highlight = clips->highlight;
        animator->Play(highlight, 0, 0);
        // The light-up runs to its end (or until something else takes the animator) before the
        // rest clip comes back. The wait is a named local handed on moved-from: a routine stopped
        // while it waits destroys the temporaries of its co_await expression a second time (as
        // this compiler builds coroutines), which is harmless only for an emptied condition.
        Core::WaitUntil lightUpEnded{[animator, highlight] {
            return !animator || animator->CurrentState() != highlight || animator->NormalizedTime() >= 1;
        }};
        co_await std::move(lightUpEnded);
    }
}

}  // namespace Quorlin::Game
