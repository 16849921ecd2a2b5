// Verbs of the level: files on the static host, and winning the level being played by taps.
#include <string>

#include "base/Files.h"
#include "drive/Environment.h"
#include "drive/Script.h"
#include "drive/Session.h"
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

}  // namespace
}  // namespace Quorlin::Game::Drive
