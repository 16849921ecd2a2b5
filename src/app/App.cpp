#include "app/App.h"

#include <stdexcept>

#include "app/AppHelpers.h"
#include "app/Ports.h"
#include "app/ShippedContent.h"
#include "app/StandInDialogWindow.h"
#include "device/DataFolder.h"
#include "device/JavaBridge.h"
#include "device/desktop/DesktopStore.h"
#include "device/desktop/StandInDialogs.h"
#include "device/network/Http.h"
#include "framework/Juggler.h"
#include "framework/JugglerComponent.h"
#include "framework/audio/AppAudio.h"
#include "framework/config/GameConfig.h"
#include "framework/online/InternetChecker.h"
#include "framework/online/OnlineMonitor.h"
#include "monetization/mail/GameFeedback.h"
#include "monetization/purchasing/AppPurchasingUtil.h"
#include "net/server/libraryswitch/LibrarySwitchPorts.h"
#include "shell/hud/GameUIController.h"
#include "shell/loading/LoadingProcessor.h"
#include "shell/screens/ScreenManager.h"
#include "stage/assets/BundleAssets.h"
#include "stage/canvas/Canvas.h"
#include "stage/canvas/CanvasScaler.h"
#include "stage/host/Host.h"
#include "stage/input/Input.h"
#include "stage/render/Camera.h"
#include "stage/scene/ComponentRegistry.h"
#include "stage/scene/Node.h"
#include "stage/scene/Time.h"
#include "stage/templates/Templates.h"
#include "stage/video/VideoLibraries.h"

