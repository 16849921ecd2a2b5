#pragma once

#include <iosfwd>
#include <string>
#include <vector>

#include "drive/Script.h"
#include "stage/host/HostSettings.h"

namespace Quorlin::Game::Drive {

class Environment;

/// How each process of the game is set up.
struct ProcessRun {
    Stage::HostSettings host;
    std::string pictures;
    /// Milliseconds of our own work a frame may take outside a loading screen or curtain; 0: no budget.
    double frameBudgetMs = 0;
};

/// Plays each scenario in processes of its own, as a phone runs the game: a fresh process for
/// every scenario, and a new one after each kill, restart or quit, on the same data folder and
/// beside the same server, which this process keeps. Prints "N passed, N failed"; returns the
/// number failed.
/// The game's host and the driver's session in a process of the game's own, made once and never torn
/// down (the process ends as a phone ends the game's: at once), after what earlier processes left on the
/// disk is read and the environment's seams are laid. The frame budget of the run applies.
class Session;
Session& OpenGameProcess(const ProcessRun& run, Environment& environment);

int PlayInProcesses(const ProcessRun& run, Environment& environment, const std::vector<std::string>& scripts,
                    std::ostream& out);

/// Reads a scenario and checks its verbs; prints a failure and returns false when it cannot be played.
bool ReadScenario(const std::string& path, std::vector<ScriptLine>& lines, std::string& name, std::ostream& out);

}  // namespace Quorlin::Game::Drive
