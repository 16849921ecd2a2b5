/*
 * Hands the list name "reward" and a false flag to the base.
 */
#include "library/records/RewardLibrary.h"

namespace Quorlin::Game {

RewardLibrary::RewardLibrary() : BaseItemListLibrary("reward", false) {}

}  // namespace Quorlin::Game
