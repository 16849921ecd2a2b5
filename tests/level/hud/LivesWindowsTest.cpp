/*
 * Checks the window that refills missing lives and the one that counts down unlimited lives. The
 * first two tests feed plain numbers to the static sizing and price arithmetic. The others open a
 * window through GameWindowManager, change lives, money, screen size or the clock, then step
 * frames by hand and read the outcome from the controllers, the window's state and scene nodes
 * found by path. How many frames run before a check matters: a refill is charged after one frame,
 * but the window closes only later.
 */
#include <gtest/gtest.h>

#include "level/hud/LevelHudFixture.h"
#include "level/windows/LivesBuyWindow.h"
#include "level/windows/LivesUnlimitedWindow.h"
#include "player/controllers/LiveController.h"
#include "player/controllers/MoneyController.h"
#include "shell/flights/GameHudPriceController.h"
#include "shell/hud/GameUIController.h"
#include "shell/hud/LivesBuyDoneAnim.h"
#include "stage/canvas/graphics/Text.h"
#include "ui/widgets/buttons/SimpleTextButton.h"
#include "ui/widgets/buttons/TextPriceButton.h"

namespace Quorlin::Game::Testing {
namespace {

TEST(LivesBuyWindowRulesTest, TheGroupShrinksToTheCanvasAndThePriceFliesInFifths) {
    struct Fit {
        float canvasW, canvasH, groupW, groupH, scale;
    };
    // The expected scales agree with 180 units kept free on each axis. The first group is bound by
    // width, (1080 - 180) / 1000 = 0.9; the second by height, also 900 / 1000, though its width
    // alone would allow 1740 / 960. The tighter axis wins, and the 100x100 group stays at 1
    // instead of being enlarged.
    const Fit fits[] = {{1080, 1920, 1000, 800, 0.9f}, {1920, 1080, 960, 1000, 0.9f}, {3000, 3000, 100, 100, 1.0f}};
    for (const auto& f : fits)
        EXPECT_FLOAT_EQ(LivesBuyWindow::GroupFitScale(f.canvasW, f.canvasH, f.groupW, f.groupH), f.scale) << f.groupW;
    // A fifth by whole division, but at least 1: 12 gives 2 and 90 gives 18, while 3 and 0 would
    // both give 0 and are raised to 1.
    const std::pair<int, int> parts[] = {{3, 1}, {12, 2}, {90, 18}, {0, 1}};
    for (const auto& [price, part] : parts) EXPECT_EQ(LivesBuyWindow::PriceFlightPart(price), part) << price;
}

TEST(LivesBuyWindowRulesTest, TheGroupStaysBelowTheCountersOverTheDimmer) {
    struct Place {
        glm::vec2 canvas, group;
        float scale, drop;
    };
    // Tall canvas: room to spare above the frame, it stays centred. Shallow canvas: centred at 0.9
    // its top would be 90 from the canvas's top, under counters reaching 160; it drops and shrinks
    // into the 872 between them and the bottom margin. A group grown by the pass's panel likewise.
    const Place places[] = {{{1080, 1920}, {960, 1000}, 0.9375f, 0},
                            {{1920, 1080}, {960, 1000}, 0.872f, 56},
                            {{1920, 1080}, {960, 1400}, 872.0f / 1400, 56}};
    for (const auto& p : places) {
        // On the 1080-high canvas the free span runs from 160 to 1032. Its middle, 596, lies 56
        // below the canvas's middle, 540, hence the drop; a height of 1000 then needs 872 / 1000
        // and one of 1400 needs 872 / 1400.
        const auto placement = LivesBuyWindow::PlaceGroup(p.canvas, p.group, 160);
        EXPECT_NEAR(placement.scale, p.scale, 1e-4) << p.canvas.y << " " << p.group.y;
        EXPECT_NEAR(placement.drop, p.drop, 1e-3) << p.canvas.y << " " << p.group.y;
        // Rebuilds the top edge from the returned pair, so that scale and drop are also checked
        // against each other: (1080 - 872) / 2 + 56 = 160, just touching the counters. The
        // tolerances below absorb float rounding.
        const float top = (p.canvas.y - p.group.y * placement.scale) / 2 + placement.drop;
        EXPECT_GE(top, 160 - 1e-3) << p.group.y;
        EXPECT_LE(top + p.group.y * placement.scale, p.canvas.y - LivesBuyWindow::GROUP_BOTTOM_MARGIN + 1e-3);
    }
}

class LivesWindowsTest : public LevelHudTest {
protected:
    void SetUp() override {
        LevelHudTest::SetUp();
        upper = Layer("UiUpper");
        prices = GameHudPriceController::Create(upper);
    }
    // Undoes SetUp in reverse: the price controller goes before the base tears down. It is still
    // null if SetUp threw before creating it, hence the check.
    void TearDown() override {
        if (prices) prices->Dispose();
        prices.Reset();
        LevelHudTest::TearDown();
    }
    Core::Ref<LiveController> Lives() { return player->Lives(); }
    void SpendLives(int count) {
        for (int i = 0; i < count; ++i) Lives()->ChangeLiveDatas(-1, true);
    }
    // The callback counts completions in a member and holds the fixture without owning it, so it
    // must not be called once the fixture is gone. A null window skips Shown and is returned as it
    // is, for the caller's ASSERT_TRUE to report.
    Core::Ref<LivesBuyWindow> OpenLives() {
        auto window =
            GameWindowManager::OpenLivesBuyWindow(Core::Callback<void()>::Unowned([this] { ++completed; }), false);
        if (window) Shown(window);
        return window;
    }
    // A missing button counts as inactive, so EXPECT_FALSE(Active(...)) passes both for a hidden
    // button and for one that does not exist.
    static bool Active(const Core::Ref<BaseButton>& button) { return button && button->GetNode().ActiveSelf(); }

