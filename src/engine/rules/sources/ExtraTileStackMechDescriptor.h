/*
 * Ties an id and name to the extra-stack mech and holds the numbers its layout uses. Level data is
 * marked as never imported, and only the mech factory is overridden: the stacks are built from
 * these constants.
 */
#pragma once

#include <string>

#include "engine/rules/MechDescriptor.h"
#include "engine/rules/MechId.h"

namespace Quorlin::Engines {

/// Describes the extra-tile-stack mech.
class ExtraTileStackMechDescriptor : public MechDescriptorOf<ExtraTileStackMechDescriptor> {
public:
    static constexpr int ID = MechId::EXTRA_TILE_STACK;
    static constexpr std::string_view NAME = "extra-tile-stack";
    static constexpr auto IN_LEVEL = Engines::InLevelIncludingPolicy::Always;
    static constexpr auto LEVEL_DATA = Engines::LevelDataImportingPolicy::Never;

    static constexpr int STACK_COUNT = 3;
    static constexpr float BASE_CENTER_ROW = 10.75f;
    static constexpr float TILE_SHIFT_COEF = 0.06f;

    Core::Shared<BaseMech> CreateMech() const override;
};

}  // namespace Quorlin::Engines
