// The error reports read the player and the screens through this port.
#include "app/Ports.h"
#include "net/errors/ErrorReportPorts.h"
#include "player/Player.h"
#include "player/SettingsController.h"
#include "player/controllers/LevelController.h"
#include "player/save/PlayerData.h"
#include "player/save/story/QuestData.h"
#include "shell/screens/ScreenManager.h"
#include "ui/screens/BaseScreen.h"

namespace Quorlin::Game {

namespace {

/// Reads what exists: a player without a save document or a level controller reports zeros.
class GameErrorReportState : public IErrorReportStatePort {
public:
    // Starts from a default state and overwrites only what can be read, so a report can be made at
    // any stage of the start, even before the player or the screens exist.
    ErrorReportState Read() const override {
        ErrorReportState state;
        if (auto player = Player::Instance()) {
            state.hasPlayer = true;
            auto settings = player->Settings();
            const auto id = player->PlayerId();
            state.installId = settings ? settings->InternalId() : std::string();
            // The player id wins; without one the install id stands in. With an empty player id
            // and the install id "a1", both fields read "a1"; without settings as well, both are
            // empty.
            state.uid = !id.empty() ? id : state.installId;
            if (const auto& data = player->GetData()) {
                state.sessionId = static_cast<std::uint32_t>(data->sessionId);
                state.registerStamp = data->registerStamp;
                if (data->quests)
                    state.completedQuests = static_cast<std::uint32_t>(data->quests->completedQuests.size());
            }
            if (auto levels = player->Levels()) state.level = levels->CurrentLevelOrder();
        }
        if (auto screens = ScreenManager::Instance()) {
            auto forLog = screens->ScreenForLog();
            // The text "null" means the screen manager exists but has no screen to log; without a
            // manager the field keeps its default.
            state.screenForLog = forLog ? forLog->Name() : "null";
            auto current = screens->CurrentScreen();
            if (current && !current->Name().empty()) state.currentScreen = current->Name();
        }
        return state;
    }
};

}  // namespace

// The port object stores nothing and looks everything up on each Read, so it can be wired before
// the player is created.
void WireErrorReportPorts() { ErrorReportPorts::State = Core::MakeShared<GameErrorReportState>(); }

}  // namespace Quorlin::Game
