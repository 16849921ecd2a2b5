#pragma once

#include <vector>

#include "base/Callback.h"
#include "base/Ref.h"
#include "stage/tween/Tween.h"
#include "ui/overlays/Overlay.h"

namespace Quorlin::Stage {
class CanvasGroup;
class Node;
}  // namespace Quorlin::Stage

namespace Quorlin::Game {

/// An overlay whose content fades in while its groups pop in one after the other, and fades out
/// on a tap of its dimming layer: the help overlays of the features.
class GroupRevealOverlay : public Overlay {
public:
    static constexpr float FadeDuration = 0.3f;
    static constexpr float FirstGroupAt = 0.2f;
    static constexpr float GroupInterval = 0.25f;
    static constexpr float GroupFadeDuration = 0.1875f;
    static constexpr float GroupScaleDuration = 0.125f;
    static constexpr float PunchStrength = 0.05f;
    static constexpr float PunchDuration = 0.125f;

protected:
    /// The fade group of the whole content and the groups revealed in order: all made clear, the
    /// groups shrunk to nothing, until the overlay shows. `onHidden`, when given, runs once the
    /// overlay has hidden.
    void PrepareReveal(Core::Ref<Stage::CanvasGroup> content, std::vector<Core::Ref<Stage::CanvasGroup>> groups,
                       Core::Callback<void()> onHidden = {});

    void AnimateShowChildren() override;
    void AnimateHideChildren() override;
    void PerformDispose() override;

private:
    void OnHidden(Core::Ref<Overlay> overlay);

    Core::Ref<Stage::CanvasGroup> _content;
    std::vector<Core::Ref<Stage::CanvasGroup>> _groups;
    std::vector<Core::Ref<Stage::Node>> _groupTransforms;
    Stage::Sequence _sequence;
    Core::Callback<void()> _onHidden;
};

}  // namespace Quorlin::Game
