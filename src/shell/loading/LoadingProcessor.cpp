/*
 * Builds the serial process that a loading run executes and picks the screen it ends on. The large
 * stages are lazy items, created from functions when needed, so the start screen is chosen from
 * the quests the player has after the load. The run's options and its attribution wait sit in the
 * shared LoadingProcessorState; the options are stored when the process is created and cleared by
 * its last step. Between the two initialisation graphs the save-conflict check may ask for a soft
 * restart, and then the later steps are not reached.
 */
#include "shell/loading/LoadingProcessor.h"

#include <stdexcept>

#include "base/Enum.h"
#include "base/text/Format.h"
#include "framework/process/ConditionalProcess.h"
#include "framework/process/ProcessFactory.h"
#include "framework/process/SerialProcess.h"
#include "library/core/ControlClient.h"
#include "library/core/ControlLibrary.h"
#include "library/records/story/QuestChapterLibItem.h"
#include "library/records/story/QuestChapterLibrary.h"
#include "location/screen/LocationScreen.h"
#include "player/Player.h"
#include "player/SyncManager.h"
#include "player/controllers/QuestController.h"
#include "player/save/story/QuestData.h"
#include "shell/loading/LoadingProcessorState.h"
#include "shell/screens/ScreenManager.h"
#include "stage/assets/Assets.h"

