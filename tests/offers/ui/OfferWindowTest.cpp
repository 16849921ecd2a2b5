/*
 * Covers what offer windows share, through a probe that opens up the protected parts of the base
 * class: binding an offer, running the close callback, writing the countdown and building purchase
 * settings. The offer under test is the AFK one, which SetUp brings up at level 2. The countdown
 * and purchase tests bind the window to it first, since both depend on the bound offer. The last
 * test checks the text of the old price and needs no window.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "library/records/shop/BankType.h"
#include "offers/AfkSpecialOfferController.h"
#include "offers/OfferFixture.h"
#include "offers/ui/OfferWindow.h"
#include "offers/ui/OldPrice.h"
#include "stage/canvas/CanvasGroup.h"

namespace Quorlin::Game::Testing {
namespace {

/// An offer window that tells what the base asked of it.
class ProbeOfferWindow : public OfferWindow {
    STAGE_COMPONENT(ProbeOfferWindow)

public:
    using OfferWindow::BindOffer;
    using OfferWindow::KeepCloseCallback;
    using OfferWindow::PurchaseSettings;
    using OfferWindow::ResetCountdown;
    using OfferWindow::RunCloseCallback;
    using OfferWindow::TakeCloseCallback;
    using OfferWindow::UpdateCountdown;

    // Raises the event and leaves the window as it is, so a test can close it twice and see that
    // the kept callback runs once.
    void Close() override { OnClosed.Raise(Ref<BaseWindow>(this)); }
    void HideUntilStartsShowing() override {}

    std::vector<std::int32_t> written;

protected:
    // Records the writes rather than the current value, so skipped and repeated writes can both be
    // seen.
    void WriteCountdown(std::int32_t leftSeconds) override { written.push_back(leftSeconds); }
};

class OfferWindowTest : public OfferTest {
protected:
    void SetUp() override {
        OfferTest::SetUp();
        StartAtLevel(2);
        Check();
        ASSERT_TRUE(IsRunning(BankType::AFK));
        node = Stage::Node::Create("OfferWindow");
        node->AddComponent<Stage::CanvasGroup>();
        window = node->AddComponent<ProbeOfferWindow>();
    }
    void TearDown() override {
        if (window && !window->IsDisposed()) window->Dispose(true);
        Frames(1, 0.016f);
        OfferTest::TearDown();
    }
    int Available() { return Misses("bank_available"); }

    Ref<Stage::Node> node;
    Ref<ProbeOfferWindow> window;
};

// Starts with a type that has no running offer: the bind is refused, leaves the window without an
// offer and logs nothing. The good bind afterwards shows that the refusal did no lasting harm.
TEST_F(OfferWindowTest, BindsARunningOfferOnceAndNothingForAnOfferThatIsNotThere) {
    EXPECT_FALSE(window->BindOffer(BankType::Conversion)) << "no such offer runs";
    EXPECT_FALSE(window->Offer());
    EXPECT_EQ(Available(), 0) << "a refused bind logs nothing";

    ASSERT_TRUE(window->BindOffer(BankType::AFK));
    EXPECT_EQ(window->Offer().Get(), Offer(BankType::AFK).Get());
    ASSERT_TRUE(window->MainBankItem());
    EXPECT_EQ(window->MainBankItem()->id, SampleBank::Comeback);
    EXPECT_EQ(Available(), 1);
}

TEST_F(OfferWindowTest, TheCloseCallbackRunsOnceAndNotAfterItWasHandedOn) {
    int closed = 0;
    window->KeepCloseCallback(Core::Callback<void()>(window.Get(), [&closed] { ++closed; }));
    window->Close();
    window->Close();
    EXPECT_EQ(closed, 1);

    window->KeepCloseCallback(Core::Callback<void()>(window.Get(), [&closed] { ++closed; }));
    // Taking the callback leaves the window with none, so from here on neither Close nor
    // RunCloseCallback can run it; the counter moves when the taken copy is called.
    auto handed = window->TakeCloseCallback();
    window->Close();
    EXPECT_EQ(closed, 1) << "a handed-on callback is the overlay's to run";
    handed();
    EXPECT_EQ(closed, 2);
    window->RunCloseCallback();
    EXPECT_EQ(closed, 2);
}

// Five updates give three writes. The first one after binding writes 600, the next falls in the
// same second and writes nothing, and a second later 599 follows. The reset forgets the last
// value, so 599 is written again although the time has not moved.
TEST_F(OfferWindowTest, TheCountdownIsWrittenWhenItsWholeSecondsChange) {
    window->UpdateCountdown();
    EXPECT_TRUE(window->written.empty()) << "no offer, no countdown";
    ASSERT_TRUE(window->BindOffer(BankType::AFK));
    window->UpdateCountdown();
    window->UpdateCountdown();
    At(1);
    window->UpdateCountdown();
    window->ResetCountdown();
    window->UpdateCountdown();
    EXPECT_EQ(window->written, (std::vector<std::int32_t>{600, 599, 599}));
}

// Reads the settings before and after the window's end. The subtype is "first" until the offer has
// been shown, and then becomes the place it was opened from. Disposal is what marks the offer as
// shown, so both readings can come from the same window.
TEST_F(OfferWindowTest, AnOfferNeverShownBuysAsFirstAndItsWindowsEndIsRemembered) {
    ASSERT_TRUE(window->BindOffer(BankType::AFK));
    Offer(BankType::AFK)->PlaceForLogging = "side_icon";
    auto before = window->PurchaseSettings();
    EXPECT_EQ(before.bankEventPlace, "main_location");
    EXPECT_EQ(before.bankEventSubtype, "first");
    EXPECT_EQ(before.dropChangedPlace, "side_icon");
    EXPECT_FALSE(before.queueInternetAlert);

    window->Dispose(true);
    EXPECT_TRUE(Offer(BankType::AFK)->IsShowedEver());
    EXPECT_EQ(window->PurchaseSettings().bankEventSubtype, "side_icon");
}

TEST(OldPriceTest, TheStorePriceTimesTheFactorThenTheCurrencyPart) {
    struct Case {
        float price, factor;
        const char* text;
        const char* expected;
    } cases[] = {
        {5, 1.5f, "$5.00", "7.5$"},
        {1.99f, 2, "1,99 €", "3.98 €"},
        {4, 1.5f, "4,00 руб.", "6 руб"},
        {0.99f, 1, "US$0.99", "0.99US$"},
        {3, 2, "", "6"},
        // Large round prices keep their digits: the shortest form would write "1e+05".
        {50000, 2, "50.000 ₫", "100000 ₫"},
        {1000000, 2, "₩1,000,000", "2000000₩"},
        {12500, 1.5f, "Rp 12.500", "18750Rp "},
        // To the cent, whatever digits the single-precision product carries.
        {1.99f, 1.5f, "1.99 USD", "2.99 USD"},
        {0.99f, 3, "0.99 USD", "2.97 USD"},
    };
    for (const auto& c : cases) EXPECT_EQ(OldPrice::Text(c.price, c.factor, c.text), c.expected) << c.text;
    EXPECT_EQ(OldPrice::CurrencyPart("(12.34) kr+"), " kr+") << "symbols stay, punctuation goes";
}

}  // namespace
}  // namespace Quorlin::Game::Testing
