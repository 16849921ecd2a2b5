#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/Callback.h"
#include "base/Event.h"
#include "base/Object.h"
#include "base/Ref.h"
#include "framework/Juggler.h"
#include "library/records/story/QuestStep.h"
#include "player/controllers/QuestController.h"

namespace Quorlin::Core {
class Process;
class SerialProcess;
}  // namespace Quorlin::Core

namespace Quorlin::Stage {
class Timeline;
}

namespace Quorlin::Game {

class BundleLibItem;
class CurtainController;
class CutscenesController;
class GameDialogueManager;
class IAssetFactory;
class QuestChapterLibItem;
class QuestLibItem;
class QuestRangeLibItem;
class SceneDecor;

namespace Save {
enum class QuestState : std::int32_t;
}

/// One step handed to a cutscene player: the timeline to play, the dialogue to show over it, and
/// whether the player first scrolls the main camera to the cutscene camera.
struct QuestStepData {
    std::optional<QuestStep> dialogue;
    std::shared_ptr<Stage::Timeline> backgroundCutscene;
    bool forceLoop = false;
    bool needScrollMainCamera = false;
};

/// Decides which story content plays for the player's quests and when: each quest state change
/// plays the quest's before-steps, the variant choice, the setup cutscene or the after-steps, then
/// moves the quest on. It loads every quest's bundle before its content plays, owns the cutscene
/// players it creates (one per quest state), and replays unfinished states when a main screen begins
/// work. One per loading run; the location and dressing screens activate it while they are loaded.
class QuestsCutscenesController : public Core::Object {
public:
    using QuestItemPair = QuestController::QuestItemPair;
    using Done = Core::Callback<void()>;
    using State = Save::QuestState;

    static constexpr const char* BEFORE_CUTSCENE_PREFIX = "Before_";
    static constexpr const char* AFTER_CUTSCENE_PREFIX = "After_";
    static constexpr const char* SETUP_CUTSCENE_PREFIX = "Setup_";
    /// The timeline of a quest without decor that dresses or makes up the character.
    static constexpr const char* SETUP_TIMELINE_NAME = "setup";

    /// Asks the player to check the connection and calls back when the alert closes; empty opens
    /// the internet-alert window (queued).
    static inline std::function<void(Core::Callback<void()> onClosed)> InternetAlert;

    /// Makes the controller and its instance; a second one throws.
    static Core::Shared<QuestsCutscenesController> Create();
    static Core::Ref<QuestsCutscenesController> Instance();

    /// Takes the quest controller, the dialogue manager and the curtain; the process loads the
    /// bundles of the current quests. Nothing plays during it.
    Core::Shared<Core::Process> CreateInitProcess(Core::Ref<QuestController> playerQuestController);
    /// Starts reading and decoding the atlases of the current quests' bundles ahead of the init,
    /// while the rest of the start goes on; the init then finds each one loading or loaded.
    static void PreloadCurrentQuestBundles(const QuestController& playerQuestController);
    void Activate();
    /// Stops listening, stops every running step chain and disposes every player; quest states stay.
    void Deactivate();
    void Dispose();

    /// When a main screen begins work: plays the content of every current quest not in During.
    void RestorePreviousSessionCutscenes();
    /// After a bought decor: every registered player repairs its bindings (forced).
    void RepairBindingsAfterAnyChange(Done onDone = {});
    /// The cutscene player's call for a step that carries a dialogue.
    void CreateShowDialogueProcess(Core::Ref<CutscenesController> player,
                                   const std::shared_ptr<Stage::Timeline>& timeline,
                                   const std::optional<QuestStep>& dialogue, Done onDone);
    /// The developer quest jump: remembers the target and restarts softly.
    void SetQuest(int questId);

    /// A scene object of that name with a director and an active cutscene player on it.
    static Core::Shared<CutscenesController> CreateCutscenesController(const std::string& name);
    std::vector<Core::Shared<CutscenesController>> GetCutscenesControllersByState(State state) const;
    const std::vector<std::pair<Core::Shared<CutscenesController>, State>>& CutscenesControllers() const {
        return _cutscenesControllers;
    }

    bool IsSkipCutsceneState() const { return _isSkipCutsceneState; }
    bool IsCutsceneShowing() const { return _isCutsceneShowing; }
    State CurrentState() const { return _currentState; }
    bool IsActive() const { return _isActive; }

    Core::Event<State> OnShowCutscenesStarted;
    Core::Event<> OnShowAllCutscenesDone;
    Core::Event<Core::Ref<SceneDecor>> OnPlayStateSelectVariant;

    // Handlers of the quest controller and the curtain.
    void OnQuestStateChanged(int questId, State newState);
    void OnChapterComplete(Core::Shared<QuestChapterLibItem> chapter);
    void OnRangeComplete(Core::Shared<QuestRangeLibItem> completed, Core::Shared<QuestRangeLibItem> next);
    void OnSkipCutscene();

