// lumora-level: checks level files against the engine: the deal of a seed, the outcome of a
// replay, and a winning replay found by search.
#include <CLI/CLI.hpp>

#include <iostream>
#include <vector>

#include "base/Log.h"
#include "level/LevelPlay.h"

namespace {

constexpr int kBadInput = 2;
constexpr int kNotSolved = 1;
// The seeds a content check solves each page on.
constexpr int kCheckedSeeds = 20;

// One line per page and seed the solver cannot win; exit 1 when there is any.
int CheckFiles(const std::vector<std::string>& files, int slots, int seeds) {
    int unsolved = 0;
    for (const auto& file : files) {
        for (int seed : Quorlin::Game::UnsolvedSeeds(file, seeds, slots)) {
            std::cerr << file << ": not won with " << slots << " slots on seed " << seed << "\n";
            ++unsolved;
        }
    }
    return unsolved ? kNotSolved : 0;
}

int Fail(const std::string& text) {
    std::cerr << "lumora-level: " << text.substr(0, text.find('\n')) << "\n";
    return kBadInput;
}

}  // namespace

int main(int argc, char** argv) {
    using namespace Quorlin;
    CLI::App cli{
        "Checks level files: deal FILE SEED | replay FILE TEXT | solve FILE SEED [--slots 7] | "
        "check FILE... [--slots 7] [--seeds 20]"};
    cli.require_subcommand(1);
    std::string file, text;
    std::vector<std::string> files;
    int seed = 0, slots = Game::PlayedRound::OPEN_SLOTS, seeds = kCheckedSeeds;
    auto* deal = cli.add_subcommand("deal", "Print the dealt tiles of the level as JSON");
    deal->add_option("FILE", file, "Level file")->required();
    deal->add_option("SEED", seed, "Random seed")->required();
    auto* replay = cli.add_subcommand("replay", "Play a replay with eight open slots: won, failed or unfinished");
    replay->add_option("FILE", file, "Level file")->required();
    replay->add_option("TEXT", text, "Replay text")->required();
    auto* solve = cli.add_subcommand("solve", "Print a winning replay of the level, or fail");
    solve->add_option("FILE", file, "Level file")->required();
    solve->add_option("SEED", seed, "Random seed")->required();
    solve->add_option("--slots", slots, "Open bar slots, 7 or 8")->check(CLI::IsMember({7, 8}));
    auto* check =
        cli.add_subcommand("check", "Solve every page on seeds 1 to N; list the pages and seeds it cannot win");
    check->add_option("FILE", files, "Level files")->required();
    check->add_option("--slots", slots, "Open bar slots, 7 or 8")->check(CLI::IsMember({7, 8}));
    check->add_option("--seeds", seeds, "Seeds to solve, from 1")->check(CLI::Range(1, 1000));
    try {
        cli.parse(argc, argv);
    } catch (const CLI::CallForHelp& help) {
        return cli.exit(help);
    } catch (const CLI::ParseError& error) {
        return Fail(error.what());
    }
    // The engine's own log would mix with the answer on stdout; errors come back as exceptions.
    Core::Log::SetEcho(false);
    try {
        if (*deal) {
            std::cout << Game::DealJson(file, seed) << "\n";
        } else if (*check) {
            return CheckFiles(files, slots, seeds);
        } else if (*replay) {
            std::cout << Game::OutcomeName(Game::PlayReplay(file, text)) << "\n";
        } else if (auto found = Game::Solve(file, seed, slots)) {
            std::cout << *found << "\n";
        } else {
            std::cerr << "lumora-level: no winning replay found for " << file << " with seed " << seed << "\n";
            return kNotSolved;
        }
    } catch (const Game::LevelToolError& error) {
        return Fail(error.what());
    } catch (const std::exception& error) {
        return Fail(error.what());
    }
    return 0;
}
