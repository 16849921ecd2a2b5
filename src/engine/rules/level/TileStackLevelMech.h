#pragma once

#include <utility>
#include <vector>

#include "engine/core/grid/GridPoint.h"
#include "engine/core/level/BaseLevelMech.h"

namespace Quorlin::Engines {

class GridDir;

/// The tile-stack record: stacks of tiles at half-cell positions, each growing in a direction.
class TileStackLevelMech : public BaseLevelMech {
public:
    class Stack {
    public:
        Stack(GridPoint pos, const GridDir& dir, std::vector<int> tileIds);
        GridPoint Pos() const { return _pos; }
        const GridDir& Dir() const;
        const std::vector<int>& TileIds() const { return _tileIds; }

    private:
        GridPoint _pos;
        int _dirId;  ///< the shared direction, by its id
        std::vector<int> _tileIds;
    };

    void Import(IBaseLevelImporter& importer) override;

    std::vector<Stack> Stacks;
};

/// What a tile-stack block gives the level model.
class ITileStackLevelMechImporter {
public:
    virtual ~ITileStackLevelMechImporter() = default;
    /// A direction id outside 0 to 8 fails with "unknown dir id".
    virtual std::vector<TileStackLevelMech::Stack> EnumerateStacks() const = 0;
};

}  // namespace Quorlin::Engines
