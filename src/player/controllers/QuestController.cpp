/*
 * Keeps the player's position in the story on top of the saved quest data, which it shares with
 * the player's save rather than copying. ReloadData must come first, then Init, which fills in
 * what older saves lack, finds the current chapter and has ProcessCurrentChapter pick the range
 * and the quests under way. From then on SetQuestState moves a quest forward and tells listeners
 * through OnQuestStateChanged. The completed quests are the base for the rest: range choice,
 * progress counts, quest requirements and the characters' skins are worked out from them.
 */
#include "player/controllers/QuestController.h"

#include <algorithm>
#include <map>
#include <stdexcept>

#include "base/text/Format.h"
#include "framework/Debug.h"
#include "framework/util/PriorityOrderingAlgorithm.h"
#include "library/records/characters/NpcSkinLibItem.h"
#include "library/records/characters/NpcSkinLibrary.h"
#include "library/records/story/QuestChapterLibItem.h"
#include "library/records/story/QuestChapterLibrary.h"
#include "library/records/story/QuestLibItem.h"
#include "library/records/story/QuestRangeLibItem.h"
#include "player/Player.h"
#include "player/controllers/NpcController.h"
#include "player/controllers/QuestLookups.h"
#include "player/save/PlayerData.h"
#include "player/save/story/NpcData.h"
#include "player/save/story/QuestData.h"

