// Loading a level onto the screen: the dependency graph of the load, the seed, and the way a
// level that cannot be loaded goes back to the meta screen.
#include <limits>
#include <stdexcept>

#include "base/Random.h"
#include "base/text/Format.h"
#include "engine/core/BaseM3.h"
#include "engine/levels/CompositeLevel.h"
#include "engine/levels/CompositeLevelImporter.h"
#include "engine/levels/CompositeLevelImporterFactory.h"
#include "engine/rules/replay/Replay.h"
#include "framework/Debug.h"
#include "framework/process/ConditionalProcess.h"
#include "level/LevelRoundView.h"
#include "level/M3EngineUpdater.h"
#include "level/Match3Screen.h"
#include "level/Match3ScreenParamsForLoad.h"
#include "level/gfx/M3Gfx.h"
#include "library/core/ControlClient.h"
#include "library/core/ControlLibrary.h"
#include "library/records/level/BackgroundLibItem.h"
#include "library/records/level/LevelLibItem.h"
#include "net/analytics/EBroadcastChannel.h"
#include "net/analytics/GameAnalyticsController.h"
#include "net/analytics/records/LevelData.h"
#include "net/assets/GameAssetsController.h"
#include "net/assets/factories/IAssetFactory.h"
#include "player/Player.h"
#include "player/SyncManager.h"
#include "player/controllers/BackgroundController.h"
#include "player/controllers/LevelController.h"
#include "stage/render/Camera.h"
#include "stage/scene/Node.h"

