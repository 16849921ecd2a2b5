/*
 * Checks the arithmetic and the display rules behind the battle pass window through static calls,
 * without building a window, a node or a player. The drag rules belong together: DragRatio says
 * how far a drag has come, DragSpeed how fast it moved, and DragFinishes decides from the two
 * whether the transition completes. The remaining tests cover the progress bar, scrolling,
 * visibility, the ended state, the take button, the counters, the lock text and the bubble's pop.
 * Many cases sit on a boundary, such as a zero price, zero elapsed time or a shared edge.
 */
#include <gtest/gtest.h>

#include <optional>

#include "events/battlepass/ui/help/BattlePassWindowHelpPanel.h"
#include "events/battlepass/ui/items/BattlePassDropItem.h"
#include "events/battlepass/ui/items/ProgressBar.h"
#include "events/battlepass/ui/window/BattlePassWindow.h"
#include "library/rewards/DropItem.h"
#include "stage/render/textures/Sprite.h"

namespace Quorlin::Game::Testing {
namespace {

using State = BattlePassDropItem::BPDropState;

// The share is tickets divided by price, held between 0 and 1: 4/5 gives 0.8, 12/5 is cut to 1 and
// -1/5 is raised to 0. A price of 0 or less counts as full, which also keeps 0/0 from being
// computed.
TEST(BattlePassWindowRulesTest, BarShareIsFullForAPriceOfNothing) {
    struct Case {
        int tickets, price;
        float share;
    };
    for (const Case& c :
         {Case{4, 5, 0.8f}, Case{0, 0, 1}, Case{3, 0, 1}, Case{3, -2, 1}, Case{12, 5, 1}, Case{-1, 5, 0}})
        EXPECT_FLOAT_EQ(ProgressBar::FillShare(c.tickets, c.price), c.share) << c.tickets << "/" << c.price;
}

// The arguments are the new and old ratio, then the new and old time in milliseconds; the result
// is ratio per second. (0.6 - 0.2) over 0.1 s is 4, and (0.2 - 0.6) over 0.2 s is -2. Equal times
// would divide by zero and a clock running backwards would flip the sign, so both give 0.
TEST(BattlePassWindowRulesTest, DragSpeedWithoutTimeIsNothing) {
    EXPECT_FLOAT_EQ(BattlePassWindow::DragSpeed(0.6f, 0.2f, 1000, 1000), 0);
    EXPECT_FLOAT_EQ(BattlePassWindow::DragSpeed(0.6f, 0.2f, 990, 1000), 0);
    EXPECT_FLOAT_EQ(BattlePassWindow::DragSpeed(0.6f, 0.2f, 1100, 1000), 4);
    EXPECT_FLOAT_EQ(BattlePassWindow::DragSpeed(0.2f, 0.6f, 1200, 1000), -2);
}

// The ratio measures progress away from the state the drag began in. Y 200 is 100 of the 400 units
// up from collapsed, so 0.25; begun from expanded, the same place is 0.75 of the way. Positions
// beyond either mark are held at 1 or 0.
TEST(BattlePassWindowRulesTest, DragRatioRunsTowardsTheOtherState) {
    // Collapsed at y 100, expanded at y 500.
    EXPECT_FLOAT_EQ(BattlePassWindow::DragRatio(200, 100, 500, false), 0.25f);
    EXPECT_FLOAT_EQ(BattlePassWindow::DragRatio(200, 100, 500, true), 0.75f);
    EXPECT_FLOAT_EQ(BattlePassWindow::DragRatio(900, 100, 500, false), 1);
    EXPECT_FLOAT_EQ(BattlePassWindow::DragRatio(-50, 100, 500, false), 0);
    // Both marks at one height: no way to go, and no division by it.
    EXPECT_FLOAT_EQ(BattlePassWindow::DragRatio(300, 100, 100, false), 0);
}

// A quick flick decides alone: 0.5 finishes at a ratio of just 0.1, and -0.5 goes back even from
// 0.9. At the slow speeds, up to 0.3 here, the speed is ignored and the ratio decides, with
// exactly 0.5 counting as finished.
TEST(BattlePassWindowRulesTest, AReleasedDragFinishesByItsFlickOrHowFarItCame) {
    struct Case {
        float speed, ratio;
        bool finishes;
    };
    for (const Case& c :
         {Case{0.5f, 0.1f, true}, Case{-0.5f, 0.9f, false}, Case{0.2f, 0.6f, true}, Case{-0.2f, 0.6f, true},
          Case{0.1f, 0.4f, false}, Case{0.3f, 0.49f, false}, Case{0, 0.5f, true}})
        EXPECT_EQ(BattlePassWindow::DragFinishes(c.speed, c.ratio), c.finishes) << c.speed << " " << c.ratio;
}

TEST(BattlePassWindowRulesTest, TheHandleTurnsOverAsTheDragComesBetweenItsTwoMoments) {
    // A transition is 0.2 s long; a drag at ratio r stands at r * 0.2 s of it. The handle is
    // upside down while collapsed; it turns over from 0.06 s to 0.14 s.
    struct Case {
        float seconds;
        bool toExpanded;
        float angle;
    };
    for (const Case& c : {Case{0, true, 180}, Case{0.06f, true, 180}, Case{0.14f, true, 0}, Case{0.2f, true, 0},
                          Case{0, false, 0}, Case{0.05f, false, 0}, Case{0.14f, false, 180}, Case{0.2f, false, 180}})
        EXPECT_NEAR(BattlePassWindow::HandleTurnAt(c.seconds, c.toExpanded), c.angle, 0.01f)
            << c.seconds << (c.toExpanded ? " expanding" : " collapsing");
    // Half way through a drag the handle is part turned, not still where it started.
    float last = 180;
    // Each angle has to be below the one before, so the handle keeps turning one way. Collapsing
    // mirrors expanding: at any of these seconds the two angles add up to 180.
    for (float seconds : {0.08f, 0.1f, 0.12f}) {
        const float angle = BattlePassWindow::HandleTurnAt(seconds, true);
        EXPECT_GT(angle, 0) << seconds;
        EXPECT_LT(angle, last) << seconds;
        EXPECT_NEAR(BattlePassWindow::HandleTurnAt(seconds, false), 180 - angle, 0.01f) << seconds;
        last = angle;
    }
}

TEST(BattlePassWindowRulesTest, ScrollPositionPutsTheRowBelowTheTopMargin) {
    // Content 3000 in a view of 1000: 2000 to scroll. A row of 300 centred 1238 down has its top
    // 1088 down, which is 1000 (half the way) beyond the margin.
    EXPECT_FLOAT_EQ(BattlePassWindow::ScrollPositionFor(-1238, 300, 3000, 1000), 0.5f);
    // Position 1 is the top of the list and 0 the bottom. The first row has its top at 0, above
    // the margin, so the result is held at 1.
    EXPECT_FLOAT_EQ(BattlePassWindow::ScrollPositionFor(-150, 300, 3000, 1000), 1);
    // The top of this row is 2750 down; less the margin of 88 that is 2662, more than the 2000
    // there is to scroll, so the result is held at 0.
    EXPECT_FLOAT_EQ(BattlePassWindow::ScrollPositionFor(-2900, 300, 3000, 1000), 0);
    // A list shorter than its view does not scroll.
    EXPECT_FLOAT_EQ(BattlePassWindow::ScrollPositionFor(-600, 300, 800, 1000), 1);
    // Content exactly as tall as the view leaves a scroll range of 0, which must not be divided
    // by.
    EXPECT_FLOAT_EQ(BattlePassWindow::ScrollPositionFor(-600, 300, 1000, 1000), 1);
}

// Rectangles are x, y, width, height. A row at y 90 shares 10 units with the view and counts; at y
// 100, or at y -40 with a height of 40, it merely touches the border and does not. The same holds
// sideways at x 100.
TEST(BattlePassWindowRulesTest, ARowSharingOnlyAnEdgeWithTheViewIsOutOfIt) {
    const Stage::Rect view{0, 0, 100, 100};
    EXPECT_TRUE(BattlePassWindow::Overlaps(view, {10, 90, 80, 40}));
    EXPECT_FALSE(BattlePassWindow::Overlaps(view, {10, 100, 80, 40}));
    EXPECT_FALSE(BattlePassWindow::Overlaps(view, {10, -40, 80, 40}));
    EXPECT_FALSE(BattlePassWindow::Overlaps(view, {100, 10, 30, 30}));
    // Corners taken in the other order give the same rectangle.
    EXPECT_TRUE(BattlePassWindow::Overlaps({0, 100, 100, -100}, {10, 90, 80, 40}));
}

// Time left of 0 or less is not enough by itself: an active pass in its end second or a waiting
// pass would look over. The state has to be Complete as well.
TEST(BattlePassWindowRulesTest, OnlyAnOverPassShowsAsEnded) {
    EXPECT_FALSE(BattlePassWindow::SeasonEnded(0, Save::BattlePassState::Active));
    EXPECT_FALSE(BattlePassWindow::SeasonEnded(-3, Save::BattlePassState::WaitingForActivation));
    EXPECT_TRUE(BattlePassWindow::SeasonEnded(0, Save::BattlePassState::Complete));
    EXPECT_TRUE(BattlePassWindow::SeasonEnded(-3, Save::BattlePassState::Complete));
    EXPECT_FALSE(BattlePassWindow::SeasonEnded(3600, Save::BattlePassState::Active));
}

// Taken wins over available: the button has alpha 0 and is locked even if the reward is marked
// available. For a reward not yet taken, alpha follows availability.
TEST(BattlePassWindowRulesTest, TakeButtonOfATakenRewardIsHiddenAndDeaf) {
    struct Case {
        State state;
        bool taken, available;
        float alpha;
        // Empty differs from false: a SingleDrop that is neither taken nor available gives no
        // answer about the lock at all, whereas a BoxDrop in the same position is unlocked.
        std::optional<bool> unlocked;
    };
    for (const Case& c : {Case{State::SingleDrop, true, true, 0, false}, Case{State::BoxDrop, true, true, 0, false},
                          Case{State::BoxDrop, false, false, 0, true}, Case{State::BoxDrop, false, true, 1, true},
                          Case{State::SingleDrop, false, false, 0, std::nullopt},
                          Case{State::Skin, false, true, 1, true}, Case{State::None, false, true, 1, true}}) {
        const auto look = BattlePassDropItem::LookFor(c.state, c.taken, c.available);
        EXPECT_FLOAT_EQ(look.alpha, c.alpha) << static_cast<int>(c.state) << c.taken << c.available;
        EXPECT_EQ(look.unlocked, c.unlocked) << static_cast<int>(c.state) << c.taken << c.available;
    }
}

// The answer is true only for a skin of either kind together with something that has a counter, be
// it money or lives. A skin alone has nothing to raise.
TEST(BattlePassWindowRulesTest, ASkinWithCurrencyRaisesTheCountersItself) {
    Drops skinAndCoins;
    skinAndCoins.AddDecorSkin(7);
    skinAndCoins.money.push_back(Core::MakeShared<MoneyDropItem>(1, 30));
    EXPECT_TRUE(BattlePassDropItem::RaisesCountersWithoutOverlay(skinAndCoins));

    Drops dressAndLives;
    dressAndLives.AddWardrobeSkin(102);
    dressAndLives.AddInfiniteLivesDrop(30);
    EXPECT_TRUE(BattlePassDropItem::RaisesCountersWithoutOverlay(dressAndLives));

    Drops skinOnly;
    skinOnly.AddDecorSkin(7);
    EXPECT_FALSE(BattlePassDropItem::RaisesCountersWithoutOverlay(skinOnly));

    // Without a skin the overlay flies the coins.
    Drops coins;
    coins.money.push_back(Core::MakeShared<MoneyDropItem>(1, 30));
    EXPECT_FALSE(BattlePassDropItem::RaisesCountersWithoutOverlay(coins));
}

// The width comes from a callback, so the fitting can be tested without a font. At 53 the line is
// 795 wide, which is less than the 810 left alone at size 60: once shrinking starts, the result
// may be smaller than the first threshold would demand.
TEST(BattlePassWindowRulesTest, ALongLockTextShrinksUntilItFits) {
    // A line 15 units wide per point of size: 900 at 60.
    const auto wide = [](float size) { return size * 15; };
    EXPECT_FLOAT_EQ(BattlePassWindowHelpPanel::FittedFontSize(wide), 53);
    // 810 at 60 is within the first threshold and keeps its size.
    EXPECT_FLOAT_EQ(BattlePassWindowHelpPanel::FittedFontSize([](float size) { return size * 13.5f; }), 60);
}

// The pop begins beside its place, swings to the mirrored point and comes to rest at the end. The
// offset is a tenth of the bubble's size, 30 of 300 across and 10 of 100 up; paid flips its side
// and top its height. A paid bubble at the top goes from (70, 210) over (130, 190) to (100, 200).
TEST(BattlePassWindowRulesTest, BubblePopMirrorsAboutItsPlace) {
    const glm::vec3 end{100, 200, 5};
    for (const bool paid : {false, true})
        for (const bool top : {false, true}) {
            const auto p = BattlePassWindowHelpPanel::PopPositions(end, 300, 100, paid, top);
            EXPECT_FLOAT_EQ(p[0].x + p[1].x, 2 * end.x);
            EXPECT_FLOAT_EQ(p[0].y + p[1].y, 2 * end.y);
            EXPECT_FLOAT_EQ(p[0].x - end.x, paid ? -30 : 30);
            EXPECT_FLOAT_EQ(p[0].y - end.y, top ? 10 : -10);
            EXPECT_EQ(p[2], end);
        }
}

}  // namespace
}  // namespace Quorlin::Game::Testing
