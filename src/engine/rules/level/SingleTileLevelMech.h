#pragma once

#include <vector>

#include "engine/core/grid/GridPoint.h"
#include "engine/core/level/BaseLevelMech.h"

namespace Quorlin::Engines {

/// The single-tile record: tiles placed one by one on the board, at half-cell positions.
class SingleTileLevelMech : public BaseLevelMech {
public:
    class Entry {
    public:
        Entry(int tileId, GridPoint pos, int layerIndex) : _tileId(tileId), _pos(pos), _layerIndex(layerIndex) {}
        int TileId() const { return _tileId; }
        GridPoint Pos() const { return _pos; }
        int LayerIndex() const { return _layerIndex; }

    private:
        int _tileId;
        GridPoint _pos;
        int _layerIndex;
    };

    void Import(IBaseLevelImporter& importer) override;

    std::vector<Entry> Entries;
};

/// What a single-tile block gives the level model.
class ISingleTileLevelMechImporter {
public:
    virtual ~ISingleTileLevelMechImporter() = default;
    virtual std::vector<SingleTileLevelMech::Entry> EnumerateEntries() const = 0;
};

}  // namespace Quorlin::Engines
