/*
 * Gives the id, name and level policies of the boost mech, and the method that makes it.
 */
#pragma once

#include <string>

#include "engine/rules/MechDescriptor.h"
#include "engine/rules/MechId.h"

namespace Quorlin::Engines {

/// Describes the boost-action mech.
class BoostActionMechDescriptor : public MechDescriptorOf<BoostActionMechDescriptor> {
public:
    static constexpr int ID = MechId::BOOST_ACTION;
    static constexpr std::string_view NAME = "boost-action";
    static constexpr auto IN_LEVEL = Engines::InLevelIncludingPolicy::Always;
    static constexpr auto LEVEL_DATA = Engines::LevelDataImportingPolicy::Never;

    // Read by SendToExtraBoardBoostAction::Trigger, so it limits both the boost and the continue
    // after a fail.
    static constexpr int SEND_TO_EXTRA_BOARD_TILE_COUNT = 3;

    Core::Shared<BaseMech> CreateMech() const override;
};

}  // namespace Quorlin::Engines
