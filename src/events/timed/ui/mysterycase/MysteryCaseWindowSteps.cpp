// The ladder of the mystery case window: six numbered steps in seven slots around the current
// level, moving on by one level after each won level.
#include <algorithm>
#include <string>

#include "events/timed/ui/mysterycase/MysteryCaseStepItem.h"
#include "events/timed/ui/mysterycase/MysteryCaseWindow.h"
#include "framework/tween/DebugTweenShortcutExtensions.h"
#include "stage/canvas/CanvasGroup.h"
#include "stage/scene/Node.h"

namespace Quorlin::Game {
namespace {

using D = Core::DebugTweenShortcutExtensions;

/// Steps shown ahead of the current level before the ladder stops scrolling at the top.
constexpr int StepsAhead = 4;
// In the standing ladder the step being left dips while the next one swells; in the scrolling
// ladder just the next one swells.
constexpr float StepPop = 1.2f;
constexpr float StepDip = 0.8f;

}  // namespace

// The current level is read once, at the call, while isGuaranteed asks the controller each time it
// is used. Without a controller the ladder keeps its default values.
MysteryCaseStepItem::Ladder MysteryCaseWindow::LadderNow() const {
    MysteryCaseStepItem::Ladder ladder;
    if (!_controller) return ladder;
    // The start screen shows the ladder of the game it starts, whatever level the last one left.
    ladder.currentLevel = _isLockState ? 1 : _controller->CurrentLevel();
    // A local copy lets the function hold the controller itself, so it does not depend on the
    // window.
    const auto controller = _controller;
    ladder.isGuaranteed = [controller](int level) { return controller && controller->CheckLevelIsGuaranteed(level); };
    return ladder;
}

// Puts all steps at rest, undoing whatever movement, fade or scale an animation left on them.
// Outside the lock state it needs a controller.
void MysteryCaseWindow::SetProgress() {
    const auto ladder = LadderNow();
    int first = 1;
    // The current level comes first until the ladder nears its top. With a top level of 10, level
    // 3 gives 3, while level 8 gives 10 - 4 = 6. A ladder of fewer than five levels is held at 1.
    if (!_isLockState) first = std::max(1, std::min(_controller->CurrentLevel(), _controller->TopLevel() - StepsAhead));
    for (std::size_t i = 0; i < _stepItemsList.size(); ++i) {
        const auto& step = _stepItemsList[i];
        if (!step) continue;
        // Step i rests in slot i + 1. Slot 0 stays free as the place the first step scrolls out
        // to.
        if (i + 1 < _stepsPositions.size() && _stepsPositions[i + 1])
            step->GetNode().SetLocalPosition(_stepsPositions[i + 1]->LocalPosition());
        if (auto group = step->Group()) group->SetAlpha(1);
        step->GetNode().SetLocalScale(glm::vec3(1));
        step->SetLevel(first + static_cast<int>(i), ladder, _isLockState);
    }
}

// Searches by number, because the place of a level in the list changes as steps are recycled.
// Returns an empty reference when the level is not on show.
Ref<MysteryCaseStepItem> MysteryCaseWindow::StepNumbered(int level) const {
    for (const auto& step : _stepItemsList)
        if (step && step->Level() == level) return step;
    return {};
}

// Adds the move to the next level to the running sequence, starting at time `t`. It needs a
// controller whose current level is still the one just won, as the next step is looked up as
// current + 1.
void MysteryCaseWindow::InsertStepsAnimation(float t) {
    const float d = dur;
    const int current = _controller->CurrentLevel();
    // The same limit as in SetProgress: with a top level of 10 the ladder scrolls from levels 1 to
    // 5 and stands still from 6 on.
    if (current < _controller->TopLevel() - StepsAhead) {
        // The won level is the first step shown: the ladder scrolls by one slot.
        for (std::size_t i = 0; i < _stepItemsList.size() && i < _stepsPositions.size(); ++i) {
            if (!_stepItemsList[i] || !_stepsPositions[i]) continue;
            // From slot i + 1 to slot i, one place along.
            _sequence.Insert(t, D::DOLocalMoveDbg(_stepItemsList[i]->NodeRef(),
                                                  "MysteryCaseWindow:AnimateSteps " + std::to_string(i),
                                                  _stepsPositions[i]->LocalPosition(), 15 * d));
        }
        // The leaving step is invisible at 5 units, well before its move ends at 15.
        if (!_stepItemsList.empty() && _stepItemsList[0])
            if (auto group = _stepItemsList[0]->Group())
                _sequence.Insert(t + 2 * d, D::DOFadeDbg(group, "MysteryCaseWindow:AnimateSteps 0", 0, 3 * d));
        // Index 1 is the step of the next level. It swells once the move is over and is back at
        // normal size at 30.
        if (_stepItemsList.size() > 1 && _stepItemsList[1]) {
            const auto next = _stepItemsList[1]->NodeRef();
            _sequence.Insert(t + 16 * d, D::DOScaleDbg(next, "MysteryCaseWindow:AnimateSteps1",
                                                       glm::vec3(StepPop, StepPop, 1), 7 * d));
            _sequence.Insert(t + 23 * d, D::DOScaleDbg(next, "MysteryCaseWindow:AnimateSteps1", glm::vec3(1), 7 * d));
        }
        const Ref<MysteryCaseWindow> self(this);
        // The list is reordered while the next step is still shrinking back. That does no harm,
        // because the tweens hold nodes and not list indexes.
        _sequence.InsertCallback(t + 23 * d, [self] {
            if (self) self->RecycleFirstStep();
        });
        return;
    }
    // Near the top the ladder stands still and the marker moves on.
    const auto previous = StepNumbered(current);
    const auto next = StepNumbered(current + 1);
    // Both steps must be on show, or the marker does not move at all.
    if (!previous || !next) return;
    const auto ladder = LadderNow();
    const auto previousNode = previous->NodeRef();
    const auto nextNode = next->NodeRef();
    // Each picture is changed at the turning point of its step's scale: the previous one at 7,
    // when it is smallest, the next one at 17, when it is largest. The next step starts at 10,
    // before the previous one is back at full size at 14.
    _sequence.Insert(
        t, D::DOScaleDbg(previousNode, "MysteryCaseWindow:AnimateSteps2", glm::vec3(StepDip, StepDip, 1), 7 * d));
    _sequence.InsertCallback(t + 7 * d, [previous, ladder] {
        if (previous) previous->SetImage(ladder, true, false);
    });
    _sequence.Insert(t + 7 * d, D::DOScaleDbg(previousNode, "MysteryCaseWindow:AnimateSteps3", glm::vec3(1), 7 * d));
    _sequence.Insert(t + 10 * d,
                     D::DOScaleDbg(nextNode, "MysteryCaseWindow:AnimateSteps4", glm::vec3(StepPop, StepPop, 1), 7 * d));
    _sequence.InsertCallback(t + 17 * d, [next, ladder] {
        if (next) next->SetImage(ladder, true, false);
    });
    _sequence.Insert(t + 17 * d, D::DOScaleDbg(nextNode, "MysteryCaseWindow:AnimateSteps5", glm::vec3(1), 7 * d));
}

// Sends the faded first step round to the far end as the new last one, so the same items serve a
// ladder of any length. Steps 3 to 8 become 4 to 9, with the item of level 3 now showing 9.
void MysteryCaseWindow::RecycleFirstStep() {
    if (_stepItemsList.empty() || !_stepItemsList.front()) return;
    const auto ladder = LadderNow();
    auto step = _stepItemsList.front();
    if (!_stepsPositions.empty() && _stepsPositions.back())
        step->GetNode().SetLocalPosition(_stepsPositions.back()->LocalPosition());
    if (auto group = step->Group()) group->SetAlpha(1);
    const auto& last = _stepItemsList.back();
    // The last step's number must be read before the rotation, since `last` refers to the list's
    // back place and would then name the moved step itself. If that place is empty, the step
    // counts on from its own number.
    step->SetLevel((last ? last->Level() : step->Level()) + 1, ladder, false);
    // Restores the rule that step i belongs to slot i + 1.
    std::rotate(_stepItemsList.begin(), _stepItemsList.begin() + 1, _stepItemsList.end());
    // The steps that only moved are repainted too, as the ladder was read afresh in this callback.
    for (const auto& item : _stepItemsList)
        if (item) item->SetImage(ladder, true, false);
}

}  // namespace Quorlin::Game
