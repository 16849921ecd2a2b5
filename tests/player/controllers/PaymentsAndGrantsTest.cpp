/*
 * Runs payments and grants through a whole started player and checks the real balances against the
 * displayed ones. An instant operation moves both at once. An animated one moves the real balance
 * immediately, returns a transaction id and moves the display as parts carrying that id land. When
 * the last open grant closes, the display is realigned with the real values. FakeHud stands behind
 * three HUD ports, recording requests and holding flight callbacks until a test releases them.
 */
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>

#include "library/rewards/Drops.h"
#include "library/rewards/Price.h"
#include "player/controllers/DecorController.h"
#include "player/controllers/DropController.h"
#include "player/controllers/LiveController.h"
#include "player/controllers/MoneyController.h"
#include "player/controllers/NpcController.h"
#include "player/controllers/PlayerFixture.h"
#include "player/controllers/PriceController.h"
#include "player/save/PlayerData.h"
#include "player/save/events/DailyBonusData.h"
#include "player/save/level/LivesData.h"
#include "player/save/story/NpcData.h"

namespace Quorlin::Game::Testing {
namespace {

/// The HUD's flights and windows as the rules reach them: what was asked is written down, and
/// finishing the running flights lands what the test gave it to land.
class FakeHud : public IRewardFlightPort, public IBankWindowPort, public IHudOverlayPort {
public:
    void ShowHudDrop(const Drops&, float, float, std::int32_t transactionId, std::int32_t, float,
                     std::int32_t previewType, Callback<void()> onComplete, bool, bool) override {
        flights.push_back(transactionId);
        previews.push_back(previewType);
        // Kept rather than called, so a test decides when the flight lands and can check the state
        // before it.
        flightDone = std::move(onComplete);
    }
    void CompleteRunningFlights() override {
        ++completed;
        // The callback is moved out and the member emptied before the call, so a landing happens
        // once even if it leads back into this method.
        auto land = std::move(landOnComplete);
        landOnComplete = {};
        if (land) land();
    }
    void OpenBankWindow(bool queued, const std::string&, const std::string&, Callback<void()>, bool) override {
        opened.push_back(queued ? "bank queued" : "bank");
    }
    void ShowMetaTutorialOverlay(bool fromQuest, const std::string& tag) override {
        opened.push_back(std::string("meta tutorial") + (fromQuest ? " from quest" : "") + tag);
    }
    void ShowQuestRewardOverlay(const Drops&, Callback<void()>, std::int32_t, const std::string&) override {}

    std::vector<std::int32_t> flights;
    std::vector<std::int32_t> previews;
    Callback<void()> flightDone;
    int completed = 0;
    std::function<void()> landOnComplete;
    std::vector<std::string> opened;
};

class PaymentsAndGrantsTest : public PlayerTest {
protected:
    void SetUp() override {
        PlayerTest::SetUp();
        hud = std::make_shared<FakeHud>();
        // The aliasing constructor gives the three ports one shared ownership count, each pointing
        // at its own base of the same FakeHud. What any port receives can therefore be read
        // through hud.
        PlayerPorts::RewardFlights = Shared<IRewardFlightPort>(std::shared_ptr<IRewardFlightPort>(hud, hud.get()));
        PlayerPorts::BankWindow = Shared<IBankWindowPort>(std::shared_ptr<IBankWindowPort>(hud, hud.get()));
        PlayerPorts::HudOverlays = Shared<IHudOverlayPort>(std::shared_ptr<IHudOverlayPort>(hud, hud.get()));
        // The ports are filled before the player starts, so a port used during the start already
        // reaches the fake. The controllers below exist only once the player does.
        StartPlayer();
        money = player->Money();
        lives = player->Lives();
        price = player->Price();
        drop = player->Drop();
    }

