#include "offers/ui/HighlightLoop.h"

#include <utility>

#include "base/Random.h"
#include "stage/animation/Animator.h"

namespace Quorlin::Game {

float HighlightLoop::DrawPause(float min, float max) {
    return max > min ? min + (max - min) * Core::Random::Value() : min;
}

void HighlightLoop::Start(Stage::Component& owner, Core::Ref<Stage::Animator> animator, Clips clips) {
    Stop();
    _clips = std::make_shared<Clips>(std::move(clips));
    if (!animator) return;
    _owner = Core::Ref<Stage::Component>(&owner);
    _routine = owner.StartRoutine(Run(std::move(animator), _clips));
}

void HighlightLoop::SetHighlight(std::string highlight) {
    if (_clips) _clips->highlight = std::move(highlight);
}

void HighlightLoop::Stop() {
    if (_owner && _routine) _owner->StopRoutine(_routine);
    _routine = {};
    _owner = {};
}

bool HighlightLoop::IsRunning() const { return _owner && _routine; }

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
