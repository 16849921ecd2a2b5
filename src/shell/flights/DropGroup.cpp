/*
 * Plays the pop-in and float-away of an icon and a count through one shared tween sequence.
 * PrepareForAnimation shrinks both parts to nothing, Show grows them one after the other, and Hide
 * fades them while lifting the whole node. Each run ends by raising its event, and starting one
 * kills the other.
 */
#include "shell/flights/DropGroup.h"

#include "framework/tween/DebugTweenShortcutExtensions.h"
#include "stage/canvas/graphics/Image.h"
#include "stage/canvas/graphics/Text.h"
#include "stage/scene/ComponentRegistry.h"
#include "stage/scene/Node.h"

namespace Quorlin::Game {

STAGE_REGISTER(DropGroup);

using D = Core::DebugTweenShortcutExtensions;

void DropGroup::SetDropCount(int count, const std::string& prefix) {
    if (_count) _count->SetText(prefix + std::to_string(count));
}

void DropGroup::PrepareForAnimation(float /*delay*/) {
    if (_icon) _icon->GetNode().SetLocalScale(glm::vec3(0.0f));
    if (_count) _count->GetNode().SetLocalScale(glm::vec3(0.0f));
}

void DropGroup::Show() {
    // The old run is stopped first, or two sequences would drive the same nodes.
    _sequence.Kill();
    _sequence = Stage::Sequence(this);
    if (_icon)
        _sequence.Append(
            D::DOScaleDbg(_icon->NodeRef(), "DropGroup:Show(1)", 1.0f, ANIM_DURATION).SetEase(Stage::Ease::OutBack));
    if (_count)
        _sequence.Append(
            D::DOScaleDbg(_count->NodeRef(), "DropGroup:Show(2)", 1.0f, ANIM_DURATION).SetEase(Stage::Ease::OutBack));
    _sequence.AppendCallback([this] { OnShow.Raise(); });
}

void DropGroup::Hide() {
    _sequence.Kill();
    _sequence = Stage::Sequence(this);
    _sequence.Append(
        D::DOScaleDbg(NodeRef(), "DropGroup:Hide(1)", HIDE_SCALE, ANIM_DURATION).SetEase(Stage::Ease::InBack));
    if (_icon) _sequence.Append(D::DOFadeDbg(_icon, "DropGroup:Hide(2)", 0.0f, ANIM_DURATION));
    if (_count) _sequence.Append(D::DOFadeDbg(Ref<Stage::Graphic>(_count), "DropGroup:Hide(3)", 0.0f, ANIM_DURATION));
    // The target height is worked out when Hide is called, not when this step starts. With both
    // parts set, the steps take 3 * 0.24 + 0.48 = 1.2 seconds before OnHide.
    _sequence.Append(
        D::DOMoveYDbg(NodeRef(), "DropGroup:Hide(4)", GetNode().Position().y + HIDE_RISE, 2 * ANIM_DURATION));
    _sequence.AppendCallback([this] { OnHide.Raise(); });
}

void DropGroup::ClearAnimation() { _sequence.Kill(); }

// The callbacks hold a bare `this`, so the sequence must not outlive the component.
void DropGroup::OnDestroy() { _sequence.Kill(); }

void DropGroup::Bind(Core::Fields& fields) {
    Component::Bind(fields);
    FIELDS(fields, _icon, _count);
}

}  // namespace Quorlin::Game
