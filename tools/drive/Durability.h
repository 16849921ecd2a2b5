#pragma once

#include <cstdint>
#include <iosfwd>
#include <string>

#include "drive/Environment.h"
#include "drive/Processes.h"

namespace Quorlin::Game::Drive {

/// What a durability run does to a session scenario.
struct DurabilityPlan {
    std::string script;      ///< the session, played from its own start in each round
    int kills = 0;           ///< rounds whose game is stopped by SIGKILL at a random moment
    int fullDiskWrites = 0;  ///< rounds with one write refused for lack of space; -1: every write in turn
    std::uint64_t seed = 1;
    int jobs = 1;  ///< rounds played side by side, each worker on a data folder and server of its own
};

/// Plays the session once whole (the reference round), then in each round stops it (a SIGKILL at
/// the k-th step of a file write, or after a random time) or lets its k-th write fail as a full
/// disk does, starts the game again on the same data folder with room on the disk, brings it to
/// its home screen and checks what it finds: every file is whole, the old or the new; the save
/// loads and the player is not made anew; every purchase the store took payment for is granted
/// exactly once or still waits at the store, and the gems held are those the player won and bought.
/// Prints one line per failed round and "N passed, N failed"; returns the number failed.
int RunDurability(const DurabilityPlan& plan, const ProcessRun& run, const Environment::Settings& settings,
                  std::ostream& out);

}  // namespace Quorlin::Game::Drive
