#pragma once

#include "engine/rules/MechDescriptor.h"
#include "engine/rules/MechId.h"

namespace Quorlin::Engines {

/// The input mech: in every round, with no level data.
class InputMechDescriptor : public MechDescriptorOf<InputMechDescriptor> {
public:
    static constexpr int ID = MechId::INPUT;
    static constexpr std::string_view NAME = "input";
    static constexpr auto IN_LEVEL = Engines::InLevelIncludingPolicy::Always;
    static constexpr auto LEVEL_DATA = Engines::LevelDataImportingPolicy::Never;

    Core::Shared<BaseMech> CreateMech() const override;
};

}  // namespace Quorlin::Engines