namespace Quorlin::Game {
namespace {

constexpr std::string_view kBootTemplate = "app/Boot";
constexpr glm::vec2 kReferenceCanvas{1080.0f, 1920.0f};  // turned for landscape by the scaler
constexpr float kMatchShortSide = 0.5f;
constexpr glm::vec4 kBackdrop{0x3A / 255.0f, 0x22 / 255.0f, 0x38 / 255.0f, 1.0f};

// The shipped settings with the --config file laid over them; the extra CA (a private test
// host) is trusted before any call goes out.
void ReadConfig(const AppOptions& options) {
    auto config = Core::GameConfig::Read(options.content, options.config);
    Device::Http::SetExtraCaFile(config.CaFile());
    if (config.Has(Core::GameConfig::DevelopmentBuildKey)) Stage::Time::SetDevelopmentBuild(config.DevelopmentBuild());
    Core::GameConfig::Install(std::move(config));
}

// The model's calls into the phone's services that the game itself provides.
void WireModelPorts(const AppOptions& options) {
    LibrarySwitchPorts::SupportMail = Core::MakeShared<GameFeedbackSupportMail>();
    WirePorts(options.content);
}

// The longest the start waits for the first online check, in milliseconds of the wall clock.
constexpr std::int64_t kFirstOnlineCheckWaitMs = static_cast<std::int64_t>(Core::OnlineMonitor::kCheckTimeout * 1000);

// What a previous start in this process left (the driver's scenarios start the game again).
void ForgetPreviousStart() {
    LoadingProcessor::ResetProcessState();
    AppPauseHelper::Reset();
    AppDiskFullHelper::Reset();
    AppPurchasingUtil::Reset();
    Core::AppQuitUtil::isAppQuitting = false;
    App::IsClosed = false;
    ResetPorts();
}

}  // namespace

const ConfigValues& Config() { return Core::GameConfig::Instance().All(); }

Core::Ref<Stage::Node> CreateCanvas() {
    auto cameraNode = Stage::Node::Create("UICamera");
    auto camera = cameraNode->AddComponent<Stage::Camera>();
    camera->SetBackgroundColor(kBackdrop);
    auto canvasNode = Stage::Node::Create("Canvas");
    auto canvas = canvasNode->AddComponent<Stage::Canvas>();
    auto scaler = canvasNode->AddComponent<Stage::CanvasScaler>();
    scaler->SetReferenceResolution(kReferenceCanvas);
    scaler->SetMatchWidthOrHeight(kMatchShortSide);
    canvas->SetCamera(camera);
    return canvasNode;
}

void WireHost(Stage::Host& host) {
    host.AddPump([] { Device::Http::Pump(); });
    // Plug-in answers (popup clicks, review results) reach their listener objects here.
    host.AddPump([] { Device::JavaBridge::Pump(); });
    host.AddPump([] { Device::StandInDialogs::Pump(); });
}

void OpenContent(const AppOptions& options) {
    Device::DataFolder::Set(options.data);
    ReadConfig(options);
    OpenShippedContent(options.content);
    Stage::BundleAssets::InstallFinders();
    // The desktop's store asks the prices of the content's price list.
    Device::DesktopStore::UsePrices(Device::StorePrices::ReadShipped(options.content));
}

void CreateFrameHub() {
    // A fresh start of the game in the same process (the driver's scenarios) starts a fresh hub.
    Core::Juggler::Reset();
    auto hub = Stage::Node::Create("Juggler");
    hub->AddComponent<Core::JugglerComponent>();
}

void BeginStart(const AppOptions& options) { BeginShippedContent(options.content); }

void StartGame(const AppOptions& options) {
    // The intro plays under the loading screen: its libraries load beside the start's work. Not
    // before the window: their load and the GL driver's would take the loader's lock in turns.
    Stage::BeginLoadingVideoLibraries();
    ForgetPreviousStart();
    Core::Juggler::Reset();
    OpenContent(options);
    WireModelPorts(options);
    auto boot = Stage::Templates::Instantiate(kBootTemplate);
    if (!boot) throw std::runtime_error("the boot scene " + std::string(kBootTemplate) + " did not load");
    auto app = boot->GetComponentInChildren<App>(true);
    if (!app) throw std::runtime_error("the boot scene has no App");
    if (auto camera = app->Content().Cameras.Game) camera->SetBackgroundColor(kBackdrop);
    if (auto canvas = app->Content().UiCanvas)
        Device::StandInDialogs::SetPresenter(StandInDialogWindow::PresenterOn(canvas->NodeRef()));
    GameUIController::SetBackKeyTaker(Core::Callback<bool()>::Unowned(&StandInDialogWindow::TakeBackKey));
}

STAGE_REGISTER(App);

void App::Bind(Core::Fields& fields) {
    Component::Bind(fields);
    using Core::Field;
    Field(fields, "appAudio", _content.Audio);
    Field(fields, "uiCanvas", _content.UiCanvas);
    Field(fields, "aspectRatioController", _content.AspectRatioController);
    Field(fields, "canvasController", _content.CanvasController);
    Field(fields, "gameCamera", _content.Cameras.Game);
    Field(fields, "uiCamera", _content.Cameras.Ui);
    Field(fields, "uiCharacterCamera", _content.Cameras.UiCharacter);
    Field(fields, "decorBubblesLayer", _content.Layers.DecorBubbles);
    Field(fields, "uiLowerLayer", _content.Layers.UiLower);
    Field(fields, "uiUpperLayer", _content.Layers.UiUpper);
    Field(fields, "windowsLayer", _content.Layers.Windows);
    Field(fields, "pendingWindowsLayer", _content.Layers.PendingWindows);
    Field(fields, "dialogLayer", _content.Layers.Dialog);
    Field(fields, "loadingBackLayer", _content.LoadingScreen.BackLayer);
    Field(fields, "loadingBackPrefab", _content.LoadingScreen.BackPrefab);
    Field(fields, "loadingFrontLayer", _content.LoadingScreen.FrontLayer);
    Field(fields, "loadingFrontPrefab", _content.LoadingScreen.FrontPrefab);
    Field(fields, "tutorialLocker", _content.Tutorial.NonGuiInteractionLocker);
    Field(fields, "tutorialHider", _content.Tutorial.Hider);
    Field(fields, "tutorialLayer", _content.Tutorial.Layer);
    Field(fields, "tutorialContentLayer", _content.Tutorial.ContentLayer);
    Field(fields, "maskRectSprite", _content.Tutorial.MaskTextures.Rect);
    Field(fields, "maskRingSprite", _content.Tutorial.MaskTextures.Ring);
    Field(fields, "maskTlSprite", _content.Tutorial.MaskTextures.Tl);
    Field(fields, "maskTrSprite", _content.Tutorial.MaskTextures.Tr);
    Field(fields, "maskBlSprite", _content.Tutorial.MaskTextures.Bl);
    Field(fields, "maskBrSprite", _content.Tutorial.MaskTextures.Br);
    Field(fields, "maskCamera", _content.Tutorial.MaskCamera);
    Field(fields, "maskCanvas", _content.Tutorial.MaskCanvas);
    Field(fields, "maskImagePrefab", _content.Tutorial.MaskImagePrefab);
    Field(fields, "m3Area", _content.M3Area);
    Field(fields, "onlineMonitor", _content.OnlineMonitor);
    Field(fields, "fatalErrorOverlay", _content.FatalErrorOverlay);
}

void App::OnCreated() {
    _content.AppGameObject = NodeRef();
    Core::AppContent::InitSingleton(_content);
    // The online check asks the game server's host unless the scene names another address.
    if (_content.OnlineMonitor && _content.OnlineMonitor->checkUrl.empty()) {
        _content.OnlineMonitor->checkUrl = Core::GameConfig::Instance().HostUrl();
        _content.OnlineMonitor->CheckNow();
    }
}

void App::OnStart() {
    AppGlobalSetupTool::GlobalSetup();
    if (!StartScreensOnStart) return;
    auto monitor = _content.OnlineMonitor;
    if (!monitor || monitor->checkUrl.empty() || monitor->HasAnswered()) {
        StartScreens();
        return;
    }
    // The first loading run decides from the online state whether to start a session: it waits
    // for the first check (an unreachable server answers at once). The limit is on the wall clock,
    // since the answer comes in real time however fast the frames are stepped.
    StartRoutine([](App* self, Core::Ref<Core::OnlineMonitor> watched) -> Core::Routine {
        const std::int64_t until = Stage::Time::UtcMilliseconds() + kFirstOnlineCheckWaitMs;
        while (watched && !watched->HasAnswered() && Stage::Time::UtcMilliseconds() < until) co_await Core::WaitFrame{};
        self->StartScreens();
    }(this, monitor));
}

void App::StartScreens() {
    if (_started) return;
    _started = true;
    _screenManager = Core::MakeShared<ScreenManager>();
    _screenManager->Init();
    _screenManager->Start();
}

void App::OnUpdate() { HandleDesktopKeys(); }

// F2 pauses and resumes as the phone's home button would, F3 turns the screen, F4 cuts and
// gives back the connection; Escape is the back key.
void App::HandleDesktopKeys() {
    using Stage::Input;
    using Stage::Key;
    if (Input::KeyDown(Key::F2)) {
        _paused = !_paused;
        Input::InjectAppEvent({_paused ? Stage::AppEvent::Kind::Pause : Stage::AppEvent::Kind::Resume});
    }
    if (Input::KeyDown(Key::F3))
        if (auto* host = Stage::Host::Current()) host->Resize({host->Size().y, host->Size().x});
    if (Input::KeyDown(Key::F4)) Core::InternetChecker::ToggleDebugInternetConnection();
}

void App::OnPause(bool paused) {
    _paused = paused;
    AppPauseHelper::OnAppPause(paused);
}

void App::OnQuit() {
    IsClosed = true;
    AppQuitHelper::OnAppQuit();
}

// The scene going without a quit (a fresh start in the same process) takes the game down with
// it, so that nothing of this start outlives its scene.
void App::OnDestroy() {
    if (!IsClosed) {
        Core::AppQuitUtil::isAppQuitting = true;
        AppGlobalSetupTool::GlobalDeSetup();
        LoadingProcessor::ResetProcessState();
        ResetPorts();
    }
    _screenManager.Reset();
    Core::AppContent::Reset(&_content);
}

void App::OnTakeScreenshot() { AppScreenShotHelper::TakeScreenshot(); }

}  // namespace Quorlin::Game
