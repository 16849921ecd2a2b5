/*
 * Drives single offer controllers through their life: choosing an item, running, being bought,
 * cooling down and being cleared at start. A test gets a controller from Make, prepares and
 * activates it at a given second, then reads the results from the entry behind Data(). Counts of
 * shows and purchases live in that entry, but shows of items with level ranges live in the
 * player's LevelRangeShowsData, which outlasts a single controller. Some tests also change library
 * items, the clock or the static internet flag, so the order of steps inside a test matters.
 */
#include <gtest/gtest.h>

#include "library/records/shop/MarketLibItem.h"
#include "offers/AfkSpecialOfferController.h"
#include "offers/DoubleSpecialOfferWithSkinController.h"
#include "offers/MoneyBoxSpecialOfferController.h"
#include "offers/NpcSkinConversionSpecialOfferController.h"
#include "offers/OfferFixture.h"
#include "offers/SimpleSpecialOfferController.h"
#include "offers/SpecialOfferControllerFactory.h"
#include "offers/SubscriptionOfferController.h"
#include "offers/WithImageSpecialOfferController.h"
#include "player/save/shop/LevelRangeShowsData.h"

namespace Quorlin::Game::Testing {
namespace {

using Save::SpecialOfferItem;
using Counter = SpecialOfferItem::CounterType;

/// Offers made alone by the factory over fresh entries, beside the real player.
class OfferKindsTest : public OfferTest {
protected:
    // The base fixture is set up first, and the time is set before the start runs, because the
    // offers created at start read both.
    void SetUp() override {
        OfferTest::SetUp();
        At(0);
        StartAndFinalize();
    }
    template <class T>
    Shared<T> Make(BankType type) {
        // The controller works on the entry it is given instead of on a copy; the start-up tests
        // below rely on this when they read their own entry after Init.
        auto offer =
            SpecialOfferControllerFactory::CreateSpecialOfferController(type, MakeShared<SpecialOfferItem>(type));
        // A class other than T leaves a null pointer and a recorded failure. An ASSERT is not
        // possible here, since it returns without a value and this function has to return one.
        auto typed = std::dynamic_pointer_cast<T>(offer.Std());
        EXPECT_TRUE(typed) << "the factory's class for type " << static_cast<int>(type);
        return Shared<T>(typed);
    }
    /// Prepares and activates at t; false when nothing was prepared.
    static bool Activate(BaseSpecialOfferController& offer, std::int32_t t) {
        // Activation takes two steps: preparing picks the item if cooldowns and limits allow it,
        // and ActivatePrepared uses up that pick. Preparing reports a refusal only through
        // IsReadyForActivation, so that must be asked in between.
        offer.TryPrepareForActivation(t);
        if (!offer.IsReadyForActivation()) return false;
        offer.ActivatePrepared(t);
        return true;
    }
    // An id without a state in the list counts as 0, so callers need not check that the item was
    // ever shown or bought.
    static int Count(const std::vector<Shared<Save::ItemState>>& list, int id, Counter counter) {
        return SpecialOfferItem::GetItemBuyOrShowCount(list, id, counter);
    }
    /// The id when the library has that bank item, else 0.
    static int KnownId(int id) { return id != 0 && BankLibrary::Instance()->GetItem(id) ? id : 0; }
    // Reads the count of completed purchases, which CounterType does not cover. An id that has no
    // state gives 0.
    static int FullCount(const std::vector<Shared<Save::ItemState>>& list, int id) {
        for (const auto& state : list)
            if (state->itemId == id) return state->fullBuyCount;
        return 0;
    }
};

// A type missing from the factory's choice throws, which ends this test with a failure. Each type
// gets an entry of its own type, as a loaded save would supply.
TEST_F(OfferKindsTest, TheFactoryKnowsTwelveKinds) {
    for (const auto type : {BankType::Conversion, BankType::MoneyBox, BankType::WithImage, BankType::SimpleOffer,
                            BankType::ConversionEvent, BankType::WithImageEvent, BankType::NpcSkinConversion,
                            BankType::DecorPlusNpcSkin, BankType::SubscriptionDisposable,
                            BankType::DoubleSpecialOfferWithSkin, BankType::NpcSkinConversionAds, BankType::AFK}) {
        auto offer =
            SpecialOfferControllerFactory::CreateSpecialOfferController(type, MakeShared<SpecialOfferItem>(type));
        EXPECT_EQ(offer->Type(), type);
        EXPECT_EQ(offer->IsAdsOffer(), type == BankType::NpcSkinConversionAds);
    }
    // The message is compared too, so the exception is caught by hand. Without the ADD_FAILURE a
    // factory that returned normally would pass unnoticed.
    try {
        SpecialOfferControllerFactory::CreateSpecialOfferController(BankType::Bundle,
                                                                    MakeShared<SpecialOfferItem>(BankType::Bundle));
        ADD_FAILURE() << "no offer kind for bundles";
    } catch (const std::exception& error) {
        EXPECT_STREQ(error.what(), "can't create offer controller for type: Bundle");
    }
}

// Follows the time arithmetic of one record with round numbers: the run starts at 1000 and lasts
// 600 seconds, so 1599 is its last active second and 1600 is already outside.
TEST_F(OfferKindsTest, ARunItsCooldownsAndItsLeftTime) {
    SetLevel(2);
    auto offer = Make<AfkSpecialOfferController>(BankType::AFK);
    const std::int32_t t = 1000;
    ASSERT_TRUE(Activate(*offer, t));
    EXPECT_FALSE(offer->IsReadyForActivation()) << "the activation used its prepared item";
    EXPECT_TRUE(offer->IsActive(t + 599));
    EXPECT_FALSE(offer->IsActive(t + 600));
    // The run ends at 1600, so 500 seconds are left at 1100.
    EXPECT_EQ(offer->GetLeftTime(t + 100), 500);
    EXPECT_EQ(offer->GetLeftTime(t + 5000), 0) << "never negative";
    // The next run may start 900 seconds after the previous start, which is 300 after its end. At
    // 1899 nothing is prepared, at 1900 it is.
    offer->TryPrepareForActivation(t + 899);
    EXPECT_FALSE(offer->IsReadyForActivation());
    offer->TryPrepareForActivation(t + 900);
    EXPECT_TRUE(offer->IsReadyForActivation());

    // Bought at t + 200: inactive from then on, next run after the after-buy cooldown of 3600.
    auto bought = Make<AfkSpecialOfferController>(BankType::AFK);
    // A second controller over its own entry, so the first one's run and cooldown have no part in
    // what follows.
    ASSERT_TRUE(Activate(*bought, t));
    bought->OnBought(SampleBank::Comeback, t + 200);
    EXPECT_TRUE(bought->IsBought());
    EXPECT_FALSE(bought->IsActive(t + 201));
    // The cooldown counts from the purchase and not from the start of the run: 1200 + 3600 = 4800,
    // which is t + 3800.
    bought->TryPrepareForActivation(t + 3799);
    EXPECT_FALSE(bought->IsReadyForActivation());
    bought->TryPrepareForActivation(t + 3800);
    EXPECT_TRUE(bought->IsReadyForActivation());

    // Its buy limit of 3 ends the offer's choices.
    for (int i = 0; i < 2; ++i) bought->OnBought(SampleBank::Comeback, t + 300);
    // The first purchase and the two in the loop make 3. For an offer of a single item each
    // purchase also completes the offer, so the full count rises in step.
    EXPECT_EQ(Count(bought->Data()->boughtBankItems, SampleBank::Comeback, Counter::Buy), 3);
    EXPECT_EQ(FullCount(bought->Data()->boughtBankItems, SampleBank::Comeback), 3);
    // By t + 10000 the after-buy cooldown of the last purchase is long over, so only the buy limit
    // can still refuse.
    bought->TryPrepareForActivation(t + 10000);
    EXPECT_FALSE(bought->IsReadyForActivation());
}

TEST_F(OfferKindsTest, TheNextItemIsTheFirstThatPassesTargetingRangesAndLimits) {
    // The summer skins (buy limit 1) come before the bun in library order; both target level 30.
    SetLevel(30);
    auto offer = Make<NpcSkinConversionSpecialOfferController>(BankType::NpcSkinConversion);
    // Both references point at live data, so the edits below reach the controller without a
    // reload. The ranges belong to the player and not to this offer's entry.
    auto& bought = offer->Data()->boughtBankItems;
    auto& ranges = *player->GetData()->LevelRangeShowsData;
    auto summer = Bank(SampleBank::EmmaSummer);
    EXPECT_EQ(offer->GetCurrentMainBankItemIfInactive().Get(), summer.Get());

    // The last argument false stores the value as given, while true adds it to the present count.
    // That is how the count can be put back to 0 two lines below.
    SpecialOfferItem::ChangeItemBuyOrShowCount(bought, SampleBank::EmmaSummer, Counter::Buy, 1, false);
    EXPECT_EQ(offer->GetCurrentMainBankItemIfInactive()->id, SampleBank::EmmaBun) << "at its buy limit";
    SpecialOfferItem::ChangeItemBuyOrShowCount(bought, SampleBank::EmmaSummer, Counter::Buy, 0, false);

    // Show ranges: one that misses level 30 skips the item and records nothing; one that holds
    // it records the range with no shows, and the run's show counts there.
    summer->showRanges = {{1, 5}};
    // Level 30 lies outside 1 to 5. The -1 below means that no range entry exists, which differs
    // from an entry with 0 shows.
    EXPECT_EQ(offer->GetCurrentMainBankItemIfInactive()->id, SampleBank::EmmaBun);
    EXPECT_EQ(ranges.GetBankShows(SampleBank::EmmaSummer), -1);
    summer->showRanges = {{1, 5}, {20, 40}};
    // Level 30 falls in the second range, 20 to 40. The entry is recorded with 0 shows when the
    // item is chosen, and the activation raises it to 1.
    ASSERT_TRUE(Activate(*offer, Server(0)));
    EXPECT_EQ(offer->CurrentMainBankItem().Get(), summer.Get());
    auto entry = ranges.Find(SampleBank::EmmaSummer);
    ASSERT_TRUE(entry);
    EXPECT_EQ(entry->currentMin, 20);
    EXPECT_EQ(entry->currentMax, 40);
    EXPECT_EQ(entry->currentNumOfShows, 1);
    EXPECT_EQ(Count(bought, SampleBank::EmmaSummer, Counter::Show), 0) << "a ranged item counts in its range";

    // At the show limit of 3 inside the range the bun is next; a new range starts from 0 shows.
    entry->currentNumOfShows = 3;
    // The entry found above is the stored one, so writing 3 to it is enough to bring the item to
    // its limit.
    EXPECT_EQ(offer->GetCurrentMainBankItemIfInactive()->id, SampleBank::EmmaBun);
    // The new range also holds level 30, but it is not the recorded 20 to 40, so the 3 shows no
    // longer apply. Asking for the next item is therefore not a pure read: it rewrites the
    // player's range entry.
    summer->showRanges = {{25, 50}};
    EXPECT_EQ(offer->GetCurrentMainBankItemIfInactive().Get(), summer.Get());
    EXPECT_EQ(ranges.GetBankShows(SampleBank::EmmaSummer), 0);
}

// Separates the two show counts that CheckLimits can look at: the one in the player's range entry
// and the plain one in the offer's entry. The mode decides which of them takes part.
TEST_F(OfferKindsTest, LimitsWithShowRanges) {
    // Record 6: buy limit 1, show limit 3, levels 3 to 6.
    auto offer = Make<SimpleSpecialOfferController>(BankType::SimpleOffer);
    auto item = Bank(6);
    using Mode = BaseSpecialOfferController::ECheckMode;
    EXPECT_TRUE(offer->CheckLimits(item, Mode::Everything)) << "no range entry yet (-1 shows)";
    auto& ranges = *player->GetData()->LevelRangeShowsData;
    // Stores the range 3 to 6 with 3 shows for item 6, which is exactly the show limit; reaching a
    // limit already refuses.
    ranges.AddNewLevelRangeShowItem(6, 3, 6, 3);
    EXPECT_FALSE(offer->CheckLimits(item, Mode::Everything));
    EXPECT_FALSE(offer->CheckLimits(item, Mode::RangeOnly));
    EXPECT_TRUE(offer->CheckLimits(item, Mode::WithoutRange)) << "the plain show count is still 0";
    // One purchase reaches the buy limit of 1. The mode without ranges still tests purchases, so
    // it now refuses although the plain show count is 0.
    SpecialOfferItem::ChangeItemBuyOrShowCount(offer->Data()->boughtBankItems, 6, Counter::Buy, 1, false);
    EXPECT_FALSE(offer->CheckLimits(item, Mode::WithoutRange));
    EXPECT_TRUE(Offers()->GetOffer(BankType::AFK)->CheckLimits(Bank(SampleBank::Comeback), Mode::RangeOnly))
        << "no ranges: the range test always passes";
}

// Each win adds 20, so 5 wins reach 100 and 15 reach 300. The remaining 5 of the 20 wins must add
// nothing.
TEST_F(OfferKindsTest, MoneyBoxFillsToItsCapacityAndAsksForItsWindowAtEachThreshold) {
    auto box = Make<MoneyBoxSpecialOfferController>(BankType::MoneyBox);
    ASSERT_TRUE(Activate(*box, Server(0)));
    ASSERT_EQ(Control().moneyBoxCrystallsForLevel, 20);
    std::vector<int> askedAt;
    for (int won = 0; won < 20; ++won) {
        // A cleared flag is the box's request for its window. Showing the window sets the flag,
        // and it stays set until the amount reaches the next threshold, so each amount is noted
        // once.
        if (!box->Data()->windowShowedInCurrentCondition) {
            askedAt.push_back(box->CollectedCrystalCount());
            box->OnShowSpecialWindow();
        }
        // CrystalsForLevel gives what still fits and not the plain 20, and this is what keeps the
        // box at its capacity.
        box->AddCollectedCoinCount(box->CrystalsForLevel());
    }
    // Once at the activation, once at the minimum 100 and once at the capacity 300.
    EXPECT_EQ(askedAt, (std::vector<int>{0, 100, 300}));
    EXPECT_EQ(box->CollectedCrystalCount(), 300);

    box->Data()->crystalsInMoneyBox = 290;
    EXPECT_EQ(box->CrystalsForLevel(), 10) << "290 gains 10";
    // 300 - 320 would be -20; the result stops at 0, so a win never takes crystals away.
    box->Data()->crystalsInMoneyBox = 320;
    EXPECT_EQ(box->CrystalsForLevel(), 0) << "a box above a lowered capacity gains nothing";

    // A run that ends unbought keeps its amount until the next activation empties it.
    box->Data()->crystalsInMoneyBox = 120;
    const auto& record = *Bank(SampleBank::MoneyBox);
    // The second at which the duration has passed is no longer part of the run. The check after it
    // shows that ending a run leaves the amount alone.
    EXPECT_FALSE(box->IsActive(Server(record.duration)));
    EXPECT_EQ(box->CollectedCrystalCount(), 120);
    // Duration plus timeout is the first second at which a new run is allowed. The new run also
    // clears the window flag, so the box asks for its window again from 0.
    ASSERT_TRUE(Activate(*box, Server(record.duration + record.cdTimeout)));
    EXPECT_EQ(box->CollectedCrystalCount(), 0);
    EXPECT_FALSE(box->Data()->windowShowedInCurrentCondition);

    // Bought: no longer running, back after the after-buy cooldown.
    box->OnBought(Server(record.duration + record.cdTimeout + 5));
    EXPECT_TRUE(box->IsBought());
    // Taken from the entry, because the cooldown is measured from this stored time. One second
    // before its end nothing is prepared; at its end the box is ready.
    const std::int32_t boughtAt = box->Data()->beginBuyTime;
    box->TryPrepareForActivation(boughtAt + record.cdShop - 1);
    EXPECT_FALSE(box->IsReadyForActivation());
    box->TryPrepareForActivation(boughtAt + record.cdShop);
    EXPECT_TRUE(box->IsReadyForActivation());
}

// An offer of two bank items with the same sequence, each bought by itself. The set counts as
// bought only when the second part arrives, and only then do the full counts rise.
TEST_F(OfferKindsTest, ASimpleSetIsBoughtWhenBothPartsAre) {
    auto offer = Make<SimpleSpecialOfferController>(BankType::SimpleOffer);
    ASSERT_TRUE(Activate(*offer, Server(0)));
    // Record 6 (sequence 0) stands alone; 4040 and 4041 share sequence 1.
    ASSERT_EQ(offer->CurrentBankItems().size(), 2u);
    // The main item comes first in the list, and BankIds keeps the same order in the save.
    EXPECT_EQ(offer->CurrentBankItems()[0]->id, 4040);
    EXPECT_EQ(offer->CurrentBankItems()[1]->id, 4041);
    EXPECT_EQ(offer->BankIds(), (std::vector<std::int32_t>{4040, 4041}));
    auto& bought = offer->Data()->boughtBankItems;
    EXPECT_EQ(Count(bought, 4040, Counter::Show), 1) << "the shows count on the set just shown";
    EXPECT_EQ(Count(bought, 4041, Counter::Show), 1);

    // Starts as true, so the false below shows that the call writes its result even when the set
    // is incomplete.
    bool all = true;
    // The second part is bought first on purpose: the order of the purchases must not matter.
    offer->OnSubItemBought(4041, Server(10), all);
    EXPECT_FALSE(all);
    EXPECT_TRUE(offer->TestSubItemBought(4041));
    EXPECT_TRUE(offer->IsActive(Server(11))) << "half a set keeps the offer running";
    offer->OnSubItemBought(4040, Server(20), all);
    EXPECT_TRUE(all);
    EXPECT_TRUE(offer->IsBought());
    EXPECT_EQ(FullCount(bought, 4040), 1);
    EXPECT_EQ(FullCount(bought, 4041), 1);
    EXPECT_EQ(offer->CurrentMainBankItem()->id, 4040);

    // Both at their buy limit: record 6 alone forms no pair, so nothing is chosen.
    for (const int id : {4040, 4041}) SpecialOfferItem::ChangeItemBuyOrShowCount(bought, id, Counter::Buy, 2, false);
    // The limit is tested on the items of a pair, and a sequence left without two usable items is
    // passed over. The result is then null instead of a half-filled set.
    EXPECT_FALSE(offer->GetCurrentMainBankItemIfInactive());
}

// This set has three parts: two bank items and one market item. Bank and market counts are kept in
// separate lists, so the caller must say which kind of id it passes.
TEST_F(OfferKindsTest, AWithImageSetFinishedByItsMarketPartKeepsItsMainItem) {
    auto offer = Make<WithImageSpecialOfferController>(BankType::WithImage);
    ASSERT_TRUE(Activate(*offer, Server(0)));
    ASSERT_EQ(offer->CurrentBankItems().size(), 2u);
    ASSERT_TRUE(offer->CurrentMarketItem());
    const int market = offer->CurrentMarketItem()->id;
    EXPECT_EQ(market, 4000);
    EXPECT_EQ(Count(offer->Data()->boughtMarketItems, market, Counter::Show), 1);

    bool all = true;
    offer->OnSubItemBought(OfferSubItemType::Bank, 4050, Server(10), all);
    EXPECT_FALSE(all);
    offer->OnSubItemBought(OfferSubItemType::Bank, 4051, Server(20), all);
    EXPECT_FALSE(all);
    EXPECT_TRUE(offer->IsActive(Server(21)));
    // The last part decides completion whatever its kind. The full counts of the bank items rise
    // here as well, although the purchase itself is a market one.
    offer->OnSubItemBought(OfferSubItemType::Market, market, Server(30), all);
    EXPECT_TRUE(all);
    EXPECT_TRUE(offer->IsBought());
    for (const int id : {4050, 4051}) EXPECT_EQ(FullCount(offer->Data()->boughtBankItems, id), 1);
    EXPECT_EQ(FullCount(offer->Data()->boughtMarketItems, market), 1);

    ASSERT_TRUE(offer->CurrentMainBankItem()) << "the set keeps its main item";
    EXPECT_EQ(offer->CurrentMainBankItem()->type, BankType::WithImage);
    // Only 10 seconds after the purchase that finished the set; a part bought earlier does not
    // start this cooldown.
    offer->TryPrepareForActivation(Server(40));
    EXPECT_FALSE(offer->IsReadyForActivation()) << "the after-buy cooldown holds";
}

TEST_F(OfferKindsTest, APartOfAnUnfinishedSetIsForgottenAtTheNextRun) {
    auto offer = Make<WithImageSpecialOfferController>(BankType::WithImage);
    ASSERT_TRUE(Activate(*offer, Server(0)));
    // A pending purchase of one part grants its rewards without the room decor of the set.
    const auto drops = offer->AutoBuyBankItemForPendingPurchase(Bank(4050));
    // Checked after the purchase: the record still holds both drops, so leaving out the decor
    // changed only the returned list and not the shared library item.
    ASSERT_EQ(Bank(4050)->drop.size(), 2u);
    ASSERT_EQ(drops.size(), 1u);
    EXPECT_FALSE(drops[0].GetDecorSkins());
    EXPECT_EQ(Count(offer->Data()->boughtBankItems, 4050, Counter::Buy), 1);

    const auto& record = *Bank(4050);
    // A new run clears purchases of a set that was never completed, otherwise one old part would
    // make the next set half bought. The shows are kept and reach 2, since they count towards a
    // limit over all runs.
    ASSERT_TRUE(Activate(*offer, Server(record.duration + record.cdTimeout)));
    EXPECT_EQ(Count(offer->Data()->boughtBankItems, 4050, Counter::Buy), 0);
    EXPECT_EQ(Count(offer->Data()->boughtBankItems, 4050, Counter::Show), 2);
}

// Init compares the saved entry with the library and with the time of the start. Each case changes
// one thing in an otherwise plausible entry, and all are run online and offline.
TEST_F(OfferKindsTest, ASavedEntryThatNoLongerFitsIsClearedAtStartOnlyOnline) {
    struct Case {
        const char* what;
        std::int32_t bankId;
        std::int32_t beginShowTime;
        std::int32_t beginBuyTime;
        std::vector<std::int32_t> bankIds;
        bool fits;
    };
    // The limit for the stored times: a purchase at exactly this second still fits, one second
    // later does not.
    const std::int32_t start = Server(100);
    const std::vector<Case> cases{
        {"a run shown before the start", SampleBank::Comeback, Server(0), 0, {}, true},
        {"bought in the second of the start", SampleBank::Comeback, Server(0), start, {}, true},
        {"never activated", 0, 0, 0, {}, true},
        {"an unknown bank item", 999999, Server(0), 0, {}, false},
        {"a bank item of another type", SampleBank::MoneyBox, Server(0), 0, {}, false},
        {"no show time", SampleBank::Comeback, 0, 0, {}, false},
        {"shown after the start", SampleBank::Comeback, start + 1, 0, {}, false},
        {"bought after the start", SampleBank::Comeback, Server(0), start + 1, {}, false},
        {"a set id of another type", 0, 0, 0, {SampleBank::MoneyBox}, false},
    };
    for (const bool online : {true, false}) {
        // A static flag that outlasts the test. The loop below uses only EXPECT checks, so a
        // failure does not skip the line at the end that sets it back.
        Core::InternetChecker::DebugInternetIsOn = online;
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(c.what) + (online ? ", online" : ", offline"));
            auto entry = MakeShared<SpecialOfferItem>(BankType::AFK);
            entry->bankId = c.bankId;
            entry->beginShowTime = c.beginShowTime;
            entry->beginBuyTime = c.beginBuyTime;
            entry->bankIds = c.bankIds;
            // These values differ from their defaults, so that the checks below can tell a field
            // that was kept from one that was cleared.
            entry->dailyRewardCounter = 2;
            entry->wasMissed = true;
            entry->windowShowed = true;
            SpecialOfferItem::ChangeItemBuyOrShowCount(entry->boughtBankItems, SampleBank::Comeback, Counter::Buy, 1,
                                                       false);
            auto offer = SpecialOfferControllerFactory::CreateSpecialOfferController(BankType::AFK, entry);
            offer->Init(start);
            // Offline nothing is cleared, not even an entry with an unknown item.
            const bool cleared = online && !c.fits;
            EXPECT_EQ(entry->bankId, cleared ? 0 : c.bankId);
            EXPECT_EQ(entry->beginShowTime, cleared ? 0 : c.beginShowTime);
            EXPECT_EQ(entry->beginBuyTime, cleared ? 0 : c.beginBuyTime);
            EXPECT_EQ(entry->bankIds.empty(), cleared || c.bankIds.empty());
            EXPECT_EQ(entry->windowShowed, !cleared);
            // What a reset keeps.
            EXPECT_EQ(entry->dailyRewardCounter, 2);
            // A reset ends the run but keeps the history. Losing the purchase counts here would
            // hand the player the buy limit again.
            EXPECT_TRUE(entry->wasMissed);
            EXPECT_EQ(Count(entry->boughtBankItems, SampleBank::Comeback, Counter::Buy), 1);
            // The offer loads whatever the entry still names.
            const auto& main = offer->CurrentMainBankItem();
            // Offline the entry can still name 999999, for which the library has nothing, so the
            // main item is null and both sides give 0. A money box id, although of another type,
            // is still loaded.
            EXPECT_EQ(main ? main->id : 0, KnownId(entry->bankId));
        }
    }
    Core::InternetChecker::DebugInternetIsOn = true;
}

