#include "app/App.h"

#include <stdexcept>

#include "app/ShippedContent.h"
#include "app/StandInDialogWindow.h"
#include "device/DataFolder.h"
#include "device/Http.h"
#include "device/JavaBridge.h"
#include "device/desktop/StandInDialogs.h"
#include "framework/Juggler.h"
#include "framework/JugglerComponent.h"
#include "framework/config/GameConfig.h"
#include "stage/assets/BundleAssets.h"
#include "stage/canvas/Canvas.h"
#include "stage/canvas/CanvasScaler.h"
#include "stage/host/Host.h"
#include "stage/render/Camera.h"
#include "stage/scene/Node.h"
#include "stage/scene/Time.h"
#include "stage/templates/Templates.h"

namespace Quorlin::Game {
namespace {

constexpr std::string_view kTitleTemplate = "title/TitleScreen";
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
}

void CreateFrameHub() {
    // A fresh start of the game in the same process (the driver's scenarios) starts a fresh hub.
    Core::Juggler::Reset();
    auto hub = Stage::Node::Create("Juggler");
    hub->AddComponent<Core::JugglerComponent>();
    Core::Juggler::Execute();
}

void StartGame(const AppOptions& options) {
    CreateFrameHub();
    OpenContent(options);
    auto canvas = CreateCanvas();
    if (!Stage::Templates::Instantiate(kTitleTemplate, canvas))
        throw std::runtime_error("the title screen template " + std::string(kTitleTemplate) + " did not load");
    Device::StandInDialogs::SetPresenter(StandInDialogWindow::PresenterOn(canvas));
}

}  // namespace Quorlin::Game
