/*
 * Builds a new bar mech or bar level mech on each call, which keeps both class definitions out of
 * the descriptor's header.
 */
#include "engine/rules/bar/BarMechDescriptor.h"

#include "engine/rules/MechId.h"
#include "engine/rules/api/MechApi.h"
#include "engine/rules/bar/BarMech.h"
#include "engine/rules/level/BarLevelMech.h"

namespace Quorlin::Engines {

Core::Shared<BaseMech> BarMechDescriptor::CreateMech() const { return Core::MakeShared<BarMech>(); }
Core::Shared<BaseLevelMech> BarMechDescriptor::CreateLevelMech() const { return Core::MakeShared<BarLevelMech>(); }

}  // namespace Quorlin::Engines
