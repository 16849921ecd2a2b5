#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/Ref.h"
#include "framework/audio/AudioController.h"
#include "level/CompositeLevelRound.h"
#include "level/Match3ScreenScene.h"
#include "ui/screens/BaseScreenWithScene.h"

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

    Match3Screen();
    ~Match3Screen() override;

    static Core::Ref<Match3Screen> Instance();
    /// A level screen exists and works (between begin and end of work).
    static bool ActiveScene();
    /// The file name of the page being played, for analytics; empty when there is none.
    static std::string LevelName();

    void PlayLevelClip(std::string_view clipName, float volume, bool loop, Core::EType type);

    Core::Shared<LevelLibItem> TargetLevelLibItem() const { return _targetLevelLibItem; }
    bool DebugMode() const { return _debugMode; }
    Core::Ref<Engines::CompositeLevel> Level() const { return _level; }
    Core::Ref<CompositeLevelRound> LevelRound() const { return _levelRound; }
    int CurrentRandomSeed() const { return _currentRandomSeed; }

    // The scene's objects (valid after initialisation).
    Core::Ref<Stage::Camera> BoardCamera() const { return boardCamera; }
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
    void ForceWinRoundForDebug(std::optional<int> goldenShellCount = std::nullopt);
    void RestartLevelForDebug();
    void RestartLevelForDebug(int seed);

    // ICompositeLevelRoundListener
    void OnCompositeLevelRoundFinished(const Engines::FinishMechFinishReason& reason) override;
    void OnCompositeLevelRoundReplayPlaybackStarted() override {}
    void OnCompositeLevelRoundReplayPlaybackFinished() override {}
    void OnCompositeLevelPageSwitched() override;

    /// The finish presentation's end: another level now, or back to the meta screen.
    void OnInteractionWithPlayerDone(bool retryMode, int levelNumber, bool debugMode);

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

    Core::Ref<Match3ScreenScene> _sceneComponent;
    Core::Ref<Stage::Camera> bgCamera;
    Core::Ref<Stage::Node> bgContainer;
    Core::Ref<Stage::Camera> boardCamera;
    Core::Ref<Stage::Node> board;
    Core::Ref<Stage::Node> poolContainer;
    Match3ScreenScene::BoardLayers boardLayers;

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
};

}  // namespace Quorlin::Game
