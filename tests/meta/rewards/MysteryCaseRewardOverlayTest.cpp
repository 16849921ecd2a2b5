/*
 * Drives the mystery case overlay through whole showings and checks how a won set is split into
 * grand prize and cells, where each reward flies, and what is credited and logged. A showing goes
 * in a fixed order: Load and Show, a wait until taps are taken, a tap that opens the present,
 * another wait, a tap that sends the rewards off, then the close callback that raises `closed`.
 * The ladder's top reaches the overlay through a static hook that reads the running test's
 * `topReached`, so the hook is set and cleared around each test.
 */
#include <gtest/gtest.h>

#include "library/core/LocaleLibrary.h"
#include "library/rewards/DropItem.h"
#include "meta/rewards/MysteryCaseRewardOverlay.h"
#include "meta/rewards/RewardOverlayFixture.h"
#include "meta/rewards/RewardPresenter.h"
#include "net/analytics/GameAnalyticsController.h"
#include "shell/flights/UIDrop.h"
#include "stage/canvas/graphics/Text.h"
#include "stage/canvas/layout/LayoutGroup.h"
#include "support/RecordingAnalytics.h"
#include "ui/windows/WindowsHider.h"

namespace Quorlin::Game::Testing {
namespace {

constexpr int GrandPrize = 300;

/// The mystery case's overlay from its template; the ladder's top and the grand prize of 300 are
/// the test's to set.
class MysteryCaseRewardOverlayTest : public RewardOverlayFixture<MysteryCaseRewardOverlay> {
protected:
    MysteryCaseRewardOverlayTest() : RewardOverlayFixture("mysterycase/MysteryCaseRewardOverlay") {}

    void SetUp() override {
        RewardOverlayFixture::SetUp();
        GameAnalyticsController::InitializeServices({analytics});
        // The lambda reads `topReached` when it is called, not here, so a test can change the flag
        // after SetUp and the next call sees the new value.
        MysteryCaseRewardOverlay::CurrentLadderTop = [this] {
            return MysteryCaseRewardOverlay::LadderTop{topReached, GrandPrize};
        };
        auto& texts = LocaleLibrary::Instance()->Locale()->overlays.mysteryCaseReward;
        texts.withGrandPrizeTitle = "Big prize won!";
        texts.withoutGrandPrizeTitle = "Your prizes";
    }
    void TearDown() override {
        // The hook is static and holds `this`, so it has to be emptied before the fixture object
        // goes; otherwise a later call would read a destroyed test.
        MysteryCaseRewardOverlay::CurrentLadderTop = {};
        GameAnalyticsController::Reset();
        RewardOverlayFixture::TearDown();
    }

    // Fake is the default because most tests here look at cells, flights and counters; a test that
    // checks the credit itself passes All.
    void Show(const Drops& drops, DropManagement mode = DropManagement::Fake) {
        overlay->Load(drops, CountClose(), mode);
        ShowLoaded();
    }
    void Tap() { overlay->Hider()->OnHiderClick.Raise(); }
    bool WaitForTaps() {
        return WaitFor([this] { return overlay->IsInteractionAllowed(); }, 5.0f);
    }
    /// Opens the present and waits until the cells rest.
    void Open() {
        // The first wait covers the transition in, the second the unpacking. An ASSERT in this
        // helper ends only the helper, so the calling test goes on to its own checks after a
        // failure.
        ASSERT_TRUE(WaitForTaps());
        Tap();
        ASSERT_TRUE(WaitForTaps());
    }
    /// The labels of the cells, row by row.
    std::vector<std::string> CellLabels() const {
        std::vector<std::string> labels;
        for (const auto& row : overlay->Rows())
            for (const auto& child : row->GetNode().Children())
                if (auto cell = child->GetComponent<UIDrop>()) labels.push_back(cell->Label()->GetText());
        return labels;
    }
    std::string Title() const { return overlay->GetNode().Find("title")->GetComponent<Stage::Text>()->GetText(); }

