/*
 * Plays levels of one or more pages without a screen: page plans are imported and loaded, tiles
 * are picked by id, and time moves on in 10 ms updates until the listener hears a page switch or
 * the end of the level. A second fixture loads a single page round and checks which picture is
 * given to each mark. Both fixtures clear the round after a test, and the tile library and the
 * level info in M3Exception are static state that has to be emptied as well.
 */
#include <gtest/gtest.h>

#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/M3Exception.h"
#include "engine/levels/CompositeLevel.h"
#include "engine/rules/LevelLoadingResultCode.h"
#include "engine/rules/bar/BarMech.h"
#include "engine/rules/board/MjBoardMech.h"
#include "engine/rules/finish/FinishMechFinishReason.h"
#include "engine/rules/input/InputActions.h"
#include "engine/rules/level/Level.h"
#include "level/CompositeLevelRound.h"
#include "level/LumoraLevelRound.h"
#include "level/M3EngineUpdater.h"
#include "level/core/LevelFixture.h"
#include "library/records/level/TileLibItem.h"
#include "library/records/level/TileLibrary.h"

namespace Quorlin::Game {
namespace {

using Engines::FinishMechFinishReason;
using Engines::Testing::LevelPlan;
using Testing::ImportPages;
using Testing::RowPage;

/// Hears what the level screen hears.
class Listener : public Core::Object, public ICompositeLevelRoundListener {
public:
    std::vector<std::string> heard;
    const FinishMechFinishReason* reason = nullptr;
    void OnCompositeLevelRoundFinished(const FinishMechFinishReason& finishReason) override {
        // Keeps the address, so a test can check that the very PlayerWonRound object was passed
        // and not an equal one.
        reason = &finishReason;
        heard.push_back(finishReason.IsVictory() ? "won" : finishReason.IsManual() ? "quit" : "lost");
    }
    void OnCompositeLevelRoundReplayPlaybackStarted() override { heard.push_back("replay started"); }
    void OnCompositeLevelRoundReplayPlaybackFinished() override { heard.push_back("replay finished"); }
    void OnCompositeLevelPageSwitched() override { heard.push_back("page switched"); }
};

class CompositeLevelRoundTest : public ::testing::Test {
protected:
    void SetUp() override { round->listener = listener; }
    void TearDown() override {
        round->Clear();
        level.Clear();
    }

    int Load(const std::vector<LevelPlan>& pages, int levelId = 7) {
        ImportPages(level, pages, levelId);
        return round->Load(level, levelId);
    }
    // A failed pick ends only this helper, since ASSERT_TRUE returns from the function it stands
    // in. After each pick 600 ms pass, in 60 updates, before the next.
    void Pick(const std::vector<int>& ids) {
        for (int id : ids) {
            ASSERT_TRUE(round->TryTriggerInputAction(Core::MakeShared<Engines::BoardPickAction>(id))) << id;
            Play(600);
        }
    }
    void Play(int milliseconds) {
        for (int i = 0; i < milliseconds / 10; ++i) round->Update(10);
    }