namespace Quorlin::Game {

using Save::QuestItem;
using Save::QuestState;

using QuestLookups::Chapters;
using QuestLookups::LastChapter;

// A null item is replaced by a fresh one that is not part of the save, so changes to it are not
// stored. A pair built here is therefore never empty, even with id 0; only the default-constructed
// pair is.
QuestController::QuestItemPair::QuestItemPair(int questId, Shared<QuestItem> item)
    : QuestId(questId), QuestDataItem(item ? std::move(item) : MakeShared<QuestItem>(questId, QuestState::Before)) {}

QuestController::QuestController() = default;
QuestController::~QuestController() = default;

void QuestController::ReloadData(const Shared<Save::PlayerData>& data) {
    // The new object is stored in the player data before it is shared, so quest changes made
    // through this controller end up in the save.
    if (!data->quests) data->quests = MakeShared<Save::QuestData>();
    _questData = data->quests;
}

void QuestController::Clear() {
    _questData = {};
    _currentChapter = {};
    // A range of the data set replaced before the next set-up must not survive it.
    _currentRange = {};
    // Its predicate holds a shared pointer to the quest data, so keeping it would keep the old
    // data alive.
    _priorityOrderingAlgorithm.reset();
}

Save::QuestData& QuestController::Data() const {
    // Reached when a query or change comes before ReloadData or after Clear.
    if (!_questData) throw std::logic_error("QuestController has no data");
    return *_questData;
}

std::vector<int> QuestController::CompletedIds() const {
    std::vector<int> ids;
    for (const auto& item : Data().completedQuests) ids.push_back(item->id);
    return ids;
}

// Queries ------------------------------------------------------------------------------------

std::vector<QuestController::QuestItemPair> QuestController::CurrentQuests() const {
    std::vector<QuestItemPair> pairs;
    for (const auto& item : Data().currentQuests) pairs.emplace_back(item->id, item);
    return pairs;
}

int QuestController::CurrentChapterOrder() const { return Data().currentChapterOrder; }

bool QuestController::IsChapterComplete() const {
    // Without a range or a quest under way the chapter counts as complete, whatever the two counts
    // say.
    if (!_currentRange || Data().currentQuests.empty()) return true;
    return _currentChapterCompletedQuestCount == _currentChapterTotalQuestCount;
}

bool QuestController::HasActiveQuestChapter() const {
    if (!_currentChapter) return false;
    const auto& completed = Data().completedChapters;
    auto chapters = Chapters();
    for (int position = 0; position < LastChapter(); ++position) {
        auto chapter = chapters->GetByOrder(position);
        if (chapter && std::ranges::find(completed, chapter->id) == completed.end()) return true;
    }
    return false;
}

bool QuestController::HasCurrentCutscenes() const {
    // During is the one state in which a quest waits for payment (see NeedPayForQuest); a quest in
    // another state counts as having a cutscene.
    return std::ranges::any_of(Data().currentQuests,
                               [](const auto& item) { return item->state != QuestState::During; });
}

bool QuestController::HasStartedQuestRanges() const { return Data().currentChapterOrder != -1; }
int QuestController::LastCompletedQuestId() const { return Data().lastCompletedQuestId; }
const std::vector<Shared<QuestItem>>& QuestController::CompletedQuests() const { return Data().completedQuests; }
const std::vector<std::int32_t>& QuestController::CompletedChapters() const { return Data().completedChapters; }
bool QuestController::HasQuestsToRemind() const { return Data().hasQuestsToRemind; }
void QuestController::SetHasQuestsToRemind(bool value) { Data().hasQuestsToRemind = value; }

bool QuestController::IsQuestComplete(int questId) const { return FindCompletedQuest(questId) != nullptr; }

Shared<QuestItem> QuestController::FindCompletedQuest(int questId) const {
    for (const auto& item : Data().completedQuests)
        if (item->id == questId) return item;
    return {};
}

QuestController::QuestItemPair QuestController::FindQuest(int questId) const {
    for (const auto& item : Data().currentQuests)
        if (item->id == questId) return QuestItemPair(item->id, item);
    return {};
}

QuestController::QuestItemPair QuestController::FindQuest(const QuestLibItem& quest) const {
    return FindQuest(quest.id);
}

// For callers that cannot go on without the quest: where FindQuest hands back the empty pair, this
// throws, so the item of the returned pair can be used without a check.
QuestController::QuestItemPair QuestController::RequireCurrent(int questId, const char* message) const {
    auto pair = FindQuest(questId);
    if (pair.IsEmpty()) throw std::runtime_error(Core::Format(message, questId));
    return pair;
}

bool QuestController::NeedPayForQuest(const QuestLibItem& quest) const {
    auto pair = RequireCurrent(quest.id, "QuestController -> NeedPayForQuest: quest id:{0} not found in current!");
    return pair.QuestDataItem->state == QuestState::During;
}

// Quest states -------------------------------------------------------------------------------

void QuestController::SetQuestState(const QuestLibItem& quest, QuestState state, const std::function<void()>& onDone) {
    auto pair = FindQuest(quest.id);
    if (pair.IsEmpty()) {
        Core::Debug::LogErrorFormat("QuestController -> SetQuestState: CurrentQuests = {0}",
                                    Data().currentQuests.size());
        throw std::runtime_error(
            Core::Format("QuestController -> SetQuestState: quest id:{0} not found in current!", quest.id));
    }
    // The pair shares ownership of the item, so this reference stays valid even if onDone takes
    // the quest out of the current list.
    auto& item = *pair.QuestDataItem;
    // States only move forward. A lower state is logged and ignored, but onDone and both
    // notifications still follow, with the event carrying the state that was kept. Setting the
    // same state again is accepted and announces it once more.
    if (static_cast<int>(state) < static_cast<int>(item.state))
        Core::Debug::LogErrorFormat(
            "QuestController -> SetQuestState: can't decrease quest state! Quest id: {0} prev state: {1} new state: "
            "{2}",
            quest.id, static_cast<int>(item.state), static_cast<int>(state));
    else
        item.state = state;
    // Runs before the notifications, so listeners see whatever it changed; the event reads the
    // item's state after it returns.
    if (onDone) onDone();
    DispatchInternalDataChanged();
    OnQuestStateChanged.Raise(quest.id, item.state);
}

void QuestController::StartQuestCompletion(const QuestLibItem& quest) {
    // A quest of type Empty has no variant to pick and goes straight to After; the others stop at
    // SelectVariant first.
    const bool nothingToChoose = quest.GetQuestType(true) == QuestLibItem::EQuestType::Empty;
    SetQuestState(quest, nothingToChoose ? QuestState::After : QuestState::SelectVariant);
}

void QuestController::SetQuestSelectedVariant(const QuestLibItem& quest, const std::string& variantName) {
    auto pair = RequireCurrent(quest.id, "QuestController -> SetQuestState: quest id:{0} not found in current!");
    pair.QuestDataItem->selectedVariantName = variantName;
    DispatchInternalDataChanged();
}

void QuestController::ResumeQuest(const QuestLibItem& quest) {
    auto pair = RequireCurrent(quest.id, "QuestController -> ResumeQuest:  quest id:{0} not found in current quests!");
    // Nothing is changed or saved: raising the current state again makes listeners take the quest
    // up where it stands.
    OnQuestStateChanged.Raise(pair.QuestId, pair.QuestDataItem->state);
}

void QuestController::DispatchQuestStateChanged(const QuestItemPair& pair) {
    OnQuestStateChanged.Raise(pair.QuestId, pair.QuestDataItem ? pair.QuestDataItem->state : QuestState::Before);
}

// Start-up -----------------------------------------------------------------------------------

void QuestController::Init() {
    auto& data = Data();
    auto chapters = Chapters();
    // Older documents kept no completed chapters: every chapter before the current one is done.
    if (data.completedChapters.empty() && data.currentChapterOrder > 0) {
        // With a current order of 3, the chapters at positions 0, 1 and 2 are added; positions
        // without a chapter are skipped.
        for (int position = 0; position < data.currentChapterOrder; ++position)
            if (auto chapter = chapters->GetByOrder(position)) data.completedChapters.push_back(chapter->id);
        // The current one only when its quests are all completed, not merely while no range is known.
        if (auto current = chapters->GetByOrder(data.currentChapterOrder)) {
            // A quest that cannot be resolved keeps the chapter open, while a chapter with an
            // empty quest list passes the test and is marked completed.
            const auto completed = CompletedIds();
            auto quests = current->GetQuests();
            const bool allDone = std::ranges::all_of(quests, [&completed](const Shared<QuestLibItem>& quest) {
                return quest && std::ranges::find(completed, quest->id) != completed.end();
            });
            if (allDone) data.completedChapters.push_back(current->id);
        }
    }
    // An id of -1 means none is stored. A quest under way is the better witness of the chapter, so
    // the order is used only when there is none. If neither finds a chapter the id stays -1, and
    // FindCurrentChapter falls back to the order.
    if (data.currentChapterId == -1) {
        Shared<QuestChapterLibItem> chapter = data.currentQuests.empty()
                                                  ? chapters->GetByOrder(data.currentChapterOrder)
                                                  : chapters->GetByQuest(data.currentQuests.front()->id);
        if (chapter) data.currentChapterId = chapter->id;
    }
    std::vector<Core::PriorityOrderingAlgorithm::Item> pairs;
    for (const auto& chapter : chapters->EnumerateItems()) pairs.emplace_back(chapter->id, chapter->priority);
    auto questData = _questData;
    // The predicate reads the completed chapters at the time of each call, so chapters finished
    // after start-up are taken into account without rebuilding this object.
    _priorityOrderingAlgorithm =
        std::make_unique<Core::PriorityOrderingAlgorithm>(std::move(pairs), [questData](int id) {
            const auto& completed = questData->completedChapters;
            return std::ranges::find(completed, id) != completed.end();
        });
    FindCurrentChapter();
    ProcessCurrentChapter(true, nullptr);
    // The saved chapter may already be finished, leaving nothing to play. The second pass then
    // runs with startUp false, so the next chapter's quests are added as new during play.
    if (data.currentQuests.empty() && _currentChapterCompletedQuestCount == _currentChapterTotalQuestCount) {
        GetNextChapter();
        ProcessCurrentChapter(false, nullptr);
    }
}

void QuestController::FindCurrentChapter() {
    auto& data = Data();
    // An order of -1 means the story has not started, so there is no saved chapter to look up and
    // the first one is chosen like any next one.
    if (data.currentChapterOrder == -1) {
        _currentChapterOrder = -1;
        GetNextChapter();
        return;
    }
    _currentChapterOrder = data.currentChapterOrder;
    auto chapters = Chapters();
    // A stored id wins over the order; the order serves only when no positive id is known.
    _currentChapter = data.currentChapterId > 0 ? chapters->GetItem(data.currentChapterId)
                                                : chapters->GetByOrder(data.currentChapterOrder);
    if (!_currentChapter)
        throw std::runtime_error(
            Core::Format("QuestController -> Chapter not found by order:{0}", data.currentChapterOrder));
}

// With a collector the event is put off until its owner runs the gathered calls; with null it is
// raised at once.
void QuestController::Announce(int questId, Announcements* collector) {
    auto announce = [this, questId] { OnQuestStateChanged.Raise(questId, QuestState::Before); };
    if (collector)
        collector->push_back(announce);
    else
        announce();
}

void QuestController::ProcessCurrentChapter(bool startUp, Announcements* collector) {
    // Comes before the chapter check, so skins are repaired even when there is no current chapter.
    RepairNpcSkins();
    if (!_currentChapter) return;
    auto& data = Data();
    const auto completed = CompletedIds();
    auto isCompleted = [&completed](int id) { return std::ranges::find(completed, id) != completed.end(); };
    _currentChapterCompletedQuestCount = 0;
    _currentChapterTotalQuestCount = 0;
    for (int rangeId : _currentChapter->Ranges()) {
        auto range = QuestLookups::Range(rangeId);
        if (!range) continue;
        const int count = static_cast<int>(range->Quests().size());
        const bool open =
            std::ranges::any_of(range->Quests(), [&](const auto& entry) { return !isCompleted(entry.questId); });
        if (open) {
            // A range already set is kept. Otherwise the first open range is taken, or, with
            // quests under way, the open range that holds the first of them.
            if (!_currentRange &&
                (data.currentQuests.empty() || range->CheckContainsQuest(data.currentQuests.front()->id)))
                _currentRange = range;
        } else {
            // Only fully completed ranges are counted here; finished quests of the current range
            // are added further down. With one finished range of 3 quests and a current range of 4
            // with 1 done, the total is 7 and the completed count 3 + 1 = 4.
            _currentChapterCompletedQuestCount += count;
        }
        _currentChapterTotalQuestCount += count;
    }
    if (!data.currentQuests.empty() && _currentRange) {
        for (const auto& entry : _currentRange->Quests())
            if (isCompleted(entry.questId)) ++_currentChapterCompletedQuestCount;
        // Quests under way are left as saved: nothing is added or announced, only the counts are
        // brought up to date.
        return;
    }
    // Stored current quests that match no range are dropped.
    data.currentQuests.clear();
    if (!_currentRange) return;
    for (const auto& entry : _currentRange->Quests()) {
        if (isCompleted(entry.questId)) {
            ++_currentChapterCompletedQuestCount;
            continue;
        }
        // A quest without requirements is ready at once. One that is not ready stays in the total
        // but is not added; a later pass can pick it up.
        const bool ready = std::ranges::all_of(entry.requirements, isCompleted);
        if (!ready) continue;
        AddCurrentQuest(MakeShared<QuestItem>(entry.questId, QuestState::Before), !startUp);
        Announce(entry.questId, collector);
    }
}

// Brings the characters' available skins in line with the completed quests in two passes: first
// the free skins those quests give are added, then skins they do not give are removed.
void QuestController::RepairNpcSkins() {
    auto player = Player::Instance();
    auto npcs = player ? player->Npc() : Ref<NpcController>();
    auto skins = NpcSkinLibrary::Instance();
    if (!npcs || !skins) return;
    // The skins that completed quests give, per character, each once; default and trash skins aside.
    std::map<int, std::vector<int>> offered;
    for (const auto& item : Data().completedQuests) {
        auto quest = QuestLookups::Quest(item->id);
        if (!quest) continue;
        for (int skinId : quest->DressingNpcSkinIds()) {
            auto skin = skins->GetItem(skinId);
            if (!skin || skin->defaultSkin || skin->trashSkin) continue;
            auto& group = offered[skin->npc];
            if (std::ranges::find(group, skinId) == group.end()) group.push_back(skinId);
        }
    }
    // Paid skins are not handed out, but they stay in the offered group, so the second pass does
    // not take them from a character that has them.
    for (const auto& [npcId, group] : offered)
        for (int skinId : group)
            if (auto skin = skins->GetItem(skinId); skin && !skin->paidSettings.isPaid) npcs->AddSkin(npcId, skinId);
    for (const auto& state : npcs->GetNpcs()) {
        auto group = offered.find(state->id);
        // A character for whom no completed quest offers a skin keeps its skins untouched.
        if (group == offered.end()) continue;
        // A copy: removing changes the list being walked.
        const auto available = state->availableSkins;
        for (int skinId : available) {
            if (std::ranges::find(group->second, skinId) != group->second.end()) continue;
            npcs->RemoveSkin(state->id, skinId);
            // This looks at the live list after the removal, not at the copy. With 11 and 12
            // available and only 12 offered, 11 is removed and 12 is put on; had 11 been the only
            // one, it would just be taken off.
            if (state->availableSkins.empty())
                npcs->UnselectSkin(state->id, skinId);
            else
                npcs->SetSkin(state->id, state->availableSkins.front());
        }
    }
}

}  // namespace Quorlin::Game
