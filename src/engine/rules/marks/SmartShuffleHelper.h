#pragma once

#include <vector>

#include "engine/rules/marks/ShuffleHelper.h"

namespace Quorlin::Engines {

/// Imagines a player who always takes one of the tiles that become free earliest and hands out
/// marks so that this player builds triples one after another, holding a few other marks in the
/// bar; the difficulty sets how often a tile gets a mark that must wait there.
class SmartShuffleHelper : public ShuffleHelper {
public:
    explicit SmartShuffleHelper(float difficultyCoef) : _difficultyCoef(difficultyCoef) {}

    /// The chance that a tile gets a mark held aside while `heldCount` marks wait.
    float GetExtraProcessingProbability(int heldCount) const;
    /// The mark to continue with among held marks (the table of the generator).
    int GetRandomMaxRepeatingItem(const std::vector<int>& list);

protected:
    int PerformGenerateTileMarksForStart() override;
    void PerformShuffleTileMarksForBoostAction() override;

private:
    static constexpr int ATTEMPT_FAILED = -2;
    static constexpr int MAX_OPEN_ORDER_ROUNDS = 4999;

    int Run(bool forBoost);
    void ComputeOpenOrder();
    void TakeBarState(int& workMark, int& progress);
    int TakeFromHeld(int& progress);
    void TakeTile(MjTile& tile, int mark);

    float _difficultyCoef;
};

}  // namespace Quorlin::Engines
