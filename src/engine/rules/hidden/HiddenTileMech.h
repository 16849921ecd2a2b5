#pragma once

#include <vector>

#include "base/Ref.h"
#include "engine/core/mech/BaseMech.h"
#include "engine/rules/tiles/MjTile.h"

namespace Quorlin::Engines {

class MechApi;

/// The hidden-tile view: hears when a tile shows its mark and when the hidden set moves.
class IHiddenTileMechListener {
public:
    virtual ~IHiddenTileMechListener() = default;
    virtual void OnTileUnhided(MjTile& tile) = 0;
    virtual void OnTileUnhidedSilently(MjTile& tile) = 0;
    virtual void OnTileHidedSilently(MjTile& tile) = 0;
};

/// Hides the marks of a share of the board's tiles until each comes to rest in the bar. Which
/// tiles are hidden is drawn from the round's generator; a shuffle moves the hidden set to
/// other tiles of the same marks.
class HiddenTileMech : public BaseMechT<MechApi> {
public:
    void Load(BaseLevel& level) override;
    void Start() override;
    void Dispose() override {}

    void OnTileFixedInBar(MjTile& fixedTile);
    void OnBeforeShuffle();
    void OnAfterShuffle();

    /// The hidden tiles, in the order they were hidden.
    const MjTileList& HiddenTiles() const { return _hiddenTiles; }
    bool IsHidden(const MjTile& tile) const;
    int GenerationPercent() const { return _generationPercent; }

    Core::Ref<IHiddenTileMechListener> listener;

private:
    bool HasGoldenShell(const MjTile& tile) const;

    MjTileList _hiddenTiles;
    int _generationPercent = 0;
    std::vector<int> _tempMarkIdList;
    MjTileList _tempTileList;
};

}  // namespace Quorlin::Engines
