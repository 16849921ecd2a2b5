#pragma once

#include "base/Object.h"
#include "base/Ref.h"
#include "engine/rules/tiles/MjTile.h"

namespace Quorlin::Engines {

/// A golden shell on one tile; it wears a level each time another tile is picked while its
/// tile lies open.
class GoldenShell : public Core::Object {
public:
    GoldenShell(Core::Shared<MjTile> linkedTile, int level) : _linkedTile(std::move(linkedTile)), _level(level) {}

    const Core::Shared<MjTile>& LinkedTile() const { return _linkedTile; }
    int Level() const { return _level; }
    void DecrementLevel() { --_level; }
    void SetZeroLevel() { _level = 0; }
    void ChangeLinkedTile(Core::Shared<MjTile> tile) { _linkedTile = std::move(tile); }

private:
    Core::Shared<MjTile> _linkedTile;
    int _level;
};

}  // namespace Quorlin::Engines
