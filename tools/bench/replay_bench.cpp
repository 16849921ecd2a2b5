// How much faster than real time a recorded round plays back headless.
#include <benchmark/benchmark.h>

#include "base/Log.h"
#include "engine/core/level/IBaseLevelImporter.h"
#include "engine/core/replay/BaseReplayDecoder.h"
#include "engine/rules/M3.h"
#include "engine/rules/round/LevelRound.h"
#include "level/LevelPlay.h"

namespace {

using namespace Quorlin;

constexpr int kSeed = 4242;

// Solves the level once and plays the winning replay back on a fresh round per iteration.
// "realTimeFactor" is round time played per second of wall time; it must reach 10,000.
void PlayBack(benchmark::State& state, const char* file) {
    Core::Log::SetEcho(false);  // the rounds' load notes would drown the figures
    Game::PlayedRound::EnsureRegistry();
    const auto text = Game::Solve(file, kSeed, Game::PlayedRound::OPEN_SLOTS);
    if (!text) {
        state.SkipWithError("the level was not solved");
        return;
    }
    Core::Shared<Engines::BaseReplay> replay;
    Engines::BaseReplayDecoder::DecodeErrorType error{};
    Engines::BaseM3::Instance()->ReplayDecoder().TryCreateReplayFromString(*text, replay, error);
    const auto importer = Game::PlayedRound::ImportFile(file);
    double roundSeconds = 0;
    for (auto _ : state) {
        auto round = Core::MakeShared<Game::PlayedRound>();
        round->Start(*importer, kSeed, Game::PlayedRound::OPEN_SLOTS, replay);
        round->Settle();
        if (round->Outcome() != Game::RoundOutcome::Won) state.SkipWithError("the replay did not win");
        roundSeconds += round->Round().PassedTime() / 1000.0;
        benchmark::DoNotOptimize(round);
    }
    state.counters["realTimeFactor"] = benchmark::Counter(roundSeconds, benchmark::Counter::kIsRate);
    state.counters["actions"] = static_cast<double>(replay->inputActionLogItems.size());
}

BENCHMARK_CAPTURE(PlayBack, plain30, "tests/fixtures/levels/level_1_1.json")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(PlayBack, board150, "tests/fixtures/levels/level_6_1.json")->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
