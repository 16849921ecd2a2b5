#include "devtools/hacks/testmachine/StateTM.h"

#include "base/text/Format.h"
#include "devtools/hacks/testmachine/Context.h"
#include "devtools/hacks/testmachine/MachineTargets.h"
#include "framework/Debug.h"
#include "framework/tween/DOVirtualDbg.h"
#include "library/records/tutorial/TutorialKinds.h"
#include "stage/canvas/controls/Button.h"
#include "stage/scene/Node.h"
#include "ui/windows/WindowsHider.h"

namespace Quorlin::Game::TestMachine {

namespace {

/// The wait before a delayed press of the quest button, in seconds of real time.
constexpr float kQuestButtonDelay = 1.0f;

}  // namespace

std::string StateTM::FullName() const { return std::string(kNamespace) + std::string(Name()); }

void StateTM::LogError(std::string_view method) const {
    Core::Debug::LogError(Core::Format("[TM] : Incorrect action in {0} method = {1}", FullName(), method));
}

MachineTargets& StateTM::Targets() const { return _context->Targets(); }

void StateTM::OpenWindowQuest() { LogError("OpenWindowQuest"); }
void StateTM::TryBuyQuest() { LogError("TryBuyQuest"); }
void StateTM::Dialog() { LogError("ShowDialog"); }
void StateTM::SelectSkin() { LogError("SelectSkin"); }
void StateTM::Tutorial(int /*trigger*/) { LogError("Tutorial"); }
void StateTM::EndChapter() { LogError("EndChapter"); }
void StateTM::TryTakeReward() { LogError("TakeReward"); }
void StateTM::DownloadBundles() { LogError("DownloadBundles"); }
void StateTM::DownloadBundlesCompleted() { LogError("DownloadBundlesCompleted"); }
void StateTM::CompletedTM() { LogError("CompletedTM"); }

void StateTM::StopTransition() { _context->TransitionTo(StateContext::StopTransition); }

void StateTM::Dispose() {
    _skinsPanel = {};
    _curtain_BtnNext = {};
    _windowsHiderRewardOverlay = {};
    KillTween();
}

void StateTM::KillTween() {
    _tweenDelay.Kill(false);
    _tweenDelay = {};
}

Core::Ref<Stage::Node> StateTM::TryGetSkinsPanel() {
    if (!_skinsPanel || !_skinsPanel->ActiveInHierarchy()) _skinsPanel = Targets().FindSkinsPanel();
    return _skinsPanel;
}

Core::Ref<Stage::Button> StateTM::TryGetCurtainBtnNext() {
    // The button hides between conversations and is pressed all the same.
    if (!_curtain_BtnNext) _curtain_BtnNext = Targets().FindCurtainBtnNext();
    return _curtain_BtnNext;
}

Core::Ref<WindowsHider> StateTM::TryGetWHRewardOverlay() {
    // A hidden overlay is not the one that waits for the tap.
    if (!_windowsHiderRewardOverlay || !_windowsHiderRewardOverlay->GetNode().ActiveInHierarchy())
        _windowsHiderRewardOverlay = Targets().FindRewardOverlayHider();
    return _windowsHiderRewardOverlay;
}

void StateTM::PressQuestButtonLater() {
    PressQuestButtonLater(Core::Format("[TM] : State: {0} OpenWindowQuest_delayed", FullName()));
}

void StateTM::PressQuestButtonLater(const std::string& info) {
    KillTween();
    auto context = _context;
    _tweenDelay = Core::DOVirtualDbg::DelayedCall(
        this, info, kQuestButtonDelay,
        [this, context] {
            _tweenDelay = {};
            if (context) context->Targets().ClickQuestButton();
        },
        true);
}

void StateTM::PressQuestButtonNow() { Targets().ClickQuestButton(); }

bool StateTM::AbortTapOnlyStep(int trigger) {
    // The rooms' steps point at the menu's wardrobe, home and make-up buttons, or at nothing, and end on
    // a tap only; the machine has no press for them, and while one plays the HUD holds the quest window
    // back.
    if (trigger < static_cast<int>(TutorialTrigger::NotHomeSceneEnteredWithCurrentQuestAndAnotherStepOpen) ||
        trigger > static_cast<int>(TutorialTrigger::MainSceneEnteredWithCurrentLocationIsNotMatchingCurrentQuests))
        return false;
    Targets().AbortPlayingTutorialStep();
    return true;
}

void StateTM::PressCurtainNext() {
    if (auto chat = Targets().PhoneChatNext()) {
        MachineTargets::Click(chat);
        return;
    }
    MachineTargets::Click(TryGetCurtainBtnNext());
}

void StateTM::TapRewardOverlay() {
    auto hider = TryGetWHRewardOverlay();
    if (!hider) return;
    Stage::PointerEventData tap;
    hider->OnPointerClick(tap);
}

}  // namespace Quorlin::Game::TestMachine
