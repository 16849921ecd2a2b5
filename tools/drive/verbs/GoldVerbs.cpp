// Developer starts of the level that the game itself never makes: levels in gold mode, and a
// page won at once, so that scenarios can show golden shells.
#include "drive/Script.h"
#include "drive/Session.h"
#include "drive/Verbs.h"
#include "level/Match3Screen.h"
#include "level/Match3ScreenParamsForLoad.h"
#include "shell/screens/ScreenFactory.h"
#include "shell/screens/ScreenManager.h"

namespace Quorlin::Game::Drive {
namespace {

/// The game's screens, with every level started in gold mode (shells on a second page).
class GoldLevelsFactory : public ScreenFactory {
public:
    Core::Shared<BaseScreenParamsForLoad> Match3Params(Core::Shared<LevelLibItem> targetLevel,
                                                       bool debugMode) override {
        return Core::MakeShared<Match3ScreenParamsForLoad>(std::move(targetLevel), debugMode, nullptr, 0, true);
    }
};

DRIVE_VERB("gold levels", "gold levels on|off", 1, 1, [](Session&, const Words& words) {
    auto screens = ScreenManager::Instance();
    if (!screens) throw ScriptError("no screen manager");
    if (words[0] == "on")
        screens->SetScreenFactory(Core::MakeShared<GoldLevelsFactory>());
    else if (words[0] == "off")
        screens->SetScreenFactory(Core::MakeShared<ScreenFactory>());
    else
        throw ScriptError("usage: gold levels on|off");
});

DRIVE_VERB("win page", "win page", 0, 0, [](Session& session, const Words&) {
    auto screen = Match3Screen::Instance();
    if (!screen || !screen->M3RoundPlayingInProgress()) throw ScriptError("no level is being played");
    screen->ForceWinPageForDebug();
    session.Step();
});

}  // namespace
}  // namespace Quorlin::Game::Drive