namespace Quorlin::Game {

namespace {
constexpr int SEED_MIN = 1;
constexpr int SEED_END = 1000000001;  // excluded
using Sync = Core::Callback<void()>;
using Async = Core::Callback<void(Core::ProcessDone)>;

// {"a", "b"} becomes "a;b", and an empty list gives an empty string.
std::string JoinNames(const std::vector<std::string>& names) {
    std::string joined;
    for (const auto& name : names) joined += (joined.empty() ? "" : ";") + name;
    return joined;
}
}  // namespace

// Resets the per-level state, then runs the load as a graph. The overlay, the background and the
// boosts have no requirements, while the steps from level to sync form a chain that starts from
// the import, each requiring the one before it. A step that fails still completes, so the rest of
// the chain passes through without work and the process can reach its end.
void Match3Screen::PerformLoad(Core::Shared<BaseScreenParamsForLoad> params, Core::Callback<void()> onDone) {
    // The cast gives null for another parameter type, and throwing here leaves the fields of the
    // screen as they were.
    auto load = Core::SharedCast<Match3ScreenParamsForLoad>(params);
    if (!load) throw std::invalid_argument("Match3Screen loads with Match3ScreenParamsForLoad");
    _targetLevelLibItem = load->targetLevel;
    _debugMode = load->debugMode;
    _replay = load->replay;
    _targetPageIndex = load->targetPageIndex;
    _goldMode = load->goldMode;
    // A failure left from an earlier load would make Guarded skip the steps of this one.
    _loadFailure.clear();
    _workEnded = false;
    PublishForAnalytics(true);
    // The screen may have turned since the last level: no level is on screen now, so both
    // cameras and the board's turn follow the screen as it is.
    SetBoardCameraSize();
    InitBgCameraSize();

    auto graph = Core::MakeShared<Core::ConditionalProcess>(false, "");
    graph->AddSyncAction(Sync(this, &Match3Screen::HudPrepareLevelWinOverlay));
    graph->AddAsyncAction(Async(this, &Match3Screen::LoadScreenBg));
    graph->AddSyncAction(Sync(this, &Match3Screen::LoadBoosts));
    auto importer = graph->AddAsyncAction(Async(this, &Match3Screen::PrepareLevelImporter));
    auto level = graph->AddSyncAction(Sync(this, [this] { Guarded(&Match3Screen::PrepareLevel); }));
    level->AddRequirements(importer);
    auto round = graph->AddSyncAction(Sync(this, [this] { Guarded(&Match3Screen::PrepareLevelRound); }));
    round->AddRequirements(level);
    auto gfx = graph->AddSyncAction(Sync(this, [this] { Guarded(&Match3Screen::PrepareGfx); }));
    gfx->AddRequirements(round);
    auto activate = graph->AddSyncAction(Sync(this, [this] { Guarded(&Match3Screen::ActivateSceneObjects); }));
    activate->AddRequirements(gfx);
    auto views = graph->AddSyncAction(Sync(this, [this] {
        Guarded([this] {
            _levelRoundView->Load();
            board->SetLayer(LEVEL_BOARD_LAYER, true);
        });
    }));
    views->AddRequirements(activate);
    // Input stays off until PerformBeginWork turns it on, so a loaded level cannot be played
    // before the screen starts work.
    auto locked =
        graph->AddSyncAction(Sync(this, [this] { Guarded([this] { _levelRoundView->DeactivateInteractions(); }); }));
    locked->AddRequirements(views);
    auto engine = graph->AddSyncAction(Sync(this, [this] { Guarded(&Match3Screen::StartM3Engine); }));
    engine->AddRequirements(locked);
    // Last in the chain and skipped on failure: the sync manager is disposed only after the engine
    // has started, and PerformUnload activates it again.
    auto sync = graph->AddSyncAction(Sync(this, [this] {
        if (!LoadFailed())
            if (auto manager = SyncManager::Instance()) manager->Dispose();
    }));
    sync->AddRequirements(engine);
    _loadProcess = graph;
    graph->Execute(std::move(onDone));
}

void Match3Screen::Guarded(void (Match3Screen::*step)()) {
    Guarded([this, step] { (this->*step)(); });
}

// Turns a thrown std::exception into a recorded failure, so the graph goes on to its end. After a
// failure the later steps return without touching half-loaded state. Exceptions of other types
// pass through.
void Match3Screen::Guarded(const std::function<void()>& step) {
    if (LoadFailed()) return;
    try {
        step();
    } catch (const std::exception& error) {
        FailLoad(error.what());
    }
}

// The first failure is the one kept, since those that follow would only hide the cause.
void Match3Screen::FailLoad(const std::string& message) {
    // The curtains are closed and the player's life is reserved: the load still completes, and
    // begin work gives the life back and leaves with an alert (LeaveAfterFailedLoad).
    if (LoadFailed()) return;
    _loadFailure = message.empty() ? std::string("level load failed") : message;
    Core::Debug::LogError("[Match3Screen] " + _loadFailure);
}

// The background is optional: a missing record, bundle or factory, or a bundle error, ends the
// step through done without calling FailLoad.
void Match3Screen::LoadScreenBg(Core::ProcessDone done) {
    auto player = Player::Instance();
    auto backgrounds = player ? player->Background() : Core::Ref<BackgroundController>();
    auto record = backgrounds ? backgrounds->GetSelected() : nullptr;
    auto assets = GameAssetsController::Instance();
    auto bundle = record ? record->AssetBundle() : nullptr;
    if (!assets || !bundle) {
        done();
        return;
    }
    Core::Shared<IAssetFactory> factory;
    try {
        factory = assets->GetAssetFactory(bundle, true);
    } catch (const std::exception& error) {
        Core::Debug::LogError(std::string("[Match3Screen] no background: ") + error.what());
    }
    if (!factory) {
        done();
        return;
    }
    // The error and ready handlers hold copies of one lambda, so the flag sits on the heap for
    // both to share. Whichever reports first calls done, and a second report does nothing.
    auto finished = std::make_shared<bool>(false);
    auto once = [finished, done] {
        if (*finished) return;
        *finished = true;
        done();
    };
    factory->HandleOnBundleError(IAssetFactory::Handler(this, once));
    factory->HandleOnBundleReady(IAssetFactory::Handler(this, [this, factory, once] {
        factory->InstantiateObjectAsync("Background",
                                        IAssetFactory::Instantiated(this,
                                                                    [this, once](Core::Ref<Stage::Node> instance) {
                                                                        // Kept so that PerformUnload can destroy it; a null
                                                                        // instance still completes the step.
                                                                        _bg = instance;
                                                                        if (auto* node = instance.Get())
                                                                            node->SetLayer(LEVEL_BG_LAYER, true);
                                                                        once();
                                                                    }),
                                        bgContainer, true);
    }));
}

// Failure calls done as well as success, because the level step requires this action. FailLoad
// comes before done, so that the next step already sees the failure and skips itself.
void Match3Screen::PrepareLevelImporter(Core::ProcessDone done) {
    auto target = _targetLevelLibItem;
    if (!target) {
        FailLoad("no level to load");
        done();
        return;
    }
    QZ_LOG_FORMAT("[Match3Screen] preparing to play level id{0}", target->id);
    // A copy, since the callback may come after this call has returned and names the files in its
    // error text.
    const auto files = target->files;
    Engines::CompositeLevelImporterFactory::CreateImporterFromFilesAsync(
        files, target->order,
        Engines::CompositeLevelImporterFactory::ImporterDone(
            this,
            [this, files, done](Core::Shared<Engines::CompositeLevelImporter> importer, const std::string& error) {
                if (importer)
                    _levelImporter = importer;
                else
                    FailLoad("failed to import from files: " + JoinNames(files) + ", errorMsg: " + error);
                done();
            }));
}

// Relies on the importer stored by PrepareLevelImporter. Guarded skips this step when the import
// failed, which is why the pointer is not tested here.
void Match3Screen::PrepareLevel() {
    _level->Clear();
    // An importer serves one import: moving it out leaves the field empty even if Import throws.
    auto importer = std::move(_levelImporter);
    _levelImporter.Reset();
    _level->Import(*importer);
    importer->Dispose();
    // Remembered so that RestartLevelForDebug can start the level again with the same seed.
    _currentRandomSeed = GenerateSeedForLevel();
    QZ_LOG_WARNING_FORMAT("M3 SEED: {0}", _currentRandomSeed);
    _level->LoadRandomSeed(_currentRandomSeed);
    _level->SetLevelId(_targetLevelLibItem->id);
    // Playback and recording exclude each other, and gold mode is passed to the level only when
    // recording.
    if (_replay) {
        _level->LoadReplayForPlayback(_replay, _targetPageIndex);
    } else {
        _level->SetGoldMode(_goldMode);
        _level->LoadReplayForRecord();
    }
    auto control = ControlLibrary::Instance();
    auto client = control ? control->Client() : nullptr;
    // Without a control library or a client the slot is reported as not locked.
    _level->SetHasLockedSlot(client && client->barExtraSlotFeatureEnabled);
}

// The player's level data receives the seed only outside debug mode, so a debug run does not
// overwrite the one recorded there.
int Match3Screen::GenerateSeedForLevel() {
    // Gives 1 to 1000000000, so a generated seed is never 0, the value PerformUnload puts back.
    const int seed = Core::Random::Range(SEED_MIN, SEED_END);
    if (!_debugMode)
        if (auto player = Player::Instance())
            if (auto levels = player->Levels()) levels->SetPlayedLevelSeed(seed);
    return seed;
}

void Match3Screen::PrepareLevelRound() {
    // Zero means success; another code becomes an exception that Guarded records. Without a
    // registry, code 3 would read "level round loading error: 3".
    const int result = _levelRound->Load(*_level, _targetLevelLibItem->id);
    if (result != 0) {
        auto registry = Engines::BaseM3::Instance();
        throw std::runtime_error("level round loading error: " +
                                 (registry ? registry->GetLoadingResultMessageByCode(result) : std::to_string(result)));
    }
    // Reached only when the round has loaded, so a round that fails to load logs no level start.
    if (!_debugMode) GameAnalyticsController::LogEvent(StartLevelData(EBroadcastChannel::Default));
    if (_goldMode) HudLoadGolden(_levelRound->GetTotalGoldenShellCount());
}

void Match3Screen::PrepareGfx() {
    M3Gfx::TryInitBlocks(*_levelRound);
    M3Gfx::Populate(*_levelRound);
}

void Match3Screen::ActivateSceneObjects() {
    boardCamera->GetNode().SetActive(true);
    bgCamera->GetNode().SetActive(true);
    board->SetActive(true);
}

// The flag tells PerformUnload whether there is a handler to remove, since a failed load does not
// get this far.
void Match3Screen::StartM3Engine() {
    Core::Juggler::AddUpdateHandler(Core::Ref<Core::IUpdateHandler>(_m3EngineUpdater));
    _engineRegistered = true;
}

}  // namespace Quorlin::Game
