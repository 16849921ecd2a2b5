// The board's tile views: creation, draw order and picking, the first page's drop-in and a
// stack's reel (also when a covering change ends them early), the reveal and the golden shell.
#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "engine/rules/MechId.h"
#include "engine/rules/RulesFixture.h"
#include "engine/rules/board/MjBoardMech.h"
#include "engine/rules/round/LevelRound.h"
#include "engine/rules/sources/SingleTileMech.h"
#include "engine/rules/sources/TileStackMech.h"
#include "level/CompositeLevelRound.h"
#include "level/M3EngineUpdater.h"
#include "level/M3TimeLineScheduler.h"
#include "level/core/LevelFixture.h"
#include "level/gfx/LevelArtFixture.h"
#include "level/gfx/M3Gfx.h"
#include "level/gfx/M3GfxObject.h"
#include "level/gfx/M3Pool.h"
#include "level/views/BoardView.h"
#include "level/views/LevelViewScene.h"
#include "level/views/MechViewFactory.h"
#include "level/views/MjBoardMechView.h"
#include "level/views/tiles/BaseMjTileView.h"
#include "level/views/tiles/SingleTileMechView.h"
#include "level/views/tiles/TileStackMechView.h"
#include "stage/render/SpriteMask.h"
#include "stage/render/SpriteRenderer.h"

namespace Quorlin::Game::Testing {
namespace {

using Covering = Engines::MjTile::LogicalCoveringType;
using Engines::Testing::LevelPlan;
using Engines::Testing::PlacedStack;
using Engines::Testing::PlacedTile;

/// Three tiles of one picture on the bottom layer and three of another half over them.
LevelPlan HalfCoveredRow() {
    // Ids 1 to 3 lie in row 8 at columns 0, 2 and 4, and ids 4 to 6 one layer up at 0.5, 2.5 and
    // 4.5. With a gap of two columns each upper tile covers just the one below it: 4 covers 1, 5
    // covers 2, 6 covers 3.
    LevelPlan plan;
    for (int i = 0; i < 3; ++i) plan.tiles.push_back({1 + i, 8, 2.0f * static_cast<float>(i), 0, 1});
    for (int i = 0; i < 3; ++i) plan.tiles.push_back({4 + i, 8, 2.0f * static_cast<float>(i) + 0.5f, 1, 2});
    return plan;
}

// Runs the views against a real rules round, so a test can drive the engine and watch the pictures
// follow. Show loads the views and BeginWork starts their effects, in that order.
class BoardViewsTest : public LevelArtTest {
protected:
    void SetUp() override {
        LevelArtTest::SetUp();
        EnsureRegistry();
        InitArt();
        // Mark m shows icon m.
        std::vector<int> icons(17, 1);
        // With this table a sprite's name ends in the tile's own mark, so the checks can expect
        // mark-2 for mark 2.
        for (int mark = 1; mark <= 16; ++mark) icons[static_cast<std::size_t>(mark)] = mark;
        M3Gfx::SetCurrentMarkIconIndexesByMarkId(icons);
    }
    // The views go first because they refer to the engine's tiles and to pooled objects; the rules
    // follow, and the base takes down pools and clocks last.
    void TearDown() override {
        ClearViews();
        rules.reset();
        LevelArtTest::TearDown();
    }

    /// Loads the views of the board and its tiles, the board first, as the round view does.
    void Show(const LevelPlan& plan) {
        namespace Id = Engines::MechId;
        rules = std::make_unique<Engines::Testing::RulesRound>(plan);
        ASSERT_EQ(rules->LoadResult(), 0);
        for (const auto& mech : rules->Round().Mechs()) {
            const int id = mech->Id();
            if (id != Id::MJ_BOARD && id != Id::SIMPLE_TILE && id != Id::SINGLE_TILE && id != Id::TILE_STACK) continue;
            if (auto view = MechViewFactory::CreateMechView(*mech)) views.push_back(view);
        }
        // Copied before the sort, since loading and clearing need different orders.
        viewsInMechOrder = views;
        // A stable sort keeps the engine's order among views with the same loading order.
        std::stable_sort(views.begin(), views.end(),
                         [](const auto& a, const auto& b) { return a->LoadingOrder() < b->LoadingOrder(); });
        for (auto& view : views) view->Load();
        // Starts after the last Load, so a view can count on the others being loaded.
        for (auto& view : views) view->PostLoad();
        board = MjBoardMechView::CurrentInstance();
    }
    // Kept apart from Show so that a test can look at the prepared drop-in before it starts.
    void BeginWork() {
        for (auto& view : views) view->BeginWork();
    }
    /// Disposes the views in the engine's mech order, as the round view clears a level: the board
    /// (and every tile view) goes before the views that wait on the tiles.
    void ClearViews() {
        for (auto& view : viewsInMechOrder) view->Dispose();
        viewsInMechOrder.clear();
        views.clear();
    }
    // Throws for an id without a view instead of giving null.
    Core::Ref<BaseMjTileView> View(int id) const { return board->GetTileViewById(id); }
    Engines::MjTile& Tile(int id) const { return rules->Tile(id); }
    glm::vec3 Resting(int id) const { return BoardView::GetLocalPosition(Tile(id).GetCurrentVisualPos(), 0, 0, 0); }
    // Reads just the red channel as the measure of the face's grey.
    static float Shade(const Core::Ref<BaseMjTileView>& view) { return view->FaceRenderer()->Color().r; }