    /// Loads the quest's bundle once per run (atlases preloaded); concurrent requests share one load.
    void LoadQuestBundle(Core::Shared<QuestLibItem> quest, Done onDone);
    void PlayQuestCutscene(const QuestItemPair& pair);

    /// The step chain of one state's steps: a serial process of `ShowQuestStep` items.
    Core::Shared<Core::SerialProcess> CreateStepsForQuestState(Core::Ref<CutscenesController> player,
                                                               Core::Shared<IAssetFactory> questFactory,
                                                               const std::vector<QuestStep>& steps,
                                                               const std::string& cutscenePrefix, bool forceLoop);
    void ShowQuestStep(Core::Ref<CutscenesController> player, QuestStepData step, Done onDone);
    void ShowCutscene(Core::Ref<CutscenesController> player, QuestStepData step, Done onDone);
    void ShowDialogue(const QuestStep::DialogInfo& info, Done onDone);

    /// Bundles loaded in this run, and those being loaded (for tests and the developer tools).
    bool IsBundleLoaded(int bundleId) const;
    bool IsBundleLoading(int bundleId) const;

private:
    void Play_StateBefore_Cutscenes(const QuestItemPair& pair);
    void Play_StateDuring_Cutscenes(const QuestItemPair& pair);
    void Play_StateSelectVariant(const QuestItemPair& pair);
    void Play_StateSetVariant_Cutscene(const QuestItemPair& pair);
    void Play_StateAfter_Cutscenes(const QuestItemPair& pair);
    void PlaySetupCutscene(const QuestItemPair& pair, Core::Shared<QuestLibItem> quest,
                           std::shared_ptr<Stage::Timeline> timeline, const std::string& cutsceneName);
    void SetNextState(Core::Shared<QuestLibItem> quest);
    void PlayBodyPartAnimation(Core::Shared<QuestLibItem> quest);

    /// Runs a step chain with a player; the chain is stopped when the controller deactivates.
    void RunChain(Core::Shared<Core::Process> chain, Done onDone);
    /// Moves a quest on when its content ends; a quest no longer current is left alone.
    void SetQuestState(const Core::Shared<QuestLibItem>& quest, State state);
    /// The end of a quest's before-content: During, or the later state that came meanwhile.
    void FinishBeforeContent(const Core::Shared<QuestLibItem>& quest, const Core::Ref<CutscenesController>& player);
    /// Hands the quest to completion when it is still current.
    void CompleteQuest(const Core::Shared<QuestLibItem>& quest);
    void OnBundleReady(Core::Shared<BundleLibItem> bundle, Core::Shared<IAssetFactory> factory);
    void OnBundleError(Core::Shared<QuestLibItem> quest, Core::Shared<BundleLibItem> bundle,
                       Core::Shared<IAssetFactory> factory);
    Core::Routine RetryLoadQuestBundle(Core::Shared<QuestLibItem> quest, Done onLoaded);

    Core::Shared<CutscenesController> CreatePlayer(const QuestLibItem& quest, State state);
    void RegisterPlayer(Core::Shared<CutscenesController> player, State state);
    void DisposePlayer(const Core::Shared<CutscenesController>& player);
    void DisposePlayersForState(State state);
    bool HasPlayerForState(State state) const;
    Core::Shared<IAssetFactory> QuestFactory(const QuestLibItem& quest) const;
    void DestroyPreviousQuestFactory();
    QuestItemPair FindCurrentPair(int questId) const;
    bool IsBundleShared(const BundleLibItem& bundle) const;

    /// The run's controller: it lives until Dispose.
    static inline Core::Shared<QuestsCutscenesController> _instance;

    Core::Ref<QuestController> _playerQuestController;
    Core::Ref<GameDialogueManager> _dialogueManager;
    Core::Ref<CurtainController> _curtainController;
    bool _isActive = false;
    bool _isSkipCutsceneState = false;
    bool _isCutsceneShowing = false;
    State _currentState{};
    std::vector<std::pair<Core::Shared<CutscenesController>, State>> _cutscenesControllers;
    std::vector<Core::Shared<BundleLibItem>> _loadedBundleLibItems;
    std::map<int, std::vector<Done>> _loadingBundles;
    std::map<int, Core::Shared<IAssetFactory>> _loadingFactories;
    /// The step chains running now; Deactivate kills them.
    std::vector<Core::Shared<Core::Process>> _runningChains;
    /// The dialogues the steps asked for that have not ended; Deactivate withdraws them.
    std::vector<int> _requestedDialogues;
    /// The quest whose before-content plays now (0: none). A later state it reaches meanwhile (the
    /// player pays for it from the quest window) waits until that content is over.
    int _beforeContentQuestId = 0;
    std::string _prevCutscenePrefix;
    int _currentQuestId = 0;
    int _prevQuestId = 0;
    std::optional<Core::JugglerRoutine> _bundleRetryRoutine;
};

}  // namespace Quorlin::Game
