/*
 * Follows winnings from gain to payment: gains are kept in the save's unclaimedDrop until
 * GiveReward or ClaimUnclaimedReward credits them and opens a reward overlay. Overlays stands in
 * for the windows and holds the done callback until the test calls Close, so a restart or a phase
 * end can fall between the credit and the closing. Two template bodies run the same story for the
 * mystery case and the wheel, each with the other event disabled. The remaining tests cover phase
 * ends and a repeated set-up.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "events/timed/TimedEventsFixture.h"
#include "library/rewards/DropItem.h"
#include "library/rewards/Drops.h"
#include "player/controllers/MoneyController.h"
#include "player/save/MoneyData.h"
#include "player/save/PlayerData.h"
#include "player/save/events/EventItem.h"

namespace Quorlin::Game::Testing {
namespace {

constexpr int Soft = MoneyController::SOFT_ID;
constexpr int Hard = MoneyController::HARD_ID;

DropData Currency(int currencyId, int count) {
    DropData record;
    record.id = DropItem::CURRENCY_DROP;
    record.data.currency = std::vector<DropData::Currency>{{currencyId, count}};
    return record;
}

/// One prize as the windows hand it in.
Shared<DropItem> Prize(int currencyId, int count) {
    // The Drops object is a temporary; the shared pointer to its first item outlives it.
    return Drops(DropDataList{Currency(currencyId, count)}).GetAllDropItems().front();
}

/// The reward overlays: each stays open until the test closes it.
class Overlays : public ITimedEventOverlayPort {
public:
    void ShowMysteryCaseRewardOverlay(const Drops& drops, Core::Callback<void()> onDone,
                                      EDropManagement dropManagement) override {
        Open(drops, std::move(onDone), dropManagement);
    }
    void ShowRewardOverlay(const Drops& drops, Core::Callback<void()> onDone, EDropManagement dropManagement,
                           const std::string& /*title*/, bool, bool, bool) override {
        Open(drops, std::move(onDone), dropManagement);
    }
    void Close() {
        // Emptied before the call, so an overlay opened from within the callback can store its own
        // without having it wiped afterwards. An overlay must be open when Close runs.
        auto done = std::exchange(onDone, {});
        done();
    }

    // One entry for each overlay opened, in order. The list survives Restart, because the test
    // owns this object and not the session.
    std::vector<int> shownHard;
    std::vector<EDropManagement> modes;
    Core::Callback<void()> onDone;

private:
    void Open(const Drops& drops, Core::Callback<void()> done, EDropManagement mode) {
        auto money = drops.GetMoneyDropByCurrencyId(Hard);
        // A payment without hard currency is noted as 0, so overlays that show only soft currency
        // are counted too.
        shownHard.push_back(money ? money->value : 0);
        modes.push_back(mode);
        // One callback is held at a time: a second overlay opened before Close replaces the first
        // one's.
        onDone = std::move(done);
    }
};

class WinningsTest : public TimedEventsTest {
protected:
    void SetUp() override {
        TimedEventsTest::SetUp();
        overlays = MakeShared<Overlays>();
        // The base TearDown resets the ports, so this class needs no TearDown of its own.
        TimedEventPorts::Overlays = overlays;
    }
    int HardCount() const { return player->Money()->GetHardCount(); }
    // Reads the written save and not the running player, so beside HardCount it tells whether a
    // credit has reached the store. A currency without an entry counts as 0.
    static int StoredHard(const Save::PlayerData& data) {
        for (const auto& counts : data.moneyData->currencyCounts)
            if (counts->currencyId == Hard) return counts->count;
        return 0;
    }

