/*
 * Makes the FinishMech here, which keeps that class out of the descriptor's header.
 */
#include "engine/rules/finish/FinishMechDescriptor.h"

#include "engine/rules/MechId.h"
#include "engine/rules/api/MechApi.h"
#include "engine/rules/finish/FinishMech.h"

namespace Quorlin::Engines {

Core::Shared<BaseMech> FinishMechDescriptor::CreateMech() const { return Core::MakeShared<FinishMech>(); }

}  // namespace Quorlin::Engines
