/*
 * Makes the FailProlongMech here, which keeps that class out of the descriptor's header.
 */
#include "engine/rules/finish/FailProlongMechDescriptor.h"

#include "engine/rules/MechId.h"
#include "engine/rules/api/MechApi.h"
#include "engine/rules/finish/FailProlongMech.h"

namespace Quorlin::Engines {

Core::Shared<BaseMech> FailProlongMechDescriptor::CreateMech() const { return Core::MakeShared<FailProlongMech>(); }

}  // namespace Quorlin::Engines