    // Members are built in this order, so the registry is ready before the level and the round are
    // constructed.
    bool registry = Testing::EnsureRegistry();
    Engines::CompositeLevel level;
    Core::Shared<CompositeLevelRound> round = Core::MakeShared<CompositeLevelRound>();
    Core::Shared<Listener> listener = Core::MakeShared<Listener>();
};

TEST_F(CompositeLevelRoundTest, ALevelWithoutPagesIsALoadErrorNotACrash) {
    EXPECT_EQ(round->Load(level, 3), Engines::LevelLoadingResultCode::TILES_NOT_FOUND);
    EXPECT_FALSE(round->GetCurrentPageLevelRound_TEMP());
    EXPECT_EQ(round->GetEncodedReplay(), "");
}

TEST_F(CompositeLevelRoundTest, WinningTheFirstPageSwitchesToTheSecondAndTheLastPageEndsTheLevel) {
    // The second page's ids start at 11, so a pick id names one tile in the whole level. Three and
    // six tiles make the 9 counted at the start.
    ASSERT_EQ(Load({RowPage({1, 1, 1}), RowPage({2, 2, 2, 3, 3, 3}, 11)}, 12), 0);
    EXPECT_EQ(round->CurrentPageCount(), 2);
    EXPECT_EQ(round->TilesCountOnStart(), 9);
    EXPECT_EQ(Engines::M3Exception::currentLevelInfo, "id12,pg1");
    auto firstPage = round->GetCurrentPageLevelRound_TEMP();

    Pick({1, 2, 3});
    Play(3000);
    EXPECT_EQ(listener->heard, (std::vector<std::string>{"page switched"}));
    EXPECT_EQ(round->CurrentPageIndex(), 1);
    EXPECT_NE(round->GetCurrentPageLevelRound_TEMP().Get(), firstPage.Get());
    EXPECT_EQ(Engines::M3Exception::currentLevelInfo, "id12,pg2");
    // The three tiles picked are gone from the count of 9, while TilesCountOnStart keeps the total
    // of both pages.
    EXPECT_EQ(round->GetCurrentTilesCount(), 6) << "the second page's tiles still count";
    EXPECT_EQ(round->TilesCountOnStart(), 9);

    Pick({11, 12, 13, 14, 15, 16});
    Play(3000);
    ASSERT_EQ(listener->heard, (std::vector<std::string>{"page switched", "won"}));
    EXPECT_EQ(listener->reason, &FinishMechFinishReason::PlayerWonRound);
    EXPECT_EQ(round->GetCurrentTilesCount(), 0);

    // Clear also empties the level info held statically by M3Exception; otherwise it would still
    // name this level afterwards. A pick sent after it is refused.
    round->Clear();
    EXPECT_EQ(Engines::M3Exception::currentLevelInfo, "");
    EXPECT_FALSE(Engines::M3Exception::currentLevelRound);
    EXPECT_EQ(round->GetEncodedReplay(), "");
    EXPECT_FALSE(round->TryTriggerInputAction(Core::MakeShared<Engines::BoardPickAction>(11)));
}

TEST_F(CompositeLevelRoundTest, LosingOrQuittingOnTheFirstPageEndsTheLevelAtOnce) {
    struct Case {
        const char* name;
        std::function<void(CompositeLevelRound&)> act;
        const char* heard;
    };
    const std::vector<Case> cases{
        // A loss asks for the continue offer first; declining it loses.
        {"debug lose",
         [this](CompositeLevelRound& r) {
             r.ForceLoseForDebug();
             Play(100);
             r.TryTriggerInputAction(Core::MakeShared<Engines::AnswerProlongAction>(false));
         },
         "lost"},
        {"exit", [](CompositeLevelRound& r) { r.TryTriggerInputAction(Core::MakeShared<Engines::ExitAction>()); },
         "quit"},
    };
    for (const auto& c : cases) {
        // Both cases share one round and one listener, so each starts from an empty list and ends
        // with Clear before the next load.
        listener->heard.clear();
        ASSERT_EQ(Load({RowPage({1, 1, 1}), RowPage({2, 2, 2}, 11)}), 0) << c.name;
        c.act(*round);
        Play(2000);
        EXPECT_EQ(listener->heard, (std::vector<std::string>{c.heard})) << c.name;
        EXPECT_EQ(round->CurrentPageIndex(), 0) << c.name;
        round->Clear();
    }
}

TEST_F(CompositeLevelRoundTest, ADebugWinOfTheWholeLevelWinsTheLaterPagesWithoutASwitch) {
    std::vector<int> laterShells;
    round->onLaterPageWonForDebug =
        Core::Callback<void(int)>::Unowned([&](int shells) { laterShells.push_back(shells); });
    ASSERT_EQ(Load({RowPage({1, 1, 1}), RowPage({2, 2, 2}, 11)}), 0);
    // One call wins the current page and the pages after it. The later page reports through the
    // callback, so with two pages it fires once, and the page index stays 0 because there is no
    // switch.
    round->ForceWinRoundForDebug(4);
    Play(3000);
    EXPECT_EQ(listener->heard, (std::vector<std::string>{"won"}));
    EXPECT_EQ(round->CurrentPageIndex(), 0);
    EXPECT_EQ(laterShells.size(), 1u);
    EXPECT_EQ(round->GetCollectedGoldenShellCount(), 4) << "the count passed in replaces the collected sum";
    round->Clear();
    EXPECT_EQ(round->GetCollectedGoldenShellCount(), 0);

    // On the last page, winning the page wins the level.
    listener->heard.clear();
    ASSERT_EQ(Load({RowPage({1, 1, 1})}), 0);
    round->ForceWinPageForDebug();
    Play(3000);
    EXPECT_EQ(listener->heard, (std::vector<std::string>{"won"}));
}

TEST_F(CompositeLevelRoundTest, TheExtraSlotBoughtOnTheFirstPageHoldsOnTheSecond) {
    // The Load helper is not used here, because the locked slot must be set after the pages are
    // imported and before the round loads the level.
    ImportPages(level, {RowPage({1, 1, 1}), RowPage({2, 2, 2}, 11)}, 3);
    level.SetHasLockedSlot(true);
    ASSERT_EQ(round->Load(level, 3), 0);
    auto first = round->GetCurrentPageLevelRound_TEMP();
    auto firstBar = first->FindMech<Engines::BarMech>();
    ASSERT_TRUE(firstBar->HasLockedSlot());
    // The unlock goes through the whole round: it opens the slot on the page being played at once
    // and is carried over to the page that follows.
    round->UnlockBarLockedSlot();
    EXPECT_FALSE(firstBar->HasLockedSlot());
    Pick({1, 2, 3});
    Play(3000);
    ASSERT_EQ(round->CurrentPageIndex(), 1);
    EXPECT_FALSE(round->GetCurrentPageLevelRound_TEMP()->FindMech<Engines::BarMech>()->HasLockedSlot());
    round->Clear();

    // Bought on the second page, it leaves the first as it was.
    ImportPages(level, {RowPage({1, 1, 1}), RowPage({2, 2, 2}, 11)}, 3);
    level.SetHasLockedSlot(true);
    ASSERT_EQ(round->Load(level, 3), 0);
    first = round->GetCurrentPageLevelRound_TEMP();
    Pick({1, 2, 3});
    Play(3000);
    round->UnlockBarLockedSlot();
    EXPECT_FALSE(round->GetCurrentPageLevelRound_TEMP()->FindMech<Engines::BarMech>()->HasLockedSlot());
    EXPECT_TRUE(first->FindMech<Engines::BarMech>()->HasLockedSlot());
}

TEST_F(CompositeLevelRoundTest, APageThatFailsToLoadClearsThePagesLoadedBeforeIt) {
    LevelPlan broken = RowPage({2, 2, 2}, 11);
    broken.marksWithoutCustomMode = true;
    // This good load sets the page count to 1. The two-page load that fails below would make it 2,
    // so the last check can tell whether the old value was kept.
    ASSERT_EQ(Load({RowPage({1, 1, 1})}), 0);
    round->Clear();
    // The good page stands first, so it has been loaded by the time the second fails, and its
    // three tiles must be taken out again.
    const int result = Load({RowPage({1, 1, 1}), broken});
    EXPECT_NE(result, 0);
    EXPECT_EQ(round->GetCurrentTilesCount(), 0);
    EXPECT_FALSE(round->HasMech(20));
    EXPECT_FALSE(round->GetCurrentPageLevelRound_TEMP()) << "nothing is attached after a failed load";
    EXPECT_EQ(round->CurrentPageCount(), 1) << "the page index and count keep their old values";
}

TEST_F(CompositeLevelRoundTest, TheFrameDriverHandsTheRoundWholeMilliseconds) {
    ASSERT_EQ(Load({RowPage({1, 1, 1})}), 0);
    M3EngineUpdater updater(round, nullptr, nullptr);
    std::vector<int> handed;
    int before = round->PassedTime();
    // The clock runs 16.7, 33.4, 50.1, 66.8, 83.5 and 100.2 ms, and the round is brought to the
    // whole part each time: 16, 33, 50, 66, 83, 100. The differences are the steps checked below.
    // Cutting each frame to 16 on its own would lose 0.7 ms a frame.
    for (int i = 0; i < 6; ++i) {
        updater.Advance(0.0167f);
        handed.push_back(round->PassedTime() - before);
        before = round->PassedTime();
    }
    EXPECT_EQ(handed, (std::vector<int>{16, 17, 17, 16, 17, 17}));
    EXPECT_EQ(round->PassedTime(), static_cast<int>(updater.passedTime));
}

class MarksInfoTest : public ::testing::Test {
protected:
    void TearDown() override {
        round->Clear();
        // The library is reached through a static instance, so its records would otherwise stay
        // for the next test.
        Testing::ClearLibrary();
    }
    // Gives only the "tile" member, without outer braces: {1, 0} becomes
    // "tile":[{"id":1,"groupId":0}]. A comma goes before each record but the first.
    static std::string Tiles(const std::vector<std::pair<int, int>>& idsAndGroups) {
        std::string text = R"("tile":[)";
        for (std::size_t i = 0; i < idsAndGroups.size(); ++i)
            text += (i ? "," : "") + std::string(R"({"id":)") + std::to_string(idsAndGroups[i].first) +
                    R"(,"groupId":)" + std::to_string(idsAndGroups[i].second) + "}";
        return text + "]";
    }
    int GroupOf(int id) const { return TileLibrary::Instance()->GetItem(id)->groupId; }

