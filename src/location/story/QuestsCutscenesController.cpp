/*
 * Turns quest state changes into loaded bundles and playing cutscenes. A change, or the restore of
 * a session, starts a chain that first loads the quest's bundle and then plays the content of its
 * state; the step builders turn a quest's steps into timeline and dialogue actions on a player.
 * CreateInitProcess has to come before Activate, since it stores the quest and curtain controllers
 * whose events Activate subscribes to. Running chains, registered players and requested dialogues
 * are each kept in a list, so that Deactivate can stop whatever is still going on.
 */
#include "location/story/QuestsCutscenesController.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>

#include "base/Enum.h"
#include "framework/Debug.h"
#include "framework/process/ProcessFactory.h"
#include "framework/process/SerialProcess.h"
#include "library/core/BundleLibItem.h"
#include "library/records/story/DialogLibItem.h"
#include "library/records/story/QuestLibItem.h"
#include "library/records/story/QuestLibrary.h"
#include "location/characters/NpcsManager.h"
#include "location/cutscenes/CurtainController.h"
#include "location/cutscenes/CutscenesController.h"
#include "location/decor/SceneDecorController.h"
#include "location/decor/panels/HiderController.h"
#include "location/screen/LocationScreen.h"
#include "location/story/GameDialogueManager.h"
#include "location/story/QuestJumpPort.h"
#include "location/story/QuestTimelines.h"
#include "net/assets/GameAssetsController.h"
#include "net/assets/factories/IAssetFactory.h"
#include "net/assets/platform/AssetsHelper.h"
#include "player/save/story/QuestData.h"
#include "shell/screens/ScreenManager.h"
#include "shell/windows/GameWindowManager.h"

