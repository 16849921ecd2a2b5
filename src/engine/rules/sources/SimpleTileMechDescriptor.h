#pragma once

#include <string>

#include "engine/rules/MechDescriptor.h"
#include "engine/rules/MechId.h"

namespace Quorlin::Engines {

/// Describes the simple-tile mech.
class SimpleTileMechDescriptor : public MechDescriptorOf<SimpleTileMechDescriptor> {
public:
    static constexpr int ID = MechId::SIMPLE_TILE;
    static constexpr std::string_view NAME = "simple-tile";
    static constexpr auto IN_LEVEL = Engines::InLevelIncludingPolicy::Always;
    static constexpr auto LEVEL_DATA = Engines::LevelDataImportingPolicy::Always;

    Core::Shared<BaseMech> CreateMech() const override;
    Core::Shared<BaseLevelMech> CreateLevelMech() const override;
    /// Null for a block version the format does not have.
    Core::Shared<IBlockImporter> CreateDataBlockImporter(int blockVersion) const override;
};

}  // namespace Quorlin::Engines
