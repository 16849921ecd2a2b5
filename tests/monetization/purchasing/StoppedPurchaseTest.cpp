#include <gtest/gtest.h>

#include <set>

#include <cerrno>
#include <mutex>

#include "base/files/FileSystem.h"
#include "device/desktop/StandInDialogs.h"
#include "library/records/shop/BankLibItem.h"
#include "monetization/purchasing/GamePurchasingService.h"
#include "monetization/purchasing/PurchaseFlow.h"
#include "monetization/purchasing/StoreFixture.h"
#include "player/Player.h"
#include "player/save/PlayerData.h"
#include "player/save/shop/BillingData.h"

namespace Quorlin::Game::Testing {
namespace {

/// Where the game stops during one purchase.
enum class Stop {
    OnTheSheet,             ///< the payment sheet is open
    BeforeTheDelivery,      ///< paid; the game never heard of it
    BeforeTheGrant,         ///< the delivery is recorded; no window took it
    BeforeTheReport,        ///< recorded, and the server never answered the report
    BeforeTheConfirmation,  ///< granted; the store never heard of it
    AfterTheConfirmation,   ///< all done
};

class StoppedPurchaseTest : public StoreTest, public ::testing::WithParamInterface<Stop> {};

/// A disk with no room for the save's file; the store keeps its own records elsewhere.
class NoRoomForTheSave : public Core::FileSystem {
public:
    int Open(const std::string& path, int flags, int mode, int& fd) override {
        int error = FileSystem::Open(path, flags, mode, fd);
        std::lock_guard hold(_mutex);
        if (!error && path.find("settings.json") != std::string::npos) _full.insert(fd);
        return error;
    }
    int Write(int fd, const void* data, std::size_t size) override {
        {
            std::lock_guard hold(_mutex);
            if (_full.count(fd)) return ENOSPC;
        }
        return FileSystem::Write(fd, data, size);
    }
    int Close(int fd) override {
        {
            std::lock_guard hold(_mutex);
            _full.erase(fd);
        }
        return FileSystem::Close(fd);
    }

private:
    std::mutex _mutex;
    std::set<int> _full;
};

class FullDiskPurchaseTest : public StoreTest, public ::testing::WithParamInterface<bool> {};

// A grant the disk cannot hold is not confirmed at the store: with room again the next write holds
// it and the store completes it; stopped before that, the next start grants it once from the store.
TEST_P(FullDiskPurchaseTest, TheStoreKeepsAPurchaseUntilTheSaveOnDiskHoldsItsGrant) {
    const bool roomComesBack = GetParam();
    Launch();
    const auto before = Crystals();
    auto flow = PurchaseFlow::Create();
    ASSERT_EQ(flow->Buy(Bank(CrystalsSmall), {}), PurchaseFlow::EStart::Started);
    {
        Core::FileSystem::Override full(MakeShared<NoRoomForTheSave>());
        Device::StandInDialogs::Choose("store", "pay");
        Settle();
        EXPECT_EQ(Crystals(), before + CrystalsSmallCount);
        EXPECT_EQ(Desk()->Kept().size(), 1u);
        if (!roomComesBack) Crash();  // while the disk is still full: the grant never reaches it
    }
    if (roomComesBack) {
        player->ForcedSave();
        EXPECT_TRUE(Desk()->Kept().empty());
        Crash();
    }
    Launch();
    GamePurchasingService::Instance()->TryGivePendingPurchase(nullptr);
    Settle();
    EXPECT_EQ(Crystals(), before + CrystalsSmallCount);
    EXPECT_EQ(player->GetData()->billing->items.size(), 1u);
    EXPECT_FALSE(player->GetData()->billing->pendingPayment);
    EXPECT_TRUE(Desk()->Kept().empty());
}

INSTANTIATE_TEST_SUITE_P(RoomOrStop, FullDiskPurchaseTest, ::testing::Bool());

TEST_P(StoppedPurchaseTest, TheGoodsAreGrantedExactlyOnceAndTheReportReachesTheServer) {
    const Stop stop = GetParam();
    Launch();
    const auto before = Crystals();
    auto flow = PurchaseFlow::Create();
    storeSdk->dropDeliveries = stop == Stop::BeforeTheDelivery;
    storeSdk->dropConfirmations = stop == Stop::BeforeTheConfirmation;
    if (stop == Stop::BeforeTheReport) server.SetHang("billing.callback", -1);

    ASSERT_EQ(flow->Buy(Bank(CrystalsSmall), {}), PurchaseFlow::EStart::Started);
    if (stop == Stop::BeforeTheGrant) flow.Reset();  // no window is left to take the result
    if (stop != Stop::OnTheSheet) {
        Device::StandInDialogs::Choose("store", "pay");
        if (stop == Stop::BeforeTheReport)
            Device::StandInDialogs::Pump();
        else
            Settle();
    }
    Crash();
    server.ClearHang("billing.callback");
    const auto reportsBefore = ReportedTokens().size();

    Launch();
    GamePurchasingService::Instance()->TryGivePendingPurchase(nullptr);
    Settle();
    const bool paid = stop != Stop::OnTheSheet;
    EXPECT_EQ(Crystals(), before + (paid ? CrystalsSmallCount : 0));
    EXPECT_FALSE(player->GetData()->billing->pendingPayment);
    EXPECT_TRUE(player->GetData()->billing->pendingItems.empty());
    EXPECT_TRUE(Desk()->Kept().empty());
    EXPECT_EQ(player->GetData()->billing->items.size(), paid ? 1u : 0u);
    const auto tokens = ReportedTokens();
    EXPECT_EQ(std::set<std::string>(tokens.begin(), tokens.end()).size(), paid ? 1u : 0u);
    // The delivery at the store's start reports, and so does the start's send of the queue: the
    // server hears of the purchase once.
    EXPECT_LE(tokens.size() - reportsBefore, 1u);

    // And a further start changes nothing.
    Crash();
    Launch();
    GamePurchasingService::Instance()->TryGivePendingPurchase(nullptr);
    Settle();
    EXPECT_EQ(Crystals(), before + (paid ? CrystalsSmallCount : 0));
    EXPECT_EQ(player->GetData()->billing->items.size(), paid ? 1u : 0u);
}

TEST_F(StoppedPurchaseTest, APaidPurchaseWhosePaymentRecordWasLostIsRebuiltFromTheBankRecord) {
    Launch();
    const auto before = Crystals();
    auto flow = PurchaseFlow::Create();
    storeSdk->dropDeliveries = true;
    ASSERT_EQ(flow->Buy(Bank(CrystalsSmall), {}), PurchaseFlow::EStart::Started);
    Device::StandInDialogs::Choose("store", "pay");
    Settle();
    Crash();
    auto stored = StoredData();  // the document came back without the payment (another device's copy)
    stored->billing->ClearPendingPayment();
    StoreData(*stored);

    Launch();
    ASSERT_TRUE(player->GetData()->billing->pendingPayment);
    EXPECT_EQ(player->GetData()->billing->pendingPayment->bankId, CrystalsSmall);
    GamePurchasingService::Instance()->TryGivePendingPurchase(nullptr);
    Settle();
    EXPECT_EQ(Crystals(), before + CrystalsSmallCount);
    EXPECT_TRUE(Desk()->Kept().empty());
    const auto tokens = ReportedTokens();
    EXPECT_EQ(std::set<std::string>(tokens.begin(), tokens.end()).size(), 1u);
    EXPECT_TRUE(player->GetData()->billing->pendingItems.empty());
}

INSTANTIATE_TEST_SUITE_P(EachStep, StoppedPurchaseTest,
                         ::testing::Values(Stop::OnTheSheet, Stop::BeforeTheDelivery, Stop::BeforeTheGrant,
                                           Stop::BeforeTheReport, Stop::BeforeTheConfirmation,
                                           Stop::AfterTheConfirmation));

}  // namespace
}  // namespace Quorlin::Game::Testing
