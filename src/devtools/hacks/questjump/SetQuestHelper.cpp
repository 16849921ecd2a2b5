#include "devtools/hacks/questjump/SetQuestHelper.h"

#include <algorithm>

#include "framework/Debug.h"
#include "framework/Juggler.h"
#include "framework/app/AppContent.h"
#include "framework/process/ParallelProcess.h"
#include "framework/process/SerialProcess.h"
#include "framework/tween/DebugTweenShortcutExtensions.h"
#include "framework/util/Extensions.h"
#include "library/records/characters/NpcLibrary.h"
#include "library/records/characters/NpcSkinLibrary.h"
#include "library/records/decor/DecorLibItem.h"
#include "library/records/decor/DecorSkinLibrary.h"
#include "library/records/story/QuestChapterLibrary.h"
#include "library/records/story/QuestLibItem.h"
#include "library/records/story/QuestLibrary.h"
#include "library/records/story/QuestStep.h"
#include "location/cutscenes/CutscenesController.h"
#include "location/decor/SceneDecor.h"
#include "location/decor/SceneDecorController.h"
#include "location/screen/LocationScreen.h"
#include "location/story/QuestTimelines.h"
#include "location/story/QuestsCutscenesController.h"
#include "net/assets/GameAssetsController.h"
#include "net/assets/factories/IAssetFactory.h"
#include "player/Player.h"
#include "player/controllers/DecorController.h"
#include "player/controllers/NpcController.h"
#include "player/controllers/QuestController.h"
#include "shell/screens/ScreenManager.h"
#include "stage/canvas/Canvas.h"
#include "stage/scene/Node.h"
#include "stage/templates/Templates.h"
#include "stage/timeline/Timeline.h"

