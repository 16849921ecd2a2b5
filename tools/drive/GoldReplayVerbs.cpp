// A replay recorded in gold mode: the only way the game shows golden shells, since nothing in
// play switches gold mode on.
#include <string>

#include "drive/Script.h"
#include "drive/Session.h"
#include "drive/Verbs.h"
#include "engine/rules/replay/Replay.h"
#include "library/records/LevelLibItem.h"
#include "library/records/LevelLibrary.h"
#include "shell/screens/ScreenManager.h"

namespace Quorlin::Game::Drive {
namespace {

// replay gold ORDER PAGE: as `replay`, with a replay that was played in gold mode, so that the
// second page of a two-page level carries its golden shells.
DRIVE_VERB("replay gold", "replay gold ORDER PAGE", 2, 2, [](Session& session, const Words& words) {
    const int order = static_cast<int>(ParseNumber(words[0], "level order"));
    const int page = static_cast<int>(ParseNumber(words[1], "page"));
    auto library = LevelLibrary::Instance();
    if (!library) throw ScriptError("no level library");
    const auto& levels = library->LevelsByOrder();
    if (order < 0 || order >= static_cast<int>(levels.size()) || !levels[static_cast<std::size_t>(order)])
        throw ScriptError("no level of order " + words[0]);
    auto screens = ScreenManager::Instance();
    if (!screens) throw ScriptError("no screen manager");
    auto replay = Core::MakeShared<Engines::Replay>();
    replay->goldMode = true;
    screens->TrySwitchToMatch3ScreenForReplay(levels[static_cast<std::size_t>(order)], page - 1, replay);
    session.Step();
});

}  // namespace
}  // namespace Quorlin::Game::Drive
