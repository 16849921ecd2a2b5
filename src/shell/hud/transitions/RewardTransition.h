#pragma once

#include "base/Callback.h"
#include "base/Ref.h"
#include "shell/hud/transitions/OverlayTransition.h"
#include "stage/tween/Tween.h"

namespace Quorlin::Stage {
class CanvasGroup;
class Node;
}  // namespace Quorlin::Stage

namespace Quorlin::Game {

class RewardOverlayPresent;

/// The reward overlays' transition: the background strip grows in with a shine while the present
/// pops up and starts idling; the hide shrinks them away and completes only once the overlay has
/// also finished its own part (the icons flying to the HUD). No tap hides it.
class RewardTransition : public OverlayTransition {
    STAGE_COMPONENT(RewardTransition)

public:
    static constexpr float ShowDuration = 0.5f;
    static constexpr float HideDuration = 0.4f;
    static constexpr float IdleAt = 0.4f;
    static constexpr const char* Idle = "idle";

    void SetPresentEnabled(bool enabled) { _presentEnabled = enabled; }
    bool PresentEnabled() const { return _presentEnabled; }
    /// The overlay's own part of the hide is done.
    void CompleteOverlay();

    void Show() override;
    void Hide() override;
    bool NeedClickForHide() const override { return false; }

    void Bind(Core::Fields& fields) override;

protected:
    /// The present pops up; `onDone` when it is at full size.
    virtual void ShowPresent(Core::Callback<void()> onDone);
    /// A tween played with the hide; the base's is empty.
    virtual Stage::Tween AdditionalHide();

private:
    void CompleteMainShow();
    void CompletePresent();
    void TryCompleteShow();
    void CompleteTransition();
    void TryCompleteHide();

    Core::Ref<Stage::Node> _backGround;
    Core::Ref<RewardOverlayPresent> _present;
    Core::Ref<Stage::CanvasGroup> _shining;
    bool _overlayDone = false, _transitionDone = false, _mainShowDone = false, _presentDone = false;
    bool _presentEnabled = true;
    Stage::Sequence _sequence;
};

}  // namespace Quorlin::Game
