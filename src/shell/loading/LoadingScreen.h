#pragma once

#include <cstdint>
#include <string>

#include "base/Callback.h"
#include "base/Enum.h"
#include "base/Ref.h"
#include "shell/loading/AppLoadingOptions.h"
#include "ui/screens/BaseScreen.h"

namespace Quorlin::Core {
class Process;
}
namespace Quorlin::Stage {
class Node;
}

namespace Quorlin::Game {

class ControlClient;
class ILoadingScreenProgressProvider;
class LoadingScreenFrontUi;

/// The loading screen's load parameters: a first start, or a soft restart from another screen.
class LoadingScreenParamsForLoad : public BaseScreenParamsForLoad {
public:
    LoadingScreenParamsForLoad(bool restartMode = false, bool needReloadLibraryOnRestart = false)
        : restartMode(restartMode), needReloadLibraryOnRestart(needReloadLibraryOnRestart) {}
    std::string ToString() const override { return std::string("restart:") + (restartMode ? "True" : "False"); }

    bool restartMode;
    bool needReloadLibraryOnRestart;
};

/// The back and front of the loading screen, instantiated from the boot scene's templates
/// under their layers while the screen is displayed.
class LoadingScreenUi : public Core::Object {
public:
    void Show();
    void Remove();
    Core::Ref<LoadingScreenFrontUi> Front() const { return _front; }

private:
    Core::Ref<Stage::Node> _back;
    Core::Ref<LoadingScreenFrontUi> _front;
};

/// The screen "Loading": runs one loading run with its progress on the bar, then the main music,
/// the privacy window, the play button and the intro video (each at most once per process), and
/// then hands over to the start screen that the run loaded behind it. A soft restart while it
/// works restarts its work in place.
class LoadingScreen : public BaseScreen {
public:
    static constexpr const char* NAME = "Loading";
    enum class WorkRestartAllowanceType : std::int32_t {
        NotAllowed = 0,
        AllowedDuringLoadingProcess = 1,
        AllowedDuringButtonsInteraction = 2
    };

    LoadingScreen();
    ~LoadingScreen() override;
    static Core::Ref<LoadingScreen> Instance();

    void RestartWork(bool needReloadLibrary, bool doNothingIfWrongState);
    void StartSpecialProgressTracking(Core::Shared<ILoadingScreenProgressProvider> provider);
    void StopSpecialProgressTracking();
    void WaitTillProgressBarAnimationComplete(Core::Callback<void()> onDone);

    WorkRestartAllowanceType WorkRestartAllowance() const { return _workRestartAllowance; }
    const std::string& StartScreenName() const { return _startScreenName; }
    Core::Ref<LoadingScreenFrontUi> Front() const;
    bool IsWorkInProgress() const { return static_cast<bool>(_workProcess); }
    /// Whether the loading run itself (the steps that make the player and load the library) still runs;
    /// the privacy check, the buttons and the intro video come after it.
    bool IsLoadingRunInProgress() const { return static_cast<bool>(_loadingRun); }
    /// Whether the loading asks for the privacy acceptance: once per screen object, never with
    /// auto-play or without the control record's switch, and only until the save records it.
    static bool PrivacyCheckWanted(bool checkedBefore, const ControlClient* control, bool accepted);

protected:
    void PerformInit(Core::Callback<void()> onDone) override;
    void PerformLoad(Core::Shared<BaseScreenParamsForLoad> params, Core::Callback<void()> onDone) override;
    void PerformBeginDisplaying() override;
    void PerformBeginWork() override;
    void PerformEndWork() override;
    void PerformEndDisplaying() override;
    void PerformUnload() override;
    void PerformDispose() override;

private:
    void CreateAndExecuteWorkProcess();
    void OnWorkProcessComplete();
    void OnAssetsControllerReady();
    void OnPlayerIdReady();
    void OnStartScreenNameDefined(std::string name);
    void OnWorkRestartAllowanceDuringLoadingProcessChanged(bool allowed);
    void CheckPrivacy(Core::Callback<void()> onDone);
    void TryPerformButtonsInteraction(Core::Callback<void()> onDone);
    void OnSocialLoginBtnClick();
    void TryShowIntroVideo(Core::Callback<void()> onDone);

    Core::Shared<LoadingScreenUi> _ui;
    AppLoadingOptions _loadingOptions;
    std::string _startScreenName;
    Core::Shared<Core::Process> _workProcess;
    Core::Shared<Core::Process> _loadingRun;
    Core::Callback<void()> _buttonsDone;
    WorkRestartAllowanceType _workRestartAllowance = WorkRestartAllowanceType::NotAllowed;
    bool _privacyCheckPassedAtLeastOnce = false;
    bool _buttonsInteractionPassedAtLeastOnce = false;
    bool _introVideoPassedAtLeastOnce = false;
};

}  // namespace Quorlin::Game

ENUM_NAMES(Quorlin::Game::LoadingScreen::WorkRestartAllowanceType, NotAllowed, AllowedDuringLoadingProcess,
           AllowedDuringButtonsInteraction);
