#pragma once

#include <vector>

#include "engine/core/level/BaseLevelMech.h"

namespace Quorlin::Engines {

/// The simple-tile record: every tile of the page with its fixed mark (0: dealt at load).
class SimpleTileLevelMech : public BaseLevelMech {
public:
    class Tile {
    public:
        Tile(int id, int markId) : _id(id), _markId(markId) {}
        int Id() const { return _id; }
        int MarkId() const { return _markId; }
        bool operator==(const Tile&) const = default;

    private:
        int _id;
        int _markId;
    };

    void Import(IBaseLevelImporter& importer) override;

    std::vector<Tile> Tiles;
};

/// What a simple-tile block gives the level model.
class ISimpleTileLevelMechImporter {
public:
    virtual ~ISimpleTileLevelMechImporter() = default;
    virtual std::vector<SimpleTileLevelMech::Tile> EnumerateTiles() const = 0;
};

}  // namespace Quorlin::Engines
