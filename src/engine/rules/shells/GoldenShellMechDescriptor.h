#pragma once

#include <string>

#include "engine/rules/MechDescriptor.h"

namespace Quorlin::Engines {

/// Describes the golden-shell mech.
class GoldenShellMechDescriptor : public MechDescriptor {
public:
    static constexpr int MAX_SHELL_LEVEL = 5;

    int Id() const override;
    std::string Name() const override;
    Core::Shared<BaseMech> CreateMech() const override;
    Engines::InLevelIncludingPolicy InLevelIncludingPolicy() const override;
    Engines::LevelDataImportingPolicy LevelDataImportingPolicy() const override;
    Core::Shared<BaseLevelMech> CreateLevelMech() const override;
};

}  // namespace Quorlin::Engines
