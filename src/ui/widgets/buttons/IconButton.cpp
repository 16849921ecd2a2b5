#include "ui/widgets/buttons/IconButton.h"

#include "framework/tween/DebugTweenShortcutExtensions.h"
#include "stage/canvas/Image.h"
#include "stage/canvas/Text.h"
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
    _delay = delayFactor * ANIM_DELAY;
    if (_background) _background->GetNode().SetLocalScale(glm::vec3(0.0f));
    if (_icon) _icon->GetNode().SetLocalScale(glm::vec3(0.0f));
}

Stage::Tween IconButton::ScaleTo(const Core::Ref<Stage::Image>& part, const char* info, float scale, Stage::Ease ease) {
    // A missing part gets a tween whose guard fails at once and names the caller.
    Core::Ref<Stage::Node> node = part ? part->NodeRef() : Core::Ref<Stage::Node>();
    return D::DOScaleDbg(node, info, scale, ANIM_DURATION).SetEase(ease).SetDelay(_delay);
}

void IconButton::AnimateShow() {
    _backgroundTween = ScaleTo(_background, "IconButton::AnimateShow", 1, Stage::Ease::OutBack);
    const Core::Ref<IconButton> self(this);
    _iconTween = ScaleTo(_icon, "IconButton::AnimateShow(2)", 1, Stage::Ease::OutBack).OnComplete([self] {
        if (self) self->OnShow.Raise();
    });
}

void IconButton::ForceAnimateShowComplete() {
    for (Stage::Tween* tween : {&_backgroundTween, &_iconTween})
        if (tween->IsActive() && !tween->IsComplete()) tween->Complete(true);
}

void IconButton::AnimateHide() {
    ScaleTo(_background, "IconButton::AnimateHide", 0, Stage::Ease::InBack);
    const Core::Ref<IconButton> self(this);
    ScaleTo(_icon, "IconButton::AnimateHide(2)", 0, Stage::Ease::InBack).OnComplete([self] {
        if (self) self->OnHide.Raise();
    });
}

void IconButton::PerformOnClick() {
    BaseButton::PerformOnClick();
    PlayClickSound();
}

void IconButton::OnDestroy() {
    if (_background) Stage::Tweens::KillTarget(_background->GetNode());
    if (_icon) Stage::Tweens::KillTarget(_icon->GetNode());
    _backgroundTween = {};
    _iconTween = {};
    BaseButton::OnDestroy();
}

}  // namespace Quorlin::Game
