#pragma once

#include "engine/core/mech/BaseMechDescriptor.h"

namespace Quorlin::Engines {

/// The shuffle: in every round, and every level file carries its block.
class ShuffleMechDescriptor : public BaseMechDescriptor {
public:
    static constexpr int ID = 21;

    int Id() const override { return ID; }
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
