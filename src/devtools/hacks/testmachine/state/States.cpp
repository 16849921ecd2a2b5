#include "devtools/hacks/testmachine/state/States.h"

#include "devtools/hacks/testmachine/Context.h"
#include "devtools/hacks/testmachine/MachineTargets.h"
#include "framework/Debug.h"
#include "framework/tween/DOVirtualDbg.h"
#include "library/records/TutorialKinds.h"

namespace Quorlin::Game::TestMachine::State {

namespace {

/// The quest window's row to press: row 0 is the hidden row template.
constexpr int kFirstQuestRow = 1;
/// The wait before the first skin is accepted, and before the selection-end button is pressed.
constexpr float kSkinDelay = 1.0f;
constexpr float kSelectionEndAt = 1.0f;

bool Is(int trigger, TutorialTrigger expected) { return trigger == static_cast<int>(expected); }

}  // namespace

// WindowQuestOpen -----------------------------------------------------------------------------

void WindowQuestOpenState::TryBuyQuest() {
    _context->TransitionTo(StateContext::QuestBought);
    auto questId = Targets().PressQuestRow(kFirstQuestRow);
    if (!questId) return;
    _context->SetCurrentQuest(*questId);
    _context->StartQuestLog();
}

void WindowQuestOpenState::CompletedTM() {
    _context->TransitionTo(StateContext::StopTransition);
    Core::Debug::LogError("[TM] : There are no available quests and you can stopped");
}

// WindowQuestClose ----------------------------------------------------------------------------

void WindowQuestCloseState::OpenWindowQuest() {
    _context->TransitionTo(StateContext::WindowQuestOpen);
    PressQuestButtonNow();
}

// QuestBought ---------------------------------------------------------------------------------

void QuestBoughtState::OpenWindowQuest() {
    _context->TransitionTo(StateContext::WindowQuestOpen);
    PressQuestButtonLater();
}

void QuestBoughtState::Dialog() {
    _context->TransitionTo(StateContext::Dialog);
    PressCurtainNext();
}

void QuestBoughtState::SelectSkin() {
    _context->TransitionTo(StateContext::SelectSkin);
    if (!Targets().HasSkinsPanel()) return;
    KillTween();
    auto context = _context;
    _tweenDelay = Core::DOVirtualDbg::DelayedCall(
        this, "[TM] : State: " + FullName() + " SelectSkin_delayed", kSkinDelay,
        [this, context] {
            _tweenDelay = {};
            if (context) context->Targets().AcceptFirstSkin();
        },
        true);
}

void QuestBoughtState::Tutorial(int trigger) {
    if (!Is(trigger, TutorialTrigger::MainSceneEnteredWithCurrentQuestCompletableAndAnotherQuestCompleted)) return;
    Targets().AbortPlayingTutorialStep();
    OpenWindowQuest();
}

void QuestBoughtState::EndChapter() {
    _context->TransitionTo(StateContext::EndChapter);
    TapRewardOverlay();
}

void QuestBoughtState::DownloadBundles() { _context->TransitionTo(StateContext::DownloadBundles); }

// SelectSkin ----------------------------------------------------------------------------------

void SelectSkinState::OpenWindowQuest() {
    _context->TransitionTo(StateContext::WindowQuestOpen);
    PressQuestButtonLater();
}

void SelectSkinState::Dialog() {
    _context->TransitionTo(StateContext::Dialog);
    PressCurtainNext();
}

void SelectSkinState::Tutorial(int trigger) {
    if (!Is(trigger, TutorialTrigger::MakeupSceneEnteredWithCompletedQuestAndAnotherStepOpen)) return;
    _context->TransitionTo(StateContext::Tutorial);
    _sequenceTutor.Kill(false);
    _sequenceTutor = {};
    auto selection = Targets().SelectionButton();
    auto selectionEnd = Targets().SelectionEndButton();
    _sequenceTutor = Stage::Sequence(this);
    _sequenceTutor.InsertCallback(0.0f, [selection] { MachineTargets::Click(selection); })
        .InsertCallback(kSelectionEndAt, [selectionEnd] { MachineTargets::Click(selectionEnd); })
        .OnComplete([this] { _sequenceTutor = {}; });
}

void SelectSkinState::EndChapter() {
    _context->TransitionTo(StateContext::EndChapter);
    TapRewardOverlay();
}

void SelectSkinState::Dispose() {
    StateTM::Dispose();
    _sequenceTutor.Kill(false);
    _sequenceTutor = {};
}

// Dialog --------------------------------------------------------------------------------------

void DialogState::OpenWindowQuest() {
    _context->TransitionTo(StateContext::WindowQuestOpen);
    PressQuestButtonLater();
}

void DialogState::Dialog() {
    _context->TransitionTo(StateContext::Dialog);
    PressCurtainNext();
}

void DialogState::Tutorial(int trigger) {
    _context->TransitionTo(StateContext::Tutorial);
    if (Is(trigger, TutorialTrigger::MainSceneEnteredWithCurrentQuestCompletable))
        MachineTargets::Click(Targets().MenuLocationButton());
}

void DialogState::EndChapter() {
    _context->TransitionTo(StateContext::EndChapter);
    TapRewardOverlay();
}

// StopTransition ------------------------------------------------------------------------------

void StopTransitionState::OpenWindowQuest() {
    _context->TransitionTo(StateContext::WindowQuestClose);
    _context->OpenWindowQuest();
}

// EndChapter ----------------------------------------------------------------------------------

void EndChapterState::TryTakeReward() {
    _context->TransitionTo(StateContext::TakeReward);
    TapRewardOverlay();
}

// Tutorial ------------------------------------------------------------------------------------

void TutorialState::OpenWindowQuest() {
    _context->TransitionTo(StateContext::WindowQuestOpen);
    PressQuestButtonLater();
}

void TutorialState::Tutorial(int trigger) {
    if (!Is(trigger, TutorialTrigger::TutorialStepFinished)) return;
    _context->TransitionTo(StateContext::WindowQuestOpen);
    PressQuestButtonLater("Tutorial");
}

// TakeReward ----------------------------------------------------------------------------------

void TakeRewardState::OpenWindowQuest() {
    _context->TransitionTo(StateContext::WindowQuestOpen);
    PressQuestButtonLater();
}

void TakeRewardState::Dialog() {
    _context->TransitionTo(StateContext::Dialog);
    PressCurtainNext();
}

void TakeRewardState::EndChapter() {
    _context->TransitionTo(StateContext::EndChapter);
    TapRewardOverlay();
}

// DownloadBundles -----------------------------------------------------------------------------

void DownloadBundlesState::DownloadBundlesCompleted() {
    _context->TransitionTo(StateContext::WindowQuestOpen);
    if (!Targets().CloseBundlesDownloadWindow()) return;
    _context->TryBuyQuest();
}

}  // namespace Quorlin::Game::TestMachine::State
