/*
 * Holds the program-wide port slots, which start empty; a new port needs a definition here and a
 * line in Reset, or it outlives the others.
 */
#include "player/PlayerPorts.h"

namespace Quorlin::Game {

Shared<IVersionControlWindowPort> PlayerPorts::VersionControlWindow;
Shared<IBankWindowPort> PlayerPorts::BankWindow;
Shared<IRewardFlightPort> PlayerPorts::RewardFlights;
Shared<IHudOverlayPort> PlayerPorts::HudOverlays;
Shared<IScreenPort> PlayerPorts::Screens;
Shared<IRestartPort> PlayerPorts::Restart;

void PlayerPorts::Reset() {
    VersionControlWindow.Reset();
    BankWindow.Reset();
    RewardFlights.Reset();
    HudOverlays.Reset();
    Screens.Reset();
    Restart.Reset();
}

}  // namespace Quorlin::Game
