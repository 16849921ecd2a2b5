/*
 * Adds web-loaded art to the offer fixture: a fake bundle platform holds the downloads until the
 * test answers or fails them. Tests create an offer with Make, start it with Activate and let its
 * art arrive with Deliver. The ports that tests replace are global, so teardown resets them.
 */
#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "library/core/DefaultLibraryPorts.h"
#include "net/assets/AssetsController.h"
#include "net/assets/AssetsFixture.h"
#include "offers/OfferFixture.h"
#include "offers/OfferPorts.h"
#include "offers/SpecialOfferControllerFactory.h"
#include "player/controllers/EconomyPorts.h"
#include "player/save/shop/SpecialOfferData.h"
#include "stage/assets/Assets.h"

namespace Quorlin::Game::Testing {

/// The offers' art comes from web bundles that the test answers.
class OfferArtTest : public OfferTest {
protected:
    void SetUp() override {
        OfferTest::SetUp();
        // Nothing ships with the app: every offer bundle is a web load.
        bundles = std::make_unique<WebBundleStage>();
        platform = bundles->platform;
        assets = AssetsController::Create();
        ASSERT_EQ(bundles->initError, "");
        // The player starts last, because its running offers ask for art and need the assets
        // controller by then.
        StartAtLevel(10);
    }
    void TearDown() override {
        // Loads still under way have to end before the controller and the platform they report to
        // are released.
        Stage::Assets::WaitIdle();
        if (assets) assets->CleanUp();
        assets.Reset();
        platform.Reset();
        bundles.reset();
        LibraryPorts::Reset();
        OfferPorts::Reset();
        EconomyPorts::Reset();
        OfferTest::TearDown();
    }
    template <class T>
    Shared<T> Make(BankType type) {
        // Builds an offer around a fresh save entry, apart from the player's own offers. The
        // result is null if the factory makes another class for this type.
        auto offer =
            SpecialOfferControllerFactory::CreateSpecialOfferController(type, MakeShared<Save::SpecialOfferItem>(type));
        return Shared<T>(std::dynamic_pointer_cast<T>(offer.Std()));
    }
    static void Activate(BaseSpecialOfferController& offer, std::int32_t t) {
        // Preparation decides whether the offer can start, so it comes before the check and the
        // activation. The time is the server's, in seconds.
        offer.TryPrepareForActivation(t);
        ASSERT_TRUE(offer.IsReadyForActivation());
        offer.ActivatePrepared(t);
    }
    /// Answers every download and lets the opened bundles report.
    void Deliver() {
        // Opening one bundle may ask for another, so the rounds repeat until nothing is pending.
        // The limit of ten keeps a load that asks without end from hanging the test.
        for (int i = 0; i < 10 && !platform->pending.empty(); ++i) {
            platform->SucceedAll();
            Stage::Assets::WaitIdle();
            Frames(2, 0.016f);
        }
    }

    std::unique_ptr<WebBundleStage> bundles;
    Shared<FakeBundlePlatform> platform;
    Shared<AssetsController> assets;
};

}  // namespace Quorlin::Game::Testing
