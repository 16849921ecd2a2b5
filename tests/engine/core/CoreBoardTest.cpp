/*
 * Loads generated levels into a round and checks the board: how cells are linked, how tiles get
 * ids, go on and off the board and return to their pool, and how a snapshot restores it all. The
 * round owns the board, and tests reach it through LoadBoard after a load. Pieces come from the
 * api and the fixture's pool, and are not on the board until a test puts them there. Tests that
 * expect several engine errors reset the first one before the next.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/CoreTestKit.h"
#include "engine/core/level/BoardLevelMech.h"

namespace Quorlin::Engines::CoreTest {
namespace {

// Writes down the calls in order, so one comparison shows both what was told and what was not.
class BoardWatcher : public Core::Object, public IBoardMechListener {
public:
    void OnBoardTileAdded(const Core::Shared<BaseTile>& tile) override {
        heard.push_back("added " + std::to_string(tile->Id()));
    }
    void OnBoardTileRemoved(const Core::Shared<BaseTile>& tile, bool isSilent) override {
        heard.push_back("removed " + std::to_string(tile->Id()) + (isSilent ? " silently" : ""));
    }
    std::vector<std::string> heard;
};

class CoreBoardTest : public CoreFixture {
protected:
    void SetUp() override {
        // The base must go first, since it creates the registry that the round is built from.
        CoreFixture::SetUp();
        round = BaseLevelRound::Create<Round>();
    }

    // The board belongs to the round. After a Clear, load again and use the new reference.
    Board& LoadBoard(const Core::Shared<BaseLevel>& level) {
        EXPECT_EQ(round->Load(*level), 0);
        return *round->FindMech<Board>();
    }

    Api& GetApi() { return dynamic_cast<Api&>(round->GetMechApi()); }

    Core::Shared<Piece> NewPiece(Board& board, int colorId = 0) {
        return Core::SharedCast<Piece>(GetApi().CreateTile(board, pool, colorId));
    }

    // Clears the round on both paths, so the same round can take the next level. Only M3Exception
    // is caught: an std::out_of_range from a bad index would escape and fail the test.
    std::string ErrorOfLoad(const Core::Shared<BaseLevel>& level) {
        M3Exception::ResetFirstErrorForTesting();
        try {
            round->Load(*level);
        } catch (const M3Exception& error) {
            round->Clear();
            return error.what();
        }
        round->Clear();
        return "loaded";
    }

    Core::Shared<Round> round;
    // The pool makes a new Piece when it needs one; released pieces are stored in it.
    Core::Shared<BaseTilePool> pool = Core::MakeShared<M3PoolWithConstructor<Core::Shared<BaseTile>>>(
        [] { return Core::Shared<BaseTile>(Core::MakeShared<Piece>()); });
};

TEST_F(CoreBoardTest, BuildsOneLinkedCellPerCellOfTheArea) {
    Board& board = LoadBoard(MakeLevel(10, 8));
    EXPECT_EQ(board.Area(), GridRect(0, 0, 10, 8));
    ASSERT_EQ(board.cells.size(), 80u);
    EXPECT_EQ(board.enabledCells.size(), 80u);
    const auto& corner = board.GetCell({0, 0});
    EXPECT_FALSE(corner->LeftCell);
    EXPECT_FALSE(corner->UpCell);
    EXPECT_EQ(corner->RightCell->Pos(), GridCell(0, 1));
    // Positions are row first, so the cell above (9,7) is (8,7).
    EXPECT_EQ(board.GetCell({9, 7})->UpCell->Pos(), GridCell(8, 7));
    // With the second argument true, a position outside gives an empty result; without it the same
    // position throws.
    EXPECT_FALSE(board.GetCell({-1, 0}, true));
    EXPECT_FALSE(board.GetCell({10, 0}, true));
    EXPECT_FALSE(board.GetCell({0, 8}, true));
    EXPECT_THROW(board.GetCell({10, 0}), std::out_of_range);
    EXPECT_FALSE(GetApi().GetBoardCell({3, -1}));
    EXPECT_EQ(GetApi().BoardArea(), board.Area());
    EXPECT_EQ(corner->ToString(), "(0,0)");
}

TEST_F(CoreBoardTest, EnumeratesNeighboursWithOrWithoutTheMissingOnes) {
    Board& board = LoadBoard(MakeLevel(10, 8));
    const auto& corner = board.GetCell({0, 0});
    const auto adjacent = corner->EnumerateAdjCells(true, false);
    ASSERT_EQ(adjacent.size(), 3u);
    // The cell itself comes first, then its neighbours.
    EXPECT_EQ(adjacent[0]->Pos(), GridCell(0, 0));
    EXPECT_EQ(adjacent[1]->Pos(), GridCell(0, 1));
    EXPECT_EQ(adjacent[2]->Pos(), GridCell(1, 0));
    // The corner has 8 places around it and 3 real cells. With itself and the missing ones that
    // makes 9, without itself 8, and without the missing ones 3.
    EXPECT_EQ(corner->EnumerateAroundCells(true, true).size(), 9u);
    EXPECT_EQ(corner->EnumerateAroundCells(false, true).size(), 8u);
    const auto around = corner->EnumerateAroundCells(false, false);
    ASSERT_EQ(around.size(), 3u);
    EXPECT_EQ(around[2]->Pos(), GridCell(1, 1));
    EXPECT_EQ(board.GetCell({4, 4})->EnumerateAroundCells(false, false).size(), 8u);
    // A diagonal is no adjacent direction, and the call then gives back the cell it was asked on.
    EXPECT_EQ(corner->GetAdjCell(GridDir::DOWN_RIGHT).Get(), corner.Get());
    EXPECT_EQ(corner->GetAdjCell(GridDir::DOWN)->Pos(), GridCell(1, 0));
}

TEST_F(CoreBoardTest, BrokenBoardDataIsALoadErrorNeverAWildIndex) {
    struct Case {
        const char* what;
        std::function<void(BoardLevelMech&)> spoil;
        const char* message;
    };
    const Case cases[] = {
        {"cell below the area",
         [](BoardLevelMech& b) {
             // The area has rows 0 to 2, so row 3 is the first one outside.
             b.EnabledCells.push_back({3, 0});
         },
         "lies outside the board area!"},
        {"negative cell",
         [](BoardLevelMech& b) {
             b.EnabledCells.push_back({0, -1});
         },
         "lies outside the board area!"},
        {"negative count", [](BoardLevelMech& b) { b.Area = GridRect(0, 0, -2, 3); }, "invalid board area"},
        {"moved area", [](BoardLevelMech& b) { b.Area = GridRect(1, 0, 3, 3); }, "invalid board area"},
        {"huge area", [](BoardLevelMech& b) { b.Area = GridRect(0, 0, 100000, 100000); }, "is too large!"},
    };
    for (const Case& c : cases) {
        // A new level per case, so that one case's damage doesn't reach the next.
        auto level = MakeLevel(3, 3);
        c.spoil(*level->BoardMech());
        EXPECT_NE(ErrorOfLoad(level).find(c.message), std::string::npos) << c.what;
    }
    // The same round still loads a good level after the failed loads.
    EXPECT_EQ(ErrorOfLoad(MakeLevel(3, 3)), "loaded");
}

TEST_F(CoreBoardTest, CoreTilesGetIdsFromOneAndAreCheckedOnAndOffTheBoard) {
    Board& board = LoadBoard(MakeLevel(3, 3));
    auto watcher = Core::MakeShared<BoardWatcher>();
    board.listener = watcher;
    auto first = NewPiece(board);
    auto second = NewPiece(board, 0);
    EXPECT_EQ(first->Id(), 1);
    EXPECT_EQ(second->Id(), 2);
    EXPECT_EQ(GetApi().EnumerateExistentTiles().size(), 2u);

    board.LoadTileInCell(first, {1, 2});
    EXPECT_EQ(first->Pos(), GridPoint(1, 2));
    EXPECT_EQ(first->fixedCell.Get(), board.GetCell({1, 2}).Get());
    EXPECT_EQ(board.GetCell({1, 2})->fixedTile.Get(), first.Get());
    EXPECT_EQ(first->ToString(), "(id1,noColor,1.000,2.000)");
    M3Exception::ResetFirstErrorForTesting();
    // The piece is already on the board, so a second cell is refused.
    EXPECT_THROW(board.LoadTileInCell(first, {0, 0}), M3Exception);
    EXPECT_THROW(board.LoadTileInCell(second, {3, 0}), std::out_of_range);
    // The failed load must leave no trace: the piece is not marked as on the board and the board's
    // list still has one tile.
    EXPECT_FALSE(second->isOnBoard);
    EXPECT_EQ(board.tiles.size(), 1u);

    board.AddTile(second);
    board.RemoveTile(second, true);
    M3Exception::ResetFirstErrorForTesting();
    try {
        board.RemoveTile(second, false);
        FAIL() << "removed twice";
    } catch (const M3Exception& error) {
        EXPECT_TRUE(std::string(error.what()).ends_with("tile is not on board!"));
    }
    // Loading `first` into its cell was not told to the listener, and neither was the refused
    // second removal.
    EXPECT_EQ(watcher->heard, (std::vector<std::string>{"added 2", "removed 2 silently"}));

    second->Release();
    EXPECT_TRUE(second->isInPool);
    EXPECT_EQ(pool->StoredItemCount(), 1u);
    M3Exception::ResetFirstErrorForTesting();
    try {
        GetApi().ReleaseTile(*second, *pool);
        FAIL() << "released twice";
    } catch (const M3Exception& error) {
        EXPECT_TRUE(std::string(error.what()).ends_with("tile already released!"));
    }
    // Still one: a piece stored twice could be handed out to two users at once.
    EXPECT_EQ(pool->StoredItemCount(), 1u);
}

TEST_F(CoreBoardTest, ClearReleasesTheBoardsTilesAndRestartsTheIds) {
    Board& board = LoadBoard(MakeLevel(3, 3));
    auto piece = NewPiece(board);
    board.LoadTileInCell(piece, {0, 0});
    round->Clear();
    EXPECT_TRUE(piece->isInPool);
    EXPECT_FALSE(piece->isOnBoard);
    // A released piece gives up its id, and the next load counts from 1 again.
    EXPECT_EQ(piece->Id(), 0);
    EXPECT_TRUE(GetApi().EnumerateExistentTiles().empty());
    Board& again = LoadBoard(MakeLevel(3, 3));
    EXPECT_EQ(NewPiece(again)->Id(), 1);
}

TEST_F(CoreBoardTest, TheNearestCellRoundsHalvesToEven) {
    Board& board = LoadBoard(MakeLevel(3, 3));
    auto piece = NewPiece(board);
    piece->Move(GridPoint(2.5f, 1.5f));
    // 2.5 goes down to 2 and 1.5 goes up to 2; rounding halves away from zero would give row 3.
    EXPECT_EQ(piece->NearestGridCell(), GridCell(2, 2));
    piece->Move(GridPoint(0.49f, 0.51f));
    EXPECT_EQ(piece->NearestGridCell(), GridCell(0, 1));
}

TEST_F(CoreBoardTest, AStateSnapshotBringsBackTilesCellsAndTheGenerator) {
    // Snapshots are off by default in the test registry, and the fixture's reset turns them off
    // again.
    Registry::statesSupported = true;
    Board& board = LoadBoard(MakeLevel(3, 3));
    auto fixed = NewPiece(board, 0);
    auto loose = NewPiece(board, 0);
    board.LoadTileInCell(fixed, {1, 1});
    board.AddTile(loose);
    // Moves the generator on, so the saved seed is not simply the level's starting seed.
    GetApi().Random().GetValue();
    auto state = round->CreateState();
    round->SaveState(*state);
    const auto seed = GetApi().Random().CurrentSeed();

    // From here to the load, everything the snapshot holds is changed: one tile is gone, the other
    // moved, and the generator has advanced.
    board.RemoveTile(loose, false);
    loose->Release();
    fixed->Move(GridPoint(2, 2));
    GetApi().Random().GetValue();
    round->LoadState(*state);

    EXPECT_EQ(GetApi().Random().CurrentSeed(), seed);
    ASSERT_EQ(board.tiles.size(), 2u);
    // Read from the cell and not through `fixed`, because what counts is the tile that the board
    // holds after the load.
    const auto& restored = board.GetCell({1, 1})->fixedTile;
    ASSERT_TRUE(restored);
    EXPECT_EQ(restored->Id(), 1);
    EXPECT_EQ(restored->Pos(), GridPoint(1, 1));
    EXPECT_TRUE(restored->isOnBoard);
    EXPECT_EQ(board.tiles[0].Get(), restored.Get());
    EXPECT_EQ(board.tiles[1]->Id(), 2);
    EXPECT_EQ(GetApi().EnumerateExistentTiles().size(), 2u);
    // The id counter is restored too: 1 and 2 are taken, so the next piece gets 3.
    EXPECT_EQ(NewPiece(board)->Id(), 3);
}

TEST(TileVariantTest, EqualByBothPartsAndNamedByTheRegisteredMech) {
    // There is no fixture here, so the test itself clears the shared state before and after.
    CoreFixture::Reset();
    auto registry = BaseM3::Create<Registry>();
    EXPECT_EQ((TileVariant{20, 3}), (TileVariant{20, 3}));
    EXPECT_NE((TileVariant{20, 3}), (TileVariant{21, 3}));
    // 20 << 6 is 1280, and 1280 ^ 3 is 1283.
    EXPECT_EQ((TileVariant{20, 3}).HashCode(), 3 ^ (20 << 6));
    // The name is looked up by mech id, which is why a registry has to exist.
    EXPECT_EQ((TileVariant{20, 3}).ToString(), "probe-a.3");
    CoreFixture::Reset();
}

}  // namespace
}  // namespace Quorlin::Engines::CoreTest
