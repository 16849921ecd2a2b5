#include "meta/rewards/RewardOverlayPorts.h"

#include "shell/hud/GameUIController.h"

namespace Quorlin::Game {

void RewardOverlayPorts::ShowMysteryCaseRewardOverlay(const Drops& drops, Core::Callback<void()> onDone,
                                                      EDropManagement dropManagement) {
    // TODO(meta): GameUIController::ShowMysteryCaseRewardOverlay once the mystery-case reward overlay
    // exists; until then its winnings show in the shared reward overlay.
    ShowRewardOverlay(drops, std::move(onDone), dropManagement, {}, true, true, true);
}

void RewardOverlayPorts::ShowRewardOverlay(const Drops& drops, Core::Callback<void()> onDone,
                                           EDropManagement dropManagement, const std::string& title, bool setNpcSkins,
                                           bool setDecorSkins, bool showPresent) {
    auto hub = GameUIController::Instance();
    if (!hub) {
        if (onDone) onDone();
        return;
    }
    hub->ShowRewardOverlay(drops, std::move(onDone), dropManagement, title, setNpcSkins, setDecorSkins, showPresent);
}

}  // namespace Quorlin::Game
