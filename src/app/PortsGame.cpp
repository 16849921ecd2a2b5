// The application and restart ports, and the whole set.
#include "app/Ports.h"
#include "app/PortsHud.h"
#include "app/PortsLevel.h"
#include "app/PortsLocation.h"
#include "app/PortsRewards.h"
#include "app/PortsScreens.h"
#include "app/PortsStory.h"
#include "devtools/hud/HUDDelegate.h"
#include "engine/levels/LevelImporterFactory.h"
#include "engine/rules/levelfile/LevelImporterFactory.h"
#include "framework/game/TimeUtilPorts.h"
#include "framework/online/InternetChecker.h"
#include "library/LibraryPorts.h"
#include "library/records/RecordPorts.h"
#include "net/NetPorts.h"
#include "net/assets/AssetsPorts.h"
#include "net/errors/ErrorReportPorts.h"
#include "player/PlayerPorts.h"
#include "shell/screens/ScreenManager.h"
#include "shell/windows/GameWindowPorts.h"
#include "shell/windows/SocialWindowsPort.h"
#include "stage/input/Input.h"

namespace Quorlin::Game {

namespace {

/// Quitting goes through the stage's quit notice, so the quit handlers run as on a phone.
class ApplicationPort : public IApplicationPort {
public:
    void Quit() override { Stage::Input::RequestQuit(); }
    // The loading process draws the mark itself when the session's host is the development one.
    void ShowDevServerMark() override {}
};

class RestartPort : public IRestartPort {
public:
    void SoftRestart(bool reloadLibrary) override {
        if (auto screens = ScreenManager::Instance()) screens->DoSoftRestart(reloadLibrary, false);
    }
    // The overlay lies in the boot scene from the start; an administrator account makes it visible.
    void ShowDeveloperOverlay() override {
        if (auto overlay = HUDDebug::HUDDelegate::Instance()) overlay->Show();
    }
};

}  // namespace

void WireNetPorts() {
    NetPorts::Application = Core::MakeShared<ApplicationPort>();
    NetPorts::SocialWindows = Core::MakeShared<SocialWindowsPort>();
}

// The game clock asks for the server time only while the device is online.
void WireTimePorts() {
    Utils::TimeUtilPorts::Current().isConnectionAvailable =
        Core::Callback<bool()>::Unowned(&Core::InternetChecker::IsConnectionAvailable);
}

void WirePlayerPorts() { PlayerPorts::Restart = Core::MakeShared<RestartPort>(); }

void WirePorts(const std::string& shippedFolder) {
    WireLibraryPorts(shippedFolder);
    WireNetPorts();
    WirePlayerPorts();
    WireScreenPorts();
    WireStoryPorts();
    WireRewardPorts();
    WireErrorReportPorts();
    WireAssetsPorts();
    WireTimePorts();
    WireWindowPorts();
    WireHudPorts();
    WireLevelPorts();
    WireLocationPorts();
    WireTutorialPorts();
    WireQuestJumpPorts();
}

void ResetPorts() {
    ResetLocationPorts();
    ResetStoryPorts();
    ResetScreenPorts();
    ResetRewardPorts();
    ResetHudPorts();
    ResetWindowPorts();
    NetPorts::Reset();
    PlayerPorts::Reset();
    ResetScreenPorts();
    ResetRewardPorts();
    ErrorReportPorts::Reset();
    LibraryPorts::Reset();
    Engines::LevelImporterFactory::SetFileFetcher(nullptr);
    ResetWindowPorts();
    ResetHudPorts();
    ResetLevelPorts();
    ResetTutorialPorts();
    ResetQuestJumpPorts();
}

}  // namespace Quorlin::Game
