/*
 * Gives the fail-prolong mech its id and name, with the policy Always for being in a level and
 * Never for importing level data, and declares the method that makes it.
 */
#pragma once

#include <string>

#include "engine/rules/MechDescriptor.h"
#include "engine/rules/MechId.h"

namespace Quorlin::Engines {

/// Describes the fail-prolong mech.
class FailProlongMechDescriptor : public MechDescriptorOf<FailProlongMechDescriptor> {
public:
    static constexpr int ID = MechId::FAIL_PROLONG;
    static constexpr std::string_view NAME = "fail-prolong";
    static constexpr auto IN_LEVEL = Engines::InLevelIncludingPolicy::Always;
    static constexpr auto LEVEL_DATA = Engines::LevelDataImportingPolicy::Never;

    Core::Shared<BaseMech> CreateMech() const override;
};

}  // namespace Quorlin::Engines
