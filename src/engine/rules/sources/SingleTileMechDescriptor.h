#pragma once

#include <string>

#include "engine/rules/MechDescriptor.h"

namespace Quorlin::Engines {

/// Describes the single-tile mech.
class SingleTileMechDescriptor : public MechDescriptor {
public:
    int Id() const override;
    std::string Name() const override;
    Core::Shared<BaseMech> CreateMech() const override;
    Engines::InLevelIncludingPolicy InLevelIncludingPolicy() const override;
    Engines::LevelDataImportingPolicy LevelDataImportingPolicy() const override;
    Core::Shared<BaseLevelMech> CreateLevelMech() const override;
    /// Null for a block version the format does not have.
    Core::Shared<IBlockImporter> CreateDataBlockImporter(int blockVersion) const override;
};

}  // namespace Quorlin::Engines
