#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/Ref.h"
#include "framework/audio/AudioController.h"
#include "framework/process/AsyncActionProcess.h"
#include "level/CompositeLevelRound.h"
#include "level/Match3ScreenScene.h"
#include "stage/tween/Tween.h"
#include "ui/screens/BaseScreenWithScene.h"

#include <glm/vec2.hpp>

namespace Quorlin::Core {
class Process;
}
namespace Quorlin::Engines {
class CompositeLevel;
class CompositeLevelImporter;
class Replay;
}  // namespace Quorlin::Engines
namespace Quorlin::Stage {
class AudioSource;
class Camera;
class Node;
}  // namespace Quorlin::Stage

namespace Quorlin::Game {

class AfterLevelShowController;
class LevelEndWindow;
class Match3ScreenAnalytics;
class LevelLibItem;
class LevelRoundView;
class M3EngineUpdater;
class M3Juggler;
class M3TimeLineScheduler;
class M3TweenManager;

/// The screen "Match3", on which one level is played. Made once by the screen manager and
/// loaded for every level; it owns the level machinery for its whole life (the level, its
/// composite round, the round view, the frame driver and fifteen level sound channels), and
/// hands the round's end to the finish presentation. Level views, HUD panels and level windows
/// reach the level through `Instance()`.
class Match3Screen : public BaseScreenWithScene, public ICompositeLevelRoundListener {
public:
    static constexpr const char* ScreenName = "Match3";
    static constexpr int AUDIO_SOURCES_COUNT = 15;
    static constexpr int MAX_AUDIO_SOURCES_PER_CLIP = 8;
    static constexpr float REPLAY_PAGE_SKIP_DELAY = 2.5f;
    /// Render layers of the scene "Match3": the background art ("LevelBg", drawn by the
    /// background camera) and the board with everything on it (drawn by the board camera). No
    /// other camera draws them.
    static constexpr int LEVEL_BG_LAYER = 12;
    static constexpr int LEVEL_BOARD_LAYER = 13;

    Match3Screen();
    ~Match3Screen() override;

    static Core::Ref<Match3Screen> Instance();
    /// A level screen exists and works (between begin and end of work).
    static bool ActiveScene();
    /// The file name of the page being played, for analytics; empty when there is none.
    static std::string LevelName();

    void PlayLevelClip(std::string_view clipName, float volume, bool loop, Core::EType type);
    /// The fifteen level sound channels, in creation order.
    const std::vector<Core::Ref<Stage::AudioSource>>& AudioSources() const { return _audioSources; }

    Core::Shared<LevelLibItem> TargetLevelLibItem() const { return _targetLevelLibItem; }
    bool DebugMode() const { return _debugMode; }
    Core::Ref<Engines::CompositeLevel> Level() const { return _level; }
    Core::Ref<CompositeLevelRound> LevelRound() const { return _levelRound; }
    int CurrentRandomSeed() const { return _currentRandomSeed; }

    // The scene's objects (valid after initialisation).
    Core::Ref<Stage::Camera> BoardCamera() const { return boardCamera; }
    Core::Ref<Stage::Camera> BgCamera() const { return bgCamera; }
    Core::Ref<Stage::Node> BgContainer() const { return bgContainer; }
    Core::Ref<Stage::Node> Board() const { return board; }
    const Match3ScreenScene::BoardLayers& BoardLayers() const { return boardLayers; }
    Core::Ref<Stage::Node> PoolContainer() const { return poolContainer; }

    // Input gating and quit.
    bool M3RoundPlayingInProgress() const { return _m3RoundPlayingInProgress; }
    void SetM3RoundPlayingInProgress(bool value);
    bool M3RoundInteractionsAllowed() const { return _m3RoundInteractionsAllowed; }
    void AddM3RoundInteractionsLock();
    /// "M3 round interaction lock error!" below 0.
    void RemoveM3RoundInteractionsLock();
    void TryUpdateM3RoundInteractions();
    void TryQuit();

