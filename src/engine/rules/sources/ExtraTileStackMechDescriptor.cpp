/*
 * Builds a new extra-stack mech for each call; no level-data factory is defined beside it.
 */
#include "engine/rules/sources/ExtraTileStackMechDescriptor.h"

#include "engine/rules/MechId.h"
#include "engine/rules/api/MechApi.h"
#include "engine/rules/sources/ExtraTileStackMech.h"

namespace Quorlin::Engines {

Core::Shared<BaseMech> ExtraTileStackMechDescriptor::CreateMech() const {
    return Core::MakeShared<ExtraTileStackMech>();
}

}  // namespace Quorlin::Engines
