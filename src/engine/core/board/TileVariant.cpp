/*
 * Writes a tile kind as text; without a registry or a matching mech the name is empty, so sub id 3
 * gives ".3".
 */
#include "engine/core/board/TileVariant.h"

#include <fmt/format.h>

#include "engine/core/BaseM3.h"
#include "engine/core/mech/BaseMechDescriptor.h"

namespace Quorlin::Engines {

std::string TileVariant::ToString() const {
    const auto registry = BaseM3::Instance();
    const auto* descriptor = registry ? registry->FindMechById(ParentMechId) : nullptr;
    return fmt::format("{}.{}", descriptor ? descriptor->Name() : std::string(), SubId);
}

}  // namespace Quorlin::Engines
