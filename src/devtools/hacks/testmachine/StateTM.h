#pragma once

#include <string>
#include <string_view>

#include "base/Object.h"
#include "base/Ref.h"
#include "stage/tween/Tween.h"

namespace Quorlin::Stage {
class Button;
class Node;
}  // namespace Quorlin::Stage

namespace Quorlin::Game {
class WindowsHider;
}

namespace Quorlin::Game::TestMachine {

class Context;
class MachineTargets;

/// The base of the test machine's states: every report is an incorrect action here (logged and
/// ignored) but the stop, which moves to the StopTransition state. A state overrides the reports
/// it handles; it decides the next state and the press.
class StateTM : public Core::Object {
public:
    /// The namespace of the states, for the full class names in the log.
    static constexpr std::string_view kNamespace = "Quorlin::Game::TestMachine::State::";

    virtual void OpenWindowQuest();
    virtual void TryBuyQuest();
    virtual void Dialog();
    virtual void SelectSkin();
    virtual void Tutorial(int trigger);
    virtual void EndChapter();
    virtual void TryTakeReward();
    virtual void StopTransition();
    virtual void DownloadBundles();
    virtual void DownloadBundlesCompleted();
    virtual void CompletedTM();
    /// Forgets what the state found and kills its pending delayed press.
    virtual void Dispose();
    /// Kills the pending delayed press without running it.
    virtual void KillTween();

    /// The short class name ("WindowQuestOpenState").
    virtual std::string_view Name() const = 0;
    std::string FullName() const;

    void SetContext(Core::Ref<Context> context) { _context = std::move(context); }
    bool HasPendingPress() const { return _tweenDelay.IsActive(); }

protected:
    /// Logs "[TM] : Incorrect action in {state} method = {method}" as an error.
    void LogError(std::string_view method) const;
    MachineTargets& Targets() const;

    /// The skins panel, the curtain's next button and the reward overlay's dimming layer: the one
    /// found before while it lives (and, for the panel and the layer, stays shown), else found anew.
    Core::Ref<Stage::Node> TryGetSkinsPanel();
    Core::Ref<Stage::Button> TryGetCurtainBtnNext();
    Core::Ref<WindowsHider> TryGetWHRewardOverlay();

    /// Presses the quest button 1 s from now (time scale ignored), in place of a pending press;
    /// `info` names the delayed call.
    void PressQuestButtonLater(const std::string& info);
    /// The same, named "[TM] : State: {0} OpenWindowQuest_delayed".
    void PressQuestButtonLater();
    void PressQuestButtonNow();
    /// A step that the HUD starts in a room and that ends on a tap only (triggers 7 to 14: it points at
    /// the menu's room buttons, or at nothing) is aborted; true when `trigger` is one of those.
    bool AbortTapOnlyStep(int trigger);
    /// Presses the curtain's next button (a running phone chat's own button first); nothing when
    /// neither is found.
    void PressCurtainNext();
    /// Taps the reward overlay's dimming layer; nothing when the overlay or the layer is missing.
    void TapRewardOverlay();

    Core::Ref<Context> _context;
    Core::Ref<Stage::Node> _skinsPanel;
    Core::Ref<Stage::Button> _curtain_BtnNext;
    Core::Ref<WindowsHider> _windowsHiderRewardOverlay;
    Stage::Tween _tweenDelay;
};

}  // namespace Quorlin::Game::TestMachine
