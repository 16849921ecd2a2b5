#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "device/network/Http.h"
#include "framework/TestClock.h"
#include "framework/online/InternetChecker.h"
#include "framework/online/OnlineMonitor.h"
#include "library/core/ControlClient.h"
#include "library/core/ControlLibrary.h"
#include "library/records/shop/BankLibItem.h"
#include "library/records/shop/BankLibrary.h"
#include "library/records/shop/BankType.h"
#include "net/analytics/GameAnalyticsController.h"
#include "net/server/PingController.h"
#include "net/server/transport/SystemData.h"
#include "offers/BaseSpecialOfferController.h"
#include "offers/SpecialOffersController.h"
#include "offers/TestOffers.h"
#include "player/Player.h"
#include "player/TargetingEvaluator.h"
#include "player/controllers/EconomyFixture.h"
#include "player/save/PlayerData.h"
#include "player/save/shop/SpecialOfferData.h"
#include "stage/scene/Node.h"
#include "support/LocalServer.h"
#include "support/SessionFixture.h"

namespace Quorlin::Game::Testing {

/// The ids of bank records, in their order.
inline std::vector<int> BankItemIds(const std::vector<Shared<BankLibItem>>& items) {
    std::vector<int> ids;
    ids.reserve(items.size());
    for (const auto& item : items) ids.push_back(item->id);
    return ids;
}

/// The real player over the sample library with the tests' own offers (`TestOffers`), online
/// through the local server's static host, with the wall clock and the server clock in the test's
/// hands: the server time is what the last answer brought, and nothing else moves it.
class OfferTest : public SessionTest {
protected:
    static constexpr std::int64_t StartSeconds = 1'800'000'000;

    /// One local server for the suite: it only answers the online check.
    static void SetUpTestSuite() { server = std::make_unique<Quorlin::Testing::LocalGameServer>(); }
    static void TearDownTestSuite() { server.reset(); }

    void SetUp() override {
        SessionTest::SetUp();
        UseTestOffers();
        clock = std::make_unique<Quorlin::Testing::TestClock>(StartSeconds * 1000);
        Device::Http::SetExtraCaFile(server->CaFile());
        onlineNode = Stage::Node::Create("OnlineMonitor");
        auto monitor = onlineNode->AddComponent<Core::OnlineMonitor>();
        monitor->checkUrl = server->StaticUrl();
        monitor->CheckNow();
        for (int i = 0; i < 200 && !Core::InternetChecker::IsConnectionAvailable(); ++i) {
            Device::Http::WaitIdle();
            Frames(1, 0.016f);
        }
        ASSERT_TRUE(Core::InternetChecker::IsConnectionAvailable());
        analytics = MakeShared<RecordingService>();
        GameAnalyticsController::InitializeServices({analytics});
    }
    void TearDown() override {
        for (const auto& error : errors) ADD_FAILURE() << "error line: " << error;
        Core::InternetChecker::DebugInternetIsOn = true;
        PingController::Instance()->Dispose();
        GameAnalyticsController::Reset();
        Device::Http::AbortAll();
        Device::Http::SetExtraCaFile({});
        SessionTest::TearDown();
        clock.reset();
    }

    /// The wall clock and the server's answer, both that many seconds after the start.
    void At(std::int64_t secondsAfterStart) {
        clock->Set((StartSeconds + secondsAfterStart) * 1000);
        SystemData system;
        system.time = static_cast<std::uint64_t>((StartSeconds + secondsAfterStart) * 1000);
        PingController::Instance()->OnSystemGet(system);
    }
    /// Enough frames for one check of the offers controller.
    void Check() { Frames(SpecialOffersController::UPDATE_SKIP_FRAME_COUNT + 1, 0.016f); }
    /// At(t), then a check.
    void CheckAt(std::int64_t secondsAfterStart) {
        At(secondsAfterStart);
        Check();
    }
    static std::int32_t Server(std::int64_t secondsAfterStart) {
        return static_cast<std::int32_t>(StartSeconds + secondsAfterStart);
    }

    /// The game stops and starts again: the server clock knows nothing until the next answer.
    void Restart() {
        Quit();
        PingController::Instance()->Dispose();
        StartAndFinalize();
    }
    void SetLevel(std::uint32_t order) {
        player->SetLevel(order);
        player->Targeting().ResetCache();
    }
    /// A player started at 0 s and at level `order`.
    void StartAtLevel(std::uint32_t order) {
        At(0);
        Start();
        SetLevel(order);
        Finalize();
    }

    Ref<SpecialOffersController> Offers() { return player->SpecialOffers(); }
    Ref<BaseSpecialOfferController> Offer(BankType type) { return Offers()->GetOffer(type); }
    Shared<Save::SpecialOfferItem> Entry(BankType type) { return player->GetData()->specialOfferData->GetOffer(type); }
    std::vector<BankType> Active() { return Offers()->activeOfferTypes(); }
    bool IsRunning(BankType type) {
        auto active = Active();
        return std::find(active.begin(), active.end(), type) != active.end();
    }
    static Shared<BankLibItem> Bank(int id) { return BankLibrary::Instance()->GetItem(id); }
    static ControlClient& Control() { return *ControlLibrary::Instance()->Client(); }
    int Misses(std::string_view activity = "bank_miss") {
        int count = 0;
        for (const auto& event : analytics->Named("OFFER_ACTIVITY_META"))
            if (event.Text("type") == activity || event.Text("status") == activity) ++count;
        return count;
    }

    static inline std::unique_ptr<Quorlin::Testing::LocalGameServer> server;
    std::unique_ptr<Quorlin::Testing::TestClock> clock;
    Ref<Stage::Node> onlineNode;
    Shared<RecordingService> analytics;
};

}  // namespace Quorlin::Game::Testing
