// A level in play: begin and end of work, the page switch, the round's end, input gating, the
// quit and the developer entry points.
#include <stdexcept>

#include "base/Random.h"
#include "engine/core/BaseM3.h"
#include "engine/core/M3Exception.h"
#include "engine/levels/CompositeLevel.h"
#include "engine/rules/board/MjBoardMechDescriptor.h"
#include "engine/rules/finish/FinishMechFinishReason.h"
#include "engine/rules/input/InputActions.h"
#include "engine/rules/input/InputMech.h"
#include "framework/Debug.h"
#include "framework/Juggler.h"
#include "framework/app/AppContent.h"
#include "framework/audio/AppAudio.h"
#include "framework/log/SkipperWidget.h"
#include "framework/tween/DOVirtualDbg.h"
#include "framework/tween/DebugTweenShortcutExtensions.h"
#include "level/AfterLevelShowController.h"
#include "level/LevelPorts.h"
#include "level/LevelRoundView.h"
#include "level/M3EngineUpdater.h"
#include "level/M3TimeLineScheduler.h"
#include "level/M3TweenManager.h"
#include "level/Match3Screen.h"
#include "level/views/BoardView.h"
#include "level/views/InputMechView.h"
#include "library/core/ControlClient.h"
#include "library/core/ControlLibrary.h"
#include "library/records/level/LevelLibItem.h"
#include "player/Player.h"
#include "player/SyncManager.h"
#include "player/controllers/LevelController.h"
#include "shell/hud/GameUIController.h"
#include "shell/hud/HudPorts.h"
#include "shell/screens/ScreenManager.h"
#include "shell/windows/GameWindowManager.h"
#include "stage/render/Camera.h"
#include "stage/scene/Node.h"
#include "stage/tween/Tween.h"
#include "stage/tween/Tweens.h"

