#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "device/TrackingAuthorizationSdk.h"
#include "library/records/RewardLibItem.h"
#include "library/records/RewardLibrary.h"
#include "meta/rewards/RewardOverlay.h"
#include "meta/windows/MetaWindowsFixture.h"
#include "meta/windows/tracking/AskIDFANoRewardWindow.h"
#include "meta/windows/tracking/AskIDFAWindow.h"
#include "meta/windows/tracking/TrackingPermissionWindows.h"
#include "player/save/PlayerData.h"
#include "ui/windows/WindowsHider.h"

namespace Quorlin::Game::Testing {
namespace {

/// A tracking service whose answer waits until the test gives it.
class HeldTracking : public Device::TrackingAuthorizationSdk {
public:
    std::uint32_t AuthorizationStatus() const override { return 0; }
    void RequestTrackingAuthorization(Answer onAnswer) override {
        ++requests;
        pending = std::move(onAnswer);
    }
    void Give(EAuthorizationStatus status) {
        auto answer = std::move(pending);
        pending = {};
        if (answer) answer(static_cast<std::uint32_t>(status));
    }
    Device::TrackingAuthorizationSdk::Answer pending;
    int requests = 0;
};

/// The two windows over the HUD hub: record 5 gives 30 gems for allowing, record 6 10 gems for
/// refusing, record 7 nothing.
class TrackingWindowsTest : public MetaWindowsTest {
protected:
    std::string LibraryJson() override {
        std::string json = EconomyLibraryJson();
        Replace(json, R"("locale": {})", R"("locale": {"windows": {"askIDFA": {"title1": "Personal offers",
            "description1": "Allow tracking", "okBtn1": "Continue", "rewardAccept": "If you allow",
            "rewardRefuse": "If you refuse"}}})");
        json.insert(1, R"("reward": [
    {"id": 5, "title": "allowed", "type": "idfa", "drop": [{"id": 1, "data": {"currency": [{"currencyID": 2, "count": 30}]}}]},
    {"id": 6, "title": "refused", "type": "idfa", "drop": [{"id": 1, "data": {"currency": [{"currencyID": 2, "count": 10}]}}]},
    {"id": 7, "title": "nothing", "type": "idfa", "drop": []}],
)");
        return json;
    }
    void SetUp() override {
        MetaWindowsTest::SetUp();
        inUse = std::make_unique<Device::TrackingAuthorizationSdk::Override>(tracking);
    }
    void TearDown() override {
        inUse.reset();
        MetaWindowsTest::TearDown();
    }
    static Core::Shared<RewardLibItem> Record(int id) { return RewardLibrary::Instance()->GetItem(id); }
    Core::Ref<AskIDFAWindow> OpenReward(int accept = 5, int refuse = 6) {
        auto window =
            TrackingPermissionWindows::OpenAskIDFAWindow(Record(accept), Record(refuse), Count(closed), false);
        Seconds(1.0f);
        return window;
    }
    void FinishOverlay() {
        for (int tap = 0; tap < 6 && hub->CurrentOpenedOverlay(); ++tap) {
            Seconds(1.5f);
            if (auto overlay = Core::RefCast<RewardOverlay>(hub->CurrentOpenedOverlay()))
                overlay->Hider()->OnHiderClick.Raise();
        }
        Seconds(2.0f);
    }
    std::vector<std::string> Statuses(std::string_view name) const {
        std::vector<std::string> statuses;
        for (const auto& event : events->Named(name)) statuses.push_back(event.Text("status"));
        return statuses;
    }
    int Hard() { return Money()->GetHardCount(); }

    Core::Shared<HeldTracking> tracking = Core::MakeShared<HeldTracking>();
    std::unique_ptr<Device::TrackingAuthorizationSdk::Override> inUse;
    int closed = 0;
};

TEST_F(TrackingWindowsTest, AllowingCreditsTheAcceptGiftOnceAndClosesOnce) {
    auto window = OpenReward();
    ASSERT_TRUE(window);
    const int hard = Hard();
    Press(window, "ok");
    Press(window, "ok");
    EXPECT_EQ(tracking->requests, 1) << "the window asks once and waits";
    EXPECT_TRUE(window->IsAsking());
    EXPECT_EQ(Top<AskIDFAWindow>(), window) << "it stays until the answer";
    tracking->Give(EAuthorizationStatus::Authorized);
    EXPECT_TRUE(player->GetData()->idfaRequested);
    EXPECT_EQ(player->GetData()->rewards, std::vector<std::int32_t>{5});
    EXPECT_EQ(Hard(), hard + 30) << "credited as the overlay shows it";
    EXPECT_EQ(closed, 0) << "the callback waits for the presentation";
    FinishOverlay();
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(Statuses("IDFA_OUR_WINDOW_META"), (std::vector<std::string>{"open", "next"}));
    EXPECT_EQ(Statuses("IDFA_WINDOW_META"), (std::vector<std::string>{"open", "accept"}));

    // Shown again and allowed again: the gift was received, nothing more is credited.
    window = OpenReward();
    Press(window, "ok");
    tracking->Give(EAuthorizationStatus::Authorized);
    Seconds(1.0f);
    EXPECT_EQ(Hard(), hard + 30);
    EXPECT_EQ(player->GetData()->rewards, std::vector<std::int32_t>{5});
    EXPECT_EQ(closed, 2);
}

TEST_F(TrackingWindowsTest, EveryOtherAnswerGivesTheRefuseGift) {
    for (auto status :
         {EAuthorizationStatus::Denied, EAuthorizationStatus::Restricted, EAuthorizationStatus::NotDetermined}) {
        player->GetData()->rewards.clear();
        const int hard = Hard();
        auto window = OpenReward();
        // The close button asks exactly as OK does.
        window->OnCloseTriggered();
        tracking->Give(status);
        EXPECT_EQ(Hard(), hard + 10) << Core::EnumName(status);
        EXPECT_EQ(player->GetData()->rewards, std::vector<std::int32_t>{6});
        FinishOverlay();
    }
    EXPECT_EQ(closed, 3);
    EXPECT_EQ(Statuses("IDFA_OUR_WINDOW_META"),
              (std::vector<std::string>{"open", "close", "open", "close", "open", "close"}));
    EXPECT_EQ(Statuses("IDFA_WINDOW_META"),
              (std::vector<std::string>{"open", "refused", "open", "refused", "open", "refused"}));
}

TEST_F(TrackingWindowsTest, AnEmptyGiftAndThePlainWindowCloseOnceAfterTheAnswer) {
    auto window = OpenReward(7, 7);
    Press(window, "ok");
    tracking->Give(EAuthorizationStatus::Authorized);
    EXPECT_EQ(closed, 1);
    EXPECT_TRUE(player->GetData()->rewards.empty());

    auto plain = TrackingPermissionWindows::OpenAskIDFANoRewardWindow(Count(closed), false);
    Seconds(1.0f);
    ASSERT_TRUE(plain);
    EXPECT_TRUE(plain->ClosedByHiderClick()) << "a tap on the dimming layer asks";
    plain->OnCloseTriggered();
    EXPECT_EQ(closed, 1);
    tracking->Give(EAuthorizationStatus::Denied);
    Seconds(1.0f);
    EXPECT_EQ(closed, 2);
    EXPECT_FALSE(Top<AskIDFANoRewardWindow>());
}

}  // namespace
}  // namespace Quorlin::Game::Testing
