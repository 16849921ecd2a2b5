#pragma once

#include <cstdint>
#include <iosfwd>
#include <string>
#include <vector>

#include "drive/Processes.h"

namespace Quorlin::Game::Drive {

class Environment;

/// A run of random play: the seed that repeats it, the game time it plays and the save it
/// starts from (empty: a new player).
struct MonkeyRun {
    std::uint64_t seed = 1;
    double minutes = 1;
    std::string save;
    /// Errors holding one of these texts do not fail the run (faults known and tracked elsewhere).
    std::vector<std::string> allowed;
};

/// Plays random taps, drags, back keys, pauses, turns of the phone, cuts of the line and server
/// errors against the game, in a process of its own beside the environment's server, for the
/// run's game time. It checks after every action that nothing failed (no crash, no exception, no
/// unexpected error in the log), that nothing the player holds is below zero, and now and then
/// and at the end that a bounded number of back keys, closes and level quits brings the home
/// screen. Prints one line of figures; on a failure the seed, the step and the action, and the
/// last picture. Returns the exit code: 0 when nothing failed.
int PlayMonkey(const ProcessRun& run, Environment& environment, const MonkeyRun& monkey, std::ostream& out);

}  // namespace Quorlin::Game::Drive
