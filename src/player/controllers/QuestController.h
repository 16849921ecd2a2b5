#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "base/Callback.h"
#include "base/Event.h"
#include "player/PlayerSubcontroller.h"

namespace Quorlin::Core {
class PriorityOrderingAlgorithm;
class Process;
}  // namespace Quorlin::Core

namespace Quorlin::Game {

class Drops;
class QuestLibItem;
class QuestRangeLibItem;
class QuestChapterLibItem;

namespace Save {
class QuestData;
class QuestItem;
enum class QuestState : std::int32_t;
}  // namespace Save

/// The player's place in the story: the current chapter, its current range and the quests under
/// way, their states, and the moves from quest to range to chapter when they are completed.
class QuestController : public PlayerSubcontroller {
public:
    /// A current quest as handed out: its id and its saved item. The empty pair has id 0.
    struct QuestItemPair {
        QuestItemPair() = default;
        /// Without an item, a new one in state Before.
        QuestItemPair(int questId, Shared<Save::QuestItem> item = {});
        int QuestId = 0;
        Shared<Save::QuestItem> QuestDataItem;
        bool IsEmpty() const { return QuestId == 0 && !QuestDataItem; }
    };
    /// Gathers the announcements of new quests, so they are made after the rewards.
    using Announcements = std::vector<std::function<void()>>;
    /// A step run after a chapter's rewards; it calls its callback when done.
    using ChapterStep = std::function<void(std::function<void()> onDone)>;

    QuestController();
    ~QuestController() override;

    void ReloadData(const Shared<Save::PlayerData>& data) override;
    void Clear() override;
    void Init() override;
    /// Also stops a reward sequence still waiting for its overlays.
    void Dispose() override;

    // Queries.
    std::vector<QuestItemPair> CurrentQuests() const;
    const Shared<QuestChapterLibItem>& CurrentChapter() const { return _currentChapter; }
    const Shared<QuestRangeLibItem>& CurrentRange() const { return _currentRange; }
    int CurrentChapterOrder() const;
    int CurrentChapterCompletedQuestCount() const { return _currentChapterCompletedQuestCount; }
    int CurrentChapterTotalQuestCount() const { return _currentChapterTotalQuestCount; }
    bool IsChapterComplete() const;
    bool HasActiveQuestChapter() const;
    bool HasCurrentCutscenes() const;
    bool HasStartedQuestRanges() const;
    int LastCompletedQuestId() const;
    const std::vector<Shared<Save::QuestItem>>& CompletedQuests() const;
    int CompletedQuestsCount() const { return static_cast<int>(CompletedQuests().size()); }
    const std::vector<std::int32_t>& CompletedChapters() const;
    bool HasQuestsToRemind() const;
    void SetHasQuestsToRemind(bool value);
    bool IsQuestComplete(int questId) const;
    Shared<Save::QuestItem> FindCompletedQuest(int questId) const;
    QuestItemPair FindQuest(int questId) const;
    QuestItemPair FindQuest(const QuestLibItem& quest) const;
    bool NeedPayForQuest(const QuestLibItem& quest) const;
    const std::vector<int>& NewQuestsForReminder() const { return _newQuestsForReminder; }
    /// The quest's reminder has been shown.
    void RemoveQuestForReminder(int questId) { std::erase(_newQuestsForReminder, questId); }

    // Quest states.
    void SetQuestState(const QuestLibItem& quest, Save::QuestState state, const std::function<void()>& onDone = {});
    void StartQuestCompletion(const QuestLibItem& quest);
    void SetQuestSelectedVariant(const QuestLibItem& quest, const std::string& variantName);
    void ResumeQuest(const QuestLibItem& quest);
    void DispatchQuestStateChanged(const QuestItemPair& pair);

    // Completion: quests, ranges, chapters.
    void AddCompletedQuest(const Shared<QuestLibItem>& quest);
    std::vector<Shared<QuestLibItem>> GetActiveQuestsInRange(
        const QuestRangeLibItem& range, const std::vector<Shared<QuestLibItem>>& extraCompleted) const;
    void AddCompletedRange(const Shared<QuestRangeLibItem>& range, Announcements* collector,
                           std::optional<ChapterStep>& chapterStep);
    Shared<QuestRangeLibItem> FindNextRangeInCurrentChapter(int rangeId) const;
    bool HasCompletedRange(const QuestRangeLibItem& range) const;
    void AddCompletedChapter(Announcements* collector, std::optional<ChapterStep>& chapterStep);
    void ProcessGetNewChapter(Announcements* collector);
    void GetNextChapter();
    Shared<QuestChapterLibItem> FindNextChapter() const;
    std::vector<Shared<QuestLibItem>> GetNextQuests(const std::vector<int>& questIds) const;
    bool IsQuestGonnaCompleteChapter(const QuestLibItem& quest) const;
    void AddCurrentQuest(const Shared<Save::QuestItem>& item, bool duringPlay);
    Shared<QuestLibItem> TryGetQuestToRemind();
    void TryShowReward(const std::optional<Drops>& reward, const std::string& title, std::function<void()> onDone);

    // The developer tools' jump to a quest.
    void SetQuest(int questId);
    std::vector<int> GetPrecedingQuestIds(int questId) const;
    void FillCompletedQuestList(const Shared<QuestLibItem>& quest);

    Core::Event<int, Save::QuestState> OnQuestStateChanged;
    Core::Event<Shared<QuestLibItem>> OnQuestComplete;
    Core::Event<Shared<QuestRangeLibItem>, Shared<QuestRangeLibItem>> OnRangeComplete;
    Core::Event<Shared<QuestChapterLibItem>> OnChapterComplete;
    Core::Event<Shared<QuestChapterLibItem>> OnChapterCompleteAfterSwithToScreen;

private:
    Save::QuestData& Data() const;
    std::vector<int> CompletedIds() const;
    /// The current quest's pair, or the error `message` (with the id) raised.
    QuestItemPair RequireCurrent(int questId, const char* message) const;
    void FindCurrentChapter();
    void ProcessCurrentChapter(bool startUp, Announcements* collector);
    void RepairNpcSkins();
    void Announce(int questId, Announcements* collector);
    void MakeAfterChapterStep(const Shared<QuestChapterLibItem>& completed, int npcId,
                              std::optional<ChapterStep>& chapterStep);
    void RunRewardSequence(std::optional<Drops> rangeReward, std::optional<Drops> chapterReward,
                           std::string chapterTitle, ChapterStep chapterStep, Announcements announcements);
    void PreloadQuest(const Shared<QuestLibItem>& quest);
    static void ReportLastCompletedQuest(int questId);

    Shared<Save::QuestData> _questData;
    Shared<QuestChapterLibItem> _currentChapter;
    Shared<QuestRangeLibItem> _currentRange;
    int _currentChapterOrder = -1;
    int _currentChapterCompletedQuestCount = 0;
    int _currentChapterTotalQuestCount = 0;
    std::vector<int> _newQuestsForReminder;
    Shared<QuestLibItem> _questToRemind;
    std::unique_ptr<Core::PriorityOrderingAlgorithm> _priorityOrderingAlgorithm;
    Shared<Core::Process> _rewardSequence;  ///< the rewards and announcements of the last completion
};

}  // namespace Quorlin::Game
