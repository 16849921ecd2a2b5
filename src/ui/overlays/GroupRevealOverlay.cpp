/*
 * Reveals an overlay with one tween sequence: the content fades in while its groups fade and grow
 * one after another, each ending in a small punch. PrepareReveal has to come before the show,
 * since it stores the references the animations use and sets their starting state. Both animations
 * finish in the base class's done methods, which arm the tap that hides and carry the hide to its
 * end.
 */
#include "ui/overlays/GroupRevealOverlay.h"

#include <string>
#include <utility>

#include "framework/tween/DebugTweenShortcutExtensions.h"
#include "stage/canvas/CanvasGroup.h"
#include "stage/scene/Node.h"

namespace Quorlin::Game {
namespace {

using D = Core::DebugTweenShortcutExtensions;

}  // namespace

void GroupRevealOverlay::PrepareReveal(Core::Ref<Stage::CanvasGroup> content,
                                       std::vector<Core::Ref<Stage::CanvasGroup>> groups,
                                       Core::Callback<void()> onHidden) {
    _onHidden = std::move(onHidden);
    // Removed before it is added, so preparing a reused overlay again never subscribes twice, and
    // preparing it without a callback leaves no subscription.
    OnHideDone.Remove(this, &GroupRevealOverlay::OnHidden);
    if (_onHidden) OnHideDone.Add(this, &GroupRevealOverlay::OnHidden);
    _content = std::move(content);
    _groups = std::move(groups);
    if (_content) _content->SetAlpha(0);
    _groupTransforms.clear();
    for (const auto& group : _groups) {
        if (!group) continue;
        group->SetAlpha(0);
        group->GetNode().SetLocalScale(glm::vec3(0));
        _groupTransforms.push_back(group->NodeRef());
    }
}

void GroupRevealOverlay::AnimateShowChildren() {
    _sequence.Kill();
    const Core::Ref<GroupRevealOverlay> self(this);
    const std::string tag = std::string(TypeName()) + "::AnimateShowChildren ";
    _sequence = Stage::Sequence(this);
    if (_content) _sequence.Insert(0, D::DOFadeDbg(_content, tag + "1", 1, FadeDuration));
    // The tap that hides is armed when the content fade ends at 0.3 s, though later groups may
    // still be popping in.
    _sequence.InsertCallback(FadeDuration, [self] {
        if (self) self->OnAnimateShowDone();
    });
    std::size_t index = 0;
    for (const auto& group : _groups) {
        if (!group) continue;
        // The index advances only for groups that exist, so a missing one leaves no gap: starts
        // fall at 0.2, 0.45 and 0.7 s, and each punch follows 0.125 s later.
        const float at = FirstGroupAt + GroupInterval * static_cast<float>(index++);
        auto node = group->NodeRef();
        _sequence.Insert(at, D::DOFadeDbg(group, tag + "2", 1, GroupFadeDuration));
        _sequence.Insert(at, D::DOScaleDbg(node, tag + "3", 1, GroupScaleDuration));
        _sequence.Insert(at + GroupScaleDuration,
                         D::DOPunchScaleDbg(node, tag + "3", glm::vec3(PunchStrength), PunchDuration, 1, 1));
    }
}

void GroupRevealOverlay::AnimateHideChildren() {
    _sequence.Kill();
    // With no content there is no fade to wait for, so the hide is completed at once; otherwise it
    // would never end.
    if (!_content) {
        OnAnimateHideDone();
        return;
    }
    const Core::Ref<GroupRevealOverlay> self(this);
    D::DOFadeDbg(_content, std::string(TypeName()) + "::AnimateHideChildren", 0, FadeDuration).OnComplete([self] {
        if (self) self->OnAnimateHideDone();
    });
}

void GroupRevealOverlay::OnHidden(Core::Ref<Overlay> /*overlay*/) {
    OnHideDone.Remove(this, &GroupRevealOverlay::OnHidden);
    // The member is emptied before the call, so the callback runs once per PrepareReveal and may
    // itself prepare the next reveal.
    if (auto onHidden = std::exchange(_onHidden, {})) onHidden();
}

void GroupRevealOverlay::PerformDispose() {
    _sequence.Kill();
    OnHideDone.Remove(this, &GroupRevealOverlay::OnHidden);
}

}  // namespace Quorlin::Game
