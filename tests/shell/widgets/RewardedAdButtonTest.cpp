/*
 * Presses a rewarded advert button without a connection and checks that its callback receives a
 * single Offline outcome, with the button neither locked nor showing an advert afterwards.
 */
#include <gtest/gtest.h>

#include "shell/flights/FlightsFixture.h"
#include "shell/widgets/RewardedAdButton.h"
#include "stage/canvas/controls/Button.h"
#include "stage/canvas/graphics/Image.h"

namespace Quorlin::Game::Testing {
namespace {

using Outcome = RewardedAdButton::Outcome;

TEST_F(FlightsTest, ARewardedAdvertButtonOfflineOffersTheAlertAndGrantsNothing) {
    auto node = Box("watch", {0, 0, 0});
    node->AddComponent<Stage::Image>();
    node->AddComponent<Stage::Button>();
    auto button = node->AddComponent<RewardedAdButton>();
    std::vector<Outcome> outcomes;
    // The callback refers to the local vector, so it must not run after the test body has
    // returned.
    button->Setup(
        EAdsPlace::Bank, std::nullopt,
        RewardedAdButton::OutcomeCallback::Unowned([&outcomes](Outcome outcome) { outcomes.push_back(outcome); }));
    // One frame passes after Setup and before the press.
    Frames(1, Frame);
    button->Press();
    EXPECT_EQ(outcomes, std::vector<Outcome>{Outcome::Offline});
    EXPECT_FALSE(button->IsLocked()) << "ready for the next try";
    EXPECT_FALSE(button->IsShowingAd());
}

}  // namespace
}  // namespace Quorlin::Game::Testing