    /// Winnings of a game stopped mid-run reach the player once: at the next start, also when
    /// the game stops again while they are being shown.
    template <class Event>
    void WinningsLeftByAKilledGameArePaidOnce(Event event) {
        // The event parameter is a callable that asks the player for the controller each time.
        // Restart disposes the player, so a Ref taken before it would belong to the ended session.
        Launch();
        Tick();
        ASSERT_TRUE(event()->IsActive());
        const int before = HardCount();
        event()->UpdateGainedRewards(*Prize(Hard, 7));
        event()->UpdateGainedRewards(*Prize(Hard, 5));
        Tick();  // the periodic save writes them
        // The gains of 7 and 5 share one record. Adding the sizes of both events lets this body
        // serve either one, since the disabled event contributes nothing.
        ASSERT_EQ(StoredData()->mysteryCaseEventItem->unclaimedDrop.size() +
                      StoredData()->whellOfFortuneEventItem->unclaimedDrop.size(),
                  1u);

        Restart();
        // Starting again pays nothing by itself; the 7 + 5 = 12 wait for ClaimUnclaimedReward.
        EXPECT_EQ(HardCount(), before);
        int closed = 0;
        event()->ClaimUnclaimedReward(Core::Callback<void()>::Unowned([&] { ++closed; }));
        // The credit comes while the overlay is still open. The test never closes that overlay, so
        // this claim's callback does not run and closed stays 0 until the second claim.
        EXPECT_EQ(HardCount(), before + 12);
        ASSERT_EQ(overlays->shownHard, std::vector<int>{12});
        EXPECT_EQ(overlays->modes.back(), EDropManagement::Fake) << "credited already";
        const auto stored = StoredData();
        EXPECT_EQ(StoredHard(*stored), before + 12) << "written with the credit";
        EXPECT_TRUE(stored->mysteryCaseEventItem->unclaimedDrop.empty());
        EXPECT_TRUE(stored->whellOfFortuneEventItem->unclaimedDrop.empty());

        Restart();  // stopped while the overlay was still open
        EXPECT_EQ(HardCount(), before + 12);
        event()->ClaimUnclaimedReward(Core::Callback<void()>::Unowned([&] { ++closed; }));
        EXPECT_EQ(closed, 1) << "nothing left: answered at once";
        EXPECT_EQ(overlays->shownHard.size(), 1u);
        EXPECT_EQ(HardCount(), before + 12);
    }

    static int Count(const DropDataList& records, int currencyId) {
        auto money = Drops(records).GetMoneyDropByCurrencyId(currencyId);
        return money ? money->value : 0;
    }

    /// Winnings an earlier game left unpaid survive the next game: its gains are stored after
    /// them, a lost level takes out only its own, the end of the game pays only its own, and the
    /// claim pays the earlier ones once.
    template <class Event>
    void EarlierWinningsSurviveTheNextGame(Event event) {
        Launch();
        Tick();
        ASSERT_TRUE(event()->IsActive());
        const int hard = HardCount();
        const int soft = player->Money()->GetSoftCount();
        const auto none = Core::Callback<void()>::Unowned([] {});
        event()->UpdateGainedRewards(*Prize(Hard, 7));
        Tick();
        Restart();  // the game was left with 7 unpaid, and the claim has not run

        event()->UpdateGainedRewards(*Prize(Soft, 30));
        EXPECT_EQ(Count(event()->UnclaimedReward(), Hard), 7) << "kept beside the new gain";
        EXPECT_EQ(Count(event()->UnclaimedReward(), Soft), 30);
        // Takes this game's 30 out of the unclaimed records but not out of the game's own gains,
        // which is how the copy below can bring them back.
        event()->ResetUnclaimedReward();  // a lost level or an empty landing
        EXPECT_EQ(Count(event()->UnclaimedReward(), Hard), 7);
        EXPECT_EQ(Count(event()->UnclaimedReward(), Soft), 0);
        event()->CopyGainedRewardsInUnclaimedReward();  // continued
        EXPECT_EQ(Count(event()->UnclaimedReward(), Soft), 30);
        // Pays the 30 soft alone; the earlier 7 hard stay in the save for the claim, so this
        // overlay notes 0 hard.
        event()->GiveReward(none);
        overlays->Close();
        EXPECT_EQ(player->Money()->GetSoftCount(), soft + 30);
        EXPECT_EQ(HardCount(), hard);
        EXPECT_EQ(Count(StoredData()->mysteryCaseEventItem->unclaimedDrop, Hard) +
                      Count(StoredData()->whellOfFortuneEventItem->unclaimedDrop, Hard),
                  7)
            << "written with the credit";

        // Another game runs when the claim comes: it pays the earlier records only.
        event()->ResetEventData(false);
        event()->UpdateGainedRewards(*Prize(Soft, 10));
        event()->ClaimUnclaimedReward(none);
        overlays->Close();
        EXPECT_EQ(HardCount(), hard + 7);
        EXPECT_EQ(player->Money()->GetSoftCount(), soft + 30);
        EXPECT_EQ(Count(event()->UnclaimedReward(), Hard), 0);
        EXPECT_EQ(Count(event()->UnclaimedReward(), Soft), 10);
        event()->GiveReward(none);
        overlays->Close();
        EXPECT_EQ(player->Money()->GetSoftCount(), soft + 40);
        EXPECT_TRUE(event()->UnclaimedReward().empty());
        // In order: the 30 soft, the claimed 7 hard, then the 10 soft.
        EXPECT_EQ(overlays->shownHard, (std::vector<int>{0, 7, 0}));
    }

