#pragma once

#include <cstddef>
#include <functional>
#include <string>

#include "engine/core/grid/GridHash.h"

namespace Quorlin::Engines {

/// A kind of tile: the mech that made it and a number of the mech's own.
struct TileVariant {
    int ParentMechId = 0;
    int SubId = 0;

    constexpr bool operator==(const TileVariant&) const = default;
    int HashCode() const { return SubId ^ HashShift(ParentMechId, 6); }
    /// "{0}.{1}" with the registered mech's name and the sub id.
    std::string ToString() const;
};

}  // namespace Quorlin::Engines

template <>
struct std::hash<Quorlin::Engines::TileVariant> {
    std::size_t operator()(const Quorlin::Engines::TileVariant& value) const noexcept {
        return static_cast<std::size_t>(value.HashCode());
    }
};
