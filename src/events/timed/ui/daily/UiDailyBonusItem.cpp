/*
 * Draws one day cell of the daily bonus: its picture, ribbon, check mark, particles and pulse.
 * SetState has to come first, because it resets the whole look; the picture and label setters then
 * add to it, and PlayAnimation starts the motion. DisableImageAndParticles takes the reward's
 * picture away, and the next SetState undoes that. The pulse and the decor fade share `_sequence`,
 * so starting one stops the other.
 */
#include "events/timed/ui/daily/UiDailyBonusItem.h"

#include "framework/tween/DebugTweenShortcutExtensions.h"
#include "stage/animation/Animator.h"
#include "stage/canvas/CanvasGroup.h"
#include "stage/canvas/RectTransform.h"
#include "stage/canvas/graphics/Image.h"
#include "stage/scene/ComponentRegistry.h"
#include "stage/scene/Node.h"
#include "stage/tween/Tweens.h"

namespace Quorlin::Game {

STAGE_REGISTER(UiDailyBonusItem);

namespace {

void Show(const Core::Ref<Stage::Node>& node, bool shown) {
    if (node) node->SetActive(shown);
}

void Tint(const Core::Ref<Stage::Image>& image, Core::Color color) {
    if (image) image->SetColor(color);
}

// A missing sprite leaves the previous picture in place.
void Picture(const Core::Ref<Stage::Image>& image, const Core::Shared<Stage::Sprite>& sprite) {
    if (image && sprite) image->SetSprite(sprite->Name());
}

}  // namespace

void UiDailyBonusItem::Bind(Core::Fields& fields) {
    Component::Bind(fields);
    FIELDS(fields, _presentImg, _tagGo, _decorImg, _decorMiniImg, _decorImageBack, _checkIcoGO, _decorImageBackCanvas,
           _foregroundTransform, _particles, _animator);
}

// Uses the animator on the cell's own node when none was bound, and hides the ribbon and the decor
// picture until a setter shows them.
void UiDailyBonusItem::OnCreated() {
    if (!_animator) _animator = GetNode().GetComponent<Stage::Animator>();
    Show(Ribbon(), false);
    if (_decorImageBackCanvas) _decorImageBackCanvas->GetNode().SetActive(false);
}

void UiDailyBonusItem::OnDestroy() {
    KillSequence();
    // The pulse scales this node, so tweens that target it are stopped as well as the sequence.
    if (_presentImg) Stage::Tweens::KillTarget(_presentImg->GetNode());
}

Core::Ref<Stage::Node> UiDailyBonusItem::Ribbon() const {
    return _tagGo ? _tagGo->Find(RibbonName) : Core::Ref<Stage::Node>();
}

// Hides the ribbon and the decor picture and brings the present image back, so running it after
// SetLabel or SetDecorImage would undo them.
void UiDailyBonusItem::ResetLook() {
    // What an earlier visit changed: the pulse, the claim's fade, the grey of a collected day.
    KillSequence();
    // PlayAnimation stops early on an empty name, so a name has to be set after SetState for the
    // cell to pulse.
    _animationName.clear();
    if (_animator) _animator->SetEnabled(true);
    if (_presentImg) {
        // The tween is killed before the scale is reset; one still running would write over the
        // 1.0.
        Stage::Tweens::KillTarget(_presentImg->GetNode());
        _presentImg->GetNode().SetLocalScale(glm::vec3(1.0f));
        _presentImg->SetEnabled(true);
    }
    if (_decorImg) _decorImg->SetEnabled(true);
    for (const auto& image : {_presentImg, _decorImg, _decorImageBack}) Tint(image, Core::Color{1, 1, 1, 1});
    if (_decorImageBackCanvas) {
        _decorImageBackCanvas->SetAlpha(1.0f);
        _decorImageBackCanvas->GetNode().SetActive(false);
    }
    Show(Ribbon(), false);
    Show(_checkIcoGO, false);
    if (_foregroundTransform) _foregroundTransform->GetNode().SetActive(false);
    for (const auto& particle : _particles) Show(particle, false);
}

void UiDailyBonusItem::SetState(EState state) {
    ResetLook();
    _eState = state;
    switch (state) {
        case EState::Closed:
            if (_foregroundTransform) _foregroundTransform->GetNode().SetActive(true);
            break;
        case EState::Current:
            break;
        case EState::Passed: {
            // A collected day stands still: the animator is off, and the pictures are greyed with
            // full alpha. ResetLook turns the animator on again for the next state.
            if (_animator) _animator->SetEnabled(false);
            Show(_checkIcoGO, true);
            const Core::Color grey{PassedTint, PassedTint, PassedTint, 1};
            for (const auto& image : {_decorImageBack, _presentImg, _decorImg}) Tint(image, grey);
            break;
        }
    }
}

void UiDailyBonusItem::SetImage(const Core::Shared<Stage::Sprite>& sprite) { Picture(_presentImg, sprite); }

// The decor picture takes the place of the present image, which is switched off here. The decor
// canvas is shown even when the sprite is missing.
void UiDailyBonusItem::SetDecorImage(const Core::Shared<Stage::Sprite>& sprite) {
    if (_decorImageBackCanvas) _decorImageBackCanvas->GetNode().SetActive(true);
    Picture(_decorImg, sprite);
    if (_presentImg) _presentImg->SetEnabled(false);
}

void UiDailyBonusItem::SetLabel(const Core::Shared<Stage::Sprite>& sprite) {
    Picture(_decorMiniImg, sprite);
    Show(Ribbon(), true);
}

// Particles depend only on the day being today, while the pulse and the animator also need an
// animation name. The animator plays only a state it has, so an unknown name still gives the
// pulse.
void UiDailyBonusItem::PlayAnimation() {
    if (_eState == EState::Current)
        for (const auto& particle : _particles) Show(particle, true);
    if (_animationName.empty()) return;
    if (_presentImg) {
        KillSequence();
        _sequence = Stage::Sequence(this).Insert(
            0, Core::DebugTweenShortcutExtensions::DOScaleDbg(_presentImg->NodeRef(), "UiDailyBonusItem::PlayAnimation",
                                                              PulseScale, PulseDuration)
                   .SetLoops(PulseLoops, Stage::LoopType::Yoyo)
                   .SetDelay(PulseDelay));
    }
    if (_animator && _animator->HasState(_animationName)) _animator->Play(_animationName);
}

void UiDailyBonusItem::DisableImageAndParticles() {
    for (const auto& particle : _particles) Show(particle, false);
    if (_presentImg) {
        _presentImg->SetEnabled(false);
        // Ends the pulse on the image just switched off, also for a cell without a decor canvas,
        // which returns before KillSequence.
        Stage::Tweens::KillTarget(_presentImg->GetNode());
    }
    if (!_decorImageBackCanvas) return;
    KillSequence();
    _sequence = Stage::Sequence(this).Insert(
        0, Core::DebugTweenShortcutExtensions::DOFadeDbg(
               _decorImageBackCanvas, "UiDailyBonusItem::DisableImageAndParticles", 0.0f, DecorFadeDuration));
}

// Replaces the handle with an empty one after the kill, so calling this again, or before any
// animation was started, has no old sequence to act on.
void UiDailyBonusItem::KillSequence() {
    _sequence.Kill();
    _sequence = {};
}

}  // namespace Quorlin::Game
