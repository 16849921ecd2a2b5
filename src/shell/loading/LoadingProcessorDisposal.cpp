// The disposal steps of a restart run and the teardown of the whole game.
#include "framework/Juggler.h"
#include "framework/app/AppContent.h"
#include "framework/audio/AudioController.h"
#include "framework/screen/ScreenWatcher.h"
#include "library/core/LibraryList.h"
#include "library/core/loading/GameLibraryController.h"
#include "location/characters/NpcsManager.h"
#include "location/characters/NpcsStorage.h"
#include "location/cutscenes/CurtainController.h"
#include "location/decor/SceneDecorController.h"
#include "location/decor/panels/HiderController.h"
#include "location/screen/CameraController.h"
#include "location/screen/states/LocationSceneStateMachine.h"
#include "location/screen/states/LocationSceneStatesFactory.h"
#include "location/story/GameDialogueManager.h"
#include "location/story/QuestsCutscenesController.h"
#include "monetization/notifications/NotificationService.h"
#include "monetization/purchasing/GamePurchasingService.h"
#include "net/analytics/AnalyticsPorts.h"
#include "net/analytics/GameAnalyticsController.h"
#include "net/assets/GameAssetsController.h"
#include "net/assets/downloads/AssetsManager.h"
#include "net/assets/platform/AssetsHelper.h"
#include "net/errors/DebugLogger.h"
#include "net/server/GameRequestController.h"
#include "net/server/PingController.h"
#include "player/GameStorageController.h"
#include "player/Player.h"
#include "player/SyncManager.h"
#include "shell/flights/GameHudDropController.h"
#include "shell/flights/GameHudPriceController.h"
#include "shell/hud/GameUIController.h"
#include "shell/loading/LoadingProcessor.h"
#include "shell/loading/LoadingProcessorState.h"
#include "shell/loading/LoadingSteps.h"
#include "shell/screens/ScreenSwitchAdController.h"
#include "shell/windows/GameWindowManager.h"
#include "stage/assets/Assets.h"
#include "stage/scene/Node.h"
#include "tutorial/TutorialController.h"
#include "ui/fitting/ScreenAspectRatioController.h"
#include "ui/overlays/ScreenSwitchOverlay.h"