namespace Quorlin::Game {

namespace {

using D = Core::DebugTweenShortcutExtensions;

Core::Shared<QuestLibItem> JumpQuestRecord(int questId) {
    auto quests = QuestLibrary::Instance();
    return quests ? quests->GetItem(questId) : Core::Shared<QuestLibItem>();
}

Core::Shared<QuestChapterLibItem> ChapterOf(const QuestLibItem& quest) {
    auto chapters = QuestChapterLibrary::Instance();
    return chapters ? chapters->GetByQuest(&quest) : Core::Shared<QuestChapterLibItem>();
}

/// The records of the quests before the target, in the quest controller's order.
std::vector<Core::Shared<QuestLibItem>> PrecedingQuests(QuestController& quests, int targetQuestId) {
    std::vector<Core::Shared<QuestLibItem>> records;
    for (int id : quests.GetPrecedingQuestIds(targetQuestId))
        if (auto quest = JumpQuestRecord(id)) records.push_back(quest);
    return records;
}

/// Every default variant of the quest's decor is owned, the first one chosen. A decor without
/// default variants is left as it is: there is nothing to choose.
void GrantDecor(DecorController& decors, const DecorLibItem& decor) {
    auto skins = DecorSkinLibrary::Instance();
    if (!skins) return;
    auto defaults = skins->EnumerateDefaultSkinsForDecor(decor.id);
    if (defaults.empty()) return;
    for (const auto& skin : defaults) decors.AddSkin(decor.scenePath, skin->systemId);
    decors.SetState(decor.scenePath, defaults.front()->systemId);
}

/// The free skins of the quest's make-up list go to its chapter's character, who wears the last.
void GrantMakeup(NpcController& npcs, const QuestLibItem& quest) {
    if (quest.makeup.empty()) return;
    auto chapter = ChapterOf(quest);
    auto skins = NpcSkinLibrary::Instance();
    if (!chapter || !skins) return;
    int lastFree = 0;
    for (int skinId : quest.makeup) {
        auto skin = skins->GetItem(skinId);
        if (!skin || skin->IsPaid()) continue;
        npcs.AddSkin(chapter->npc, skinId);
        lastFree = skinId;
    }
    if (lastFree != 0) npcs.SetSkin(chapter->npc, lastFree);
}

/// The bundle of the decor's first skin, found without regard to letter case; none logs.
Core::Shared<BundleLibItem> DecorSkinBundle(const DecorLibItem& decor) {
    return DecorSkinLibrary::FindBundleById(decor.id, SetQuestHelper::kDecorSkinState);
}

Core::Ref<SceneDecor> FindLoadedSceneDecor(const std::string& scenePath) {
    auto found = Core::Extensions::FindTransformInScene(scenePath);
    if (!found) return {};
    for (const auto& node : *found)
        if (node) return node->GetComponent<SceneDecor>();
    return {};
}

}  // namespace

// The first half, before the restart.

void SetQuestHelper::SetQuestData(int targetQuestId) {
    _targetQuestId = targetQuestId;
    auto player = Player::Instance();
    if (!player) return;
    auto npcs = player->Npc();
    auto decors = player->Decor();
    auto quests = player->Quests();
    if (auto npcLibrary = NpcLibrary::Instance(); npcLibrary && npcs)
        for (const auto& npc : npcLibrary->EnumerateItems()) npcs->RemoveSkins(npc->id);
    if (decors) decors->RemoveSkins();
    if (!quests) return;
    for (const auto& quest : PrecedingQuests(*quests, targetQuestId)) {
        if (auto decor = quest->DecorItem(); decor && decors) GrantDecor(*decors, *decor);
        if (npcs) GrantMakeup(*npcs, *quest);
    }
}

// The second half, after the restart.

void SetQuestHelper::HoldChapterChain(Core::Shared<Core::Process> chain) {
    // An earlier jump that never reached its location (no screen to switch to) stops here.
    if (auto previous = std::exchange(_chapterChain, std::move(chain)); previous && previous != _chapterChain)
        previous->KillIfIncomplete();
}

void SetQuestHelper::SetQuest(Done onDone) {
    HoldChapterChain({});
    _jumping = true;
    CreateHackHider();
    Core::Debug::LogFormat("<color=black>SetQuestHelper.SetQuest {0}</color>", _targetQuestId);
    auto player = Player::Instance();
    auto quests = player ? player->Quests() : Core::Ref<QuestController>();
    auto target = JumpQuestRecord(_targetQuestId);
    auto chapter = target ? ChapterOf(*target) : Core::Shared<QuestChapterLibItem>();
    // The final move goes to the target chapter's character, as every chapter's move does: the
    // location screen is switched to by character.
    const int destination = chapter ? chapter->npc : (player ? player->CurrentNpcId : 0);
    _onDone = Done::Unowned([destination, onDone] {
        MoveToLocation(destination, Done::Unowned([onDone] {
                           _jumping = false;
                           DestroyHackHider();
                           if (onDone) onDone();
                       }));
    });
    std::vector<Core::Shared<QuestLibItem>> preceding;
    if (quests) {
        quests->SetQuest(_targetQuestId);
        preceding = PrecedingQuests(*quests, _targetQuestId);
    }
    _targetQuestId = 0;

    auto preload = Core::MakeShared<Core::ParallelProcess>(false, "SetQuestHelper.Preload");
    for (const auto& quest : preceding) {
        if (auto factory = GetAssetFactory(quest->GetBundleLibItem())) {
            preload->AddAsyncAction(Core::Callback<void(Core::ProcessDone)>::Unowned(
                [factory](Core::ProcessDone done) { factory->PreloadAllAtlases(std::move(done)); }));
        }
        // Only started here: the skin bundle loads while the earlier chapters play.
        if (auto decor = quest->DecorItem())
            if (auto bundle = DecorSkinBundle(*decor)) GetAssetFactory(bundle);
    }
    auto groups = std::make_shared<const ChapterGroups>(GroupByChapter(preceding));
    preload->Execute(Done::Unowned([groups] { GetAndPlayTimelines(groups, 0); }));
}

SetQuestHelper::ChapterGroups SetQuestHelper::GroupByChapter(const std::vector<Core::Shared<QuestLibItem>>& quests) {
    ChapterGroups groups;
    for (const auto& quest : quests) {
        auto chapter = ChapterOf(*quest);
        if (!chapter) continue;
        auto group = std::find_if(groups.begin(), groups.end(),
                                  [&](const ChapterGroup& entry) { return entry.first.Get() == chapter.Get(); });
        if (group == groups.end()) {
            groups.emplace_back(chapter, std::vector<Core::Shared<QuestLibItem>>{});
            group = std::prev(groups.end());
        }
        group->second.push_back(quest);
    }
    auto chapters = QuestChapterLibrary::Instance();
    if (chapters)
        std::stable_sort(groups.begin(), groups.end(), [&](const ChapterGroup& a, const ChapterGroup& b) {
            return chapters->GetItemOrder(a.first.Get()) < chapters->GetItemOrder(b.first.Get());
        });
    return groups;
}

std::vector<std::string> SetQuestHelper::CutsceneNames(const std::vector<QuestStep>& steps, const std::string& prefix) {
    std::vector<std::string> names;
    for (const auto& step : steps)
        if (step.StepType() == QuestStep::QuestStepType::cutscene)
            names.push_back(prefix + std::to_string(names.size() + 1));
    return names;
}

void SetQuestHelper::GetAndPlayTimelines(const std::shared_ptr<const ChapterGroups>& groups, std::size_t chapterIndex) {
    if (!groups || chapterIndex >= groups->size()) return OnPlayTimelinesDone();
    const auto& [chapter, quests] = (*groups)[chapterIndex];
    const int npcId = chapter->npc;
    auto list = std::make_shared<TimelineList>();
    auto chain = Core::MakeShared<Core::SerialProcess>(false, "SetQuestHelper.GetTimelines");
    chain->AddAsyncAction(Core::Callback<void(Core::ProcessDone)>::Unowned(
        [npcId](Core::ProcessDone done) { MoveToLocation(npcId, std::move(done)); }));
    for (const auto& quest : quests) AddQuestSteps(*chain, quest, list, npcId);
    HoldChapterChain(chain);
    chain->Execute(Done::Unowned([groups, chapterIndex, list] {
        PlayTimelines(list, 0,
                      Done::Unowned([groups, chapterIndex] { GetAndPlayTimelines(groups, chapterIndex + 1); }));
    }));
}

void SetQuestHelper::AddQuestSteps(Core::SerialProcess& chain, const Core::Shared<QuestLibItem>& quest,
                                   const std::shared_ptr<TimelineList>& list, int npcId) {
    if (!quest) return;
    if (quest->GetBundleLibItem()) AddQuestTimelines(chain, *quest, list, npcId);
    if (quest->DecorItem())
        chain.AddAsyncAction(Core::Callback<void(Core::ProcessDone)>::Unowned(
            [quest, list, npcId](Core::ProcessDone done) { AddDecorTimeline(*quest, list, npcId, std::move(done)); }));
}

void SetQuestHelper::AddQuestTimelines(Core::SerialProcess& chain, const QuestLibItem& quest,
                                       const std::shared_ptr<TimelineList>& list, int npcId) {
    auto factory = GetAssetFactory(quest.GetBundleLibItem());
    const struct {
        const std::vector<QuestStep>& steps;
        const char* prefix;
    } states[] = {{quest.before, QuestsCutscenesController::BEFORE_CUTSCENE_PREFIX},
                  {quest.after, QuestsCutscenesController::AFTER_CUTSCENE_PREFIX}};
    for (const auto& state : states) {
        int count = 0;
        for (const auto& name : CutsceneNames(state.steps, state.prefix)) {
            ++count;
            auto timeline = QuestTimelines::Find(factory, name);
            if (!timeline) {
                Core::Debug::LogErrorFormat(std::string("GetTimelines Quest {0} ") + state.prefix + "{1} not found",
                                            quest.id, count);
                continue;
            }
            // Appended when the chain reaches it, so that the list keeps the quests' order with
            // the decor entries, which are only found after the move.
            chain.AddSyncAction(Core::Callback<void()>::Unowned(
                [list, timeline, npcId] { list->emplace_back(timeline, Core::Ref<SceneDecor>(), npcId); }));
        }
    }
}

void SetQuestHelper::AddDecorTimeline(const QuestLibItem& quest, const std::shared_ptr<TimelineList>& list, int npcId,
                                      Done done) {
    auto decor = quest.DecorItem();
    auto sceneDecor = decor ? FindLoadedSceneDecor(decor->scenePath) : Core::Ref<SceneDecor>();
    auto bundle = sceneDecor ? DecorSkinBundle(*decor) : Core::Shared<BundleLibItem>();
    auto factory = GetAssetFactory(bundle);
    if (!factory) return done();
    QuestTimelines::FindAsync(
        factory, sceneDecor->SetupPath + kDecorSetupTimeline,
        Core::Callback<void(Timeline)>::Unowned([list, sceneDecor, npcId, done](Timeline timeline) {
            list->emplace_back(std::move(timeline), sceneDecor, npcId);
            done();
        }));
}

void SetQuestHelper::PlayTimelines(const std::shared_ptr<const TimelineList>& timelines, std::size_t index,
                                   Done onDone) {
    if (!timelines || index >= timelines->size()) {
        if (onDone) onDone();
        return;
    }
    const TimeLineData& entry = (*timelines)[index];
    auto timeline = entry.TimelineAsset();
    auto sceneDecor = entry.SceneDecor();
    auto steps = Core::MakeShared<Core::SerialProcess>(false, "SetQuestHelper.PlayTimeline");
    steps->AddAsyncAction(Core::Callback<void(Core::ProcessDone)>::Unowned([timeline](Core::ProcessDone done) {
        if (!timeline) return done();
        auto player = QuestsCutscenesController::CreateCutscenesController(timeline->Name());
        if (auto decors = SceneDecorController::Instance()) decors->UpdateDecorStates();
        player->SkipCutsceneDebug(timeline, Done::Unowned([player, done] {
                                      if (auto decors = SceneDecorController::Instance()) decors->UpdateDecorStates();
                                      player->Dispose();
                                      done();
                                  }));
    }));
    steps->AddAsyncAction(Core::Callback<void(Core::ProcessDone)>::Unowned([sceneDecor](Core::ProcessDone done) {
        if (!sceneDecor) return done();
        sceneDecor->RestoreDecor(std::move(done));
    }));
    steps->Execute(Done::Unowned([timelines, index, onDone] {
        Core::Juggler::InvokeAfterWaitFrame(
            Done::Unowned([timelines, index, onDone] { PlayTimelines(timelines, index + 1, onDone); }), 0);
    }));
}

void SetQuestHelper::MoveToLocation(int npcId, Done onDone) {
    if (auto player = Player::Instance()) player->CurrentNpcId = npcId;
    Core::Juggler::Invoke(kMoveDelaySeconds, Done::Unowned([npcId, onDone] {
                              auto screens = ScreenManager::Instance();
                              if (!screens) return;
                              screens->SwitchToLocationScreen(npcId, {}, {}, onDone, false);
                          }));
}

void SetQuestHelper::OnPlayTimelinesDone() {
    if (auto screens = ScreenManager::Instance())
        if (auto location = screens->CurrentLocationScreen()) location->EnableSceneCamera();
    Core::Debug::Log("<color=black>SetQuestHelper.OnPlayTimelinesDone</color>");
    if (_onDone) {
        auto onDone = std::move(_onDone);
        _onDone = {};
        onDone();
    }
}

Core::Shared<IAssetFactory> SetQuestHelper::GetAssetFactory(const Core::Shared<BundleLibItem>& bundle) {
    if (_factorySource) return bundle ? _factorySource(bundle) : Core::Shared<IAssetFactory>();
    auto assets = GameAssetsController::Instance();
    if (!assets || !bundle) return {};
    return assets->GetAssetFactory(bundle, false);
}

// The cover.

void SetQuestHelper::CreateHackHider() {
    DestroyHackHider();
    auto* content = Core::AppContent::Instance();
    auto canvas = content ? content->UiCanvas : Core::Ref<Stage::Canvas>();
    if (!canvas) return;
    auto hider = Stage::Templates::Instantiate(kHiderTemplate, canvas->NodeRef());
    if (!hider) return;
    hider->SetName(kHiderName);
    hider->SetAsLastSibling();
    _hider = hider;
    auto text = hider->Find("Text");
    if (!text) return;
    _hiderAnimation = Stage::Sequence(text.Get());
    _hiderAnimation
        .Append(D::DOScaleDbg(text, "SetQuestHelper::CreateHackHider1", kPulseScale, kPulseSeconds)
                    .SetEase(Stage::Ease::InOutSine))
        .Append(D::DOScaleDbg(text, "SetQuestHelper::CreateHackHider2", 1.0f, kPulseSeconds)
                    .SetEase(Stage::Ease::InOutSine))
        .SetLoops(-1);
}

void SetQuestHelper::DestroyHackHider() {
    _hiderAnimation.Kill(false);
    _hiderAnimation = {};
    if (_hider) _hider->Destroy();
    _hider = {};
}

}  // namespace Quorlin::Game
