/*
 * Plays tutorial steps one at a time, from a trigger through show, action and hide to saved
 * progress. ActivateTrigger picks a step and StartStepPlaying loads it; ShowStepGfx brings up the
 * dimming, graphics and bubble, and OnShowGfxProcessDone then opens the screen for the action.
 * FinishStepPlaying or AbortPlaying leads into RunHideProcess, whose callback lets go of the step.
 * _playingStepController stays set until that hide is over, and _currentGfxProcess holds the show
 * or hide under way. Init has to come first, since it supplies the steps and tools, and Dispose
 * takes them down.
 */
#include "tutorial/TutorialController.h"

#include <algorithm>
#include <stdexcept>

#include "base/text/Format.h"
#include "framework/app/AppContent.h"
#include "framework/log/SkipperWidget.h"
#include "framework/log/Syslog.h"
#include "framework/log/TestMachineQuestWidget.h"
#include "framework/process/ConditionalProcess.h"
#include "library/core/ControlLibrary.h"
#include "library/core/LocaleLibrary.h"
#include "library/records/tutorial/TutorialStepLibrary.h"
#include "net/analytics/GameAnalyticsController.h"
#include "net/analytics/GameEventName.h"
#include "net/analytics/records/TutorialData.h"
#include "net/assets/GameAssetsController.h"
#include "net/assets/factories/IAssetFactory.h"
#include "player/Player.h"
#include "player/controllers/TutorialController.h"
#include "stage/canvas/ScreenMetrics.h"
#include "stage/canvas/graphics/Text.h"
#include "stage/scene/Node.h"
#include "stage/scene/Time.h"
#include "tutorial/TutorialStepController.h"
#include "tutorial/tools/TutorialArrowTool.h"
#include "tutorial/tools/TutorialBubble.h"
#include "tutorial/tools/TutorialHandTool.h"
#include "tutorial/tools/TutorialHider.h"
#include "tutorial/tools/TutorialInteractionLocker.h"
#include "tutorial/triggers/TutorialTriggerControllers.h"

