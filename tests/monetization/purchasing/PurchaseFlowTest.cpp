/*
 * Checks a purchase from the shop window to the store, the server report and the next start. A
 * ShopWindow listens to one PurchaseFlow; Buy writes a pending payment into the billing data and
 * opens the store sheet, Choose picks the buyer's answer and Settle lets it work through. The
 * pending payment is the shared state to watch: a granted purchase removes it, an unpaid one
 * leaves it to be cleared, and a paid but ungranted one waits for TryGivePendingPurchase. Reports
 * to the server have a queue of their own, pendingItems, which does not hold back the goods.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

#include "base/fields/Json.h"
#include "device/desktop/StandInDialogs.h"
#include "framework/online/InternetChecker.h"
#include "library/records/shop/BankLibItem.h"
#include "monetization/purchasing/GamePurchasingService.h"
#include "monetization/purchasing/PurchaseFlow.h"
#include "monetization/purchasing/StoreFixture.h"
#include "monetization/purchasing/stores/EngineInApp.h"
#include "player/Player.h"
#include "player/controllers/DropController.h"
#include "player/controllers/NpcController.h"
#include "player/save/PlayerData.h"
#include "player/save/shop/BillingData.h"

namespace Quorlin::Game::Testing {
namespace {

/// A shop window: it holds the flow and counts what it was told.
class ShopWindow : public Core::Object {
public:
    // Handlers are added before Attach, so none can miss an event. The flow is created anew here,
    // so a window that was only detached is opened again with Attach instead, which keeps its
    // handlers.
    void Open() {
        flow = PurchaseFlow::Create();
        flow->OnLock.Add(this, [this] { ++locks; });
        flow->OnUnlock.Add(this, [this] { ++unlocks; });
        flow->OnBought.Add(this, [this](const Shared<BankLibItem>& bank, const PurchasingResult&, const Drops&) {
            bought.push_back(bank->id);
        });
        flow->OnFailed.Add(this, [this](const PurchasingResult& result) { failures.push_back(result.FailureReason); });
        flow->Attach();
    }
    Shared<PurchaseFlow> flow;
    int locks = 0, unlocks = 0;
    std::vector<std::int32_t> bought;
    std::vector<EFailureReason> failures;
};

class PurchaseFlowTest : public StoreTest {
protected:
    void SetUp() override {
        StoreTest::SetUp();
        Launch();
        shop = MakeShared<ShopWindow>();
        shop->Open();
    }
    // The empty goods list stands for the record's own drop: the tests that pass it still receive
    // the full crystal count.
    PurchaseFlow::EStart Buy(std::int32_t id) { return shop->flow->Buy(Bank(id), {}); }
    bool SheetOpen() const {
        auto open = Device::StandInDialogs::Open();
        return std::any_of(open.begin(), open.end(), [](const auto& d) { return d.sdk == "store"; });
    }
    // Follows player on each call. Ask again after Crash and Launch instead of keeping the
    // reference across them.
    Save::BillingData& Billing() const { return *player->GetData()->billing; }

    Shared<ShopWindow> shop;
};

// Before the answer, the window is locked and the payment stands on disk, so a stop at this point
// would leave a trace of the purchase. Afterwards goods, report, record and store confirmation
// must be there and the pending payment gone; a leftover paid one would be granted again at the
// next start.
TEST_F(PurchaseFlowTest, BuyingCoversTheSheetGrantsOnceReportsOnceAndConfirms) {
    const auto before = Crystals();
    ASSERT_EQ(Buy(CrystalsSmall), PurchaseFlow::EStart::Started);
    EXPECT_EQ(shop->locks, 1);
    EXPECT_TRUE(ports->overlayVisible);
    EXPECT_TRUE(SheetOpen());
    ASSERT_TRUE(Billing().pendingPayment);
    EXPECT_EQ(StoredData()->billing->pendingPayment->bankId, CrystalsSmall);  // saved before the store is asked

    Device::StandInDialogs::Choose("store", "pay");
    Settle();

    EXPECT_EQ(Crystals(), before + CrystalsSmallCount);
    EXPECT_EQ(shop->bought, std::vector<std::int32_t>{CrystalsSmall});
    EXPECT_EQ(shop->unlocks, 1);
    EXPECT_FALSE(ports->overlayVisible);
    EXPECT_EQ(ReportedTokens().size(), 1u);
    EXPECT_TRUE(Billing().pendingItems.empty());  // the server answered the report
    EXPECT_FALSE(Billing().pendingPayment);
    EXPECT_EQ(Billing().items.size(), 1u);
    EXPECT_TRUE(Desk()->Kept().empty());  // confirmed at the store
}

TEST_F(PurchaseFlowTest, TheOfferRecordsBeforeTheGrantAndWonSkinsArePutOn) {
    constexpr std::int32_t Npc = 1, DressPart = 3, SummerDress = 103;
    struct Case {
        PurchaseFlow::EGrant grant;
        bool transaction;
    };
    const Case cases[] = {{PurchaseFlow::EGrant::Real, false}, {PurchaseFlow::EGrant::Animated, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.grant));
        // Takes the dress off first, or the second case would pass on the skin won in the first.
        player->Npc()->RemoveSkins(Npc);
        ASSERT_NE(player->Npc()->GetSkinByPart(Npc, DressPart), SummerDress);
        const auto before = Crystals();
        bool recordedFirst = false;
        // This handler refers to locals of the loop body, so it is removed below before they go
        // out of scope.
        shop->flow->OnGranting.Add(shop.Get(), [&](const Shared<BankLibItem>& bank, const PurchasingResult&) {
            // Nothing is credited or recorded yet: an offer's record lands in the grant's save.
            recordedFirst = bank->id == CrystalsSmall && Billing().items.empty() && Billing().pendingPayment &&
                            Crystals() == before;
        });
        Drops goods(Bank(CrystalsSmall)->drop);
        goods.wardrobeSkins.push_back(MakeShared<WardrobeSkinDropItem>(SummerDress));
        PurchaseFlow::Settings settings;
        settings.grant = c.grant;
        ASSERT_EQ(shop->flow->Buy(Bank(CrystalsSmall), goods, settings), PurchaseFlow::EStart::Started);
        Device::StandInDialogs::Choose("store", "pay");
        Settle();
        shop->flow->OnGranting.RemoveAll(shop.Get());
        EXPECT_TRUE(recordedFirst);
        EXPECT_EQ(Crystals(), before + CrystalsSmallCount);
        EXPECT_EQ(player->Npc()->GetSkinByPart(Npc, DressPart), SummerDress);
        // The animated grant has credited the crystals like the real one, yet leaves a transaction
        // open, whose id the flow keeps; the real grant leaves NoTransaction.
        EXPECT_EQ(shop->flow->TransactionId() != PurchaseFlow::NoTransaction, c.transaction);
        const auto& open = player->Drop()->Transactions();
        EXPECT_EQ(std::any_of(open.begin(), open.end(),
                              [&](const auto& t) { return t->Id() == shop->flow->TransactionId(); }),
                  c.transaction);
        // The handler of the next case expects an empty record list.
        Billing().items.clear();
    }
}

TEST_F(PurchaseFlowTest, ALateDeliveryOfAnotherProductNeitherEndsNorTakesThePurchase) {
    const auto before = Crystals();
    ASSERT_EQ(Buy(CrystalsSmall), PurchaseFlow::EStart::Started);
    // While the sheet is open, a payment of another product settles and the store delivers it.
    const auto medium = Bank(CrystalsMedium)->StoreIdentifier();
    // The receipt nests JSON in strings: the purchase data is a string under json, and that object
    // is a string under Payload. Each ToJson escapes the level inside it, so neither may be left
    // out.
    const std::string data = R"({"orderId":"DSK.late","packageName":"p","productId":")" + medium +
                             R"(","purchaseTime":1,"purchaseToken":"late"})";
    const std::string receipt = Core::Json::ToJson(std::map<std::string, std::string>{
        {"Payload", Core::Json::ToJson(std::map<std::string, std::string>{{"json", data}})}});
    auto inApp = GamePurchasingService::Instance()->InApp();
    // Handing the payment straight to the back end leaves the open sheet untouched, so the flow
    // still waits for its own product.
    inApp->ProcessPurchase(*Desk()->FindProduct(medium), {"DSK.late", medium, receipt, ""});
    EXPECT_TRUE(ports->overlayVisible);
    EXPECT_TRUE(shop->bought.empty());
    EXPECT_TRUE(shop->flow->IsBusy());

    Device::StandInDialogs::Choose("store", "pay");
    Settle();
    EXPECT_EQ(shop->bought, std::vector<std::int32_t>{CrystalsSmall});
    EXPECT_FALSE(ports->overlayVisible);
    EXPECT_EQ(Crystals(), before + CrystalsSmallCount);
    ASSERT_TRUE(Billing().pendingPayment);  // the late one waits for the start-up grant
    EXPECT_EQ(Billing().pendingPayment->bankId, CrystalsMedium);
    EXPECT_TRUE(Billing().pendingPayment->IsPaid());
}

TEST_F(PurchaseFlowTest, AFailedOrCancelledPaymentGivesNothing) {
    struct Case {
        const char* choice;
        EFailureReason reason;
        int alerts;
    };
    const Case cases[] = {{"cancel", EFailureReason::Canceled, 0}, {"fail", EFailureReason::Error, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.choice);
        ports->buyCancelAlerts = 0;
        ports->buyCancelOpen = false;
        shop->failures.clear();
        const auto before = Crystals();
        // In the second case the cancelled payment of the first is still stored. Being unpaid, it
        // may be replaced by a new one, whereas a paid one that can still be granted may not.
        ASSERT_EQ(Buy(CrystalsSmall), PurchaseFlow::EStart::Started);
        Device::StandInDialogs::Choose("store", c.choice);
        Settle();
        EXPECT_EQ(Crystals(), before);
        EXPECT_EQ(shop->failures, std::vector<EFailureReason>{c.reason});
        EXPECT_EQ(ports->buyCancelAlerts, c.alerts);
        EXPECT_FALSE(ports->overlayVisible);
        EXPECT_FALSE(shop->flow->IsBusy());
        EXPECT_TRUE(ReportedTokens().empty());
        ASSERT_TRUE(Billing().pendingPayment);  // unpaid: the next online start clears it
        EXPECT_FALSE(Billing().pendingPayment->IsPaid());
    }
    // The next start clears the unpaid payment and gives nothing.
    const auto before = Crystals();
    Crash();
    Launch();
    GamePurchasingService::Instance()->TryGivePendingPurchase(nullptr);
    EXPECT_FALSE(player->GetData()->billing->pendingPayment);
    EXPECT_EQ(Crystals(), before);
    EXPECT_EQ(ports->restoreWindows, 0);
}

TEST_F(PurchaseFlowTest, AResultForAnotherProductIsNotTakenForThisPurchase) {
    auto other = MakeShared<ShopWindow>();
    other->Open();
    ASSERT_EQ(Buy(CrystalsSmall), PurchaseFlow::EStart::Started);
    Device::StandInDialogs::Choose("store", "pay");
    Settle();
    EXPECT_EQ(shop->bought.size(), 1u);
    EXPECT_TRUE(other->bought.empty());  // idle: it hears the result but it is not its purchase
    EXPECT_EQ(other->unlocks, 0);
    // The finished purchase has freed the flow, so this one starts. Its sheet is left unanswered,
    // which is why the next call meets Busy.
    EXPECT_EQ(Buy(CrystalsSmall), PurchaseFlow::EStart::Started);
    EXPECT_EQ(Buy(CrystalsMedium), PurchaseFlow::EStart::Busy);  // one purchase at a time
}

TEST_F(PurchaseFlowTest, APurchaseLetGoByItsClosedWindowIsSettledOnceAndBlocksNoOther) {
    struct Case {
        const char* choice;
        bool paid;
    };
    const Case cases[] = {{"pay", true}, {"cancel", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.choice);
        shop->unlocks = 0;
        shop->bought.clear();
        shop->failures.clear();
        Billing().items.clear();
        int granting = 0;
        shop->flow->OnGranting.Add(shop.Get(),
                                   [&](const Shared<BankLibItem>&, const PurchasingResult&) { ++granting; });
        const auto before = Crystals();
        ASSERT_EQ(Buy(CrystalsSmall), PurchaseFlow::EStart::Started);
        // The window closes while the store still has the purchase.
        shop->flow->Release();
        // Release hands the running purchase over to be settled without the window and unlocks it;
        // Detach then ends the listening, so the later result reaches neither bought nor failures.
        // OnGranting still fires for a paid one, because an offer must record it even with the
        // window closed.
        shop->flow->Detach();
        EXPECT_FALSE(shop->flow->IsBusy());
        EXPECT_EQ(shop->unlocks, 1) << "the window opens unlocked next time";
        Device::StandInDialogs::Choose("store", c.choice);
        Settle();
        EXPECT_EQ(Crystals(), before + (c.paid ? CrystalsSmallCount : 0));
        EXPECT_EQ(granting, c.paid ? 1 : 0) << "an offer still records what was paid";
        EXPECT_EQ(Billing().items.size(), c.paid ? 1u : 0u);
        if (c.paid) {
            EXPECT_FALSE(Billing().pendingPayment) << "nothing is left for the next start to pay again";
        }
        EXPECT_TRUE(shop->bought.empty());
        EXPECT_TRUE(shop->failures.empty());
        EXPECT_EQ(shop->unlocks, 1);
        // A settled purchase has left the released ones, so the next one for the same product is
        // not taken for it.
        EXPECT_EQ(shop->flow->ReleasedCount(), 0u);
        shop->flow->OnGranting.RemoveAll(shop.Get());

        // Opened again, the window buys as before.
        shop->flow->Attach();
        ASSERT_EQ(Buy(CrystalsSmall), PurchaseFlow::EStart::Started);
        EXPECT_TRUE(SheetOpen());
        Device::StandInDialogs::Choose("store", "pay");
        Settle();
        EXPECT_EQ(shop->bought, std::vector<std::int32_t>{CrystalsSmall});
        // With pay, the released purchase and this one add up to two packs; with cancel, this one
        // alone counts.
        EXPECT_EQ(Crystals(), before + (c.paid ? 2 : 1) * CrystalsSmallCount);
    }
    // The last case unlocked once on Release and once when the second purchase ended, so the count
    // is 2 and an idle Release must leave it there.
    shop->flow->Release();
    EXPECT_EQ(shop->unlocks, 2) << "nothing to let go: no unlock";
}

TEST_F(PurchaseFlowTest, OfflineOpensTheInternetAlertAndAsksNoStore) {
    // The flag is static, so it is put back right after the call; a plain EXPECT in between does
    // not leave the test, so that line is reached.
    Core::InternetChecker::DebugInternetIsOn = false;
    EXPECT_EQ(Buy(CrystalsSmall), PurchaseFlow::EStart::Offline);
    Core::InternetChecker::DebugInternetIsOn = true;
    EXPECT_EQ(ports->internetAlerts, 1);
    EXPECT_FALSE(SheetOpen());
    EXPECT_EQ(shop->locks, 0);
    // The connection is checked before a payment is written, so there is nothing for a later start
    // to clear.
    EXPECT_FALSE(Billing().pendingPayment);
}

TEST_F(PurchaseFlowTest, APaidUngrantedPurchaseIsNeverOverwrittenByANewOne) {
    const auto before = Crystals();
    ASSERT_EQ(Buy(CrystalsSmall), PurchaseFlow::EStart::Started);
    // Dropping the window without Release lets go of its flow as well, so unlike a released
    // purchase this one has nobody to grant it. The paid token is still stored.
    shop.Reset();  // the window is gone when the store answers
    Device::StandInDialogs::Choose("store", "pay");
    Device::StandInDialogs::Pump();
    ASSERT_TRUE(StoredData()->billing->pendingPayment);  // the token is on disk at once, before any frame
    EXPECT_FALSE(StoredData()->billing->pendingPayment->productInfo.PurchaseToken.empty());
    Settle();
    ASSERT_TRUE(Billing().pendingPayment && Billing().pendingPayment->IsPaid());
    EXPECT_EQ(Billing().pendingPayment->state, Save::EPaymentState::Pending);  // paid, and still 1
    const auto paid = *Billing().pendingPayment;

    EXPECT_EQ(Crystals(), before);
    auto next = MakeShared<ShopWindow>();
    next->Open();
    // Started means just that the flow took the call. The refusal arrives through OnFailed, with
    // one unlock, because the single pending slot already holds a paid payment.
    ASSERT_EQ(next->flow->Buy(Bank(CrystalsMedium), {}), PurchaseFlow::EStart::Started);
    EXPECT_FALSE(SheetOpen());  // refused before the store was asked
    EXPECT_EQ(next->failures, std::vector<EFailureReason>{EFailureReason::Error});
    EXPECT_EQ(next->unlocks, 1);
    EXPECT_EQ(*Billing().pendingPayment, paid);

    // The start-up step grants the waiting one once.
    GamePurchasingService::Instance()->TryGivePendingPurchase(nullptr);
    EXPECT_EQ(Crystals(), before + CrystalsSmallCount);
    EXPECT_EQ(ports->restoreWindows, 1);
    EXPECT_EQ(ports->restoreOverlays, 1);
    EXPECT_FALSE(Billing().pendingPayment);
    EXPECT_TRUE(Desk()->Kept().empty());
    // The first call used up the payment, so a second one must add nothing.
    GamePurchasingService::Instance()->TryGivePendingPurchase(nullptr);
    EXPECT_EQ(Crystals(), before + CrystalsSmallCount);
}

TEST_F(PurchaseFlowTest, APaidPurchaseWhoseRecordIsGoneDoesNotCloseTheShop) {
    ASSERT_EQ(Buy(CrystalsSmall), PurchaseFlow::EStart::Started);
    shop.Reset();  // paid with no window left to grant it
    Device::StandInDialogs::Choose("store", "pay");
    Settle();
    ASSERT_TRUE(Billing().pendingPayment && Billing().pendingPayment->IsPaid());
    Billing().pendingPayment->bankId = 2099;  // a library update removed the record
    const auto before = Crystals();
    GamePurchasingService::Instance()->TryGivePendingPurchase(nullptr);
    EXPECT_EQ(Crystals(), before);
    EXPECT_EQ(ports->restoreWindows, 0);

    auto next = MakeShared<ShopWindow>();
    next->Open();
    // The slot holds a paid payment here too, but one that cannot be granted; refusing new
    // purchases for it would block the shop for as long as the record is missing, so the store is
    // asked.
    ASSERT_EQ(next->flow->Buy(Bank(CrystalsMedium), {}), PurchaseFlow::EStart::Started);
    EXPECT_TRUE(SheetOpen());
    EXPECT_TRUE(next->failures.empty());
}

TEST_F(PurchaseFlowTest, APaymentThatSettlesLaterIsGrantedAtTheNextStart) {
    const auto before = Crystals();
    ASSERT_EQ(Buy(CrystalsSmall), PurchaseFlow::EStart::Started);
    Device::StandInDialogs::Choose("store", "pending");
    Settle();
    // The window hears a delayed payment as an error, without crystals; the goods come with the
    // next start and not through this flow.
    EXPECT_EQ(shop->failures, std::vector<EFailureReason>{EFailureReason::Error});
    EXPECT_EQ(Crystals(), before);
    Crash();
    Launch();  // settled meanwhile: the store delivers it at the start
    GamePurchasingService::Instance()->TryGivePendingPurchase(nullptr);
    Settle();
    EXPECT_EQ(Crystals(), before + CrystalsSmallCount);
    EXPECT_TRUE(Desk()->Kept().empty());
    const auto tokens = ReportedTokens();  // the start's batch may carry it a second time
    EXPECT_EQ(std::set<std::string>(tokens.begin(), tokens.end()).size(), 1u);
    EXPECT_TRUE(Billing().pendingItems.empty());
}

TEST_F(PurchaseFlowTest, ABatchRemovesTheSettledReportsOnceEveryAnswerIsIn) {
    auto& queue = Billing().pendingItems;
    queue.clear();
    for (const char* token : {"lost", "kept1", "kept2"}) {
        Save::BillingCallbackData report;
        report.productStoreSpecificId = Bank(CrystalsSmall)->StoreIdentifier();
        report.purchaseToken = token;
        report.bankId = CrystalsSmall;
        queue.push_back(report);
    }
    cutReports = {"lost"};  // the first report's call never reaches the server; the others do
    GamePurchasingService::Instance()->SendBilling();
    Settle();
    // The report that stays is the first in the queue, so answers must be matched to their
    // reports: dropping as many entries from the front as were answered would lose it.
    ASSERT_EQ(queue.size(), 1u);
    EXPECT_EQ(queue[0].purchaseToken, "lost");
    EXPECT_EQ(ReportedTokens(), (std::vector<std::string>{"kept1", "kept2"}));
}

TEST_F(PurchaseFlowTest, AReportStaysQueuedUntilAnAnswerSettlesIt) {
    // The purchase itself sends the first report; under this error the goods are granted but the
    // report stays in pendingItems.
    server.SetError("billing.callback", 6);  // a session error: sent again later
    ASSERT_EQ(Buy(CrystalsSmall), PurchaseFlow::EStart::Started);
    Device::StandInDialogs::Choose("store", "pay");
    Settle();
    ASSERT_EQ(shop->bought.size(), 1u);  // the goods do not wait for the server
    ASSERT_EQ(Billing().pendingItems.size(), 1u);
    EXPECT_EQ(Billing().pendingItems[0].bankId, CrystalsSmall);
    server.SetError("billing.callback", 3);  // any other server error settles it
    GamePurchasingService::Instance()->SendBilling();
    Settle();
    EXPECT_TRUE(Billing().pendingItems.empty());
    // Two tokens for one purchase: the first report and the repeat by SendBilling both reached the
    // server.
    EXPECT_EQ(ReportedTokens().size(), 2u);
}

}  // namespace
}  // namespace Quorlin::Game::Testing
