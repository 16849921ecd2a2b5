#pragma once

#include <functional>
#include <vector>

#include "base/Object.h"
#include "base/Ref.h"
#include "stage/tween/Tween.h"

namespace Quorlin::Stage {
class Node;
}

namespace Quorlin::Game {

class DecorLibItem;

/// Plays the bounce that greets a newly set decor variant (its mesh cards squash and settle one
/// after another) and the looping glow of a decor being tried. At most one of each runs at a time
/// across all decors; it lives for the process.
class SceneDecorShowAnimationController : public Core::Object {
public:
    /// Stagger between the cards of one bounce, in seconds.
    static constexpr float BOUNCE_STAGGER = 0.045f;
    /// The glow's peak emission, as a share of the starting one, and its half period.
    static constexpr float GLOW_PEAK = 1.15f;
    static constexpr float GLOW_HALF_PERIOD = 0.75f;

    static SceneDecorShowAnimationController& Instance();

    /// Bounces the variant when the decor record asks for "bouncing" (no restart while it runs).
    void TryAnimateShow(const DecorLibItem* decor, Core::Ref<Stage::Node> variant);
    void AnimateShow(const DecorLibItem* decor);
    void AnimateBouncing();
    void AnimateHighlighting(Core::Ref<Stage::Node> variant);
    void AnimateHighlightings(const std::vector<Core::Ref<Stage::Node>>& variants);
    /// Stops the glow; every card gets its starting emission back.
    void StopHighlighting();
    /// Stops the bounce (at its end) and the glow.
    void Kill();

    bool IsBouncing() const;
    bool IsHighlighting() const;

private:
    void KillBounce();

    Core::Ref<Stage::Node> _currentDecorVariant;
    Stage::Sequence _bounceSequence;
    Stage::Sequence _highlightSequence;
    std::vector<std::function<void()>> _restoreEmissions;
};

}  // namespace Quorlin::Game
