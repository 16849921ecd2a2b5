/*
 * Drives the skin offer's window against running offers, with a small served template in place of
 * the real layout. SetUp starts the offers, creates the window and looks up its labels, arrows and
 * buy areas by node name; a test then calls Load and reads what the window put into those parts.
 * The store offer is expected to fill the texts and show the buy area, the advert offer to leave
 * the sale text empty and show the advert area. Offers have to be running before Load, because a
 * type without an offer makes it fail and close at once.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "library/records/characters/NpcSkinLibItem.h"
#include "library/records/shop/BankType.h"
#include "monetization/ads/AdTypes.h"
#include "net/analytics/ads/EAdStatus.h"
#include "offers/NpcSkinConversionSpecialOfferController.h"
#include "offers/ui/OfferWindowFixture.h"
#include "offers/ui/npcskin/NpcSkinConversionSpecialOfferWindow.h"
#include "stage/canvas/graphics/Text.h"
#include "stage/templates/Templates.h"
#include "ui/widgets/buttons/IconButton.h"

namespace Quorlin::Game::Testing {
namespace {

/// The window with the parts a test looks at; the character, the art and the reward overlay have
/// no scene to go to, so the window only asks for them.
class NpcSkinWindowTest : public OfferWindowFixture {
protected:
    // The offers come first: the level, the slot limit and the check make the store offer run, and
    // the assertion stops a test early if it does not. The template has to be served before Make,
    // which instantiates "test/" plus the name and keeps the node so that the fixture can dispose
    // the window.
    void SetUp() override {
        OfferWindowFixture::SetUp();
        StartAtLevel(10);
        Control().maxSlotsOffer = 4;
        Check();
        ASSERT_TRUE(IsRunning(BankType::NpcSkinConversion));
        // The "#name" attributes point at the child nodes below, so a renamed child needs the same
        // change in the attribute and in the Find calls further down.
        Serve("NpcSkinConversionSpecialOfferWindow",
              R"(<Node name="NpcSkinConversionSpecialOfferWindow"><CanvasGroup/><UiTransition/>
                <NpcSkinConversionSpecialOfferWindow title="#title" subTitle="#subTitle" description="#description"
                    sale="#sale" leftArrBtn="#left" rightArrBtn="#right" buyContent="#buy" adsContent="#ads"/>
                <Node name="title"><Text/></Node><Node name="subTitle"><Text/></Node>
                <Node name="description"><Text/></Node><Node name="sale"><Text/></Node>
                <Node name="left"><IconButton/></Node><Node name="right"><IconButton/></Node>
                <Node name="buy"/><Node name="ads"/></Node>)");
        window = Make<NpcSkinConversionSpecialOfferWindow>("NpcSkinConversionSpecialOfferWindow");
        ASSERT_TRUE(window);
        auto& root = window->GetNode();
        title = root.Find("title")->GetComponent<Stage::Text>();
        subTitle = root.Find("subTitle")->GetComponent<Stage::Text>();
        description = root.Find("description")->GetComponent<Stage::Text>();
        sale = root.Find("sale")->GetComponent<Stage::Text>();
        left = root.Find("left")->GetComponent<IconButton>();
        right = root.Find("right")->GetComponent<IconButton>();
        buy = root.Find("buy");
        ads = root.Find("ads");
    }
    // Goes through the window's own Load and counts closings in `closed`. The result is taken
    // before the log is tidied, so a refused load still returns false to the test.
    bool Load(BankType type) {
        const bool loaded = window->Load(type, Core::Callback<void()>(window.Get(), [this] { ++closed; }));
        // The test has no bundles: the art is asked for and not found.
        std::erase_if(errors, [](const std::string& line) { return line.find("no art bundle") != std::string::npos; });
        return loaded;
    }
    // Filters by the event's own "type" text, since several kinds of drop change can share the one
    // event name.
    int DropChanged(std::string_view type) {
        int count = 0;
        for (const auto& event : analytics->Named("DROP_CHANGED_META"))
            if (event.Text("type") == type) ++count;
        return count;
    }

    Ref<NpcSkinConversionSpecialOfferWindow> window;
    Ref<Stage::Node> buy, ads;
    Ref<Stage::Text> title, subTitle, description, sale;
    Ref<IconButton> left, right;
    // Raised by the callback that Load passes to the window; it adds up over several loads in one
    // test.
    int closed = 0;
};

// Follows a store offer from its reward set to the screen. The ids 103, 105 and 106 have gaps, so
// the check proves order as well as membership. With three skins one scroll step is a third of the
// strip, and `closed` staying at 0 shows that a good load does not run the close callback.
TEST_F(NpcSkinWindowTest, TheStoreOfferShowsItsSkinsTextsAndArrows) {
    ASSERT_TRUE(Load(BankType::NpcSkinConversion));
    EXPECT_EQ(window->MainBankItem()->id, SampleBank::EmmaSummer);
    EXPECT_FALSE(window->IsAdsOffer());
    std::vector<int> skins;
    for (const auto& skin : window->Skins()) skins.push_back(skin->id);
    EXPECT_EQ(skins, (std::vector<int>{103, 105, 106})) << "in the reward set's order";
    for (const auto& skin : window->Skins()) EXPECT_EQ(skin->npc, 1) << "the offer dresses Mira";
    EXPECT_FLOAT_EQ(window->ScrollStep(), 1.0f / 3.0f);
    EXPECT_TRUE(left->GetNode().ActiveSelf() && right->GetNode().ActiveSelf()) << "three skins show the arrows";
    EXPECT_EQ(title->GetText(), "Summer look");
    EXPECT_EQ(subTitle->GetText(), "Mira's new outfit");
    EXPECT_EQ(sale->GetText(), "50% off");
    EXPECT_TRUE(buy->ActiveSelf());
    EXPECT_FALSE(ads->ActiveSelf());
    EXPECT_EQ(Misses("bank_available"), 1);
    EXPECT_EQ(closed, 0);
}

// Cuts the record's texts down to the first one, the title, and loads. The sale label then falls
// from "50% off" to the bare "50", because the number comes from the discount and the rest from
// the texts.
TEST_F(NpcSkinWindowTest, MissingTextsAreEmptyAndAMissingOfferClosesAtOnce) {
    auto bank = Bank(SampleBank::EmmaSummer);
    const auto texts = bank->textLocales;
    bank->textLocales.resize(1);
    ASSERT_TRUE(Load(BankType::NpcSkinConversion));
    // The texts were cut on the bank record itself, not on a copy, so they are put back as soon as
    // the window has read them.
    bank->textLocales = texts;
    EXPECT_EQ(title->GetText(), "Summer look");
    EXPECT_EQ(subTitle->GetText(), "");
    EXPECT_EQ(description->GetText(), "");
    EXPECT_EQ(sale->GetText(), "50") << "the discount without the text after it";

    errors.clear();
    EXPECT_FALSE(Load(BankType::Conversion)) << "no offer of that type";
    EXPECT_EQ(closed, 1) << "the caller hears at once";
    // Drops whatever the refused load reported, so tear-down starts from an empty error list.
    errors.clear();
}

// Loads, disposes with false and loads the same window again. Disposal with false has to leave the
// window usable, and since both loads bind the offer, "bank_available" is counted twice.
TEST_F(NpcSkinWindowTest, HidingBeforeTheCharacterCameReleasesNothing) {
    ASSERT_TRUE(Load(BankType::NpcSkinConversion));
    EXPECT_FALSE(window->Character()) << "no store of characters: no lease";
    // Shown and hidden with no character taken, then torn down: neither step gives back what it
    // never had.
    EXPECT_NO_THROW(window->Dispose(false));
    EXPECT_FALSE(window->CharacterLoaded());
    ASSERT_TRUE(Load(BankType::NpcSkinConversion)) << "the reused window loads again";
    EXPECT_EQ(Misses("bank_available"), 2);
}

// Reaches the advert offer the way the game does, by buying the store offer first, then checks
// that a watched result which no advert of this window led to buys nothing.
TEST_F(NpcSkinWindowTest, TheAdvertOfferBuysOnlyAWatchedAdvert) {
    auto offer = Offer(BankType::NpcSkinConversion);
    ASSERT_TRUE(offer && offer->CurrentMainBankItem());
    // The store offer bought, the offer for an advert comes in at the next checks.
    static_cast<NpcSkinConversionSpecialOfferController*>(offer.Get())->OnBought(offer->CurrentMainBankItem()->id);
    // Checks at times 1 to 4 at most and stops as soon as the advert offer has an item to sell. If
    // none arrives, the Load below fails the test instead of the loop running on.
    for (int i = 1; i < 5 && !Offer(BankType::NpcSkinConversionAds)->CurrentMainBankItem(); ++i) CheckAt(i);
    ASSERT_TRUE(Load(BankType::NpcSkinConversionAds));
    EXPECT_TRUE(window->IsAdsOffer());
    EXPECT_EQ(window->MainBankItem()->id, SampleBank::EmmaLipsForAds);
    EXPECT_FALSE(left->GetNode().ActiveSelf() || right->GetNode().ActiveSelf()) << "two skins: no arrows";
    EXPECT_EQ(Misses("bank_available_ads"), 1);
    EXPECT_EQ(sale->GetText(), "") << "no store texts for an advert";
    EXPECT_FALSE(buy->ActiveSelf());
    EXPECT_TRUE(ads->ActiveSelf());

    const auto& entry = *Entry(BankType::NpcSkinConversionAds);
    // The result is handed straight to the window, with no advert started through it. Even a
    // rewarded, watched result must then leave the buy time at 0 and log no advert drop.
    window->OnCompletedShowAd({EAdType::Rewarded, EAdStatus::Watched});
    EXPECT_EQ(entry.beginBuyTime, 0) << "a result without an advert of this window is not this window's";
    EXPECT_EQ(DropChanged("bank_buy_ads"), 0);
}

}  // namespace
}  // namespace Quorlin::Game::Testing
