#pragma once

#include "engine/rules/marks/ShuffleHelper.h"

namespace Quorlin::Engines {

/// Hands out the shuffled pool with no further rule.
class RandomShuffleHelper : public ShuffleHelper {
protected:
    int PerformGenerateTileMarksForStart() override;
    void PerformShuffleTileMarksForBoostAction() override;
};

}  // namespace Quorlin::Engines