    bool registry = Testing::EnsureRegistry();
    Core::Shared<LumoraLevelRound> round = Engines::BaseLevelRound::Create<LumoraLevelRound>();
    Engines::CompositeLevel level;
};

TEST_F(MarksInfoTest, MarksGetPicturesOfAsManyGroupsAsTheLibraryHas) {
    std::vector<std::pair<int, int>> records;
    // Ids 1 and 9 share group 1, ids 8 and 16 share group 8.
    for (int id = 1; id <= 16; ++id) records.push_back({id, (id - 1) % 8 + 1});  // eight groups of two
    Testing::LoadLibrary(Tiles(records));
    LevelPlan plan;
    plan.tiles = Engines::Testing::RowOfTiles(std::vector<int>(18, 0));
    plan.variationCount = 6;
    ImportPages(level, {plan}, 1);
    ASSERT_EQ(round->Load(*level.GetPageLevels()[0]), 0);
    const auto& info = round->MarksInfo();
    EXPECT_EQ(info.UsedMarkIds(), (std::vector<int>{1, 2, 3, 4, 5, 6}));
    // The table is indexed by mark id, so marks 1 to 6 need seven entries, and entry 0 belongs to
    // no mark in use.
    ASSERT_EQ(info.MarkIconIndexesByMarkId().size(), 7u);
    EXPECT_EQ(info.MarkIconIndexesByMarkId()[0], 0);
    std::set<int> ids, groups;
    for (int mark = 1; mark <= 6; ++mark) {
        ids.insert(info.MarkIconIndexesByMarkId()[mark]);
        groups.insert(GroupOf(info.MarkIconIndexesByMarkId()[mark]));
    }
    // No particular pictures are expected, only that the six marks get six different ones from six
    // different groups; eight groups leave room for that.
    EXPECT_EQ(ids.size(), 6u);
    EXPECT_EQ(groups.size(), 6u);
    round->Clear();
    EXPECT_TRUE(round->MarksInfo().UsedMarkIds().empty());
    EXPECT_TRUE(round->MarksInfo().MarkIconIndexesByMarkId().empty());
}

TEST_F(MarksInfoTest, ACustomBoardShowsEachMarksOwnPicture) {
    ImportPages(level, {RowPage({2, 2, 2, 5, 5, 5, 9, 9, 9})}, 1);
    ASSERT_EQ(round->Load(*level.GetPageLevels()[0]), 0);
    EXPECT_EQ(round->MarksInfo().UsedMarkIds(), (std::vector<int>{2, 5, 9}));
    // The highest mark is 9, so the table has ten entries; marks 2, 5 and 9 hold their own ids and
    // unused places hold 0.
    EXPECT_EQ(round->MarksInfo().MarkIconIndexesByMarkId(), (std::vector<int>{0, 0, 2, 0, 0, 5, 0, 0, 0, 9}));
}

TEST_F(MarksInfoTest, DrawingSurvivesRecordsWithoutAGroupAndSparseGroupsAndRefusesTooManyMarks) {
    // Group ids 0 and -3 (no group), and one far out: every record can still be drawn, never short.
    Testing::LoadLibrary(Tiles({{1, 0}, {2, -3}, {3, 1}, {4, 1}, {5, 900000}, {6, 2}}));
    for (int attempt = 0; attempt < 20; ++attempt) {
        auto drawn = LumoraLevelRoundMarksInfo::DrawPictureIds(6);
        // A repeated id would shrink the set, so the full set shows that no record was left out.
        // The loop repeats the draw because one good result could be luck.
        std::set<int> distinct(drawn.begin(), drawn.end());
        EXPECT_EQ(distinct, (std::set<int>{1, 2, 3, 4, 5, 6}));
    }
    try {
        LumoraLevelRoundMarksInfo::DrawPictureIds(7);
        FAIL();
    } catch (const std::runtime_error& error) {
        EXPECT_STREQ(error.what(), "Too many variations in level!");
    }
}

}  // namespace
}  // namespace Quorlin::Game
