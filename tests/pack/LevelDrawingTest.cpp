/*
 * Checks how a level drawn as text becomes the engine's page files, and which drawings are
 * refused. ReadLevelDrawing turns the text into pages of single tiles and stacks, and
 * LevelPageJson writes a page as a list of blocks. The helpers Member and Block dig those blocks
 * out again for comparison. Refusals arrive as ContentError with a reason and the blamed line, and
 * CheckLevelRecords compares the level library with the pages that were drawn.
 */
#include <gtest/gtest.h>

#include <string>

#include "base/fields/Json.h"
#include "pack/ContentError.h"
#include "pack/LevelDrawing.h"

namespace Quorlin::Game::Pack {
namespace {

// A missing key gives a shared empty tree instead of a null pointer, so lookups can be chained and
// a wrong path shows up as a failed comparison. The tree is static because a reference to it is
// returned.
const Core::FieldTree& Member(const Core::FieldTree& tree, std::string_view key) {
    static const Core::FieldTree none;
    const auto* found = tree.Find(key);
    return found ? *found : none;
}

/// The document of a block of a written level file, by its id; a null tree when absent.
Core::FieldTree Block(const std::string& levelJson, const std::string& id) {
    const auto level = Core::Json::ParseTree(levelJson);
    // A block's data is JSON text inside a JSON string, so it has to be parsed a second time.
    for (const auto& block : Member(*level, "blocks").Items())
        if (Member(block, "id").Text() == id) return *Core::Json::ParseTree(Member(block, "data").Text());
    return {};
}

// Singles come layer by layer and row by row, stacks after them bottom up; a shifted layer lies half
// a cell further down and right; ids count from 1 in that order.
TEST(LevelDrawingTest, ListsTilesInTheOrderTheyLieAndWritesTheEngineBlocks) {
    // Five single tiles lie on the first layer, three in the first row and two in the next, and
    // one on the shifted layer. The digit 3 draws a stack of three.
    const auto level = ReadLevelDrawing(
        "# two layers and a stack\nlevel 4\npage\nmarks 2\nhidden 20\nstacks right\n"
        "layer\no.o  o\n\noo.3\nlayer shift 1 1\no\n",
        "x.level");
    ASSERT_EQ(level.pages.size(), 1u);
    const auto& page = level.pages[0];
    ASSERT_EQ(page.singles.size(), 6u);
    EXPECT_EQ(page.singles[3].halfRow, 2);  // blanks and blank lines are no cells and no rows
    EXPECT_EQ(page.singles[5].layer, 1);
    EXPECT_EQ(page.singles[5].halfRow, 1);
    EXPECT_EQ(page.singles[5].halfCol, 1);
    // Six singles and a stack of three.
    EXPECT_EQ(page.TileCount(), 9);
    EXPECT_EQ(level.PageFileName(0), "level_4_1.json");

    const std::string json = LevelPageJson(page);
    // The position p is 16 times the half row plus the half column. The fourth tile, at half row 2
    // and half column 0, gets 32; the shifted one at 1, 1 gets 17.
    EXPECT_EQ(Core::Json::WriteTree(Member(Block(json, "single-tile"), "entries")),
              R"([{"i":1,"p":0,"l":0},{"i":2,"p":4,"l":0},{"i":3,"p":6,"l":0},{"i":4,"p":32,"l":0},)"
              R"({"i":5,"p":34,"l":0},{"i":6,"p":17,"l":1}])");
    // The stack stands in the fourth cell of the second row: 2 * 16 + 6 = 38. Its ids 7 to 9
    // follow the six singles, although the shifted single lies on a later layer.
    EXPECT_EQ(Core::Json::WriteTree(Member(Block(json, "tile-stack"), "stacks")), R"([{"p":38,"d":1,"il":[7,8,9]}])");
    EXPECT_EQ(Member(Block(json, "hidden-tile"), "genPerc").UInt(), 20u);
    EXPECT_EQ(Member(Block(json, "mj-board"), "variationCount").UInt(), 2u);
}

// A custom page fixes every picture by letter and the board mech reads it in custom mode.
TEST(LevelDrawingTest, CustomPagesFixThePictures) {
    const auto level = ReadLevelDrawing("level 1\npage\ncustom\nlayer\naaabbb\n", "x.level");
    const std::string json = LevelPageJson(level.pages[0]);
    EXPECT_EQ(Member(Block(json, "mj-board"), "customVariations").UInt(), 1u);
    // The drawing has no marks line; the two letters used give the count.
    EXPECT_EQ(Member(Block(json, "mj-board"), "variationCount").UInt(), 2u);
    EXPECT_EQ(Core::Json::WriteTree(Member(Block(json, "simple-tile"), "customTiles")),
              R"([{"i":1,"m":1},{"i":2,"m":1},{"i":3,"m":1},{"i":4,"m":2},{"i":5,"m":2},{"i":6,"m":2}])");
}

TEST(LevelDrawingTest, RefusesWhatTheDealerCannotPromiseToSolve) {
    const std::string head = "level 3\npage\nmarks 2\n";
    const std::string row = "oooooo\n";
    const struct {
        std::string text;
        int line;
        std::string reason;
    } faults[] = {
        {head + "layer\nooooo\n", 2, "5 tiles: not whole triples"},
        // The shifted layer's tile lies over the stack, which the file lists after it.
        {head + "layer\n2ooo\nlayer shift 1 1\no\n", 5, "overlaps one listed before it"},
        {"level 3\npage\nmarks 2\nlayer\n" + std::string(10, 'o') + "\n", 5, "at most 8 cells"},
        {"level 3\npage\nmarks 3\nlayer\n" + row, 2, "3 marks need at least 9 tiles"},
        {"level 3\npage\nmarks 1\n", 3, "marks is a whole number from 2 to 15"},
        {"level 3\npage\ncustom\nlayer\naabbbb\n", 2, "picture 'a' is drawn 2 times"},
        {"level 3\npage\nmarks 2\nlayer\nooo\nlayer\n2oo\n", 7, "draw them on the first layer"},
        {"level 3\npage\nmarks 2\nlayer shift 0 1\n.......o\n", 5, "off the board"},
        {"level 3\npage\nmarks 2\nlayer\nox\n", 5, "a tile is drawn as 'o'"},
        {"level 3\npage\npage\npage\n", 4, "one or two pages"},
        {"page\nmarks 2\nlayer\n" + row, 0, "no \"level ID\" line"},
        {"level 3\nmarks 2\n", 2, "a page starts with \"page\""},
        {"level 3\npage\nmarks 2\nbonus 4\n", 4, "unknown line \"bonus\""},
    };
    for (const auto& fault : faults) {
        try {
            ReadLevelDrawing(fault.text, "x.level");
            // Reached when the drawing was accepted; the text is printed to tell the cases apart.
            ADD_FAILURE() << fault.text;
        } catch (const ContentError& error) {
            EXPECT_NE(error.Reason().find(fault.reason), std::string::npos) << error.what();
            EXPECT_EQ(error.Line(), fault.line) << error.what();
        }
    }
}

// Ids fit a byte: four layers of 258 tiles that lie well are refused for the count alone.
TEST(LevelDrawingTest, TileIdsGoUpToTwoHundredFiftyFive) {
    // The layers hold 80, 63, 80 and 35 tiles, 258 together. That is 86 whole triples and well
    // over the 45 tiles that 15 marks need, so neither of those rules can refuse it first.
    std::string text = "level 5\npage\nmarks 15\nlayer\n";
    for (int row = 0; row < 10; ++row) text += "oooooooo\n";
    text += "layer shift 1 1\n";
    for (int row = 0; row < 9; ++row) text += "ooooooo\n";
    text += "layer\n";
    for (int row = 0; row < 10; ++row) text += "oooooooo\n";
    text += "layer shift 1 1\n";
    for (int row = 0; row < 5; ++row) text += "ooooooo\n";
    try {
        ReadLevelDrawing(text, "x.level");
        ADD_FAILURE();
    } catch (const ContentError& error) {
        EXPECT_NE(error.Reason().find("258 tiles: ids go up to 255"), std::string::npos) << error.what();
    }
}

TEST(LevelDrawingTest, LevelRecordsNameTheDrawnPages) {
    // Level id to the page files drawn for it; drawnBy gives the drawing each level came from.
    const std::map<int, std::vector<std::string>> pages{{1, {"level_1_1.json", "level_1_2.json"}},
                                                        {2, {"level_2_1.json"}}};
    const std::map<int, std::string> drawnBy{{1, "a.level"}, {2, "b.level"}};
    const std::string good =
        R"([{"id":1,"order":1,"files":["level_1_1.json","level_1_2.json"]},{"id":2,"order":2,"files":["level_2_1.json"]}])";
    EXPECT_NO_THROW(CheckLevelRecords(good, "level.json", pages, drawnBy));
    // In turn: a record that leaves out a drawn page, a drawn level without a record, an order
    // that differs from the id, a record without a drawing, and a document that is no list. The
    // fourth list also lacks levels 1 and 2, yet level 9 is the one reported, so a stray record is
    // reported ahead of missing ones.
    const std::pair<std::string, std::string> faults[] = {
        {R"([{"id":1,"order":1,"files":["level_1_1.json"]},{"id":2,"order":2,"files":["level_2_1.json"]}])",
         "level 1 plays the pages drawn for it"},
        {R"([{"id":1,"order":1,"files":["level_1_1.json","level_1_2.json"]}])", "no level record has id 2"},
        {R"([{"id":1,"order":3,"files":["level_1_1.json","level_1_2.json"]},{"id":2,"order":2,"files":["level_2_1.json"]}])",
         "played at the order of its id"},
        {R"([{"id":9,"order":9,"files":["level_9_1.json"]}])", "level 9 has no drawing"},
        {R"({"id":1})", "a list of level records"},
    };
    for (const auto& [text, reason] : faults) {
        try {
            CheckLevelRecords(text, "level.json", pages, drawnBy);
            ADD_FAILURE() << text;
        } catch (const ContentError& error) {
            EXPECT_NE(std::string(error.what()).find(reason), std::string::npos) << error.what();
        }
    }
}

}  // namespace
}  // namespace Quorlin::Game::Pack