    // Developer entry points; each does nothing unless the round is being played.
    void ForceLoseForDebug();
    void ForceWinPageForDebug(std::optional<int> goldenShellCount = std::nullopt);
    void ForceWinRoundForDebug(std::optional<int> goldenShellCount);
    /// The developer skip's handler: the round won without golden shells.
    void ForceWinRoundForDebug() { ForceWinRoundForDebug(std::nullopt); }
    void RestartLevelForDebug();
    void RestartLevelForDebug(int seed);

    // ICompositeLevelRoundListener
    void OnCompositeLevelRoundFinished(const Engines::FinishMechFinishReason& reason) override;
    void OnCompositeLevelRoundReplayPlaybackStarted() override {}
    void OnCompositeLevelRoundReplayPlaybackFinished() override {}
    void OnCompositeLevelPageSwitched() override;

    /// The finish presentation's end: another level now, or back to the meta screen.
    void OnInteractionWithPlayerDone(bool retryMode, int levelNumber, bool debugMode);
    /// The win overlay; `onDone` gets whether the player chose to play the next level.
    void HudShowLevelWinOverlay(Core::Callback<void(bool)> onDone);
    /// The load failed (the level files, the import or the round); the reason, or empty.
    const std::string& LoadFailure() const { return _loadFailure; }
    bool LoadFailed() const { return !_loadFailure.empty(); }
    /// A new seed for the keyboard debugger's restart with Ctrl.
    static int NewDebugSeed();
    /// The UI canvas's size in canvas units (the screen size before the canvas exists).
    static glm::vec2 UiCanvasSize();

    /// Where the board camera looks and how much it shows.
    struct BoardCameraFit {
        float orthographicSize = 0;
        glm::vec2 position{0.0f};
        /// Canvas units the board is drawn at per canvas unit of the screen: 1 where the board
        /// and its bar fit the HUD's board area, more where they must shrink to fit it.
        float scale = 1;
    };
    /// Fits the board camera to a canvas of `canvasSize` and the HUD's board area (hung from the
    /// canvas's top left, as `BoardAreaRect` reads it). The board and its bar are centred in the
    /// area along the board's length and on the screen across it; where they do not fit, every
    /// measure is read at a larger scale, so the camera sees more and the board fits inside.
    static BoardCameraFit FitBoardCamera(glm::vec2 canvasSize, glm::vec2 areaHung, glm::vec2 areaSize, bool rotated);
    /// The HUD's board rectangle in canvas units, as hung from the canvas's top left: (its left
    /// edge's distance from the left, minus its top edge's distance from the top) and its size.
    /// The whole canvas without the HUD's layout.
    static std::pair<glm::vec2, glm::vec2> BoardAreaRect();
    /// The scale of the last fit (1 before the first).
    float BoardCanvasScale() const { return _boardCanvasScale; }
    /// Where the top edge of what the board camera shows lies, in world units along the board
    /// camera's y axis (the last fit's centre plus its orthographic size; 0 before the first).
    /// Set by each fit, before the first page's drop-in start is worked out from the same fit.
    float BoardCameraTop() const { return _boardCameraTop; }
    /// Refits the cameras when the screen or the HUD's board area changed since the last fit,
    /// while a level is played; a turn between portrait and landscape lays the board, its bar,
    /// the tiles and the background out for the new shape. Called each frame.
    void KeepBoardFitted();

protected:
    void PerformLoad(Core::Shared<BaseScreenParamsForLoad> params, Core::Callback<void()> onDone) override;
    void PerformBeginDisplaying() override {}
    void PerformBeginWork() override;
    void PerformEndWork() override;
    void PerformEndDisplaying() override;
    void PerformUnload() override;
    void PerformDispose() override;
    void OnSceneInitialized(Core::Ref<BaseScreenScene> scene) override;
    void PerformInit2(Core::Callback<void()> onDone) override;

private:
    /// The living screen: set by the constructor (before a Ref to it can exist), cleared by dispose.
    static Match3Screen*& InstanceSlot();

