/*
 * Animates one item of the game-cycle overlay through tweens on its tooltip, arrow and item group.
 * Prepare sets the hidden state that Show animates from, ShowAtOnce jumps to the state Show ends
 * in, and Hide fades everything out. Show and Hide share one sequence, so each kills what runs
 * before it builds its own. The owner chains items through OnShow and OnHide, which run from
 * callbacks inside those sequences.
 */
#include "tutorial/GameCycleItemView.h"

#include "framework/tween/DebugTweenShortcutExtensions.h"
#include "stage/animation/Animator.h"
#include "stage/canvas/CanvasGroup.h"
#include "stage/canvas/graphics/Image.h"
#include "stage/canvas/graphics/Text.h"
#include "stage/scene/ComponentRegistry.h"
#include "stage/scene/Node.h"

namespace Quorlin::Game {

STAGE_REGISTER(GameCycleItemView);

namespace {
using Tweens = Core::DebugTweenShortcutExtensions;

void SetAlpha(const Core::Ref<Stage::Graphic>& graphic, float alpha) {
    if (!graphic) return;
    auto color = graphic->Color();
    color.a = alpha;
    graphic->SetColor(color);
}
}  // namespace

void GameCycleItemView::Bind(Core::Fields& fields) {
    Component::Bind(fields);
    FIELDS(fields, _itemView, _tooltip, _arrowTransform, _arrowImage, _btnAnim);
    // The button animator is not required: an item may go without one, and SetButtonAnimation
    // checks for it.
    REQUIRED(fields, _itemView, _tooltip, _arrowTransform, _arrowImage);
}

void GameCycleItemView::SetTooltip(const std::string& text) {
    if (_tooltip) _tooltip->SetText(text);
}

void GameCycleItemView::SetButtonAnimation(bool on) {
    if (_btnAnim) _btnAnim->SetEnabled(on);
}

void GameCycleItemView::Prepare() {
    if (_itemView) _itemView->SetAlpha(1.0f);
    SetAlpha(Core::Ref<Stage::Graphic>(_tooltip), 0.0f);
    SetAlpha(Core::Ref<Stage::Graphic>(_arrowImage), 0.0f);
    // Only x is flattened, the axis that Show scales back to 1, so the arrow grows along its
    // length.
    if (_arrowTransform) _arrowTransform->SetLocalScale({0.0f, 1.0f, 1.0f});
    SetButtonAnimation(false);
}

void GameCycleItemView::Show() {
    _sequence.Kill();
    _sequence = Stage::Sequence(this);
    _sequence.Insert(0, Tweens::DOFadeDbg(Core::Ref<Stage::Graphic>(_tooltip), "MetaTutorialOverlay::Show(1)", 1.0f,
                                          PartAnimDuration));
    _sequence.Insert(ArrowAt, Tweens::DOFadeDbg(Core::Ref<Stage::Graphic>(_arrowImage), "MetaTutorialOverlay::Show(2)",
                                                1.0f, PartAnimDuration)
                                  .SetEase(Stage::Ease::OutSine));
    _sequence.Insert(ArrowAt,
                     Tweens::DOScaleXDbg(_arrowTransform, "MetaTutorialOverlay::Show(3)", 1.0f, PartAnimDuration)
                         .SetEase(Stage::Ease::OutSine));
    // The tooltip fades from 0 to 0.14 and the arrow runs from 0.112 to 0.252, so the hand-on at
    // 0.224 comes 0.028 before the arrow is done.
    _sequence.InsertCallback(NextAt, [this] {
        if (OnShow) OnShow();
        SetButtonAnimation(true);
    });
}

// Does not call OnShow, so whoever uses this in place of Show must carry on the chain itself.
void GameCycleItemView::ShowAtOnce() {
    _sequence.Kill();
    if (_itemView) _itemView->SetAlpha(1.0f);
    SetAlpha(Core::Ref<Stage::Graphic>(_tooltip), 1.0f);
    SetAlpha(Core::Ref<Stage::Graphic>(_arrowImage), 1.0f);
    if (_arrowTransform) _arrowTransform->SetLocalScale({1.0f, 1.0f, 1.0f});
    SetButtonAnimation(true);
}

void GameCycleItemView::Hide() {
    SetButtonAnimation(false);
    _sequence.Kill();
    _sequence = Stage::Sequence(this);
    // This leaves the item group at alpha 0, which Prepare or ShowAtOnce must undo before the item
    // can be seen again.
    _sequence.Insert(0, Tweens::DOFadeDbg(_itemView, "MetaTutorialOverlay::Hide(1)", 0.0f, PartAnimDuration));
    _sequence.Insert(0, Tweens::DOFadeDbg(Core::Ref<Stage::Graphic>(_tooltip), "MetaTutorialOverlay::Hide(2)", 0.0f,
                                          PartAnimDuration));
    _sequence.Insert(0, Tweens::DOFadeDbg(Core::Ref<Stage::Graphic>(_arrowImage), "MetaTutorialOverlay::Hide(3)", 0.0f,
                                          PartAnimDuration));
    // Appended after three fades of equal length that start together, so OnHide runs at 0.14.
    _sequence.AppendCallback([this] {
        if (OnHide) OnHide();
    });
}

void GameCycleItemView::Kill() { _sequence.Kill(); }

}  // namespace Quorlin::Game
