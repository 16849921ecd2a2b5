#pragma once

#include <string>

#include "engine/rules/MechDescriptor.h"
#include "engine/rules/MechId.h"

namespace Quorlin::Engines {

/// Describes the single-tile mech.
class SingleTileMechDescriptor : public MechDescriptorOf<SingleTileMechDescriptor> {
public:
    static constexpr int ID = MechId::SINGLE_TILE;
    static constexpr std::string_view NAME = "single-tile";
    static constexpr auto IN_LEVEL = Engines::InLevelIncludingPolicy::Always;
    static constexpr auto LEVEL_DATA = Engines::LevelDataImportingPolicy::Always;

    Core::Shared<BaseMech> CreateMech() const override;
    Core::Shared<BaseLevelMech> CreateLevelMech() const override;
    /// Null for a block version the format does not have.
    Core::Shared<IBlockImporter> CreateDataBlockImporter(int blockVersion) const override;
};

}  // namespace Quorlin::Engines
