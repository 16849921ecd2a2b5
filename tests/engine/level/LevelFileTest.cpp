/*
 * Checks how level files become levels: the text is parsed, project and versions are compared, a
 * reader is chosen for each block by id and version, and the result is loaded into a Level. Most
 * tests take the standard six-tile file, change one block and look at either the imported values
 * or the error. EngineError runs a call and returns the code and message of the error it raised.
 * Backup objects and files fetched by address enter through LevelImporterFactory and give the same
 * kind of importer.
 */
#include <gtest/gtest.h>

#include <map>

#include "engine/core/grid/GridDir.h"
#include "engine/core/level/BoardLevelMech.h"
#include "engine/core/levelfile/BoardMechBlocks.h"
#include "engine/core/replay/BaseLevelReplay.h"
#include "engine/level/LevelTestSupport.h"
#include "engine/rules/level/BarLevelMech.h"
#include "engine/rules/level/GoldenShellLevelMech.h"
#include "engine/rules/level/ShuffleLevelMech.h"
#include "engine/rules/level/SimpleTileLevelMech.h"
#include "engine/rules/level/SingleTileLevelMech.h"
#include "engine/rules/level/TileStackLevelMech.h"
#include "engine/rules/levelfile/BackupLevelImporter.h"
#include "engine/rules/levelfile/LevelImporterFactory.h"
#include "engine/rules/levelfile/MjBoardMechBlocks.h"
#include "engine/rules/levelfile/TileStackMechBlocks.h"

namespace Quorlin::Engines::LevelTesting {
namespace {

class LevelFileTest : public ::testing::Test {
protected:
    void SetUp() override { EnsureRegistry(); }

