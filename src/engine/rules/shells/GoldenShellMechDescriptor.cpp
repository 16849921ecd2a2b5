/*
 * Builds the golden-shell round mech and its level-data object, a new one for each call; including
 * their headers here keeps them out of the descriptor's header.
 */
#include "engine/rules/shells/GoldenShellMechDescriptor.h"

#include "engine/rules/MechId.h"
#include "engine/rules/api/MechApi.h"
#include "engine/rules/level/GoldenShellLevelMech.h"
#include "engine/rules/shells/GoldenShellMech.h"

namespace Quorlin::Engines {

Core::Shared<BaseMech> GoldenShellMechDescriptor::CreateMech() const { return Core::MakeShared<GoldenShellMech>(); }
Core::Shared<BaseLevelMech> GoldenShellMechDescriptor::CreateLevelMech() const {
    return Core::MakeShared<GoldenShellLevelMech>();
}

}  // namespace Quorlin::Engines
