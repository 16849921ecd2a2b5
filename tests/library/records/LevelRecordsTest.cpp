/*
 * Checks the level table that is indexed by order, the check of level files, and the fixed table
 * of default tiles. Both tables hold empty entries where no record fits, so a reader has to test
 * an entry before using it.
 */
#include <stdexcept>

#include "library/records/RecordsFixture.h"
#include "library/records/level/LevelLibrary.h"
#include "library/records/level/TileLibrary.h"

namespace Quorlin::Game::RecordTests {
namespace {

using LevelRecordsTest = RecordsTest;

TEST_F(LevelRecordsTest, LevelsArePlacedByTheirOrderForEachDataSet) {
    Load(R"("level":[{"id":10,"order":3,"files":["a"]},{"id":11,"order":0,"files":["b"]},
                     {"id":12,"order":1,"files":["c"]},{"id":13,"order":1,"files":["d"]}])");
    auto& byOrder = LevelLibrary::Instance()->LevelsByOrder();
    // The size is the highest order plus one, here 3 + 1; no level has order 2, so that entry
    // stays empty.
    ASSERT_EQ(byOrder.size(), 4u);
    EXPECT_EQ(byOrder[0]->id, 11);
    EXPECT_EQ(byOrder[1]->id, 13) << "a later record of the same order wins";
    EXPECT_FALSE(byOrder[2]);
    EXPECT_EQ(byOrder[3]->id, 10);

    Load(R"("level":[{"id":20,"order":99999,"files":["x"]}])");
    auto& next = LevelLibrary::Instance()->LevelsByOrder();
    ASSERT_EQ(next.size(), 100000u);
    EXPECT_EQ(next[99999]->id, 20);

    // The nearest values on either side of the accepted 0 to 99999. Load stands outside the try,
    // so the error has to come from building the table.
    for (const char* order : {"100000", "-1"}) {
        Load(std::string(R"("level":[{"id":1,"order":)") + order + R"(,"files":["x"]}])");
        try {
            LevelLibrary::Instance()->LevelsByOrder();
            ADD_FAILURE() << order;
        } catch (const std::exception& error) {
            EXPECT_EQ(std::string(error.what()), std::string("invalid level order: ") + order);
        }
    }
}

TEST_F(LevelRecordsTest, LevelsNeedEveryFileNamed) {
    Load(R"("level":[{"id":1,"order":1,"files":["a","b"]},{"id":2,"order":2},{"id":3,"order":3,"files":["a",""]}])");
    EXPECT_EQ(LevelLibrary::Instance()->GetItem(2)->PageCount(), 0) << "a missing list is empty";
    EXPECT_FALSE(IsValid());
    EXPECT_TRUE(log.Has(Core::LogType::Error, "Уровень id2 - нет файлов!"));
    EXPECT_TRUE(log.Has(Core::LogType::Error, "Уровень id3 - один из файлов не задан!"));
    EXPECT_FALSE(log.Has(Core::LogType::Error, "Уровень id1"));
}

TEST_F(LevelRecordsTest, DefaultTilesAreIdsOneToSixteen) {
    Load(R"("tile":[{"id":3,"groupId":1},{"id":1,"groupId":1},{"id":2,"groupId":2},{"id":17}])");
    auto& tiles = TileLibrary::Instance()->DefaultItems();
    // The table has 16 entries whatever the data holds. A tile sits at its id minus one, so id 3
    // is at index 2, and id 17 is left out.
    ASSERT_EQ(tiles.size(), 16u);
    EXPECT_EQ(tiles[0]->id, 1);
    EXPECT_EQ(tiles[2]->id, 3);
    EXPECT_FALSE(tiles[3]);
    EXPECT_FALSE(tiles[15]);
    EXPECT_THROW(Load(R"("tile":[{"id":1},{"id":1}])"), std::exception) << "a repeated tile id fails its load";
}

}  // namespace
}  // namespace Quorlin::Game::RecordTests
