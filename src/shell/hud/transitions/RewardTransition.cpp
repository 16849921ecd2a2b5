/*
 * Animates a reward overlay in and out with one sequence and joins two separate finishes before
 * reporting either end. With the present enabled, a show is complete once both the timed main part
 * and the pop-up are done. A hide is complete once both its own sequence and the overlay's
 * CompleteOverlay call have arrived, in either order. Show clears all four flags, so a
 * CompleteOverlay call has to come after the Show it belongs to.
 */
#include "shell/hud/transitions/RewardTransition.h"

#include "framework/tween/DebugTweenShortcutExtensions.h"
#include "shell/flights/RewardOverlayPresent.h"
#include "stage/animation/Animator.h"
#include "stage/canvas/CanvasGroup.h"
#include "stage/scene/ComponentRegistry.h"
#include "stage/scene/Node.h"

namespace Quorlin::Game {

STAGE_REGISTER(RewardTransition);

using D = Core::DebugTweenShortcutExtensions;

void RewardTransition::Show() {
    _overlayDone = _transitionDone = _mainShowDone = _presentDone = false;
    _sequence.Kill();
    // Only y is flattened; x and z keep their current scale because the tween below restores y
    // alone.
    if (_backGround) {
        auto scale = _backGround->LocalScale();
        _backGround->SetLocalScale({scale.x, 0.0f, scale.z});
    }
    if (_present) _present->GetNode().SetActive(true);
    if (_shining) _shining->SetAlpha(0.0f);

    _sequence = Stage::Sequence(this);
    if (_backGround)
        _sequence.Insert(0, D::DOScaleYDbg(_backGround, "RewardTransition:Show(1)", 1.0f, ShowDuration)
                                .SetEase(Stage::Ease::InOutSine));
    if (_shining)
        _sequence.Insert(
            0, D::DOFadeDbg(_shining, "RewardTransition:Show(2)", 1.0f, ShowDuration).SetEase(Stage::Ease::InOutSine));
    // With the present disabled there is nothing to join: the sequence reports directly at 0.5 s
    // and both show flags stay false.
    if (!_presentEnabled) {
        if (_present) _present->GetNode().SetLocalScale(glm::vec3(0.0f));
        _sequence.InsertCallback(ShowDuration, [this] { OnCompleteShow(); });
        return;
    }
    _sequence.InsertCallback(0,
                             [this] { ShowPresent(Core::Callback<void()>(this, &RewardTransition::CompletePresent)); });
    // The trigger fires at 0.4 s, while the 0.5 s pop-up is still growing.
    _sequence.InsertCallback(IdleAt, [this] {
        if (_present && _present->Animator()) _present->Animator()->SetTrigger(Idle);
    });
    _sequence.InsertCallback(ShowDuration, [this] { CompleteMainShow(); });
}

// An override has to call onDone as well, or TryCompleteShow never passes.
void RewardTransition::ShowPresent(Core::Callback<void()> onDone) {
    if (!_present) return onDone();
    auto node = _present->NodeRef();
    node->SetLocalScale(glm::vec3(0.0f));
    D::DOScaleDbg(node, "RewardTransition:ShowPresent(1)", 1.0f, ShowDuration)
        .SetEase(Stage::Ease::InOutSine)
        .OnComplete([onDone] { onDone(); });
}

void RewardTransition::CompleteMainShow() {
    _mainShowDone = true;
    TryCompleteShow();
}

void RewardTransition::CompletePresent() {
    _presentDone = true;
    TryCompleteShow();
}

void RewardTransition::TryCompleteShow() {
    if (_mainShowDone && _presentDone) OnCompleteShow();
}

void RewardTransition::Hide() {
    _sequence.Kill();
    _sequence = Stage::Sequence(this);
    if (_backGround)
        _sequence.Insert(0, D::DOScaleYDbg(_backGround, "RewardTransition:Hide(1)", 0.0f, HideDuration)
                                .SetEase(Stage::Ease::InOutSine));
    if (_shining)
        _sequence.Insert(
            0, D::DOFadeDbg(_shining, "RewardTransition:Hide(2)", 0.0f, HideDuration).SetEase(Stage::Ease::InOutSine));
    if (auto extra = AdditionalHide()) _sequence.Insert(0, extra);
    _sequence.InsertCallback(HideDuration, [this] { CompleteTransition(); });
}

Stage::Tween RewardTransition::AdditionalHide() { return {}; }

void RewardTransition::CompleteTransition() {
    _transitionDone = true;
    TryCompleteHide();
}

void RewardTransition::CompleteOverlay() {
    _overlayDone = true;
    TryCompleteHide();
}

void RewardTransition::TryCompleteHide() {
    if (!_transitionDone || !_overlayDone) return;
    // Clearing both flags before the report makes each pair of finishes count once.
    _transitionDone = _overlayDone = false;
    OnCompleteHide();
}

void RewardTransition::Bind(Core::Fields& fields) {
    OverlayTransition::Bind(fields);
    FIELDS(fields, _backGround, _present, _shining);
}

}  // namespace Quorlin::Game
