#pragma once

#include "engine/rules/MechDescriptor.h"
#include "engine/rules/MechId.h"

namespace Quorlin::Engines {

/// The shuffle: in every round, and every level file carries its block.
class ShuffleMechDescriptor : public MechDescriptorOf<ShuffleMechDescriptor> {
public:
    static constexpr int ID = MechId::SHUFFLE;
    static constexpr std::string_view NAME = "shuffle";
    static constexpr auto IN_LEVEL = Engines::InLevelIncludingPolicy::Always;
    static constexpr auto LEVEL_DATA = Engines::LevelDataImportingPolicy::Always;

    Core::Shared<BaseMech> CreateMech() const override;
    Core::Shared<BaseLevelMech> CreateLevelMech() const override;
    Core::Shared<IBlockImporter> CreateDataBlockImporter(int blockVersion) const override;
};

}  // namespace Quorlin::Engines
