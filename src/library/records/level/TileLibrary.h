#pragma once

#include <vector>

#include "library/core/frame/BaseItemListLibrary.h"
#include "library/records/level/TileLibItem.h"

namespace Quorlin::Game {

/// The tile faces; the first sixteen ids are the default faces.
class TileLibrary : public BaseItemListLibrary<TileLibrary, TileLibItem> {
public:
    static constexpr int DEFAULT_TILE_COUNT = 16;

    TileLibrary();

    /// The records of ids 1 to 16 in that order, a missing id absent; always sixteen entries.
    const std::vector<Core::Shared<TileLibItem>>& DefaultItems() const { return _defaultItems; }

protected:
    void OnLoaded() override;
    void OnClear() override;
    bool SupportsValidation() const override { return true; }

private:
    std::vector<Core::Shared<TileLibItem>> _defaultItems;
};

}  // namespace Quorlin::Game
