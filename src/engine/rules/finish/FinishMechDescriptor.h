/*
 * Gives the finish mech its id and name, with the policy Always for being in a level and Never for
 * importing level data, and declares the method that makes it.
 */
#pragma once

#include <string>

#include "engine/rules/MechDescriptor.h"
#include "engine/rules/MechId.h"

namespace Quorlin::Engines {

/// Describes the finish mech.
class FinishMechDescriptor : public MechDescriptorOf<FinishMechDescriptor> {
public:
    static constexpr int ID = MechId::FINISH;
    static constexpr std::string_view NAME = "finish";
    static constexpr auto IN_LEVEL = Engines::InLevelIncludingPolicy::Always;
    static constexpr auto LEVEL_DATA = Engines::LevelDataImportingPolicy::Never;

    Core::Shared<BaseMech> CreateMech() const override;
};

}  // namespace Quorlin::Engines
