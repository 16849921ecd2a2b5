// The moves of the story: completing quests, ranges and chapters, the next quests, and the
// developer tools' jump to a quest.
#include <algorithm>
#include <deque>
#include <set>
#include <stdexcept>

#include "base/text/Format.h"
#include "framework/Debug.h"
#include "framework/process/SerialProcess.h"
#include "framework/util/PriorityOrderingAlgorithm.h"
#include "library/core/ControlClient.h"
#include "library/records/story/QuestChapterLibItem.h"
#include "library/records/story/QuestChapterLibrary.h"
#include "library/records/story/QuestLibItem.h"
#include "library/records/story/QuestRangeLibItem.h"
#include "library/records/story/QuestRangeLibrary.h"
#include "library/rewards/Drops.h"
#include "net/analytics/services/FirebaseAnalyticsService.h"
#include "net/assets/GameAssetsController.h"
#include "net/assets/downloads/AssetsManager.h"
#include "player/Player.h"
#include "player/PlayerPorts.h"
#include "player/controllers/QuestController.h"
#include "player/controllers/QuestLookups.h"
#include "player/save/PlayerData.h"
#include "player/save/story/QuestData.h"
#include "stage/tween/Tween.h"
#include "stage/tween/Tweens.h"

namespace Quorlin::Game {

using Save::QuestItem;
using Save::QuestState;

using QuestLookups::Chapters;
using QuestLookups::Client;

namespace {

/// The pause between the range and the chapter reward overlays, in real seconds.
constexpr float kBetweenRewardsSeconds = 0.1f;
/// `RewardOverlay.DropManagement.Fake`: the real values were granted before the overlay.
constexpr std::int32_t kDropManagementFake = 1;
/// `MenuPanel` scene type of the location.
constexpr std::int32_t kLocationSceneType = 0;
/// `DressingType.Wardrobe`.
constexpr std::int32_t kWardrobe = 0;

/// The range's quests whose requirements are all in the set, not in it themselves.
std::vector<Shared<QuestLibItem>> ActiveQuests(const QuestRangeLibItem& range, const std::vector<int>& completed) {
    // Ids that the range reports but that have no quest record are dropped, so the result can be
    // shorter than the range's own list.
    std::vector<Shared<QuestLibItem>> quests;
    for (int id : range.GetActiveQuests(completed))
        if (auto quest = QuestLookups::Quest(id)) quests.push_back(quest);
    return quests;
}

// A range counts as finished when the last quest in its list is completed, whatever the state of
// the others. With quests 1, 2 and 3, completing 3 is enough. An empty range counts as finished,
// so the search for the next range passes over it.
bool LastQuestCompleted(const QuestRangeLibItem& range, const std::vector<int>& completed) {
    if (range.Quests().empty()) return true;
    return std::ranges::find(completed, range.Quests().back().questId) != completed.end();
}

}  // namespace

// Moves the quest from the current to the completed list, opens what follows and starts the reward
// sequence. Current quests are looked up first, before any state changes. The range is copied into
// a local because AddCompletedRange replaces _currentRange and still needs the finished one for
// its event.
void QuestController::AddCompletedQuest(const Shared<QuestLibItem>& quest) {
    auto processedRange = _currentRange;
    auto pair =
        RequireCurrent(quest->id, "QuestController -> AddCompletedQuest:  quest id:{0} not found in current quests!");
    auto& data = Data();
    std::erase(data.currentQuests, pair.QuestDataItem);
    data.completedQuests.push_back(pair.QuestDataItem);
    ++_currentChapterCompletedQuestCount;

    // The quests that can be played now in the same range, with this one counted as completed. A
    // parallel quest that is still current also shows up here, since it is not in the completed
    // set, and so keeps the range open.
    std::vector<QuestItemPair> active;
    if (processedRange)
        for (const auto& next : GetActiveQuestsInRange(*processedRange, {quest}))
            active.emplace_back(next->id, MakeShared<QuestItem>(next->id, QuestState::Before));

    Announcements announcements;
    std::optional<Drops> rangeReward;
    std::optional<Drops> chapterReward;
    std::string chapterTitle;
    std::optional<ChapterStep> chapterStep;
    // Nothing is left to play in the range, so it ends. chapterStep is filled only if its end also
    // completes the chapter, and the chapter reward depends on that.
    if (active.empty()) {
        auto ranges = QuestRangeLibrary::Instance();
        if (auto containing = ranges ? ranges->GetByQuest(quest.Get()) : Shared<QuestRangeLibItem>())
            rangeReward = containing->GetDrops();
        // The chapter is looked up before the range completion moves the story on.
        auto chapter = Chapters()->GetByQuest(quest->id);
        if (processedRange) AddCompletedRange(processedRange, &announcements, chapterStep);
        if (chapterStep && chapter) {
            chapterReward = chapter->GetDrops();
            chapterTitle = chapter->title;
        }
    }
    // The sequence needs a step to call and the optional is dereferenced below, so without a
    // finished chapter the step simply reports that it is done.
    if (!chapterStep) chapterStep = [](const std::function<void()>& onDone) { onDone(); };

    for (const auto& next : active) {
        // A parallel quest may already be current. It is then announced again but not added a
        // second time.
        if (FindQuest(next.QuestId).IsEmpty()) {
            _newQuestsForReminder.push_back(next.QuestId);
            AddCurrentQuest(next.QuestDataItem, true);
        }
        Announce(next.QuestId, &announcements);
    }

    // Handlers run when the next quests are already in the save data, while lastCompletedQuestId
    // is assigned only after them.
    OnQuestComplete.Raise(quest);
    data.lastCompletedQuestId = quest->id;
    DispatchInternalDataChanged();
    ReportLastCompletedQuest(quest->id);

    // Drops are granted before the overlays run, so stopping the sequence halfway loses none of
    // them. This must also come before the call below, which moves both rewards away.
    if (rangeReward) rangeReward->ApplyRealDrops(true, true);
    if (chapterReward) chapterReward->ApplyRealDrops(true, true);
    RunRewardSequence(std::move(rangeReward), std::move(chapterReward), std::move(chapterTitle),
                      std::move(*chapterStep), std::move(announcements));
}

// Runs five steps in order: range overlay, pause, chapter overlay, chapter step, announcements. An
// asynchronous step holds back the next one until its done callback is called, so a path that
// forgets it would stall the rest. A missing reward passes straight through, but the pause still
// runs.
void QuestController::RunRewardSequence(std::optional<Drops> rangeReward, std::optional<Drops> chapterReward,
                                        std::string chapterTitle, ChapterStep chapterStep,
                                        Announcements announcements) {
    // A running process owns itself; the controller keeps it only to stop it when disposed.
    auto sequence = MakeShared<Core::SerialProcess>(false, "QuestRewards");
    _rewardSequence = sequence;
    sequence->AddAsyncAction(Core::Callback<void(Core::ProcessDone)>(
        this, [this, rangeReward = std::move(rangeReward)](Core::ProcessDone done) {
            TryShowReward(rangeReward, {}, [done] { done(); });
        }));
    sequence->AddAsyncAction(Core::Callback<void(Core::ProcessDone)>(this, [this](Core::ProcessDone done) {
        Stage::Tween::DelayedCall(
            this, kBetweenRewardsSeconds, [done] { done(); }, true);
    }));
    sequence->AddAsyncAction(Core::Callback<void(Core::ProcessDone)>(
        this, [this, chapterReward = std::move(chapterReward), chapterTitle = std::move(chapterTitle)](
                  Core::ProcessDone done) { TryShowReward(chapterReward, chapterTitle, [done] { done(); }); }));
    sequence->AddAsyncAction(Core::Callback<void(Core::ProcessDone)>(
        this, [chapterStep = std::move(chapterStep)](Core::ProcessDone done) { chapterStep([done] { done(); }); }));
    // Announcements collected while the story moved on are played last, after the overlays and a
    // possible change of screen.
    sequence->AddSyncAction(Core::Callback<void()>(this, [announcements = std::move(announcements)] {
        for (const auto& announce : announcements) announce();
    }));
    sequence->Execute();
}

void QuestController::Dispose() {
    Clear();
    // The field is emptied before the process is killed, so a second Dispose finds nothing to
    // stop.
    if (auto sequence = std::exchange(_rewardSequence, {})) sequence->KillIfIncomplete();
    // Covers the pause of the reward sequence, which is a delayed call made with this controller
    // as its target.
    Stage::Tweens::KillTarget(*this);
}

// The extra quests let a caller ask what would be open if they were completed too. Nothing is
// stored, and null entries are skipped.
std::vector<Shared<QuestLibItem>> QuestController::GetActiveQuestsInRange(
    const QuestRangeLibItem& range, const std::vector<Shared<QuestLibItem>>& extraCompleted) const {
    auto completed = CompletedIds();
    for (const auto& quest : extraCompleted)
        if (quest) completed.push_back(quest->id);
    return ActiveQuests(range, completed);
}

// Moves on to the next unfinished range of the chapter and opens its quests. _currentRange changes
// before the event, so handlers already see the new range, or none. chapterStep is left untouched
// unless the chapter is complete.
void QuestController::AddCompletedRange(const Shared<QuestRangeLibItem>& range, Announcements* collector,
                                        std::optional<ChapterStep>& chapterStep) {
    auto next = FindNextRangeInCurrentChapter(range->id);
    _currentRange = next;
    OnRangeComplete.Raise(range, next);
    if (next) {
        for (const auto& quest : GetActiveQuestsInRange(*next, {})) {
            AddCurrentQuest(MakeShared<QuestItem>(quest->id, QuestState::Before), true);
            PreloadQuest(quest);
            Announce(quest->id, collector);
        }
    }
    if (IsChapterComplete()) AddCompletedChapter(collector, chapterStep);
}

// Looks back before it looks ahead. With ranges 10, 11 and 12, finishing 12 while 11 is unfinished
// gives position 2, and the first loop returns 11. A range that is not in the chapter gives
// position -1, so the first loop is skipped and the second starts at the first range.
Shared<QuestRangeLibItem> QuestController::FindNextRangeInCurrentChapter(int rangeId) const {
    if (!_currentChapter) return {};
    const auto& ranges = _currentChapter->Ranges();
    const auto completed = CompletedIds();
    const int position = [&] {
        auto found = std::ranges::find(ranges, rangeId);
        return found == ranges.end() ? -1 : static_cast<int>(found - ranges.begin());
    }();
    // An earlier range left unfinished comes first.
    for (int i = 0; i < position; ++i)
        if (auto range = QuestLookups::Range(ranges[static_cast<std::size_t>(i)]);
            range && !LastQuestCompleted(*range, completed))
            return range;
    for (int i = position + 1; i < static_cast<int>(ranges.size()); ++i) {
        auto range = QuestLookups::Range(ranges[static_cast<std::size_t>(i)]);
        if (!range) {
            // A missing record directly after the finished range ends the search, while one
            // further on is skipped. After range 10 in 10, 11, 12, no record for 11 gives an empty
            // result, but if 11 exists and is finished, a missing 12 is just passed over.
            if (i == position + 1) return {};
            continue;
        }
        if (!LastQuestCompleted(*range, completed)) return range;
    }
    return {};
}

bool QuestController::HasCompletedRange(const QuestRangeLibItem& range) const {
    return LastQuestCompleted(range, CompletedIds());
}

void QuestController::AddCompletedChapter(Announcements* collector, std::optional<ChapterStep>& chapterStep) {
    // Held in a local because ProcessGetNewChapter replaces _currentChapter, while the events
    // raised later must name the finished chapter.
    auto completed = _currentChapter;
    if (completed) Data().completedChapters.push_back(completed->id);
    ProcessGetNewChapter(collector);
    // Read after the move, so it belongs to the new chapter. If there is no next one, the current
    // chapter stays and so does its character; 0 stands for no chapter at all.
    const int npcId = _currentChapter ? _currentChapter->npc : 0;
    if (auto player = Player::Instance()) player->CurrentNpcId = npcId;
    MakeAfterChapterStep(completed, npcId, chapterStep);
}

// Only builds the step. RunRewardSequence runs it later, after both reward overlays, which is why
// the controller is held through a reference that is checked before use.
void QuestController::MakeAfterChapterStep(const Shared<QuestChapterLibItem>& completed, int npcId,
                                           std::optional<ChapterStep>& chapterStep) {
    Ref<QuestController> self(this);
    chapterStep = [self, completed, npcId](const std::function<void()>& onDone) {
        if (!self) return;
        self->OnChapterComplete.Raise(completed);
        auto screens = PlayerPorts::Screens;
        // Runs once the screen has changed. Its onDone lets the sequence go on to the
        // announcements, so both screen calls have to receive it.
        auto shown = Core::Callback<void()>(self.Get(), [self, completed, onDone] {
            self->OnChapterCompleteAfterSwithToScreen.Raise(completed);
            onDone();
        });
        // Without a screens port both chapter events are still raised and the sequence still
        // continues.
        if (!screens) {
            shown();
            return;
        }
        screens->SetSelectedSceneType(kLocationSceneType);
        // The location screen needs a control record that enables locations. Without the record
        // the dressing screen is used.
        auto client = Client();
        if (client && client->locationsEnabled)
            screens->SwitchToLocationScreen(npcId, shown);
        else
            screens->SwitchToDressingScreen(kWardrobe, npcId, shown);
    };
}

// The chapter must change first, because the following calls work from the current chapter. The
// empty list makes GetNextQuests start from the current quests, so the assets loaded early are
// those of the quests after them.
void QuestController::ProcessGetNewChapter(Announcements* collector) {
    GetNextChapter();
    ProcessCurrentChapter(false, collector);
    for (const auto& quest : GetNextQuests({})) PreloadQuest(quest);
}

void QuestController::GetNextChapter() {
    if (!HasActiveQuestChapter()) return;
    ++_currentChapterOrder;
    auto id = _priorityOrderingAlgorithm->GetByOrder(
        _currentChapterOrder, _currentChapter ? std::optional<int>(_currentChapter->id) : std::nullopt);
    // No chapter at that position: the current chapter stays, rather than one looked up by a
    // position taken for an id.
    if (!id) return;
    auto chapter = Chapters()->GetItem(*id);
    if (!chapter) return;
    _currentChapter = chapter;
    // Position and id are saved together, and only once the chapter record is found, so the save
    // data does not name a chapter that cannot be loaded.
    auto& data = Data();
    data.currentChapterOrder = _currentChapterOrder;
    data.currentChapterId = chapter->id;
    DispatchInternalDataChanged();
}

// Looks one position ahead without moving the story. At position 3 it asks for the chapter at 4,
// and an unknown position or record gives an empty result.
Shared<QuestChapterLibItem> QuestController::FindNextChapter() const {
    if (!_priorityOrderingAlgorithm) return {};
    auto id = _priorityOrderingAlgorithm->GetByOrder(
        _currentChapterOrder + 1, _currentChapter ? std::optional<int>(_currentChapter->id) : std::nullopt);
    return id ? Chapters()->GetItem(*id) : Shared<QuestChapterLibItem>();
}

// Finds what would open if the given quests, or the current ones when none are given, were
// completed. It tries the same range, then the next range of the current chapter, then the first
// range of the next chapter. The first id alone decides the chapter and range, so the ids are
// expected to share one range.
std::vector<Shared<QuestLibItem>> QuestController::GetNextQuests(const std::vector<int>& questIds) const {
    std::vector<int> ids = questIds;
    if (ids.empty())
        for (const auto& item : Data().currentQuests) ids.push_back(item->id);
    if (ids.empty()) return {};
    auto chapters = Chapters();
    auto chapter = chapters->GetByQuest(ids.front());
    if (!chapter) return {};
    auto range = chapter->GetRangeByQuestId(ids.front());
    if (!range) return {};
    auto completed = CompletedIds();
    // The ids count as completed for this question only; the save data is not changed.
    completed.insert(completed.end(), ids.begin(), ids.end());
    if (auto active = ActiveQuests(*range, completed); !active.empty()) return active;
    if (auto next = FindNextRangeInCurrentChapter(range->id)) return GetActiveQuestsInRange(*next, {});
    // Positions start at 0 and LastChapter is a count. With 5 playable chapters, position 3 passes
    // because 4 < 5, while position 4 stops because 5 < 5 is false. A count of 0 offers no further
    // chapter.
    if (chapters->GetItemOrder(chapter.Get()) + 1 < QuestLookups::LastChapter())
        if (auto nextChapter = FindNextChapter(); nextChapter && !nextChapter->Ranges().empty())
            if (auto first = QuestLookups::Range(nextChapter->Ranges().front()))
                return GetActiveQuestsInRange(*first, {});
    return {};
}

// True only while this quest is the single incomplete one in its chapter. A quest that is already
// completed gives false, since it cannot complete the chapter again.
bool QuestController::IsQuestGonnaCompleteChapter(const QuestLibItem& quest) const {
    if (IsQuestComplete(quest.id)) return false;
    auto chapter = Chapters()->GetByQuest(quest.id);
    if (!chapter) return false;
    for (const auto& other : chapter->GetQuests())
        if (other && other->id != quest.id && !IsQuestComplete(other->id)) return false;
    return true;
}

// With duringPlay false the quest is only listed, as the jump in SetQuest needs; otherwise it is
// also marked for a reminder.
void QuestController::AddCurrentQuest(const Shared<QuestItem>& item, bool duringPlay) {
    Data().currentQuests.push_back(item);
    if (!duringPlay) return;
    Data().hasQuestsToRemind = true;
    // The first quest added is kept until TryGetQuestToRemind takes it, so of three quests opened
    // together the first is the one reminded of.
    if (!_questToRemind) _questToRemind = QuestLookups::Quest(item->id);
}

// Reading also empties the field, so one quest is handed out once and the next call gives nothing
// until another quest is added.
Shared<QuestLibItem> QuestController::TryGetQuestToRemind() { return std::exchange(_questToRemind, {}); }

void QuestController::TryShowReward(const std::optional<Drops>& reward, const std::string& title,
                                    std::function<void()> onDone) {
    auto overlays = PlayerPorts::HudOverlays;
    // onDone has to be called on this path too, at once, because the reward sequence is waiting
    // for it.
    if (!reward || !overlays) {
        if (onDone) onDone();
        return;
    }
    overlays->ShowQuestRewardOverlay(*reward,
                                     Core::Callback<void()>(this,
                                                            [onDone = std::move(onDone)] {
                                                                if (onDone) onDone();
                                                            }),
                                     kDropManagementFake, title);
}

void QuestController::PreloadQuest(const Shared<QuestLibItem>& quest) {
    auto assets = GameAssetsController::Instance();
    if (!assets || !quest) return;
    if (auto preload = assets->PreloadAssetsForQuest(quest, {})) preload->Execute();
}

void QuestController::ReportLastCompletedQuest(int questId) {
    FirebaseAnalyticsService::SetUserMetadata("lastCompletedQuestId", std::to_string(questId));
}

// The jump to a quest -----------------------------------------------------------------------

namespace {

/// The quests of the range that the quest needs, directly or through others, nearest first.
std::vector<int> RequirementsOf(const QuestRangeLibItem& range, int questId) {
    // Walks the requirements breadth first. If 4 needs 3 and 2, and both need 1, the result is 3,
    // 2, 1. A required id that has no entry in this range is still listed but leads no further.
    std::vector<int> found;
    std::deque<int> queue{questId};
    while (!queue.empty()) {
        const int id = queue.front();
        queue.pop_front();
        for (const auto& entry : range.Quests()) {
            if (entry.questId != id) continue;
            for (int required : entry.requirements)
                if (required != questId && std::ranges::find(found, required) == found.end()) {
                    // The result doubles as the visited list, so a shared requirement appears once
                    // and a cycle of requirements still ends.
                    found.push_back(required);
                    queue.push_back(required);
                }
        }
    }
    return found;
}

bool Requires(const QuestRangeLibItem& range, int questId, int requiredId) {
    const auto requirements = RequirementsOf(range, questId);
    return std::ranges::find(requirements, requiredId) != requirements.end();
}

}  // namespace

// Lists what lies before a quest in story order: all quests of earlier chapters, those of earlier
// ranges in its chapter, then its requirements within its own range. Parallel quests of that range
// and the quest itself are left out. An id without a chapter gives an empty list.
std::vector<int> QuestController::GetPrecedingQuestIds(int questId) const {
    std::vector<int> ids;
    auto chapters = Chapters();
    auto chapter = chapters->GetByQuest(questId);
    if (!chapter) return ids;
    const int chapterOrder = chapters->GetItemOrder(chapter.Get());
    auto appendRange = [&ids](int rangeId) {
        if (auto range = QuestLookups::Range(rangeId))
            for (const auto& entry : range->Quests()) ids.push_back(entry.questId);
    };
    for (int position = 0; position < chapterOrder; ++position)
        if (auto earlier = chapters->GetByOrder(position))
            for (int rangeId : earlier->Ranges()) appendRange(rangeId);
    // Stays -1 when no range is reported, so the loop below adds nothing.
    int rangeIndex = -1;
    auto range = chapter->GetRangeByQuestId(questId, rangeIndex);
    for (int i = 0; i < rangeIndex; ++i) appendRange(chapter->Ranges()[static_cast<std::size_t>(i)]);
    if (range) {
        auto requirements = RequirementsOf(*range, questId);
        // The requirements come nearest first, so they are appended in reverse: 3, 2, 1 becomes 1,
        // 2, 3.
        ids.insert(ids.end(), requirements.rbegin(), requirements.rend());
    }
    return ids;
}

// Points the story at the quest's chapter and range and rebuilds the current quests. The completed
// list is not touched here; FillCompletedQuestList builds that. An id without a chapter changes
// nothing.
void QuestController::SetQuest(int questId) {
    auto chapters = Chapters();
    auto chapter = chapters->GetByQuest(questId);
    if (!chapter) return;
    auto& data = Data();
    _currentChapter = chapter;
    _currentChapterOrder = chapters->GetItemOrder(chapter.Get());
    data.currentChapterOrder = _currentChapterOrder;
    data.currentChapterId = chapter->id;
    data.currentQuests.clear();
    _currentRange = chapter->GetRangeByQuestId(questId);
    if (_currentRange)
        for (const auto& entry : _currentRange->Quests()) {
            const int id = entry.questId;
            // Quests that come before or after the target are left out, and unrelated ones stay
            // open beside it. With 1, 2 and 4 in a chain and 3 on its own, a jump to 2 makes 2 and
            // 3 current.
            if (id != questId && (Requires(*_currentRange, questId, id) || Requires(*_currentRange, id, questId)))
                continue;
            AddCurrentQuest(MakeShared<QuestItem>(id, QuestState::Before), false);
        }
    int total = 0;
    for (const auto& quest : chapter->GetQuests()) total += quest ? 1 : 0;
    _currentChapterTotalQuestCount = total;
    const auto preceding = GetPrecedingQuestIds(questId);
    // The preceding list spans earlier chapters as well, so only ids that this chapter knows are
    // counted. Of 12 preceding quests, 9 from earlier chapters leave a count of 3.
    _currentChapterCompletedQuestCount = static_cast<int>(
        std::ranges::count_if(preceding, [&chapter](int id) { return chapter->GetQuestOrderById(id) != -1; }));
    if (auto downloads = AssetsManager::Instance()) downloads->CheckAssetsForUpdate();
}

// Rebuilds the completed quests and chapters as if the story had been played up to this quest,
// which is not itself added. Old progress is cleared first, since the entries are appended without
// a check for duplicates.
void QuestController::FillCompletedQuestList(const Shared<QuestLibItem>& quest) {
    auto player = Player::Instance();
    if (player) player->ClearQuests();
    auto& data = Data();
    auto chapters = Chapters();
    for (int id : GetPrecedingQuestIds(quest->id)) {
        data.completedQuests.push_back(MakeShared<QuestItem>(id, QuestState::After));
        auto chapter = chapters->GetByQuest(id);
        if (!chapter || std::ranges::find(data.completedChapters, chapter->id) != data.completedChapters.end())
            continue;
        auto quests = chapter->GetQuests();
        // Asked again after each appended quest, so a chapter is recorded when its last one
        // arrives. With quests 1, 2 and 3 the answer is false after 1 and 2 and true after 3.
        const bool done =
            std::ranges::all_of(quests, [this](const Shared<QuestLibItem>& q) { return q && IsQuestComplete(q->id); });
        if (done) data.completedChapters.push_back(chapter->id);
    }
    if (auto chapter = chapters->GetByQuest(quest->id)) {
        data.currentChapterId = chapter->id;
        data.currentChapterOrder = chapters->GetItemOrder(chapter.Get());
    }
    // Reported once, after the lists and the chapter position agree with each other.
    DispatchInternalDataChanged();
}

}  // namespace Quorlin::Game