    Core::Ref<Stage::Node> upper;
    Core::Shared<GameHudPriceController> prices;
    int completed = 0;
};

TEST_F(LivesWindowsTest, FullLivesShowTheMaximumAndOnlyThePlayButton) {
    ASSERT_TRUE(Lives()->IsFull());
    auto window = OpenLives();
    ASSERT_TRUE(window);
    EXPECT_TRUE(window->ShowsEnoughContent());
    EXPECT_TRUE(Active(window->PlayButton()));
    EXPECT_FALSE(Active(window->BuyButton()));
    EXPECT_FALSE(Active(window->WatchAdvButton()));
    EXPECT_EQ(window->GetNode()
                  .Find("group/frame/paper/body/enough/inset/heart/count")
                  ->GetComponent<Stage::Text>()
                  ->GetText(),
              "5");
    EXPECT_EQ(window->Dummy()->title->GetText(), "Full lives");
    // No timer runs: a tick does not close a window that opened full.
    Frames(30, 1.0f / 60);
    EXPECT_EQ(window->State(), BaseWindow::WindowState::Open);
}

TEST_F(LivesWindowsTest, InLandscapeTheFrameIsWideAndLowAndTheGroupKeepsItsFullSize) {
    // Lying, the frame takes the landscape body's width and its low height: the group (the frame
    // and its margin) fits the 1080-high canvas at full size, centred with its top clear of the
    // counters, so that its texts read as written. Stood up again, it is the upright frame, shrunk
    // to the canvas's width as before.
    struct Case {
        glm::vec2 screen, frame;
        float scale, y;
    };
    const Case cases[] = {{{1920, 1080}, {1500, 572}, 1.0f, 0}, {{1080, 1920}, {880, 1000}, 0.9375f, 0}};
    // The window is opened lying and turned inside the loop, so the upright case checks that an
    // open window lays itself out again, not just that a new one is built correctly.
    Stage::ScreenMetrics::SetSize({1920, 1080});
    Stage::Canvas::PrepareFrame();
    auto window = OpenLives();
    ASSERT_TRUE(window);
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(int(c.screen.x)) + "x" + std::to_string(int(c.screen.y)));
        Stage::ScreenMetrics::SetSize(c.screen);
        Stage::Canvas::PrepareFrame();
        Frames(2, 1.0f / 60);
        auto group = window->GetNode().Find("group");
        auto frame = window->GetNode().Find("group/frame")->GetComponent<Stage::RectTransform>();
        // Upright, the 880 frame and its 80 of margin make a group 960 wide, and 900 / 960 =
        // 0.9375. Lying, 1500 + 80 = 1580 is still below 1920 - 180 = 1740, so the width asks for
        // no shrinking.
        EXPECT_FLOAT_EQ(group->LocalScale().x, c.scale);
        EXPECT_NEAR(group->GetComponent<Stage::RectTransform>()->AnchoredPosition().y, c.y, 1e-3);
        EXPECT_FLOAT_EQ(frame->SizeDelta().x, c.frame.x);
        EXPECT_FLOAT_EQ(frame->SizeDelta().y, c.frame.y);
        EXPECT_FLOAT_EQ(group->GetComponent<Stage::RectTransform>()->SizeDelta().x, c.frame.x + 80);
    }
}

TEST_F(LivesWindowsTest, MissingLivesOfflineOfferTheRefillAtMarketFivesPriceButNoAdvert) {
    Core::InternetChecker::DebugInternetIsOn = false;
    // Three of the five lives go, so the heart's count below must read 2.
    SpendLives(3);
    auto window = OpenLives();
    ASSERT_TRUE(window);
    EXPECT_FALSE(window->ShowsEnoughContent());
    EXPECT_TRUE(Active(window->BuyButton()));
    EXPECT_FALSE(Active(window->WatchAdvButton()));
    EXPECT_FALSE(Active(window->PlayButton()));
    EXPECT_EQ(window->GetNode()
                  .Find("group/frame/paper/body/notEnough/inset/heart/count")
                  ->GetComponent<Stage::Text>()
                  ->GetText(),
              "2");
    EXPECT_EQ(window->GetNode().Find("group/frame/paper/body/buy/price/count")->GetComponent<Stage::Text>()->GetText(),
              std::to_string(RefillPrice));
    EXPECT_FALSE(window->GetNode()
                     .Find("group/frame/paper/body/notEnough/inset/timerRow/timer")
                     ->GetComponent<Stage::Text>()
                     ->GetText()
                     .empty());
}

