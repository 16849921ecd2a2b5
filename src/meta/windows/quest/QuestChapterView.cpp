/*
 * Derives the order of a chapter's range markers and its share of completed quests from the
 * records and two lookup functions. Nothing is cached, so each call reflects the quests completed
 * at that time. Both functions are called without a check and must not be empty.
 */
#include "meta/windows/quest/QuestChapterView.h"

#include <algorithm>

#include "library/records/story/QuestChapterLibItem.h"
#include "library/records/story/QuestRangeLibItem.h"

namespace Quorlin::Game {

QuestChapterView::QuestChapterView(Core::Shared<QuestChapterLibItem> chapter,
                                   Core::Shared<QuestRangeLibItem> currentRange, RangeLookup findRange,
                                   IsQuestComplete isComplete)
    : _chapter(std::move(chapter)),
      _currentRange(std::move(currentRange)),
      _findRange(std::move(findRange)),
      _isComplete(std::move(isComplete)) {}

bool QuestChapterView::HasCompletedRange(const QuestRangeLibItem& range) const {
    const auto& quests = range.Quests();
    // Only the last quest is asked about, which relies on the quests being stored in playing
    // order. A range without quests does not count as completed.
    return !quests.empty() && _isComplete(quests.back().questId);
}

std::optional<int> QuestChapterView::CompletionToShow(std::optional<int> completedRangeId) const {
    if (!completedRangeId) return std::nullopt;
    auto range = _findRange(*completedRangeId);
    if (!range || !HasCompletedRange(*range)) return std::nullopt;
    return completedRangeId;
}

// For ranges 1 to 4 with 1 and 2 done and 3 current, the result is 1 and 2 completed, 3 current, 4
// inactive. With 2 pending it is 1 completed, 2 current, 3 and 4 inactive.
std::vector<QuestChapterView::RangeEntry> QuestChapterView::GetSortedRanges(std::optional<int> pendingRangeId) const {
    std::vector<RangeEntry> entries;
    if (!_chapter) return entries;
    const auto completedRangeId = CompletionToShow(pendingRangeId);
    const std::vector<int>& ids = _chapter->Ranges();
    const int currentId = _currentRange ? _currentRange->id : 0;
    const auto found = _currentRange ? std::find(ids.begin(), ids.end(), currentId) : ids.end();
    // The index is -1 when there is no current range or the chapter does not list it.
    const int index = found == ids.end() ? -1 : static_cast<int>(found - ids.begin());

    for (int id : ids) {
        // The pending range is skipped here because it is added below as the current one.
        if (completedRangeId && id == *completedRangeId) continue;
        auto range = _findRange(id);
        if (range && HasCompletedRange(*range)) entries.push_back({id, RangeMarkerType::Completed});
    }
    if (completedRangeId) {
        entries.push_back({*completedRangeId, RangeMarkerType::Current});
        if (_currentRange) entries.push_back({currentId, RangeMarkerType::Inactive});
    } else if (_currentRange) {
        entries.push_back({currentId, RangeMarkerType::Current});
    }
    // Before the current range only those whose first quest is still open are added. One already
    // begun gets no marker here.
    for (int i = 0; i < index; ++i) {
        auto range = _findRange(ids[i]);
        if (!range) continue;
        const auto& quests = range->Quests();
        if (!quests.empty() && !_isComplete(quests.front().questId))
            entries.push_back({ids[i], RangeMarkerType::Inactive});
    }
    // An index of -1 wraps around and the added 1 brings it to 0, so without a current position
    // every range is checked.
    for (std::size_t i = static_cast<std::size_t>(index) + 1; i < ids.size(); ++i) {
        auto range = _findRange(ids[i]);
        if (range && !HasCompletedRange(*range)) entries.push_back({ids[i], RangeMarkerType::Inactive});
    }
    return entries;
}

float QuestChapterView::GetCompletedQuestsPart(std::optional<int> leftOutRangeId) const {
    if (!_chapter) return 0.0f;
    auto leftOut = leftOutRangeId ? _findRange(*leftOutRangeId) : Core::Shared<QuestRangeLibItem>();
    int total = 0;
    int counted = 0;
    for (int rangeId : _chapter->Ranges()) {
        auto range = _findRange(rangeId);
        if (!range) continue;
        for (const auto& entry : range->Quests()) {
            // Left-out quests still count in the total. With 6 quests, 4 of them done and 2 of
            // those left out, the share is 2/6 instead of 4/6.
            ++total;
            if (leftOut && leftOut->CheckContainsQuest(entry.questId)) continue;
            if (_isComplete(entry.questId)) ++counted;
        }
    }
    return total == 0 ? 0.0f : static_cast<float>(counted) / static_cast<float>(total);
}

std::string QuestChapterView::ProgressLabel(float part) {
    // Cutting instead of rounding keeps an unfinished chapter below full: 199 of 200 quests read
    // "99%".
    return std::to_string(static_cast<int>(part * 100.0f)) + "%";
}

}  // namespace Quorlin::Game
