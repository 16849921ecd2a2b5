#pragma once

#include "location/screen/states/BaseLocationState.h"

namespace Quorlin::Game {

/// The location screen has stopped working: no walkers, no HUD, no camera input.
class LockedIdleState : public BaseLocationState {
public:
    static constexpr const char* TYPE = "lockedIdle";
    LockedIdleState() : BaseLocationState(TYPE) {}

protected:
    void PerformEnter() override;
    void PerformExit() override {}
};

}  // namespace Quorlin::Game