// Here the saved list must name both items, of the offer's own type and in the library's order;
// the main item is the first of them.
TEST_F(OfferKindsTest, ADoubleSetAndItsStartUpCheck) {
    auto offer = Make<DoubleSpecialOfferWithSkinController>(BankType::DoubleSpecialOfferWithSkin);
    ASSERT_TRUE(Activate(*offer, Server(0)));
    EXPECT_EQ(offer->BankIds(), (std::vector<std::int32_t>{4060, 4061}));
    EXPECT_EQ(Count(offer->Data()->boughtBankItems, 4060, Counter::Show), 1);

    // Saved sets that no longer fit the library are cleared at start (online).
    struct Case {
        std::vector<std::int32_t> bankIds;
        std::int32_t bankId;
        bool kept;
    };
    // The id list is what counts: with a valid list a bankId of 0 is filled in as 4060, whereas a
    // right bankId does not rescue a short, mixed or reversed list.
    for (const auto& c : std::vector<Case>{{{4060, 4061}, 4060, true},
                                           {{4060, 4061}, 0, true},  // the id is repaired from the list
                                           {{4060}, 4060, false},
                                           {{4060, 4050}, 4060, false},  // another type
                                           {{4061, 4060}, 4060, false}}) {
        auto entry = MakeShared<SpecialOfferItem>(BankType::DoubleSpecialOfferWithSkin);
        entry->bankIds = c.bankIds;
        entry->bankId = c.bankId;
        entry->beginShowTime = Server(0);
        auto loaded =
            SpecialOfferControllerFactory::CreateSpecialOfferController(BankType::DoubleSpecialOfferWithSkin, entry);
        loaded->Init(Server(10));
        EXPECT_EQ(!entry->bankIds.empty(), c.kept) << testing::PrintToString(c.bankIds) << " " << c.bankId;
        if (c.kept) {
            EXPECT_EQ(entry->bankId, 4060);
        }
    }
}