namespace Quorlin::Game {

namespace {
constexpr float REPLAY_NEXT_PAGE_SKIP_DELAY = 1.5f;
constexpr float PAGE_SLIDE_DURATION = 1.0f;
constexpr float TILE_WIDTH_CANVAS_UNITS = 126.0f;
constexpr float WORK_CANVAS_UNITS_PER_WORLD_UNIT = 100.0f;
constexpr float HALF = 0.5f;
constexpr int TUTORIAL_TRIGGER_LEVEL_STARTED = 2;
constexpr int DEBUG_SEED_END = 2147483646;
constexpr auto kSkipTag = Core::SkipperWidget::SkipHandlerTagType::NotDefined;

Core::Ref<GameUIController> Hud() { return GameUIController::Instance(); }
}  // namespace

// Starts the views and switches the HUD before input is opened. The round is marked as playing
// near the end, and until then the quit and debug entry points do nothing.
void Match3Screen::PerformBeginWork() {
    // Set before the failure check because the delayed exit in LeaveAfterFailedLoad tests it.
    _isWorking = true;
    if (LoadFailed()) {
        LeaveAfterFailedLoad();
        return;
    }
    HudShowLevelNumber();
    HudShowPage();
    if (HudPorts::TutorialPlaying())
        Core::Debug::LogErrorFormat("Tutorial is still active! stepId={0}", LevelPorts::TutorialPlayingStepId());
    if (HudPorts::ActivateTutorialTrigger) HudPorts::ActivateTutorialTrigger(TUTORIAL_TRIGGER_LEVEL_STARTED);
    _levelRoundView->BeginWork();
    if (auto hud = Hud()) hud->SwitchToLevel(_goldMode);
    _levelRoundView->ActivateInteractions();
    Core::SkipperWidget::AddSkipHandler(this, &Match3Screen::ForceWinRoundForDebug, kSkipTag);
    SetM3RoundPlayingInProgress(true);
    ScheduleReplayPageSkip(REPLAY_PAGE_SKIP_DELAY);
}

void Match3Screen::LeaveAfterFailedLoad() {
    // The life reserved for this level goes back; the player reads why and returns to the meta
    // screen when the alert closes (the switch itself waits for the frame after this one).
    if (!_debugMode)
        if (auto player = Player::Instance()) player->CancelLevelStart();
    auto leave = Core::Callback<void()>(this, [this] {
        Core::Juggler::InvokeAfterWaitFrame(Core::Callback<void()>(this,
                                                                   [this] {
                                                                       // Work may have ended during the waited frame, and
                                                                       // the screen must not be switched out a second time.
                                                                       if (!_isWorking) return;
                                                                       if (auto screens = ScreenManager::Instance())
                                                                           screens->SwitchOutFromMatch3Screen();
                                                                   }),
                                            1);
    });
    GameWindowManager::OpenAlert(leave, false);
}

// Stops input, pending calls and windows but leaves the level loaded; clearing it is left to
// PerformUnload. The cleared _isWorking cancels the delayed exits, and _workEnded keeps a late
// round finish from opening a presentation.
void Match3Screen::PerformEndWork() {
    _isWorking = false;
    _workEnded = true;
    KillReplaySkipCall();
    RemoveSkipHandler();
    SetM3RoundPlayingInProgress(false);
    if (_levelRoundView) _levelRoundView->DeactivateInteractions();
    if (auto hud = Hud()) hud->SwitchToEmpty();
    if (auto windows = WindowManager::Instance()) windows->CloseAllWindows(false);
}

void Match3Screen::PerformEndDisplaying() {
    if (auto* content = Core::AppContent::Instance(); content && content->Audio) content->Audio->PlayMainBgm();
}

// Takes the level down from the outside in: the views go first, then the engine's update handler,
// then the round, and after it the level that the round was loaded from.
void Match3Screen::PerformUnload() {
    _levelRoundView->Clear(true);
    // A failed load may have stopped before StartM3Engine, and then there is no handler to remove.
    if (_engineRegistered) Core::Juggler::RemoveUpdateHandler(Core::Ref<Core::IUpdateHandler>(_m3EngineUpdater));
    _engineRegistered = false;
    _m3EngineUpdater->Clear();
    _levelRound->Clear();
    _currentRandomSeed = 0;
    _level->Clear();
    _levelImporter.Reset();
    Engines::M3Exception::currentLevelInfo.clear();
    _targetLevelLibItem.Reset();
    _replay.Reset();
    _loadFailure.clear();
    if (auto bg = _bg.Get()) bg->Destroy();
    _bg.Reset();
    boardCamera->GetNode().SetActive(false);
    board->SetActive(false);
    ResetTileLayer();
    bgCamera->GetNode().SetActive(false);
    // Counterpart of the Dispose that ends a successful load; it runs after a failed one too.
    if (auto manager = SyncManager::Instance()) manager->Activate();
    PublishForAnalytics(false);
}

void Match3Screen::ResetTileLayer() {
    if (auto tiles = boardLayers.tiles.Get()) {
        // Killed first, or a running page slide would move the layer away from the position set
        // below.
        Stage::Tweens::KillTarget(*tiles);
        tiles->SetLocalPosition({0, 0, 0});
    }
}

// Reloads the views for the page the round has moved to. Input is closed before the slide starts,
// and SlideInTiles opens it again when the tiles are in place.
void Match3Screen::OnCompositeLevelPageSwitched() {
    // Page 1's last view tasks run now, before its views go: the clocks restart from 0 for the
    // new page, and a task kept with its old stamp would leave matched tiles in the bar.
    if (auto scheduler = M3TimeLineScheduler::Instance(); scheduler && scheduler->IsActive())
        scheduler->FinishPendingTasks();
    _levelRoundView->Reload();
    board->SetLayer(LEVEL_BOARD_LAYER, true);
    _m3EngineUpdater->Clear();
    HudShowPage();
    _levelRoundView->DeactivateInteractions();
    SlideInTiles();
    // The delay of 1.5 is longer than the slide of 1.0, which leaves the page time to arrive
    // before it is skipped.
    ScheduleReplayPageSkip(REPLAY_NEXT_PAGE_SKIP_DELAY);
}

void Match3Screen::SlideInTiles() {
    auto tiles = boardLayers.tiles;
    // Without a tile layer there is no tween to complete, so input has to be opened here or it
    // would stay off.
    if (!tiles) {
        _levelRoundView->ActivateInteractions();
        return;
    }
    // The canvas as the board camera reads it, so that the page starts just off the screen.
    const glm::vec2 size = UiCanvasSize() * _boardCanvasScale;
    const float width =
        static_cast<float>(Engines::MjBoardMechDescriptor::BOARD_AREA.colCount) * TILE_WIDTH_CANVAS_UNITS;
    // The rotated board slides along y, so the canvas height is the length to clear.
    const float length = BoardView::rotatedMode ? size.y : size.x;
    // Half the board plus half the canvas, with one tile as margin. With, say, 8 columns and a
    // length of 1920, the width is 1008 and 1008 + 456 + 126 = 1590, which over 100 gives 15.9
    // world units.
    const float distance =
        (width + (length - width) * HALF + TILE_WIDTH_CANVAS_UNITS) / WORK_CANVAS_UNITS_PER_WORLD_UNIT;
    tiles->SetLocalPosition(BoardView::rotatedMode ? glm::vec3(0, distance, 0) : glm::vec3(distance, 0, 0));
    auto slide = Core::DebugTweenShortcutExtensions::DOLocalMoveDbg(tiles, "Match3Screen::SlideInTiles", {0, 0, 0},
                                                                    PAGE_SLIDE_DURATION);
    // The tween belongs to the tile layer: its completion finds the screen afresh.
    slide.SetEase(Stage::Ease::OutQuad).OnComplete(Core::DOVirtualDbg::Guarded("Match3Screen::SlideInTiles", [] {
        if (auto screen = Instance(); screen && screen->_levelRoundView)
            screen->_levelRoundView->ActivateInteractions();
    }));
    if (auto tweens = M3TweenManager::Instance(); tweens && tweens->IsActive()) tweens->AddTween(slide);
}

// A replay aimed at a later page wins the pages before it. With target page 2, pages 0 and 1 each
// schedule a skip; page 2 does not, and playback stays there.
void Match3Screen::ScheduleReplayPageSkip(float delay) {
    if (!_replay || _targetPageIndex <= _levelRound->CurrentPageIndex()) return;
    // One skip may be pending at a time, as an older one could win the wrong page.
    KillReplaySkipCall();
    // Follows the engine's time scale, as the rest of the level does.
    _replaySkipCall = Core::DOVirtualDbg::DelayedCall(
        this, "Match3Screen::ScheduleReplayPageSkip", delay, [this] { ForceWinPageForDebug(); }, false);
}

void Match3Screen::KillReplaySkipCall() {
    _replaySkipCall.Kill();
    _replaySkipCall = {};
}

// The receiver, method and tag match those given to AddSkipHandler in PerformBeginWork.
void Match3Screen::RemoveSkipHandler() {
    Core::SkipperWidget::RemoveSkipHandler(this, &Match3Screen::ForceWinRoundForDebug, kSkipTag);
}

// Closes off play first, whatever the outcome, then opens the win or loss presentation. The end of
// that presentation comes back through OnInteractionWithPlayerDone.
void Match3Screen::OnCompositeLevelRoundFinished(const Engines::FinishMechFinishReason& reason) {
    RemoveSkipHandler();
    KillReplaySkipCall();
    // From here TryQuit and the force calls return early, so they cannot act on a round that has
    // finished.
    SetM3RoundPlayingInProgress(false);
    _levelRoundView->DeactivateInteractions();
    // The round still runs while the curtains close over a level that is leaving (a replay left
    // through "Exit replay?" may finish then): no presentation opens over the screen that follows.
    if (_workEnded) return;
    QZ_LOG_FORMAT("[M3Scene] finished({0}) level id{1}", reason.IsVictory() ? "win" : "lose",
                  _targetLevelLibItem ? _targetLevelLibItem->id : 0);
    if (!_debugMode)
        if (auto player = Player::Instance()) player->RoundFinishReason = &reason;
    // Held in a field because the show can last beyond this call; LeaveLevel releases it.
    _showController = AfterLevelShowControllerCreator::CreateShowController(
        reason.IsVictory() ? AfterLevelShowControllerCreator::CaseType::Victory
                           : AfterLevelShowControllerCreator::CaseType::Losing);
    if (!_showController) return;
    _showController->BeginShow(reason.IsManual(),
                               AfterLevelShowController::Done(this, &Match3Screen::OnInteractionWithPlayerDone));
}

void Match3Screen::OnInteractionWithPlayerDone(bool retryMode, int levelNumber, bool debugMode) {
    // The presentation may end inside the round's own update (a loss ends at once): the screen
    // leaves from the next frame, when the round can be cleared.
    Core::Juggler::InvokeAfterWaitFrame(Core::Callback<void()>(this,
                                                               [this, retryMode, levelNumber, debugMode] {
                                                                   if (_isWorking)
                                                                       LeaveLevel(retryMode, levelNumber, debugMode);
                                                               }),
                                        1);
}

// Retries only when asked to and when both the client data and the level controller are there;
// otherwise the player goes back to the meta screen.
void Match3Screen::LeaveLevel(bool retryMode, int levelNumber, bool debugMode) {
    _showController.Reset();
    auto screens = ScreenManager::Instance();
    if (!screens) return;
    auto control = ControlLibrary::Instance();
    auto client = control ? control->Client() : nullptr;
    auto player = Player::Instance();
    auto levels = player ? player->Levels() : Core::Ref<LevelController>();
    // With lastLevel 50, a retry at level order 50 is allowed, while one at order 51 leaves for
    // the meta screen.
    if (retryMode && client && levels && client->lastLevel >= static_cast<int>(levels->CurrentLevelOrder())) {
        screens->TrySwitchToMatch3Screen(levelNumber, debugMode);
        return;
    }
    screens->SwitchOutFromMatch3Screen();
}

// Input gating.

void Match3Screen::SetM3RoundPlayingInProgress(bool value) {
    _m3RoundPlayingInProgress = value;
    TryUpdateM3RoundInteractions();
}

// Locks are counted, so callers may nest them: after two adds, one remove leaves the count at 1
// and input still closed.
void Match3Screen::AddM3RoundInteractionsLock() {
    ++_m3RoundInteractionsLockCount;
    TryUpdateM3RoundInteractions();
}

void Match3Screen::RemoveM3RoundInteractionsLock() {
    // An unmatched remove throws before the count can go negative; the gate tests for exactly 0
    // and would then stay shut.
    if (_m3RoundInteractionsLockCount <= 0) throw std::logic_error("M3 round interaction lock error!");
    --_m3RoundInteractionsLockCount;
    TryUpdateM3RoundInteractions();
}

// Input is allowed only while the round is playing and no lock is held. The input view goes back
// to idle only on the change from allowed to closed, so a second lock does not reset it again.
void Match3Screen::TryUpdateM3RoundInteractions() {
    const bool previous = _m3RoundInteractionsAllowed;
    _m3RoundInteractionsAllowed = _m3RoundPlayingInProgress && _m3RoundInteractionsLockCount == 0;
    if (previous && !_m3RoundInteractionsAllowed)
        if (auto input = InputMechView::CurrentInstance()) input->SwitchToIdleState();
}

// A quit request is dropped unless a round is playing and the current page's input mechanic
// permits an exit at this moment.
void Match3Screen::TryQuit() {
    if (!_m3RoundPlayingInProgress || !_levelRound) return;
    auto page = _levelRound->GetCurrentPageLevelRound_TEMP();
    auto inputMech = page ? page->FindMech<Engines::InputMech>() : Core::Ref<Engines::InputMech>();
    if (!InputMechView::CurrentInstance() || !inputMech || !inputMech->TestExitActionAllowed()) return;
    if (_levelRound->IsReplayPlaybackMode()) {
        GameWindowManager::OpenDebugConfirmWindow(
            "Exit replay?",
            Core::Callback<void()>(this,
                                   [] {
                                       if (auto screens = ScreenManager::Instance())
                                           screens->SwitchOutFromMatch3Screen();
                                   }),
            nullptr, true);
        return;
    }
    // Confirming does not switch screens here but hands an ExitAction to the round. The round is
    // tested again because the answer can come after this call has returned.
    HudOpenQuitWindow(Core::Callback<void(bool)>(this, [this](bool quit) {
        HudCloseQuitWindow();
        if (quit && _levelRound) _levelRound->TryTriggerInputAction(Core::MakeShared<Engines::ExitAction>());
    }));
}

// Developer entry points.

void Match3Screen::ForceLoseForDebug() {
    // Outside a playing round the three force calls do nothing, which also covers a page skip that
    // fires late.
    if (_m3RoundPlayingInProgress) _levelRound->ForceLoseForDebug();
}

void Match3Screen::ForceWinPageForDebug(std::optional<int> goldenShellCount) {
    if (_m3RoundPlayingInProgress) _levelRound->ForceWinPageForDebug(goldenShellCount);
}

void Match3Screen::ForceWinRoundForDebug(std::optional<int> goldenShellCount) {
    if (_m3RoundPlayingInProgress) _levelRound->ForceWinRoundForDebug(goldenShellCount);
}

// Uses the seed now in force, so the level starts again from the same random state.
void Match3Screen::RestartLevelForDebug() { RestartLevelForDebug(_currentRandomSeed); }

// Rebuilds the round from the level already imported and changes only its seed, so the load graph
// does not run again. The views are cleared before the round and loaded after it, the same order
// as in unload and load.
void Match3Screen::RestartLevelForDebug(int seed) {
    if (!_m3RoundPlayingInProgress) return;
    // Stored so that a later restart without a seed repeats this one.
    _currentRandomSeed = seed;
    QZ_LOG_WARNING_FORMAT("M3 SEED: {0}", seed);
    KillReplaySkipCall();
    _levelRoundView->Clear(false);
    // A page slide cut short by the clear leaves the tile layer where it had got to.
    ResetTileLayer();
    _levelRound->Clear();
    _level->LoadRandomSeed(seed);
    const int result = _levelRound->Load(*_level, _targetLevelLibItem ? _targetLevelLibItem->id : 0);
    if (result != 0) {
        auto registry = Engines::BaseM3::Instance();
        throw std::runtime_error("level round loading error: " +
                                 (registry ? registry->GetLoadingResultMessageByCode(result) : std::to_string(result)));
    }
    _levelRoundView->Load();
    board->SetLayer(LEVEL_BOARD_LAYER, true);
    _m3EngineUpdater->Clear();
    HudShowPage();
    if (_goldMode) HudLoadGolden(_levelRound->GetTotalGoldenShellCount());
    _levelRoundView->BeginWork();
    _levelRoundView->ActivateInteractions();
    ScheduleReplayPageSkip(REPLAY_PAGE_SKIP_DELAY);
}

// The upper bound is excluded, so the result is 1 to 2147483645.
int Match3Screen::NewDebugSeed() { return Core::Random::Range(1, DEBUG_SEED_END); }

}  // namespace Quorlin::Game
