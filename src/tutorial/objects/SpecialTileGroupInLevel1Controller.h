#pragma once

#include <map>

#include "tutorial/objects/TutorialObjectController.h"

namespace Quorlin::Game {

class TutorialArrow;

/// Three tiles of the first level's board: only they can be picked, the settings button and the
/// boosts are locked, an arrow stands on each until it is picked, and the first match in the bar
/// is the action.
class SpecialTileGroupInLevel1Controller : public TutorialActionObjectController {
public:
    static inline const std::vector<int> TARGET_TILE_IDS{2, 3, 4};
    static constexpr float ARROW_DISTANCE = 40;

    std::vector<TutorialHiderHole> EnumerateHolesForHider() override { return {}; }
    std::vector<Core::Ref<Stage::Node>> EnumerateNeededGuiObjectsForAction() override { return {}; }
    bool NeedsNonGuiAreaForAction() const override { return true; }
    void Dispose() override;

    /// The tile ids that still carry an arrow.
    std::vector<int> TileIdsWithArrows() const;

protected:
    bool PerformLoad(const std::string& params) override;
    void PerformShowArrow(Core::Callback<void()> onDone) override;
    void PerformHideArrow() override {}
    void PerformStartActionTracking() override;
    void PerformStopActionTracking() override;

private:
    void OnAppearFxComplete();
    void OnTilePick(int tileId);
    void OnTileMatchedInBar();
    void SetLevelLocks(bool locked);

    std::map<int, Core::Ref<TutorialArrow>> _tutorialArrowsByTileId;
    bool _levelLocked = false;
};

}  // namespace Quorlin::Game
