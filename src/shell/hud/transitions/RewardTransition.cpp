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

void RewardTransition::Bind(Core::Fields& fields) {
    OverlayTransition::Bind(fields);
    REQUIRED(fields, _backGround, _shining);
    FIELDS(fields, _present);
}

void RewardTransition::Show() {
    _overlayDone = _transitionDone = _mainShowDone = _presentDone = false;
    if (_backGround) {
        auto scale = _backGround->LocalScale();
        _backGround->SetLocalScale({scale.x, 0, scale.z});
    }
    if (_present) _present->GetNode().SetActive(true);
    if (_shining) _shining->SetAlpha(0);
    _sequence.Kill();
    _sequence = Stage::Sequence(this);
    _sequence
        .Insert(0,
                D::DOScaleYDbg(_backGround, "RewardTransition::Show", 1, ShowDuration).SetEase(Stage::Ease::InOutSine))
        .Insert(0,
                D::DOFadeDbg(_shining, "RewardTransition::Show (2)", 1, ShowDuration).SetEase(Stage::Ease::InOutSine));
    if (!_presentEnabled || !_present) {
        if (_present) _present->GetNode().SetLocalScale({0, 0, 0});
        _sequence.OnComplete([this] { OnCompleteShow(); });
        return;
    }
    _sequence
        .InsertCallback(0, [this] { ShowPresent(Core::Callback<void()>(this, &RewardTransition::CompletePresent)); })
        .InsertCallback(kIdleAt,
                        [this] {
                            if (_present && _present->Animator()) _present->Animator()->SetTrigger("idle");
                        })
        .OnComplete([this] { CompleteMainShow(); });
}

void RewardTransition::ShowPresent(Core::Callback<void()> onDone) {
    if (!_present) {
        onDone();
        return;
    }
    auto node = _present->NodeRef();
    node->SetLocalScale({0, 0, 0});
    D::DOScaleDbg(node, "RewardTransition::ShowPresent", 1, ShowDuration)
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
    _sequence
        .Insert(0,
                D::DOScaleYDbg(_backGround, "RewardTransition::Hide", 0, HideDuration).SetEase(Stage::Ease::InOutSine))
        .Insert(0,
                D::DOFadeDbg(_shining, "RewardTransition::Hide (2)", 0, HideDuration).SetEase(Stage::Ease::InOutSine))
        .Insert(0, AdditionalHide())
        .OnComplete([this] { CompleteTransition(); });
}

void RewardTransition::CompleteTransition() {
    _transitionDone = true;
    TryCompleteHide();
}

void RewardTransition::CompleteOverlay() {
    _overlayDone = true;
    TryCompleteHide();
}

void RewardTransition::TryCompleteHide() {
    if (_transitionDone && _overlayDone) OnCompleteHide();
}

}  // namespace Quorlin::Game
