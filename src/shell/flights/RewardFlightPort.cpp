/*
 * Passes the player's flight requests to the drop and price controllers, and credits the parts
 * directly when no drop controller exists.
 */
#include "shell/flights/RewardFlightPort.h"

#include "player/Player.h"
#include "player/controllers/DropController.h"
#include "shell/flights/GameHudDropController.h"
#include "shell/flights/GameHudPriceController.h"

namespace Quorlin::Game {

void RewardFlightPort::ShowHudDrop(const Drops& drops, float fromX, float fromY, std::int32_t transactionId,
                                   std::int32_t dropCountPerPart, float duration, std::int32_t previewType,
                                   Callback<void()> onComplete, bool fadeImmediate, bool needExtendFromPositions) {
    if (auto flights = GameHudDropController::Instance()) {
        // The single start point becomes a list of one with z 0, and the plain number becomes the
        // size class without a range check.
        flights->ShowHudDrop(drops, {{fromX, fromY, 0.0f}}, transactionId, dropCountPerPart,
                             static_cast<PreviewType>(previewType), std::move(onComplete), fadeImmediate, duration,
                             needExtendFromPositions);
        return;
    }
    // Without a player or its drop controller nothing is applied, yet the callback below still
    // runs, so a waiting caller goes on.
    if (auto player = Player::Instance(); player && player->Drop())
        for (const auto& item : drops.GetAllDropItems()) player->Drop()->ApplyDropPart(*item, transactionId);
    if (onComplete) onComplete();
}

void RewardFlightPort::CompleteRunningFlights() {
    if (auto prices = GameHudPriceController::Instance()) prices->CheckDropProcess();
    if (auto flights = GameHudDropController::Instance()) flights->CheckDropProcess();
}

}  // namespace Quorlin::Game
