// The secondary initialisation: the remaining analytics with the wait for install attribution,
// the A/B and library check, the reload of the asset controller, the HUD and its flights, the
// player's finalisation, shared art and the location managers.
#include "framework/Debug.h"
#include "framework/app/AppContent.h"
#include "framework/audio/AudioController.h"
#include "framework/log/Syslog.h"
#include "framework/online/InternetChecker.h"
#include "framework/process/ConditionalProcess.h"
#include "framework/process/ProcessFactory.h"
#include "framework/process/SerialProcess.h"
#include "framework/screen/ScreenWatcher.h"
#include "library/core/ControlClient.h"
#include "library/core/ControlLibrary.h"
#include "library/records/characters/NpcLibrary.h"
#include "location/characters/NpcsManager.h"
#include "location/characters/NpcsStorage.h"
#include "location/cutscenes/CurtainController.h"
#include "location/decor/SceneDecorController.h"
#include "location/decor/panels/HiderController.h"
#include "location/screen/CameraController.h"
#include "location/screen/LocationArtSceneStorage.h"
#include "location/screen/states/LocationSceneStateMachine.h"
#include "location/screen/states/LocationSceneStatesFactory.h"
#include "location/story/GameDialogueManager.h"
#include "location/story/QuestsCutscenesController.h"
#include "net/analytics/AnalyticsPorts.h"
#include "net/analytics/EBroadcastChannel.h"
#include "net/analytics/GameAnalyticsController.h"
#include "net/analytics/records/SessionsData.h"
#include "net/analytics/services/AppsFlyerAnalyticsService.h"
#include "net/analytics/services/FirebaseAnalyticsService.h"
#include "net/analytics/services/QuorlinAnalyticsService.h"
#include "net/assets/GameAssetsController.h"
#include "net/assets/downloads/AssetsManager.h"
#include "net/assets/factories/IAssetFactory.h"
#include "net/server/GameRequestController.h"
#include "net/social/SocialLoginHelper.h"
#include "player/Player.h"
#include "player/SettingsController.h"
#include "shell/flights/GameHudDropController.h"
#include "shell/flights/GameHudPriceController.h"
#include "shell/hud/GameUIController.h"
#include "shell/loading/LoadingProcessor.h"
#include "shell/loading/LoadingProcessorState.h"
#include "shell/loading/LoadingSteps.h"
#include "shell/screens/ScreenNames.h"
#include "shell/screens/ScreenSwitchAdController.h"
#include "shell/windows/GameWindowManager.h"
#include "stage/assets/Assets.h"
#include "stage/canvas/ScreenMetrics.h"
#include "stage/scene/Node.h"
#include "tutorial/TutorialController.h"
#include "ui/overlays/ScreenSwitchOverlay.h"

