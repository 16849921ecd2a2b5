/*
 * Looks the HUD hub up afresh on each call and hands the request on unchanged, or ends it through
 * the caller's own callback.
 */
#include "meta/rewards/RewardOverlayPorts.h"

#include "shell/hud/GameUIController.h"

namespace Quorlin::Game {

void RewardOverlayPorts::ShowMysteryCaseRewardOverlay(const Drops& drops, Core::Callback<void()> onDone,
                                                      EDropManagement dropManagement) {
    auto hub = GameUIController::Instance();
    if (!hub) {
        // A caller that waits for `onDone` before it goes on would otherwise stall here.
        if (onDone) onDone();
        return;
    }
    hub->ShowMysteryCaseRewardOverlay(drops, std::move(onDone), dropManagement);
}

void RewardOverlayPorts::ShowRewardOverlay(const Drops& drops, Core::Callback<void()> onDone,
                                           EDropManagement dropManagement, const std::string& title, bool setNpcSkins,
                                           bool setDecorSkins, bool showPresent) {
    auto hub = GameUIController::Instance();
    if (!hub) {
        // The callback is still whole at this point, since it is moved only into the hub call
        // below.
        if (onDone) onDone();
        return;
    }
    hub->ShowRewardOverlay(drops, std::move(onDone), dropManagement, title, setNpcSkins, setDecorSkins, showPresent);
}

}  // namespace Quorlin::Game
