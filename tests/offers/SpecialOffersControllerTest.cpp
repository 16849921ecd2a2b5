#include <gtest/gtest.h>

#include "base/fields/Json.h"
#include "framework/game/TimeUtil.h"
#include "offers/AfkSpecialOfferController.h"
#include "offers/MoneyBoxSpecialOfferController.h"
#include "offers/OfferFixture.h"

namespace Quorlin::Game::Testing {
namespace {

class SpecialOffersControllerTest : public OfferTest {
protected:
    /// A started game at level `level` whose first two checks have run at `secondsAfterStart`.
    void StartAt(std::int64_t secondsAfterStart, std::uint32_t level) {
        At(secondsAfterStart);
        Start();
        SetLevel(level);
        Finalize();
        Check();
    }
    Ref<AfkSpecialOfferController> Comeback() { return Offers()->GetOffer<AfkSpecialOfferController>(BankType::AFK); }
    Ref<MoneyBoxSpecialOfferController> MoneyBox() {
        return Offers()->GetOffer<MoneyBoxSpecialOfferController>(BankType::MoneyBox);
    }
    std::string OfferJson() { return Core::Json::ToJson(*player->GetData()->specialOfferData); }
};

TEST_F(SpecialOffersControllerTest, TheComebackOfferLeavesAt600AndReturnsAt900AcrossRestarts) {
    StartAt(0, 2);
    ASSERT_TRUE(IsRunning(BankType::AFK));
    EXPECT_EQ(Comeback()->GetLeftTime(), 600);
    EXPECT_EQ(Entry(BankType::AFK)->beginShowTime, Server(0));

    CheckAt(599);
    EXPECT_TRUE(IsRunning(BankType::AFK));
    EXPECT_EQ(Misses(), 0);
    CheckAt(600);
    EXPECT_FALSE(IsRunning(BankType::AFK));
    EXPECT_EQ(Misses(), 1) << "an unbought run is reported as missed";

    Restart();
    CheckAt(700);
    EXPECT_FALSE(IsRunning(BankType::AFK));
    EXPECT_TRUE(IsRunning(BankType::MoneyBox));
    Restart();
    CheckAt(899);
    EXPECT_FALSE(IsRunning(BankType::AFK)) << "the after-show cooldown runs to 900";
    CheckAt(900);
    ASSERT_TRUE(IsRunning(BankType::AFK));
    EXPECT_EQ(Entry(BankType::AFK)->beginShowTime, Server(900));
    EXPECT_EQ(Comeback()->GetLeftTime(), 600);
}

TEST_F(SpecialOffersControllerTest, EveryUnboughtRunIsReportedMissedOnce) {
    StartAt(0, 2);
    ASSERT_TRUE(IsRunning(BankType::AFK));
    Restart();
    CheckAt(700);
    EXPECT_FALSE(IsRunning(BankType::AFK));
    EXPECT_EQ(Misses(), 1) << "the start-up sorting reports the run that ended at 600";
    EXPECT_TRUE(Entry(BankType::AFK)->wasMissed);
    Restart();
    CheckAt(800);
    EXPECT_EQ(Misses(), 1) << "once per run";

    // A run that ends while the game runs is reported by the check that ends it, and the next
    // start does not report it again.
    CheckAt(900);
    ASSERT_TRUE(IsRunning(BankType::AFK));
    CheckAt(1500);
    EXPECT_FALSE(IsRunning(BankType::AFK));
    EXPECT_EQ(Misses(), 2);
    Restart();
    CheckAt(1600);
    EXPECT_EQ(Misses(), 2);

    // Every run starts unmarked: one that ends while the game is closed is reported at the start.
    CheckAt(1800);
    ASSERT_TRUE(IsRunning(BankType::AFK));
    EXPECT_FALSE(Entry(BankType::AFK)->wasMissed);
    Restart();
    CheckAt(2500);
    EXPECT_EQ(Misses(), 3);
}

TEST_F(SpecialOffersControllerTest, TwoBoughtOffersLeaveInTwoChecksWithoutAMiss) {
    StartAt(0, 2);
    ASSERT_EQ(Active(), (std::vector<BankType>{BankType::MoneyBox, BankType::AFK}));
    // A purchase runs one step of the controller, which counts as a frame: the steps are the two
    // purchases, then frames.
    std::vector<std::size_t> sizes;
    MoneyBox()->OnBought();
    sizes.push_back(Active().size());
    Comeback()->OnBought(SampleBank::Comeback);
    sizes.push_back(Active().size());
    for (int frame = 0; frame < 150; ++frame) {
        Frames(1, 0.016f);
        sizes.push_back(Active().size());
    }
    std::vector<std::size_t> leftAt;
    std::size_t before = 2;
    for (std::size_t step = 0; step < sizes.size(); ++step) {
        if (sizes[step] == before) continue;
        EXPECT_EQ(before - sizes[step], 1u) << "one offer per check, at step " << step;
        before = sizes[step];
        leftAt.push_back(step);
    }
    ASSERT_EQ(leftAt.size(), 2u);
    EXPECT_EQ(leftAt[1] - leftAt[0], 60u) << "in two checks, 60 frames apart";
    EXPECT_EQ(Misses(), 0) << "a bought run is no missed one";
    EXPECT_EQ(Misses("bank_miss_ads"), 0);
}

TEST_F(SpecialOffersControllerTest, NeverMoreOffersThanSlotsAndTheLowerOrderStays) {
    ASSERT_EQ(Control().maxSlotsOffer, 2);
    StartAt(0, 10);
    for (int i = 1; i <= 4; ++i) {
        CheckAt(i);
        EXPECT_LE(Active().size(), 2u);
    }
    // One start per check: the money box first, then the first skin offer the walk meets.
    EXPECT_EQ(Active(), (std::vector<BankType>{BankType::MoneyBox, BankType::NpcSkinConversion}));
    EXPECT_FALSE(IsRunning(BankType::NpcSkinConversionAds)) << "incompatible with the running skin offer";

    // One slot and two offers running in the save: the lower order stays, the other ends at once.
    Control().maxSlotsOffer = 1;
    Restart();
    CheckAt(10);
    EXPECT_EQ(Active(), (std::vector<BankType>{BankType::MoneyBox}));
    const auto& skins = *Bank(SampleBank::EmmaSummer);
    EXPECT_EQ(Entry(BankType::NpcSkinConversion)->beginShowTime, Server(10) - skins.duration - skins.cdTimeout);
    EXPECT_EQ(Offers()->CurrentActiveOfferCount(), 1);
    Offers()->SetCurrentActiveOfferCount(5);
    EXPECT_EQ(Offers()->CurrentActiveOfferCount(), 1) << "never above maxSlotsOffer";

    Control().maxSlotsOffer = 0;
    Restart();
    CheckAt(20);
    EXPECT_TRUE(Active().empty()) << "no slot: the running money box ends at start";
    EXPECT_FALSE(MoneyBox()->IsActive(Server(20)));
}

TEST_F(SpecialOffersControllerTest, ASilentServerLosesNothing) {
    StartAt(0, 2);
    ASSERT_TRUE(IsRunning(BankType::MoneyBox) && IsRunning(BankType::AFK));
    MoneyBox()->AddCollectedCoinCount(120);
    player->ForcedSave();
    const std::string before = OfferJson();

    // Online, but no answer brings the server time: nothing is checked, reset, ended or started.
    Restart();
    ASSERT_TRUE(Core::InternetChecker::IsConnectionAvailable());
    ASSERT_EQ(PingController::Instance()->ApproximateServerTimeSec(), 0);
    for (int i = 0; i < 5; ++i) Check();
    EXPECT_FALSE(Offers()->IsStarted());
    EXPECT_TRUE(Active().empty());
    EXPECT_EQ(MoneyBox()->CollectedCrystalCount(), 120) << "the box still shows what it holds";
    player->ForcedSave();
    EXPECT_EQ(OfferJson(), before);
    EXPECT_EQ(Core::Json::ToJson(*StoredData()->specialOfferData), before);

    // The first answer starts them as they were.
    CheckAt(30);
    EXPECT_TRUE(Offers()->IsStarted());
    EXPECT_TRUE(IsRunning(BankType::MoneyBox));
    EXPECT_TRUE(IsRunning(BankType::AFK));
    EXPECT_EQ(MoneyBox()->CollectedCrystalCount(), 120);
    EXPECT_EQ(Entry(BankType::AFK)->beginShowTime, Server(0));
}

TEST_F(SpecialOffersControllerTest, OfflineNothingStartsAndNothingIsLost) {
    StartAt(0, 2);
    ASSERT_TRUE(IsRunning(BankType::AFK));
    const auto shown = Entry(BankType::AFK)->beginShowTime;
    Core::InternetChecker::DebugInternetIsOn = false;
    Restart();
    CheckAt(100);
    EXPECT_TRUE(Active().empty()) << "offline a running offer is not shown";
    EXPECT_EQ(Entry(BankType::AFK)->beginShowTime, shown);
    EXPECT_EQ(Entry(BankType::AFK)->bankId, SampleBank::Comeback);
    Core::InternetChecker::DebugInternetIsOn = true;
    CheckAt(101);
    CheckAt(102);
    EXPECT_TRUE(IsRunning(BankType::AFK));
    EXPECT_TRUE(IsRunning(BankType::MoneyBox));
    EXPECT_EQ(Entry(BankType::AFK)->beginShowTime, shown) << "the same run goes on";
}

TEST_F(SpecialOffersControllerTest, AnActivationUsesUpItsPreparedItem) {
    StartAt(0, 2);
    ASSERT_TRUE(IsRunning(BankType::MoneyBox) && IsRunning(BankType::AFK));
    EXPECT_FALSE(MoneyBox()->IsReadyForActivation());
    EXPECT_FALSE(Comeback()->IsReadyForActivation());
    MoneyBox()->OnBought();
    Comeback()->OnBought(SampleBank::Comeback);
    CheckAt(10);
    CheckAt(20);
    ASSERT_TRUE(Active().empty()) << "one offer ends per check";

    // A new offer comes in; the bought ones wait for their after-buy cooldowns.
    SetLevel(4);
    CheckAt(30);
    EXPECT_EQ(Active(), (std::vector<BankType>{BankType::NpcSkinConversion}));
    EXPECT_TRUE(MoneyBox()->IsBought());
    EXPECT_TRUE(Comeback()->IsBought());
    CheckAt(3599);
    EXPECT_FALSE(IsRunning(BankType::AFK));
    CheckAt(3600);
    EXPECT_TRUE(IsRunning(BankType::AFK));
}

TEST_F(SpecialOffersControllerTest, PurchasesAreStampedOnTheServerClock) {
    // The device's clock a day behind, then a day ahead of the server's.
    for (const std::int64_t deviceOffset : {-86400, 86400}) {
        SCOPED_TRACE(deviceOffset);
        StartAt(0, 2);
        clock->Set((StartSeconds + deviceOffset) * 1000);
        ASSERT_TRUE(IsRunning(BankType::AFK));
        // The window passes its device's clock.
        Comeback()->OnBought(SampleBank::Comeback, Utils::TimeUtil::GetTimestamp());
        const auto& entry = *Entry(BankType::AFK);
        EXPECT_EQ(entry.beginBuyTime, Server(0)) << "a stamp equal to the activation is a purchase";
        EXPECT_TRUE(Comeback()->IsBought());
        EXPECT_FALSE(Comeback()->IsActive(Server(0)));
        EXPECT_EQ(entry.boughtBankItems.front()->buyCount, 1);

        // A start in the same second keeps the purchase; the offer returns after its cooldown.
        Restart();
        CheckAt(0);
        EXPECT_EQ(Entry(BankType::AFK)->bankId, SampleBank::Comeback);
        EXPECT_EQ(Entry(BankType::AFK)->beginBuyTime, Server(0));
        EXPECT_FALSE(IsRunning(BankType::AFK));
        CheckAt(3599);
        EXPECT_FALSE(IsRunning(BankType::AFK));
        CheckAt(3600);
        CheckAt(3601);
        EXPECT_TRUE(IsRunning(BankType::AFK));

        // A stamp from before the activation counts as made at the activation.
        Comeback()->OnBought(SampleBank::Comeback, Server(0));
        EXPECT_EQ(Entry(BankType::AFK)->beginBuyTime, Entry(BankType::AFK)->beginShowTime);
        EXPECT_TRUE(Comeback()->IsBought());
        // The next case starts on a fresh device.
        player->RemoveAllData();
        Quit();
        PingController::Instance()->Dispose();
    }
}

TEST_F(SpecialOffersControllerTest, APendingPurchaseIsRecordedByItsOffer) {
    StartAt(0, 2);
    ASSERT_TRUE(IsRunning(BankType::MoneyBox));
    // An empty box pays its capacity.
    const auto drops = Offers()->AutoBuyBankItemForPendingPurchase(Bank(SampleBank::MoneyBox));
    ASSERT_EQ(drops.size(), 1u);
    EXPECT_EQ(drops[0].GetCurrencyCount(2), 300);
    EXPECT_TRUE(MoneyBox()->IsBought());
    const auto comeback = Offers()->AutoBuyBankItemForPendingPurchase(Bank(SampleBank::Comeback));
    EXPECT_EQ(comeback.size(), Bank(SampleBank::Comeback)->drop.size());
    EXPECT_TRUE(Comeback()->IsBought());
    // A pack of a type without an offer pays its own rewards and touches no offer.
    const std::string before = OfferJson();
    const auto pack = Offers()->AutoBuyBankItemForPendingPurchase(Bank(2000));
    EXPECT_EQ(pack.size(), Bank(2000)->drop.size());
    EXPECT_EQ(OfferJson(), before);
    EXPECT_FALSE(Offers()->GetOffer(BankType::WithImage)) << "only types 7, 16, 23 and 24 have offers";
}

TEST_F(SpecialOffersControllerTest, AReplacedDocumentIsFollowed) {
    StartAt(0, 2);
    ASSERT_TRUE(IsRunning(BankType::MoneyBox));
    auto copy = Save::PlayerData::FromJson(player->GetData()->ToJson());
    ASSERT_TRUE(copy);
    copy->specialOfferData->GetOffer(BankType::MoneyBox)->crystalsInMoneyBox = 77;
    auto old = player->GetData();
    player->SetData(copy);

    EXPECT_EQ(MoneyBox()->Data().Get(), copy->specialOfferData->GetOffer(BankType::MoneyBox).Get());
    EXPECT_EQ(MoneyBox()->CollectedCrystalCount(), 77);
    MoneyBox()->AddCollectedCoinCount(20);
    EXPECT_EQ(copy->specialOfferData->GetOffer(BankType::MoneyBox)->crystalsInMoneyBox, 97);
    EXPECT_EQ(old->specialOfferData->GetOffer(BankType::MoneyBox)->crystalsInMoneyBox, 0)
        << "nothing is written into the replaced document";
    CheckAt(10);
    EXPECT_TRUE(IsRunning(BankType::MoneyBox)) << "the running list is rebuilt from the new document";

    // A finalization on the kept player (a library reload) makes new offers over the document.
    auto before = Offers()->GetOffer(BankType::MoneyBox).Lock();
    player->HoldTillNextFinalization();
    EXPECT_TRUE(before->IsDisposed());
    Finalize();
    EXPECT_NE(MoneyBox().Get(), before.Get());
    EXPECT_EQ(MoneyBox()->CollectedCrystalCount(), 97);
    EXPECT_EQ(MoneyBox()->CurrentMainBankItem().Get(), Bank(SampleBank::MoneyBox).Get());
}

}  // namespace
}  // namespace Quorlin::Game::Testing
