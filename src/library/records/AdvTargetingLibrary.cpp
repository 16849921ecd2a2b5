/*
 * Gives its list base the name "advTargeting" and adds nothing else.
 */
#include "library/records/AdvTargetingLibrary.h"

namespace Quorlin::Game {

AdvTargetingLibrary::AdvTargetingLibrary() : BaseItemListLibrary("advTargeting", false) {}

}  // namespace Quorlin::Game
