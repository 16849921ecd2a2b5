/*
 * Checks, without a stage or a window, how a chapter's ranges turn into a strip of markers and a
 * progress percentage. Chapter describes a situation with plain ids, and View turns it into
 * library records plus the two lookups the view asks for. The tables then pair such situations
 * with the expected markers or label. Both take an optional range id, for a range whose completion
 * has not been shown yet.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "library/records/story/QuestChapterLibItem.h"
#include "library/records/story/QuestRangeLibItem.h"
#include "meta/windows/quest/QuestChapterView.h"

namespace Quorlin::Game {
namespace {

using Type = RangeMarkerType;
using Entries = std::vector<QuestChapterView::RangeEntry>;

/// A chapter of ranges given as their quest ids, the player's completed quests and the current
/// range, read as the quest window reads them.
struct Chapter {
    std::map<int, std::vector<int>> rangeQuests;  // range id -> quest ids
    // May name ids that have no entry in rangeQuests; the view is expected to skip them.
    std::vector<int> order;                       // the chapter's range list
    std::set<int> completed;
    // 0 stands for no current range. The id need not be in the chapter's list, and one case uses
    // range 9 that way.
    int current = 0;

    QuestChapterView View() const {
        auto chapter = Core::MakeShared<QuestChapterLibItem>();
        chapter->id = 1;
        chapter->quest = order;
        // Shared because the lookup below is kept by the view after this function has returned;
        // the map lives as long as a copy of the lookup does.
        auto ranges = std::make_shared<std::map<int, Core::Shared<QuestRangeLibItem>>>();
        for (const auto& [id, quests] : rangeQuests) {
            auto range = Core::MakeShared<QuestRangeLibItem>();
            range->id = id;
            for (int quest : quests) range->quests.push_back({quest, {}});
            (*ranges)[id] = range;
        }
        auto find = [ranges](int id) {
            auto found = ranges->find(id);
            // An unknown id gives an empty pointer, which is how the view learns that a range has
            // no record.
            return found == ranges->end() ? Core::Shared<QuestRangeLibItem>() : found->second;
        };
        // Copied so that the view does not refer to this Chapter, which may be gone by then.
        auto done = completed;
        return QuestChapterView(chapter, current ? find(current) : nullptr, find,
                                [done](int quest) { return done.contains(quest); });
    }
};

// Six quests in three equal ranges, so a finished range is worth a third of the bar.
const std::map<int, std::vector<int>> kThreeRanges = {{1, {1, 2}}, {2, {3, 4}}, {3, {5, 6}}};

// Finished ranges come first, then the current one, then those not begun. With quests 1, 5 and 6
// done and range 2 current, range 3 leads as completed although it is last in the list, and range
// 1, half done, is dropped.
TEST(QuestChapterViewTest, MarkersComeInStripOrderWithTheirStates) {
    struct Case {
        const char* name;
        Chapter chapter;
        // The range whose completion is still to be shown. If its quests are done it takes the
        // Current marker and the real current range turns Inactive: with 1 here and 2 current, the
        // strip starts 1 Current, 2 Inactive.
        std::optional<int> completedRange;
        Entries expected;
    };
    const std::vector<Case> cases = {
        {"a new chapter",
         {kThreeRanges, {1, 2, 3}, {}, 1},
         {},
         {{1, Type::Current}, {2, Type::Inactive}, {3, Type::Inactive}}},
        {"the first range done",
         {kThreeRanges, {1, 2, 3}, {1, 2}, 2},
         {},
         {{1, Type::Completed}, {2, Type::Current}, {3, Type::Inactive}}},
        {"its completion still to show: done range current, the new one after it",
         {kThreeRanges, {1, 2, 3}, {1, 2}, 2},
         1,
         {{1, Type::Current}, {2, Type::Inactive}, {3, Type::Inactive}}},
        {"a completion whose range is still in progress waits: one marker for it",
         {kThreeRanges, {1, 2, 3}, {1}, 1},
         1,
         {{1, Type::Current}, {2, Type::Inactive}, {3, Type::Inactive}}},
        {"a range before the current one, begun but not done, gets no marker",
         {kThreeRanges, {1, 2, 3}, {1, 5, 6}, 2},
         {},
         {{3, Type::Completed}, {2, Type::Current}}},
        {"a range before the current one, not begun, comes after it",
         {kThreeRanges, {1, 2, 3}, {}, 2},
         {},
         {{2, Type::Current}, {1, Type::Inactive}, {3, Type::Inactive}}},
        {"a current range outside the list: every open range of the list follows it",
         {{{1, {1}}, {2, {2}}, {9, {9}}}, {1, 2}, {1}, 9},
         {},
         {{1, Type::Completed}, {9, Type::Current}, {2, Type::Inactive}}},
        {"ids without a record are skipped",
         {kThreeRanges, {1, 7, 2, 3}, {1, 2}, 2},
         {},
         {{1, Type::Completed}, {2, Type::Current}, {3, Type::Inactive}}},
        {"no current range",
         {kThreeRanges, {1, 2, 3}, {1, 2, 3, 4, 5, 6}, 0},
         {},
         {{1, Type::Completed}, {2, Type::Completed}, {3, Type::Completed}}},
    };
    for (const auto& c : cases) {
        const auto got = c.chapter.View().GetSortedRanges(c.completedRange);
        // Checked fatally, because the loop below indexes both lists by the same position.
        ASSERT_EQ(got.size(), c.expected.size()) << c.name;
        for (std::size_t i = 0; i < got.size(); ++i) {
            EXPECT_EQ(got[i].rangeId, c.expected[i].rangeId) << c.name << " #" << i;
            EXPECT_EQ(got[i].type, c.expected[i].type) << c.name << " #" << i;
        }
    }
}

TEST(QuestChapterViewTest, NoChapterGivesNoMarkersAndAnEmptyBar) {
    // This lookup calls every quest done, so the zero below comes from the missing chapter and not
    // from missing progress.
    const QuestChapterView view(
        nullptr, nullptr, [](int) { return Core::Shared<QuestRangeLibItem>(); }, [](int) { return true; });
    EXPECT_TRUE(view.GetSortedRanges(std::nullopt).empty());
    EXPECT_EQ(view.GetCompletedQuestsPart(std::nullopt), 0.0f);
}

// The share is finished quests over all quests of the chapter. Two of six give "33%", and four of
// six, 66.67 percent, give "66%" where rounding would give "67%".
TEST(QuestChapterViewTest, TheBarCountsFinishedRangesOnlyAndItsLabelCutsTowardsZero) {
    struct Case {
        const char* name;
        Chapter chapter;
        // A range whose quests are not counted even when done: with quests 1 to 4 complete and
        // range 2 left out, two of six remain, "33%".
        std::optional<int> leftOut;
        const char* label;
    };
    const std::vector<Case> cases = {
        {"nothing done", {kThreeRanges, {1, 2, 3}, {}, 1}, 1, "0%"},
        {"a quest of the range in progress does not count", {kThreeRanges, {1, 2, 3}, {1, 2, 3}, 2}, 2, "33%"},
        {"two of three ranges done", {kThreeRanges, {1, 2, 3}, {1, 2, 3, 4}, 3}, 3, "66%"},
        {"the range just done is left out until it is shown", {kThreeRanges, {1, 2, 3}, {1, 2, 3, 4}, 3}, 2, "33%"},
        {"the whole chapter", {kThreeRanges, {1, 2, 3}, {1, 2, 3, 4, 5, 6}, 0}, std::nullopt, "100%"},
        {"a chapter without quests", {{{1, {}}}, {1}, {}, 1}, 1, "0%"},
    };
    // The last case has no quests at all, so the share must come out as 0 without a division by
    // zero.
    for (const auto& c : cases)
        EXPECT_EQ(QuestChapterView::ProgressLabel(c.chapter.View().GetCompletedQuestsPart(c.leftOut)), c.label)
            << c.name;
}

}  // namespace
}  // namespace Quorlin::Game
