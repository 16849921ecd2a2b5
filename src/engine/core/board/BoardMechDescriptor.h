#pragma once

#include "engine/core/mech/BaseMechDescriptor.h"

namespace Quorlin::Engines {

/// The core board: id 1, "board", in every round, its block always read.
class BoardMechDescriptor : public BaseMechDescriptor {
public:
    /// Old-style "board" blocks of these versions read as the given current version.
    static constexpr int LEGACY_VERSION_AS_V3_A = 1;
    static constexpr int LEGACY_VERSION_AS_V3_B = 31;
    static constexpr int LEGACY_VERSION_AS_V1 = 20;
    static constexpr int LEGACY_VERSION_AS_V2 = 23;

    int Id() const override { return BaseMechId::BOARD; }
    std::string Name() const override { return "board"; }
    bool IsCore() const override { return true; }
    /// The registry's board mech.
    Core::Shared<BaseMech> CreateMech() const override;
    Engines::InLevelIncludingPolicy InLevelIncludingPolicy() const override {
        return Engines::InLevelIncludingPolicy::Always;
    }
    Engines::LevelDataImportingPolicy LevelDataImportingPolicy() const override {
        return Engines::LevelDataImportingPolicy::Always;
    }
    Core::Shared<BaseLevelMech> CreateLevelMech() const override;
    /// Versions 1, 2 and 3; none for others.
    Core::Shared<IBlockImporter> CreateDataBlockImporter(int blockVersion) const override;
    Core::Shared<IBlockImporter> TryCreateLegacyDataBlockImporter(const std::string& blockId,
                                                                  int blockVersion) const override;
};

}  // namespace Quorlin::Engines
