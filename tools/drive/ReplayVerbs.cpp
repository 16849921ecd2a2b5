// Verbs of the level screen's developer side: a level played back from a replay.
#include <string>

#include "drive/Script.h"
#include "drive/Session.h"
#include "drive/Verbs.h"
#include "engine/rules/replay/Replay.h"
#include "level/CompositeLevelRound.h"
#include "level/Match3Screen.h"
#include "library/records/LevelLibItem.h"
#include "library/records/LevelLibrary.h"
#include "shell/screens/ScreenManager.h"

namespace Quorlin::Game::Drive {
namespace {

// replay ORDER PAGE: the level of that order plays back a recorded replay on its page PAGE (from
// 1), as the developer tools start one; the replay holds no input, so that page waits untouched.
DRIVE_VERB("replay", "replay ORDER PAGE", 2, 2, [](Session& session, const Words& words) {
    const int order = static_cast<int>(ParseNumber(words[0], "level order"));
    const int page = static_cast<int>(ParseNumber(words[1], "page"));
    auto library = LevelLibrary::Instance();
    if (!library) throw ScriptError("no level library");
    const auto& levels = library->LevelsByOrder();
    if (order < 0 || order >= static_cast<int>(levels.size()) || !levels[static_cast<std::size_t>(order)])
        throw ScriptError("no level of order " + words[0]);
    auto screens = ScreenManager::Instance();
    if (!screens) throw ScriptError("no screen manager");
    screens->TrySwitchToMatch3ScreenForReplay(levels[static_cast<std::size_t>(order)], page - 1,
                                              Core::MakeShared<Engines::Replay>());
    session.Step();
});

// expect page INDEX: the level plays its page INDEX (from 1).
DRIVE_VERB("expect page", "expect page INDEX", 1, 1, [](Session&, const Words& words) {
    auto screen = Match3Screen::Instance();
    if (!screen || !screen->LevelRound()) throw ScriptError("no level screen");
    const int expected = static_cast<int>(ParseNumber(words[0], "page"));
    const int current = screen->LevelRound()->CurrentPageIndex() + 1;
    if (current != expected) throw ScriptError("the level plays page " + std::to_string(current));
});

}  // namespace
}  // namespace Quorlin::Game::Drive