TEST_F(LivesWindowsTest, TheRefillTakesThePriceFillsTheLivesAndClosesAfterTheFlight) {
    SpendLives(2);
    const int hard = player->Money()->GetHardCount();
    auto window = OpenLives();
    ASSERT_TRUE(window);
    window->BuyButton()->Press();
    // A single frame is enough for the charge and the refill; neither waits for the coins.
    // Checking here, before the flight can end, is what separates the purchase from its animation.
    Frames(1, 1.0f / 60);
    EXPECT_EQ(player->Money()->GetHardCount(), hard - RefillPrice);
    EXPECT_TRUE(Lives()->IsFull());
    EXPECT_TRUE(window->ScheduledForClosing());
    // The lives are full, but the window waits for the coins to land before it goes.
    EXPECT_EQ(window->State(), BaseWindow::WindowState::Open);
    Frames(120, 1.0f / 60);
    EXPECT_EQ(window->State(), BaseWindow::WindowState::Closing);
    Hidden(window);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(player->Money()->GetFakeHardCount(), hard - RefillPrice);
}

TEST_F(LivesWindowsTest, ARefillThePlayerCannotPayLeavesTheWindowAndTheLivesAsTheyWere) {
    SpendLives(2);
    // Leaves the balance one short of the price whatever it was before: with a price of 90 and 500
    // in hand the change would be 89 - 500 = -411, leaving 89.
    player->Money()->ChangeMoneyDatas(2, RefillPrice - 1 - player->Money()->GetHardCount());
    auto window = OpenLives();
    ASSERT_TRUE(window);
    window->BuyButton()->Press();
    Frames(120, 1.0f / 60);
    EXPECT_EQ(player->Money()->GetHardCount(), RefillPrice - 1);
    EXPECT_EQ(Lives()->CountToFull(), 2);
    EXPECT_FALSE(window->ScheduledForClosing());
    EXPECT_EQ(window->State(), BaseWindow::WindowState::Open);
    EXPECT_NE(windows->TopmostWindow(), Core::Ref<BaseWindow>(window)) << "the bank or its alert opens over it";
}

TEST_F(LivesWindowsTest, TheHeartFliesIntoTheHudOnlyAfterLivesWereBought) {
    auto hub = Core::MakeShared<GameUIController>(nullptr, nullptr, nullptr, Layer("UiLower"), upper);
    hub->Init();
    auto heart = hub->GetLivesBuyDoneAnim();
    ASSERT_TRUE(heart);
    SpendLives(2);
    auto window = OpenLives();
    ASSERT_TRUE(window);
    // The close without a purchase comes first, while the heart has not yet been started; after a
    // refill its node is active and this half could prove nothing.
    window->Close();
    Hidden(window);
    EXPECT_FALSE(heart->GetNode().ActiveSelf());

    // The two lives are still missing, since closing changed none, so the second window offers the
    // refill again.
    window = OpenLives();
    window->BuyButton()->Press();
    Frames(120, 1.0f / 60);
    Hidden(window);
    EXPECT_TRUE(heart->GetNode().ActiveSelf());
    hub->Dispose();
}

TEST_F(LivesWindowsTest, LivesFullByTheTimerCloseTheWindowByItself) {
    SpendLives(1);
    auto window = OpenLives();
    ASSERT_TRUE(window);
    // By this time the one missing life has returned without any button being pressed; the frames
    // that follow let the window notice it and begin closing.
    SetClock(1801);
    Frames(90, 1.0f / 60);
    EXPECT_TRUE(Lives()->IsFull());
    EXPECT_EQ(window->State(), BaseWindow::WindowState::Closing);
}

TEST_F(LivesWindowsTest, TheUnlimitedWindowCountsDownAndClosesWhenTheInfiniteLivesEnd) {
    Lives()->AddInfiniteLives(120);
    auto window = GameWindowManager::OpenLivesUnlimitedWindow(false);
    ASSERT_TRUE(window);
    Shown(window);
    EXPECT_EQ(window->Dummy()->title->GetText(), "Unlimited lives");
    EXPECT_FALSE(
        window->GetNode().Find("paper/body/inset/timerRow/timer")->GetComponent<Stage::Text>()->GetText().empty());
    // One past the 120 granted above, so the unlimited lives have run out when the next frames
    // tick the window.
    SetClock(121);
    Frames(90, 1.0f / 60);
    EXPECT_EQ(window->State(), BaseWindow::WindowState::Closing);
}

}  // namespace
}  // namespace Quorlin::Game::Testing
