#pragma once

#include <string>

#include "engine/rules/MechDescriptor.h"

namespace Quorlin::Engines {

/// Describes the boost-action mech.
class BoostActionMechDescriptor : public MechDescriptor {
public:
    static constexpr int SEND_TO_EXTRA_BOARD_TILE_COUNT = 3;

    int Id() const override;
    std::string Name() const override;
    Core::Shared<BaseMech> CreateMech() const override;
    Engines::InLevelIncludingPolicy InLevelIncludingPolicy() const override;
    Engines::LevelDataImportingPolicy LevelDataImportingPolicy() const override;
};

}  // namespace Quorlin::Engines
