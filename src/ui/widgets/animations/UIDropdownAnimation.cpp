/*
 * Prepare records the resting position and lifts the transparent element above it; AnimateShow
 * then plays one sequence back down to that position and raises OnShown at its end. Hiding only
 * fades the canvas group.
 */
#include "ui/widgets/animations/UIDropdownAnimation.h"

#include "framework/tween/DebugTweenShortcutExtensions.h"
#include "stage/canvas/CanvasGroup.h"
#include "stage/scene/ComponentRegistry.h"
#include "stage/scene/Node.h"

namespace Quorlin::Game {

STAGE_REGISTER(UIDropdownAnimation);

using D = Core::DebugTweenShortcutExtensions;

void UIDropdownAnimation::Bind(Core::Fields& fields) {
    BaseUIElementAnimation::Bind(fields);
    FIELDS(fields, _dropHeight, _canvasGroup);
}

void UIDropdownAnimation::Prepare(float duration) {
    StoreDuration(duration);
    if (_canvasGroup) _canvasGroup->SetAlpha(0);
    // The current position becomes the landing point, so the node must be at rest here, not
    // already lifted.
    const glm::vec3 position = GetNode().LocalPosition();
    _targetPosition = {position.x, position.y};
    GetNode().SetLocalPosition({position.x, position.y + _dropHeight, 0});
}

void UIDropdownAnimation::AnimateShow() {
    const float d = _duration;
    auto node = NodeRef();
    const Core::Ref<UIDropdownAnimation> self(this);
    // A repeated show replaces the running sequence, so two never drive the node together.
    _sequence.Kill();
    // With a duration of 0.4, the drop and fade run from 0 to 0.2, the squash to 0.3 and the
    // settling to 0.4, all after the delay.
    _sequence =
        Stage::Sequence(this)
            .Insert(0, D::DOLocalMoveYDbg(node, "UIDropdownAnimation::AnimateShow", _targetPosition.y, d / 2))
            .Insert(0, D::DOFadeDbg(_canvasGroup, "UIDropdownAnimation::AnimateShow(2)", 1, d / 2))
            .Insert(d / 2, D::DOScaleXDbg(node, "UIDropdownAnimation::AnimateShow(3)", SquashX, d / 4))
            .Insert(d / 2, D::DOScaleYDbg(node, "UIDropdownAnimation::AnimateShow(4)", SquashY, d / 4))
            .Insert(
                3 * d / 4,
                D::DOScaleDbg(node, "UIDropdownAnimation::AnimateShow(5)", 1.0f, d / 4).SetEase(Stage::Ease::OutBack))
            .SetDelay(Clamped(_delay))
            // The settling tween is the last: the sequence ends with it.
            .OnComplete([self] {
                if (self) self->OnShown.Raise();
            });
}

void UIDropdownAnimation::AnimateHide() {
    D::DOFadeDbg(_canvasGroup, "UIDropdownAnimation::AnimateHide", 0, _duration / 4);
}

// Stops the sequence from animating on after the component is destroyed.
void UIDropdownAnimation::OnDestroy() { _sequence.Kill(); }

}  // namespace Quorlin::Game
