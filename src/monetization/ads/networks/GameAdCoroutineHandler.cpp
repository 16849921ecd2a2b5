/*
 * Guards both calls by the hub's lifetime: before its start or after its destruction, starting
 * gives no handle, which the caller must handle, and stopping does nothing.
 */
#include "monetization/ads/networks/GameAdCoroutineHandler.h"

#include "framework/Juggler.h"

namespace Quorlin::Game {

std::optional<AdRoutineHandle> GameAdCoroutineHandler::StartCoroutine(Core::Routine routine) {
    if (!Core::Juggler::IsStarted() || Core::Juggler::IsDestroyed()) return std::nullopt;
    return Core::Juggler::StartCoroutine(std::move(routine));
}

void GameAdCoroutineHandler::StopCoroutine(AdRoutineHandle handle) {
    if (Core::Juggler::IsStarted() && !Core::Juggler::IsDestroyed()) Core::Juggler::StopCoroutine(handle);
}

}  // namespace Quorlin::Game