// Rewards follow calendar days of the local time zone, so the test sets its own zone and steps
// around local midnight.
TEST_F(OfferKindsTest, TheSubscriptionPaysOnEachLocalDay) {
    constexpr std::int64_t hour = 3600, day = 24 * hour;
    // 23:00 local time, two hours east of UTC.
    const std::int64_t midnightUtc = (StartSeconds / day + 1) * day - 2 * hour;
    // Takes seconds, while the clock is set in milliseconds. The variable midnightUtc holds the
    // UTC second of local midnight, which is 22:00 UTC in this zone.
    const auto wall = [this](std::int64_t utc) { clock->Set(utc * 1000); };
    // The old clock has to go first. With the assignment alone the new clock would be built while
    // the old one still exists, and the old one destroyed after it.
    clock.reset();
    // In a POSIX zone string the sign is reversed: minus 2 means two hours ahead of UTC.
    clock = std::make_unique<Quorlin::Testing::TestClock>((midnightUtc - 3600) * 1000, "XST-2");
    auto offer = Make<SubscriptionOfferController>(BankType::SubscriptionDisposable);
    offer->OnBought();
    EXPECT_EQ(offer->Data()->dailyRewardCounter, 1) << "the day of the purchase counts";
    EXPECT_EQ(offer->GetLeftTime(offer->Data()->beginBuyTime), 7 * 86400);
    EXPECT_TRUE(offer->IsActive(Server(100 * day))) << "a day-count offer runs until its last day";

    // 23:59 local time, still the day of the purchase. Two minutes later, only 61 minutes after
    // buying, the next reward is due.
    wall(midnightUtc - 60);
    EXPECT_FALSE(offer->CanGetDailyReward());
    wall(midnightUtc + 60);
    EXPECT_TRUE(offer->CanGetDailyReward()) << "after local midnight, not 24 hours later";
    EXPECT_EQ(offer->GetDaysDifference(midnightUtc + 60), 1);
    // The take pays the one new day, raises the counter from 1 to 2 and marks the day as paid, so
    // a second take on that day is refused.
    EXPECT_EQ(offer->TryGetDailyReward(), 1);
    EXPECT_EQ(offer->Data()->dailyRewardCounter, 2);
    EXPECT_FALSE(offer->CanGetDailyReward());

    // Three days away pays three days; the days never run past the end.
    wall(midnightUtc + 3 * day + 60);
    // Counted from the last take and not from the purchase. Paying 3 days moves the counter from 2
    // to 5.
    EXPECT_EQ(offer->GetDaysDifference(midnightUtc + 3 * day + 60), 3);
    EXPECT_EQ(offer->TryGetDailyReward(), 3);
    EXPECT_EQ(offer->Data()->dailyRewardCounter, 5);
    int discounts = 0;
    offer->DiscountStarted.Add(offer.Get(), [&discounts] { ++discounts; });
    wall(midnightUtc + 30 * day);
    // With the purchase on day 0 the last take was on day 4, and the subscription ends at day 7,
    // so at most 3 days lie between. Of the 7 paid days 5 are used, which leaves 2.
    EXPECT_EQ(offer->GetDaysDifference(midnightUtc + 30 * day), 3) << "bounded by the end of the subscription";
    EXPECT_EQ(offer->DaysPayable(midnightUtc + 30 * day), 2) << "and by the days left to pay";
    EXPECT_EQ(offer->TryGetDailyReward(), 2) << "the take pays what the window showed";
    // The take that pays the last day ends the subscription: it raises DiscountStarted once and
    // clears the counter and the buy time.
    EXPECT_EQ(discounts, 1);
    EXPECT_EQ(offer->Data()->dailyRewardCounter, 0) << "a new run starts";
    EXPECT_EQ(offer->Data()->beginBuyTime, 0);
}

}  // namespace
}  // namespace Quorlin::Game::Testing
