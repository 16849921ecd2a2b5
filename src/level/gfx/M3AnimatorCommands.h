#pragma once

#include "level/gfx/M3AnimPlayOps.h"

namespace Quorlin::Stage {
class Animator;
}

namespace Quorlin::Game {

/// Plays an animated effect's command on an animator: the pooled animator effects and the
/// animator driver of child objects share it.
struct M3AnimatorCommands {
    static constexpr int DEFAULT_LAYER = 0;
    static constexpr const char* DEFAULT_STATE = "default";

    /// Enabled for `Loop` and `Once`, disabled for `Stay`; the state (or "default") plays on layer 0
    /// from the start time at the command's speed; `Once` and `Stay` show their first frame at once.
    /// Our animator has no blending between states: a cross-fade starts the state at once.
    static void Start(Stage::Animator& animator, const M3AnimCommand& command);
    /// Layer 0's state has played to its end.
    static bool PlayedThrough(const Stage::Animator& animator);
};

}  // namespace Quorlin::Game
