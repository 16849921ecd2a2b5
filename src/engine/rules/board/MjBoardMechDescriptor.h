#pragma once

#include <string>

#include "engine/core/grid/GridRect.h"
#include "engine/rules/MechDescriptor.h"

namespace Quorlin::Engines {

/// Describes the mj-board mech.
class MjBoardMechDescriptor : public MechDescriptor {
public:
    /// The play area in cells; it also places the bar and the extra stacks.
    static constexpr GridRect BOARD_AREA{0, 0, 10, 8};
    static constexpr int MIN_TILE_VARIATION_COUNT = 2;
    static constexpr int MAX_TILE_VARIATION_COUNT = 15;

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
