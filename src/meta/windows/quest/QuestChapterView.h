#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "base/Enum.h"
#include "base/Ref.h"

namespace Quorlin::Game {

class QuestChapterLibItem;
class QuestRangeLibItem;

/// A range marker's state in the quest window's strip.
enum class RangeMarkerType { Completed = 0, Current = 1, Inactive = 2 };

/// What the quest window reads of a chapter to lay out its range strip and its prize bar: the
/// order and state of the range markers and the share of the chapter's quests already counted.
/// It reads only the records and the completed quests, so it can be checked without a window.
class QuestChapterView {
public:
    using RangeLookup = std::function<Core::Shared<QuestRangeLibItem>(int rangeId)>;
    using IsQuestComplete = std::function<bool(int questId)>;

    struct RangeEntry {
        int rangeId = 0;
        RangeMarkerType type = RangeMarkerType::Inactive;
        bool operator==(const RangeEntry&) const = default;
    };

    QuestChapterView(Core::Shared<QuestChapterLibItem> chapter, Core::Shared<QuestRangeLibItem> currentRange,
                     RangeLookup findRange, IsQuestComplete isComplete);

    /// The markers in strip order: the completed ranges, the current one (or, while a completed
    /// range is still to be shown, that range as current and the current one after it), then the
    /// ranges not started before it and the uncompleted ones after it.
    std::vector<RangeEntry> GetSortedRanges(std::optional<int> completedRangeId) const;
    /// The chapter's completed quests, leaving the quests of `leftOutRangeId` out, over all its
    /// quests; 0 for a chapter without quests.
    float GetCompletedQuestsPart(std::optional<int> leftOutRangeId) const;
    /// The bar's label: the share in whole percent, cut towards zero ("66%").
    static std::string ProgressLabel(float part);
    /// `completedRangeId` when its range is done; none while it is still in progress (a quest
    /// handed to another screen that has not finished it yet), so it waits for a later opening.
    std::optional<int> CompletionToShow(std::optional<int> completedRangeId) const;
    /// Whether the last quest of the range is complete.
    bool HasCompletedRange(const QuestRangeLibItem& range) const;

private:
    Core::Shared<QuestChapterLibItem> _chapter;
    Core::Shared<QuestRangeLibItem> _currentRange;
    RangeLookup _findRange;
    IsQuestComplete _isComplete;
};

}  // namespace Quorlin::Game

ENUM_NAMES(Quorlin::Game::RangeMarkerType, Completed, Current, Inactive);
