#pragma once

#include <vector>

#include "library/core/frame/BaseItemListLibrary.h"
#include "library/records/level/LevelLibItem.h"

namespace Quorlin::Game {

/// The level records; `LevelsByOrder` places them by their order in the level sequence.
class LevelLibrary : public BaseItemListLibrary<LevelLibrary, LevelLibItem> {
public:
    static constexpr int MAX_LEVEL_ORDER = 99999;

    LevelLibrary();

    /// The records at the index of their order, gaps absent; built on first use after a load.
    /// Throws "invalid level order: {0}" for an order below 0 or above 99999.
    const std::vector<Core::Shared<LevelLibItem>>& LevelsByOrder();

protected:
    void OnClear() override;
    bool SupportsValidation() const override { return true; }
    bool TestItemIsValid(LevelLibItem& item) override;

private:
    std::vector<Core::Shared<LevelLibItem>> _orderedLevels;
    bool _orderedLevelsBuilt = false;
};

}  // namespace Quorlin::Game