    Shared<Overlays> overlays;
};

TEST_F(WinningsTest, MysteryCaseWinningsAnEarlierGameLeftSurviveTheNextGame) {
    Disable(WheelId);
    EarlierWinningsSurviveTheNextGame([this] { return Mystery(); });
}

TEST_F(WinningsTest, WheelWinningsAnEarlierVisitLeftSurviveTheNextVisit) {
    Disable(MysteryCaseId);
    EarlierWinningsSurviveTheNextGame([this] { return Wheel(); });
}

TEST_F(WinningsTest, MysteryCaseWinningsLeftByAKilledGameArePaidOnce) {
    Disable(WheelId);
    WinningsLeftByAKilledGameArePaidOnce([this] { return Mystery(); });
}

TEST_F(WinningsTest, WheelWinningsLeftByAKilledGameArePaidOnce) {
    Disable(MysteryCaseId);
    WinningsLeftByAKilledGameArePaidOnce([this] { return Wheel(); });
}

TEST_F(WinningsTest, TheMysteryCaseHandsAGameWinningsOutOnceWhenThePhaseEndsDuringTheOverlay) {
    const auto begin = static_cast<std::int32_t>(std::time(nullptr)) + 10'000;
    Rhythm(MysteryCaseId, begin, 100, 200);
    Disable(WheelId);
    Launch();
    // Ten seconds before the phase ends at begin + 100, so the payment can start inside the phase
    // and its overlay stay open past the end.
    TickAt(begin + 90);
    auto mystery = Mystery();
    ASSERT_TRUE(mystery->IsActive());
    const int before = HardCount();
    mystery->UpdateGainedRewards(*Prize(Hard, 9));

    // The player leaves through the quit window; the phase ends while the overlay is shown, and
    // the main window, still open under it, gives the rewards on the expiry.
    int done = 0;
    mystery->OnTimerExpired.Add(mystery.Get(),
                                [&] { mystery->GiveReward(Core::Callback<void()>::Unowned([&] { ++done; })); });
    mystery->GiveReward(Core::Callback<void()>::Unowned([&] { ++done; }));
    EXPECT_EQ(HardCount(), before + 9);
    TickAt(begin + 100);
    // This 1 comes from the expiry handler's GiveReward. The first call's callback still waits in
    // the overlay and makes it 2 on Close.
    EXPECT_EQ(done, 1) << "nothing left to give: answered at once";
    overlays->Close();
    EXPECT_EQ(done, 2);
    EXPECT_EQ(overlays->shownHard, std::vector<int>{9});
    EXPECT_EQ(HardCount(), before + 9);
    EXPECT_TRUE(mystery->UnclaimedReward().empty());
    const auto claims = AnalyticsRecords("DROP_CHANGED_META", "mystery_case");
    ASSERT_EQ(claims.size(), 1u) << "logged for the one payment";
    EXPECT_EQ(claims[0].Text("place"), "mystery_case");
    EXPECT_EQ(claims[0].Text("status"), "claim");
    EXPECT_EQ(claims[0].Int("step"), mystery->CurrentLevel());
}

