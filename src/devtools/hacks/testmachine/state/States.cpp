/*
 * Implements the reactions of the test machine's states to the reports that reach them. A handler
 * typically moves the context to the next state first and then makes the press, because a press
 * can bring the next report at once and that report must meet the new state. The usual round is
 * quest window, row press, then conversations, skins, tutorials or rewards, and back to the quest
 * window. Delayed presses are held by the state that scheduled them, even though the context has
 * moved on by then. All lookups and clicks on the game's screens go through MachineTargets.
 */
#include "devtools/hacks/testmachine/state/States.h"

#include "base/text/Format.h"
#include "devtools/hacks/testmachine/Context.h"
#include "devtools/hacks/testmachine/MachineTargets.h"
#include "framework/Debug.h"
#include "framework/tween/DOVirtualDbg.h"
#include "library/records/tutorial/TutorialKinds.h"
#include "stage/scene/Node.h"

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
    // Comes before the row press: a DownloadBundles report made during the press is handled by
    // QuestBought, while this state would log it as an incorrect action.
    _context->TransitionTo(StateContext::QuestBought);
    if (!_quests || !_quests->ActiveInHierarchy()) _quests = Targets().FindQuestList();
    // Row 1 needs at least two children: a list holding just the template has a count of 1, 1 <= 1
    // holds, and nothing is pressed. The machine stays in QuestBought in that case.
    if (!_quests || _quests->ChildCount() <= static_cast<std::size_t>(kFirstQuestRow)) return;
    _questItem = _quests->Child(kFirstQuestRow);
    // A row without a quest id is neither logged nor pressed. The id is set as the current quest
    // before the quest log starts.
    if (auto questId = Targets().QuestIdOfRow(_questItem)) {
        _context->SetCurrentQuest(*questId);
        _context->StartQuestLog();
        // The press may report to the machine at once (a quest that waits for its bundles).
        Targets().PressQuestRow(_questItem);
    }
    _questItem = {};
}

void WindowQuestOpenState::CompletedTM() {
    _context->TransitionTo(StateContext::StopTransition);
    Core::Debug::LogError("[TM] : There are no available quests and you can stopped");
}

void WindowQuestOpenState::Dispose() {
    StateTM::Dispose();
    _questItem = {};
    _quests = {};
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
    // The panel is looked up twice: here, to schedule nothing when none is shown, and again after
    // the delay, since the panel may have been hidden or replaced by then.
    if (!TryGetSkinsPanel()) return;
    // The skin press shares _tweenDelay with the delayed quest button press, so whichever is
    // pending is dropped before the new one is stored.
    KillTween();
    auto context = _context;
    _tweenDelay = Core::DOVirtualDbg::DelayedCall(
        this, Core::Format("[TM] : State: {0} SelectSkin_delayed", FullName()), kSkinDelay,
        [this, context] {
            // Cleared before the skin is accepted: clearing it afterwards would lose the handle of
            // a call scheduled in the meantime.
            _tweenDelay = {};
            if (!context) return;
            if (auto panel = TryGetSkinsPanel()) context->Targets().AcceptFirstSkin(panel);
        },
        true);
}

// Tap-only steps, for example trigger 7, and the "another quest completed" step are aborted, and
// the quest window is asked for a second later. Other triggers are ignored without a log entry and
// leave the state as it is.
void QuestBoughtState::Tutorial(int trigger) {
    if (AbortTapOnlyStep(trigger)) {
        OpenWindowQuest();
        return;
    }
    if (!Is(trigger, TutorialTrigger::MainSceneEnteredWithCurrentQuestCompletableAndAnotherQuestCompleted)) return;
    Targets().AbortPlayingTutorialStep();
    OpenWindowQuest();
}

// The first of two taps on the reward overlay; the second follows in EndChapterState when the
// TryTakeReward report comes.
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
    // The make-up step is picked out before AbortTapOnlyStep sees the trigger, so it is played
    // through with two presses instead of being aborted.
    if (!Is(trigger, TutorialTrigger::MakeupSceneEnteredWithCompletedQuestAndAnotherStepOpen)) {
        if (!AbortTapOnlyStep(trigger)) return;
        // The skins panel's hint shows with the panel: the skin is still to be accepted.
        if (!Is(trigger, TutorialTrigger::WardrobeSceneEnteredWithCurrentQuestAndAnotherStepOpen)) OpenWindowQuest();
        return;
    }
    _context->TransitionTo(StateContext::Tutorial);
    _sequenceTutor.Kill(false);
    _sequenceTutor = {};
    // Both buttons are looked up now and the callbacks keep these references. The selection button
    // is clicked at 0 s and the selection-end button at 1 s, after which the handle is cleared.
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
    // The base's KillTween knows nothing of this sequence; left alive, it could still click the
    // selection-end button after the state was disposed.
    _sequenceTutor.Kill(false);
    _sequenceTutor = {};
}

