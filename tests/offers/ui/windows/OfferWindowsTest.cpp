/*
 * Checks helper functions of the offer windows by calling them directly, without opening a window.
 * The plain tests need no player, while those on OfferWindowHelpersTest run after its SetUp has
 * started the real player over the sample library. The last test follows a grant from the player's
 * drop controller into SettleGrant and on to the done callback.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "base/Random.h"
#include "library/records/shop/BankLibItem.h"
#include "library/records/shop/BankType.h"
#include "offers/OfferFixture.h"
#include "offers/ui/OfferWindow.h"
#include "offers/ui/windows/SimpleSpecialOfferWindow.h"
#include "offers/ui/windows/SpecialOfferWindow.h"
#include "offers/ui/windows/TwoPackOfferWindow.h"
#include "offers/ui/windows/WithImageSpecialOfferWindow.h"
#include "player/controllers/DropController.h"

namespace Quorlin::Game::Testing {
namespace {

// Only the id and the price are set: the price drives the sort and the id shows where each pack
// ended up.
Shared<BankLibItem> Priced(int id, float price) {
    auto item = MakeShared<BankLibItem>();
    item->id = id;
    item->price = price;
    return item;
}

TEST(TwoPackOfferWindowTest, PacksComeCheapestFirstByExactPriceAndEqualPricesKeepTheirOrder) {
    auto sorted = TwoPackOfferWindow::CheapestFirst({Priced(1, 4.99f), Priced(2, 1.99f)});
    EXPECT_EQ(BankItemIds(sorted), (std::vector<int>{2, 1}));
    // Ids 1 and 3 share one price and 2 and 4 the other, so {2, 4, 1, 3} needs a stable sort. The
    // prices differ by 0.50, which would become 0 if the difference were cut to an integer.
    sorted =
        TwoPackOfferWindow::CheapestFirst({Priced(1, 1.49f), Priced(2, 0.99f), Priced(3, 1.49f), Priced(4, 0.99f)});
    EXPECT_EQ(BankItemIds(sorted), (std::vector<int>{2, 4, 1, 3})) << "0.99 is below 1.49, not equal to it";
}

TEST(SimpleSpecialOfferWindowTest, ANarrowScreenHidesTheBackgroundsSecondPart) {
    // The limit lies above 1.6 and no higher than 1.65; 16:9 is about 1.78 and well inside.
    EXPECT_FALSE(SimpleSpecialOfferWindow::KeepsBackgroundPart(1.6f));
    EXPECT_TRUE(SimpleSpecialOfferWindow::KeepsBackgroundPart(1.65f));
    EXPECT_TRUE(SimpleSpecialOfferWindow::KeepsBackgroundPart(16.0f / 9));
}

TEST(WithImageSpecialOfferWindowTest, PlaceTagsByKindAndPricePartsOfAFifthAtLeastOne) {
    EXPECT_EQ(WithImageSpecialOfferWindow::PlaceTag(BankType::WithImage), "action_3_slots");
    EXPECT_EQ(WithImageSpecialOfferWindow::PlaceTag(BankType::WithImageEvent), "action_3_slots_season");
    // 7 / 5 is cut to 1 and 20 / 5 gives 4. A price of 0 would give 0 and is raised to 1, so a
    // part is never empty.
    EXPECT_EQ(WithImageSpecialOfferWindow::PricePartSize(7), 1);
    EXPECT_EQ(WithImageSpecialOfferWindow::PricePartSize(20), 4);
    EXPECT_EQ(WithImageSpecialOfferWindow::PricePartSize(0), 1);
}

TEST(SpecialOfferWindowTest, TheIntervalGlintIsNeverTheLastOfTwoOrMore) {
    // A fixed seed makes the 200 draws repeatable, and Reset at the end keeps it from reaching
    // other tests.
    Core::Random::Seed(7);
    EXPECT_EQ(SpecialOfferWindow::DrawIntervalParticle(0), -1);
    std::set<int> drawn;
    for (int i = 0; i < 200; ++i) {
        EXPECT_EQ(SpecialOfferWindow::DrawIntervalParticle(1), 0);
        // With three glints only 0 and 1 may come up, never 2. A single glint has no other choice,
        // so it is always 0.
        drawn.insert(SpecialOfferWindow::DrawIntervalParticle(3));
    }
    EXPECT_EQ(drawn, (std::set<int>{0, 1}));
    Core::Random::Reset();
}

/// The windows' helpers over the sample library and the real player.
class OfferWindowHelpersTest : public OfferTest {
protected:
    void SetUp() override {
        OfferTest::SetUp();
        At(0);
        StartAndFinalize();
    }
};

TEST_F(OfferWindowHelpersTest, TheCountdownShowsEveryHourOfADayOrMore) {
    struct Case {
        std::int32_t seconds;
        // 1500 minutes read as 25h and do not turn into days. Seconds are dropped, so 59 gives 0m,
        // and a time already past is held at zero.
        const char* text;
    } cases[] = {{1500 * 60, "25h 0m"}, {3660, "1h 1m"}, {59, "0h 0m"}, {0, "0h 0m"}, {-5, "0h 0m"}};
    for (const auto& c : cases) EXPECT_EQ(SpecialOfferWindow::CountdownText(c.seconds), c.text) << c.seconds;
}

/// A window's animated grant with no HUD to fly to.
struct ProbeWindow : OfferWindow {
    using OfferWindow::SettleGrant;
};

TEST_F(OfferWindowHelpersTest, AGrantThatCannotFlyIsSettledAtOnce) {
    Drops goods;
    goods.ChangeMoneyItem(2, 30);
    auto drop = player->Drop();
    // The animated drop leaves a transaction open until it is settled, hence the check for exactly
    // one before the call.
    const auto transaction = drop->ApplyAnimatedDrop(goods);
    ASSERT_EQ(drop->Transactions().size(), 1u);
    int done = 0;
    // The callback has no owner and captures a local by reference, so it has to run before the
    // test ends; the count is read right after the call.
    ProbeWindow::SettleGrant(goods, transaction, {}, Core::Callback<void()>::Unowned([&done] { ++done; }));
    EXPECT_TRUE(drop->Transactions().empty()) << "the counters are brought up to what was credited";
    EXPECT_EQ(done, 1);
    ProbeWindow::SettleGrant(goods, PurchaseFlow::NoTransaction, {},
                             Core::Callback<void()>::Unowned([&done] { ++done; }));
    EXPECT_EQ(done, 2) << "nothing to settle still goes on";
}

}  // namespace
}  // namespace Quorlin::Game::Testing
