/*
 * Runs the level tool as a separate process and judges it by exit code and printed text alone. A
 * solved round is fed back as a replay, a deal is compared with a second deal of the same seed,
 * and faulty arguments must end in one line and code 2. Both output streams are read as one, so
 * stray messages count against the exact comparisons.
 */
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/level/LevelTestSupport.h"

namespace {

struct ToolRun {
    // Stays -1 when the tool could not be started or did not exit by itself, for instance when a
    // signal ended it; no real exit code is negative.
    int code = -1;
    std::string out;
};

// Runs the level tool with the arguments (already quoted for the shell); stderr goes to stdout.
ToolRun Tool(const std::string& arguments) {
    const std::string command = std::string(LUMORA_LEVEL_TOOL) + " " + arguments + " 2>&1";
    ToolRun run;
    FILE* pipe = ::popen(command.c_str(), "r");
    if (!pipe) return run;
    std::array<char, 4096> buffer{};
    while (std::size_t read = std::fread(buffer.data(), 1, buffer.size(), pipe)) run.out.append(buffer.data(), read);
    const int status = ::pclose(pipe);
    run.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

constexpr const char* kHiddenTilesLevel = "tests/fixtures/levels/level_3_1.json";  // with hidden tiles

TEST(LevelToolTest, SolvesAndReplaysWhatItSolved) {
    for (const char* slots : {"", " --slots 7"}) {
        const ToolRun solved = Tool(std::string("solve ") + kHiddenTilesLevel + " 31" + slots);
        ASSERT_EQ(solved.code, 0) << solved.out;
        ASSERT_EQ(solved.out.rfind("RLMX", 0), 0u) << solved.out;
        // The first line is the recording. The fixed head used below, RLMX0200030001, has 14
        // characters, so substr(14, 8) takes the eight that follow it.
        const std::string text = solved.out.substr(0, solved.out.find('\n'));
        // The replay command gets neither the seed nor the slot option, so the recording has to
        // carry whatever the round needs.
        const ToolRun played = Tool(std::string("replay ") + kHiddenTilesLevel + " " + text);
        EXPECT_EQ(played.code, 0);
        EXPECT_EQ(played.out, "won\n");
        // The same seed without the picks leaves the round unfinished.
        EXPECT_EQ(Tool(std::string("replay ") + kHiddenTilesLevel + " RLMX0200030001" + text.substr(14, 8) + "0000" +
                       "0100000F")
                      .out,
                  "unfinished\n");
    }
    const ToolRun deal = Tool(std::string("deal ") + kHiddenTilesLevel + " 31");
    EXPECT_EQ(deal.code, 0);
    EXPECT_EQ(deal.out.rfind("[{\"id\":", 0), 0u) << deal.out;
    EXPECT_EQ(deal.out, Tool(std::string("deal ") + kHiddenTilesLevel + " 31").out);
}

// The deal lists the board: a tile the simple-tile block names but nothing places is left out.
TEST(LevelToolTest, TheDealListsOnlyPlacedTiles) {
    using namespace Quorlin::Engines::LevelTesting;
    const auto placed = FlatTiles(12);
    auto file = StandardLevel(placed);
    file.data.blocks[3].data = TileIds(FlatTiles(13));  // ids 1..13, only 1..12 placed
    const auto path = std::filesystem::temp_directory_path() / "unplaced_tile_level.json";
    // The stream is a temporary that closes at the end of this statement, so the file is complete
    // before the tool opens it.
    std::ofstream(path) << file.Text();

    const ToolRun deal = Tool("deal " + path.string() + " 5");
    // Removed before the first ASSERT, so a failing test leaves no file behind.
    std::filesystem::remove(path);
    ASSERT_EQ(deal.code, 0) << deal.out;
    // The comma after the number keeps a longer id that starts with 13 from matching.
    EXPECT_EQ(deal.out.find("\"id\":13,"), std::string::npos) << deal.out;
    EXPECT_NE(deal.out.find("{\"id\":12,\"row\":"), std::string::npos) << deal.out;
    std::size_t entries = 0;
    for (std::size_t at = deal.out.find("\"id\""); at != std::string::npos; at = deal.out.find("\"id\"", at + 1))
        ++entries;
    // Twelve entries for twelve placed tiles also rules out a tile listed twice.
    EXPECT_EQ(entries, placed.size());
}

TEST(LevelToolTest, BadInputGetsOneLineAndCodeTwo) {
    // Covers absent and incomplete commands, an unreadable file, seeds that are not a number or
    // are negative, bad recordings, a slot count of 9 where 7 is accepted above, and an unknown
    // command.
    const std::string cases[] = {
        "",
        "deal",
        "deal nowhere.json 3",
        std::string("deal ") + kHiddenTilesLevel + " seven",
        std::string("deal ") + kHiddenTilesLevel + " -4",
        std::string("replay ") + kHiddenTilesLevel + " RABC0200030001",
        std::string("replay ") + kHiddenTilesLevel + " XYZ",
        std::string("solve ") + kHiddenTilesLevel + " 3 --slots 9",
        "frobnicate x",
    };
    for (const auto& arguments : cases) {
        const ToolRun run = Tool(arguments);
        EXPECT_EQ(run.code, 2) << arguments << ": " << run.out;
        // The first newline must also be the last character: "x\n" passes with 1 == 1, while
        // "x\ny\n" fails with 1 against 3.
        EXPECT_EQ(run.out.find('\n'), run.out.size() - 1) << arguments << ": " << run.out;
    }
    EXPECT_NE(Tool(std::string("replay ") + kHiddenTilesLevel + " RABC0200030001").out.find("UnknownProject"),
              std::string::npos);
}

}  // namespace
