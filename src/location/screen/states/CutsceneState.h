#pragma once

#include "location/screen/states/BaseLocationState.h"

namespace Quorlin::Game {

/// A story scene plays: no characters of the location, no HUD, no windows, the curtain over it.
class CutsceneState : public BaseLocationState {
public:
    static constexpr const char* TYPE = "Cutscene";
    CutsceneState() : BaseLocationState(TYPE) {}

protected:
    void PerformEnter() override;
    void PerformExit() override;
};

}  // namespace Quorlin::Game
