#pragma once

#include <string>

#include "engine/core/grid/GridRect.h"
#include "engine/rules/MechDescriptor.h"
#include "engine/rules/MechId.h"

namespace Quorlin::Engines {

/// Describes the mj-board mech.
class MjBoardMechDescriptor : public MechDescriptorOf<MjBoardMechDescriptor> {
public:
    static constexpr int ID = MechId::MJ_BOARD;
    static constexpr std::string_view NAME = "mj-board";
    static constexpr auto IN_LEVEL = Engines::InLevelIncludingPolicy::Always;
    static constexpr auto LEVEL_DATA = Engines::LevelDataImportingPolicy::Always;

    /// The play area in cells; it also places the bar and the extra stacks.
    static constexpr GridRect BOARD_AREA{0, 0, 10, 8};
    static constexpr int MIN_TILE_VARIATION_COUNT = 2;
    static constexpr int MAX_TILE_VARIATION_COUNT = 15;

    Core::Shared<BaseMech> CreateMech() const override;
    Core::Shared<BaseLevelMech> CreateLevelMech() const override;
    /// Null for a block version the format does not have.
    Core::Shared<IBlockImporter> CreateDataBlockImporter(int blockVersion) const override;
};

}  // namespace Quorlin::Engines
