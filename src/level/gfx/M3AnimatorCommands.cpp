/*
 * Turns one play command into animator calls and tells from layer 0's normalized time when it has
 * ended.
 */
#include "level/gfx/M3AnimatorCommands.h"

#include "stage/animation/Animator.h"

namespace Quorlin::Game {

void M3AnimatorCommands::Start(Stage::Animator& animator, const M3AnimCommand& command) {
    animator.SetEnabled(command.mode != M3AnimPlayMode::Stay);
    animator.Play(command.stateName.empty() ? DEFAULT_STATE : command.stateName, DEFAULT_LAYER,
                  command.normalizedStartTime);
    animator.SetSpeed(command.speedCoef);
    // `Stay` has just disabled the animator, so this zero step is what puts its frame on screen.
    if (command.mode != M3AnimPlayMode::Loop) animator.Advance(0);
}

bool M3AnimatorCommands::PlayedThrough(const Stage::Animator& animator) {
    return animator.NormalizedTime(DEFAULT_LAYER) >= 1.0f;
}

}  // namespace Quorlin::Game
