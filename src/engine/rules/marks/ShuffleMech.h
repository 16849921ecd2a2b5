#pragma once

#include "base/Ref.h"
#include "engine/core/mech/BaseMech.h"
#include "engine/rules/api/MechApi.h"
#include "engine/rules/marks/IShuffleMechListener.h"
#include "engine/rules/marks/ShuffleHelper.h"

namespace Quorlin::Engines {

class HiddenTileMech;
class MechApi;

/// Decides the mark of every board tile: at load, so that the level can be cleared, and again
/// when the player uses the shuffle boost, after which play waits for the view's animation.
class ShuffleMech : public BaseMechT<MechApi> {
public:
    enum class GenerationType { Random = 0, Smart = 1, Reverse = 2 };

    static constexpr int SHUFFLE_FOR_BOOST_ACTION_DURATION = 1083;
    static constexpr GenerationType GENERATION_TYPE = GenerationType::Reverse;

    /// Any other value is std::out_of_range.
    static Core::Shared<ShuffleHelper> CreateShuffleHelper(GenerationType generationType, float difficultyCoef);

    void Load(BaseLevel& level) override;
    /// Not ready until the board is post-loaded; then start generation's code.
    int TryPostLoad(BaseLevel& level) override;
    void Dispose() override {}

    bool ShuffleForBoostActionInProgress() const { return _shuffleForBoostActionInProgress; }
    /// Called by the shuffle boost only.
    void ShuffleTileMarksForBoostAction();
    /// The scheduled end of a boost shuffle.
    void FinishShuffleTileMarksForBoostAction();

    Core::Ref<IShuffleMechListener> listener;

private:
    Core::Shared<ShuffleHelper> _shuffleHelper;
    bool _shuffleForBoostActionInProgress = false;
    Core::Ref<HiddenTileMech> _hiddenTileMech;
};

}  // namespace Quorlin::Engines
