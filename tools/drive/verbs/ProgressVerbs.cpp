// The player's progress moved on by hand, as a save started at a later level would have it: a walk
// through the game's later levels need not win every level on the way.
#include <string>

#include "drive/Script.h"
#include "drive/Session.h"
#include "drive/Verbs.h"
#include "player/Player.h"
#include "player/controllers/LevelController.h"

namespace Quorlin::Game::Drive {
namespace {

// "progress level 10": level 10 is the next to play; the save keeps it at once.
DRIVE_VERB("progress level", "progress level ORDER", 1, 1, [](Session& session, const Words& words) {
    const int order = ParseInt(words[0], "progress level's level order");
    if (order < 1) throw ScriptError("levels are counted from 1, not " + words[0]);
    auto player = Player::Instance();
    if (!player || !player->Levels()) throw ScriptError("no player is loaded yet");
    player->SetLevel(static_cast<std::uint32_t>(order));
    player->Levels()->OnCurrentLevelChanged.Raise();
    player->ForcedSave();
    session.Step();
});

}  // namespace
}  // namespace Quorlin::Game::Drive
