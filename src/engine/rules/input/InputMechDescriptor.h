#pragma once

#include "engine/rules/MechDescriptor.h"
#include "engine/rules/MechId.h"

namespace Quorlin::Engines {

/// The input mech: in every round, with no level data.
class InputMechDescriptor : public MechDescriptor {
public:
    int Id() const override { return MechId::INPUT; }
    std::string Name() const override { return "input"; }
    Core::Shared<BaseMech> CreateMech() const override;
    Engines::InLevelIncludingPolicy InLevelIncludingPolicy() const override {
        return Engines::InLevelIncludingPolicy::Always;
    }
    Engines::LevelDataImportingPolicy LevelDataImportingPolicy() const override {
        return Engines::LevelDataImportingPolicy::Never;
    }
};

}  // namespace Quorlin::Engines
