#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <map>
#include <string>

#include "base/Log.h"
#include "engine/level/DealTestSupport.h"
#include "support/Mutator.h"

namespace Quorlin::Engines::LevelTesting {
namespace {

// The sanitized run reads many more files than the everyday one; LUMORA_LEVEL_MUTATIONS overrides both.
#ifdef LUMORA_SANITIZE
constexpr int DEFAULT_MUTATION_COUNT = 100000;
#else
constexpr int DEFAULT_MUTATION_COUNT = 10000;
#endif

int MutationCount() {
    const char* value = std::getenv("LUMORA_LEVEL_MUTATIONS");
    return value ? std::atoi(value) : DEFAULT_MUTATION_COUNT;
}

/// A small generator of our own, so that the mutations are the same on every machine.
class LevelMutator {
public:
    explicit LevelMutator(std::uint64_t seed) : _state(seed) {}

    std::string Mutate(std::string text) {
        const int steps = 1 + Below(2);
        for (int i = 0; i < steps && !text.empty(); ++i) {
            switch (Below(6)) {
                case 0:
                case 1:
                case 2:
                    ReplaceNumber(text);
                    break;
                case 3:
                    text.erase(Below(static_cast<int>(text.size())), 1 + Below(3));
                    break;
                case 4:
                    CopySpan(text);
                    break;
                default:
                    text.insert(text.begin() + Below(static_cast<int>(text.size())), RandomChar());
                    break;
            }
        }
        return text;
    }

private:
    int Below(int n) {
        _state = _state * 6364136223846793005ULL + 1442695040888963407ULL;
        return static_cast<int>((_state >> 33) % static_cast<std::uint64_t>(n));
    }
    char RandomChar() {
        static const std::string chars = "{}[],:\"\\-0123456789.eE";
        return chars[Below(static_cast<int>(chars.size()))];
    }
    // Numbers carry what the importers must check: counts, cells, positions, ids, versions.
    void ReplaceNumber(std::string& text) {
        static const char* values[] = {"0",          "-1",          "1",   "2",     "3",          "4",
                                       "8",          "15",          "16",  "79",    "80",         "100",
                                       "101",        "319",         "320", "65535", "2147483647", "-2147483648",
                                       "2147483648", "99999999999", "1.5", "-0",    "1e9",        "31"};
        std::size_t start = text.find_first_of("0123456789", Below(static_cast<int>(text.size())));
        if (start == std::string::npos) return;
        while (start > 0 && (std::isdigit(static_cast<unsigned char>(text[start - 1])) || text[start - 1] == '-'))
            --start;
        std::size_t end = text.find_first_not_of("-0123456789", start);
        if (end == std::string::npos) end = text.size();
        text.replace(start, end - start, values[Below(static_cast<int>(std::size(values)))]);
    }
    void CopySpan(std::string& text) {
        const int size = static_cast<int>(text.size());
        const int from = Below(size);
        const std::string span = text.substr(from, 1 + Below(12));
        text.insert(Below(size), span);
    }

    std::uint64_t _state;
};

/// Small levels of every kind of block, quick to load many times over.
std::vector<std::string> MutationBases() {
    auto plain = StandardLevel(FlatTiles(9), 3);
    auto stacked =
        StandardLevel(FlatTiles(6), 3).Block("tile-stack", 1, R"({"stacks":[{"p":180,"d":2,"il":[7,8,9]}]})");
    auto withStackIds = stacked;
    for (auto& block : withStackIds.data.blocks)
        if (block.id == "simple-tile") block.data = R"({"tileIds":[1,2,3,4,5,6,7,8,9]})";
    auto hidden = StandardLevel(FlatTiles(12), 4).Block("hidden-tile", 3, R"({"genPerc":30})");
    auto custom = StandardLevel(FlatTiles(6));
    for (auto& block : custom.data.blocks) {
        if (block.id == "mj-board") block = {"mj-board", 2, R"({"variationCount":2,"customVariations":1})"};
        if (block.id == "simple-tile")
            block.data =
                R"({"customTiles":[{"i":1,"m":1},{"i":2,"m":2},{"i":3,"m":1},{"i":4,"m":2},{"i":5,"m":1},{"i":6,"m":2}]})";
    }
    auto legacy = StandardLevel(FlatTiles(6), 2);
    legacy.data.buildCoreVer = 0;
    for (auto& block : legacy.data.blocks)
        if (block.id == "board") block = {"board", 20, R"({"cells":[0,1,2,12,98]})"};
    return {plain.Text(),
            withStackIds.Text(),
            hidden.Text(),
            custom.Text(),
            legacy.Text(),
            ReadSample("tests/fixtures/levels/level_1_1.json"),
            ReadSample("tests/fixtures/levels/level_2_1.json")};
}

// The mutations run as parts, one test each, so that the program's shards share them: each part
// loads its own stretch of the one sequence of files, each file drawn from its own seed.
constexpr int kLevelMutationParts = 4;

class LevelMutationTest : public ::testing::TestWithParam<int> {};

TEST_P(LevelMutationTest, EveryMutatedFileLoadsOrGivesItsError) {
    EnsureRegistry();
    const auto bases = MutationBases();
    auto level = Core::MakeShared<Level>();
    auto round = BaseLevelRound::Create<LevelRound>();
    std::map<std::string, int> outcomes;
    const int begin = MutationCount() * GetParam() / kLevelMutationParts;
    const int end = MutationCount() * (GetParam() + 1) / kLevelMutationParts;
    const int count = end - begin;
    // Most mutated files are refused with an engine error, which the log would echo each time.
    Core::Log::SetEcho(false);
    for (int i = begin; i < end; ++i) {
        LevelMutator mutator(Quorlin::Testing::Mutator::CaseSeed(20261228, i));
        const std::string text = mutator.Mutate(bases[i % bases.size()]);
        M3Exception::ResetFirstErrorForTesting();
        try {
            ImportLevel(text, *level);
            level->LoadRandomSeed(1 + i);
            const int code = round->Load(*level);
            if (code == 0) {
                std::map<int, int> marks;
                for (const auto& tile : round->MechApi().MjBoardMech->Tiles()) ++marks[tile->MarkId()];
                for (const auto& [mark, tiles] : marks)
                    ASSERT_TRUE(mark != 0 && tiles % 3 == 0) << "mark " << mark << " of\n" << text;
            }
            ++outcomes["code " + std::to_string(code)];
        } catch (const std::exception&) {
            ++outcomes["error"];
        }
        ASSERT_NO_THROW(round->Clear()) << text;
        level->Clear();
    }
    Core::Log::SetEcho(true);
    // The mutations must reach both ends: files that still deal and files that are refused.
    EXPECT_GT(outcomes["code 0"], count / 20);
    EXPECT_GT(outcomes["error"], count / 20);
}

INSTANTIATE_TEST_SUITE_P(Parts, LevelMutationTest, ::testing::Range(0, kLevelMutationParts));

}  // namespace
}  // namespace Quorlin::Engines::LevelTesting
