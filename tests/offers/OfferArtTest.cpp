/*
 * Checks when an offer may be shown: it has to be running and its art, including extra skin or
 * decor bundles, has to be loaded. Tests activate an offer at a server time, answer or fail its
 * downloads through the fake platform, and ask again. Activation itself requests the art, so
 * explicit InitBundle calls matter only for retries, late decor and the callback rules.
 */
#include <gtest/gtest.h>

#include "library/core/DefaultLibraryPorts.h"
#include "library/records/prompts/EAdsPlace.h"
#include "monetization/ads/policy/GameAdsController.h"
#include "net/assets/AssetsFixture.h"
#include "offers/AfkSpecialOfferController.h"
#include "offers/FirstPaySpecialOfferController.h"
#include "offers/NpcSkinConversionForAdsSpecialOfferController.h"
#include "offers/NpcSkinConversionSpecialOfferController.h"
#include "offers/OfferArtFixture.h"
#include "offers/OfferPorts.h"
#include "offers/SpecialOfferControllerFactory.h"
#include "player/controllers/EconomyPorts.h"

namespace Quorlin::Game::Testing {
namespace {

using Save::SpecialOfferItem;

/// The library's targeting answered by the player, as the app wires it.
class PlayerTargetingPorts : public DefaultLibraryPorts {
public:
    // Without a player nothing matches, so a targeting check made too early answers false.
    bool CheckTargeting(const std::vector<Shared<ResponseTargeting>>& targeting) const override {
        auto player = Player::Instance();
        return player && player->CheckTargeting(targeting);
    }
};

TEST_F(OfferArtTest, AnOfferIsReadyToShowOnceItsArtIsLoaded) {
    auto offer = Make<AfkSpecialOfferController>(BankType::AFK);
    int announced = 0;
    offer->NewOfferActivatedEvent.Add(offer.Get(), [&announced] { ++announced; });
    Activate(*offer, Server(0));
    // The activation is announced at once, without waiting for the art, so a listener cannot take
    // the event to mean that the offer can be shown.
    EXPECT_EQ(announced, 1);
    EXPECT_FALSE(offer->IsReadyToShow(Server(0))) << "the art is still on its way";

    // A second request while the first loads is dropped with its callback.
    int first = 0;
    int second = 0;
    offer->InitBundle(
        Core::Callback<void(Shared<IAssetFactory>)>::Unowned([&first](Shared<IAssetFactory>) { ++first; }));
    offer->InitBundle(
        Core::Callback<void(Shared<IAssetFactory>)>::Unowned([&second](Shared<IAssetFactory>) { ++second; }));
    Deliver();
    EXPECT_TRUE(offer->IsReadyToShow(Server(0)));
    // The art is still loaded at 600 s, but the offer's time is over by then.
    EXPECT_FALSE(offer->IsReadyToShow(Server(600))) << "ready means running too";
    EXPECT_EQ(first + second, 0) << "both came while the activation's own request loaded";
    IAssetFactory* answered = nullptr;
    // Once the art is there, the callback runs inside InitBundle itself and gets the factory the
    // offer already holds.
    offer->InitBundle(Core::Callback<void(Shared<IAssetFactory>)>::Unowned(
        [&first, &answered](Shared<IAssetFactory> factory) { ++first, answered = factory.Get(); }));
    EXPECT_EQ(first, 1) << "loaded art answers at once";
    ASSERT_TRUE(offer->Factory());
    EXPECT_EQ(answered, offer->Factory().Get()) << "with the offer's own factory";

    // The controller asks for the art of its running offers itself.
    CheckAt(1);
    Deliver();
    ASSERT_EQ(Active(), (std::vector<BankType>{BankType::MoneyBox, BankType::NpcSkinConversion}));
    auto skins = Offer(BankType::NpcSkinConversion);
    EXPECT_TRUE(skins->IsReadyToShow(Server(1)));
    EXPECT_TRUE(skins->WantsToShowSpecialWindow(false));
    // Marks the window as shown. The argument of WantsToShowSpecialWindow tells the reminder's
    // question (true) from the ordinary one (false).
    skins->OnShowSpecialWindow();
    EXPECT_FALSE(skins->WantsToShowSpecialWindow(false)) << "once a run of the game";
    EXPECT_TRUE(skins->WantsToShowSpecialWindow(true)) << "the reminder may show it again";
    // The money box asks once per threshold, whatever the reminder says.
    auto box = Offer(BankType::MoneyBox);
    EXPECT_TRUE(box->WantsToShowSpecialWindow(false));
    box->OnShowSpecialWindow();
    EXPECT_FALSE(box->WantsToShowSpecialWindow(true));
}

TEST_F(OfferArtTest, AFailedDownloadIsAskedAgainByTheNextRequest) {
    auto offer = Make<AfkSpecialOfferController>(BankType::AFK);
    Activate(*offer, Server(0));
    ASSERT_FALSE(platform->pending.empty());
    // The asset controller tries a failed web load once more before it gives up.
    for (int i = 0; i < 4 && !platform->pending.empty(); ++i) {
        platform->Fail();
        Stage::Assets::WaitIdle();
        Frames(1, 0.016f);
    }
    EXPECT_FALSE(offer->IsReadyToShow(Server(0)));
    // The failed download writes error lines, which are expected here; the base teardown turns any
    // line left in the list into a test failure.
    errors.clear();
    // The failure is not remembered as a final answer: a plain InitBundle starts a new download.
    offer->InitBundle();
    Deliver();
    EXPECT_TRUE(offer->IsReadyToShow(Server(0)));
}

TEST_F(OfferArtTest, ASkinOfferWaitsForTheBundleOfEverySkin) {
    auto offer = Make<NpcSkinConversionSpecialOfferController>(BankType::NpcSkinConversion);
    Activate(*offer, Server(0));
    // The skin that is offered decides which bundles are needed, so the test makes sure of it
    // before it counts them.
    ASSERT_EQ(offer->CurrentMainBankItem()->id, SampleBank::EmmaSummer);
    Deliver();
    // Three skins of one outfit bundle: three entries, all loaded.
    ASSERT_EQ(offer->AdditionalFactories().size(), 3u);
    EXPECT_TRUE(offer->IsAdditionalAssetFactoriesReady());
    EXPECT_TRUE(offer->IsReadyToShow(Server(0)));
}

TEST_F(OfferArtTest, ADecorOfferListsItsBundleOnceALocationShowsTheDecor) {
    auto offer = Make<FirstPaySpecialOfferController>(BankType::Conversion);
    Activate(*offer, Server(0));
    Deliver();
    // An empty list without errors means that the decor's bundle is not known yet, not that it
    // failed. The offer's own art is not enough to show it.
    EXPECT_TRUE(offer->AdditionalFactories().empty()) << "no location is loaded";
    EXPECT_FALSE(offer->AdditionalFactoriesHasErrors());
    EXPECT_FALSE(offer->IsReadyToShow(Server(0)));

    auto location = MakeShared<FakeLocation>();
    // The decor's bundle is found through the path a location has loaded, so both the location and
    // the scene's decor controller have to be present before the next request.
    location->loadedPath = "Rooms/LivingRoom_1/Decor/Armchair";
    EconomyPorts::Location = location;
    OfferPorts::SceneDecorControllerExists = Core::Callback<bool()>::Unowned([] { return true; });
    // The offer does not notice the new location by itself in this test; asking again makes it
    // list the one decor bundle.
    offer->InitBundle();
    Deliver();
    ASSERT_EQ(offer->AdditionalFactories().size(), 1u);
    EXPECT_TRUE(offer->IsReadyToShow(Server(0)));
}

TEST_F(OfferArtTest, TheAdvertOfferAsksTheAdsAtMostEveryTenSeconds) {
    auto offer = Make<NpcSkinConversionForAdsSpecialOfferController>(BankType::NpcSkinConversionAds);
    Activate(*offer, Server(0));
    Deliver();
    // The advert place is subject to targeting, which the player has to answer here.
    LibraryPorts::Set(MakeShared<PlayerTargetingPorts>());
    auto ads = player->Ads();
    ASSERT_TRUE(ads);
    // The skins' art is ready, so from here on only the adverts can change the answer.
    ASSERT_TRUE(offer->IsAdditionalAssetFactoriesReady());
    ads->SwitcherState = AdsSwitcherStateType::AlwaysSuccess;
    const bool answer = ads->CanShowAdsNow(EAdsPlace::Npc_skin_ads);
    ASSERT_TRUE(answer) << "the sample advert place of the skin offer";
    // This call asks the adverts and keeps their yes together with the time, 100.
    EXPECT_TRUE(offer->IsReadyToShow(Server(100)));
    ads->SwitcherState = AdsSwitcherStateType::None;
    ASSERT_FALSE(ads->CanShowAdsNow(EAdsPlace::Npc_skin_ads)) << "no advert is loaded";
    // 110 - 100 = 10 is still within the limit, so the kept yes is used although the adverts now
    // refuse. At 111 the difference is 11, the adverts are asked again, and the answer turns to
    // no.
    EXPECT_TRUE(offer->IsReadyToShow(Server(110))) << "the answer of 100 holds for ten seconds";
    EXPECT_FALSE(offer->IsReadyToShow(Server(111)));
}

}  // namespace
}  // namespace Quorlin::Game::Testing
