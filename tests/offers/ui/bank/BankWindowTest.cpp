/*
 * Tests the bank in two layers. The selection tests call the static functions that choose packs,
 * simple items and the entered place, using short lists made in memory. The window tests then load
 * the real bank template over a small library and compare the ids in its rows with that library.
 * Two keys matter throughout: the price orders a row, while the targeting price is compared with
 * the highest payment. Their orders differ in the test data, so a mix-up of the two changes the
 * expected ids.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "device/network/Http.h"
#include "framework/AnsweredOnline.h"
#include "framework/online/InternetChecker.h"
#include "framework/online/OnlineMonitor.h"
#include "library/records/shop/BankLibItem.h"
#include "library/records/shop/BankLibrary.h"
#include "monetization/ads/policy/GameAdsController.h"
#include "offers/ui/IUiBuyableItem.h"
#include "offers/ui/bank/BankItemsContent.h"
#include "offers/ui/bank/BankWindow.h"
#include "offers/ui/items/BankDailyItem.h"
#include "offers/ui/items/BankItemStartLevelBoostsGroup.h"
#include "offers/ui/items/BankSimpleItem.h"
#include "offers/ui/items/BaseBankItem.h"
#include "offers/ui/items/PackBankItem.h"
#include "player/controllers/MoneyController.h"
#include "player/save/PlayerData.h"
#include "player/save/shop/BillingData.h"
#include "shell/CanvasPlayerFixture.h"
#include "shell/ReadyBundle.h"
#include "stage/canvas/controls/ScrollRect.h"
#include "stage/canvas/graphics/Text.h"
#include "stage/canvas/layout/LayoutGroup.h"
#include "ui/widgets/buttons/SimpleTextButton.h"

namespace Quorlin::Game::Testing {
namespace {

using Records = BankItemsContent::Records;

// Fills in the fields that the selections are tested on; the others keep their defaults.
Shared<BankLibItem> Record(int id, float price, float targeting) {
    auto record = MakeShared<BankLibItem>();
    record->id = id;
    record->price = price;
    record->priceTargeting = targeting;
    return record;
}

// An empty entry becomes -1 instead of being skipped, so a hole in a selection shows up in the
// comparison.
std::vector<int> Ids(const Records& records) {
    std::vector<int> ids;
    for (const auto& record : records) ids.push_back(record ? record->id : -1);
    return ids;
}

/// Five records whose targeting prices climb 1, 2, 3, 4, 5 and whose prices run the other way.
Records Ladder() {
    // Record 1 costs 9 and record 5 costs 5, so ordering by price gives 5, 4, 3, 2, 1 and ordering
    // by targeting gives 1 to 5. The result tells which key was used.
    Records records;
    for (int i = 1; i <= 5; ++i) records.push_back(Record(i, 10.f - static_cast<float>(i), static_cast<float>(i)));
    return records;
}

TEST(BankSelectionTest, ThePriceOrderIsExactAndKeepsEqualPricesInTheirPlace) {
    Records list{Record(1, 1.49f, 0), Record(2, 0.99f, 0), Record(3, 1.49f, 0), Record(4, 1.0f, 0), Record(5, 0.5f, 0)};
    EXPECT_EQ(Ids(BankItemsContent::GetSortedByPriceItems(3, list)), (std::vector<int>{5, 2, 4}))
        << "prices less than one apart are ordered";
    EXPECT_EQ(Ids(list), (std::vector<int>{5, 2, 4, 1, 3})) << "sorted in place, equal prices in their order";
    EXPECT_TRUE(BankItemsContent::GetSortedByPriceItems(0, list).empty());
    EXPECT_TRUE(BankItemsContent::GetSortedByPriceItems(-2, list).empty());
    EXPECT_EQ(BankItemsContent::GetSortedByPriceItems(9, list).size(), 5u) << "a count beyond the list gives it all";
}

TEST(BankSelectionTest, PacksAreChosenAroundTheHighestPayment) {
    const auto packs = Ladder();
    auto byPrice = packs;
    // Called for its side effect: it sorts `byPrice` in place, and the returned copy is not
    // needed.
    BankItemsContent::GetSortedByPriceItems(5, byPrice);
    struct Case {
        const char* name;
        int count;
        double maxPaid;
        std::vector<int> ids;
    } cases[] = {
        {"never paid", 3, 0, {1, 2, 3}},
        {"paid below the first", 2, 0.5, {1, 2}},
        {"paid at the first", 2, 1, {1, 2}},
        {"paid at the top", 2, 4, {4, 5}},
        {"paid above the top", 2, 9, {4, 5}},
        {"between: the pack below, then those above", 2, 2.5, {2, 3}},
        {"paid within the last ones", 3, 3.5, {3, 4, 5}},
        {"every pack: all of them by price", 5, 2.5, {5, 4, 3, 2, 1}},
        {"more than there are", 8, 0, {5, 4, 3, 2, 1}},
        {"no places", 0, 2.5, {}},
        {"fewer places than none", -1, 0, {}},
    };
    // While there are fewer places than packs, the choice follows the targeting price: with two
    // places and 2.5 paid, pack 2 is the nearest below and pack 3 comes next. Near the top the
    // choice slides back to fill the places, so 4 or 9 paid both give 4 and 5. Once the places
    // cover the whole list, the payment no longer matters and the price order is returned.
    for (const auto& c : cases)
        EXPECT_EQ(Ids(BankItemsContent::TargetedPacks(c.count, packs, byPrice, c.maxPaid)), c.ids) << c.name;
    EXPECT_TRUE(BankItemsContent::TargetedPacks(3, {}, {}, 2).empty());
}

// With 2.5 paid, record 2 lies below and 3 and 4 above. A payment of exactly 2 is neither, so
// record 2 is left out and the row becomes 1, 3, 4. From 3 upwards the last three are taken, so
// there the record equal to the payment does appear. Unlike the packs, a count beyond the list
// keeps the targeting order.
TEST(BankSelectionTest, SimpleItemsAreTheOneBelowThePaymentAndTwoAbove) {
    const auto simples = Ladder();
    struct Case {
        const char* name;
        int count;
        double maxPaid;
        std::vector<int> ids;
    } cases[] = {
        {"never paid", 3, 0, {1, 2, 3}},
        {"paid at the first", 3, 1, {1, 2, 3}},
        {"between", 3, 1.5, {1, 2, 3}},
        {"between, higher up", 3, 2.5, {2, 3, 4}},
        {"paid exactly on a step: the next above it", 3, 2, {1, 3, 4}},
        {"at the last three", 3, 3, {3, 4, 5}},
        {"more places than records", 7, 2.5, {1, 2, 3, 4, 5}},
        {"no places", 0, 2.5, {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Ids(BankItemsContent::TargetedSimples(c.count, simples, c.maxPaid)), c.ids) << c.name;
    Records two{Record(1, 1, 1), Record(2, 2, 2)};
    EXPECT_EQ(Ids(BankItemsContent::TargetedSimples(3, two, 1.5)), (std::vector<int>{1, 2})) << "a short library";
}

// The order of the checks matters where both tags are set: "doggy_bank" wins over a
// "bank_fail_level" meta tag. For "fail_level" the meta tag and the restart flag decide between
// three places. A tag that is not known gives an empty place rather than a default one.
TEST(BankSelectionTest, TheEnteredPlaceFollowsTheTagsInOrder) {
    struct Case {
        const char *bank, *meta;
        bool restart;
        const char* place;
    } cases[] = {
        {"doggy_bank", "bank_fail_level", false, "main_window"},
        {"bank_advice_level", "", false, "fail_advice"},
        {"lives_window", "", false, "lives_window"},
        {"main_location", "bank_main_location", false, "main_window"},
        {"", "bank_start_level", false, "start_level"},
        {"", "bank_inside_level", false, "inside_level"},
        {"fail_level", "inside_level", false, "fail_level"},
        {"fail_level", "bank_fail_level", false, "fail_action"},
        {"fail_level", "bank_fail_level", true, "restart_level"},
        {"wheel_of_fortune", "", false, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(BankWindow::EnteredPlace(c.bank, c.meta, c.restart), c.place) << c.bank << " " << c.meta;
}

/// The bank's template over a library of its own: seven simple records, four packs (one of four
/// boosts, one of six), a first-purchase pack, an offer the bank leaves out and the bank's advert
/// of 40 coins. Offline until `GoOnline`.
class BankWindowTest : public CanvasPlayerTest {
protected:
    // Builds the library as text: the shop's locale replaces the empty one, and the advert, boost
    // and bank lists go in front of the economy library's own entries.
    std::string LibraryJson() override {
        std::string json = EconomyLibraryJson();
        Replace(json, R"("locale": {})", R"("locale": {"windows": {"bank": {"title": "Shop", "sets": "Bundles",
            "watchAdsInfo": "Watch for gems", "watchAdsButton": "Watch"}}})");
        std::string bank = R"("advTargeting": [{"id": 1, "title": "bank", "targeting": [], "type": 1, "maxViewCount": 5,
            "order": 1, "drop": [{"id": 1, "data": {"currency": [{"currencyID": 1, "count": 40}]}}]}],
            "boost": [{"id": 1}, {"id": 2}, {"id": 3}], "bank": [)";
        // Leaves a comma after the record, ready for the next one; the last comma is dealt with
        // after the final call.
        auto add = [&bank](int id, int type, double price, double targeting, const std::string& drop) {
            bank += "{\"id\": " + std::to_string(id) + ", \"title\": \"pack " + std::to_string(id) +
                    "\", \"type\": " + std::to_string(type) + ", \"price\": " + std::to_string(price) +
                    ", \"priceTargeting\": " + std::to_string(targeting) + ", \"identificator\": \"p." +
                    std::to_string(id) + "\", \"drop\": [" + drop + "]},";
        };
        const std::string gems = R"({"id": 1, "data": {"currency": [{"currencyID": 2, "count": 10}]}})";
        const std::string four = R"({"id": 2, "data": {"boost": [{"boostID": 1, "count": 1}, {"boostID": 2, "count": 1},
            {"boostID": 3, "count": 1}, {"boostID": 1, "count": 2}]}})";
        const std::string six = R"({"id": 2, "data": {"boost": [{"boostID": 1, "count": 1}, {"boostID": 2, "count": 1},
            {"boostID": 3, "count": 1}]}}, {"id": 3, "data": {"boost": [{"boostID": 1, "count": 2},
            {"boostID": 2, "count": 2}, {"boostID": 3, "count": 2}, {"boostID": 1, "count": 9}]}})";
        // Ids 10 to 16 fall in price from 90 to 30 while their targeting rises from 1 to 7, so the
        // dearest simple record is the one aimed at the lowest payment.
        for (int i = 0; i < 7; ++i) add(10 + i, 1, 90 - 10 * i, 1 + i, gems);
        // Packs 20 to 23 have targeting 1 to 4 but cost 300, 100, 200 and 400. Library order is
        // therefore 20, 21, 22, 23, and price order is 21, 22, 20, 23.
        add(20, 2, 300, 1, gems);
        add(21, 3, 100, 2, four);
        add(22, 4, 200, 3, six);
        add(23, 2, 400, 4, gems);
        add(30, 22, 90, 1, gems);
        add(40, 10, 90, 1, gems);
        // Turns the last record's trailing comma into the closing bracket of the list. The insert
        // at position 1 then places everything just inside the library's opening brace.
        bank.back() = ']';
        json.insert(1, bank + ",\n");
        return json;
    }
    void SetUp() override {
        CanvasPlayerTest::SetUp();
        window = Stage::Templates::Instantiate<BankWindow>("windows/BankWindow", canvas);
        ASSERT_TRUE(window);
        Frames(1, Frame);
    }
    // The window goes before the player and canvas it was built on. The monitor exists only in
    // tests that went online, and the responder is cleared because it is set on the class and
    // would outlive this test.
    void TearDown() override {
        if (window && !window->IsDisposed()) window->Dispose(true);
        Frames(1, Frame);
        if (monitor) monitor->GetNode().Destroy();
        Device::Http::SetResponder({});
        CanvasPlayerTest::TearDown();
    }
    /// Online, with the bank's advert ready to show (the developer switch that watches every advert).
    void GoOnline() {
        // The monitor is kept so that tear-down can destroy its node. Both assertions guard the
        // setup: without a connection or a ready advert, the later checks on the advert slot would
        // fail for the wrong reason.
        monitor = Quorlin::Testing::AnswerOnline();
        ASSERT_TRUE(Core::InternetChecker::IsConnectionAvailable());
        player->Ads()->SwitcherState = AdsSwitcherStateType::AlwaysSuccess;
        ASSERT_TRUE(player->Ads()->CanShowAdsNow(EAdsPlace::Bank));
    }
    /// Scrolls down until the view is in the viewport, where its content is on.
    void ScrollIntoView(BaseBankItem& view) {
        // Moves from the top, 1, towards the bottom, 0, in steps of 0.05. The frame after each
        // step gives the views time to switch their content on or off. A view that is already on
        // needs no scrolling.
        for (float at = 1; at >= 0 && !view.Content()->ActiveSelf(); at -= 0.05f) {
            Content()->Scroll()->SetVerticalNormalizedPosition(at);
            Frames(1, Frame);
        }
        ASSERT_TRUE(view.Content()->ActiveSelf());
    }
    /// The bank opened by the window manager, its show run to its end.
    void Open() {
        // Starts a new window manager on each call, so a test that opens the bank repeatedly has
        // to dispose the previous manager first.
        StartWindows(Core::MakeShared<ReadyBundle>("bank-windows"));
        windows->Open(window, false);
        // The class name is needed because the static Shown of this class hides the inherited one.
        CanvasPlayerTest::Shown(window);
        Seconds(1);  // the views slide in
        ASSERT_EQ(window->State(), BaseWindow::WindowState::Open);
    }
    Ref<BankItemsContent> Content() const { return window->CurrentContent(); }
    // Skips empty and hidden slots, so the result is what a player could see, in slot order.
    static std::vector<int> Shown(const auto& slots) {
        std::vector<int> ids;
        for (const auto& slot : slots)
            if (slot && slot->GetNode().ActiveSelf()) ids.push_back(slot->ItemId());
        return ids;
    }
    // Reads the window's own list, where a view can appear once per row it stands in. An entry
    // whose view is gone gives -1.
    std::vector<int> Buyable() const {
        std::vector<int> ids;
        for (const auto& entry : window->BuyableItems()) ids.push_back(entry.Get() ? entry.Get()->ItemId() : -1);
        return ids;
    }
    // Sets two things: a purchase in the list, which ends the non-payer state, and the highest
    // payment, around which the items are chosen. Called again, it adds another purchase and
    // overwrites the payment.
    void Paid(double maxPaid) {
        auto& billing = *player->GetData()->billing;
        billing.items.push_back(Save::BillingItem{});
        billing.maxV2 = maxPaid;
    }

    Ref<BankWindow> window;
    Ref<Core::OnlineMonitor> monitor;
};

// Loads as a player without purchases, then adds a payment and rebuilds the same window. The first
// row has three pack places, and the first-purchase pack takes one of them until there is a
// purchase.
TEST_F(BankWindowTest, ANonPayerSeesTheFirstPurchasePackInPlaceOfAPackUntilAnyPurchase) {
    window->Load("main_location", "bank_main_location", false);
    ASSERT_TRUE(Content());
    EXPECT_TRUE(window->HasFirstPayPack());
    EXPECT_TRUE(Content()->FirstPayActionItem()->GetNode().ActiveSelf());
    EXPECT_EQ(Content()->FirstPayActionItem()->ItemId(), 30);
    EXPECT_EQ(Shown(Content()->FirstPackItems()), (std::vector<int>{20, 21})) << "one place fewer, library order";
    EXPECT_EQ(Shown(Content()->FirstSimpleItems()), (std::vector<int>{10, 11, 12}));
    // Record 10 costs 90 and so stands seventh by price, index 6, which is held to the last
    // design, 5.
    EXPECT_EQ(Content()->FirstSimpleItems()[0]->ShownDesign(), 5) << "the dearest of seven: beyond six designs";
    EXPECT_EQ(Shown(Content()->SecondPackItems()), (std::vector<int>{21, 22, 20, 23})) << "the cheapest first";
    // The second row has six places for seven records, so record 10, the dearest, falls out.
    EXPECT_EQ(Shown(Content()->SecondSimpleItems()), (std::vector<int>{16, 15, 14, 13, 12, 11}));
    // The list is the rows one after another: the first-purchase pack, two packs, three simple
    // items, then four packs and six simple items, 16 in all. A record that stands in both rows is
    // listed twice.
    EXPECT_EQ(Buyable(), (std::vector<int>{30, 20, 21, 10, 11, 12, 21, 22, 20, 23, 16, 15, 14, 13, 12, 11}));
    EXPECT_EQ(window->AnimatedItems().size(), 10u) << "the second simple row does not slide";
    EXPECT_FALSE(Content()->DailyItem()->GetNode().ActiveSelf());
    for (const auto& record : window->PackLibItems()) EXPECT_NE(record->id, 40) << "offers stay out of the bank";

    Paid(2.5);
    window->ReloadItems();
    EXPECT_FALSE(window->HasFirstPayPack());
    EXPECT_FALSE(Content()->FirstPayActionItem()->GetNode().ActiveSelf());
    // With 2.5 paid, pack 21 (targeting 2) is the nearest below, and 22 and 23 follow it.
    EXPECT_EQ(Shown(Content()->FirstPackItems()), (std::vector<int>{21, 22, 23})) << "around the payment";
    // From library order, 2.5 would have given 11, 12 and 13. The first filling sorted the shared
    // list by price, so the rebuild starts from 16 and takes the first three.
    EXPECT_EQ(Shown(Content()->FirstSimpleItems()), (std::vector<int>{16, 15, 14}))
        << "a rebuild reads the simple records in the price order the first filling left";
    // The third pack takes the place of the first-purchase pack, so the total is again 16. Lists
    // that were added to instead of restarted would give 32.
    EXPECT_EQ(window->BuyableItems().size(), 16u) << "a rebuild starts the lists afresh";
}

// Loads one window three times with a different connection or advert state and looks at the third
// simple slot, which turns into the advert only when there is both a connection and an advert to
// show. The ids stay the same in all cases, so a load has to begin from library order and not from
// the price order that the previous load left.
TEST_F(BankWindowTest, OfflineTheLastSimpleSlotIsAStoreItemAndSpareSlotsHide) {
    Paid(50);
    GoOnline();
    struct Case {
        const char* name;
        bool online;
        AdsSwitcherStateType adverts;
        BankSimpleItem::EType last;
    } cases[] = {
        {"online, an advert ready", true, AdsSwitcherStateType::AlwaysSuccess, BankSimpleItem::EType::Advertisement},
        {"offline", false, AdsSwitcherStateType::AlwaysSuccess, BankSimpleItem::EType::Simple},
        {"online, no advert to show", true, AdsSwitcherStateType::NoAds, BankSimpleItem::EType::Simple},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Core::InternetChecker::DebugInternetIsOn = c.online;
        player->Ads()->SwitcherState = c.adverts;
        window->Load("fail_level", "bank_fail_level", true);
        const auto& simple = Content()->FirstSimpleItems();
        ASSERT_EQ(simple.size(), 3u);
        EXPECT_EQ(simple[0]->ItemType(), BankSimpleItem::EType::Simple);
        EXPECT_EQ(simple[1]->ItemType(), BankSimpleItem::EType::Simple);
        EXPECT_EQ(simple[2]->ItemType(), c.last);
        EXPECT_EQ(simple[2]->IsAdvertWired(), c.last == BankSimpleItem::EType::Advertisement);
        // The payment of 50 lies above the highest targeting, 7, so the last three records are
        // taken. The advert slot still reports record 16 as its item.
        EXPECT_EQ(Shown(simple), (std::vector<int>{14, 15, 16})) << "paid above the top: the last ones";
        // By price come 16 at 30, 15 at 40 and 14 at 50, which gives index 2.
        EXPECT_EQ(simple[0]->ShownDesign(), 2) << "record 14 is third by price";
        EXPECT_EQ(Shown(Content()->FirstPackItems()), (std::vector<int>{21, 22, 23}));
        const auto& packs = Content()->SecondPackItems();
        // Four packs fill slots 0 to 3 of the second row, which leaves 4 and 5 over.
        EXPECT_FALSE(packs[4]->GetNode().ActiveSelf()) << "spare slots are hidden";
        EXPECT_FALSE(packs[5]->GetNode().ActiveSelf());
    }
}

// Reads the second row, where the packs stand by price, and checks which of the two boost strips
// each pack turns on and how many boosts it places there.
TEST_F(BankWindowTest, PacksOfFourBoostsOrMoreTakeTheManyStripAndNeverOverrunIt) {
    window->Load("", "", false);
    const auto& packs = Content()->SecondPackItems();
    // Looks up the contents at the time of the call, so it follows whichever layout the pack is
    // using now.
    auto strip = [](const Ref<PackBankItem>& pack, bool many) {
        auto contents = pack->CurrentContents();
        return many ? contents->manyBoostsGroup : contents->fewLevelBoostsGroup;
    };
    // By price: 21 (four boosts), 22 (seven boosts over two records), 20 (none).
    EXPECT_TRUE(strip(packs[0], true)->GetNode().ActiveSelf());
    EXPECT_FALSE(strip(packs[0], false)->GetNode().ActiveSelf());
    EXPECT_EQ(strip(packs[0], true)->PlacedCount(), 4);
    EXPECT_EQ(strip(packs[1], true)->PlacedCount(), 6) << "the seventh boost has no slot";
    EXPECT_TRUE(strip(packs[2], false)->GetNode().ActiveSelf());
    EXPECT_EQ(strip(packs[2], false)->PlacedCount(), 0);

    auto second = [&](const Ref<PackBankItem>& pack) {
        return pack->GetNode()
            .Find("content/bg/vertical/drops/many/second")
            ->GetComponent<Stage::HorizontalLayoutGroup>();
    };
    // The second line of the strip is spaced by how full it is: four boosts get the wide setting
    // for few, six the setting for many.
    EXPECT_FLOAT_EQ(second(packs[0])->Spacing(), BankItemStartLevelBoostsGroup::FewBoostsSpacing);
    EXPECT_FLOAT_EQ(second(packs[1])->Spacing(), BankItemStartLevelBoostsGroup::ManyBoostsSpacing);
    // The sixth boost of pack 22 has a count of 2 and the seventh a count of 9. Reading "x2" in
    // the last slot shows that the extra boost was dropped and did not overwrite it.
    EXPECT_EQ(packs[1]
                  ->GetNode()
                  .Find("content/bg/vertical/drops/many/second/boost6/count")
                  ->GetComponent<Stage::Text>()
                  ->GetText(),
              "x2");
}

// Taps the advert in an open bank, changes something while it runs and then lets it end. The
// reward belongs to the player and must arrive even if the window is closed or disposed by then,
// while the refill belongs to the window and may happen only if it is still open.
TEST_F(BankWindowTest, AnAdvertThatEndsAfterTheBankHasGoneStillPaysAndFillsNothingAgain) {
    GoOnline();
    enum class Meanwhile { Nothing, Closed, Disposed };
    struct Case {
        const char* name;
        AdsSwitcherStateType advert;
        Meanwhile meanwhile;
        int paid;
        bool filledAgain;
    } cases[] = {
        {"watched in the open bank", AdsSwitcherStateType::AlwaysSuccess, Meanwhile::Nothing, 40, true},
        {"skipped", AdsSwitcherStateType::SkipAds, Meanwhile::Nothing, 0, false},
        {"watched after the bank closed", AdsSwitcherStateType::AlwaysSuccess, Meanwhile::Closed, 40, false},
        {"watched after the bank was destroyed", AdsSwitcherStateType::AlwaysSuccess, Meanwhile::Disposed, 40, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        player->Ads()->SwitcherState = c.advert;
        // Clears the purchase that the previous case added, so the bank opens with its
        // first-purchase pack again.
        player->GetData()->billing->items.clear();
        window->Load("", "", false);
        Open();
        const auto before = Buyable();
        // Holds its own reference to the slot, so it can still be asked after the window has
        // closed.
        const auto advert = Content()->FirstSimpleItems()[2];
        ASSERT_TRUE(advert->IsAdvertWired());
        const int soft = player->Money()->GetSoftCount();
        ScrollIntoView(*advert);
        // Pressing starts the advert; its result comes during the two frames below, which leaves
        // room for the payment and the closing in between.
        advert->GetNode().Find("content/advert/watch")->GetComponent<SimpleTextButton>()->Press();
        EXPECT_FALSE(advert->IsAdvertWired()) << "no second tap while the advert runs";

        // While the advert runs the player pays elsewhere: a bank filled again loses its first-purchase pack.
        Paid(2.5);
        if (c.meanwhile == Meanwhile::Closed) windows->Close(window);
        if (c.meanwhile == Meanwhile::Disposed) window->Dispose(true);
        Frames(2, Frame);
        EXPECT_EQ(player->Money()->GetSoftCount(), soft + c.paid);
        if (c.meanwhile != Meanwhile::Disposed) {
            // A refill after the payment drops record 30 from the list, so a changed list means
            // that the bank was filled again.
            EXPECT_EQ(Buyable() != before, c.filledAgain) << "only an open bank is filled again";
            EXPECT_EQ(advert->IsAdvertWired(), c.advert == AdsSwitcherStateType::SkipAds || c.filledAgain)
                << "skipped or filled again, it takes a tap again";
            // In the closed case the manager has been told already; in the others the window is
            // closed here, so that both can wait for it to be hidden. A disposed window skips all
            // of this.
            if (c.meanwhile == Meanwhile::Nothing) windows->Close(window);
            Hidden(window);
        }
        windows->Dispose();
        windows.Reset();
        // Gives the next case, or tear-down after the last one, a living window when this case has
        // used up the old one.
        if (!window || window->IsDisposed()) {
            window = Stage::Templates::Instantiate<BankWindow>("windows/BankWindow", canvas);
            Frames(1, Frame);
        }
    }
}

}  // namespace
}  // namespace Quorlin::Game::Testing
