#pragma once

#include <string>

#include "engine/rules/MechDescriptor.h"

namespace Quorlin::Engines {

/// Describes the finish mech.
class FinishMechDescriptor : public MechDescriptor {
public:
    int Id() const override;
    std::string Name() const override;
    Core::Shared<BaseMech> CreateMech() const override;
    Engines::InLevelIncludingPolicy InLevelIncludingPolicy() const override;
    Engines::LevelDataImportingPolicy LevelDataImportingPolicy() const override;
};

}  // namespace Quorlin::Engines
