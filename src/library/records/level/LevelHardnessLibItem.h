#pragma once

#include "library/records/DropsLibItem.h"

namespace Quorlin::Game {

/// A reward for a level's hardness; loaded with every data set, read by nothing yet.
class LevelHardnessLibItem : public DropsLibItem {};

}  // namespace Quorlin::Game
