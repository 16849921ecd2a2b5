// lumora-level: checks level files against the engine: the deal of a seed, the outcome of a
// replay, and a winning replay found by search.
#include <CLI/CLI.hpp>

#include <iostream>

#include "base/Log.h"
#include "level/LevelPlay.h"

namespace {

constexpr int kBadInput = 2;
constexpr int kNotSolved = 1;

int Fail(const std::string& text) {
    std::cerr << "lumora-level: " << text.substr(0, text.find('\n')) << "\n";
    return kBadInput;
}

}  // namespace

int main(int argc, char** argv) {
    using namespace Quorlin;
    CLI::App cli{"Checks level files: deal FILE SEED | replay FILE TEXT | solve FILE SEED [--slots 7]"};
    cli.require_subcommand(1);
    std::string file, text;
    int seed = 0, slots = Game::PlayedRound::OPEN_SLOTS;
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
