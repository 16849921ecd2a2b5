// The bar's art and matches, the shuffle's swirl, the boost gate, hidden tiles, golden shells
// and the extra stacks, each on a headless page with its real views.
#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include <set>

#include "engine/rules/bar/BarMech.h"
#include "engine/rules/bar/BarMechDescriptor.h"
#include "engine/rules/boosts/BoostActionType.h"
#include "engine/rules/round/LevelRound.h"
#include "engine/rules/shells/GoldenShellMech.h"
#include "engine/rules/tiles/MjTile.h"
#include "level/core/LevelFixture.h"
#include "level/gfx/M3GfxObject.h"
#include "level/views/BarMechView.h"
#include "level/views/BoardView.h"
#include "level/views/ExtraTileStackMechView.h"
#include "level/views/MjBoardMechView.h"
#include "level/views/PlayFixture.h"
#include "level/views/boosts/BoostActionMechView.h"
#include "level/views/boosts/ShuffleMechView.h"
#include "level/views/tiles/BaseMjTileView.h"
#include "stage/render/SpriteRenderer.h"
#include "stage/scene/Node.h"

namespace Quorlin::Game::Testing {
namespace {

using Engines::BoostActionType;

// Adds helpers for picking tiles and for showing several pages within one test. The tests change
// static settings of the board and the bar, which outlive a single test.
class MechViewsTest : public PlayTest {
protected:
    // Puts the statics back after the base has torn down. GoogleTest calls this after a failed
    // ASSERT too, so a case that stops halfway does not pass its turned board or seven-slot bar on
    // to the next test.
    void TearDown() override {
        PlayTest::TearDown();
        BoardView::rotatedMode = false;
        BarMechView::BAR_LENGTH = 10.5f;
        Engines::BarMechDescriptor::SIZE = 8;
        Engines::BarMechDescriptor::SLOT_DISTANCE = 1.0f;
    }
    // Disposes from the last view to the first, then empties the list so that the next Show starts
    // without views of the former page.
    void DisposeViews() {
        for (auto it = views.rbegin(); it != views.rend(); ++it) (*it)->Dispose();
        views.clear();
    }
    // Presses and releases on the same point without running a frame. The tile's way to the bar
    // takes time, so callers run frames before checking where it went.
    void Pick(int tileId) {
        Down(PointOf(tileId));
        Up(PointOf(tileId));
    }
    // View throws for a tile that has no view; the exception is turned into false here so that a
    // test can expect the absence.
    bool HasView(int tileId) const {
        try {
            View(tileId);
            return true;
        } catch (const std::exception&) {
            return false;
        }
    }
};

TEST_F(MechViewsTest, TheBarArtLiesUnderTheBoardInEitherOrientation) {
    struct Case {
        bool rotated;
        float length;
        glm::vec3 position;
        glm::vec2 size;
    };
    // The bar is centred on x = 5.04 whatever its length: 5.04 - 10.2 / 2 = -0.06 and 5.04 - 10.5
    // / 2 = -0.21. Turning the board takes (x, y) to (-y, -x), so (-0.06, -14.301) becomes
    // (14.301, 0.06), and the size swaps its sides.
    const Case cases[] = {{false, 10.2f, {-0.06f, -14.301f, 0}, {10.2f, 1.74f}},
                          {false, 10.5f, {-0.21f, -14.301f, 0}, {10.5f, 1.74f}},
                          {true, 10.2f, {14.301f, 0.06f, 0}, {1.74f, 10.2f}}};
    for (const auto& c : cases) {
        BoardView::rotatedMode = c.rotated;
        BarMechView::BAR_LENGTH = c.length;
        Show(Rows({1, 1, 1}));
        auto art = BarMechView::CurrentInstance()->BarArt()->Display();
        EXPECT_LT(glm::distance(art->LocalPosition(), c.position), 1e-3f) << c.rotated << " " << c.length;
        auto sprite = art->Child(0)->GetComponent<Stage::SpriteRenderer>();
        EXPECT_LT(glm::distance(sprite->Size(), c.size), 1e-4f);
        for (auto it = views.rbegin(); it != views.rend(); ++it) (*it)->Dispose();
        views.clear();
        // The static instance must go with its page, or the next case could read the art of the
        // bar before it.
        EXPECT_FALSE(BarMechView::CurrentInstance());
    }
}

TEST_F(MechViewsTest, EverySlotOfTheBarHasItsDarkCellAndUnusedCellsStayOff) {
    // The bar art with its eight cells, as the level bundle makes it; the pool hands the same art
    // back at every load.
    Show(Rows({1, 1, 1}));
    auto art = BarMechView::CurrentInstance()->BarArt()->Display();
    auto cells = Stage::Node::Create("slots", art);
    for (int i = 0; i < 8; ++i)
        Stage::Node::Create("slot" + std::to_string(i), cells)
            ->AddComponent<Stage::SpriteRenderer>()
            ->SetDrawMode(Stage::SpriteDrawMode::Sliced);
    // Gives the art back with its new cells attached, so that each Show in the loop lays out those
    // same cells. The pointer comparison below guards this: with other art, the cells held here
    // would no longer be the ones on the bar.
    DisposeViews();
    struct Case {
        bool rotated;
        int size;
        float distance, length;
        glm::vec3 first, last;
        glm::vec2 cellSize;
    };
    // Cells spread evenly round half the length, at 1.26 times the slot distance. Seven slots:
    // 10.2 / 2 - 3 * 1.3608 = 1.0176; eight: 10.5 / 2 - 3.5 * 1.26 = 0.84. On the turned board the
    // first cell has the lowest y, -(10.2 - 1.0176) = -9.1824, and the row runs upwards.
    const Case cases[] = {{false, 7, 1.08f, 10.2f, {1.0176f, -0.819f, 0}, {9.1824f, -0.819f, 0}, {1.0f, 1.12f}},
                          {false, 8, 1.0f, 10.5f, {0.84f, -0.819f, 0}, {9.66f, -0.819f, 0}, {0.92f, 1.12f}},
                          {true, 7, 1.08f, 10.2f, {0.819f, -9.1824f, 0}, {0.819f, -1.0176f, 0}, {1.12f, 1.0f}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.size) + (c.rotated ? " rotated" : ""));
        BoardView::rotatedMode = c.rotated;
        Engines::BarMechDescriptor::SIZE = c.size;
        Engines::BarMechDescriptor::SLOT_DISTANCE = c.distance;
        BarMechView::BAR_LENGTH = c.length;
        Show(Rows({1, 1, 1}));
        ASSERT_EQ(BarMechView::CurrentInstance()->BarArt()->Display().Get(), art.Get());
        // All eight cells exist in every case; with seven slots the one at index 7 must be off,
        // which is why the last used cell is taken by size.
        for (int i = 0; i < 8; ++i) EXPECT_EQ(cells->Child(i)->ActiveSelf(), i < c.size) << i;
        auto first = cells->Child(0), last = cells->Child(c.size - 1);
        EXPECT_LT(glm::distance(first->LocalPosition(), c.first), 1e-3f)
            << first->LocalPosition().x << "," << first->LocalPosition().y;
        EXPECT_LT(glm::distance(last->LocalPosition(), c.last), 1e-3f)
            << last->LocalPosition().x << "," << last->LocalPosition().y;
        EXPECT_LT(glm::distance(last->GetComponent<Stage::SpriteRenderer>()->Size(), c.cellSize), 1e-4f);
        DisposeViews();
    }
}

TEST_F(MechViewsTest, ATurnedBoardPicksTheTileUnderTheFinger) {
    BoardView::rotatedMode = true;
    Show(Rows({1, 2, 3, 1, 2, 3, 1, 2, 3}));
    // Both presses start on a tile but are released off its centre. A shift of 0.6 along x still
    // picks tile 2, while 0.7 along y no longer picks tile 8, so the bar ends up with tile 2
    // alone.
    Down(PointOf(2));
    Up(PointOf(2, 0.6f, 0));
    Down(PointOf(8));
    Up(PointOf(8, 0, 0.7f));
    Run(0.3f);
    EXPECT_EQ(Rules().BarIds(), (std::vector<int>{2}));
}

TEST_F(MechViewsTest, ThreeEqualTilesPulseShrinkAndLeaveTheBar) {
    Show(Rows({4, 4, 4, 5, 5, 5}));
    int matched = 0;
    BarMechView::CurrentInstance()->TileMatchedInBarEvent.Add(BarMechView::CurrentInstance().Get(),
                                                              [&matched] { ++matched; });
    Pick(1);
    Pick(2);
    Pick(3);
    // Stops at the first frame that reports a match, or after 60 frames. Expecting 3 right
    // afterwards means that the event fires once per tile and that all three come in the same
    // frame.
    for (int i = 0; i < 60 && matched == 0; ++i) Frame();
    EXPECT_EQ(matched, 3);
    EXPECT_FALSE(HasView(1));  // handed over to the match animation
    Run(0.6f);
    EXPECT_TRUE(Rules().BarIds().empty());
    EXPECT_TRUE(HasView(4));
    EXPECT_GT(art->instantiated["Bar_MatchFx"], 0);
}

TEST_F(MechViewsTest, TheShuffleIsRefusedWhileTilesStillDropIn) {
    Show(Rows({1, 2, 3, 1, 2, 3, 1, 2, 3}), true);
    auto boosts = BoostActionMechView::CurrentInstance();
    Frame();
    EXPECT_TRUE(boosts->TestAnyBoardTileHasFxInProgress());
    EXPECT_FALSE(boosts->TestBoostActionIsAllowed(BoostActionType::Shuffle));
    Run(6.0f);
    EXPECT_FALSE(boosts->TestAnyBoardTileHasFxInProgress());
    EXPECT_TRUE(boosts->TestBoostActionIsAllowed(BoostActionType::Shuffle));
}

TEST_F(MechViewsTest, ShuffledTilesWhirlRoundTheCentreAndLandOnTheirNewPlaces) {
    Show(Rows({1, 2, 3, 1, 2, 3, 1, 2, 3}));
    Core::Shared<ShuffleMechView> shuffle;
    // The shuffle's view is found by its type in the fixture's list; the assertion below catches a
    // page built without one.
    for (auto& view : views)
        if (auto typed = Core::SharedCast<ShuffleMechView>(view)) shuffle = typed;
    ASSERT_TRUE(shuffle);
    const glm::vec3 centre = shuffle->BoardCenterPos();
    EXPECT_LT(glm::distance(centre, glm::vec3(5.04f, -6.3f, 0)), 1e-4f);

    BoostActionMechView::CurrentInstance()->TriggerBoostAction(BoostActionType::Shuffle);
    Run(0.75f);  // in the third phase
    for (int id = 1; id <= 9; ++id) {
        auto at = View(id)->GetDisplay()->LocalPosition();
        EXPECT_LE(glm::distance(glm::vec2(at), glm::vec2(centre)), ShuffleMechView::SHUFFLE_CIRCLE_RADIUS + 1e-3f);
    }
    Run(0.5f);
    EXPECT_FALSE(shuffle->InProgress());
    for (int id = 1; id <= 9; ++id) {
        // The target is read from the rules after the shuffle, because the new places are not
        // known beforehand. Only x and y are compared, leaving depth out.
        const auto place = BoardView::GetLocalPosition(Rules().Tile(id).GetCurrentVisualPos(), 0, 0, 0);
        EXPECT_LT(glm::distance(glm::vec2(View(id)->GetDisplay()->LocalPosition()), glm::vec2(place)), 1e-4f);
    }
}

TEST_F(MechViewsTest, AClearedLevelStopsTheShuffleMoves) {
    Show(Rows({1, 2, 3, 1, 2, 3, 1, 2, 3}));
    BoostActionMechView::CurrentInstance()->TriggerBoostAction(BoostActionType::Shuffle);
    // Stops partway through the shuffle, while tiles are still moving; a later time could find
    // them at rest and the check would pass without proving anything.
    Run(0.4f);
    const auto at = View(1)->GetDisplay()->LocalPosition();
    tweens->ClearAndDeactivate();
    Run(0.3f);
    EXPECT_LT(glm::distance(View(1)->GetDisplay()->LocalPosition(), at), 1e-5f);
    tweens->Activate();
}

TEST_F(MechViewsTest, AHiddenTileShowsItsPictureOnceItRestsInTheBar) {
    auto plan = Rows({1, 1, 1, 2, 2, 2});
    plan.hiddenPercent = 100;
    Show(plan);
    int hidden = 0;
    for (int id = 1; id <= 6; ++id) hidden += View(id)->IsHidden() ? 1 : 0;
    // Without a hidden tile the loop below would check nothing and still pass. One tile is enough,
    // so it breaks after the first.
    ASSERT_GT(hidden, 0);
    for (int id = 1; id <= 6; ++id) {
        if (!View(id)->IsHidden()) continue;
        Pick(id);
        Run(1.0f);
        EXPECT_FALSE(View(id)->IsHidden()) << "tile " << id;
        break;
    }
}

TEST_F(MechViewsTest, GoldenShellsStartAtTheirLevelsAndACollectedOneGoesAtOnce) {
    auto plan = Rows({1, 1, 1, 2, 2, 2, 3, 3, 3});
    plan.goldMode = true;
    Show(plan);
    const Engines::GoldenShellMech* mech = nullptr;
    for (const auto& m : Rules().Round().Mechs())
        if (auto* typed = dynamic_cast<Engines::GoldenShellMech*>(m.Get())) mech = typed;
    ASSERT_TRUE(mech);
    ASSERT_FALSE(mech->Shells().empty());
    const auto shell = mech->Shells().front();
    // The id is kept before the pick, since collecting changes the shell's state. A level of 0 on
    // the view afterwards means that it shows no shell.
    const int tileId = shell->LinkedTile()->Id();
    EXPECT_EQ(View(tileId)->GoldenShellLevel(), shell->Level());
    Pick(tileId);
    Run(0.5f);
    EXPECT_EQ(View(tileId)->GoldenShellLevel(), 0);
}

TEST_F(MechViewsTest, TilesSentToTheExtraStacksInterleaveTheirDrawOrders) {
    // Entry 2 of stack 0 and of stack 1, portrait and turned.
    EXPECT_EQ(ExtraTileStackMechView::NormalOrderFor(0, 2), 6);
    EXPECT_EQ(ExtraTileStackMechView::NormalOrderFor(1, 2), 7);
    BoardView::rotatedMode = true;
    // The expected orders fit three stacks, entry * 3 + stack in portrait: 2 * 3 + 0 = 6 and 2 * 3
    // + 1 = 7. Turned, the stacks count the other way, 2 * 3 + 2 = 8 for stack 0, while the middle
    // one keeps 7.
    EXPECT_EQ(ExtraTileStackMechView::NormalOrderFor(0, 2), 8);
    EXPECT_EQ(ExtraTileStackMechView::NormalOrderFor(1, 2), 7);
    BoardView::rotatedMode = false;

    Show(Rows({1, 2, 3, 1, 2, 3, 1, 2, 3}));
    Pick(1);
    Pick(2);
    Pick(3);
    // Lets the three tiles reach the bar before the boost is triggered to take them out again.
    Run(0.6f);
    BoostActionMechView::CurrentInstance()->TriggerBoostAction(BoostActionType::SendToExtraBoard);
    Run(1.5f);
    EXPECT_TRUE(Rules().BarIds().empty());
    // A set, because which tile lands on which stack does not matter; two tiles with the same
    // order would merge and leave fewer than three entries.
    std::set<int> orders;
    for (int id = 1; id <= 3; ++id) {
        EXPECT_EQ(View(id)->GetDisplay()->Parent(), layers.extraTiles) << "tile " << id;
        orders.insert(View(id)->NormalOrder());
    }
    EXPECT_EQ(orders, (std::set<int>{0, 1, 2}));  // one tile on each stack
}

}  // namespace
}  // namespace Quorlin::Game::Testing