namespace Quorlin::Game {

namespace {

using LoadingSteps::State;

// The instance is disposed first and the state's reference released afterwards, so that reference
// still holds the object while it takes itself down. The helpers below follow the same order, and
// each skips an instance that does not exist.
void DisposeUi() {
    if (auto ui = GameUIController::Instance()) ui->Dispose();
    State().ui.Reset();
}

void DisposeWindowManager() {
    if (auto windows = GameWindowManager::Instance()) windows->Dispose();
    State().windowManager.Reset();
}

void DisposeFlights() {
    if (auto drop = GameHudDropController::Instance()) drop->Dispose();
    State().hudDrop.Reset();
    if (auto price = GameHudPriceController::Instance()) price->Dispose();
    State().hudPrice.Reset();
}

// Clearing both flags lets the next run create and initialise the request controller again; a flag
// left set would make its guarded step pass over the work.
void DisposeSession() {
    if (auto controller = GameRequestController::Instance()) controller->Dispose();
    State().requestController.Reset();
    if (auto ping = PingController::Instance()) ping->Dispose();
    State()._requestControllerCreated = false;
    State()._requestControllerInitialized = false;
}

// The sync flag falls together with the player, so the next run initialises syncing again for the
// new one. The sync manager itself is not destroyed here.
void DisposePlayer() {
    if (auto player = Player::Instance()) player->Dispose();
    State().player.Reset();
    State()._syncManagerInitialized = false;
}

}  // namespace

// Either controller may be absent, for instance when the previous run stopped before making it.
void LoadingProcessor::HideCurrentGui() {
    if (auto ui = GameUIController::Instance()) ui->SwitchToEmpty();
    if (auto windows = GameWindowManager::Instance()) windows->CloseAllWindows(true);
}

void LoadingProcessor::DisposeSomeControllers() {
    // Read once at the start; with no options set, the library and the session objects are kept.
    const bool reloadLibrary = LoadingOptions() && LoadingOptions()->needReloadLibraryOnRestart;
    // The wait for attribution of an interrupted run would outlive it.
    if (State()._attributionRoutine) Core::Juggler::StopCoroutine(*State()._attributionRoutine);
    State()._attributionRoutine.reset();
    // With the callback gone, a late attribution answer finds nothing to call and cannot reach
    // into the new run.
    State()._onAttributionReceived.Reset();
    // Downloads are only paused for a restart and the downloader is kept, whereas
    // ResetProcessState clears and releases it.
    if (auto downloader = AssetsManager::Instance()) downloader->DownloadIsPaused = true;
    // The flag has to be cleared along with the disposal, or the next run would take the audio for
    // ready.
    if (State()._audioControllerInitialized) {
        Core::AudioController::Dispose();
        State()._audioControllerInitialized = false;
    }
    if (auto tutorial = Tutorial::TutorialController::Instance()) tutorial->Dispose();
    if (auto ads = ScreenSwitchAdController::Instance()) ads->Dispose();
    if (auto overlay = ScreenSwitchOverlay::Instance()) overlay->Dispose();
    if (auto watcher = Core::ScreenWatcher::Instance()) watcher->Dispose();
    DisposeUi();
    DisposeFlights();
    DisposeWindowManager();
    // A library reload drops the session and the player so that both are built anew. Otherwise the
    // same player lives on and is put on hold until the next run finalizes it.
    if (reloadLibrary) {
        DisposeSession();
        DisposePlayer();
    } else if (auto player = Player::Instance()) {
        player->HoldTillNextFinalization();
    }
    if (auto logger = Debugging::DebugLogger::Instance()) logger->Dispose();
    State()._debugLoggerInitialized = false;
    Stage::Assets::UnloadUnusedAssets();
    // The letterbox hangs on the app content, which this step does not dispose, so the game camera
    // has to be taken out of it explicitly.
    auto* content = Core::AppContent::Instance();
    if (content && content->AspectRatioController)
        if (auto letterbox = content->AspectRatioController->GetComponent<ScreenAspectRatioController>())
            letterbox->RemoveCamera(content->Cameras.Game);
}

// Each manager is looked up by its instance, so a run that never opened a location passes through
// without effect. The loading state holds no reference that needs releasing here.
void LoadingProcessor::DisposeLocationManagers() {
    if (auto camera = CameraController::Instance()) camera->Dispose();
    if (auto hider = HiderController::Instance()) hider->Dispose();
    if (auto dialogues = GameDialogueManager::Instance()) dialogues->Dispose();
    if (auto curtain = CurtainController::Instance()) curtain->Dispose();
    if (auto walkers = NpcsManager::Instance()) walkers->Dispose();
    if (auto storage = NpcsStorage::Instance()) storage->Dispose();
    if (auto decors = SceneDecorController::Instance()) decors->Dispose();
    if (auto cutscenes = QuestsCutscenesController::Instance()) cutscenes->Dispose();
    if (auto factory = LocationSceneStatesFactory::Instance()) factory->Dispose();
    if (auto machine = LocationSceneStateMachine::Instance()) machine->Dispose();
}

void LoadingProcessor::ResetProcessState() {
    auto& state = State();
    // Stopped while its handle is still at hand; the assignment at the end wipes the state that
    // holds it.
    if (state._attributionRoutine) Core::Juggler::StopCoroutine(*state._attributionRoutine);
    // The runner holds the old scene's dimming, bubble and lock; the next start makes its own.
    if (auto tutorial = Tutorial::TutorialController::Instance()) tutorial->Dispose();
    DisposeUi();
    DisposeFlights();
    DisposeWindowManager();
    if (auto downloader = AssetsManager::Instance()) downloader->Clear();
    state.assetsManager.Reset();
    DisposeSession();
    DisposePlayer();
    // DisposePlayer only cleared the sync flag, so the manager has to be destroyed separately.
    SyncManager::DestroyInstance();
    // Asks the controller itself and not the state's flag, so audio that was started without the
    // flag is disposed too.
    if (Core::AudioController::IsInitialized()) Core::AudioController::Dispose();
    if (auto assets = GameAssetsController::Instance()) assets->Dispose();
    state.assets.Reset();
    AssetsHelper::Reset();
    // Only the data is cleared; the list object stays.
    LibraryList::Instance().ClearData();
    state.library.Reset();
    NotificationService::DestroyInstance();
    GameAnalyticsController::Reset();
    // The port lets go of the receiver before the state releases its own reference to it.
    AnalyticsPorts::AttributionReceiver = {};
    state.attributionReceiver.Reset();
    // Storage is closed after the player and the sync manager, so it is still available while they
    // are taken down.
    if (GameStorageController::IsInitialized()) GameStorageController::Dispose();
    // Assigning a fresh value clears every flag, option and callback left over, including those
    // not reset above. The shared object itself stays in place, so references obtained from Get
    // remain valid.
    state = LoadingProcessorState{};
}

}  // namespace Quorlin::Game
