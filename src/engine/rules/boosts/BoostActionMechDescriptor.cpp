/*
 * Makes the BoostActionMech here, so that the descriptor's header does not have to include that
 * class.
 */
#include "engine/rules/boosts/BoostActionMechDescriptor.h"

#include "engine/rules/MechId.h"
#include "engine/rules/api/MechApi.h"
#include "engine/rules/boosts/BoostActionMech.h"

namespace Quorlin::Engines {

Core::Shared<BaseMech> BoostActionMechDescriptor::CreateMech() const { return Core::MakeShared<BoostActionMech>(); }

}  // namespace Quorlin::Engines