    // Six tiles make two whole triples, a small valid file for the other helpers and tests to
    // alter.
    static LevelFile Standard() { return StandardLevel(FlatTiles(6)); }
    static LevelFile Without(const std::string& blockId) {
        auto file = Standard();
        std::erase_if(file.data.blocks, [&](const auto& block) { return block.id == blockId; });
        return file;
    }
    // The old block is removed before the new one is added, so the file does not hold two blocks
    // with one id. The file is passed by value, so the caller's copy stays as it was.
    static LevelFile WithBlock(LevelFile file, const std::string& id, int reqVer, const std::string& data) {
        std::erase_if(file.data.blocks, [&](const auto& block) { return block.id == id; });
        file.Block(id, reqVer, data);
        return file;
    }
};

TEST_F(LevelFileTest, FilesThatCannotBeReadGiveTheirCodeAndText) {
    auto foreign = Standard();
    foreign.data.project = "abc";
    // Version 4 is above the core version 3 that the registry reports, which gives code 4 for this
    // block.
    auto coreBoard = WithBlock(Standard(), "board", 4, "{}");
    auto legacyBoard = coreBoard;
    // With a build core version of 0 the version comparison does not stop the block; it gets as
    // far as the reader lookup, which has nothing for version 4 and fails with code 0.
    legacyBoard.data.buildCoreVer = 0;
    struct Case {
        std::string text;
        int code;
        std::string message;
    };
    // The cases follow the stages of reading: empty text, text that does not parse, a missing
    // buildVer, a wrong project, then block versions and block ids. "shuffle" at version 4 exceeds
    // the game version 3 and gives code 5, while hidden-tile at version 1 passes that check but
    // has no reader.
    const std::vector<Case> cases = {
        {"", 1, "[JsonLevelImporter] Source JSON is null or empty!"},
        {"{}", 3, "[JsonLevelImporter] Invalid buildVer!"},
        {"[", 2, "[JsonLevelImporter] Source JSON is invalid!"},
        {R"({"buildVer":1,"blocks":5})", 2, "Source JSON is invalid!"},
        {foreign.Text(), 7, "Wrong project (got:abc, need:lumora)!"},
        {coreBoard.Text(), 4, "CoreVersion 4+ required for mech: board!"},
        {legacyBoard.Text(), 0, "[BaseBlockImporterFactory] Can't create importer for block: board, for version: 4"},
        {WithBlock(Standard(), "shuffle", 4, "{}").Text(), 5, "Version 4+ required for mech: shuffle!"},
        {WithBlock(Standard(), "hidden-tile", 1, "{}").Text(), 0,
         "Can't create importer for block: hidden-tile, for version: 1"},
        {WithBlock(Standard(), "shuffles", 1, "{}").Text(), 0,
         "Can't create importer for block: shuffles, for version: 1"},
    };
    for (const auto& c : cases) {
        auto [code, message] = EngineError([&] { JsonLevelImporter(c.text, "x.json", 0); });
        EXPECT_EQ(code, c.code) << c.text;
        EXPECT_NE(message.find(c.message), std::string::npos) << message;
        // Searching backwards from position 0 matches at the very start or not at all. The prefix
        // shows that the error was built in full and is not the short text of a subsequent one.
        EXPECT_EQ(message.rfind("M3 Error! [", 0), 0u) << message;
    }
}

TEST_F(LevelFileTest, BlocksOfUnknownShapeOrMissingBlocksFail) {
    // A newer hidden-tile block is read; a "data" that is not its record is the reader's error.
    EXPECT_NO_THROW(JsonLevelImporter(WithBlock(Standard(), "hidden-tile", 3, "{\"genPerc\":10}").Text(), "", 0));
    // The block and its version are fine, but a text stands where a number belongs, so the JSON
    // layer's own error comes through and not an engine error.
    EXPECT_THROW(JsonLevelImporter(WithBlock(Standard(), "shuffle", 1, "{\"difficulty\":\"hard\"}").Text(), "", 0),
                 Core::JsonError);
    // No descriptor makes a stand-in for a block that must be there.
    EXPECT_ANY_THROW(JsonLevelImporter(Without("single-tile").Text(), "", 0));
    EXPECT_ANY_THROW(JsonLevelImporter(Without("board").Text(), "", 0));
}

TEST_F(LevelFileTest, BlocksAreReadByTheirVersion) {
    // Each entry gives tile id, position number and layer. Position 52 is 3 * 16 + 4, and the two
    // parts are half steps, which gives the point (1.5, 2.0) checked below.
    auto file = StandardLevel({{5, 17, 0}, {6, 52, 2}});
    // A version 3 cell number is row times column count plus column: with 8 columns, 9 is (1,1)
    // and 79 is (9,7), the last cell of the area.
    file = WithBlock(file, "board", 3, R"({"rowCount":10,"colCount":8,"cells":[0,9,79]})");
    file = WithBlock(file, "simple-tile", 2, R"({"tileIds":[5,6],"customTiles":[{"i":7,"m":2}]})");
    // Difficulty is stored in hundredths and may go past 100, so 250 becomes 2.5.
    file = WithBlock(file, "shuffle", 1, R"({"difficulty":250})");
    file.Block("tile-stack", 1, R"({"stacks":[{"p":17,"d":2,"il":[3,4]}]})");
    Level level;
    ImportLevel(file.Text(), level);

    const auto& board = *level.BoardMech();
    EXPECT_EQ(board.Area, GridRect(0, 0, 10, 8));
    EXPECT_EQ(board.EnabledCells, (std::vector<GridCell>{{0, 0}, {1, 1}, {9, 7}}));
    EXPECT_FLOAT_EQ(level.GetMech<ShuffleLevelMech>(false)->DifficultyCoef(), 2.5f);
    // Plain ids come first with mark 0, and the custom tile follows with its fixed mark 2.
    EXPECT_EQ(level.GetMech<SimpleTileLevelMech>(false)->Tiles,
              (std::vector<SimpleTileLevelMech::Tile>{{5, 0}, {6, 0}, {7, 2}}));
    const auto& entries = level.GetMech<SingleTileLevelMech>(false)->Entries;
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[1].Pos(), GridPoint(1.5f, 2.0f));
    EXPECT_EQ(entries[1].LayerIndex(), 2);
    const auto& stacks = level.GetMech<TileStackLevelMech>(false)->Stacks;
    ASSERT_EQ(stacks.size(), 1u);
    // Position 17 is 1 * 16 + 1, half a step in both directions.
    EXPECT_EQ(stacks[0].Pos(), GridPoint(0.5f, 0.5f));
    // Comparing addresses checks that the stack refers to the shared DOWN object and not to an
    // equal copy.
    EXPECT_EQ(&stacks[0].Dir(), &GridDir::DOWN);
    EXPECT_EQ(stacks[0].TileIds(), (std::vector<int>{3, 4}));
}

TEST_F(LevelFileTest, LegacyBoardsAndPrefixedIds) {
    // Version 1 ignores the row and column counts and uses a fixed area of 9 by 11. Cell 12 is
    // therefore 1 * 11 + 1, the cell (1,1).
    const std::string board = R"({"rowCount":3,"colCount":4,"cells":[12]})";
    auto current = WithBlock(Standard(), "board", 1, board);
    auto legacy = WithBlock(Standard(), "board", 1, R"({"rowCount":3,"colCount":4,"cells":[11]})");
    // The same version 1 block in a file of core version 0 does use its own size: with 4 columns,
    // cell 11 is 2 * 4 + 3, the cell (2,3).
    legacy.data.buildCoreVer = 0;
    Level level;
    ImportLevel(current.Text(), level);
    EXPECT_EQ(level.BoardMech()->Area, GridRect(0, 0, 9, 11));
    EXPECT_EQ(level.BoardMech()->EnabledCells, std::vector<GridCell>{GridCell(1, 1)});
    // The level is emptied before it takes another import, here and in the steps below.
    level.Clear();
    ImportLevel(legacy.Text(), level);  // read as version 3
    EXPECT_EQ(level.BoardMech()->Area, GridRect(0, 0, 3, 4));
    EXPECT_EQ(level.BoardMech()->EnabledCells, std::vector<GridCell>{GridCell(2, 3)});

    // An id with the "mech:" prefix leads to the same reader as the bare name.
    auto prefixed = Without("shuffle").Block("mech:shuffle", 1, R"({"difficulty":37})");
    level.Clear();
    ImportLevel(prefixed.Text(), level);
    EXPECT_FLOAT_EQ(level.GetMech<ShuffleLevelMech>(false)->DifficultyCoef(), 0.37f);
    level.Clear();
    // A missing difficulty is no error and reads as 0.
    ImportLevel(Without("shuffle").Block("shuffle", 1, "{}").Text(), level);
    EXPECT_EQ(level.GetMech<ShuffleLevelMech>(false)->DifficultyCoef(), 0.0f);
}

TEST_F(LevelFileTest, OptionalMechsFollowTheirBlocks) {
    auto plain = Standard();
    auto extra = Standard().Block("tile-stack", 1, R"({"stacks":[]})").Block("hidden-tile", 3, R"({"genPerc":10})");
    EXPECT_TRUE(JsonLevelImporter(plain.Text(), "", 0).EnumerateExtraMechIds().empty());
    EXPECT_EQ(JsonLevelImporter(extra.Text(), "", 0).EnumerateExtraMechIds(), (std::vector<int>{33, 38}));

    Level level;
    // Seed, level id and page get values other than 0, so the checks after Clear can tell a reset
    // from an untouched default.
    level.LoadRandomSeed(77);
    level.levelId = 4;
    level.pageIndex = 1;
    ImportLevel(plain.Text(), level);
    std::vector<int> ids;
    for (const auto& mech : level.Mechs()) ids.push_back(mech->id);
    // The mechs of a level follow the registry's order, not the order of the blocks or of the ids,
    // which is why 37 stands before 20.
    EXPECT_EQ(ids, (std::vector<int>{1, 22, 37, 20, 21, 30, 32}));
    EXPECT_FALSE(level.HasOptionalMech(33));
    EXPECT_FALSE(level.HasOptionalMech(38));
    // With true a missing mech gives null; with false, as in the call after Clear below, it raises
    // an engine error.
    EXPECT_EQ(level.GetMech<TileStackLevelMech>(true), nullptr);
    EXPECT_FALSE(level.GetMech<BarLevelMech>(false)->HasLockedSlot());
    EXPECT_FALSE(level.GetMech<GoldenShellLevelMech>(false)->Enabled());

    level.Clear();
    EXPECT_EQ(level.RandomSeed(), 0);
    EXPECT_EQ(level.levelId, 0);
    EXPECT_EQ(level.pageIndex, 0);
    EXPECT_EQ(level.Replay().Mode(), ReplayMode::Record);
    auto [code, message] = EngineError([&] { level.GetMech<BarLevelMech>(false); });
    EXPECT_NE(message.find("cant get mech item for: "), std::string::npos) << message;

    ImportLevel(extra.Text(), level);
    // Tile-stack comes last in the registry's order, so it closes the list although its block was
    // added before the hidden-tile block.
    EXPECT_EQ(level.Mechs().back()->id, 33);
    EXPECT_TRUE(level.HasOptionalMech(38));
    EXPECT_TRUE(level.IncludesMech(*BaseM3::Instance()->FindMechById(33)));
}

TEST_F(LevelFileTest, FilesOnDiskAreNamedByTheirPath) {
    const std::string path = "tests/fixtures/levels/level_1_1.json";
    EXPECT_EQ(LevelImporterFactory::CreateImporterFromFile(path)->GetFileName(), path);
    auto [code, message] =
        EngineError([] { LevelImporterFactory::CreateImporterFromFile("tests/fixtures/levels/none.json"); });
    // A file that is not there ends with code 1, the same code as an empty source text.
    EXPECT_EQ(code, 1) << message;
}

TEST_F(LevelFileTest, BackupDataIsReadByTheVersionOfItsObjects) {
    // Backup data holds objects instead of text, and the class of an object stands for its block
    // version. Cell 5 with 4 columns is 1 * 4 + 1, the cell (1,1).
    auto board = Core::MakeShared<BoardMechBlockDataV3>();
    board->rowCount = 3;
    board->colCount = 4;
    board->cells = {5};
    auto stacks = Core::MakeShared<TileStackMechBlockDataV1>();
    // The ids may be written with or without the prefix, as in a file.
    BackupLevelData backup{{{"board", board}, {"mech:tile-stack", stacks}}};
    auto importer = LevelImporterFactory::CreateImporterFromBackup(backup, "kept", 1);
    EXPECT_EQ(importer->GetFileName(), "kept");
    EXPECT_EQ(importer->GetLevelPreprod(), 1);
    EXPECT_EQ(importer->EnumerateExtraMechIds(), std::vector<int>{33});
    // No blocks are added for the mechs every level has.
    EXPECT_FALSE(importer->HasMech(21));
    const auto& area = importer->GetMech<IBoardLevelMechImporter>();
    EXPECT_EQ(area.GetBoardArea(), GridRect(0, 0, 3, 4));
    EXPECT_EQ(area.EnumerateEnabledBoardCells(), std::vector<GridCell>{GridCell(1, 1)});

    // A backup that lacks the board block fails as soon as the importer is built.
    auto [code, message] = EngineError([&] { BackupLevelImporter({{{"mech:tile-stack", stacks}}}, "", 0); });
    EXPECT_NE(message.find("\ncant find mech block importer for:\n"), std::string::npos) << message;
    auto [nullCode, nullMessage] = EngineError([&] { BackupLevelImporter({{{"board", nullptr}}}, "", 0); });
    EXPECT_NE(nullMessage.find("has no data"), std::string::npos) << nullMessage;
    // A data object of another block's class is refused.
    BackupLevelData mixed{{{"board", board}, {"shuffle", Core::MakeShared<MjBoardMechBlockDataV1>()}}};
    // The class does not match the block id, and the failed reference cast surfaces as
    // std::bad_cast, not as an engine error.
    EXPECT_THROW(BackupLevelImporter(mixed, "", 0), std::bad_cast);
}

// A fetcher that answers every address from a table, at once.
class TableFetcher : public ILevelFileFetcher {
public:
    std::map<std::string, std::string> files;
    // The callback runs before Get returns, so a test can read its answers without waiting. An
    // address missing from the table gives the error text a web request would.
    void Get(const std::string& address, Done done) override {
        auto it = files.find(address);
        if (it == files.end())
            done(false, "", "HTTP 404");
        else
            done(true, it->second, "");
    }
};

TEST_F(LevelFileTest, FilesFetchedByAddressCallBackWithTheImporterOrTheError) {
    auto fetcher = Core::MakeShared<TableFetcher>();
    fetcher->files = {{"good", Standard().Text()}, {"broken", "{"}};
    // The fetcher is shared by the whole factory, so it is taken out again after the loop;
    // otherwise later tests would be answered from this table.
    LevelImporterFactory::SetFileFetcher(fetcher);
    std::map<std::string, std::string> answers;
    for (const std::string address : {"good", "broken", "missing"}) {
        // The broken file raises an engine error, which has its full text just when no earlier
        // error came since the last reset.
        M3Exception::ResetFirstErrorForTesting();
        LevelImporterFactory::CreateImporterFromFileAsync(
            address, LevelImporterFactory::AsyncDone::Unowned(
                         [&, address](Core::Shared<IBaseLevelImporter> importer, const std::string& error) {
                             // The address is captured by copy and the answers by reference, so
                             // each reply lands under its own key.
                             answers[address] = importer ? "importer " + importer->GetFileName() : error;
                         }));
    }
    LevelImporterFactory::SetFileFetcher(nullptr);
    EXPECT_EQ(answers["good"], "importer good");
    EXPECT_EQ(answers["broken"], "error: M3 Error! [JsonLevelImporter] Source JSON is invalid!");
    EXPECT_EQ(answers["missing"], "error: HTTP 404");
}

// Numbers that the round could not hold (cells outside the area, sizes that cannot be, a tile
// in two places) stop the import with an engine error.
TEST_F(LevelFileTest, NumbersOutsideWhatARoundCanHoldAreErrors) {
    auto board = [](const std::string& data) { return WithBlock(Standard(), "board", 3, data); };
    auto twice = Standard();
    twice = WithBlock(twice, "single-tile", 1, SingleTiles({{1, 0, 0}, {2, 2, 0}, {1, 4, 0}}));
    // Tile 3 already lies on the board as a single tile, so the stack would place it a second
    // time; tile 7 is new and does no harm.
    auto stackedTwice = Standard().Block("tile-stack", 1, R"({"stacks":[{"p":40,"d":2,"il":[7,3]}]})");
    auto listedTwice = WithBlock(Standard(), "simple-tile", 2, R"({"tileIds":[1,2,3,4,5,6,2]})");
    struct Case {
        std::string name;
        LevelFile file;
        std::string message;
    };
    // Most limits are tried one step outside: a 10 by 8 area ends at cell 79, so 80 fails, and the
    // fixed 9 by 11 area ends at 98, so 99 fails. With no columns even cell 0 lies outside.
    // Impossible sizes are refused although their cell lists are empty, and the hidden share must
    // not go below 0 or above 100.
    const std::vector<Case> cases = {
        {"cell past the area", board(R"({"rowCount":10,"colCount":8,"cells":[80]})"), "cell number 80"},
        {"negative cell", board(R"({"rowCount":10,"colCount":8,"cells":[-1]})"), "cell number -1"},
        {"no columns", board(R"({"rowCount":10,"colCount":0,"cells":[0]})"), "cell number 0"},
        {"negative rows", board(R"({"rowCount":-3,"colCount":8,"cells":[]})"), "board size -3x8"},
        {"huge area", board(R"({"rowCount":100000,"colCount":100000,"cells":[]})"), "board size 100000x100000"},
        {"legacy area", WithBlock(Standard(), "board", 1, R"({"cells":[99]})"), "cell number 99"},
        {"negative variations", WithBlock(Standard(), "mj-board", 1, R"({"variationCount":-1})"), "variationCount -1"},
        {"huge variations", WithBlock(Standard(), "mj-board", 2, R"({"variationCount":2000000000})"),
         "variationCount 2000000000"},
        {"negative hidden share", Standard().Block("hidden-tile", 3, R"({"genPerc":-5})"), "genPerc -5"},
        {"hidden share over all", Standard().Block("hidden-tile", 3, R"({"genPerc":101})"), "genPerc 101"},
        {"placed twice", twice, "tile id1 is placed twice!"},
        {"single and stacked", stackedTwice, "tile id3 is placed twice!"},
        {"listed twice", listedTwice, "tile id2 is listed twice!"},
    };
    for (const auto& c : cases) {
        // A new level per case keeps what a stopped import may have left behind out of the next
        // one.
        Level level;
        auto [code, message] = EngineError([&] { ImportLevel(c.file.Text(), level); });
        EXPECT_NE(message.find(c.message), std::string::npos) << c.name << ": " << message;
    }
    // The largest area and the legacy area's last cell still import.
    Level level;
    // Cell 9999 is the last one of a 100 by 100 area, 99 * 100 + 99.
    EXPECT_NO_THROW(ImportLevel(board(R"({"rowCount":100,"colCount":100,"cells":[9999]})").Text(), level));
    level.Clear();
    EXPECT_NO_THROW(ImportLevel(WithBlock(Standard(), "board", 1, R"({"cells":[98]})").Text(), level));
}

}  // namespace
}  // namespace Quorlin::Engines::LevelTesting
