/*
 * Drives the controller that decides whether an advert plays while the curtain is closed between
 * two screens. A test sets the reason for the switch, passes a counting callback to TryShowAd and
 * then looks at when that callback ran: at once without an advert, or after some frames when one
 * plays. The fixture runs a real player session, because the advert policy depends on the player's
 * level and on being online.
 */
#include <gtest/gtest.h>

#include "device/network/Http.h"
#include "framework/online/InternetChecker.h"
#include "framework/online/OnlineMonitor.h"
#include "library/LibraryPorts.h"
#include "library/core/DefaultLibraryPorts.h"
#include "library/records/prompts/EAdsPlace.h"
#include "monetization/ads/policy/GameAdsController.h"
#include "player/save/PlayerData.h"
#include "player/save/level/LevelData.h"
#include "shell/screens/ScreenSwitchAdController.h"
#include "support/SessionFixture.h"

namespace Quorlin::Game {
namespace {

using Type = ScreenSwitchAdController::SwitchType;

/// The library's targeting asks the player, as the app wires it.
class PlayerTargeting : public DefaultLibraryPorts {
public:
    // With no player alive, only an empty targeting list passes; a list with conditions has nobody
    // to check it and fails.
    bool CheckTargeting(const std::vector<Core::Shared<ResponseTargeting>>& targeting) const override {
        auto player = Player::Instance();
        return player ? player->CheckTargeting(targeting) : targeting.empty();
    }
};

TEST(ScreenSwitchAdPlaces, EachReasonHasItsPlaceAndLogName) {
    struct Case {
        Type type;
        EAdsPlace place;
        const char* log;
    };
    // The last case casts 42, which matches none of the reasons above it, and expects the place
    // and log name of a plain transition as the fallback.
    for (const Case& c : {Case{Type::Transition, EAdsPlace::Curtains_interstitial, "transition_curtains"},
                          Case{Type::Start, EAdsPlace::Curtains_interstitial_start, "start_curtains"},
                          Case{Type::Restart, EAdsPlace::Curtains_interstitial_restart, "restart_curtains"},
                          Case{Type::Win, EAdsPlace::Curtains_interstitial_win, "win_curtains"},
                          Case{Type::Lose, EAdsPlace::Curtains_interstitial_lose, "lose_curtains"},
                          Case{Type::Banner, EAdsPlace::MainBanner, "main_banner"},
                          Case{static_cast<Type>(42), EAdsPlace::Curtains_interstitial, "transition_curtains"}}) {
        SCOPED_TRACE(c.log);
        EXPECT_EQ(ScreenSwitchAdController::GetAdsPlaceBySwitchType(c.type), c.place);
        EXPECT_EQ(ScreenSwitchAdController::GetAdsLogPlaceBySwitchType(c.type), c.log);
    }
}

class ScreenSwitchAdTest : public Game::Testing::SessionTest {
protected:
    // The ports go in before the session starts, so targeting questions asked during start-up
    // already reach the player. The controller comes last, over a finished session.
    void SetUp() override {
        SessionTest::SetUp();
        LibraryPorts::Set(Core::MakeShared<PlayerTargeting>());
        StartAndFinalize();
        controller = ScreenSwitchAdController::Create();
    }
    // One test disposes the controller itself, so Dispose runs a second time here and has to
    // accept that. The internet flag, the responder and the ports are static and outlive the
    // fixture, so they are put back for the next test; the ports stay until the session is down.
    void TearDown() override {
        controller->Dispose();
        Core::InternetChecker::DebugInternetIsOn = true;
        Device::Http::SetResponder({});
        SessionTest::TearDown();
        LibraryPorts::Reset();
    }
    static constexpr std::uint32_t kFirstLevelWithCurtainAdverts = 3;

