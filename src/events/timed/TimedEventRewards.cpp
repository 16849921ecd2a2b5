#include "events/timed/TimedEventRewards.h"

#include "framework/Debug.h"
#include "library/rewards/Drops.h"
#include "player/Player.h"

namespace Quorlin::Game::TimedEventRewards {

void Credit(const Drops& drops, const std::function<void()>& forget) {
    auto player = Player::Instance();
    if (!player) {
        // Kept in the save: a later session pays them.
        Core::Debug::LogError("TimedEventRewards: no player to credit the winnings to");
        return;
    }
    drops.ApplyRealDrops(true);
    if (forget) forget();
    player->ForcedSave();
}

void ShowWithoutOverlay(const Drops& drops, const Core::Callback<void()>& onDone) {
    drops.ApplyFakeDrops();
    onDone();
}

}  // namespace Quorlin::Game::TimedEventRewards
