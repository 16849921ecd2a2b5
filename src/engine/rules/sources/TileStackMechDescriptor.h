#pragma once

#include <string>

#include "engine/rules/MechDescriptor.h"
#include "engine/rules/MechId.h"

namespace Quorlin::Engines {

/// Describes the tile-stack mech.
class TileStackMechDescriptor : public MechDescriptorOf<TileStackMechDescriptor> {
public:
    static constexpr int ID = MechId::TILE_STACK;
    static constexpr std::string_view NAME = "tile-stack";
    static constexpr auto IN_LEVEL = Engines::InLevelIncludingPolicy::Optional;
    static constexpr auto LEVEL_DATA = Engines::LevelDataImportingPolicy::Always;

    static constexpr float TILE_SHIFT_COEF = 0.11f;

    Core::Shared<BaseMech> CreateMech() const override;
    Core::Shared<BaseLevelMech> CreateLevelMech() const override;
    /// Null for a block version the format does not have.
    Core::Shared<IBlockImporter> CreateDataBlockImporter(int blockVersion) const override;
};

}  // namespace Quorlin::Engines