    /// At the level where curtain adverts begin, with the developer switch that answers every
    /// show with `state` a frame later.
    void ReadyForAdverts(AdsSwitcherStateType state) {
        // The session is restarted so that the level can be written between Start and Finalize.
        // The switcher state is set afterwards, and the final check proves that the policy really
        // allows a show, so a later result cannot come from a refusal.
        Quit();
        Start();
        player->GetData()->levels->currentLevelOrder = kFirstLevelWithCurtainAdverts;
        Finalize();
        player->Ads()->SwitcherState = state;
        ASSERT_TRUE(player->Ads()->CanShowAdsNow(EAdsPlace::Curtains_interstitial_start));
    }
    // The callback holds a bare pointer to the fixture, so it must not run after the test has
    // ended.
    Core::Callback<void()> Count() {
        return Core::Callback<void()>::Unowned([this] { ++done; });
    }

    Core::Shared<ScreenSwitchAdController> controller;
    int done = 0;
};

TEST_F(ScreenSwitchAdTest, NoAdvertOrOfflineOpensTheCurtainAtOnceAndEveryCurtainResetsTheType) {
    // NoAd calls back inside TryShowAd, before any frame has passed, and the type falls back to
    // Transition.
    controller->SetSwitchType(Type::NoAd);
    controller->TryShowAd(Count());
    EXPECT_EQ(done, 1);
    EXPECT_EQ(controller->CurrentSwitchType(), Type::Transition);

    controller->SetSwitchType(Type::Start);
    controller->TryShowAd(Count());  // offline: no OnlineMonitor
    EXPECT_EQ(done, 2);
    EXPECT_FALSE(controller->ShowInProgress());
    EXPECT_EQ(controller->CurrentSwitchType(), Type::Transition);
}

TEST_F(ScreenSwitchAdTest, TheCurtainWaitsForTheAdvertsFinalStatus) {
    GoOnline();
    // A finished and a skipped advert must both open the curtain. The rounds share one fixture, so
    // the counter starts again at 0, and the type is set anew because each curtain resets it.
    for (auto state : {AdsSwitcherStateType::AlwaysSuccess, AdsSwitcherStateType::SkipAds}) {
        SCOPED_TRACE(Core::EnumName(state));
        ReadyForAdverts(state);
        done = 0;
        controller->SetSwitchType(Type::Start);
        controller->TryShowAd(Count());
        EXPECT_EQ(done, 0) << "the advert plays over the closed curtain";
        EXPECT_TRUE(controller->ShowInProgress());
        // The refused call must leave the running show alone: its callback is dropped, which is
        // why the count below ends at 1 and not 2.
        try {
            controller->TryShowAd(Count());
            ADD_FAILURE() << "a second curtain during the show";
        } catch (const std::logic_error& error) {
            EXPECT_STREQ(error.what(), "ad show already in progress!");
        }
        // The developer switch answers a frame after the show, so two frames are enough for the
        // result to arrive.
        Frames(2);
        EXPECT_EQ(done, 1);
        EXPECT_FALSE(controller->ShowInProgress());
    }
}

TEST_F(ScreenSwitchAdTest, DisposingDropsTheWaitingCurtainAndRefusesTheNext) {
    GoOnline();
    ReadyForAdverts(AdsSwitcherStateType::AlwaysSuccess);
    controller->SetSwitchType(Type::Win);
    controller->TryShowAd(Count());
    // Disposal comes while the result is still pending. The instance is gone at once, although the
    // fixture still holds the object, and the two frames give the late answer time to arrive and
    // be ignored.
    controller->Dispose();
    EXPECT_FALSE(ScreenSwitchAdController::Instance());
    Frames(2);
    EXPECT_EQ(done, 0) << "the late result reaches nobody";
    try {
        controller->TryShowAd(Count());
        ADD_FAILURE() << "no error";
    } catch (const std::logic_error& error) {
        EXPECT_STREQ(error.what(), "controller is disposed!");
    }
}

}  // namespace
}  // namespace Quorlin::Game
