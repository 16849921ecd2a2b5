/*
 * Pays event winnings in two steps that stay apart: the credit changes the player's real holdings
 * and saves them, while the show functions deal just with what is displayed, through an overlay
 * told to treat the drops as fake or, without one, through ApplyFakeDrops. Credit has to come
 * first, since showing a set pays nothing.
 */
#include "events/timed/TimedEventRewards.h"

#include "events/timed/TimedEventPorts.h"
#include "framework/Debug.h"
#include "library/rewards/Drops.h"
#include "player/Player.h"
#include "player/controllers/DropController.h"

namespace Quorlin::Game::TimedEventRewards {

void Credit(const Drops& drops, const std::function<void()>& forget) {
    auto player = Player::Instance();
    auto drop = player ? player->Drop() : Ref<DropController>();
    if (!drop) {
        // Kept in the save: a later session pays them.
        Core::Debug::LogError("TimedEventRewards: no player to credit the winnings to");
        return;
    }
    // The order matters: the single save at the end must hold both the credit and the forgetting.
    // Returning earlier without a drop controller leaves `forget` uncalled.
    drop->ApplyRealDrops(drops, true, true);
    if (forget) forget();
    player->ForcedSave();
}

void ShowWithoutOverlay(const Drops& drops, const Core::Callback<void()>& onDone) {
    auto player = Player::Instance();
    if (auto drop = player ? player->Drop() : Ref<DropController>()) drop->ApplyFakeDrops(drops);
    onDone();
}

void ShowMysteryCaseReward(const Drops& drops, Core::Callback<void()> onDone) {
    // `onDone` is moved from in the overlay branch alone, so the fallback still holds a usable
    // callback.
    if (auto overlays = TimedEventPorts::Overlays)
        overlays->ShowMysteryCaseRewardOverlay(drops, std::move(onDone), EDropManagement::Fake);
    else
        ShowWithoutOverlay(drops, onDone);
}

void ShowReward(const Drops& drops, Core::Callback<void()> onDone) {
    if (auto overlays = TimedEventPorts::Overlays)
        overlays->ShowRewardOverlay(drops, std::move(onDone), EDropManagement::Fake, "", true, true, true);
    else
        ShowWithoutOverlay(drops, onDone);
}

}  // namespace Quorlin::Game::TimedEventRewards
