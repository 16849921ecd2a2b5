/*
 * Loads the subscription offer window against a running offer and checks which form it takes and
 * how many crystals it would pay. SetUp serves a reduced template, starts the player, adds the
 * offer and makes it run before the window is made. The tests then change the saved entry, the
 * clock or the discount flag and call Load again before they read the state and the drop.
 */
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>

#include "library/records/shop/BankType.h"
#include "offers/SubscriptionOfferController.h"
#include "offers/ui/OfferWindowFixture.h"
#include "offers/ui/windows/SubscriptionOfferWindow.h"
#include "player/save/shop/SpecialOfferData.h"
#include "stage/templates/Templates.h"

namespace Quorlin::Game::Testing {
namespace {

constexpr int SampleSubscription = 4070;  // 100 crystals now, 20 a day for 7 days
constexpr std::int64_t Day = 86400;

/// The subscription window with the parts it binds, and no art or motion.
const char* const SubscriptionTemplate =
    "<Node name=\"SubscriptionOfferWindow\" size=\"600 400\"><CanvasGroup/><UiTransition/>"
    "<WindowDummy/><SubscriptionOfferWindow coinsCount=\"#coins\" buyButton=\"#buy\" notBoughtLayout=\"#notBought\" "
    "boughtLayout=\"#bought\" discount=\"#discount\" descriptionLabel=\"#description\"/>"
    "<Node name=\"coins\"><Text/></Node><Node name=\"description\"><Text/></Node>"
    "<Node name=\"notBought\"/><Node name=\"bought\"/><Node name=\"discount\"/>"
    "<Node name=\"buy\" size=\"200 100\"><Image sprite=\"kit/white\"/><Button/><SimpleTextButton "
    "textLabel=\"#buy/label\"/>"
    "<Node name=\"label\"><Text/></Node></Node></Node>";

// A drop without currency 2 counts as 0, so a day with nothing to pay can be compared like any
// other.
int Hard(const Drops& drops) {
    auto hard = drops.GetMoneyDropByCurrencyId(2);
    return hard ? hard->value : 0;
}

class SubscriptionOfferWindowTest : public OfferWindowFixture {
protected:
    void SetUp() override {
        OfferWindowFixture::SetUp();
        Serve("SubscriptionOfferWindow", SubscriptionTemplate);
        StartAtLevel(1);
        Check();
        // Adding the offer is not enough for the tests: the check one second later has to find it
        // running, or the test body is skipped.
        ASSERT_TRUE(Offers()->AddOffer(BankType::SubscriptionDisposable));
        CheckAt(1);
        ASSERT_TRUE(IsRunning(BankType::SubscriptionDisposable));
        window = Make<SubscriptionOfferWindow>("SubscriptionOfferWindow");
        ASSERT_TRUE(window);
    }
    // The result is dereferenced directly, which relies on SetUp having added the offer.
    SubscriptionOfferController& Subscription() {
        return *Offers()->GetOffer<SubscriptionOfferController>(BankType::SubscriptionDisposable);
    }
    // Each call builds a new callback tied to the window, and all of them raise the same counter.
    Core::Callback<void()> Counting() {
        return Core::Callback<void()>(window.Get(), [this] { ++closed; });
    }
    // Raises the closed event by hand, so no closing motion has to be played.
    void Close() { window->OnClosed.Raise(Ref<BaseWindow>(window.Get())); }

    Ref<SubscriptionOfferWindow> window;
    int closed = 0;
};

TEST_F(SubscriptionOfferWindowTest, AnAddedOfferIsTheOneItsWindowBinds) {
    // Adding a kind that is already there returns the existing controller and makes no second one.
    EXPECT_EQ(Offers()->AddOffer(BankType::SubscriptionDisposable).Get(),
              Offers()->GetOffer(BankType::SubscriptionDisposable).Get());
    ASSERT_TRUE(window->Load(Counting()));
    EXPECT_EQ(window->MainBankItem()->id, SampleSubscription);
}

TEST_F(SubscriptionOfferWindowTest, TheDiscountFormSellsTheWholeSetAsTheOrdinaryOne) {
    ASSERT_TRUE(window->Load(Counting()));
    EXPECT_EQ(window->State(), SubscriptionOfferWindow::EState::Ordinary);
    // The main 100 and one day's 20 make 120.
    EXPECT_EQ(Hard(window->DropData()), 120) << "the main crystals and the first day's";
    window->SetIsDiscount(true);
    ASSERT_TRUE(window->Load(Counting()));
    EXPECT_EQ(window->State(), SubscriptionOfferWindow::EState::Discount);
    EXPECT_EQ(Hard(window->DropData()), 120) << "a discounted purchase pays the same set";
}

TEST_F(SubscriptionOfferWindowTest, ATakePaysEachDaySinceTheLastButNoDayPastTheSubscription) {
    Subscription().OnBought();
    // The days paid are the smaller of the days since the last reward and the days left of 7. With
    // counter 5 and 3 days gone, 7 - 5 = 2 are paid; with counter 6 and 4 days gone, only 1.
    struct Case {
        std::int32_t counter;
        std::int64_t daysLater;
        std::int32_t paid;
    } cases[] = {{1, 0, 0}, {1, 2, 2}, {5, 3, 2}, {6, 4, 1}};
    for (const auto& c : cases) {
        auto& data = *Entry(BankType::SubscriptionDisposable);
        data.dailyRewardCounter = c.counter;
        // Every row starts again from the purchase time, so daysLater is the whole gap and rows do
        // not add up.
        data.lastDailyRewardTimestamp = data.beginBuyTime;
        // The clock takes milliseconds. The extra second matches the CheckAt(1) in SetUp, so a row
        // with 0 days later lies at the purchase itself.
        clock->Set((StartSeconds + 1 + c.daysLater * Day) * 1000);
        ASSERT_TRUE(window->Load(Counting()));
        EXPECT_EQ(window->State(), SubscriptionOfferWindow::EState::Bought);
        EXPECT_EQ(window->DaysToPay(), c.paid) << "counter " << c.counter << ", " << c.daysLater << " days on";
        EXPECT_EQ(Hard(window->DropData()), 20 * c.paid);
    }
}

TEST_F(SubscriptionOfferWindowTest, TheDoneCallbackRunsOnceWhenTheWindowHasClosed) {
    ASSERT_TRUE(window->Load(Counting()));
    Close();
    // The second close has no callback left to run, so the count stays at 1 until another Load
    // brings a new one.
    Close();
    EXPECT_EQ(closed, 1);
    ASSERT_TRUE(window->Load(Counting()));
    Close();
    EXPECT_EQ(closed, 2) << "each showing has its own";
}

}  // namespace
}  // namespace Quorlin::Game::Testing
