/*
 * Defines the shared reward port, empty until something assigns it.
 */
#include "monetization/rateus/RateUsPorts.h"

namespace Quorlin::Game {

Core::Shared<IRateUsRewardPort> RateUsPorts::Reward;

void RateUsPorts::Reset() { Reward.Reset(); }

}  // namespace Quorlin::Game
