#pragma once

#include <string>
#include <utility>

#include "base/Callback.h"
#include "base/Ref.h"
#include "library/records/story/QuestRangeLibItem.h"
#include "shell/loading/AppLoadingOptions.h"

namespace Quorlin::Core {
class ConditionalProcess;
class Process;
class SerialProcess;
}  // namespace Quorlin::Core

namespace Quorlin::Game {

class QuestController;

/// Composes a loading run, the work the loading screen does at the first start and at every
/// soft restart: in restart mode the disposal of what the last run built, then the two
/// initialisation graphs around the save-conflict check, then the start screen loaded behind
/// the loading screen. Nearly every long-lived object of the game is made by one of its steps,
/// each guarded by a done-flag or by its object's instance, so the same steps serve every run.
/// Class-level only; main thread only.
class LoadingProcessor {
public:
    using Done = Core::Callback<void()>;

    /// The default wait for install attribution, in seconds.
    static constexpr float _attributionWaitingTime = 5.0f;
    static constexpr float kInitWeight = 29;
    static constexpr float kStartScreenWeight = 71;

    static Core::Shared<Core::Process> CreateLoadingProcess(AppLoadingOptions loadingOptions,
                                                            Done onAssetsControllerReady, Done onPlayerIdReady,
                                                            Core::Callback<void(std::string)> onStartScreenNameDefined,
                                                            Core::Callback<void(bool)> onRestartAllowanceChanged);
    static Core::Shared<Core::Process> CreateInitProcess(Done onAssetsControllerReady, Done onPlayerIdReady,
                                                         Core::Callback<void(bool)> onRestartAllowanceChanged);
    static Core::Shared<Core::Process> CreatePrimaryInitProcess(Done onPlayerIdReady);
    static Core::Shared<Core::Process> CreateSecondaryInitProcess(Done onAssetsControllerReady);
    static void PreFinalizePlayerLoad(Core::Callback<void(bool)> onDone);

    static Core::Shared<Core::Process> CreateStartScreenPreparingProcess(
        Core::Callback<void(std::string)> onStartScreenNameDefined);
    static std::pair<std::string, int> GetTargetStartScreenInfo();
    static int DetectNpcId();
    /// A quest of a chapter that has no completed quest yet still waits for its before-content.
    static bool OpensItsChapter(const QuestController& quests);
    static std::string GetScreenNameByQuestRangeType(QuestRangeLibItem::EQuestType type);
    static Core::Shared<Core::Process> CreateSceneProvidingAndSetupProcess(const std::string& targetScreenName,
                                                                           int targetNpcId);

    /// The attribution listener's answer (success or failure): ends the wait of this run.
    static void CallOnAttributionReceived();

    // The disposal steps of a restart run.
    static void HideCurrentGui();
    static void DisposeSomeControllers();
    static void DisposeLocationManagers();

    // Steps that others call too.
    static void InitM3Engine();
    static Core::Shared<Core::Process> CreateAssetsInitOrReloadProcess();
    static void InitWindowManager();
    static void InitAudioController();
    static Core::Shared<Core::Process> CreateReloadControllersProcess(Done onAssetsControllerReady);
    static void FinalizePlayerLoad(Done onDone);

    /// The options of the run being built or executed, none between runs.
    static const AppLoadingOptions* LoadingOptions();

    /// The whole game taken down and every flag cleared, as a new process would find it: the
    /// quit of the app, and a fresh start in the same process (the driver, tests).
    static void ResetProcessState();

    /// Canvas fitting: the reference resolution and the match value for a screen size.
    struct CanvasFit {
        float referenceWidth;
        float referenceHeight;
        float match;
    };
    static CanvasFit FitCanvas(float screenWidth, float screenHeight);

private:
    friend class LoadingProcessorSteps;
};

}  // namespace Quorlin::Game
