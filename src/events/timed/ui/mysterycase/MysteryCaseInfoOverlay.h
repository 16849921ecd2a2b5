#pragma once

#include <vector>

#include "base/Callback.h"
#include "base/Ref.h"
#include "stage/tween/Tween.h"
#include "ui/overlays/Overlay.h"

namespace Quorlin::Stage {
class CanvasGroup;
class Node;
class Text;
}  // namespace Quorlin::Stage

namespace Quorlin::Game {

using Core::Ref;

/// The mystery case explained: a title, three steps and the grand prize, one group after the
/// other popping in over a black dimming layer; a tap hides it.
class MysteryCaseInfoOverlay : public Overlay {
    STAGE_COMPONENT(MysteryCaseInfoOverlay)

public:
    static constexpr float FadeDuration = 0.3f;
    static constexpr float FirstGroupAt = 0.2f;
    static constexpr float GroupInterval = 0.25f;
    static constexpr float GroupFadeDuration = 0.1875f;
    static constexpr float GroupScaleDuration = 0.125f;
    static constexpr float PunchStrength = 0.05f;
    static constexpr float PunchDuration = 0.125f;

    /// `onDone`, when given, runs once the overlay has hidden.
    void Load(Core::Callback<void()> onDone);

    void Bind(Core::Fields& fields) override;

protected:
    void AnimateShowChildren() override;
    void AnimateHideChildren() override;
    void PerformDispose() override;

private:
    void OnHidden(Ref<Overlay> overlay);

    Ref<Stage::CanvasGroup> _canvasGroup;
    std::vector<Ref<Stage::CanvasGroup>> _groups;
    Ref<Stage::Text> _title, _step1, _step2, _step3, _grandPrizeCount, _continueText;
    std::vector<Ref<Stage::Node>> _groupTransforms;
    Stage::Sequence _sequence;
    Core::Callback<void()> _onDone;
};

}  // namespace Quorlin::Game
