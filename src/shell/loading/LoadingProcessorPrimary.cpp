// The primary initialisation: device settings, analytics, the engine definition, storage, the
// player, the content library, the server link and session, bundles, windows, purchasing,
// notifications, audio and the server clock.
#include "engine/rules/M3.h"
#include "framework/Debug.h"
#include "framework/app/AppContent.h"
#include "framework/audio/AudioController.h"
#include "framework/online/InternetChecker.h"
#include "framework/platform/deviceinfo/OperatingSystem.h"
#include "framework/process/ConditionalProcess.h"
#include "framework/process/ProcessFactory.h"
#include "framework/process/SerialProcess.h"
#include "level/hud/TilesLayout.h"
#include "library/core/ConfigurationData.h"
#include "library/core/ControlClient.h"
#include "library/core/ControlLibrary.h"
#include "library/core/loading/GameLibraryController.h"
#include "monetization/notifications/NotificationService.h"
#include "monetization/purchasing/GamePurchasingService.h"
#include "net/analytics/GameAnalyticsController.h"
#include "net/analytics/services/EngineAnalyticsService.h"
#include "net/analytics/services/FacebookAnalyticsService.h"
#include "net/assets/GameAssetsController.h"
#include "net/assets/platform/AssetsHelper.h"
#include "net/errors/DebugLogger.h"
#include "net/server/GameRequestController.h"
#include "net/server/PingController.h"
#include "net/social/SocialLoginHelper.h"
#include "player/GameStorageController.h"
#include "player/Player.h"
#include "player/SettingsController.h"
#include "player/SyncManager.h"
#include "shell/loading/LoadingProcessor.h"
#include "shell/loading/LoadingProcessorState.h"
#include "shell/loading/LoadingSteps.h"
#include "shell/windows/GameWindowManager.h"
#include "stage/canvas/Canvas.h"
#include "stage/canvas/CanvasScaler.h"
#include "stage/canvas/RectTransform.h"
#include "stage/canvas/ScreenMetrics.h"
#include "stage/canvas/graphics/Image.h"
#include "stage/scene/Node.h"
#include "stage/scene/Time.h"
#include "ui/fitting/ScreenAspectRatioController.h"

