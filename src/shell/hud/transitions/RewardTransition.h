#pragma once

#include "shell/hud/transitions/OverlayTransition.h"
#include "stage/tween/Tween.h"

namespace Quorlin::Stage {
class CanvasGroup;
}

namespace Quorlin::Game {

class RewardOverlayPresent;

/// The reward overlay's transition: the background unrolls and the shine fades in while the
/// present pops; the hide rolls them back and is complete only once the overlay's own part (its
/// items flying to the HUD) is done too. It hides on its own, not on a tap.
class RewardTransition : public OverlayTransition {
    STAGE_COMPONENT(RewardTransition)

public:
    static constexpr float ShowDuration = 0.5f;
    static constexpr float HideDuration = 0.4f;
    static constexpr float kIdleAt = 0.4f;

    bool NeedClickForHide() const override { return false; }
    void Show() override;
    void Hide() override;
    void SetPresentEnabled(bool enabled) { _presentEnabled = enabled; }
    /// The overlay's own part of the hide is done.
    void CompleteOverlay();

    void Bind(Core::Fields& fields) override;

protected:
    virtual void ShowPresent(Core::Callback<void()> onDone);
    /// What a subclass adds to the hide, played from its start.
    virtual Stage::Sequence AdditionalHide() { return Stage::Sequence(this); }

private:
    void CompleteMainShow();
    void CompletePresent();
    void CompleteTransition();
    void TryCompleteShow();
    void TryCompleteHide();

    Core::Ref<Stage::Node> _backGround;
    Core::Ref<RewardOverlayPresent> _present;
    Core::Ref<Stage::CanvasGroup> _shining;
    Stage::Sequence _sequence;
    bool _overlayDone = false;
    bool _transitionDone = false;
    bool _mainShowDone = false;
    bool _presentDone = false;
    bool _presentEnabled = true;
};

}  // namespace Quorlin::Game
