#pragma once

#include <string>

#include "engine/rules/MechDescriptor.h"

namespace Quorlin::Engines {

/// Describes the extra-tile-stack mech.
class ExtraTileStackMechDescriptor : public MechDescriptor {
public:
    static constexpr int STACK_COUNT = 3;
    static constexpr float BASE_CENTER_ROW = 10.75f;
    static constexpr float TILE_SHIFT_COEF = 0.06f;

    int Id() const override;
    std::string Name() const override;
    Core::Shared<BaseMech> CreateMech() const override;
    Engines::InLevelIncludingPolicy InLevelIncludingPolicy() const override;
    Engines::LevelDataImportingPolicy LevelDataImportingPolicy() const override;
};

}  // namespace Quorlin::Engines
