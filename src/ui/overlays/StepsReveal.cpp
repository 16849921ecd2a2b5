/*
 * Prepares and plays a staged reveal of one content group and a list of smaller groups. `Hide`
 * sets the start values that `Reveal` animates away from, so it comes first; `Reveal` only adds
 * timed tweens to the caller's sequence, while `FadeOut` starts a tween of its own.
 */
#include "ui/overlays/StepsReveal.h"

#include <utility>

#include "framework/tween/DebugTweenShortcutExtensions.h"
#include "stage/canvas/CanvasGroup.h"
#include "stage/scene/Node.h"

namespace Quorlin::Game {

using D = Core::DebugTweenShortcutExtensions;

void StepsReveal::Hide(const Core::Ref<Stage::CanvasGroup>& content,
                       const std::vector<Core::Ref<Stage::CanvasGroup>>& groups) {
    if (content) content->SetAlpha(0);
    for (const auto& group : groups) {
        if (!group) continue;
        group->SetAlpha(0);
        group->GetNode().SetLocalScale(glm::vec3(0));
    }
}

void StepsReveal::Reveal(Stage::Sequence& sequence, const std::string& tag,
                         const Core::Ref<Stage::CanvasGroup>& content,
                         const std::vector<Core::Ref<Stage::CanvasGroup>>& groups,
                         std::function<void()> onContentShown) {
    if (content) sequence.Insert(0, D::DOFadeDbg(content, tag + "1", 1, FadeDuration));
    // Inserted even without content, so the callback keeps its place at 0.3 s.
    sequence.InsertCallback(FadeDuration, std::move(onContentShown));
    for (std::size_t i = 0; i < groups.size(); ++i) {
        if (!groups[i]) continue;
        // Index 2 starts at 0.2 + 0.25 * 2 = 0.7 s. A null group keeps its slot, leaving a pause.
        const float at = FirstGroupAt + GroupInterval * static_cast<float>(i);
        auto node = groups[i]->NodeRef();
        sequence.Insert(at, D::DOFadeDbg(groups[i], tag + "2", 1, GroupFadeDuration));
        sequence.Insert(at, D::DOScaleDbg(node, tag + "3", 1, GroupScaleDuration));
        // The punch waits for the growth to end, as both drive the scale: group 0 grows from 0.2
        // to 0.325 s.
        sequence.Insert(at + GroupScaleDuration,
                        D::DOPunchScaleDbg(node, tag + "4", glm::vec3(PunchStrength), PunchDuration, 1, 1));
    }
}

void StepsReveal::FadeOut(const std::string& tag, const Core::Ref<Stage::CanvasGroup>& content,
                          std::function<void()> onHidden) {
    if (!content) {
        onHidden();
        return;
    }
    D::DOFadeDbg(content, tag, 0, FadeDuration).OnComplete(std::move(onHidden));
}

}  // namespace Quorlin::Game
