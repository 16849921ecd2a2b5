#include "monetization/ads/networks/GameAdCoroutineHandler.h"

#include "framework/Juggler.h"

namespace Quorlin::Game {

// Before the frame hub has started this throws: the ads layer must not start that early.
std::optional<AdRoutineHandle> GameAdCoroutineHandler::StartCoroutine(Core::Routine routine) {
    return Core::Juggler::StartCoroutine(std::move(routine));
}

void GameAdCoroutineHandler::StopCoroutine(AdRoutineHandle handle) {
    if (Core::Juggler::IsStarted()) Core::Juggler::StopCoroutine(handle);
}

}  // namespace Quorlin::Game
