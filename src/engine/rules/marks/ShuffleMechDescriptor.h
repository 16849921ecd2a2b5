#pragma once

#include "engine/rules/MechDescriptor.h"
#include "engine/rules/MechId.h"

namespace Quorlin::Engines {

/// The shuffle: in every round, and every level file carries its block.
class ShuffleMechDescriptor : public MechDescriptor {
public:
    int Id() const override { return MechId::SHUFFLE; }
    std::string Name() const override { return "shuffle"; }
    Core::Shared<BaseMech> CreateMech() const override;
    Engines::InLevelIncludingPolicy InLevelIncludingPolicy() const override {
        return Engines::InLevelIncludingPolicy::Always;
    }
    Engines::LevelDataImportingPolicy LevelDataImportingPolicy() const override {
        return Engines::LevelDataImportingPolicy::Always;
    }
    Core::Shared<BaseLevelMech> CreateLevelMech() const override;
    Core::Shared<IBlockImporter> CreateDataBlockImporter(int blockVersion) const override;
};

}  // namespace Quorlin::Engines
