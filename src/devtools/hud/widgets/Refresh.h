#pragma once

#include <functional>

#include "base/Routine.h"

namespace Quorlin::Game::HUDDebug {

/// Runs `step` at once and then after every `wait` of game time, for the read-outs that refresh on
/// a timer rather than every frame. The owner starts it as its own routine, so it ends with the owner.
inline Core::Routine RefreshEvery(Core::WaitSeconds wait, std::function<void()> step) {
    while (true) {
        step();
        co_await wait;
    }
}

}  // namespace Quorlin::Game::HUDDebug