namespace Quorlin::Game {

namespace {

Core::Shared<QuestLibItem> QuestRecord(int questId) {
    auto library = QuestLibrary::Instance();
    return library ? library->GetItem(questId) : Core::Shared<QuestLibItem>();
}

}  // namespace

Core::Shared<QuestsCutscenesController> QuestsCutscenesController::Create() {
    // The previous controller has to be disposed before another is created; Dispose clears the
    // instance this test looks at.
    if (_instance) throw std::logic_error("there must be only one QuestsCutscenesController!");
    auto controller = Core::MakeShared<QuestsCutscenesController>();
    _instance = controller;
    return controller;
}

Core::Ref<QuestsCutscenesController> QuestsCutscenesController::Instance() { return _instance; }

Core::Shared<Core::Process> QuestsCutscenesController::CreateInitProcess(
    Core::Ref<QuestController> playerQuestController) {
    _playerQuestController = std::move(playerQuestController);
    _dialogueManager = GameDialogueManager::Instance();
    _curtainController = CurtainController::Instance();
    _cutscenesControllers.clear();
    _loadingBundles.clear();
    _loadedBundleLibItems.clear();
    // The process is only built here and the caller runs it. It gets one load step for each
    // current quest with a record; when two quests share a bundle, the second step finds it loaded
    // and finishes at once.
    auto process = Core::MakeShared<Core::SerialProcess>(false, "QuestsCutscenesController.LoadQuestsCutscenes");
    if (!_playerQuestController) return process;
    for (const auto& pair : _playerQuestController->CurrentQuests()) {
        auto quest = QuestRecord(pair.QuestId);
        if (!quest) continue;
        process
            ->AddAsyncAction(Core::Callback<void(Core::ProcessDone)>(
                this, [this, quest](Core::ProcessDone done) { LoadQuestBundle(quest, std::move(done)); }))
            ->SetDebugTag("LoadQuestBundle");
    }
    return process;
}

// Starts the atlas loads early for bundles that ship with the application. Nothing is noted in the
// loaded or loading lists, so LoadQuestBundle later still goes through its own steps and remains
// the one place that decides when a bundle is ready.
void QuestsCutscenesController::PreloadCurrentQuestBundles(const QuestController& playerQuestController) {
    auto assets = GameAssetsController::Instance();
    if (!assets) return;
    for (const auto& pair : playerQuestController.CurrentQuests()) {
        auto quest = QuestRecord(pair.QuestId);
        auto bundle = quest ? quest->GetBundleLibItem() : Core::Shared<BundleLibItem>();
        // What LoadQuestBundle would warn about is left for it to report, and a bundle still to be
        // downloaded for it to fetch, with its retries.
        if (!bundle || bundle->file.binary.empty() ||
            !AssetsHelper::CheckUrlInStreamingAssets(bundle->bundleFile().binary))
            continue;
        // The factory stays in the assets controller's cache, where LoadQuestBundle finds it.
        assets->GetAssetFactory(bundle, false)->PreloadAllAtlases(IAssetFactory::Handler::Unowned([] {}));
    }
}

void QuestsCutscenesController::Activate() {
    // Without this guard a second call would subscribe the same handlers again.
    if (_isActive) return;
    _isActive = true;
    if (_playerQuestController) {
        _playerQuestController->OnQuestStateChanged.Add(this, &QuestsCutscenesController::OnQuestStateChanged);
        _playerQuestController->OnChapterComplete.Add(this, &QuestsCutscenesController::OnChapterComplete);
        _playerQuestController->OnRangeComplete.Add(this, &QuestsCutscenesController::OnRangeComplete);
    }
    if (_curtainController) _curtainController->OnSkip.Add(this, &QuestsCutscenesController::OnSkipCutscene);
}

void QuestsCutscenesController::Deactivate() {
    if (!_isActive) return;
    _isActive = false;
    if (_playerQuestController) {
        _playerQuestController->OnQuestStateChanged.Remove(this, &QuestsCutscenesController::OnQuestStateChanged);
        _playerQuestController->OnChapterComplete.Remove(this, &QuestsCutscenesController::OnChapterComplete);
        _playerQuestController->OnRangeComplete.Remove(this, &QuestsCutscenesController::OnRangeComplete);
    }
    if (_curtainController) _curtainController->OnSkip.Remove(this, &QuestsCutscenesController::OnSkipCutscene);
    // The chains would go on over the players disposed below and move the quests on while no
    // screen shows them: they stop here, and the saved states replay at the next restore.
    auto chains = std::move(_runningChains);
    _runningChains.clear();
    // The chains are walked in a local list, because ending one may run code that changes the
    // member list.
    for (auto& chain : chains) chain->KillIfIncomplete();
    // Left set, this id would make PlayQuestCutscene keep holding back the later states of that
    // quest after the next Activate.
    _beforeContentQuestId = 0;
    auto players = std::move(_cutscenesControllers);
    _cutscenesControllers.clear();
    // The member list is already empty here, so a DisposePlayer call made during disposal finds
    // nothing and returns.
    for (auto& [player, state] : players) player->Dispose();
    // A dialogue on screen closes with its chain: no curtain is left to carry it. Its end runs
    // back through the player's play, which finishes and lets go of itself; the killed chain
    // hears nothing of it.
    auto dialogues = std::move(_requestedDialogues);
    _requestedDialogues.clear();
    // The manager may not have existed when CreateInitProcess looked for it, so it is looked up
    // once more.
    auto manager = _dialogueManager ? _dialogueManager : GameDialogueManager::Instance();
    if (manager)
        for (int dialogueId : dialogues) manager->WithdrawDialogue(dialogueId);
    _isCutsceneShowing = false;
}

void QuestsCutscenesController::Dispose() {
    Deactivate();
    // A pending retry is stopped here and not in Deactivate, so a bundle that failed is still
    // fetched while the controller is merely inactive.
    if (_bundleRetryRoutine) Core::Juggler::StopCoroutine(*_bundleRetryRoutine);
    _bundleRetryRoutine.reset();
    OnShowCutscenesStarted.Clear();
    OnShowAllCutscenesDone.Clear();
    OnPlayStateSelectVariant.Clear();
    _playerQuestController = {};
    _dialogueManager = {};
    _curtainController = {};
    _loadingBundles.clear();
    _loadingFactories.clear();
    _loadedBundleLibItems.clear();
    // The test keeps a late Dispose from unregistering a different controller.
    if (_instance.Get() == this) _instance = {};
}

// Bundles.

bool QuestsCutscenesController::IsBundleLoaded(int bundleId) const {
    return std::any_of(_loadedBundleLibItems.begin(), _loadedBundleLibItems.end(),
                       [bundleId](const auto& bundle) { return bundle && bundle->id == bundleId; });
}

// True from the first request until the atlases are preloaded or the load fails. Between a failure
// and its retry the bundle is neither loading nor loaded.
bool QuestsCutscenesController::IsBundleLoading(int bundleId) const { return _loadingBundles.contains(bundleId); }

// Makes sure a quest's bundle and atlases are there, then calls onDone. A quest without a bundle,
// a bundle without a file and a missing assets controller also call onDone, so a chain moves on
// instead of hanging. Success is therefore not implied, and later steps must cope with an absent
// factory or timeline.
void QuestsCutscenesController::LoadQuestBundle(Core::Shared<QuestLibItem> quest, Done onDone) {
    auto bundle = quest ? quest->GetBundleLibItem() : Core::Shared<BundleLibItem>();
    if (!bundle) {
        Core::Debug::LogWarningFormat(
            "QuestsCutscenesController -> LoadQuestBundle: can't find bundle for quest id: {0}", quest ? quest->id : 0);
        return onDone();
    }
    if (bundle->file.binary.empty()) {
        Core::Debug::LogWarningFormat(
            "QuestsCutscenesController -> LoadQuestBundle: can't find file in bundle for quest id: {0}", quest->id);
        return onDone();
    }
    if (IsBundleLoaded(bundle->id)) return onDone();
    // A request for a bundle already on its way only joins the waiters. If quests 12 and 13 both
    // use bundle 7, the second adds its callback to the entry of 7 and no second load starts.
    if (auto loading = _loadingBundles.find(bundle->id); loading != _loadingBundles.end()) {
        loading->second.push_back(std::move(onDone));
        return;
    }
    auto assets = GameAssetsController::Instance();
    if (!assets) return onDone();
    // The first requester's callback leads the list; the waiters follow in the order they came.
    _loadingBundles[bundle->id].push_back(std::move(onDone));
    auto factory = assets->GetAssetFactory(bundle, false);
    // The waiters' entry and this reference are in place before the handlers are attached, so an
    // answer that comes at once finds both.
    _loadingFactories[bundle->id] = factory;
    factory->HandleOnBundleReady(
        Core::Callback<void()>(this, [this, bundle, factory] { OnBundleReady(bundle, factory); }));
    factory->HandleOnBundleError(
        Core::Callback<void()>(this, [this, quest, bundle, factory] { OnBundleError(quest, bundle, factory); }));
}

// Readiness of the bundle is only half of the load: it counts as loaded, and its waiters are
// called, once the atlases are preloaded too.
void QuestsCutscenesController::OnBundleReady(Core::Shared<BundleLibItem> bundle, Core::Shared<IAssetFactory> factory) {
    auto process = Core::MakeShared<Core::SerialProcess>(false, "QuestsCutscenesController.LoadQuestBundle");
    process
        ->AddAsyncAction(Core::Callback<void(Core::ProcessDone)>(
            this, [factory](Core::ProcessDone done) { factory->PreloadAllAtlases(std::move(done)); }))
        ->SetDebugTag("factory.PreloadAllAtlases");
    process->Execute(Core::Callback<void()>(this, [this, bundle] {
        // The bundle is marked as loaded before the waiters run, so one that asks for it again
        // gets its answer immediately.
        _loadedBundleLibItems.push_back(bundle);
        // The waiters are taken out and the entry erased before the calls, because a callback may
        // start another load and change the map under the loop.
        auto waiting = std::move(_loadingBundles[bundle->id]);
        _loadingBundles.erase(bundle->id);
        _loadingFactories.erase(bundle->id);
        for (auto& callback : waiting) callback();
    }));
}

void QuestsCutscenesController::OnBundleError(Core::Shared<QuestLibItem> quest, Core::Shared<BundleLibItem> bundle,
                                              Core::Shared<IAssetFactory> factory) {
    Core::Debug::LogWarning("ALERT: quest. bundle id: " + std::to_string(bundle->id));
    // The failed load is forgotten, so that the retry downloads again; its waiters go with the
    // retry and are called once, when the bundle is there.
    auto waiting = std::move(_loadingBundles[bundle->id]);
    _loadingBundles.erase(bundle->id);
    _loadingFactories.erase(bundle->id);
    if (auto assets = GameAssetsController::Instance()) assets->DestroyAssetFactory(factory, true);
    // All waiters are folded into one callback, which the retry passes to LoadQuestBundle as a
    // single request. Three waiting callbacks thus become one entry in the new list and still run
    // in their old order.
    auto onLoaded = Core::Callback<void()>(this, [waiting = std::move(waiting)] {
        for (auto& callback : waiting) callback();
    });
    auto onClosed = Core::Callback<void()>(this, [this, quest, onLoaded] {
        if (_bundleRetryRoutine) Core::Juggler::StopCoroutine(*_bundleRetryRoutine);
        _bundleRetryRoutine = Core::Juggler::StartCoroutine(RetryLoadQuestBundle(quest, onLoaded));
    });
    // A handler set in InternetAlert replaces the window. Either way the retry depends on onClosed
    // being called; until then the waiters stay pending.
    if (InternetAlert) return InternetAlert(onClosed);
    GameWindowManager::OpenInternetAlertWindow(onClosed, true);
}

Core::Routine QuestsCutscenesController::RetryLoadQuestBundle(Core::Shared<QuestLibItem> quest, Done onLoaded) {
    co_await Core::WaitEndOfFrame{};
    // The handle is cleared before the load starts. The load may fail again, and the close
    // callback stops whatever routine the handle still names, which would be this one.
    _bundleRetryRoutine.reset();
    LoadQuestBundle(quest, onLoaded);
}

// Gives the factory without waiting for it to be ready, so it belongs after LoadQuestBundle has
// finished for the quest. The result is empty for a quest without a bundle or file, the same cases
// LoadQuestBundle lets pass.
Core::Shared<IAssetFactory> QuestsCutscenesController::QuestFactory(const QuestLibItem& quest) const {
    auto bundle = quest.GetBundleLibItem();
    auto assets = GameAssetsController::Instance();
    if (!bundle || !assets || bundle->file.binary.empty()) return {};
    return assets->GetAssetFactory(bundle, false);
}

// Compares bundle ids against the quests current at the moment of the call. It must be asked
// before a factory is destroyed, since quests may share one bundle.
bool QuestsCutscenesController::IsBundleShared(const BundleLibItem& bundle) const {
    if (!_playerQuestController) return false;
    for (const auto& pair : _playerQuestController->CurrentQuests()) {
        auto quest = QuestRecord(pair.QuestId);
        auto other = quest ? quest->GetBundleLibItem() : Core::Shared<BundleLibItem>();
        if (other && other->id == bundle.id) return true;
    }
    return false;
}

void QuestsCutscenesController::DestroyPreviousQuestFactory() {
    // Ids of zero or below mean that there is no previous quest to clean up after.
    if (_prevQuestId <= 0) return;
    auto previous = QuestRecord(_prevQuestId);
    auto bundle = previous ? previous->GetBundleLibItem() : Core::Shared<BundleLibItem>();
    auto assets = GameAssetsController::Instance();
    if (!bundle || !assets) return;
    // Only the cache is asked: a bundle without a factory there has nothing to destroy.
    auto factory = assets->TryGetFactoryInCache(bundle);
    if (!factory) return;
    // A current quest that plays from the same bundle still needs it.
    if (IsBundleShared(*bundle)) return;
    // The loaded mark has to go together with the factory. If it stayed, LoadQuestBundle would
    // report the bundle as ready and skip the load, although its factory is gone.
    std::erase_if(_loadedBundleLibItems, [&](const auto& loaded) { return loaded && loaded->id == bundle->id; });
    assets->DestroyAssetFactory(factory, true);
}

// Players.

Core::Shared<CutscenesController> QuestsCutscenesController::CreateCutscenesController(const std::string& name) {
    auto player = Core::MakeShared<CutscenesController>(QuestTimelines::CreateDirector(name));
    player->Activate();
    return player;
}

// The name tells the scene objects apart by quest and state: quest 12 in After gets
// "CutscenesController (q12 After)". The player is active but not yet listed; until RegisterPlayer
// is called, skipping, Deactivate and the lookups by state don't reach it.
Core::Shared<CutscenesController> QuestsCutscenesController::CreatePlayer(const QuestLibItem& quest, State state) {
    return CreateCutscenesController("CutscenesController (q" + std::to_string(quest.id) + " " +
                                     std::string(Core::EnumName(state)) + ")");
}

void QuestsCutscenesController::RegisterPlayer(Core::Shared<CutscenesController> player, State state) {
    _cutscenesControllers.emplace_back(std::move(player), state);
}

void QuestsCutscenesController::DisposePlayer(const Core::Shared<CutscenesController>& player) {
    auto it = std::find_if(_cutscenesControllers.begin(), _cutscenesControllers.end(),
                           [&](const auto& entry) { return entry.first.Get() == player.Get(); });
    if (it == _cutscenesControllers.end()) return;
    // The argument may refer to the very list entry being erased, so a separate reference keeps
    // the player alive until Dispose is done. Erasing first also means that code run by Dispose no
    // longer finds the player in the list.
    auto owned = it->first;
    _cutscenesControllers.erase(it);
    owned->Dispose();
}

void QuestsCutscenesController::DisposePlayersForState(State state) {
    // The loop runs over a copied selection, because DisposePlayer erases from the member list.
    for (auto& player : GetCutscenesControllersByState(state)) DisposePlayer(player);
}

bool QuestsCutscenesController::HasPlayerForState(State state) const {
    return std::any_of(_cutscenesControllers.begin(), _cutscenesControllers.end(),
                       [state](const auto& entry) { return entry.second == state; });
}

std::vector<Core::Shared<CutscenesController>> QuestsCutscenesController::GetCutscenesControllersByState(
    State state) const {
    std::vector<Core::Shared<CutscenesController>> players;
    for (const auto& [player, playerState] : _cutscenesControllers)
        if (playerState == state) players.push_back(player);
    return players;
}

void QuestsCutscenesController::RepairBindingsAfterAnyChange(Done onDone) {
    if (_cutscenesControllers.empty()) return onDone();
    auto players = _cutscenesControllers;
    for (auto& [player, state] : players) player->RepairBindings(true, onDone);
}

// Quest states.

QuestsCutscenesController::QuestItemPair QuestsCutscenesController::FindCurrentPair(int questId) const {
    // A missing quest controller and a quest that is not current both give an empty pair, so
    // callers test just IsEmpty.
    if (!_playerQuestController) return {};
    for (auto& pair : _playerQuestController->CurrentQuests())
        if (pair.QuestId == questId) return pair;
    return {};
}

void QuestsCutscenesController::SetQuestState(const Core::Shared<QuestLibItem>& quest, State state) {
    if (!_playerQuestController || !quest) return;
    // Content that ends late (the quest was completed meanwhile) has nothing left to move on.
    if (FindCurrentPair(quest->id).IsEmpty()) {
        Core::Debug::LogWarningFormat(
            "QuestsCutscenesController -> SetQuestState: quest id:{0} is no longer current, state {1} not set",
            quest->id, static_cast<int>(state));
        return;
    }
    _playerQuestController->SetQuestState(*quest, state);
}

void QuestsCutscenesController::CompleteQuest(const Core::Shared<QuestLibItem>& quest) {
    if (!_playerQuestController || !quest) return;
    // The same guard as in SetQuestState: content that ends after its quest has left the current
    // list must not add it to the completed ones again.
    if (FindCurrentPair(quest->id).IsEmpty()) {
        Core::Debug::LogWarningFormat("QuestsCutscenesController -> CompleteQuest: quest id:{0} is no longer current",
                                      quest->id);
        return;
    }
    _playerQuestController->AddCompletedQuest(quest);
}

void QuestsCutscenesController::OnQuestStateChanged(int questId, State newState) {
    (void)newState;
    // Decor is refreshed only while the location is the screen on show, and before the early
    // return below, so a quest that has just left the current list updates it too.
    if (auto screens = ScreenManager::Instance(); screens && Core::RefCast<LocationScreen>(screens->CurrentScreen()))
        if (auto decor = SceneDecorController::Instance()) decor->UpdateDecorStates();
    // A skip lasts for the rest of the state it was asked in; the content of the new state plays
    // normally.
    _isSkipCutsceneState = false;
    _currentQuestId = questId;
    auto pair = FindCurrentPair(questId);
    auto quest = QuestRecord(questId);
    if (pair.IsEmpty() || !quest) return;
    auto process = Core::MakeShared<Core::SerialProcess>(false, "QuestsCutscenesController.OnQuestStateChanged");
    process->AddAsyncAction(Core::Callback<void(Core::ProcessDone)>(
        this, [this, quest](Core::ProcessDone done) { LoadQuestBundle(quest, std::move(done)); }));
    // PlayQuestCutscene reads the state through the pair when the load is over, not from newState.
    // A load that takes long thus plays the state the quest data holds by then.
    process->AddSyncAction(Core::Callback<void()>(this, [this, pair] { PlayQuestCutscene(pair); }));
    RunChain(process, {});
}

void QuestsCutscenesController::RunChain(Core::Shared<Core::Process> chain, Done onDone) {
    // Listed before Execute, so that a Deactivate called while the chain runs can reach it.
    _runningChains.push_back(chain);
    // The callback is handed to the chain itself, so it captures a Ref and not the owning pointer,
    // which could keep the chain alive through its own callback.
    Core::Ref<Core::Process> watched = chain;
    chain->Execute(Core::Callback<void()>(this, [this, watched, onDone] {
        // The chain leaves the list before onDone runs, so a Deactivate triggered from there does
        // not try to kill a finished chain.
        std::erase_if(_runningChains, [&](const auto& running) { return running.Get() == watched.Get(); });
        onDone();
    }));
    // A chain that ended inside Execute is no longer running.
    if (chain->CurrentState() != Core::Process::State::InProgress)
        std::erase_if(_runningChains, [&](const auto& running) { return running.Get() == chain.Get(); });
}

void QuestsCutscenesController::PlayQuestCutscene(const QuestItemPair& pair) {
    if (!pair.QuestDataItem) return;
    // A quest moved on while its before-content plays (paid for from the quest window) keeps its
    // steps in order: the new state plays when that content is over.
    if (pair.QuestId == _beforeContentQuestId && pair.QuestDataItem->state != State::Before) {
        Core::Debug::LogFormat("PlayQuestCutscene: quest: {0} waits for its before-content", pair.QuestId);
        return;
    }
    // Set only past the guard above, so a state that is held back does not show up as the current
    // one.
    _currentState = pair.QuestDataItem->state;
    switch (_currentState) {
        case State::Before:
            Play_StateBefore_Cutscenes(pair);
            // Recorded after the call, here and in the cases below: steps built during the call
            // must still see the prefix of the content that played before, which
            // CreateStepsForQuestState uses to decide on the camera preparation.
            _prevCutscenePrefix = BEFORE_CUTSCENE_PREFIX;
            break;
        case State::During:
            // During and SelectVariant leave the stored prefix alone, so a later state still
            // compares with the last Before, SetVariant or After content.
            Play_StateDuring_Cutscenes(pair);
            break;
        case State::SelectVariant:
            Play_StateSelectVariant(pair);
            break;
        case State::SetVariant:
            Play_StateSetVariant_Cutscene(pair);
            _prevCutscenePrefix = SETUP_CUTSCENE_PREFIX;
            break;
        case State::After:
            Play_StateAfter_Cutscenes(pair);
            _prevCutscenePrefix = AFTER_CUTSCENE_PREFIX;
            break;
        default:
            throw std::logic_error("QuestsCutscenesController: PlayQuestCutscene: invalid quest state!");
    }
}

// This state plays no content of its own; it marks the end of a showing.
void QuestsCutscenesController::Play_StateDuring_Cutscenes(const QuestItemPair& pair) {
    Core::Debug::Log("PlayQuestDuringCutscene: quest: " + std::to_string(pair.QuestId));
    if (auto hider = HiderController::Instance()) hider->Hide();
    _isCutsceneShowing = false;
    // Players of other states that are still registered hold the event back. With one After player
    // left nothing is raised; with only During players, or none at all, it is raised right here.
    const bool otherPlayers = std::any_of(_cutscenesControllers.begin(), _cutscenesControllers.end(),
                                          [](const auto& entry) { return entry.second != State::During; });
    if (!otherPlayers) OnShowAllCutscenesDone.Raise();
}

// Step chains.

Core::Shared<Core::SerialProcess> QuestsCutscenesController::CreateStepsForQuestState(
    Core::Ref<CutscenesController> player, Core::Shared<IAssetFactory> questFactory,
    const std::vector<QuestStep>& steps, const std::string& cutscenePrefix, bool forceLoop) {
    // The chain is returned unstarted, so the caller can add steps of its own before running it.
    // Timelines are looked up while it is built, not when a step plays, which is why the bundle
    // must be loaded by now.
    auto process = Core::MakeShared<Core::SerialProcess>(false, "QuestsCutscenesController.StepsChain");
    if (steps.empty()) return process;
    // Straight after variant setup content the camera is first brought to the start of the new
    // content. The timeline numbered 1 is used even if the first step is a dialogue, and without
    // such a timeline the preparation is left out.
    if (_prevCutscenePrefix == SETUP_CUTSCENE_PREFIX && questFactory) {
        if (auto first = QuestTimelines::Find(questFactory, cutscenePrefix + "1")) {
            process->AddAsyncAction(
                Core::Callback<void(Core::ProcessDone)>(this, [player, first](Core::ProcessDone done) {
                    if (!player) return done();
                    player->PrepareCutsceneCamera(first, std::move(done));
                }));
        }
    }
    // Counts cutscene steps only. For dialogue, cutscene, dialogue, cutscene the lookups are the
    // prefix with 1 and then with 2; numbering by position in the list would ask for 2 and 4.
    int cutsceneCounter = 1;
    bool first = true;
    for (const auto& step : steps) {
        QuestStepData data;
        switch (step.StepType()) {
            case QuestStep::QuestStepType::dialog:
                data.dialogue = step;
                break;
            case QuestStep::QuestStepType::cutscene:
                data.backgroundCutscene =
                    QuestTimelines::Find(questFactory, cutscenePrefix + std::to_string(cutsceneCounter));
                ++cutsceneCounter;
                break;
            default:
                // An unknown type throws while the chain is being built, so none of its steps has
                // played yet.
                throw std::logic_error(fmt::format(
                    "QuestCutscenesController -> CreateStepsShowProcessChain: step unknown type: {0} !", step.type));
        }
        data.forceLoop = forceLoop;
        // Just the first step may scroll the main camera; the following ones continue from where
        // it is.
        data.needScrollMainCamera = first;
        first = false;
        process->AddAsyncAction(Core::Callback<void(Core::ProcessDone)>(
            this, [this, player, data](Core::ProcessDone done) { ShowQuestStep(player, data, std::move(done)); }));
    }
    return process;
}

void QuestsCutscenesController::ShowQuestStep(Core::Ref<CutscenesController> player, QuestStepData step, Done onDone) {
    ShowCutscene(std::move(player), std::move(step), std::move(onDone));
}

void QuestsCutscenesController::ShowCutscene(Core::Ref<CutscenesController> player, QuestStepData step, Done onDone) {
    // Comes before the skip and missing player branches, so the characters stop in those cases as
    // well.
    if (auto npcs = NpcsManager::Instance()) npcs->StopAll();
    // The id is 0 until a state change sets it, for example when content is restored at the start
    // of a session. The first current quest then stands in.
    if (_currentQuestId == 0 && _playerQuestController) {
        auto current = _playerQuestController->CurrentQuests();
        if (!current.empty()) _currentQuestId = current.front().QuestId;
    }
    // A player disposed meanwhile plays nothing: the step ends as a missing timeline does.
    if (!player) return onDone();
    // During a skip the step hands over its timeline and leaves out its dialogue. Each remaining
    // step of the chain takes this path too, until the next state change clears the flag.
    if (_isSkipCutsceneState) return player->SkipCutscene(step.backgroundCutscene, std::move(onDone));
    if (auto hider = HiderController::Instance()) hider->Hide();
    player->PlayDialogCutscene(step.backgroundCutscene, step.forceLoop, step.dialogue ? &*step.dialogue : nullptr,
                               step.needScrollMainCamera, std::move(onDone));
}

// Despite its name this also runs the process. Without a dialogue, or during a skip, the process
// is empty and simply goes on to onDone.
void QuestsCutscenesController::CreateShowDialogueProcess(Core::Ref<CutscenesController> player,
                                                          const std::shared_ptr<Stage::Timeline>& timeline,
                                                          const std::optional<QuestStep>& dialogue, Done onDone) {
    auto graph = Core::MakeShared<Core::SerialProcess>(false, "QuestsCutscenesController.ShowDialogue");
    if (dialogue && !_isSkipCutsceneState) {
        auto info = dialogue->DialogueInfo();
        graph->AddAsyncAction(Core::Callback<void(Core::ProcessDone)>(
            this, [this, info](Core::ProcessDone done) { ShowDialogue(info, std::move(done)); }));
        // The timeline plays behind the dialogue and may be looped, so it is ended once the
        // dialogue closes; otherwise the step could wait for it without end.
        if (timeline) {
            graph->AddSyncAction(Core::Callback<void()>(this, [player] {
                if (player) player->AbortCurrentCutscene();
            }));
        }
    }
    graph->Execute(std::move(onDone));
}

void QuestsCutscenesController::ShowDialogue(const QuestStep::DialogInfo& info, Done onDone) {
    auto manager = _dialogueManager ? _dialogueManager : GameDialogueManager::Instance();
    if (!manager) return onDone();
    const int dialogueId = info.dialogue ? info.dialogue->id : 0;
    // Noted before the dialogue opens, so that it can be withdrawn even if the end is reported
    // from inside the call. A missing dialogue is noted as 0.
    _requestedDialogues.push_back(dialogueId);
    Core::Ref<QuestsCutscenesController> self(this);
    // The callback is not tied to this controller's lifetime: onDone runs even if the controller
    // is gone, and only the list update needs it alive.
    manager->ShowDialogue(info.dialogue, info.closeDialog, Done::Unowned([self, dialogueId, onDone] {
                              if (auto controller = self.Lock()) {
                                  auto& requested = controller->_requestedDialogues;
                                  // One entry is removed for each end, so a dialogue requested
                                  // twice stays listed until its second end. After Deactivate has
                                  // emptied the list the search finds nothing and the callback
                                  // just continues.
                                  if (auto it = std::find(requested.begin(), requested.end(), dialogueId);
                                      it != requested.end())
                                      requested.erase(it);
                              }
                              onDone();
                          }));
}

// Range and chapter completion, skip, restore.

void QuestsCutscenesController::OnChapterComplete(Core::Shared<QuestChapterLibItem> chapter) {
    (void)chapter;
    if (auto npcs = NpcsManager::Instance()) npcs->ShowAll({});
}

void QuestsCutscenesController::OnRangeComplete(Core::Shared<QuestRangeLibItem> completed,
                                                Core::Shared<QuestRangeLibItem> next) {
    (void)completed;
    (void)next;
    // After players that are still registered when a range ends are let go here, before the checks
    // below can return.
    DisposePlayersForState(State::After);
    if (!_playerQuestController) return;
    if (!_playerQuestController->HasActiveQuestChapter()) OnShowAllCutscenesDone.Raise();
    if (!_playerQuestController->CurrentRange()) return;
    auto current = _playerQuestController->CurrentQuests();
    const bool anyBefore = std::any_of(current.begin(), current.end(), [](const auto& pair) {
        return pair.QuestDataItem && pair.QuestDataItem->state == State::Before;
    });
    // A quest still in Before has content ahead, so the showing is not declared over at this
    // point.
    if (anyBefore) return;
    _isCutsceneShowing = false;
    OnShowAllCutscenesDone.Raise();
}

void QuestsCutscenesController::OnSkipCutscene() {
    // Set before the players are aborted: an abort can let the chain go on to its next step at
    // once, and ShowCutscene must already see the flag.
    _isSkipCutsceneState = true;
    // A copy, because an aborted player may be disposed, and so removed from the member list,
    // during the loop.
    auto players = _cutscenesControllers;
    for (auto& [player, state] : players)
        if (state != State::During) player->AbortCurrentCutscene();
}

void QuestsCutscenesController::RestorePreviousSessionCutscenes() {
    // Scheduled ahead of all the early returns, so the hider is hidden even if there is nothing to
    // restore.
    Core::Juggler::Invoke(0.5f, Core::Callback<void()>(this, [] {
                              if (auto hider = HiderController::Instance()) hider->Hide();
                          }));
    // A pending developer jump first steps through every earlier quest; this restore runs after it,
    // and not on the screens the jump switches to on its way, which would play the target's content
    // in the middle of the jump and then again at its end.
    if (QuestJumpPort::IsJumpRunning()) return;
    // The restore is passed on as the continuation and makes the same checks when it runs. The
    // pending id has to be cleared by then, or the jump would start over.
    if (QuestJumpPort::IsJumpPending())
        return QuestJumpPort::SetQuest(Done(this, [this] { RestorePreviousSessionCutscenes(); }));
    if (!_playerQuestController) return;
    for (auto& pair : _playerQuestController->CurrentQuests()) {
        // During has no content to replay; the other states play again from their beginning.
        if (!pair.QuestDataItem || pair.QuestDataItem->state == State::During) continue;
        auto quest = QuestRecord(pair.QuestId);
        if (!quest) continue;
        auto process = Core::MakeShared<Core::SerialProcess>(false, "QuestsCutscenesController.Restore");
        process->AddAsyncAction(Core::Callback<void(Core::ProcessDone)>(
            this, [this, quest](Core::ProcessDone done) { LoadQuestBundle(quest, std::move(done)); }));
        process->AddSyncAction(Core::Callback<void()>(this, [this, pair] { PlayQuestCutscene(pair); }));
        // Each quest gets a chain of its own, so a slow bundle holds up only its own quest. With
        // two quests in After and one in During, two chains are started.
        RunChain(process, {});
    }
}

void QuestsCutscenesController::SetQuest(int questId) {
    if (QuestJumpPort::SetQuestData) QuestJumpPort::SetQuestData(questId);
    // The restart follows the data change, so the screens come back up with the chosen quest. It
    // happens even if no jump tool is connected, and then changes no quest data.
    if (auto screens = ScreenManager::Instance()) screens->DoSoftRestart(false, false);
}

}  // namespace Quorlin::Game
