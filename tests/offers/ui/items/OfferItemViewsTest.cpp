/*
 * Fills the bank pack card and the market item card on a live canvas and reads the results back
 * from their node trees by path. LibraryJson patches the shared economy library with the packs,
 * boosts and market record used here, and SetUp makes one pack card before any record is given to
 * it. The pack tests look a record up by id, pass it to SetInfo, and then compare sprites, labels,
 * active flags and clicks. Several of them refill the same card, so they also check what an
 * earlier filling must not leave behind. The market test makes and destroys its own card.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "library/records/shop/BankLibrary.h"
#include "library/records/shop/MarketLibrary.h"
#include "offers/ui/items/BankBoostItem.h"
#include "offers/ui/items/UiPackBankItem.h"
#include "offers/ui/items/UiSimpleMarketItem.h"
#include "shell/CanvasPlayerFixture.h"
#include "stage/animation/Animator.h"
#include "stage/canvas/CanvasGroup.h"
#include "stage/canvas/graphics/Image.h"
#include "stage/canvas/graphics/Text.h"
#include "ui/widgets/buttons/SimpleTextButton.h"
#include "ui/widgets/effects/UIGrayscaleShader.h"

namespace Quorlin::Game::Testing {
namespace {

/// Packs of every design, with boosts over two reward records, an unlimited boost and more boosts
/// than the view has slots.
class OfferItemViewsTest : public CanvasPlayerTest {
protected:
    // The base library is edited as text in two steps, so the added sections sit beside the
    // economy records rather than replacing them.
    std::string LibraryJson() override {
        std::string json = EconomyLibraryJson();
        // The labels expected in the tests come from these entries. The leading space in " min" is
        // part of the value: an unlimited boost with a count of 30 reads "30 min".
        Replace(json, R"("locale": {})", R"("locale": {
    "windows": {"bank": {"mostPopular": "Most popular", "bestPrice": "Best value", "sale": "Sale"},
                "simpleSpecialOffer": {"buyButton": "Buy"}, "reward": {"buyBtn": "Free"}},
    "shared": {"time": {"minutes": " min"}}})");
        // Index 1 is just behind the opening brace, so these sections become the first members and
        // the text has to end in a comma to join what follows. Pack 1 spreads its boosts over two
        // drop records, pack 2 has five boosts for four slots, packs 3 to 6 have no drop at all,
        // and pack 8 holds currency 1 alone. Id 7 belongs to the market record.
        json.insert(1, R"("boost": [{"id": 1}, {"id": 2}, {"id": 3}],
  "bank": [
    {"id": 1, "title": "Helper", "type": 2, "priceFactor": 1, "identificator": "p.1",
     "drop": [{"id": 1, "data": {"currency": [{"currencyID": 2, "count": 100}, {"currencyID": 1, "count": 20}]}},
              {"id": 2, "data": {"boost": [{"boostID": 1, "count": 2}]}},
              {"id": 3, "data": {"boost": [{"boostID": 2, "count": 3}], "unlBoost": [{"boostID": 3, "count": 30}]}}]},
    {"id": 2, "title": "Popular", "type": 3, "priceFactor": 1, "identificator": "p.2",
     "drop": [{"id": 2, "data": {"boost": [{"boostID": 1, "count": 1}, {"boostID": 2, "count": 1},
                                           {"boostID": 3, "count": 1}, {"boostID": 1, "count": 4},
                                           {"boostID": 2, "count": 5}]}}]},
    {"id": 3, "title": "Best", "type": 4, "priceFactor": 1, "identificator": "p.3"},
    {"id": 4, "title": "Twice", "type": 10, "priceFactor": 2, "identificator": "p.4"},
    {"id": 5, "title": "Cut", "type": 9, "priceFactor": 1, "discount": 30, "identificator": "p.5"},
    {"id": 6, "title": "Plain offer", "type": 10, "priceFactor": 1, "identificator": "p.6"},
    {"id": 8, "title": "Coins", "type": 10, "priceFactor": 1, "identificator": "p.8",
     "drop": [{"id": 1, "data": {"currency": [{"currencyID": 1, "count": 1000}]}}]}],
  "market": [
    {"id": 7, "price": [{"id": 1, "data": {"currency": [{"currencyID": 2, "count": 45}]}}],
     "drop": [{"id": 2, "data": {"boost": [{"boostID": 2, "count": 3}]}}]}],
)");
        return json;
    }
    // The base class goes first because the card is made on its canvas. If the card cannot be
    // made, ASSERT_TRUE leaves SetUp and the test body is skipped. The frame at the end means that
    // a test fills a card which has already run once.
    void SetUp() override {
        CanvasPlayerTest::SetUp();
        view = Stage::Templates::Instantiate<UiPackBankItem>("windows/bank/UiPackBankItem", canvas);
        ASSERT_TRUE(view);
        Frames(1, Frame);
    }
    // TearDown also runs after a failed SetUp, which is why the view is checked. The frame comes
    // before the base teardown so that anything the destruction puts off still finds a running
    // player.
    void TearDown() override {
        if (view) view->GetNode().Destroy();
        Frames(1, Frame);
        CanvasPlayerTest::TearDown();
    }
    static Shared<BankLibItem> Record(int id) { return BankLibrary::Instance()->GetItem(id); }
    std::string Label(const std::string& path) const {
        auto node = view->GetNode().Find(path);
        auto text = node ? node->GetComponent<Stage::Text>() : Ref<Stage::Text>();
        return text ? text->GetText() : "<none>";
    }
    // A node that is not found counts as inactive, so a false result covers both an absent node
    // and one that is switched off.
    bool Active(const std::string& path) const {
        auto node = view->GetNode().Find(path);
        return node && node->ActiveSelf();
    }
    // The path has to name an existing node with an Image, because the lookup is dereferenced
    // directly.
    std::string Sprite(const std::string& path) const {
        return view->GetNode().Find(path)->GetComponent<Stage::Image>()->Sprite();
    }
    float StampAlpha() const {
        return view->GetNode().Find("offer/stamp")->GetComponent<Stage::CanvasGroup>()->Alpha();
    }

    Ref<UiPackBankItem> view;
};

TEST_F(OfferItemViewsTest, TheDesignStampAndSaleFollowThePacksKind) {
    // The sale value has two sources. Pack 4 has priceFactor 2 and no discount, so half the price
    // is cut and the tag says 50%; pack 5 has priceFactor 1 and discount 30, so it says 30%. Pack
    // 6 has neither and shows no sale, although it shares type 10 with pack 4.
    struct Case {
        int id;
        const char *bg, *edging;
        float stampAlpha;
        const char* stamp;
        bool sale;
        const char* saleValue;
    } cases[] = {
        {1, "windows/bank_card_usual", "windows/bank_edge_usual", 0, "", false, ""},
        {2, "windows/bank_card_gold", "windows/bank_edge_gold", 1, "Most popular", false, ""},
        {3, "windows/bank_card_best", "windows/bank_edge_usual", 1, "Best value", false, ""},
        {4, "windows/bank_card_best", "windows/bank_edge_usual", 1, "Best value", true, "50%"},
        {5, "windows/bank_card_best", "windows/bank_edge_usual", 1, "Best value", true, "30%"},
        {6, "windows/bank_card_best", "windows/bank_edge_usual", 1, "Best value", false, ""},
    };
    // One card goes through all the rows, so row 6 also proves that a refill switches off the sale
    // tag row 5 had turned on.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        view->SetInfo(Record(c.id), "$2.99");
        EXPECT_EQ(Sprite("offer/bg"), c.bg) << "the offers' kinds keep the design they have";
        EXPECT_EQ(Sprite("offer/edging"), c.edging);
        EXPECT_FLOAT_EQ(StampAlpha(), c.stampAlpha);
        EXPECT_EQ(Label("offer/stamp/label"), c.stamp);
        EXPECT_EQ(Active("offer/sale"), c.sale);
        // The sale texts are compared only while the tag is shown; what they hold on a card
        // without a sale is left open.
        if (c.sale) {
            EXPECT_EQ(Label("offer/sale/value"), c.saleValue);
            EXPECT_EQ(Label("offer/sale/about"), "Sale");
        }
        EXPECT_EQ(Label("offer/title/label"), Record(c.id)->title);
        EXPECT_EQ(Label("offer/buyHolder/buy/label"), "$2.99");
        EXPECT_EQ(view->ItemId(), c.id);
    }
    // The card still holds record 6 from the last row, and for its type 10 the call leaves the
    // stamp at alpha 1. Record 2, of type 3, is one whose stamp does get hidden.
    view->TryHideStamp();
    EXPECT_FLOAT_EQ(StampAlpha(), 1) << "an offer's stamp is not the pack stamp to hide";
    view->SetInfo(Record(2), "$1");
    view->TryHideStamp();
    EXPECT_FLOAT_EQ(StampAlpha(), 0);
}

// Slots are numbered across drop records, not within each. In pack 1 the second record fills slot
// 1 with x2, and the third goes on with x3 in slot 2 and its unlimited boost in slot 3.
TEST_F(OfferItemViewsTest, BoostsFillTheSlotsInOneRunningOrderAndStopAtTheLastSlot) {
    view->SetInfo(Record(1), "$2.99");
    // The entries are 100 of currency 2 and 20 of currency 1, and the label adds them up to 120.
    EXPECT_EQ(Label("offer/hard/count"), "120") << "every currency entry counts";
    EXPECT_EQ(Label("offer/boosts/boost1/count"), "x2");
    EXPECT_EQ(Label("offer/boosts/boost2/count"), "x3");
    EXPECT_TRUE(Active("offer/boosts/boost3/unlimited"));
    EXPECT_FALSE(Active("offer/boosts/boost3/count"));
    EXPECT_EQ(Label("offer/boosts/boost3/unlimited/time"), "30 min");
    EXPECT_FALSE(Active("offer/boosts/boost4"));
    // One position for the currency and three for the boosts make 4; the unlimited boost counts
    // like the others.
    EXPECT_EQ(view->GetPositions().size(), 4u) << "the gems, then each shown boost";

    // The refill follows directly, so slot 3 has to change from its time form back to a count.
    // Five boosts go into four slots, which gives 1 + 4 = 5 positions: the boost left out has no
    // flight start either.
    view->SetInfo(Record(2), "$7.99");
    EXPECT_EQ(Label("offer/hard/count"), "0");
    for (const char* slot : {"boost1", "boost2", "boost3", "boost4"})
        EXPECT_TRUE(Active(std::string("offer/boosts/") + slot)) << slot;
    EXPECT_EQ(Label("offer/boosts/boost4/count"), "x4") << "the fifth boost has no slot";
    EXPECT_TRUE(Active("offer/boosts/boost3/count")) << "a refill puts the count back";
    EXPECT_FALSE(Active("offer/boosts/boost3/unlimited"));
    EXPECT_EQ(view->GetPositions().size(), 5u);

    // Pack 3 has no drop, yet the currency position stays, so the list holds one entry and is not
    // empty.
    view->SetInfo(Record(3), "$29.99");
    EXPECT_FALSE(Active("offer/boosts/boost1")) << "no boosts, no stale slots";
    EXPECT_EQ(view->GetPositions().size(), 1u);
}

TEST_F(OfferItemViewsTest, APackOfCoinsShowsCoinsAndTheSameCardRefilledShowsGemsAgain) {
    // The rows alternate between the two icons so that each filling has to set its own; an icon
    // set only for coins would stay on the card at the third row. Pack 1 keeps the gems icon
    // although 20 of its 120 are of currency 1.
    struct Case {
        int id;
        const char* icon;
    } cases[] = {
        {1, "windows/bank_gems_3"},                              // gems with some coins
        {8, "windows/bank_coins"},                               // coins alone
        {1, "windows/bank_gems_3"}, {3, "windows/bank_gems_3"},  // no currency
        {8, "windows/bank_coins"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        view->SetInfo(Record(c.id), "$0.99");
        EXPECT_EQ(Sprite("offer/hard/icon"), c.icon);
    }
    // The last row left pack 8 on the card. Its 1000 appear in the same label that counts gems.
    EXPECT_EQ(Label("offer/hard/count"), "1000");
}

TEST_F(OfferItemViewsTest, ATapRaisesTheRecordWithItsFlightStartsUntilTheButtonIsTurnedOff) {
    std::vector<int> bought;
    std::size_t positions = 0;
    // The locals are captured by reference, which holds because every press happens inside this
    // test body.
    view->OnBuyClick.Add(view.Get(), [&](const Shared<BankLibItem>& record, const std::vector<glm::vec3>& starts) {
        bought.push_back(record->id);
        positions = starts.size();
    });
    auto button = view->GetNode().Find("offer/buyHolder/buy")->GetComponent<SimpleTextButton>();
    // The button works from the moment the card is made, so the view has to hold the click back
    // until it has a record to pass on.
    button->Press();
    EXPECT_TRUE(bought.empty()) << "no record, no purchase";

    // This overload also takes the title index. The handler gets 4 starts for pack 1, the same
    // number that GetPositions gives: the currency and three boosts.
    view->SetInfo(Record(1), 0, "$2.99");
    button->Press();
    EXPECT_EQ(bought, std::vector<int>{1});
    EXPECT_EQ(positions, 4u);

    // Clicks stop at once, while the grey needs time to come in. That is why the press is tested
    // directly and the shader only after 0.6 seconds.
    view->TurnOffButton();
    button->Press();
    EXPECT_EQ(bought.size(), 1u);
    auto grey = view->GetNode().Find("offer/buyHolder/buy")->GetComponent<UIGrayscaleShader>();
    Seconds(0.6f);
    EXPECT_FLOAT_EQ(grey->Amount(), 1);

    view->TurnOnButton();
    Seconds(0.6f);
    EXPECT_FLOAT_EQ(grey->Amount(), 0);
    // The total goes from 1 to 2. A second subscription made by TurnOnButton would raise the event
    // twice and give 3.
    button->Press();
    EXPECT_EQ(bought.size(), 2u) << "turned on again, wired once";

    // The press under the lock adds nothing and the one after Unlock adds one, so the total of 3
    // covers both calls.
    view->Lock();
    button->Press();
    view->Unlock();
    button->Press();
    EXPECT_EQ(bought.size(), 3u);
}

TEST_F(OfferItemViewsTest, TheTitlePictureFollowsTheTitleIndexWithinThePictures) {
    // The index out of range comes first, while no earlier filling has changed the title picture.
    // The rest of the filling has to go through all the same, which the price label shows.
    view->SetInfo(Record(1), 9, "$2.99");
    EXPECT_EQ(Label("offer/buyHolder/buy/label"), "$2.99") << "a title index beyond the pictures keeps the title";
    EXPECT_EQ(Sprite("offer/title"), "kit/window_ribbon");
    view->SetInfo(Record(1), 1, "$2.99");
    EXPECT_EQ(Sprite("offer/title"), "hud/title_ribbon");
}

TEST_F(OfferItemViewsTest, TheIconLightsUpWithTheClipOfThePlaceItIsFilledFor) {
    // The loops start as the view is made, before any filling; a filling for the third place
    // lights the icon up with that place's clip from then on.
    view->SetInfo(Record(1), 2, "$2.99");
    auto icon = view->GetNode().Find("offer/hard/icon")->GetComponent<Stage::Animator>();
    ASSERT_TRUE(icon);
    // The clip plays only part of the time, so the state is sampled after each of the 480 frames
    // and every name seen is kept. A single look at the end could fall between two plays.
    std::set<std::string> played;
    for (int frame = 0; frame < 8 * 60; ++frame) {
        Frames(1, Frame);
        played.insert(std::string(icon->CurrentState()));
    }
    EXPECT_TRUE(played.contains("bankIcoLighting2"));
    EXPECT_FALSE(played.contains("bankIcoLighting0")) << "not the clip of the place it was made with";
}

TEST_F(OfferItemViewsTest, AViewTurnedOnWhileHiddenLightsUpOnceItIsShown) {
    // A window fills and turns on its views while it waits hidden, and a hide stops every routine
    // of the view: the loops come up when it shows.
    view->GetNode().SetActive(false);
    // The order matters here: the card is hidden before it is turned on and filled, and a frame
    // passes in that state. Only loops that start again on showing can put the two clips into the
    // set.
    view->TurnOnButton();
    view->SetInfo(Record(1), 1, "$2.99");
    Frames(1, Frame);
    view->GetNode().SetActive(true);
    auto icon = view->GetNode().Find("offer/hard/icon")->GetComponent<Stage::Animator>();
    auto button = view->GetNode().Find("offer/buyHolder")->GetComponent<Stage::Animator>();
    ASSERT_TRUE(icon && button);
    // Both animators write into one set, which works because the icon's clip and the button's clip
    // have different names.
    std::set<std::string> played;
    for (int frame = 0; frame < 8 * 60; ++frame) {
        Frames(1, Frame);
        played.insert(std::string(icon->CurrentState()));
        played.insert(std::string(button->CurrentState()));
    }
    EXPECT_TRUE(played.contains("bankIcoLighting1"));
    EXPECT_TRUE(played.contains("btnHighlight"));
}

TEST_F(OfferItemViewsTest, AMarketItemSellsForGemsOrForAnAdvertAndRaisesItsRecordFromEither) {
    // This card is separate from the fixture's pack card, and TearDown does not know of it, so the
    // test destroys it in its last line.
    auto market = Stage::Templates::Instantiate<UiSimpleMarketItem>("windows/bank/UiSimpleMarketItem", canvas);
    ASSERT_TRUE(market);
    auto record = MarketLibrary::Instance()->GetItem(7);
    std::vector<int> clicks;
    market->OnBuyClick.Add(market.Get(), [&clicks](const Shared<MarketLibItem>& item) { clicks.push_back(item->id); });
    auto find = [&market](const char* path) { return market->GetNode().Find(path); };
    auto text = [&find](const char* path) { return find(path)->GetComponent<Stage::Text>()->GetText(); };

    // Record 7 costs 45 of currency 2 and drops boost 2 three times, which gives the price label
    // "45" and the count "3".
    market->SetInfo(record);
    EXPECT_EQ(text("count"), "3");
    EXPECT_EQ(text("buyHolder/buy/label"), "45") << "the hard-currency part of the price";
    EXPECT_TRUE(find("buyHolder/buy")->ActiveSelf());
    EXPECT_FALSE(find("buyHolder/advert")->ActiveSelf());
    find("buyHolder/buy")->GetComponent<SimpleTextButton>()->Press();
    EXPECT_EQ(market->Type(), OfferSubItemType::Market);
    EXPECT_EQ(market->ItemId(), 7);

    // The reward holds five of boost 1, so the count now follows the reward and not the record's
    // own three.
    Drops reward;
    reward.AddBoostDrop(MakeShared<BoostDropItem>(1, 5));
    market->SetAdvInfo(record, reward);
    EXPECT_EQ(text("count"), "5");
    EXPECT_EQ(text("buyHolder/advert/label"), "Free");
    EXPECT_FALSE(find("buyHolder/buy")->ActiveSelf());
    // An empty reward keeps the 5 of the filling before; the count does not fall back to the
    // record's 3.
    market->SetAdvInfo(record, Drops());
    EXPECT_EQ(text("count"), "5") << "a reward without boosts leaves the count";
    find("buyHolder/advert")->GetComponent<SimpleTextButton>()->Press();
    // The press under the lock must add no third entry. The two sevens are one click on the buy
    // button and one on the advert button.
    market->Lock();
    find("buyHolder/advert")->GetComponent<SimpleTextButton>()->Press();
    EXPECT_EQ(clicks, (std::vector<int>{7, 7}));
    market->GetNode().Destroy();
}

}  // namespace
}  // namespace Quorlin::Game::Testing
