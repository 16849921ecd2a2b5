#pragma once

#include <functional>

#include "base/Callback.h"

namespace Quorlin::Game {

class Drops;

/// The one way the timed events pay winnings: credited and written to the store at once, then
/// shown, so that a game stopped while the overlay is open neither loses nor repeats them.
namespace TimedEventRewards {

/// Credits the set to the player (skins put on), runs `forget` (which takes the set out of the
/// event's save), then writes the save at once: the credit and the forgetting reach the store
/// together.
void Credit(const Drops& drops, const std::function<void()>& forget);
/// Moves the displayed counters when no overlay will, then calls `onDone`.
void ShowWithoutOverlay(const Drops& drops, const Core::Callback<void()>& onDone);
/// Shows a credited set in the mystery-case reward overlay; `onDone` when it closes.
void ShowMysteryCaseReward(const Drops& drops, Core::Callback<void()> onDone);
/// Shows a credited set in the shared reward overlay; `onDone` when it closes.
void ShowReward(const Drops& drops, Core::Callback<void()> onDone);

}  // namespace TimedEventRewards

}  // namespace Quorlin::Game
