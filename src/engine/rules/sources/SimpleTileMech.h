#pragma once

#include "engine/core/mech/BaseMech.h"
#include "engine/rules/tiles/MjTile.h"

namespace Quorlin::Engines {

class MechApi;

/// Creates every tile of the level (ids and fixed marks) and keeps them for the round; it places
/// none. Tiles stay alive until the round is cleared, whatever mech lets go of them.
class SimpleTileMech : public BaseMechT<MechApi>, public IMjTileParentMech {
public:
    void Load(BaseLevel& level) override;
    void Dispose() override { _tiles.clear(); }

    /// Every tile created, in the level's order.
    const MjTileList& CreatedTiles() const { return _tiles; }

private:
    MjTileList _tiles;
};

}  // namespace Quorlin::Engines