namespace Quorlin::Game {

using Core::Callback;
using Core::ProcessDone;
using Item = Core::ConditionalProcess::Handle;

namespace {

// The name under which InitScreenSwitchOverlay asks the main UI factory for its template, so it
// has to match the name in the bundle.
constexpr const char* kScreenSwitchOverlayTemplate = "ScreenSwitchOverlay";

using namespace LoadingSteps;

// False when no loading options are set, so an ordinary start counts as needing no reload.
// RestartMode treats missing options in the same way.
bool ReloadLibrary() {
    auto* options = LoadingProcessor::LoadingOptions();
    return options && options->needReloadLibraryOnRestart;
}
bool RestartMode() {
    auto* options = LoadingProcessor::LoadingOptions();
    return options && options->restartMode;
}

void InitScreenSwitchAdController() {
    if (!ScreenSwitchAdController::Instance()) ScreenSwitchAdController::Create();
}

void SetPlayerLocale() {
    if (State()._playerLocaleSet) return;
    State()._playerLocaleSet = true;
    if (auto player = Player::Instance()) player->SetServerLocale();
}

void AddAnalyticsServices() {
    if (State()._analyticsServicesAdded) return;
    State()._analyticsServicesAdded = true;
    State().attributionReceiver = Core::MakeShared<AttributionReceiver>();
    // The receiver is put in the port before the services are created and added, so it is already
    // in place when a service has attribution data to deliver.
    AnalyticsPorts::AttributionReceiver = State().attributionReceiver;
    GameAnalyticsController::AddService(Core::MakeShared<QuorlinAnalyticsService>());
    GameAnalyticsController::AddService(AppsFlyerAnalyticsService::FromSettings());
    GameAnalyticsController::AddService(Core::MakeShared<FirebaseAnalyticsService>());
}

// Seconds to wait for attribution. A positive value from the server's init response wins, and
// otherwise the loader's own default applies: a response of 5 gives 5 seconds, while 0, a negative
// value or no response at all gives the default.
float AttributionWait() {
    auto controller = GameRequestController::Instance();
    const auto* control = controller ? controller->InitResponseControl() : nullptr;
    if (control && control->afAttributionWaitingTime > 0) return control->afAttributionWaitingTime;
    return LoadingProcessor::_attributionWaitingTime;
}

// A routine of an earlier run (killed by a restart) must not forget the wait of a later one.
Core::Routine AttributionRoutine(ProcessDone onDone, int generation) {
    // Without a connection there is nothing to wait for, so the step ends before the first
    // suspension and the loading chain moves on at once.
    if (!Online()) {
        onDone();
        co_return;
    }
    co_await Core::WaitSeconds{AttributionWait()};
    // The stored handle is cleared only by the run that owns it. If run 1 reaches this line after
    // a restart has raised the counter to 2, the comparison fails and the handle of run 2 stays,
    // so it can still be stopped.
    if (State()._attributionGeneration == generation) State()._attributionRoutine.reset();
    onDone();
}

// Starts a fresh wait and makes sure that at most one is remembered. The callback is given to the
// routine, which calls it when the time is up, and is also kept in the shared state for whoever
// receives the attribution.
void WaitForAttribution(ProcessDone onDone) {
    // A wait left from an earlier run is stopped first; otherwise its timer would go on and call
    // the done of a graph that has been abandoned.
    if (State()._attributionRoutine) Core::Juggler::StopCoroutine(*State()._attributionRoutine);
    State()._attributionRoutine.reset();
    State()._onAttributionReceived = onDone;
    // Raised before the routine starts, so the routine carries its own number from its first line.
    // The first wait gets 1 if the counter begins at 0, the next one 2.
    const int generation = ++State()._attributionGeneration;
    const auto routine = Core::Juggler::StartCoroutine(AttributionRoutine(onDone, generation));
    // An offline wait ends inside the call: nothing is left to stop.
    if (routine && Online()) State()._attributionRoutine = routine;
}

void CheckAbTest(ProcessDone onDone) {
    // The check is made once, and again only on a restart that asks for the library to be
    // reloaded. After a first online run, a plain restart passes straight through, while one with
    // needReloadLibraryOnRestart asks the server again. Offline the step ends before the flag is
    // raised, so a later online run can still check.
    if ((State()._abTestChecked && !ReloadLibrary()) || !Online()) {
        onDone();
        return;
    }
    State()._abTestChecked = true;
    auto controller = GameRequestController::Instance();
    if (!controller) {
        onDone();
        return;
    }
    controller->TryCheckAbTest(Callback<void()>::Unowned([onDone] {
        // The control library is read inside the callback, once the check has finished, so the log
        // limits come from the data in force after it. If the library or its client section is
        // absent, the limits stay as they were and loading continues.
        auto control = ControlLibrary::Instance();
        if (control && control->Client())
            Core::Syslog::UpdateLogsLimit(control->Client()->syslog.appLogsLimit,
                                          control->Client()->syslog.requestsLogsLimit);
        onDone();
    }));
}

// Made once and kept in the shared state. Without content the controller gets an empty layer, and
// because the instance is the guard, a later run does not replace it. InitHudPrice follows the
// same rule.
void InitHudDrop() {
    if (GameHudDropController::Instance()) return;
    auto* content = Content();
    State().hudDrop = GameHudDropController::Create(content ? content->Layers.UiUpper : Core::Ref<Stage::Node>());
}

void InitHudPrice() {
    if (GameHudPriceController::Instance()) return;
    auto* content = Content();
    State().hudPrice = GameHudPriceController::Create(content ? content->Layers.UiUpper : Core::Ref<Stage::Node>());
}

void InitUi() {
    auto player = Player::Instance();
    // Recorded before the check for an existing UI, and only once, so the settings keep the
    // resolution of the first start even if the window has another size at a restart. The flag
    // waits for the player's settings to exist.
    if (!State()._startScreenResolutionInitialized && player && player->Settings()) {
        State()._startScreenResolutionInitialized = true;
        // The casts cut off fractions: a size of 1920.7 by 1080 is stored as 1920x1080.
        const auto size = Stage::ScreenMetrics::Size();
        player->Settings()->StartScreenResolution =
            std::to_string(static_cast<int>(size.x)) + "x" + std::to_string(static_cast<int>(size.y));
    }
    if (GameUIController::Instance()) return;
    auto* content = Content();
    // Unlike the flight controllers, the UI is not made without content: its cameras and layers
    // are read directly from it. Nothing is marked as done, so a later run may still build it.
    if (!content) return;
    State().ui =
        Core::MakeShared<GameUIController>(content->Cameras.Game, content->Cameras.Ui, content->Cameras.UiCharacter,
                                           content->Layers.UiLower, content->Layers.UiUpper);
    // The layer for decor bubbles is handed over before Init and Activate, so it is known by the
    // time the UI starts working.
    State().ui->SetDecorBubblesLayer(content->Layers.DecorBubbles);
    State().ui->Init();
    State().ui->Activate();
}

void InitScreenWatcher() {
    // The step has no guard of its own: the watcher is initialised on each run in which it exists.
    if (auto watcher = Core::ScreenWatcher::Instance()) watcher->Init();
}

// Wraps the loading of the shared art factory in a serial process, and onDone is called when that
// process ends. A missing asset controller counts as finished, so the UI behind this step is not
// blocked.
void PreloadAssets(ProcessDone onDone) {
    auto process = Core::MakeShared<Core::SerialProcess>(false, "");
    process->AddAsyncAction(Async([](ProcessDone done) {
        auto assets = GameAssetsController::Instance();
        if (!assets) {
            done();
            return;
        }
        assets->InitArtdesSharedFactory(done);
    }));
    process->Execute(onDone);
}

void InitTutorial() {
    if (Tutorial::TutorialController::Instance()) return;
    Tutorial::TutorialController::Create()->Init();
}

// Prepares two heavy pieces one after the other: the reward overlay, then the bank's window.
// onDone comes only after both. Without a UI controller the first step is skipped and the bank is
// still prepared.
void InitHeavyUi(ProcessDone onDone) {
    auto process = Core::MakeShared<Core::SerialProcess>(false, "");
    process->AddAsyncAction(Async([](ProcessDone done) {
        if (auto ui = GameUIController::Instance())
            ui->PrepareRewardOverlay(done);
        else
            done();
    }));
    process->AddAsyncAction(Async([](ProcessDone done) { GameWindowManager::PrepareBankPrefab(done); }));
    process->Execute(onDone);
}

void InitScreenSwitchOverlay() {
    // No flag is used here. If the asset controller, its main UI factory or the content is
    // missing, the step leaves quietly and a later run gets another chance.
    if (ScreenSwitchOverlay::Instance()) return;
    auto assets = GameAssetsController::Instance();
    auto* content = Content();
    if (!assets || !assets->MainUi() || !content) return;
    auto node = assets->MainUi()->InstantiateObject(kScreenSwitchOverlayTemplate, content->Layers.UiUpper, false);
    // The template may fail to instantiate or may lack the component; both cases end as an empty
    // reference, and Init is not called.
    if (auto overlay = node ? node->GetComponent<ScreenSwitchOverlay>() : Core::Ref<ScreenSwitchOverlay>())
        overlay->Init();
}

void CreateDialogueManager() {
    if (GameDialogueManager::Instance()) return;
    auto* content = Content();
    // Loading belongs to creation: a manager that already exists has returned above and is not
    // loaded a second time.
    GameDialogueManager::Create()->Load(content ? content->Layers.Dialog : Core::Ref<Stage::Node>());
}

// The controller is made once, but its init process is built and executed on each run with the
// quests the player has at that moment. That is why this step must come after the player's
// finalisation. Without a player an empty quest reference is passed.
void CreateQuestsCutscenesController(ProcessDone onDone) {
    if (!QuestsCutscenesController::Instance()) QuestsCutscenesController::Create();
    auto player = Player::Instance();
    auto init = QuestsCutscenesController::Instance()->CreateInitProcess(player ? player->Quests()
                                                                                : Core::Ref<QuestController>());
    init->Execute(std::move(onDone));
}

// The bundles the start screen shows first (the current quests' cutscenes, the chapter's character,
// the location's art) are read and decoded on the workers while the rest of the initialisation runs
// on this thread.
void PreloadStartScreenBundles() {
    auto player = Player::Instance();
    if (auto quests = player ? player->Quests() : Core::Ref<QuestController>())
        QuestsCutscenesController::PreloadCurrentQuestBundles(*quests);
    // The character store, made once the shared art is in, loads the chapter's character first.
    NpcsStorage::PreloadCurrentChapterArtAhead();
    // The target may be a screen other than the location, and then no location art is read ahead.
    // Otherwise the character's record gives the location, and an unknown character id simply
    // skips the preload.
    const auto [screen, npcId] = LoadingProcessor::GetTargetStartScreenInfo();
    if (screen != ScreenNames::LOCATION) return;
    auto npcs = NpcLibrary::Instance();
    if (auto npc = npcs ? npcs->GetItem(npcId) : nullptr)
        LocationArtSceneStorage::PreloadShippedArtAhead(npc->location);
}

void CreateCameraController() {
    if (!CameraController::Instance()) CameraController::Create();
}

void CreateNpcsManager() {
    if (!NpcsManager::Instance()) NpcsManager::Create();
}

void CreateNpcsStorage() {
    if (NpcsStorage::Instance()) return;
    // Characters are loaded only when the storage is created; on a run that finds an existing
    // storage this step does nothing.
    NpcsStorage::Create()->LoadCurrentChapterCharacters();
}

// The layer is taken from the UI controller at the moment of creation. Made too early, the hider
// would get an empty layer and keep it, since later calls return at the guard.
// CreateCurtainController depends on the UI in the same way, but uses the lower layer.
void CreateHiderController() {
    if (HiderController::Instance()) return;
    auto hud = GameUIController::Instance();
    HiderController::Create(hud ? hud->UIUpperLayer() : Core::Ref<Stage::Node>());
}

void CreateCurtainController() {
    if (CurtainController::Instance()) return;
    auto hud = GameUIController::Instance();
    CurtainController::Create(hud ? hud->UILowerLayer() : Core::Ref<Stage::Node>());
}

void CreateSceneDecorController() {
    // The camera controller is passed in at creation, so it has to exist by now; the graph ensures
    // this with a requirement on the camera step.
    if (!SceneDecorController::Instance()) SceneDecorController::Create(CameraController::Instance());
}

void CreateLocationStateMachine() {
    // The factory comes first because the state machine is constructed with it. Each has its own
    // check, so a surviving factory is reused for a new machine.
    if (!LocationSceneStatesFactory::Instance()) LocationSceneStatesFactory::Create();
    if (!LocationSceneStateMachine::Instance())
        LocationSceneStateMachine::Create(LocationSceneStatesFactory::Instance());
}

// Gives the public function the form that the asynchronous steps of this file use.
void FinalizePlayerLoadStep(ProcessDone onDone) { LoadingProcessor::FinalizePlayerLoad(onDone); }

}  // namespace

// Replaces what depends on the asset controller: audio and windows are taken down, unused assets
// are let go, the controller is reloaded, the caller is told, the main M3 assets are preloaded,
// and windows and audio are built again. The process is serial because each stage relies on the
// one before it.
Core::Shared<Core::Process> LoadingProcessor::CreateReloadControllersProcess(Done onAssetsControllerReady) {
    auto process = Core::MakeShared<Core::SerialProcess>(false, "");
    process->AddSyncAction(Sync([] {
        Core::AudioController::Dispose();
        // Without lowering the flag, InitAudioController at the end of this process would return
        // at once and leave the game without audio.
        State()._audioControllerInitialized = false;
    }));
    // The manager is looked up while the process is being built and captured, so the step disposes
    // of that very manager. If there is none, the step is left out and only an error is logged.
    if (auto windows = GameWindowManager::Instance()) {
        process->AddSyncAction(Sync([windows] {
            if (windows) windows->Dispose();
            // The shared state lets go only if it holds the same manager that was disposed of; a
            // different one is left alone. InitWindowManager below makes a new manager only when
            // no instance is left.
            if (State().windowManager && State().windowManager.Get() == windows.Get()) State().windowManager.Reset();
        }));
    } else {
        Core::Debug::LogError("WindowManager is null");
    }
    process->AddAsyncAction(Async([](ProcessDone done) {
        // Comes after audio and windows are disposed of and before the controller is reloaded, so
        // that assets which only they were using can be released first.
        Stage::Assets::UnloadUnusedAssets();
        done();
    }));
    process->AddLazyItem(Lazy(&LoadingProcessor::CreateAssetsInitOrReloadProcess));
    // The caller hears that the controller is ready before the M3 preload and before the new
    // window manager exists, so the callback must not count on either.
    if (onAssetsControllerReady) process->AddSyncAction(onAssetsControllerReady);
    if (GameAssetsController::Instance()) {
        process->AddAsyncAction(Async([](ProcessDone done) {
            if (auto assets = GameAssetsController::Instance())
                assets->PreloadMainM3(done);
            else
                done();
        }));
    } else {
        Core::Debug::LogError("GameAssetsController is null");
    }
    // The same two functions as in the primary graph; their guards pass here because the steps
    // above have cleared the old state.
    process->AddSyncAction(Sync(&LoadingProcessor::InitWindowManager));
    process->AddSyncAction(Sync(&LoadingProcessor::InitAudioController));
    return process;
}

// Runs a chain of callbacks: the player's finalisation, then the assets manager, then the login
// reward, then the analytics event, and at last onDone. Each link starts from the completion of
// the one before. Without a player the whole chain is skipped and onDone is called directly.
void LoadingProcessor::FinalizePlayerLoad(Done onDone) {
    auto player = Player::Instance();
    if (!player) {
        onDone();
        return;
    }
    auto finalization = player->CreateFinalizationProcess();
    finalization->Execute(Callback<void()>::Unowned([onDone] {
        // Created on each finalisation, so after a restart the shared state holds the result of
        // the latest call.
        State().assetsManager = AssetsManager::Create();
        SocialLoginHelper::TryGiveLoginReward(Callback<void()>::Unowned([onDone] {
            // The session start is logged only outside restart mode, so a restart within the
            // running program does not count as another start.
            if (!RestartMode()) GameAnalyticsController::LogEvent(SessionsData("start", EBroadcastChannel::Default));
            onDone();
        }));
    }));
}

// Adds the steps, then their requirements. One chain carries most of the work: analytics,
// attribution, the A/B check, the reload of controllers, the player's finalisation, the shared art
// and the UI, after which the location managers and cutscenes can follow. Only the ad controller,
// analytics, the camera and the characters' manager have no requirements.
Core::Shared<Core::Process> LoadingProcessor::CreateSecondaryInitProcess(Done onAssetsControllerReady) {
    auto graph = Core::MakeShared<Core::ConditionalProcess>(false, "");
    graph->AddSyncAction(Sync(&InitScreenSwitchAdController))->SetDebugTag("InitScreenSwitchAdController");
    Item abTest = graph->AddAsyncAction(Async(&CheckAbTest));
    abTest->SetDebugTag("CheckAbTest");
    Item locale = graph->AddSyncAction(Sync(&SetPlayerLocale));
    locale->SetDebugTag("SetPlayerLocale");
    Item analytics = graph->AddSyncAction(Sync(&AddAnalyticsServices));
    analytics->SetDebugTag("AddAnalyticsServices");
    // The debug tags do not always equal the function names: this one is waitForAttributionItem,
    // and the decor and cutscene steps end in InitProcess. Keep this in mind when searching a log
    // for a step.
    Item attribution = graph->AddAsyncAction(Async(&WaitForAttribution));
    attribution->SetDebugTag("waitForAttributionItem");
    // Lazy, so the process is built only when its turn comes. Its checks for an existing window
    // manager and asset controller then see the state after the A/B check.
    Item reload = graph->AddLazyItem(
        Lazy([onAssetsControllerReady] { return CreateReloadControllersProcess(onAssetsControllerReady); }));
    reload->SetWeight(37).SetDebugTag("CreateReloadControllersProcess");
    Item hudDrop = graph->AddSyncAction(Sync(&InitHudDrop));
    hudDrop->SetDebugTag("InitHudDrop");
    Item hudPrice = graph->AddSyncAction(Sync(&InitHudPrice));
    hudPrice->SetDebugTag("InitHudPrice");
    Item finalize = graph->AddAsyncAction(Async(&FinalizePlayerLoadStep));
    finalize->SetWeight(13).SetDebugTag("FinalizePlayerLoad");
    Item ui = graph->AddSyncAction(Sync(&InitUi));
    ui->SetDebugTag("InitUi");
    Item screenWatcher = graph->AddSyncAction(Sync(&InitScreenWatcher));
    screenWatcher->SetDebugTag("InitScreenWatcher");
    // Before the shared art: the start screen's bundles are then read and decoded while the steps
    // that the shared art lets go (the HUD and the bank's window among them) are built.
    Item startBundles = graph->AddSyncAction(Sync(&PreloadStartScreenBundles));
    startBundles->SetDebugTag("PreloadStartScreenBundles");
    Item preload = graph->AddAsyncAction(Async(&PreloadAssets));
    preload->SetDebugTag("PreloadAssets");
    Item tutorial = graph->AddSyncAction(Sync(&InitTutorial));
    tutorial->SetDebugTag("InitTutorial");
    Item heavyUi = graph->AddAsyncAction(Async(&InitHeavyUi));
    heavyUi->SetDebugTag("InitHeavyUi");
    Item switchOverlay = graph->AddSyncAction(Sync(&InitScreenSwitchOverlay));
    switchOverlay->SetDebugTag("InitScreenSwitchOverlay");
    // The location managers of the story: each step makes its manager when none exists.
    Item hider = graph->AddSyncAction(Sync(&CreateHiderController));
    hider->SetDebugTag("CreateHiderController");
    Item camera = graph->AddSyncAction(Sync(&CreateCameraController));
    camera->SetDebugTag("CreateCameraController");
    Item dialogue = graph->AddSyncAction(Sync(&CreateDialogueManager));
    dialogue->SetDebugTag("CreateDialogueManager");
    Item npcsManager = graph->AddSyncAction(Sync(&CreateNpcsManager));
    npcsManager->SetDebugTag("CreateNpcsManager");
    Item npcsStorage = graph->AddSyncAction(Sync(&CreateNpcsStorage));
    npcsStorage->SetDebugTag("CreateNpcsStorage");
    Item sceneDecor = graph->AddSyncAction(Sync(&CreateSceneDecorController));
    sceneDecor->SetWeight(64).SetDebugTag("CreateSceneDecorControllerInitProcess");
    Item curtain = graph->AddSyncAction(Sync(&CreateCurtainController));
    curtain->SetDebugTag("CreateCurtainController");
    Item cutscenes = graph->AddAsyncAction(Async(&CreateQuestsCutscenesController));
    cutscenes->SetWeight(36).SetDebugTag("CreateQuestsCutscenesControllerInitProcess");
    Item stateMachine = graph->AddSyncAction(Sync(&CreateLocationStateMachine));
    stateMachine->SetDebugTag("CreateLocationStateMachine");

    // Attribution holds back the check, and through it the reload and all that follows. With a
    // wait of 5 seconds and no earlier answer, the chain stands still for those 5 seconds.
    abTest->AddRequirements(attribution);
    locale->AddRequirements(reload);
    attribution->AddRequirements(analytics);
    reload->AddRequirements(abTest);
    hudDrop->AddRequirements(reload);
    hudPrice->AddRequirements(reload);
    // The reload already implies analytics through the A/B check and attribution. Naming it here
    // keeps the start event behind the added services even if that chain is rearranged.
    finalize->AddRequirements(reload, analytics);
    ui->AddRequirements(preload);
    screenWatcher->AddRequirements(ui);
    // The shared art and the start bundles both wait for finalisation alone, so no requirement
    // puts one before the other; the order in which they were added above is what places the
    // bundles first.
    preload->AddRequirements(finalize);
    tutorial->AddRequirements(ui, finalize);
    heavyUi->AddRequirements(ui);
    // The overlay is instantiated from the main UI factory of the asset controller, so it waits
    // for the reload and not for the HUD.
    switchOverlay->AddRequirements(reload);
    // The hider takes its layer from the UI controller, which exists only after this requirement
    // is met.
    hider->AddRequirements(ui);
    dialogue->AddRequirements(ui);
    npcsStorage->AddRequirements(finalize, preload);
    // The camera is named directly because nothing else on the way to this step waits for it, and
    // the decor controller receives it at creation.
    sceneDecor->AddRequirements(camera, reload);
    curtain->AddRequirements(ui);
    // The start screen's bundles load from the player's finalized quests on, beside the steps that
    // come before the controller's init and the screen's load.
    startBundles->AddRequirements(finalize);
    // Cutscenes gather the scene side (characters, decor, curtain) and the player side (finalised
    // quests and their bundles) before the controller's own init starts.
    cutscenes->AddRequirements(npcsManager, sceneDecor, curtain, finalize, startBundles);
    // The state machine comes last of the location steps it depends on, so the camera, decor,
    // curtain, dialogue and cutscenes are in place before it is created.
    stateMachine->AddRequirements(camera, cutscenes, curtain, sceneDecor, dialogue);
    return graph;
}

}  // namespace Quorlin::Game
