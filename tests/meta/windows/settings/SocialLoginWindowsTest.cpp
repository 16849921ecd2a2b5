/*
 * Exercises the three sign-in windows: the service chooser, the error notice and the gift for
 * signing in. The tests open each window, leave it in different ways, and count the callbacks that
 * come back. The chooser's answers pile up in one list across openings, so both their order and
 * any extra answer are visible. The gift test compares the player's money before and after two
 * showings, because the save decides whether the gift is still due.
 */
#include "library/core/ControlClient.h"
#include "meta/windows/settings/SettingsWindowsFixture.h"
#include "meta/windows/signin/SocialLoginErrorWindow.h"
#include "meta/windows/signin/SocialLoginRewardWindow.h"
#include "meta/windows/signin/SocialLoginWindow.h"
#include "player/controllers/MoneyController.h"
#include "player/save/PlayerData.h"

namespace Quorlin::Game::Testing {
namespace {

using State = BaseWindow::WindowState;

class SocialLoginWindowsTest : public SettingsWindowsTest {
protected:
    // The callback appends to answers and replaces nothing, so a service reported twice would
    // leave two entries.
    Core::Callback<void(ESocialService)> Record() {
        return Core::Callback<void(ESocialService)>(owner.Get(),
                                                    [this](ESocialService service) { answers.push_back(service); });
    }
    std::vector<ESocialService> answers;
};

TEST_F(SocialLoginWindowsTest, TheChooserShowsTheEnabledServicesAndADimmerTapAnswersNoneOnce) {
    SocialLoginHelper::SetAvailablePlatforms({ESocialService::Apple, ESocialService::Facebook});
    auto window = GameWindowManager::OpenSocialLoginWindow(Record(), false);
    Shown(window);
    EXPECT_TRUE(Shows(window, "paper/body/apple"));
    EXPECT_TRUE(Shows(window, "paper/body/facebook"));
    windows->Hider()->OnHiderClick.Raise();
    // The second tap lands while the window is already closing, and must not add a second None.
    windows->Hider()->OnHiderClick.Raise();
    Hidden(window);
    EXPECT_EQ(answers, std::vector<ESocialService>{ESocialService::None});

    // Takes the offer back from the two services set above to Facebook alone, so the Apple button
    // has to disappear on the next opening.
    SocialLoginHelper::Init(true);
    window = GameWindowManager::OpenSocialLoginWindow(Record(), false);
    Shown(window);
    EXPECT_FALSE(Shows(window, "paper/body/apple"));
    Press(window, "paper/body/facebook");
    Hidden(window);
    EXPECT_EQ(signIn->logins, 1);
    // The list still starts with the None of the first opening; this opening added one entry.
    EXPECT_EQ(answers, (std::vector<ESocialService>{ESocialService::None, ESocialService::Facebook}))
        << "the service answered, the closing added nothing";
}

TEST_F(SocialLoginWindowsTest, TheErrorNoticeReportsEachClosing) {
    int closed = 0;
    for (int showing = 1; showing <= 2; ++showing) {
        auto window = GameWindowManager::OpenSocialLoginErrorWindow(
            Core::Callback<void()>(owner.Get(), [&closed] { ++closed; }), false);
        Shown(window);
        Press(window, "paper/body/ok");
        Hidden(window);
        // Checked on each round, so a callback lost or doubled on the reused window fails at that
        // round.
        EXPECT_EQ(closed, showing);
    }
}

// The reward belongs to the save: whichever way the window closes, and however often it is shown,
// it is paid once.
TEST_F(SocialLoginWindowsTest, TheSignInGiftIsPaidOnceByAnyClose) {
    signIn->loggedIn = true;
    // Read once before both showings, so every later sum is measured from the same start.
    const int hard = player->Money()->GetHardCount(), soft = player->Money()->GetSoftCount();
    int closed = 0;
    for (const char* way : {"frame/close", "frame/paper/body/ok"}) {
        SCOPED_TRACE(way);
        auto window = GameWindowManager::OpenSocialLoginRewardWindow(
            ESocialService::Facebook, false, Core::Callback<void()>(owner.Get(), [&closed] { ++closed; }), true);
        Shown(window);
        // The records of one currency make one money item: the first shown is all the gems.
        EXPECT_EQ(TextAt(window, "frame/paper/body/inset/reward/count"), "35");
        Press(window, way);
        Hidden(window);
        EXPECT_TRUE(player->GetData()->fbRewardReceived);
        // Both rounds expect the same total: 30 + 5 = 35 on the first, and still 35, not 70, on
        // the second. The coins stay at 100 more in the same way.
        EXPECT_EQ(player->Money()->GetHardCount(), hard + 35);
        EXPECT_EQ(player->Money()->GetFakeHardCount(), hard + 35) << "the counters move with it";
        EXPECT_EQ(player->Money()->GetSoftCount(), soft + 100);
    }
    EXPECT_EQ(closed, 2);
    // Two showings leave a single event, in step with the single payment.
    EXPECT_EQ(analytics->Named("CHECK_IN__META").size(), 1u);
}

TEST_F(SocialLoginWindowsTest, AGiftWithoutMoneyShowsZero) {
    EXPECT_EQ(SocialLoginRewardWindow::ShownAmount(Drops()), 0);
    Drops lives;
    // Two lives are a gift but not money, so the amount shown is 0 and not 2.
    lives.lives = Core::MakeShared<LivesDropItem>(2);
    EXPECT_EQ(SocialLoginRewardWindow::ShownAmount(lives), 0);
}

}  // namespace
}  // namespace Quorlin::Game::Testing