TEST_F(WinningsTest, TheWheelKeepsAVisitsGainsThroughThePhaseEndAndPaysThemWhenTheVisitEnds) {
    const auto begin = static_cast<std::int32_t>(std::time(nullptr)) + 10'000;
    Rhythm(WheelId, begin, 100, 200);
    Disable(MysteryCaseId);
    Launch();
    TickAt(begin + 10);
    auto wheel = Wheel();
    ASSERT_TRUE(wheel->IsActive());
    const int soft = player->Money()->GetSoftCount();

    // Marks the window as open, which is what lets the gains outlive the phase end below.
    wheel->WindowShowedOnEventStart();
    wheel->PrepareRewards();
    wheel->OnSpinDone(*wheel->RewardItems().at(1));  // 100 coins
    // One showing, so that the count's return to 0 at the phase end can be seen.
    wheel->OnAdsShowed();
    TickAt(begin + 100);
    ASSERT_FALSE(wheel->IsActive());
    EXPECT_EQ(wheel->UnclaimedReward().size(), 1u) << "kept while the window is open";
    EXPECT_EQ(wheel->ShowAdsCount(), 0) << "the rest of the phase is reset";
    EXPECT_TRUE(wheel->NeedToShowEventWindow());
    wheel->GiveReward(Core::Callback<void()>::Unowned([] {}));
    // Runs while the overlay is still open and must not lose the payment. The visit is over from
    // here, so the next phase end drops gains again.
    wheel->ResetEventData(false);
    overlays->Close();
    EXPECT_EQ(player->Money()->GetSoftCount(), soft + 100);
    EXPECT_TRUE(wheel->UnclaimedReward().empty());

    // Without an open window the phase end drops what was not claimed.
    TickAt(begin + 300);
    // 100 seconds of phase and 200 of pause put the next start at begin + 300.
    ASSERT_TRUE(wheel->IsActive());
    wheel->OnSpinDone(*wheel->RewardItems().at(1));
    TickAt(begin + 400);
    EXPECT_TRUE(wheel->UnclaimedReward().empty());
    EXPECT_TRUE(wheel->GainedRewardsDrops().IsEmpty());
    // Still the 100 of the first visit: the second phase's coins were dropped without being
    // credited.
    EXPECT_EQ(player->Money()->GetSoftCount(), soft + 100);
}

TEST_F(WinningsTest, TheWheelKeepsAVisitsGainsWhenItsEventIsSetUpAgainUnderTheOpenWindow) {
    Disable(MysteryCaseId);
    Launch();
    Tick();
    auto wheel = Wheel();
    ASSERT_TRUE(wheel->IsActive());
    const int soft = player->Money()->GetSoftCount();
    const auto none = Core::Callback<void()>::Unowned([] {});

    wheel->WindowShowedOnEventStart();
    wheel->PrepareRewards();
    wheel->OnSpinDone(*wheel->RewardItems().at(1));  // 100 coins
    Finalize();                                      // the player's finalisation again
    // Unlike Restart, a second Finalize keeps the player's controllers, so the Ref taken earlier
    // stays usable.
    ASSERT_EQ(Wheel().Get(), wheel.Get()) << "the same controller";
    EXPECT_EQ(Count(wheel->UnclaimedReward(), MoneyController::SOFT_ID), 100);
    wheel->GiveReward(none);
    wheel->ResetEventData(false);
    overlays->Close();
    EXPECT_EQ(player->Money()->GetSoftCount(), soft + 100) << "paid when the visit ends";

    // Without an open window the set-up starts afresh.
    wheel->UpdateGainedRewards(*Prize(Soft, 30));
    Finalize();
    EXPECT_TRUE(wheel->GainedRewardsDrops().IsEmpty());
}

}  // namespace
}  // namespace Quorlin::Game::Testing