    /// Sets or clears AnalyticsPorts::LevelScreen.
    void PublishForAnalytics(bool open);
    // Set-up.
    void SetBoardCameraSize();
    /// Fits the board camera to the screen and the HUD's board area for the board's current turn.
    void FitBoardCameraToScreen();
    void InitBgCameraSize();
    void InitSceneObjects();
    void InitGfx();
    void InitM3System();
    // Load.
    void Guarded(void (Match3Screen::*step)());
    void Guarded(const std::function<void()>& step);
    void FailLoad(const std::string& message);
    void LoadScreenBg(Core::ProcessDone done);
    void PrepareLevelImporter(Core::ProcessDone done);
    void PrepareLevel();
    int GenerateSeedForLevel();
    void PrepareLevelRound();
    void PrepareGfx();
    void ActivateSceneObjects();
    void StartM3Engine();
    // Work.
    void LeaveAfterFailedLoad();
    /// Another level now (retry mode) or back to the meta screen.
    void LeaveLevel(bool retryMode, int levelNumber, bool debugMode);
    void SlideInTiles();
    /// Stops a page slide and puts the tile layer back in its place.
    void ResetTileLayer();
    void ScheduleReplayPageSkip(float delay);
    void KillReplaySkipCall();
    void RemoveSkipHandler();
    // The level HUD, windows and overlays.
    void HudPrepareLevelWinOverlay();
    void LoadBoosts();
    void HudShowLevelNumber();
    void HudShowPage();
    void HudLoadGolden(int totalCount);
    void AddGoldenShellsForDebug(int count);
    void HudOpenQuitWindow(Core::Callback<void(bool)> onDecision);
    void HudCloseQuitWindow();

    Core::Ref<Match3ScreenScene> _sceneComponent;
    // NOLINTBEGIN(readability-identifier-naming): the documented names of these members
    Core::Ref<Stage::Camera> bgCamera;
    Core::Ref<Stage::Node> bgContainer;
    Core::Ref<Stage::Camera> boardCamera;
    Core::Ref<Stage::Node> board;
    Core::Ref<Stage::Node> poolContainer;
    Match3ScreenScene::BoardLayers boardLayers;
    // NOLINTEND(readability-identifier-naming)

    Core::Shared<LevelLibItem> _targetLevelLibItem;
    bool _debugMode = false;
    Core::Shared<Engines::CompositeLevel> _level;
    Core::Shared<CompositeLevelRound> _levelRound;
    Core::Shared<Engines::Replay> _replay;
    int _targetPageIndex = 0;
    bool _goldMode = false;
    Core::Shared<Engines::CompositeLevelImporter> _levelImporter;
    int _currentRandomSeed = 0;
    bool _m3RoundPlayingInProgress = false;
    bool _m3RoundInteractionsAllowed = false;
    int _m3RoundInteractionsLockCount = 0;
    std::vector<Core::Ref<Stage::AudioSource>> _audioSources;
    Core::Ref<Stage::Node> _audioSourcesContainer;
    Core::Shared<M3EngineUpdater> _m3EngineUpdater;
    Core::Shared<M3TimeLineScheduler> _m3TimeLineScheduler;
    Core::Shared<M3Juggler> _m3Juggler;
    Core::Shared<M3TweenManager> _m3TweenManager;
    Core::Shared<LevelRoundView> _levelRoundView;
    int _retryLevelImporterLimit = 4;
    int _currentLevelRetryCount = 0;
    Core::Ref<Stage::Node> _bg;
    bool _isWorking = false;
    /// Work has ended for the level loaded now: its round's end shows nothing.
    bool _workEnded = false;
    std::string _loadFailure;
    bool _engineRegistered = false;
    float _boardCanvasScale = 1;
    float _boardCameraTop = 0;
    /// What the last fit was made for.
    struct FittedScreen {
        glm::vec2 canvasSize{0.0f};
        glm::vec2 areaHung{0.0f};
        glm::vec2 areaSize{0.0f};
    } _fittedScreen;
    Core::Shared<Core::Process> _loadProcess;
    Stage::Tween _replaySkipCall;
    Core::Shared<AfterLevelShowController> _showController;
    Core::Shared<Match3ScreenAnalytics> _analytics;
    Core::Ref<LevelEndWindow> _quitWindow;
};

}  // namespace Quorlin::Game
