#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "library/core/DefaultLibraryPorts.h"
#include "net/assets/AssetsController.h"
#include "net/assets/AssetsFixture.h"
#include "offers/OfferFixture.h"
#include "offers/OfferPorts.h"
#include "player/controllers/EconomyPorts.h"
#include "stage/assets/Assets.h"

namespace Quorlin::Game::Testing {

/// The real player's offers at level 10 with their art answered from web bundles: the money
/// box and the skin offer run and are ready to show once `StartOffers` returns.
class SideOfferTest : public OfferTest {
protected:
    void SetUp() override {
        OfferTest::SetUp();
        bundles = std::make_unique<WebBundleStage>();
        platform = bundles->platform;
        assets = AssetsController::Create();
        ASSERT_EQ(bundles->initError, "");
        At(0);
        Start();
        SetLevel(10);
        Finalize();
    }
    void TearDown() override {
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
    /// Answers every download and lets the opened bundles report.
    void Deliver() {
        for (int i = 0; i < 10 && !platform->pending.empty(); ++i) {
            platform->SucceedAll();
            Stage::Assets::WaitIdle();
            Frames(2, 0.016f);
        }
    }
    void StartOffers() {
        CheckAt(1);
        Deliver();
        ASSERT_EQ(Active(), (std::vector<BankType>{BankType::MoneyBox, BankType::NpcSkinConversion}));
        ASSERT_TRUE(Offer(BankType::NpcSkinConversion)->IsReadyToShow(Server(1)));
    }

    std::unique_ptr<WebBundleStage> bundles;
    Shared<FakeBundlePlatform> platform;
    Shared<AssetsController> assets;
};

}  // namespace Quorlin::Game::Testing
