#pragma once

#include "engine/rules/hidden/HiddenTileMech.h"
#include "level/views/MechView.h"

namespace Quorlin::Game {

/// Hidden tiles: a face without a picture until the tile comes to rest in the bar, then the
/// reveal.
class HiddenTileMechView : public MechViewT<Engines::HiddenTileMech>, public Engines::IHiddenTileMechListener {
public:
    // Engines::IHiddenTileMechListener
    void OnTileUnhided(Engines::MjTile& tile) override;
    void OnTileUnhidedSilently(Engines::MjTile& tile) override;
    void OnTileHidedSilently(Engines::MjTile& tile) override;

protected:
    void PerformLoad() override;
    void PerformClear() override;
};

}  // namespace Quorlin::Game