    // Builds a price from currency 1 (soft), currency 2 (hard) and lives. A zero amount of money
    // adds no item, while the lives item is present even when its count is 0.
    static Price Cost(int soft, int hard = 0, int livesCount = 0) {
        Price cost;
        if (soft) cost.moneyPriceItems.push_back(MakeShared<MoneyPriceItem>(1, soft));
        if (hard) cost.moneyPriceItems.push_back(MakeShared<MoneyPriceItem>(2, hard));
        cost.lives = MakeShared<LivesPriceItem>(livesCount);
        return cost;
    }
    // The lives item is set even for 0, so money-only rewards also cover a lives part with nothing
    // to land.
    static Drops Reward(int soft, int livesCount = 0) {
        Drops reward = Drops::CreateMoneyDrop(soft, 0);
        reward.lives = MakeShared<LivesDropItem>(livesCount);
        return reward;
    }

    std::shared_ptr<FakeHud> hud;
    Ref<MoneyController> money;
    Ref<LiveController> lives;
    Ref<PriceController> price;
    Ref<DropController> drop;
};

TEST_F(PaymentsAndGrantsTest, AnimatedPaymentTakesTheRealPriceAtOnceAndTheDisplayedOnePartByPart) {
    // The real balance drops from 100 to 70 at once. Three parts of 10 then take the display
    // through 90 and 80 to 70, and the third one covers the price of 30 and removes the
    // transaction.
    const int id = price->PayAnimatedPrice(Cost(30));
    EXPECT_EQ(money->GetSoftCount(), 70);
    EXPECT_EQ(money->GetFakeSoftCount(), 100);
    for (int landed = 1; landed <= 3; ++landed) {
        price->PayPricePart(MoneyPriceItem(1, 10), id);
        EXPECT_EQ(money->GetFakeSoftCount(), 100 - 10 * landed);
        EXPECT_EQ(price->Transactions().size(), landed < 3 ? 1u : 0u);
    }
    // A part of a closed transaction still moves the display; the next realignment mends it.
    price->PayPricePart(MoneyPriceItem(1, 10), id);
    EXPECT_EQ(money->GetFakeSoftCount(), 60);
}

TEST_F(PaymentsAndGrantsTest, TransactionIdsGrowAcrossClearAndEarlierFlightsLandFirst) {
    const int first = price->GetTransactionId(Cost(10));
    // Set after the first id was taken, so it is the request for the second id that triggers this
    // landing. It pays the first price in full, which leaves one open transaction.
    hud->landOnComplete = [&] { price->PayPricePart(MoneyPriceItem(1, 10), first); };
    const int second = price->GetTransactionId(Cost(5));
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
    // Each request for an id asks the HUD to finish its running flights, including the first, when
    // nothing was set to land.
    EXPECT_EQ(hud->completed, 2);
    ASSERT_EQ(price->Transactions().size(), 1u) << "the first was settled by its landing flights";
    // Clear drops the open transactions but not the id counter. Were the counter to restart at 0,
    // a late part of an old flight could be booked on a new payment with the same id.
    price->Clear();
    price->Init();
    EXPECT_EQ(price->GetTransactionId(Cost(5)), 2);
}

TEST_F(PaymentsAndGrantsTest, CheckingAPriceTestsEveryItem) {
    EXPECT_TRUE(price->CheckCanPayPrice(Cost(0)));
    // The limits are inclusive: exactly 100 soft and 5 lives can be paid, while 101 soft or 6
    // lives cannot. One item that falls short refuses the whole price, as the 1 hard below shows
    // although the 10 soft are covered.
    EXPECT_TRUE(price->CheckCanPayPrice(Cost(100, 0, 5)));
    EXPECT_FALSE(price->CheckCanPayPrice(Cost(101)));
    EXPECT_FALSE(price->CheckCanPayPrice(Cost(10, 1)));
    EXPECT_FALSE(price->CheckCanPayPrice(Cost(0, 0, 6)));

    price->PayInstantPrice(Cost(40, 0, 2));
    EXPECT_EQ(money->GetSoftCount(), 60);
    EXPECT_EQ(money->GetFakeSoftCount(), 60);
    EXPECT_EQ(lives->Count(), 3);
    EXPECT_EQ(lives->FakeCount(), 3);
}

TEST_F(PaymentsAndGrantsTest, PriceThatCannotBePaidSendsThePlayerWhereTheCurrencyComesFrom) {
    // Missing soft currency alone leads to the meta tutorial. When hard currency is missing as
    // well, the bank takes precedence. The third price is covered by the 100 soft, so nothing
    // opens for it.
    price->ShowCantPayPrice(Cost(500), {});
    price->ShowCantPayPrice(Cost(500, 5), {});
    price->ShowCantPayPrice(Cost(50), {});
    EXPECT_EQ(hud->opened, (std::vector<std::string>{"meta tutorial", "bank"}));
}

TEST_F(PaymentsAndGrantsTest, UnknownPricePartChangesNothing) {
    struct OtherPart : PriceItem {
        OtherPart() : PriceItem(2, 1, 10) {}
        Shared<Stage::Sprite> GetPreview() const override { return {}; }
    };
    // A part that is neither money nor lives is ignored without an exception, and both displayed
    // counts keep their starting values.
    price->PayPriceItem(OtherPart());
    EXPECT_EQ(money->GetFakeSoftCount(), 100);
    EXPECT_EQ(lives->FakeCount(), 5);
}

TEST_F(PaymentsAndGrantsTest, InstantGrantRaisesRealAndDisplayedValuesUpToTheMaximum) {
    // This lowers the real and the displayed count from 5 to 3. The grant of 5 would then give 8,
    // but both stop at the maximum of 5.
    player->Lives()->ChangeLiveDatas(-2, false);
    drop->ApplyInstantDrop(Reward(50, 5));
    EXPECT_EQ(money->GetSoftCount(), 150);
    EXPECT_EQ(money->GetFakeSoftCount(), 150);
    EXPECT_EQ(lives->Count(), 5);
    EXPECT_EQ(lives->FakeCount(), 5);
}

TEST_F(PaymentsAndGrantsTest, AnimatedGrantRaisesTheDisplayAsPartsLandThenRealigns) {
    lives->ChangeLiveDatas(-3, false);
    const int id = drop->ApplyAnimatedDrop(Reward(50, 2));
    EXPECT_EQ(money->GetSoftCount(), 150);
    EXPECT_EQ(lives->Count(), 4);
    EXPECT_EQ(money->GetFakeSoftCount(), 100);
    EXPECT_EQ(lives->FakeCount(), 2);
    // The display goes 100 - 7 = 93, then 93 + 5 * 10 = 143 once the money has landed. Reaching
    // 150 at the end therefore proves a realignment, since the parts alone would not get there.
    money->ChangeFakeMoneyData(1, -7);  // a displayed difference that only realigning removes
    for (int part = 0; part < 5; ++part) drop->ApplyDropPart(MoneyDropItem(1, 10), id);
    drop->ApplyDropPart(LivesDropItem(1), id);
    EXPECT_EQ(lives->FakeCount(), 3);
    // The money is complete, but one of the two lives is still in flight, so the grant must stay
    // open.
    ASSERT_EQ(drop->Transactions().size(), 1u);
    drop->ApplyDropPart(LivesDropItem(1), id);
    EXPECT_TRUE(drop->Transactions().empty());
    EXPECT_EQ(lives->FakeCount(), 4);
    EXPECT_EQ(money->GetFakeSoftCount(), 150) << "closing the last transaction realigns";
}

TEST_F(PaymentsAndGrantsTest, DailyBonusFliesTheWeekPreviewForTheDayReachedByThePickup) {
    // A pickup moves the day on by one before the preview is chosen: 6 becomes 7 and 13 becomes
    // 14, and those two days fly preview 3. Days 1 and 8 fly preview 2.
    struct Case {
        std::int32_t dayBefore;
        std::int32_t preview;
    };
    // The 15th pickup starts a new cycle at day 0, so it flies the plain preview.
    const Case cases[] = {{0, 2}, {6, 3}, {7, 2}, {13, 3}, {14, 2}};
    int soft = money->GetSoftCount();
    for (const auto& c : cases) {
        player->GetData()->dailyBonus->currentDayIndex = c.dayBefore;
        // Emptied for each case so that the size check below sees the flights of this pickup
        // alone.
        hud->previews.clear();
        bool done = false;
        player->PickupDailyBonus(Reward(10), 0, 0, Callback<void()>::Unowned([&done] { done = true; }), true);
        soft += 10;
        ASSERT_EQ(hud->previews.size(), 1u) << c.dayBefore;
        EXPECT_EQ(hud->previews.front(), c.preview) << c.dayBefore;
        EXPECT_EQ(money->GetSoftCount(), soft) << "the real balance rises before the flight";
        EXPECT_FALSE(done) << "the callback waits for the flight";
        // Moved out before the call, so the next case cannot pass by reusing the callback of this
        // one.
        auto land = std::move(hud->flightDone);
        ASSERT_TRUE(land);
        land();
        EXPECT_TRUE(done);
    }
}

TEST_F(PaymentsAndGrantsTest, DailyBonusWithoutAnimationGrantsCollectsAndCallsBackAtOnce) {
    // Day 6 would lead to the special preview on day 7. Without animation no flight may be asked
    // for, yet the day still moves on and both balances rise.
    player->GetData()->dailyBonus->currentDayIndex = 6;
    bool done = false;
    player->PickupDailyBonus(Reward(10), 0, 0, Callback<void()>::Unowned([&done] { done = true; }), false);
    EXPECT_TRUE(done);
    EXPECT_TRUE(hud->previews.empty());
    EXPECT_EQ(money->GetSoftCount(), 110);
    EXPECT_EQ(money->GetFakeSoftCount(), 110);
    EXPECT_EQ(player->GetData()->dailyBonus->currentDayIndex, 7);
}

TEST_F(PaymentsAndGrantsTest, GrantOfSkinsAndInfiniteLivesClosesOnceItsCountedPartsLanded) {
    Drops reward = Reward(20);
    reward.AddDecorSkin(52);
    reward.AddWardrobeSkin(31);
    reward.AddInfiniteLivesDrop(30);
    const int id = drop->ApplyAnimatedDrop(reward);
    // The display is 100 - 3 = 97 and the landed money makes it 117. The expected 120 shows that
    // this one part closed the grant and realigned.
    money->ChangeFakeMoneyData(1, -3);
    drop->ApplyDropPart(MoneyDropItem(1, 20), id);
    EXPECT_TRUE(drop->Transactions().empty()) << "skins and infinite lives must not hold the grant open";
    EXPECT_EQ(money->GetFakeSoftCount(), 120);
    // These parts arrive with the id of a grant that is already closed. They must be accepted, as
    // an exception here would fail the test.
    drop->ApplyDropPart(InfiniteLivesDropItem(30), id);
    drop->ApplyDropPart(DecorSkinDropItem(52), id);
    EXPECT_TRUE(player->Decor()->HasSkin("Garden_1/Bench", "Var_Bench_Blue"));
}

TEST_F(PaymentsAndGrantsTest, OnlyTheLastOpenGrantRealigns) {
    const int first = drop->ApplyAnimatedDrop(Reward(10));
    const int second = drop->ApplyAnimatedDrop(Reward(10));
    // The display goes 100 - 5 + 10 = 105 after the first grant. The second part makes it 115, and
    // only then, with no grant left open, does realigning bring it to the real 120. Realigning
    // earlier would show money whose parts are still flying.
    money->ChangeFakeMoneyData(1, -5);
    drop->ApplyDropPart(MoneyDropItem(1, 10), first);
    EXPECT_EQ(money->GetFakeSoftCount(), 105) << "another grant is still open";
    drop->ApplyDropPart(MoneyDropItem(1, 10), second);
    EXPECT_EQ(money->GetFakeSoftCount(), 120);
}

TEST_F(PaymentsAndGrantsTest, InfiniteLivesRunFromNowOrFromTheCurrentEnd) {
    // One life is left, so the count of 5 below shows that infinite lives also fill the real
    // count.
    lives->ChangeLiveDatas(-4, false);
    Drops reward;
    reward.AddInfiniteLivesDrop(30);
    drop->ApplyInstantDrop(reward);
    EXPECT_EQ(lives->InfiniteLivesTimeLeft(), 1800);
    EXPECT_EQ(lives->Count(), 5);
    // The drop counts in minutes and the time left in seconds: 30 * 60 = 1800. A second drop is
    // added to the running end instead of starting again from now, which gives 3600.
    drop->ApplyInstantDrop(reward);
    EXPECT_EQ(lives->InfiniteLivesTimeLeft(), 3600);
}

TEST_F(PaymentsAndGrantsTest, WardrobeSkinsArePutOnAndTheCharacterReloadsOnce) {
    auto location = MakeShared<FakeLocation>();
    EconomyPorts::Location = location;
    auto npc = player->Npc();
    // 31 is put on first, so the test can tell that granted skins replace what was worn. It was
    // never granted here, so it does not appear among the paid skins.
    npc->SetSkin(3, 31);
    Drops reward;
    reward.AddWardrobeSkin(32);
    reward.AddWardrobeSkin(35);
    // The last flag puts wardrobe skins on, the one before it does the same for decor skins. Two
    // skins for character 3 must cause a single reload, which the location records.
    drop->ApplyRealDrops(reward, false, true);
    auto state = npc->GetNpc(3);
    EXPECT_EQ(state->paidSkins, (std::vector<int>{32, 35}));
    EXPECT_EQ(state->selectedSkins, (std::vector<int>{32, 35}))
        << "the dress takes off the top, then the new top goes on";
    EXPECT_EQ(location->updated, (std::vector<int>{3}));
}

TEST_F(PaymentsAndGrantsTest, DecorSkinWithoutPuttingItOnIsOwnedOnly) {
    auto decor = player->Decor();
    decor->SetState("Garden_1/Bench", "Var_Bench_Red");
    Drops reward;
    reward.AddDecorSkin(52);
    drop->ApplyRealDrops(reward, false, false);
    EXPECT_TRUE(decor->HasSkin("Garden_1/Bench", "Var_Bench_Blue"));
    EXPECT_EQ(decor->GetState("Garden_1/Bench"), "Var_Bench_Red");
    // Granting a skin that is already owned still puts it on when the decor flag is set.
    drop->ApplyRealDrops(reward, true, false);
    EXPECT_EQ(decor->GetState("Garden_1/Bench"), "Var_Bench_Blue");
}

TEST_F(PaymentsAndGrantsTest, PartsOfKindsTheHudCannotFly) {
    struct Part : DropItem {
        explicit Part(int type) : DropItem(type, 1, 1) {}
        Shared<Stage::Sprite> GetPreview() const override { return {}; }
        Shared<DropItem> CloneItem() const override { return {}; }
    };
    // Tickets are an accepted kind without a displayed count, so landing them is silent. An
    // unknown kind throws instead.
    EXPECT_NO_THROW(drop->ApplyDropItem(Part(DropItem::CATEGORY_TICKETS)));
    EXPECT_EQ(money->GetFakeSoftCount(), 100);
    // Caught by hand rather than with EXPECT_THROW, because the message naming the kind is checked
    // too.
    try {
        drop->ApplyDropItem(Part(8));
        FAIL() << "kind 8 must be refused";
    } catch (const std::exception& error) {
        EXPECT_STREQ(error.what(), "Unknown type - 8");
    }
}

}  // namespace
}  // namespace Quorlin::Game::Testing
