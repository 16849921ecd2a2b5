/*
 * Ties one id and name to the golden-shell mech: it is marked as always included in a level while
 * its level data is optional, and two factories hand out the mech and level-data objects through
 * their base types.
 */
#pragma once

#include <string>

#include "engine/rules/MechDescriptor.h"
#include "engine/rules/MechId.h"

namespace Quorlin::Engines {

/// Describes the golden-shell mech.
class GoldenShellMechDescriptor : public MechDescriptorOf<GoldenShellMechDescriptor> {
public:
    static constexpr int ID = MechId::GOLDEN_SHELL;
    static constexpr std::string_view NAME = "golden-shell";
    static constexpr auto IN_LEVEL = Engines::InLevelIncludingPolicy::Always;
    static constexpr auto LEVEL_DATA = Engines::LevelDataImportingPolicy::Optional;

    static constexpr int MAX_SHELL_LEVEL = 5;

    Core::Shared<BaseMech> CreateMech() const override;
    Core::Shared<BaseLevelMech> CreateLevelMech() const override;
};

}  // namespace Quorlin::Engines
