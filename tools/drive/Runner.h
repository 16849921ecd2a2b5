#pragma once

#include <functional>
#include <iosfwd>
#include <string>
#include <vector>

#include "drive/Script.h"

namespace Quorlin::Game::Drive {

class Session;

/// Plays scenarios one after another in one session, each from a fresh start of the game.
class Runner {
public:
    /// `start` brings the game to its first screen in a fresh world.
    Runner(Session& session, std::function<void(Session&)> start, std::ostream& out);

    /// Plays the lines; on the first failure prints the line, the reason and the tree, writes
    /// a picture, and returns false. Nothing is retried.
    bool Play(const std::vector<ScriptLine>& lines, const std::string& name);
    /// Reads and plays a file.
    bool PlayFile(const std::string& path);

    int Passed() const { return _passed; }
    int Failed() const { return _failed; }

private:
    void Fail(const std::string& name, const ScriptLine* line, const std::string& reason);

    Session& _session;
    std::function<void(Session&)> _start;
    std::ostream& _out;
    int _passed = 0;
    int _failed = 0;
};

}  // namespace Quorlin::Game::Drive
