/*
 * Checks how an offer window behaves while a purchase waits for the store. A probe window exposes
 * the base class's Buy and purchase flow and counts its closings, and the test answers the store
 * dialog itself, so the moment between starting and paying can be held open. Settle lets the
 * answer through before the results are read.
 */
#include <gtest/gtest.h>

#include "device/desktop/StandInDialogs.h"
#include "monetization/purchasing/StoreFixture.h"
#include "offers/ui/OfferWindow.h"
#include "stage/canvas/CanvasGroup.h"
#include "stage/scene/Node.h"

namespace Quorlin::Game::Testing {
namespace {

/// An offer window that counts the closings it asks for.
class ClosingProbe : public OfferWindow {
    STAGE_COMPONENT(ClosingProbe)

public:
    using OfferWindow::Buy;
    using OfferWindow::Purchase;

    // Counts without closing, so the same window can be asked again later in the test.
    void Close() override { ++closes; }
    void HideUntilStartsShowing() override {}
    /// The window manager's disposal after a closing.
    void Closed() { ClearOnDestroy(false); }

    int closes = 0;
};

class OfferWindowPurchaseTest : public StoreTest {
protected:
    void SetUp() override {
        StoreTest::SetUp();
        Launch();
        node = Stage::Node::Create("OfferWindow");
        node->AddComponent<Stage::CanvasGroup>();
        window = node->AddComponent<ClosingProbe>();
    }
    void TearDown() override {
        if (window && !window->IsDisposed()) window->Dispose(true);
        StoreTest::TearDown();
    }

    Ref<Stage::Node> node;
    Ref<ClosingProbe> window;
};

// The same request is made twice, before and after the store's answer. The first must not reach
// Close; the second must, which shows that the block ends with the purchase.
TEST_F(OfferWindowPurchaseTest, NoCloseRequestIsHeardWhileThePurchaseWaitsForTheStore) {
    ASSERT_EQ(window->Buy(Bank(CrystalsSmall)), PurchaseFlow::EStart::Started);
    // The close button, the dimming layer and the back key all ask through the same request.
    window->OnCloseTriggered();
    EXPECT_EQ(window->closes, 0);
    Device::StandInDialogs::Choose("store", "pay");
    Settle();
    window->OnCloseTriggered();
    EXPECT_EQ(window->closes, 1) << "the result handled, the window closes again";
}

// Clearing the window frees its purchase flow at once, yet the payment chosen afterwards must
// still add the crystals. The cancelled second purchase then leaves the total at one pack, so a
// payment delivered twice would show.
TEST_F(OfferWindowPurchaseTest, AWindowClosedByTheGameMidPurchaseBuysAgainWhenReusedAndThePaymentLandsOnce) {
    const auto before = Crystals();
    ASSERT_EQ(window->Buy(Bank(CrystalsSmall)), PurchaseFlow::EStart::Started);
    window->Closed();
    EXPECT_FALSE(window->Purchase().IsBusy());
    Device::StandInDialogs::Choose("store", "pay");
    Settle();
    EXPECT_EQ(Crystals(), before + CrystalsSmallCount);
    ASSERT_EQ(window->Buy(Bank(CrystalsSmall)), PurchaseFlow::EStart::Started) << "not refused as busy";
    Device::StandInDialogs::Choose("store", "cancel");
    Settle();
    EXPECT_EQ(Crystals(), before + CrystalsSmallCount);
}

}  // namespace
}  // namespace Quorlin::Game::Testing