    Shared<RecordingAnalytics> analytics = MakeShared<RecordingAnalytics>(1);
    bool topReached = true;
};

TEST_F(MysteryCaseRewardOverlayTest, TheGrandPrizeIsSplitOffTheHardWinOnlyWhenTheWinCoversIt) {
    // With the top reached and 500 hard won, 300 goes to the grand prize and a cell keeps 500 -
    // 300 = 200. At exactly 300 nothing is left, so there is no hard cell, while 200 is below the
    // prize and stays whole. Below the top even 500 is not split.
    struct Case {
        const char* name;
        bool top;
        int hard;
        bool grandPrize;
        std::vector<std::string> labels;  // soft first: the cells go by weight
        std::vector<int> hardRises;       // in the order the icons land
    } cases[] = {
        {"top, 500 won", true, 500, true, {"40", "200"}, {300, 200}},
        {"top, exactly the grand prize", true, 300, true, {"40"}, {300}},
        {"top, less than the grand prize", true, 200, false, {"40", "200"}, {200}},
        {"below the top", false, 500, false, {"40", "500"}, {500}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        topReached = c.top;
        const Drops won = Drops::CreateMoneyDrop(40, c.hard);
        Show(won);
        Open();
        EXPECT_EQ(overlay->ShowsGrandPrize(), c.grandPrize);
        EXPECT_EQ(overlay->GrandPrize()->ActiveSelf(), c.grandPrize);
        EXPECT_EQ(CellLabels(), c.labels);
        // Currency id 2 is the hard one. The split has to work on the overlay's own amounts: `won`
        // still reads 500 after a showing that displayed 300 and 200.
        EXPECT_EQ(won.GetMoneyDropByCurrencyId(2)->value, c.hard) << "the caller's set keeps its amount";
        EXPECT_EQ(Title(), c.grandPrize ? "Big prize won!" : "Your prizes");
        if (c.grandPrize) {
            EXPECT_EQ(overlay->GrandPrize()->Find("count")->GetComponent<Stage::Text>()->GetText(), "300");
            EXPECT_EQ(overlay->DropsRoot()->GetNode().Name(), "prizeDrops");
        }

        // `closed` keeps growing over the cases, so the close is measured against its value just
        // before the tap.
        const int before = closed;
        Tap();
        std::vector<int> hardRises;
        int softRise = 0;
        for (const auto& change : Watch(2.0f)) {
            // Steps that moved only the soft counter have a zero hard change and are left out;
            // what remains is the order in which the hard icons landed.
            if (change.hard) hardRises.push_back(change.hard);
            softRise += change.soft;
        }
        EXPECT_EQ(hardRises, c.hardRises) << "the grand prize lands just before its cell";
        EXPECT_EQ(softRise, 40);
        ASSERT_EQ(closed, before + 1);
        EXPECT_FALSE(overlay->GrandPrize()->ActiveSelf());
        Frames(2, Frame);
    }
}

TEST_F(MysteryCaseRewardOverlayTest, RowsTakeFourCellsAndEveryRewardFliesToItsOwnCounter) {
    topReached = false;
    // Soft, hard, lives and six boosts make 9 cells, which fill rows of 4, 4 and 1.
    Drops won = Drops::CreateMoneyDrop(10, 20);
    won.lives = MakeShared<LivesDropItem>(2);
    for (int boost = 1; boost <= 6; ++boost) won.boosts.push_back(MakeShared<BoostDropItem>(boost, 1));
    // Quest window or not, money flies to its own counters here.
    RewardOverlay::IsQuestWindowOpen = [] { return true; };
    Show(won);
    Open();
    // The destinations below are read after the hook is emptied, so they are the ones chosen while
    // it still answered true. Open cannot skip this line, since its ASSERTs return only from Open.
    RewardOverlay::IsQuestWindowOpen = {};
    const auto& rows = overlay->Rows();
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0]->GetNode().ChildCount(), 4u);
    EXPECT_EQ(rows[1]->GetNode().ChildCount(), 4u);
    EXPECT_EQ(rows[2]->GetNode().ChildCount(), 1u);
    std::map<std::string, std::string> destinations;
    // Keys are "type:id", so "1:1" is the soft currency, "1:2" the hard one and "2:1" the boost
    // with id 1.
    for (const auto& info : overlay->Drops_())
        destinations[std::to_string(info.DropItem->type) + ":" + std::to_string(info.DropItem->id)] =
            info.Destination->Name();
    EXPECT_EQ(destinations["1:1"], "softAnchor");
    EXPECT_EQ(destinations["1:2"], "hardAnchor");
    EXPECT_EQ(destinations["3:3"], "healthAnchor");
    EXPECT_EQ(destinations["2:1"], "playAnchor");
    Tap();
    EXPECT_GE(SecondsUntilClosed(), 0);
}

TEST_F(MysteryCaseRewardOverlayTest, AllCreditsAndLogsWithTheShowingsTagsEvenWhenNoneWereGiven) {
    const int hard = Money()->GetHardCount();
    Show(Drops::CreateMoneyDrop(0, 25), DropManagement::All);
    // The real count has risen before any tap: with All the credit belongs to the load, not to the
    // flights. 25 is below the grand prize of 300, so the set is not split although the top is
    // reached.
    EXPECT_EQ(Money()->GetHardCount(), hard + 25);
    auto logged = analytics->Named("DROP_CHANGED_META");
    ASSERT_EQ(logged.size(), 1u);
    EXPECT_EQ(logged[0].Text("place"), "");
    EXPECT_EQ(logged[0].Text("type"), "");
    Open();
    Tap();
    ASSERT_GE(SecondsUntilClosed(), 0);

    overlay->Load(Drops::CreateMoneyDrop(0, 5), "mystery_case", "mystery_case", "claim", CountClose(),
                  DropManagement::All);
    ShowLoaded();
    logged = analytics->Named("DROP_CHANGED_META");
    // The recorder keeps entries from both showings, so the second load's entry is at index 1.
    ASSERT_EQ(logged.size(), 2u);
    EXPECT_EQ(logged[1].Text("place"), "mystery_case");
    EXPECT_EQ(logged[1].Text("status"), "claim");
    Open();
    Tap();
    ASSERT_GE(SecondsUntilClosed(), 0);
}

TEST_F(MysteryCaseRewardOverlayTest, ACurrencyWithoutACounterIsLoggedAndFliesToThePlayAnchor) {
    topReached = false;
    Drops won;
    won.money.push_back(MakeShared<MoneyDropItem>(3, 5));
    Show(won);
    Open();
    ASSERT_EQ(overlay->Drops_().size(), 1u);
    EXPECT_EQ(overlay->Drops_()[0].Destination->Name(), "playAnchor");
    EXPECT_FALSE(errors.empty());
    // The logged error is expected here; the list is emptied once it has been checked.
    errors.clear();
    Tap();
    EXPECT_GE(SecondsUntilClosed(), 0);
    EXPECT_EQ(closed, 1);
}

}  // namespace
}  // namespace Quorlin::Game::Testing
