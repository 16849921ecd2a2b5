#pragma once

#include <functional>
#include <string>
#include <vector>

#include "base/Ref.h"
#include "stage/tween/Tween.h"

namespace Quorlin::Stage {
class CanvasGroup;
}

namespace Quorlin::Game {

/// The reveal of the help overlays: the content fades in, then its groups pop in one after the
/// other, each fading and growing from nothing with a small punch at the end.
struct StepsReveal {
    static constexpr float FadeDuration = 0.3f;
    static constexpr float FirstGroupAt = 0.2f;
    static constexpr float GroupInterval = 0.25f;
    static constexpr float GroupFadeDuration = 0.1875f;
    static constexpr float GroupScaleDuration = 0.125f;
    static constexpr float PunchStrength = 0.05f;
    static constexpr float PunchDuration = 0.125f;

    /// Everything invisible and the groups at scale 0, ready for `Reveal`.
    static void Hide(const Core::Ref<Stage::CanvasGroup>& content,
                     const std::vector<Core::Ref<Stage::CanvasGroup>>& groups);
    /// Fills `sequence`: `onContentShown` runs when the content has faded in.
    static void Reveal(Stage::Sequence& sequence, const std::string& tag, const Core::Ref<Stage::CanvasGroup>& content,
                       const std::vector<Core::Ref<Stage::CanvasGroup>>& groups, std::function<void()> onContentShown);
    /// Fades the content out; `onHidden` runs at the end, at once without content.
    static void FadeOut(const std::string& tag, const Core::Ref<Stage::CanvasGroup>& content,
                        std::function<void()> onHidden);
};

}  // namespace Quorlin::Game
