// Verbs of the level: files on the static host and the memory the game holds between levels.
#include <cmath>
#include <map>
#include <string>

#include "base/Files.h"
#include "drive/Environment.h"
#include "drive/Measure.h"
#include "drive/Script.h"
#include "drive/Session.h"
#include "drive/Values.h"
#include "drive/Verbs.h"
#include "support/LocalServer.h"

namespace Quorlin::Game::Drive {
namespace {

// server file PATH FILE: the static host serves the file (a path from the working folder, such as
// a scenario's fixture) under PATH, over what the packed host folder holds there.
DRIVE_SETUP_VERB("server file", "server file PATH FILE", 2, 2, [](Session& session, const Words& words) {
    std::string text;
    if (!Core::Files::Read(words[1], text)) throw ScriptError("cannot read " + words[1]);
    session.NeedEnv().Server().PutStaticFile(words[0], text);
});

// Resident memory marked by name, to compare a later moment with.
std::map<std::string, double>& Marks() {
    static std::map<std::string, double> marks;
    return marks;
}

// memory mark NAME: remembers the game's resident memory now.
DRIVE_VERB("memory mark", "memory mark NAME", 1, 1,
           [](Session&, const Words& words) { Marks()[words[0]] = ResidentMegabytes(); });

// expect memory NAME PERCENT: the resident memory now lies within PERCENT of the marked one.
DRIVE_VERB("expect memory", "expect memory NAME PERCENT", 2, 2, [](Session& session, const Words& words) {
    const auto mark = Marks().find(words[0]);
    if (mark == Marks().end()) throw ScriptError("no memory marked as " + words[0]);
    const double percent = ParseNumber(words[1], "percent");
    const double now = ResidentMegabytes();
    session.Out() << "memory: " << mark->second << " MB at " << words[0] << ", " << now << " MB now\n";
    if (std::abs(now - mark->second) > mark->second * percent / 100.0)
        throw ScriptError("memory moved from " + std::to_string(mark->second) + " MB to " + std::to_string(now) +
                          " MB, more than " + words[1] + "%");
});

}  // namespace
}  // namespace Quorlin::Game::Drive
