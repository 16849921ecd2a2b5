/*
 * Registers the goals panel component; its level handling is inline in the header.
 */
#include "level/windows/goals/StartLevelWindowGoallPanel.h"

#include "library/records/level/LevelLibItem.h"
#include "stage/scene/ComponentRegistry.h"

namespace Quorlin::Game {

STAGE_REGISTER(StartLevelWindowGoallPanel);

}  // namespace Quorlin::Game