namespace Quorlin::Game {

using Core::Callback;
using Core::ProcessFactory;

namespace {

constexpr const char* kLoadingScreen = "Loading";
constexpr const char* kLocationScreen = "Location";
constexpr const char* kWardrobeScreen = "Wardrobe";
constexpr const char* kMakeupScreen = "Makeup";

int LastShownNpcId() { return LocationScreen::LastNpcId; }

template <class F>
Callback<void()> Action(F&& function) {
    return Callback<void()>::Unowned(std::forward<F>(function));
}

}  // namespace

// Created on the first call and shared by the whole process.
LoadingProcessorState& LoadingProcessorState::Get() {
    static LoadingProcessorState state;
    return state;
}

void AttributionReceiver::CallOnAttributionReceived() { LoadingProcessor::CallOnAttributionReceived(); }

// The pointer looks into the shared state and is stale once the last step resets the options, so
// read it at once and do not keep it.
const AppLoadingOptions* LoadingProcessor::LoadingOptions() {
    auto& state = LoadingProcessorState::Get();
    return state._loadingOptions ? &*state._loadingOptions : nullptr;
}

Core::Shared<Core::Process> LoadingProcessor::CreateLoadingProcess(AppLoadingOptions loadingOptions,
                                                                   Done onAssetsControllerReady, Done onPlayerIdReady,
                                                                   Callback<void(std::string)> onStartScreenNameDefined,
                                                                   Callback<void(bool)> onRestartAllowanceChanged) {
    auto& state = LoadingProcessorState::Get();
    // Stored before any step is added, because steps read it back through LoadingOptions;
    // DisposeSomeControllers takes the library reload flag from it.
    state._loadingOptions = loadingOptions;
    auto process = Core::MakeShared<Core::SerialProcess>(false, "");
    if (loadingOptions.restartMode) {
        // The interface is emptied before the screens and controllers behind it are disposed. The
        // loading screen is spared because it is running this very process.
        process->AddSyncAction(Action(&LoadingProcessor::HideCurrentGui));
        process->AddSyncAction(Action([] {
            if (auto screens = ScreenManager::Instance()) screens->DisposeAllScreensWithExcept(kLoadingScreen);
        }));
        process->AddSyncAction(Action(&LoadingProcessor::DisposeSomeControllers));
        process->AddSyncAction(Action(&LoadingProcessor::DisposeLocationManagers));
    }
    // The weights are 29 here and 71 for the start screen, so preparing the screen counts for
    // about two and a half times as much as the whole initialisation.
    process
        ->AddLazyItem(Core::LazyProcess::CreationMethod::Unowned(
            [onAssetsControllerReady, onPlayerIdReady, onRestartAllowanceChanged] {
                return CreateInitProcess(onAssetsControllerReady, onPlayerIdReady, onRestartAllowanceChanged);
            }))
        ->SetWeight(kInitWeight);
    process
        ->AddLazyItem(Core::LazyProcess::CreationMethod::Unowned(
            [onStartScreenNameDefined] { return CreateStartScreenPreparingProcess(onStartScreenNameDefined); }))
        ->SetWeight(kStartScreenWeight);
    // The engine frees what nothing holds any more; nothing waits for it.
    process->AddSyncAction(Action([] { Stage::Assets::UnloadUnusedAssets(); }));
    // Comes last so that the steps above can still read the options. A run cut short by a soft
    // restart leaves them set until the next CreateLoadingProcess overwrites them.
    process->AddSyncAction(Action([] { LoadingProcessorState::Get()._loadingOptions.reset(); }));
    return process;
}

Core::Shared<Core::Process> LoadingProcessor::CreateInitProcess(Done onAssetsControllerReady, Done onPlayerIdReady,
                                                                Callback<void(bool)> onRestartAllowanceChanged) {
    auto process = Core::MakeShared<Core::SerialProcess>(false, "");
    process->AddLazyItem(Core::LazyProcess::CreationMethod::Unowned(
        [onPlayerIdReady] { return CreatePrimaryInitProcess(onPlayerIdReady); }));
    // A restart is allowed only around the conflict check: true before it starts, false once it
    // answers that none is needed. On the restart path the allowance stays true and done is never
    // called.
    process->AddAsyncAction(
        Callback<void(Core::ProcessDone)>::Unowned([onRestartAllowanceChanged](Core::ProcessDone done) {
            onRestartAllowanceChanged(true);
            PreFinalizePlayerLoad(Callback<void(bool)>::Unowned([onRestartAllowanceChanged, done](bool needRestart) {
                if (needRestart) {
                    // The loading screen restarts its work, which kills this run: the step never ends.
                    ScreenManager::Instance()->DoSoftRestart(true, false);
                    return;
                }
                onRestartAllowanceChanged(false);
                done();
            }));
        }));
    process->AddLazyItem(Core::LazyProcess::CreationMethod::Unowned(
        [onAssetsControllerReady] { return CreateSecondaryInitProcess(onAssetsControllerReady); }));
    return process;
}

void LoadingProcessor::PreFinalizePlayerLoad(Callback<void(bool)> onDone) {
    auto sync = SyncManager::Instance();
    // Without a sync manager the check answers at once that no restart is needed, so the load goes
    // on.
    if (!sync) {
        onDone(false);
        return;
    }
    sync->Finalize(std::move(onDone));
}

Core::Shared<Core::Process> LoadingProcessor::CreateStartScreenPreparingProcess(
    Callback<void(std::string)> onStartScreenNameDefined) {
    auto [name, npcId] = GetTargetStartScreenInfo();
    // The name is reported before the scene process exists, so the listener knows the target
    // before loading of that screen begins.
    onStartScreenNameDefined(name);
    if (auto player = Player::Instance()) player->CurrentNpcId = npcId;
    return CreateSceneProvidingAndSetupProcess(name, npcId);
}

std::pair<std::string, int> LoadingProcessor::GetTargetStartScreenInfo() {
    const int npcId = DetectNpcId();
    auto player = Player::Instance();
    auto quests = player ? player->Quests() : Ref<QuestController>();
    auto control = ControlLibrary::Instance();
    const bool locationsEnabled = control && control->Client() && control->Client()->locationsEnabled;
    // With no quests or no current range there is no type to choose by, so the wardrobe is the
    // fallback.
    if (!quests || !quests->CurrentRange()) return {kWardrobeScreen, npcId};
    // Stays true only while each current quest has data in the During state; a quest without data
    // makes it false, and an empty list leaves it true.
    bool noneWaitsForCutscene = true;
    for (const auto& pair : quests->CurrentQuests())
        if (!pair.QuestDataItem || pair.QuestDataItem->state != Save::QuestState::During) noneWaitsForCutscene = false;
    // The order of these tests matters. With locations enabled, quests that are all During give
    // the wardrobe even in a Decorating range, and a Before quest in a chapter with nothing
    // completed gives the location even in a Makeup range. Otherwise the range's type decides.
    if (noneWaitsForCutscene && locationsEnabled) return {kWardrobeScreen, npcId};
    if (locationsEnabled && OpensItsChapter(*quests)) return {kLocationScreen, npcId};
    return {GetScreenNameByQuestRangeType(quests->CurrentRange()->Type()), npcId};
}

bool LoadingProcessor::OpensItsChapter(const QuestController& quests) {
    // A chapter's first quests are made current as the chapter begins, and the chapter's switch
    // takes the player to the location screen: their before-content is set in the location, whatever
    // their range's type, and a start while it still waits plays it there as well.
    if (quests.CurrentChapterCompletedQuestCount() > 0) return false;
    // One quest in Before is enough, and quests without data are passed over.
    for (const auto& pair : quests.CurrentQuests())
        if (pair.QuestDataItem && pair.QuestDataItem->state == Save::QuestState::Before) return true;
    return false;
}

// Tries the last shown npc, then the current chapter's, then that of the library's first chapter,
// and ends at 0. For example, a last id of 0 with a current chapter whose npc is 3 gives 3.
int LoadingProcessor::DetectNpcId() {
    if (const int last = LastShownNpcId(); last > 0) return last;
    auto player = Player::Instance();
    auto quests = player ? player->Quests() : Ref<QuestController>();
    if (quests && quests->CurrentChapter()) return quests->CurrentChapter()->npc;
    auto chapters = QuestChapterLibrary::Instance();
    auto first = chapters ? chapters->GetByOrder(0) : Core::Shared<QuestChapterLibItem>();
    return first ? first->npc : 0;
}

std::string LoadingProcessor::GetScreenNameByQuestRangeType(QuestRangeLibItem::EQuestType type) {
    using EQuestType = QuestRangeLibItem::EQuestType;
    switch (type) {
        case EQuestType::Decorating:
            return kLocationScreen;
        case EQuestType::Wardrobe:
            return kWardrobeScreen;
        case EQuestType::Makeup:
            return kMakeupScreen;
        default:
            // A range type without a case above throws here instead of opening an unrelated
            // screen.
            throw std::runtime_error(Core::Format("unknown quest range type: {0}", std::string(Core::EnumName(type))));
    }
}

Core::Shared<Core::Process> LoadingProcessor::CreateSceneProvidingAndSetupProcess(const std::string& targetScreenName,
                                                                                  int targetNpcId) {
    // The lambda copies the name, since the parameter is a reference that may be gone by the time
    // the action runs.
    return ProcessFactory::FromAsyncAction(
        Callback<void(Core::ProcessDone)>::Unowned([targetScreenName, targetNpcId](Core::ProcessDone done) {
            ScreenManager::Instance()->PreSwitchToStartScreen(targetScreenName, targetNpcId, done);
        }));
}

void LoadingProcessor::CallOnAttributionReceived() {
    auto& state = LoadingProcessorState::Get();
    // The wait is stopped before the answer is passed on, so its timeout cannot answer as well.
    if (state._attributionRoutine) Core::Juggler::StopCoroutine(*state._attributionRoutine);
    state._attributionRoutine.reset();
    if (auto onReceived = state._onAttributionReceived) onReceived();
}

LoadingProcessor::CanvasFit LoadingProcessor::FitCanvas(float screenWidth, float screenHeight) {
    // A height of 0 counts as aspect 1, which takes the landscape reference. The match is 1 when
    // the screen is wider than its reference: 2400x1080 gives 2.22 against 1.78, so 1, while
    // 1080x2400 gives 0.45 against 0.56, so 0.
    const float aspect = screenHeight > 0 ? screenWidth / screenHeight : 1.0f;
    CanvasFit fit = aspect < 1 ? CanvasFit{1080, 1920, 0} : CanvasFit{1920, 1080, 0};
    fit.match = aspect > fit.referenceWidth / fit.referenceHeight ? 1.0f : 0.0f;
    return fit;
}

}  // namespace Quorlin::Game
