/*
 * Scales an icon and its background in and out and reports the end of each run through an event.
 * PrepareForAnimation, called before a show, shrinks both parts and stores the delay that ScaleTo
 * later gives to its tweens. The show tweens are kept in fields so that they can be completed
 * early, while the hide tweens are local. Either part may be missing.
 */
#include "ui/widgets/buttons/IconButton.h"

#include "framework/tween/DebugTweenShortcutExtensions.h"
#include "stage/canvas/graphics/Image.h"
#include "stage/canvas/graphics/Text.h"
#include "stage/scene/ComponentRegistry.h"
#include "stage/scene/Node.h"
#include "stage/tween/Tweens.h"

namespace Quorlin::Game {

STAGE_REGISTER(IconButton);

using D = Core::DebugTweenShortcutExtensions;

void IconButton::Bind(Core::Fields& fields) {
    BaseButton::Bind(fields);
    FIELDS(fields, _icon, _background, _textLabel);
}

void IconButton::SetSprite(const std::string& sprite, bool resize) {
    if (!_icon) return;
    _icon->SetSprite(sprite);
    if (resize) _icon->SetNativeSize();
}

void IconButton::SetText(const std::string& text) {
    if (_textLabel) _textLabel->SetText(text);
}

void IconButton::PrepareForAnimation(float delayFactor) {
    // The delay stays until the next call, so a hide waits as long as the show before it. A factor
    // of 3 gives 3 * 0.08 = 0.24.
    _delay = delayFactor * ANIM_DELAY;
    if (_background) _background->GetNode().SetLocalScale(glm::vec3(0.0f));
    if (_icon) _icon->GetNode().SetLocalScale(glm::vec3(0.0f));
}

Stage::Tween IconButton::ScaleTo(const Core::Ref<Stage::Image>& part, const char* info, float scale, Stage::Ease ease) {
    // A missing part yields an empty tween, which RaiseWhenDone sees as inactive and passes over.
    if (!part) return {};
    return D::DOScaleDbg(part->NodeRef(), info, scale, ANIM_DURATION).SetEase(ease).SetDelay(_delay);
}

// The event is raised when the icon's tween ends; a button without an icon (a plain close button)
// raises it with its background, and one with neither part at once.
void IconButton::RaiseWhenDone(Stage::Tween& icon, Stage::Tween& background, bool shown) {
    const Core::Ref<IconButton> self(this);
    auto raise = [self, shown] {
        if (self) (shown ? self->OnShow : self->OnHide).Raise();
    };
    // Both tweens share one duration and delay, so either can mark the end; hooking just one keeps
    // the event to a single raise.
    if (icon.IsActive())
        icon.OnComplete(raise);
    else if (background.IsActive())
        background.OnComplete(raise);
    else
        raise();
}

void IconButton::AnimateShow() {
    _backgroundTween = ScaleTo(_background, "IconButton::AnimateShow", 1, Stage::Ease::OutBack);
    _iconTween = ScaleTo(_icon, "IconButton::AnimateShow(2)", 1, Stage::Ease::OutBack);
    RaiseWhenDone(_iconTween, _backgroundTween, true);
}

void IconButton::ForceAnimateShowComplete() {
    // Tweens that have ended or were never started are skipped.
    for (Stage::Tween* tween : {&_backgroundTween, &_iconTween})
        if (tween->IsActive() && !tween->IsComplete()) tween->Complete(true);
}

void IconButton::AnimateHide() {
    auto background = ScaleTo(_background, "IconButton::AnimateHide", 0, Stage::Ease::InBack);
    auto icon = ScaleTo(_icon, "IconButton::AnimateHide(2)", 0, Stage::Ease::InBack);
    RaiseWhenDone(icon, background, false);
}

void IconButton::PerformOnClick() {
    BaseButton::PerformOnClick();
    PlayClickSound();
}

void IconButton::OnDestroy() {
    // The tweens were started on the nodes of the parts, so they are killed through those nodes;
    // this also covers the hide tweens, which no field holds.
    if (_background) Stage::Tweens::KillTarget(_background->GetNode());
    if (_icon) Stage::Tweens::KillTarget(_icon->GetNode());
    _backgroundTween = {};
    _iconTween = {};
    BaseButton::OnDestroy();
}

}  // namespace Quorlin::Game
