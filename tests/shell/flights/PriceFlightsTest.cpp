/*
 * Checks the icons that a paid price sends flying from the money and lives counters: how an amount
 * is cut into parts, where an icon starts and when the displayed count drops. PayAnimatedPrice
 * takes the money from the real count at once and returns a transaction. ApplyHudPrice flies icons
 * against that transaction, and the displayed count then falls part by part until it meets the
 * real one.
 */
#include <gtest/gtest.h>

#include "library/rewards/Price.h"
#include "player/controllers/PriceController.h"
#include "shell/flights/FlightsFixture.h"
#include "shell/flights/HudPrice.h"

namespace Quorlin::Game::Testing {
namespace {

class PriceFlightsTest : public FlightsTest {
protected:
    // The money item is of currency 2, the hard one, and a lives item is set even for 0 lives.
    static Price HardPrice(int amount, int lives = 0) {
        Price price;
        price.moneyPriceItems.push_back(MakeShared<MoneyPriceItem>(2, amount));
        price.lives = MakeShared<LivesPriceItem>(lives);
        return price;
    }
};

TEST_F(PriceFlightsTest, FortyFiveGemsInPartsOfNineLeaveTheHardCounterOneByOne) {
    player->Drop()->ApplyInstantDrop(Drops::CreateMoneyDrop(0, 45));
    const Price price = HardPrice(45);
    const auto transaction = player->Price()->PayAnimatedPrice(price);
    EXPECT_EQ(Money()->GetHardCount(), 0);
    prices->ApplyHudPrice(price, {0, -200, 5}, transaction, 9, HudPrice::ANIM_DURATION, PreviewType::size150x150, hard);
    ASSERT_EQ(prices->ProcessingHudPrices().size(), 5u);
    for (const auto& icon : prices->ProcessingHudPrices())
        EXPECT_EQ(icon->GetNode().LocalPosition(), glm::vec3(HardAt.x, HardAt.y, 0));

    const auto changes = Watch(1.5f);
    ASSERT_EQ(changes.size(), 5u);
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(changes[i].hard, -9);
        // Icons follow each other by 0.1 s, so the third (i = 2) is due at ANIM_DURATION + 0.2 s;
        // one and a half frames of tolerance absorb the frame step.
        EXPECT_NEAR(changes[i].at, HudPrice::ANIM_DURATION + 0.1f * static_cast<float>(i), 1.5f * Frame);
    }
    EXPECT_EQ(Money()->GetFakeHardCount(), 0);
    EXPECT_TRUE(prices->ProcessingHudPrices().empty());
    EXPECT_EQ(upper->ChildCount(), 0u);
}

TEST_F(PriceFlightsTest, IconsStartAtTheCounterOfTheirKind) {
    Price price = HardPrice(0, 2);
    // Soft money goes in front so that the price runs soft, hard, lives, the order of the expected
    // starts.
    price.moneyPriceItems.insert(price.moneyPriceItems.begin(), MakeShared<MoneyPriceItem>(1, 30));
    prices->ApplyHudPrice(price, {0, 0, 0}, -1, 100, HudPrice::ANIM_DURATION, PreviewType::size100x100);
    std::vector<glm::vec3> starts;
    for (const auto& icon : prices->ProcessingHudPrices()) starts.push_back(icon->GetNode().LocalPosition());
    // The hard item of 0 still flies.
    const std::vector<glm::vec3> expected = {SoftAt, HardAt, LivesAt};
    EXPECT_EQ(starts, expected);
}

TEST_F(PriceFlightsTest, WithoutACounterTheIconStartsAtTheOriginAndDisposingPaysWhatFlies) {
    prices->RegisterMoneyGenerator(2, {});
    player->Drop()->ApplyInstantDrop(Drops::CreateMoneyDrop(0, 45));
    const Price price = HardPrice(45);
    const auto transaction = player->Price()->PayAnimatedPrice(price);
    // A part size of 0 keeps the 45 gems together in one icon.
    prices->ApplyHudPrice(price, {0, -200, 0}, transaction, 0, HudPrice::ANIM_DURATION, PreviewType::size150x150);
    ASSERT_EQ(prices->ProcessingHudPrices().size(), 1u);
    EXPECT_EQ(prices->ProcessingHudPrices().front()->GetNode().LocalPosition(), glm::vec3(0));
    // No frame has run yet, so all 45 gems are still in flight and disposing has to settle them.
    prices->Dispose();
    EXPECT_EQ(Money()->GetFakeHardCount(), Money()->GetHardCount());
}

}  // namespace
}  // namespace Quorlin::Game::Testing