    std::unique_ptr<Engines::Testing::RulesRound> rules;
    std::vector<Core::Shared<MechView>> views;
    // Owns the same views as the list above, so a view dies only when both lists have let go of
    // it.
    std::vector<Core::Shared<MechView>> viewsInMechOrder;
    // Hides the base fixture's board node: inside these tests the name means the board's view.
    Core::Ref<MjBoardMechView> board;
    // Stands as the owner of the tests' event subscriptions.
    Core::Shared<Core::Object> hearer = Core::MakeShared<Core::Object>();
};

TEST_F(BoardViewsTest, EveryTileGetsAViewAtItsPlaceWithItsShadeAndDrawOrder) {
    // Has to come before Show, because the drop-in is already prepared while the views load.
    SetFirstPageLoading(false);
    Show(HalfCoveredRow());
    for (int id = 1; id <= 6; ++id) {
        auto view = View(id);
        EXPECT_LT(glm::length(view->GetDisplay()->LocalPosition() - Resting(id)), 1e-4f);
        EXPECT_EQ(view->GetDisplay()->Parent().Get(), layers.tiles.Get());
        EXPECT_FLOAT_EQ(Shade(view), id <= 3 ? BaseMjTileView::COVERED_SHADE : 1.0f) << id;
        EXPECT_EQ(view->MarkRenderer()->GetSprite()->Name(), id <= 3 ? "mark-1" : "mark-2");
    }
    // Lower layers first; within a layer from the upper left.
    EXPECT_LT(View(1)->SortingOrder(), View(2)->SortingOrder());
    EXPECT_LT(View(3)->SortingOrder(), View(4)->SortingOrder());
    // Orders start at 0, so the last of six tiles has 5.
    EXPECT_EQ(View(6)->SortingOrder(), 5);
    try {
        board->GetTileViewById(99);
        FAIL() << "a tile without a view";
    } catch (const std::exception& error) {
        EXPECT_NE(std::string(error.what()).find("tile view not found for tileId=99"), std::string::npos)
            << error.what();
    }
}

TEST_F(BoardViewsTest, OrderRunsTowardsTheLowerRightAlsoOnATurnedBoard) {
    SetFirstPageLoading(false);
    LevelPlan plan;
    // Tiles 1 to 3 are the ones compared, at (0, 0), (0, 1) and (1, 0). Their sums of row and
    // column are 0, 1 and 1, which gives one plain case and one tie.
    plan.tiles = {{1, 0, 0, 0, 1}, {2, 0, 1, 0, 1}, {3, 1, 0, 0, 1}, {4, 4, 4, 0, 2}, {5, 4, 5, 0, 2}, {6, 5, 4, 0, 2}};
    Show(plan);
    EXPECT_LT(board->CompareTilesForOrder(Tile(1), Tile(2)), 0);
    EXPECT_LT(board->CompareTilesForOrder(Tile(2), Tile(3)), 0) << "equal row + column: the upper one first";
    EXPECT_EQ(board->CompareTilesForOrder(Tile(1), Tile(1)), 0);
    BoardView::rotatedMode = true;
    // Turned, a column to the right lies lower on the screen: (0, 1) now goes before (0, 0).
    EXPECT_GT(board->CompareTilesForOrder(Tile(1), Tile(2)), 0);
    // The flag is static and would carry over to whatever runs next.
    BoardView::rotatedMode = false;
}

TEST_F(BoardViewsTest, PicksFindTheTopUncoveredTileWithinItsHitBoxEdgesIncluded) {
    SetFirstPageLoading(false);
    Show(HalfCoveredRow());
    // A box runs from the visual centre less half a cell, 1.09 rows down and 1.07 columns right.
    const auto c = Tile(4).GetCurrentVisualPos();
    // The upper left corner of tile 4's hit box. The checks below add the box's size to it, so
    // 1.07 columns still hits and 1.08 misses.
    const Engines::GridPoint corner{c.row - 0.5f, c.col - 0.5f};
    EXPECT_EQ(board->TryGetTileForPick({corner.row + 1.09f, corner.col + 1.07f}), &Tile(4));
    EXPECT_EQ(board->TryGetTileForPick(corner), &Tile(4));
    EXPECT_EQ(board->TryGetTileForPick({corner.row + 0.5f, corner.col + 1.08f}), nullptr);
    // A little left of tile 4's box but inside the box of tile 1, which begins half a column
    // further left.
    const auto under = Engines::GridPoint{c.row, corner.col - 0.2f};
    EXPECT_EQ(board->TryGetTileForPick(under), nullptr) << "tile 1 there is covered";
    // The plain hit test knows nothing of covering; leaving out covered tiles is up to the pick.
    EXPECT_TRUE(board->TestTileIntersectsPointVisually(Tile(1), under));
}

TEST_F(BoardViewsTest, APickWhereAStacksTopLeansOverTheStackBelowTakesTheTileDrawnOnTop) {
    SetFirstPageLoading(false);
    // Two stacks leaning down, one under the other; the lower one is down to its last tile. The
    // upper stack's top hangs over that tile's upper edge, drawn over it, without covering it;
    // the lower stack's tile comes later in the board's list.
    LevelPlan plan;
    // Ids run from the bottom of the stack to its top, so tile 3 is the upper stack's top and tile
    // 4 the lower stack's single tile.
    plan.stacks.push_back({0, 0, 2, {1, 2, 3}, {1, 1, 1}});
    plan.stacks.push_back({1, 0, 2, {4}, {2}});
    plan.tiles = {{5, 0, 3, 0, 2}, {6, 1, 3, 0, 2}};
    Show(plan);
    // Both have to be uncovered, or the pick would be settled by covering and not by the draw
    // order.
    for (int id : {3, 4}) ASSERT_EQ(Tile(id).LogicalCovering(), Covering::None) << id;
    ASSERT_GT(View(3)->SortingOrder(), View(4)->SortingOrder()) << "the upper stack's top is drawn over";
    const auto top = Tile(3).GetCurrentVisualPos();
    const Engines::GridPoint overlap{top.row + 0.3f, top.col};
    // Makes sure that the point really lies in both boxes; otherwise the pick below would prove
    // nothing.
    ASSERT_TRUE(board->TestTileIntersectsPointVisually(Tile(4), overlap));
    EXPECT_EQ(board->TryGetTileForPick(overlap), &Tile(3));
    EXPECT_EQ(board->TryGetTileForPick(Tile(4).GetCurrentVisualPos()), &Tile(4)) << "below the edge: the lower tile";
}

TEST_F(BoardViewsTest, TheFirstPageDropsInAndCoveredTilesLandWhiteThenShade) {
    // Sets the offset that the tiles start from, so it comes before the views are loaded.
    BoardView::SetupAppearFxDelta();
    Show(HalfCoveredRow());
    int completed = 0;
    auto singles = SingleTileMechView::CurrentInstance();
    singles->AppearFxCompleteEvent.Add(hearer.Get(), [&completed] { ++completed; });
    for (int id = 1; id <= 6; ++id) {
        EXPECT_LT(glm::length(View(id)->GetDisplay()->LocalPosition() - (Resting(id) + BoardView::AppearFxDelta())),
                  1e-4f)
            << "starts above the screen";
        EXPECT_FLOAT_EQ(Shade(View(id)), 1.0f) << "every tile falls white";
        EXPECT_EQ(board->TryGetTileForPick(Tile(id).GetCurrentVisualPos()), nullptr) << "unpickable while falling";
    }
    // Up to here no time has passed; the checks above look at the prepared state.
    BeginWork();
    Run(0.3f);
    EXPECT_EQ(completed, 0);
    // Row 8 starts within 0.08 to 0.3 s and lands 0.475 s later; then the shade takes 0.5 s.
    Run(0.5f);
    for (int id = 1; id <= 6; ++id)
        EXPECT_LT(glm::length(View(id)->GetDisplay()->LocalPosition() - Resting(id)), 1e-4f) << id;
    // At 0.8 s the latest tile has landed, at 0.3 + 0.475 = 0.775 s, while the earliest shade
    // would end at 0.08 + 0.475 + 0.5 = 1.055 s. This moment lies between the two.
    EXPECT_GT(Shade(View(1)), BaseMjTileView::COVERED_SHADE + 0.01f) << "still turning grey";
    EXPECT_EQ(completed, 0) << "a covered tile's drop-in ends with its shade";
    // Brings the clock to 1.4 s, past the latest end of a shade at 0.775 + 0.5 = 1.275 s.
    Run(0.6f);
    EXPECT_EQ(completed, 1);
    EXPECT_FLOAT_EQ(Shade(View(1)), BaseMjTileView::COVERED_SHADE);
    EXPECT_FLOAT_EQ(Shade(View(4)), 1.0f);
    EXPECT_EQ(board->TryGetTileForPick(Tile(4).GetCurrentVisualPos()), &Tile(4));
}

TEST_F(BoardViewsTest, ACoveringChangeEndsTheDropInAtOnceAndTheEndIsStillAnnounced) {
    Show(HalfCoveredRow());
    int completed = 0;
    SingleTileMechView::CurrentInstance()->AppearFxCompleteEvent.Add(hearer.Get(), [&completed] { ++completed; });
    // Before work begins and while falling: both end the drop-in where it would have landed.
    View(4)->SetCovering(Covering::None, false);
    BeginWork();
    Run(0.1f);
    // Each tile gets the covering it already has in the engine. The call alone ends the drop-in,
    // even without a real change.
    for (int id : {1, 2, 3, 5, 6}) View(id)->SetCovering(Tile(id).LogicalCovering(), false);
    // Six endings make one announcement, and the last check shows that the end of the shade does
    // not repeat it.
    EXPECT_EQ(completed, 1) << "every drop-in has ended";
    for (int id = 1; id <= 6; ++id) {
        EXPECT_FALSE(View(id)->FxInProgress());
        EXPECT_LT(glm::length(View(id)->GetDisplay()->LocalPosition() - Resting(id)), 1e-4f) << id;
    }
    EXPECT_EQ(board->TryGetTileForPick(Tile(5).GetCurrentVisualPos()), &Tile(5)) << "pickable right away";
    Run(0.5f);
    // Ending the drop-in early does not skip the shade: it still fades to grey during the half
    // second above.
    EXPECT_FLOAT_EQ(Shade(View(2)), BaseMjTileView::COVERED_SHADE);
    EXPECT_EQ(completed, 1);
}

TEST_F(BoardViewsTest, ClearingTheLevelWhileTilesFallLeavesNothingBehind) {
    Show(HalfCoveredRow());
    int completed = 0;
    SingleTileMechView::CurrentInstance()->AppearFxCompleteEvent.Add(hearer.Get(), [&completed] { ++completed; });
    BeginWork();
    Run(0.2f);
    // Cleared in the middle of the fall. A tween or timer that went on afterwards would show as an
    // error or as an announced landing during the next second.
    ClearViews();
    Run(1.0f);
    EXPECT_TRUE(errors.empty()) << errors.front();
    EXPECT_EQ(completed, 0) << "a cleared level announces no landing";
    EXPECT_EQ(layers.tiles->ChildCount(), 0u);
}

TEST_F(BoardViewsTest, AMovingTileIsDrawnAtTheUpdatersTimeSnapsWhenFixedAndStaysPutWhenAborted) {
    SetFirstPageLoading(false);
    Show(HalfCoveredRow());
    // The round and the scheduler are left empty; the test sets passedTime by hand, and a frame of
    // the juggler makes the updater redraw.
    auto updater = Core::MakeShared<M3EngineUpdater>(Core::Ref<CompositeLevelRound>(), Core::Ref<M3TimeLineScheduler>(),
                                                     Core::Ref<M3Juggler>(juggler));
    auto& tile = Tile(4);
    const Engines::GridPoint from = tile.GetCurrentVisualPos();
    const Engines::GridPoint to{from.row - 4.0f, from.col};
    const auto at = [](Engines::GridPoint p) { return BoardView::GetLocalPosition(p, 0, 0, 0); };
    const auto drawn = [this] { return View(4)->GetDisplay()->LocalPosition(); };
    int landed = 0;
    const float start = static_cast<float>(rules->Now());
    // Four rows at a speed of 4 take 1000 ms, so each millisecond is worth 0.004 rows.
    tile.MoveVisualTo(to, 4.0f, Engines::MjTile::DoneHandler::Unowned([&landed](Engines::MjTile&) { ++landed; }));
    // 250.5 ms of the way is 250.5 x 0.004 = 1.002 rows.
    updater->passedTime = start + 250.5f;
    Run(1.0f / 60.0f);
    EXPECT_LT(glm::length(drawn() - at({from.row - 1.002f, from.col})), 1e-3f) << "a quarter of the way";
    // The rules' clock has not advanced, so this leg starts at the same time as the first, and 500
    // ms later the tile is 2 rows up. It replaces the first leg's handler, which is why landed
    // stays 0.
    tile.MoveVisualTo(to, 4.0f, {});  // a new leg joins the redraw list once
    updater->passedTime = start + 500.0f;
    Run(1.0f / 60.0f);
    EXPECT_LT(glm::length(drawn() - at({from.row - 2.0f, from.col})), 1e-3f);

    // Here the engine's own clock moves and completes the move, without a frame being drawn.
    rules->Advance(1000);
    EXPECT_LT(glm::length(drawn() - at(to)), 1e-4f) << "fixed: snapped to its place";
    // At this earlier time a tile still in the redraw list would be drawn 0.8 rows along the way,
    // so staying put proves that it has left.
    updater->passedTime = start + 200.0f;
    Run(1.0f / 60.0f);
    EXPECT_LT(glm::length(drawn() - at(to)), 1e-4f) << "a fixed tile leaves the redraw list";

    const float back = static_cast<float>(rules->Now());
    tile.MoveVisualTo(from, 4.0f, {});
    updater->passedTime = back + 500.0f;
    Run(1.0f / 60.0f);
    const glm::vec3 lastDrawn = drawn();
    EXPECT_LT(glm::length(lastDrawn - at({to.row + 2.0f, to.col})), 1e-3f);
    tile.AbortVisualMoving();
    // Had the move gone on, the tile would now be 3.6 rows along instead of 2.
    updater->passedTime = back + 900.0f;
    Run(1.0f / 60.0f);
    EXPECT_LT(glm::length(drawn() - lastDrawn), 1e-5f) << "an aborted move leaves the view where it was drawn";
    EXPECT_EQ(landed, 0) << "the first leg was replaced";
}

TEST_F(BoardViewsTest, TheEngineUncoveringATileFadesItsShade) {
    SetFirstPageLoading(false);
    Show(HalfCoveredRow());
    EXPECT_FLOAT_EQ(Shade(View(1)), BaseMjTileView::COVERED_SHADE);
    // Taking tile 4 frees tile 1 alone; tile 2 keeps its cover and serves as the comparison.
    ASSERT_TRUE(rules->Pick(4));
    // Looks into the middle of the fade, and the further 0.3 s below reaches its end.
    Run(0.15f);
    EXPECT_GT(Shade(View(1)), BaseMjTileView::COVERED_SHADE + 0.05f);
    EXPECT_LT(Shade(View(1)), 0.95f) << "the shade fades";
    EXPECT_FLOAT_EQ(Shade(View(2)), BaseMjTileView::COVERED_SHADE) << "still under tile 5";
    Run(0.3f);
    EXPECT_FLOAT_EQ(Shade(View(1)), 1.0f);
}

TEST_F(BoardViewsTest, AfterAShuffleEveryTileViewIsBackInTheBoardAtItsPlaceOrderAndShade) {
    SetFirstPageLoading(false);
    Show(HalfCoveredRow());
    // Mid-shuffle the views fly above the board, drawn first, and the engine has moved the tiles.
    for (int id = 1; id <= 6; ++id) {
        // Parent, order, place and visibility are all put out of true, so the refresh has to
        // restore each of them.
        View(id)->ChangeParent(layers.sky);
        View(id)->SetSpecialSortingOrder(100 + id);
        View(id)->GetDisplay()->SetLocalPosition({50, 50, 0});
        View(id)->SetVisible(false);
    }
    // The view now shows tile 1 as uncovered while the engine still has it covered, so the refresh
    // has to pass the covering on again.
    View(1)->SetCovering(Covering::None, true);
    for (const auto& mech : rules->Round().Mechs())
        if (auto* boardMech = dynamic_cast<Engines::MjBoardMech*>(mech.Get())) boardMech->RefreshTilesAfterShuffle();
    for (int id = 1; id <= 6; ++id) {
        auto view = View(id);
        EXPECT_EQ(view->GetDisplay()->Parent().Get(), layers.tiles.Get()) << id;
        EXPECT_TRUE(view->GetDisplay()->ActiveSelf()) << id;
        EXPECT_LT(glm::length(view->GetDisplay()->LocalPosition() - Resting(id)), 1e-4f) << id;
        // The special orders were 101 to 106, so a value below 100 means the tile has its board
        // order back.
        EXPECT_LT(view->SortingOrder(), 100) << id;
    }
    EXPECT_LT(View(1)->SortingOrder(), View(4)->SortingOrder());
    Run(0.5f);
    EXPECT_FLOAT_EQ(Shade(View(1)), BaseMjTileView::COVERED_SHADE) << "covered again after the shuffle";
}

TEST_F(BoardViewsTest, AViewClearedAfterTheLevelsEndLeavesTheObjectsNowUsedByOthers) {
    SetFirstPageLoading(false);
    Show(HalfCoveredRow());
    // The views still refer to their images although these now wait in the pool.
    M3Pool::ReleaseAllInstancesOfAllPools();
    std::vector<Core::Ref<M3GfxImage>> reused;
    reused.reserve(6);
    // The pool hands the same six objects out again, so old views and new users point at the same
    // images. Clearing the views must not release them a second time.
    for (int i = 0; i < 6; ++i) reused.push_back(M3Gfx::mechs->mjBoard->GetTile(layers.tiles));
    ClearViews();
    for (const auto& tile : reused) EXPECT_FALSE(tile->IsInPool()) << "still the new user's";
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(BoardViewsTest, ABoardViewDestroyedWithoutClearingLeavesNoCurrentInstance) {
    SetFirstPageLoading(false);
    Show(HalfCoveredRow());
    ASSERT_TRUE(MjBoardMechView::CurrentInstance());
    ASSERT_TRUE(SingleTileMechView::CurrentInstance());
    // Both lists have to be emptied, since each one keeps the views alive. No Dispose is called,
    // so it falls to the destructors to withdraw the current instances.
    viewsInMechOrder.clear();
    views.clear();
    board.Reset();
    EXPECT_FALSE(MjBoardMechView::CurrentInstance());
    EXPECT_FALSE(SingleTileMechView::CurrentInstance());
    errors.clear();
}

TEST_F(BoardViewsTest, ATileTheEngineUncoversFullyIsDrawnAgain) {
    SetFirstPageLoading(false);
    LevelPlan plan;
    // Tiles 1 and 2 share row 8 and column 0 on layers 0 and 1, so the upper one hides the lower
    // completely. The others just complete the threes of each mark.
    plan.tiles = {{1, 8, 0, 0, 1},  {2, 8, 0, 1, 1},  {3, 4, 8, 0, 1},
                  {4, 0, 12, 0, 2}, {5, 0, 14, 0, 2}, {6, 2, 14, 0, 2}};
    Show(plan);
    ASSERT_TRUE(Tile(1).IsVisualFullyCovered());
    EXPECT_FALSE(View(1)->GetDisplay()->ActiveSelf()) << "a tile right under another is not drawn";
    ASSERT_TRUE(rules->Pick(2));
    // The tile is switched on in the same call as the pick, and its shade fades afterwards.
    EXPECT_TRUE(View(1)->GetDisplay()->ActiveSelf());
    Run(0.5f);
    EXPECT_FLOAT_EQ(Shade(View(1)), 1.0f);
}

// A plain test without the fixture, so it has to put the rotated flag back itself.
TEST(AppearDelayTest, BottomRowsAndLeftColumnsFallFirstAndATurnedBoardFollowsItsColumns) {
    struct Case {
        bool rotated;
        Engines::GridPoint point;
        float from;
    };
    // The lower bounds fit 0.04 s for each row up from row 10 and 0.025 s for each column: (0, 7)
    // gives 0.4 + 0.175 = 0.575. Turned, the column takes the larger step: (2, 7) gives 0.28 +
    // 0.05 = 0.33.
    const Case cases[] = {{false, {9, 0}, 0.04f}, {false, {0, 7}, 0.575f}, {true, {0, 0}, 0.0f}, {true, {2, 7}, 0.33f}};
    for (const auto& c : cases) {
        BoardView::rotatedMode = c.rotated;
        // Repeated because the delay may differ from call to call within a span of 0.1 s.
        for (int i = 0; i < 20; ++i) {
            const float delay = SingleTileMechView::AppearDelay(c.point);
            EXPECT_GE(delay, c.from - 1e-5f);
            EXPECT_LE(delay, c.from + 0.1f + 1e-5f);
        }
    }
    BoardView::rotatedMode = false;
}

TEST_F(BoardViewsTest, AStackFallsAsOneBodyWhileItsTopTileReelsOntoItsOwnPicture) {
    LevelPlan plan;
    // Tile 5 is the top and has mark 2, so the reel has to end on mark-2.
    plan.stacks.push_back({5, 3, 0, {1, 2, 3, 4, 5}, {1, 1, 1, 2, 2}});
    plan.tiles = {{6, 0, 0, 0, 2}};
    Show(plan);
    auto top = View(5);
    // While falling, the five tiles hang under a common node, so one movement carries them
    // together.
    auto body = top->GetDisplay()->Parent();
    ASSERT_TRUE(body);
    EXPECT_EQ(body->Name(), "stack");
    EXPECT_EQ(body->ChildCount(), 5u);
    EXPECT_FALSE(top->MarkRenderer()->Enabled()) << "the reel rolls over the picture";
    ASSERT_TRUE(top->ReelImage());
    EXPECT_FALSE(View(4)->ReelImage()) << "only the top tile reels";
    // Child 0 of the reel is its mask and child 1 the strip with the four pictures.
    auto strip = top->ReelImage()->Display()->Child(1);
    EXPECT_EQ(strip->LocalPosition(), glm::vec3(0, 4.4f, 0));
    // The strip's first picture is the one the reel stops on, so it has to match the tile's own.
    EXPECT_EQ(strip->Child(0)->GetComponent<Stage::SpriteRenderer>()->GetSprite()->Name(), "mark-2");

    // A view loaded after the stacks hides the top tile: the reel then stops on the hidden face.
    top->SetHidden(true, false, true);
    BeginWork();
    // The last picture is chosen again as work begins, not just at loading, so a change made in
    // between is taken up.
    EXPECT_EQ(strip->Child(0)->GetComponent<Stage::SpriteRenderer>()->GetSprite()->Name(), "hidden-tile-mark");
    Run(2.0f);
    EXPECT_FALSE(top->ReelImage());
    EXPECT_TRUE(top->MarkRenderer()->Enabled());
    // The reference turns null once the node is destroyed. The tiles must have moved to the tile
    // layer by then, or they would go with it.
    EXPECT_FALSE(body) << "the body is gone";
    for (int id = 1; id <= 5; ++id) {
        EXPECT_EQ(View(id)->GetDisplay()->Parent().Get(), layers.tiles.Get());
        EXPECT_LT(glm::length(View(id)->GetDisplay()->LocalPosition() - Resting(id)), 1e-4f) << id;
    }
}

TEST_F(BoardViewsTest, AStackClearedBeforeItFallsLeavesNoBodyBehindAndAViewRefusesAnotherMech) {
    LevelPlan plan;
    plan.stacks.push_back({5, 3, 0, {1, 2, 3}, {1, 1, 1}});
    plan.tiles = {{4, 0, 0, 0, 2}, {5, 0, 2, 0, 2}, {6, 0, 4, 0, 2}};
    Show(plan);
    // Kept from before the clearing, so that the end of the node can be observed.
    Core::Ref<Stage::Node> body = View(3)->GetDisplay()->Parent();
    ASSERT_TRUE(body);
    ASSERT_EQ(body->Name(), "stack");
    // A board view handed a mech of another kind refuses it.
    for (const auto& mech : rules->Round().Mechs()) {
        if (mech->Id() == Engines::MechId::TILE_STACK) {
            Engines::BaseMech* before = views.front()->BaseMech();
            // The cast has to fail before the new mech is stored, so the view still has its former
            // one.
            EXPECT_THROW(views.front()->SetMech(*mech), std::bad_cast);
            EXPECT_EQ(views.front()->BaseMech(), before);
        }
    }
    ClearViews();
    Run(1.0f / 60.0f);
    EXPECT_FALSE(body) << "the stack's body went with the level";
    EXPECT_EQ(layers.tiles->ChildCount(), 0u);
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(BoardViewsTest, WithoutLooseTilesTheEndOfTheDropInIsAnnouncedAsWorkBegins) {
    LevelPlan plan;
    plan.stacks.push_back({5, 3, 0, {1, 2, 3}, {1, 1, 1}});
    Show(plan);
    int completed = 0;
    // A view for single tiles exists even when the plan has none, so listeners can rely on it in
    // such a level too.
    SingleTileMechView::CurrentInstance()->AppearFxCompleteEvent.Add(hearer.Get(), [&completed] { ++completed; });
    BeginWork();
    // No frame is run: with nothing to wait for, the announcement comes within BeginWork itself.
    EXPECT_EQ(completed, 1);
}

TEST_F(BoardViewsTest, ACoveringChangeEndsTheReelWithItsPictureBackAndItsObjectReleased) {
    LevelPlan plan;
    plan.stacks.push_back({5, 3, 0, {1, 2, 3}, {1, 1, 1}});
    Show(plan);
    auto top = View(3);
    // The reference is taken now because the view forgets its reel once the effect ends.
    Core::Ref<M3GfxImage> reel = top->ReelImage();
    BeginWork();
    // Stops within the fall and the reel, so the change of covering has something to end.
    Run(0.3f);
    top->SetCovering(Covering::None, false);
    EXPECT_TRUE(reel->IsInPool());
    EXPECT_FALSE(top->ReelImage());
    EXPECT_FALSE(top->FxInProgress());
    EXPECT_TRUE(top->MarkRenderer()->Enabled());
    // Runs well past the reel's normal end. A leftover timer would release the image again and
    // leave an error.
    Run(2.0f);
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(BoardViewsTest, RevealingAHiddenTileCrossFadesItsPicturesAndEndingItEarlyCleansUp) {
    SetFirstPageLoading(false);
    Show(HalfCoveredRow());
    auto view = View(4);
    // With the third argument true the new picture appears at once, and with the second true just
    // the flag changes. With both false the change is played as an effect.
    view->SetHidden(true, false, true);
    EXPECT_EQ(view->MarkRenderer()->GetSprite()->Name(), "hidden-tile-mark");
    view->SetHidden(false, true, false);
    EXPECT_EQ(view->MarkRenderer()->GetSprite()->Name(), "hidden-tile-mark") << "silently: only the flag";
    // Puts the flag back to hidden, so that the next call is a real change and starts the reveal.
    view->SetHidden(true, true, false);

    view->SetHidden(false, false, false);
    ASSERT_TRUE(view->RevealImage());
    const std::size_t effects = layers.skyFx->ChildCount();
    EXPECT_EQ(effects, 1u) << "the reveal's frame effect";
    // 0.05 s falls inside the cross-fade and 0.15 s lies behind it.
    Run(0.05f);
    EXPECT_GT(view->MarkRenderer()->Alpha(), 0.0f);
    EXPECT_LT(view->MarkRenderer()->Alpha(), 1.0f);
    Run(0.1f);
    EXPECT_FALSE(view->RevealImage());
    EXPECT_EQ(view->MarkRenderer()->GetSprite()->Name(), "mark-2");
    EXPECT_FLOAT_EQ(view->MarkRenderer()->Alpha(), 1.0f);

    auto other = View(5);
    other->SetHidden(true, false, true);
    other->SetHidden(false, false, false);
    Core::Ref<M3GfxImage> reveal = other->RevealImage();
    Run(1.0f / 60.0f);
    // Ends the second reveal after one frame. The picture has to be set and made opaque at once,
    // because no further frame will finish it.
    other->SetCovering(Covering::Partial, true);
    EXPECT_TRUE(reveal->IsInPool());
    EXPECT_EQ(other->MarkRenderer()->GetSprite()->Name(), "mark-2");
    EXPECT_FLOAT_EQ(other->MarkRenderer()->Alpha(), 1.0f);
}

TEST_F(BoardViewsTest, AShellThatComesBackDuringAShadeFadeStartsFromTheFacesColourAndFadesWithIt) {
    SetFirstPageLoading(false);
    Show(HalfCoveredRow());
    auto view = View(1);
    view->SetGoldenShellLevel(2, true, false);
    // Takes the shell away, so that the next change has to create a new one while the face is
    // still grey.
    view->SetCovering(Covering::Full, true);
    EXPECT_FALSE(view->ShellImage()) << "a fully covered tile shows no shell";
    view->SetCovering(Covering::None, false);
    Run(0.1f);
    auto shell = view->ShellImage();
    ASSERT_TRUE(shell);
    auto shellFace = shell->Display()->Child(0)->GetComponent<Stage::SpriteRenderer>();
    // A new shell in plain white would stand out against the half-shaded face, so it has to take
    // over the face's present colour.
    EXPECT_NEAR(shellFace->Color().r, Shade(view), 1e-4f) << "in step with the face";
    EXPECT_GT(Shade(view), BaseMjTileView::COVERED_SHADE);
    EXPECT_LT(Shade(view), 1.0f);
    Run(0.4f);
    EXPECT_FLOAT_EQ(shellFace->Color().r, 1.0f);
    EXPECT_FLOAT_EQ(Shade(view), 1.0f);
}

TEST_F(BoardViewsTest, GoldenShellsShowTheirCracksOrCoverTheWholeTileAndBreakWithEffects) {
    SetFirstPageLoading(false);
    Show(HalfCoveredRow());
    auto view = View(4);
    // Level 3 is a cracked shell: the mask cuts its picture to shape, and the tile's own face
    // stays on beneath it.
    view->SetGoldenShellLevel(3, true, false);
    auto shell = view->ShellImage();
    ASSERT_TRUE(shell);
    auto node = shell->Display();
    auto mask = node->Child(2)->GetComponent<Stage::SpriteMask>();
    EXPECT_TRUE(mask->Enabled());
    EXPECT_EQ(mask->GetSprite()->Name(), "golden-mask-3");
    EXPECT_EQ(node->Child(3)->GetComponent<Stage::SpriteRenderer>()->GetSprite()->Name(), "golden-edge-3");
    auto shellMark = node->Child(1)->GetComponent<Stage::SpriteRenderer>();
    EXPECT_EQ(shellMark->GetSprite()->Name(), "golden-mark-2");
    EXPECT_EQ(shellMark->GetMaskInteraction(), Stage::MaskInteraction::VisibleInsideMask);
    EXPECT_TRUE(view->FaceRenderer()->Enabled());
    EXPECT_EQ(layers.skyFx->ChildCount(), 0u) << "instant: no effects";

    // Level 5 covers the tile completely, so the mask is not needed and the tile's own face and
    // mark are switched off.
    view->SetGoldenShellLevel(5, true, false);
    EXPECT_FALSE(mask->Enabled());
    EXPECT_EQ(shellMark->GetMaskInteraction(), Stage::MaskInteraction::None);
    EXPECT_FALSE(view->FaceRenderer()->Enabled());
    EXPECT_FALSE(view->MarkRenderer()->Enabled());

    view->SetCovering(Covering::Full, true);
    EXPECT_FALSE(view->ShellImage());
    // Without its shell the tile has to show its own face again, or nothing would be drawn in its
    // place.
    EXPECT_TRUE(view->FaceRenderer()->Enabled());
    view->SetCovering(Covering::None, false);
    EXPECT_TRUE(view->ShellImage());

    view->SetGoldenShellLevel(2, true, false);
    // The step from 2 to 1 is played with effects. The break belongs to the level that is lost, so
    // its offset is the one for level 2.
    view->SetGoldenShellLevel(1, false, false);
    ASSERT_EQ(layers.skyFx->ChildCount(), 2u) << "the frame effect and the break of level 2";
    const glm::vec3 at = view->GetDisplay()->LocalPosition();
    EXPECT_LT(glm::length(layers.skyFx->Child(1)->LocalPosition() - (at + glm::vec3(-0.269f, -0.086f, 0))), 1e-4f);
    view->SetGoldenShellLevel(0, true, false);
    EXPECT_FALSE(view->ShellImage());
    // Still the two effects from before, as no time has passed: removing the shell instantly adds
    // none.
    EXPECT_EQ(layers.skyFx->ChildCount(), 2u);
}

TEST_F(BoardViewsTest, AnUndoFlightGoesAboveTheBoardAndLandsBackInItsOrder) {
    SetFirstPageLoading(false);
    Show(HalfCoveredRow());
    auto singles = SingleTileMechView::CurrentInstance();
    // Remembered before the special order is set, because the start of the flight has to bring
    // this value back.
    const int order = View(5)->SortingOrder();
    View(5)->SetSpecialSortingOrder(100);
    singles->OnTileUndoMovingStart(Tile(5));
    EXPECT_EQ(View(5)->GetDisplay()->Parent().Get(), layers.sky.Get());
    EXPECT_EQ(View(5)->SortingOrder(), order);
    singles->OnTileUndoMovingFinish(Tile(5));
    EXPECT_EQ(View(5)->GetDisplay()->Parent().Get(), layers.tiles.Get());
}

TEST_F(BoardViewsTest, ClearingTheBoardReturnsEveryTileToItsPoolAndUnhooksTheTiles) {
    SetFirstPageLoading(false);
    Show(HalfCoveredRow());
    // The caller now owns this view. The board no longer clears it, and the tile no longer reports
    // to it.
    auto unlinked = board->UnlinkTileViewById(6);
    EXPECT_FALSE(Tile(6).listener);
    EXPECT_THROW(board->UnlinkTileViewById(6), std::exception);
    // Clears in reverse loading order, unlike ClearViews. The other list still holds the same
    // views, so TearDown disposes them a second time and Dispose has to accept that.
    for (auto it = views.rbegin(); it != views.rend(); ++it) (*it)->Dispose();
    views.clear();
    EXPECT_FALSE(MjBoardMechView::CurrentInstance());
    EXPECT_FALSE(Tile(1).listener);
    EXPECT_EQ(layers.tiles->ChildCount(), 1u) << "only the unlinked tile is left to its new owner";
    // The unlinked view returns its tile only when its new owner disposes it.
    unlinked->Dispose();
    EXPECT_EQ(layers.tiles->ChildCount(), 0u);
}

}  // namespace
}  // namespace Quorlin::Game::Testing
