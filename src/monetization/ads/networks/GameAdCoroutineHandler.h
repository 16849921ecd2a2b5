#pragma once

#include "monetization/ads/AdHandlers.h"

namespace Quorlin::Game {

/// Runs the ads layer's routines on the frame hub (Juggler).
class GameAdCoroutineHandler : public IAdCoroutineHandler {
public:
    std::optional<AdRoutineHandle> StartCoroutine(Core::Routine routine) override;
    void StopCoroutine(AdRoutineHandle handle) override;
};

}  // namespace Quorlin::Game
