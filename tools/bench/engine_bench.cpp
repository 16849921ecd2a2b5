// Speed of dealing a level: a round of 150 tiles loaded from its level, marks generated with
// the seed, as the level screen does for every page it starts.
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <map>
#include <new>
#include <string>

#include "base/Log.h"
#include "base/fields/Json.h"
#include "engine/core/BaseM3.h"
#include "engine/core/round/LevelRoundTimeLine.h"
#include "engine/rules/M3.h"
#include "engine/rules/api/MechApi.h"
#include "engine/rules/board/MjBoardMech.h"
#include "engine/rules/level/Level.h"
#include "engine/rules/levelfile/JsonLevelImporter.h"
#include "engine/rules/levelfile/LevelData.h"
#include "engine/rules/round/LevelRound.h"
#include "engine/rules/tiles/MjTile.h"

using namespace Quorlin;
using namespace Quorlin::Engines;

// Every allocation of the program is counted, so a benchmark can report how many it made.
namespace {
std::atomic<long> allocationCount{0};
}  // namespace

// Kept out of line: inlined, the compiler pairs the malloc and the free and warns.
[[gnu::noinline]] void* operator new(std::size_t size) {
    ++allocationCount;
    if (void* memory = std::malloc(size == 0 ? 1 : size)) return memory;
    throw std::bad_alloc();
}
[[gnu::noinline]] void operator delete(void* memory) noexcept { std::free(memory); }
[[gnu::noinline]] void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }

namespace {

constexpr int HALF_STEPS_PER_ROW = 16;

struct Layer {
    int rows, cols;
    float top, left;
};

/// A pyramid of 150 tiles in four layers, each layer shifted half a cell over the one below.
std::string PyramidLevel(int variationCount) {
    const Layer layers[] = {{8, 8, 1, 0}, {7, 7, 1.5f, 0.5f}, {5, 5, 2.5f, 1.5f}, {3, 4, 3.5f, 2}};
    std::string ids, entries;
    int id = 1;
    for (int layer = 0; layer < 4; ++layer)
        for (int r = 0; r < layers[layer].rows; ++r)
            for (int c = 0; c < layers[layer].cols; ++c, ++id) {
                const int p = static_cast<int>((layers[layer].top + static_cast<float>(r)) * 2) * HALF_STEPS_PER_ROW +
                              static_cast<int>((layers[layer].left + static_cast<float>(c)) * 2);
                ids += (ids.empty() ? "" : ",") + std::to_string(id);
                entries += std::string(entries.empty() ? "" : ",") + "{\"i\":" + std::to_string(id) +
                           ",\"p\":" + std::to_string(p) + ",\"l\":" + std::to_string(layer) + "}";
            }
    LevelData data;
    data.project = "lumora";
    data.buildVer = 1;
    data.buildCoreVer = 1;
    data.blocks = {
        {"board", 3, R"({"rowCount":10,"colCount":8,"cells":[]})"},
        {"mj-board", 1, "{\"variationCount\":" + std::to_string(variationCount) + "}"},
        {"shuffle", 1, R"({"difficulty":50})"},
        {"simple-tile", 2, "{\"tileIds\":[" + ids + "]}"},
        {"single-tile", 1, "{\"entries\":[" + entries + "]}"},
    };
    return Core::Json::ToJson(data);
}

/// Whether the tiles free at the start offer more than the generator accepts, so that every
/// attempt was made and the last one stands.
bool StartIsCrowded(const MjTileList& tiles) {
    MjBoardMech::UpdateTilesCoverStates(tiles, true);
    std::map<int, int> open;
    for (const auto& tile : tiles)
        if (tile->LogicalCovering() == MjTile::LogicalCoveringType::None) ++open[tile->MarkId()];
    int matches = 0;
    for (const auto& [mark, count] : open) {
        if (count > 4) return true;
        matches += count / 3;
    }
    return matches > 2;
}

void Deal(benchmark::State& state, int variationCount, bool allAttempts) {
    if (!BaseM3::Instance()) BaseM3::Create<M3>();
    Core::Log::SetEcho(false);  // the round logs its post-load passes
    JsonLevelImporter importer(PyramidLevel(variationCount), "pyramid.json", 0);
    auto level = Core::MakeShared<Level>();
    level->Import(importer);
    auto round = BaseLevelRound::Create<LevelRound>();
    int seed = 1;
    for (auto _ : state) {
        level->LoadRandomSeed(seed++);
        if (round->Load(*level) != 0) {
            state.SkipWithError("the level did not load");
            return;
        }
        state.PauseTiming();
        const bool crowded = StartIsCrowded(round->MechApi().MjBoardMech->Tiles());
        round->Clear();
        state.ResumeTiming();
        if (allAttempts && !crowded) {
            state.SkipWithError("a deal passed its check before the last attempt");
            return;
        }
    }
    state.SetLabel("150 tiles");
}

// Twelve marks over 150 tiles: the usual case, where an early attempt passes the check.
void BM_Deal150Tiles(benchmark::State& state) { Deal(state, 12, false); }
// Two marks over 150 tiles: the free tiles always show too many of one mark, so all 39 attempts run.
void BM_Deal150TilesAllAttempts(benchmark::State& state) { Deal(state, 2, true); }

// Actions without arguments, scheduled and run as the mechs do; the time line takes its task
// nodes from its pool, so the "allocations" counter must read 0.
void BM_TimeLineScheduleWithoutArguments(benchmark::State& state) {
    constexpr int TASK_COUNT = 64;
    constexpr int DELAY_SPREAD = 7;
    auto timeLine = Core::MakeShared<LevelRoundTimeLine>();
    int runs = 0;
    const auto action = LevelRoundTimeLine::Action::Unowned([&runs] { ++runs; });
    long allocations = 0;
    for (auto _ : state) {
        const long before = allocationCount;
        for (int i = 0; i < TASK_COUNT; ++i) timeLine->AddAction(1 + i % DELAY_SPREAD, action);
        while (timeLine->HasTasks()) {
            timeLine->SetPassedTime(timeLine->GetNearestTaskTimeStamp());
            timeLine->ExecuteNearestTasks();
        }
        allocations += allocationCount - before;
        timeLine->SetPassedTime(0);
    }
    benchmark::DoNotOptimize(runs);
    state.counters["allocations"] =
        benchmark::Counter(static_cast<double>(allocations), benchmark::Counter::kAvgIterations);
}

BENCHMARK(BM_Deal150Tiles)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Deal150TilesAllAttempts)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TimeLineScheduleWithoutArguments);

}  // namespace

BENCHMARK_MAIN();
