#pragma once

#include "engine/rules/tiles/MjTile.h"

namespace Quorlin::Engines {

/// The plain tile of the rules, created by the simple-tile mech.
class SimpleTile : public MjTile {
public:
    SimpleTile() = default;

protected:
    std::string ToStringPrefix() const override { return "simple"; }
};

}  // namespace Quorlin::Engines