namespace Quorlin::Game {

using Core::Callback;
using Core::ProcessDone;
using Item = Core::ConditionalProcess::Handle;

namespace {

constexpr int kTargetFrameRate = 60;
// Used for both components of the mark's size delta in TryShowDevServerMark, not for its height
// alone.
constexpr float kDevMarkHeight = 8;

using namespace LoadingSteps;

// Gives an empty reference both when there is no content and when the content has no controller
// node, so callers need only test the result.
Core::Ref<ScreenAspectRatioController> AspectRatio() {
    auto* content = Content();
    if (!content || !content->AspectRatioController) return {};
    return content->AspectRatioController->GetComponent<ScreenAspectRatioController>();
}

void InitAppSettings() {
    // The flag lives in the shared loading state, so a second run of the graph passes through this
    // step without doing anything. The other flags used in these steps work the same way.
    if (State()._appSettingsInitialized) return;
    State()._appSettingsInitialized = true;
    // The bundle cache compresses by itself and the screen never sleeps on the desktop; the
    // frame rate is the one setting the stage takes.
    Stage::Time::SetTargetFrameRate(kTargetFrameRate);
}

// No flag guards this step: each run of the graph fits the canvas again to the screen size of that
// moment. The canvas, the letterbox and the tiles layout are handled independently, so a missing
// one does not keep the others from being set up.
void InitScreenSettings() {
    auto* content = Content();
    if (!content) return;
    if (content->UiCanvas) {
        const auto size = Stage::ScreenMetrics::Size();
        const auto fit = LoadingProcessor::FitCanvas(size.x, size.y);
        if (auto scaler = content->UiCanvas->GetNode().GetComponent<Stage::CanvasScaler>()) {
            scaler->SetReferenceResolution({fit.referenceWidth, fit.referenceHeight});
            scaler->SetMatchWidthOrHeight(fit.match);
        }
    }
    if (auto letterbox = AspectRatio()) {
        letterbox->AddCamera(content->Cameras.Game);
        letterbox->AddCamera(content->Cameras.Ui);
    }
    if (auto layout = TilesLayout::Instance()) layout->Init();
}

void InitAnalyticsServices() {
    if (State()._analyticsServicesInitialized) return;
    State()._analyticsServicesInitialized = true;
    GameAnalyticsController::InitializeServices(
        {Core::MakeShared<FacebookAnalyticsService>(), Core::MakeShared<EngineAnalyticsService>()});
}

// Finishes inside the call. The step still matters to the graph, because the player's step names
// it as a requirement.
void InitHuaweiSDK(ProcessDone done) {
    State()._huaweiSdkInitialized = true;
    done();
}

void InitSocialServices(ProcessDone done) {
    // This call is repeated on each run, while the services below are started only once. Both
    // paths must end in done, since the social uid, the sync manager and the player's social step
    // all wait for this one.
    SocialLoginHelper::Init();
    if (State()._socialServicesInitialized) {
        done();
        return;
    }
    State()._socialServicesInitialized = true;
    SocialLoginHelper::InitSocialServices(done);
}

void InitGameStorageController() {
    if (State()._gameStorageControllerInitialized) return;
    State()._gameStorageControllerInitialized = true;
    std::string error;
    // A storage failure is logged and loading goes on. The flag is already up by then, so a later
    // run does not try again.
    if (!GameStorageController::Initialize(&error)) Core::Debug::LogError("GameStorageController: " + error);
}

Core::Shared<Core::Process> CreatePlayerInitProcess() {
    // A player that survived from an earlier run is kept as it is: the empty process lets the step
    // finish without a second initialisation. A new player is stored in the shared state before
    // its own init process is handed to the graph.
    if (Player::Instance()) return Core::ProcessFactory::CreateEmpty();
    State().player = Player::Create();
    return State().player->CreateInitProcess();
}

// The controller is made only when none exists, but the local data is read again on each run, so a
// restart picks up the library afresh through the same controller.
void InitLocalLibrary(ProcessDone done) {
    auto library = GameLibraryController::Instance();
    if (!library) {
        State().library = Core::MakeShared<GameLibraryController>();
        library = State().library;
    }
    library->LoadDataFromLocal(done);
}

void RequestAdvertisingId() {
    // The desktop answers at once; the answer is the player's whenever it comes.
    auto id = Core::OperatingSystem::Android::RequestAdvertisingIdentifier();
    // Without a player the identifier is dropped and nothing asks for it again in this run, which
    // is why the graph places this step after the player's.
    if (auto player = Player::Instance()) player->AdvertisingId = id;
}

void InitSyncManager(ProcessDone done) {
    if (!State()._syncManagerInitialized) {
        State()._syncManagerInitialized = true;
        // The flag and the instance are checked separately: a manager that something else has
        // already made is kept, and done is called in either case.
        if (!SyncManager::Instance()) SyncManager::Create();
    }
    done();
}

void TryShowDevServerMark() {
    if (State()._devServerMarkShown) return;
    auto* content = Content();
    if (!content || !content->UiCanvas) return;
    // Raised only once a canvas has been found, so a call that had nowhere to put the mark does
    // not count as having shown it.
    State()._devServerMarkShown = true;
    auto mark = Stage::Node::Create("DevServerMark", content->UiCanvas->NodeRef());
    auto image = mark->AddComponent<Stage::Image>();
    image->SetColor(Core::Color{1, 0, 0, 1});
    // Takes the RectTransform the node already has after the image was added, and adds one only if
    // there is none. The layout calls below need it in either case.
    auto rect = mark->GetComponent<Stage::RectTransform>();
    if (!rect) rect = mark->AddComponent<Stage::RectTransform>();
    rect->SetAnchors({0, 0}, {1, 0});
    rect->SetPivot({0.5f, 0});
    rect->SetAnchoredPosition({0, 0});
    rect->SetSizeDelta({kDevMarkHeight, kDevMarkHeight});
}

// Builds the controller from the configuration and the player, then initialises it, once for all
// runs. The player's id and locale are read here and passed to the constructor, so the player must
// be ready first; if it is absent, both go in as empty strings.
void CreateRequestController() {
    if (State()._requestControllerCreated) return;
    State()._requestControllerCreated = true;
    Core::Debug::Log("<color=black>CreateRequestController</color>");
    auto& config = ConfigurationData::Instance();
    const auto host = config.Server().GetHostUrl();
    // The mark depends on the very host that is passed to the controller below, so it reflects the
    // server this session is set up with.
    if (config.Server().IsDevServer(host)) TryShowDevServerMark();
    auto player = Player::Instance();
    const auto locale = player && player->Settings() ? player->Settings()->Locale() : std::string();
    State().requestController = Core::MakeShared<GameRequestController>(
        config.ProjectName(), player ? player->PlayerId() : std::string(), locale, host, std::string());
    State().requestController->Init();
}

Core::Shared<Core::Process> CreateRequestControllerInitProcess() {
    // The offline test comes before the flag is raised. A run that starts offline therefore leaves
    // the flag down, and a later run with a connection can still initialise the controller.
    if (State()._requestControllerInitialized || !Online()) return Core::ProcessFactory::CreateEmpty();
    State()._requestControllerInitialized = true;
    // Dereferenced without a check: the graph runs this factory only after CreateRequestController
    // has finished.
    return GameRequestController::Instance()->InitProcess();
}

// Builds a serial process of up to two steps: the rest of the controller's initialisation, then
// the caller's callback. Offline, the first is left out and the callback still runs, so the caller
// is told in both cases. With no callback and no connection the process is simply empty.
Core::Shared<Core::Process> CreateRequestControllerInitContinueProcess(LoadingProcessor::Done onPlayerIdReady) {
    auto process = Core::MakeShared<Core::SerialProcess>(false, "");
    if (Online())
        process->AddLazyItem(Lazy([]() -> Core::Shared<Core::Process> {
            // Looked up when the step is reached rather than when the process is built, and an
            // absent controller turns into an empty process so that the callback after it is still
            // reached.
            auto controller = GameRequestController::Instance();
            if (!controller) return Core::ProcessFactory::CreateEmpty();
            return controller->InitContinueProcess();
        }));
    if (onPlayerIdReady) process->AddSyncAction(onPlayerIdReady);
    return process;
}

void InitDebugLogger() {
    if (State()._debugLoggerInitialized) return;
    State()._debugLoggerInitialized = true;
    auto logger = Debugging::DebugLogger::Instance();
    if (!logger) return;
    auto control = ControlLibrary::Instance();
    // The period comes from the control library's client section; 0 is passed when either the
    // library or that section is absent.
    const int period = control && control->Client() ? control->Client()->kibanaSyncTime : 0;
    logger->ActivateAutoSync(period);
}

void InitAssetsHelper(ProcessDone done) {
    if (State()._assetsHelperInitialized) {
        done();
        return;
    }
    State()._assetsHelperInitialized = true;
    AssetsHelper::Init(AssetsHelper::InitDone::Unowned([done](const std::string& error) {
        // An error is reported but does not stop loading: done follows on success and failure
        // alike, because the assets step waits for it.
        if (!error.empty()) Core::Debug::LogError("AssetsHelper: " + error);
        done();
    }));
}

void InitPurchasingService() {
    if (GamePurchasingService::Instance()) return;
    GamePurchasingService::InitPurchasingService();
}

void InitNotificationService() {
    // The instance itself is the guard. Earlier notification lines are therefore cancelled only
    // when the service is first made, after it has been initialised, and not again on a restart
    // that keeps the service.
    if (NotificationService::Instance()) return;
    auto service = NotificationService::Create();
    service->Initialize();
    service->CancelNotificationsLines();
}

void InitPingController() { PingController::Instance()->Initialize(); }

}  // namespace

void LoadingProcessor::InitM3Engine() {
    if (!Engines::M3::Instance()) Engines::BaseM3::Create<Engines::M3>();
}

// Shared by both graphs: the primary one makes the first manager, and the reload process calls
// this again after disposing of the old one. While an instance exists it does nothing. Without
// content the manager is made with empty layer references.
void LoadingProcessor::InitWindowManager() {
    if (GameWindowManager::Instance()) return;
    auto* content = Content();
    State().windowManager =
        Core::MakeShared<GameWindowManager>(content ? content->Layers.Windows : Core::Ref<Stage::Node>(),
                                            content ? content->Layers.PendingWindows : Core::Ref<Stage::Node>());
}

void LoadingProcessor::InitAudioController() {
    auto player = Player::Instance();
    // The flag goes up only when the player and its settings are there, so a call that comes too
    // early leaves a later one free to succeed. CreateReloadControllersProcess lowers the flag
    // again after disposing of the audio.
    if (State()._audioControllerInitialized || !player || !player->Settings()) return;
    State()._audioControllerInitialized = true;
    Core::AudioController::Init(player->Settings());
}

// Chooses by whether a controller exists: the first call creates one and returns its init process,
// and later calls return a reload of the same one. When the secondary graph follows the primary
// one, it therefore normally takes the reload branch.
Core::Shared<Core::Process> LoadingProcessor::CreateAssetsInitOrReloadProcess() {
    if (auto assets = GameAssetsController::Instance()) return assets->CreateReloadProcess();
    State().assets = GameAssetsController::Create();
    return State().assets->CreateInitProcess();
}

// Adds the steps first and ties them together with requirements at the end. The longest path goes
// from storage to the player, the social services, the social uid, the request controller, the
// sync manager, the session, the assets and the continuation, and ends with purchasing and
// notifications. A step without requirements, such as the library or the assets helper, has
// nothing to wait for.
Core::Shared<Core::Process> LoadingProcessor::CreatePrimaryInitProcess(Done onPlayerIdReady) {
    auto graph = Core::MakeShared<Core::ConditionalProcess>(false, "");
    graph->AddSyncAction(Sync(&InitAppSettings))->SetDebugTag("InitAppSettings");
    graph->AddSyncAction(Sync(&InitScreenSettings))->SetDebugTag("InitScreenSettings");
    graph->AddSyncAction(Sync(&InitAnalyticsServices))->SetDebugTag("InitAnalyticsServices");
    graph->AddSyncAction(Sync(&LoadingProcessor::InitM3Engine))->SetDebugTag("InitM3Engine");
    graph->AddSyncAction(Sync([] { State()._hudTogglerInitialized = true; }))->SetDebugTag("InitHudToggler");
    Item huawei = graph->AddAsyncAction(Async(&InitHuaweiSDK));
    huawei->SetWeight(3).SetDebugTag("InitHuaweiSDK");
    Item social = graph->AddAsyncAction(Async(&InitSocialServices));
    social->SetWeight(3).SetDebugTag("InitSocialServices");
    Item storage = graph->AddSyncAction(Sync(&InitGameStorageController));
    storage->SetDebugTag("InitGameStorageController");
    // A lazy item calls its factory when the step is reached, so the choice between a new player
    // and an existing one is made after storage is ready, not while the graph is being built.
    Item player = graph->AddLazyItem(Lazy(&CreatePlayerInitProcess));
    player->SetWeight(5).SetDebugTag("CreatePlayerInitProcess");
    Item socialUid = graph->AddAsyncAction(Async([](ProcessDone done) {
        // The player is looked up when the step runs. With none, done is called at once so that
        // the request controller is not held up.
        if (auto instance = Player::Instance())
            instance->SetPlayerSocialUid(done);
        else
            done();
    }));
    socialUid->SetDebugTag("SetPlayerSocialUid");
    // Only raises a flag and hands back an empty process. It has requirements of its own, but no
    // other step waits for it.
    Item playerSocial = graph->AddLazyItem(Lazy([] {
        State()._playerSocialInitialized = true;
        return Core::Shared<Core::Process>(Core::ProcessFactory::CreateEmpty());
    }));
    playerSocial->SetDebugTag("CreatePlayerSocialInitProcess");
    Item library = graph->AddAsyncAction(Async(&InitLocalLibrary));
    library->SetWeight(33).SetDebugTag("InitLocalLibrary");
    Item advertisingId = graph->AddSyncAction(Sync(&RequestAdvertisingId));
    advertisingId->SetDebugTag("RequestAdvertisingId");
    Item syncManager = graph->AddAsyncAction(Async(&InitSyncManager));
    syncManager->SetDebugTag("InitSyncManager");
    Item windowManager = graph->AddSyncAction(Sync(&LoadingProcessor::InitWindowManager));
    windowManager->SetDebugTag("InitWindowManager");
    Item requestController = graph->AddSyncAction(Sync(&CreateRequestController));
    requestController->SetWeight(5).SetDebugTag("CreateRequestController");
    Item session = graph->AddLazyItem(Lazy(&CreateRequestControllerInitProcess));
    session->SetWeight(5).SetDebugTag("CreateRequestControllerInitProcess");
    // The callback is captured by value because this function has returned long before the step
    // runs.
    Item continuation = graph->AddLazyItem(Lazy([onPlayerIdReady] {
        return Core::Shared<Core::Process>(CreateRequestControllerInitContinueProcess(onPlayerIdReady));
    }));
    continuation->SetWeight(5).SetDebugTag("CreateRequestControllerInitContinueProcess");
    Item debugLogger = graph->AddSyncAction(Sync(&InitDebugLogger));
    debugLogger->SetDebugTag("InitDebugLogger");
    Item assetsHelper = graph->AddAsyncAction(Async(&InitAssetsHelper));
    assetsHelper->SetDebugTag("InitAssetsHelper");
    Item assets = graph->AddLazyItem(Lazy(&LoadingProcessor::CreateAssetsInitOrReloadProcess));
    assets->SetWeight(37).SetDebugTag("CreateAssetsInitOrReloadProcess");
    Item purchasing = graph->AddSyncAction(Sync(&InitPurchasingService));
    purchasing->SetDebugTag("InitPurchasingService");
    Item notifications = graph->AddSyncAction(Sync(&InitNotificationService));
    notifications->SetDebugTag("InitNotificationService");
    Item audio = graph->AddSyncAction(Sync(&LoadingProcessor::InitAudioController));
    audio->SetDebugTag("InitAudioController");
    Item ping = graph->AddSyncAction(Sync(&InitPingController));
    ping->SetDebugTag("InitPingController");

    // From here on the order is set by requirements alone; the sequence in which these calls are
    // written does not matter. A new step that reads something made by another must be listed here
    // with it.
    social->AddRequirements(library, player);
    player->AddRequirements(storage, huawei);
    socialUid->AddRequirements(social);
    playerSocial->AddRequirements(library, social, player, socialUid);
    advertisingId->AddRequirements(player);
    syncManager->AddRequirements(requestController, social, player);
    windowManager->AddRequirements(assets);
    // The constructor is given the player's id and locale, so the player has to be complete, and
    // the social uid must have been dealt with before the controller is made.
    requestController->AddRequirements(player, library, socialUid);
    session->AddRequirements(requestController, syncManager);
    // Waiting for the assets as well as the session means that the player id callback is not
    // called before the asset controller has finished its init or reload.
    continuation->AddRequirements(session, debugLogger, assets);
    debugLogger->AddRequirements(session);
    // The assets step joins three branches: the online session, the local library and the assets
    // helper. The slowest of them decides when it starts.
    assets->AddRequirements(session, library, assetsHelper);
    purchasing->AddRequirements(continuation);
    notifications->AddRequirements(continuation);
    // InitAudioController gives up silently without the player's settings, and no other step of
    // this graph would call it again.
    audio->AddRequirements(player);
    ping->AddRequirements(session);
    // The graph is returned without being started; the caller executes it.
    return graph;
}

}  // namespace Quorlin::Game
