#pragma once

#include "base/Object.h"
#include "base/Ref.h"
#include "framework/Juggler.h"

namespace Quorlin::Engines {
class BaseInputAction;
}

namespace Quorlin::Game {

/// The developers' keyboard in a level, once per frame when registered: R restarts the level in
/// place (with Ctrl on a new seed), Space toggles the time scale (4 with Shift, else 0.2, back to
/// 1), Shift+P logs the replay, W wins the page (not the last), U unlocks the extra bar slot.
/// The first key that acts ends the frame's handling. Nothing in the game registers it.
class M3EngineDebugger : public Core::Object, public Core::IUpdateHandler {
public:
    static constexpr float FAST_TIME_SCALE = 4.0f;
    static constexpr float SLOW_TIME_SCALE = 0.2f;

    void Update() override;

    static bool IsCtrlPressed();
    static bool IsShiftPressed();
    static bool IsAltPressed();
    /// The level plays a recorded replay back.
    static bool IsReplayMode();
    /// Hands an input action to the level's composite round.
    static bool TryTriggerInputAction(const Core::Shared<Engines::BaseInputAction>& action);
};

}  // namespace Quorlin::Game