namespace Quorlin::Game::Tutorial {

namespace {

using Skipper = Core::SkipperWidget;
using Async = Core::Callback<void(Core::ProcessDone)>;
using Sync = Core::Callback<void()>;

// The main UI asset factory finds both objects by these names, so they have to match the assets.
constexpr const char* kBubbleTemplate = "TutorialBubble";
constexpr const char* kSkipHintTemplate = "SkipHintText";
/// How many predecessors a chain may have before it counts as a loop.
constexpr int kMaxChainLength = 1000;

// What Instance() hands out. Create and Init both set it, and Dispose clears it only if it still
// points at the runner being disposed.
Core::Ref<TutorialController>& CurrentTutorialController() {
    static Core::Ref<TutorialController> current;
    return current;
}

// The hold that keeps a runner made by Create alive until its Dispose lets go.
Core::Shared<TutorialController>& Kept() {
    static Core::Shared<TutorialController> kept;
    return kept;
}

// Null while there is no player; ActivateTrigger then treats no step as closed, and
// SaveStepChainComplete stores nothing.
Core::Ref<PlayerController::Controllers::TutorialController> SavedSteps() {
    auto player = Player::Instance();
    return player ? player->Tutorial() : nullptr;
}

// For step 12 and "abort" this gives "step id12: abort".
std::string StepLine(const TutorialStepLibItem& step, const char* what) {
    return "step id" + std::to_string(step.id) + ": " + what;
}

// Record has to be constructible from an event name and a broadcast channel and to have a `step`
// field, as the start and complete records used below do.
template <class Record>
void LogTutorialEvent(std::string_view name, int stepId) {
    Record record(name, EBroadcastChannel::Default);
    record.step = static_cast<std::uint32_t>(stepId);
    GameAnalyticsController::LogEvent(record);
}

// The runner's own tools; they keep themselves in their Instance fields while held here.
Core::Shared<TutorialArrowTool>& ArrowTool() {
    static Core::Shared<TutorialArrowTool> tool;
    return tool;
}
Core::Shared<TutorialHandTool>& HandTool() {
    static Core::Shared<TutorialHandTool> tool;
    return tool;
}

}  // namespace

Core::Ref<TutorialController> TutorialController::Instance() { return CurrentTutorialController(); }

Core::Ref<TutorialController> TutorialController::Create() {
    auto runner = Core::MakeShared<TutorialController>();
    CurrentTutorialController() = runner;
    Kept() = runner;
    return runner;
}

void TutorialController::Log(const std::string& message) { Core::Syslog::LogInfo("Tutorial: " + message); }

TutorialController::TutorialController() = default;

TutorialController::~TutorialController() = default;

// Without a step library the list stays empty: the tools are still made, but no trigger finds a
// step to start.
void TutorialController::Init() {
    std::vector<Core::Shared<TutorialStepLibItem>> steps;
    if (auto library = TutorialStepLibrary::Instance()) steps = library->EnumerateItems();
    Init(std::move(steps));
}

// Registers this runner as the current one too, so a runner that was not made by Create is also
// reachable through Instance().
void TutorialController::Init(std::vector<Core::Shared<TutorialStepLibItem>> steps) {
    CurrentTutorialController() = Core::Ref<TutorialController>(this);
    auto* content = Core::AppContent::Instance();
    _interactionLocker =
        Core::MakeShared<TutorialInteractionLocker>(content ? content->Tutorial.NonGuiInteractionLocker : nullptr);
    _steps = std::move(steps);
    // CheckStep comes before InitController, so a broken record throws out of Init before its
    // trigger controller is set up, and before the hider, bubble and tools below are made.
    if (ENABLED)
        for (const auto& step : _steps) {
            CheckStep(*step);
            step->InitController();
        }
    _hider = Core::MakeShared<TutorialHider>(content ? content->Tutorial.Hider : nullptr);
    auto assets = GameAssetsController::Instance();
    auto factory = assets ? assets->MainUi() : nullptr;
    // The bubble needs both the factory and its layer. When either is missing, _bubble stays null
    // and the show and hide code passes over it.
    if (factory && content && content->Tutorial.ContentLayer) {
        auto bubble = factory->InstantiateObject(kBubbleTemplate, content->Tutorial.ContentLayer, true);
        _bubble = bubble ? bubble->GetComponent<TutorialBubble>() : nullptr;
        if (_bubble) _bubble->Init();
    }
    ArrowTool() = Core::MakeShared<TutorialArrowTool>();
    HandTool() = Core::MakeShared<TutorialHandTool>();
    // Removed before it is added, so a second Init does not leave two subscriptions and relayout
    // calls for each screen change.
    Stage::ScreenMetrics::Changed().Remove(this, &TutorialController::OnScreenChanged);
    Stage::ScreenMetrics::Changed().Add(this, &TutorialController::OnScreenChanged);
    if (factory && content && content->Tutorial.Layer) {
        _skipHintText = factory->InstantiateObject(kSkipHintTemplate, content->Tutorial.Layer, true);
        if (_skipHintText) {
            // Hidden until OnStepTimeout shows it; StopTimeoutWatch hides it again.
            _skipHintText->SetActive(false);
            auto locale = LocaleLibrary::Instance();
            if (auto text = _skipHintText->GetComponent<Stage::Text>(); text && locale && locale->Locale())
                text->SetText(locale->Locale()->tutorial.tapToSkip);
        }
    }
}

// Throws with the step's id in the message when a record could not play. Step 12 with a trigger
// and bubble text but no target object passes while actionMode is off and fails once it is on;
// with neither object nor text it fails either way.
void TutorialController::CheckStep(const TutorialStepLibItem& step) {
    const auto fail = [&step](const char* message) { throw std::runtime_error(Core::Format(message, step.id)); };
    if (step.trigger.Type() == TutorialTrigger::None) fail("Tutorial step (id{0}) requires a trigger!");
    if (step.actionMode && step.object.Type() == TutorialObject::None)
        fail("Tutorial step (id{0}) requires target object or m3-mode for action!");
    if (step.object.Type() == TutorialObject::None && step.bubble.text.empty())
        fail("Tutorial step (id{0}) requires message or target object or m3-mode for show!");
}

// Null when idle. A step that is being hidden still counts, since it is let go only when its hide
// has ended.
Core::Shared<TutorialStepLibItem> TutorialController::PlayingStep() const {
    return _playingStepController ? _playingStepController->Step() : nullptr;
}

bool TutorialController::IsLockingAllGui() const { return _interactionLocker && _interactionLocker->IsLockingAllGui(); }

bool TutorialController::IsLockingAll() const { return _interactionLocker && _interactionLocker->IsLockingAll(); }

// Starts at most one step: the first in list order that has this trigger, is allowed by its
// trigger controller and is not closed. During play the trigger is dropped, unless it may wait and
// the single waiting slot is free. If A and then B ask to wait during one step, A is kept and B is
// lost.
void TutorialController::ActivateTrigger(TutorialTrigger trigger, bool allowWaitTillCurrentStepDone) {
    if (!ENABLED) return;
    if (IsPlaying()) {
        if (allowWaitTillCurrentStepDone && _scheduledTrigger == TutorialTrigger::None) _scheduledTrigger = trigger;
        return;
    }
    // Steps of a level start play on every start of their level.
    const bool testClosed = trigger != TutorialTrigger::Match3UsualLevelStarted;
    auto saved = SavedSteps();
    for (const auto& step : _steps) {
        if (step->trigger.Type() != trigger) continue;
        // A step whose controller is missing or of another type is passed over, and the search
        // goes on to the next one.
        auto* controller = dynamic_cast<TutorialTriggerController*>(step->TriggerController().Get());
        if (!controller || !controller->TestActivationAllowed()) continue;
        if (testClosed && saved && saved->IsStepClosed(step->id)) continue;
        // Zero marks a step whose start has not been logged yet; OnShowGfxProcessDone logs it and
        // sets the time. The timeout flag must not carry over from the step before, or this one
        // would end its chain early.
        _playingStepStartTime = 0;
        _playingStepIsOutOfTime = false;
        StartStepPlaying(step);
        return;
    }
}

// Callers must make sure that no step is held, for a second start throws. The step becomes the
// playing one before its load, so code reached from Load already sees it as playing.
void TutorialController::StartStepPlaying(const Core::Shared<TutorialStepLibItem>& step) {
    Log(StepLine(*step, "start playing"));
    if (_playingStepController) throw std::runtime_error("error!");
    _playingStepController = Core::MakeShared<TutorialStepController>();
    auto controller = _playingStepController;
    try {
        controller->Load(step);
    } catch (...) {
        // A broken record still stops the start, but leaves the runner idle rather than playing
        // a step that can never show.
        _playingStepController.Reset();
        controller->Dispose(false);
        throw;
    }
    // Listened to only once the load is over: a target missing at load is handled below, never
    // from inside the step's own Load.
    controller->TargetUnavailableEvent.Add(this, &TutorialController::OnTargetUnavailable);
    Skipper::AddSkipHandler(this, &TutorialController::ForceAbortTutorialPlaying,
                            Skipper::SkipHandlerTagType::SkipTutorial);
    // The target may have gone missing during Load, before the subscription above existed, so the
    // state is asked for here as well.
    if (controller->IsTargetUnavailable()) {
        OnTargetUnavailable();
        return;
    }
    // A step that became ready during Load would not raise the event again for a late listener, so
    // the event is used only when the step is not ready yet.
    if (controller->IsReadyForInteraction())
        ShowStepGfx();
    else
        controller->ReadyForInteractionEvent.Add(this, &TutorialController::ShowStepGfx);
}

// Shows the step behind a full lock. The dimming comes first when the step needs it, then the
// graphics and the bubble side by side; without dimming these two start at once. Does nothing
// while another show or hide is held.
void TutorialController::ShowStepGfx() {
    auto step = _playingStepController;
    if (!step || _currentGfxProcess) return;
    Log(StepLine(*step->Step(), "show gfx"));
    step->ReadyForInteractionEvent.Remove(this, &TutorialController::ShowStepGfx);
    ActivateInteractionLocker(true);
    auto process = Core::MakeShared<Core::ConditionalProcess>(false, "TutorialController.ShowStepGfx");
    Core::ConditionalProcess::Handle hider;
    if (step->NeedsHider() && _hider)
        hider = process->AddAsyncAction(Async(this, [this, step](Core::ProcessDone done) {
            if (_hider)
                _hider->Show(step->EnumerateHolesForHider(), std::move(done));
            else
                done();
        }));
    auto gfx = process->AddAsyncAction(Async(this, [step](Core::ProcessDone done) { step->ShowGfx(std::move(done)); }));
    if (hider) gfx->AddRequirements(hider);
    if (step->NeedsTextBubble() && _bubble) {
        auto bubble = process->AddAsyncAction(Async(this, [this, step](Core::ProcessDone done) {
            if (_bubble)
                _bubble->Show(step->Step()->bubble, std::move(done));
            else
                done();
        }));
        if (hider) bubble->AddRequirements(hider);
    }
    // Stored before Execute, because OnShowGfxProcessDone may be called from inside it and clears
    // the field. Stored afterwards, a finished process would stay there and block later shows.
    _currentGfxProcess = process;
    _currentGfxProcessHides = false;
    process->Execute(Sync(this, &TutorialController::OnShowGfxProcessDone));
}

// Turns the shown step over to the player: the full lock is replaced by one that leaves out the
// objects needed for the action, or by none if the step needs no locker. Then the timeout and the
// action tracking start.
void TutorialController::OnShowGfxProcessDone() {
    _currentGfxProcess.Reset();
    TryDeactivateInteractionLocker();
    auto step = _playingStepController;
    if (!step) return;
    const auto& record = *step->Step();
    if (step->NeedsInteractionLocker()) ActivateInteractionLocker(false);
    if (_playingStepStartTime == 0) {
        LogTutorialEvent<StartTutorialData>(GameEventName::StartTutorial, record.id);
        _playingStepStartTime = Stage::Time::RealNow();
    }
    // Counted from the logged start, not from this call. With a start at 100, a timeout of 30 and
    // the time now 104, 26 seconds are left; a result below MIN_TIMEOUT is raised to it.
    const double wait = _playingStepStartTime + TimeoutSeconds() - Stage::Time::RealNow();
    _stepTimeoutTween = Stage::Tween::DelayedCall(
        this, std::max(MIN_TIMEOUT, static_cast<float>(wait)), [this] { OnStepTimeout(); }, true);
    Log(StepLine(record, "start action tracking"));
    // Subscribed before tracking starts, so an action that counts as done at once still reaches
    // FinishStepPlaying.
    step->FinalizeActionDoneEvent.Add(this, &TutorialController::FinishStepPlaying);
    step->StartFinalizeActionTracking();
    if (auto& testMachine = Core::TestMachineQuestWidget::Context())
        testMachine->Tutorial(static_cast<int>(record.trigger.Type()));
}

// Each change restarts the delay, so a burst of changes leads to one relayout, RELAYOUT_DELAY
// after the last of them.
void TutorialController::OnScreenChanged() {
    if (!_playingStepController) return;
    _relayoutTween.Kill();
    _relayoutTween = Stage::Tween::DelayedCall(
        this, RELAYOUT_DELAY,
        [this] {
            _relayoutTween = {};
            RelayoutStepGfx();
        },
        true);
}

void TutorialController::RelayoutStepGfx() {
    // Whatever of the step is up or coming up follows the turned screen: the dimming drew its holes
    // at the start of the show, before the turn. A hide under way takes everything away instead;
    // what is not up yet is placed on the turned screen when it comes.
    auto step = _playingStepController;
    if (!step || (_currentGfxProcess && _currentGfxProcessHides)) return;
    if (_hider && step->NeedsHider() && _hider->IsShowingOrShown()) _hider->Repaint(step->EnumerateHolesForHider());
    if (_bubble && step->NeedsTextBubble()) _bubble->Relayout(step->Step()->bubble);
    if (auto arrows = TutorialArrowTool::Instance()) arrows->ReplaceArrows();
}

// Zero when the control library or its client settings are absent, which leaves the wait to
// MIN_TIMEOUT.
float TutorialController::TimeoutSeconds() const {
    auto control = ControlLibrary::Instance();
    const auto& client = control ? control->Client() : nullptr;
    return client ? static_cast<float>(client->tutorial.timeout) : 0.0f;
}

// With lockAll nothing is excluded here; otherwise the objects of the step's action are excluded
// before the locker is activated. A locker already active is not activated again, so callers that
// change the kind of lock call TryDeactivateInteractionLocker first.
void TutorialController::ActivateInteractionLocker(bool lockAll) {
    if (!_interactionLocker) return;
    if (!lockAll && _playingStepController) {
        for (const auto& object : _playingStepController->EnumerateNeededGuiObjectsForAction())
            _interactionLocker->AddExcludedGuiObject(object);
        if (_playingStepController->NeedsNonGuiAreaInteraction()) _interactionLocker->SetNonGuiAreaExcluded();
    }
    if (!_interactionLocker->IsActive()) _interactionLocker->Activate();
}

void TutorialController::TryDeactivateInteractionLocker() {
    if (_interactionLocker) _interactionLocker->Deactivate();
}

// The step is not ended here: the hint appears and Update starts to watch for a tap, while the
// action can still be done. The flag makes a late finish close the chain instead of going on to
// its next step.
void TutorialController::OnStepTimeout() {
    if (!_playingStepController) return;
    Log(StepLine(*_playingStepController->Step(), "timeout"));
    _stepTimeoutTween = {};
    _playingStepIsOutOfTime = true;
    if (_skipHintText) _skipHintText->SetActive(true);
    _skipTap.Arm();
    Core::Juggler::AddUpdateHandler(Core::Ref<Core::IUpdateHandler>(this));
    _isAddedToJuggler = true;
}

// Runs only between a timeout and StopTimeoutWatch. A tap skips the step and closes its whole
// chain, just as the skip handler does.
void TutorialController::Update() {
    if (!_isAddedToJuggler) return;
    if (_skipTap.Poll()) ForceAbortTutorialPlaying();
}

// Covers both phases, the wait for the timeout and the watch for a tap after it, and changes
// nothing if neither has begun.
void TutorialController::StopTimeoutWatch() {
    if (_skipHintText) _skipHintText->SetActive(false);
    if (_isAddedToJuggler) {
        Core::Juggler::RemoveUpdateHandler(Core::Ref<Core::IUpdateHandler>(this));
        _isAddedToJuggler = false;
    }
    if (_stepTimeoutTween) _stepTimeoutTween.Kill();
    _stepTimeoutTween = {};
}

// An abort can come in any phase, so all three events are dropped, whichever of them were
// subscribed to by then.
void TutorialController::UnsubscribeStep() {
    if (!_playingStepController) return;
    _playingStepController->ReadyForInteractionEvent.Remove(this, &TutorialController::ShowStepGfx);
    _playingStepController->FinalizeActionDoneEvent.Remove(this, &TutorialController::FinishStepPlaying);
    _playingStepController->TargetUnavailableEvent.Remove(this, &TutorialController::OnTargetUnavailable);
}

// Skips for good: the chain is saved as closed, so its first step is not picked again, except on
// the trigger that ignores closed steps.
void TutorialController::ForceAbortTutorialPlaying() {
    if (!ENABLED) return;
    // Taken before the abort, because the hide may end at once and clear the playing step, while
    // the save still needs the record.
    auto record = PlayingStep();
    if (!record) return;
    Log(StepLine(*record, "abort"));
    AbortPlaying();
    SaveStepChainComplete(record);
}

// Ends the step without closing its chain, so a later trigger can start it again.
void TutorialController::GiveWay() {
    if (!_playingStepController) return;
    Log(StepLine(*_playingStepController->Step(), "gives way, abort"));
    AbortPlaying();
}

void TutorialController::OnTargetUnavailable() {
    // Nothing to point at: the step ends without closing its chain, so it can play another time.
    if (!_playingStepController) return;
    Log(StepLine(*_playingStepController->Step(), "target unavailable, abort"));
    AbortPlaying();
}

// Shared by all ways of ending a step early. It stops the show, the timeout and the subscriptions,
// then hides under a full lock. The step is let go in OnAbortHideDone, so until then no other can
// start. No completion event is logged on this path.
void TutorialController::AbortPlaying() {
    if (!_playingStepController) return;
    Skipper::RemoveSkipHandler(this, &TutorialController::ForceAbortTutorialPlaying,
                               Skipper::SkipHandlerTagType::SkipTutorial);
    if (_currentGfxProcess) _currentGfxProcess->KillIfIncomplete();
    _currentGfxProcess.Reset();
    StopTimeoutWatch();
    UnsubscribeStep();
    TryDeactivateInteractionLocker();
    ActivateInteractionLocker(true);
    RunHideProcess(Sync(this, &TutorialController::OnAbortHideDone));
}

void TutorialController::OnAbortHideDone() {
    _currentGfxProcess.Reset();
    TryDeactivateInteractionLocker();
    // Moved out first, so code reached from Abort or Dispose already finds the runner without a
    // step.
    auto step = std::move(_playingStepController);
    if (!step) return;
    step->Abort();
    step->Dispose(false);
}

// The action was done: completion is logged now, before the hide, and also when the step had timed
// out. Saving and the next step wait for OnHideGfxProcessDone.
void TutorialController::FinishStepPlaying() {
    auto step = _playingStepController;
    if (!step) return;
    const auto& record = *step->Step();
    Log(StepLine(record, "hide gfx"));
    Skipper::RemoveSkipHandler(this, &TutorialController::ForceAbortTutorialPlaying,
                               Skipper::SkipHandlerTagType::SkipTutorial);
    LogTutorialEvent<CompleteTutorialData>(GameEventName::CompleteTutorial, record.id);
    StopTimeoutWatch();
    step->FinalizeActionDoneEvent.Remove(this, &TutorialController::FinishStepPlaying);
    // A target that goes missing now must not cut the finishing hide short.
    step->TargetUnavailableEvent.Remove(this, &TutorialController::OnTargetUnavailable);
    step->TryStopFinalizeActionTracking();
    TryDeactivateInteractionLocker();
    ActivateInteractionLocker(true);
    RunHideProcess(Sync(this, &TutorialController::OnHideGfxProcessDone));
}

void TutorialController::OnHideGfxProcessDone() {
    _currentGfxProcess.Reset();
    TryDeactivateInteractionLocker();
    // The runner must hold no step before ActivateTrigger runs below, since StartStepPlaying
    // throws if one is still set.
    auto step = std::move(_playingStepController);
    if (!step) return;
    _lastFinishedStep = step->Step();
    Log(StepLine(*_lastFinishedStep, "finish playing"));
    step->Dispose(false);
    // Tries to go on with the chain. If a next step starts, nothing is saved yet and a waiting
    // trigger goes on waiting; both are dealt with when the chain's last step finishes. After a
    // timeout the chain ends here.
    if (!_playingStepIsOutOfTime) ActivateTrigger(TutorialTrigger::TutorialStepFinished, false);
    if (IsPlaying()) return;
    SaveStepChainComplete(_lastFinishedStep);
    if (_scheduledTrigger != TutorialTrigger::None) {
        const auto trigger = _scheduledTrigger;
        // Cleared before the call, so a trigger scheduled while the new step starts is kept and
        // not wiped.
        _scheduledTrigger = TutorialTrigger::None;
        ActivateTrigger(trigger, false);
    }
}

// Takes everything off the screen, then calls onDone. The bubble, graphics, arrows and hand have
// no order among themselves. It hides each kind whether or not this step used it, so it also fits
// a show that was cut off halfway.
void TutorialController::RunHideProcess(Core::Callback<void()> onDone) {
    auto step = _playingStepController;
    auto process = Core::MakeShared<Core::ConditionalProcess>(false, "TutorialController.HideStepGfx");
    auto bubble = process->AddAsyncAction(Async(this, [this](Core::ProcessDone done) {
        if (_bubble)
            _bubble->Hide(std::move(done));
        else
            done();
    }));
    auto gfx = process->AddSyncAction(Sync(this, [step] {
        if (step) step->TryHideGfx();
    }));
    auto arrows = process->AddAsyncAction(Async(this, [](Core::ProcessDone done) {
        if (auto tool = TutorialArrowTool::Instance())
            tool->RemoveAllArrows(std::move(done));
        else
            done();
    }));
    auto hand = process->AddSyncAction(Sync(this, [] {
        if (auto tool = TutorialHandTool::Instance()) tool->HideHand();
    }));
    auto hider = process->AddSyncAction(Sync(this, [this] {
        if (_hider) _hider->TryHide();
    }));
    // The dimming goes last, once all four others are gone, so none of them is left on an undimmed
    // screen.
    hider->AddRequirements(bubble, gfx, arrows, hand);
    // Stored before Execute for the same reason as in ShowStepGfx; the flag tells RelayoutStepGfx
    // to leave a hide alone.
    _currentGfxProcess = process;
    _currentGfxProcessHides = true;
    process->Execute(std::move(onDone));
}

// Walks back through the steps that start when another finishes; their trigger params hold that
// step's id as text. If 7 follows 5 and 5 follows 3, which has another trigger, the result for 7
// is 3. A step with any other trigger is its own start. The step passed in must not be null.
Core::Shared<TutorialStepLibItem> TutorialController::GetChainInitialStep(
    const Core::Shared<TutorialStepLibItem>& step) const {
    auto current = step;
    int moves = 0;
    while (current->trigger.Type() == TutorialTrigger::TutorialStepFinished) {
        // Two steps that name each other would keep this walk going forever; move 1001 throws
        // instead.
        if (++moves > kMaxChainLength) throw std::runtime_error("cyclic step triggering detected!");
        const int previousId = std::stoi(current->trigger.params);
        auto found = std::find_if(_steps.begin(), _steps.end(),
                                  [previousId](const auto& candidate) { return candidate->id == previousId; });
        // The chain names an id that is not in the list, so its start cannot be told.
        if (found == _steps.end()) throw std::runtime_error("unexpected error!");
        current = *found;
    }
    return current;
}

// Only the first step's id is stored. In a chain 3, 5, 7 finishing 7 closes 3, and since
// ActivateTrigger then passes over 3, the chain does not begin again.
void TutorialController::SaveStepChainComplete(const Core::Shared<TutorialStepLibItem>& step) {
    auto initial = GetChainInitialStep(step);
    if (auto saved = SavedSteps()) saved->CloseStep(initial->id);
}

// Takes the runner down without waiting for a hide. The playing step goes first, while the locker,
// bubble and hider it uses still exist.
void TutorialController::Dispose() {
    Stage::ScreenMetrics::Changed().Remove(this, &TutorialController::OnScreenChanged);
    _relayoutTween.Kill();
    _relayoutTween = {};
    if (_currentGfxProcess) _currentGfxProcess->KillIfIncomplete();
    _currentGfxProcess.Reset();
    if (_playingStepController) {
        auto step = _playingStepController;
        AbortPlaying();
        // AbortPlaying has just started a hide, which must not call back into a runner that is
        // being taken apart.
        if (_currentGfxProcess) _currentGfxProcess->KillIfIncomplete();
        _currentGfxProcess.Reset();
        // The hide process that would have ended the step is gone: the step's locks, handlers and
        // subscriptions are undone here, or they would outlive the run.
        _playingStepController.Reset();
        step->Abort();
        step->Dispose(false);
    }
    _scheduledTrigger = TutorialTrigger::None;
    if (_interactionLocker) {
        _interactionLocker->Deactivate();
        _interactionLocker->Dispose();
    }
    _interactionLocker.Reset();
    if (_bubble) {
        _bubble->ForceHide();
        _bubble->GetNode().Destroy();
    }
    _bubble.Reset();
    if (_skipHintText) _skipHintText->Destroy();
    _skipHintText.Reset();
    if (_hider) _hider->Dispose();
    _hider.Reset();
    if (ArrowTool()) ArrowTool()->Dispose();
    ArrowTool().Reset();
    if (HandTool()) HandTool()->Dispose();
    HandTool().Reset();
    _steps.clear();
    // Another runner may have become the current one since, and its registration has to stay.
    if (CurrentTutorialController().Get() == this) CurrentTutorialController().Reset();
    // The last line: dropping the runner's own hold may end it.
    if (Kept().Get() == this) auto last = std::move(Kept());
}

}  // namespace Quorlin::Game::Tutorial
