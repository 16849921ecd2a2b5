#pragma once

#include <functional>
#include <iosfwd>
#include <string>
#include <vector>

#include "drive/Script.h"

namespace Quorlin::Game::Drive {

class Session;

/// Where a scenario goes on in a new process: the line after a kill, a restart or a quit, and
/// whether the game starts again at once.
struct Resume {
    std::size_t line = 0;
    bool startGame = false;
};

/// Thrown by the verbs that end the game's process (kill, restart, quit) when each process of
/// the game is a process of its own; the scenario goes on in the next one.
struct ProcessEnd {
    bool quit = false;        ///< the app's quit notice ran first
    bool startAgain = false;  ///< the next process starts the game at once
};

/// Plays scenarios one after another in one session, each from a fresh start of the game.
class Runner {
public:
    enum class Outcome { Passed, Failed, GoesOn };

    /// `start` brings the game to its first screen in a fresh world.
    Runner(Session& session, std::function<void(Session&)> start, std::ostream& out);

    /// Plays the lines; on the first failure prints the line, the reason and the tree, writes
    /// a picture, and returns false. Nothing is retried.
    bool Play(const std::vector<ScriptLine>& lines, const std::string& name);
    /// Reads and plays a file.
    bool PlayFile(const std::string& path);
    /// Reads a scenario and checks its verbs; false (and a failure) when it cannot be played.
    bool Read(const std::string& path, std::vector<ScriptLine>& lines, std::string& name);
    /// Plays the lines from `from` in this process. GoesOn when a verb ended the game's process:
    /// `next` says where the next process takes up. `freshEnvironment`: the data folder and the
    /// server are made afresh here (else the process that started this one made them).
    Outcome PlayPart(const std::vector<ScriptLine>& lines, const std::string& name, const Resume& from, Resume& next,
                     bool freshEnvironment);

    int Passed() const { return _passed; }
    int Failed() const { return _failed; }

private:
    /// With a frame budget: prints the frames' figures of this process, and throws a ScriptError
    /// when an open frame went over the budget.
    void CheckFrameBudget();
    void Fail(const std::string& name, const ScriptLine* line, const std::string& reason);

    Session& _session;
    std::function<void(Session&)> _start;
    std::ostream& _out;
    int _passed = 0;
    int _failed = 0;
};

}  // namespace Quorlin::Game::Drive