// Dialog --------------------------------------------------------------------------------------

void DialogState::OpenWindowQuest() {
    _context->TransitionTo(StateContext::WindowQuestOpen);
    PressQuestButtonLater();
}

void DialogState::Dialog() {
    // Repeated phrases re-enter the same state, with one press of the next button for each report.
    _context->TransitionTo(StateContext::Dialog);
    PressCurtainNext();
}

void DialogState::Tutorial(int trigger) {
    if (AbortTapOnlyStep(trigger)) {
        OpenWindowQuest();
        return;
    }
    // A story that ends on a conversation brings the home screen's "another quest completed" step in
    // while the machine is still here; nothing but the quest button ends that step, so it is taken as
    // after a quest bought: the step is aborted and the quest window opened.
    if (Is(trigger, TutorialTrigger::MainSceneEnteredWithCurrentQuestCompletableAndAnotherQuestCompleted)) {
        Targets().AbortPlayingTutorialStep();
        OpenWindowQuest();
        return;
    }
    // Whatever trigger is left counts as a step that plays. Just the completable quest step gets a
    // press here, on the menu's location button; for the others the machine waits in TutorialState
    // for the next report.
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
    // Hands the same report on through WindowQuestClose, which moves to WindowQuestOpen and
    // presses the quest button without a delay. The transition must come first, or the report
    // would return to this state.
    _context->TransitionTo(StateContext::WindowQuestClose);
    _context->OpenWindowQuest();
}

// EndChapter ----------------------------------------------------------------------------------

void EndChapterState::TryTakeReward() {
    _context->TransitionTo(StateContext::TakeReward);
    TapRewardOverlay();
}

void EndChapterState::Tutorial(int trigger) {
    // A hint that shows over the reward overlay: the overlay is still to be tapped, and the HUD reports
    // the quest window once it has closed.
    if (!AbortTapOnlyStep(trigger)) StateTM::Tutorial(trigger);
}

// Tutorial ------------------------------------------------------------------------------------

void TutorialState::OpenWindowQuest() {
    _context->TransitionTo(StateContext::WindowQuestOpen);
    PressQuestButtonLater();
}

void TutorialState::Tutorial(int trigger) {
    if (AbortTapOnlyStep(trigger)) {
        OpenWindowQuest();
        return;
    }
    // Triggers other than the step's end are ignored without a log entry, and the machine goes on
    // waiting.
    if (!Is(trigger, TutorialTrigger::TutorialStepFinished)) return;
    _context->TransitionTo(StateContext::WindowQuestOpen);
    PressQuestButtonLater(Core::Format("[TM] : State: {0} Tutorial_delayed", FullName()));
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

void TakeRewardState::Tutorial(int trigger) {
    // Unlike TutorialState, a trigger that is not tap-only is logged here as an incorrect action.
    if (!AbortTapOnlyStep(trigger)) {
        StateTM::Tutorial(trigger);
        return;
    }
    OpenWindowQuest();
}

// DownloadBundles -----------------------------------------------------------------------------

void DownloadBundlesState::DownloadBundlesCompleted() {
    // TryBuyQuest below needs WindowQuestOpen as the current state, which finds the row and
    // presses it again. Without a download window no press is made, and the machine waits there
    // for the next TryBuyQuest report.
    _context->TransitionTo(StateContext::WindowQuestOpen);
    if (!_bundlesDownloadWindow || !_bundlesDownloadWindow->ActiveInHierarchy())
        _bundlesDownloadWindow = Targets().FindBundlesDownloadWindow();
    if (!_bundlesDownloadWindow) return;
    Targets().CloseBundlesDownloadWindow(_bundlesDownloadWindow);
    _context->TryBuyQuest();
}

void DownloadBundlesState::Dispose() {
    StateTM::Dispose();
    _bundlesDownloadWindow = {};
}

}  // namespace Quorlin::Game::TestMachine::State
